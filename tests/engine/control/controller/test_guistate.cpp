#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/startup/EngineFacade.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/KvoNavBarComponent.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/control/controller/LogicalFrontendLookup.h"
#include "engine/control/forms/PreviousNextButton.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/files/Settings.h"
#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"
#include "helpers/RunningEngine.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QRadioButton>

namespace {

using CommonStructs::vxAktion;

class GuiStateTest : public RunningEngineTest
{
protected:
    void SetUp() override
    {
        RunningEngineTest::SetUp();
        EngineStart(&host);
        logical = getLogicalFrontend();
        logical->RegisterVisualComponents(
            *TGUIControlForm::instance(), TGUIControlFormOutSourced::instance());
    }
    static bool enabled(QObject *c)
    {
        if (auto *a = qobject_cast<QAction *>(c))
            return a->isEnabled();
        return qobject_cast<QWidget *>(c)->isEnabled();
    }
    // Qt reports a hidden menu item as disabled whatever it was set to.
    static bool hiddenItem(QObject *c)
    {
        auto *a = qobject_cast<QAction *>(c);
        return a && !a->isVisible();
    }
    static QObject *named(const char *name)
    {
        QObject *c = logicalfrontend::control(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static bool on(const char *name) { return enabled(named(name)); }
    static void setLastCommand(QObject *button)
    {
        getFrontEnd()->SetLastCommandSB(qobject_cast<MSpeedButton *>(button));
    }
    void loadRealPicture()
    {
        MEngineFacade facade;
        ASSERT_TRUE(facade.EngineLoadPicture(writePicture(QStringLiteral("house.jpg"))));
    }
    // A transform matrix on the current stretch: the picture is calibrated.
    static void calibrate()
    {
        twZoomObject *zoom = getProjectManagement()->ZoomObj();
        MStretchParams sp = zoom->StretchParams();
        sp.TransformMatrix[0][0] = 1;
        sp.TransformMatrix[1][1] = 1;
        zoom->setStretchParams(sp);
        ASSERT_TRUE(LogicalFrontendClass::isCalibrated());
    }
    // A finished line in the current room.
    static twAttributObjekt *addLine(
        CommonStructs::IEVect_vx10Command cc = CommonStructs::IEVect_vx10Command::vx10_Polygon)
    {
        twProjectManagementClass *project = getProjectManagement();
        EXPECT_TRUE(project->Add(CommonStructs::MRaumElemente::reLinie, MFlEigenschaften {}, 1, -1, QString(),
            CommonStructs::MElementKategorie::KatKonstruktion, 0, cc));
        twAttributObjekt *line = project->LastAddedElement();
        project->UpdateLast(CommonStructs::MPunktArray {MPunkt {0, 0}, MPunkt {50, 40}}, line);
        return line;
    }
    static MSpeedButton *button(const LogicalFrontendClass::ComponentList &list)
    {
        for (QObject *c : list)
            if (auto *b = qobject_cast<MSpeedButton *>(c))
                return b;
        return nullptr;
    }
    LogicalFrontendClass *logical = nullptr;
};

// The calibration groups stay off over the start picture and follow a real
// picture; the other groups switch regardless.
TEST_F(GuiStateTest, CalibrationGroupsNeedARealPicture)
{
    ASSERT_FALSE(logical->MessebeneComponentList.isEmpty());
    ASSERT_FALSE(logical->CommandComponentList.isEmpty());
    auto calibrationGroups = {&logical->MessebeneComponentList, &logical->KalibrierungByScaleComponentList,
        &logical->KalibrierungBy1ValueComponentList, &logical->KalibrierungBy2ValuesComponentList,
        &logical->preFirstCalibrationCommandComponentList};
    for (auto *group : calibrationGroups) {
        EXPECT_TRUE(logical->isCalibrationComponentList(*group));
        logical->EnableComponentList(*group);
        for (QObject *c : *group)
            EXPECT_FALSE(enabled(c)) << c->objectName().toStdString();
    }
    EXPECT_FALSE(logical->isCalibrationComponentList(logical->CommandComponentList));
    logical->EnableComponentList(logical->CommandComponentList);
    EXPECT_TRUE(logical->getComponentvxListenabled(logical->CommandComponentList));

    MEngineFacade facade;
    ASSERT_TRUE(facade.EngineLoadPicture(writePicture(QStringLiteral("house.jpg"))));
    EXPECT_TRUE(LogicalFrontendClass::isRealPictureLoaded());
    for (auto *group : calibrationGroups) {
        logical->EnableComponentList(*group);
        for (QObject *c : *group)
            EXPECT_TRUE(enabled(c) || hiddenItem(c)) << c->objectName().toStdString();
    }
}

// Which groups each control state leaves on, over a real picture that is
// not yet calibrated.
TEST_F(GuiStateTest, ControlStatesByActionAndStep)
{
    MEngineFacade facade;
    ASSERT_TRUE(facade.EngineLoadPicture(writePicture(QStringLiteral("house.jpg"))));
    twvxCalibrationClass *calibration = getProjectManagement()->Calibration();
    using S = vxCalibrationAction;
    struct Case
    {
        vxAktion action;
        S step;
        QList<LogicalFrontendClass::ComponentList *> on;
    };
    LogicalFrontendClass &l = *logical;
    const Case cases[] {
        {vxAktion::actSelect, S::calActNone,
            {&l.MessebeneComponentList, &l.KalibrierungByScaleComponentList}},
        {vxAktion::actCalibrate, S::calActSetPoint1, {}},
        {vxAktion::actConstruct2, S::calActAddOnlyOneLine, {&l.KalibrierungBy1ValueComponentList}},
        {vxAktion::actConstruct2, S::calActAddScaleLine, {&l.KalibrierungByScaleComponentList}},
        {vxAktion::actConstruct2, S::calActAddLine1, {&l.KalibrierungBy2ValuesComponentList}},
    };
    const QList<LogicalFrontendClass::ComponentList *> watched {&l.MessebeneComponentList,
        &l.KalibrierungByScaleComponentList, &l.KalibrierungBy1ValueComponentList,
        &l.KalibrierungBy2ValuesComponentList, &l.KalibrierungListComponentList, &l.CommandComponentList,
        &l.TransformComponentList};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.step));
        // Everything on first, so that each state shows what it switches off.
        for (auto *list : watched)
            logical->EnableComponentList(*list);
        calibration->SetCalibrationAction(c.step);
        logical->ControlState(c.action, c.step);
        for (auto *list : watched) {
            const MSpeedButton *b = button(*list);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->isEnabled(), c.on.contains(list)) << b->objectName().toStdString();
        }
    }
    calibration->SetCalibrationAction(S::calActNone);
}

// Over the start picture no calibration group comes on, whatever the state.
TEST_F(GuiStateTest, StartPictureKeepsTheCalibrationGroupsOff)
{
    logical->ControlState(vxAktion::actSelect, vxCalibrationAction::calActNone);
    logical->ControlState_actConstruct2_calActAddLine1();
    for (auto *list : {&logical->MessebeneComponentList, &logical->KalibrierungByScaleComponentList,
             &logical->KalibrierungBy2ValuesComponentList})
        EXPECT_FALSE(button(*list)->isEnabled()) << button(*list)->objectName().toStdString();
}

TEST_F(GuiStateTest, EnableDisableAndResetOfPressedButtons)
{
    auto &group = logical->CommandComponentList;
    MSpeedButton *move = button(group);
    ASSERT_NE(move, nullptr);
    logical->EnableComponentList(group);
    move->setDown(true);
    logical->EnableComponentList(group);
    EXPECT_TRUE(move->Down()) << "an enabled, pressed button stays pressed";
    logical->DisableComponentList(group);
    EXPECT_FALSE(move->Down());
    EXPECT_FALSE(move->isEnabled());
    move->setDown(true);
    logical->ResetComponentList(group);
    EXPECT_FALSE(move->Down());
    EXPECT_TRUE(move->isEnabled());
    EXPECT_TRUE(logical->isElementModificationElement(button(logical->TransformComponentList)));
    EXPECT_TRUE(logical->isHFCommandComponent(button(logical->HFCommandComponentList)));
    EXPECT_FALSE(logical->isHFCommandComponent(nullptr));
}

TEST_F(GuiStateTest, SaveAndRestoreByPosition)
{
    logical->EnableComponentList(logical->CommandComponentList);
    logical->DisableComponentList(logical->KalibrierungListComponentList);
    QList<QObject *> controls;
    QList<bool> before;
    for (auto *list : logical->ComponentLists())
        for (QObject *c : *list)
            if (!controls.contains(c)) {
                controls << c;
                before << enabled(c);
            }
    const QList<bool> saved = logical->disableAllControlsandSaveState();
    EXPECT_EQ(saved, before);
    for (QObject *c : controls)
        EXPECT_FALSE(enabled(c));
    logical->restoreState(saved);
    for (qsizetype i = 0; i < controls.size(); ++i)
        EXPECT_EQ(enabled(controls[i]), before[i]) << controls[i]->objectName().toStdString();
}

TEST_F(GuiStateTest, NavigatorStepAfterAPictureChange)
{
    kvoNavbar navigator;
    navigator.setNavCount(6);
    navigator.setSelectedNav(0);
    logical->CheckStretchParamsOn(&navigator);
    EXPECT_EQ(navigator.SelectedNav(), LogicalFrontendClass::kNavGestaltung);

    twvxCalibrationClass *calibration = getProjectManagement()->Calibration();
    calibration->SetCalibrationAction(vxCalibrationAction::calActMoveGrid);
    navigator.setSelectedNav(1);
    logical->CheckStretchParamsOn(&navigator);
    EXPECT_EQ(navigator.SelectedNav(), 1) << "a running calibration keeps its step";
    calibration->SetCalibrationAction(vxCalibrationAction::calActNone);
}

} // namespace

namespace {

// The two page groups hold what the user works with on the page, never a
// plain panel (a disabled panel would disable the zoom buttons inside it).
TEST_F(GuiStateTest, PageGroupsHoldThePageControls)
{
    const auto names = [](const LogicalFrontendClass::ComponentList &list) {
        QStringList n;
        for (QObject *c : list) {
            n << c->objectName();
            const QByteArray kind = c->metaObject()->className();
            EXPECT_TRUE(kind != "QWidget" && kind != "QFrame") << c->objectName().toStdString();
        }
        return n;
    };
    const QStringList lens = names(logical->xAssistentObjektivkorrektur);
    for (const char *name : {"ObjektivkorrekturKonstruktionslinieSB", "KruemmungTB", "mehrKorrSB",
             "LensCorrectionRectangleYesRB", "zuruecksetzenPNB", "ObjektivkorrweiterPNB"})
        EXPECT_TRUE(lens.contains(QLatin1String(name))) << name;
    for (const char *name :
        {"ZoomFensterSB", "ZoomArbeitsbereichSB", "ObjektivkorrekturRemoveSB", "ObjektivKorrNavP"})
        EXPECT_FALSE(lens.contains(QLatin1String(name))) << name;
    const QStringList page = names(logical->AssistentKalibrierung);
    for (const char *name :
        {"HG", "OLCB", "URCB", "CalibrationBy1ValueSB", "KalibrierungSetzenPNB", "KalibrierenweiterPNB"})
        EXPECT_TRUE(page.contains(QLatin1String(name))) << name;
    const QStringList preFirst = names(logical->preFirstCalibrationCommandComponentList);
    EXPECT_EQ(preFirst.mid(0, 4),
        (QStringList {"LensCorrectionSB", "LensCorrectionMM", "BildBearbeitenSB", "BildbearbeitenMM"}));
    EXPECT_EQ(preFirst.size(), 4 + lens.size() + page.size());

    // Stepping the navigator switches both pages off first.
    loadRealPicture();
    logical->EnableComponentList(logical->preFirstCalibrationCommandComponentList);
    ASSERT_TRUE(on("KalibrierenweiterPNB"));
    logical->NavigatorStepSelected(LogicalFrontendClass::kNavGestaltung);
    EXPECT_FALSE(on("KalibrierenweiterPNB"));
    EXPECT_FALSE(on("zuruecksetzenPNB"));
    EXPECT_TRUE(on("LensCorrectionSB")) << "not on a page";
}

// Steps 0 and 1: over the start picture only opening a picture is offered;
// over a real picture the adjustments stay until the picture is locked.
TEST_F(GuiStateTest, PictureAndLensStepsFollowThePictureAndItsLock)
{
    const char *adjust[] {
        "KontrastPlusSB", "xxHelligkeitTB", "RotateLeftSB", "ApplyPNB", "CancelSB", "BildrandhinzufuegenSB"};
    const char *lens[] {"ObjektivkorrekturKonstruktionslinieSB", "KruemmungTB", "LensCorrectionRectangleNoRB",
        "ObjektivkorrweiterPNB"};
    struct Case
    {
        const char *what;
        bool realPicture;
        CommonStructs::IEVect_vx10Command element; // vx10_unbekannt: none
        bool adjustable;
        bool lensOpen;
    };
    using C = CommonStructs::IEVect_vx10Command;
    const Case cases[] {
        {"start picture", false, C::vx10_unbekannt, false, false},
        {"real picture", true, C::vx10_unbekannt, true, true},
        {"a lens line", true, C::vx10_KonstruktionslinieObjektivkorrektur, false, true},
        {"a drawn line", true, C::vx10_Polygon, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.realPicture)
            loadRealPicture();
        if (c.element != C::vx10_unbekannt)
            addLine(c.element);
        named("BildOeffnenSB")->setProperty("enabled", false);
        logical->BildeinstellungNavSelected();
        logical->ObjektivkorrekturNavSelected();
        EXPECT_TRUE(on("BildOeffnenSB"));
        EXPECT_TRUE(on("TabPlusSB"));
        EXPECT_FALSE(on("TabMinusSB")) << "one stretch view";
        for (const char *name : adjust)
            EXPECT_EQ(on(name), c.adjustable) << name;
        for (const char *name : lens)
            EXPECT_EQ(on(name), c.lensOpen) << name;
    }
    // Removing a lens line needs one selected.
    twAttributObjekt *lensLine = addLine(C::vx10_KonstruktionslinieObjektivkorrektur);
    getProjectManagement()->ActiveList()->Add(lensLine);
    logical->ObjektivkorrekturNavSelected();
    EXPECT_TRUE(on("ObjektivkorrekturRemoveSB"));
    getProjectManagement()->ActiveList()->Clear();
    logical->ObjektivkorrekturNavSelected();
    EXPECT_FALSE(on("ObjektivkorrekturRemoveSB"));

    getProjectManagement()->ZoomObj()->AddStretchview();
    logical->BildeinstellungNavSelected();
    EXPECT_TRUE(on("TabMinusSB")) << "two stretch views";
}

// The drawing steps offer their tools only on a calibrated picture, the
// design step on any real picture; each shows its own roof or reveal tools.
TEST_F(GuiStateTest, DrawingStepsByCalibrationAndPicture)
{
    struct Case
    {
        int step;
        const char *tool;
        bool startPicture, realPicture, calibrated;
        const char *shown;
        const char *hidden;
    };
    const Case cases[] {
        {LogicalFrontendClass::kNavHuellflaechen, "HFWandPolygonSB", false, false, true, nullptr,
            "SoDachPolygonSB"},
        {LogicalFrontendClass::kNavSolar, "ModuleGroupSB", false, false, true, "SoDachPolygonSB",
            "HFFensterFaschenSB"},
        {LogicalFrontendClass::kNavGestaltung, "PolygonFlSB", false, true, true, "HFFensterFaschenSB",
            "SoDachRechteckSB"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.step);
        logical->NavStepOperation(c.step);
        EXPECT_EQ(on(c.tool), c.startPicture) << "start picture";
        EXPECT_EQ(on("LinieSB"), c.startPicture);
        if (c.shown) {
            EXPECT_FALSE(qobject_cast<QWidget *>(named(c.shown))->isHidden()) << c.shown;
        }
        EXPECT_TRUE(qobject_cast<QWidget *>(named(c.hidden))->isHidden()) << c.hidden;
    }
    loadRealPicture();
    for (const Case &c : cases) {
        logical->NavStepOperation(c.step);
        EXPECT_EQ(on(c.tool), c.realPicture) << "real picture, step " << c.step;
    }
    calibrate();
    for (const Case &c : cases) {
        logical->NavStepOperation(c.step);
        EXPECT_EQ(on(c.tool), c.calibrated) << "calibrated, step " << c.step;
    }
}

// Re-applying the calibration step leaves its page as the user left it;
// selecting the step sets the page up for a new calibration.
TEST_F(GuiStateTest, CheckNavsLeavesTheCalibrationPageAlone)
{
    kvoNavbar navigator;
    navigator.setNavCount(6);
    navigator.setSelectedNav(LogicalFrontendClass::kNavKalibrierung);
    auto *set = qobject_cast<QWidget *>(named("KalibrierungSetzenPNB"));
    auto *back = qobject_cast<QWidget *>(named("KalibrierungZuruecksetzenPNB"));
    set->setEnabled(false);
    back->setEnabled(true);
    logical->CheckNavsOn(&navigator);
    EXPECT_FALSE(set->isEnabled());
    EXPECT_TRUE(back->isEnabled());
    EXPECT_TRUE(logical->setzeKalibrierungAtKalibrierungsNavSelected);

    logical->NavStepOperation(navigator.SelectedNav());
    EXPECT_TRUE(set->isEnabled());
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(on("CalibrationBy1ValueSB"));
    EXPECT_TRUE(on("OLCB"));

    // A running calibration step offers no new calibration.
    getProjectManagement()->Calibration()->SetCalibrationAction(vxCalibrationAction::calActMoveGrid);
    logical->CalibrationNavSelected();
    EXPECT_FALSE(set->isEnabled());
    getProjectManagement()->Calibration()->SetCalibrationAction(vxCalibrationAction::calActNone);
}

// "mit Auswertung" follows the calibration; the user's choice stays as long
// as its availability does not change.
TEST_F(GuiStateTest, EvaluationChoiceFollowsTheCalibration)
{
    auto *without = qobject_cast<QRadioButton *>(named("ohneAuswertungCB"));
    auto *with = qobject_cast<QRadioButton *>(named("mitAuswertungCB"));
    with->setEnabled(false);
    calibrate();
    logical->checkAuswertungsCBs();
    EXPECT_TRUE(with->isEnabled());
    EXPECT_TRUE(without->isChecked());
    with->setChecked(true);
    logical->checkAuswertungsCBs();
    EXPECT_TRUE(with->isChecked()) << "the user's choice stays";

    MStretchParams sp = getProjectManagement()->ZoomObj()->StretchParams();
    sp.TransformMatrix = {};
    getProjectManagement()->ZoomObj()->setStretchParams(sp);
    logical->checkAuswertungsCBs();
    EXPECT_FALSE(with->isEnabled());
    EXPECT_TRUE(without->isChecked());
    EXPECT_TRUE(without->isEnabled());
}

// During adapt value the group of the calibration way under way is on with
// its button pressed; a front-end reset there does not end the measuring.
TEST_F(GuiStateTest, AdaptValueStateShowsTheWayUnderWay)
{
    loadRealPicture();
    twvxCalibrationClass *calibration = getProjectManagement()->Calibration();
    using S = vxCalibrationAction;
    struct Case
    {
        S way;
        const char *group;
    };
    const Case cases[] {{S::calActAddOnlyOneLine, "CalibrationBy1Value"},
        {S::calActAddScaleLine, "CalibrationByScale"}, {S::calActAddLine1, "CalibrationBy2Values"},
        {S::calActAddLine2, "CalibrationBy2Values"}};
    const QStringList groups {"CalibrationBy1Value", "CalibrationByScale", "CalibrationBy2Values"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.group);
        logical->EnableComponentList(logical->MessebeneComponentList);
        for (const QString &g : groups)
            qobject_cast<MSpeedButton *>(named((g + "SB").toLatin1().constData()))->setDown(false);
        calibration->lastCalibrationAction = c.way;
        calibration->SetCalibrationAction(S::calActAdaptValue);
        logical->ControlState(vxAktion::actConstruct2, S::calActAdaptValue);
        EXPECT_EQ(calibration->CalibrationAction(), S::calActAdaptValue);
        EXPECT_FALSE(on("MessebeneByGridMM"));
        for (const QString &g : groups) {
            const bool way = g == QLatin1String(c.group);
            auto *sb = qobject_cast<MSpeedButton *>(named((g + "SB").toLatin1().constData()));
            EXPECT_EQ(sb->isEnabled(), way) << g.toStdString();
            EXPECT_EQ(sb->Down(), way) << g.toStdString();
            auto *mm = qobject_cast<QAction *>(named((g + "MM").toLatin1().constData()));
            EXPECT_EQ(mm->isChecked(), way && mm->isCheckable()) << g.toStdString();
        }
    }
    calibration->SetCalibrationAction(S::calActNone);
}

// Entering adapt value switches the calibration ways off and starts the
// measuring; leaving it shows the way under way again and goes back.
TEST_F(GuiStateTest, AdaptValueModeInAndOut)
{
    loadRealPicture();
    twvxCalibrationClass *calibration = getProjectManagement()->Calibration();
    calibration->SetCalibrationAction(vxCalibrationAction::calActAddLine1);
    for (auto *group : {&logical->MessebeneComponentList, &logical->KalibrierungByScaleComponentList,
             &logical->KalibrierungBy1ValueComponentList, &logical->KalibrierungBy2ValuesComponentList})
        logical->EnableComponentList(*group);
    logical->EnableAdaptValueMode();
    EXPECT_EQ(calibration->CalibrationAction(), vxCalibrationAction::calActAdaptValue);
    for (const char *way :
        {"MessebeneByGridSB", "CalibrationByScaleSB", "CalibrationBy1ValueSB", "CalibrationBy2ValuesSB"})
        EXPECT_FALSE(on(way)) << way;
    logical->DisableAdaptValueMode();
    EXPECT_EQ(calibration->CalibrationAction(), vxCalibrationAction::calActAddLine1);
    auto *twoValues = qobject_cast<MSpeedButton *>(named("CalibrationBy2ValuesSB"));
    EXPECT_TRUE(twoValues->isEnabled());
    EXPECT_TRUE(twoValues->Down());
    calibration->SetCalibrationAction(vxCalibrationAction::calActNone);
}

// Moving the grid of the first calibration: with lens correction its page
// is on and the calibration ways stay off, else the ways by value are on
// (their buttons stand on the calibration page too).
TEST_F(GuiStateTest, MoveGridWithLensCorrectionOffersTheLensPage)
{
    loadRealPicture();
    twvxCalibrationClass *calibration = getProjectManagement()->Calibration();
    calibration->SetCalibrationAction(vxCalibrationAction::calActMoveGrid);
    for (bool lens : {true, false}) {
        SCOPED_TRACE(lens);
        calibration->bLensCorrectionEnabled = lens;
        logical->ControlState(vxAktion::actSelect, vxCalibrationAction::calActMoveGrid);
        EXPECT_EQ(on("KruemmungTB"), lens);
        EXPECT_EQ(on("LensCorrectionSB"), lens);
        for (const char *way : {"MessebeneByGridSB", "CalibrationBy1ValueSB", "CalibrationBy2ValuesSB"})
            EXPECT_EQ(on(way), !lens) << way;
        EXPECT_FALSE(on("CalibrationByScaleSB"));
        EXPECT_FALSE(on("CalibrationListDialogSB"));
        EXPECT_FALSE(on("HFWandPolygonSB"));
    }
    calibration->SetCalibrationAction(vxCalibrationAction::calActNone);
}

// After a calibration the command and transform groups are reset, and the
// selection decides last: MoveSB, in both groups, follows the selection.
TEST_F(GuiStateTest, CalibratedSelectStateFollowsTheSelection)
{
    loadRealPicture();
    calibrate();
    logical->DisableComponentList(logical->CommandComponentList);
    logical->ControlState(vxAktion::actSelect, vxCalibrationAction::calActNone);
    EXPECT_TRUE(on("HFWandPolygonSB"));
    EXPECT_FALSE(on("MoveSB")) << "nothing selected";
    EXPECT_TRUE(on("FlaechenModeMM") || hiddenItem(named("FlaechenModeMM")));
    EXPECT_FALSE(on("ModuleSingleRemoveSB")) << "no module group";

    // A selected polygon allows moving and inserting points; a plain line
    // only moving.
    twAttributObjekt *line = addLine(CommonStructs::IEVect_vx10Command::vx10_Polygon);
    getProjectManagement()->ActiveList()->Add(line);
    logical->ControlState(vxAktion::actSelect, vxCalibrationAction::calActNone);
    EXPECT_TRUE(on("MoveSB"));
    EXPECT_TRUE(on("PointAddSB"));
    getProjectManagement()->ActiveList()->Clear();
    getProjectManagement()->ActiveList()->Add(addLine(CommonStructs::IEVect_vx10Command::vx10_Linie));
    logical->HandleActiveListControls();
    EXPECT_TRUE(on("MoveSB"));
    EXPECT_FALSE(on("PointAddSB"));
    EXPECT_FALSE(on("PointDelSB"));
}

// Envelope commands switch between area and opening mode only with
// WrapChangeToHoleMode on, by the kind of the last command button.
TEST_F(GuiStateTest, EnvelopeCommandsSwitchAreaOrOpeningMode)
{
    auto *area = qobject_cast<QAction *>(named("FlaechenModeMM"));
    auto *hole = qobject_cast<QAction *>(named("LochModeMM"));
    hole->setCheckable(true);
    int areaClicks = 0, holeClicks = 0;
    QObject::connect(area, &QAction::triggered, [&] { ++areaClicks; });
    QObject::connect(hole, &QAction::triggered, [&] { ++holeClicks; });
    twProjectManagementClass *project = getProjectManagement();
    struct Case
    {
        bool wrap;
        const char *last;
        bool start, storedDeduction;
        bool areaChecked; // before
        int holeClicks, areaClicks;
    };
    const Case cases[] {
        {true, "HFFensterRechteckSB", true, false, true, 1, 0},
        {true, "HFTuerPolygonSB", true, false, false, 0, 0}, // already in opening mode
        {true, "HFWandPolygonSB", true, false, false, 0, 1},
        {true, "HFWandPolygonSB", false, true, true, 1, 0}, // back to the stored state
        {true, "HFFensterRechteckSB", false, false, false, 0, 1},
        {false, "HFFensterRechteckSB", true, false, true, 0, 0},
        {true, "LinieSB", true, false, true, 0, 0}, // not an envelope command
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.last);
        GetSettings()->lglobalProgramSettings.WrapChangeToHoleMode = c.wrap;
        setLastCommand(named(c.last));
        project->ProjectFrontendVars.LldDeductionState = c.storedDeduction;
        area->setChecked(c.areaChecked);
        hole->setChecked(!c.areaChecked);
        areaClicks = holeClicks = 0;
        logical->EnableDeductionModeByHF(c.start);
        EXPECT_EQ(holeClicks, c.holeClicks);
        EXPECT_EQ(areaClicks, c.areaClicks);
    }
    setLastCommand(named("HFTuervxBogenrechteckSB"));
    EXPECT_TRUE(logical->isHFHoleElem());
    getFrontEnd()->DisableLastCommand();
    EXPECT_FALSE(logical->isHFHoleElem());
}

// Long operations lock the tool bar except zooming and help.
TEST_F(GuiStateTest, ToolBarDuringLongOperations)
{
    const TGUIControlForm *main = TGUIControlForm::instance();
    const QList<MSpeedButton *> buttons = main->Coolbar->findChildren<MSpeedButton *>();
    ASSERT_FALSE(buttons.isEmpty());
    const QStringList kept {
        "ZoomFensterSB", "ZoomPlusSB", "ZoomArbeitsbereichSB", "ZoomMinusSB", "Zoom11SB", "HelpSB"};
    int keptSeen = 0;
    logical->KalibrierungInProgress();
    for (MSpeedButton *b : buttons) {
        const bool stays = kept.contains(b->objectName());
        keptSeen += stays;
        if (stays)
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        else
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    }
    EXPECT_GT(keptSeen, 0);
    logical->KalibrierungFinished();
    for (MSpeedButton *b : buttons)
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

// A new element or a reset releases the drawing buttons.
TEST_F(GuiStateTest, ElementCreatedReleasesTheDrawingButtons)
{
    auto *line = qobject_cast<MSpeedButton *>(named("LinieSB"));
    auto *move = qobject_cast<MSpeedButton *>(named("MoveSB"));
    line->setDown(true);
    move->setDown(true);
    logical->ElementCreated(nullptr, true);
    EXPECT_FALSE(line->Down());
    EXPECT_TRUE(move->Down()) << "not a drawing button";
    line->setDown(true);
    logical->Reset();
    EXPECT_FALSE(line->Down());
}

TEST_F(GuiStateTest, DefaultValueBoxesFromTheBuildingDefaults)
{
    M3DvxEinstellungen d = GetSettings()->GetDreiDvxEinstellungen();
    d.Wandhoehen.values = {250, 275.5};
    d.Wandhoehe = 250;
    d.Wandhoehe2 = 300;
    d.TuerLichtehoehen.values = {201};
    d.TuerLichtehoehe = 201;
    GetSettings()->SetDreiDvxEinstellungen(d);
    QComboBox wall, wall2, door, passage;
    for (QComboBox *box : {&wall, &wall2, &door, &passage}) {
        box->setEditable(true);
        box->addItem(QStringLiteral("old"));
    }
    LogicalFrontendClass::MGrundrissComboBoxes boxes;
    boxes.WandhoeheCB = &wall;
    boxes.Wandhoehe2CB = &wall2;
    boxes.TuerLichteHoeheCB = &door;
    boxes.DurchgangLichteHoeheCB = &passage;
    logical->Controller_Grundriss_CB(boxes);
    const auto length
        = [](double v) { return twUnitTrafo::System2CurrStr(v, CommonStructs::KZahlenTyp::ztLaenge, true); };
    ASSERT_EQ(wall.count(), 2);
    EXPECT_EQ(wall.itemText(1), length(275.5));
    EXPECT_EQ(wall.currentText(), length(250));
    EXPECT_EQ(wall2.count(), 2) << "both wall heights share one list";
    EXPECT_EQ(wall2.currentText(), length(300));
    for (QComboBox *box : {&door, &passage}) {
        ASSERT_EQ(box->count(), 1) << "passages share the door values";
        EXPECT_EQ(box->currentText(), length(201));
    }
}

} // namespace
