// The action class's events: the steps of a created element and of a loaded
// project in order, the defaults a new element takes from the value panels,
// the reset after a construction, the close question, dropped files and the
// two gestures.

#include "engine/control/forms/EngineCursors.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GestureClass.h"
#include "engine/view/ImageEnVect.h"

#include "helpers/RecordingEngine.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"

#include <QLabel>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::vxAktion;
using namespace recording;

namespace {
class ActionClassEvents : public EngineFixture
{
};
} // namespace

TEST_F(ActionClassEvents, ACreatedElementRunsTheTenStepsInOrder)
{
    services->firstCalibration = true;
    Element element(&log);
    element.setConstructionCommand(IEVect_vx10Command::vx10_HFWandPolygon);
    actions->ElementCreated(&element, true);
    const QStringList expected = {QStringLiteral("special mapping"), QStringLiteral("design tool?"),
        QStringLiteral("logical ElementCreated 1"), QStringLiteral("check stretch"),
        QStringLiteral("lock 1001 off"), QStringLiteral("lock 1001 on"), QStringLiteral("repaint"),
        QStringLiteral("front ElementCreated"), QStringLiteral("render ElementCreated"),
        QStringLiteral("lock 1543 off"), QStringLiteral("lock 1543 on"),
        QStringLiteral("logical ElementCreated 1")};
    EXPECT_EQ(log.lines, expected);
    EXPECT_TRUE(element.getTemporaryInformationValueBool(QStringLiteral("doUtlz")));
}

TEST_F(ActionClassEvents, TheVariantsOfACreatedElement)
{
    struct Case
    {
        const char *what;
        IEVect_vx10Command command;
        vxAktion action;
        bool firstCalibration;
        bool designTool;
        bool utilize;
        bool stretchChecked;
        bool repainted;
        bool doUtlz;
    };
    const Case cases[] = {
        {"design tool, not utilized", IEVect_vx10Command::vx10_Linie, vxAktion::actSelect, false, true, false,
            false, true, false},
        {"no design tool: always utilized", IEVect_vx10Command::vx10_Linie, vxAktion::actSelect, false, false,
            false, false, true, true},
        {"placing by rectangle: no repaint", IEVect_vx10Command::vx10_Linie,
            vxAktion::actPlaceFormbyRectangle2, false, false, true, false, false, true},
        {"calibration line: no stretch check", IEVect_vx10Command::vx10_Kalibrierung_ScaleLine,
            vxAktion::actSelect, true, false, true, false, true, true},
        {"help-line crossing: no stretch check",
            IEVect_vx10Command::vx10_Programmsteuerung_Hilfslinienschnittpunkt, vxAktion::actSelect, true,
            false, true, false, true, true},
        {"lens line: no stretch check", IEVect_vx10Command::vx10_KonstruktionslinieObjektivkorrektur,
            vxAktion::actSelect, true, false, true, false, true, true},
        {"calibration finished: no stretch check", IEVect_vx10Command::vx10_Linie, vxAktion::actSelect, false,
            false, true, false, true, true},
        {"first calibration: stretch checked", IEVect_vx10Command::vx10_Linie, vxAktion::actSelect, true,
            false, true, true, true, true},
    };
    for (const Case &c : cases) {
        log.clear();
        services->firstCalibration = c.firstCalibration;
        services->designTool = c.designTool;
        services->utilize = c.utilize;
        getControlObject()->setAktion(c.action);
        Element element;
        element.setConstructionCommand(c.command);
        actions->ElementCreated(&element, false);
        EXPECT_EQ(log.lines.contains(QStringLiteral("check stretch")), c.stretchChecked) << c.what;
        EXPECT_EQ(log.lines.contains(QStringLiteral("repaint")), c.repainted) << c.what;
        EXPECT_EQ(element.getTemporaryInformationValueBool(QStringLiteral("doUtlz")), c.doUtlz) << c.what;
    }
}

TEST_F(ActionClassEvents, ANewElementTakesTheValuePanelsAsItsSpecialMapping)
{
    TGUIControlForm form;
    actions->setServices(nullptr); // the engine's own: reads the main form
    form.setPanelColour(form.SpezialLinienFarbeP, QColor(255, 0, 0));
    form.setPanelColour(form.SpeziaFlaechenFarbeP, QColor(0, 0, 255));
    form.LinienstaerkePanel->setText(QStringLiteral("3"));
    form.Linienstilpanel->setText(QStringLiteral("2"));
    form.TransparentDisplayAlpha->setText(QStringLiteral("100"));
    form.mitRahmenPanel->setText(QStringLiteral("0"));
    form.TextFontSizeP->setText(QStringLiteral("12"));
    form.TextFontP->setText(QStringLiteral("Courier"));

    Element element;
    actions->setElementAttributes(&element);
    const MKartierungEintrag &k = element.mapping;
    EXPECT_EQ(k.CommonData.Randfarbe, 0x0000FFu);
    EXPECT_EQ(k.GDIDisplay.Fuellfarbe, 0xFF0000u);
    EXPECT_EQ(k.CommonData.RandStaerke, 3);
    EXPECT_EQ(k.CommonData.RandLinienStil, TPenStyle::psDot);
    EXPECT_FALSE(k.CommonData.RandAn);
    EXPECT_EQ(k.CommonData.Nr, -1);
    EXPECT_TRUE(k.CommonData.Textdarstellung);
    EXPECT_EQ(k.CommonData.FontSize, 12);
    EXPECT_EQ(k.CommonData.Fontname, QStringLiteral("Courier"));
    EXPECT_EQ(k.CommonData.FontStyles, 0);
    EXPECT_EQ(k.TextureDisplay.TextureIDREF, -1);
    EXPECT_FALSE(k.TextureDisplay.TextureOn);
    EXPECT_EQ(k.GDIDisplay.Fuellmuster, Qt::SolidPattern);
    EXPECT_EQ(k.TransparentDisplay.Alpha, 100);
    EXPECT_EQ(k.CommonData.DisplayMode, MKartierungEintragDisplayMode::transparentView);

    // Without alpha the element is drawn plainly; a construction line keeps
    // its border whatever the panel says.
    form.TransparentDisplayAlpha->setText(QStringLiteral("0"));
    Element line;
    line.setConstructionCommand(IEVect_vx10Command::vx10_Konstruktionslinie);
    actions->setElementAttributes(&line);
    EXPECT_EQ(line.mapping.CommonData.DisplayMode, MKartierungEintragDisplayMode::GDIView);
    EXPECT_TRUE(line.mapping.CommonData.RandAn);

    // The design values of the form.
    TGUIControlForm fresh;
    Element plain;
    actions->setElementAttributes(&plain);
    EXPECT_TRUE(plain.mapping.CommonData.RandAn);
    EXPECT_EQ(plain.mapping.CommonData.FontSize, 24);
    EXPECT_EQ(plain.mapping.CommonData.Fontname, QStringLiteral("Arial"));
}

TEST_F(ActionClassEvents, ALoadedProjectRunsItsStepsAndOpensOnItsStretch)
{
    services->rooms = 3;
    services->cutRooms = 1;
    services->shipped = true;
    services->changed = true;
    actions->ActiveSPidx = 1;
    bool insideSeen = false;
    struct Probe : FrontEnd
    {
        using FrontEnd::FrontEnd;
        twActionClass *actions = nullptr;
        bool *inside = nullptr;
        void ProjectLoaded() override
        {
            *inside = actions->inProjectLoaded;
            FrontEnd::ProjectLoaded();
        }
    };
    auto probe = std::make_unique<Probe>(log);
    probe->actions = actions;
    probe->inside = &insideSeen;
    InstallFrontEnd(std::move(probe));
    actions->ProjectLoaded();
    const QStringList expected = {QStringLiteral("lock 1303 off"), QStringLiteral("force off"),
        QStringLiteral("mappings alpha 128"), QStringLiteral("cut rooms"),
        QStringLiteral("update draw objects"), QStringLiteral("arrow"), QStringLiteral("visible set"),
        QStringLiteral("hide calibration"), QStringLiteral("room visible 2"),
        QStringLiteral("room visible 1"), QStringLiteral("room visible 0"), QStringLiteral("actual room 1"),
        QStringLiteral("front SetKalibrierung 1"), QStringLiteral("front render calibrations"),
        QStringLiteral("catch on"), QStringLiteral("catch width"), QStringLiteral("front element status"),
        QStringLiteral("zoom limits"), QStringLiteral("repaint"), QStringLiteral("changed 0"),
        QStringLiteral("update draw objects"), QStringLiteral("front ProjectLoaded"),
        QStringLiteral("lock 15483 off"), QStringLiteral("repair arcs"), QStringLiteral("lock 15483 on"),
        QStringLiteral("lock 1303 on"), QStringLiteral("force on"), QStringLiteral("repaint")};
    EXPECT_EQ(log.lines, expected);
    EXPECT_TRUE(insideSeen);
    EXPECT_FALSE(actions->inProjectLoaded);

    // An index outside the rooms opens stretch 0 without choosing a room.
    struct Case
    {
        int active;
        int rooms;
    };
    for (const Case c : {Case {3, 3}, Case {-1, 3}, Case {0, 0}, Case {5, 0}}) {
        services->rooms = c.rooms;
        actions->ActiveSPidx = c.active;
        log.clear();
        actions->ProjectLoaded();
        EXPECT_TRUE(log.lines.contains(QStringLiteral("front SetKalibrierung 0")))
            << c.active << "/" << c.rooms;
        EXPECT_TRUE(log.lines.filter(QStringLiteral("actual room")).isEmpty()) << c.active << "/" << c.rooms;
    }
}

TEST_F(ActionClassEvents, ResetCommandKeepsTheToolOnlyWithRepeatCommands)
{
    getControlObject()->setAktion(vxAktion::actInsertPoint);
    GetSettings()->lglobalProgramSettings.repeatCommands = true;
    actions->ResetCommand();
    EXPECT_EQ(getControlObject()->Aktion(), vxAktion::actInsertPoint);
    EXPECT_EQ(log.lines, QStringList {QStringLiteral("front PastElementConstruction 0")});

    log.clear();
    GetSettings()->lglobalProgramSettings.repeatCommands = false;
    actions->ResetCommand();
    EXPECT_EQ(getControlObject()->Aktion(), vxAktion::actSelect);
    EXPECT_EQ(log.lines,
        (QStringList {QStringLiteral("front PastElementConstruction 1"), QStringLiteral("front Reset")}));
}

TEST_F(ActionClassEvents, ClosingAsksOnlyForAChangedProject)
{
    struct Case
    {
        const char *what;
        bool changed;
        QMessageBox::StandardButton answer;
        bool cancelSave;
        bool canClose;
        bool saved;
    };
    const Case cases[] = {
        {"unchanged: nothing asked", false, QMessageBox::NoButton, false, true, false},
        {"No", true, QMessageBox::No, false, true, false},
        {"Cancel", true, QMessageBox::Cancel, false, false, false},
        {"Yes, saved", true, QMessageBox::Yes, false, true, true},
        {"Yes, save cancelled", true, QMessageBox::Yes, true, false, true},
    };
    for (const Case &c : cases) {
        ScriptedPromptGuard prompt;
        if (c.answer != QMessageBox::NoButton)
            prompt->buttons << c.answer;
        services->changed = c.changed;
        services->cancelSave = c.cancelSave;
        log.clear();
        bool canClose = !c.canClose;
        actions->MainFormCloseQuery(nullptr, canClose);
        EXPECT_EQ(canClose, c.canClose) << c.what;
        EXPECT_EQ(log.lines.contains(QStringLiteral("save")), c.saved) << c.what;
        EXPECT_FALSE(services->canceledSave()) << c.what;
        if (c.changed) {
            ASSERT_EQ(prompt->asked.size(), 1) << c.what;
            EXPECT_EQ(prompt->asked.first().text, QStringLiteral("Aktuelles Projekt speichern?"));
            EXPECT_EQ(prompt->asked.first().caption, QStringLiteral("Bestätigung"));
            EXPECT_EQ(prompt->asked.first().icon, MPromptIcon::Question);
        } else {
            EXPECT_TRUE(prompt->asked.isEmpty()) << c.what;
        }
    }
}

TEST_F(ActionClassEvents, ClosingTheMainFormWithYesAndACancelledSaveKeepsIt)
{
    ScriptedPromptGuard prompt;
    prompt->buttons << QMessageBox::Yes;
    services->changed = true;
    services->cancelSave = true;
    TGUIControlForm form;
    form.show();
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    services->changed = false;
    EXPECT_TRUE(form.close());
}

TEST_F(ActionClassEvents, AFileDroppedWhileAnActionRunsIsNotLoaded)
{
    const QString file = QStringLiteral("/tmp/bild.jpg");
    getControlObject()->setAktion(vxAktion::actConstruct2);
    EXPECT_FALSE(actions->FileDropped(file));
    EXPECT_TRUE(log.lines.isEmpty());
    getControlObject()->setAktion(vxAktion::actSelect);
    EXPECT_TRUE(actions->FileDropped(file));
    EXPECT_EQ(log.lines, QStringList {QStringLiteral("load picture ") + file});

    // A drag switches to dropping a picture and back; the drop itself counts
    // as what ran before the drag.
    log.clear();
    actions->DragEnter({file}, QPoint(5, 5));
    EXPECT_EQ(getControlObject()->Aktion(), vxAktion::actDropPicture);
    EXPECT_TRUE(log.lines.contains(QStringLiteral("front dragging 1")));
    EXPECT_TRUE(actions->Drop({file}, QPoint(5, 5)));
    EXPECT_EQ(getControlObject()->Aktion(), vxAktion::actSelect);
    EXPECT_TRUE(log.lines.contains(QStringLiteral("front dragging 0")));
    EXPECT_TRUE(log.lines.contains(QStringLiteral("load picture ") + file));

    log.clear();
    getControlObject()->setAktion(vxAktion::actConstruct2);
    actions->DragEnter({file}, QPoint());
    actions->Drop({file}, QPoint());
    EXPECT_EQ(getControlObject()->Aktion(), vxAktion::actConstruct2);
    EXPECT_TRUE(log.lines.contains(QStringLiteral("front FileDrop ") + file));
    EXPECT_FALSE(log.lines.contains(QStringLiteral("load picture ") + file));

    actions->DragEnter({file}, QPoint());
    actions->DragLeave();
    EXPECT_EQ(getControlObject()->Aktion(), vxAktion::actConstruct2);
    EXPECT_FALSE(actions->Drop({}, QPoint()));
}

TEST_F(ActionClassEvents, GesturesZoomAndPanTheSurface)
{
    TImageEnVect box;
    box.resize(200, 100);
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    box.setPicture(picture);
    box.setZoom(50);
    services->box = &box;
    actions->ProgramStarted();
    ASSERT_NE(actions->gesture(), nullptr);

    kvoGestureClass *gesture = actions->gesture();
    using Info = kvoGestureClass::GestureInfo;
    using Kind = kvoGestureClass::GestureKind;
    bool handled = false;
    auto zoom = [&](int distance, bool begin, bool end) {
        gesture->handleGesture(Info {Kind::Zoom, QPoint(50, 50), begin, false, end, 0, distance}, handled);
    };
    auto pan = [&](QPoint at, bool begin, bool end) {
        gesture->handleGesture(Info {Kind::Pan, at, begin, false, end, 0, 0}, handled);
    };

    // Twice the start distance doubles the zoom the gesture began with; a
    // start distance of 0 leaves the zoom as it is.
    struct Step
    {
        int distance;
        bool begin;
        bool end;
        double zoom;
    };
    for (const Step s : {Step {100, true, false, 50}, Step {200, false, false, 100}, Step {150, false, true, 75},
             Step {0, true, false, 75}, Step {80, false, true, 75}}) {
        zoom(s.distance, s.begin, s.end);
        EXPECT_DOUBLE_EQ(box.Zoom(), s.zoom) << s.distance;
    }
    EXPECT_FALSE(gesture->GesteAktiv());

    // A pan moves the view by start minus current.
    box.setZoom(100);
    box.setViewXY(100, 100);
    pan(QPoint(50, 50), true, false);
    pan(QPoint(40, 30), false, false);
    EXPECT_TRUE(gesture->GesteAktiv());
    EXPECT_DOUBLE_EQ(box.ViewX(), 110);
    EXPECT_DOUBLE_EQ(box.ViewY(), 120);
    pan(QPoint(60, 45), false, true);
    EXPECT_DOUBLE_EQ(box.ViewX(), 90);
    EXPECT_DOUBLE_EQ(box.ViewY(), 105);
    EXPECT_FALSE(gesture->GesteAktiv());
}

TEST_F(ActionClassEvents, HostHooksAndTheSmallerEvents)
{
    QStringList hooks;
    actions->OnElementSelected = [&](twBase *) { hooks << QStringLiteral("selected"); };
    actions->OnAllElementsDeselected = [&] { hooks << QStringLiteral("deselected"); };
    actions->OnActionChanged
        = [&](vxAktion o, vxAktion n) { hooks << QStringLiteral("action %1>%2").arg(int(o)).arg(int(n)); };
    Element element;
    actions->ElementSelected(&element);
    actions->AllElementsDeselected();
    actions->ActionChanged(vxAktion::actSelect, vxAktion::actConstruct2);
    EXPECT_EQ(hooks,
        (QStringList {QStringLiteral("selected"), QStringLiteral("deselected"),
            QStringLiteral("action %1>%2").arg(int(vxAktion::actSelect)).arg(int(vxAktion::actConstruct2))}));

    log.clear();
    actions->startProjectLoading();
    actions->PictureLoaded(QStringLiteral("a.jpg"));
    actions->OnZoomedIn(200);
    actions->ModuleLibraryFavoritesUpdated(true);
    actions->ModuleLibraryFavoritesUpdated(false);
    EXPECT_EQ(log.lines,
        (QStringList {QStringLiteral("busy"), QStringLiteral("reset cards"), QStringLiteral("arrow"),
            QStringLiteral("catch on"), QStringLiteral("catch width"), QStringLiteral("precision circle"),
            QStringLiteral("changed 1")}));
}

TEST_F(ActionClassEvents, AChosenEdgeAdvancesInsertingOrDeletes)
{
    Element element;
    struct Case
    {
        vxAktion before;
        vxAktion after;
        QStringList calls;
    };
    const Case cases[] = {
        {vxAktion::actInsertPoint, vxAktion::actInsertPoint2, {QStringLiteral("front status cleared")}},
        {vxAktion::actDeleteEdge, vxAktion::actDeleteEdge, {QStringLiteral("delete edge 3")}},
        {vxAktion::actSelect, vxAktion::actSelect, {}},
    };
    for (const Case &c : cases) {
        log.clear();
        getControlObject()->setAktion(c.before);
        actions->EdgeSelected(&element, 3);
        EXPECT_EQ(getControlObject()->Aktion(), c.after) << int(c.before);
        EXPECT_EQ(log.lines, c.calls) << int(c.before);
    }
}

TEST_F(ActionClassEvents, TheCreatedMainFormRegistersTheEngineCursors)
{
    const QString folder = QStringLiteral(QD_TEST_DATA_DIR "/../../data/cursor");
    EXPECT_EQ(RegisterEngineCursors(folder), 22);
    int count = 0;
    const int *numbers = engineCursorNumbers(count);
    for (int i = 0; i < count; ++i) {
        const std::optional<QCursor> cursor = engineCursor(numbers[i]);
        ASSERT_TRUE(cursor.has_value()) << numbers[i];
        EXPECT_EQ(cursor->pixmap().size(), QSize(32, 32)) << numbers[i];
        EXPECT_EQ(cursor->hotSpot(), QPoint(16, 16)) << numbers[i];
    }
    EXPECT_FALSE(engineCursor(21).has_value());
    EXPECT_EQ(RegisterEngineCursors(QStringLiteral("/nonexistent/cursor")), 0);
    EXPECT_FALSE(engineCursor(101).has_value());

    front->Arbeitsbereichinitialisiert = false;
    front->ignoreNextLeftMouseDown = true;
    actions->xcadready = actions->inChanging = actions->KartierungSelectIsBusy = true;
    actions->MainformCreated();
    EXPECT_TRUE(front->Arbeitsbereichinitialisiert);
    EXPECT_FALSE(front->ignoreNextLeftMouseDown);
    EXPECT_FALSE(actions->xcadready || actions->inChanging || actions->KartierungSelectIsBusy);
    EXPECT_FALSE(actions->firstActivated);
    actions->MainformActivated();
    EXPECT_TRUE(actions->firstActivated);
}
