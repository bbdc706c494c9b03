#include "engine/view/ProjectManagement.h"

#include "common/files/FileUtilities.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/EngineSingleton.h"
#include "engine/files/ColorCacheUnit.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Settings.h"
#include "engine/model/Base.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/UndoRedoObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/RGBMiddleValueTable.h"
#include "engine/view/ZoomObject.h"

#include <algorithm>
#include <utility>

void buildRGBMiddleValueTable(twVelunorProjectColorCacheVars &vars)
{
    if (vars.RGBMiddleValueTablebuilt)
        return;
    vars.RGBMiddleValueTable = &tRGBMiddleValueTable::instance();
    vars.RGBMiddleValueTablebuilt = true;
}

twVelunorProjectVars::twVelunorProjectVars() = default;
twVelunorProjectVars::~twVelunorProjectVars() = default;

twStructure *twVelunorProject::CurrentWorkspace() const
{
    return dynamic_cast<twStructure *>(ProjectVars.ProjectProjectVars.LCurrItem);
}

void twProjectManagementUndoRedoClass::DoOperation(const MHistoryPaket &package, bool Invers)
{
    // A mapping applied to the selection is the mapping manager's step.
    if (package.Operation == CommonStructs::vxAktion::actEditKartierung)
        if (vx09Kartierungsverwaltung *manager = ProjectVars.vxKartierungsverwaltung.get())
            manager->DoMappingChange(package, Invers);
}

QString twProjectManagementUndoRedoClass::HistoryPackageDescription(const MHistoryPaket &package, bool) const
{
    return package.Operation == CommonStructs::vxAktion::actEditKartierung ? package.Description : QString();
}

twProjectManagementClass::twProjectManagementClass() = default;

twProjectManagementClass::~twProjectManagementClass()
{
    twVelunorProjectVars &v = ProjectVars;
    // The tree and the templates go first: their undo histories refer to
    // packages of the history store, which goes last.
    v.ProjectProjectVars.LWorkspace.reset();
    v.ProjectProjectVars.LCurrItem = nullptr;
    v.ProjectProjectVars.LactualElement = nullptr;
    for (auto &element : v.ProjectProjectVars.LTemplates)
        element.reset();
    v.ProjectProjectVars.LTemplates.clear();
    v.thevxDynamicSettingsClass.reset();
    v.ZoomObj.reset();
    v.vxKartierungsverwaltung.reset();
    v.vxColorCache.reset();
    v.thevxCalibrationClass.reset();
    twVelunorProjectControlVars &control = v.ProjectControlVars;
    control.LActiveList.reset();
    control.LLocalRedoPointList.reset();
    control.LCollectedPointList.reset();
    control.LtemporaryElementList.clear();
    control.LHilfsPunkteIndexList.clear();
    // The history store is freed with the records, after everything above.
}

bool twProjectManagementClass::CalibrationRunning() const
{
    return Calibration() && Calibration()->calibrating();
}

TImageEnVect *twProjectManagementClass::PaintBox() const
{
    return ProjectVars.ProjectProjectVars.LPaintBox.data();
}

void twProjectManagementClass::setPaintBox(TImageEnVect *box)
{
    ProjectVars.ProjectProjectVars.LPaintBox = box;
}

void twProjectManagementClass::setZoomObject(std::unique_ptr<twZoomObject> zoom)
{
    ProjectVars.ZoomObj = std::move(zoom);
    linkZoomObject();
}

void twProjectManagementClass::linkZoomObject()
{
    if (!ProjectVars.ZoomObj)
        return;
    MZoomObjectLinks links = ProjectVars.ZoomObj->links();
    links.calibration = ProjectVars.thevxCalibrationClass.get();
    links.projectFolder = [this] {
        const QString file = ProjektFilename();
        return file.isEmpty() ? QString() : QFileInfo(NormalizeSeparators(file)).path();
    };
    ProjectVars.ZoomObj->setLinks(std::move(links));
}

void twProjectManagementClass::linkPointLists()
{
    MCollectedPointLinks links;
    links.zoom2global = [this](MPunkt &p) { return ZoomObj() && ZoomObj()->zoom2global(p); };
    links.global2zoom = [this](MPunkt &p) { return ZoomObj() && ZoomObj()->global2zoom(p); };
    twVelunorProjectControlVars &control = ProjectVars.ProjectControlVars;
    for (twCollectedPointList *list :
        {control.LCollectedPointList.get(), control.LLocalRedoPointList.get()}) {
        if (list)
            list->setLinks(links);
    }
}

bool twProjectManagementClass::initialize()
{
    if (!ProjectVars.ZoomObj)
        return false;
    twVelunorProjectVars &v = ProjectVars;

    twVelunorProjectProjectVars &project = v.ProjectProjectVars;
    project.LCurrItem = nullptr;
    project.LTemplates.clear();
    project.LWorkspace.reset();
    project.LCurrTemplate = -1;
    project.LCurrLevel = 0;
    project.LCurrIndex.fill(0);
    project.LactualElement = nullptr;

    if (!v.thevxCalibrationClass)
        v.thevxCalibrationClass = std::make_unique<twvxCalibrationClass>();
    linkZoomObject();
    // A fresh view carries 90 and "N", marked as not defined.
    SetNeigung(90);
    setOrientierung(QStringLiteral("N"));
    SetNeigungOrientierungdefiniert(false);

    project.LdoDeleteReferemcedElems = true;
    project.LanElementConstructed = nullptr;
    project.LinUpdateResultAllRooms = false;
    project.LinUpdateResult = false;

    v.ProjectControlVars = twVelunorProjectControlVars {};
    v.ProjectControlVars.LActiveList = std::make_unique<twActiveList>();
    v.ProjectControlVars.LCollectedPointList = std::make_unique<twCollectedPointList>();
    v.ProjectControlVars.LLocalRedoPointList = std::make_unique<twCollectedPointList>();
    linkPointLists();
    v.ProjectActionClassVars = twVelunorProjectActionClassVars {};
    v.ProjectFrontendVars = twVelunorProjectFrontendVars {};
    v.ProjectPictureoperationVars = twVelunorProjectPictureoperationVars {};

    // A fresh object starts with no description, no edge selection and no
    // construction help; the cleared changed state reaches the front end.
    v.thevxDynamicSettingsClass = std::make_unique<twvxDynamicSettingsClass>();
    v.thevxDynamicSettingsClass->SetProjectChanged(false);
    v.vxKartierungsverwaltung = std::make_unique<vx09Kartierungsverwaltung>();
    v.vxColorCache = std::make_unique<ColorCacheUnit>();

    // The grey-mean table is built on first need, once per run.
    v.ProjectColorCacheVars.RGBMiddleValueTablebuilt = false;
    v.ProjectColorCacheVars.RGBMiddleValueTable = nullptr;
    v.ProjectUndoRedoVars.whileUndoRedo = false;
    v.ProjectUndoRedoVars.globalUndoRedoAllowed = true;
    v.ProjectUndoRedoVars.UndoRedoActionList.clear();
    v.ProjectUndoRedoVars.History.LInitialized = true;

    doCreateEmptyProject();
    return true;
}

// ---- element tree -------------------------------------------------------------

twStructure *twProjectManagementClass::Workspace() const
{
    return dynamic_cast<twStructure *>(ProjectVars.ProjectProjectVars.LWorkspace.get());
}

void twProjectManagementClass::Reset()
{
    twVelunorProjectProjectVars &project = ProjectVars.ProjectProjectVars;
    // Nothing may point into the tree while it goes.
    project.LCurrItem = nullptr;
    project.LactualElement = nullptr;
    m_currentUndoRedo = nullptr;
    project.LWorkspace.reset();
    // The default element names count from 1 again.
    if (twSettings *settings = GetSettings())
        settings->InitializeDefNames();
    project.LCurrLevel = 0;
}

void twProjectManagementClass::PrepareNewProject()
{
    twVelunorProjectProjectVars &project = ProjectVars.ProjectProjectVars;
    auto workspace = std::make_unique<twStructure>(QStringLiteral("workspace"), nullptr);
    workspace->Setname(tr("Arbeitsbereich"));
    project.LCurrItem = workspace.get();
    project.LWorkspace = std::move(workspace);
    project.LCurrLevel = 0;
    project.LdoUpdateLastUpdateDrawObject = true;
    setLastElement(nullptr);
    project.LCurrIndex.fill(0);
    project.LTemplates.clear();
    ProjectVars.LProjectGUID = QUuid::createUuid();
}

void twProjectManagementClass::doCreateEmptyProject()
{
    Reset();
    PrepareNewProject();
    twVelunorProjectProjectVars &project = ProjectVars.ProjectProjectVars;
    twStructure *parent = Workspace();
    const std::pair<QString, QString> levels[] = {
        {QStringLiteral("project"), tr("Vorlage")},
        {QStringLiteral("floor"), tr("Ebene") + u'1'},
        {QStringLiteral("area"), tr("Bereich") + u'1'},
        {QStringLiteral("room"), tr("Raum") + u'1'},
    };
    for (const auto &[kind, name] : levels) {
        auto child = std::make_unique<twStructure>(kind, nullptr);
        child->Setname(name);
        twStructure *made = child.get();
        parent->Add(std::move(child));
        parent = made;
    }
    // The room is current, the first of its area.
    twStructure *room = parent;
    project.LCurrItem = room;
    project.LCurrLevel = 4;
    project.LCurrIndex.fill(0);
    m_currentUndoRedo = room->UndoRedoObject();
    if (m_currentUndoRedo)
        m_currentUndoRedo->Reset();
    if (Calibration())
        Calibration()->SetCalibrationAction(vxCalibrationAction::calActNone);
    if (twZoomObject *zoom = ZoomObj()) {
        zoom->StretchClear();
        // A fresh view carries 90 and "N", marked as not defined.
        SetNeigung(90);
        setOrientierung(QStringLiteral("N"));
        SetNeigungOrientierungdefiniert(false);
        room->SPGUID = zoom->StretchParamsByIndex(0).GUID;
    }
    if (TImageEnVect *box = PaintBox())
        box->RemoveAllObjects();
}

QList<twStructure *> twProjectManagementClass::RoomList() const
{
    QList<twStructure *> rooms;
    const twAttributObjekt *current = ProjectVars.ProjectProjectVars.LCurrItem;
    const auto *owner = current ? dynamic_cast<const twStructure *>(current->Owner()) : nullptr;
    if (!owner)
        return rooms;
    for (int i = 0; i < owner->Count(); ++i) {
        if (auto *room = dynamic_cast<twStructure *>(owner->GetItem(i)))
            rooms.append(room);
    }
    return rooms;
}

// ---- mappings and textures ----------------------------------------------------

twAttributObjekt *twProjectManagementClass::elementWithMapping(int Index) const
{
    for (const twStructure *room : RoomList()) {
        for (int i = 0; i < room->Count(); ++i) {
            twAttributObjekt *item = room->GetItem(i);
            if (dynamic_cast<twRoomelement *>(item) && item->getKartierungNr() == Index)
                return item;
        }
    }
    return nullptr;
}

MKartierungEintrag twProjectManagementClass::GetKartierung(int Index) const
{
    const twAttributObjekt *element = elementWithMapping(Index);
    return element ? element->getKartierung() : MKartierungEintrag {};
}

bool twProjectManagementClass::GetKartierung(int Index, MKartierungEintrag &Value) const
{
    const twAttributObjekt *element = elementWithMapping(Index);
    if (element)
        Value = element->getKartierung();
    return element != nullptr;
}

void twProjectManagementClass::SetKartierung(int Index, const MKartierungEintrag &Value)
{
    if (twAttributObjekt *element = elementWithMapping(Index))
        element->setKartierung(Value);
}

bool twProjectManagementClass::isTextureUsed(int TextureID) const
{
    const QList<twStructure *> rooms = RoomList();
    return std::any_of(rooms.begin(), rooms.end(),
        [TextureID](const twStructure *room) { return room->isTextureUsed(TextureID); });
}

void twProjectManagementClass::MappingChanged(
    const MKartierungEintrag &oldKart, const MKartierungEintrag &newKart)
{
    for (const twStructure *room : RoomList()) {
        for (int i = 0; i < room->Count(); ++i) {
            if (auto *element = dynamic_cast<twRoomelement *>(room->GetItem(i)))
                element->checkMapping(oldKart, newKart);
        }
    }
}

void twProjectManagementClass::freeCachedBitmaps()
{
    const twAttributObjekt *current = ProjectVars.ProjectProjectVars.LCurrItem;
    if (auto *owner = current ? dynamic_cast<twStructure *>(current->Owner()) : nullptr)
        owner->freeCachedBitmaps();
}

double twProjectManagementClass::getNeigung() const
{
    return ZoomObj() ? ZoomObj()->currentStretchParams().Richtung.Neigung : 0;
}

void twProjectManagementClass::changeRichtung(const std::function<void(mRichtung &)> &change)
{
    if (!ZoomObj())
        return;
    MStretchParams sp = ZoomObj()->StretchParams();
    change(sp.Richtung);
    ZoomObj()->setStretchParams(sp);
}

void twProjectManagementClass::SetNeigung(double value)
{
    changeRichtung([value](mRichtung &r) { r.Neigung = value; });
}

QString twProjectManagementClass::getOrientierung() const
{
    return ZoomObj() ? ZoomObj()->currentStretchParams().Richtung.Richtung : QString();
}

void twProjectManagementClass::setOrientierung(const QString &value)
{
    changeRichtung([&value](mRichtung &r) { r.Richtung = value; });
}

void twProjectManagementClass::SetNeigungOrientierungdefiniert(bool value)
{
    changeRichtung([value](mRichtung &r) { r.definiert = value; });
}

twProjectManagementClass *getProjectManagement()
{
    return MEngineSingleton<twProjectManagementClass>::get();
}

bool isProjectManagementCreated()
{
    return getProjectManagement() != nullptr;
}

twProjectManagementClass *CreateProjectManagement()
{
    return MEngineSingleton<twProjectManagementClass>::create();
}

void FreeProjectManagement()
{
    MEngineSingleton<twProjectManagementClass>::free();
}
