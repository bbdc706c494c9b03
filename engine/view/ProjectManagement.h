#pragma once

// The engine's one project object: the element tree and the position in
// it, the working state of controller, action class and front end, the undo
// history and the engine's per-project objects (calibration, zoom object).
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

#include "engine/model/TemporaryInformationClass.h"
#include "engine/view/ProjectStates.h"

#include <QString>
#include <QUuid>

#include <functional>
#include <memory>

struct mRichtung;
class twBase;
class twUndoRedoObject;
class twvxCalibrationClass;
class twZoomObject;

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
    // Handed over by the snapping facade when the main form exists.
    std::unique_ptr<twZoomObject> ZoomObj;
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

    // The current item, null when none is set.
    twAttributObjekt *CurrentWorkspace() const { return ProjectVars.ProjectProjectVars.LCurrItem; }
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
public:
    // The records at their zero values; initialize sets the state.
    twProjectManagementClass();
    ~twProjectManagementClass() override;

    // Takes over the zoom object of the main form's surface.
    void setZoomObject(std::unique_ptr<twZoomObject> zoom);
    twZoomObject *ZoomObj() const { return ProjectVars.ZoomObj.get(); }
    twvxCalibrationClass *Calibration() const { return ProjectVars.thevxCalibrationClass.get(); }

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

    // Builds the empty project; the element tree joins later.
    virtual void doCreateEmptyProject() { }

    // The undo history of the current container (not owned); none before a
    // container is current.
    twUndoRedoObject *GetCurrentUndoRedo() const { return m_currentUndoRedo; }
    void setCurrentUndoRedo(twUndoRedoObject *undoRedo) { m_currentUndoRedo = undoRedo; }

private:
    // Tells the zoom object the project's calibration and folder.
    void linkZoomObject();
    // Changes the direction record of the current stretch view.
    void changeRichtung(const std::function<void(mRichtung &)> &change);

    twUndoRedoObject *m_currentUndoRedo = nullptr;
};

// The one project object; none before engine start and after engine stop.
twProjectManagementClass *getProjectManagement();
bool isProjectManagementCreated();
twProjectManagementClass *CreateProjectManagement();
void FreeProjectManagement();
