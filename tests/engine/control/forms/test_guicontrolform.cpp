// The engine main form: the tool bar by tag, the menu as tabled, the
// events-allowed gate, the key filter, Tab, the wheel routing, command items,
// the picture tabs and the freeze around dialogs; with pictures of the form
// on each navigator step.

#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/GestureClass.h"
#include "engine/control/forms/KvoNavBarComponent.h"
#include "engine/control/forms/PreviousNextButton.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include "helpers/RecordingEngine.h"
#include "support/QtTestSupport.h"
#include "support/TestShots.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QWheelEvent>

#include <map>

using CommonStructs::vxAktion;
using namespace recording;

namespace {
class MainForm : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        form = std::make_unique<TGUIControlForm>();
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(QColor(90, 140, 200));
        form->pb->setPicture(picture);
    }
    void TearDown() override
    {
        form.reset();
        if (isProjectManagementCreated())
            FreeProjectManagement();
        FreeElementClassifying();
        EngineFixture::TearDown();
    }
    // A project, so that the gate and the Ctrl flag have their records.
    twProjectManagementClass *makeProject()
    {
        CreateElementClassifying();
        twProjectManagementClass *project = CreateProjectManagement();
        project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(640, 480), MPunktXY(2000, 1500)));
        EXPECT_TRUE(project->initialize());
        return project;
    }
    static void send(QObject *to, QEvent &&event) { QApplication::sendEvent(to, &event); }
    static QWheelEvent wheel(Qt::MouseButtons buttons = Qt::NoButton)
    {
        return QWheelEvent(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, 120), buttons,
            Qt::NoModifier, Qt::NoScrollPhase, false);
    }
    static QMouseEvent mouse(QEvent::Type type, Qt::MouseButton button = Qt::LeftButton)
    {
        return QMouseEvent(type, QPointF(10, 20), QPointF(10, 20), button,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    }

    std::unique_ptr<TGUIControlForm> form;
};
} // namespace

TEST_F(MainForm, TheToolBarIsLaidOutByTag)
{
    const auto check = [this] {
        std::multimap<int, QWidget *> byTag;
        for (QObject *o : form->Coolbar->children())
            if (auto *w = qobject_cast<QWidget *>(o); w && w->property("Tag").isValid()) {
                byTag.emplace(w->property("Tag").toInt(), w);
            }
        ASSERT_EQ(byTag.size(), 31u);
        int x = 0;
        for (const auto &[tag, w] : byTag) {
            const bool button = qobject_cast<MSpeedButton *>(w);
            EXPECT_EQ(w->pos(), QPoint(x + (button ? 1 : 4), 2)) << w->objectName().toStdString();
            x += button ? 1 + w->width() : 4 + w->width() + 2;
        }
        EXPECT_EQ(byTag.begin()->second->objectName(), QStringLiteral("NewProjectSB"));
    };
    check();
    // Scrambled positions come back in tag order with the next resize.
    for (QObject *o : form->Coolbar->children())
        if (auto *w = qobject_cast<QWidget *>(o))
            w->move(500 - w->x(), 7);
    form->show();
    form->resize(900, 700);
    QApplication::processEvents();
    check();
    const MSpeedButton *help = form->speedButton(QStringLiteral("HelpSB"));
    const MSpeedButton *hidden = form->speedButton(QStringLiteral("HFEnergieberaterExportSB"));
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_GT(hidden->x(), help->x());
    for (MSpeedButton *b : form->Coolbar->findChildren<MSpeedButton *>()) {
        if (b->isVisibleTo(form.get()) && b != help) {
            EXPECT_LT(b->x(), help->x()) << b->objectName().toStdString();
        }
    }

    // Designed states and group semantics.
    EXPECT_FALSE(form->speedButton(QStringLiteral("ProjectSaveSB"))->isEnabled());
    EXPECT_FALSE(form->speedButton(QStringLiteral("UndoSB"))->isEnabled());
    EXPECT_TRUE(form->speedButton(QStringLiteral("BildSaettigung100SB"))->Down());
    EXPECT_TRUE(form->speedButton(QStringLiteral("RenderModeTextureSB"))->Down());
    EXPECT_EQ(
        form->speedButton(QStringLiteral("ZoomFensterSB"))->toolTip(), QStringLiteral("Zoom Fenster [F6]"));
    MSpeedButton *saturation = form->speedButton(QStringLiteral("BildSaettigung33SB"));
    saturation->click();
    EXPECT_TRUE(saturation->Down());
    EXPECT_FALSE(form->speedButton(QStringLiteral("BildSaettigung100SB"))->Down());
    saturation->click();
    EXPECT_TRUE(saturation->Down());
    // A program's click runs the handlers and keeps the state.
    int handled = 0;
    QObject::connect(saturation, &QToolButton::clicked, [&] { ++handled; });
    form->clickSpeedButton(QStringLiteral("BildSaettigung33SB"));
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(saturation->Down());
    MSpeedButton *ortho = form->speedButton(QStringLiteral("OrthomodusSB"));
    ortho->click();
    EXPECT_TRUE(ortho->Down());
    ortho->click();
    EXPECT_FALSE(ortho->Down());
    MSpeedButton *zoom = form->speedButton(QStringLiteral("ZoomPlusSB"));
    zoom->click();
    EXPECT_FALSE(zoom->Down());
}

TEST_F(MainForm, MenuCaptionsKeysAndDesignStates)
{
    struct Row
    {
        const char *name;
        const char *caption;
        const char *key;
        bool visible;
        bool checked;
        bool enabled;
    };
    const Row rows[] = {
        {"NeuesProjekt1", "Neues Projekt", "Ctrl+N", true, false, true},
        {"BildOeffnenMM", "Bild öffnen ...", "", true, false, true},
        {"BildScanMM", "Bild einlesen ...", "", false, false, false},
        {"ProjektOeffnenMM", "Projekt öffnen", "Ctrl+O", true, false, true},
        {"ProjectSaveMM", "Projekt speichern", "Ctrl+S", true, false, true},
        {"BeendenMM", "&Beenden", "Alt+F4", true, false, true},
        {"File3", "F3", "", false, false, true},
        {"UndoMM", "Rückgängig", "Ctrl+Z", true, false, true},
        {"RedoMM", "Wiederherstellen", "Ctrl+Y", true, false, true},
        {"CutMM", "Ausschneiden", "Ctrl+X", true, false, true},
        {"CopyMM", "Kopieren", "Ctrl+C", true, false, true},
        {"PasteMM", "Einfügen", "Ctrl+V", true, false, true},
        {"letztenBefehlwiederholen1", "letzten Befehl wiederholen", "", true, false, false},
        {"OrthoModusMM", "Orthogonalmodus", "", true, true, true},
        {"BildSaettigung66MM", "Bildsättigung  66%", "", true, false, true},
        {"ZoomArbeitsbereichMM", "Zoom Arbeitsbereich", "F5", true, false, true},
        {"ZoomFensterMM", "Zoom Fenster", "F6", true, false, true},
        {"FangKleinMM", "Fang 2 Pixel", "", true, true, true},
        {"FillingModeColorMM", "Flächenmodus", "", true, true, true},
        {"DoublebufferedMI", "Doublebuffered", "", false, true, true},
        {"HFWandRechteck3PMI", "Rechteckige Wand (3P)", "", false, false, true},
        {"ModuleOcclusionMI", "Modulverdeckung", "", true, false, true},
        {"RechteckBy2PointsOEMI", "Rechteck 2 Punkte", "", true, false, true},
        {"KonstruktionsliniengeradeMI", "Konstruktionslinien (karthesisch)", "", true, false, true},
        {"ManualMM", "Handbuch", "F1", true, false, true},
        {"vxEinstellungen1", "vxEinstellungen", "", true, false, true},
        {"Stitcherstarten1", "Bildmontage starten", "", false, false, true},
    };
    for (const Row &r : rows) {
        const QAction *item = form->menuItem(QString::fromLatin1(r.name));
        ASSERT_NE(item, nullptr) << r.name;
        EXPECT_EQ(item->text(), QString::fromUtf8(r.caption)) << r.name;
        EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromLatin1(r.key))) << r.name;
        EXPECT_EQ(item->isVisible(), r.visible) << r.name;
        EXPECT_EQ(item->isChecked(), r.checked) << r.name;
        // A hidden item is disabled too, so that its key does nothing.
        EXPECT_EQ(item->isEnabled(), r.enabled && r.visible) << r.name;
    }
    QStringList tops;
    for (QAction *top : form->MainMenu->actions())
        if (top->isVisible())
            tops << top->text();
    EXPECT_EQ(tops,
        (QStringList {QStringLiteral("Datei"), QStringLiteral("Bearbeiten"), QStringLiteral("Einmessen"),
            QStringLiteral("Erzeugen"), QStringLiteral("Auswertung"), QStringLiteral("Ansicht"),
            QStringLiteral("Extras"), QStringLiteral("?")}));
    // The radio pairs of menu and tool bar stay in step.
    form->menuItem(QStringLiteral("FillingModeLineMM"))->trigger();
    EXPECT_TRUE(form->speedButton(QStringLiteral("RenderModeLineSB"))->Down());
    EXPECT_FALSE(form->speedButton(QStringLiteral("RenderModeTextureSB"))->Down());
    EXPECT_FALSE(form->menuItem(QStringLiteral("FillingModeColorMM"))->isChecked());
}

TEST_F(MainForm, WithTheGateClosedOnlyTheWheelStillWorks)
{
    twProjectManagementClass *project = makeProject();
    TImageEnVect host;
    host.resize(200, 150);
    host.MouseWheelParams.Action = imageview::TIEMouseWheelParamsAction::iemwZoom;
    form->attachSurface(&host);
    const auto everything = [&] {
        log.clear();
        for (TImageEnVect *s : {form->pb, &host}) {
            send(s, mouse(QEvent::MouseButtonPress));
            send(s, mouse(QEvent::MouseMove));
            send(s, mouse(QEvent::MouseButtonRelease));
            send(s, mouse(QEvent::MouseButtonDblClick));
            send(s, QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
            send(s, QEvent(QEvent::Leave));
            form->pbZoomedIn(s);
            form->pbViewChange(s);
        }
    };
    project->DynamicSettings()->globalEventsAllowed = false;
    everything();
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join(QLatin1Char('|')).toStdString();
    const double before = host.Zoom();
    QWheelEvent step = wheel();
    QApplication::sendEvent(&host, &step);
    EXPECT_GT(host.Zoom(), before);

    project->DynamicSettings()->globalEventsAllowed = true;
    everything();
    EXPECT_EQ(log.lines.count(QStringLiteral("front MouseDown 10,20")), 2);
    EXPECT_EQ(log.lines.count(QStringLiteral("front MouseMove 10,20")), 2);
    EXPECT_EQ(log.lines.count(QStringLiteral("front MouseUp")), 2);
    EXPECT_EQ(log.lines.count(QStringLiteral("front DblClick")), 2);
    EXPECT_EQ(log.lines.count(QStringLiteral("front Hotkey 41")), 2);
    EXPECT_EQ(log.lines.count(QStringLiteral("front leave")), 2);
    EXPECT_EQ(log.lines.count(QStringLiteral("precision circle")), 2);
    EXPECT_EQ(log.lines.count(QStringLiteral("front Caption")), 2);
}

TEST_F(MainForm, TheKeyFilterKeepsModifiersUnderCtrlFromTheHotkeys)
{
    twProjectManagementClass *project = makeProject();
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool reachesHotkey;
        bool ctrl;
    };
    const Case cases[] = {
        {Qt::Key_Shift, Qt::ShiftModifier | Qt::ControlModifier, false, true},
        {Qt::Key_Alt, Qt::AltModifier | Qt::ControlModifier, false, true},
        {Qt::Key_Control, Qt::ControlModifier, false, true},
        {Qt::Key_Shift, Qt::ShiftModifier, true, false},
        {Qt::Key_Control, Qt::NoModifier, false, true},
        {Qt::Key_Z, Qt::ControlModifier, true, true},
        {Qt::Key_Escape, Qt::NoModifier, true, false},
    };
    for (const Case &c : cases) {
        log.clear();
        send(form->pb, QKeyEvent(QEvent::KeyPress, c.key, c.modifiers));
        EXPECT_EQ(!log.lines.filter(QStringLiteral("front Hotkey")).isEmpty(), c.reachesHotkey) << c.key;
        EXPECT_EQ(project->ProjectFrontendVars.Ctrl, c.ctrl) << c.key;
    }
    send(form->pb, QKeyEvent(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier));
    EXPECT_FALSE(project->ProjectFrontendVars.Ctrl);
}

TEST_F(MainForm, TabNeverMovesTheFocus)
{
    auto *first = new QLineEdit(form->PStatus);
    auto *second = new QLineEdit(form->PStatus);
    form->show();
    form->activateWindow();
    QApplication::processEvents();
    first->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), first);
    send(first, QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    EXPECT_EQ(QApplication::focusWidget(), first);
    send(first, QKeyEvent(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier));
    EXPECT_EQ(QApplication::focusWidget(), first);
    second->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), second);
}

TEST_F(MainForm, TheWheelIsRoutedOnlyWhileASurfaceIsAttached)
{
    TImageEnVect host;
    host.resize(200, 150);
    host.MouseWheelParams.Action = imageview::TIEMouseWheelParamsAction::iemwZoom;
    form->attachSurface(&host);
    form->attachSurface(&host);
    QWheelEvent step = wheel();
    QApplication::sendEvent(&host, &step);
    EXPECT_EQ(form->wheelRoutedCount(), 1);

    // Panning with the middle button or a touch gesture keeps the view.
    const double zoom = host.Zoom();
    QWheelEvent middle = wheel(Qt::MiddleButton);
    QApplication::sendEvent(&host, &middle);
    EXPECT_DOUBLE_EQ(host.Zoom(), zoom);
    actions->ProgramStarted();
    using Info = kvoGestureClass::GestureInfo;
    bool handled = false;
    actions->gesture()->handleGesture(Info {kvoGestureClass::GestureKind::Pan, QPoint(), true}, handled);
    ASSERT_TRUE(actions->gesture()->GesteAktiv());
    QApplication::sendEvent(&host, &step);
    EXPECT_DOUBLE_EQ(host.Zoom(), zoom);
    actions->gesture()->handleGesture(
        Info {kvoGestureClass::GestureKind::Pan, QPoint(), false, false, true}, handled);
    ASSERT_FALSE(actions->gesture()->GesteAktiv());
    EXPECT_EQ(form->wheelRoutedCount(), 1);

    form->detachSurface(&host);
    QApplication::sendEvent(&host, &step);
    EXPECT_EQ(form->wheelRoutedCount(), 1);
    EXPECT_GT(host.Zoom(), zoom);

    // After the engine stops, the host's wheel reaches only the host.
    form->attachSurface(&host);
    form.reset();
    FreeActionClass();
    const double last = host.Zoom();
    QApplication::sendEvent(&host, &step);
    EXPECT_GT(host.Zoom(), last);
    actions = CreateActionClass();
}

TEST_F(MainForm, ACheckedCommandItemLeavesItsCommand)
{
    // Leaving the command is an Escape.
    struct EscapeRecorder : twActionClass
    {
        QList<int> calls;
        void ESC(int NrofCall) override
        {
            calls << NrofCall;
            getControlObject()->setAktion(vxAktion::actSelect);
        }
    };
    auto *escapes = static_cast<EscapeRecorder *>(InstallActionClass(std::make_unique<EscapeRecorder>()));
    QWidget toolForm;
    auto *lineButton = new MSpeedButton(&toolForm);
    lineButton->setObjectName(QStringLiteral("linieSB"));
    lineButton->setGroupIndex(5);
    lineButton->AllowAllUp = true;
    int clicks = 0;
    QObject::connect(lineButton, &QToolButton::clicked, [&] {
        ++clicks;
        getControlObject()->setAktion(vxAktion::actConstruct1);
    });
    form->setToolForm(&toolForm);
    EXPECT_EQ(form->getAssignedSpeedButton(QStringLiteral("LinieMI")), lineButton);
    EXPECT_EQ(form->getAssignedSpeedButton(QStringLiteral("HFFensterfaschenMI")), nullptr);

    QAction *item = form->menuItem(QStringLiteral("LinieMI"));
    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(lineButton->Down());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(getControlObject()->Aktion(), vxAktion::actConstruct1);

    log.clear();
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(escapes->calls, QList<int> {1});

    item->trigger();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(getControlObject()->Aktion(), vxAktion::actConstruct1);

    // An item without a button does nothing.
    QAction *marker = form->menuItem(QStringLiteral("HFFensterfaschenMI"));
    marker->trigger();
    EXPECT_FALSE(marker->isChecked());
    actions = InstallActionClass(std::make_unique<twActionClass>());
}

TEST_F(MainForm, ThePictureTabStaysWhileAnActionRuns)
{
    form->setPictureTabs({QStringLiteral("Bild 1"), QStringLiteral("Bild 2"), QStringLiteral("Bild 3")});
    EXPECT_TRUE(log.lines.isEmpty());
    getControlObject()->setAktion(vxAktion::actSelect);
    form->PicturesPageControl->setCurrentIndex(2);
    EXPECT_EQ(log.lines, QStringList {QStringLiteral("front SetKalibrierung 2")});
    log.clear();
    getControlObject()->setAktion(vxAktion::actConstruct2);
    form->PicturesPageControl->setCurrentIndex(0);
    EXPECT_EQ(form->PicturesPageControl->currentIndex(), 2);
    EXPECT_TRUE(log.lines.isEmpty());
}

TEST_F(MainForm, FreezeShowsAStillPictureAndThawTheSurface)
{
    form->show();
    QApplication::processEvents();
    const QRect surface = form->pb->geometry();
    // A thaw without a freeze only shows the surface.
    form->KalibrierungsDialogHidden();
    EXPECT_TRUE(form->pb->isVisible());
    EXPECT_FALSE(form->BackbufferImage->isVisible());
    EXPECT_FALSE(form->isFrozen());

    const QImage live = form->pb->grab().toImage();
    actions->aModalDialogShown();
    EXPECT_TRUE(form->isFrozen());
    EXPECT_FALSE(form->pb->isVisible());
    EXPECT_TRUE(form->BackbufferImage->isVisible());
    EXPECT_EQ(form->BackbufferImage->geometry(), surface);
    const QImage still = form->BackbufferImage->pixmap().toImage();
    ASSERT_FALSE(still.isNull());
    EXPECT_EQ(still.size(), surface.size() * form->devicePixelRatio());
    EXPECT_EQ(still.convertToFormat(QImage::Format_RGB32), live.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(SaveTestShot(*form, QStringLiteral("guicontrolform_frozen")));

    actions->aModalDialogHidden();
    EXPECT_FALSE(form->isFrozen());
    EXPECT_TRUE(form->pb->isVisible());
    EXPECT_FALSE(form->BackbufferImage->isVisible());
    EXPECT_EQ(form->pb->geometry(), surface);
}

TEST_F(MainForm, TheToolFormPagesAreTheNavigatorsSteps)
{
    TGUIControlFormOutSourced tools;
    form->setToolForm(&tools);
    actions->setServices(nullptr);
    kvoNavbar *bar = form->HuellflaecheNavbar;
    bar->setNonVisibleParent(&tools);
    QPixmap unclicked(10, 25);
    unclicked.fill(QColor(210, 220, 235));
    QPixmap clicked(10, 25);
    clicked.fill(QColor(47, 117, 182));
    bar->setNavCount(TGUIControlFormOutSourced::kPages);
    bar->setClickedImage(clicked);
    bar->setUnclickedImage(unclicked);
    QFont bold = bar->font();
    bold.setBold(true);
    bar->setSelectedFont({bold, Qt::black});
    bar->setUnselectedFont({bar->font(), Qt::black});
    const char *const pages[] = {"BildladenNavP", "ObjektivKorrNavP", "KalibrierenNavP", "ZeichnenNavP",
        "SolarZeichnenNavP", "GestaltungNavP"};
    for (int i = 0; i < TGUIControlFormOutSourced::kPages; ++i) {
        ASSERT_EQ(tools.page(i)->objectName(), QString::fromLatin1(pages[i]));
        bar->setNavCaption(i, TGUIControlFormOutSourced::pageCaption(i));
        bar->setNavPanel(i, tools.page(i));
    }
    form->show();
    for (int i = 0; i < TGUIControlFormOutSourced::kPages; ++i) {
        bar->setNav(i);
        QApplication::processEvents();
        EXPECT_EQ(bar->SelectedNav(), i);
        EXPECT_TRUE(tools.page(i)->isVisible());
        EXPECT_EQ(tools.page(i)->parentWidget(), bar);
        for (int j = 0; j < TGUIControlFormOutSourced::kPages; ++j) {
            if (j != i) {
                EXPECT_EQ(tools.page(j)->parentWidget(), &tools) << i << " " << j;
            }
        }
        EXPECT_TRUE(SaveTestShot(*form, QStringLiteral("guicontrolform_step%1").arg(i + 1)));
    }

    // Design states the engine reads.
    EXPECT_FALSE(tools.speedButton(QStringLiteral("CalibrationBy1ValueSB"))->isEnabled());
    EXPECT_EQ(tools.previousNextButton(QStringLiteral("KalibrierungSetzenPNB"))->caption(),
        QStringLiteral("Neue Kalibrierung setzen"));
    EXPECT_TRUE(tools.findChild<QRadioButton *>(QStringLiteral("LensCorrectionRectangleNoRB"))->isChecked());
    EXPECT_TRUE(tools.findChild<QRadioButton *>(QStringLiteral("SolarStehendCB"))->isChecked());

    // A command item drives the page's button; a design button down is what
    // a created element's utilize mark asks for.
    EXPECT_FALSE(tools.isDesignToolDown());
    form->menuItem(QStringLiteral("LinieMI"))->trigger();
    EXPECT_TRUE(tools.speedButton(QStringLiteral("LinieSB"))->Down());
    EXPECT_TRUE(tools.isDesignToolDown());
    EXPECT_TRUE(actions->services().isDesignToolActive());
    form->menuItem(QStringLiteral("HFWandPolygonMI"))->trigger();
    EXPECT_TRUE(tools.speedButton(QStringLiteral("HFWandPolygonSB"))->Down());
    EXPECT_FALSE(tools.speedButton(QStringLiteral("LinieSB"))->Down());
    EXPECT_FALSE(tools.isDesignToolDown());

    // "acts as": the item clicks the page's button.
    int added = 0;
    QObject::connect(tools.speedButton(QStringLiteral("TabPlusSB")), &QToolButton::clicked, [&] { ++added; });
    form->menuItem(QStringLiteral("Tabhinzufgen1"))->trigger();
    EXPECT_EQ(added, 1);
}
