#include "tools/export2/ExportWorkbook.h"

#include <pugixml.hpp>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Export2 {
namespace {

struct Font
{
    std::string name = "Verdana";
    int size = 10;
    long color = 0; // Windows colour value
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

long toLong(const char *text, long fallback)
{
    if (!text || !*text)
        return fallback;
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end && *end == '\0' ? value : fallback;
}

std::string childText(const pugi::xml_node &node, const char *name)
{
    return node.child(name).text().get();
}

long childLong(const pugi::xml_node &node, const char *name, long fallback)
{
    return toLong(node.child(name).text().get(), fallback);
}

// Windows colours hold blue in the high byte; the workbook wants RGB.
lxw_color_t rgbOfWindowsColor(long value)
{
    const unsigned long v = static_cast<unsigned long>(value) & 0xFFFFFFUL;
    return static_cast<lxw_color_t>(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF));
}

std::vector<Font> readFonts(const pugi::xml_node &doc)
{
    std::vector<Font> fonts;
    for (const pugi::xml_node &f : doc.child("Fonts").children("MFont")) {
        Font font;
        const std::string name = childText(f, "Name");
        if (!name.empty())
            font.name = name;
        font.size = static_cast<int>(childLong(f, "Size", 10));
        font.color = childLong(f, "Color", 0);
        font.bold = childText(f, "Bold") == "true";
        font.italic = childText(f, "Italic") == "true";
        font.underline = childText(f, "Underlined") == "true";
        fonts.push_back(font);
    }
    return fonts;
}

// Formats are made once per font, fill and wrap.
class Formats
{
public:
    Formats(lxw_workbook *workbook, std::vector<Font> fonts) : m_workbook(workbook), m_fonts(std::move(fonts))
    {
    }

    lxw_format *get(long fontRef, long background, bool wrap)
    {
        const auto key = std::make_tuple(fontRef, background, wrap);
        const auto found = m_cache.find(key);
        if (found != m_cache.end())
            return found->second;
        lxw_format *format = workbook_add_format(m_workbook);
        if (fontRef >= 0 && fontRef < static_cast<long>(m_fonts.size())) {
            const Font &font = m_fonts[static_cast<std::size_t>(fontRef)];
            format_set_font_name(format, font.name.c_str());
            format_set_font_size(format, font.size > 0 ? font.size : 10);
            format_set_font_color(format, rgbOfWindowsColor(font.color));
            if (font.bold)
                format_set_bold(format);
            if (font.italic)
                format_set_italic(format);
            if (font.underline)
                format_set_underline(format, LXW_UNDERLINE_SINGLE);
        }
        if (background >= 0) {
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, rgbOfWindowsColor(background));
        }
        format_set_align(format, LXW_ALIGN_LEFT);
        format_set_align(format, LXW_ALIGN_VERTICAL_BOTTOM);
        if (wrap)
            format_set_text_wrap(format);
        m_cache.emplace(key, format);
        return format;
    }

private:
    lxw_workbook *m_workbook;
    std::vector<Font> m_fonts;
    std::map<std::tuple<long, long, bool>, lxw_format *> m_cache;
};

// What one cell element holds, gathered in a single pass over its children
// (documents have thousands of cells; repeated lookups by name add up).
struct CellFields
{
    long background = -1;
    long mergedRows = 1;
    long mergedCols = 1;
    pugi::xml_node value;
    pugi::xml_node labels, checkboxes, radiobuttons, comboboxes, edits;
    // Point into the document, which outlives the fields.
    const char *valueType = "";
    const char *text = "";
    const char *formula = "";
    long fontRef = 0;

    explicit CellFields(const pugi::xml_node &cell)
    {
        for (const pugi::xml_node &child : cell.children()) {
            const char *name = child.name();
            if (*name == 'A' || *name == 'I')
                continue; // "Align", "Images": not read
            if (!std::strcmp(name, "Background"))
                background = toLong(child.child_value(), -1);
            else if (!std::strcmp(name, "MergedRows"))
                mergedRows = std::max(1L, toLong(child.child_value(), 1));
            else if (!std::strcmp(name, "MergedCols"))
                mergedCols = std::max(1L, toLong(child.child_value(), 1));
            else if (!std::strcmp(name, "Value"))
                value = child;
            else if (!child.first_child())
                continue; // an empty list
            else if (!std::strcmp(name, "Labels"))
                labels = child;
            else if (!std::strcmp(name, "Checkboxes"))
                checkboxes = child;
            else if (!std::strcmp(name, "Radiobuttons"))
                radiobuttons = child;
            else if (!std::strcmp(name, "Comboboxes"))
                comboboxes = child;
            else if (!std::strcmp(name, "Edits"))
                edits = child;
        }
        for (const pugi::xml_node &field : value.children()) {
            const char *name = field.name();
            if (!std::strcmp(name, "ValueType"))
                valueType = field.text().get();
            else if (!std::strcmp(name, "Text"))
                text = field.text().get();
            else if (!std::strcmp(name, "Formula"))
                formula = field.text().get();
            else if (!std::strcmp(name, "FontRef"))
                fontRef = toLong(field.text().get(), 0);
        }
    }

    // The controls as text lines: the label, each box or button with its
    // mark, a list's chosen entry, an edit's text.
    std::vector<std::string> controlLines() const
    {
        std::vector<std::string> lines;
        if (!labels && !checkboxes && !radiobuttons && !comboboxes && !edits)
            return lines;
        for (const pugi::xml_node &label : labels.children("MLabelItem"))
            lines.push_back(childText(label, "Text"));
        for (const pugi::xml_node &list : {checkboxes, radiobuttons})
            for (const pugi::xml_node &box : list.children())
                lines.push_back(std::string(childText(box, "Checked") == "true" ? "[x] " : "[ ] ")
                    + childText(box, "Caption"));
        for (const pugi::xml_node &combo : comboboxes.children("MComboboxValue")) {
            const long selected = childLong(combo, "SelectedIndex", -1);
            long i = 0;
            for (const pugi::xml_node &item : combo.child("Items").children("string"))
                if (i++ == selected)
                    lines.push_back(item.text().get());
        }
        for (const pugi::xml_node &edit : edits.children("MEditItem"))
            lines.push_back(childText(edit, "Text"));
        return lines;
    }
};

std::string join(const std::vector<std::string> &lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i)
            text += '\n';
        text += lines[i];
    }
    return text;
}

// A name the workbook accepts: at most 31 characters, none of []:*?/\,
// unique in the workbook (compared as written).
std::string sheetName(std::string name, std::set<std::string> &used)
{
    for (char &c : name)
        if (std::string_view("[]:*?/\\").find(c) != std::string_view::npos)
            c = '_';
    if (name.empty())
        name = "Sheet";
    const auto cut = [](const std::string &text, std::size_t max) {
        // Cut on a UTF-8 character boundary, counting characters.
        std::size_t chars = 0;
        std::size_t i = 0;
        while (i < text.size()) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if ((c & 0xC0) != 0x80) {
                if (chars == max)
                    break;
                ++chars;
            }
            ++i;
        }
        return text.substr(0, i);
    };
    std::string candidate = cut(name, 31);
    for (int n = 2; used.count(candidate); ++n) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        candidate = cut(name, 31 - suffix.size()) + suffix;
    }
    used.insert(candidate);
    return candidate;
}

// A file's link as the workbook keeps it: relative to the workbook's folder
// with "/" between the parts, so that it still opens when the workbook and
// its files move together. Export documents may name files with "\".
std::string linkTarget(const std::string &path, const std::string &workbookPath)
{
    if (path.find("://") != std::string::npos || path.rfind("mailto:", 0) == 0)
        return path;
    std::string generic = path;
    std::replace(generic.begin(), generic.end(), '\\', '/');
    const std::filesystem::path file(generic);
    std::filesystem::path relative = file;
    if (file.is_absolute()) {
        const std::filesystem::path folder
            = std::filesystem::absolute(std::filesystem::path(workbookPath)).parent_path();
        relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
        if (relative.empty())
            return "file://" + file.generic_string();
    }
    // Without a scheme the library keeps the text as it is (escaped); its
    // "external:" form would turn every "/" into "\".
    return relative.generic_string();
}

bool writeSheet(lxw_workbook *workbook, const std::string &workbookPath, Formats &formats,
    const pugi::xml_node &sheet, std::set<std::string> &used, std::string &error)
{
    lxw_worksheet *ws = workbook_add_worksheet(workbook, sheetName(childText(sheet, "Name"), used).c_str());
    if (!ws) {
        error = "cannot add a worksheet";
        return false;
    }
    const long colCount = std::max(1L, childLong(sheet, "ColCount", 1));
    long c = 0;
    for (const pugi::xml_node &w : sheet.child("ColWidths").children("int")) {
        const long pixels = toLong(w.text().get(), 64);
        worksheet_set_column_pixels(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
            static_cast<uint32_t>(std::max(1L, pixels)), nullptr);
        ++c;
    }
    long r = 0;
    for (const pugi::xml_node &h : sheet.child("RowHeights").children("int")) {
        const long pixels = toLong(h.text().get(), 20);
        worksheet_set_row_pixels(
            ws, static_cast<lxw_row_t>(r), static_cast<uint32_t>(std::max(1L, pixels)), nullptr);
        ++r;
    }
    // Cells stand row by row, colCount to a row; rows come from the cells.
    long index = 0;
    for (const pugi::xml_node &cell : sheet.child("Cells").children("CellData")) {
        const auto row = static_cast<lxw_row_t>(index / colCount);
        const auto col = static_cast<lxw_col_t>(index % colCount);
        ++index;
        const CellFields f(cell);
        const long background = f.background;
        const long mergedRows = f.mergedRows;
        const long mergedCols = f.mergedCols;
        const bool href = !std::strcmp(f.valueType, "HREF");
        const bool valueLine = f.value && !href;
        const std::vector<std::string> controls = f.controlLines();
        const std::size_t lineCount = (valueLine ? 1 : 0) + controls.size();
        const long fontRef = f.fontRef;
        lxw_format *format = formats.get(fontRef, background, lineCount > 1);
        if (mergedRows > 1 || mergedCols > 1) {
            const auto lastRow = static_cast<lxw_row_t>(row + mergedRows - 1);
            const auto lastCol = static_cast<lxw_col_t>(std::min<long>(col + mergedCols - 1, colCount - 1));
            if (lastRow > row || lastCol > col)
                worksheet_merge_range(ws, row, col, lastRow, lastCol, "", format);
        }
        if (href) {
            const std::string target = linkTarget(f.formula, workbookPath);
            const char *caption = f.text;
            if (worksheet_write_url_opt(
                    ws, row, col, target.c_str(), format, *caption ? caption : nullptr, nullptr)
                != LXW_NO_ERROR)
                worksheet_write_string(ws, row, col, caption, format);
        } else if (controls.empty() && valueLine) {
            worksheet_write_string(ws, row, col, f.text, format);
        } else if (lineCount > 0) {
            std::vector<std::string> lines;
            if (valueLine)
                lines.emplace_back(f.text);
            lines.insert(lines.end(), controls.begin(), controls.end());
            worksheet_write_string(ws, row, col, join(lines).c_str(), format);
        } else if (background >= 0 && mergedRows == 1 && mergedCols == 1) {
            worksheet_write_blank(ws, row, col, format);
        }
    }
    return true;
}

} // namespace

bool convertToWorkbook(const std::string &xmlPath, const std::string &workbookPath, std::string &error)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(xmlPath.c_str());
    if (!parsed) {
        error = "cannot read " + xmlPath + ": " + parsed.description();
        return false;
    }
    const pugi::xml_node root = document.child("ExportDocument");
    if (!root) {
        error = xmlPath + " holds no export document";
        return false;
    }
    lxw_workbook *workbook = workbook_new(workbookPath.c_str());
    if (!workbook) {
        error = "cannot create " + workbookPath;
        return false;
    }
    Formats formats(workbook, readFonts(root));
    std::set<std::string> used;
    bool ok = true;
    for (const pugi::xml_node &sheet : root.child("Sheets").children("MSheet"))
        if (!writeSheet(workbook, workbookPath, formats, sheet, used, error)) {
            ok = false;
            break;
        }
    // A workbook needs one sheet.
    if (ok && used.empty())
        workbook_add_worksheet(workbook, nullptr);
    const lxw_error closed = workbook_close(workbook);
    if (ok && closed != LXW_NO_ERROR) {
        error = std::string("cannot write ") + workbookPath + ": " + lxw_strerror(closed);
        return false;
    }
    return ok;
}

} // namespace Export2
