#pragma once

// The state records of the engine's project object: the position in the
// element tree, the working state of the controller, the action class and
// the front end, picture operations, the colour cache and undo and redo.
// The project object initialises them; the units whose state they are read
// and write them through it.

#include "common/records/Enumerations.h"
#include "common/records/Punkt.h"
#include "engine/model/ActiveList.h"
#include "engine/model/CollectedPointList.h"
#include "engine/view/HistoryObject.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QUuid>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class tRGBMiddleValueTable;
class TImageEnVect;
class twAttributObjekt;
class twBase;
class vxZeichenObjekt_InteractionClass;
struct MPlaceFormInformation;

enum class MProjektLevel : std::uint8_t {
    levUnknown,
    levArbeitsbereich,
    levProjekt,
    levEbene,
    levBereich,
    levRaum,
    levElement,
};

// Called by the host after the last element was updated.
using anElementConstructedP = std::function<void(twAttributObjekt *anElement)>;

struct twVelunorProjectProjectVars
{
    // The paint box the drawing interaction draws on now; null when none is
    // bound. It belongs to the interaction, so initialize leaves it alone.
    QPointer<TImageEnVect> LPaintBox;
    // The interaction facade every element is created on and the repaint
    // lock is taken through (not owned); null until setDrawObj.
    vxZeichenObjekt_InteractionClass *LZeichenObj = nullptr;
    // The root of the element tree, description "workspace".
    std::unique_ptr<twBase> LWorkspace;
    // Element templates, owned.
    std::vector<std::unique_ptr<twBase>> LTemplates;
    twAttributObjekt *LactualElement = nullptr; // last added element
    twAttributObjekt *LCurrItem = nullptr; // normally the current room
    int LCurrTemplate = -1;
    int LCurrLevel = 0; // 0 = workspace ... 5 = element
    // Entry L: index of the current item at depth L within its owner.
    std::array<int, 6> LCurrIndex {};
    bool LdoUpdateLastUpdateDrawObject = false;
    bool LdoDeleteReferemcedElems = true; // false while an undo package is applied
    bool LinUpdateResultAllRooms = false;
    bool LinUpdateResult = false;
    anElementConstructedP LanElementConstructed;
};

struct twVelunorProjectControlVars
{
    std::unique_ptr<twActiveList> LActiveList; // the selection
    QString LFilename;
    int LActStretchIndex = 1;
    MPunkt LLastMovePoint;
    MPunkt LLastMouseMovePoint;
    QPoint LLastMousePosition;
    Qt::KeyboardModifiers LLastClickShift;
    Qt::KeyboardModifiers LLastMoveShift;
    bool LMultiselect = false;
    bool LDrawingTmpConstLines = false;
    MPunkt LLastElementClickedPoint;
    twAttributObjekt *LRefferencedElem = nullptr;
    int LNumberOfConstructionPoints = 0;
    std::unique_ptr<twCollectedPointList> LCollectedPointList;
    std::unique_ptr<twCollectedPointList> LLocalRedoPointList;
    std::vector<int> LHilfsPunkteIndexList;
    std::vector<twAttributObjekt *> LtemporaryElementList;
    twAttributObjekt *LfirstBTCatchObject = nullptr;
    twAttributObjekt *LfirstDoorCatchObject = nullptr;
    twAttributObjekt *LfirstWindowCatchObject = nullptr;
    MPunkt LLastWPointObjectMovedTo;
    MPunkt LLastPPointObjectMovedTo;
    MPunkt LLastSetInAddPoint;
    QString LGroupFilename;
    // The placement saved by the operation stack; shared so that this
    // record needs only the declaration.
    std::shared_ptr<MPlaceFormInformation> LpreviousPlaceFormInformation;
    bool LdosimpleActionSwitch = false;
    bool LConstructionFollows = false;
    bool LFinishingConstruction = false;
    bool LFirstMove = true;
    bool LMouseEnabled = false;
    bool LnextElemisPoint = false;
    bool LElementConstructed = false;
    bool LTransformationFollows = false;
    bool LInseringGroup = false;
    bool LdontshowvxConstructionHelpnextTime = false;
    bool LKeyMoveLeft = false;
    bool LKeyMoveRight = false;
    bool LKeyMoveUp = false;
    bool LKeyMoveDown = false;
    bool LKeyFarMove = false;
    bool LOperationStackEnabled = true;
    CommonStructs::vxAktion LCurrentAction = CommonStructs::vxAktion::actSelect;
    CommonStructs::vxAktion LLastAction = CommonStructs::vxAktion::actSelect;
    CommonStructs::vxAktion LpreviousOperation = CommonStructs::vxAktion::actSelect;
    int LpreviousOperationCnt = 0;
};

struct twVelunorProjectActionClassVars
{
    bool renderBitmapsnew = false;
    QRect SelectionRec;
    bool doRenderView = true;
};

struct twVelunorProjectFrontendVars
{
    bool linSetOrtho = false;
    int LWallcuttingSelectedfromHotkey = 0;
    int BitmapAusschnittOverviewX1 = 0, BitmapAusschnittOverviewX2 = 0;
    int BitmapAusschnittOverviewY1 = 0, BitmapAusschnittOverviewY2 = 0;
    int AusschnittOverviewX1 = 0, AusschnittOverviewX2 = 0;
    int AusschnittOverviewY1 = 0, AusschnittOverviewY2 = 0;
    int AusschnittOverviewXMin = 0, AusschnittOverviewYMin = 0;
    int AusschnittOverviewXMax = 0, AusschnittOverviewYMax = 0;
    int BackupImage_xa = 0, BackupImage_xf = 0, BackupImage_ya = 0, BackupImage_yf = 0;
    // -1, -1: the magnifier was not shown yet.
    int LastLupeX = -1;
    int LastLupeY = -1;
    int LMappingNr = 0;
    int LDebugVar = 0;
    quint16 wLastKeyPressed = 0;
    bool inRenderTextured = false;
    bool LMouseDragging = false;
    bool LLensCorrectionParamsInvalid = false;
    bool bHotkeyPressed = false;
    bool LldDeductionState = false;
    bool RenderTexturedAllowed = true;
    bool showElementInfoInStatusBar = true;
    bool Ctrl = false;
    bool doShowStatusInfo = true;
    bool rechteck2pSBDown = false;
    bool Speichernunter1ClickResult = false;
    bool FangTimerisWorking = false;
    bool ShowElemInfo = false;
    bool lastMouseButtonwasright = false;
    bool changeEnableStateAllowed = true;
    bool CalibrationGUIElementControlsdisabled = false;
    QString theTexturePath;
    int doNotShowStatusInfoCount = 0;
    int LSolarDachNr = 0;
    int LSolarModulNr = 0;
    int LAreaMappingNr = 1;
    int LLineMappingNr = 1;
};

struct twVelunorProjectPictureoperationVars
{
    bool Pictureoperation_picture_changed = false;
    bool Pictureoperation_Picturerotated = false;
};

struct twVelunorProjectColorCacheVars
{
    bool RGBMiddleValueTablebuilt = false;
    // The process-wide table once built (buildRGBMiddleValueTable).
    const tRGBMiddleValueTable *RGBMiddleValueTable = nullptr;
};

// Points the record at the grey-mean table, building that once per run.
void buildRGBMiddleValueTable(twVelunorProjectColorCacheVars &vars);

// A deferred action for the controller's redo.
struct MUndoRedoAction
{
    CommonStructs::vxAktion action = CommonStructs::vxAktion::actNone;
    int Variante = 0;
    twBase *Wall1 = nullptr;
    twBase *Wall2 = nullptr;
    MPunkt ClickPoint;
};

struct twVelunorProjectUndoRedoVars
{
    bool whileUndoRedo = false;
    // Off while help lines are merged.
    bool globalUndoRedoAllowed = true;
    std::vector<MUndoRedoAction> UndoRedoActionList;
    twHistoryObject History;
};

// An element's display status, kept while elements are hidden.
class twViewRecord
{
public:
    twViewRecord(const QUuid &lGUID, CommonStructs::MStatus lStatus) : iGUID(lGUID), iStatus(lStatus) { }

    QUuid iGUID;
    CommonStructs::MStatus iStatus;
};
