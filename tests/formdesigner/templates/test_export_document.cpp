// The export document the template manager writes: the XML nesting by
// structure tag, the layout sheets with their fonts, and the data tables on
// one sheet or one sheet per type.

#include "cells/XmlTexts.h"
#include "helpers/FormDataFixture.h"
#include "support/ScriptedPrompt.h"

#include "common/xml/XmlArchive.h"

using QuillformTest::FormDataProject;
using QuillformTest::LengthCell;
using stXMLarchive::MXmlArchive;

namespace {

class ExportDocument : public FormDataProject
{
protected:
    void SetUp() override
    {
        FormDataProject::SetUp();
        vorlage->lProjectEditor = QStringLiteral("A. Bauer");
        vorlage->updateTabAndSetVisible(room1);
        editOf(*gridOf(room1), LengthCell)->setEditText(QStringLiteral("4,5"));
        vorlage->updateTabAndSetVisible(room2);
        editOf(*gridOf(room2), LengthCell)->setEditText(QStringLiteral("2"));
        vorlage->SaveData(true); // the export reads the values from the nodes
        vorlage->lActiveGrid = 0;
    }
    MXmlArchive exportOf(MQFExportType_ kind, bool complete, bool oneSheet = true)
    {
        MQFExportDef def;
        def.Typ = kind;
        def.CompleteProject = complete;
        def.InOneSheet = oneSheet;
        MXmlArchive xml = MXmlArchive::OpenForSave(u"ExportDocument");
        vorlage->toXML(def, xml);
        MXmlArchive back;
        EXPECT_TRUE(back.Set_xml(xml.ToString()));
        return back;
    }
    ScriptedPromptGuard prompt;
};

TEST_F(ExportDocument, XmlNestsNodesByTheirTags)
{
    const MXmlArchive whole = exportOf(MQFExportType_::exportXMLFile, true);
    EXPECT_EQ(xmlTexts(whole, "/ExportDocument/building/name"), QStringList({QStringLiteral("Haus A")}));
    EXPECT_EQ(xmlTexts(whole, "/ExportDocument/building/floor/room/name"),
        QStringList({QStringLiteral("Küche"), QStringLiteral("Bad")}));
    EXPECT_EQ(xmlTexts(whole, "/ExportDocument/building/floor/room[1]/acquisition_data[value='4,5']/name"),
        QStringList({QStringLiteral("Länge")}));
    EXPECT_EQ(
        xmlTexts(whole, "/ExportDocument/building/acquisition_data/name").value(1), QStringLiteral("Bauart"));
    EXPECT_TRUE(whole.ToString().contains(QStringLiteral("<![CDATA[Küche]]>")));
    EXPECT_TRUE(vorlage->GridControls.size() == 2u); // the temporary grids are gone

    const MXmlArchive active = exportOf(MQFExportType_::exportXMLFile, false);
    EXPECT_EQ(xmlTexts(active, "/ExportDocument/room/name"), QStringList({QStringLiteral("Küche")}));
    EXPECT_TRUE(xmlTexts(active, "//building").isEmpty());
}

TEST_F(ExportDocument, LayoutSheetsHaveTwelveCellsARowAndThreeFonts)
{
    const MXmlArchive xml = exportOf(MQFExportType_::exportExcelWithControls, true);
    EXPECT_EQ(xmlTexts(xml, "/ExportDocument/Editor"), QStringList({QStringLiteral("A. Bauer")}));
    EXPECT_EQ(
        xmlTexts(xml, "/ExportDocument/CreationDate"), QStringList({QStringLiteral("06.05.2024 07:08:09")}));
    // Only nodes whose layout has cells: the buildings and the rooms.
    const QStringList names = xmlTexts(xml, "/ExportDocument/Sheets/MSheet/Name");
    EXPECT_TRUE(names.contains(QStringLiteral("Haus A (< Standard >)")));
    EXPECT_TRUE(names.contains(QStringLiteral("Küche (< Standard >)")));
    EXPECT_TRUE(names.contains(QStringLiteral("Bad (< Standard >)")));
    EXPECT_FALSE(names.contains(QStringLiteral("EG (< Standard >)")));
    const int cells = int(xmlTexts(xml, "/ExportDocument/Sheets/MSheet[1]/Cells/CellData/MergedCols").size());
    EXPECT_GT(cells, 0);
    EXPECT_EQ(cells % 12, 0);
    EXPECT_EQ(
        xmlTexts(xml, "/ExportDocument/Sheets/MSheet[1]/ColCount"), QStringList({QStringLiteral("12")}));
    EXPECT_EQ(xmlTexts(xml, "/ExportDocument/Fonts/MFont/Name").size(), 3);
    EXPECT_EQ(
        xmlTexts(xml, "/ExportDocument/Fonts/MFont[3]/Underlined"), QStringList({QStringLiteral("true")}));
    EXPECT_EQ(
        xmlTexts(xml, "/ExportDocument/Fonts/MFont[3]/Color"), QStringList({QString::number(0xFF0000)}));

    const MXmlArchive active = exportOf(MQFExportType_::exportExcelWithControls, false);
    EXPECT_EQ(xmlTexts(active, "/ExportDocument/Sheets/MSheet/Name"),
        QStringList({QStringLiteral("Küche (< Standard >)")}));
}

TEST_F(ExportDocument, DataTablesOnOneSheetStartWithTheProjectTitle)
{
    QList<double> fractions;
    vorlage->OnProgress = [&](const QString &, double f) { fractions.append(f); };
    const MXmlArchive xml = exportOf(MQFExportType_::exportExcelData, true, true);
    EXPECT_EQ(
        xmlTexts(xml, "/ExportDocument/Sheets/MSheet/Name"), QStringList({QStringLiteral("Haus Müller")}));
    const QStringList texts = xmlTexts(xml, "/ExportDocument/Sheets/MSheet/Cells/CellData/Value/Text");
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.at(0), QStringLiteral("Projekt: Haus Müller"));
    // The room table: its name, the header row, then one row per room.
    const qsizetype table = texts.indexOf(QStringLiteral("Raum - < Standard >"));
    ASSERT_GT(table, 0);
    EXPECT_EQ(texts.value(table + 1), QStringLiteral("Raum")); // the header starts with the level
    EXPECT_TRUE(texts.mid(table).contains(QStringLiteral("Länge"))); // the header row
    EXPECT_TRUE(texts.mid(table).contains(QStringLiteral("4,5")));
    EXPECT_TRUE(texts.mid(table).contains(QStringLiteral("Bad")));
    const int cols = xmlTexts(xml, "/ExportDocument/Sheets/MSheet/ColCount").value(0).toInt();
    ASSERT_GT(cols, 1);
    EXPECT_EQ(xmlTexts(xml, "/ExportDocument/Sheets/MSheet/ColWidths/int").size(), cols);
    // Every row has the column count of cells; the title spans them all,
    // an empty row follows it.
    const QStringList merged = xmlTexts(xml, "/ExportDocument/Sheets/MSheet/Cells/CellData/MergedCols");
    EXPECT_EQ(merged.size() % cols, 0);
    EXPECT_EQ(merged.at(0), QString::number(cols));
    const QStringList backgrounds = xmlTexts(xml, "/ExportDocument/Sheets/MSheet/Cells/CellData/Background");
    const int rows = int(merged.size()) / cols;
    // The count the converter must not rely on: one more than the rows
    // after the title and its empty row.
    EXPECT_EQ(
        xmlTexts(xml, "/ExportDocument/Sheets/MSheet/RowCount"), QStringList({QString::number(rows - 1)}));
    EXPECT_EQ(xmlTexts(xml, "/ExportDocument/Sheets/MSheet/RowHeights/int").size(), rows - 1);
    // Row 2 is the first table's name, row 3 its header in yellow, row 4 white.
    EXPECT_EQ(merged.at(2 * cols), QString::number(cols));
    EXPECT_EQ(backgrounds.at(3 * cols), QString::number(0x00FFFF));
    EXPECT_EQ(backgrounds.at(4 * cols), QString::number(0xFFFFFF));
    EXPECT_EQ(xmlTexts(xml, "/ExportDocument/Fonts/MFont/Size"),
        QStringList({QStringLiteral("12"), QStringLiteral("10"), QStringLiteral("10")}));
    ASSERT_FALSE(fractions.isEmpty());
    EXPECT_GT(fractions.last(), 1.0); // hidden at the end
}

TEST_F(ExportDocument, DataTablesOnSeparateSheetsHaveNoTitleRow)
{
    room2->CategoryID = room2->Definition->UserTypes.indexOf(QStringLiteral("Büro"), false);
    const MXmlArchive xml = exportOf(MQFExportType_::exportExcelData, true, false);
    const QStringList names = xmlTexts(xml, "/ExportDocument/Sheets/MSheet/Name");
    const qsizetype at = names.indexOf(QStringLiteral("Raum - < Standard >"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(names.value(at + 1), QStringLiteral("Raum - Büro"));
    EXPECT_FALSE(names.contains(QStringLiteral("Haus Müller")));
    const QStringList first = xmlTexts(xml,
        qPrintable(
            QStringLiteral("/ExportDocument/Sheets/MSheet[%1]/Cells/CellData/Value/Text").arg(at + 1)));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.at(0), QStringLiteral("Raum - < Standard >"));
    EXPECT_FALSE(first.contains(QStringLiteral("Projekt: Haus Müller")));
    EXPECT_TRUE(first.contains(QStringLiteral("Küche")));
    EXPECT_FALSE(first.contains(QStringLiteral("Bad")));

    // The active node alone: its own type only.
    const MXmlArchive active = exportOf(MQFExportType_::exportExcelData, false, true);
    const QStringList texts = xmlTexts(active, "/ExportDocument/Sheets/MSheet/Cells/CellData/Value/Text");
    EXPECT_TRUE(texts.contains(QStringLiteral("Küche")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Bad")));
}

} // namespace
