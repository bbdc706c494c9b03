#pragma once

// The GUI state switching of the engine: it enables, disables, presses and
// releases groups of controls of the main form and the tool form by the
// controller's action, the calibration step, the navigator step and whether
// a real, calibrated picture is loaded. It decides nothing about drawing.

#include "common/records/Enumerations.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

class QComboBox;
class twAttributObjekt;
class TGUIControlForm;
class TGUIControlFormOutSourced;
class kvoNavbar;
enum class vxCalibrationAction : std::uint8_t;

class LogicalFrontendClass
{
public:
    virtual ~LogicalFrontendClass() = default;

    // One-length calibration suits a plane without perspective or with
    // perspective in both directions; the calibration element decides.
    virtual void EnableOneLengthCalibration();
    virtual void DisableOneLengthCalibration();
    // The selection tells these when it becomes usable or empty.
    virtual void EnableActiveListControls();
    virtual void DisableActiveListControls();
    // The calibration's adapt-value mode: measuring a length in another
    // calibration (Enable_calActAdaptValue / Disable_calActAdaptValue).
    virtual void EnableAdaptValueMode();
    virtual void DisableAdaptValueMode();

    // What the action class's events tell the GUI state.
    virtual void ElementCreated(twAttributObjekt *, bool);
    // Uses the main form's navigator.
    virtual void CheckStretchParams();
    virtual void PictureLoaded(const QString &);
    // It switches only the line commands, a group that stays empty.
    virtual void RenderModeChanged(int) { }
    virtual void KalibrierungSet(int) { }
    virtual void ProgramStarted();
    // The drawing buttons released, then the front end's updateGUI.
    void Reset();
    void setButtonsUnpressed();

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
    // The controls of the lens-correction and calibration pages of the
    // tool form; both stand in the pre-first group too.
    ComponentList xAssistentObjektivkorrektur;
    ComponentList AssistentKalibrierung;
    ComponentList preFirstCalibrationCommandComponentList;
    // The groups that save and restore walks, in its order.
    QList<ComponentList *> ComponentLists();
    // Fills the groups from the controls of the main form and the tool form
    // that it has; a name neither has is skipped.
    void RegisterVisualComponents(const TGUIControlForm &main, const TGUIControlFormOutSourced *toolForm);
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
    // ---- control states (LogicalFrontendStates.cpp) --------------------------------
    // The entry point of the front end's Reset: brings the groups in line
    // with the controller's action and the calibration step. Any action or
    // step without a state of its own changes nothing.
    void ControlState(CommonStructs::vxAktion action, vxCalibrationAction calibrationStep);
    // Both select states without a step run ControlState_actSelect_calActNone,
    // which switches by whether the picture is calibrated.
    void ControlState_actSelect_calActNone();
    void ControlState_actSelect_calActNone_PictureLoaded() { ControlState_actSelect_calActNone(); }
    void ControlState_actSelect_calActNone_noPictureLoaded() { ControlState_actSelect_calActNone(); }
    void ControlState_actSelect_calActMoveGrid();
    void ControlState_actCalibrate();
    void ControlState_actConstruct2_calActAddOnlyOneLine();
    void ControlState_actConstruct2_calActAddScaleLine();
    void ControlState_actConstruct2_calActAddLine1();
    // The groups of the adapt-value mode: the one of the calibration way
    // under way is on with its button pressed. It leaves the mode alone.
    void ControlState_actConstruct2_calActAdaptValue();
    // Presses the speed button and checks the menu item (either may be null).
    void ControlState_On(QObject *sb, QObject *mi);
    // Entering adapt value: the calibration groups off, then the
    // calibration measures. Leaving it: the adapt-value state, then the
    // calibration goes back to its step.
    void Enable_calActAdaptValue();
    void Disable_calActAdaptValue();
    // Guarded: only before a calibration, over the start picture.
    void EnableComponentListpreFirstCalibrationCommandComponentList();
    void DisableComponentListpreFirstCalibrationCommandComponentList();
    void ResetComponentListpreFirstCalibrationCommandComponentList();
    void EnableComponentListCommandComponentList();
    void DisableComponentListCommandComponentList();
    void ResetComponentListCommandComponentList();
    void HandleActiveListControls();
    void setDeductionItemsEnabled(bool enabled);
    void EnableDeductionControls() { setDeductionItemsEnabled(true); }
    void DisableDeductionControls() { setDeductionItemsEnabled(false); }

    // ---- single controls (LogicalFrontendControls.cpp) -------------------------------
    // Removing a single module needs a module group.
    void EnableSolarControls();
    void DisableSolarControls() { EnableSolarControls(); }
    // After an envelope command (start) or after its construction: area or
    // opening mode, only with WrapChangeToHoleMode on.
    void EnableDeductionModeByHF(bool start);
    // The front end's last command button draws a window or door opening.
    bool isHFHoleElem() const;
    // Every tool-bar button of the main form except zooming and help.
    void setTopSBEnabled(bool val);
    void ObjektivkorrekturInProgress() { setTopSBEnabled(false); }
    void KalibrierungInProgress() { setTopSBEnabled(false); }
    void BildOperationInProgress() { setTopSBEnabled(false); }
    void noObjektivkorrekturInProgress() { setTopSBEnabled(true); }
    void KalibrierungFinished() { setTopSBEnabled(true); }
    void KalibrierungCanceled() { setTopSBEnabled(true); }
    void noBildOperationInProgress() { setTopSBEnabled(true); }
    // The default-value combo boxes; an absent box is skipped.
    struct MGrundrissComboBoxes
    {
        QComboBox *WandhoeheCB = nullptr;
        QComboBox *Wandhoehe2CB = nullptr;
        QComboBox *WandstaerkeCB = nullptr;
        QComboBox *TuerLichteHoeheCB = nullptr;
        QComboBox *TuerStuetzhoeheCB = nullptr;
        QComboBox *TuerSchwellhoeheCB = nullptr;
        QComboBox *DurchgangLichteHoeheCB = nullptr;
        QComboBox *DurchgangStuetzHoeheCB = nullptr;
        QComboBox *DurchgangSchwellHoeheCB = nullptr;
        QComboBox *FensterLichteHoeheCB = nullptr;
        QComboBox *FensterStuetzHoeheCB = nullptr;
        QComboBox *FensterSchwellHoeheCB = nullptr;
        QComboBox *PlatteHoeheCB = nullptr;
        QComboBox *PlatteSchwellHoeheCB = nullptr;
    };
    // Each box gets the lengths of its list of the 3D defaults and its
    // default as text, in the user's unit.
    void Controller_Grundriss_CB(const MGrundrissComboBoxes &boxes);

    // ---- navigator steps (LogicalFrontendNavigator.cpp) ------------------------------
    static constexpr int kNavBildeinstellung = 0;
    static constexpr int kNavObjektivkorrektur = 1;
    static constexpr int kNavKalibrierung = 2;
    static constexpr int kNavSolar = 4;
    void BildeinstellungNavSelected();
    void ObjektivkorrekturNavSelected();
    void CalibrationNavSelected();
    void HuellflaechenNavSelected();
    void SolarNavSelected();
    void GestaltungNavSelected();
    void checkAuswertungsCBs();
    // The step operation of a navigator step; nothing for -1 or beyond 5.
    void NavStepOperation(int step);
    // What the tool form's selection handler runs before the assistant
    // update: both page groups off, then the step operation.
    void NavigatorStepSelected(int step);
    // Re-applies the main form's selected step without touching the
    // calibration page.
    void CheckNavs();
    void CheckNavsOn(const kvoNavbar *navigator);
    // Whether selecting the calibration step updates its page.
    bool setzeKalibrierungAtKalibrierungsNavSelected = true;
    // The picture may no longer be adjusted: its rectification went into
    // the file, or the current room holds elements (lens correction: other
    // than lens lines).
    static bool isPictureLocked(bool ignoreLensLines);
    static bool isStartPictureShown();

private:
    void switchConstructionLineByDefault(const ComponentList &list, bool enabled);

private:
    template <typename F>
    void forEachGroupControl(F &&visit);
};

// The one GUI state object; null before engine start and after engine stop.
LogicalFrontendClass *getLogicalFrontend();
LogicalFrontendClass *CreateLogicalFrontend();
LogicalFrontendClass *InstallLogicalFrontend(std::unique_ptr<LogicalFrontendClass> logicalFrontend);
void FreeLogicalFrontend();
