#pragma once

// Small XML helpers of the plug-in files: elements whose names keep their
// letter case, and reading without parse messages for files that a plug-in
// or a download delivered.

#include "common/xml/XmlArchive.h"
#include "common/xml/XmlUtf8.h"

#include <QString>

namespace PluginXmlText {

// The text of a child element with exactly this name (all its text and CDATA
// sections joined); empty when there is none.
inline QString childText(pugi::xml_node parent, const char *name)
{
    QString text;
    for (pugi::xml_node part : parent.child(name).children())
        if (part.type() == pugi::node_cdata || part.type() == pugi::node_pcdata)
            text += XmlUtf8::toQString(part.value());
    return text;
}

// A child element holding one CDATA section, named as given.
inline void writeText(stXMLarchive::MXmlArchive &xa, QAnyStringView name, const QString &value)
{
    if (!xa.writeElemOpen(name))
        return;
    xa.WriteCDATA(value);
    xa.writeElemClose();
}

// The nodes that xpath selects in a file; none when it cannot be parsed.
// Throws MXmlError when the file cannot be read.
inline stXMLarchive::MXmlArchive selectInFile(
    const QString &file, const QString &xpath, stXMLarchive::MXmlArchive::NodeList &nodes)
{
    bool opened = false;
    stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenFile(file, opened);
    nodes.clear();
    if (opened)
        xa.getNodeList(xpath, nodes);
    return xa;
}

// While it lives, parse errors of the base application's archive reach no
// one: a broken delivered file is skipped without a message.
class QuietParseErrors
{
public:
    QuietParseErrors() : former_(stXMLarchive::ShowXMLParseErrors)
    {
        stXMLarchive::ShowXMLParseErrors = false;
    }
    ~QuietParseErrors() { stXMLarchive::ShowXMLParseErrors = former_; }
    QuietParseErrors(const QuietParseErrors &) = delete;
    QuietParseErrors &operator=(const QuietParseErrors &) = delete;

private:
    bool former_;
};

} // namespace PluginXmlText
