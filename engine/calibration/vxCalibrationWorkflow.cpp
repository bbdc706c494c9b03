// The calibration as the user walks it: the step machine, the corner
// clicks, the grid phase, the value questions and adapt value.

#include "engine/calibration/vxCalibrationClass.h"

#include "common/system/Prompt.h"
#include "engine/calibration/CalibrationInputForm.h"
#include "engine/calibration/CalibrationInputFormXY.h"
#include "engine/calibration/CalibrationLineHelpers.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/elements/ConstructionLineObject.h"
#include "engine/model/ActiveList.h"
#include "engine/model/CollectedPointList.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/MathObject.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MRaumElemente;
using CommonStructs::vxAktion;
using calibrationlines::currentProject;
using calibrationlines::currentWorkspace;
using calibrationlines::setOrthogonal;
using calibrationlines::storeSnappingSettings;
using A = vxCalibrationAction;

namespace {

constexpr int kStepRepaintLock = 1556;

twZoomObject *zoomObject()
{
    twProjectManagementClass *project = currentProject();
    return project ? project->ZoomObj() : nullptr;
}

void setControllerAction(vxAktion action)
{
    if (twControlObjectX *control = getControlObject())
        control->setAktion(action);
}

// The controller forgets the points of the construction under way.
void cleanUpController()
{
    if (twProjectManagementClass *project = currentProject())
        if (twCollectedPointList *points = project->CollectedPointList())
            points->clear();
}

void deselectAll()
{
    if (twProjectManagementClass *project = currentProject())
        if (twActiveList *active = project->ActiveList())
            active->Clear();
}

void resetFrontEnd()
{
    if (twFrontEndClass *frontEnd = getFrontEnd())
        frontEnd->Reset();
}

int countWithCommands(std::initializer_list<IEVect_vx10Command> commands)
{
    const twStructure *workspace = currentWorkspace();
    if (!workspace)
        return 0;
    int count = 0;
    for (IEVect_vx10Command cc : commands)
        count += int(workspace->getAllElementsWithConstructionCommand(cc).size());
    return count;
}

void selectWithCommands(std::initializer_list<IEVect_vx10Command> commands)
{
    twProjectManagementClass *project = currentProject();
    const twStructure *workspace = currentWorkspace();
    if (!project || !workspace || !project->ActiveList())
        return;
    for (IEVect_vx10Command cc : commands)
        for (twAttributObjekt *element : workspace->getAllElementsWithConstructionCommand(cc))
            project->ActiveList()->Add(element);
}

} // namespace

// ---- the grid seam -------------------------------------------------------

bool twCalibrationGridLink::Add(const std::array<MPunkt, 4> &corners, MCalibrationMethod)
{
    m_corners = corners;
    m_exists = true;
    return true;
}

bool twCalibrationGridLink::Corners(std::array<MPunkt, 4> &corners) const
{
    if (!Exists())
        return false;
    corners = m_corners;
    return true;
}

// ---- creation and the dialogs ---------------------------------------------

twvxCalibrationClass::twvxCalibrationClass()
    : m_grid(std::make_unique<twCalibrationGridLink>()), m_picture(std::make_unique<twCalibrationPictureLink>())
{
}

twvxCalibrationClass::~twvxCalibrationClass() = default;

TCalibrationInputForm &twvxCalibrationClass::CalibrationInputForm()
{
    if (!m_inputForm)
        m_inputForm = std::make_unique<TCalibrationInputForm>();
    return *m_inputForm;
}

TCalibrationInputFormXY &twvxCalibrationClass::CalibrationInputFormXY()
{
    if (!m_inputFormXY)
        m_inputFormXY = std::make_unique<TCalibrationInputFormXY>();
    return *m_inputFormXY;
}

void twvxCalibrationClass::setGrid(std::unique_ptr<twCalibrationGridLink> grid)
{
    m_grid = grid ? std::move(grid) : std::make_unique<twCalibrationGridLink>();
}

void twvxCalibrationClass::setPictureLink(std::unique_ptr<twCalibrationPictureLink> link)
{
    m_picture = link ? std::move(link) : std::make_unique<twCalibrationPictureLink>();
}

bool twvxCalibrationClass::getCalibrationGrid(std::array<MPunkt, 4> &corners) const
{
    return m_grid->Corners(corners);
}

// ---- state -----------------------------------------------------------------

void twvxCalibrationClass::SetCalibrationAction(vxCalibrationAction action)
{
    const vxCalibrationAction old = lCalibrationAction;
    if (twActionClass *actionClass = getActionClass())
        actionClass->CalibrationActionChanged(old, action);
    lCalibrationAction = action;
    if (action == A::calActInputXY)
        StepCalibrationLayer();
}

bool twvxCalibrationClass::isOrthoModenenabled() const
{
    switch (lCalibrationAction) {
    case A::calActNone:
    case A::calActSetPoint1:
    case A::calActSetPoint2:
    case A::calActSetPoint3:
    case A::calActSetPoint4:
    case A::calActMoveGrid:
    case A::calActAddScaleLine:
        return false;
    default:
        return true;
    }
}

bool twvxCalibrationClass::IsFirstAndNotFinishedCalibration() const
{
    const twZoomObject *zoom = zoomObject();
    if (!zoom)
        return true;
    for (const MStretchParams &sp : zoom->getStretchParamsArr())
        if (HasTransformMatrix(sp))
            return false;
    return true;
}

bool twvxCalibrationClass::IsFirstAndJustFinishedCalibration() const
{
    const twZoomObject *zoom = zoomObject();
    const twStructure *workspace = currentWorkspace();
    if (!zoom || !workspace || !zoom->IsStretchApplied())
        return false;
    for (int i = 0; i < workspace->Count(); ++i) {
        const int cc = int(workspace->GetItem(i)->getConstructionCommand());
        if (cc < 45 || cc > 51)
            return false;
    }
    return true;
}

bool twvxCalibrationClass::isNonKalibStretch() const
{
    const twZoomObject *zoom = zoomObject();
    return zoom && HasTransformMatrix(zoom->currentStretchParams());
}

bool twvxCalibrationClass::Hotkey(int &, Qt::KeyboardModifiers)
{
    return false;
}

void twvxCalibrationClass::setStatus(const QString &text) const
{
    if (twFrontEndClass *frontEnd = getFrontEnd())
        frontEnd->SetStatusText(text);
}

// ---- starting and stepping --------------------------------------------------

void twvxCalibrationClass::AddCalibrationLayer(bool lensCorrectionEnabled, bool doAddRoom)
{
    if (calibrating())
        return;
    twProjectManagementClass *project = currentProject();
    twZoomObject *zoom = zoomObject();
    if (!project || !zoom)
        return;
    if (IsFirstAndNotFinishedCalibration()) {
        bLensCorrectionEnabled = lensCorrectionEnabled;
    } else {
        iLastStretchIndex = zoom->StretchIndex();
        if (doAddRoom) {
            zoom->AddStretchview();
            if (zoom->doAddnewPicture()) {
                zoom->setNewBackgroundPicture();
                zoom->checkStretchPicture();
            }
        }
        project->AddRoom();
        bLensCorrectionEnabled = false;
    }
    setOrthogonal(false);
    setControllerAction(vxAktion::actCalibrate);
    switch (lCalibrationMethod) {
    case MCalibrationMethod::CalibrationMethodByRectangle:
        SetCalibrationAction(A::calActAddRectangle);
        break;
    case MCalibrationMethod::CalibrationMethodByGrid:
        SetCalibrationAction(A::calActSetPoint1);
        break;
    case MCalibrationMethod::CalibrationMethodByScale:
        SetCalibrationAction(A::calActAddScaleGrid);
        break;
    }
    zoom->SetStretchDisabled();
    StepCalibrationLayer();
}

void twvxCalibrationClass::StepCalibrationLayer()
{
    twProjectManagementClass *project = currentProject();
    MRepaintLock lock(project ? project->DrawObj() : nullptr, kStepRepaintLock);
    const A before = lCalibrationAction;
    // Branches that leave the new step waiting for the user.
    bool waits = false;
    bool accepted = false;
    switch (before) {
    case A::calActSetPoint1:
        setStatus(QString());
        zoomPoint = 0;
        break;
    case A::calActSetPoint2:
    case A::calActSetPoint3:
    case A::calActSetPoint4:
        setStatus(QString());
        break;
    case A::calActAddGrid: {
        waits = true;
        if (project)
            project->UndoRedoReset();
        const std::array<MPunkt, 4> corners {CalP1, CalP2, CalP3, CalP4};
        if (lCalibrationMethod == MCalibrationMethod::CalibrationMethodByGrid
            || lCalibrationMethod == MCalibrationMethod::CalibrationMethodByScale) {
            m_grid->Add(corners, lCalibrationMethod);
            // The element's handles: corners and the midpoints after them.
            for (std::size_t i = 0; i < 4; ++i) {
                const MPunkt &a = corners[i], &b = corners[(i + 1) % 4];
                PreCalibrationInformation.preCalibrationPoints[2 * i] = a;
                PreCalibrationInformation.preCalibrationPoints[2 * i + 1]
                    = MPunktXY((a.x + b.x) / 2, (a.y + b.y) / 2);
            }
        } else if (project) {
            AddCalibrationRectangle2(CalP1, CalP2, CalP3, CalP4, 1);
        }
        // The clicked corners are placed: the controller forgets them, so
        // that the reference lines start with their own first point.
        cleanUpController();
        setStatus(tr("Klicken und Ziehen der Anfasspunkte mit der Maus [ Tasten: CURSOR, STRG+CURSOR, TAB ]"));
        if (project && project->DynamicSettings())
            project->DynamicSettings()->SetProjectChanged(true);
        zoomPoint = 3;
        ZoomNextPoint();
        SetCalibrationAction(A::calActMoveGrid);
        StartBildKalibrieren();
        break;
    }
    case A::calActMoveGrid:
        waits = true;
        if (bLensCorrectionEnabled) {
            // The lens correction is finished first; the guard releases the
            // repaint lock on this path as well.
            finishLensCorrection();
            return;
        }
        startValuePhase();
        break;
    case A::calActAddLine1:
        if (askValue(accepted) && accepted
            && lCalibrationMethod == MCalibrationMethod::CalibrationMethodByGrid) {
            waits = true;
            SetCalibrationAction(A::calActAddLine2);
            setStatus(QString());
            startReferenceElement(MRaumElemente::reLinie);
            storeSnappingSettings();
        }
        break;
    case A::calActAddLine2:
        if (askValue(accepted) && accepted) {
            waits = true;
            FinishByValues();
        }
        break;
    case A::calActAddRectangle: {
        const twStructure *workspace = currentWorkspace();
        const twStructure::ItemList marked = workspace
            ? workspace->getallElemsWithTemporaryInformation(QLatin1String(kCalibrationRectangleMarker))
            : twStructure::ItemList {};
        auto *rectangle = marked.isEmpty() ? nullptr : dynamic_cast<twGraphicalElement *>(marked.first());
        const CommonStructs::MPunktArray q = rectangle ? rectangle->getPoints() : CommonStructs::MPunktArray {};
        if (q.size() >= 4) {
            project->DeleteElement(rectangle);
            calibrationlines::addLine(project, MRaumElemente::reLinie, 0, 1, QString(), {},
                IEVect_vx10Command::vx10_Kalibrierung_X, q[0], q[3]);
            calibrationlines::addLine(project, MRaumElemente::reLinie, 0, 1, tr("Kalibrierung (y)"), {},
                IEVect_vx10Command::vx10_Kalibrierung_Y, q[3], q[2]);
            deselectAll();
            cleanUpController();
            FinishByValues();
        }
        break;
    }
    case A::calActAddOnlyOneLine:
        if (askValue(accepted) && accepted && AddCalculatedPerpendicularLine() != MCalculatedLine::none)
            FinishByValues();
        break;
    case A::calActpreAddCutEdge:
        waits = true;
        SetCalibrationAction(A::calActAddCutEdge);
        startReferenceElement(MRaumElemente::reLinie);
        break;
    case A::calActAddCutEdge:
        FinishCutEdge();
        break;
    case A::calActAdaptValue:
        // Leaving adapt value runs the restored step itself.
        waits = true;
        Assign_AdaptValue();
        break;
    case A::calActAddScaleLine:
        if (askValue(accepted) && accepted)
            FinishByScale();
        break;
    case A::calActAddScaleGrid: {
        waits = true;
        const MPunkt size = zoomObject() ? zoomObject()->BildMax() : MPunkt {};
        PlaceCorners(CornersByMargin(int(size.x), int(size.y), false));
        if (lCalibrationAction == A::calActMoveGrid) {
            setOrthogonal(false);
            CalibrationByValueMethod = MCalibrationByValue::calByScale;
            startValuePhase();
        }
        break;
    }
    case A::calActInputXY:
        AddCalibrationScaleLine();
        if (askValue(accepted) && accepted)
            FinishByScale();
        else
            CalibrationStepCancel();
        break;
    default:
        break;
    }
    // A question answered with "Messen" has switched to adapt value: the
    // user draws the measuring line first, so that step must not run now.
    if (lCalibrationAction == A::calActAdaptValue && before != A::calActAdaptValue)
        waits = true;
    if (lCalibrationAction != before && !waits)
        StepCalibrationLayer();
}

void twvxCalibrationClass::setPoint(const MPunkt &Point)
{
    const A before = lCalibrationAction;
    switch (before) {
    case A::calActSetPoint1:
        CalP1 = Point;
        SetCalibrationAction(A::calActSetPoint2);
        break;
    case A::calActSetPoint2:
        CalP2 = Point;
        SetCalibrationAction(A::calActSetPoint3);
        break;
    case A::calActSetPoint3:
        CalP3 = Point;
        SetCalibrationAction(A::calActSetPoint4);
        break;
    case A::calActSetPoint4:
        CalP4 = Point;
        if (twMathObject::CheckIfRegularQuadrangle(CalP1, CalP2, CalP3, CalP4)) {
            SortCalibrationPoints(CalP1, CalP2, CalP3, CalP4);
            SetCalibrationAction(A::calActAddGrid);
        } else {
            cleanUpController();
            CalP1 = CalP2 = CalP3 = CalP4 = MPunkt {};
            SetCalibrationAction(A::calActSetPoint1);
            prompt().error(tr("Ungültiges Kalibrierungsrechteck!") + QLatin1Char(' ') + tr("Bitte zeichnen Sie erneut!"));
        }
        break;
    default:
        return;
    }
    if (lCalibrationAction != before)
        StepCalibrationLayer();
}

void twvxCalibrationClass::PlaceCorners(const std::array<MPunkt, 4> &corners)
{
    SetCalibrationAction(A::calActSetPoint1);
    for (const MPunkt &p : corners)
        setPoint(p);
}

namespace {

MPunkt pictureSize()
{
    const twZoomObject *zoom = zoomObject();
    return zoom ? zoom->BildMax() : MPunkt {};
}

bool byValues(MCalibrationByValue method)
{
    return method == MCalibrationByValue::calBy1Value || method == MCalibrationByValue::calBy2Values;
}

} // namespace

void twvxCalibrationClass::prepareCalibration(MCalibrationByValue Method, double percentageOfPicture)
{
    if (!byValues(Method))
        return;
    const MPunkt size = pictureSize();
    PlaceCorners(CornersByPercentage(int(size.x), int(size.y), percentageOfPicture));
    SetCalibrationAction(A::calActMoveGrid);
}

void twvxCalibrationClass::prepareCalibration(MCalibrationByValue Method)
{
    if (!byValues(Method))
        return;
    const MPunkt size = pictureSize();
    PlaceCorners(CornersByMargin(int(size.x), int(size.y), true));
    SetCalibrationAction(A::calActMoveGrid);
}

void twvxCalibrationClass::AddCalibrationGrid(double percentOfPicture)
{
    CalibrationByValueMethod = MCalibrationByValue::calBy2Values;
    StepCalibrationLayer();
    prepareCalibration(MCalibrationByValue::calBy2Values, percentOfPicture);
    if (twFrontEndClass *frontEnd = getFrontEnd())
        frontEnd->SetOrthogonalMode(false);
}

void twvxCalibrationClass::CalibrationElementAdded(twAttributObjekt *lastelem)
{
    if (twActionClass *actionClass = getActionClass())
        actionClass->CalibrationElementAdded(lastelem);
}

void twvxCalibrationClass::StartBildKalibrieren()
{
    if (lCalibrationAction != A::calActMoveGrid)
        return;
    twProjectManagementClass *project = currentProject();
    setControllerAction(vxAktion::actSelect);
    resetFrontEnd();
    if (project) {
        project->UndoRedoReset();
        project->ProjectUndoRedoVars.globalUndoRedoAllowed = false;
    }
    if (lCalibrationMethod != MCalibrationMethod::CalibrationMethodByRectangle) {
        if (twActionClass *actionClass = getActionClass())
            actionClass->CalibrationGridAdded();
        zoomPoint = -1;
    }
}

void twvxCalibrationClass::startReferenceElement(MRaumElemente kind)
{
    if (twActionClass *actionClass = getActionClass())
        actionClass->AddElement(kind, 1);
    setControllerAction(vxAktion::actConstruct2);
}

void twvxCalibrationClass::startValuePhase()
{
    if (!m_grid->Exists())
        return;
    SetCalibrationAction(A::calActSetDistances);
    bShowCalPoints = false;
    bShowObjPoints = false;
    if (CalibrationByValueMethod != MCalibrationByValue::calByScale)
        setOrthogonal(true);
    AddFixedCornerPoints();
    switch (CalibrationByValueMethod) {
    case MCalibrationByValue::calBy1Value:
        if (useCalibrationRectangle) {
            SetCalibrationAction(A::calActAddRectangle);
            startReferenceElement(MRaumElemente::reViereck);
        } else {
            SetCalibrationAction(A::calActAddOnlyOneLine);
            startReferenceElement(MRaumElemente::reLinie);
        }
        break;
    case MCalibrationByValue::calBy2Values:
    case MCalibrationByValue::calByStitcher:
        SetCalibrationAction(A::calActAddLine1);
        startReferenceElement(MRaumElemente::reLinie);
        break;
    case MCalibrationByValue::calByScale:
        SetCalibrationAction(A::calActAddScaleLine);
        startReferenceElement(MRaumElemente::reLinie);
        break;
    }
    storeSnappingSettings();
}

void twvxCalibrationClass::finishLensCorrection()
{
    if (!IsFirstAndNotFinishedCalibration() || !bLensCorrectionEnabled)
        return;
    bLensCorrection = false;
    bLensCorrectionStarted = false;
    bLensCorrectionEnabled = false;
    if (bLensCorrectionAndCalibrate) {
        if (!m_grid->Exists())
            return;
        bShowCalPoints = true;
        bShowObjPoints = false;
        m_grid->ResetHandles(true);
        m_grid->ApplyLensCorrection();
        SetCalibrationAction(A::calActMoveGrid);
        lCalibrationMethod = MCalibrationMethod::CalibrationMethodByGrid;
        bLensCorrectionAndCalibrate = false;
        setControllerAction(vxAktion::actSelect);
    } else {
        deselectAll();
        resetFrontEnd();
    }
}

namespace {

// Starts the lens-correction editing when it is not under way, then moves
// the handles by the key.
void lensStep(twvxCalibrationClass &c, twCalibrationPictureLink &picture, int key)
{
    if (!c.bLensCorrectionEnabled)
        return;
    if (!c.bLensCorrection) {
        if (!c.IsFirstAndNotFinishedCalibration() || !c.Grid().Exists())
            return;
        c.bShowCalPoints = true;
        c.bShowObjPoints = false;
        c.bLensCorrection = true;
        c.bLensCorrectionStarted = true;
        c.Grid().ResetHandles(true);
        setControllerAction(vxAktion::actSelect);
    }
    picture.LensKey(key);
}

} // namespace

void twvxCalibrationClass::LensCorrectionHigher()
{
    lensStep(*this, *m_picture, Qt::Key_Down);
}

void twvxCalibrationClass::LensCorrectionLower()
{
    lensStep(*this, *m_picture, Qt::Key_Up);
}

void twvxCalibrationClass::LensCorrection_Accept()
{
    if (lCalibrationAction != A::calActMoveGrid || !bLensCorrectionEnabled)
        return;
    finishLensCorrection();
    if (twActionClass *actionClass = getActionClass())
        actionClass->LensCorrectionPerformed();
}

void twvxCalibrationClass::MarkFinishedCalibrationLine(twAttributObjekt *line) const
{
    if (!line)
        return;
    MPunkt a, b;
    const bool hasEnds = calibrationlines::endPoints(line, a, b);
    const bool horizontal = hasEnds && std::fabs(b.x - a.x) >= std::fabs(b.y - a.y);
    switch (lCalibrationAction) {
    case A::calActAddLine1:
        line->setConstructionCommand(IEVect_vx10Command::vx10_Kalibrierung_X);
        break;
    case A::calActAddLine2:
        line->setConstructionCommand(IEVect_vx10Command::vx10_Kalibrierung_Y);
        break;
    case A::calActAddScaleLine:
        line->setConstructionCommand(IEVect_vx10Command::vx10_Kalibrierung_ScaleLine);
        break;
    case A::calActAddOnlyOneLine:
    case A::calActAddCutEdge:
        line->setConstructionCommand(
            horizontal ? IEVect_vx10Command::vx10_Kalibrierung_X : IEVect_vx10Command::vx10_Kalibrierung_Y);
        break;
    case A::calActAddRectangle:
        line->addTemporaryInformation(QLatin1String(kCalibrationRectangleMarker));
        break;
    case A::calActAdaptValue:
        line->deleteTemporaryInformation(QLatin1String(kAdaptValueBeginMarker));
        line->addTemporaryInformation(QLatin1String(kAdaptValueMarker));
        break;
    default:
        break;
    }
}

// ---- asking a value ------------------------------------------------------------

void twvxCalibrationClass::restartLine(bool doResetFrontEnd)
{
    startReferenceElement(MRaumElemente::reLinie);
    if (doResetFrontEnd)
        resetFrontEnd();
}

bool twvxCalibrationClass::askValue(bool &accepted)
{
    accepted = false;
    twProjectManagementClass *project = currentProject();
    if (!project)
        return false;
    twAttributObjekt *last = project->getLastElement();
    const IEVect_vx10Command cc = last ? last->getConstructionCommand() : IEVect_vx10Command::vx10_unbekannt;
    const bool xy = cc == IEVect_vx10Command::vx10_Kalibrierung_ScaleLine && lCalibrationAction == A::calActInputXY;
    const bool vertical = cc == IEVect_vx10Command::vx10_Kalibrierung_Y;
    const bool byGrid = lCalibrationMethod == MCalibrationMethod::CalibrationMethodByGrid;
    if (!byGrid && (vertical || lCalibrationMethod != MCalibrationMethod::CalibrationMethodByScale))
        return true;

    deselectAll();
    int selected = 0;
    if (vertical) {
        selectWithCommands({IEVect_vx10Command::vx10_Kalibrierung_Y});
        selected = countWithCommands({IEVect_vx10Command::vx10_Kalibrierung_Y});
    } else {
        const auto commands = {IEVect_vx10Command::vx10_Kalibrierung_X, IEVect_vx10Command::vx10_Kalibrierung_Y,
            IEVect_vx10Command::vx10_Kalibrierung_ScaleLine};
        selectWithCommands(commands);
        selected = countWithCommands(commands);
    }
    if (selected == 0 || (!vertical && selected > 1)) {
        prompt().error(vertical ? tr("Bitte zeichnen Sie die Kalibrierungsstrecke in Y-Richtung nach!")
                                : tr("Bitte zeichnen Sie die Kalibrierungsstrecke in X-Richtung nach!"));
        return true;
    }
    if (selected > 1)
        return true;

    const double suggestion = lastCalibrationAdaptValue;
    lastCalibrationAdaptValue = -1;
    int result = -1;
    if (xy) {
        lastCalibrationInputForm = &CalibrationInputFormXY();
        result = CalibrationInputFormXY().Execute(MCalibrationMeasureType::cmWidth, suggestion);
    } else {
        const QString label = vertical ? tr("senkrechtes Bezugsmaß") + QLatin1Char(' ') + tr("eingeben")
                                       : tr("waagerechtes Bezugsmaß") + QLatin1Char(' ') + tr("eingeben");
        lastCalibrationInputForm = &CalibrationInputForm();
        result = CalibrationInputForm().Execute(
            vertical ? MCalibrationMeasureType::cmHeight : MCalibrationMeasureType::cmWidth, suggestion, label);
    }
    if (result == 0) {
        accepted = true;
    } else if (result == 1) {
        if (LogicalFrontendClass *gui = getLogicalFrontend())
            gui->EnableAdaptValueMode();
        else
            Enable_AdaptValue();
    } else if (!xy) {
        if (last)
            project->DeleteElement(last);
        cleanUpController();
        restartLine(!vertical);
    }
    return true;
}

// ---- adapt value ---------------------------------------------------------------

void twvxCalibrationClass::Enable_AdaptValue()
{
    twProjectManagementClass *project = currentProject();
    if (!project)
        return;
    deselectAll();
    lastCalibrationElement = project->getLastElement();
    m_adaptReturnRoom = project->RoomNr();
    const int stretch = lastCalibrationInputForm ? lastCalibrationInputForm->StretchIndex() : -1;
    if (stretch >= 0)
        project->setActualRoomAndStretch(stretch);
    lastCalibrationAdaptValue = -1;
    lastCalibrationAction = lCalibrationAction;
    SetCalibrationAction(A::calActAdaptValue);
    startReferenceElement(MRaumElemente::reLinie);
    if (twAttributObjekt *line = project->getLastElement())
        line->addTemporaryInformation(QLatin1String(kAdaptValueBeginMarker));
    setStatus(QString());
}

bool twvxCalibrationClass::Assign_AdaptValue()
{
    if (lCalibrationMethod == MCalibrationMethod::CalibrationMethodByRectangle)
        return false;
    const twStructure *workspace = currentWorkspace();
    const twStructure::ItemList marked = workspace
        ? workspace->getallElemsWithTemporaryInformation(QLatin1String(kAdaptValueMarker))
        : twStructure::ItemList {};
    deselectAll();
    if (!marked.isEmpty())
        if (auto *line = dynamic_cast<twConstructionLineObject *>(marked.first()))
            lastCalibrationAdaptValue = line->GetLength();
    if (LogicalFrontendClass *gui = getLogicalFrontend())
        gui->DisableAdaptValueMode();
    else
        Disable_AdaptValue();
    return true;
}

void twvxCalibrationClass::Disable_AdaptValue()
{
    twProjectManagementClass *project = currentProject();
    if (!project || lCalibrationAction != A::calActAdaptValue)
        return;
    if (twAttributObjekt *last = project->getLastElement())
        project->DeleteElement(last);
    cleanUpController();
    if (m_adaptReturnRoom >= 0)
        project->setActualRoomAndStretch(m_adaptReturnRoom);
    m_adaptReturnRoom = -1;
    SetCalibrationAction(lastCalibrationAction);
    project->setLastElement(lastCalibrationElement);
    if (lastCalibrationElement && project->ActiveList())
        project->ActiveList()->Add(lastCalibrationElement);
    lastCalibrationElement = nullptr;
    setStatus(QString());
    StepCalibrationLayer();
}

bool twvxCalibrationClass::Reset_AdaptValue()
{
    if (LogicalFrontendClass *gui = getLogicalFrontend())
        gui->DisableAdaptValueMode();
    return true;
}

void twvxCalibrationClass::DrawCutedge()
{
    SetCalibrationAction(A::calActpreAddCutEdge);
    StepCalibrationLayer();
}

void twvxCalibrationClass::CalibrationStepCancel()
{
    if (m_grid->Exists()) {
        m_grid->ResetHandles(CalibrationByValueMethod != MCalibrationByValue::calByScale);
        return;
    }
    twProjectManagementClass *project = currentProject();
    const twStructure *workspace = currentWorkspace();
    if (!project || !workspace)
        return;
    for (IEVect_vx10Command cc :
        {IEVect_vx10Command::vx10_Kalibrierung_Helpline, IEVect_vx10Command::vx10_Kalibrierung_ScaleLine})
        for (twAttributObjekt *element : workspace->getAllElementsWithConstructionCommand(cc))
            project->DeleteElement(element);
}
