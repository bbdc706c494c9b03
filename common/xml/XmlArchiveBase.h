#pragma once

// What the base application's XML archive (stXMLarchive::MXmlArchive) and
// the engine's (vxstXMLarchive::MXmlArchive) have in common: a pugixml
// document with a cursor, the text forms of values, and the tolerant reading
// and atomic writing of XML files.
//
// Cursor: the current node is the open element; the position is a child of
// it: the next element a reader looks at, or the one a writer inserts before
// (null: append). readElemOpen never searches: it opens the element at the
// position or answers false and leaves everything as it was.
//
// Node handles are pugi::xml_node. They belong to the archive's document and
// become invalid when the archive loads another text or is destroyed. The
// archive remembers where it found and wrote the last attribute of the
// current element, so callers must not remove attributes through a handle.

#include "common/xml/Escaping.h"
#include "common/xml/XmlError.h"
#include "common/xml/XmlValue.h"

#include <QAnyStringView>
#include <QString>
#include <QUuid>

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;

namespace XmlUtf8 {
class Text;
}

namespace stXMLarchive {
// Whether parse errors of the base application's archive reach the parse
// error handler. The base application switches it off while it scans its
// configuration files. The engine's archive ignores it.
inline bool ShowXMLParseErrors = true;
} // namespace stXMLarchive


class MXmlArchiveBase
{
public:
    using ParseErrorHandler = std::function<void(const QString &reason)>;
    using NodeList = std::vector<pugi::xml_node>;

    // Where parse errors go (the program shows them; the default writes a
    // warning). Returns the handler that was set before; an empty handler
    // restores the default.
    static ParseErrorHandler setParseErrorHandler(ParseErrorHandler handler);

    MXmlArchiveBase(MXmlArchiveBase &&) noexcept;
    MXmlArchiveBase &operator=(MXmlArchiveBase &&) noexcept;
    ~MXmlArchiveBase();

    // Loading. LoadDomNode0 leaves the current node null and the position on
    // the root element; LoadDomNode makes the root the current node.
    bool LoadDomNode0(const QString &node, bool SkipDTDErrors);
    bool LoadDomNode(const QString &node);
    // LoadDomNode0 of the text ReadStrFromFile reads, with the same tree,
    // answer, messages and exceptions; a file written by the archive in
    // UTF-8 is parsed as it was read, without that text.
    bool LoadFile0(const QString &fileName, bool SkipDTDErrors);
    // A local file (a path or a file: URL; other URLs are refused) or the
    // bytes of a stream, decoded as OpenFile decodes a file (mark, UTF-8,
    // else Windows-1252). A text that is not well-formed is refused. The
    // cursor is cleared: it would point into the old tree.
    bool load(const QString &fileName);
    bool load(QIODevice &stream);
    bool Set_xml(const QString &xml);
    // The document on one line: declaration (without encoding, the text is
    // UTF-16), then the root; no indentation. Empty without a document.
    QString Get_xml() const;
    QString ToString() const;
    // The text last handed to the disk by saveToFile.
    QString GetXmlString() const;
    // Hands a parse error to the handler (see the variants for when).
    void DocError(const QString &reason) const;

    // Cursor.
    pugi::xml_node GetCurrNode() const { return m_currNode; }
    void SetCurrNode(pugi::xml_node theNode);
    void SetCurrNode(pugi::xml_node theNode, QAnyStringView NameofChildNode);
    // Puts back a cursor taken with GetCurrNode and the position (a child of
    // theNode, or null).
    void SetCurrNode(pugi::xml_node theNode, pugi::xml_node position);
    bool nextElemAvailable() const { return !m_currChildNode.empty(); }
    bool nextIsElemOpen(QAnyStringView name) const;
    bool readElemOpen(QAnyStringView name);
    bool readElemClose();
    bool writeElemClose();
    bool skipNextElem();
    bool CleanElem();

    // Writing. Blanks in element and attribute names become "_".
    bool writeElemOpen(QAnyStringView name);
    bool WriteAttrib(QAnyStringView name, const MXmlValue &attribValue);
    void WriteCDATA(QAnyStringView Data);
    void moretext(QAnyStringView Text);
    bool writeElemText(QAnyStringView Text);
    bool writeElemText(QAnyStringView Text, bool Convert, bool AsCData);
    bool writesomething(const MXmlValue &something);
    bool WriteCDataAttrib(QAnyStringView name, const MXmlValue &attribValue);
    void AddText(pugi::xml_node target, QAnyStringView name, QAnyStringView Value);
    void encoding(QAnyStringView target, QAnyStringView Data);
    void saveBool(QAnyStringView Tag, bool Value);
    void saveDouble(QAnyStringView Tag, double Value);
    bool saveString(QAnyStringView Tag, QAnyStringView Value);
    bool saveInteger(QAnyStringView Tag, int Value);

    // Reading.
    bool ReadAttrib(QAnyStringView name, QString &attribValue, bool Convert = true) const;
    // Whether the current element has the attribute (blanks read as "_"),
    // without converting its value.
    bool hasAttribute(QAnyStringView name) const;
    bool ReadAttrib2(QAnyStringView name, QString &attribValue, bool IsCData);
    bool ReadCDataAttrib(QAnyStringView name, QString &attribValue, bool Convert = true);
    bool readElemText(QAnyStringView Text, QString &Value, bool Convert = true);
    // Throws MXmlError (Conversion) when the text is no Boolean.
    bool readBool(QAnyStringView Tag, bool &Value) const;
    // "." or "," as the separator; reading stops at the first other
    // character, but an exponent ("1E-6") is taken, so written values
    // come back.
    bool readDouble(QAnyStringView Tag, double &Value) const;
    bool readString(QAnyStringView Tag, QString &Value) const;
    // Throws MXmlError (Conversion) when the text is no integer.
    bool readInteger(QAnyStringView Tag, int &Value) const;
    // A braced GUID straight from the stored text (see TextToGUID): the null
    // GUID when it is none. A missing attribute leaves Value as it is.
    bool readGUID(QAnyStringView Tag, QUuid &Value) const;
    static bool getAttributeValue(QAnyStringView name, pugi::xml_node theNode, QString &theValue);
    static bool getAttributeValue_V2(QAnyStringView name, pugi::xml_node theNode, QString &theValue);
    // XPath on the document. Selected attributes are not nodes here and are
    // left out. An invalid expression throws MXmlError (Dom).
    bool getNode(const QString &XPathString, pugi::xml_node &theNode) const;
    bool getNodeList(const QString &XPathString, NodeList &theNodeList) const;

    // Files. Saving writes the node's text and CR LF in EncodingType (UTF-16
    // LE with its mark FF FE) atomically: a failed save throws MXmlError
    // (InputOutput) and leaves the old file as it was. A stale file of the
    // name with "_" appended is removed.
    void saveFile(const QString &name);
    void saveToFile(pugi::xml_node node, const QString &fileName);
    // Mark, UTF-8, system code page, then recovery of damaged UTF-8; line
    // breaks become CR LF, leading empty lines are dropped. Empty for a
    // missing or empty file; throws MXmlError (InputOutput) when the file
    // cannot be read.
    static QString ReadStrFromFile(const QString &fileName);
    static QString ReadStrFromFile(const QString &fileName, MTextEncoding encoding);
    // A file with a UTF-8 mark whose content is partly not UTF-8: valid
    // UTF-8 stays, other bytes are read as Windows-1252. Empty without the
    // mark.
    static QString trytoRecoverFile(const QString &fileName);
    // Gives the declaration <?xml version="1.0"?> of a file an encoding,
    // keeping the file's own encoding.
    static void AppendEncoding(const QString &fn, QAnyStringView encoding);
    static QString String2XMLName(QAnyStringView s);
    static QString String2XML(QAnyStringView s);
    static QString AnsiString2XML(QByteArrayView s);
    static QString XML2String(const QString &s) { return s; }

    // Text conversions of the typed readers (in XmlValue.cpp); ok false
    // when the text is none.
    static bool TextToBool(QStringView text, bool *ok);
    static int TextToInt(QStringView text, bool *ok);
    static double TextToDouble(QStringView text);

protected:
    explicit MXmlArchiveBase(bool alwaysShowParseErrors);

    void ensureDocument();
    bool parse(QStringView text, QString *reason);
    // parse of valid UTF-8 bytes, as they stand.
    bool parseUtf8(QByteArrayView utf8, QString *reason);
    // All descendant text and CDATA of a node, joined (a text node: its own).
    static QString TextContent(pugi::xml_node node);
    // Whether the node's name, as the DOM names nodes ("#text",
    // "#cdata-section", "#comment" for those), is the UTF-8 text name.
    static bool HasNodeName(pugi::xml_node node, const char *name);
    // XPath evaluated on context (a null context selects nothing), at most
    // limit nodes.
    static NodeList selectNodes(
        pugi::xml_node context, const QString &XPathString, std::size_t limit = std::size_t(-1));

    pugi::xml_node m_currNode;
    pugi::xml_node m_currChildNode;
    QString m_xmlStr;
    std::unique_ptr<pugi::xml_document> m_docNode;
    MTextEncoding EncodingType = MTextEncoding::Utf16LE;

private:
    bool m_alwaysShowParseErrors = false;
    // The element made by the last writeElemOpen and the fingerprints
    // (XmlUtf8::nameHash) of the attribute names written to it since (see
    // attributeToWrite).
    pugi::xml_node m_freshNode;
    pugi::xml_attribute m_freshLast;
    std::vector<std::uint32_t> m_freshKeys;
    // The attributes of the element ReadAttrib read last, with their names,
    // so that a look-up compares names in memory, and the index of the one
    // it found last. Forgotten whenever the archive removes nodes, moves the
    // cursor by SetCurrNode or adds an attribute to that element.
    struct HintAttribute
    {
        const char *name;
        std::uint16_t key; // see nameKey in the source
        pugi::xml_attribute attribute;
    };
    mutable pugi::xml_node m_hintNode;
    mutable std::vector<HintAttribute> m_hintAttributes;
    mutable std::size_t m_hintIndex = 0;
    // One bit for each key among the attributes (see keyBit in the source):
    // most names asked for and not there are ruled out without a walk.
    mutable std::uint64_t m_hintKeys = 0;

    void forgetHints();
    // load's parse of the bytes of a file or stream.
    bool loadBytes(QByteArrayView bytes);
    // The UTF-8 value of the current element's attribute name (blanks read
    // as "_"); null when there is none.
    const char *findAttribute(QAnyStringView name) const;
    pugi::xml_node documentNode() const;
    // The attribute of the current element that a write of name sets,
    // appended when it is not there yet.
    pugi::xml_attribute attributeToWrite(const XmlUtf8::Text &name);
};
