#pragma once

// Writes the spreadsheet cells that are not cells of a form: empty cells,
// text cells, fonts and dated values, into an open XML archive.

#include "formdesigner/cells/CellFont.h"

#include <QDateTime>
#include <QString>

namespace stXMLarchive {
class MXmlArchive;
}

class MXMLExportHelper
{
public:
    static void writeAttribXML(stXMLarchive::MXmlArchive &xml, const QString &name, const QString &value);
    // "dd.MM.yyyy", then " hh:mm:ss" unless the time of day is zero.
    static void writeAttribXML(stXMLarchive::MXmlArchive &xml, const QString &name, const QDateTime &value);
    static QString formatDateTime(const QDateTime &value);
    static void addFont(const QString &name, int size, TColor color, bool bold, bool italic, bool underline,
        stXMLarchive::MXmlArchive &xml);
    static void addEmptyCell(stXMLarchive::MXmlArchive &xml);
    // The six control lists of a spreadsheet cell, empty.
    static void writeEmptyLists(stXMLarchive::MXmlArchive &xml);
    // "MergedRows", "MergedCols", "Background" and "Align".
    static void writeBaseFields(
        stXMLarchive::MXmlArchive &xml, int mergedRows, int mergedCols, TColor backColor);
    // A text of the form "HREF:" path "|" caption becomes a link.
    static void addTextCell(const QString &txt, int fontref, TColor backColor, int mergedRows, int mergedCols,
        stXMLarchive::MXmlArchive &xml);
};
