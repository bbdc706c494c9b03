// The front end's input side: the road of every press, move, release and
// double click from the drawing surface to the controller, the snapping
// pass once the mouse rests, the right button (orthogonal toggle or the
// popup menu), orthogonal mode and the capture width.

#include "engine/control/frontend/FrontEndClass.h"

#include "engine/calibration/CalibrationObject.h"
#include "engine/control/forms/EngineCursors.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"

#include "engine/calibration/StretchParams.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlAccess.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/PreviousNextButton.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/control/actions/ZoomOperationClass.h"
#include "engine/elements/ConstructionHelp.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/files/Settings.h"
#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/CatchObject.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

using CommonStructs::vxAktion;

using controlaccess::calibrationAction;

namespace {

bool calibrationRunning()
{
    return calibrationAction() != vxCalibrationAction::calActNone;
}

// Presses reach the controller only in these calibration steps.
bool pressGateOpen()
{
    const twProjectManagementClass *pm = controlaccess::project();
    const twvxCalibrationClass *cal = pm ? pm->Calibration() : nullptr;
    if (cal && cal->lCalibrationMethod == MCalibrationMethod::CalibrationMethodByRectangle)
        return false;
    const vxCalibrationAction step = calibrationAction();
    switch (step) {
    case vxCalibrationAction::calActNone:
    case vxCalibrationAction::calActSetPoint1:
    case vxCalibrationAction::calActSetPoint2:
    case vxCalibrationAction::calActSetPoint3:
    case vxCalibrationAction::calActSetPoint4:
    case vxCalibrationAction::calActSetDistances:
        return true;
    default:
        return controlaccess::isCalibrationLineStep(step);
    }
}

vxZeichenObjekt_InteractionClass *facade()
{
    twProjectManagementClass *pm = controlaccess::project();
    return pm ? pm->DrawObj() : nullptr;
}

TImageEnVect *surface()
{
    vxZeichenObjekt_InteractionClass *f = facade();
    if (TImageEnVect *s = f ? f->PaintBox() : nullptr)
        return s;
    twProjectManagementClass *pm = controlaccess::project();
    return pm ? pm->PaintBox() : nullptr;
}

// The picture point of a client point: half a pixel added to y only.
MPunkt picturePoint(const TImageEnVect &s, int X, int Y)
{
    return MPunktXY(X * 100.0 / s.Zoom() + s.ViewX(), Y * 100.0 / s.Zoom() + s.ViewY() + 0.5);
}

// Repainting locked for the life of the guard; one update on release.
class MPaintLock
{
public:
    explicit MPaintLock(int tag) : m_tag(tag), m_facade(facade())
    {
        if (m_facade)
            m_facade->setUpdateEnabled(false, m_tag);
    }
    ~MPaintLock()
    {
        if (m_facade) {
            m_facade->setUpdateEnabled(true, m_tag);
            m_facade->update();
        }
    }
    MPaintLock(const MPaintLock &) = delete;
    MPaintLock &operator=(const MPaintLock &) = delete;

private:
    int m_tag;
    vxZeichenObjekt_InteractionClass *m_facade;
};

enum : int { LockLeftPress = 1101, LockGridClick = 1102 };

} // namespace

twFrontEndClass::twFrontEndClass() = default;
twFrontEndClass::~twFrontEndClass() = default;

void twFrontEndClass::Init()
{
    if (!TGUIControlForm::instance())
        return;
    initializeNavBars();
    GroupSelectionAllowed = true;
    doswitchNavBarafterPictureLoaded = true;
    MoveDistance = -1;
}

void twFrontEndClass::preStart()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        for (vx09PreviousNextButton *button : window->findChildren<vx09PreviousNextButton *>())
            button->setBackgroundImageMargins(4, 4, 5, 5);
}

// ---- the press ----------------------------------------------------------------------------

void twFrontEndClass::MouseDown(
    QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y, bool ssDouble)
{
    MMouseState &m = lastMouseState;
    m.xold = m.x;
    m.yold = m.y;
    m.x = X;
    m.y = Y;
    if (Button == Qt::LeftButton) {
        if (ignoreNextLeftMouseDown)
            ignoreNextLeftMouseDown = false;
        else
            m.Buttons |= Qt::LeftButton;
    } else if (Button == Qt::RightButton || Button == Qt::MiddleButton) {
        m.Buttons |= Button;
    }
    if (ssDouble && Button == Qt::MiddleButton) {
        MiddleDblClick();
        return;
    }
    twControlObjectX *control = getControlObject();
    twProjectManagementClass *pm = controlaccess::project();
    if (!m.dblclick && control && pm) {
        twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
        v.LFinishingConstruction = false;
        control->SetLastClickShift(Shift);
        twZoomOperationClass *zoom = getZoomOperation();
        twActionClass *ac = getActionClass();
        const bool corner = (zoom && zoom->ZoomToAreaClick()) || (ac && ac->SelectElementsByRectangle(Shift));
        if (!corner) {
            if (control->Aktion() == vxAktion::actDropPicture)
                return;
            if (vxZeichenObjekt_InteractionClass *f = facade())
                f->setzoomtopoint(false);
            if (Button == Qt::RightButton)
                rightPress(Sender, X, Y);
            if (twZoomObject *zoomObject = pm->ZoomObj())
                zoomObject->Show = false;
            if (Button == Qt::LeftButton)
                leftPress(Shift, X, Y);
        }
        if (v.LElementConstructed) {
            v.LElementConstructed = false;
            if (controlaccess::isCalibrationLineStep(calibrationAction())) {
                // The finished reference line takes the calibration on.
                if (twvxCalibrationClass *cal = pm->Calibration())
                    cal->StepCalibrationLayer();
                m.Buttons = {};
            }
        }
    }
    m.dblclick = false;
}

void twFrontEndClass::leftPress(Qt::KeyboardModifiers Shift, int X, int Y)
{
    Q_UNUSED(Shift);
    twControlObjectX *control = getControlObject();
    twProjectManagementClass *pm = controlaccess::project();
    MPaintLock lock(LockLeftPress);
    MPunkt P;
    twvxConstructionHelp *help = getvxConstructionHelp();
    twCatchObject *catcher = controlaccess::catcher();
    if (help && help->useNextvxConstructionHelpPoint) {
        P = help->getNextConstructionPoint();
    } else {
        TImageEnVect *s = surface();
        twZoomObject *zoom = pm->ZoomObj();
        MPunkt caught;
        if (catcher && catcher->doCatchPoint(caught)) {
            P = catcher->LastWorldCatchPoint();
        } else {
            if (!s || !zoom)
                return;
            P = picturePoint(*s, X, Y);
            zoom->zoom2global(P);
        }
    }
    clickedAt(P);
    if (!pressGateOpen())
        return;
    const twSettings *settings = GetSettings();
    if (control->Aktion() != vxAktion::actSelect && settings && settings->GetOrthogonalOn())
        control->DoOrtho(P);
    if (twZoomObject *zoom = pm->ZoomObj(); zoom && zoom->LastError == MFehler::errBadPoint)
        return;
    HandleActionFromButtons();
    if (twvxDynamicSettingsClass *d = pm->DynamicSettings())
        d->SetProjectChanged(d->ProjectChanged() || control->Aktion() != vxAktion::actSelect);
    control->SetPoint(P);
    twActionClass *ac = getActionClass();
    if (control->Aktion() == vxAktion::actModuleSingleDelete && ac && ac->ModuleGroupSelected()) {
        if (control->Delete(true)) {
            pm->UpdateAllDrawObjects(true);
            control->SetAction(vxAktion::actSelect);
            Reset();
        }
        FangExecute();
        control->SetAllInactive(true);
        if (vxZeichenObjekt_InteractionClass *f = facade())
            f->Refresh();
    }
}

void twFrontEndClass::rightPress(QObject *Sender, int X, int Y)
{
    twControlObjectX *control = getControlObject();
    const bool constructing = control->OneOrMorePointsConstructed() || control->MRPActionInProgress()
        || control->BrandObjectConstructionInProgress();
    if (constructing && !calibrationRunning()) {
        SetOrthogonalMode(!GetOrthogonalMode());
        MouseMove(nullptr, {}, int(std::lround(lastMouseState.x)), int(std::lround(lastMouseState.y)));
    } else if (control->Aktion() == vxAktion::actSelect || calibrationRunning()) {
        showPopUpMenu(X, Y, Sender);
    }
    if (twProjectManagementClass *pm = controlaccess::project())
        pm->ProjectFrontendVars.lastMouseButtonwasright = true;
}

// ---- moves, release, double click -----------------------------------------------------------

void twFrontEndClass::MouseMove(
    QObject *, Qt::KeyboardModifiers Shift, int X, int Y, Qt::MouseButtons Buttons)
{
    MMouseState &m = lastMouseState;
    if (Buttons.testFlags(Qt::LeftButton | Qt::MiddleButton | Qt::RightButton)) {
        m.xold = m.x;
        m.yold = m.y;
        m.x = X;
        m.y = Y;
        m.MovePosition = QPoint(X, Y);
    }
    if (!Arbeitsbereichinitialisiert)
        return;
    twControlObjectX *control = getControlObject();
    twProjectManagementClass *pm = controlaccess::project();
    TImageEnVect *s = surface();
    if (!control || !pm)
        return;
    twVelunorProjectControlVars &v = pm->ProjectVars.ProjectControlVars;
    v.LLastMoveShift = Shift & ~Qt::KeyboardModifiers(Qt::AltModifier);
    v.LLastMousePosition = QPoint(X, Y);
    if (s)
        v.LLastMouseMovePoint = picturePoint(*s, X, Y);
    if (control->Aktion() == vxAktion::actSelectRectangle2) {
        if (twZoomOperationClass *zoom = getZoomOperation())
            zoom->Select(X, Y);
        return;
    }
    if (control->Aktion() == vxAktion::actSelectElementsByRectangle2) {
        if (s)
            if (vxZeichenObjekt_InteractionClass *f = facade()) {
                const QRect r = pm->ProjectVars.ProjectActionClassVars.SelectionRec;
                f->Select2(r.left(), r.top(), s->XScr2Bmp(X), s->YScr2Bmp(Y));
            }
        return;
    }
    try {
        if (twSettings *settings = GetSettings()) {
            M3DvxEinstellungen e = settings->GetDreiDvxEinstellungen();
            e.Diskret = !Shift.testFlag(Qt::ControlModifier);
            settings->SetDreiDvxEinstellungen(e);
        }
        QTimer *timer = FangTimer();
        timer->stop();
        if (!pm->ProjectFrontendVars.FangTimerisWorking)
            timer->start();
        ssRightinShift_save = Buttons.testFlag(Qt::RightButton);
        ssAltinShift_save = Shift.testFlag(Qt::AltModifier);
        ConstructionFollows_save = v.LConstructionFollows;
        if (s)
            control->CursorMoved(picturePoint(*s, X, Y), ssRightinShift_save, ssAltinShift_save,
                control->TransformationFollows(), ConstructionFollows_save, false);
    } catch (...) {
        // The move is simply not shown.
    }
}

QTimer *twFrontEndClass::FangTimer()
{
    // The tool form's timer, whose tick reaches FangTimerEvent through the
    // action class; a timer of its own only without a tool form.
    if (TGUIControlFormOutSourced *tools = TGUIControlFormOutSourced::instance(); tools && tools->FangTimer)
        return tools->FangTimer;
    if (!m_fangTimer) {
        m_fangTimer = std::make_unique<QTimer>();
        m_fangTimer->setSingleShot(true);
        m_fangTimer->setInterval(FangTimerInterval);
        QObject::connect(m_fangTimer.get(), &QTimer::timeout, [this] { FangTimerEvent(); });
    }
    return m_fangTimer.get();
}

void twFrontEndClass::FangTimerEvent()
{
    twProjectManagementClass *pm = controlaccess::project();
    if (!getControlObject() || !pm || pm->ProjectFrontendVars.LMouseDragging)
        return;
    FangTimer()->stop();
    pm->ProjectFrontendVars.FangTimerisWorking = true;
    FangExecute();
    pm->ProjectFrontendVars.FangTimerisWorking = false;
}

void twFrontEndClass::FangExecute()
{
    twControlObjectX *control = getControlObject();
    twProjectManagementClass *pm = controlaccess::project();
    TImageEnVect *s = surface();
    if (!control || !pm || !s)
        return;
    const QPoint at = pm->ProjectVars.ProjectControlVars.LLastMousePosition;
    try {
        control->CursorMoved(picturePoint(*s, at.x(), at.y()), ssRightinShift_save, ssAltinShift_save, false,
            ConstructionFollows_save, true);
    } catch (...) {
        return;
    }
    twCatchObject *c = controlaccess::catcher();
    if (!c || !c->LastObject)
        return;
    MMouseState state = lastMouseState;
    const MPunkt W = c->LastWorldCatchPoint();
    state.x = W.x;
    state.y = W.y;
    LastCatchedObject = c->LastObject;
    try {
        if (LastCatchedObject->catched(state))
            pm->UpdateAllDrawObjects(false);
    } catch (...) {
        c->LastObject = nullptr;
    }
}

void twFrontEndClass::clickedAt(const MPunkt &P)
{
    twProjectManagementClass *pm = controlaccess::project();
    if (!pm)
        return;
    MMouseState state = lastMouseState;
    state.x = P.x;
    state.y = P.y;
    const twvxCalibrationClass *cal = pm->Calibration();
    if (cal
        && (cal->lCalibrationMethod == MCalibrationMethod::CalibrationMethodByGrid
            || cal->lCalibrationMethod == MCalibrationMethod::CalibrationMethodByScale)
        && calibrationRunning()) {
        // The grid's handles answer the press while a calibration runs.
        if (twCalibrationObject *grid = cal->getCalibrationGrid()) {
            bool changed = false;
            {
                MPaintLock lock(LockGridClick);
                changed = grid->clicked(state);
            }
            if (changed)
                pm->UpdateAllDrawObjects(false);
        }
        return;
    }
    twCatchObject *c = controlaccess::catcher();
    if (c && c->LastObject && c->LastObject->clicked(state))
        pm->UpdateAllDrawObjects(false);
}

bool twFrontEndClass::getMouseDragging() const
{
    const twProjectManagementClass *pm = controlaccess::project();
    return pm && pm->ProjectFrontendVars.LMouseDragging;
}

void twFrontEndClass::setMouseDragging(bool val)
{
    if (twProjectManagementClass *pm = controlaccess::project())
        pm->ProjectFrontendVars.LMouseDragging = val;
}

void twFrontEndClass::MouseUp(QObject *, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y)
{
    MMouseState &m = lastMouseState;
    m.xold = m.x;
    m.yold = m.y;
    m.x = X;
    m.y = Y;
    m.Buttons &= ~Qt::MouseButtons(Button);
    twCatchObject *c = controlaccess::catcher();
    if (c && calibrationAction() == vxCalibrationAction::calActStatus1 && !c->Fangenabled)
        c->Fangenabled = true;
    if (twProjectManagementClass *pm = controlaccess::project()) {
        pm->ProjectVars.ProjectControlVars.LFirstMove = true;
        pm->ProjectVars.ProjectControlVars.LFinishingConstruction = false;
    }
    if (c)
        c->DontCatch = nullptr;
}

void twFrontEndClass::MouseDblClick(QObject *)
{
    lastMouseState.dblclick = true;
    if (endWithProperties())
        ignoreNextLeftMouseDown = true;
}

void twFrontEndClass::ElementeigenschaftenClick(QObject *)
{
    // The menu's double click: no second press follows from the surface,
    // so none may be swallowed.
    endWithProperties();
}

bool twFrontEndClass::endWithProperties()
{
    twControlObjectX *control = getControlObject();
    if (!control)
        return false;
    const vxAktion a = control->Aktion();
    if (isConstructAction(a) || calibrationRunning())
        return false;
    if (a == vxAktion::actSelectTwo) {
        control->DelTempConst_Lines(0);
        Reset();
        clearStatus();
    }
    control->SetAction(vxAktion::actSelect);
    lastMouseState.Buttons &= ~Qt::MouseButtons(Qt::LeftButton);
    twActionClass *ac = getActionClass();
    twProjectManagementClass *pm = controlaccess::project();
    if (ac && ac->QueryProperties(true) && pm)
        pm->UpdateAllDrawObjects(false);
    return true;
}

void twFrontEndClass::MiddleDblClick()
{
    if (twZoomOperationClass *zoom = getZoomOperation())
        zoom->ZoomGrenzen();
}

void twFrontEndClass::OverviewImageMouseUp(int x, int y)
{
    twProjectManagementClass *pm = controlaccess::project();
    TImageEnVect *s = surface();
    twZoomOperationClass *zoom = getZoomOperation();
    if (!pm || !s || !zoom)
        return;
    const twVelunorProjectFrontendVars &v = pm->ProjectFrontendVars;
    const int overviewW = v.AusschnittOverviewXMax - v.AusschnittOverviewXMin;
    const int overviewH = v.AusschnittOverviewYMax - v.AusschnittOverviewYMin;
    // Nothing fills an empty overview: there is nothing to zoom to.
    if (overviewW <= 0 || overviewH <= 0)
        return;
    const int w = v.AusschnittOverviewX2 - v.AusschnittOverviewX1;
    const int h = v.AusschnittOverviewY2 - v.AusschnittOverviewY1;
    int x1 = x - w / 2, y1 = y - h / 2;
    x1 = std::max(v.AusschnittOverviewXMin, std::min(x1, v.AusschnittOverviewXMax - w));
    y1 = std::max(v.AusschnittOverviewYMin, std::min(y1, v.AusschnittOverviewYMax - h));
    const double fx = double(s->pictureWidth()) / overviewW, fy = double(s->pictureHeight()) / overviewH;
    // Picture pixels, handed over as the surface's client pixels.
    auto px = [&](int ox) { return s->XBmp2Scr((ox - v.AusschnittOverviewXMin) * fx); };
    auto py = [&](int oy) { return s->YBmp2Scr((oy - v.AusschnittOverviewYMin) * fy); };
    zoom->zoomSelection(px(x1), py(y1), px(x1 + w), py(y1 + h));
}

void twFrontEndClass::pbMouseLeave()
{
    if (vxZeichenObjekt_InteractionClass *f = facade())
        f->setzoomtopoint(false);
    if (TImageEnVect *s = surface())
        s->unsetCursor();
}

void twFrontEndClass::Focus()
{
    FangTimer()->start();
    if (twProjectManagementClass *pm = controlaccess::project()) {
        pm->ProjectFrontendVars.FangTimerisWorking = false;
        if (twCatchObject *c = controlaccess::catcher())
            c->Fangenabled = true;
    }
    const int x = int(std::lround(lastMouseState.x)), y = int(std::lround(lastMouseState.y));
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (lastMouseState.Buttons.testFlag(b))
            MouseUp(surface(), b, {}, x, y);
}

// ---- the popup menu -------------------------------------------------------------------------

QMenu *twFrontEndClass::preparePopUpMenu(int x, int y)
{
    // The tool form's menu: its items click the main form's items.
    TGUIControlFormOutSourced *tools = TGUIControlFormOutSourced::instance();
    if (!tools || !tools->PUM)
        return nullptr;
    QMenu &menu = *tools->PUM;
    const auto item = [&menu](const char *name) { return menu.findChild<QAction *>(QLatin1String(name)); };
    const TGUIControlForm *main = TGUIControlForm::instance();
    const auto mainItem = [main](const char *name) {
        return main ? main->menuItem(QLatin1String(name)) : nullptr;
    };
    twProjectManagementClass *pm = controlaccess::project();
    twControlObjectX *control = getControlObject();
    TImageEnVect *s = surface();
    MPunkt P;
    twCatchObject *c = controlaccess::catcher();
    MPunkt caught;
    if (c && c->doCatchPoint(caught)) {
        P = c->LastWorldCatchPoint();
    } else if (s && pm && pm->ZoomObj()) {
        P = MPunktXY(s->XScr2Bmp(x), s->YScr2Bmp(y));
        pm->ZoomObj()->zoom2global(P);
    }
    QString caption;
    const QLocale locale;
    if (pm && pm->StretchApplied() && control) {
        control->get_LastClickPoint(P);
        MPunkt offset;
        if (twZoomObject *zoom = pm->ZoomObj();
            zoom && zoom->StretchParamsCount() > zoom->StretchIndex() && zoom->StretchIndex() >= 0)
            offset = zoom->StretchParamsByIndex(zoom->StretchIndex()).Offset;
        using CommonStructs::KZahlenTyp;
        caption = QStringLiteral("x= ")
            + twUnitTrafo::System2CurrStr(P.x - offset.x, KZahlenTyp::ztLaenge, true)
            + QStringLiteral(";  y= ")
            + twUnitTrafo::System2CurrStr(P.y - offset.y, KZahlenTyp::ztLaenge, true) + QStringLiteral(" [")
            + twUnitTrafo::CurrUnitStr() + QLatin1Char(']');
    } else {
        caption = QStringLiteral("x= ") + locale.toString(P.x, 'f', 2) + QStringLiteral("; y= ")
            + locale.toString(P.y, 'f', 2) + QStringLiteral(" [")
            + QCoreApplication::translate("twFrontEndClass", "Pixel") + QLatin1Char(']');
    }
    if (QAction *point = item("PointPUM")) {
        point->setText(caption);
        point->setEnabled(true);
    }
    // The snapping entries are named as in the main menu; the orthogonal
    // mode is checked as it is there.
    for (const auto &[popupName, mainName] : {std::pair {"FangkleinPUM", "FangKleinMM"},
             std::pair {"FangXPUM", "FangXMM"}, std::pair {"FangausPUM", "FangAusMM"}})
        if (QAction *entry = item(popupName); entry && mainItem(mainName))
            entry->setText(mainItem(mainName)->text());
    if (QAction *ortho = item("OrthomodusPUM"))
        ortho->setChecked(mainItem("OrthoModusMM") ? mainItem("OrthoModusMM")->isChecked() : GetOrthogonalMode());
    const twActiveList *selection = pm ? pm->ActiveList() : nullptr;
    const int selected = selection ? selection->Count() : 0;
    if (QAction *props = item("PropertiesPM"))
        props->setEnabled(selected == 1);
    if (QAction *remove = item("ElementLoeschenPUM"))
        remove->setEnabled(mainItem("RemoveMM") ? mainItem("RemoveMM")->isEnabled() : selected > 0);
    auto hasCommand = [&](CommonStructs::IEVect_vx10Command cc) {
        for (int i = 0; i < selected; ++i)
            if (const auto *e = dynamic_cast<const twAttributObjekt *>(selection->getElement(i)))
                if (e->getConstructionCommand() == cc)
                    return true;
        return false;
    };
    if (QAction *shutter = item("HFRolladenkastenLoeschenPUM"))
        shutter->setVisible(hasCommand(CommonStructs::IEVect_vx10Command::vx10_HFRolladenkasten));
    if (QAction *frame = item("HFFensterfascheLoeschenPUM"))
        frame->setVisible(hasCommand(CommonStructs::IEVect_vx10Command::vx10_HFFensterfasche));
    return &menu;
}

void twFrontEndClass::showPopUpMenu(int x, int y, QObject *)
{
    QMenu *menu = preparePopUpMenu(x, y);
    if (!menu)
        return;
    TImageEnVect *s = surface();
    menu->popup(s ? s->mapToGlobal(QPoint(x, y)) : QPoint(x, y));
}

// ---- orthogonal mode and capture width ------------------------------------------------------

bool twFrontEndClass::GetOrthogonalMode() const
{
    const twSettings *settings = GetSettings();
    return settings && settings->GetOrthogonalOn();
}

void twFrontEndClass::SetOrthogonalMode(bool b)
{
    twProjectManagementClass *pm = controlaccess::project();
    bool &guard = pm ? pm->ProjectFrontendVars.linSetOrtho : m_inSetOrtho;
    if (guard)
        return;
    guard = true;
    const twvxCalibrationClass *cal = pm ? pm->Calibration() : nullptr;
    if (cal && cal->isOrthoModenenabled())
        b = true;
    // Written directly: the settings' setter would call back here.
    if (twSettings *settings = GetSettings())
        settings->OrthogonalOn = b;
    if (b)
        EnableOrthogonal();
    else
        DisableOrthogonal();
    guard = false;
}

namespace {

// The main menu's item, the popup's item and both buttons show the mode.
void showOrthogonal(bool on)
{
    if (TGUIControlForm *main = TGUIControlForm::instance()) {
        if (QAction *item = main->menuItem(QStringLiteral("OrthoModusMM")))
            item->setChecked(on);
        if (auto *b = main->findChild<MSpeedButton *>(QStringLiteral("OrthomodusSB")))
            b->setDown(on);
    }
    if (TGUIControlFormOutSourced *tools = TGUIControlFormOutSourced::instance()) {
        if (QAction *item = tools->PUM ? tools->PUM->findChild<QAction *>(QStringLiteral("OrthomodusPUM")) : nullptr)
            item->setChecked(on);
        if (MSpeedButton *b = tools->speedButton(QStringLiteral("OrthomodusSB")))
            b->setDown(on);
    }
}

// The surface's mode and its cursor: 101 on, 102 off.
void setOrthoModeOn(vxZeichenObjekt_InteractionClass &facade, bool on)
{
    facade.setOrthoMode(on);
    if (const std::optional<QCursor> cursor = engineCursor(on ? 101 : 102))
        facade.setCursor(*cursor);
}

} // namespace

void twFrontEndClass::EnableOrthogonal()
{
    showOrthogonal(true);
    if (vxZeichenObjekt_InteractionClass *f = facade())
        setOrthoModeOn(*f, true);
}

void twFrontEndClass::DisableOrthogonal()
{
    showOrthogonal(false);
    if (vxZeichenObjekt_InteractionClass *f = facade())
        setOrthoModeOn(*f, false);
}

namespace {

void updateCapture(int Fangweite, int ZoomCatchWidth, bool bNoCatchPoints)
{
    twSettings *settings = GetSettings();
    if (!settings)
        return;
    // The catchable classes pass unchanged, "every class" included.
    const std::optional<QStringList> catchable = settings->LFangvxEinstellungen.fangbareObjekte;
    settings->updateFangvxEinstellungen(
        Fangweite, catchable.value_or(QStringList()), ZoomCatchWidth, bNoCatchPoints);
    settings->LFangvxEinstellungen.fangbareObjekte = catchable;
}

int catchWidth(int w)
{
    twZoomOperationClass *zoom = getZoomOperation();
    return zoom ? zoom->getCatchwidth(w) : w;
}

} // namespace

void twFrontEndClass::FangKlein()
{
    updateCapture(2, catchWidth(2), false);
}

void twFrontEndClass::FangX(int FW)
{
    if (FW == -1) {
        const twSettings *settings = GetSettings();
        FW = settings ? settings->lglobalProgramSettings.CaptureRange : 0;
    }
    updateCapture(FW, catchWidth(FW), false);
}

void twFrontEndClass::FangAus()
{
    updateCapture(2, catchWidth(2), true);
}

void twFrontEndClass::StatusBarPanelClick(QObject *, int nr)
{
    const twSettings *settings = GetSettings();
    if (!settings)
        return;
    const MFangvxEinstellungen &f = settings->LFangvxEinstellungen;
    int w = f.WeltFangweite;
    if (nr == 3)
        w = w <= 0 ? 2 : w <= 2 ? 6 : w <= 6 ? 20 : 0;
    updateCapture(w, f.ZoomFangweite, false);
}
