// The spreadsheet converter: a fixture export document becomes a workbook
// whose parts, read back from the archive, hold the texts, merges, fonts,
// fills, links, widths and sheet names; bad input leaves no workbook.

#include "tools/export2/ExportWorkbook.h"

#include "helpers/WorkbookParts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

const QString Fixture = QStringLiteral(QD_TEST_DATA_DIR "/formdesigner/export/ExportDocument.xml");

// Every part of the workbook by its name.
std::map<std::string, std::string> partsOf(const QString &workbook)
{
    return QuillformTest::WorkbookParts(workbook);
}

std::vector<std::string> select(const std::string &xml, const char *xpath)
{
    pugi::xml_document doc;
    std::vector<std::string> result;
    if (!doc.load_string(xml.c_str()))
        return result;
    for (const pugi::xpath_node &n : doc.select_nodes(xpath))
        result.push_back(n.attribute() ? n.attribute().value() : n.node().child_value());
    return result;
}

bool contains(const std::vector<std::string> &list, const std::string &value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

class Export2Test : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString workbook() const { return dir.filePath(QStringLiteral("Export.xlsx")); }
    int runProgram(const QString &document, const QString &target)
    {
        QProcess p;
        p.start(QStringLiteral(QD_EXPORT2_PROGRAM), {QStringLiteral("excel"), document, target});
        if (!p.waitForFinished(30000))
            return -1;
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    QTemporaryDir dir;
};

TEST_F(Export2Test, WorkbookHoldsTextsMergesFontsFillsAndLinks)
{
    ASSERT_EQ(runProgram(Fixture, workbook()), 0);
    const auto parts = partsOf(workbook());
    ASSERT_TRUE(parts.count("xl/workbook.xml"));
    EXPECT_EQ(select(parts.at("xl/workbook.xml"), "//*[local-name()='sheet']/@name"),
        std::vector<std::string>({"Küche (< Standard >)", "Raum - Büro"}));

    const auto strings = select(parts.at("xl/sharedStrings.xml"), "//*[local-name()='t']");
    // Layout cells: the label, the marked boxes, the chosen entry, the text.
    for (const char *text : {"Raumdaten", "Mängel\n[x] Riss\n[ ] Feuchte", "Bodenbelag\nFliesen",
             "Länge\n4,5", "Raum - Büro", "Küche", "Foto 1"})
        EXPECT_TRUE(contains(strings, text)) << text;
    EXPECT_FALSE(contains(strings, "Parkett"));

    const std::string &sheet1 = parts.at("xl/worksheets/sheet1.xml");
    EXPECT_EQ(select(sheet1, "//*[local-name()='mergeCell']/@ref"),
        std::vector<std::string>({"A1:L1", "A2:F2", "G2:L2", "A3:L3"}));
    EXPECT_EQ(select(sheet1, "//*[local-name()='col']").size(), 12u);
    EXPECT_EQ(select(sheet1, "//*[local-name()='row']/@r"), std::vector<std::string>({"1", "2", "3"}));
    const auto heights = select(sheet1, "//*[local-name()='row']/@ht");
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_EQ(std::stod(heights[1]), 45.0); // 60 pixels in points

    const std::string &sheet2 = parts.at("xl/worksheets/sheet2.xml");
    EXPECT_EQ(select(sheet2, "//*[local-name()='mergeCell']/@ref"), std::vector<std::string>({"A1:C1"}));
    EXPECT_EQ(select(sheet2, "//*[local-name()='hyperlink']/@ref"), std::vector<std::string>({"C3"}));
    ASSERT_TRUE(parts.count("xl/worksheets/_rels/sheet2.xml.rels"));
    EXPECT_TRUE(contains(
        select(parts.at("xl/worksheets/_rels/sheet2.xml.rels"), "//*[local-name()='Relationship']/@Target"),
        "Haus%20files/foto1.jpg"));

    const std::string &styles = parts.at("xl/styles.xml");
    const auto fonts = select(styles, "//*[local-name()='font']/*[local-name()='name']/@val");
    EXPECT_TRUE(contains(fonts, "Verdana"));
    EXPECT_TRUE(contains(fonts, "Tahoma"));
    EXPECT_FALSE(select(styles, "//*[local-name()='font']/*[local-name()='b']").empty());
    EXPECT_FALSE(select(styles, "//*[local-name()='font']/*[local-name()='u']").empty());
    // Windows $00FFFF is yellow; $FF0000 (the link font) is blue.
    EXPECT_TRUE(contains(select(styles, "//*[local-name()='fgColor']/@rgb"), "FFFFFF00"));
    EXPECT_TRUE(
        contains(select(styles, "//*[local-name()='font']/*[local-name()='color']/@rgb"), "FF0000FF"));
}

TEST_F(Export2Test, FileLinksAreRelativeToTheWorkbookWithSlashes)
{
    const QString files = dir.filePath(QStringLiteral("Export files"));
    struct Case
    {
        QString formula;
        std::string target;
    } cases[] = {
        {files + QStringLiteral("/foto1.jpg"), "Export%20files/foto1.jpg"},
        {QString(files + QStringLiteral("/ton.wav")).replace(u'/', u'\\'), "Export%20files/ton.wav"},
        {QStringLiteral("Export files\\sub\\skizze.png"), "Export%20files/sub/skizze.png"},
        {QFileInfo(dir.path()).path() + QStringLiteral("/nebenan/bild.jpg"), "../nebenan/bild.jpg"},
        {QStringLiteral("https://example.org/a b"), "https://example.org/a%20b"},
    };
    for (const Case &c : cases) {
        const QString document = dir.filePath(QStringLiteral("links.xml"));
        QFile out(document);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QStringLiteral("<ExportDocument><Sheets><MSheet><Name>S</Name><Cells><CellData><Value>"
                                 "<ValueType>HREF</ValueType><Text>Foto</Text><Formula><![CDATA[%1]]></Formula>"
                                 "<FontRef>2</FontRef></Value><MergedRows>1</MergedRows><MergedCols>1</MergedCols>"
                                 "<Background>16777215</Background></CellData></Cells><ColCount>1</ColCount>"
                                 "</MSheet></Sheets></ExportDocument>")
                      .arg(c.formula)
                      .toUtf8());
        out.close();
        std::string error;
        ASSERT_TRUE(Export2::convertToWorkbook(
            document.toStdString(), workbook().toStdString(), error))
            << error;
        const auto parts = partsOf(workbook());
        ASSERT_TRUE(parts.count("xl/worksheets/_rels/sheet1.xml.rels")) << c.formula.toStdString();
        EXPECT_EQ(select(parts.at("xl/worksheets/_rels/sheet1.xml.rels"),
                      "//*[local-name()='Relationship']/@Target"),
            std::vector<std::string>({c.target}))
            << c.formula.toStdString();
    }
}

TEST_F(Export2Test, BadInputLeavesNoWorkbook)
{
    const QString broken = dir.filePath(QStringLiteral("broken.xml"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<ExportDocument><Sheets>");
    f.close();
    const QString other = dir.filePath(QStringLiteral("other.xml"));
    QFile g(other);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("<Something/>");
    g.close();
    for (const QString &document : {broken, other, dir.filePath(QStringLiteral("missing.xml"))}) {
        EXPECT_NE(runProgram(document, workbook()), 0) << qPrintable(document);
        EXPECT_FALSE(QFileInfo::exists(workbook())) << qPrintable(document);
    }
    // A workbook that cannot be written fails too.
    EXPECT_NE(runProgram(Fixture, dir.filePath(QStringLiteral("no/such/folder/x.xlsx"))), 0);
    // Wrong arguments.
    QProcess p;
    p.start(QStringLiteral(QD_EXPORT2_PROGRAM), {QStringLiteral("pdf"), Fixture, workbook()});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_NE(p.exitCode(), 0);
}

TEST_F(Export2Test, LongAndForbiddenSheetNamesAreMadeValidAndUnique)
{
    const QString document = dir.filePath(QStringLiteral("names.xml"));
    QFile f(document);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<ExportDocument><Sheets>"
            "<MSheet><Name>Geb\xC3\xA4ude [A]: Nord/S\xC3\xBC"
            "d mit sehr langem Namen</Name><ColCount>1</ColCount></MSheet>"
            "<MSheet><Name>Geb\xC3\xA4ude [A]: Nord/S\xC3\xBC"
            "d mit sehr langem Namen</Name><ColCount>1</ColCount></MSheet>"
            "<MSheet><Name></Name></MSheet>"
            "</Sheets></ExportDocument>");
    f.close();
    std::string error;
    ASSERT_TRUE(Export2::convertToWorkbook(document.toStdString(), workbook().toStdString(), error)) << error;
    const auto names = select(partsOf(workbook()).at("xl/workbook.xml"), "//*[local-name()='sheet']/@name");
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "Gebäude _A__ Nord_Süd mit sehr "); // 31 characters, not bytes
    EXPECT_EQ(QString::fromStdString(names[1]).size(), 31);
    EXPECT_TRUE(QString::fromStdString(names[1]).endsWith(QStringLiteral(" (2)")));
    EXPECT_EQ(names[2], "Sheet");
}

TEST_F(Export2Test, AnotherReaderSeesTheSameTexts)
{
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("xlsx2csv"));
    if (reader.isEmpty())
        GTEST_SKIP() << "xlsx2csv is not installed";
    ASSERT_EQ(runProgram(Fixture, workbook()), 0);
    QProcess p;
    p.start(reader, {QStringLiteral("-s"), QStringLiteral("2"), workbook()});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString csv = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(csv.contains(QStringLiteral("Raum,Länge,Foto"))) << qPrintable(csv);
    EXPECT_TRUE(csv.contains(QStringLiteral("Küche,\"4,5\",Foto 1"))) << qPrintable(csv);
}

} // namespace
