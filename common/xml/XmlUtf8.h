#pragma once

// The UTF-8 forms in which pugixml holds the archive's names and values.
// The archive converts the names of every call, so the common cases (short
// ASCII names) neither allocate nor walk a text twice.

#include <QAnyStringView>
#include <QString>

#include <cstdint>
#include <string>

namespace XmlUtf8 {

// A name or value as NUL-terminated UTF-8, on the stack when it is short.
// A lone surrogate becomes U+FFFD.
class Text
{
public:
    explicit Text(QAnyStringView s, bool blanksToUnderscore = false);
    Text(const Text &) = delete;
    Text &operator=(const Text &) = delete;

    const char *c_str() const { return m_data; }
    size_t size() const { return m_size; }
    // Known to be an XML name (checked on the way for ASCII text); false
    // means "not checked", not "invalid".
    bool knownValidName() const { return m_validName; }

private:
    char *reserve(qsizetype maxSize);
    size_t encode(QUtf8StringView v, char *d, bool blanks);
    size_t encode(QLatin1StringView v, char *d, bool blanks);
    size_t encode(QStringView v, char *d, bool blanks);

    char m_small[256];
    std::string m_big;
    const char *m_data = nullptr;
    size_t m_size = 0;
    bool m_validName = false;
};

// The characters of XML 1.0 names (fifth edition).
constexpr bool isNameStartChar(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
    return (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF)
           || (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D)
           || (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF)
           || (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

constexpr bool isNameChar(char32_t c)
{
    if (c < 0x80)
        return isNameStartChar(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    return isNameStartChar(c) || c == 0xB7 || (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}


// Throws MXmlError (Dom) when the text is not a valid XML name.
void checkName(const Text &name);

// Whether a node's UTF-8 name equals name, compared in place (blanks of
// name read as "_" when asked): readers look names up far more often than
// they write them.
bool nameEquals(const char *utf8, QAnyStringView name, bool blanksToUnderscore);

// target := the UTF-8 text s, reusing target's buffer when it can.
void assign(QString &target, const char *s);
// The UTF-8 text of a document as it stands: unlike QString::fromUtf8, a
// leading U+FEFF is kept (it is text there, not a byte-order mark).
QString toQString(const char *s, qsizetype size = -1);

// A cheap fingerprint of a name (length, first and last eight bytes); equal
// fingerprints still need a real comparison.
std::uint32_t nameHash(const char *s, size_t n);

} // namespace XmlUtf8
