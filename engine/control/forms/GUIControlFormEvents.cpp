// The engine main form's surface events (the events-allowed gate, the key
// filter, the wheel routing), the freeze around modal dialogs, the picture
// tabs, the drop target and the calibration-way buttons.

#include "engine/control/actions/ActionClass.h"
#include "engine/control/actions/ActionClassServices.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GestureClass.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QTabBar>

namespace {
twProjectManagementClass *project()
{
    return isProjectManagementCreated() ? getProjectManagement() : nullptr;
}

// Whether Ctrl is down with this key; the Ctrl key itself is down while
// pressed and up when released, whatever the modifiers say of it.
bool ctrlHeld(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control)
        return event->type() == QEvent::KeyPress;
    return event->modifiers() & Qt::ControlModifier;
}

QStringList localFiles(const QMimeData *data)
{
    QStringList files;
    if (!data)
        return files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}
} // namespace

void TGUIControlForm::attachSurface(TImageEnVect *surface)
{
    if (!surface)
        return;
    for (const QPointer<TImageEnVect> &s : std::as_const(m_surfaces))
        if (s == surface)
            return;
    m_surfaces.append(surface);
    surface->installEventFilter(this);
    // The surface's zoom and view changes, as its events would bring them.
    // The surface may outlive this form.
    surface->OnZoomChanged = [form = QPointer(this), surface](double before) {
        if (form && surface->Zoom() > before)
            form->pbZoomedIn(surface);
        else if (form)
            form->pbZoomedOut(surface);
    };
    surface->OnViewChange = [form = QPointer(this), surface] {
        if (form)
            form->pbViewChange(surface);
    };
}

void TGUIControlForm::detachSurface(TImageEnVect *surface)
{
    if (!surface)
        return;
    surface->removeEventFilter(this);
    surface->OnZoomChanged = nullptr;
    surface->OnViewChange = nullptr;
    m_surfaces.removeAll(QPointer<TImageEnVect>(surface));
}

bool TGUIControlForm::eventsAllowed() const
{
    const twProjectManagementClass *p = project();
    const twvxDynamicSettingsClass *dynamic = p ? p->DynamicSettings() : nullptr;
    return !dynamic || dynamic->globalEventsAllowed;
}

TImageEnVect *TGUIControlForm::currentPaintBox() const
{
    vxZeichenObjekt_InteractionClass *facade = vxZeichenObjekt_InteractionClass::instance();
    TImageEnVect *box = facade ? facade->PaintBox() : nullptr;
    return box ? box : pb;
}

bool TGUIControlForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Coolbar && event->type() == QEvent::Resize)
        layoutToolBar();
    // The two logos of the banner open the home page.
    if (event->type() == QEvent::MouseButtonRelease
        && (watched->objectName() == QLatin1String("Image7") || watched->objectName() == QLatin1String("Image9"))
        && watched->parent() == BannerPanel) {
        if (twActionClass *actions = getActionClass())
            actions->showHomepage(nullptr, QString());
        return true;
    }
    if (auto *surface = qobject_cast<TImageEnVect *>(watched)) {
        for (const QPointer<TImageEnVect> &s : std::as_const(m_surfaces))
            if (s == surface)
                return surfaceEvent(surface, event);
    }
    return QWidget::eventFilter(watched, event);
}

bool TGUIControlForm::surfaceEvent(TImageEnVect *surface, QEvent *event)
{
    twFrontEndClass *front = getFrontEnd();
    switch (event->type()) {
    case QEvent::Wheel: {
        // Not gated: the wheel scrolls whatever the host allows. Panning with
        // the middle button or a running touch gesture keeps it still.
        const auto *wheel = static_cast<QWheelEvent *>(event);
        const twActionClass *actions = getActionClass();
        const kvoGestureClass *gesture = actions ? actions->gesture() : nullptr;
        if ((wheel->buttons() & Qt::MiddleButton) || (gesture && gesture->GesteAktiv()))
            return true;
        ++m_wheelRouted;
        return false; // the surface zooms or scrolls itself
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick: {
        if (!eventsAllowed())
            return true;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mouse->position().toPoint();
        if (!front)
            return false;
        if (event->type() == QEvent::MouseButtonPress)
            front->MouseDown(surface, mouse->button(), mouse->modifiers(), at.x(), at.y());
        else if (event->type() == QEvent::MouseButtonRelease)
            front->MouseUp(surface, mouse->button(), mouse->modifiers(), at.x(), at.y());
        else if (event->type() == QEvent::MouseMove)
            front->MouseMove(surface, mouse->modifiers(), at.x(), at.y());
        else
            front->MouseDblClick(surface);
        return false;
    }
    case QEvent::KeyPress:
        if (!eventsAllowed())
            return true;
        keyFilter(static_cast<QKeyEvent *>(event));
        return true;
    case QEvent::KeyRelease:
        if (!eventsAllowed())
            return true;
        if (twProjectManagementClass *p = project())
            p->ProjectFrontendVars.Ctrl = ctrlHeld(static_cast<QKeyEvent *>(event));
        return true;
    case QEvent::Enter:
        if (eventsAllowed())
            pbMouseEnter(surface);
        return false;
    case QEvent::Leave:
        if (eventsAllowed() && front)
            front->pbMouseLeave();
        return false;
    default:
        return false;
    }
}

void TGUIControlForm::keyFilter(QKeyEvent *event)
{
    const bool ctrl = ctrlHeld(event);
    if (twProjectManagementClass *p = project())
        p->ProjectFrontendVars.Ctrl = ctrl;
    const int key = event->key();
    // A modifier pressed while Ctrl is down is not a hot key.
    if ((key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt) && ctrl)
        return;
    int code = key;
    if (twFrontEndClass *front = getFrontEnd())
        front->Hotkey(code, event->modifiers());
}

void TGUIControlForm::pbMouseEnter(QObject *)
{
    // Qt delivers the wheel to the widget under the mouse, so the filter
    // that attachSurface installed is the whole routing: nothing of this form
    // is copied into the host's window.
}

void TGUIControlForm::pbZoomIn(QObject *)
{
    if (!eventsAllowed())
        return;
    // The zoom operations react to the surface's own zoom steps.
}

void TGUIControlForm::pbZoomOut(QObject *)
{
    if (!eventsAllowed())
        return;
}

void TGUIControlForm::pbZoomedIn(QObject *Sender)
{
    if (!eventsAllowed())
        return;
    auto *box = qobject_cast<TImageEnVect *>(Sender);
    if (twActionClass *actions = getActionClass())
        actions->OnZoomedIn(box ? box->Zoom() : currentPaintBox()->Zoom());
}

void TGUIControlForm::pbZoomedOut(QObject *Sender)
{
    if (!eventsAllowed())
        return;
    auto *box = qobject_cast<TImageEnVect *>(Sender);
    if (twActionClass *actions = getActionClass())
        actions->OnZoomedOut(box ? box->Zoom() : currentPaintBox()->Zoom());
}

void TGUIControlForm::pbViewChange(QObject *)
{
    if (!eventsAllowed())
        return;
    if (twFrontEndClass *front = getFrontEnd())
        front->Caption(true);
}

// ---- freeze ----------------------------------------------------------------------

void TGUIControlForm::KalibrierungsDialogShown()
{
    TImageEnVect *box = currentPaintBox();
    if (!box)
        return;
    if (BackbufferImage->parentWidget() != box->parentWidget())
        BackbufferImage->setParent(box->parentWidget());
    BackbufferImage->setGeometry(box->geometry());
    QPixmap still = box->grab();
    if (still.isNull()) {
        m_backupBufferBitmap.reset();
        return;
    }
    m_backupBufferBitmap = still;
    BackbufferImage->setPixmap(still);
    box->hide();
    BackbufferImage->show();
    BackbufferImage->raise();
}

void TGUIControlForm::KalibrierungsDialogHidden()
{
    TImageEnVect *box = currentPaintBox();
    BackbufferImage->hide();
    BackbufferImage->clear();
    if (box)
        box->show();
    if (m_backupBufferBitmap) {
        m_backupBufferBitmap.reset();
        if (box)
            box->Update();
    }
}

// ---- picture tabs ------------------------------------------------------------------

void TGUIControlForm::setPictureTabs(const QStringList &captions)
{
    m_inTabChange = true;
    while (PicturesPageControl->count() > 0)
        PicturesPageControl->removeTab(0);
    for (int i = 0; i < captions.size(); ++i) {
        PicturesPageControl->addTab(captions.at(i));
        PicturesPageControl->setTabData(i, i);
    }
    m_inTabChange = false;
    m_shownTab = PicturesPageControl->currentIndex();
}

void TGUIControlForm::PicturesPageControlChange(int tab)
{
    if (m_inTabChange)
        return;
    if (getActionClass() && getActionClass()->services().noActionInProgress()) {
        m_shownTab = tab;
        if (twFrontEndClass *front = getFrontEnd())
            front->SetKalibrierung(PicturesPageControl->tabData(tab).toInt(), true);
        return;
    }
    // While an action runs the picture stays.
    const twProjectManagementClass *p = project();
    const int back = p ? p->RoomNr() : m_shownTab;
    m_inTabChange = true;
    PicturesPageControl->setCurrentIndex(back);
    m_inTabChange = false;
}

// ---- window events -----------------------------------------------------------------

void TGUIControlForm::closeEvent(QCloseEvent *event)
{
    if (twActionClass *actions = getActionClass(); actions && !actions->CloseMainForm(this)) {
        event->ignore();
        return;
    }
    event->accept();
}

void TGUIControlForm::dragEnterEvent(QDragEnterEvent *event)
{
    const QStringList files = localFiles(event->mimeData());
    if (files.isEmpty())
        return;
    if (twActionClass *actions = getActionClass())
        actions->DragEnter(files, event->position().toPoint());
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TGUIControlForm::dragMoveEvent(QDragMoveEvent *event)
{
    if (twActionClass *actions = getActionClass())
        actions->DragOverPt(event->position().toPoint());
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TGUIControlForm::dragLeaveEvent(QDragLeaveEvent *)
{
    if (twActionClass *actions = getActionClass())
        actions->DragLeave();
}

void TGUIControlForm::dropEvent(QDropEvent *event)
{
    twActionClass *actions = getActionClass();
    if (actions && actions->Drop(localFiles(event->mimeData()), mapToGlobal(event->position().toPoint())))
        event->acceptProposedAction();
}

// ---- calibration-way buttons -------------------------------------------------------

namespace {
// The by-value buttons and their hidden items.
enum class Way { By1Value, By2Values, ByScale };
struct WayRow
{
    Way way;
    const char *button, *item;
};
constexpr WayRow kWays[] = {{Way::By1Value, "CalibrationBy1ValueSB", "CalibrationBy1ValueMM"},
    {Way::By2Values, "CalibrationBy2ValuesSB", "CalibrationBy2ValuesMM"},
    {Way::ByScale, "CalibrationByScaleSB", "CalibrationByScaleMM"}};

const WayRow &rowOf(Way way)
{
    for (const WayRow &row : kWays)
        if (row.way == way)
            return row;
    return kWays[0];
}

MSpeedButton *buttonOn(QWidget *, TGUIControlForm *form, const char *name)
{
    return qobject_cast<MSpeedButton *>(form->toolFormButton(QString::fromLatin1(name)));
}

// The item's check mark is the choice: the button follows it, then the
// front end hears of it.
void applyWay(Way way, MSpeedButton *button, QAction *item)
{
    const bool down = item && item->isChecked();
    if (button)
        button->setDown(down);
    twFrontEndClass *front = getFrontEnd();
    if (!front)
        return;
    switch (way) {
    case Way::By1Value:
        front->KalibrierungBy1ValueClick(down);
        break;
    case Way::By2Values:
        front->KalibrierungBy2ValuesClick(down);
        break;
    case Way::ByScale:
        front->KalibrierungByScaleClick(down, button, item);
        break;
    }
}
} // namespace

void TGUIControlForm::connectCalibrationWayItems()
{
    for (const WayRow &row : kWays) {
        QAction *item = menuItem(QString::fromLatin1(row.item));
        if (!item)
            continue;
        item->setCheckable(true);
        const Way way = row.way;
        connect(item, &QAction::triggered, this,
            [this, way, item] { applyWay(way, buttonOn(m_toolForm, this, rowOf(way).button), item); });
    }
}

namespace {
void flipAndApply(TGUIControlForm &form, QWidget *toolForm, Way way)
{
    const WayRow &row = rowOf(way);
    QAction *item = form.menuItem(QString::fromLatin1(row.item));
    if (item) {
        item->setCheckable(true);
        item->setChecked(!item->isChecked());
    }
    applyWay(way, buttonOn(toolForm, &form, row.button), item);
}
} // namespace

void TGUIControlForm::CalibrationBy1ValueSBClick()
{
    flipAndApply(*this, m_toolForm, Way::By1Value);
}

void TGUIControlForm::CalibrationBy2ValuesSBClick()
{
    flipAndApply(*this, m_toolForm, Way::By2Values);
}

void TGUIControlForm::CalibrationByScaleSBClick()
{
    flipAndApply(*this, m_toolForm, Way::ByScale);
}

void TGUIControlForm::MessebeneByGridSBClick()
{
    MSpeedButton *button = buttonOn(m_toolForm, this, "MessebeneByGridSB");
    const bool down = button && button->Down();
    QAction *item = menuItem(QStringLiteral("MessebeneByGridMM"));
    if (item) {
        item->setCheckable(true);
        item->setChecked(down);
    }
    if (QAction *lens = menuItem(QStringLiteral("LensCorrectionMM")))
        lens->setChecked(false);
    if (twFrontEndClass *front = getFrontEnd())
        front->MessebeneByGridClick(down, button, item);
}

bool TGUIControlForm::calibrationWayButtonClicked(const QString &buttonName)
{
    if (buttonName == QLatin1String("MessebeneByGridSB"))
        MessebeneByGridSBClick();
    else if (buttonName == QLatin1String("CalibrationBy1ValueSB"))
        CalibrationBy1ValueSBClick();
    else if (buttonName == QLatin1String("CalibrationBy2ValuesSB"))
        CalibrationBy2ValuesSBClick();
    else if (buttonName == QLatin1String("CalibrationByScaleSB"))
        CalibrationByScaleSBClick();
    else
        return false;
    return true;
}
