// The calibration-way buttons on a running engine: the tool form's buttons
// reach the main form's handlers, button and hidden menu item stay in step,
// and each way starts or steers the calibration step it names.

#include "engine/control/frontend/FrontEndClass.h"
#include "engine/files/Settings.h"
#include "engine/view/CatchObject.h"
#include "engine/view/DrawObject.h"

#include "helpers/CalibrationWalk.h"

#include <gtest/gtest.h>

using A = vxCalibrationAction;
using CommonStructs::vxAktion;

namespace {

using CalibrationWays = CalibrationWalkTest;

TEST_F(CalibrationWays, TheMeasuringPlaneStartsTheGridOnlyOverARealPicture)
{
    settle();
    EXPECT_FALSE(button("MessebeneByGridSB")->isEnabled()) << "nothing to calibrate on the start picture";
    ASSERT_TRUE(loadPhoto());
    ASSERT_TRUE(button("MessebeneByGridSB")->isEnabled());
    item("LensCorrectionMM")->setCheckable(true);
    item("LensCorrectionMM")->setChecked(true);
    calibration()->CalibrationByValueMethod = MCalibrationByValue::calBy1Value;
    if (twCatchObject *c = project()->DrawObj()->CatchObject())
        c->Fangenabled = false;

    press("MessebeneByGridSB");
    EXPECT_TRUE(button("MessebeneByGridSB")->Down());
    EXPECT_TRUE(item("MessebeneByGridMM")->isChecked());
    EXPECT_FALSE(item("LensCorrectionMM")->isChecked());
    EXPECT_EQ(step(), A::calActSetPoint1);
    EXPECT_EQ(calibration()->CalibrationMethod(), MCalibrationMethod::CalibrationMethodByGrid);
    EXPECT_EQ(calibration()->CalibrationByValueMethod, MCalibrationByValue::calBy2Values);
    EXPECT_EQ(getControlObject()->Aktion(), vxAktion::actCalibrate);
    EXPECT_TRUE(project()->DrawObj()->CatchObject()->Fangenabled);
    settle();

    // Four clicks on the surface are the four corners.
    clickCorners();
    EXPECT_EQ(step(), A::calActMoveGrid);
    std::array<MPunkt, 4> grid;
    EXPECT_TRUE(calibration()->getCalibrationGrid(grid));
    EXPECT_TRUE(button("CalibrationBy2ValuesSB")->isEnabled());
    EXPECT_TRUE(button("CalibrationBy1ValueSB")->isEnabled());

    // Down again while the grid is set starts no second layer; up again,
    // the item follows and the interaction reset abandons the grid.
    button("MessebeneByGridSB")->setEnabled(true);
    press("MessebeneByGridSB");
    EXPECT_EQ(step(), A::calActMoveGrid);
    EXPECT_TRUE(item("MessebeneByGridMM")->isChecked());
    press("MessebeneByGridSB");
    EXPECT_FALSE(button("MessebeneByGridSB")->Down());
    EXPECT_FALSE(item("MessebeneByGridMM")->isChecked());
    EXPECT_EQ(step(), A::calActNone);
    EXPECT_FALSE(calibration()->getCalibrationGrid(grid)) << "the grid is abandoned";
}

// Button and hidden item stay in step whichever of the two is used, and
// each way's down and up reach the front end.
TEST_F(CalibrationWays, ByValueButtonsAndTheirHiddenItemsStayInStep)
{
    struct Recording : twFrontEndClass
    {
        QStringList calls;
        void KalibrierungBy1ValueClick(bool s) override { calls << QStringLiteral("1 value %1").arg(s); }
        void KalibrierungBy2ValuesClick(bool s) override { calls << QStringLiteral("2 values %1").arg(s); }
        void KalibrierungByScaleClick(bool s, MSpeedButton *sb, QAction *mi) override
        {
            calls << QStringLiteral("scale %1 %2 %3").arg(s).arg(sb != nullptr).arg(mi != nullptr);
        }
    };
    auto *front = static_cast<Recording *>(InstallFrontEnd(std::make_unique<Recording>()));
    const struct
    {
        const char *button, *item, *down, *up;
    } ways[] = {{"CalibrationBy1ValueSB", "CalibrationBy1ValueMM", "1 value 1", "1 value 0"},
        {"CalibrationBy2ValuesSB", "CalibrationBy2ValuesMM", "2 values 1", "2 values 0"},
        {"CalibrationByScaleSB", "CalibrationByScaleMM", "scale 1 1 1", "scale 0 1 1"}};
    for (const auto &w : ways) {
        SCOPED_TRACE(w.button);
        MSpeedButton *b = button(w.button);
        QAction *i = item(w.item);
        ASSERT_TRUE(b && i);
        b->setEnabled(true);
        front->calls.clear();

        b->click(); // the user's click on the tool form
        EXPECT_TRUE(b->Down());
        EXPECT_TRUE(i->isChecked());
        b->click(); // a group button without all-up stays down: the item decides
        EXPECT_FALSE(i->isChecked());
        EXPECT_FALSE(b->Down());
        i->trigger(); // the item, as the menu "Kalibrieren 1/2" does
        EXPECT_TRUE(i->isChecked());
        EXPECT_TRUE(b->Down());
        main->calibrationWayButtonClicked(QString::fromLatin1(w.button)); // called directly
        EXPECT_FALSE(i->isChecked());
        EXPECT_FALSE(b->Down());
        EXPECT_EQ(front->calls,
            (QStringList {QString::fromLatin1(w.down), QString::fromLatin1(w.up), QString::fromLatin1(w.down),
                QString::fromLatin1(w.up)}));
    }
    EXPECT_FALSE(main->calibrationWayButtonClicked(QStringLiteral("LinieSB")));
    InstallFrontEnd(std::make_unique<twFrontEndClass>());
}

// Grid phase, then the value ways: one value and two values choose the
// reference step; switching two values off keeps orthogonal mode on.
TEST_F(CalibrationWays, ValueWaysStepTheGridPhaseOn)
{
    ASSERT_TRUE(loadPhoto());
    press("MessebeneByGridSB");
    settle();
    clickCorners();
    ASSERT_EQ(step(), A::calActMoveGrid);
    GetSettings()->SetOrthogonalOn(false);

    press("CalibrationBy2ValuesSB");
    // The GUI state of the line step decides what stays pressed; button and
    // item agree.
    EXPECT_EQ(button("CalibrationBy2ValuesSB")->Down(), item("CalibrationBy2ValuesMM")->isChecked());
    EXPECT_EQ(step(), A::calActAddLine1);
    EXPECT_EQ(getControlObject()->Aktion(), vxAktion::actConstruct2);
    EXPECT_TRUE(GetSettings()->GetOrthogonalOn());

    GetSettings()->SetOrthogonalOn(false);
    getFrontEnd()->KalibrierungBy2ValuesClick(false);
    EXPECT_TRUE(GetSettings()->GetOrthogonalOn()) << "orthogonal either way";
    // The reset with lines takes the first line step back to the grid.
    EXPECT_EQ(step(), A::calActMoveGrid);
    EXPECT_FALSE(project()->DrawObj()->GetzeichnenAktiv());
}

TEST_F(CalibrationWays, OneValueAsksForASingleLine)
{
    ASSERT_TRUE(loadPhoto());
    press("MessebeneByGridSB");
    settle();
    clickCorners();
    ASSERT_EQ(step(), A::calActMoveGrid);
    press("CalibrationBy1ValueSB");
    EXPECT_EQ(calibration()->CalibrationByValueMethod, MCalibrationByValue::calBy1Value);
    EXPECT_EQ(step(), A::calActAddOnlyOneLine);
    EXPECT_EQ(button("CalibrationBy1ValueSB")->Down(), item("CalibrationBy1ValueMM")->isChecked());
}

TEST_F(CalibrationWays, ByScaleStartsTheScaleGridWithItsButtonAndItem)
{
    ASSERT_TRUE(loadPhoto());
    MSpeedButton *b = button("CalibrationByScaleSB");
    b->setEnabled(true);
    press("CalibrationByScaleSB");
    EXPECT_EQ(calibration()->CalibrationMethod(), MCalibrationMethod::CalibrationMethodByScale);
    EXPECT_EQ(calibration()->CalibrationByValueMethod, MCalibrationByValue::calByScale);
    EXPECT_NE(step(), A::calActNone);
    EXPECT_TRUE(b->Down());
    EXPECT_TRUE(item("CalibrationByScaleMM")->isChecked());

    // Without both controls the measuring plane by scale presses nothing.
    getFrontEnd()->MessebeneByScaleClick(false, nullptr, nullptr);
    b->setDown(false);
    item("CalibrationByScaleMM")->setChecked(false);
    calibration()->SetCalibrationAction(A::calActNone);
    getControlObject()->SetAction(vxAktion::actSelect);
    getFrontEnd()->MessebeneByScaleClick(true, b, nullptr);
    EXPECT_FALSE(b->Down());
    EXPECT_NE(step(), A::calActNone);
}

} // namespace
