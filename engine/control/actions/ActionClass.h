#pragma once

// The engine's action class receives the engine's events and passes them on
// to the front end, the GUI state and the host.

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include "common/records/Enumerations.h"
#include "common/records/Punkt.h"
#include "engine/files/KartierungEintrag.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QObject;
class QWidget;
class QUuid;
class twActionClassServices;
class twAttributObjekt;
class twBase;
class kvoGestureClass;
enum class vxCalibrationAction : std::uint8_t;

class twActionClass
{
public:
    twActionClass();
    virtual ~twActionClass();
    twActionClass(const twActionClass &) = delete;
    twActionClass &operator=(const twActionClass &) = delete;

    // The steps the events call elsewhere; a default set until one is
    // installed (never null).
    twActionClassServices &services() const { return *m_services; }
    void setServices(std::unique_ptr<twActionClassServices> services);

    // The host's hooks (set by the engine facade).
    std::function<void(twBase *)> OnElementSelected;
    std::function<void()> OnAllElementsDeselected;
    std::function<void(CommonStructs::vxAktion, CommonStructs::vxAktion)> OnActionChanged;

    // ---- element notifications ------------------------------------------------
    virtual void ElementCreated(twAttributObjekt *oItem, bool doCheckOcclusionView);
    // Gives a new element the value panels' defaults as its special mapping.
    void setElementAttributes(twAttributObjekt *oItem);
    void CheckStretchParams(twAttributObjekt *elem);
    virtual void Pointinserted(twBase *anElement);
    virtual void Elementrotated(twBase *anElement);
    virtual void Elementmirrored(twBase *anElement);
    virtual void Elementmoved(twBase *anElement);
    virtual void Elementscaled(twBase *anElement);
    void ElementPasteClp();
    virtual void ElementRemoved();
    virtual void ElementSelected(twBase *anElement);
    virtual void AllElementsDeselected();
    virtual void ActionChanged(CommonStructs::vxAktion oldAction, CommonStructs::vxAktion newAction);

    // ---- loading ----------------------------------------------------------------
    void startPictureLoading();
    void startProjectLoading();
    void PictureLoaded(const QString &Filename);
    void ProjectLoaded();
    void PictureOpeationFinished(const QString &newFilename, const QString &OriginalFilename);
    void SaveProject_Pre() { }
    // After a save: the stretch pictures stay on disk, the GUI is updated.
    void SaveProject_Post();

    // ---- calibration and display ----------------------------------------------
    // The view goes to line mode.
    virtual void calibrationFinished();
    void RenderModeChanged(int rm);
    void KalibrierungSet(int idx);
    // Freeze and thaw the engine main form's drawing area around a dialog.
    void aModalDialogShown();
    void aModalDialogHidden();
    void ModuleLibraryFavoritesUpdated(bool loaded);
    // The surface zoomed: the controller's precision circle is made anew.
    void OnZoomedIn(double Zoom);
    void OnZoomedOut(double Zoom);
    // Escape: the interaction reset of the running step (the second call of
    // a double Escape passes 2), then the GUI state.
    virtual void ESC(int NrofCall);

    // ---- construction ---------------------------------------------------------
    virtual void PreElementConstruction();
    virtual void PastElementConstruction(twBase *anElement);
    virtual void ResetCommand();
    // Whether the element under construction may be finished.
    virtual bool doFinishConstruction(twBase *) const { return true; }
    bool CutCond(twBase *) const { return true; }

    // ---- application commands (ActionClassAppCommands.cpp) --------------------
    // Before a changed project on a rectified picture is saved: the front
    // end checks the picture's direction.
    void checkIfProjectChanged();
    // Opens a project the user chooses; false when nothing was loaded.
    bool ProjektOeffnen(QObject *Sender);
    void ProjektSpeichern();
    // Takes the stretch pictures off the list of temporary files deleted at
    // program end; false without stretches.
    bool delUseLessCreatedTempPictures();
    // A new empty project: mappings, group names and colours afresh.
    void reinit();
    // The project object's initialisation of its per-project objects.
    void CreateGlobalVariables();
    // Loads the file the last command-line parameter names (quotes around
    // it dropped); false without parameters or such a file.
    bool checkParams();
    // The database edition: needs the clean database file; a parameter
    // "ismdb=" (any case) of "true" or "1" keeps it, any other value not.
    bool isMDBVersion();
    static bool IsProjectExtension(const QString &sFilename);
    static bool IsPictureExtension(const QString &sFilename);

    // A new calibration (stretch and room) on the start picture.
    void neueKalibrierungErstellen();
    // The same with a cleared stretch; copyActPicture takes the current
    // stretch's source picture and direction.
    void neueKalibrierungSetzen(bool copyActPicture);
    // Deletes stretch and room idx; the last calibration always stays.
    bool KalibrierungLoeschen(int idx);

    // The picture of the clipboard: the menu item is enabled when there is
    // one; pasting asks for the file it is saved and loaded from.
    void CheckClipboard();
    void aEinfuegenExecute(QObject *Sender);
    void Paste();
    // The element clipboard, through the controller.
    void CopyClp();
    void CutClp();
    void PasteClp();
    // No scanner interface on this system: both answer false with the
    // message that no picture source was found.
    bool AcquireSource();
    bool AcquireScan();

    // The print preview of the picture with its drawing burnt in.
    void Drucken2(QObject *Sender);
    // The current picture with its drawing burnt in, written by extension.
    // 0 x 0 keeps the picture's size; a single 0 follows the aspect ratio.
    // Never over an existing file unless told to overwrite; true when the
    // file exists afterwards.
    bool saveVectoredPicture(
        const QString &Path, int NewWidth, int NewHeight, int JPEGQuality, bool overwriteFileIfExist);
    // The same; at the picture's own size without resampling.
    bool saveVectoredPictureFast(
        const QString &Path, int NewWidth, int NewHeight, int JPEGQuality, bool overwriteFileIfExist);
    // Starts the stitcher program of the program folder, if there is one.
    void startStitcher();
    // Opens the manual (an existing PDF file) with the desktop.
    void ShowManual();
    // Opens an http or https address (empty: the product's home page).
    void showHomepage(QObject *Sender, const QString &homepage);
    void ShowSettingsDialog();

    // ---- display and control commands (ActionClassDisplayCommands.cpp) -------
    void setDisplayMode(int Mode, bool doRenderNew);
    void resetDisplay();
    void RenderMode_Intensity(int lightness);
    void RenderMappingUpdate();
    void MappingChanged(
        const MKartierungEintrag &oldKart, const MKartierungEintrag &newKart, bool doRenderMode_Intensity);
    void SetAlphaVal(int val);
    void AssignCurrentMappingtoActiveElements();
    void BitmapActiveElementsnil();
    void ReInitPaintbox();
    void PicturemaxPointChanged();
    // A step back or forward in the history.
    void Undo();
    void Redo();
    // The drawing interaction's selection cleared.
    void Reset();

    // ---- window and program ---------------------------------------------------
    void MainformCreated();
    void MainformActivated();
    void InitMainForm();
    void ProgramStarted();
    // Asks to save a changed project; false keeps the window open.
    void MainFormCloseQuery(QObject *Sender, bool &CanClose);
    void MainFormClose();
    // A window of the engine is asked to close: the close query, then, when
    // it may close, the close. True when it may close.
    bool CloseMainForm(QObject *Sender);
    void preProgramClose() { }
    virtual void opbMouseEnter();
    // The snapping timer's tick: the front end runs the pending catch, not
    // while the mouse drags.
    void FangTimerTimer();

    // ---- drag and drop ----------------------------------------------------------
    // A drag with files entered, moved over or left the engine window.
    void DragEnter(const QStringList &files, const QPoint &Pt);
    void DragOverPt(const QPoint &Pt);
    void DragLeave();
    // The first file of the drop goes to the front end; false without one.
    bool Drop(const QStringList &files, const QPoint &Pt);
    void DragPictureEnter();
    void DragPictureLeave();
    // Loads the file as a picture when no action is in progress.
    bool FileDropped(const QString &Filename);

    // ---- gestures -----------------------------------------------------------------
    void PanGestureEvent(const QPoint &initialGesturePoint, const QPoint &lastGesturePoint,
        const QPoint &actGesturePoint, bool firstEvent, bool lastEvent, bool inertia, bool &handled);
    // A start distance of 0 leaves the zoom unchanged.
    void ZoomGestureEvent(int initialZoomDistance, int lastZoomDistance, int actZoomDistance, bool firstEvent,
        bool lastEvent, bool inertia, bool &handled);
    kvoGestureClass *gesture() const { return m_gesture.get(); }
    void DestroyGlobalVariables();

    double initialPanPointX = 0;
    double initialPanPointY = 0;
    double ZoomGestureInitialZoomValue = 100;
    bool whileCopyPaste = false;
    bool inProjectLoaded = false;
    bool firstActivated = false;
    int ActiveSPidx = 0;
    bool xcadready = false;
    bool inChanging = false;
    bool FarbeKartierungSelectIsBusy = false;
    bool KartierungSelectIsBusy = false;

    // The project-changed flag was stored (nothing to do here yet).
    virtual void SetProjectChanged() { }

    // Whether the project holds solar-module occlusions (read before an
    // undo or redo step changes an element).
    virtual bool HasOcclusions();
    // An undo or redo step changed the element.
    virtual void Undoed(twBase *element, bool hadOcclusions);
    virtual void Redoed(twBase *element, bool hadOcclusions);
    // The zoom object loaded the picture of the current stretch view: the
    // view's parameters are checked, a broken calibration is disabled.
    virtual void NewStretchPictureLoaded(const QString &file);

    // Whether corner points of the element are what the selection aims at:
    // in line mode (render mode 0 or 1), except for solar module groups.
    virtual bool HasCornerPointSelection(const twBase *element) const;
    // A point, or the edge at that index, of the element became selected.
    virtual void PointSelected(twBase *element) { Q_UNUSED(element); }
    // While inserting a point, the chosen edge moves the action on to its
    // second step; while deleting an edge, it is handed to the controller.
    virtual void EdgeSelected(twBase *element, int edge);

    // The project object's notifications: an element is about to be freed,
    // the structure nodes (rooms) changed, a room was selected, an empty
    // project was made.
    virtual void ElementDestroyed(twBase *element) { Q_UNUSED(element); }
    virtual void ProjectStructureChanged() { }
    virtual void RoomSelected(int nr) { Q_UNUSED(nr); }
    virtual void createEmptyProject();
    // An element's appearance changed without an edit of its own (its
    // referencing element came back by undo or redo).
    virtual void ElementChanged(twBase *element);
    // A new element of the kind in the current room, made the last added
    // element, with the mapping manager's current mapping for the kind
    // (without a manager, mapping; groups always take mapping); the
    // controller switches to the action that builds it. Null, the action
    // unchanged, when the kind cannot be made.
    virtual twAttributObjekt *AddElement(CommonStructs::MRaumElemente kind, int mapping);
    // ---- element commands on the selection (ActionClassElementCommands.cpp) ----
    // The two clicks of a selection rectangle at the last mouse position:
    // the first corner, then the second, which selects (drawn from left to
    // right only what lies wholly inside). True while such an action runs.
    virtual bool SelectElementsByRectangle(Qt::KeyboardModifiers Shift);
    // Width and height of the room elements of elem's group (of elem alone
    // without one) and their number; -1 for null or a lone element that is
    // no room element. By GUID: 0 when the group has no members.
    int GroupConstraints(twAttributObjekt *elem, double &w, double &h) const;
    int GroupConstraints(const QUuid &GroupGUID, double &w, double &h) const;

    // The kind of a group that the user makes (by the current command).
    virtual CommonStructs::MRaumElemente getGroupItemType() const;
    // Each active room element with its openings to the front (back) of the
    // drawing order; always false.
    bool BringToFront();
    bool MoveToBack();
    // Deletes the active roller-shutter boxes (window reveals); true when
    // any went.
    bool deleteActiveHFRolladenkasten();
    bool deleteActiveHFFensterfasche();
    void setElementCategoryToActiveElement0(CommonStructs::MElementKategorie cat);
    // Deselects every active element that is no wall; true when any was.
    bool HasCutSelection();
    // Inserts the crossings of El2's outline into El1's, then drops El1's
    // sides whose middle lies in a hole.
    void cutElement(twAttributObjekt *El1, twAttributObjekt *El2);
    void cutElements(twAttributObjekt *anElement);
    // Temporary construction lines through the last catch point.
    void aKreuzHExecute(bool waagerecht);

    // More of the controller's events: actSelect was set, a construction
    // started, a polygon point was deleted, an edge deleted.
    virtual void actSelect_Set() { }
    virtual void startElementConstruction() { }
    // Around selecting the members of a group together.
    virtual void preGroupselected() { }
    virtual void pastGroupselected() { }
    virtual void Pointdeleted() { }
    virtual void Edgedeleted() { }
    // A placed group of solar modules (its last module and the action that
    // prepared the placement) and the check of the occlusion view.
    virtual void Groupcreated(twBase *element, CommonStructs::vxAktion action);
    virtual void CheckOcclusionView() { }
    // The elements a transformation moved by the vector: the labels of
    // their groups follow, in one history step per group.
    virtual void elemListmoved(const QList<twAttributObjekt *> &elements, const MPunkt &vector);
    // The properties of the selection asked for; whether a solar module
    // group is selected.
    virtual bool QueryProperties(bool fromDoubleClick)
    {
        Q_UNUSED(fromDoubleClick);
        return false;
    }
    // Whether the first active element is an element group.
    virtual bool ModuleGroupSelected() const;
    // The mode of handing a mapping over, and whether an element may take
    // one (room elements; polygons and splines only when closed).
    // The front end's move-card mode.
    virtual void SetMoveCardTo(bool on);
    virtual bool IsMoveCardElement(const twBase *element) const;
    // Selects the element under the world point when nothing is active.
    virtual void SelectElementByPoint(const MPunkt &Point);

    // The calibration: a modal input dialog is shown or hidden, its step
    // changed, its grid was added.
    virtual void ModalDialogShown() { aModalDialogShown(); }
    virtual void ModalDialogHidden() { aModalDialogHidden(); }
    virtual void CalibrationActionChanged(vxCalibrationAction oldAction, vxCalibrationAction newAction)
    {
        Q_UNUSED(oldAction);
        Q_UNUSED(newAction);
    }
    virtual void CalibrationGridAdded() { }
    virtual void CalibrationElementAdded(twAttributObjekt *element) { Q_UNUSED(element); }
    virtual void LensCorrectionPerformed() { }

    // The seven colour mappings of the transparent display: alpha 128,
    // fills black, red, blue, green, yellow, white and grey.
    virtual std::vector<MKartierungEintrag> getFarbkarts() const;

    // The command of the element that the migration of an older project
    // registers in a group right now.
    CommonStructs::IEVect_vx10Command ProjectMigartorConstructionCommand
        = CommonStructs::IEVect_vx10Command::vx10_unbekannt;

public:
    // The active elements, copied so that a command may change the
    // selection while it walks them; empty without a project.
    static QList<twBase *> activeElements();

private:
    std::unique_ptr<twActionClassServices> m_services;
    std::unique_ptr<kvoGestureClass> m_gesture;
    CommonStructs::vxAktion m_actionBeforeDrop = CommonStructs::vxAktion::actSelect;
    bool m_clipboardHoldsPicture = false;
};

// The one action class; null before engine start and after engine stop.
twActionClass *getActionClass();
twActionClass *CreateActionClass();
twActionClass *InstallActionClass(std::unique_ptr<twActionClass> actionClass);
void FreeActionClass();
