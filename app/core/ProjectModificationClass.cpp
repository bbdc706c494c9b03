#include "app/core/ProjectModificationClass.h"

#include "app/core/ProgressF.h"
#include "app/core/Project.h"
#include "app/core/ProjectClock.h"
#include "app/core/ProjectManagement.h"
#include "app/core/QuiroActionClass.h"
#include "app/core/ShellGlobal.h"
#include "common/files/FileUtilities.h"
#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"
#include "project/tree/Structure.h"
#include "project/tree/StructureDef.h"

#include "common/records/Records.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTreeWidgetItem>

#include <memory>

using stXMLarchive::MXmlArchive;
using T = ProjectStructureElemType;

namespace {

MShellGlobal<ProjectModificationClass> g_modification;

constexpr char16_t kRoot[] = u"kvoQuiroProjectStructureConfig";

// Enters the first child `container` of the current node and its element
// `element`; false (cursor unchanged) when either is missing.
bool enter(MXmlArchive &xml, const char *container, QStringView element)
{
    const pugi::xml_node root = xml.GetCurrNode();
    const pugi::xml_node holder = root.child(container);
    if (!holder)
        return false;
    xml.SetCurrNode(holder);
    if (xml.readElemOpen(element))
        return true;
    xml.SetCurrNode(root);
    return false;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("ProjectModificationClass", text);
}

MProject *activeProject()
{
    const MProjectManagement *management = GetProjectManagement();
    return management ? management->actProject() : nullptr;
}

ProjectstructureCreateElem elem(T fromType, T toType, const char *title)
{
    return {fromType, toType, tr(title)};
}

// Structure configuration files are UTF-8, where the archive writes UTF-16
// by default. Reading takes either.
class Utf8Archive : public MXmlArchive
{
public:
    explicit Utf8Archive(MXmlArchive &&archive) : MXmlArchive(std::move(archive))
    {
        EncodingType = MTextEncoding::Utf8;
    }
};

} // namespace

bool ProjectModificationClass::LoadData(const QString &Filename, std::unique_ptr<MStructure> &root,
    std::unique_ptr<MStructureDef> &Def, QString &name, double &version, bool loadVisibility, bool loadTypes)
{
    if (!IsExistingFile(Filename))
        return false;
    try {
        bool opened = false;
        MXmlArchive xml = MXmlArchive::OpenFile(Filename, opened);
        if (!opened || !xml.readElemOpen(kRoot))
            return false;
        const pugi::xml_node top = xml.GetCurrNode();
        name = xml.read_CDATA(u"name");
        // Written "version"; files of the types editor may say "Version".
        // (The archive's readers fold names to lower case, so the second
        // spelling is looked up on the node itself.)
        QString versionText = xml.read_CDATA(u"version");
        if (versionText.isEmpty())
            versionText = QString::fromUtf8(top.child("Version").text().get());
        version = StrToFloatLenient(versionText);
        if (enter(xml, "StructureDefs", u"MStructureDef")) {
            auto loaded = std::make_unique<MStructureDef>();
            loaded->LoadFromXML(xml, loadVisibility, loadTypes);
            Def = std::move(loaded);
            xml.SetCurrNode(top);
        }
        if (enter(xml, "Structures", u"Structure")) {
            auto loaded = std::make_unique<MStructure>();
            loaded->LoadFromXML(xml);
            root = std::move(loaded);
            // Nodes write their definition's GUID: bound, they save back
            // as they were read.
            QuiroActionClass::AssignDefinitions(root.get(), Def.get());
        }
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void ProjectModificationClass::saveData(const QString &Filename, const MStructure *root,
    const MStructureDef *Def, const QString &name, double version, bool saveVisibility, bool saveTypes)
{
    Utf8Archive xml(MXmlArchive::OpenForSave(kRoot));
    xml.write_CDATA(u"name", name);
    // Two decimals with "." whatever the locale.
    xml.write_CDATA(u"version", QString::number(version, 'f', 2));
    if (Def) {
        xml.writeElemOpen(u"StructureDefs");
        Def->saveToXML(xml, saveVisibility, saveTypes);
        xml.writeElemClose();
    }
    if (root) {
        xml.writeElemOpen(u"Structures");
        root->saveToXML(xml);
        xml.writeElemClose();
    }
    xml.writeElemClose();
    xml.saveFile(Filename);
}

void ProjectModificationClass::fireProjectChanged()
{
    if (OnProjectChanged)
        OnProjectChanged(this);
}

void ProjectModificationClass::fireProceedEvent(const QString &Msg, double val)
{
    if (OnProceedEvent)
        OnProceedEvent(Msg, val);
}

void ProjectModificationClass::OnProceedEventHandler(const QString &Msg, double val)
{
    if (TProgressF *progress = GetProgressForm())
        progress->Execute(Msg, val);
}

bool ProjectModificationClass::AddStructure(const MStructureChain &list, const QString &name,
    MProject *project, MStructure *structure, QList<MStructure *> *path)
{
    if (!project)
        project = activeProject();
    if (!project || !project->Root)
        return false;
    MStructure *current = structure ? structure : project->Root.get();
    project->lastNode = current;
    if (path)
        path->append(project->Root.get());
    MStructure *noted = nullptr;
    if (!name.isEmpty() && current->Title == name)
        noted = current;
    bool result = false;
    bool failed = false;
    for (const auto &templateNode : list) {
        if (MStructure *child = current->getChild(templateNode->Title, templateNode->Definition)) {
            current = child;
        } else if (current->Definition) {
            const MStructureDef *below = templateNode->Definition
                ? project->getStructureTypes(current->Definition->Type_, templateNode->Definition->Type_)
                : nullptr;
            if (!below || !below->equals(templateNode->Definition)) {
                failed = true;
                break;
            }
            MStructure *child
                = current->GetChildByIndex(current->AddChild(templateNode->Title, templateNode->Definition));
            child->DefinitionGUID = templateNode->Definition->Guid;
            child->CategoryID = templateNode->CategoryID;
            current = child;
            result = true;
        }
        if (path)
            path->append(current);
        if (!name.isEmpty() && current->Title == name)
            noted = current;
    }
    if (noted)
        project->lastNode = noted;
    if (failed)
        result = false;
    if (result)
        fireProjectChanged();
    return result;
}

bool ProjectModificationClass::initNode(const MStructureChain &list, MStructure *structure, MProject *project,
    QList<MStructure *> *path, const QString &name, const QDateTime &time, const QDateTime &time2)
{
    if (!project)
        project = activeProject();
    if (!AddStructure(list, name, project, structure, path))
        return false;
    if (project->TimeMngmt) {
        project->TimeMngmt->Enter(time2);
        project->TimeMngmt->Leave(project->lastNode, time);
    }
    fireProjectChanged();
    return true;
}

MStructureChain ProjectModificationClass::buildChain(
    const QList<ProjectstructureCreateElem> &entries, MProject &project)
{
    MStructureChain chain;
    for (const ProjectstructureCreateElem &entry : entries) {
        MStructureDef *def = project.getStructureTypes(entry.fromType, entry.toType);
        if (!def)
            return {};
        MStructure *parent = chain.empty() ? project.Root.get() : chain.back().get();
        auto node = std::make_unique<MStructure>(entry.name, QString(), parent, def);
        node->DefinitionGUID = def->Guid;
        chain.push_back(std::move(node));
    }
    return chain;
}

bool ProjectModificationClass::insertChain(
    const QList<ProjectstructureCreateElem> &entries, MProject &project)
{
    const MStructureChain chain = buildChain(entries, project);
    if (chain.empty())
        return false;
    const QDateTime now = ProjectNow();
    initNode(chain, project.Root.get(), &project, nullptr, QString(), now, now);
    return true;
}

bool ProjectModificationClass::createDefaultProjectStructure(MProject *actProject)
{
    if (!actProject)
        return false;
    const ProjectstructureCreateElem estate = elem(T::project, T::real_estate, "Liegenschaft");
    const QList<QList<ProjectstructureCreateElem>> chains = {
        {estate, elem(T::real_estate, T::site, "Grundstück"), elem(T::site, T::field_sector, "Flurstück")},
        {estate, elem(T::real_estate, T::complex_of_buildings, "Gebäudekomplex"),
            elem(T::complex_of_buildings, T::building, "Gebäude"),
            elem(T::building, T::building_part, "Gebäudeteil"),
            elem(T::building_part, T::floor, "Geschossebene"), elem(T::floor, T::floor_zone, "Geschosszone"),
            elem(T::floor_zone, T::area, "Raumgruppe"), elem(T::area, T::room, "Raum"),
            elem(T::room, T::room_zone, "Raumzone")},
        {estate, elem(T::real_estate, T::projectfiles, "Projektdateien")},
        {estate, elem(T::real_estate, T::data, "Daten")},
        {estate, elem(T::real_estate, T::outdoor_installation, "Freianlagen"),
            elem(T::outdoor_installation, T::fixing, "Befestigung")},
        {estate, elem(T::real_estate, T::outdoor_installation, "Freianlagen"),
            elem(T::outdoor_installation, T::planting, "Bepflanzung")},
        {estate, elem(T::real_estate, T::outdoor_installation, "Freianlagen"),
            elem(T::outdoor_installation, T::facilities, "bauliche Anlage")},
        {estate, elem(T::real_estate, T::outdoor_installation, "Freianlagen"),
            elem(T::outdoor_installation, T::enclosure, "Einfriedung")},
    };
    for (const auto &chain : chains)
        if (!insertChain(chain, *actProject))
            return false;
    fireProjectChanged();
    return true;
}

bool ProjectModificationClass::createProjectFileStructure(const QString &name, MStructureDef *)
{
    MProject *project = activeProject();
    if (!project || !project->Root)
        return false;
    MStructureChain chain;
    const auto add = [&](MStructureDef *def, const QString &title) {
        MStructure *parent = chain.empty() ? project->Root.get() : chain.back().get();
        auto node = std::make_unique<MStructure>(title, QString(), parent, def);
        node->DefinitionGUID = def->Guid;
        chain.push_back(std::move(node));
    };
    T filesParent = T::project;
    if (MStructureDef *estate = project->getStructureTypes(T::project, T::real_estate)) {
        add(estate, tr("Liegenschaft"));
        filesParent = T::real_estate;
    }
    if (MStructureDef *files = project->getStructureTypes(filesParent, T::projectfiles)) {
        add(files, tr("Projektdateien"));
        if (MStructureDef *file = project->getStructureTypes(T::projectfiles, T::projectfile))
            add(file, name);
    }
    if (chain.empty())
        return false;
    const QDateTime now = ProjectNow();
    initNode(chain, project->Root.get(), project, nullptr, name, now, now);
    fireProjectChanged();
    return true;
}

QString ProjectModificationClass::DateNodeTitle(const QDate &date)
{
    return QLocale::c().toString(date, QStringLiteral("dd.MM.yyyy"));
}

bool ProjectModificationClass::checkNewCheckedInFiles(
    const QList<QUuid> &FileGUIDs, MFileHeaderList &headers, bool useCheckInDate, bool useCreationDate)
{
    MProject *project = activeProject();
    if (FileGUIDs.isEmpty() || !project || headers.isEmpty())
        return false;
    const bool withEstate = project->getStructureTypes(T::project, T::real_estate) != nullptr;
    const T dataParent = withEstate ? T::real_estate : T::project;
    if (!project->getStructureTypes(dataParent, T::data) || !project->getStructureTypes(T::data, T::date)
        || !project->getStructureTypes(T::date, T::photos))
        return false;

    // The day of the first new file, in both variants: the first header of
    // the whole list may be any older file.
    QDateTime filingDate = ProjectNow();
    const int first = headers.Index(FileGUIDs.first());
    if (first >= 0) {
        if (useCreationDate && headers.at(first).CreationDateTime.isValid())
            filingDate = headers.at(first).CreationDateTime;
        if (useCheckInDate && headers.at(first).CheckInDate.isValid())
            filingDate = headers.at(first).CheckInDate;
    }
    const QString dateTitle = DateNodeTitle(filingDate.date());
    QList<ProjectstructureCreateElem> entries;
    if (withEstate)
        entries.append(elem(T::project, T::real_estate, "Liegenschaft"));
    entries.append(elem(dataParent, T::data, "Daten"));
    entries.append({T::data, T::date, dateTitle});
    entries.append(elem(T::date, T::photos, "Fotos"));
    const MStructureChain chain = buildChain(entries, *project);
    if (chain.empty())
        return false;
    QList<MStructure *> path;
    initNode(chain, project->Root.get(), project, &path, withEstate ? dateTitle : tr("Fotos"), filingDate,
        filingDate);
    project->save();

    // The "Fotos" node: the chain's last node as it stands in the tree.
    MStructure *photos = path.isEmpty() ? nullptr : path.last();
    if (!photos || photos->Title != tr("Fotos"))
        return false;
    TDBInterface &db = MProject::getDB();
    const QString message = tr("Dateizuordnung erstellen");
    OnProceedEventHandler(message, 0);
    int filed = 0;
    for (MFileHeader &header : headers) {
        if (!FileGUIDs.contains(header.Guid))
            continue;
        if (header.FileType != CommonStructs::MFileType::fileTypeImage || AssignmentCount(header) > 0)
            continue;
        MFileHeader changed = header;
        AddFileAssignment(changed, photos->Guid, MFileAssignmentType::assNode);
        try {
            db.updateFileHeader(changed);
        } catch (const std::exception &) {
            continue;
        }
        header = changed;
        ++filed;
        OnProceedEventHandler(
            message + QStringLiteral(" : ") + QFileInfo(header[MFileResolution::resFull]).fileName(),
            static_cast<double>(filed) / static_cast<double>(FileGUIDs.size()));
    }
    return false;
}

int ProjectModificationClass::TreeNodeNumber(const QTreeWidgetItem *item)
{
    if (!item)
        return -1;
    bool ok = false;
    const int nr = item->data(0, Qt::UserRole).toInt(&ok);
    return ok ? nr : -1;
}

bool ProjectModificationClass::DragDropPicture(const CommonStructs::TDragDropInformation &info)
{
    MProject *project = activeProject();
    MProjectManagement *management = GetProjectManagement();
    const int nr = TreeNodeNumber(info.DestinationNode);
    MStructure *node = project && project->Root && nr >= 0 ? project->Root->getNodebyNr(nr) : nullptr;
    if (!node || !management)
        return false;
    MFileHeaderList &files = management->ProjectFiles();
    const QString dropped = QFileInfo(info.SourceFile).fileName();
    for (MFileHeader &header : files) {
        if (ThumbFilename(header) != dropped)
            continue;
        TDBInterface &db = MProject::getDB();
        MFileHeader changed = header;
        for (int i = static_cast<int>(changed.assignments.size()) - 1; i >= 0; --i) {
            const MFileAssignment &a = changed.assignments.at(i);
            if (a.Typ == MFileAssignmentType::assNode && a.AssignedGuid != node->Guid)
                DeleteFileAssignment(changed, i);
        }
        AddFileAssignment(changed, node->Guid, static_cast<MFileAssignmentType>(info.Typ));
        // Written once: a database failing between the old node's removal
        // and the new one's entry would leave the picture in no node.
        db.updateFileHeader(changed);
        header = changed;
        fireProjectChanged();
        return true;
    }
    return false;
}

bool ProjectModificationClass::deleteSelectedNode(QTreeWidgetItem *SelectedTN, QTreeWidgetItem *RootNode)
{
    MProject *project = activeProject();
    if (!SelectedTN || SelectedTN == RootNode || !project || !project->Root)
        return false;
    const int nr = TreeNodeNumber(SelectedTN);
    MStructure *node = nr >= 0 ? project->Root->getNodebyNr(nr) : nullptr;
    if (!node || node == project->Root.get())
        return false;
    if (MProjectManagement *management = GetProjectManagement()) {
        QList<MStructure *> nodes;
        node->getNodes(nodes);
        for (MStructure *n : std::as_const(nodes))
            management->deleteNode(n);
    }
    if (project->lastNode && (project->lastNode == node || node->find(project->lastNode->Guid)))
        project->lastNode = nullptr;
    std::unique_ptr<MStructure> removed = node->removeFromParent();
    removed.reset();
    fireProjectChanged();
    return true;
}

bool ProjectModificationClass::AddDefinitionStructure(
    QList<TPSETNamePair> &list, MStructureDef *def, bool clearList)
{
    MStructureDef *current = def;
    for (const TPSETNamePair &pair : std::as_const(list)) {
        if (!current)
            break;
        const int idx = current->indexOf(pair.PSET, pair.Name);
        if (idx >= 0) {
            current = current->GetChildDef(idx);
        } else {
            auto child = std::make_unique<MStructureDef>(
                pair.Name, QString(), current, pair.PSET, pair.state, pair.Types);
            current = current->GetChildDef(current->AddChild(std::move(child)));
        }
    }
    if (clearList)
        list.clear();
    return true;
}

ProjectModificationClass *GetProjectModification()
{
    return g_modification.get();
}

ProjectModificationClass *CreateProjectModification()
{
    return g_modification.create();
}

void FreeProjectModification()
{
    g_modification.free();
}
