#pragma once

// The engine's front end turns input into picture coordinates and keeps the
// engine's commands in the user interface current. So far: the undo and
// redo commands, the count of collected construction points, the left press
// on the drawing surface and the geometry of a dropped picture.

#include "common/enginehelpers/MouseState.h"
#include "common/records/Enumerations.h"
#include "common/records/Punkt.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <Qt>

#include <array>
#include <memory>

class MSpeedButton;
class QAbstractButton;
class QAction;
class QComboBox;
class QMenu;
class QObject;
class QPainter;
class QRect;
class QTimer;
class twAttributObjekt;
class twBase;
class twConstructionObject;
struct MFlEigenschaften;
struct MPlaceFormInformation;

class twFrontEndClass
{
public:
    twFrontEndClass();
    virtual ~twFrontEndClass();
    twFrontEndClass(const twFrontEndClass &) = delete;
    twFrontEndClass &operator=(const twFrontEndClass &) = delete;

    // Start-up once the engine forms exist: the navigation bar and the
    // input defaults. The last start-up step gives the previous and next
    // buttons of every window their face margins.
    void Init();
    void preStart();

    // The Excel controls: all off; the captions and enabled states of the
    // first selected room element with the send control's caption last;
    // then those of every selected room element.
    virtual void Controller_ExcelOnline_OFF() { }
    virtual void Controller_ExcelOnline_FirstCaption(const QStringList &) { }
    virtual void Controller_ExcelOnline_FirstState(const QList<bool> &) { }
    virtual void Controller_ExcelOnline_Caption(const QStringList &) { }
    virtual void Controller_ExcelOnline_State(const QList<bool> &) { }

    // The points collected for the construction under way changed.
    virtual void CollectedPointListChanged(int Count);

    // What the engine settings tell the user interface.
    virtual void InitFangweiteControls() { }
    virtual void setCaptureRange(int) { }



    // The buttons of the last mouse state; the controller clears them when
    // it returns to actSelect and drops the left one after a refused point.
    Qt::MouseButtons LastMouseButtons() const { return lastMouseState.Buttons; }
    void setLastMouseButtons(Qt::MouseButtons buttons) { lastMouseState.Buttons = buttons; }
    // Takes the keyboard focus; resets its controls after a command (asks
    // the GUI state for the controls of the current step).
    virtual void SetFocus() { }

    // ---- what the action class's events and the engine main form call ----
    virtual void ElementCreated(twAttributObjekt *) { }
    // A repaint of the surface.
    virtual void forceRepaint() { }
    // A file dropped at the screen point; by default loaded as a picture
    // when no action is in progress.
    virtual void FileDrop(const QString &Filename, const QPoint &Pt);

    // ---- mouse input from the drawing surface (FrontEndInput.cpp) -------------------
    // Client points (X, Y) of the surface. A press that follows a double
    // click carries ssDouble.
    virtual void MouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y,
        bool ssDouble = false);
    // Buttons: those held during the move.
    virtual void MouseMove(
        QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y, Qt::MouseButtons Buttons = {});
    virtual void MouseUp(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    virtual void MouseDblClick(QObject *Sender);
    // The menu's "element properties": the double click's work without the
    // press that a double click on the surface brings after it.
    void ElementeigenschaftenClick(QObject *Sender);
    virtual void MiddleDblClick();
    // A click at (x, y) on the overview picture: the overview window is
    // centred there, kept inside the overview and zoomed to in the picture.
    void OverviewImageMouseUp(int x, int y);
    void pb2MouseEnter() { InPaintBox = true; }
    void pb2MouseLeave() { InPaintBox = false; }
    virtual void pbMouseLeave();
    // One pass of the snapping timer: the cursor followed with snapping.
    virtual void FangExecute();
    // The timer's handler: one pass while no file is dragged.
    void FangTimerEvent();
    QTimer *FangTimer();
    static constexpr int FangTimerInterval = 55;
    bool getMouseDragging() const;
    virtual void setMouseDragging(bool val);
    // The right-button menu at client point (x, y); shown without a
    // nested event loop.
    virtual void showPopUpMenu(int x, int y, QObject *Sender);
    // The tool form's popup menu filled for client point (x, y), not shown;
    // none without a tool form.
    QMenu *preparePopUpMenu(int x, int y);
    // Gives the focus back after a dialog: snapping on, held buttons
    // released.
    void Focus();

    // Orthogonal mode (the settings' switch) and the capture width.
    bool GetOrthogonalMode() const;
    virtual void SetOrthogonalMode(bool b);
    virtual void EnableOrthogonal();
    virtual void DisableOrthogonal();
    void FangKlein();
    void FangX(int FW);
    void FangAus();
    void StatusBarPanelClick(QObject *Sender, int nr);

    MMouseState lastMouseState;
    twAttributObjekt *LastCatchedObject = nullptr;
    bool doswitchNavBarafterPictureLoaded = false;
    bool GroupSelectionAllowed = false;
    // Mouse moves are ignored until the action class sets it.
    bool Arbeitsbereichinitialisiert = false;
    bool ssAltinShift_save = false;
    bool ssRightinShift_save = false;
    bool ConstructionFollows_save = false;
    bool ignoreNextLeftMouseDown = false;
    bool InPaintBox = false;
    int MoveDistance = -1;

    // ---- hotkeys and command buttons ----
    // The key dispatcher (FrontEndHotkeys.cpp): the calibration first, then
    // arrow-key moves, Escape, the shortcut table, scrolling and zoom keys.
    // A key that arrives while one is handled is dropped.
    virtual void Hotkey(int &Key, Qt::KeyboardModifiers Shift);
    // The shortcut table; true when the key was taken.
    bool handleHotkey_normal_Mode(int &Key, Qt::KeyboardModifiers Shift);
    // The Qt key of a shortcut text: its first character upper-cased; "w"
    // stands for F8; another first character gives no key (0).
    static int shortcutKey(const QString &text);
    // The step of a key move in picture pixels (far: the larger step).
    virtual double getMoveDistance(bool far) const;
    double getMoveDistance(Qt::KeyboardModifiers Shift) const;
    int getLastKeyPressed() const;
    // Undoes the elements' stretch and redraws the rectified picture while
    // the calibration rectangle is active.
    void UpdateMeasuredValues(bool GeometryChanged);

    // Brings buttons, menus and the status in line with the current action.
    virtual void Reset();

    // The command-button table (FrontEndCommandButtons.cpp).
    virtual CommonStructs::IEVect_vx10Command getCommand(const QObject *sb) const;
    // The command of the button that is down.
    virtual CommonStructs::IEVect_vx10Command getCommand() const;
    // The tool form's button of an element command, null for the others.
    MSpeedButton *getSpeedButton(CommonStructs::IEVect_vx10Command CO) const;
    // The mapping image a button chooses (1 to 9) and whether it is a line
    // image; 0 when it chooses none.
    static int commandMappingImage(const QString &buttonName, bool &lineImage);
    // The command button that is down, searched group by group.
    virtual const QObject *GetActiveSender() const;
    CommonStructs::MElementKategorie GetCategory() const;
    bool isLinieCommand(const QObject *sb) const;
    bool isLinieCommand() const;
    bool isFlaechenCommand(const QObject *sb) const;
    bool isFlaechenCommand() const;
    virtual bool isFassadenCommand(const QObject *sb) const;
    bool isFassadenCommand() const;
    virtual bool isSolarCommand(const QObject *sb) const;
    bool isSolarCommand() const;
    bool isAllgemeinCommand() const;
    bool isDeductionCommand() const;
    bool GetDeductionMode() const { return isDeductionCommand(); }
    virtual bool isObjectiveCorrectorCommand(const QObject *sb) const;
    virtual bool isAssistentCommand(const QObject *) const { return false; }
    bool TransformationEnabled() const;
    // Rectangles are drawn by two corners rather than three points.
    virtual bool constructRectanglewith2Points() const;
    // Whether a solar-module occlusion is under construction.
    virtual bool IsOcclusionConstruction() const;
    // The reference-point mode: the next point is typed as an offset from
    // the clicked one.
    virtual bool AsReferencePoint() const;
    // Whether a click selects the element's whole group.
    virtual bool isGroupSelection() const;
    // In actSelect a construction button that is down starts its command,
    // so that the press becomes its first point; true when the press
    // belongs to a command.
    virtual bool HandleActionFromButtons();

    // The click handlers; state is the button's new down state, sb and mi
    // the button and the menu item (either may be null).
    void CommandElementButtonClick(bool state, MSpeedButton *sb, QAction *mi);
    void CommandElementButtonClick_no_State_Reset(bool Value, MSpeedButton *sb, QAction *mi);
    void checkSpecialButton(bool state, MSpeedButton *sb, QAction *mi);
    void MoveClick(bool state, MSpeedButton *sb, QAction *mi);
    void MoveAndPasteClick(bool state, MSpeedButton *sb, QAction *mi);
    void RotateClick(bool state, MSpeedButton *sb, QAction *mi);
    void MirrorClick(bool state, MSpeedButton *sb, QAction *mi);
    void PointAddClick(bool state, MSpeedButton *sb);
    void PointDelClick(bool state, MSpeedButton *sb);
    void TextClick(bool state);
    void MarkierungClick(bool state);
    void SolarModuleGroupClick(bool state);
    void SolarModuleSingleClick(bool state);
    void SolarModuleRemoveSingleClick(bool state, MSpeedButton *sb, QAction *mi);
    void RechteckauswahlClick(bool state, MSpeedButton *sb, QAction *mi);
    // Deletes the selected elements.
    virtual void RemoveClick();
    void RemoveConstructionLineClick();
    bool RemoveEnabled() const { return true; }
    // The move-card mode has no display of its own.
    virtual void SetMoveCardTo(bool bEnabled) { Q_UNUSED(bEnabled); }
    // The controller entered these actions.
    void Enable_actInsertPoint();
    void Enable_actDeletePoint();
    void Enable_actMoveAndPaste();
    virtual void EnableMoveAndPaste(bool enabled);
    // Before a command interrupts a running construction: asks; false when
    // the user keeps the construction.
    bool ButtonClick(QObject *Sender);

    // The last command, repeated by Enter.
    void SetLastCommandSB(MSpeedButton *sb);
    void SetLastCommandMI(QAction *mi);
    void ResetLastCommand();
    void DisableLastCommand();
    bool checkandperformLastCommand(QObject *aComponent);
    MSpeedButton *LastCommandSB() const;
    QAction *LastCommandMI() const;
    virtual void Elementmoved(twBase *);
    virtual void Elementrotated(twBase *);
    virtual void Elementmirrored(twBase *);
    virtual void Elementscaled(twBase *);
    virtual void ElementPasteClp();
    // After a construction: the line mode of openings is left; with
    // doReset the controls are reset.
    virtual void PastElementConstruction(bool doReset);

    // Buttons and menu items pair by name, letter case ignored, the last
    // match winning: the item is the button's name without every "SB" and
    // with "MI" (main form, then tool form); the button the item's name
    // with "MI" replaced by "SB" (tool form, then main form).
    static QAction *getAssignedMenuItem(const QString &buttonName);
    static MSpeedButton *getAssignedSpeedButton(const QString &itemName);
    void OeffnungMIClick();
    void FlaecheMIClick();
    void checkWallCutMM();
    void CheckSoModuleLoeschenEnabled();
    void CheckKonstruktionslinienLoeschenEnabled();

    // The properties of the next element: its area style by the command and
    // the settings' drawing parameters.
    MFlEigenschaften GetProps() const;
    // A dropped picture is placed as one rectangle of the construction
    // object's size between its two placement corners.
    virtual void GetPreDefinedDropPictureGeometry(
        const twConstructionObject &Constr, MPlaceFormInformation &information);
    // The distance dialog for a reference point at the clicked point; false
    // when cancelled.
    virtual bool getDeltaPoint(const MPunkt &clicked, MPunkt &offset);

    // What the command buttons ask elsewhere, one virtual step each, so
    // that their owners can take them over.
    virtual void saveProject();
    virtual void showSettingsDialog();
    virtual void switchAlphaChannel() { }
    virtual void selectMappingImage(bool lineImage, int image);

private:
    // The shortcut table's toggle of a tool button and click of a main-menu
    // item; a disabled one does nothing.
    void toggleButton(const char *name);
    void clickMenuItem(const char *name);

    QPointer<MSpeedButton> m_lastCommandSB;
    QPointer<QAction> m_lastCommandMI;

public:
    // ---- end of hotkeys and command buttons ----

    // ---- status line, caption, assistant, panels and mapping controls ----
    // The icons of the three element status panels.
    enum class StatusIconType {
        StatusIconkeinIcon,
        StatusIconLaenge,
        StatusIconGrad,
        StatusIconText,
        StatusIconPunkt,
        StatusIconFlaeche,
        StatusIconUmfang
    };
    using StatusIcons = std::array<StatusIconType, 3>;

    // The status line: the text by the current action (s only for actions
    // without their own text), a text as it stands, and the point status
    // "<n + 2>. Punkt wählen" with its additional text. An empty text also
    // clears the element icons.
    void Status(const QString &s);
    virtual void SetStatusText(const QString &Info);
    void SetStatusInfo(const QString &Info);
    virtual void SetStatusInfo(int nrOfPointsClicked, const QString &Zusatztext);
    virtual void ClearStatusText();
    QString StatusText() const;
    // "<element> / Startpunkt wählen [keys]" for the construction button
    // that is down; false, writing nothing, when it has no element name.
    bool Status_PreElementConstruction();
    QString GetConstructionElementTypName() const;
    QString GetConstructionButtonInfo() const;
    // The element icons of a clicked element (null: none); only while the
    // project shows element information in the status bar.
    virtual void setElemStatus(twBase *element);
    void setElemStatusIcon(int nr, StatusIconType icon);
    StatusIcons elemStatusIcons() const { return m_statusIcons; }
    virtual void clearStatus();
    virtual void ClearElementStatus();
    // Kept for the callers; they show nothing.
    void setElemStatus(const QString &) { }
    void SetCalibrationStatusInfo(const QString &) { }
    void CalibrationStatus(const QString &) { }
    void StatusBarPanelText(const QString &, int) { }

    // The window caption of the host and the engine main form: application,
    // the project or picture shown, the zoom when asked.
    virtual void Caption(bool withZoom);

    // The assistant's texts for the selected work step, its layout, and the
    // panels' sizes and sides (kept in the controls themselves).
    void SetAssistentContent();
    void AssistentPanelResize();
    void showAssistent();
    void hideAssistent();
    bool isAssistentVisible() const;
    virtual void showBanner();
    virtual void hideBanner();
    bool isBannerVisible() const;
    void CommandPanelLeft();
    void CommandPanelRight();
    bool isCommandPanelLeft() const;

    // The navigation bar of the six work steps over the tool form's pages;
    // nothing without a main form.
    void initializeNavBars();
    void NavChangeAllowed(bool &Allowed) const;
    virtual void MainFormClose();

    // Events of the action class.
    virtual void ProgramStarted();
    virtual void ProjectLoaded();
    virtual void PictureLoaded(const QString &Filename);
    virtual void calibrationFinished() { }

    // One tab per stretch, then the save controls.
    virtual void updateGUI();
    void updatePageControl();
    virtual void showProjectChangedState();
    // The save question before unsaved work is dropped; false for Cancel.
    bool AskForSaveIfChanged();
    bool IsStartPictureLoaded() const;
    bool BildOeffnenSBClick();
    void InitMainMenu();

    // The recent files of the settings, shown on File1 to File5.
    void UpdateRecentFiles(const QString &newFile);
    void showRecentFiles();
    void RecentFileClick(QObject *Sender);

    // Undo and redo of the controller under one repaint lock; their state
    // and hint mirrored on UndoSB/UndoMM and RedoSB/RedoMM.
    void Undo();
    void Redo();
    virtual void Controller_Undo(bool state, const QString &sHint);
    virtual void Controller_Redo(bool state, const QString &sHint);

    // Opens the manual.
    void Hilfe();
    // "mit Auswertung" is checked on the tool form.
    bool doUtilize() const;
    void ESCpressed();

    // The mapping chosen for the next lines, areas, solar roofs and modules
    // by a click on the tool form's images (MappingL1..9, MappingFl1..9,
    // SolarDach1..3, SolarModule1..3); kept per project.
    void selectMappingLine(const QObject *Sender);
    void selectMappingArea(const QObject *Sender);
    void selectSolarDach(const QObject *Sender);
    void selectSolarModul(const QObject *Sender);
    virtual int getLineMappingNr() const;
    virtual int getAreaMappingNr() const;
    virtual int getSolarDachNr() const;
    virtual int getSolarModulNr() const;
    // A transparency bar of the main form was released.
    void MappingsAlphaChanged(const QObject *Sender);
    virtual int getFarbeIntensity() const { return 128; }
    // Owner drawing of item index of a mapping combo box.
    void CBDrawItem(QPainter &canvas, const QObject *Control, int index, const QRect &Rect, bool focused);
    // The mapping popup opens over Component: its two entries only for a
    // mapping other than the first.
    void KartierungOwnerDrawPMPopup(const QObject *Component);
    void CardByControlToChoice(const QObject *Sender);
    void initdefault_UserDefinedColor();
    void initUserDefinedColors();
    void set_UserDefinedColor(int nr, const QString &val);
    QString get_UserDefinedColor(int nr) const;
    int get_act_Group() const;
    QString get_Groupname(int index) const;
    virtual void setGroupNames(const QStringList &GruppennamenLB);
    // A default-value box of the main form changed, or a key was typed
    // into it (Key becomes 0 when refused).
    void Controller_Grundriss_EntryCBChange(const QObject *Sender);
    void Controller_Grundriss_EntryCBKeyPress(const QObject *Sender, QChar &Key);

private:
    void historyStep(bool undo);
    StatusIcons m_statusIcons {};

public:
    // ---- end of status line, caption, assistant, panels and mapping controls ----

    // ---- calibration and render controls ----
    // Makes stretch idx (modulo the rooms) the current one.
    virtual void SetKalibrierung(int idx, bool doUpdateGUI);
    // A new stretch with the start picture, or with the current picture;
    // false while a calibration action runs.
    virtual bool NewCalibration();
    virtual bool CopyCalibration();
    // The next stretch.
    virtual void KalibrierungNextClick();
    // Puts the button up and unchecks the item; nothing else.
    void KalibrierungListDialogClick(bool state, QAbstractButton *sb, QAction *mi);
    // The calibration's lens-correction steps, through the key dispatcher.
    void LensCorrection_Higher();
    void LensCorrection_Lower();
    // The tool form's "Ja" of the rectangular lens correction is checked.
    virtual bool doRectangularLensCorrection() const;
    // Fills the combo box with the visible stretches ("name (k)", k as the
    // item's data) and answers the current room.
    int AssignStretch2Control(QComboBox *cb);
    // Loads the picture into the current layer of the drawing surface;
    // false when it cannot be read.
    virtual bool AddPictureToLayer(const QString &Filename, bool doLayerSync);
    void checkDirectionNeigung() { }
    void Ausrichtung() { }
    bool douncalcrecalcStretch(twBase *) const { return true; }
    // Whether elements keep their rendered bitmaps for the next redraw.
    virtual bool doCacheBitmas() const { return true; }

    // Render mode: areas are filled in every mode but line mode.
    virtual bool GetFillingOn() const;
    // The fill switch into every mapping, every element redrawn, the view
    // rendered anew.
    virtual void Render();
    // The same for every visible stretch, the current one made current again.
    virtual void RenderAllCalibrations();
    // Colour mode, rendered, while allowed and not already under way.
    virtual void RenderTextured();
    virtual void RenderNew();
    virtual void ForceUpdateActualRenderMode();
    // The mode buttons and menu items of the main form follow the settings.
    virtual void RendermodeControls();
    // "Umrandung zeichnen" into the settings, then the view anew.
    virtual void transparenteFlaechenmitRahmenSwitched();
    // The saturation buttons and items follow the settings' AlphaChannelPerc.
    virtual void setAlphaChannelControls();
    // ---- end of calibration and render controls ----

    // ---- calibration-way buttons (FrontEndCalibrationWays.cpp) ----
    // Down starts a calibration by grid (two values) or by scale, with its
    // button pressed and its menu item checked; up resets the interaction.
    virtual void MessebeneByGridClick(bool state, MSpeedButton *sb, QAction *mi);
    virtual void MessebeneByScaleClick(bool state, MSpeedButton *sb, QAction *mi);
    // The by-value method of the running calibration: down steps it on,
    // up stops drawing and resets the interaction with its lines.
    virtual void KalibrierungBy1ValueClick(bool state);
    virtual void KalibrierungBy2ValuesClick(bool state);
    virtual void KalibrierungByScaleClick(bool state, MSpeedButton *sb, QAction *mi);
    // ---- end of calibration-way buttons ----

private:
    // The left press: point, catch, gate, orthogonal mode, controller.
    void leftPress(Qt::KeyboardModifiers Shift, int X, int Y);
    // The press at world point P asked of the calibration grid while a
    // calibration runs, else of the element caught last.
    void clickedAt(const MPunkt &P);
    void rightPress(QObject *Sender, int X, int Y);
    // Outside a construction and a calibration: back to selecting and the
    // properties asked; false when it did nothing.
    bool endWithProperties();

    bool m_inSetOrtho = false;

    std::unique_ptr<QTimer> m_fangTimer;
};

// The one front end; null before engine start and after engine stop.
twFrontEndClass *getFrontEnd();
twFrontEndClass *CreateFrontEnd();
twFrontEndClass *InstallFrontEnd(std::unique_ptr<twFrontEndClass> frontEnd);
void FreeFrontEnd();
