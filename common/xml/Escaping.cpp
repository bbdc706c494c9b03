#include "common/xml/Escaping.h"

#include "common/xml/XmlError.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <array>

namespace {

// Bytes 80..9F of Windows-1252; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

inline char16_t windows1252Char(unsigned char byte)
{
    return (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : char16_t(byte);
}

int windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == c)
            return 0x80 + i;
    return -1;
}

// Length of the valid UTF-8 sequence at p (1..4), or 0 when there is none.
int validUtf8Sequence(const unsigned char *p, qsizetype remaining, char32_t *cp)
{
    const unsigned char b0 = p[0];
    int len;
    char32_t value;
    char32_t min;
    if (b0 < 0x80) {
        *cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2, value = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, value = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, value = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (remaining < len)
        return 0;
    for (int i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (p[i] & 0x3F);
    }
    if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *cp = value;
    return len;
}

QByteArrayView withoutUtf8Mark(QByteArrayView bytes)
{
    if (bytes.startsWith(QByteArrayView("\xEF\xBB\xBF", 3)))
        return bytes.sliced(3);
    return bytes;
}

QString kvo(int number)
{
    return QStringLiteral("&KVO#%1;").arg(number);
}

QList<MEscapePair> buildSpecialCharPairs()
{
    // Entities 1..22: a character's UTF-8 bytes as read through Windows-1252.
    static const char16_t *const mojibake[] = {
        u"\u00C3\u00A4", u"\u00C3\u00B6", u"\u00C3\u00BC", u"\u00C3\u201E",
        u"\u00C3\u2013", u"\u00C3\u0153", u"\u00C2\u00B5", u"\u00C3\u0178",
        u"\u00C2\u00B4", u"\u00C2\u00B2", u"\u00C2\u00B3", u"\u00C2\u00A7",
        u"\u00C2\u00B0", u"\u00C2\u00AF", u"\u00C2\u00BC", u"\u00C2\u00BD",
        u"\u00C2\u00BE", u"\u00E2\u201A\u00AC", u"\u00E2\u20AC\u201C",
        u"\u00E2\u20AC\u017E", u"\u00E2\u20AC\u0153", u"\u00E2\u20AC\u00B0",
    };
    // Entities 23..64: single characters, numbered by their code point.
    static const char16_t singles[] = {
        171, 187, 192, 194, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207,
        210, 211, 212, 217, 218, 219, 224, 226, 230, 231, 232, 233, 234, 235,
        236, 237, 238, 239, 242, 243, 244, 249, 250, 251, 255, 338, 339, 376,
    };
    QList<MEscapePair> pairs;
    pairs.reserve(64);
    int number = 1;
    for (const char16_t *text : mojibake)
        pairs.append({QString::fromUtf16(text), kvo(number++)});
    for (char16_t c : singles)
        pairs.append({QString(QChar(c)), kvo(c)});
    return pairs;
}

QString replaceAll(QString text, bool forward)
{
    for (const auto &[plain, entity] : SpecialCharPairs())
        text.replace(forward ? plain : entity, forward ? entity : plain);
    return text;
}

} // namespace

QString Windows1252ToString(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = windows1252Char(static_cast<unsigned char>(bytes[i]));
    return text;
}

QByteArray StringToWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const int b = windows1252Byte(c.unicode());
        bytes.append(b < 0 ? '?' : char(b));
    }
    return bytes;
}

QString DecodeUtf8Strict(QByteArrayView bytes, bool *ok)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(withoutUtf8Mark(bytes));
    *ok = !decoder.hasError();
    if (!*ok)
        text.clear();
    return text;
}

QString DecodeUtf8Lenient(QByteArrayView bytes)
{
    bytes = withoutUtf8Mark(bytes);
    QString text;
    text.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        char32_t cp = 0;
        const int len = validUtf8Sequence(p + i, n - i, &cp);
        if (len == 0) {
            text.append(QChar(windows1252Char(p[i])));
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            const char32_t ucs4[1] = {cp};
            text.append(QString::fromUcs4(ucs4, 1));
        } else {
            text.append(QChar(char16_t(cp)));
        }
        i += len;
    }
    return text;
}

const QList<MEscapePair> &SpecialCharPairs()
{
    static const QList<MEscapePair> pairs = buildSpecialCharPairs();
    return pairs;
}

QString EscapeSpecialChars(const QString &text)
{
    return replaceAll(text, true);
}

QString UnescapeSpecialChars(const QString &text)
{
    return replaceAll(text, false);
}

MTextEncoding DetectFileEncoding(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw MXmlError(MXmlError::Kind::InputOutput,
                        QCoreApplication::translate("MXmlArchive", "Die Datei %1 kann nicht geöffnet werden: %2")
                            .arg(fileName, file.errorString()));
    const QByteArray head = file.read(3);
    if (file.error() != QFileDevice::NoError)
        throw MXmlError(MXmlError::Kind::InputOutput,
                        QCoreApplication::translate("MXmlArchive", "Die Datei %1 kann nicht gelesen werden: %2")
                            .arg(fileName, file.errorString()));
    return DetectEncodingByPreamble(Windows1252ToString(head));
}

QByteArrayView Preamble(MTextEncoding encoding)
{
    switch (encoding) {
    case MTextEncoding::Utf8:
        return QByteArrayView("\xEF\xBB\xBF", 3);
    case MTextEncoding::Utf16LE:
        return QByteArrayView("\xFF\xFE", 2);
    case MTextEncoding::Utf16BE:
        return QByteArrayView("\xFE\xFF", 2);
    case MTextEncoding::None:
    case MTextEncoding::Ansi:
        break;
    }
    return {};
}

bool HasPreamble(QStringView text, MTextEncoding encoding)
{
    const QByteArrayView mark = Preamble(encoding);
    if (mark.isEmpty() || text.size() < mark.size())
        return false;
    for (qsizetype i = 0; i < mark.size(); ++i)
        if ((text[i].unicode() & 0xFF) != static_cast<unsigned char>(mark[i]))
            return false;
    return true;
}

MTextEncoding DetectEncodingByPreamble(QStringView text)
{
    for (MTextEncoding e : {MTextEncoding::Utf8, MTextEncoding::Utf16LE, MTextEncoding::Utf16BE})
        if (HasPreamble(text, e))
            return e;
    return MTextEncoding::None;
}
