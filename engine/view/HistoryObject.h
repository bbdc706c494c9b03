#pragma once

// The project's history store: it owns every history package recorded in
// the project and numbers them by step. The rooms' undo objects hold the
// same packages without owning them, so a package lives as long as the
// store: one the store refuses (not initialised, recording switched off) is
// kept aside rather than freed, since an undo object may already hold it.

#include "engine/model/HistoryPaket.h"

#include <memory>
#include <vector>

class twHistoryObject
{
public:
    // Frees the packages newest first.
    ~twHistoryObject();

    int LAktStep = 0; // copied into SchrittID of each new package
    int LLastStep = 0; // highest step reached
    int LMaxSteps = 10; // stored, not applied
    bool LInitialized = false; // elements record transformations only then
    bool globalUndoRedoAllowed = true; // while false nothing is added

    int Step() const { return LAktStep; }
    void setStep(int value) { LAktStep = value; }
    int MaxSteps() const { return LMaxSteps; }
    void setMaxSteps(int value) { LMaxSteps = value; }
    bool Initialized() const { return LInitialized; }
    void setInitialized(bool value) { LInitialized = value; }

    // When initialised: one step further, which is the highest reached.
    void NextStep();
    // Appends the package and moves to the next step when initialised and
    // recording is allowed.
    void Add(std::unique_ptr<MHistoryPaket> package);
    // Applies the packages of the step before the current one inversely,
    // newest first, and steps back; false, changing nothing, at step 0.
    bool DoStepBackwards();
    // Applies the packages of the current step forwards and steps on; true
    // when one was applied below the highest step.
    bool DoStepForwards();
    // The newest package described as OP, whose element still exists, is
    // applied forwards by the controller.
    void RepeatOperation(const QString &OP);
    bool Save() { return false; }
    bool Load() { return false; }
    bool EndMacro() { return false; }
    void StartMacro() { }

    int Count() const { return int(m_packages.size()); }
    MHistoryPaket *Item(int i) const { return m_packages.at(std::size_t(i)).get(); }

private:
    std::vector<std::unique_ptr<MHistoryPaket>> m_packages;
    // Refused packages, owned until the store goes.
    std::vector<std::unique_ptr<MHistoryPaket>> m_refused;
};

// The package applied as an undo (Invers) or redo: a project-level package
// (null ObjectGUID) by the project object, any other by its element. False
// when there is neither project nor element.
bool applyHistoryPackage(const MHistoryPaket &package, bool Invers);
// Whether the package's element still exists (always for project-level
// packages).
bool historyPackageTargetExists(const MHistoryPaket &package);
