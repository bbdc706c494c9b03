#include "common/xml/XmlUtf8.h"

#include "common/xml/XmlError.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>

namespace XmlUtf8 {

namespace {

// Bit 1: may start a name, bit 2: may continue one (ASCII).
constexpr std::array<std::uint8_t, 128> kAsciiNameChars = [] {
    std::array<std::uint8_t, 128> t{};
    for (int c = 0; c < 128; ++c)
        t[size_t(c)] = isNameStartChar(char32_t(c)) ? 3 : isNameChar(char32_t(c)) ? 2 : 0;
    return t;
}();

// Writes the UTF-8 form of the character at v[i] (a pair of surrogates
// counts as one, a lone one becomes U+FFFD) to out; returns how many units
// it took and sets *size to the bytes written.
int utf8Of(const char16_t *v, qsizetype i, qsizetype len, unsigned char *out, int *size)
{
    char32_t c = v[i];
    int used = 1;
    if (c >= 0xD800 && c <= 0xDFFF) {
        if (c < 0xDC00 && i + 1 < len && v[i + 1] >= 0xDC00 && v[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (v[i + 1] - 0xDC00);
            used = 2;
        } else {
            c = 0xFFFD;
        }
    }
    if (c < 0x80) {
        out[0] = (unsigned char)c;
        *size = 1;
    } else if (c < 0x800) {
        out[0] = (unsigned char)(0xC0 | (c >> 6));
        out[1] = (unsigned char)(0x80 | (c & 0x3F));
        *size = 2;
    } else if (c < 0x10000) {
        out[0] = (unsigned char)(0xE0 | (c >> 12));
        out[1] = (unsigned char)(0x80 | ((c >> 6) & 0x3F));
        out[2] = (unsigned char)(0x80 | (c & 0x3F));
        *size = 3;
    } else {
        out[0] = (unsigned char)(0xF0 | (c >> 18));
        out[1] = (unsigned char)(0x80 | ((c >> 12) & 0x3F));
        out[2] = (unsigned char)(0x80 | ((c >> 6) & 0x3F));
        out[3] = (unsigned char)(0x80 | (c & 0x3F));
        *size = 4;
    }
    return used;
}

// The code point of the UTF-8 sequence at p (at most n bytes), 0 when it is
// cut off; *len receives its length.
char32_t decodeAt(const unsigned char *p, size_t n, int *len)
{
    char32_t c = p[0];
    *len = 1;
    if (c < 0x80)
        return c;
    *len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    if (size_t(*len) > n)
        return 0;
    c &= (0x7F >> *len);
    for (int k = 1; k < *len; ++k)
        c = (c << 6) | (p[k] & 0x3F);
    return c;
}

bool isXmlName(const char *s, size_t n)
{
    if (n == 0)
        return false;
    const auto *p = reinterpret_cast<const unsigned char *>(s);
    for (size_t i = 0; i < n;) {
        int len = 1;
        const char32_t c = decodeAt(p + i, n - i, &len);
        if (i == 0 ? !isNameStartChar(c) : !isNameChar(c))
            return false;
        i += size_t(len);
    }
    return true;
}

bool equalsName(const unsigned char *p, QStringView v, bool blanks)
{
    const char16_t *s = v.utf16();
    const qsizetype len = v.size();
    for (qsizetype i = 0; i < len;) {
        if (s[i] < 0x80) {
            const unsigned char e = (blanks && s[i] == u' ') ? '_' : (unsigned char)s[i];
            if (e == 0 || *p != e)
                return false;
            ++p;
            ++i;
            continue;
        }
        unsigned char bytes[4];
        int size = 0;
        i += utf8Of(s, i, len, bytes, &size);
        if (std::memcmp(p, bytes, size_t(size)) != 0)
            return false;
        p += size;
    }
    return *p == 0;
}

bool equalsName(const unsigned char *p, QLatin1StringView v, bool blanks)
{
    for (char ch : v) {
        const char16_t c = (unsigned char)ch;
        unsigned char bytes[4];
        int size = 0;
        utf8Of(&c, 0, 1, bytes, &size);
        if (blanks && c == u' ')
            bytes[0] = '_';
        if (bytes[0] == 0 || std::memcmp(p, bytes, size_t(size)) != 0)
            return false;
        p += size;
    }
    return *p == 0;
}

bool equalsName(const unsigned char *p, QUtf8StringView v, bool blanks)
{
    for (char ch : v) {
        const unsigned char e = (blanks && ch == ' ') ? '_' : (unsigned char)ch;
        if (e == 0 || *p != e)
            return false;
        ++p;
    }
    return *p == 0;
}

} // namespace

Text::Text(QAnyStringView s, bool blanksToUnderscore)
{
    s.visit([&](auto view) {
        // at most 3 bytes per UTF-16 unit, 2 per Latin-1 character
        char *dest = reserve(view.size() * 3);
        m_size = encode(view, dest, blanksToUnderscore);
        dest[m_size] = '\0';
        m_data = dest;
    });
}

char *Text::reserve(qsizetype maxSize)
{
    if (maxSize < qsizetype(sizeof m_small))
        return m_small;
    m_big.resize(size_t(maxSize) + 1);
    return m_big.data();
}

// Names in code are mostly ASCII literals: copied with the check whether
// they are names on the way, as the UTF-16 form below is.
size_t Text::encode(QUtf8StringView v, char *d, bool blanks)
{
    const size_t n = size_t(v.size());
    std::uint8_t nameChars = 3;
    bool ascii = true;
    for (size_t i = 0; i < n; ++i) {
        const char c = (blanks && v.data()[i] == ' ') ? '_' : v.data()[i];
        d[i] = c;
        if ((unsigned char)c < 0x80)
            nameChars &= kAsciiNameChars[size_t(c)];
        else
            ascii = false;
    }
    m_validName = ascii && n > 0 && nameChars && (kAsciiNameChars[size_t(d[0])] & 1);
    return n;
}

size_t Text::encode(QLatin1StringView v, char *d, bool blanks)
{
    std::uint8_t nameChars = 3;
    bool ascii = true;
    size_t n = 0;
    for (char ch : v) {
        const char16_t c = (unsigned char)ch;
        if (c < 0x80) {
            d[n] = (blanks && c == u' ') ? '_' : char(c);
            nameChars &= kAsciiNameChars[size_t(d[n])];
            ++n;
            continue;
        }
        ascii = false;
        int size = 0;
        utf8Of(&c, 0, 1, reinterpret_cast<unsigned char *>(d + n), &size);
        n += size_t(size);
    }
    m_validName = ascii && n > 0 && nameChars && (kAsciiNameChars[size_t(d[0])] & 1);
    return n;
}

size_t Text::encode(QStringView v, char *d, bool blanks)
{
    const char16_t *p = v.utf16();
    const qsizetype len = v.size();
    // The ASCII start inline, checking on the way whether it is a name.
    std::uint8_t nameChars = 3;
    qsizetype i = 0;
    for (; i < len && p[i] < 0x80; ++i) {
        const char c = (blanks && p[i] == u' ') ? '_' : char(p[i]);
        nameChars &= kAsciiNameChars[size_t(c)];
        d[i] = c;
    }
    if (i == len) {
        m_validName = len > 0 && nameChars && (kAsciiNameChars[size_t(d[0])] & 1);
        return size_t(len);
    }
    size_t n = size_t(i);
    while (i < len) {
        if (p[i] < 0x80) {
            d[n++] = (blanks && p[i] == u' ') ? '_' : char(p[i]);
            ++i;
            continue;
        }
        int size = 0;
        i += utf8Of(p, i, len, reinterpret_cast<unsigned char *>(d + n), &size);
        n += size_t(size);
    }
    return n;
}

void checkName(const Text &name)
{
    if (!name.knownValidName() && !isXmlName(name.c_str(), name.size()))
        throw MXmlError(MXmlError::Kind::Dom,
                        QCoreApplication::translate("MXmlArchive", "\"%1\" ist kein gültiger XML-Name.")
                            .arg(QString::fromUtf8(name.c_str())));
}

bool nameEquals(const char *utf8, QAnyStringView name, bool blanksToUnderscore)
{
    const auto *p = reinterpret_cast<const unsigned char *>(utf8);
    return name.visit([&](auto v) { return equalsName(p, v, blanksToUnderscore); });
}

void assign(QString &target, const char *s)
{
    // Never more UTF-16 units than bytes: decode into the buffer the text
    // already has. Four-byte and invalid sequences go to Qt's decoder.
    const size_t len = std::strlen(s);
    if (target.size() != qsizetype(len))
        target.resize(qsizetype(len));
    char16_t *d = reinterpret_cast<char16_t *>(target.data());
    const auto *p = reinterpret_cast<const unsigned char *>(s);
    auto follows = [&](size_t k) { return k < len && (p[k] & 0xC0) == 0x80; };
    size_t i = 0;
    // ASCII eight bytes at a time while there is nothing else.
    for (std::uint64_t word; i + 8 <= len; i += 8) {
        std::memcpy(&word, p + i, sizeof word);
        if (word & 0x8080808080808080ull)
            break;
        for (size_t k = 0; k < 8; ++k)
            d[i + k] = p[i + k];
    }
    qsizetype n = qsizetype(i);
    while (i < len) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            d[n++] = b;
            i += 1;
        } else if (b >= 0xC2 && b < 0xE0 && follows(i + 1)) {
            d[n++] = char16_t(((b & 0x1F) << 6) | (p[i + 1] & 0x3F));
            i += 2;
        } else if ((b & 0xF0) == 0xE0 && follows(i + 1) && follows(i + 2)) {
            const char16_t c = char16_t(((b & 0x0F) << 12) | ((p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F));
            if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))
                break;
            d[n++] = c;
            i += 3;
        } else {
            break;
        }
    }
    if (i < len)
        target = toQString(s, qsizetype(len));
    else if (n != qsizetype(len))
        target.resize(n);
}

QString toQString(const char *s, qsizetype size)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(s, size < 0 ? qsizetype(std::strlen(s)) : size));
}

std::uint32_t nameHash(const char *s, size_t n)
{
    // Fixed-size copies, which the compiler inlines; the bytes of a short
    // name are placed as a copy would place them on a little-endian host.
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    if (n >= 8) {
        std::memcpy(&head, s, 8);
        if (n > 8)
            std::memcpy(&tail, s + n - 8, 8);
    } else {
        for (size_t i = 0; i < n; ++i)
            head |= std::uint64_t((unsigned char)s[i]) << (8 * i);
    }
    const std::uint64_t h = (head * 0x9E3779B97F4A7C15ull) ^ (tail * 0xC2B2AE3D27D4EB4Full) ^ n;
    return std::uint32_t(h ^ (h >> 32));
}

} // namespace XmlUtf8
