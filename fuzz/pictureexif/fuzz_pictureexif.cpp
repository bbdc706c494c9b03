// EXIF reading at check-in on arbitrary picture bytes: the stored EXIF text
// from the bytes, the fields and capture time read through Tagpeek from the
// bytes written to a temporary file, and the fields copied onto an upright
// copy. No crash; the stored text is "key=value" lines; a capture time read
// is valid; a copy that succeeds carries EXIF when the source had some.

#include "fuzz/FuzzSupport.h"

#include "app/acquisition/PictureExif.h"
#include "common/system/ExifInfo.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <cstdint>

namespace {

QByteArray g_upright; // a small JPEG without EXIF

void checkText(const QString &text)
{
    if (text.isEmpty())
        return;
    FUZZ_CHECK(text.endsWith(u'\n'));
    const QStringList lines = text.chopped(1).split(u'\n');
    for (const QString &line : lines)
        FUZZ_CHECK(line.indexOf(u'=') > 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QBuffer buffer(&g_upright);
    buffer.open(QIODevice::WriteOnly);
    FUZZ_CHECK(picture.save(&buffer, "JPG"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString file = dir.filePath(QStringLiteral("picture.jpg"));
    static const QString copy = dir.filePath(QStringLiteral("upright.jpg"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const QString text = PictureExif::ExifText(bytes);
    checkText(text);

    fuzz_support::writeFile(file, data, size);
    for (const char *field : {"datetime", "width", "height", "cameramodel", "cameramake"})
        GetEXIFInfo(file, QString::fromLatin1(field));
    QDateTime taken;
    if (GetEXIFDateTime(file, taken))
        FUZZ_CHECK(taken.isValid());

    fuzz_support::writeFile(copy, g_upright.constData(), g_upright.size());
    if (PictureExif::CopyExifUpright(bytes, copy) && !text.isEmpty()) {
        const QByteArray written = fuzz_support::readFile(copy);
        fuzz_support::keepForSeed(QStringLiteral("upright.jpg"), written);
        const QString copied = PictureExif::ExifText(written);
        checkText(copied);
        FUZZ_CHECK(!copied.isEmpty());
    }
    return 0;
}
