#pragma once

// The base application's XML archive: every XML file of the base
// application, its structure trees, settings and plug-in exchange files
// goes through it. See MXmlArchiveBase for the cursor and the file format.

#include "common/xml/XmlArchiveBase.h"

namespace stXMLarchive {

class MXmlArchive : public MXmlArchiveBase
{
public:
    // An empty archive without a document.
    MXmlArchive();
    // A new document with the root TopNode, which is the current node.
    static MXmlArchive OpenForSave(QAnyStringView TopNode);
    // The file read tolerantly (ReadStrFromFile) and parsed; the current
    // node is null and the position is the root. erg is false for a missing
    // file (without a message) and for a parse error (reported).
    static MXmlArchive OpenFile(const QString &fileName, bool &erg);

    pugi::xml_node GetCurrChildNode() const { return m_currChildNode; }
    // Any child of the current node with exactly this name.
    bool isChildElem(QAnyStringView nodename) const;
    // The text of the current node's first child; empty when it has none.
    bool getCurrNodeCDataAttrib(QString &attribValue) const;

    // Child elements holding one CDATA section, named in lower case. The
    // readers search the children of the current node by name and leave the
    // position on the current node's first child.
    QString read_CDATA(QAnyStringView nn);
    bool read_CDATA(QAnyStringView nn, int nr, QString &res);
    void write_CDATA(QAnyStringView nn, QAnyStringView CDATA);
    void write_int(QAnyStringView nn, int val);
    void write_bool(QAnyStringView nn, bool val); // "-1" / "0"
    int read_int(QAnyStringView nn);              // -1 when no integer
    bool read_bool(QAnyStringView nn);            // false when no Boolean

    // XPath evaluated on the current node.
    bool CurrNodegetNode(const QString &XPathString, pugi::xml_node &theNode) const;
    bool CurrNodegetNodeList(const QString &XPathString, NodeList &theNodeList) const;

private:
    pugi::xml_node cdataChild(QAnyStringView nn, int nr) const;
    QString readChildText(pugi::xml_node child);
};

} // namespace stXMLarchive
