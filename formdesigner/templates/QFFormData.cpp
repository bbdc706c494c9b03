// The template manager's form data: values as node properties, the flat
// form-data file of each full save, and the export document.

#include "common/plugin/ModuleExchange.h"
#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"
#include "formdesigner/cells/CellKinds.h"
#include "formdesigner/cells/XMLExportHelper.h"
#include "formdesigner/startup/QFValues.h"
#include "formdesigner/templates/QFVorlage.h"
#include "project/tree/Structure.h"
#include "project/tree/StructureDef.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QDate>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>

#include <algorithm>

using stXMLarchive::MXmlArchive;

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("twQFVorlage", text);
}

bool allEmpty(const QStringList &lines)
{
    return std::all_of(lines.begin(), lines.end(), [](const QString &l) { return l.isEmpty(); });
}

// Nodes of the tree in display order, the root excluded.
QList<MStructure *> nodesBelow(MStructure *root)
{
    return root ? root->getAllChildrenRecursive() : QList<MStructure *>();
}

struct MSheetEntry
{
    QString name;
    QList<QStringList> rows;
};

// Reads the local design set once for the scope of a check or export.
class DesignBlocks
{
public:
    DesignBlocks(std::optional<QList<QStringList>> &blocks, twQFDesignSet &set) : m_blocks(blocks)
    {
        if (QFileInfo::exists(set.localFile()))
            m_blocks = twQFDesignSet::splitBlocks(twQFDesignSet::readLines(set.localFile()));
    }
    ~DesignBlocks() { m_blocks.reset(); }
    DesignBlocks(const DesignBlocks &) = delete;
    DesignBlocks &operator=(const DesignBlocks &) = delete;

private:
    std::optional<QList<QStringList>> &m_blocks;
};

constexpr TColor White = 0xFFFFFF;
constexpr TColor Yellow = 0x00FFFF;
} // namespace

const QUuid &twQFVorlage::CompleteGuid()
{
    static const QUuid guid(QStringLiteral("{D5234CD3-8B82-4FB8-B8D6-9198C541FC5F}"));
    return guid;
}

const QUuid &twQFVorlage::LastNodeGuid()
{
    static const QUuid guid(QStringLiteral("{7DDB483A-E984-40B9-98E8-81F2BEE4AD66}"));
    return guid;
}

void twQFVorlage::writeProperty(MStructure &node, const MProperty &prop)
{
    node.UpdateProperty(prop);
}

void twQFVorlage::writeCompleteness(MStructure &node, twGridControl &grid)
{
    MProperty complete;
    complete.Caption = QStringLiteral("complete");
    complete.ptype = MPropertyType::propInteger;
    complete.ivalue = grid.CheckMustHave() ? 1 : 0;
    complete.Guid = CompleteGuid();
    writeProperty(node, complete);
}

void twQFVorlage::SaveData(bool TabsOnly)
{
    MStructure *root = lProject ? lProject->projectRoot() : nullptr;
    QStringList flat;
    // The media files are checked in while the values are written.
    int files = 0;
    for (const auto &grid : GridControls)
        files += mediaFilesOnDisk(*grid);
    int saved = 0;
    const auto saving = [&]() {
        if (OnProgress && files > 0)
            OnProgress(tr("Daten werden gespeichert."), double(saved) / double(files));
    };
    saving();
    for (auto &grid : GridControls) {
        const QStringList lines = grid->valueToString();
        saved += mediaFilesOnDisk(*grid);
        saving();
        MStructure *node = grid->lStructureRef;
        if (allEmpty(lines)) {
            if (node) {
                MProperty complete;
                complete.Caption = QStringLiteral("complete");
                complete.ivalue = 1;
                complete.Guid = CompleteGuid();
                writeProperty(*node, complete);
            }
            continue;
        }
        flat.append(lines);
        if (!node)
            continue;
        if (root && root != node && root->find(node->Guid) != node) {
            // The tree was rebuilt: bind to the node of the same GUID.
            node = root->find(node->Guid);
            grid->lStructureRef = node;
            if (!node)
                continue;
        }
        MProperty data;
        data.Caption = QStringLiteral("QFData");
        data.ptype = MPropertyType::propString;
        data.svalue = lines.join(QStringLiteral("\r\n"));
        data.Guid = grid->lGuid;
        writeProperty(*node, data);
        writeCompleteness(*node, *grid);
    }
    if (OnProgress && files > 0)
        OnProgress(QString(), 2.0);
    if (TabsOnly)
        return;
    if (root && lProject) {
        if (MStructure *selected = lProject->selectedNode()) {
            MProperty last;
            last.Caption = QStringLiteral("last_node");
            last.ptype = MPropertyType::propString;
            last.svalue = GUIDToString(selected->Guid);
            last.Guid = LastNodeGuid();
            writeProperty(*root, last);
        }
    }
    const QString folder = CreateUniqueTempFolder();
    if (root && lProject)
        lProject->writeProject(root);
    if (folder.isEmpty())
        return;
    const QString file = QDir(folder).filePath(QStringLiteral("QF-Designer.xml"));
    twQFDesignSet::writeText(file, twQFDesignSet::joinLines(flat));
    lLastDataFile = file;
    QFResultValues().FormDataFile = file;
}

void twQFVorlage::LoadData(twGridControl &grid)
{
    const MStructure *node = grid.lStructureRef;
    if (node && node->HasProperty(grid.lGuid))
        grid.valueFromString(twQFDesignSet::splitLines(node->getProperty(grid.lGuid).svalue));
    fillSystemFields(grid);
}

void twQFVorlage::fillSystemFields(twGridControl &grid)
{
    if (!SystemText || !grid.lStructureRef)
        return;
    for (int i = 0; i < grid.cellCount(); ++i)
        if (auto *edit = dynamic_cast<twCellElementEdit *>(grid.cell(i)); edit && !edit->SystemType().isEmpty())
            edit->setEditText(SystemText(edit->SystemType(), grid.lStructureRef));
}

void twQFVorlage::LoadData()
{
    for (auto &grid : GridControls)
        LoadData(*grid);
    MStructure *root = lProject ? lProject->projectRoot() : nullptr;
    if (!root || !root->HasProperty(LastNodeGuid()))
        return;
    const QUuid guid = QUuid::fromString(root->getProperty(LastNodeGuid()).svalue.trimmed());
    MStructure *node = guid.isNull() ? nullptr : root->find(guid);
    if (!node)
        return;
    lProject->selectNode(node);
    if (OnRefreshTabsAfterNodeSelect)
        OnRefreshTabsAfterNodeSelect(node);
}

std::unique_ptr<twGridControl> twQFVorlage::temporaryGrid(MStructure *node, bool laidOut)
{
    const QString mainType = mainTypeText(node->Type_());
    if (mainType.isEmpty())
        return nullptr;
    auto grid = std::make_unique<twGridControl>();
    grid->lName = tabNameOf(node);
    grid->lParentName = node->Parent ? tabNameOf(node->Parent) : QString();
    grid->lStructureElemMainType = mainType;
    grid->lStructureElemType = typeNameOf(node);
    grid->lStructureRef = node;
    if (lBlocks) {
        for (const QStringList &block : *lBlocks)
            if (laidOut)
                lDesignSet->LoadDesign(*grid, block, false, false);
            else
                lDesignSet->applyDesign(*grid, block, false, false);
    } else {
        LoadDesign(*grid, QString(), false, false);
    }
    LoadData(*grid);
    return grid;
}

void twQFVorlage::CheckMustHaveProperties()
{
    MStructure *root = lProject ? lProject->projectRoot() : nullptr;
    const DesignBlocks blocks(lBlocks, *lDesignSet);
    for (MStructure *node : nodesBelow(root)) {
        if (node->HasProperty(CompleteGuid()))
            continue;
        if (const auto grid = temporaryGrid(node, false))
            writeCompleteness(*node, *grid);
    }
}

// Export.

int twQFVorlage::mediaFilesOnDisk(const twGridControl &grid)
{
    int n = 0;
    for (int i = 0; i < grid.cellCount(); ++i)
        if (const auto *media = dynamic_cast<const twCellElementMultimedia *>(grid.cell(i)))
            n += !media->Filename().Filename.isEmpty() && QFileInfo::exists(media->Filename().Filename) ? 1 : 0;
    return n;
}

void twQFVorlage::progress(int done, int total)
{
    if (OnProgress)
        OnProgress(tr("Daten werden exportiert..."), total > 0 ? double(done) / double(total) : 0.0);
}

void twQFVorlage::exportXMLNode(MStructure *node, MXmlArchive &xml)
{
    const auto grid = temporaryGrid(node);
    const bool element = grid && node->Definition;
    if (element) {
        xml.writeElemOpen(node->Definition->GetXMLTag());
        xml.WriteCDataAttrib(u"name", node->Title);
        grid->toXML(xml, MQFExportType_::exportXMLFile, lExportSettings);
    }
    for (MStructure *child : node->getChildren())
        exportXMLNode(child, xml);
    if (element)
        xml.writeElemClose();
}

void twQFVorlage::writeHeaderAttributes(MXmlArchive &xml)
{
    MXMLExportHelper::writeAttribXML(xml, QStringLiteral("Editor"), lProjectEditor);
    if (lProject && lProject->projectRoot())
        MXMLExportHelper::writeAttribXML(xml, QStringLiteral("CreationDate"), lProject->creationDate());
}

void twQFVorlage::exportExcelWithControls(const MQFExportDef &def, MXmlArchive &xml)
{
    writeHeaderAttributes(xml);
    xml.writeElemOpen(u"Sheets");
    MStructure *root = lProject ? lProject->projectRoot() : nullptr;
    if (def.CompleteProject && root) {
        const QList<MStructure *> nodes = nodesBelow(root);
        int done = 0;
        for (MStructure *node : nodes) {
            if (const auto grid = temporaryGrid(node); grid && grid->HasDataToExport()) {
                grid->updateGrid(false);
                grid->toXML(xml, MQFExportType_::exportExcelWithControls, lExportSettings);
            }
            progress(++done, int(nodes.size()));
        }
    } else if (twGridControl *active = GetActiveGridControl(); active && active->HasDataToExport()) {
        active->toXML(xml, MQFExportType_::exportExcelWithControls, lExportSettings);
    }
    xml.writeElemClose();
    xml.writeElemOpen(u"Fonts");
    const MQFFont text = GetFontText();
    const MQFFont headline = GetFontHeadline();
    MXMLExportHelper::addFont(text.Name, text.Size, text.Color, text.Bold, text.Italic, text.Underline, xml);
    MXMLExportHelper::addFont(headline.Name, headline.Size, headline.Color, headline.Bold, headline.Italic,
        headline.Underline, xml);
    MXMLExportHelper::addFont(text.Name, text.Size, 0xFF0000, false, false, true, xml);
    xml.writeElemClose();
}

void twQFVorlage::exportExcelData(const MQFExportDef &def, MXmlArchive &xml)
{
    MStructure *root = lProject ? lProject->projectRoot() : nullptr;
    QList<MSheetEntry> entries;
    int done = 0;
    const int total = root ? int(nodesBelow(root).size()) : 0;
    // Adds the nodes of a definition kind and user type below start (start
    // itself included when takeStart).
    const auto collect
        = [&](const MStructureDef &definition, int userType, const QList<MStructure *> &nodes) {
              bool first = true;
              for (MStructure *node : nodes) {
                  const MStructureDef *nd = node->Definition;
                  if (!nd || !nd->Visible() || nd->Type_ == ProjectStructureElemType::project
                      || nd->Type_ != definition.Type_)
                      continue;
                  if (std::max(node->CategoryID, 0) != userType)
                      continue;
                  const auto grid = temporaryGrid(node, false);
                  if (!grid)
                      continue;
                  if (first) {
                      const QString typeName = userType < definition.UserTypes.size()
                          ? definition.UserTypes.at(userType).name
                          : twGridControl::standardTypeText();
                      entries.append({definition.Title + QStringLiteral(" - ") + typeName, {}});
                  }
                  grid->DoExport(
                      MQFExportType_::exportExcelData, entries.last().rows, first, node, lExportSettings);
                  first = false;
                  progress(++done, total);
              }
          };
    if (def.CompleteProject && root) {
        const QList<MStructure *> nodes = nodesBelow(root);
        QList<const MStructureDef *> definitions;
        const std::function<void(const MStructureDef &)> walk = [&](const MStructureDef &d) {
            definitions.append(&d);
            for (const auto &child : d.lChildren)
                walk(*child);
        };
        if (root->Definition)
            for (const auto &child : root->Definition->lChildren)
                walk(*child);
        for (const MStructureDef *definition : definitions)
            for (int u = 0; u < std::max<int>(1, int(definition->UserTypes.size())); ++u)
                collect(*definition, u, nodes);
    } else if (twGridControl *active = GetActiveGridControl(); active && active->lStructureRef) {
        MStructure *node = active->lStructureRef;
        if (node->Definition) {
            QList<MStructure *> nodes {node};
            nodes.append(node->getAllChildrenRecursive());
            collect(*node->Definition, std::max(node->CategoryID, 0), nodes);
        }
    }

    writeHeaderAttributes(xml);
    const QString projectName
        = lProject && root && !lProject->projectName().isEmpty() ? lProject->projectName() : tr("unbekannt");
    const auto writeSheet = [&](const QString &name, const QList<MSheetEntry> &sheetEntries, bool titleRow) {
        int colCount = 0;
        for (const MSheetEntry &entry : sheetEntries)
            for (const QStringList &row : entry.rows)
                colCount = std::max(colCount, int(row.size()));
        colCount = std::max(colCount, 1);
        const QFontMetrics metrics(QFont(QStringLiteral("Verdana"), 10));
        QList<int> widths;
        for (int c = 0; c < colCount; ++c) {
            int widest = -1;
            for (const MSheetEntry &entry : sheetEntries)
                for (const QStringList &row : entry.rows) {
                    if (c >= row.size())
                        continue;
                    QString text = row.at(c);
                    if (text.startsWith(u"HREF:"))
                        text = text.mid(text.indexOf(u'|') + 1);
                    widest = std::max(widest, metrics.horizontalAdvance(text) + 10);
                }
            widths.append(widest < 0 ? 50 : (widest <= 0 ? 10 : widest));
        }
        const auto emptyRow = [&]() {
            for (int c = 0; c < colCount; ++c)
                MXMLExportHelper::addEmptyCell(xml);
        };
        const auto mergedRow = [&](const QString &text) {
            MXMLExportHelper::addTextCell(text, 0, White, 1, colCount, xml);
            for (int c = 1; c < colCount; ++c)
                MXMLExportHelper::addEmptyCell(xml);
        };
        xml.writeElemOpen(u"MSheet");
        MXMLExportHelper::writeAttribXML(xml, QStringLiteral("Name"), name);
        xml.writeElemOpen(u"Cells");
        if (titleRow) {
            mergedRow(tr("Projekt") + QStringLiteral(": ") + projectName);
            emptyRow();
        }
        int rowCount = 1;
        for (const MSheetEntry &entry : sheetEntries) {
            mergedRow(entry.name);
            for (int r = 0; r < entry.rows.size(); ++r) {
                const QStringList &row = entry.rows.at(r);
                for (int c = 0; c < colCount; ++c) {
                    if (c < row.size())
                        MXMLExportHelper::addTextCell(row.at(c), 1, r == 0 ? Yellow : White, 1, 1, xml);
                    else
                        MXMLExportHelper::addEmptyCell(xml);
                }
            }
            emptyRow();
            rowCount += int(entry.rows.size()) + 2;
        }
        xml.writeElemClose();
        MXMLExportHelper::writeAttribXML(xml, QStringLiteral("RowCount"), QString::number(rowCount));
        MXMLExportHelper::writeAttribXML(xml, QStringLiteral("ColCount"), QString::number(colCount));
        xml.writeElemOpen(u"RowHeights");
        for (int r = 0; r < rowCount; ++r)
            MXMLExportHelper::writeAttribXML(xml, QStringLiteral("int"), QStringLiteral("30"));
        xml.writeElemClose();
        xml.writeElemOpen(u"ColWidths");
        for (int w : widths)
            MXMLExportHelper::writeAttribXML(xml, QStringLiteral("int"), QString::number(w));
        xml.writeElemClose();
        xml.writeElemClose();
    };
    xml.writeElemOpen(u"Sheets");
    if (def.InOneSheet)
        writeSheet(projectName, entries, true);
    else
        for (const MSheetEntry &entry : entries)
            writeSheet(entry.name, {entry}, false);
    xml.writeElemClose();
    xml.writeElemOpen(u"Fonts");
    MXMLExportHelper::addFont(QStringLiteral("Verdana"), 12, 0, true, false, false, xml);
    MXMLExportHelper::addFont(QStringLiteral("Verdana"), 10, 0, false, false, false, xml);
    MXMLExportHelper::addFont(QStringLiteral("Verdana"), 10, 0xFF0000, false, false, true, xml);
    xml.writeElemClose();
    if (OnProgress)
        OnProgress(QString(), 2.0);
}

void twQFVorlage::toXML(const MQFExportDef &ExportType, MXmlArchive &xml)
{
    const DesignBlocks blocks(lBlocks, *lDesignSet);
    switch (ExportType.Typ) {
    case MQFExportType_::exportXMLFile: {
        MStructure *root = lProject ? lProject->projectRoot() : nullptr;
        if (ExportType.CompleteProject && root) {
            for (MStructure *child : root->getChildren())
                exportXMLNode(child, xml);
        } else if (twGridControl *active = GetActiveGridControl(); active && active->lStructureRef) {
            MStructure *node = active->lStructureRef;
            if (node->Definition) {
                xml.writeElemOpen(node->Definition->GetXMLTag());
                xml.WriteCDataAttrib(u"name", node->Title);
                active->toXML(xml, MQFExportType_::exportXMLFile, lExportSettings);
                xml.writeElemClose();
            }
        }
        break;
    }
    case MQFExportType_::exportExcelWithControls:
        exportExcelWithControls(ExportType, xml);
        break;
    case MQFExportType_::exportExcelData:
        exportExcelData(ExportType, xml);
        break;
    }
}

QString twQFVorlage::nodePath(const MStructure *node) const
{
    const QString project = lProject ? lProject->projectName() : QString();
    QStringList parts;
    for (const MStructure *n = node; n; n = n->Parent)
        parts.prepend(n->Parent || project.isEmpty() ? n->Title : project);
    return parts.join(QStringLiteral(" - "));
}

MQFPrintDocument twQFVorlage::printDocument(MStructure *node, bool withChildren)
{
    MQFPrintDocument document;
    const QString project = lProject ? lProject->projectName() : QString();
    document.title = tr("Sachdaten") + (project.isEmpty() ? QString() : QStringLiteral(" - ") + project);
    document.subtitle = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    if (!node)
        return document;
    QList<MStructure *> nodes {node};
    if (withChildren)
        nodes.append(node->getAllChildrenRecursive());
    MCellExportSettings texts = lExportSettings;
    texts.ExcelExportDataStrings = true; // the chosen entries' texts
    texts.ExportDataSeparator = QStringLiteral(", ");
    texts.ExportPath.clear();
    const DesignBlocks blocks(lBlocks, *lDesignSet);
    for (MStructure *n : nodes) {
        if (n->Definition && n->Definition->state == MStructureState::stateInvisible)
            continue;
        const auto grid = temporaryGrid(n);
        if (!grid || grid->cellCount() == 0)
            continue;
        grid->sortElementList();
        MQFPrintSection section;
        section.title = nodePath(n);
        for (int i = 0; i < grid->cellCount(); ++i) {
            const twCellElement *cell = grid->cell(i);
            switch (cell->CellType()) {
            case twQFTyp::qftypUeberschrift:
                section.rows.append({cell->Name(), QString(), true});
                break;
            case twQFTyp::qftypLeerzeile:
            case twQFTyp::qftypNone:
                break;
            case twQFTyp::qftypMultimedia: {
                const auto *media = static_cast<const twCellElementMultimedia *>(cell);
                const MMultimediaFile &file = media->Filename();
                QString value = file.Caption;
                if (!file.Filename.isEmpty())
                    value += (value.isEmpty() ? QString() : QStringLiteral(" "))
                        + u'(' + QFileInfo(file.Filename).fileName() + u')';
                section.rows.append({cell->Name(), value.isEmpty() ? tr("<leer>") : value, false});
                break;
            }
            default:
                section.rows.append({cell->Name(), cell->ExportToString(texts), false});
            }
        }
        document.sections.append(section);
    }
    return document;
}
