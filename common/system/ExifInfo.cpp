#include "common/system/ExifInfo.h"

#include "exif/Tagpeek.h"

#include <cstdlib>
#include <memory>

namespace {

struct FreeText {
    void operator()(char16_t *text) const { std::free(text); }
};

const char16_t *wide(const QString &text)
{
    return reinterpret_cast<const char16_t *>(text.utf16());
}

} // namespace

QString GetEXIFInfo(const QString &path, const QString &field)
{
    char16_t *value = nullptr;
    EXIFData(wide(path), wide(field), &value);
    const std::unique_ptr<char16_t, FreeText> owner(value);
    return value ? QString::fromUtf16(value) : QString();
}

bool GetEXIFDateTime(const QString &path, QDateTime &out)
{
    return ExifDateToDateTime(GetEXIFInfo(path, QStringLiteral("datetime")), out);
}

bool ExifDateToDateTime(const QString &text, QDateTime &out)
{
    const qsizetype firstColon = text.indexOf(u':');
    if (firstColon < 0)
        return false;
    const qsizetype secondColon = text.indexOf(u':', firstColon + 1);
    if (secondColon < 0)
        return false;
    const qsizetype blank = text.indexOf(u' ', secondColon + 1);
    if (blank < 0)
        return false;

    const QString year = text.left(firstColon);
    const QString month = text.mid(firstColon + 1, secondColon - firstColon - 1);
    const QString day = text.mid(secondColon + 1, blank - secondColon - 1);
    const QString time = text.mid(blank + 1);
    const QDate date = QDate::fromString(day + u'.' + month + u'.' + year, QStringLiteral("d.M.yyyy"));
    if (!date.isValid())
        return false;
    // Fixed formats rather than the user's locale, so every machine reads the
    // same text the same way; seconds may be missing, as a locale allows.
    for (const QString &format : {QStringLiteral("H:m:s"), QStringLiteral("H:m")}) {
        const QTime clock = QTime::fromString(time, format);
        if (clock.isValid()) {
            // A camera clock knows no zone and no daylight saving: the value
            // is kept as written, so the hour a local clock skips still reads.
            out = QDateTime(date, clock, Qt::UTC);
            return true;
        }
    }
    return false;
}
