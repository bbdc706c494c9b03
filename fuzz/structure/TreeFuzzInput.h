#pragma once

// What both tree fuzz targets share: the input read as the base application
// reads a structure file, and each tree element in it handed to a reader.

#include "common/xml/XmlArchive.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace tree_fuzz {

// The input as a file opened by MXmlArchive::OpenFile; false when it holds
// no XML document. Parse errors are not shown.
inline bool openInput(const uint8_t *data, size_t size, stXMLarchive::MXmlArchive &xml)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("input.xml"));
    static const bool quiet = [] {
        stXMLarchive::MXmlArchive::setParseErrorHandler([](const QString &) {});
        return true;
    }();
    (void)quiet;
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    bool ok = false;
    xml = stXMLarchive::MXmlArchive::OpenFile(path, ok);
    return ok;
}

// Calls read() with the archive inside each element named `element`: the
// root element itself, or each such child of the root (as a project
// structure file keeps its two trees side by side). read() leaves the
// archive on that element.
template <typename Read>
void forEachTree(stXMLarchive::MXmlArchive &xml, const char *element, const Read &read)
{
    const pugi::xml_node root = xml.GetCurrChildNode();
    if (root.type() != pugi::node_element)
        return;
    if (xml.readElemOpen(element)) {
        read();
        xml.readElemClose();
        return;
    }
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        xml.SetCurrNode(root, child);
        if (xml.readElemOpen(element)) {
            read();
            xml.readElemClose();
        }
    }
}

inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

// What save() writes into a new document, read again: the archive is left
// inside the element `element` that save() wrote under the root.
template <typename Save>
stXMLarchive::MXmlArchive savedAndReopened(const char *element, const Save &save)
{
    stXMLarchive::MXmlArchive saved = stXMLarchive::MXmlArchive::OpenForSave(u"root");
    save(saved);
    stXMLarchive::MXmlArchive again;
    check(again.LoadDomNode0(saved.Get_xml(), false)); // what the archive writes, it must read
    check(again.readElemOpen(u"root") && again.readElemOpen(element));
    return again;
}

} // namespace tree_fuzz
