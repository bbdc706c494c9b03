#include "common/xml/XmlArchiveBase.h"

#include "common/system/Utilities.h"
#include "common/xml/XmlFileText.h"
#include "common/xml/XmlSelect.h"
#include "common/xml/XmlSerializer.h"
#include "common/xml/XmlUtf8.h"
#include "common/xml/XmlWellFormed.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QUrl>
#include <QtDebug>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <type_traits>

namespace {

// Comments, processing instructions, the declaration and the doctype are
// kept (a comment at the position stops readElemOpen); whitespace-only text
// is dropped. pugixml expands no entities and loads no DTD.
constexpr unsigned kParseFlags = pugi::parse_full;

QString tr(const char *text)
{
    return QCoreApplication::translate("MXmlArchive", text);
}

[[noreturn]] void throwDom(const QString &message)
{
    throw MXmlError(MXmlError::Kind::Dom, message);
}

bool isTextNode(pugi::xml_node node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

bool hasElementChild(pugi::xml_node node)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            return true;
    return false;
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

// Text and CDATA may only go below an element.
void checkTextParent(pugi::xml_node node)
{
    if (node.type() != pugi::node_element)
        throwDom(tr("Dieser Knoten kann keinen Text enthalten."));
}

void appendText(pugi::xml_node parent, pugi::xml_node_type type, QAnyStringView text)
{
    const XmlUtf8::Text value(text);
    parent.append_child(type).set_value(value.c_str(), value.size());
}

void setTextContent(pugi::xml_node node, QAnyStringView text)
{
    switch (node.type()) {
    case pugi::node_element:
        node.remove_children();
        if (!text.isEmpty())
            appendText(node, pugi::node_pcdata, text);
        return;
    case pugi::node_pcdata:
    case pugi::node_cdata:
    case pugi::node_comment:
    case pugi::node_pi: {
        const XmlUtf8::Text value(text);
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

// A new declaration from pseudo-attributes such as version="1.0"; the
// encoding is left out as above. The declaration comes first and once.
void setDeclaration(pugi::xml_document &doc, const QString &data)
{
    for (pugi::xml_node child = doc.first_child(); child;) {
        const pugi::xml_node next = child.next_sibling();
        if (child.type() == pugi::node_declaration)
            doc.remove_child(child);
        child = next;
    }
    pugi::xml_node declaration = doc.prepend_child(pugi::node_declaration);
    static const QRegularExpression pseudoAttribute(
        QStringLiteral(R"re(([A-Za-z_][\w.:-]*)\s*=\s*(?:"([^"]*)"|'([^']*)'))re"));
    for (auto it = pseudoAttribute.globalMatch(data); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1) == QLatin1String("encoding"))
            continue;
        const XmlUtf8::Text name(m.captured(1));
        const XmlUtf8::Text value(m.capturedLength(2) ? m.captured(2) : m.captured(3));
        declaration.append_attribute(name.c_str()).set_value(value.c_str(), value.size());
    }
}

QString describe(const pugi::xml_parse_result &result)
{
    return tr("%1 (Position %2)").arg(QString::fromUtf8(result.description())).arg(result.offset);
}

QString serialize(pugi::xml_node node)
{
    return XmlSerializer::toText(node);
}

MXmlArchiveBase::ParseErrorHandler &parseErrorHandler()
{
    static MXmlArchiveBase::ParseErrorHandler handler;
    return handler;
}

// A name's first two bytes (the second 0 for a name of one), so that most
// attributes that are not asked for are passed over by one comparison
// without measuring their names; 0 when the name does not start in ASCII.
std::uint16_t nameKey(unsigned char first, unsigned char second)
{
    return first && first < 0x80 ? std::uint16_t(second << 8 | first) : 0;
}

// The bit of a key in a set of 64; a name without a key is in every set.
std::uint64_t keyBit(std::uint16_t key)
{
    return key ? std::uint64_t(1) << ((key * 0x9E37u) >> 10 & 63) : ~std::uint64_t(0);
}

// The node or attribute a pugixml handle refers to, compared without a
// call into the library.
template <typename Handle>
const void *identity(Handle handle)
{
    static_assert(std::is_trivially_copyable_v<Handle> && sizeof(Handle) == sizeof(void *));
    return std::bit_cast<const void *>(handle);
}

// The name a reader asks for. Short ASCII names (nearly all) get a key and
// are compared with the stored bytes as they stand (blanks read as "_").
class LookupName
{
public:
    explicit LookupName(QAnyStringView name) : m_name(name)
    {
        name.visit([this](auto v) {
            if (v.isEmpty() || v.size() >= 0x100)
                return;
            // UTF-8 compares byte by byte as it is stored; other forms only
            // when they are ASCII.
            if constexpr (!std::is_same_v<decltype(v), QUtf8StringView>) {
                for (qsizetype i = 0; i < v.size(); ++i)
                    if (code(v.data()[i]) >= 0x80)
                        return;
            }
            key = nameKey(stored(v, 0), v.size() > 1 ? stored(v, 1) : 0);
        });
    }
    bool matches(const char *own, std::uint16_t ownKey) const
    {
        if (key == 0)
            return XmlUtf8::nameEquals(own, m_name, true);
        if (ownKey != key)
            return false;
        // Stored names hold no NUL: the walk stops at the end of own.
        return m_name.visit([own](auto v) {
            for (qsizetype i = 1; i < v.size(); ++i)
                if (own[i] == '\0' || (unsigned char)own[i] != stored(v, i))
                    return false;
            return own[v.size()] == '\0';
        });
    }

    std::uint16_t key = 0;

private:
    static char32_t code(QChar c) { return c.unicode(); }
    static char32_t code(char c) { return (unsigned char)c; }
    // The byte a name's unit i is stored as (blanks as "_"), for the ASCII
    // names and UTF-8 bytes that get a key.
    template <typename View>
    static unsigned char stored(View v, qsizetype i)
    {
        const char32_t c = code(v.data()[i]);
        return c == ' ' ? '_' : (unsigned char)c;
    }

    QAnyStringView m_name;
};

// A typed reader: the attribute's text converted; MXmlError (Conversion)
// with the error text when the conversion fails. A missing attribute
// leaves value as it is.
template <typename T, typename Convert>
bool readConverted(const MXmlArchiveBase &archive, QAnyStringView tag, T &value, Convert convert,
                   const char *error)
{
    // One buffer for every conversion of the thread: a number's text needs
    // no allocation of its own.
    thread_local QString text;
    if (!archive.ReadAttrib(tag, text))
        return false;
    bool ok = false;
    const T converted = convert(text, &ok);
    if (!ok)
        throw MXmlError(MXmlError::Kind::Conversion, tr(error).arg(text));
    value = converted;
    return true;
}

} // namespace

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
}

QString MXmlArchiveBase::TextContent(pugi::xml_node node)
{
    if (isTextNode(node))
        return XmlUtf8::toQString(node.value());
    const pugi::xml_node first = node.first_child();
    if (!first)
        return {};
    if (isTextNode(first) && !first.next_sibling())
        return XmlUtf8::toQString(first.value());
    std::string joined;
    collectText(node, joined);
    return XmlUtf8::toQString(joined.data(), qsizetype(joined.size()));
}

bool MXmlArchiveBase::HasNodeName(pugi::xml_node node, const char *name)
{
    const char *own = node.name();
    switch (node.type()) {
    case pugi::node_pcdata:
        own = "#text";
        break;
    case pugi::node_cdata:
        own = "#cdata-section";
        break;
    case pugi::node_comment:
        own = "#comment";
        break;
    default:
        break;
    }
    return *own != '\0' && std::strcmp(own, name) == 0;
}

// ---------------------------------------------------------------- loading

namespace {

// The serializer's private escape mark U+E000 as UTF-8.
bool mayHoldPrivateEscapes(QByteArrayView utf8)
{
    // memchr: a search for the three bytes at once is many times slower.
    const char *const end = utf8.data() + utf8.size();
    for (const char *p = utf8.data(); (p = static_cast<const char *>(std::memchr(p, '\xEE', size_t(end - p)))); ++p)
        if (end - p >= 3 && p[1] == '\x80' && p[2] == '\x80')
            return true;
    return false;
}

// Checked UTF-16 text parsed as UTF-8: pugixml decodes UTF-16 several
// times slower than Qt's encoder and its own parse of the UTF-8 together.
// The check has refused lone surrogates, so both decodings give the same
// characters.
pugi::xml_parse_result loadAsUtf8(pugi::xml_document &doc, QStringView text)
{
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const size_t capacity = size_t(std::max<qsizetype>(encoder.requiredSpace(text.size()), 1));
    // The document frees the buffer it is parsed in.
    auto *buffer = static_cast<char *>(pugi::get_memory_allocation_function()(capacity));
    if (!buffer)
        throw std::bad_alloc();
    const char *end = encoder.appendToBuffer(buffer, text);
    return doc.load_buffer_inplace_own(buffer, size_t(end - buffer), kParseFlags, pugi::encoding_utf8);
}

// The document from UTF-16 text or valid UTF-8 bytes: the same checks,
// tree and answers for both.
template <typename Text>
bool parseInto(pugi::xml_document &doc, Text text, QString *reason)
{
    constexpr bool utf8 = std::is_same_v<Text, QByteArrayView>;
    // pugixml takes much that is not XML: what a conforming parser refuses is
    // refused here first.
    XmlWellFormed::Error error;
    bool wellFormed;
    if constexpr (utf8)
        wellFormed = XmlWellFormed::checkUtf8(text, &error);
    else
        wellFormed = XmlWellFormed::check(text, &error);
    if (!wellFormed) {
        if (reason)
            *reason = tr("%1 (Position %2)").arg(error.reason).arg(error.offset);
        doc.reset();
        return false;
    }
    pugi::xml_parse_result result;
    if constexpr (utf8) {
        result = doc.load_buffer(text.data(), size_t(text.size()), kParseFlags, pugi::encoding_utf8);
    } else {
        result = loadAsUtf8(doc, text);
        if (!result) // pugixml's own positions for the message
            result = doc.load_buffer(text.data(), size_t(text.size()) * sizeof(*text.data()), kParseFlags,
                                     pugi::encoding_utf16);
    }
    if (!result) {
        if (reason)
            *reason = describe(result);
        doc.reset(); // a failed load leaves no half tree behind
        return false;
    }
    bool escapes;
    if constexpr (utf8)
        escapes = mayHoldPrivateEscapes(text);
    else
        escapes = XmlSerializer::mayHoldPrivateEscapes(text);
    if (escapes)
        XmlSerializer::restorePrivateEscapes(doc);
    stripDeclarationEncoding(doc);
    return true;
}

} // namespace

bool MXmlArchiveBase::parse(QStringView text, QString *reason)
{
    ensureDocument();
    forgetHints();
    return parseInto(*m_docNode, text, reason);
}

bool MXmlArchiveBase::parseUtf8(QByteArrayView utf8, QString *reason)
{
    ensureDocument();
    forgetHints();
    return parseInto(*m_docNode, utf8, reason);
}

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

bool MXmlArchiveBase::LoadFile0(const QString &fileName, bool SkipDTDErrors)
{
    const QByteArray bytes = XmlFileText::readTolerantBytes(fileName);
    if (const QByteArrayView utf8 = XmlFileText::utf8AsTolerantText(bytes); !utf8.isNull()) {
        m_currNode = {};
        m_currChildNode = {};
        if (parseUtf8(utf8, nullptr)) {
            m_currChildNode = m_docNode->document_element();
            return true;
        }
    }
    // A damaged file is parsed again as text, whose positions the messages
    // give.
    return LoadDomNode0(XmlFileText::tolerantText(bytes), SkipDTDErrors);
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
    // The bytes of the file read last on this thread lend their memory, as
    // the text saved last does in saveToFile: a large file is not faulted
    // in anew. Memory beyond kKeptBytes is not held on to.
    constexpr qsizetype kKeptBytes = qsizetype(64) << 20;
    thread_local QByteArray bytes;
    struct Release
    {
        ~Release()
        {
            if (bytes.capacity() > kKeptBytes)
                bytes = QByteArray();
        }
    } release;
    const qint64 size = file.size();
    if (file.isSequential() || size <= 0 || size >= std::numeric_limits<qsizetype>::max())
        return load(file);
    bytes.resize(qsizetype(size));
    const qint64 read = file.read(bytes.data(), size);
    if (read < 0)
        return false;
    bytes.truncate(qsizetype(read));
    if (read == size && !file.atEnd()) // grew while it was read
        bytes += file.readAll();
    return loadBytes(bytes);
}

bool MXmlArchiveBase::load(QIODevice &stream)
{
    return loadBytes(stream.readAll());
}

bool MXmlArchiveBase::loadBytes(QByteArrayView bytes)
{
    m_currNode = {};
    m_currChildNode = {};
    // Decoded as OpenFile decodes a file, so that no byte is lost; text in
    // UTF-16 or valid UTF-8 already is parsed where it was read.
    if (const QByteArrayView utf8 = XmlFileText::utf8ForParser(bytes); !utf8.isNull())
        return parseUtf8(utf8, nullptr);
    QString decoded;
    return parse(XmlFileText::viewForParser(bytes, decoded), nullptr);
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
    const XmlUtf8::Text name(NameofChildNode);
    for (pugi::xml_node child = m_currChildNode; child; child = child.next_sibling()) {
        if (HasNodeName(child, name.c_str())) {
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
    return m_currChildNode.type() == pugi::node_element
           && XmlUtf8::nameEquals(m_currChildNode.name(), name, false);
}

bool MXmlArchiveBase::readElemOpen(QAnyStringView name)
{
    if (m_currChildNode.type() != pugi::node_element
        || !XmlUtf8::nameEquals(m_currChildNode.name(), name, true))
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
    const XmlUtf8::Text n(name, true);
    XmlUtf8::checkName(n);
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
    m_freshKeys.clear();
    return true;
}

pugi::xml_attribute MXmlArchiveBase::attributeToWrite(const XmlUtf8::Text &name)
{
    if (m_currNode != m_freshNode || m_currNode.last_attribute() != m_freshLast) {
        if (const pugi::xml_attribute existing = m_currNode.attribute(name.c_str()))
            return existing;
        if (m_currNode == m_hintNode)
            m_hintNode = {};
        return m_currNode.append_attribute(name.c_str());
    }
    // An element this archive just made holds only the attributes written
    // since: a name is looked up by a walk only when its fingerprint is
    // among theirs.
    const std::uint32_t key = XmlUtf8::nameHash(name.c_str(), name.size());
    if (std::find(m_freshKeys.begin(), m_freshKeys.end(), key) != m_freshKeys.end())
        if (const pugi::xml_attribute existing = m_currNode.attribute(name.c_str()))
            return existing;
    m_freshKeys.push_back(key);
    if (m_currNode == m_hintNode)
        m_hintNode = {};
    m_freshLast = m_currNode.append_attribute(name.c_str());
    return m_freshLast;
}

bool MXmlArchiveBase::WriteAttrib(QAnyStringView name, const MXmlValue &attribValue)
{
    if (!m_docNode || m_currNode.type() != pugi::node_element)
        return false;
    const XmlUtf8::Text n(name, true);
    XmlUtf8::checkName(n);
    pugi::xml_attribute attribute = attributeToWrite(n);
    attribValue.text().visit([&](auto view) {
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>) {
            // UTF-8 already (literals, numbers): no conversion
            attribute.set_value(view.data(), size_t(view.size()));
        } else {
            const XmlUtf8::Text value(view);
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
    appendText(m_currNode, pugi::node_cdata, Data);
}

void MXmlArchiveBase::moretext(QAnyStringView Text)
{
    if (!m_currNode)
        return;
    checkTextParent(m_currNode);
    appendText(m_currNode, pugi::node_pcdata, Text);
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
    if (m_currNode.type() == pugi::node_element || m_currNode.type() == pugi::node_document)
        throwDom(tr("Der Wert dieses Knotens kann nicht gesetzt werden."));
    setTextContent(m_currNode, something.text());
    return true;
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
    const XmlUtf8::Text n(name);
    XmlUtf8::checkName(n);
    if (target.type() != pugi::node_element)
        throwDom(tr("Dieser Knoten kann keine Elemente enthalten."));
    appendText(target.append_child(n.c_str()), pugi::node_pcdata, Value);
}

void MXmlArchiveBase::encoding(QAnyStringView target, QAnyStringView Data)
{
    ensureDocument();
    const XmlUtf8::Text name(target);
    XmlUtf8::checkName(name);
    pugi::xml_document &doc = *m_docNode;
    if (QLatin1StringView(name.c_str()).compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0
        && std::strcmp(name.c_str(), "xml") != 0)
        throwDom(tr("\"%1\" ist als Name einer Verarbeitungsanweisung reserviert.").arg(QString::fromUtf8(name.c_str())));
    if (std::strcmp(name.c_str(), "xml") == 0) {
        forgetHints();
        setDeclaration(doc, Data.toString());
        return;
    }
    const pugi::xml_node root = doc.document_element();
    pugi::xml_node pi = root ? doc.insert_child_before(pugi::node_pi, root) : doc.append_child(pugi::node_pi);
    pi.set_name(name.c_str());
    const XmlUtf8::Text value(Data);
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

const char *MXmlArchiveBase::findAttribute(QAnyStringView name) const
{
    // An attribute added through the node itself is seen as well. The
    // handles are compared as the pointers they hold, without calls into
    // pugixml: a hint is only made for an element, so a node it fits needs
    // no test of its type.
    if (identity(m_hintNode) != identity(m_currNode)
        || (m_hintAttributes.empty() ? nullptr : identity(m_hintAttributes.back().attribute))
            != identity(m_currNode.last_attribute())) {
        if (m_currNode.type() != pugi::node_element)
            return nullptr;
        m_hintNode = m_currNode;
        m_hintAttributes.clear();
        m_hintKeys = 0;
        for (pugi::xml_attribute a = m_currNode.first_attribute(); a; a = a.next_attribute()) {
            const char *own = a.name();
            const std::uint16_t key = nameKey((unsigned char)own[0], own[0] ? (unsigned char)own[1] : 0);
            m_hintAttributes.push_back({own, key, a});
            m_hintKeys |= keyBit(key);
        }
        m_hintIndex = m_hintAttributes.size() - 1; // the first search starts at 0
    }
    // Readers mostly ask for the attributes in the order they were written:
    // start after the one found last, then wrap around. The engine's
    // archive leaves zero values out, so many names are asked for that are
    // not there: the set of keys rules most of them out before the walk.
    const LookupName wanted(name);
    if (!(m_hintKeys & keyBit(wanted.key)))
        return nullptr;
    const std::size_t n = m_hintAttributes.size();
    std::size_t i = m_hintIndex;
    for (std::size_t k = 0; k < n; ++k) {
        if (++i >= n)
            i = 0;
        const HintAttribute &a = m_hintAttributes[i];
        if (wanted.matches(a.name, a.key)) {
            m_hintIndex = i;
            return a.attribute.value();
        }
    }
    return nullptr;
}

bool MXmlArchiveBase::ReadAttrib(QAnyStringView name, QString &attribValue, bool Convert) const
{
    Q_UNUSED(Convert); // texts come back as texts either way
    const char *value = findAttribute(name);
    if (!value) {
        // Empty, without detaching a text that was handed on (readers
        // store what they read, then ask for the next name).
        if (attribValue.isDetached() || attribValue.isNull())
            attribValue.resize(0);
        else
            attribValue = QStringLiteral("");
        return false;
    }
    XmlUtf8::assign(attribValue, value);
    return true;
}

bool MXmlArchiveBase::hasAttribute(QAnyStringView name) const
{
    return findAttribute(name) != nullptr;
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
    // The forms the archive writes straight from the stored UTF-8.
    const char *text = findAttribute(Tag);
    if (!text)
        return false;
    if (std::strcmp(text, "True") == 0 || std::strcmp(text, "False") == 0) {
        Value = text[0] == 'T';
        return true;
    }
    return readConverted(*this, Tag, Value, &TextToBool, "\"%1\" ist kein gültiger boolescher Wert.");
}

bool MXmlArchiveBase::readDouble(QAnyStringView Tag, double &Value) const
{
    auto convert = [](QStringView text, bool *ok) { return *ok = true, TextToDouble(text); };
    return readConverted(*this, Tag, Value, convert, nullptr);
}

bool MXmlArchiveBase::readString(QAnyStringView Tag, QString &Value) const
{
    // Straight into the caller's text: no copy through a buffer.
    const char *value = findAttribute(Tag);
    if (!value)
        return false;
    XmlUtf8::assign(Value, value);
    return true;
}

bool MXmlArchiveBase::readInteger(QAnyStringView Tag, int &Value) const
{
    // The common short forms straight from the stored UTF-8.
    const char *text = findAttribute(Tag);
    if (!text)
        return false;
    if (ShortDecimalToInt(std::string_view(text), Value))
        return true;
    return readConverted(*this, Tag, Value, &TextToInt, "\"%1\" ist kein gültiger Integerwert.");
}

bool MXmlArchiveBase::readGUID(QAnyStringView Tag, QUuid &Value) const
{
    const char *text = findAttribute(Tag);
    if (!text)
        return false;
    Value = StoredTextToGUID(text);
    return true;
}

bool MXmlArchiveBase::getAttributeValue(QAnyStringView name, pugi::xml_node theNode, QString &theValue)
{
    const XmlUtf8::Text n(name);
    const pugi::xml_attribute attribute = theNode.attribute(n.c_str());
    if (!attribute)
        return false;
    theValue = XmlUtf8::toQString(attribute.value());
    return !theValue.isEmpty();
}

bool MXmlArchiveBase::getAttributeValue_V2(QAnyStringView name, pugi::xml_node theNode, QString &theValue)
{
    const XmlUtf8::Text n(name);
    for (pugi::xml_attribute attribute = theNode.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        if (std::strcmp(attribute.name(), n.c_str()) == 0) {
            theValue = XmlUtf8::toQString(attribute.value());
            return !theValue.isEmpty();
        }
    }
    return false;
}

MXmlArchiveBase::NodeList MXmlArchiveBase::selectNodes(
    pugi::xml_node context, const QString &XPathString, std::size_t limit)
{
    const XmlUtf8::Text expression(XPathString);
    return XmlSelect::select(context, std::string_view(expression.c_str(), expression.size()), limit);
}

bool MXmlArchiveBase::getNode(const QString &XPathString, pugi::xml_node &theNode) const
{
    const NodeList nodes = selectNodes(documentNode(), XPathString, 1);
    if (nodes.empty())
        return false;
    theNode = nodes.front();
    return true;
}

bool MXmlArchiveBase::getNodeList(const QString &XPathString, NodeList &theNodeList) const
{
    theNodeList = selectNodes(documentNode(), XPathString);
    return !theNodeList.empty();
}

pugi::xml_node MXmlArchiveBase::documentNode() const
{
    return m_docNode ? pugi::xml_node(*m_docNode) : pugi::xml_node();
}

// ------------------------------------------------------------------ files

void MXmlArchiveBase::saveFile(const QString &name)
{
    saveToFile(documentNode(), name);
}

void MXmlArchiveBase::saveToFile(pugi::xml_node node, const QString &fileName)
{
    if (!node)
        return;
    // The text last saved on this thread lends its memory, so that saving a
    // large project again does not fault in its pages anew; it stays held
    // until the next save, as the archive holds its own text.
    thread_local QString lastSaved;
    m_xmlStr = QString();
    lastSaved = XmlSerializer::toText(node, std::move(lastSaved));
    m_xmlStr = lastSaved;
    XmlFileText::writeLine(fileName, m_xmlStr, EncodingType);
    // Earlier versions moved the old file to this name before writing.
    const QString stale = fileName + QLatin1Char('_');
    if (QFileInfo::exists(stale))
        QFile::remove(stale);
}

QString MXmlArchiveBase::ReadStrFromFile(const QString &fileName)
{
    return XmlFileText::readTolerantly(fileName);
}

QString MXmlArchiveBase::ReadStrFromFile(const QString &fileName, MTextEncoding encoding)
{
    return XmlFileText::readAs(fileName, encoding);
}

QString MXmlArchiveBase::trytoRecoverFile(const QString &fileName)
{
    return XmlFileText::recoverUtf8(fileName);
}

void MXmlArchiveBase::AppendEncoding(const QString &fn, QAnyStringView encoding)
{
    XmlFileText::appendEncoding(fn, encoding);
}

// ------------------------------------------------------- text conversions

QString MXmlArchiveBase::String2XMLName(QAnyStringView s)
{
    QString name = s.toString();
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name;
}

QString MXmlArchiveBase::String2XML(QAnyStringView s)
{
    const XmlUtf8::Text text(s);
    return QString::fromUtf8(text.c_str(), qsizetype(text.size()));
}

QString MXmlArchiveBase::AnsiString2XML(QByteArrayView s)
{
    return String2XML(Windows1252ToString(s));
}
