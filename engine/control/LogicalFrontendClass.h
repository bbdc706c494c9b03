#pragma once

// The GUI state switching of the engine: it enables and disables groups of
// commands as the engine's state changes. So far: the commands that need a
// selection.

#include "common/records/Enumerations.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

class twAttributObjekt;
class TGUIControlForm;
class kvoNavbar;
enum class vxCalibrationAction : std::uint8_t;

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
    // Uses the main form's navigator.
    virtual void CheckStretchParams();
    virtual void PictureLoaded(const QString &) { }
    virtual void RenderModeChanged(int) { }
    virtual void KalibrierungSet(int) { }
    virtual void ProgramStarted() { }

    // ---- control groups switched as a whole (LogicalFrontendGroups.cpp) ----------
    using ComponentList = QList<QPointer<QObject>>;
    ComponentList CommandComponentList;
    ComponentList TransformComponentList;
    ComponentList HFCommandComponentList;
    ComponentList MessebeneComponentList;
    ComponentList KalibrierungByScaleComponentList;
    ComponentList KalibrierungBy1ValueComponentList;
    ComponentList KalibrierungBy2ValuesComponentList;
    ComponentList KalibrierungListComponentList;
    ComponentList CalibrationGUIElements;
    ComponentList preFirstCalibrationCommandComponentList;
    // The groups that save and restore walks, in its order.
    QList<ComponentList *> ComponentLists();
    // Fills the groups from the controls of the main form and the tool form
    // that it has; a name neither has is skipped.
    void RegisterVisualComponents(const TGUIControlForm &main, const QObject *toolForm);
    // A calibration group switches on only while a real picture is loaded.
    void EnableComponentList(ComponentList &list);
    void DisableComponentList(ComponentList &list);
    void ResetComponentList(ComponentList &list);
    bool isCalibrationComponentList(const ComponentList &list) const;
    bool getComponentvxListenabled(const ComponentList &list) const;
    bool isHFCommandComponent(const QObject *component) const;
    bool isElementModificationElement(const QObject *component) const;
    // Every group control disabled; the answer holds their former enabled
    // states by position, for restoreState while the groups are unchanged.
    QList<bool> disableAllControlsandSaveState();
    void restoreState(const QList<bool> &states);
    // The loaded picture is not the start picture.
    static bool isRealPictureLoaded();
    static bool isCalibrated();
    // Navigator step after a picture change: drawing when calibrated, else
    // design; nothing while a calibration step runs.
    static constexpr int kNavHuellflaechen = 3;
    static constexpr int kNavGestaltung = 5;
    void CheckStretchParamsOn(kvoNavbar *navigator);
    // The control states the front end's reset chooses by action and
    // calibration step (LogicalFrontendStates.cpp).
    void ControlState(CommonStructs::vxAktion action, vxCalibrationAction calibrationStep);
    void ControlState_actSelect_calActNone();
    void ControlState_actSelect_calActMoveGrid();
    void ControlState_actCalibrate();
    void ControlState_actConstruct2_calActAddOnlyOneLine();
    void ControlState_actConstruct2_calActAddScaleLine();
    void ControlState_actConstruct2_calActAddLine1();
    // Guarded: only before a calibration, over the start picture.
    void EnableComponentListpreFirstCalibrationCommandComponentList();
    void DisableComponentListpreFirstCalibrationCommandComponentList();
    void HandleActiveListControls();
    void setDeductionItemsEnabled(bool enabled);

private:
    template <typename F>
    void forEachGroupControl(F &&visit);
};

// The one GUI state object; null before engine start and after engine stop.
LogicalFrontendClass *getLogicalFrontend();
LogicalFrontendClass *CreateLogicalFrontend();
LogicalFrontendClass *InstallLogicalFrontend(std::unique_ptr<LogicalFrontendClass> logicalFrontend);
void FreeLogicalFrontend();
