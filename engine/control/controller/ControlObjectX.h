#pragma once

// The engine's controller: the state machine behind every click. It knows
// the current action, the points clicked so far and the selection; every
// click, cursor move and command ends in one of its operations. It holds no
// data of its own: all its state lives in the project object's control
// record, so a new project starts in actSelect with nothing collected.
//
// The operations are split by concern over ControlObjectX*.cpp: action
// switching and queries, point setting, selection and editing, cursor
// following and help lines, the project object's requests.

#include "common/records/Enumerations.h"
#include "common/records/Punkt.h"
#include "common/records/Records.h"

#include <QCoreApplication>
#include <QList>
#include <QPoint>
#include <QUuid>

#include <memory>

class QTimer;
class twActiveList;
class twAttributObjekt;
class twBase;
class twCollectedPointList;
struct MDrawItem;
struct MHistoryPaket;
struct MPlaceFormInformation;
struct twVelunorProjectControlVars;

class twControlObjectX
{
    Q_DECLARE_TR_FUNCTIONS(twControlObjectX)

public:
    twControlObjectX();
    virtual ~twControlObjectX();
    twControlObjectX(const twControlObjectX &) = delete;
    twControlObjectX &operator=(const twControlObjectX &) = delete;

    // ---- action switching and the operation stack ------------------------------
    CommonStructs::vxAktion Aktion() const;
    // Switches the action with the resets a change implies (or stacks it).
    void SetAction(CommonStructs::vxAktion Value);
    // Changes the action without the resets and without stacking.
    void simpleActionSwitch(CommonStructs::vxAktion NewAction);
    // Stores the action alone, as a loader or a test sets it.
    void setAktion(CommonStructs::vxAktion action);
    void initialize() { SetAction(CommonStructs::vxAktion::actSelect); }
    virtual void UpdateConstructionPointCount();
    void PushOperation(CommonStructs::vxAktion NewAction);
    // Pops the stacked action; false, changing nothing, when none is stacked.
    bool OperationFinished();
    void setChanged(bool Changedstatus);

    // ---- queries ---------------------------------------------------------------------
    virtual int ActiveCount() const;
    bool OneOrMorePointsConstructed() const;
    bool PolygonOrSplineConstructionInProgress() const;
    bool MRPActionInProgress() const;
    bool BrandObjectConstructionInProgress() const;
    bool CalibrationRectActivated() const;
    // The points collected for the construction under way; null without a
    // project.
    twCollectedPointList *getCollectedPointList() const;
    twActiveList *ActiveList() const;
    // Squares p (world) against the reference point while orthogonal mode
    // is on, through the zoom object. Without a zoom object p stays.
    MPunkt DoOrtho(MPunkt &p) const;
    bool GetnextElemisPoint() const;
    void SetnextElemisPoint(bool value);
    // The last collected point; false when there is none.
    bool get_LastClickPoint(MPunkt &p) const;
    // The cursor's last world point; always true.
    bool get_LastMovePoint(MPunkt &p) const;
    void ShowElementStatus(twBase *element);

    // Property accessors of the control record.
    bool MouseEnabled() const;
    void SetMouseEnabled(bool value);
    bool FirstMove() const;
    bool TransformationFollows() const;
    bool OperationStackEnabled() const;
    void SetOperationStackEnabled(bool value);
    bool InseringGroup() const;
    void SetInseringGroup(bool value);
    CommonStructs::vxAktion LastAction() const;
    void SetLastAction(CommonStructs::vxAktion value);
    Qt::KeyboardModifiers LastClickShift() const;
    void SetLastClickShift(Qt::KeyboardModifiers value);
    bool Multiselect() const;
    void SetMultiselect(bool value);
    twAttributObjekt *RefferencedElem() const;
    MPunkt LastElementClickedPoint() const;
    int NumberOfConstructionPoints() const;
    int previousOperationCnt() const;

    // ---- point setting ---------------------------------------------------------------
    // A click at the world point; UpdateMeasuredValues is set when a moved
    // calibration rectangle needs its values recomputed.
    virtual void SetPoint(const MPunkt &Point, bool &UpdateMeasuredValues);
    void SetPoint(const MPunkt &Point);
    void SetInAdd(const MPunkt &Point);
    void SetInMove(const MPunkt &Point, bool &UpdateMeasuredValues, int key);
    void PlaceReferencePoint(const MPunkt &Point, const MPunkt &dPoint);
    void SetLastInAddPoint(const MPunkt &Point);
    bool islegalPoint(const MPunkt &Point) const;
    void FixLastXORLine(const MPunkt &Point);
    // ---- finishing and transformations (ControlObjectXFinish.cpp) -----------------------
    // The element under construction takes the collected points (Closed:
    // an open polyline repeats its first point) and is handed to project,
    // history and action class; refusals keep the construction open.
    virtual void FinishConstruction(bool Closed);
    void FinishConstruction_handleFinishElement(twAttributObjekt *element);
    void createParallelShape();
    // Applies the collected transformation to the selection, one undo step.
    void FinishOperation(int key);
    // Each transforms one element and what refers to it, appending every
    // changed element to transElements.
    virtual void moveElement(twAttributObjekt *Element, QList<twAttributObjekt *> &transElements,
        const MPunkt &Vector, bool fixed, const MPunkt &p, int key);
    virtual void rotateElement(twAttributObjekt *Element, QList<twAttributObjekt *> &transElements,
        const MPunkt &RotatePoint, double Winkel, bool fixed);
    virtual void scaleElement(twAttributObjekt *Element, QList<twAttributObjekt *> &transElements,
        const MPunkt &ScalePoint, double Faktor, bool fixed);
    virtual void mirrorElement(twAttributObjekt *Element, QList<twAttributObjekt *> &transElements,
        const MPunkt &P1, const MPunkt &P2, bool fixed);
    void InsertGroupFromFile();
    // Local undo and redo of single clicks while a construction runs, else
    // the project's history.
    bool Undo();
    bool Redo();
    virtual void ResetRedo();
    virtual void setLocalUndoRedoButtonstate();
    void SetUndoByConstruction();
    // The check of the element under construction against its reference;
    // false when it fails (the message was shown).
    bool SetInAdd_CheckElemReference1(const MPunkt &Point);
    bool SetInAdd_CheckElemReference2(const MPunkt &Point, bool onlyElementswithsameKart);
    bool SetInAdd_FinishedPolyLine();
    // Arm the placement of the text or marker the action class just made.
    void AddTextElem();
    void AddMarkerElem();
    // ---- solar modules (ControlObjectXSolar.cpp) ----------------------------------------
    // Fills the rectangle p1, p2 with as many modules as fit, one group and
    // one undo step; a size or pitch not above 0 places nothing.
    void PlaceModuleFormByRectangle(const MPlaceFormInformation &information);
    // Places nx by ny modules from p1; counts them in createdModulesCount.
    void PlaceModuleForm(MPlaceFormInformation &pfi);
    // Whether one visible roof holds all four corners.
    bool SetInAdd_CheckElemReference_SoModule_Roof(
        const MPunkt &P1, const MPunkt &P2, const MPunkt &P3, const MPunkt &P4) const;
    // The first point of a free module area must lie on a roof, which
    // becomes its reference.
    bool SetInAdd_CheckElemReference_SoModulePolygon_Roof(const MPunkt &Point);

    // ---- selection and editing ---------------------------------------------------------
    void SetInSelect(const MPunkt &Point, bool Select1, bool Measure, bool forceCatchCalculate);
    void SetActive(twBase *Element, const CommonStructs::MStatusInfo &si);
    void SetActive(twBase *oItem);
    void SetActive(const QUuid &GUID);
    void SetActive(const QList<twBase *> &ElemList);
    void SetInactive(twBase *theElement);
    void SetAllInactive(bool bRemoveTemporaryLines = false);
    // Corners in world coordinates of the current picture.
    void setAllElementsinRectangleActive(
        const MPunkt &firstPoint, const MPunkt &secondPoint, bool complete, Qt::KeyboardModifiers Shift);
    twAttributObjekt *Catch_Object(const MPunkt &Point, bool Select1, bool Measure);
    // The number of elements removed; 0 for one that may not be deleted.
    int DeleteElement(twAttributObjekt *Element, bool bSilent);
    bool Delete(bool CanUndo);
    bool DeleteActiveElements();
    void SetInInsertPoint(const MPunkt &Point, bool Select1, bool Measure);
    void SetInDeletePoint(const MPunkt &Point, bool Select1, bool Measure);
    static bool CanSetInDeleteEdge(const twAttributObjekt *oRoomItem);
    void SetInDeleteEdge(twAttributObjekt *oRoomItem, int i);
    void Cleanup(bool freeList);
    // Reduces the selection to its last element and shows its status.
    void UpdateInfo();
    // Selects what lies under the world point (while something is dragged
    // over the picture).
    void SetActive(const MPunkt &Point);
    // Hands the mapping of the selected element to the clicked one.
    void SetInMoveCardTo(const MPunkt &Point, bool &UpdateMeasuredValues, int key);
    // The fixing flag of the element caught last, toggled on request.
    bool ElementFixingState(bool ToggleState, bool KalRect);
    void CreateEmptyProject();
    // Shows the reference element selected for a moment: selected at once,
    // deselected by a timer while the window stays responsive.
    void FlashElement(twBase *element);
    bool flashRunning() const;
    static constexpr int FlashMilliseconds = 251;

    // ---- element clipboard (ControlObjectXClipboard.cpp) ------------------------------
    // The selection and every element referring to it (a surface's holes),
    // as the project file's XML text, also under ClipboardFormat().
    void CopyClp();
    void CutClp();
    // Pastes shifted by (10, 10) view pixels, with new names and GUIDs.
    void PasteClp();
    // DeltaV in view coordinates when dozoom2global, else world; one undo
    // step for the whole paste.
    void PasteClp(const MPunkt &DeltaV, bool dozoom2global, bool changeName, bool bNewID);
    // "Kopie von X (n)" with the first n no element of the workspace bears.
    QString PasteClpName(const QString &sName) const;
    // The largest visible surface that holds oRoomItem fully, flashed; null
    // with the message when there is none.
    twAttributObjekt *GetElementReference(twAttributObjekt *oRoomItem, bool bCardEqual);
    virtual void PasteClpModules(QList<twAttributObjekt *> &loadedElements);
    static const QString &ClipboardFormat();

    // ---- cursor following and help lines -----------------------------------------------
    // p in view coordinates.
    void CursorMoved(const MPunkt &p, bool Koordinatenanzeige, bool Force, bool MoveObject,
        bool ConstructionFollows, bool mitFang);
    void createPrecisionCircle();
    void removePrecisionCircle();
    void InsertConst_Lines(bool Waagerechte, const MPunkt &Point, bool useOnlyPoint, bool byKey);
    void InsertTempConst_Lines(bool Waagerechte, const MPunkt &Point, bool useOnlyPoint, bool byKey);
    void DelTempConst_Lines(int startindex);
    void showFirstConst_Lines();
    void clearHilfsPunktIndexList();
    // Distance lines at the extent of the room element under the cursor.
    void SetShowDistance(const MPunkt &Point, bool Select1, bool Measure);
    // The temporary help lines (not owned).
    QList<twAttributObjekt *> temporaryLines() const;

    // ---- what the project object asks of the controller --------------------------------
    // Applies a history package forwards or (Invers) backwards.
    virtual void DoOperation(const MHistoryPaket &package, bool Invers);

    // Set once when the main window's initialisation has completed.
    bool MainWindowInitialized = false;

protected:
    bool globalUndoRedo(bool undo);
    // A mouse move to the middle of the paint box, so that the preview
    // follows a changed point list.
    void simulateCentreMove();
    void ActionSwitch(CommonStructs::vxAktion newAction);
    void ResetConstruction(CommonStructs::vxAktion oldAction);
    void ResetTransformation();
    // The caught drawn item under the cursor that leads to an element.
    MDrawItem *catchItem(bool forceCatchCalculate);
    // Help lines through the point: permanent or temporary.
    QList<twAttributObjekt *> insertHelpLines(
        bool Waagerechte, const MPunkt &Point, bool useOnlyPoint, bool temporary);
    void liveMove(const MPunkt &p);
    void armPlacement(CommonStructs::MRaumElemente kind, CommonStructs::vxAktion firstAction);
    void removeFromSelection(twBase *element);

private:
    // Fallback action while no project exists.
    CommonStructs::vxAktion m_noProjectAction = CommonStructs::vxAktion::actSelect;
    std::unique_ptr<QTimer> m_flashTimer;
    twBase *m_flashed = nullptr;
};

// The one controller; null before engine start and after engine stop.
twControlObjectX *getControlObject();
twControlObjectX *CreateControlObject();
// Takes over a controller made elsewhere (a kind derived from it).
twControlObjectX *InstallControlObject(std::unique_ptr<twControlObjectX> control);
void FreeControlObject();
