// A grid's design block and data lines, its exports and the property panel's
// access to the selected cell.

#include "common/system/Prompt.h"
#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"
#include "formdesigner/cells/CellKinds.h"
#include "formdesigner/cells/XMLExportHelper.h"
#include "formdesigner/grid/GridControl.h"
#include "formdesigner/grid/GridView.h"
#include "project/tree/Structure.h"
#include "project/tree/StructureDef.h"

#include <QCoreApplication>

using stXMLarchive::MXmlArchive;

namespace {
QUuid parseGuid(const QString &text)
{
    const QUuid guid = QUuid::fromString(text.trimmed());
    if (guid.isNull() && text.trimmed() != u"{00000000-0000-0000-0000-000000000000}")
        throw EConvertError(
            QCoreApplication::translate("twGridControl", "'%1' ist keine gültige GUID.").arg(text));
    return guid;
}

bool isSeparatorKind(const twCellElement &cell)
{
    return cell.CellType() == twQFTyp::qftypUeberschrift || cell.CellType() == twQFTyp::qftypLeerzeile;
}

// The node's own entry first, then the shown ancestors from site level
// downwards, topmost first.
QStringList nodeColumns(const MStructure *node, bool titles)
{
    QStringList list;
    if (!node)
        return list;
    list.append(titles ? node->Title : (node->Definition ? node->Definition->Title : QString()));
    for (const MStructure *p = node->Parent; p; p = p->Parent) {
        const MStructureDef *def = p->Definition;
        if (!def || !def->Visible()
            || static_cast<int>(def->Type_) < static_cast<int>(ProjectStructureElemType::site))
            continue;
        list.insert(1, titles ? p->Title : def->Title);
    }
    return list;
}
} // namespace

QStringList twGridControl::toString() const
{
    QStringList sl;
    sl.append(lDesignType == MGridDesignType::GDT_Building ? QStringLiteral("QFDT_Building")
                                                           : QStringLiteral("QFDT_Project"));
    sl.append(MStructureDef::String2Typename(lStructureElemMainType));
    sl.append(lStructureElemType == standardTypeText() ? QStringLiteral("<Default>") : lStructureElemType);
    sl.append(GUIDToString(lGuid));
    sl.append(lName);
    for (const auto &cell : CellElements)
        sl.append(cell->ToString());
    return sl;
}

void twGridControl::fromString(const QStringList &sl)
{
    if (sl.size() <= 4)
        return;
    const QUuid guid = parseGuid(sl.at(3));
    lDesignType = sl.at(0) == u"QFDT_Project" ? MGridDesignType::GDT_Project : MGridDesignType::GDT_Building;
    lStructureElemMainType = sl.at(1);
    lStructureElemType = sl.at(2);
    lGuid = guid;
    if (view())
        view()->removeAllCells();
    CellElements.clear();
    lGrid.merges.clear();
    for (int i = 5; i < sl.size(); ++i) {
        const QString &line = sl.at(i);
        if (line.isEmpty() || line == u"QFDT_Project")
            continue;
        QString rest = line;
        QString tag;
        readNext(rest, tag);
        std::unique_ptr<twCellElement> cell = CreateCellForTag(tag);
        if (!cell)
            continue;
        cell->fromString(rest);
        // A damaged line may name any row; the rows up to it would be made.
        if (cell->Y() > kLastRow)
            continue;
        bindCallbacks(*cell);
        CellElements.push_back(std::move(cell));
    }
}

QString twGridControl::readNext(QString &str, QString &field)
{
    field = twCellElement::readNext(str);
    return field;
}

QStringList twGridControl::valueToString()
{
    QStringList lines;
    for (const auto &cell : CellElements) {
        if (isSeparatorKind(*cell)) {
            lines.append(QString());
            continue;
        }
        try {
            lines.append(cell->valueToString());
        } catch (const std::exception &) {
            prompt().error(ReplaceParams(
                QCoreApplication::translate("twGridControl", "Fehler beim Speichern der Daten für %s1."),
                cell->Name()));
        }
    }
    return lines;
}

void twGridControl::valueFromString(const QString &line)
{
    if (line.isEmpty())
        return;
    QString rest = line;
    QString guidText;
    readNext(rest, guidText);
    const QUuid guid = guidText.isEmpty() ? QUuid() : parseGuid(guidText);
    for (auto &cell : CellElements)
        if (cell->Guid() == guid)
            cell->valueFromString(rest);
}

void twGridControl::valueFromString(const QStringList &lines)
{
    for (const QString &line : lines)
        valueFromString(line);
}

void twGridControl::writeAttribXML(MXmlArchive &xml, const QString &name, const QString &value)
{
    twCellElement::writeAttribXML(xml, name, value);
}

void twGridControl::toXML(MXmlArchive &xml, MQFExportType_ type, const MCellExportSettings &settings)
{
    sortElementList();
    if (type == MQFExportType_::exportExcelWithControls) {
        xml.writeElemOpen(u"MSheet");
        writeAttribXML(xml, QStringLiteral("Name"), lName);
        xml.writeElemOpen(u"Cells");
        for (const auto &cell : CellElements) {
            xml.writeElemOpen(u"CellData");
            if (const auto *media = dynamic_cast<const twCellElementMultimedia *>(cell.get()))
                media->toXML(xml, settings);
            else
                cell->toXML(xml);
            xml.writeElemClose();
            for (int i = 1; i < cell->MergedCols(); ++i)
                MXMLExportHelper::addEmptyCell(xml);
        }
        xml.writeElemClose();
        writeAttribXML(xml, QStringLiteral("RowCount"), QString::number(lGrid.rowCount()));
        writeAttribXML(xml, QStringLiteral("ColCount"), QString::number(lGrid.colCount()));
        xml.writeElemOpen(u"RowHeights");
        for (int h : lGrid.rowHeights)
            writeAttribXML(xml, QStringLiteral("int"), QString::number(h));
        xml.writeElemClose();
        xml.writeElemOpen(u"ColWidths");
        for (int w : lGrid.colWidths)
            writeAttribXML(xml, QStringLiteral("int"), QString::number(w));
        xml.writeElemClose();
        xml.writeElemClose();
    } else if (type == MQFExportType_::exportXMLFile) {
        for (const auto &cell : CellElements) {
            xml.writeElemOpen(u"acquisition_data");
            xml.WriteCDataAttrib(u"name", cell->Name());
            xml.WriteCDataAttrib(u"value", cell->ExportToString(settings));
            xml.writeElemClose();
        }
    }
}

void twGridControl::DoExport(MQFExportType_, QList<QStringList> &textBlock, bool isFirst,
    const MStructure *node, const MCellExportSettings &settings) const
{
    if (isFirst) {
        QStringList header = nodeColumns(node, false);
        for (const auto &cell : CellElements)
            if (!isSeparatorKind(*cell))
                header.append(cell->Name());
        textBlock.append(header);
    }
    QStringList data = nodeColumns(node, true);
    for (const auto &cell : CellElements)
        if (!isSeparatorKind(*cell))
            data.append(cell->ExportToString(settings));
    textBlock.append(data);
}

bool twGridControl::HasDataToExport() const
{
    for (const auto &cell : CellElements)
        if (!isSeparatorKind(*cell))
            return true;
    return false;
}

int twGridControl::GetSelectedCellData(QStringList &strings, QList<int> &ints, QList<bool> &bools) const
{
    const twCellElement *cell = GetActiveCellElement();
    if (!cell)
        return -1;
    strings.append(cell->Name());
    switch (cell->CellType()) {
    case twQFTyp::qftypUeberschrift:
        return 0;
    case twQFTyp::qftypEingabe: {
        const auto *c = static_cast<const twCellElementEdit *>(cell);
        ints.append(c->LineCount());
        bools << c->MustHave() << c->CopyData();
        return 1;
    }
    case twQFTyp::qftypCheckbox: {
        const auto *c = static_cast<const twCellElementCheckboxFlow *>(cell);
        strings.append(c->CheckBoxNames());
        bools << c->MustHave() << c->CopyData() << c->HasEdit();
        return 2;
    }
    case twQFTyp::qftypRadiobutton: {
        const auto *c = static_cast<const twCellElementRadiobuttonFlow *>(cell);
        strings.append(c->RadioButtonNames());
        bools << c->MustHave() << c->CopyData() << c->HasEdit();
        return 3;
    }
    case twQFTyp::qftypAuswahl: {
        const auto *c = static_cast<const twCellElementCombobox *>(cell);
        strings.append(c->ItemNames());
        bools << c->MustHave() << c->CopyData();
        return 4;
    }
    case twQFTyp::qftypMultimedia: {
        const auto *c = static_cast<const twCellElementMultimedia *>(cell);
        ints.append(static_cast<int>(c->MultimediaType()));
        bools << c->MustHave() << c->CopyData();
        return 5;
    }
    case twQFTyp::qftypLeerzeile:
        ints.append(static_cast<const twCellElementEmptyLine *>(cell)->Height());
        return 6;
    case twQFTyp::qftypNone:
        break;
    }
    return -1;
}

bool twGridControl::UpdateSelectedCellData(
    const QString &name, bool mustHave, bool copyData, bool hasEdit, int intValue, const QStringList &strings)
{
    twCellElement *cell = GetActiveCellElement();
    if (!cell)
        return false;
    cell->setName(name);
    const auto refuseEmpty = [&strings]() {
        if (!strings.isEmpty())
            return false;
        prompt().error(
            QCoreApplication::translate("twGridControl", "Die Liste der Einträge darf nicht leer sein."));
        return true;
    };
    switch (cell->CellType()) {
    case twQFTyp::qftypEingabe: {
        auto *c = static_cast<twCellElementEdit *>(cell);
        c->setLineCount(intValue);
        c->setMustHave(mustHave);
        c->setCopyData(copyData);
        break;
    }
    case twQFTyp::qftypCheckbox: {
        if (refuseEmpty())
            return true;
        auto *c = static_cast<twCellElementCheckboxFlow *>(cell);
        c->setCheckBoxNames(strings);
        c->setMustHave(mustHave);
        c->setCopyData(copyData);
        c->setHasEdit(hasEdit);
        break;
    }
    case twQFTyp::qftypRadiobutton: {
        if (refuseEmpty())
            return true;
        auto *c = static_cast<twCellElementRadiobuttonFlow *>(cell);
        c->setMustHave(mustHave);
        c->setRadioButtonNames(strings);
        c->setCopyData(copyData);
        c->setHasEdit(hasEdit);
        break;
    }
    case twQFTyp::qftypAuswahl: {
        if (refuseEmpty())
            return true;
        auto *c = static_cast<twCellElementCombobox *>(cell);
        c->setMustHave(mustHave);
        c->setItemNames(strings);
        c->setCopyData(copyData);
        break;
    }
    case twQFTyp::qftypMultimedia: {
        auto *c = static_cast<twCellElementMultimedia *>(cell);
        if (intValue >= 0 && intValue <= 3)
            c->setMultimediaType(static_cast<MMultimediaType>(intValue));
        c->setMustHave(mustHave);
        c->setCopyData(copyData);
        break;
    }
    case twQFTyp::qftypLeerzeile:
        static_cast<twCellElementEmptyLine *>(cell)->setHeight(intValue);
        break;
    case twQFTyp::qftypUeberschrift:
    case twQFTyp::qftypNone:
        break;
    }
    updateGrid(true);
    return true;
}
