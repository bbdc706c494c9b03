#include "common/xml/XmlArchive.h"

#include "common/xml/XmlFileText.h"
#include "common/xml/XmlUtf8.h"

#include <QFileInfo>

namespace stXMLarchive {

MXmlArchive::MXmlArchive() : MXmlArchiveBase(false) {}

MXmlArchive MXmlArchive::OpenForSave(QAnyStringView TopNode)
{
    MXmlArchive archive;
    archive.LoadDomNode(QLatin1Char('<') + TopNode.toString() + QStringLiteral("/>"));
    return archive;
}

MXmlArchive MXmlArchive::OpenFile(const QString &fileName, bool &erg)
{
    MXmlArchive archive;
    erg = false;
    if (QFileInfo(fileName).isFile())
        erg = archive.LoadDomNode0(XmlFileText::readForParser(fileName), false);
    return archive;
}

bool MXmlArchive::isChildElem(QAnyStringView nodename) const
{
    const XmlUtf8::Text name(nodename);
    for (pugi::xml_node child = m_currNode.first_child(); child; child = child.next_sibling())
        if (HasNodeName(child, name.c_str()))
            return true;
    return false;
}

bool MXmlArchive::getCurrNodeCDataAttrib(QString &attribValue) const
{
    pugi::xml_node child = m_currNode.first_child();
    attribValue = TextContent(child);
    // A CDATA value holding "]]>" is written as adjacent sections: take them all.
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
        for (child = child.next_sibling(); child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata;
             child = child.next_sibling())
            attribValue += TextContent(child);
    }
    return true;
}

pugi::xml_node MXmlArchive::cdataChild(QAnyStringView nn, int nr) const
{
    const XmlUtf8::Text name(nn.toString().toLower());
    int found = 0;
    for (pugi::xml_node child = m_currNode.first_child(); child; child = child.next_sibling())
        if (HasNodeName(child, name.c_str()) && found++ == nr)
            return child;
    return {};
}

QString MXmlArchive::readChildText(pugi::xml_node child)
{
    const pugi::xml_node former = m_currNode;
    SetCurrNode(child);
    QString value;
    getCurrNodeCDataAttrib(value);
    SetCurrNode(former);
    return value;
}

QString MXmlArchive::read_CDATA(QAnyStringView nn)
{
    const pugi::xml_node child = cdataChild(nn, 0);
    return child ? readChildText(child) : QString();
}

bool MXmlArchive::read_CDATA(QAnyStringView nn, int nr, QString &res)
{
    const pugi::xml_node child = cdataChild(nn, nr);
    if (!child)
        return false;
    res = readChildText(child);
    return true;
}

void MXmlArchive::write_CDATA(QAnyStringView nn, QAnyStringView CDATA)
{
    if (!writeElemOpen(nn.toString().toLower()))
        return;
    WriteCDATA(CDATA);
    writeElemClose();
}

void MXmlArchive::write_int(QAnyStringView nn, int val)
{
    write_CDATA(nn, QString::number(val));
}

void MXmlArchive::write_bool(QAnyStringView nn, bool val)
{
    write_CDATA(nn, val ? u"-1" : u"0");
}

int MXmlArchive::read_int(QAnyStringView nn)
{
    bool ok = false;
    const int value = TextToInt(read_CDATA(nn), &ok);
    return ok ? value : -1;
}

bool MXmlArchive::read_bool(QAnyStringView nn)
{
    bool ok = false;
    const bool value = TextToBool(read_CDATA(nn), &ok);
    return ok && value;
}

bool MXmlArchive::CurrNodegetNode(const QString &XPathString, pugi::xml_node &theNode) const
{
    const NodeList nodes = selectNodes(m_currNode, XPathString, 1);
    if (nodes.empty())
        return false;
    theNode = nodes.front();
    return true;
}

bool MXmlArchive::CurrNodegetNodeList(const QString &XPathString, NodeList &theNodeList) const
{
    theNodeList = selectNodes(m_currNode, XPathString);
    return !theNodeList.empty();
}

} // namespace stXMLarchive
