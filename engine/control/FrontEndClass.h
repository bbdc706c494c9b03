#pragma once

// The engine's front end turns input into picture coordinates and keeps the
// engine's commands in the user interface current. So far: the undo and
// redo commands, the count of collected construction points, the left press
// on the drawing surface and the geometry of a dropped picture.

#include "common/records/Enumerations.h"
#include "common/records/Punkt.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

#include <array>
#include <memory>

class QMenu;
class QObject;
class QPainter;
class QRect;
class QTimer;
class twAttributObjekt;
class twBase;
class twConstructionObject;
struct MPlaceFormInformation;

// The front end's last mouse state: the buttons held, the previous and the
// last position in client pixels, and whether a double click is delivered.
struct MMouseState
{
    Qt::MouseButtons Buttons;
    double xold = 0, yold = 0, x = 0, y = 0;
    QPoint MovePosition;
    bool dblclick = false;
};

class twFrontEndClass
{
public:
    twFrontEndClass();
    virtual ~twFrontEndClass();
    twFrontEndClass(const twFrontEndClass &) = delete;
    twFrontEndClass &operator=(const twFrontEndClass &) = delete;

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
    // The fill switch of the user interface: whether areas are drawn filled.
    virtual bool GetFillingOn() const { return true; }
    // Whether elements keep their rendered bitmaps for the next redraw.
    virtual bool doCacheBitmas() const { return false; }

    // What the engine settings tell the user interface.
    virtual void InitFangweiteControls() { }
    virtual void setCaptureRange(int) { }
    // Renders the pictures anew after a change of the display quality.
    virtual void RenderNew() { }

    // The construction command of the active tool button.
    virtual CommonStructs::IEVect_vx10Command getCommand() const
    {
        return CommonStructs::IEVect_vx10Command::vx10_unbekannt;
    }
    // Renders the textured view again (render mode 2).
    virtual void RenderTextured() { }

    // The active command button, null when none; its group and command.
    virtual const QObject *GetActiveSender() const { return nullptr; }
    virtual bool isFassadenCommand(const QObject *) const { return false; }
    virtual bool isSolarCommand(const QObject *) const { return false; }
    virtual bool isAssistentCommand(const QObject *) const { return false; }
    virtual bool isObjectiveCorrectorCommand(const QObject *) const { return false; }
    virtual CommonStructs::IEVect_vx10Command getCommand(const QObject *) const
    {
        return CommonStructs::IEVect_vx10Command::vx10_unbekannt;
    }

    // The buttons of the last mouse state; the controller clears them when
    // it returns to actSelect and drops the left one after a refused point.
    Qt::MouseButtons LastMouseButtons() const { return lastMouseState.Buttons; }
    void setLastMouseButtons(Qt::MouseButtons buttons) { lastMouseState.Buttons = buttons; }
    // The reference-point mode: the next point is typed as an offset from
    // the clicked one; false when the user cancelled the offset.
    virtual bool AsReferencePoint() const { return false; }
    virtual bool getDeltaPoint(const MPunkt &clicked, MPunkt &offset)
    {
        Q_UNUSED(clicked);
        Q_UNUSED(offset);
        return false;
    }
    // Takes the keyboard focus; resets its controls after a command (asks
    // the GUI state for the controls of the current step).
    virtual void SetFocus() { }
    virtual void Reset() { }
    // Renders the calibrated pictures anew after a mapping changed.
    virtual void RenderAllCalibrations() { }
    // Whether a click selects the element's whole group.
    virtual bool isGroupSelection() const { return false; }
    // Whether a solar-module occlusion is under construction.
    virtual bool IsOcclusionConstruction() const { return false; }

    // ---- what the action class's events and the engine main form call ----
    virtual void ElementCreated(twAttributObjekt *) { }
    virtual void Elementrotated(twBase *) { }
    virtual void Elementmirrored(twBase *) { }
    virtual void Elementmoved(twBase *) { }
    virtual void Elementscaled(twBase *) { }
    virtual void ElementPasteClp() { }
    // After a construction: with True the tool is left.
    virtual void PastElementConstruction(bool) { }
    virtual void SetKalibrierung(int, bool) { }
    // ---- render mode: the mode buttons and a repaint of the surface ----
    virtual void RendermodeControls() { }
    virtual void forceRepaint() { }
    // A file dropped at the screen point; by default loaded as a picture
    // when no action is in progress.
    virtual void FileDrop(const QString &Filename, const QPoint &Pt);
    // The key dispatcher; may consume the key by setting it to 0.
    virtual void Hotkey(int &Key, Qt::KeyboardModifiers Shift)
    {
        Q_UNUSED(Key);
        Q_UNUSED(Shift);
    }

    // The distance of an arrow-key move (far: the larger step), and the
    // move-and-paste command enabled again after a paste.
    virtual double getMoveDistance(bool far) const { return far ? 10.0 : 1.0; }
    virtual void EnableMoveAndPaste(bool enabled) { Q_UNUSED(enabled); }

    // A construction button that is down starts its construction, so that
    // the press becomes its first point.
    virtual void HandleActionFromButtons() { }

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
    virtual void MiddleDblClick();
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
    // The menu's entries for client point (x, y), filled and not shown.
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

    // The size and placement of a dropped picture; unchanged by default.
    virtual void GetPreDefinedDropPictureGeometry(
        const twConstructionObject &Constr, MPlaceFormInformation &information);

    // ---- what the action class's element commands ask ----------------------------
    // Rectangles are drawn by two corners rather than three points.
    virtual bool constructRectanglewith2Points() const { return false; }

    // ---- hotkeys and command buttons ----
    // Deletes the selected elements.
    virtual void RemoveClick() { }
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
    // ---- end of calibration and render controls ----

private:
    // The left press: point, catch, gate, orthogonal mode, controller.
    void leftPress(Qt::KeyboardModifiers Shift, int X, int Y);
    void rightPress(QObject *Sender, int X, int Y);

    bool m_inSetOrtho = false;
    std::unique_ptr<QTimer> m_fangTimer;
    std::unique_ptr<QMenu> m_popup;
};

// The one front end; null before engine start and after engine stop.
twFrontEndClass *getFrontEnd();
twFrontEndClass *CreateFrontEnd();
twFrontEndClass *InstallFrontEnd(std::unique_ptr<twFrontEndClass> frontEnd);
void FreeFrontEnd();
