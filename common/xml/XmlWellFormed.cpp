#include "common/xml/XmlWellFormed.h"

#include "common/xml/XmlUtf8.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace XmlWellFormed {

namespace {

// What an ASCII unit means in character data and in attribute values.
enum : std::uint8_t {
    kPlain = 0,
    kInvalid = 1, // a control character XML 1.0 does not allow
    kSpecial = 2, // markup or a quote: the caller looks closer
};

constexpr std::array<std::uint8_t, 128> asciiTable(const char *special)
{
    std::array<std::uint8_t, 128> t{};
    for (int c = 0; c < 0x20; ++c)
        t[size_t(c)] = (c == 0x9 || c == 0xA || c == 0xD) ? kPlain : kInvalid;
    for (; *special; ++special)
        t[size_t(*special)] = kSpecial;
    return t;
}

constexpr std::array<std::uint8_t, 128> kContent = asciiTable("<&]");
constexpr std::array<std::uint8_t, 128> kAttribute = asciiTable("<&\"'");
// ASCII characters that may continue a name.
constexpr std::array<bool, 128> kAsciiNameChar = [] {
    std::array<bool, 128> t{};
    for (char32_t c = 0; c < 128; ++c)
        t[c] = XmlUtf8::isNameChar(c);
    return t;
}();

constexpr bool isSpace(char32_t c)
{
    return c == 0x20 || c == 0x9 || c == 0xA || c == 0xD;
}

constexpr bool isPubidChar(char32_t c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return c == 0x20 || c == 0xD || c == 0xA || (c < 0x80 && std::strchr("-'()+,./:=?;!*#@$_%", char(c)) && c);
}

struct Failure
{
    const char *reason;
};

[[noreturn]] void fail(const char *reason)
{
    throw Failure{reason};
}

// The checker reads UTF-16 or valid UTF-8 (the caller has made sure of it);
// markup is ASCII, the same units in both.
template <typename Unit>
struct Entity
{
    std::basic_string<Unit> text; // replacement text of an internal entity
    bool external = false;
    bool unparsed = false;
    // 0 not checked, 1 being checked (a reference now is a recursion), 2 fine
    std::uint8_t contentState = 0;
    std::uint8_t attributeState = 0;
    qsizetype length = 0; // of the text in UTF-16 units: the same budget for both
};

template <typename Unit>
struct AttributeName
{
    const Unit *name;
    qsizetype size;
    std::uint32_t hash;
};

// UTF-16 units of the valid UTF-8 text: one for each lead byte, two for a
// character outside the BMP.
qsizetype utf16Length(const char8_t *p, const char8_t *end)
{
    qsizetype n = 0;
    for (; p < end; ++p)
        n += (*p & 0xC0) != 0x80 ? 1 + (*p >= 0xF0) : 0;
    return n;
}

qsizetype utf16Length(const char16_t *p, const char16_t *end)
{
    return end - p;
}

constexpr const char *kTypes[] = {"CDATA", "ID", "IDREF", "IDREFS", "ENTITY", "ENTITIES", "NMTOKEN", "NMTOKENS"};

template <typename Unit>
class Checker
{
public:
    using View = std::basic_string_view<Unit>;
    using Str = std::basic_string<Unit>;
    using Entity = XmlWellFormed::Entity<Unit>;
    using AttributeName = XmlWellFormed::AttributeName<Unit>;
    static constexpr bool kUtf8 = sizeof(Unit) == 1;

    Checker(const Unit *begin, const Unit *end)
        : m_begin(begin), m_p(begin), m_end(end)
    {
    }

    void document();
    // In UTF-16 units, as the decoded text counts them.
    qsizetype offset() const { return utf16Length(m_begin, m_outerReference ? m_outerReference : m_p); }

private:
    const Unit *m_begin;
    const Unit *m_p;
    const Unit *m_end;
    // Inside an entity's text: where the outermost reference stood.
    const Unit *m_outerReference = nullptr;
    int m_nesting = 0;
    qsizetype m_expansionBudget = qsizetype(1) << 22;

    std::map<Str, Entity> m_general;
    std::map<Str, Entity> m_parameter;
    bool m_standalone = false;
    bool m_externalSubset = false;
    bool m_parameterReference = false; // any, in the internal subset
    bool m_unreadParameter = false;    // declarations after it are not taken
    std::vector<std::pair<const Unit *, qsizetype>> m_elements;
    std::vector<AttributeName> m_attributes;
    // One bit for each hash among m_attributes: a name whose bit is clear
    // is new without comparing it with each one.
    std::uint64_t m_attributeHashes = 0;

    // ---- small helpers
    bool atEnd() const { return m_p >= m_end; }
    Unit peek(qsizetype k = 0) const { return m_p + k < m_end ? m_p[k] : 0; }
    bool startsWith(const char *s) const
    {
        const Unit *q = m_p;
        for (; *s; ++s, ++q)
            if (q >= m_end || *q != Unit(*s))
                return false;
        return true;
    }
    bool take(const char *s)
    {
        if (!startsWith(s))
            return false;
        m_p += qsizetype(std::strlen(s));
        return true;
    }
    void expect(const char *s, const char *reason)
    {
        if (!take(s))
            fail(reason);
    }
    bool skipSpace()
    {
        const Unit *start = m_p;
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
        return m_p != start;
    }
    void requireSpace()
    {
        if (!skipSpace())
            fail("white space expected");
    }
    Unit openingQuote(const char *reason)
    {
        const Unit quote = peek();
        if (quote != '"' && quote != '\'')
            fail(reason);
        ++m_p;
        return quote;
    }
    // (a|b|c) of names or name tokens, after its "(".
    void nameGroup(bool tokens)
    {
        do {
            skipSpace();
            name(tokens);
            skipSpace();
        } while (take("|"));
        expect(")", "\")\" expected after a list of names");
    }
    bool mustBeDeclared() const
    {
        return m_standalone || (!m_externalSubset && !m_parameterReference);
    }

    // One character at m_p that is no markup: moves past it (a surrogate
    // pair at once) or fails for what XML does not allow. Earlier versions
    // wrote control characters raw into CDATA sections, comments and
    // processing instructions: those places may take them.
    void character(bool controlsAllowed = false)
    {
        const Unit c = *m_p;
        if (c < 0x80) {
            if (kContent[c] == kInvalid && !(controlsAllowed && c != 0))
                fail("character not allowed in XML");
            ++m_p;
            return;
        }
        if constexpr (kUtf8) {
            // U+FFFE and U+FFFF; valid UTF-8 holds no surrogates
            if (c == 0xEF && m_p[1] == 0xBF && (m_p[2] == 0xBE || m_p[2] == 0xBF))
                fail("character not allowed in XML");
            m_p += sequenceLength(c);
            return;
        }
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (m_p + 1 >= m_end || m_p[1] < 0xDC00 || m_p[1] > 0xDFFF)
                fail("character not allowed in XML");
            m_p += 2;
            return;
        }
        if ((c >= 0xDC00 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF)
            fail("character not allowed in XML");
        ++m_p;
    }

    static int sequenceLength(Unit lead) { return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2; }
    static bool equals(View v, const char *ascii)
    {
        const size_t n = std::strlen(ascii);
        return v.size() == n && std::equal(v.begin(), v.end(), ascii, [](Unit a, char b) { return a == Unit(b); });
    }
    // The character appended to an entity's text.
    static void append(Str &text, char32_t c)
    {
        if constexpr (kUtf8) {
            char buffer[4];
            char *p = buffer;
            if (c < 0x80) {
                *p++ = char(c);
            } else if (c < 0x800) {
                *p++ = char(0xC0 | (c >> 6));
                *p++ = char(0x80 | (c & 0x3F));
            } else if (c < 0x10000) {
                *p++ = char(0xE0 | (c >> 12));
                *p++ = char(0x80 | ((c >> 6) & 0x3F));
                *p++ = char(0x80 | (c & 0x3F));
            } else {
                *p++ = char(0xF0 | (c >> 18));
                *p++ = char(0x80 | ((c >> 12) & 0x3F));
                *p++ = char(0x80 | ((c >> 6) & 0x3F));
                *p++ = char(0x80 | (c & 0x3F));
            }
            text.append(reinterpret_cast<const Unit *>(buffer), size_t(p - buffer));
        } else if (c < 0x10000) {
            text.push_back(Unit(c));
        } else {
            text.push_back(Unit(QChar::highSurrogate(c)));
            text.push_back(Unit(QChar::lowSurrogate(c)));
        }
    }

    // Code point at m_p of a name character, 0 at the end.
    char32_t codePoint(int *units) const
    {
        *units = 1;
        if (atEnd())
            return 0;
        const Unit c = *m_p;
        if constexpr (kUtf8) {
            if (c < 0x80)
                return c;
            *units = sequenceLength(c);
            char32_t cp = c & (0x7F >> *units);
            for (int i = 1; i < *units; ++i)
                cp = (cp << 6) | (m_p[i] & 0x3F);
            return cp;
        }
        if (c >= 0xD800 && c <= 0xDBFF && m_p + 1 < m_end && m_p[1] >= 0xDC00 && m_p[1] <= 0xDFFF) {
            *units = 2;
            return 0x10000 + ((char32_t(c) - 0xD800) << 10) + (m_p[1] - 0xDC00);
        }
        return c;
    }

    // A Name (or an Nmtoken when startAny); its text in *name.
    View name(bool startAny = false)
    {
        const Unit *start = m_p;
        int units = 1;
        char32_t c = codePoint(&units);
        if (!(startAny ? XmlUtf8::isNameChar(c) : XmlUtf8::isNameStartChar(c)) || atEnd())
            fail(startAny ? "name token expected" : "name expected");
        m_p += units;
        for (;;) {
            if (m_p < m_end && *m_p < 0x80) {
                if (!kAsciiNameChar[*m_p])
                    break;
                ++m_p;
                continue;
            }
            c = codePoint(&units);
            if (atEnd() || !XmlUtf8::isNameChar(c))
                break;
            m_p += units;
        }
        return View(start, m_p - start);
    }

    // Parts of the document.
    void xmlDeclaration();
    void misc();
    void comment();
    void processingInstruction();
    void doctype();
    void internalSubset(bool inParameterEntity);
    void markupDeclaration();
    void elementDeclaration();
    void contentParticle(int depth);
    void attributeListDeclaration();
    void entityDeclaration();
    void notationDeclaration();
    bool externalId(bool publicIdAlone);
    void quotedLiteral(bool pubid);
    Str entityValue();
    void parameterReference();
    void content(bool insideEntity);
    void startTag(bool *empty);
    void endTag();
    void cdataSection();
    void reference(bool inAttribute);
    char32_t characterReference();
    void attributeValue();
    void attributeText(); // an entity's text referenced in an attribute
    void enter(const Entity &entity, const Unit *reference);
    void leave(const Unit *p, const Unit *end, const Unit *outer);
};

template <typename Unit>
void Checker<Unit>::document()
{
    if constexpr (kUtf8) {
        if (startsWith("\xEF\xBB\xBF"))
            m_p += 3;
    } else if (peek() == 0xFEFF) {
        ++m_p;
    }
    if (startsWith("<?xml") && (isSpace(peek(5)) || peek(5) == '?'))
        xmlDeclaration();
    misc();
    if (startsWith("<!DOCTYPE")) {
        doctype();
        misc();
    }
    if (peek() != '<')
        fail(atEnd() ? "no root element" : "text outside the root element");
    bool empty = false;
    startTag(&empty);
    if (!empty)
        content(false);
    misc();
    if (!atEnd())
        fail(peek() == '<' ? "more than one root element" : "text outside the root element");
}

template <typename Unit>
void Checker<Unit>::xmlDeclaration()
{
    m_p += 5;
    auto pseudoAttribute = [&](const char *name) -> View {
        const Unit *before = m_p;
        const bool space = skipSpace();
        if (!startsWith(name)) {
            m_p = before;
            return {};
        }
        if (!space)
            fail("white space expected in the XML declaration");
        m_p += qsizetype(std::strlen(name));
        skipSpace();
        expect("=", "\"=\" expected in the XML declaration");
        skipSpace();
        const Unit quote = peek();
        if (quote != '"' && quote != '\'')
            fail("quoted value expected in the XML declaration");
        const Unit *start = ++m_p;
        while (m_p < m_end && *m_p != quote)
            ++m_p;
        if (atEnd())
            fail("unterminated XML declaration");
        return View(start, m_p++ - start);
    };
    const View version = pseudoAttribute("version");
    if (!version.data())
        fail("version expected in the XML declaration");
    if (version.size() < 3 || version[0] != '1' || version[1] != '.'
        || !std::all_of(version.begin() + 2, version.end(), [](Unit c) { return c >= '0' && c <= '9'; }))
        fail("unsupported XML version");
    const View encoding = pseudoAttribute("encoding");
    if (encoding.data()) {
        const auto letter = [](Unit c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
        bool ok = !encoding.empty() && letter(encoding[0]);
        for (Unit c : encoding)
            ok = ok && (letter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-');
        if (!ok)
            fail("invalid encoding name");
    }
    const View standalone = pseudoAttribute("standalone");
    if (standalone.data()) {
        if (!equals(standalone, "yes") && !equals(standalone, "no"))
            fail("standalone must be yes or no");
        m_standalone = equals(standalone, "yes");
    }
    skipSpace();
    expect("?>", "malformed XML declaration");
}

template <typename Unit>
void Checker<Unit>::misc()
{
    for (;;) {
        skipSpace();
        if (startsWith("<!--"))
            comment();
        else if (startsWith("<?"))
            processingInstruction();
        else
            return;
    }
}

template <typename Unit>
void Checker<Unit>::comment()
{
    m_p += 4;
    for (;;) {
        if (atEnd())
            fail("unterminated comment");
        if (*m_p == '-' && peek(1) == '-') {
            if (peek(2) != '>')
                fail("\"--\" inside a comment");
            m_p += 3;
            return;
        }
        character(true);
    }
}

template <typename Unit>
void Checker<Unit>::processingInstruction()
{
    m_p += 2;
    const View target = name();
    const auto lower = [](Unit c) { return c >= 'A' && c <= 'Z' ? Unit(c + ('a' - 'A')) : c; };
    if (target.size() == 3 && lower(target[0]) == 'x' && lower(target[1]) == 'm' && lower(target[2]) == 'l')
        fail(equals(target, "xml") ? "XML declaration not at the start" : "reserved processing instruction target");
    if (take("?>"))
        return;
    requireSpace();
    for (;;) {
        if (atEnd())
            fail("unterminated processing instruction");
        if (*m_p == '?' && peek(1) == '>') {
            m_p += 2;
            return;
        }
        character(true);
    }
}

template <typename Unit>
void Checker<Unit>::quotedLiteral(bool pubid)
{
    const Unit quote = openingQuote("quoted literal expected");
    for (;;) {
        if (atEnd())
            fail("unterminated literal");
        if (*m_p == quote) {
            ++m_p;
            return;
        }
        if (pubid && !isPubidChar(*m_p))
            fail("character not allowed in a public identifier");
        character();
    }
}

// ExternalID, or with publicIdAlone also PUBLIC without a system literal
// (notations). False when there is none.
template <typename Unit>
bool Checker<Unit>::externalId(bool publicIdAlone)
{
    if (take("SYSTEM")) {
        requireSpace();
        quotedLiteral(false);
        return true;
    }
    if (!take("PUBLIC"))
        return false;
    requireSpace();
    quotedLiteral(true);
    const Unit *before = m_p;
    const bool space = skipSpace();
    if (peek() == '"' || peek() == '\'') {
        if (!space)
            fail("white space expected");
        quotedLiteral(false);
    } else {
        if (!publicIdAlone)
            fail("system literal expected");
        m_p = before;
    }
    return true;
}

template <typename Unit>
void Checker<Unit>::doctype()
{
    m_p += 9;
    requireSpace();
    name();
    const Unit *before = m_p;
    if (skipSpace() && externalId(false))
        m_externalSubset = true;
    else
        m_p = before;
    skipSpace();
    if (take("[")) {
        internalSubset(false);
        expect("]", "\"]\" expected at the end of the internal subset");
        skipSpace();
    }
    expect(">", "\">\" expected at the end of the document type declaration");
}

template <typename Unit>
void Checker<Unit>::internalSubset(bool inParameterEntity)
{
    for (;;) {
        skipSpace();
        if (atEnd()) {
            if (inParameterEntity)
                return;
            fail("unterminated document type declaration");
        }
        if (*m_p == ']' && !inParameterEntity)
            return;
        if (*m_p == '%')
            parameterReference();
        else
            markupDeclaration();
    }
}

template <typename Unit>
void Checker<Unit>::parameterReference()
{
    const Unit *reference = m_p++;
    const Str entityName(name());
    expect(";", "\";\" expected after a parameter entity reference");
    m_parameterReference = true;
    const auto it = m_parameter.find(entityName);
    if (it == m_parameter.end()) {
        if (m_standalone)
            fail("undefined parameter entity");
        m_unreadParameter = true;
        return;
    }
    Entity &entity = it->second;
    if (entity.external) {
        m_unreadParameter = true;
        return;
    }
    if (entity.contentState == 1)
        fail("recursive parameter entity");
    entity.contentState = 1;
    const Unit *p = m_p, *end = m_end, *outer = m_outerReference;
    enter(entity, reference);
    internalSubset(true);
    leave(p, end, outer);
    entity.contentState = 0; // may be read again
}

template <typename Unit>
void Checker<Unit>::enter(const Entity &entity, const Unit *reference)
{
    if (++m_nesting > kMaxNesting)
        fail("entities nested too deeply");
    // Parameter entities are read again at every reference: bound the work.
    m_expansionBudget -= entity.length + 1;
    if (m_expansionBudget < 0)
        fail("entities expand too far");
    if (!m_outerReference)
        m_outerReference = reference;
    m_p = entity.text.data();
    m_end = m_p + entity.text.size();
}

template <typename Unit>
void Checker<Unit>::leave(const Unit *p, const Unit *end, const Unit *outer)
{
    --m_nesting;
    m_p = p;
    m_end = end;
    m_outerReference = outer;
}

template <typename Unit>
void Checker<Unit>::markupDeclaration()
{
    if (startsWith("<!--"))
        comment();
    else if (startsWith("<?"))
        processingInstruction();
    else if (take("<!ELEMENT"))
        elementDeclaration();
    else if (take("<!ATTLIST"))
        attributeListDeclaration();
    else if (take("<!ENTITY"))
        entityDeclaration();
    else if (take("<!NOTATION"))
        notationDeclaration();
    else
        fail("markup declaration expected");
}

template <typename Unit>
void Checker<Unit>::elementDeclaration()
{
    requireSpace();
    name();
    requireSpace();
    if (!take("EMPTY") && !take("ANY")) {
        const Unit *open = m_p;
        expect("(", "content model expected");
        skipSpace();
        if (take("#PCDATA")) {
            bool names = false;
            for (;;) {
                skipSpace();
                if (take(")"))
                    break;
                expect("|", "\"|\" expected in mixed content");
                skipSpace();
                name();
                names = true;
            }
            if (!take("*") && names)
                fail("\")*\" expected after mixed content with names");
        } else {
            m_p = open;
            contentParticle(0);
        }
    }
    skipSpace();
    expect(">", "\">\" expected at the end of the element declaration");
}

// cp, or at depth 0 the choice or sequence of a content model.
template <typename Unit>
void Checker<Unit>::contentParticle(int depth)
{
    if (depth > kMaxNesting)
        fail("content model nested too deeply");
    if (take("(")) {
        skipSpace();
        contentParticle(depth + 1);
        Unit separator = 0;
        for (;;) {
            skipSpace();
            if (take(")"))
                break;
            const Unit c = peek();
            if ((c != '|' && c != ',') || (separator && c != separator))
                fail("malformed content model");
            separator = c;
            ++m_p;
            skipSpace();
            contentParticle(depth + 1);
        }
    } else {
        if (depth == 0)
            fail("\"(\" expected in the content model");
        name();
    }
    if (peek() == '?' || peek() == '*' || peek() == '+')
        ++m_p;
}

template <typename Unit>
void Checker<Unit>::attributeListDeclaration()
{
    requireSpace();
    name();
    for (;;) {
        const bool space = skipSpace();
        if (take(">"))
            return;
        if (!space)
            fail("white space expected in the attribute list declaration");
        name();
        requireSpace();
        if (take("(")) {
            nameGroup(true);
        } else {
            const View type = name();
            if (equals(type, "NOTATION")) {
                requireSpace();
                expect("(", "\"(\" expected after NOTATION");
                nameGroup(false);
            } else if (!std::any_of(std::begin(kTypes), std::end(kTypes), [&](const char *t) { return equals(type, t); })) {
                fail("unknown attribute type");
            }
        }
        requireSpace();
        if (take("#REQUIRED") || take("#IMPLIED"))
            continue;
        if (take("#FIXED"))
            requireSpace();
        attributeValue();
    }
}

// The literal of an entity declaration; the result is its replacement
// text: character references expanded, entity references kept.
template <typename Unit>
typename Checker<Unit>::Str Checker<Unit>::entityValue()
{
    const Unit quote = openingQuote("quoted entity value expected");
    Str text;
    const Unit *run = m_p;
    for (;;) {
        if (atEnd())
            fail("unterminated entity value");
        const Unit c = *m_p;
        if (c == quote)
            break;
        if (c == '%')
            fail("parameter entity reference inside a declaration of the internal subset");
        if (c == '&') {
            if (peek(1) == '#') {
                text.append(run, size_t(m_p - run));
                append(text, characterReference());
                run = m_p;
            } else {
                ++m_p;
                name();
                expect(";", "\";\" expected after an entity reference");
            }
            continue;
        }
        character();
    }
    text.append(run, size_t(m_p - run));
    ++m_p;
    return text;
}

template <typename Unit>
void Checker<Unit>::entityDeclaration()
{
    requireSpace();
    const bool parameter = take("%");
    if (parameter)
        requireSpace();
    const Str entityName(name());
    requireSpace();
    Entity entity;
    if (peek() == '"' || peek() == '\'') {
        entity.text = entityValue();
        entity.length = utf16Length(entity.text.data(), entity.text.data() + entity.text.size());
    } else if (externalId(false)) {
        entity.external = true;
        const Unit *before = m_p;
        if (skipSpace() && take("NDATA")) {
            if (parameter)
                fail("NDATA in a parameter entity declaration");
            requireSpace();
            name();
            entity.unparsed = true;
        } else {
            m_p = before;
        }
    } else {
        fail("entity value or external identifier expected");
    }
    skipSpace();
    expect(">", "\">\" expected at the end of the entity declaration");
    if (!m_unreadParameter) // the first declaration binds
        (parameter ? m_parameter : m_general).emplace(entityName, std::move(entity));
}

template <typename Unit>
void Checker<Unit>::notationDeclaration()
{
    requireSpace();
    name();
    requireSpace();
    if (!externalId(true))
        fail("external or public identifier expected");
    skipSpace();
    expect(">", "\">\" expected at the end of the notation declaration");
}

// From the first start tag (in a document: the root) until its end, or in
// an entity's text until the text ends.
// In a document from just after the root's start tag to the end of the
// root; in an entity's text to the end of the text.
template <typename Unit>
void Checker<Unit>::content(bool insideEntity)
{
    const size_t base = m_elements.size();
    for (;;) {
        // character data, the hot loop
        while (m_p < m_end) {
            const Unit c = *m_p;
            if (c < 0x80) {
                const std::uint8_t kind = kContent[c];
                if (kind == kPlain) {
                    ++m_p;
                    continue;
                }
                if (c == '<')
                    break;
                if (c == '&') {
                    reference(false);
                    continue;
                }
                if (c == ']') {
                    if (peek(1) == ']' && peek(2) == '>')
                        fail("\"]]>\" in character data");
                    ++m_p;
                    continue;
                }
            }
            character();
        }
        if (atEnd()) {
            if (!insideEntity)
                fail("unclosed element");
            if (m_elements.size() > base)
                fail("element not closed inside its entity");
            return;
        }
        const Unit next = peek(1);
        if (next == '/') {
            if (insideEntity && m_elements.size() == base)
                fail("end tag without start tag in an entity");
            endTag();
            if (m_elements.size() < base)
                return; // the root is closed
        } else if (next == '!') {
            if (startsWith("<!--"))
                comment();
            else if (startsWith("<![CDATA["))
                cdataSection();
            else
                fail("unexpected markup in content");
        } else if (next == '?') {
            processingInstruction();
        } else {
            bool empty = false;
            startTag(&empty);
        }
    }
}

template <typename Unit>
void Checker<Unit>::startTag(bool *empty)
{
    ++m_p;
    const View elementName = name();
    m_attributes.clear();
    m_attributeHashes = 0;
    for (;;) {
        const bool space = skipSpace();
        if (take(">")) {
            *empty = false;
            m_elements.emplace_back(elementName.data(), qsizetype(elementName.size()));
            return;
        }
        if (take("/>")) {
            *empty = true;
            return;
        }
        if (atEnd())
            fail("unterminated start tag");
        if (!space)
            fail("white space expected between attributes");
        const View attributeName = name();
        const AttributeName entry{attributeName.data(), qsizetype(attributeName.size()),
                                  XmlUtf8::nameHash(reinterpret_cast<const char *>(attributeName.data()),
                                                    attributeName.size() * sizeof(Unit))};
        const std::uint64_t bit = std::uint64_t(1) << (entry.hash & 63);
        if (m_attributeHashes & bit) {
            for (const AttributeName &other : m_attributes)
                if (other.hash == entry.hash && other.size == entry.size
                    && std::memcmp(other.name, entry.name, size_t(entry.size) * sizeof(Unit)) == 0) {
                    m_p = entry.name;
                    fail("duplicate attribute");
                }
        }
        m_attributeHashes |= bit;
        m_attributes.push_back(entry);
        skipSpace();
        expect("=", "\"=\" expected after an attribute name");
        skipSpace();
        attributeValue();
    }
}

template <typename Unit>
void Checker<Unit>::endTag()
{
    m_p += 2;
    const View endName = name();
    const auto &open = m_elements.back();
    if (open.second != qsizetype(endName.size())
        || std::memcmp(open.first, endName.data(), size_t(open.second) * sizeof(Unit)) != 0)
        fail("end tag does not match the start tag");
    m_elements.pop_back();
    skipSpace();
    expect(">", "\">\" expected at the end of the end tag");
}

template <typename Unit>
void Checker<Unit>::cdataSection()
{
    m_p += 9;
    for (;;) {
        if (atEnd())
            fail("unterminated CDATA section");
        if (*m_p == ']' && peek(1) == ']' && peek(2) == '>') {
            m_p += 3;
            return;
        }
        character(true);
    }
}

template <typename Unit>
void Checker<Unit>::attributeValue()
{
    const Unit quote = openingQuote("quoted attribute value expected");
    for (;;) {
        if (atEnd())
            fail("unterminated attribute value");
        const Unit c = *m_p;
        if (c == quote) {
            ++m_p;
            return;
        }
        if (c < 0x80 && kAttribute[c] == kPlain) {
            ++m_p;
            continue;
        }
        if (c == '<')
            fail("\"<\" in an attribute value");
        if (c == '&') {
            reference(true);
            continue;
        }
        character();
    }
}

// &#...; at m_p: its code point, which must be a character (or one of the
// control characters that earlier versions wrote this way).
template <typename Unit>
char32_t Checker<Unit>::characterReference()
{
    m_p += 2;
    const bool hex = take("x");
    char32_t value = 0;
    const Unit *digits = m_p;
    for (; m_p < m_end && *m_p != ';'; ++m_p) {
        const Unit c = *m_p;
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            fail("malformed character reference");
        value = value * (hex ? 16 : 10) + char32_t(d);
        if (value > 0x10FFFF)
            fail("character reference out of range");
    }
    if (m_p == digits || atEnd())
        fail("malformed character reference");
    ++m_p;
    const bool legal = (value >= 0x1 && value <= 0xD7FF) || (value >= 0xE000 && value <= 0xFFFD)
                       || (value >= 0x10000 && value <= 0x10FFFF);
    if (!legal)
        fail("character reference to a character not allowed in XML");
    return value;
}

template <typename Unit>
void Checker<Unit>::reference(bool inAttribute)
{
    if (peek(1) == '#') {
        characterReference();
        return;
    }
    const Unit *at = m_p++;
    if (atEnd())
        fail("malformed entity reference");
    const View entityName = name();
    expect(";", "\";\" expected after an entity reference");
    for (const char *p : {"lt", "gt", "amp", "apos", "quot"})
        if (equals(entityName, p))
            return;
    const auto it = m_general.find(Str(entityName));
    if (it == m_general.end()) {
        if (mustBeDeclared())
            fail("undefined entity");
        return;
    }
    Entity &entity = it->second;
    if (entity.unparsed)
        fail("reference to an unparsed entity");
    if (entity.external) {
        if (inAttribute)
            fail("reference to an external entity in an attribute value");
        return; // not loaded
    }
    std::uint8_t &state = inAttribute ? entity.attributeState : entity.contentState;
    if (state == 2)
        return;
    if (state == 1)
        fail("recursive entity reference");
    state = 1;
    const Unit *p = m_p, *end = m_end, *outer = m_outerReference;
    enter(entity, at);
    if (inAttribute)
        attributeText();
    else
        content(true);
    leave(p, end, outer);
    state = 2;
}

template <typename Unit>
void Checker<Unit>::attributeText()
{
    while (!atEnd()) {
        const Unit c = *m_p;
        if (c == '<')
            fail("\"<\" in an attribute value");
        if (c == '&')
            reference(true);
        else
            character();
    }
}

template <typename Unit>
bool run(const Unit *begin, const Unit *end, Error *error)
{
    Checker<Unit> checker(begin, end);
    try {
        checker.document();
        return true;
    } catch (const Failure &failure) {
        if (error) {
            error->reason = QCoreApplication::translate("XmlWellFormed", failure.reason);
            error->offset = checker.offset();
        }
        return false;
    }
}

} // namespace

bool check(QStringView text, Error *error)
{
    return run(text.utf16(), text.utf16() + text.size(), error);
}

bool checkUtf8(QByteArrayView text, Error *error)
{
    const auto *begin = reinterpret_cast<const char8_t *>(text.data());
    return run(begin, begin + text.size(), error);
}

} // namespace XmlWellFormed
