// Switching stretches, refusing new calibrations during a step, rendering
// every visible stretch, and the mode and saturation buttons.

#include "engine/control/FrontEndCalibrationControls.h"

#include "engine/calibration/RenderControlClass.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/view/helpers/ProjectFixture.h"

using namespace frontendcalibration;
using namespace projecttest;

namespace {

// Records the room current at every full render.
class RecordingRender : public RenderControlClass
{
public:
    void RenderMode_View(twBase *element, bool refresh) override
    {
        if (!element)
            rooms.append(getProjectManagement()->RoomNr());
        RenderControlClass::RenderMode_View(element, refresh);
    }
    QList<int> rooms;
};

class FrontEndCalibrationTest : public ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        auto made = std::make_unique<RecordingRender>();
        render = made.get();
        project->setRenderControl(std::move(made));
    }
    RecordingRender *render = nullptr;
};

} // namespace

TEST_F(FrontEndCalibrationTest, StretchIndexIsTakenModuloTheRooms)
{
    makeRooms(3);
    EXPECT_EQ(SetKalibrierung(5, true), 2);
    EXPECT_EQ(project->RoomNr(), 2);
    EXPECT_EQ(render->rooms, (QList<int> {2}));
    EXPECT_EQ(SetKalibrierung(3, false), 0);
    EXPECT_EQ(project->RoomNr(), 0);
    EXPECT_EQ(SetKalibrierung(-1, false), 2);
}

TEST_F(FrontEndCalibrationTest, RenderAllCalibrationsRendersVisibleRoomsAndReturns)
{
    makeRooms(3);
    // The middle stretch is hidden.
    MStretchParams hidden = view(1);
    hidden.bVisible = false;
    project->ZoomObj()->setStretchParam(1, hidden);
    project->ActualRoom(1);
    render->rooms.clear();
    RenderAllCalibrations();
    EXPECT_EQ(render->rooms, (QList<int> {0, 2}));
    EXPECT_EQ(project->RoomNr(), 1);
}

TEST_F(FrontEndCalibrationTest, AllCalibrationsApplyTheFillSwitchOfTheMode)
{
    GetSettings()->RenderMode = 0;
    RenderAllCalibrations();
    EXPECT_FALSE(project->Kartierungsverwaltung()->GetKartierung(30).GDIDisplay.FuellungAn);
    GetSettings()->RenderMode = 3;
    RenderAllCalibrations();
    EXPECT_TRUE(project->Kartierungsverwaltung()->GetKartierung(30).GDIDisplay.FuellungAn);
    // One room: the view itself is rendered.
    EXPECT_EQ(render->rooms.size(), 2);
}

TEST_F(FrontEndCalibrationTest, NoNewCalibrationDuringAStep)
{
    int created = 0;
    auto create = [&] { ++created; };
    project->DynamicSettings()->SetProjectChanged(false);
    project->Calibration()->lCalibrationAction = vxCalibrationAction::calActSetPoint2;
    EXPECT_FALSE(NewCalibration(create));
    EXPECT_EQ(created, 0);
    EXPECT_FALSE(project->DynamicSettings()->ProjectChanged());
    project->Calibration()->lCalibrationAction = vxCalibrationAction::calActNone;
    EXPECT_TRUE(NewCalibration(create));
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(project->DynamicSettings()->ProjectChanged());
}

TEST(FrontEndCalibrationButtons, ModeAndSaturationButtonsFollowTheSettings)
{
    EXPECT_EQ(renderModeButtons(0), (RenderModeButtons {true, false, false}));
    EXPECT_EQ(renderModeButtons(2), (RenderModeButtons {false, true, false}));
    EXPECT_EQ(renderModeButtons(3), (RenderModeButtons {false, true, false}));
    EXPECT_EQ(renderModeButtons(4), (RenderModeButtons {false, false, true}));
    for (int perc : {100, 66, 33})
        EXPECT_EQ(alphaChannelButton(perc), perc);
    EXPECT_EQ(alphaChannelButton(50), 0);
}
