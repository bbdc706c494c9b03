// A grid's design block and data lines, its sheet export and the property
// panel's access to the selected cell.

#include "cells/XmlTexts.h"
#include "common/xml/XmlArchive.h"
#include "formdesigner/grid/GridControl.h"
#include "project/tree/Structure.h"
#include "project/tree/StructureDef.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

using stXMLarchive::MXmlArchive;

namespace {
const QString GridGuid = QStringLiteral("{6F1A2B3C-4D5E-4F60-8172-93A4B5C6D7E8}");

QStringList block(const QStringList &cells, const QString &kind = QStringLiteral("QFDT_Project"))
{
    QStringList sl {
        kind, QStringLiteral("Raum"), QStringLiteral("< Standard >"), GridGuid, QStringLiteral("Seite")};
    sl.append(cells);
    return sl;
}

const QStringList SampleCells {
    QStringLiteral("QFT_Headline|{A0000000-0000-0000-0000-000000000001}|0|0|Allgemein|"),
    QStringLiteral("QFT_Edit|{A0000000-0000-0000-0000-000000000002}|0|1|Länge|-1|0|1|"),
    QStringLiteral("QFT_CB|{A0000000-0000-0000-0000-000000000003}|6|1|Boden|0|0|Parkett|Fliesen|"),
    QStringLiteral("QFT_CBFlow|{A0000000-0000-0000-0000-000000000004}|0|2|Mängel|0|0|-1|Riss|Sonstiges|"),
    QStringLiteral("QFT_RBFlow|{A0000000-0000-0000-0000-000000000005}|0|3|Zustand|0|0|0|gut|schlecht|"),
    QStringLiteral("QFT_Media|{A0000000-0000-0000-0000-000000000006}|0|4|Foto|0|0|MT_Image|"),
    QStringLiteral("QFT_EmptyCell|{A0000000-0000-0000-0000-000000000007}|0|5||12|"),
};

} // namespace

TEST(GridBlock, RoundTripsWithTypeTagsAndDefault)
{
    twGridControl grid;
    grid.fromString(block(SampleCells));
    grid.lName = QStringLiteral("Seite");
    ASSERT_EQ(grid.cellCount(), 7);
    EXPECT_EQ(grid.lStructureElemMainType, QStringLiteral("Raum"));
    const QStringList written = grid.toString();
    QStringList expected {QStringLiteral("QFDT_Project"), QStringLiteral("<room>"),
        QStringLiteral("<Default>"), GridGuid, QStringLiteral("Seite")};
    expected.append(SampleCells);
    EXPECT_EQ(written, expected);
    // Cells read from a block answer to the grid's events.
    grid.updateGrid(false);
    grid.cell(1)->onClick();
    EXPECT_EQ(grid.GetActiveCellElement(), grid.cell(1));
}

TEST(GridBlock, FiveLinesGiveAGridWithoutCellsAndTheKindMarkerDecides)
{
    twGridControl grid;
    grid.fromString(block(SampleCells));
    grid.fromString(block({}, QStringLiteral("QFDT_Building")));
    EXPECT_EQ(grid.cellCount(), 0);
    EXPECT_EQ(grid.lDesignType, MGridDesignType::GDT_Building);
    EXPECT_EQ(grid.lGuid, QUuid::fromString(GridGuid));
    EXPECT_EQ(grid.lStructureElemType, QStringLiteral("< Standard >"));

    grid.fromString(block({}, QStringLiteral("irgendwas")));
    EXPECT_EQ(grid.lDesignType, MGridDesignType::GDT_Building);
    grid.fromString(block({}));
    EXPECT_EQ(grid.lDesignType, MGridDesignType::GDT_Project);

    // Four lines are ignored; unknown tags and marker lines are skipped.
    grid.fromString({QStringLiteral("QFDT_Building"), QStringLiteral("a"), QStringLiteral("b"), GridGuid});
    EXPECT_EQ(grid.lDesignType, MGridDesignType::GDT_Project);
    grid.fromString(block(
        {QStringLiteral("QFT_Bogus|x|"), QStringLiteral("QFDT_Project"), QString(), SampleCells.at(1)}));
    EXPECT_EQ(grid.cellCount(), 1);

    QStringList bad = block({});
    bad[3] = QStringLiteral("keine GUID");
    EXPECT_THROW(grid.fromString(bad), EConvertError);
    EXPECT_EQ(grid.cellCount(), 1);
}

TEST(GridBlock, CellsOutsideTheGridAreDroppedBelowTheLastRowAndClippedLeftAndAbove)
{
    twGridControl grid;
    grid.fromString(block({SampleCells.at(0),
        QStringLiteral("QFT_Edit|{A0000000-0000-0000-0000-000000000008}|0|10000|Zu weit|-1|0|1|"),
        QStringLiteral("QFT_Edit|{A0000000-0000-0000-0000-000000000009}|0|2000000000|Viel zu weit|-1|0|1|"),
        QStringLiteral("QFT_Edit|{A0000000-0000-0000-0000-00000000000A}|0|9999|Letzte|-1|0|1|")}));
    ASSERT_EQ(grid.cellCount(), 2);
    EXPECT_EQ(grid.cell(0)->Name(), QStringLiteral("Allgemein"));
    EXPECT_EQ(grid.cell(1)->Name(), QStringLiteral("Letzte"));
    grid.updateGrid(false);
    EXPECT_EQ(grid.RowCount(), twGridControl::kLastRow + 1);

    // Left of and above the grid: only the part inside has a size.
    grid.fromString(block({QStringLiteral("QFT_Edit|{A0000000-0000-0000-0000-00000000000B}|-6|1|Links|-1|0|1|"),
        QStringLiteral("QFT_Edit|{A0000000-0000-0000-0000-00000000000C}|0|-1|Oben|-1|0|1|")}));
    grid.updateGrid(false);
    ASSERT_EQ(grid.cellCount(), 2);
    const QRect left = grid.cellRect(*grid.cell(0));
    EXPECT_EQ(left.left(), 0);
    EXPECT_LT(left.width(), grid.cellRect(*grid.cell(1)).width() + 1);
    EXPECT_EQ(grid.cellRect(*grid.cell(1)).height(), 0);
}

TEST(GridData, LinesGoToTheCellOfTheirGuid)
{
    twGridControl grid;
    grid.fromString(block(SampleCells));
    grid.valueFromString(QStringList {
        QStringLiteral("{A0000000-0000-0000-0000-000000000002}|4,5|"),
        QStringLiteral("{A0000000-0000-0000-0000-000000000003}|1|"),
        QStringLiteral("{A0000000-0000-0000-0000-000000000004}|Schimmel|0|-1|"),
        QStringLiteral("{A0000000-0000-0000-0000-000000000005}|1||"),
    });
    const QStringList lines = grid.valueToString();
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.at(0), QString()); // headline
    EXPECT_EQ(lines.at(1), QStringLiteral("{A0000000-0000-0000-0000-000000000002}|4,5|"));
    EXPECT_EQ(lines.at(2), QStringLiteral("{A0000000-0000-0000-0000-000000000003}|1|"));
    EXPECT_EQ(lines.at(3), QStringLiteral("{A0000000-0000-0000-0000-000000000004}|Schimmel|0|-1|"));
    EXPECT_EQ(lines.at(4), QStringLiteral("{A0000000-0000-0000-0000-000000000005}|1||"));
    EXPECT_EQ(lines.at(6), QString()); // empty line

    // A line of no cell and an empty line change nothing.
    grid.valueFromString(QStringLiteral("{B0000000-0000-0000-0000-000000000009}|anders|"));
    grid.valueFromString(QString());
    EXPECT_EQ(grid.valueToString(), lines);
    EXPECT_THROW(grid.valueFromString(QStringLiteral("kaputt|x|")), EConvertError);
}

TEST(GridExport, SheetWritesTwelveCellsPerRowAndRadioGroupsAreRows)
{
    twGridControl grid;
    grid.fromString(block({
        QStringLiteral("QFT_RBFlow|{A0000000-0000-0000-0000-000000000005}|0|4|Zustand|0|0|0|gut|schlecht|"),
        QStringLiteral("QFT_Edit|{A0000000-0000-0000-0000-000000000001}|0|0|a|0|0|1|"),
        QStringLiteral("QFT_Edit|{A0000000-0000-0000-0000-000000000002}|4|0|b|0|0|1|"),
        QStringLiteral("QFT_Edit|{A0000000-0000-0000-0000-000000000003}|8|0|c|0|0|1|"),
    }));
    grid.lName = QStringLiteral("Seite");
    grid.updateGrid(false);
    MXmlArchive xml = MXmlArchive::OpenForSave(u"Export");
    grid.toXML(xml, MQFExportType_::exportExcelWithControls, {});
    EXPECT_EQ(xmlTexts(xml, "/Export/MSheet/Name"), QStringList({QStringLiteral("Seite")}));
    MXmlArchive::NodeList cells;
    xml.getNodeList(QStringLiteral("/Export/MSheet/Cells/CellData"), cells);
    EXPECT_EQ(cells.size(), 12u + 12u); // row 0: 3 x (1 + 3); row 4: 1 + 11
    // Sorted by row before the export: the radio flow of row 4 comes last.
    EXPECT_EQ(xmlTexts(xml, "//MRadiobuttonValue/GroupID"), QStringList(2, QStringLiteral("4")));
    EXPECT_EQ(xmlTexts(xml, "/Export/MSheet/ColCount"), QStringList({QStringLiteral("12")}));
    EXPECT_EQ(xmlTexts(xml, "/Export/MSheet/RowHeights/int").size(), 5);
    EXPECT_EQ(xmlTexts(xml, "/Export/MSheet/ColWidths/int").size(), 12);

    MXmlArchive plain = MXmlArchive::OpenForSave(u"Export");
    static_cast<twCellElementEdit *>(grid.cell(0))->setEditText(QStringLiteral("x"));
    grid.toXML(plain, MQFExportType_::exportXMLFile, {});
    EXPECT_EQ(xmlTexts(plain, "/Export/acquisition_data/value").value(0), QStringLiteral("x"));
    EXPECT_EQ(xmlTexts(plain, "/Export/acquisition_data/name").size(), 4);
}

TEST(GridExport, TextBlockHasHeaderAndDataWithTheNodePath)
{
    auto root = MStructureDef::Default(2);
    MStructureDef *buildingDef = root->GetChildDef(0);
    ASSERT_NE(buildingDef, nullptr);
    MStructure project;
    project.Title = QStringLiteral("Projekt");
    project.Definition = root.get();
    MStructure building;
    building.Title = QStringLiteral("Haus A");
    building.Definition = buildingDef;
    building.Parent = &project;
    MStructureDef *floorDef = buildingDef->GetChildDef(buildingDef->AddChild(
        QStringLiteral("Etage"), ProjectStructureElemType::floor, MStructureState::stateNormal));
    MStructure floor;
    floor.Title = QStringLiteral("EG");
    floor.Definition = floorDef;
    floor.Parent = &building;

    twGridControl grid;
    grid.fromString(block(SampleCells));
    static_cast<twCellElementEdit *>(grid.cell(1))->setEditText(QStringLiteral("4,5"));
    QList<QStringList> textBlock;
    grid.DoExport(MQFExportType_::exportExcelData, textBlock, true, &floor, {});
    grid.DoExport(MQFExportType_::exportExcelData, textBlock, false, &floor, {});
    ASSERT_EQ(textBlock.size(), 3);
    // The node's own entry, then its ancestors from site level on (not the project).
    EXPECT_EQ(textBlock.at(0).mid(0, 3),
        QStringList({QStringLiteral("Etage"), QStringLiteral("building"), QStringLiteral("Länge")}));
    EXPECT_EQ(textBlock.at(0).size(), 2 + 5);
    EXPECT_EQ(textBlock.at(1).mid(0, 3),
        QStringList({QStringLiteral("EG"), QStringLiteral("Haus A"), QStringLiteral("4,5")}));
    EXPECT_EQ(textBlock.at(2), textBlock.at(1));
    EXPECT_TRUE(grid.HasDataToExport());
}

TEST(GridPropertyPanel, ReadsAndChangesTheSelectedCell)
{
    twGridControl grid;
    grid.fromString(block(SampleCells));
    grid.updateGrid(false);
    QStringList strings;
    QList<int> ints;
    QList<bool> bools;
    EXPECT_EQ(grid.GetSelectedCellData(strings, ints, bools), 0); // (0, 0): headline
    grid.selectCell(6, 1);
    strings.clear();
    EXPECT_EQ(grid.GetSelectedCellData(strings, ints, bools), 4);
    EXPECT_EQ(strings,
        QStringList({QStringLiteral("Boden"), QStringLiteral("Parkett"), QStringLiteral("Fliesen")}));
    EXPECT_EQ(bools, QList<bool>({false, false}));

    ScriptedPromptGuard prompt;
    EXPECT_TRUE(grid.UpdateSelectedCellData(QStringLiteral("Belag"), true, false, false, 0, {}));
    EXPECT_EQ(
        prompt->messages(), QStringList({QStringLiteral("Die Liste der Einträge darf nicht leer sein.")}));
    auto *combo = static_cast<twCellElementCombobox *>(grid.cellAt(6, 1));
    EXPECT_EQ(combo->Name(), QStringLiteral("Belag"));
    EXPECT_EQ(combo->ItemNames(), QStringList({QStringLiteral("Parkett"), QStringLiteral("Fliesen")}));
    EXPECT_FALSE(combo->MustHave());

    EXPECT_TRUE(grid.UpdateSelectedCellData(
        QStringLiteral("Belag"), true, true, false, 0, {QStringLiteral("Stein")}));
    EXPECT_EQ(combo->ItemNames(), QStringList({QStringLiteral("Keine Auswahl"), QStringLiteral("Stein")}));
    EXPECT_TRUE(combo->CopyData());

    grid.selectCell(0, 5);
    EXPECT_TRUE(grid.UpdateSelectedCellData(QString(), false, false, false, 33, {}));
    EXPECT_EQ(static_cast<twCellElementEmptyLine *>(grid.cellAt(0, 5))->Height(), 33);

    twGridControl none;
    EXPECT_FALSE(none.UpdateSelectedCellData(QStringLiteral("x"), false, false, false, 0, {}));
    EXPECT_EQ(none.GetSelectedCellData(strings, ints, bools), -1);
}
