#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/ControlObjectX.h"
#include "engine/control/EngineFacade.h"
#include "engine/control/GUIControlForm.h"
#include "engine/control/GUIControlFormOutSourced.h"
#include "engine/control/KvoNavBarComponent.h"
#include "engine/control/LogicalControlClass.h"
#include "engine/control/LogicalFrontendClass.h"
#include "engine/control/SpeedButton.h"
#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/CollectedPointList.h"
#include "engine/view/ProjectManagement.h"
#include "helpers/RunningEngine.h"

#include <QAction>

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

TEST_F(GuiStateTest, EscapeDropsTheConstructionAndKeepsTheSelection)
{
    LogicalControlClass *reset = getLogicalControl();
    twControlObjectX *control = getControlObject();
    twProjectManagementClass *project = getProjectManagement();
    EXPECT_TRUE(reset->globalCommandAllowed());

    ASSERT_TRUE(project->Add(CommonStructs::MRaumElemente::reLinie, MFlEigenschaften {}, 1, -1, QString(),
        CommonStructs::MElementKategorie::KatKonstruktion, 0,
        CommonStructs::IEVect_vx10Command::vx10_Polygon));
    twAttributObjekt *line = project->LastAddedElement();
    project->UpdateLast(CommonStructs::MPunktArray {MPunkt {0, 0}, MPunkt {50, 40}}, line);
    project->ActiveList()->Add(line);
    control->SetAction(vxAktion::actConstruct2);
    // The line under construction is the last element; Escape drops it.
    ASSERT_TRUE(project->Add(CommonStructs::MRaumElemente::reLinie, MFlEigenschaften {}, 1, -1, QString(),
        CommonStructs::MElementKategorie::KatKonstruktion, 0, CommonStructs::IEVect_vx10Command::vx10_Linie));
    control->getCollectedPointList()->addClickPoint(MPunkt {10, 10});
    EXPECT_FALSE(reset->globalCommandAllowed()) << "one collected point blocks global commands";

    reset->Reset(1, true);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    EXPECT_EQ(control->getCollectedPointList()->Count(), 0);
    EXPECT_EQ(project->ActiveList()->Count(), 1) << "the first Escape keeps the selection";
    EXPECT_EQ(project->ActiveList()->getElement(0), line);
    EXPECT_EQ(project->LastAddedElement(), nullptr) << "the unfinished line is gone";
    EXPECT_TRUE(reset->globalCommandAllowed());
}

TEST_F(GuiStateTest, PausedGridComesBackOnTheSecondEscape)
{
    LogicalControlClass *reset = getLogicalControl();
    twvxCalibrationClass *calibration = getProjectManagement()->Calibration();
    calibration->SetCalibrationAction(vxCalibrationAction::calActMoveGridPaused);
    EXPECT_FALSE(reset->NoActionInProgress());
    EXPECT_FALSE(reset->globalCommandAllowed());
    reset->Reset(1, true);
    EXPECT_EQ(calibration->CalibrationAction(), vxCalibrationAction::calActMoveGridPaused);
    reset->Reset(2, true);
    EXPECT_EQ(calibration->CalibrationAction(), vxCalibrationAction::calActMoveGrid);
    calibration->SetCalibrationAction(vxCalibrationAction::calActNone);
    EXPECT_TRUE(reset->NoActionInProgress());
}

} // namespace
