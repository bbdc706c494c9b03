#include "formdesigner/cells/XMLExportHelper.h"

#include "common/xml/XmlArchive.h"

using stXMLarchive::MXmlArchive;

namespace {
QString boolXml(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

void MXMLExportHelper::writeEmptyLists(MXmlArchive &xml)
{
    for (const char *list : {"Comboboxes", "Checkboxes", "Radiobuttons", "Edits", "Labels", "Images"}) {
        xml.writeElemOpen(QLatin1String(list));
        xml.writeElemClose();
    }
}

void MXMLExportHelper::writeBaseFields(MXmlArchive &xml, int mergedRows, int mergedCols, TColor backColor)
{
    writeAttribXML(xml, QStringLiteral("MergedRows"), QString::number(mergedRows));
    writeAttribXML(xml, QStringLiteral("MergedCols"), QString::number(mergedCols));
    writeAttribXML(xml, QStringLiteral("Background"), QString::number(tcolorToRGB(backColor)));
    writeAttribXML(xml, QStringLiteral("Align"), QStringLiteral("BottomLeft"));
}

void MXMLExportHelper::writeAttribXML(MXmlArchive &xml, const QString &name, const QString &value)
{
    xml.writeElemOpen(name);
    xml.writeElemText(value);
    xml.writeElemClose();
}

QString MXMLExportHelper::formatDateTime(const QDateTime &value)
{
    // Fixed formats: the process locale is never switched.
    QString text = value.date().toString(QStringLiteral("dd.MM.yyyy"));
    if (value.time() != QTime(0, 0))
        text += u' ' + value.time().toString(QStringLiteral("hh:mm:ss"));
    return text;
}

void MXMLExportHelper::writeAttribXML(MXmlArchive &xml, const QString &name, const QDateTime &value)
{
    writeAttribXML(xml, name, formatDateTime(value));
}

void MXMLExportHelper::addFont(
    const QString &name, int size, TColor color, bool bold, bool italic, bool underline, MXmlArchive &xml)
{
    xml.writeElemOpen(u"MFont");
    writeAttribXML(xml, QStringLiteral("Name"), name);
    writeAttribXML(xml, QStringLiteral("Size"), QString::number(size));
    writeAttribXML(xml, QStringLiteral("Color"), QString::number(tcolorToRGB(color)));
    writeAttribXML(xml, QStringLiteral("Bold"), boolXml(bold));
    writeAttribXML(xml, QStringLiteral("Italic"), boolXml(italic));
    writeAttribXML(xml, QStringLiteral("Underlined"), boolXml(underline));
    xml.writeElemClose();
}

void MXMLExportHelper::addEmptyCell(MXmlArchive &xml)
{
    xml.writeElemOpen(u"CellData");
    writeEmptyLists(xml);
    writeBaseFields(xml, 1, 1, 0xFFFFFF);
    xml.writeElemClose();
}

void MXMLExportHelper::addTextCell(
    const QString &txt, int fontref, TColor backColor, int mergedRows, int mergedCols, MXmlArchive &xml)
{
    xml.writeElemOpen(u"CellData");
    xml.writeElemOpen(u"Value");
    if (txt.startsWith(u"HREF:")) {
        const qsizetype bar = txt.indexOf(u'|');
        const QString path = bar < 0 ? txt.mid(5) : txt.mid(5, bar - 5);
        const QString caption = bar < 0 ? QString() : txt.mid(bar + 1);
        writeAttribXML(xml, QStringLiteral("ValueType"), QStringLiteral("HREF"));
        writeAttribXML(xml, QStringLiteral("Text"), caption);
        writeAttribXML(xml, QStringLiteral("Formula"), path);
        writeAttribXML(xml, QStringLiteral("FontRef"), QStringLiteral("2"));
    } else {
        writeAttribXML(xml, QStringLiteral("ValueType"), QStringLiteral("Text"));
        writeAttribXML(xml, QStringLiteral("Text"), txt);
        writeAttribXML(xml, QStringLiteral("Formula"), QString());
        writeAttribXML(xml, QStringLiteral("FontRef"), QString::number(fontref));
    }
    xml.writeElemClose();
    writeEmptyLists(xml);
    writeBaseFields(xml, mergedRows, mergedCols, backColor);
    xml.writeElemClose();
}
