// Switching stretches, refusing new calibrations during a step, rendering
// every visible stretch, the stretch list of the calibration dialogs, a
// picture loaded into a layer, and the main form's mode, border and
// saturation controls following the settings.

#include "engine/control/frontend/FrontEndCalibrationControls.h"

#include "engine/calibration/RenderControlClass.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/helpers/ProjectFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QTemporaryDir>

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
        calibrationCommands().RoomChanged = [this](int now, int old) { roomChanges.append({now, old}); };
    }
    void TearDown() override
    {
        resetCalibrationCommands();
        ProjectFixture::TearDown();
    }
    void name(int room, const QString &text, bool visible = true)
    {
        MStretchParams sp = view(room);
        sp.KalibName = text;
        sp.bVisible = visible;
        project->ZoomObj()->setStretchParam(room, sp);
    }
    RecordingRender *render = nullptr;
    QList<std::pair<int, int>> roomChanges;
};

} // namespace

TEST_F(FrontEndCalibrationTest, StretchIndexIsTakenModuloTheRooms)
{
    makeRooms(3);
    frontEnd->SetKalibrierung(5, true);
    EXPECT_EQ(project->RoomNr(), 2);
    EXPECT_EQ(render->rooms, (QList<int> {2}));
    EXPECT_EQ(SetKalibrierung(3, false), 0);
    EXPECT_EQ(project->RoomNr(), 0);
    EXPECT_EQ(SetKalibrierung(-1, false), 2);
    // The room change is reported as (new, previous).
    EXPECT_EQ(roomChanges, (QList<std::pair<int, int>> {{2, 0}, {0, 2}, {2, 0}}));
}

TEST_F(FrontEndCalibrationTest, TheGUIIsUpdatedOnlyWhenAsked)
{
    struct Recording : FrontEnd
    {
        void Reset() override { ++resets; }
        void updateGUI() override { ++updates; }
        void showProjectChangedState() override { ++shown; }
        int resets = 0, updates = 0, shown = 0;
    };
    FreeFrontEnd();
    auto *front = static_cast<Recording *>(InstallFrontEnd(std::make_unique<Recording>()));
    makeRooms(2);
    front->SetKalibrierung(1, false);
    EXPECT_EQ(front->resets + front->updates, 0);
    EXPECT_EQ(front->shown, 1);
    front->SetKalibrierung(0, true);
    EXPECT_EQ(front->resets, 1);
    EXPECT_EQ(front->updates, 1);
    EXPECT_EQ(front->shown, 2);
}

TEST_F(FrontEndCalibrationTest, NextStretchWrapsAround)
{
    makeRooms(3);
    frontEnd->KalibrierungNextClick();
    EXPECT_EQ(project->RoomNr(), 1);
    project->ActualRoom(2);
    EXPECT_EQ(KalibrierungNextClick(), 0);
    EXPECT_EQ(project->RoomNr(), 0);
}

TEST_F(FrontEndCalibrationTest, StretchListOfTheDialogsHoldsTheVisibleStretches)
{
    makeRooms(3);
    name(0, QStringLiteral("Fassade"));
    name(1, QStringLiteral("Dach"), false);
    name(2, QStringLiteral("Giebel"));
    project->ActualRoom(2);
    QComboBox cb;
    cb.addItem(QStringLiteral("alt"));
    EXPECT_EQ(frontEnd->AssignStretch2Control(&cb), 2);
    ASSERT_EQ(cb.count(), 2);
    EXPECT_EQ(cb.itemText(0), QStringLiteral("Fassade (0)"));
    EXPECT_EQ(cb.itemText(1), QStringLiteral("Giebel (2)"));
    EXPECT_EQ(cb.itemData(1).toInt(), 2);
    EXPECT_EQ(cb.currentIndex(), 1);
    // The current room hidden: nothing selected.
    project->ActualRoom(1);
    EXPECT_EQ(AssignStretch2Control(&cb), 1);
    EXPECT_EQ(cb.currentIndex(), -1);
}

TEST_F(FrontEndCalibrationTest, APictureGoesIntoTheCurrentLayerAtItsOwnSize)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rectified.png"));
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(file));
    TImageEnVect surface;
    QImage start(640, 480, QImage::Format_RGB32);
    start.fill(Qt::white);
    surface.setPicture(start);
    project->setPaintBox(&surface);
    EXPECT_FALSE(frontEnd->AddPictureToLayer(dir.filePath(QStringLiteral("missing.png")), true));
    EXPECT_EQ(surface.picture().size(), QSize(640, 480));
    EXPECT_TRUE(frontEnd->AddPictureToLayer(file, true));
    const imageview::PictureLayer &layer = surface.layer(surface.LayersCurrent());
    EXPECT_EQ(layer.image.size(), QSize(30, 20));
    EXPECT_EQ(layer.displayWidth(), 30);
    EXPECT_EQ(layer.displayHeight(), 20);
    EXPECT_EQ(layer.image.pixelColor(5, 5), QColor(Qt::red));
    // The layers are not left synchronised.
    EXPECT_FALSE(surface.layersSync());
    project->setPaintBox(nullptr);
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
    EXPECT_FALSE(frontEnd->NewCalibration());
    EXPECT_FALSE(frontEnd->CopyCalibration());
    EXPECT_EQ(created, 0);
    EXPECT_EQ(project->RoomCount(), 1);
    EXPECT_FALSE(project->DynamicSettings()->ProjectChanged());
    project->Calibration()->lCalibrationAction = vxCalibrationAction::calActNone;
    EXPECT_TRUE(NewCalibration(create));
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(project->DynamicSettings()->ProjectChanged());
    // The front end's commands: a new stretch with its room; the copy asks
    // for the current picture to be left out.
    EXPECT_TRUE(frontEnd->NewCalibration());
    EXPECT_EQ(project->RoomCount(), 2);
    EXPECT_EQ(project->ZoomObj()->StretchParamsCount(), 2);
    QList<bool> copies;
    calibrationCommands().neueKalibrierungSetzen = [&](bool copy) { copies.append(copy); };
    EXPECT_TRUE(frontEnd->CopyCalibration());
    EXPECT_EQ(copies, QList<bool> {false});
}

// The main form's render controls over a project.
class FrontEndRenderControls : public FrontEndCalibrationTest
{
protected:
    void SetUp() override
    {
        FrontEndCalibrationTest::SetUp();
        form = std::make_unique<TGUIControlForm>();
        tools = std::make_unique<TGUIControlFormOutSourced>();
    }
    void TearDown() override
    {
        tools.reset();
        form.reset();
        FrontEndCalibrationTest::TearDown();
    }
    bool down(const char *name) const { return form->speedButton(QString::fromLatin1(name))->Down(); }
    bool checked(const char *name) const { return form->menuItem(QString::fromLatin1(name))->isChecked(); }
    std::unique_ptr<TGUIControlForm> form;
    std::unique_ptr<TGUIControlFormOutSourced> tools;
};

TEST_F(FrontEndRenderControls, ModeButtonsAndItemsFollowTheSettings)
{
    struct Case
    {
        int mode;
        bool line, colour, presentation;
    };
    for (const Case &c : {Case {0, true, false, false}, Case {3, false, true, false},
             Case {2, false, true, false}, Case {4, false, false, true}}) {
        GetSettings()->RenderMode = c.mode;
        frontEnd->RendermodeControls();
        EXPECT_EQ(down("RenderModeLineSB"), c.line) << c.mode;
        EXPECT_EQ(down("RenderModeTextureSB"), c.colour) << c.mode;
        EXPECT_EQ(down("RenderModePresentationSB"), c.presentation) << c.mode;
        EXPECT_EQ(checked("FillingModeLineMM"), c.line) << c.mode;
        EXPECT_EQ(checked("FillingModeColorMM"), c.colour) << c.mode;
        EXPECT_EQ(checked("FillingModeTextureAAMM"), c.presentation) << c.mode;
        EXPECT_EQ(frontEnd->GetFillingOn(), c.mode != 0) << c.mode;
    }
    // A click on a mode button switches the view, and the controls follow.
    form->clickSpeedButton(QStringLiteral("RenderModePresentationSB"));
    EXPECT_EQ(GetSettings()->RenderMode, 4);
    EXPECT_TRUE(down("RenderModePresentationSB"));
    form->menuItem(QStringLiteral("FillingModeLineMM"))->trigger();
    EXPECT_EQ(GetSettings()->RenderMode, 0);
    EXPECT_TRUE(checked("FillingModeLineMM"));
    EXPECT_FALSE(down("RenderModePresentationSB"));
    // Colour mode again renders the view with the fill switch on.
    render->rooms.clear();
    frontEnd->twFrontEndClass::RenderTextured();
    EXPECT_EQ(GetSettings()->RenderMode, 2);
    EXPECT_TRUE(down("RenderModeTextureSB"));
    EXPECT_TRUE(project->Kartierungsverwaltung()->GetKartierung(30).GDIDisplay.FuellungAn);
    EXPECT_EQ(render->rooms.size(), 1);
    // Not while it is not allowed.
    GetSettings()->RenderMode = 0;
    project->ProjectFrontendVars.RenderTexturedAllowed = false;
    frontEnd->twFrontEndClass::RenderTextured();
    EXPECT_EQ(GetSettings()->RenderMode, 0);
}

TEST_F(FrontEndRenderControls, BorderSwitchAndSaturationControls)
{
    // A user's click toggles the button first.
    form->speedButton(QStringLiteral("transparenteFlaechenmitRahmenSB"))->click();
    EXPECT_TRUE(GetSettings()->getTemporaryInformationValueBool(QStringLiteral("trFlmiRa")));
    EXPECT_TRUE(checked("Umrandungzeichnen1"));
    form->menuItem(QStringLiteral("Umrandungzeichnen1"))->trigger();
    EXPECT_FALSE(down("transparenteFlaechenmitRahmenSB"));
    EXPECT_FALSE(GetSettings()->getTemporaryInformationValueBool(QStringLiteral("trFlmiRa")));
    EXPECT_FALSE(checked("Umrandungzeichnen1"));

    auto popup = [&](const char *name) {
        return tools->findChild<QAction *>(QString::fromLatin1(name))->isChecked();
    };
    for (int perc : {66, 33, 100}) {
        GetSettings()->AlphaChannelPerc = perc;
        frontEnd->setAlphaChannelControls();
        for (int other : {100, 66, 33}) {
            const QByteArray n = QByteArray::number(other);
            EXPECT_EQ(down("BildSaettigung" + n + "SB"), other == perc) << perc << " " << other;
            EXPECT_EQ(checked("BildSaettigung" + n + "MM"), other == perc) << perc << " " << other;
            EXPECT_EQ(popup("Bildsttigung" + n + "PUM"), other == perc) << perc << " " << other;
        }
    }
}

TEST_F(FrontEndRenderControls, ListButtonComesUpAndTheRectangularChoiceIsTheToolForms)
{
    MSpeedButton *sb = form->speedButton(QStringLiteral("RenderModeLineSB"));
    sb->setDown(true);
    QAction item;
    item.setCheckable(true);
    item.setChecked(true);
    frontEnd->KalibrierungListDialogClick(true, sb, &item);
    EXPECT_FALSE(sb->Down());
    EXPECT_FALSE(item.isChecked());
    auto *yes = tools->findChild<QAbstractButton *>(QStringLiteral("LensCorrectionRectangleYesRB"));
    ASSERT_NE(yes, nullptr);
    yes->setChecked(true);
    EXPECT_TRUE(frontEnd->doRectangularLensCorrection());
    tools->findChild<QAbstractButton *>(QStringLiteral("LensCorrectionRectangleNoRB"))->setChecked(true);
    EXPECT_FALSE(frontEnd->doRectangularLensCorrection());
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
