// Both XML archives on arbitrary file contents: the base application's read
// through OpenFile and the engine's through ReadStrFromFile and LoadDomNode0,
// each walked element by element with every attribute read. What is
// well-formed must load, and what loads must save and load back to the same
// document.

#include "common/xml/VxXmlArchive.h"
#include "common/xml/XmlArchive.h"
#include "common/xml/XmlFileText.h"
#include "common/xml/XmlWellFormed.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void writeFile(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
}

// Every element through the cursor, without recursion: deep input must not
// overflow the stack here either.
void walk(stXMLarchive::MXmlArchive &archive)
{
    QString value;
    for (int steps = 0; steps < 1000000; ++steps) {
        const pugi::xml_node position = archive.GetCurrChildNode();
        if (!position) {
            if (!archive.readElemClose())
                return;
            continue;
        }
        if (position.type() != pugi::node_element) {
            archive.SetCurrNode(archive.GetCurrNode(), position.next_sibling());
            continue;
        }
        const QString name = QString::fromUtf8(position.name());
        if (!archive.readElemOpen(name))
            std::abort(); // the element at the position opens by its own name
        for (pugi::xml_attribute a = position.first_attribute(); a; a = a.next_attribute())
            if (!archive.ReadAttrib(QString::fromUtf8(a.name()), value))
                std::abort();
        archive.isChildElem(name);
        archive.read_CDATA(name);
        archive.read_int(name);
        archive.read_bool(name);
    }
}

void walk(vxstXMLarchive::MXmlArchive &archive)
{
    MXmlArchiveBase::NodeList nodes;
    archive.getNodeList(QStringLiteral("//*"), nodes);
    QString text;
    double number = 0;
    int integer = 0;
    bool flag = false;
    for (pugi::xml_node node : nodes) {
        archive.SetCurrNode(node);
        for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
            const QString name = QString::fromUtf8(a.name());
            archive.readString(name, text);
            archive.readDouble(name, number);
            try {
                archive.readInteger(name, integer);
                archive.readBool(name, flag);
            } catch (const MXmlError &) {
                // a text that is no number or Boolean
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    MXmlArchiveBase::setParseErrorHandler([](const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString input = dir.filePath(QStringLiteral("input.xml"));
    static const QString saved = dir.filePath(QStringLiteral("saved.xml"));
    writeFile(input, data, size);

    bool erg = false;
    stXMLarchive::MXmlArchive archive = stXMLarchive::MXmlArchive::OpenFile(input, erg);
    if (!erg && XmlWellFormed::check(XmlFileText::readForParser(input), nullptr))
        std::abort(); // well-formed, but pugixml refused it
    if (erg) {
        const QString xml = archive.Get_xml();
        archive.saveFile(saved);
        walk(archive);
        bool again = false;
        stXMLarchive::MXmlArchive back = stXMLarchive::MXmlArchive::OpenFile(saved, again);
        if (!again || back.Get_xml() != xml)
            std::abort(); // saved differently from what was loaded
    }

    vxstXMLarchive::MXmlArchive engine;
    if (engine.LoadDomNode0(engine.ReadStrFromFile(input), false))
        walk(engine);
    return 0;
}
