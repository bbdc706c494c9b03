// The form designer's spreadsheet export: 500 room nodes with a 20-cell
// layout and their values. The completeness check plus the "Excel - Daten"
// document beside one direct loop that parses the same value lines and
// writes the same document with pugixml; then Export2 on that document
// beside libxlsxwriter writing the same cells from memory.

#include "common/xml/XmlArchive.h"
#include "formdesigner/templates/QFVorlage.h"
#include "project/tree/Structure.h"
#include "project/tree/StructureDef.h"
#include "tools/export2/ExportWorkbook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <xlsxwriter.h>

#include <string>
#include <vector>

namespace {

constexpr int Rooms = 500;
constexpr int Cells = 20;
const QUuid Layout(QStringLiteral("{11111111-0000-0000-0000-000000000001}"));

QString cellGuid(int i)
{
    return QStringLiteral("{21111111-0000-0000-0000-%1}").arg(i, 12, 10, QLatin1Char('0'));
}

class Project : public MQFProjectAccess
{
public:
    MStructure *root = nullptr;
    MStructure *projectRoot() override { return root; }
    MStructure *selectedNode() override { return nullptr; }
    void selectNode(MStructure *) override { }
    void writeProject(MStructure *) override { }
    QString projectName() override { return QStringLiteral("Haus Müller"); }
    QDateTime creationDate() override { return QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)); }
};

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<MStructureDef> def;
    std::unique_ptr<MStructure> root;
    Project project;
    std::unique_ptr<twQFVorlage> vorlage;
    QString document;

    Fixture()
    {
        def = std::make_unique<MStructureDef>(QStringLiteral("Projekt"), QString(), nullptr,
            ProjectStructureElemType::project, MStructureState::stateNormal,
            QStringList {QStringLiteral("< Standard >")});
        def->AddChild(QStringLiteral("Raum"), ProjectStructureElemType::room, MStructureState::stateNormal,
            {QStringLiteral("< Standard >")});
        MStructureDef *roomDef = def->GetChildDef(0);
        root = std::make_unique<MStructure>(QStringLiteral("Haus"), QString(), nullptr, def.get());
        for (int r = 0; r < Rooms; ++r) {
            MStructure *room
                = root->GetChildByIndex(root->AddChild(QStringLiteral("Raum %1").arg(r), roomDef));
            room->CategoryID = 0;
            QStringList lines;
            for (int c = 0; c < Cells; ++c)
                lines.append(cellGuid(c) + QStringLiteral("|Wert %1.%2|").arg(r).arg(c));
            MProperty data;
            data.Caption = QStringLiteral("QFData");
            data.ptype = MPropertyType::propString;
            data.svalue = lines.join(QStringLiteral("\r\n"));
            data.Guid = Layout;
            room->UpdateProperty(data);
        }
        project.root = root.get();
        // The design set: the fixture's header and one room layout.
        QStringList design;
        QFile header(QStringLiteral(QD_SOURCE_DIR "/tests/data/formdesigner/Designs.txt"));
        header.open(QIODevice::ReadOnly);
        for (int i = 0; i < 21; ++i)
            design.append(QString::fromLatin1(header.readLine()).trimmed());
        design << QStringLiteral("QFDT_Project") << QStringLiteral("<room>") << QStringLiteral("<Default>")
               << Layout.toString(QUuid::WithBraces) << QStringLiteral("Raum");
        for (int c = 0; c < Cells; ++c)
            design << QStringLiteral("QFT_Edit|%1|0|%2|Feld %3|%4|0|1|")
                          .arg(cellGuid(c))
                          .arg(c)
                          .arg(c)
                          .arg(c == 0 ? QStringLiteral("-1") : QStringLiteral("0"));
        twQFDesignSet::writeText(
            dir.filePath(QStringLiteral("Designs.txt")), twQFDesignSet::joinLines(design));
        vorlage = std::make_unique<twQFVorlage>(dir.path(), QString());
        vorlage->setProjectAccess(&project);
        document = dir.filePath(QStringLiteral("export.xml"));
        stXMLarchive::MXmlArchive xml = stXMLarchive::MXmlArchive::OpenForSave(u"ExportDocument");
        vorlage->toXML(dataDef(), xml);
        xml.saveFile(document);
    }
    static MQFExportDef dataDef()
    {
        MQFExportDef def;
        def.Typ = MQFExportType_::exportExcelData;
        def.CompleteProject = true;
        def.InOneSheet = true;
        return def;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_CheckAndDataExport(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        // Every room again without completeness.
        for (MStructure *room : f.root->getChildren())
            for (int i = room->PropertyCount() - 1; i >= 0; --i)
                if (room->GetPropertyAt(i).Guid == twQFVorlage::CompleteGuid())
                    room->removeProperty(i);
        f.vorlage->CheckMustHaveProperties();
        stXMLarchive::MXmlArchive xml = stXMLarchive::MXmlArchive::OpenForSave(u"ExportDocument");
        f.vorlage->toXML(Fixture::dataDef(), xml);
        benchmark::DoNotOptimize(xml.ToString());
    }
}

void cell(pugi::xml_node cells, const std::string &text, int font, int background, int mergedCols)
{
    pugi::xml_node c = cells.append_child("CellData");
    pugi::xml_node v = c.append_child("Value");
    v.append_child("ValueType").text() = "Text";
    v.append_child("Text").text() = text.c_str();
    v.append_child("Formula");
    v.append_child("FontRef").text() = font;
    for (const char *list : {"Comboboxes", "Checkboxes", "Radiobuttons", "Edits", "Labels", "Images"})
        c.append_child(list);
    c.append_child("MergedRows").text() = 1;
    c.append_child("MergedCols").text() = mergedCols;
    c.append_child("Background").text() = background;
    c.append_child("Align").text() = "BottomLeft";
}

void emptyCell(pugi::xml_node cells)
{
    pugi::xml_node c = cells.append_child("CellData");
    for (const char *list : {"Comboboxes", "Checkboxes", "Radiobuttons", "Edits", "Labels", "Images"})
        c.append_child(list);
    c.append_child("MergedRows").text() = 1;
    c.append_child("MergedCols").text() = 1;
    c.append_child("Background").text() = 0xFFFFFF;
    c.append_child("Align").text() = "BottomLeft";
}

// The anchor: the value lines split by hand, the same document by pugixml.
void BM_DirectLoop(benchmark::State &state)
{
    Fixture &f = fixture();
    const int cols = Cells + 1;
    for (auto _ : state) {
        pugi::xml_document doc;
        pugi::xml_node root = doc.append_child("ExportDocument");
        root.append_child("Editor");
        root.append_child("CreationDate").text() = "06.05.2024 07:08:09";
        pugi::xml_node sheet = root.append_child("Sheets").append_child("MSheet");
        sheet.append_child("Name").text() = "Haus Müller";
        pugi::xml_node cells = sheet.append_child("Cells");
        cell(cells, "Projekt: Haus Müller", 0, 0xFFFFFF, cols);
        for (int c = 1; c < cols * 2; ++c)
            emptyCell(cells);
        cell(cells, "Raum - < Standard >", 0, 0xFFFFFF, cols);
        for (int c = 1; c < cols; ++c)
            emptyCell(cells);
        cell(cells, "Raum", 1, 0x00FFFF, 1);
        for (int c = 0; c < Cells; ++c)
            cell(cells, "Feld " + std::to_string(c), 1, 0x00FFFF, 1);
        for (const MStructure *room : f.root->getChildren()) {
            cell(cells, room->Title.toStdString(), 1, 0xFFFFFF, 1);
            const QString text = room->getProperty(Layout).svalue;
            for (const QString &line : text.split(QStringLiteral("\r\n"))) {
                const qsizetype bar = line.indexOf(u'|');
                cell(cells, line.mid(bar + 1, line.size() - bar - 2).toStdString(), 1, 0xFFFFFF, 1);
            }
        }
        for (int c = 0; c < cols; ++c)
            emptyCell(cells);
        std::string out;
        struct Writer : pugi::xml_writer
        {
            std::string *s;
            void write(const void *data, size_t size) override
            {
                s->append(static_cast<const char *>(data), size);
            }
        } writer;
        writer.s = &out;
        doc.save(writer, "", pugi::format_raw);
        benchmark::DoNotOptimize(out);
    }
}

void BM_Export2(benchmark::State &state)
{
    Fixture &f = fixture();
    const std::string target = f.dir.filePath(QStringLiteral("export2.xlsx")).toStdString();
    for (auto _ : state) {
        std::string error;
        if (!Export2::convertToWorkbook(f.document.toStdString(), target, error))
            state.SkipWithError(error.c_str());
    }
}

// The anchor: the same cells written by libxlsxwriter from memory.
void BM_XlsxwriterDirect(benchmark::State &state)
{
    Fixture &f = fixture();
    const std::string target = f.dir.filePath(QStringLiteral("direct.xlsx")).toStdString();
    std::vector<std::vector<std::string>> rows;
    rows.push_back({"Raum"});
    for (int c = 0; c < Cells; ++c)
        rows.back().push_back("Feld " + std::to_string(c));
    for (const MStructure *room : f.root->getChildren()) {
        rows.push_back({room->Title.toStdString()});
        for (int c = 0; c < Cells; ++c)
            rows.back().push_back("Wert");
    }
    for (auto _ : state) {
        lxw_workbook *wb = workbook_new(target.c_str());
        lxw_worksheet *ws = workbook_add_worksheet(wb, "Haus Müller");
        lxw_format *title = workbook_add_format(wb);
        format_set_font_name(title, "Verdana");
        format_set_font_size(title, 12);
        format_set_bold(title);
        lxw_format *head = workbook_add_format(wb);
        format_set_font_name(head, "Verdana");
        format_set_bg_color(head, 0xFFFF00);
        format_set_pattern(head, LXW_PATTERN_SOLID);
        lxw_format *body = workbook_add_format(wb);
        format_set_font_name(body, "Verdana");
        format_set_bg_color(body, 0xFFFFFF);
        format_set_pattern(body, LXW_PATTERN_SOLID);
        worksheet_merge_range(ws, 0, 0, 0, Cells, "Projekt: Haus Müller", title);
        worksheet_merge_range(ws, 2, 0, 2, Cells, "Raum - < Standard >", title);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            worksheet_set_row_pixels(ws, lxw_row_t(r + 3), 30, nullptr);
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                worksheet_write_string(
                    ws, lxw_row_t(r + 3), lxw_col_t(c), rows[r][c].c_str(), r == 0 ? head : body);
        }
        for (int c = 0; c <= Cells; ++c)
            worksheet_set_column_pixels(ws, lxw_col_t(c), lxw_col_t(c), 80, nullptr);
        workbook_close(wb);
    }
}

BENCHMARK(BM_CheckAndDataExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XlsxwriterDirect)->Unit(benchmark::kMillisecond);

} // namespace
