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

// Throws MXmlError (Dom) when the text is not a valid XML name.
void checkName(const Text &name);

// Whether a node's UTF-8 name equals name, compared in place (blanks of
// name read as "_" when asked): readers look names up far more often than
// they write them.
bool nameEquals(const char *utf8, QAnyStringView name, bool blanksToUnderscore);

// target := the UTF-8 text s, reusing target's buffer when it can.
void assign(QString &target, const char *s);

// A cheap fingerprint of a name (length, first and last eight bytes); equal
// fingerprints still need a real comparison.
std::uint32_t nameHash(const char *s, size_t n);

} // namespace XmlUtf8
