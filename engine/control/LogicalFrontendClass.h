#pragma once

// The GUI state switching of the engine: it enables and disables groups of
// commands as the engine's state changes. So far: the commands that need a
// selection.

#include <QString>

#include <memory>

class twAttributObjekt;

class LogicalFrontendClass
{
public:
    virtual ~LogicalFrontendClass() = default;

    // One-length calibration suits a plane without perspective or with
    // perspective in both directions; the calibration element decides.
    virtual void EnableOneLengthCalibration() { }
    virtual void DisableOneLengthCalibration() { }
    virtual void EnableActiveListControls() { }
    virtual void DisableActiveListControls() { }
    // The calibration's adapt-value mode: measuring a length in another
    // calibration. Leaving it hands back to the calibration.
    virtual void EnableAdaptValueMode();
    virtual void DisableAdaptValueMode();

    // What the action class's events tell the GUI state.
    virtual void ElementCreated(twAttributObjekt *, bool) { }
    virtual void CheckStretchParams() { }
    virtual void PictureLoaded(const QString &) { }
    virtual void RenderModeChanged(int) { }
    virtual void KalibrierungSet(int) { }
    virtual void ProgramStarted() { }
};

// The one GUI state object; null before engine start and after engine stop.
LogicalFrontendClass *getLogicalFrontend();
LogicalFrontendClass *CreateLogicalFrontend();
LogicalFrontendClass *InstallLogicalFrontend(std::unique_ptr<LogicalFrontendClass> logicalFrontend);
void FreeLogicalFrontend();
