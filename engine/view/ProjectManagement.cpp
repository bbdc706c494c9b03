#include "engine/view/ProjectManagement.h"

#include "common/files/FileUtilities.h"
#include "engine/calibration/ImageOperations.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/calibration/vxCalibrationLinks.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/startup/EngineSingleton.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/files/ColorCacheUnit.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Settings.h"
#include "engine/model/Base.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/UndoRedoObject.h"
#include "engine/view/DrawObject.h"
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
    // The box shows what the project's settings let be seen; they were
    // made before there was a box to tell.
    if (box && DynamicSettings())
        box->visibleElements = DynamicSettings()->visibleElements();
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
    links.currentBuildingGUID = [this] { return GetBuidlingGUID(); };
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
    project.LZeichenObj = nullptr;

    if (!v.thevxCalibrationClass) {
        v.thevxCalibrationClass = std::make_unique<twvxCalibrationClass>();
        installCalibrationLinks(*v.thevxCalibrationClass);
    }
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
    v.Constr = std::make_unique<twConstructionObject>();
    v.vxColorCache = std::make_unique<ColorCacheUnit>();
    v.LImageOps = std::make_unique<twImageOperations>();

    // The grey-mean table is built on first need, once per run.
    v.ProjectColorCacheVars.RGBMiddleValueTablebuilt = false;
    v.ProjectColorCacheVars.RGBMiddleValueTable = nullptr;
    v.ProjectUndoRedoVars.whileUndoRedo = false;
    v.ProjectUndoRedoVars.globalUndoRedoAllowed = true;
    v.ProjectUndoRedoVars.UndoRedoActionList.clear();
    v.ProjectUndoRedoVars.History.LInitialized = true;

    clearBuildingStructure();
    if (twActionClass *action = getActionClass())
        action->CreateGlobalVariables();
    doCreateEmptyProject();
    return true;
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

// ---- the rooms together -----------------------------------------------------------

void twProjectManagementClass::ClearActualWorkspace()
{
    if (twStructure *current = CurrentWorkspace()) {
        if (vxZeichenObjekt_InteractionClass *facade = DrawObj())
            facade->CatchObject()->LastObject = nullptr;
        setLastElement(nullptr);
        current->Clear();
    }
    ActualRoom(RoomNr());
}

void twProjectManagementClass::UpdateAllDrawObjectsAllRooms(bool forceUpdate)
{
    bool &guard = ProjectVars.ProjectProjectVars.LinUpdateResultAllRooms;
    if (guard)
        return;
    guard = true;
    MRepaintLock lock(DrawObj(), 1539);
    const bool idle = !CalibrationRunning();
    const QList<twStructure *> rooms = RoomList();
    for (int r = 0; r < rooms.size(); ++r) {
        if (idle)
            assignStretch(r);
        twStructure *room = rooms[r];
        for (int i = 0; i < room->Count(); ++i) {
            twAttributObjekt *item = room->GetItem(i);
            if (forceUpdate)
                item->SetAppearanceChanged(true);
            item->UpdateDrawObject(forceUpdate);
        }
    }
    assignStretch(RoomNr());
    lock.release();
    if (vxZeichenObjekt_InteractionClass *facade = DrawObj())
        facade->update();
    guard = false;
}

void twProjectManagementClass::deleteAllCuttedPoints()
{
    const int current = RoomNr();
    if (current < 0)
        return;
    for (int r = 0; r < RoomCount(); ++r) {
        assignStretch(r);
        twStructure *room = GetRoom(r);
        for (int i = room->Count() - 1; i >= 0; i = std::min(i - 1, room->Count() - 1)) {
            auto *point = dynamic_cast<twRoomelement *>(room->GetItem(i));
            if (point && point->isPointObject() && point->intercept()) {
                if (vxZeichenObjekt_InteractionClass *facade = DrawObj()) {
                    if (facade->CatchObject()->LastObject == point)
                        facade->CatchObject()->LastObject = nullptr;
                }
                if (LastAddedElement() == point)
                    setLastElement(nullptr);
                room->Delete(i);
            }
        }
    }
    assignStretch(current);
}

void twProjectManagementClass::setSPGUIDsToRooms()
{
    const twZoomObject *zoom = ZoomObj();
    for (int i = 0; zoom && i < zoom->StretchParamsCount(); ++i) {
        if (twStructure *room = GetRoom(i))
            room->SPGUID = zoom->StretchParamsByIndex(i).GUID;
    }
}

void twProjectManagementClass::Move(const MPunkt &V)
{
    const int current = RoomNr();
    twHistoryObject &history = ProjectVars.ProjectUndoRedoVars.History;
    for (int r = 0; r < RoomCount(); ++r) {
        twStructure *room = GetRoom(r);
        for (int i = 0; i < room->Count(); ++i) {
            const int first = history.Count();
            room->GetItem(i)->Move(V, true, MPunktNull, 0);
            // The packages of one element's move undo and redo together.
            const int n = history.Count() - first;
            for (int k = 0; k < n; ++k) {
                MHistoryPaket *package = history.Item(first + k);
                package->NumberOfNextRecords = k;
                package->NumberOfNextRecordsInvers = n - k - 1;
            }
        }
    }
    ActualRoom(current);
}

int twProjectManagementClass::ElementCount(int iRoom)
{
    if (iRoom != RoomNr() && !ActualRoom(iRoom))
        return -1;
    twStructure *room = CurrentWorkspace();
    if (!room)
        return -1;
    for (int i = 0; i < room->Count(); ++i)
        room->GetItem(i)->Utilize();
    return room->Count();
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
