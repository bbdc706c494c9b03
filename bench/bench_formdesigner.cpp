// The form designer's spreadsheet export: 500 room nodes with a 20-cell
// layout and their values. The completeness check plus the "Excel - Daten"
// document beside one direct loop that parses the same value lines and
// writes the same document with pugixml (checked byte for byte); then
// Export2 on that document beside libxlsxwriter writing the same cells from
// memory.

#include "common/xml/XmlArchive.h"
#include "formdesigner/templates/QFVorlage.h"
#include "project/tree/Structure.h"
#include "project/tree/StructureDef.h"
#include "tools/export2/ExportWorkbook.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <xlsxwriter.h>

#include <string>
#include <tuple>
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

// The suite's "Excel - Daten" document as text.
QString suiteDocument(Fixture &f)
{
    stXMLarchive::MXmlArchive xml = stXMLarchive::MXmlArchive::OpenForSave(u"ExportDocument");
    f.vorlage->toXML(Fixture::dataDef(), xml);
    return xml.ToString();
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
        benchmark::DoNotOptimize(suiteDocument(f));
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

void element(pugi::xml_node parent, const char *name, int value)
{
    parent.append_child(name).text() = value;
}

// The anchor: the value lines split by hand, the same document by pugixml,
// the column widths measured as the suite measures them.
void BM_DirectLoop(benchmark::State &state)
{
    Fixture &f = fixture();
    const int cols = Cells + 1;
    const QFontMetrics metrics(QFont(QStringLiteral("Verdana"), 10));
    std::string out;
    for (auto _ : state) {
        std::vector<int> widths(std::size_t(cols), -1);
        const auto measured = [&](int column, const QString &text) {
            widths[std::size_t(column)]
                = std::max(widths[std::size_t(column)], metrics.horizontalAdvance(text) + 10);
            return text.toStdString();
        };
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
        cell(cells, measured(0, QStringLiteral("Raum")), 1, 0x00FFFF, 1);
        for (int c = 0; c < Cells; ++c)
            cell(cells, measured(c + 1, QStringLiteral("Feld %1").arg(c)), 1, 0x00FFFF, 1);
        for (const MStructure *room : f.root->getChildren()) {
            cell(cells, measured(0, room->Title), 1, 0xFFFFFF, 1);
            const QString text = room->getProperty(Layout).svalue;
            int column = 1;
            for (const QString &line : text.split(QStringLiteral("\r\n"))) {
                const qsizetype bar = line.indexOf(u'|');
                cell(cells, measured(column++, line.mid(bar + 1, line.size() - bar - 2)), 1, 0xFFFFFF, 1);
            }
        }
        for (int c = 0; c < cols; ++c)
            emptyCell(cells);
        const int rows = 1 + Rooms + 1 + 2;
        element(sheet, "RowCount", rows);
        element(sheet, "ColCount", cols);
        pugi::xml_node heights = sheet.append_child("RowHeights");
        for (int r = 0; r < rows; ++r)
            element(heights, "int", 30);
        pugi::xml_node columnWidths = sheet.append_child("ColWidths");
        for (int w : widths)
            element(columnWidths, "int", w);
        pugi::xml_node fonts = root.append_child("Fonts");
        for (const auto &[size, color, bold, underlined] :
            {std::tuple {12, 0, true, false}, {10, 0, false, false}, {10, 16711680, false, true}}) {
            pugi::xml_node font = fonts.append_child("MFont");
            font.append_child("Name").text() = "Verdana";
            element(font, "Size", size);
            element(font, "Color", color);
            font.append_child("Bold").text() = bold ? "true" : "false";
            font.append_child("Italic").text() = "false";
            font.append_child("Underlined").text() = underlined ? "true" : "false";
        }
        out.clear();
        struct Writer : pugi::xml_writer
        {
            std::string *s;
            void write(const void *data, size_t size) override
            {
                s->append(static_cast<const char *>(data), size);
            }
        } writer;
        writer.s = &out;
        doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration);
        benchmark::DoNotOptimize(out);
    }
    if (QString::fromStdString(out) != suiteDocument(f))
        state.SkipWithError("the anchor's document differs from the suite's");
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

// The sheet of the fixture's document as plain records, read once outside
// any timing: what Export2 hands to libxlsxwriter.
struct SheetCells
{
    struct Cell
    {
        lxw_row_t row;
        lxw_col_t col;
        std::string text;
        int format; // 0 title, 1 column heads, 2 values and empty cells
        lxw_col_t mergedTo;
    };
    std::vector<Cell> cells;
    std::vector<std::uint32_t> colWidths, rowHeights;

    explicit SheetCells(const QString &document)
    {
        pugi::xml_document doc;
        doc.load_file(document.toStdString().c_str());
        const pugi::xml_node sheet = doc.child("ExportDocument").child("Sheets").child("MSheet");
        const int colCount = sheet.child("ColCount").text().as_int();
        for (pugi::xml_node w : sheet.child("ColWidths").children("int"))
            colWidths.push_back(w.text().as_uint());
        for (pugi::xml_node h : sheet.child("RowHeights").children("int"))
            rowHeights.push_back(h.text().as_uint());
        int index = 0;
        for (pugi::xml_node c : sheet.child("Cells").children("CellData")) {
            const auto row = lxw_row_t(index / colCount);
            const auto col = lxw_col_t(index % colCount);
            ++index;
            const pugi::xml_node value = c.child("Value");
            const int font = value.child("FontRef").text().as_int();
            const int format = font == 0 ? 0 : c.child("Background").text().as_int() == 0xFFFFFF ? 2 : 1;
            const auto mergedTo = lxw_col_t(col + c.child("MergedCols").text().as_int() - 1);
            cells.push_back({row, col, value.child("Text").text().get(), value ? format : 0, mergedTo});
        }
    }
};

// The anchor: the same cells, formats, widths and heights written by
// libxlsxwriter from memory.
void BM_XlsxwriterDirect(benchmark::State &state)
{
    Fixture &f = fixture();
    const std::string target = f.dir.filePath(QStringLiteral("direct.xlsx")).toStdString();
    const SheetCells sheet(f.document);
    for (auto _ : state) {
        lxw_workbook *wb = workbook_new(target.c_str());
        lxw_worksheet *ws = workbook_add_worksheet(wb, "Haus Müller");
        lxw_format *formats[3];
        for (int i = 0; i < 3; ++i) {
            lxw_format *format = formats[i] = workbook_add_format(wb);
            format_set_font_name(format, "Verdana");
            format_set_font_size(format, i == 0 ? 12 : 10);
            format_set_font_color(format, 0);
            if (i == 0)
                format_set_bold(format);
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, i == 1 ? 0xFFFF00 : 0xFFFFFF);
            format_set_align(format, LXW_ALIGN_LEFT);
            format_set_align(format, LXW_ALIGN_VERTICAL_BOTTOM);
        }
        for (std::size_t c = 0; c < sheet.colWidths.size(); ++c)
            worksheet_set_column_pixels(ws, lxw_col_t(c), lxw_col_t(c), sheet.colWidths[c], nullptr);
        for (std::size_t r = 0; r < sheet.rowHeights.size(); ++r)
            worksheet_set_row_pixels(ws, lxw_row_t(r), sheet.rowHeights[r], nullptr);
        for (const SheetCells::Cell &c : sheet.cells) {
            lxw_format *format = formats[c.format];
            if (c.mergedTo > c.col)
                worksheet_merge_range(ws, c.row, c.col, c.row, c.mergedTo, "", format);
            if (c.text.empty())
                worksheet_write_blank(ws, c.row, c.col, format);
            else
                worksheet_write_string(ws, c.row, c.col, c.text.c_str(), format);
        }
        workbook_close(wb);
    }
}

BENCHMARK(BM_CheckAndDataExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XlsxwriterDirect)->Unit(benchmark::kMillisecond);

} // namespace
