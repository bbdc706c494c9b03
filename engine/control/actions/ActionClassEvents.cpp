// The action class's notifications: what each event makes the other parts of
// the engine do, in order.

#include "engine/control/actions/ActionClass.h"

#include "engine/calibration/PictureOperationInterface.h"

#include "engine/control/actions/ActionClassServices.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/forms/EngineCursors.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/GestureClass.h"
#include "engine/control/controller/LogicalControlClass.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/files/Settings.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/RoomElement.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include "common/enginehelpers/DrawingCodes.h"
#include "common/system/Prompt.h"

#include <algorithm>

#include <QCoreApplication>
#include <QTimer>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::vxAktion;

namespace {
// The tool form's snapping timer.
QTimer *catchTimer()
{
    TGUIControlFormOutSourced *tools = TGUIControlFormOutSourced::instance();
    return tools ? tools->FangTimer : nullptr;
}

int number(const QString &text)
{
    return text.trimmed().toInt();
}

CommonStructs::TColor toTColor(const QColor &c)
{
    // The system's colours are 0x00BBGGRR.
    return CommonStructs::TColor(c.red() | (c.green() << 8) | (c.blue() << 16));
}

QString tr(const char *text)
{
    return QCoreApplication::translate("twActionClass", text);
}
} // namespace

twActionClass::twActionClass() : m_services(std::make_unique<twActionClassServices>()) { }

twActionClass::~twActionClass()
{
    DestroyGlobalVariables();
}

void twActionClass::setServices(std::unique_ptr<twActionClassServices> services)
{
    m_services = services ? std::move(services) : std::make_unique<twActionClassServices>();
}

void twActionClass::DestroyGlobalVariables()
{
    m_gesture.reset();
}

// ---- element notifications -------------------------------------------------

void twActionClass::ElementCreated(twAttributObjekt *oItem, bool doCheckOcclusionView)
{
    twActionClassServices &s = services();
    setElementAttributes(oItem);
    const bool isGestaltungsElem = s.isDesignToolActive();
    LogicalFrontendClass *logical = getLogicalFrontend();
    if (logical)
        logical->ElementCreated(oItem, doCheckOcclusionView);
    CheckStretchParams(oItem);
    s.setUpdateEnabled(false, 1001);
    s.setUpdateEnabled(true, 1001);
    const twControlObjectX *control = getControlObject();
    if (!control || control->Aktion() != vxAktion::actPlaceFormbyRectangle2)
        s.repaint();
    if (twFrontEndClass *front = getFrontEnd())
        front->ElementCreated(oItem);
    s.renderElementCreated(oItem);
    s.setUpdateEnabled(false, 1543);
    s.setUpdateEnabled(true, 1543);
    if (oItem)
        oItem->setTemporaryInformationValueBool(
            QStringLiteral("doUtlz"), isGestaltungsElem ? s.doUtilize() : true);
    if (logical)
        logical->ElementCreated(oItem, doCheckOcclusionView);
}

void twActionClass::setElementAttributes(twAttributObjekt *oItem)
{
    if (!oItem)
        return;
    const MElementValuePanels panels = services().valuePanels();
    MKartierungEintrag k;
    k.CommonData.Randfarbe = toTColor(panels.SpezialLinienFarbe);
    k.CommonData.RandStaerke = number(panels.Linienstaerke);
    k.CommonData.RandLinienStil = CodeToPenStyle(number(panels.Linienstil));
    k.CommonData.RandAn = panels.mitRahmen.trimmed() == QLatin1String("1")
        || oItem->getConstructionCommand() == IEVect_vx10Command::vx10_Konstruktionslinie;
    k.CommonData.Nr = -1;
    k.CommonData.Textdarstellung = true;
    k.CommonData.FontSize = number(panels.TextFontSize);
    k.CommonData.Fontname = panels.TextFont;
    k.CommonData.FontStyles = 0;
    k.TextureDisplay.TextureIDREF = -1;
    k.TextureDisplay.TextureOn = false;
    k.GDIDisplay.Fuellfarbe = toTColor(panels.SpeziaFlaechenFarbe);
    k.GDIDisplay.Fuellmuster = Qt::SolidPattern;
    const int alpha = std::clamp(number(panels.TransparentDisplayAlpha), 0, 255);
    k.TransparentDisplay.Alpha = alpha;
    k.CommonData.DisplayMode
        = alpha > 0 ? MKartierungEintragDisplayMode::transparentView : MKartierungEintragDisplayMode::GDIView;
    oItem->setzesonderKartierung(k);
    if (auto *room = dynamic_cast<twRoomelement *>(oItem))
        room->setBitmapExAlpha(alpha);
}

void twActionClass::CheckStretchParams(twAttributObjekt *elem)
{
    if (!elem || !services().isFirstAndNotFinishedCalibration())
        return;
    const int command = int(elem->getConstructionCommand());
    const bool calibrationCommand
        = command >= int(IEVect_vx10Command::vx10_Programmsteuerung_Hilfslinienschnittpunkt)
        && command <= int(IEVect_vx10Command::vx10_Kalibrierung_ScaleLine);
    if (calibrationCommand || command == int(IEVect_vx10Command::vx10_KonstruktionslinieObjektivkorrektur))
        return;
    services().checkStretchParams(elem);
}

void twActionClass::Pointinserted(twBase *anElement)
{
    services().renderElement(anElement);
}

void twActionClass::ElementChanged(twBase *element)
{
    services().renderElement(element);
}

void twActionClass::Elementrotated(twBase *anElement)
{
    services().renderElement(anElement);
    if (twFrontEndClass *front = getFrontEnd())
        front->Elementrotated(anElement);
}

void twActionClass::Elementmirrored(twBase *anElement)
{
    services().renderElement(anElement);
    if (twFrontEndClass *front = getFrontEnd())
        front->Elementmirrored(anElement);
}

void twActionClass::Elementmoved(twBase *anElement)
{
    if (twFrontEndClass *front = getFrontEnd())
        front->Elementmoved(anElement);
}

void twActionClass::Elementscaled(twBase *anElement)
{
    if (twFrontEndClass *front = getFrontEnd())
        front->Elementscaled(anElement);
}

void twActionClass::ElementPasteClp()
{
    services().renderAll();
    if (twFrontEndClass *front = getFrontEnd())
        front->ElementPasteClp();
}

void twActionClass::ElementRemoved()
{
    const twProjectManagementClass *project = isProjectManagementCreated() ? getProjectManagement() : nullptr;
    if (!project || project->ProjectVars.ProjectActionClassVars.doRenderView)
        services().renderAll();
}

void twActionClass::EdgeSelected(twBase *element, int edge)
{
    twControlObjectX *control = getControlObject();
    if (!control)
        return;
    if (control->Aktion() == vxAktion::actInsertPoint) {
        control->setAktion(vxAktion::actInsertPoint2);
        if (twFrontEndClass *front = getFrontEnd())
            front->ClearStatusText();
        if (isProjectManagementCreated())
            getProjectManagement()->ProjectVars.ProjectFrontendVars.doNotShowStatusInfoCount = 1;
    } else if (control->Aktion() == vxAktion::actDeleteEdge) {
        services().setInDeleteEdge(element, edge);
    }
}

void twActionClass::ElementSelected(twBase *anElement)
{
    if (OnElementSelected)
        OnElementSelected(anElement);
}

void twActionClass::AllElementsDeselected()
{
    if (OnAllElementsDeselected)
        OnAllElementsDeselected();
}

void twActionClass::ActionChanged(vxAktion oldAction, vxAktion newAction)
{
    if (OnActionChanged)
        OnActionChanged(oldAction, newAction);
}

// ---- loading -----------------------------------------------------------------

void twActionClass::startPictureLoading()
{
    services().setBusyCursor(true);
}

void twActionClass::startProjectLoading()
{
    services().setBusyCursor(true);
    services().resetCards();
}

void twActionClass::PictureLoaded(const QString &Filename)
{
    twActionClassServices &s = services();
    opbMouseEnter();
    s.catchingOn();
    s.updateCatchWidth();
    if (twFrontEndClass *front = getFrontEnd())
        front->PictureLoaded(Filename);
    if (LogicalFrontendClass *logical = getLogicalFrontend())
        logical->PictureLoaded(Filename);
    if (twFrontEndClass *front = getFrontEnd())
        front->updateGUI();
    // The new photo is shown at the chosen saturation.
    twvxPictureOperationInterface::SetAlphaChannel(false, false);
}

void twActionClass::ProjectLoaded()
{
    twActionClassServices &s = services();
    inProjectLoaded = true;
    s.setUpdateEnabled(false, 1303);
    s.setForceUpdateEnabled(false);
    s.mappingsAlphaChanged(128);
    if (s.cutMarkedRooms() > 0)
        s.updateAllDrawObjects();
    opbMouseEnter();
    s.initVisibleElements();
    if (s.isShippedProject())
        s.hideCalibrationElements();
    for (int n = s.roomCount() - 1; n >= 0; --n)
        s.setRoomVisibility(n);
    twFrontEndClass *front = getFrontEnd();
    if (ActiveSPidx >= 0 && ActiveSPidx < s.roomCount()) {
        s.setActualRoomAndStretch(ActiveSPidx);
        if (front)
            front->SetKalibrierung(ActiveSPidx, true);
    } else if (front) {
        front->SetKalibrierung(0, true);
    }
    if (front)
        front->RenderAllCalibrations();
    s.catchingOn();
    s.updateCatchWidth();
    if (front)
        front->ClearElementStatus();
    s.zoomGrenzen();
    s.repaint();
    s.setProjectChanged(false);
    s.updateAllDrawObjects();
    if (front)
        front->ProjectLoaded();
    // The project's saturation, which the buttons show already, fades its photo.
    twvxPictureOperationInterface::SetAlphaChannel(false, false);
    s.setUpdateEnabled(false, 15483);
    s.repairArcRectangles();
    s.setUpdateEnabled(true, 15483);
    s.setUpdateEnabled(true, 1303);
    s.setForceUpdateEnabled(true);
    s.repaint();
    inProjectLoaded = false;
}

void twActionClass::PictureOpeationFinished(const QString &newFilename, const QString &)
{
    twProjectManagementClass *project = isProjectManagementCreated() ? getProjectManagement() : nullptr;
    if (twZoomObject *zoom = project ? project->ZoomObj() : nullptr)
        zoom->setPicture(newFilename);
    services().setProjectChanged(true);
}

// ---- calibration and display ---------------------------------------------------

void twActionClass::calibrationFinished()
{
    if (twFrontEndClass *front = getFrontEnd())
        front->calibrationFinished();
    services().renderCalibrationFinished();
    services().renderMappingUpdate();
}

void twActionClass::RenderModeChanged(int rm)
{
    if (LogicalFrontendClass *logical = getLogicalFrontend())
        logical->RenderModeChanged(rm);
}

void twActionClass::KalibrierungSet(int idx)
{
    if (LogicalFrontendClass *logical = getLogicalFrontend())
        logical->KalibrierungSet(idx);
}

void twActionClass::aModalDialogShown()
{
    if (TGUIControlForm *form = TGUIControlForm::instance())
        form->KalibrierungsDialogShown();
}

void twActionClass::aModalDialogHidden()
{
    if (TGUIControlForm *form = TGUIControlForm::instance())
        form->KalibrierungsDialogHidden();
}

void twActionClass::OnZoomedIn(double)
{
    services().recreatePrecisionCircle();
}

void twActionClass::OnZoomedOut(double)
{
    services().recreatePrecisionCircle();
}

void twActionClass::ESC(int NrofCall)
{
    if (LogicalControlClass *reset = getLogicalControl())
        reset->Reset(NrofCall, true);
    if (LogicalFrontendClass *logical = getLogicalFrontend())
        logical->Reset();
    // The key that brought the Escape is handled.
    if (isProjectManagementCreated())
        getProjectManagement()->ProjectVars.ProjectFrontendVars.bHotkeyPressed = false;
}

void twActionClass::ModuleLibraryFavoritesUpdated(bool loaded)
{
    if (!loaded)
        services().setProjectChanged(true);
}

// ---- construction --------------------------------------------------------------

void twActionClass::PreElementConstruction()
{
    if (isProjectManagementCreated())
        getProjectManagement()->ProjectVars.ProjectProjectVars.LactualElement = nullptr;
    if (twFrontEndClass *front = getFrontEnd())
        front->ClearStatusText();
}

void twActionClass::PastElementConstruction(twBase *anElement)
{
    services().renderElement(anElement);
    services().updateAllDrawObjects();
    if (twFrontEndClass *front = getFrontEnd())
        front->ClearStatusText();
    ResetCommand();
    services().toolFormPastElementConstruction(anElement);
}

void twActionClass::ResetCommand()
{
    twFrontEndClass *front = getFrontEnd();
    const twSettings *settings = GetSettings();
    if (settings && settings->lglobalProgramSettings.repeatCommands) {
        if (front)
            front->PastElementConstruction(false);
        return;
    }
    if (twControlObjectX *control = getControlObject())
        control->setAktion(vxAktion::actSelect);
    if (front) {
        front->PastElementConstruction(true);
        front->Reset();
    }
}

// ---- window and program ------------------------------------------------------

void twActionClass::MainformCreated()
{
    xcadready = false;
    inChanging = false;
    FarbeKartierungSelectIsBusy = false;
    KartierungSelectIsBusy = false;
    twFrontEndClass *front = getFrontEnd();
    if (front)
        front->Arbeitsbereichinitialisiert = false;
    firstActivated = false;
    RegisterEngineCursors();
    if (front) {
        front->Arbeitsbereichinitialisiert = true;
        front->ignoreNextLeftMouseDown = false;
    }
}

void twActionClass::MainformActivated()
{
    // The form layouts of another application name are never loaded from a
    // library in the data folder: no code runs from there.
    if (!firstActivated) {
        if (LogicalFrontendClass *logical = getLogicalFrontend(); logical && TGUIControlForm::instance())
            logical->RegisterVisualComponents(*TGUIControlForm::instance(), TGUIControlFormOutSourced::instance());
        InitMainForm();
    }
    if (QTimer *timer = catchTimer())
        timer->setInterval(55);
    if (twFrontEndClass *front = getFrontEnd())
        front->Arbeitsbereichinitialisiert = true;
}

void twActionClass::InitMainForm()
{
    firstActivated = true;
    services().clearCanceledSave();
    if (isProjectManagementCreated())
        getProjectManagement()->ProjectVars.ProjectFrontendVars.ShowElemInfo = true;
    if (QTimer *timer = catchTimer())
        timer->start();
    if (TGUIControlForm *form = TGUIControlForm::instance())
        form->InitMainMenu();
}

void twActionClass::NewStretchPictureLoaded(const QString &)
{
    twProjectManagementClass *p = isProjectManagementCreated() ? getProjectManagement() : nullptr;
    twZoomObject *zoom = p ? p->ZoomObj() : nullptr;
    if (!zoom)
        return;
    MStretchParams sp = zoom->StretchParams();
    if (!ValidateStretchParams(sp))
        zoom->setStretchParams(sp);
}

void twActionClass::ProgramStarted()
{
    // The project shows construction help; the settings decide which help
    // lines a construction draws. Nothing else would ever switch it on.
    if (twProjectManagementClass *p = isProjectManagementCreated() ? getProjectManagement() : nullptr;
        p && p->DynamicSettings())
        p->DynamicSettings()->SetShowvxConstructionHelp(true);
    if (twFrontEndClass *front = getFrontEnd())
        front->ProgramStarted();
    if (LogicalFrontendClass *logical = getLogicalFrontend())
        logical->ProgramStarted();
    TGUIControlForm *form = TGUIControlForm::instance();
    if (form)
        form->clickSpeedButton(QStringLiteral("BildSaettigung100SB"));
    QWidget *panel = nullptr;
    if (TImageEnVect *box = services().surface())
        panel = box->parentWidget();
    m_gesture = std::make_unique<kvoGestureClass>(panel);
    m_gesture->doZoomGesture = true;
    m_gesture->doPanGesture = true;
    m_gesture->ZoomGestureEvent = [this](int i, int l, int a, bool f, bool le, bool in, bool &h) {
        ZoomGestureEvent(i, l, a, f, le, in, h);
    };
    m_gesture->PanGestureEvent = [this](QPoint i, QPoint l, QPoint a, bool f, bool le, bool in, bool &h) {
        PanGestureEvent(i, l, a, f, le, in, h);
    };
    if (form)
        form->setAcceptDrops(true);
}

void twActionClass::MainFormCloseQuery(QObject *, bool &CanClose)
{
    twActionClassServices &s = services();
    QMessageBox::StandardButton answer = QMessageBox::No;
    if (s.projectChanged())
        answer
            = prompt().message(tr("Aktuelles Projekt speichern?"), tr("Bestätigung"), MPromptIcon::Question,
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel, nullptr);
    if (answer == QMessageBox::Yes) {
        checkIfProjectChanged();
        s.saveProject();
        CanClose = !s.canceledSave();
        s.clearCanceledSave();
    } else {
        CanClose = answer == QMessageBox::No;
    }
    if (CanClose)
        preProgramClose();
}

bool twActionClass::CloseMainForm(QObject *Sender)
{
    bool canClose = true;
    MainFormCloseQuery(Sender, canClose);
    if (canClose)
        MainFormClose();
    return canClose;
}

void twActionClass::MainFormClose()
{
    if (twFrontEndClass *front = getFrontEnd())
        front->MainFormClose();
    if (QTimer *timer = catchTimer())
        timer->stop();
}

void twActionClass::FangTimerTimer()
{
    if (twFrontEndClass *front = getFrontEnd())
        front->FangTimerEvent();
}

void twActionClass::opbMouseEnter()
{
    services().setBusyCursor(false);
}

// ---- drag and drop ---------------------------------------------------------------

void twActionClass::DragEnter(const QStringList &, const QPoint &)
{
    if (twFrontEndClass *front = getFrontEnd())
        front->setMouseDragging(true);
    DragPictureEnter();
}

void twActionClass::DragOverPt(const QPoint &Pt)
{
    twControlObjectX *control = getControlObject();
    TImageEnVect *box = services().surface();
    twProjectManagementClass *project = isProjectManagementCreated() ? getProjectManagement() : nullptr;
    if (!control || !box || !project)
        return;
    const QList<twBase *> before = activeElements();
    twBase *first = before.isEmpty() ? nullptr : before.first();
    services().setUpdateEnabled(false, 939);
    control->SetAllInactive();
    // Screen to surface to picture, then the element under it.
    const QPoint local = box->mapFromGlobal(Pt);
    MPunkt at = MPunktXY(box->XScr2Bmp(local.x()), box->YScr2Bmp(local.y()));
    if (twZoomObject *zoom = project->ZoomObj())
        zoom->zoom2global(at);
    control->SetActive(at);
    services().setUpdateEnabled(true, 939);
    const QList<twBase *> after = activeElements();
    if ((after.isEmpty() ? nullptr : after.first()) != first)
        services().repaint();
}

void twActionClass::DragLeave()
{
    if (twFrontEndClass *front = getFrontEnd())
        front->setMouseDragging(false);
    DragPictureLeave();
}

bool twActionClass::Drop(const QStringList &files, const QPoint &Pt)
{
    twFrontEndClass *front = getFrontEnd();
    if (front)
        front->setMouseDragging(false);
    // A drop ends the drag: the action before it counts again.
    DragPictureLeave();
    if (files.isEmpty())
        return false;
    if (front)
        front->FileDrop(files.first(), Pt);
    return true;
}

void twActionClass::DragPictureEnter()
{
    if (twControlObjectX *control = getControlObject()) {
        if (control->Aktion() != vxAktion::actDropPicture)
            m_actionBeforeDrop = control->Aktion();
        control->setAktion(vxAktion::actDropPicture);
    }
}

void twActionClass::DragPictureLeave()
{
    twControlObjectX *control = getControlObject();
    if (control && control->Aktion() == vxAktion::actDropPicture)
        control->setAktion(m_actionBeforeDrop);
}

bool twActionClass::FileDropped(const QString &Filename)
{
    if (!services().noActionInProgress())
        return false;
    return services().loadPicture(Filename);
}

// ---- gestures --------------------------------------------------------------------

void twActionClass::PanGestureEvent(const QPoint &initialGesturePoint, const QPoint &,
    const QPoint &actGesturePoint, bool firstEvent, bool lastEvent, bool, bool &handled)
{
    TImageEnVect *box = services().surface();
    if (box) {
        if (firstEvent) {
            initialPanPointX = box->ViewX();
            initialPanPointY = box->ViewY();
        }
        box->setViewXY(initialPanPointX + (initialGesturePoint.x() - actGesturePoint.x()),
            initialPanPointY + (initialGesturePoint.y() - actGesturePoint.y()));
    }
    Q_UNUSED(lastEvent);
    handled = true;
}

void twActionClass::ZoomGestureEvent(
    int initialZoomDistance, int, int actZoomDistance, bool firstEvent, bool, bool, bool &handled)
{
    TImageEnVect *box = services().surface();
    if (!box)
        return;
    if (firstEvent)
        ZoomGestureInitialZoomValue = box->Zoom();
    // A gesture that starts with both fingers on one point has no scale.
    if (initialZoomDistance != 0)
        box->setZoom(ZoomGestureInitialZoomValue * actZoomDistance / initialZoomDistance);
    box->Update();
    handled = true;
}
