#pragma once

// The engine's one project object: the element tree and the position in
// it, the working state of controller, action class and front end (the
// selection and the collected points among it), the undo history and the
// engine's per-project objects (calibration, dynamic settings, zoom object,
// mapping manager).
//
// Engine start, in this order, so that nothing reads what does not exist:
//  1. the settings (CreateSettings) and the engine's forms;
//  2. CreateProjectManagement(): the object with its records at their
//     zero values, no state initialised;
//  3. the snapping facade receives MainformCreated, creates the zoom object
//     for the main form's surface and hands it over (setZoomObject);
//  4. initialize(): reads and links the zoom object, so it refuses to run
//     before step 3;
//  5. the interaction facade is handed over (setDrawObj), after initialize,
//     which clears it, and the front end is initialised.
// Engine stop frees the object (FreeProjectManagement) after the facades
// stopped drawing; the destructor frees the sub-objects in a fixed order.

#include "engine/files/KartierungEintrag.h"
#include "engine/model/TemporaryInformationClass.h"
#include "engine/view/ProjectStates.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>

struct mRichtung;
class TImageEnVect;
class twBase;
class twStructure;
class twUndoRedoObject;
class twvxCalibrationClass;
class twvxDynamicSettingsClass;
class twZoomObject;
class vx09Kartierungsverwaltung;
class ColorCacheUnit;

// Older names of the records.
using twProjectProjectVars = twVelunorProjectProjectVars;
using twProjectFrontendVars = twVelunorProjectFrontendVars;
using twProjectUndoRedoVars = twVelunorProjectUndoRedoVars;

struct twVelunorProjectVars
{
    twVelunorProjectVars();
    ~twVelunorProjectVars();

    twVelunorProjectProjectVars ProjectProjectVars;
    twVelunorProjectControlVars ProjectControlVars;
    twVelunorProjectActionClassVars ProjectActionClassVars;
    twVelunorProjectFrontendVars ProjectFrontendVars;
    twVelunorProjectPictureoperationVars ProjectPictureoperationVars;
    twVelunorProjectColorCacheVars ProjectColorCacheVars;
    twVelunorProjectUndoRedoVars ProjectUndoRedoVars;
    std::unique_ptr<twvxCalibrationClass> thevxCalibrationClass;
    std::unique_ptr<twvxDynamicSettingsClass> thevxDynamicSettingsClass;
    // Handed over by the snapping facade when the main form exists.
    std::unique_ptr<twZoomObject> ZoomObj;
    // The mapping manager.
    std::unique_ptr<vx09Kartierungsverwaltung> vxKartierungsverwaltung;
    // The colour cache of the transparent display.
    std::unique_ptr<ColorCacheUnit> vxColorCache;
    QUuid LProjectGUID;
};

class twVelunorProject : public temporaryInformationClass
{
public:
    twVelunorProjectVars ProjectVars;
    // The records by their own names as well.
    twVelunorProjectProjectVars &ProjectProjectVars = ProjectVars.ProjectProjectVars;
    twVelunorProjectControlVars &ProjectControlVars = ProjectVars.ProjectControlVars;
    twVelunorProjectFrontendVars &ProjectFrontendVars = ProjectVars.ProjectFrontendVars;
    twVelunorProjectUndoRedoVars &ProjectUndoRedoVars = ProjectVars.ProjectUndoRedoVars;

    // The current item when it is a container (normally the current room),
    // else null.
    twStructure *CurrentWorkspace() const;
};

// The project's own undo level: steps that belong to no element (their
// ObjectGUID is null).
class twProjectManagementUndoRedoClass : public twVelunorProject
{
public:
    virtual void DoOperation(const MHistoryPaket &package, bool Invers);
    virtual QString HistoryPackageDescription(const MHistoryPaket &package, bool Invers) const;
};

class twProjectManagementClass : public twProjectManagementUndoRedoClass
{
    Q_DECLARE_TR_FUNCTIONS(twProjectManagementClass)

public:
    // The records at their zero values; initialize sets the state.
    twProjectManagementClass();
    ~twProjectManagementClass() override;

    // Takes over the zoom object of the main form's surface.
    void setZoomObject(std::unique_ptr<twZoomObject> zoom);
    twZoomObject *ZoomObj() const { return ProjectVars.ZoomObj.get(); }
    twvxCalibrationClass *Calibration() const { return ProjectVars.thevxCalibrationClass.get(); }
    twvxDynamicSettingsClass *DynamicSettings() const { return ProjectVars.thevxDynamicSettingsClass.get(); }
    vx09Kartierungsverwaltung *Kartierungsverwaltung() const
    {
        return ProjectVars.vxKartierungsverwaltung.get();
    }
    ColorCacheUnit *ColorCache() const { return ProjectVars.vxColorCache.get(); }
    twActiveList *ActiveList() const { return ProjectVars.ProjectControlVars.LActiveList.get(); }
    twCollectedPointList *CollectedPointList() const
    {
        return ProjectVars.ProjectControlVars.LCollectedPointList.get();
    }
    // Whether the calibration is in one of its actions.
    bool CalibrationRunning() const;

    // The element added last, null when none.
    twAttributObjekt *LastAddedElement() const { return ProjectVars.ProjectProjectVars.LactualElement; }
    void setLastElement(twAttributObjekt *element)
    {
        ProjectVars.ProjectProjectVars.LactualElement = element;
    }
    // The paint box the drawing interaction draws on now (not owned).
    TImageEnVect *PaintBox() const;
    void setPaintBox(TImageEnVect *box);

    // Sets every record to its defaults, creates the sub-objects and builds
    // the empty project. False, changing nothing, while no zoom object has
    // been handed over.
    bool initialize();

    // Inclination, orientation and whether both are defined, of the
    // current stretch view.
    double getNeigung() const;
    void SetNeigung(double value);
    QString getOrientierung() const;
    void setOrientierung(const QString &value);
    void SetNeigungOrientierungdefiniert(bool value);

    QString ProjektFilename() const { return ProjectVars.ProjectControlVars.LFilename; }

    // ---- element tree ------------------------------------------------------
    twStructure *Workspace() const;
    // Frees the tree; nothing is current; the default element names count
    // from 1 again.
    void Reset();
    // A new empty workspace, current, with a new project GUID; the
    // templates go.
    void PrepareNewProject();
    // The tree workspace > project "Vorlage" > floor "Ebene1" > area
    // "Bereich1" > room "Raum1", the room current with the first stretch
    // view, which is cleared and carries 90 and "N" as not defined; the
    // room's undo history empty, the calibration idle, the paint box empty.
    virtual void doCreateEmptyProject();
    // The rooms: the items of the current item's owner; empty without one.
    virtual QList<twStructure *> RoomList() const;

    // ---- mappings and textures -------------------------------------------
    // The mapping of the first room element, room by room, whose mapping
    // number is Index; an empty entry when none has it.
    MKartierungEintrag GetKartierung(int Index) const;
    // The same into Value; false, Value unchanged, when none has it.
    bool GetKartierung(int Index, MKartierungEintrag &Value) const;
    // Gives that element the mapping; nothing when none has the number.
    void SetKartierung(int Index, const MKartierungEintrag &Value);
    // Whether an element of a room uses the texture.
    bool isTextureUsed(int TextureID) const;
    // Every room element of every room hears of the changed mapping.
    void MappingChanged(const MKartierungEintrag &oldKart, const MKartierungEintrag &newKart);
    // The cached bitmaps of every room.
    void freeCachedBitmaps();

    // The undo history of the current container (not owned); none before a
    // container is current.
    twUndoRedoObject *GetCurrentUndoRedo() const { return m_currentUndoRedo; }
    void setCurrentUndoRedo(twUndoRedoObject *undoRedo) { m_currentUndoRedo = undoRedo; }

private:
    // Tells the zoom object the project's calibration and folder.
    void linkZoomObject();
    // The point lists convert through whichever zoom object is current.
    void linkPointLists();
    // Changes the direction record of the current stretch view.
    void changeRichtung(const std::function<void(mRichtung &)> &change);
    // The first room element of the rooms whose mapping number is Index.
    twAttributObjekt *elementWithMapping(int Index) const;

    twUndoRedoObject *m_currentUndoRedo = nullptr;
};

// The one project object; none before engine start and after engine stop.
twProjectManagementClass *getProjectManagement();
bool isProjectManagementCreated();
twProjectManagementClass *CreateProjectManagement();
void FreeProjectManagement();
