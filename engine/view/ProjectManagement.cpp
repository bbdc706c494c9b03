#include "engine/view/ProjectManagement.h"

#include "common/files/FileUtilities.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/EngineSingleton.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/model/Base.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementStructure.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/RGBMiddleValueTable.h"
#include "engine/view/ZoomObject.h"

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

void twProjectManagementUndoRedoClass::DoOperation(const MHistoryPaket &, bool) { }

QString twProjectManagementUndoRedoClass::HistoryPackageDescription(const MHistoryPaket &, bool) const
{
    return QString();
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
    for (twCollectedPointList *list : {control.LCollectedPointList.get(), control.LLocalRedoPointList.get()}) {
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
