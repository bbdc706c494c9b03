#pragma once

// The engine's one project object, as far as the element base needs it so
// far: the history store that owns every recorded step, the flags that
// allow recording, and the undo history of the current container.

#include "engine/model/HistoryPaket.h"

#include <memory>
#include <vector>

class twBase;
class twUndoRedoObject;

// Owns every history package recorded in the project; frees them with
// itself (or when cleared), never while an undo history may hold them.
class twHistoryObject
{
public:
    ~twHistoryObject();

    int LAktStep = 0; // copied into SchrittID of each new package
    bool LInitialized = false; // elements record transformations only then

    void Add(std::unique_ptr<MHistoryPaket> package);
    int Count() const { return int(m_packages.size()); }
    MHistoryPaket *Item(int i) const { return m_packages.at(std::size_t(i)).get(); }

private:
    std::vector<std::unique_ptr<MHistoryPaket>> m_packages;
};

struct twProjectUndoRedoVars
{
    bool whileUndoRedo = false;
    bool globalUndoRedoAllowed = true;
    twHistoryObject History;
};

struct twProjectFrontendVars
{
    bool changeEnableStateAllowed = true;
};

// The project's own undo level: steps that belong to no element (their
// ObjectGUID is null).
class twProjectManagementUndoRedoClass
{
public:
    virtual ~twProjectManagementUndoRedoClass() = default;
    virtual void DoOperation(const MHistoryPaket &package, bool Invers);
    virtual QString HistoryPackageDescription(const MHistoryPaket &package, bool Invers) const;
};

struct twProjectProjectVars
{
    // The root container; undo and redo find elements in it by GUID.
    std::unique_ptr<twBase> LWorkspace;
};

class twProjectManagementClass : public twProjectManagementUndoRedoClass
{
public:
    twProjectManagementClass();
    ~twProjectManagementClass() override;

    twProjectUndoRedoVars ProjectUndoRedoVars;
    twProjectFrontendVars ProjectFrontendVars;
    twProjectProjectVars ProjectProjectVars;

    // The undo history of the current container (not owned); none before a
    // container is current.
    twUndoRedoObject *GetCurrentUndoRedo() const { return m_currentUndoRedo; }
    void setCurrentUndoRedo(twUndoRedoObject *undoRedo) { m_currentUndoRedo = undoRedo; }

private:
    twUndoRedoObject *m_currentUndoRedo = nullptr;
};

// The one project object; none before engine start and after engine stop.
twProjectManagementClass *getProjectManagement();
twProjectManagementClass *CreateProjectManagement();
void FreeProjectManagement();
