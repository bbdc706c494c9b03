#include "engine/control/forms/AppMainform.h"

#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/forms/BitmapList.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/actions/ZoomOperationClass.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ProjectManagement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QUrl>

namespace {
QPointer<TAppMainform> &theHostForm()
{
    static QPointer<TAppMainform> form;
    return form;
}

struct ActionRow
{
    const char *name, *category, *caption, *key;
    bool live; // false: no handler, the action stays disabled
};

const ActionRow kActions[] = {{"aSelect", "Moduswechsel", "aSelect", "Esc", true},
    {"aOrthoMode", "Moduswechsel", "aOrthoMode", "F8", true},
    {"aZoomBereich", "Zoom", QT_TRANSLATE_NOOP("TAppMainform", "Bildausschnitt vergrößern"), nullptr, true},
    {"aZoomRueckgaengig", "Zoom", QT_TRANSLATE_NOOP("TAppMainform", "vorheriger Zoom"), nullptr, true},
    {"aZoomHoch", "Zoom", QT_TRANSLATE_NOOP("TAppMainform", "Hoch"), nullptr, true},
    {"aZoomRunter", "Zoom", QT_TRANSLATE_NOOP("TAppMainform", "Runter"), nullptr, false},
    {"aZoomRechts", "Zoom", QT_TRANSLATE_NOOP("TAppMainform", "Rechts"), nullptr, true},
    {"aZoomLinks", "Zoom", QT_TRANSLATE_NOOP("TAppMainform", "Links"), nullptr, true},
    {"aZoomPlus", "Zoom", QT_TRANSLATE_NOOP("TAppMainform", "Vergrößern"), nullptr, true},
    {"aZoomMinus", "Zoom", "hh", nullptr, true},
    {"aZoomGrenzen", "Zoom", QT_TRANSLATE_NOOP("TAppMainform", "Vollbild"), nullptr, true},
    {"aZoom100", "Zoom", "aZoom100", nullptr, true},
    {"aRefresh", "Zoom", QT_TRANSLATE_NOOP("TAppMainform", "Ansicht aktualisieren"), "F5", true},
    {"aProgBeenden", "Programm", "aProgBeenden", "Alt+F4", true},
    {"Hilfe", "Programm", QT_TRANSLATE_NOOP("TAppMainform", "Hilfe"), "F1", true},
    {"aKreuzH", "Operationen", QT_TRANSLATE_NOOP("TAppMainform", "Konstruktionskreuz"), "F2", true},
    {"aKreuzD", "Operationen", QT_TRANSLATE_NOOP("TAppMainform", "Konstruktionskreuz"), "F3", true},
    {"aKonstruktionslinie", "Erzeugen", QT_TRANSLATE_NOOP("TAppMainform", "Konstruktionslinie"), nullptr,
        false}};
} // namespace

TAppMainform::TAppMainform(QWidget *parent) : QMainWindow(parent)
{
    theHostForm() = this;
    setObjectName(QStringLiteral("AppMainform"));
    resize(938, 572);
    setAcceptDrops(true);
    nextPrevIML = new MBitmapList(this);
    buildActions();
    // Tab anywhere in this window, also inside the taken-over panel.
    qApp->installEventFilter(this);
    if (twActionClass *actions = getActionClass())
        actions->MainformCreated();
}

TAppMainform *TAppMainform::instance()
{
    return theHostForm();
}

void TAppMainform::buildActions()
{
    for (const ActionRow &row : kActions) {
        auto *a = new QAction(QCoreApplication::translate("TAppMainform", row.caption), this);
        a->setObjectName(QString::fromLatin1(row.name));
        a->setProperty("category", QString::fromLatin1(row.category));
        if (row.key)
            a->setShortcut(QKeySequence(QString::fromLatin1(row.key)));
        a->setShortcutContext(Qt::WindowShortcut);
        a->setEnabled(row.live);
        addAction(a);
        const QString name = a->objectName();
        connect(a, &QAction::triggered, this, [this, name] {
            twActionClass *actions = getActionClass();
            if (name == QLatin1String("aSelect")) {
                if (actions) {
                    actions->ESC(1);
                    actions->ESC(2);
                }
            } else if (name == QLatin1String("aOrthoMode")) {
                toggleOrthoMode();
            } else if (name == QLatin1String("aRefresh")) {
                refreshView();
            } else if (name == QLatin1String("aProgBeenden")) {
                close();
            } else if (name == QLatin1String("Hilfe")) {
                hilfe();
            } else if (name == QLatin1String("aKreuzH") || name == QLatin1String("aKreuzD")) {
                kreuz(name == QLatin1String("aKreuzH"));
            } else {
                zoomCommand(name);
            }
        });
    }
}

QAction *TAppMainform::action(const QString &name) const
{
    for (QAction *a : actions())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

QList<QAction *> TAppMainform::ActionList() const
{
    // The menu's items that joined for their keys are not of the list.
    QList<QAction *> own;
    for (QAction *a : actions())
        if (a->property("category").isValid())
            own.append(a);
    return own;
}

void TAppMainform::updateGUI()
{
    TGUIControlForm *form = TGUIControlForm::instance();
    if (!form)
        return;
    if (form->MainPanel && form->MainPanel->parentWidget() != this) {
        setCentralWidget(form->MainPanel);
        form->MainPanel->show();
    }
    if (form->MainMenu && form->MainMenu->parentWidget() != this) {
        QMenuBar *menu = form->MainMenu;
        setMenuBar(menu);
        // The items' keys follow the menu: they work wherever the focus is
        // in this window.
        // The menu's keys win over equal keys of the action list (F5, F1,
        // Alt+F4).
        QList<QKeySequence> menuKeys;
        for (QAction *item : form->actions())
            if (!item->shortcut().isEmpty())
                menuKeys.append(item->shortcut());
        for (QAction *own : ActionList())
            if (!own->shortcut().isEmpty() && menuKeys.contains(own->shortcut()))
                own->setShortcut(QKeySequence());
        for (QAction *item : form->actions())
            if (!item->shortcut().isEmpty()) {
                item->setShortcutContext(Qt::WindowShortcut);
                addAction(item);
            }
    }
}

void TAppMainform::FormActivate()
{
    if (m_firstActivated)
        return;
    m_firstActivated = true;
    if (twActionClass *actions = getActionClass())
        actions->MainformActivated();
    if (twFrontEndClass *front = getFrontEnd()) {
        front->Caption(false);
        // One tab per picture also when no picture could be loaded at the
        // start (the start picture is missing): not the design tab.
        front->updatePageControl();
        // The menu item, the popup item and the buttons show the mode of
        // the settings, not their design state.
        front->SetOrthogonalMode(front->GetOrthogonalMode());
    }
    updateGUI();
    // At least the engine panel's design size, so that no control is cut
    // off (also where no window manager maximises); maximised where the
    // screen holds it.
    const QSize wanted(1104, 837 + (menuBar() ? menuBar()->sizeHint().height() : 0));
    resize(wanted);
    const QScreen *shown = screen();
    if (shown && shown->availableSize().width() >= wanted.width()
        && shown->availableSize().height() >= wanted.height()) {
        showMaximized();
    } else {
        show();
    }
    zoomCommand(QStringLiteral("aZoomGrenzen"));
}

void TAppMainform::FilesDropped(const QStringList &files)
{
    // Every name replaces the previous one: the last file is kept.
    QString name;
    for (const QString &file : files)
        name = file;
    if (name.isEmpty())
        return;
    if (twActionClass *actions = getActionClass())
        actions->FileDropped(name);
}

void TAppMainform::zoomCommand(const QString &actionName)
{
    twZoomOperationClass *zoom = getZoomOperation();
    if (!zoom)
        return;
    static const QHash<QString, void (twZoomOperationClass::*)()> commands {
        {QStringLiteral("aZoomBereich"), &twZoomOperationClass::ZoomArea},
        {QStringLiteral("aZoomRueckgaengig"), &twZoomOperationClass::ZoomRueckgaengig},
        {QStringLiteral("aZoomHoch"), &twZoomOperationClass::ZoomHoch},
        {QStringLiteral("aZoomRechts"), &twZoomOperationClass::ZoomRechts},
        {QStringLiteral("aZoomLinks"), &twZoomOperationClass::ZoomLinks},
        {QStringLiteral("aZoomPlus"), &twZoomOperationClass::ZoomPlus},
        {QStringLiteral("aZoomMinus"), &twZoomOperationClass::ZoomMinus},
        {QStringLiteral("aZoomGrenzen"), &twZoomOperationClass::ZoomGrenzen},
        {QStringLiteral("aZoom100"), &twZoomOperationClass::Zoom100},
    };
    if (const auto command = commands.value(actionName))
        (zoom->*command)();
}

void TAppMainform::refreshView()
{
    if (vxZeichenObjekt_InteractionClass *draw = vxZeichenObjekt_InteractionClass::instance())
        draw->Refresh();
}

void TAppMainform::tabPressed()
{
    if (twProjectManagementClass *project = getProjectManagement())
        if (twvxCalibrationClass *calibration = project->Calibration())
            calibration->Tabpressed();
}

void TAppMainform::toggleOrthoMode()
{
    // The main form's item holds the mode and tells the front end.
    if (TGUIControlForm *form = TGUIControlForm::instance())
        if (QAction *item = form->menuItem(QStringLiteral("OrthoModusMM")))
            item->trigger();
}

void TAppMainform::kreuz(bool waagerecht)
{
    if (twActionClass *actions = getActionClass())
        actions->aKreuzHExecute(waagerecht);
}

void TAppMainform::hilfe()
{
    if (twFrontEndClass *front = getFrontEnd())
        front->Hilfe();
}

bool TAppMainform::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

bool TAppMainform::focusNextPrevChild(bool)
{
    // Tab never moves the focus here: it zooms to the next calibration point.
    tabPressed();
    return true;
}

bool TAppMainform::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab
        && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this) {
        tabPressed();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TAppMainform::closeEvent(QCloseEvent *event)
{
    if (twActionClass *actions = getActionClass(); actions && !actions->CloseMainForm(this)) {
        event->ignore();
        return;
    }
    event->accept();
}

void TAppMainform::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TAppMainform::dropEvent(QDropEvent *event)
{
    QStringList files;
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    FilesDropped(files);
    event->acceptProposedAction();
}
