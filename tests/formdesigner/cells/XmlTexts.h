#pragma once

// The texts of the nodes an XPath selects in an archive, for the tests of
// what the cells and grids export.

#include "common/xml/XmlArchive.h"

#include <QStringList>

inline QStringList xmlTexts(const stXMLarchive::MXmlArchive &xml, const char *xpath)
{
    stXMLarchive::MXmlArchive::NodeList nodes;
    xml.getNodeList(QString::fromLatin1(xpath), nodes);
    QStringList result;
    for (const pugi::xml_node &node : nodes)
        result.append(QString::fromUtf8(node.text().get()));
    return result;
}
