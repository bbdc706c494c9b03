#include "platform/spreadsheet/Workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <archive.h>
#include <archive_entry.h>
#include <pugixml.hpp>
#include <xlsxwriter.h>

#include <algorithm>
#include <string>

namespace spreadsheet {

QString CellName(int row, int column)
{
    QString letters;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

bool ParseCellName(const QString &name, int &row, int &column)
{
    int c = 0;
    qsizetype i = 0;
    const QString text = name.trimmed().toUpper().remove(u'$');
    while (i < text.size() && text[i] >= u'A' && text[i] <= u'Z')
        c = c * 26 + (text[i++].unicode() - u'A' + 1);
    bool ok = false;
    const int r = text.mid(i).toInt(&ok);
    if (i == 0 || !ok || r < 1 || c < 1)
        return false;
    row = r - 1;
    column = c - 1;
    return true;
}

// ---- the link's workbook ----------------------------------------------------

bool MWorkbookSpreadsheet::SetActiveCellValue(const QVariant &value)
{
    active().Value = value;
    return true;
}

bool MWorkbookSpreadsheet::AddActiveCellComment(const QString &text)
{
    MCell &cell = active();
    if (cell.HasComment)
        return false;
    cell.Comment = text;
    cell.HasComment = true;
    cell.CommentVisible = true;
    return true;
}

void MWorkbookSpreadsheet::ClearSelectionComments()
{
    MCell &cell = active();
    cell.Comment.clear();
    cell.HasComment = false;
}

void MWorkbookSpreadsheet::HideActiveCellComment()
{
    active().CommentVisible = false;
}

void MWorkbookSpreadsheet::ActivateCellBelow()
{
    ++ActiveRow;
}

bool MWorkbookSpreadsheet::ActiveCellComment(QString &text) const
{
    const auto found = Cells.find({ActiveRow, ActiveColumn});
    if (found == Cells.end() || !found->second.HasComment)
        return false;
    text = found->second.Comment;
    return true;
}

namespace {

// A comment box large enough for its text at the default font.
void sizeToText(const QString &text, lxw_comment_options &options)
{
    const QStringList lines = text.split(u'\n');
    qsizetype widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, line.size());
    options.width = std::uint16_t(std::clamp<qsizetype>(widest * 6 + 12, 128, 1200));
    options.height = std::uint16_t(std::clamp<qsizetype>(lines.size() * 14 + 12, 74, 1200));
}

} // namespace

bool MWorkbookSpreadsheet::Save(QString *error) const
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QFileInfo target(m_fileName);
    if (!QDir().mkpath(target.absolutePath()))
        return fail(QStringLiteral("the folder cannot be created"));
    QString partName;
    {
        QTemporaryFile part(target.absolutePath() + QStringLiteral("/.~XXXXXX.xlsx"));
        part.setAutoRemove(false);
        if (!part.open())
            return fail(part.errorString());
        partName = part.fileName();
    }
    const QByteArray partPath = QFile::encodeName(partName);
    lxw_workbook *workbook = workbook_new(partPath.constData());
    if (!workbook) {
        QFile::remove(partName);
        return fail(QStringLiteral("the workbook cannot be created"));
    }
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_error result = sheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    for (const auto &[pos, cell] : Cells) {
        if (result != LXW_NO_ERROR)
            break;
        const lxw_row_t row = lxw_row_t(pos.first);
        const lxw_col_t col = lxw_col_t(pos.second);
        if (cell.Value.typeId() == QMetaType::Double || cell.Value.typeId() == QMetaType::Int)
            result = worksheet_write_number(sheet, row, col, cell.Value.toDouble(), nullptr);
        else if (cell.Value.isValid() && !cell.Value.toString().isEmpty())
            result = worksheet_write_string(
                sheet, row, col, cell.Value.toString().toUtf8().constData(), nullptr);
        if (result == LXW_NO_ERROR && cell.HasComment) {
            lxw_comment_options options {};
            options.visible = cell.CommentVisible ? LXW_COMMENT_DISPLAY_VISIBLE : LXW_COMMENT_DISPLAY_HIDDEN;
            sizeToText(cell.Comment, options);
            result
                = worksheet_write_comment_opt(sheet, row, col, cell.Comment.toUtf8().constData(), &options);
        }
    }
    if (sheet)
        worksheet_set_selection(sheet, lxw_row_t(ActiveRow), lxw_col_t(ActiveColumn), lxw_row_t(ActiveRow),
            lxw_col_t(ActiveColumn));
    const lxw_error closed = workbook_close(workbook);
    if (result != LXW_NO_ERROR || closed != LXW_NO_ERROR) {
        QFile::remove(partName);
        return fail(QString::fromUtf8(lxw_strerror(result != LXW_NO_ERROR ? result : closed)));
    }
    // rename(2) replaces the previous file in one step.
    if (std::rename(partPath.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        QFile::remove(partName);
        return fail(QStringLiteral("the workbook cannot be moved into place"));
    }
    return true;
}

// ---- reading a saved workbook ---------------------------------------------------

namespace {

using Entries = std::map<std::string, std::string>;

bool readEntries(const QString &fileName, Entries &entries)
{
    archive *a = archive_read_new();
    archive_read_support_format_zip(a);
    const QByteArray name = QFile::encodeName(fileName);
    bool ok = archive_read_open_filename(a, name.constData(), 1 << 16) == ARCHIVE_OK;
    archive_entry *entry = nullptr;
    while (ok && archive_read_next_header(a, &entry) == ARCHIVE_OK) {
        std::string data;
        char buffer[1 << 14];
        la_ssize_t n = 0;
        while ((n = archive_read_data(a, buffer, sizeof buffer)) > 0)
            data.append(buffer, std::size_t(n));
        if (n < 0)
            ok = false;
        entries[archive_entry_pathname(entry)] = std::move(data);
    }
    archive_read_free(a);
    return ok && !entries.empty();
}

bool parse(const Entries &entries, const std::string &name, pugi::xml_document &doc)
{
    const auto found = entries.find(name);
    return found != entries.end() && doc.load_buffer(found->second.data(), found->second.size());
}

// A relationship's target as an entry name, from the folder of its source.
std::string resolveTarget(const std::string &folder, std::string target)
{
    if (!target.empty() && target.front() == '/')
        return target.substr(1);
    std::string base = folder;
    while (target.rfind("../", 0) == 0) {
        target.erase(0, 3);
        const auto slash = base.find_last_of('/', base.size() >= 2 ? base.size() - 2 : 0);
        base = slash == std::string::npos ? std::string() : base.substr(0, slash + 1);
    }
    return base + target;
}

// Relationship ID to entry name, of the part's relationships.
std::map<std::string, std::pair<std::string, std::string>> relationships(
    const Entries &entries, const std::string &part)
{
    std::map<std::string, std::pair<std::string, std::string>> result;
    const auto slash = part.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    pugi::xml_document doc;
    if (!parse(entries, folder + "_rels/" + file + ".rels", doc))
        return result;
    for (pugi::xml_node r : doc.child("Relationships").children("Relationship"))
        result[r.attribute("Id").value()]
            = {resolveTarget(folder, r.attribute("Target").value()), r.attribute("Type").value()};
    return result;
}

// The text of a shared string or comment: its t elements, runs included.
QString richText(pugi::xml_node node)
{
    QString text;
    for (const pugi::xpath_node &t : node.select_nodes(".//*[local-name()='t']"))
        text += QString::fromUtf8(t.node().text().get());
    return text;
}

} // namespace

MWorkbookContents ReadWorkbook(const QString &fileName)
{
    MWorkbookContents contents;
    Entries entries;
    if (!readEntries(fileName, entries))
        return contents;
    pugi::xml_document book;
    if (!parse(entries, "xl/workbook.xml", book))
        return contents;
    const pugi::xml_node workbook = book.child("workbook");
    const int activeTab = workbook.child("bookViews").child("workbookView").attribute("activeTab").as_int(0);
    int index = 0;
    std::string sheetId;
    for (pugi::xml_node sheet : workbook.child("sheets").children("sheet")) {
        if (index++ == activeTab)
            sheetId = sheet.attribute("r:id").value();
    }
    const auto bookRels = relationships(entries, "xl/workbook.xml");
    const auto sheetRel = bookRels.find(sheetId);
    pugi::xml_document sheetDoc;
    if (sheetRel == bookRels.end() || !parse(entries, sheetRel->second.first, sheetDoc))
        return contents;

    std::vector<QString> shared;
    for (const auto &[id, rel] : bookRels) {
        pugi::xml_document strings;
        if (rel.second.ends_with("/sharedStrings") && parse(entries, rel.first, strings))
            for (pugi::xml_node si : strings.child("sst").children("si"))
                shared.push_back(richText(si));
    }

    const pugi::xml_node worksheet = sheetDoc.child("worksheet");
    const QString active = QString::fromUtf8(
        worksheet.child("sheetViews").child("sheetView").child("selection").attribute("activeCell").value());
    if (!active.isEmpty())
        ParseCellName(active, contents.ActiveRow, contents.ActiveColumn);
    for (pugi::xml_node row : worksheet.child("sheetData").children("row")) {
        for (pugi::xml_node c : row.children("c")) {
            int r = 0;
            int col = 0;
            if (!ParseCellName(QString::fromUtf8(c.attribute("r").value()), r, col))
                continue;
            const std::string type = c.attribute("t").value();
            const QString v = QString::fromUtf8(c.child("v").text().get());
            MCell &cell = contents.Cells[{r, col}];
            if (type == "s") {
                const int k = v.toInt();
                cell.Value = k >= 0 && k < int(shared.size()) ? shared[std::size_t(k)] : QString();
            } else if (type == "inlineStr") {
                cell.Value = richText(c.child("is"));
            } else if (type == "str" || type == "e") {
                cell.Value = v;
            } else if (!v.isEmpty()) {
                cell.Value = v.toDouble();
            }
        }
    }
    for (const auto &[id, rel] : relationships(entries, sheetRel->second.first)) {
        pugi::xml_document comments;
        if (!rel.second.ends_with("/comments") || !parse(entries, rel.first, comments))
            continue;
        for (pugi::xml_node c : comments.child("comments").child("commentList").children("comment")) {
            int r = 0;
            int col = 0;
            if (!ParseCellName(QString::fromUtf8(c.attribute("ref").value()), r, col))
                continue;
            MCell &cell = contents.Cells[{r, col}];
            cell.Comment = richText(c.child("text"));
            cell.HasComment = true;
            cell.CommentVisible = false;
        }
    }
    // Shown comments carry x:Visible in the drawing of the notes.
    for (const auto &[id, rel] : relationships(entries, sheetRel->second.first)) {
        pugi::xml_document vml;
        if (!rel.second.ends_with("/vmlDrawing") || !parse(entries, rel.first, vml))
            continue;
        for (pugi::xpath_node n : vml.select_nodes("//*[local-name()='ClientData'][@ObjectType='Note']")) {
            const pugi::xml_node data = n.node();
            const auto child = [&](const char *name) {
                return data.find_child([name](pugi::xml_node x) {
                    const std::string_view full = x.name();
                    return full == name || full.ends_with(std::string(":") + name);
                });
            };
            const auto found
                = contents.Cells.find({child("Row").text().as_int(), child("Column").text().as_int()});
            if (found != contents.Cells.end())
                found->second.CommentVisible = bool(child("Visible"));
        }
    }
    contents.Ok = true;
    return contents;
}

} // namespace spreadsheet
