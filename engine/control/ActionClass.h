#pragma once

// The engine's action class receives the engine's events and passes them on
// to the front end, the GUI state and the host. So far: the events of the
// undo history.

#include <QString>

#include <memory>

#include "common/records/Enumerations.h"

class twBase;

class twActionClass
{
public:
    virtual ~twActionClass() = default;

    // The project-changed flag was stored (nothing to do here yet).
    virtual void SetProjectChanged() { }

    // Whether the project holds solar-module occlusions (read before an
    // undo or redo step changes an element).
    virtual bool HasOcclusions() { return false; }
    // An undo or redo step changed the element.
    virtual void Undoed(twBase *element, bool hadOcclusions);
    virtual void Redoed(twBase *element, bool hadOcclusions);
    // The zoom object loaded the picture of the current stretch view.
    virtual void NewStretchPictureLoaded(const QString &file) { Q_UNUSED(file); }

    // The command of the element that the migration of an older project
    // registers in a group right now.
    CommonStructs::IEVect_vx10Command ProjectMigartorConstructionCommand
        = CommonStructs::IEVect_vx10Command::vx10_unbekannt;
};

// The one action class; null before engine start and after engine stop.
twActionClass *getActionClass();
twActionClass *CreateActionClass();
twActionClass *InstallActionClass(std::unique_ptr<twActionClass> actionClass);
void FreeActionClass();
