#include "common/xml/XmlSerializer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace XmlSerializer {

namespace {

constexpr char16_t kEscape = 0xE000;
// An escape pair is U+E000 and U+E000 + k: k up to '?' stands for the
// character k (0 for U+E000), the next two for U+FFFE and U+FFFF.
constexpr char32_t kLastEscaped = 0x3F;
constexpr char32_t kNonCharacters = 0x40;

enum class Context { Text, Attribute, Cdata, Comment, Instruction };

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The code point of the UTF-8 sequence at s, moving s past it; U+FFFD for a
// broken one.
char32_t next(const unsigned char *&s)
{
    const unsigned char b = *s++;
    if (b < 0x80)
        return b;
    int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (more < 0)
        return 0xFFFD;
    char32_t c = b & (0x3F >> more);
    for (; more > 0; --more) {
        if ((*s & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (*s++ & 0x3F);
    }
    return c;
}

// The text is written straight into the QString that toText returns. Each
// piece first makes room for its worst case, so the loops that copy
// characters need no checks of their own.
class Writer
{
public:
    Writer() = default;
    // Writes into the memory of buffer when no other text shares it.
    explicit Writer(QString buffer)
    {
        if (!buffer.isDetached() || buffer.capacity() == 0)
            return;
        m_text = std::move(buffer);
        m_text.resize(m_text.capacity()); // the rest is not initialised
        m_pos = begin();
        m_end = begin() + m_text.size();
    }

    QString take()
    {
        if (!m_pos)
            return QStringLiteral("");
        m_text.truncate(qsizetype(m_pos - begin()));
        return std::move(m_text);
    }

    void subtree(pugi::xml_node top);

private:
    // The most units a byte of UTF-8 becomes: "&quot;" for '"'.
    static constexpr size_t kMaxUnitsPerByte = 6;

    QString m_text;
    char16_t *m_pos = nullptr;
    char16_t *m_end = nullptr;

    char16_t *begin() { return reinterpret_cast<char16_t *>(m_text.data()); }
    void reserve(size_t units)
    {
        if (size_t(m_end - m_pos) < units)
            grow(units);
    }
    void grow(size_t units);
    // The next characters, room made beforehand.
    void unit(char16_t c) { *m_pos++ = c; }
    void ascii(const char *s)
    {
        for (; *s; ++s)
            *m_pos++ = char16_t(*s);
    }
    void put(const char *s)
    {
        reserve(std::strlen(s));
        ascii(s);
    }
    void putEscaped(char32_t c)
    {
        *m_pos++ = kEscape;
        *m_pos++ = char16_t(kEscape + c);
    }
    void putCode(char32_t c)
    {
        if (c < 0x10000) {
            *m_pos++ = char16_t(c);
        } else {
            *m_pos++ = char16_t(0xD800 + ((c - 0x10000) >> 10));
            *m_pos++ = char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    void value(const char *s, Context context);
    // Names and the document type declaration, as they are.
    void name(const char *s)
    {
        const auto *p = reinterpret_cast<const unsigned char *>(s);
        reserve(std::strlen(s));
        while (*p) {
            if (*p < 0x80)
                *m_pos++ = *p++;
            else
                putCode(next(p));
        }
    }
    void startTag(pugi::xml_node element, bool empty);
    void attributes(pugi::xml_node node);
    void leaf(pugi::xml_node node);
};

bool onlyBlanks(const char *s)
{
    if (!*s)
        return false;
    for (; *s; ++s)
        if (!isBlank(*s))
            return false;
    return true;
}

// ASCII characters that a context takes as they are.
constexpr std::array<std::uint8_t, 256> plainTable(const char *special)
{
    std::array<std::uint8_t, 256> t{};
    for (int c = 0x20; c < 0x80; ++c)
        t[size_t(c)] = 1;
    t['\t'] = t['\n'] = 1;
    for (; *special; ++special)
        t[size_t((unsigned char)*special)] = 0;
    return t;
}

constexpr std::array<std::uint8_t, 256> kPlain[] = {
    plainTable("&<>"),             // Text
    plainTable("&<\"\t\n"),      // Attribute
    plainTable("]"),               // Cdata
    plainTable("-"),               // Comment
    plainTable("?"),               // Instruction
};

// How text and attribute values write a character that is markup there.
const char *referenceFor(Context context, char32_t c)
{
    if (context != Context::Text && context != Context::Attribute)
        return nullptr;
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return context == Context::Text ? "&gt;" : nullptr;
    case '"':
        return context == Context::Attribute ? "&quot;" : nullptr;
    case '\t':
        return context == Context::Attribute ? "&#09;" : nullptr;
    case '\n':
        return context == Context::Attribute ? "&#10;" : nullptr;
    case '\r':
        return "&#13;";
    default:
        return nullptr;
    }
}

void Writer::grow(size_t units)
{
    const size_t used = size_t(m_pos - (m_text.isNull() ? m_pos : begin()));
    const size_t capacity = std::max({size_t(1) << 16, 2 * size_t(m_text.size()), used + units});
    m_text.resize(qsizetype(capacity)); // keeps what is written; the rest is not initialised
    m_pos = begin() + used;
    m_end = begin() + capacity;
}

void Writer::value(const char *text, Context context)
{
    const auto *s = reinterpret_cast<const unsigned char *>(text);
    reserve(kMaxUnitsPerByte * std::strlen(text));
    // A text of blanks only would be dropped on load: its first blank goes
    // as a reference. Leading blanks of an instruction's value would be
    // taken as the separator.
    if (context == Context::Text && onlyBlanks(text)) {
        ascii(*s == ' ' ? "&#32;" : *s == '\t' ? "&#9;" : *s == '\n' ? "&#10;" : "&#13;");
        ++s;
    } else if (context == Context::Instruction) {
        for (; isBlank(char(*s)); ++s)
            putEscaped(*s);
    }
    const std::uint8_t *plain = kPlain[int(context)].data();
    while (*s) {
        const unsigned char *run = s;
        while (plain[*s])
            ++s;
        if (s != run) {
            for (; run != s; ++run)
                *m_pos++ = *run;
            if (!*s)
                break;
        }
        const unsigned char *at = s;
        const char32_t c = next(s);
        if (c == kEscape || (c < 0x20 && c != '\t' && c != '\n' && c != '\r')) {
            putEscaped(c == kEscape ? 0 : c);
            continue;
        }
        if (c == 0xFFFE || c == 0xFFFF) {
            putEscaped(kNonCharacters + (c - 0xFFFE));
            continue;
        }
        if (const char *reference = referenceFor(context, c)) {
            ascii(reference);
            continue;
        }
        switch (context) {
        case Context::Text:
        case Context::Attribute:
            putCode(c);
            continue;
        case Context::Cdata:
            if (c == '\r') {
                putEscaped(c);
            } else if (c == ']' && at[1] == ']' && at[2] == '>') {
                ascii("]]]]><![CDATA[>");
                s = at + 3;
            } else {
                putCode(c);
            }
            continue;
        case Context::Comment:
            if (c == '\r' || (c == '-' && (*s == '-' || *s == 0)))
                putEscaped(c);
            else
                putCode(c);
            continue;
        case Context::Instruction:
            if (c == '\r' || (c == '?' && *s == '>'))
                putEscaped(c);
            else
                putCode(c);
            continue;
        }
    }
}

bool hasVisibleChild(pugi::xml_node element)
{
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        if (child.type() != pugi::node_pcdata || *child.value())
            return true;
    return false;
}

void Writer::startTag(pugi::xml_node element, bool empty)
{
    reserve(1);
    unit(u'<');
    name(element.name());
    attributes(element);
    put(empty ? "/>" : ">");
}

void Writer::attributes(pugi::xml_node node)
{
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        reserve(1);
        unit(u' ');
        name(a.name());
        reserve(2);
        ascii("=\"");
        value(a.value(), Context::Attribute);
        reserve(1);
        unit(u'"');
    }
}

void Writer::leaf(pugi::xml_node node)
{
    switch (node.type()) {
    case pugi::node_element:
        startTag(node, true);
        break;
    case pugi::node_pcdata:
        value(node.value(), Context::Text);
        break;
    case pugi::node_cdata:
    case pugi::node_comment: {
        const bool cdata = node.type() == pugi::node_cdata;
        put(cdata ? "<![CDATA[" : "<!--");
        value(node.value(), cdata ? Context::Cdata : Context::Comment);
        put(cdata ? "]]>" : "-->");
        break;
    }
    case pugi::node_pi:
        put("<?");
        name(node.name());
        if (*node.value()) {
            put(" ");
            value(node.value(), Context::Instruction);
        }
        put("?>");
        break;
    case pugi::node_declaration:
        put("<?");
        name(node.name());
        attributes(node);
        put("?>");
        break;
    case pugi::node_doctype:
        put("<!DOCTYPE");
        if (*node.value()) {
            put(" ");
            name(node.value()); // as it was read
        }
        put(">");
        break;
    case pugi::node_document:
    case pugi::node_null:
        break;
    }
}

// Without recursion: documents may nest deeply.
void Writer::subtree(pugi::xml_node top)
{
    pugi::xml_node node = top;
    for (;;) {
        if (node.type() == pugi::node_element && hasVisibleChild(node)) {
            startTag(node, false);
            node = node.first_child();
            continue;
        }
        leaf(node);
        while (node != top && !node.next_sibling()) {
            node = node.parent();
            put("</");
            name(node.name());
            put(">");
        }
        if (node == top)
            return;
        node = node.next_sibling();
    }
}

// The value with its escape pairs undone (it shrinks, so in place).
void restore(std::string &v)
{
    auto byte = [&](size_t i) { return (unsigned char)v[i]; };
    size_t w = 0;
    for (size_t r = 0; r < v.size();) {
        // U+E000 is EE 80 80; U+E000 + k is EE 80 (80 + k) for k < 0x40,
        // EE 81 (80 + k - 0x40) for the two after.
        if (r + 6 <= v.size() && v.compare(r, 3, "\xEE\x80\x80") == 0 && byte(r + 3) == 0xEE) {
            const unsigned k = byte(r + 4) == 0x80 ? byte(r + 5) - 0x80u
                               : byte(r + 4) == 0x81 ? byte(r + 5) - 0x80u + kNonCharacters
                                                     : ~0u;
            if (k == 0) {
                v.replace(w, 3, "\xEE\x80\x80");
                w += 3;
                r += 6;
                continue;
            }
            if (k <= kLastEscaped) {
                v[w++] = char(k);
                r += 6;
                continue;
            }
            if (k == kNonCharacters || k == kNonCharacters + 1) {
                v[w++] = '\xEF';
                v[w++] = '\xBF';
                v[w++] = char(0xBE + (k - kNonCharacters));
                r += 6;
                continue;
            }
        }
        v[w++] = v[r++];
    }
    v.resize(w);
}

bool holdsEscape(const char *s)
{
    return std::strstr(s, "\xEE\x80\x80") != nullptr;
}

template <typename Node>
void restoreValue(Node item)
{
    if (!holdsEscape(item.value()))
        return;
    std::string v(item.value());
    restore(v);
    item.set_value(v.c_str(), v.size());
}

} // namespace

QString toText(pugi::xml_node node)
{
    return toText(node, QString());
}

QString toText(pugi::xml_node node, QString buffer)
{
    Writer writer(std::move(buffer));
    if (node.type() == pugi::node_document) {
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            writer.subtree(child);
    } else if (node) {
        writer.subtree(node);
    }
    return writer.take();
}

bool mayHoldPrivateEscapes(QStringView text)
{
    return text.contains(QChar(kEscape));
}

void restorePrivateEscapes(pugi::xml_document &doc)
{
    pugi::xml_node node = doc.first_child();
    while (node) {
        switch (node.type()) {
        case pugi::node_element:
            for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
                restoreValue(a);
            break;
        case pugi::node_pcdata:
        case pugi::node_cdata:
        case pugi::node_comment:
        case pugi::node_pi:
            restoreValue(node);
            break;
        default:
            break;
        }
        // pre-order, without recursion
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling())
            node = node.parent();
        if (node)
            node = node.next_sibling();
    }
}

} // namespace XmlSerializer
