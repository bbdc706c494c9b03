#include "app/core/Project.h"

#include "app/core/ProjectClock.h"
#include "app/core/ProjectDatabase.h"
#include "app/core/ProjectModificationClass.h"
#include "app/core/QuiroActionClass.h"
#include "app/core/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("MProject", text);
}

using T = ProjectStructureElemType;
using S = MStructureState;

// One entry of a default definition chain: kind, title, state.
struct DefEntry
{
    T kind;
    const char *title;
    S state;
};

// The built-in definition tree, one chain a row; children "beside each
// other" are chains that share their first entries.
const QList<QList<DefEntry>> &defaultDefinitionChains()
{
    static const QList<QList<DefEntry>> chains = {
        {{T::site, "Grundstück", S::stateFixed}, {T::field_sector, "Flurstück", S::stateNormal}},
        {{T::complex_of_buildings, "Gebäudekomplex", S::stateNormal}, {T::building, "Gebäude", S::stateFixed},
            {T::building_part, "Gebäudeteil", S::stateNormal}, {T::floor, "Geschossebene", S::stateFixed},
            {T::floor_zone, "Geschosszone", S::stateNormal}, {T::area, "Raumgruppe", S::stateNormal},
            {T::room, "Raum", S::stateFixed}, {T::room_zone, "Raumzone", S::stateNormal},
            {T::projectfiles, "Projektdateien", S::stateFixed},
            {T::projectfile, "Projektdatei", S::stateFixed}},
        {{T::data, "Daten", S::stateFixed}, {T::date, "Datum", S::stateFixed},
            {T::photos, "Fotos", S::stateFixed}},
        {{T::data, "Daten", S::stateFixed}, {T::date, "Datum", S::stateFixed},
            {T::videos, "Videos", S::stateFixed}},
        {{T::data, "Daten", S::stateFixed}, {T::date, "Datum", S::stateFixed},
            {T::office, "Office", S::stateFixed}},
        {{T::outdoor_installation, "Freianlagen", S::stateNormal},
            {T::fixing, "Befestigung", S::stateNormal}},
        {{T::outdoor_installation, "Freianlagen", S::stateNormal},
            {T::planting, "Bepflanzung", S::stateNormal}},
        {{T::outdoor_installation, "Freianlagen", S::stateNormal},
            {T::facilities, "bauliche Anlage", S::stateNormal}},
        {{T::outdoor_installation, "Freianlagen", S::stateNormal},
            {T::enclosure, "Einfriedung", S::stateNormal}},
    };
    return chains;
}

} // namespace

TDBInterface &MProject::getDB()
{
    return ProjectDatabase();
}

MProject::~MProject()
{
    CloseTime = ProjectNow();
    TDBInterface &db = getDB();
    if (opened) {
        if (Root)
            setProjectTime(ProjectTime() + static_cast<int>(OpenTime.secsTo(CloseTime)));
        lastError = guardedDBStep([&] { return db.SetProjectData(Root.get()); });
        guardedDBStep([&] { return db.CloseProject(); });
    }
    TimeMngmt.reset();
    Root.reset();
    structureDef.reset();
}

void MProject::openHeader(const MProjectHeader &header)
{
    opened = false;
    Header = header;
    TDBInterface &db = getDB();
    lastError = guardedDBStep([&] { return db.OpenProject(Header.Guid, Header.Database); });
    if (lastError != MDBError::errNone)
        return;
    std::unique_ptr<MStructureDef> defs;
    guardedDBStep([&] { return db.GetProjectStructureDef(defs); });
    // A database without stored definitions still gets a tree to work on.
    structureDef = defs ? std::move(defs) : createStructureDef();
    CheckTypes(structureDef.get());
    std::unique_ptr<MStructure> root;
    QList<MTimeSlot> timeSlots;
    lastError = guardedDBStep([&] { return db.GetProjectData(root, timeSlots, structureDef.get()); });
    setRoot(root ? std::move(root) : createRootNode(structureDef.get()));
    OpenTime = ProjectNow();
    opened = true;
}

std::unique_ptr<MProject> MProject::open(const MProjectHeader &header)
{
    auto project = std::make_unique<MProject>();
    project->openHeader(header);
    return project;
}

std::unique_ptr<MProject> MProject::openListed(const QUuid &PrjGUID, const QString *Filename)
{
    const MProjectHeaderList list = [&] {
        try {
            return getDB().GetProjects();
        } catch (const std::exception &) {
            return MProjectHeaderList();
        }
    }();
    for (const MProjectHeader &header : list.Items()) {
        if (header.Guid == PrjGUID
            && (!Filename || DatabaseFileKey(header.Database) == DatabaseFileKey(*Filename)))
            return open(header);
    }
    auto project = std::make_unique<MProject>();
    project->lastError = MDBError::errNoDBOpenend;
    return project;
}

std::unique_ptr<MProject> MProject::open(const QUuid &PrjGUID)
{
    return openListed(PrjGUID, nullptr);
}

std::unique_ptr<MProject> MProject::open(const QUuid &PrjGUID, const QString &Filename)
{
    return openListed(PrjGUID, &Filename);
}

std::unique_ptr<MProject> MProject::create(const QString &DBFilename,
    const QString &selectedConfigurationsFile, const QString &selectedConfig,
    const QString &selectedConfigurationsTypesFile, const QString &neuesProjektFName,
    const QString &neuesProjektFBearbeiter, const QString &neuesProjektFMarker,
    const QDateTime &CreatinDateTime)
{
    auto project = std::make_unique<MProject>();
    MProject &p = *project;
    TDBInterface &db = getDB();
    const QUuid guid = QUuid::createUuid();
    const QString file = QDir(db.ProjectPath()).filePath(DBFilename);
    p.lastError = guardedDBStep([&] {
        return db.NewProjectFile(file, neuesProjektFName, neuesProjektFBearbeiter, neuesProjektFMarker,
            CreatinDateTime, CreatinDateTime, guid, p.Header);
    });
    if (p.lastError != MDBError::errNone)
        return project;

    p.structureDef = createStructureDef();
    p.setRoot(createRootNode(p.structureDef.get()));
    p.lastError = guardedDBStep([&] { return db.OpenProject(guid, p.Header.Database); });

    if (!selectedConfigurationsFile.isEmpty() && !selectedConfigurationsTypesFile.isEmpty()) {
        QString name;
        double version = 0;
        std::unique_ptr<MStructure> root = std::move(p.Root);
        ProjectModificationClass::LoadData(
            selectedConfigurationsFile, root, p.structureDef, name, version, true, false);
        std::unique_ptr<MStructureDef> typesDef = createStructureDef();
        std::unique_ptr<MStructure> typesRoot = createRootNode(typesDef.get());
        ProjectModificationClass::LoadData(
            selectedConfigurationsTypesFile, typesRoot, typesDef, name, version, false, true);
        QuiroActionClass::AssignUserTypes(*p.structureDef, *typesDef);
        QuiroActionClass::AssignDefinitions(root.get(), p.structureDef.get());
        rebindRoot(root.get(), p.structureDef.get());
        p.setRoot(std::move(root));
        ProjectModificationClass local;
        ProjectModificationClass *tracker = GetProjectModification();
        (tracker ? tracker : &local)->createDefaultProjectStructure(&p);
    } else {
        p.createDefaultDefinition(p.structureDef.get());
    }

    if (p.Root)
        p.Root->SetStringProperty(SelectedConfigCaption, selectedConfig);
    if (p.lastError == MDBError::errNone) {
        guardedDBStep([&] { return db.SetProjectStructureDef(p.structureDef.get()); });
        p.lastError = guardedDBStep([&] { return db.SetProjectData(p.Root.get()); });
        if (p.lastError == MDBError::errNone)
            p.lastError = guardedDBStep([&] { return db.CloseProject(); });
    }
    // Whatever failed, the new database is not left open.
    if (p.lastError != MDBError::errNone)
        guardedDBStep([&] { return db.CloseProject(); });
    return project;
}

void MProject::setRoot(std::unique_ptr<MStructure> root)
{
    TimeMngmt.reset();
    lastNode = nullptr;
    Root = std::move(root);
    TimeMngmt = std::make_unique<MTimeManagement>(Root.get());
}

MDBError MProject::save()
{
    TDBInterface &db = getDB();
    lastError = guardedDBStep([&] { return db.SetProjectStructureDef(structureDef.get()); });
    if (lastError == MDBError::errNone)
        lastError = guardedDBStep([&] { return db.SetProjectData(Root.get()); });
    return lastError;
}

int MProject::ProjectTime() const
{
    return Root ? Root->GetIntProperty(ProjectTimeCaption) : 0;
}

void MProject::setProjectTime(int seconds)
{
    if (Root)
        Root->SetIntProperty(ProjectTimeCaption, seconds);
}

QString MProject::getProjektverweildauer() const
{
    const int seconds = ProjectTime();
    const int minutes = seconds / 60;
    const QString minuteText = tr("Minute(n)");
    if (minutes >= 60)
        return QStringLiteral("%1 %2 %3 %4")
            .arg(seconds / 3600)
            .arg(tr("Stunde(n)"))
            .arg(minutes % 60)
            .arg(minuteText);
    return QStringLiteral("%1 %2").arg(std::max(minutes, 1)).arg(minuteText);
}

void MProject::EnterNode()
{
    if (TimeMngmt)
        TimeMngmt->Enter(ProjectNow());
}

void MProject::ExitNode(MStructure *Struct)
{
    if (TimeMngmt)
        TimeMngmt->Leave(Struct, ProjectNow());
}

QString MProject::getLevelString(int i)
{
    switch (i) {
    case 0:
        return tr("Gebäude");
    case 1:
        return tr("Geschossebene");
    case 2:
        return tr("Raumgruppe");
    case 3:
        return tr("Raum");
    default:
        return tr("Unterstruktur") + QString::number(i - 3);
    }
}

void MProject::getAllNodesFromType(
    MStructure *structure, ProjectStructureElemType type, QList<MStructure *> *list)
{
    if (!list || !structure)
        return;
    for (MStructure *node : structure->getAllChildrenRecursive())
        if (node->Definition && node->Definition->Type_ == type)
            list->append(node);
}

MStructureDef *MProject::getStructureTypes(
    ProjectStructureElemType parentKind, ProjectStructureElemType kind) const
{
    if (!structureDef)
        return nullptr;
    QList<MStructureDef *> defs;
    if (parentKind == T::unknown) {
        structureDef->getAllDefsFromType(kind, defs);
        return defs.isEmpty() ? nullptr : defs.first();
    }
    structureDef->getAllDefsFromType(parentKind, defs);
    MStructureDef *result = nullptr;
    for (MStructureDef *parent : std::as_const(defs)) {
        for (const auto &child : parent->lChildren) {
            if (child->Type_ == kind) {
                result = child.get();
                break;
            }
        }
    }
    return result;
}

std::unique_ptr<MStructure> MProject::createRootNode(MStructureDef *def)
{
    MStructureDef *projectDef = def ? def->find(T::project) : nullptr;
    if (!projectDef)
        return nullptr;
    auto root = std::make_unique<MStructure>(
        QStringLiteral("root"), QStringLiteral("root structure"), nullptr, projectDef);
    root->DefinitionGUID = projectDef->Guid;
    return root;
}

void MProject::rebindRoot(MStructure *root, MStructureDef *def)
{
    if (!root || !root->Definition || !def || def->find(root->DefinitionGUID))
        return;
    root->Definition = def->find(T::project);
    root->DefinitionGUID = root->Definition ? root->Definition->Guid : QUuid();
}

std::unique_ptr<MStructureDef> MProject::createStructureDef()
{
    return std::make_unique<MStructureDef>(tr("Liegenschaft"), QString(), nullptr, T::project, S::stateFixed);
}

void MProject::CheckTypes(MStructureDef *def)
{
    if (!def)
        return;
    for (MStructureDef *d : def->getAsList())
        if (d->UserTypes.isEmpty())
            d->UserTypes.addName(tr("< Standard >"));
}

QStringList MProject::getDefaultTypes(ProjectStructureElemType kind)
{
    const Settings *settings = GetQuiroSettings();
    const auto index = static_cast<std::size_t>(kind);
    if (!settings || index >= settings->StructureTypes.size())
        return {};
    return settings->StructureTypes.at(index);
}

void MProject::createDefaultDefinition(MStructureDef *def)
{
    if (!def)
        return;
    fillDefaultDefinition(def);
    save();
}

void MProject::fillDefaultDefinition(MStructureDef *def)
{
    if (!def)
        return;
    for (const QList<DefEntry> &chain : defaultDefinitionChains()) {
        QList<TPSETNamePair> pairs;
        for (const DefEntry &entry : chain)
            pairs.append(
                MakePSETNamePair(entry.kind, tr(entry.title), entry.state, getDefaultTypes(entry.kind)));
        ProjectModificationClass::AddDefinitionStructure(pairs, def, true);
    }
    CheckTypes(def);
}
