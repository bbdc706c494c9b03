#include "common/XmlArchiveBase.h"

#include "common/Utilities.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QSysInfo>
#include <QUrl>
#include <QtDebug>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Comments, processing instructions, the declaration and the doctype are
// kept (a comment at the position stops readElemOpen); whitespace-only text
// is dropped. pugixml expands no entities and loads no DTD.
constexpr unsigned kParseFlags = pugi::parse_full;
constexpr bool kLittleEndianHost = QSysInfo::ByteOrder == QSysInfo::LittleEndian;

QString tr(const char *text)
{
    return QCoreApplication::translate("MXmlArchive", text);
}

[[noreturn]] void throwDom(const QString &message)
{
    throw MXmlError(MXmlError::Kind::Dom, message);
}

[[noreturn]] void throwIo(const QString &message, const QString &fileName, const QString &reason)
{
    throw MXmlError(MXmlError::Kind::InputOutput, message.arg(fileName, reason));
}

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

// 1: may start a name, 2: may continue one (ASCII).
constexpr std::array<std::uint8_t, 128> kAsciiNameChars = [] {
    std::array<std::uint8_t, 128> t{};
    for (int c = 0; c < 128; ++c)
        t[size_t(c)] = isNameStartChar(char32_t(c)) ? 3 : isNameChar(char32_t(c)) ? 2 : 0;
    return t;
}();

// A name or value as NUL-terminated UTF-8, on the stack when it is short:
// the archive converts every name of every call, so this must not allocate.
class Utf8Text
{
public:
    explicit Utf8Text(QAnyStringView s, bool blanksToUnderscore = false)
    {
        s.visit([&](auto view) {
            char *dest = reserve(view.size() * bytesPerUnit(view));
            m_size = encode(view, dest, blanksToUnderscore);
            dest[m_size] = '\0';
            m_data = dest;
        });
    }
    Utf8Text(const Utf8Text &) = delete;
    Utf8Text &operator=(const Utf8Text &) = delete;

    const char *c_str() const { return m_data; }
    size_t size() const { return m_size; }
    // Known to be an XML name (checked on the way for ASCII text); false
    // means "not checked", not "invalid".
    bool knownValidName() const { return m_validName; }

private:
    static constexpr qsizetype bytesPerUnit(QUtf8StringView) { return 1; }
    static constexpr qsizetype bytesPerUnit(QLatin1StringView) { return 2; }
    static constexpr qsizetype bytesPerUnit(QStringView) { return 3; }

    char *reserve(qsizetype maxSize)
    {
        if (maxSize < qsizetype(sizeof m_small))
            return m_small;
        m_big.resize(size_t(maxSize) + 1);
        return m_big.data();
    }

    static size_t encode(QUtf8StringView v, char *d, bool blanks)
    {
        const size_t n = size_t(v.size());
        if (n)
            std::memcpy(d, v.data(), n);
        if (blanks)
            std::replace(d, d + n, ' ', '_');
        return n;
    }
    static size_t encode(QLatin1StringView v, char *d, bool blanks)
    {
        size_t n = 0;
        for (char ch : v) {
            const auto c = static_cast<unsigned char>(ch);
            if (c < 0x80) {
                d[n++] = (blanks && c == ' ') ? '_' : char(c);
            } else {
                d[n++] = char(0xC0 | (c >> 6));
                d[n++] = char(0x80 | (c & 0x3F));
            }
        }
        return n;
    }
    size_t encode(QStringView v, char *d, bool blanks)
    {
        // Short ASCII texts (most names) inline; the rest by Qt's encoder,
        // which turns a lone surrogate into U+FFFD.
        const char16_t *p = v.utf16();
        const qsizetype len = v.size();
        qsizetype i = 0;
        std::uint8_t nameChars = 3;
        if (blanks) {
            for (; i < len && p[i] < 0x80; ++i) {
                const char c = p[i] == u' ' ? '_' : char(p[i]);
                nameChars &= kAsciiNameChars[size_t(c)];
                d[i] = c;
            }
        } else {
            for (; i < len && p[i] < 0x80; ++i) {
                nameChars &= kAsciiNameChars[p[i]];
                d[i] = char(p[i]);
            }
        }
        size_t n = size_t(i);
        if (i < len) {
            static thread_local QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
            n += size_t(encoder.appendToBuffer(d + i, v.sliced(i)) - (d + i));
            if (blanks)
                std::replace(d + i, d + n, ' ', '_');
        } else if (len > 0 && nameChars && (kAsciiNameChars[static_cast<unsigned char>(d[0])] & 1)) {
            m_validName = true;
        }
        return n;
    }

    char m_small[256];
    std::string m_big;
    const char *m_data = nullptr;
    size_t m_size = 0;
    bool m_validName = false;
};

// A valid XML name; the text is UTF-8 as Utf8Text gives it.
bool isXmlName(const char *s, size_t n)
{
    if (n == 0)
        return false;
    const auto *p = reinterpret_cast<const unsigned char *>(s);
    if (p[0] < 0x80) {
        if (!(kAsciiNameChars[p[0]] & 1))
            return false;
        size_t k = 1;
        while (k < n && p[k] < 0x80 && kAsciiNameChars[p[k]])
            ++k;
        if (k == n)
            return true;
    }
    size_t i = 0;
    bool first = true;
    while (i < n) {
        char32_t c = p[i];
        int len = 1;
        if (c >= 0x80) {
            len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            if (i + size_t(len) > n)
                return false;
            c &= (0x7F >> len);
            for (int k = 1; k < len; ++k)
                c = (c << 6) | (p[i + k] & 0x3F);
        }
        if (first ? !isNameStartChar(c) : !isNameChar(c))
            return false;
        first = false;
        i += size_t(len);
    }
    return true;
}

void checkName(const Utf8Text &name)
{
    if (!name.knownValidName() && !isXmlName(name.c_str(), name.size()))
        throwDom(tr("\"%1\" ist kein gültiger XML-Name.").arg(QString::fromUtf8(name.c_str())));
}

// Appends the UTF-8 form of one character of v at i (a pair of surrogates
// counts as one; a lone one becomes U+FFFD) and returns how many units it took.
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
    if (c < 0x800) {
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

// Whether a node's UTF-8 name equals name (blanks read as "_" when asked),
// compared in place: readers look names up far more often than they write.
bool equalsName(const unsigned char *p, QStringView v, bool blanks)
{
    const char16_t *s = v.utf16();
    const qsizetype len = v.size();
    for (qsizetype i = 0; i < len;) {
        const char16_t c = s[i];
        if (c < 0x80) {
            const unsigned char e = (blanks && c == ' ') ? '_' : (unsigned char)c;
            if (e == 0 || *p != e)
                return false;
            ++p;
            ++i;
            continue;
        }
        unsigned char bytes[4];
        int size = 0;
        i += utf8Of(s, i, len, bytes, &size);
        for (int k = 0; k < size; ++k)
            if (*p++ != bytes[k])
                return false;
    }
    return *p == 0;
}

bool equalsName(const unsigned char *p, QLatin1StringView v, bool blanks)
{
    for (char ch : v) {
        const auto c = (unsigned char)ch;
        if (c < 0x80) {
            const unsigned char e = (blanks && c == ' ') ? '_' : c;
            if (e == 0 || *p != e)
                return false;
            ++p;
        } else {
            if (p[0] != (unsigned char)(0xC0 | (c >> 6)) || p[1] != (unsigned char)(0x80 | (c & 0x3F)))
                return false;
            p += 2;
        }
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

bool nameEquals(const char *utf8, QAnyStringView name, bool blanks)
{
    const auto *p = reinterpret_cast<const unsigned char *>(utf8);
    return name.visit([&](auto v) { return equalsName(p, v, blanks); });
}

// target := the UTF-8 text s, reusing target's buffer when it can.
void assignUtf8(QString &target, const char *s)
{
    const size_t len = std::strlen(s);
    if (target.size() != qsizetype(len))
        target.resize(qsizetype(len)); // never more units than bytes
    char16_t *d = reinterpret_cast<char16_t *>(target.data());
    const auto *p = reinterpret_cast<const unsigned char *>(s);
    size_t ascii = 0;
    for (; ascii + 8 <= len; ascii += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + ascii, sizeof word);
        if (word & 0x8080808080808080ull)
            break;
        for (size_t k = 0; k < 8; ++k)
            d[ascii + k] = p[ascii + k];
    }
    for (; ascii < len && p[ascii] < 0x80; ++ascii)
        d[ascii] = p[ascii];
    if (ascii == len)
        return;
    qsizetype n = qsizetype(ascii);
    for (size_t i = ascii; i < len;) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            d[n++] = b;
            ++i;
        } else if ((b & 0xE0) == 0xC0 && i + 1 < len && (p[i + 1] & 0xC0) == 0x80 && b >= 0xC2) {
            d[n++] = char16_t(((b & 0x1F) << 6) | (p[i + 1] & 0x3F));
            i += 2;
        } else if ((b & 0xF0) == 0xE0 && i + 2 < len && (p[i + 1] & 0xC0) == 0x80 && (p[i + 2] & 0xC0) == 0x80) {
            const char16_t c = char16_t(((b & 0x0F) << 12) | ((p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F));
            if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))
                break;
            d[n++] = c;
            i += 3;
        } else {
            // four-byte or unusual sequences: let Qt decode the whole text
            target = QString::fromUtf8(s, qsizetype(len));
            return;
        }
        if (i == len) {
            if (n != qsizetype(len))
                target.resize(n);
            return;
        }
    }
    if (len == 0)
        return;
    target = QString::fromUtf8(s, qsizetype(len));
}

// A cheap fingerprint of a name (length, first and last eight bytes); equal
// fingerprints are confirmed by a real comparison.
std::uint32_t nameHash(const char *s, size_t n)
{
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    std::memcpy(&head, s, std::min<size_t>(n, 8));
    if (n > 8)
        std::memcpy(&tail, s + n - 8, 8);
    const std::uint64_t h = (head * 0x9E3779B97F4A7C15ull) ^ (tail * 0xC2B2AE3D27D4EB4Full) ^ n;
    return std::uint32_t(h ^ (h >> 32));
}

bool hasElementChild(pugi::xml_node node)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            return true;
    return false;
}

bool isTextNode(pugi::xml_node node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

void collectText(pugi::xml_node node, std::string &out)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (isTextNode(child))
            out += child.value();
        else if (child.type() == pugi::node_element)
            collectText(child, out);
    }
}

} // namespace

QString MXmlArchiveBase::TextContent(pugi::xml_node node)
{
    if (isTextNode(node))
        return QString::fromUtf8(node.value());
    const pugi::xml_node first = node.first_child();
    if (!first)
        return {};
    if (isTextNode(first) && !first.next_sibling())
        return QString::fromUtf8(first.value());
    std::string joined;
    collectText(node, joined);
    return QString::fromUtf8(joined.data(), qsizetype(joined.size()));
}

namespace {

// Text and CDATA may only go below an element.
void checkTextParent(pugi::xml_node node)
{
    if (node.type() != pugi::node_element)
        throwDom(tr("Dieser Knoten kann keinen Text enthalten."));
}

void setTextContent(pugi::xml_node node, QAnyStringView text)
{
    switch (node.type()) {
    case pugi::node_element: {
        node.remove_children();
        if (!text.isEmpty()) {
            const Utf8Text value(text);
            node.append_child(pugi::node_pcdata).set_value(value.c_str(), value.size());
        }
        return;
    }
    case pugi::node_pcdata:
    case pugi::node_cdata:
    case pugi::node_comment:
    case pugi::node_pi: {
        const Utf8Text value(text);
        node.set_value(value.c_str(), value.size());
        return;
    }
    default:
        throwDom(tr("Der Text dieses Knotens kann nicht gesetzt werden."));
    }
}

// The declaration never names an encoding in memory: the text is UTF-16
// there, and files get their encoding from the archive.
void stripDeclarationEncoding(pugi::xml_document &doc)
{
    for (pugi::xml_node child = doc.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_declaration)
            child.remove_attribute("encoding");
}

QString describe(const pugi::xml_parse_result &result)
{
    return tr("%1 (Position %2)").arg(QString::fromUtf8(result.description())).arg(result.offset);
}

// pugixml writes whole UTF-16 code units per call.
struct Utf16Writer : pugi::xml_writer
{
    QString text;
    void write(const void *data, size_t size) override
    {
        text.append(reinterpret_cast<const QChar *>(data), qsizetype(size / sizeof(char16_t)));
    }
};

QString serialize(pugi::xml_node node)
{
    Utf16Writer writer;
    node.print(writer, PUGIXML_TEXT(""), pugi::format_raw, pugi::encoding_utf16);
    return writer.text;
}

MXmlArchiveBase::ParseErrorHandler &parseErrorHandler()
{
    static MXmlArchiveBase::ParseErrorHandler handler;
    return handler;
}

QByteArray readFileBytes(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throwIo(tr("Die Datei %1 kann nicht geöffnet werden: %2"), fileName, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throwIo(tr("Die Datei %1 kann nicht gelesen werden: %2"), fileName, file.errorString());
    return bytes;
}

void writeFileAtomically(const QString &fileName, std::initializer_list<QByteArrayView> parts)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throwIo(tr("Die Datei %1 kann nicht geschrieben werden: %2"), fileName, file.errorString());
    for (QByteArrayView part : parts) {
        if (file.write(part.data(), part.size()) != part.size()) {
            const QString reason = file.errorString();
            file.cancelWriting();
            throwIo(tr("Die Datei %1 kann nicht geschrieben werden: %2"), fileName, reason);
        }
    }
    if (!file.commit())
        throwIo(tr("Die Datei %1 kann nicht geschrieben werden: %2"), fileName, file.errorString());
}

QString decodeUtf16(QByteArrayView bytes, MTextEncoding encoding)
{
    if (encoding == MTextEncoding::Utf16LE && kLittleEndianHost)
        return QString(reinterpret_cast<const QChar *>(bytes.data()), bytes.size() / 2);
    QStringDecoder decoder(encoding == MTextEncoding::Utf16LE ? QStringDecoder::Utf16LE
                                                              : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

QByteArray encodeText(const QString &text, MTextEncoding encoding, bool withMark)
{
    QByteArray bytes = withMark ? Preamble(encoding).toByteArray() : QByteArray();
    switch (encoding) {
    case MTextEncoding::Utf16LE:
    case MTextEncoding::Utf16BE: {
        QStringEncoder encoder(encoding == MTextEncoding::Utf16LE ? QStringEncoder::Utf16LE
                                                                  : QStringEncoder::Utf16BE,
                               QStringEncoder::Flag::Stateless);
        bytes += encoder.encode(text);
        break;
    }
    case MTextEncoding::Utf8:
        bytes += text.toUtf8();
        break;
    case MTextEncoding::None:
    case MTextEncoding::Ansi:
        bytes += StringToWindows1252(text);
        break;
    }
    return bytes;
}

// A file's text as the tolerant reading decodes it, and the encoding it was
// found in (so a rewrite can keep it).
struct DecodedText
{
    QString text;
    MTextEncoding encoding = MTextEncoding::Ansi;
    bool withMark = false;
};

DecodedText decodeTolerantly(QByteArrayView bytes)
{
    const MTextEncoding mark = DetectEncodingByPreamble(Windows1252ToString(bytes.first(std::min<qsizetype>(3, bytes.size()))));
    DecodedText result;
    result.withMark = mark != MTextEncoding::None;
    if (mark == MTextEncoding::Utf16LE || mark == MTextEncoding::Utf16BE) {
        // UTF-8 never starts with FE or FF, so the mark decides.
        result.encoding = mark;
        result.text = decodeUtf16(bytes.sliced(2), mark);
        return result;
    }
    bool ok = false;
    result.text = DecodeUtf8Strict(bytes, &ok);
    if (ok) {
        result.encoding = MTextEncoding::Utf8;
        return result;
    }
    if (mark == MTextEncoding::Utf8) {
        // Damaged UTF-8: keep what is valid, read the rest as the code page.
        result.encoding = MTextEncoding::Utf8;
        result.text = DecodeUtf8Lenient(bytes);
        return result;
    }
    result.encoding = MTextEncoding::Ansi;
    result.text = Windows1252ToString(bytes);
    return result;
}

// The text split at CR LF, CR or LF and joined again, each line followed by
// CR LF; leading empty lines dropped when asked.
QString joinLines(const QString &text, bool dropLeadingEmpty)
{
    const qsizetype n = text.size();
    if (n == 0)
        return {};
    const QStringView v(text);
    qsizetype cr = v.indexOf(u'\r');
    qsizetype lf = v.indexOf(u'\n');
    if (cr == n - 2 && lf == n - 1 && n > 2)
        return text;
    if (cr < 0 && lf < 0)
        return text + QStringLiteral("\r\n");
    QString out;
    out.reserve(n + 2);
    qsizetype i = 0;
    bool leading = dropLeadingEmpty;
    while (i < n) {
        if (cr >= 0 && cr < i)
            cr = v.indexOf(u'\r', i);
        if (lf >= 0 && lf < i)
            lf = v.indexOf(u'\n', i);
        qsizetype j = cr < 0 ? lf : (lf < 0 ? cr : std::min(cr, lf));
        if (j < 0)
            j = n;
        if (!(leading && j == i)) {
            out.append(v.sliced(i, j - i));
            out.append(u"\r\n");
            leading = false;
        }
        if (j >= n)
            break;
        i = (v[j] == u'\r' && j + 1 < n && v[j + 1] == u'\n') ? j + 2 : j + 1;
    }
    return out;
}

} // namespace

// ---------------------------------------------------------------- numbers

MXmlValue::MXmlValue(const QUuid &guid)
{
    const QByteArray text = guid.toByteArray(QUuid::WithBraces).toUpper();
    m_size = int(text.size());
    std::memcpy(m_buffer, text.constData(), size_t(m_size));
    m_own = true;
}

void MXmlValue::setInteger(long long value)
{
    const auto res = std::to_chars(m_buffer, m_buffer + sizeof m_buffer, value);
    m_size = int(res.ptr - m_buffer);
    m_own = true;
}

// ------------------------------------------------------------- life cycle

MXmlArchiveBase::MXmlArchiveBase(bool alwaysShowParseErrors)
    : m_alwaysShowParseErrors(alwaysShowParseErrors)
{
}

MXmlArchiveBase::MXmlArchiveBase(MXmlArchiveBase &&) noexcept = default;
MXmlArchiveBase &MXmlArchiveBase::operator=(MXmlArchiveBase &&) noexcept = default;
MXmlArchiveBase::~MXmlArchiveBase() = default;

MXmlArchiveBase::ParseErrorHandler MXmlArchiveBase::setParseErrorHandler(ParseErrorHandler handler)
{
    ParseErrorHandler previous = std::move(parseErrorHandler());
    parseErrorHandler() = std::move(handler);
    return previous;
}

void MXmlArchiveBase::DocError(const QString &reason) const
{
    if (!m_alwaysShowParseErrors && !stXMLarchive::ShowXMLParseErrors)
        return;
    if (const ParseErrorHandler &handler = parseErrorHandler())
        handler(reason);
    else
        qWarning().noquote() << "XML:" << reason;
}

void MXmlArchiveBase::ensureDocument()
{
    if (!m_docNode)
        m_docNode = std::make_unique<pugi::xml_document>();
}

void MXmlArchiveBase::forgetHints()
{
    m_freshNode = {};
    m_hintNode = {};
    m_hintAttr = pugi::xml_attribute();
}

bool MXmlArchiveBase::parse(const QString &text, QString *reason)
{
    ensureDocument();
    forgetHints();
    const pugi::xml_parse_result result = m_docNode->load_buffer(
        text.utf16(), size_t(text.size()) * sizeof(char16_t), kParseFlags, pugi::encoding_utf16);
    if (!result) {
        *reason = describe(result);
        m_docNode->reset(); // a failed load leaves no half tree behind
        return false;
    }
    stripDeclarationEncoding(*m_docNode);
    return true;
}

// ---------------------------------------------------------------- loading

bool MXmlArchiveBase::LoadDomNode0(const QString &node, bool SkipDTDErrors)
{
    m_currNode = {};
    m_currChildNode = {};
    QString reason;
    if (!parse(node, &reason)) {
        if (SkipDTDErrors)
            return true; // no root: every later readElemOpen fails
        DocError(reason);
        return false;
    }
    m_currChildNode = m_docNode->document_element();
    return true;
}

bool MXmlArchiveBase::LoadDomNode(const QString &node)
{
    m_currNode = {};
    m_currChildNode = {};
    QString reason;
    if (!parse(node, &reason)) {
        DocError(reason);
        return false;
    }
    m_currNode = m_docNode->document_element();
    return true;
}

bool MXmlArchiveBase::load(const QString &fileName)
{
    QString path = fileName;
    const QUrl url(fileName);
    if (url.scheme().size() > 1) { // one letter is a drive, not a scheme
        if (!url.isLocalFile())
            return false;
        path = url.toLocalFile();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return load(file);
}

bool MXmlArchiveBase::load(QIODevice &stream)
{
    m_currNode = {};
    m_currChildNode = {};
    const QByteArray bytes = stream.readAll();
    ensureDocument();
    forgetHints();
    const pugi::xml_parse_result result =
        m_docNode->load_buffer(bytes.constData(), size_t(bytes.size()), kParseFlags, pugi::encoding_auto);
    if (!result) {
        m_docNode->reset();
        return false;
    }
    stripDeclarationEncoding(*m_docNode);
    return true;
}

bool MXmlArchiveBase::Set_xml(const QString &xml)
{
    return LoadDomNode0(xml, false);
}

QString MXmlArchiveBase::Get_xml() const
{
    return m_docNode ? serialize(*m_docNode) : QString();
}

QString MXmlArchiveBase::ToString() const
{
    return Get_xml();
}

QString MXmlArchiveBase::GetXmlString() const
{
    return m_xmlStr;
}

// ----------------------------------------------------------------- cursor

void MXmlArchiveBase::SetCurrNode(pugi::xml_node theNode)
{
    forgetHints();
    m_currNode = theNode;
    m_currChildNode = theNode.first_child();
}

void MXmlArchiveBase::SetCurrNode(pugi::xml_node theNode, QAnyStringView NameofChildNode)
{
    SetCurrNode(theNode);
    const Utf8Text name(NameofChildNode);
    for (pugi::xml_node child = m_currChildNode; child; child = child.next_sibling()) {
        if (std::strcmp(child.name(), name.c_str()) == 0) {
            m_currChildNode = child;
            return;
        }
    }
}

void MXmlArchiveBase::SetCurrNode(pugi::xml_node theNode, pugi::xml_node position)
{
    forgetHints();
    m_currNode = theNode;
    m_currChildNode = position.parent() == theNode ? position : pugi::xml_node();
}

bool MXmlArchiveBase::nextIsElemOpen(QAnyStringView name) const
{
    return m_currChildNode.type() == pugi::node_element && nameEquals(m_currChildNode.name(), name, false);
}

bool MXmlArchiveBase::readElemOpen(QAnyStringView name)
{
    if (m_currChildNode.type() != pugi::node_element || !nameEquals(m_currChildNode.name(), name, true))
        return false;
    m_currNode = m_currChildNode;
    m_currChildNode = m_currNode.first_child();
    return true;
}

bool MXmlArchiveBase::readElemClose()
{
    if (!m_currNode)
        return false;
    m_currChildNode = m_currNode.next_sibling();
    m_currNode = m_currNode.parent();
    return true;
}

bool MXmlArchiveBase::writeElemClose()
{
    return readElemClose();
}

bool MXmlArchiveBase::skipNextElem()
{
    if (m_currChildNode.type() != pugi::node_element)
        return false;
    m_currChildNode = m_currChildNode.next_sibling();
    return true;
}

bool MXmlArchiveBase::CleanElem()
{
    if (!m_currNode)
        return false;
    forgetHints();
    m_currNode.remove_children();
    m_currChildNode = {};
    return true;
}

// ---------------------------------------------------------------- writing

bool MXmlArchiveBase::writeElemOpen(QAnyStringView name)
{
    if (!m_docNode || !m_currNode)
        return false;
    const Utf8Text n(name, true);
    checkName(n);
    if (m_currNode.type() == pugi::node_document && hasElementChild(m_currNode))
        throwDom(tr("Ein XML-Dokument kann nur ein Wurzelelement haben."));
    if (m_currNode.type() != pugi::node_element && m_currNode.type() != pugi::node_document)
        throwDom(tr("Dieser Knoten kann keine Elemente enthalten."));
    const pugi::xml_node element = m_currChildNode ? m_currNode.insert_child_before(n.c_str(), m_currChildNode)
                                                   : m_currNode.append_child(n.c_str());
    if (!element)
        throwDom(tr("Die Schreibposition ist kein Kind des aktuellen Knotens."));
    m_currNode = element;
    m_currChildNode = {};
    m_freshNode = element;
    m_freshLast = pugi::xml_attribute();
    m_freshHashes.clear();
    return true;
}

bool MXmlArchiveBase::WriteAttrib(QAnyStringView name, const MXmlValue &attribValue)
{
    if (!m_docNode || m_currNode.type() != pugi::node_element)
        return false;
    const Utf8Text n(name, true);
    checkName(n);
    pugi::xml_attribute attribute;
    if (m_currNode == m_freshNode && m_currNode.last_attribute() == m_freshLast) {
        // An element this archive just made holds only the attributes
        // written since: look a name up by its hash, not by a walk.
        const std::uint32_t hash = nameHash(n.c_str(), n.size());
        if (std::find(m_freshHashes.begin(), m_freshHashes.end(), hash) != m_freshHashes.end())
            attribute = m_currNode.attribute(n.c_str());
        if (!attribute) {
            attribute = m_currNode.append_attribute(n.c_str());
            m_freshHashes.push_back(hash);
            m_freshLast = attribute;
        }
    } else {
        attribute = m_currNode.attribute(n.c_str());
        if (!attribute)
            attribute = m_currNode.append_attribute(n.c_str());
    }
    attribValue.text().visit([&](auto view) {
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>) {
            // UTF-8 already (literals, numbers): no conversion
            attribute.set_value(view.data(), size_t(view.size()));
        } else {
            const Utf8Text value(view);
            attribute.set_value(value.c_str(), value.size());
        }
    });
    return true;
}

void MXmlArchiveBase::WriteCDATA(QAnyStringView Data)
{
    if (!m_currNode)
        return;
    checkTextParent(m_currNode);
    const Utf8Text value(Data);
    m_currNode.append_child(pugi::node_cdata).set_value(value.c_str(), value.size());
}

void MXmlArchiveBase::moretext(QAnyStringView Text)
{
    if (!m_currNode)
        return;
    checkTextParent(m_currNode);
    const Utf8Text value(Text);
    m_currNode.append_child(pugi::node_pcdata).set_value(value.c_str(), value.size());
}

bool MXmlArchiveBase::writeElemText(QAnyStringView Text)
{
    return writeElemText(Text, true, false);
}

bool MXmlArchiveBase::writeElemText(QAnyStringView Text, bool Convert, bool AsCData)
{
    if (!m_currNode)
        return false;
    if (!Convert && AsCData) {
        WriteCDATA(Text);
    } else {
        forgetHints();
        setTextContent(m_currNode, Text);
    }
    return true;
}

bool MXmlArchiveBase::writesomething(const MXmlValue &something)
{
    if (!m_currNode)
        return false;
    switch (m_currNode.type()) {
    case pugi::node_pcdata:
    case pugi::node_cdata:
    case pugi::node_comment:
    case pugi::node_pi: {
        const Utf8Text value(something.text());
        m_currNode.set_value(value.c_str(), value.size());
        return true;
    }
    default:
        throwDom(tr("Der Wert dieses Knotens kann nicht gesetzt werden."));
    }
}

bool MXmlArchiveBase::WriteCDataAttrib(QAnyStringView name, const MXmlValue &attribValue)
{
    writeElemOpen(name);
    const bool result = writeElemText(attribValue.text(), false, true);
    writeElemClose();
    return result;
}

void MXmlArchiveBase::AddText(pugi::xml_node target, QAnyStringView name, QAnyStringView Value)
{
    const Utf8Text n(name);
    checkName(n);
    if (target.type() != pugi::node_element)
        throwDom(tr("Dieser Knoten kann keine Elemente enthalten."));
    pugi::xml_node element = target.append_child(n.c_str());
    const Utf8Text value(Value);
    element.append_child(pugi::node_pcdata).set_value(value.c_str(), value.size());
}

void MXmlArchiveBase::encoding(QAnyStringView target, QAnyStringView Data)
{
    ensureDocument();
    const Utf8Text name(target);
    checkName(name);
    pugi::xml_document &doc = *m_docNode;
    if (std::strcmp(name.c_str(), "xml") == 0) {
        forgetHints();
        // The declaration must come first and exists once.
        for (pugi::xml_node child = doc.first_child(); child;) {
            const pugi::xml_node next = child.next_sibling();
            if (child.type() == pugi::node_declaration)
                doc.remove_child(child);
            child = next;
        }
        pugi::xml_node declaration = doc.prepend_child(pugi::node_declaration);
        static const QRegularExpression pseudoAttribute(
            QStringLiteral(R"re(([A-Za-z_][\w.:-]*)\s*=\s*(?:"([^"]*)"|'([^']*)'))re"));
        auto it = pseudoAttribute.globalMatch(Data.toString());
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(1) == QLatin1String("encoding"))
                continue;
            const Utf8Text attrName(m.captured(1));
            const Utf8Text attrValue(m.capturedLength(2) ? m.captured(2) : m.captured(3));
            declaration.append_attribute(attrName.c_str()).set_value(attrValue.c_str(), attrValue.size());
        }
        return;
    }
    const pugi::xml_node root = doc.document_element();
    pugi::xml_node pi = root ? doc.insert_child_before(pugi::node_pi, root) : doc.append_child(pugi::node_pi);
    pi.set_name(name.c_str());
    const Utf8Text value(Data);
    pi.set_value(value.c_str(), value.size());
}

void MXmlArchiveBase::saveBool(QAnyStringView Tag, bool Value)
{
    WriteAttrib(Tag, Value);
}

void MXmlArchiveBase::saveDouble(QAnyStringView Tag, double Value)
{
    WriteAttrib(Tag, Value);
}

bool MXmlArchiveBase::saveString(QAnyStringView Tag, QAnyStringView Value)
{
    WriteAttrib(Tag, Value);
    return true;
}

bool MXmlArchiveBase::saveInteger(QAnyStringView Tag, int Value)
{
    WriteAttrib(Tag, Value);
    return true;
}

// ---------------------------------------------------------------- reading

bool MXmlArchiveBase::ReadAttrib(QAnyStringView name, QString &attribValue, bool Convert) const
{
    Q_UNUSED(Convert); // texts come back as texts either way
    if (m_currNode.type() != pugi::node_element) {
        attribValue.resize(0);
        return false;
    }
    // Readers mostly ask for the attributes in the order they were written:
    // start after the one found last, then wrap around.
    pugi::xml_attribute start;
    if (m_hintNode == m_currNode && m_hintAttr)
        start = m_hintAttr.next_attribute();
    for (pugi::xml_attribute a = start; a; a = a.next_attribute()) {
        if (nameEquals(a.name(), name, true)) {
            m_hintNode = m_currNode;
            m_hintAttr = a;
            assignUtf8(attribValue, a.value());
            return true;
        }
    }
    for (pugi::xml_attribute a = m_currNode.first_attribute(); a != start; a = a.next_attribute()) {
        if (nameEquals(a.name(), name, true)) {
            m_hintNode = m_currNode;
            m_hintAttr = a;
            assignUtf8(attribValue, a.value());
            return true;
        }
    }
    attribValue.resize(0);
    return false;
}

bool MXmlArchiveBase::ReadAttrib2(QAnyStringView name, QString &attribValue, bool IsCData)
{
    return IsCData ? ReadCDataAttrib(name, attribValue, true) : ReadAttrib(name, attribValue, true);
}

bool MXmlArchiveBase::ReadCDataAttrib(QAnyStringView name, QString &attribValue, bool Convert)
{
    Q_UNUSED(Convert);
    return readElemText(name, attribValue, false);
}

bool MXmlArchiveBase::readElemText(QAnyStringView Text, QString &Value, bool Convert)
{
    Q_UNUSED(Convert);
    if (!readElemOpen(Text))
        return false;
    Value = TextContent(m_currNode);
    readElemClose();
    return true;
}

bool MXmlArchiveBase::readBool(QAnyStringView Tag, bool &Value) const
{
    QString text;
    if (!ReadAttrib(Tag, text))
        return false;
    bool ok = false;
    const bool value = TextToBool(text, &ok);
    if (!ok)
        throw MXmlError(MXmlError::Kind::Conversion, tr("\"%1\" ist kein gültiger boolescher Wert.").arg(text));
    Value = value;
    return true;
}

bool MXmlArchiveBase::readDouble(QAnyStringView Tag, double &Value) const
{
    QString text;
    if (!ReadAttrib(Tag, text))
        return false;
    Value = TextToDouble(text);
    return true;
}

bool MXmlArchiveBase::readString(QAnyStringView Tag, QString &Value) const
{
    QString text;
    if (!ReadAttrib(Tag, text))
        return false;
    Value = text;
    return true;
}

bool MXmlArchiveBase::readInteger(QAnyStringView Tag, int &Value) const
{
    QString text;
    if (!ReadAttrib(Tag, text))
        return false;
    bool ok = false;
    const int value = TextToInt(text, &ok);
    if (!ok)
        throw MXmlError(MXmlError::Kind::Conversion, tr("\"%1\" ist kein gültiger Integerwert.").arg(text));
    Value = value;
    return true;
}

bool MXmlArchiveBase::getAttributeValue(QAnyStringView name, pugi::xml_node theNode, QString &theValue)
{
    const Utf8Text n(name);
    const pugi::xml_attribute attribute = theNode.attribute(n.c_str());
    if (!attribute)
        return false;
    theValue = QString::fromUtf8(attribute.value());
    return !theValue.isEmpty();
}

bool MXmlArchiveBase::getAttributeValue_V2(QAnyStringView name, pugi::xml_node theNode, QString &theValue)
{
    const Utf8Text n(name);
    for (pugi::xml_attribute attribute = theNode.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        if (std::strcmp(attribute.name(), n.c_str()) == 0) {
            theValue = QString::fromUtf8(attribute.value());
            return !theValue.isEmpty();
        }
    }
    return false;
}

MXmlArchiveBase::NodeList MXmlArchiveBase::selectNodes(pugi::xml_node context, const QString &XPathString)
{
    const Utf8Text expression(XPathString);
    NodeList nodes;
    try {
        const pugi::xpath_query query(expression.c_str());
        if (!query)
            throwDom(QString::fromUtf8(query.result().description()));
        if (!context)
            return nodes;
        pugi::xpath_node_set selected = context.select_nodes(query);
        selected.sort();
        for (const pugi::xpath_node &item : selected)
            if (item.node())
                nodes.push_back(item.node());
    } catch (const pugi::xpath_exception &e) {
        throwDom(QString::fromUtf8(e.what()));
    }
    return nodes;
}

bool MXmlArchiveBase::getNode(const QString &XPathString, pugi::xml_node &theNode) const
{
    const NodeList nodes = selectNodes(m_docNode ? pugi::xml_node(*m_docNode) : pugi::xml_node(), XPathString);
    if (nodes.empty())
        return false;
    theNode = nodes.front();
    return true;
}

bool MXmlArchiveBase::getNodeList(const QString &XPathString, NodeList &theNodeList) const
{
    theNodeList = selectNodes(m_docNode ? pugi::xml_node(*m_docNode) : pugi::xml_node(), XPathString);
    return !theNodeList.empty();
}

// ------------------------------------------------------------------ files

void MXmlArchiveBase::saveFile(const QString &name)
{
    saveToFile(m_docNode ? pugi::xml_node(*m_docNode) : pugi::xml_node(), name);
}

void MXmlArchiveBase::saveToFile(pugi::xml_node node, const QString &fileName)
{
    if (!node)
        return;
    m_xmlStr = serialize(node);
    static const char16_t lineEnd[] = u"\r\n";
    if constexpr (kLittleEndianHost) {
        writeFileAtomically(fileName,
                            {Preamble(MTextEncoding::Utf16LE),
                             QByteArrayView(reinterpret_cast<const char *>(m_xmlStr.utf16()), m_xmlStr.size() * 2),
                             QByteArrayView(reinterpret_cast<const char *>(lineEnd), 4)});
    } else {
        const QByteArray bytes = encodeText(m_xmlStr + QStringLiteral("\r\n"), MTextEncoding::Utf16LE, true);
        writeFileAtomically(fileName, {QByteArrayView(bytes)});
    }
    // Earlier versions moved the old file to this name before writing.
    const QString stale = fileName + QLatin1Char('_');
    if (QFileInfo::exists(stale))
        QFile::remove(stale);
}

namespace {

// A file's text decoded tolerantly, line breaks as they are in the file.
QString decodedFileText(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists() || info.size() == 0)
        return {};
    const QString path = info.absoluteFilePath();
    if constexpr (kLittleEndianHost) {
        // UTF-16 LE with its mark, the archive's own format: read it
        // straight into the text.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throwIo(tr("Die Datei %1 kann nicht geöffnet werden: %2"), path, file.errorString());
        if (file.peek(2) == QByteArrayView("\xFF\xFE", 2)) {
            const qint64 units = (file.size() - 2) / 2;
            QString text(units, Qt::Uninitialized);
            file.seek(2);
            if (file.read(reinterpret_cast<char *>(text.data()), units * 2) != units * 2)
                throwIo(tr("Die Datei %1 kann nicht gelesen werden: %2"), path, file.errorString());
            return text;
        }
    }
    return decodeTolerantly(readFileBytes(path)).text;
}

} // namespace

QString MXmlArchiveBase::ReadStrFromFile(const QString &fileName)
{
    return joinLines(decodedFileText(fileName), true);
}

QString MXmlArchiveBase::ReadXmlFromFile(const QString &fileName)
{
    QString text = decodedFileText(fileName);
    qsizetype blank = 0;
    while (blank < text.size() && (text[blank] == u'\r' || text[blank] == u'\n'))
        ++blank;
    text.remove(0, blank);
    return text;
}

QString MXmlArchiveBase::ReadStrFromFile(const QString &fileName, MTextEncoding encoding)
{
    const QByteArray bytes = readFileBytes(QFileInfo(fileName).absoluteFilePath());
    const QByteArrayView view(bytes);
    QString text;
    switch (encoding) {
    case MTextEncoding::Utf16LE:
    case MTextEncoding::Utf16BE:
        text = decodeUtf16(view.startsWith(Preamble(encoding)) ? view.sliced(2) : view, encoding);
        break;
    case MTextEncoding::Utf8: {
        bool ok = false;
        text = DecodeUtf8Strict(view, &ok);
        break;
    }
    case MTextEncoding::Ansi:
        text = Windows1252ToString(view);
        break;
    case MTextEncoding::None: {
        const MTextEncoding mark =
            DetectEncodingByPreamble(Windows1252ToString(view.first(std::min<qsizetype>(3, view.size()))));
        if (mark == MTextEncoding::None)
            text = Windows1252ToString(view);
        else
            return ReadStrFromFile(fileName, mark);
        break;
    }
    }
    return joinLines(text, true);
}

QString MXmlArchiveBase::trytoRecoverFile(const QString &fileName)
{
    const QByteArray bytes = readFileBytes(fileName);
    if (bytes.size() < 3 || !bytes.startsWith("\xEF\xBB\xBF"))
        return {};
    return joinLines(DecodeUtf8Lenient(bytes), false);
}

void MXmlArchiveBase::AppendEncoding(const QString &fn, QAnyStringView encoding)
{
    if (!QFileInfo::exists(fn))
        return;
    const QByteArray bytes = readFileBytes(fn);
    const DecodedText decoded = decodeTolerantly(bytes);
    QString text = joinLines(decoded.text, false);
    const QString plain = QStringLiteral("<?xml version=\"1.0\"?>");
    if (!text.contains(plain))
        return; // nothing to change: the file stays as it is
    text.replace(plain, QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(encoding.toString()));
    const QByteArray out = encodeText(text, decoded.encoding, decoded.withMark);
    writeFileAtomically(fn, {QByteArrayView(out)});
}

QString MXmlArchiveBase::String2XMLName(QAnyStringView s)
{
    QString name = s.toString();
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name;
}

QString MXmlArchiveBase::String2XML(QAnyStringView s)
{
    const Utf8Text text(s);
    return QString::fromUtf8(text.c_str(), qsizetype(text.size()));
}

QString MXmlArchiveBase::AnsiString2XML(QByteArrayView s)
{
    return String2XML(Windows1252ToString(s));
}

// ------------------------------------------------------------ conversions

bool MXmlArchiveBase::TextToBool(QStringView text, bool *ok)
{
    const QStringView t = text.trimmed();
    *ok = true;
    if (t.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    QString number = t.toString();
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    const double value = number.toDouble(ok);
    return *ok && value != 0;
}

int MXmlArchiveBase::TextToInt(QStringView text, bool *ok)
{
    const int value = text.trimmed().toInt(ok, 10);
    return *ok ? value : 0;
}

double MXmlArchiveBase::TextToDouble(QStringView text)
{
    const double lenient = StrToFloatLenient(text.toString());
    // The lenient reading stops before an exponent; take it, so that the
    // exponent form the archive writes (1E-6, 1.5E20) reads back.
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto isDigit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
    bool digits = false;
    while (i < n && (isDigit(i) || text[i] == u'-' || text[i] == u'+'))
        digits |= isDigit(i++);
    if (i < n && (text[i] == u'.' || text[i] == u','))
        ++i;
    while (isDigit(i))
        digits = true, ++i;
    if (!digits || i >= n || (text[i] != u'e' && text[i] != u'E'))
        return lenient;
    qsizetype j = i + 1;
    if (j < n && (text[j] == u'-' || text[j] == u'+'))
        ++j;
    if (!isDigit(j))
        return lenient;
    while (isDigit(j))
        ++j;
    QString number = text.first(j).toString();
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : lenient;
}
