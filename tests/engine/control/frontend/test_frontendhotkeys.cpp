// The front end's keyboard on a running engine: the shortcut table row by
// row, the arrow keys, Enter, Space and the keypad zoom keys.

#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/startup/EngineFacade.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/elements/PolygoneObject.h"
#include "engine/files/Settings.h"
#include "engine/model/ActiveList.h"
#include "engine/model/CollectedPointList.h"
#include "engine/model/GraphicalElement.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ProjectManagementQueries.h"
#include "engine/view/ZoomObject.h"
#include "helpers/FrontEndFixture.h"

#include <QAction>

namespace {

using CommonStructs::MRaumElemente;
using CommonStructs::vxAktion;

using FrontEndKeys = FrontEndFixture;

TEST(FrontEndShortcutKeys, TheFirstCharacterUpperCasedWithWForF8)
{
    const std::pair<const char *, int> cases[] {{"S_ShortCut", Qt::Key_S}, {"s_ShortCut", Qt::Key_S},
        {"R", Qt::Key_R}, {"1_ShortCut", Qt::Key_1}, {"w_ShortCut", Qt::Key_F8}, {"W_ShortCut", Qt::Key_W},
        {"_ShortCut", 0}, {"\xc3\xa4_ShortCut", 0}, {"", 0}, {"+", 0}};
    for (const auto &[text, key] : cases)
        EXPECT_EQ(twFrontEndClass::shortcutKey(QString::fromUtf8(text)), key) << text;
}

// Each row of the table with the state it leaves; modifier rows win over
// the plain rows of the same letter.
TEST_F(FrontEndKeys, TheShortcutTableRowByRow)
{
    load();
    struct Case
    {
        const char *name;
        int key;
        Qt::KeyboardModifiers mods;
        const char *downAfter; // the tool button down afterwards, if any
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    const Case cases[] {
        {"Y toggles the polygon", Qt::Key_Y, none, "PolygonFlSB"},
        {"R toggles the rectangle", Qt::Key_R, none, "RechteckBy3PointsFlSB"},
        {"K toggles the circle", Qt::Key_K, none, "KreisFlSB"},
        {"B toggles the arc", Qt::Key_B, none, "BogenFlSB"},
        {"S toggles the spline", Qt::Key_S, none, "SplineFlSB"},
        {"H clicks the help line item", Qt::Key_H, none, "KonstruktionslinieSB"},
        {"P clicks the point item", Qt::Key_P, none, "PunktSB"},
        {"L clicks the line item", Qt::Key_L, none, "LinieSB"},
        {"Ctrl+M clicks move", Qt::Key_M, ctrl, "MoveSB"},
        {"Ctrl+R rotates", Qt::Key_R, ctrl, "RotateSB"},
        {"Ctrl+S saves", Qt::Key_S, ctrl, nullptr},
        {"O is taken and does nothing", Qt::Key_O, none, nullptr},
        {"F8 is taken and does nothing", Qt::Key_F8, none, nullptr},
    };
    for (const Case &c : cases) {
        allUp();
        prompt->asked.clear();
        int code = c.key;
        EXPECT_TRUE(front->handleHotkey_normal_Mode(code, c.mods)) << c.name;
        for (MSpeedButton *b : tools->findChildren<MSpeedButton *>())
            EXPECT_EQ(b->Down(), c.downAfter && b->objectName() == QLatin1String(c.downAfter))
                << c.name << ": " << b->objectName().toStdString();
        EXPECT_EQ(askedFile(), c.key == Qt::Key_S && c.mods == ctrl) << c.name;
    }

    // During a construction the letters belong to the value entry; Escape
    // drops the construction and releases the tool, which the toggle
    // takes up again.
    allUp();
    key(Qt::Key_Y);
    ASSERT_TRUE(down("PolygonFlSB"));
    click(30, 30);
    ASSERT_EQ(control->Aktion(), vxAktion::actConstructn);
    key(Qt::Key_R);
    EXPECT_FALSE(down("RechteckBy3PointsFlSB"));
    EXPECT_EQ(control->Aktion(), vxAktion::actConstructn);
    key(Qt::Key_Escape);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    EXPECT_FALSE(down("PolygonFlSB"));
    key(Qt::Key_Y);
    EXPECT_TRUE(down("PolygonFlSB"));
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
}

TEST_F(FrontEndKeys, CtrlAltEOpensTheSettingsAndEAloneIsNotTaken)
{
    load();
    int code = Qt::Key_E;
    EXPECT_FALSE(front->handleHotkey_normal_Mode(code, Qt::NoModifier));
    EXPECT_FALSE(askedSettings());
    key(Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(askedSettings());
}

TEST_F(FrontEndKeys, DeleteRemovesTheSelection)
{
    load();
    twGraphicalElement *polygon = drawPolygon();
    ASSERT_TRUE(polygon);
    allUp();
    project->ActiveList()->Add(polygon);
    key(Qt::Key_Delete);
    EXPECT_TRUE(elementsOf(MRaumElemente::reNeck).isEmpty());
}

TEST_F(FrontEndKeys, ADisabledButtonTakesItsKeyAndStaysUp)
{
    load();
    button("SplineFlSB")->setEnabled(false);
    int code = Qt::Key_S;
    EXPECT_TRUE(front->handleHotkey_normal_Mode(code, Qt::NoModifier));
    EXPECT_FALSE(down("SplineFlSB"));
}

TEST_F(FrontEndKeys, DuringACalibrationOnlyTheCalibrationGetsKeys)
{
    load();
    project->Calibration()->SetCalibrationAction(vxCalibrationAction::calActSetPoint1);
    int code = Qt::Key_Y;
    EXPECT_FALSE(front->handleHotkey_normal_Mode(code, Qt::NoModifier));
    key(Qt::Key_R);
    EXPECT_FALSE(down("PolygonFlSB"));
    EXPECT_FALSE(down("RechteckBy3PointsFlSB"));
    project->Calibration()->SetCalibrationAction(vxCalibrationAction::calActNone);
    key(Qt::Key_R);
    EXPECT_TRUE(down("RechteckBy3PointsFlSB"));
}

TEST_F(FrontEndKeys, AKeyDuringAKeyIsDropped)
{
    load();
    // The polygon's click handler presses another key while Y is handled.
    QObject::connect(button("PolygonFlSB"), &QAbstractButton::clicked, [this] { key(Qt::Key_R); });
    key(Qt::Key_Y);
    EXPECT_TRUE(down("PolygonFlSB"));
    EXPECT_FALSE(down("RechteckBy3PointsFlSB"));
    EXPECT_FALSE(project->ProjectFrontendVars.bHotkeyPressed);
    EXPECT_EQ(front->getLastKeyPressed(), 0);
}

} // namespace

namespace {

// The picture point of an element's first corner.
MPunkt firstPicturePoint(twGraphicalElement *e)
{
    MPunkt p = e->getPoints().at(0);
    getProjectManagement()->ZoomObj()->global2zoom(p);
    return p;
}

// Picks an element by point only while nothing is selected, so that a move
// keeps the whole selection.
struct SelectionKeepingActions : twActionClass
{
    void SelectElementByPoint(const MPunkt &Point) override
    {
        if (!getProjectManagement()->ActiveList()->OneOrMoreElemsActivated())
            twActionClass::SelectElementByPoint(Point);
    }
};

TEST_F(FrontEndKeys, ArrowKeysMoveTheSelectionByTheKeyStep)
{
    InstallActionClass(std::make_unique<SelectionKeepingActions>());
    load(QSize(4000, 3000));
    twGraphicalElement *a = drawPolygon();
    twGraphicalElement *b = drawPolygon();
    ASSERT_TRUE(a && b && a != b);
    allUp();
    project->ActiveList()->Add(a);
    project->ActiveList()->Add(b);
    // The move starts where an element of the selection was clicked.
    project->ProjectVars.ProjectControlVars.LLastElementClickedPoint = a->getPoints().at(0);
    EXPECT_EQ(front->getMoveDistance(false), 4);
    EXPECT_EQ(front->getMoveDistance(true), 40);

    struct Case
    {
        int key;
        Qt::KeyboardModifiers mods;
        double dx, dy;
    };
    const Case cases[] {{Qt::Key_Left, Qt::NoModifier, -4, 0}, {Qt::Key_Left, Qt::ControlModifier, -40, 0},
        {Qt::Key_Right, Qt::NoModifier, 4, 0}, {Qt::Key_Up, Qt::NoModifier, 0, -4},
        {Qt::Key_Down, Qt::ControlModifier, 0, 40}};
    for (const Case &c : cases) {
        const MPunkt beforeA = firstPicturePoint(a), beforeB = firstPicturePoint(b);
        key(c.key, c.mods);
        const MPunkt afterA = firstPicturePoint(a), afterB = firstPicturePoint(b);
        EXPECT_NEAR(afterA.x - beforeA.x, c.dx, 1e-6) << c.key << " " << int(c.mods);
        EXPECT_NEAR(afterA.y - beforeA.y, c.dy, 1e-6) << c.key << " " << int(c.mods);
        EXPECT_NEAR(afterB.x - beforeB.x, c.dx, 1e-6);
        EXPECT_NEAR(afterB.y - beforeB.y, c.dy, 1e-6);
        EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
        EXPECT_FALSE(project->ProjectVars.ProjectControlVars.LKeyMoveLeft);
    }

    // A rectified picture moves by 1 and 5; a fixed step wins over both.
    MStretchParams sp = project->ZoomObj()->currentStretchParams();
    sp.TransformMatrix[0][0] = 1;
    project->ZoomObj()->setStretchParams(sp);
    EXPECT_EQ(front->getMoveDistance(false), 1);
    EXPECT_EQ(front->getMoveDistance(true), 5);
    front->MoveDistance = 7;
    EXPECT_EQ(front->getMoveDistance(true), 7);
    front->MoveDistance = -1;
}

TEST_F(FrontEndKeys, SmallPicturesStepAtLeastOnePixel)
{
    load(QSize(400, 300));
    EXPECT_EQ(front->getMoveDistance(false), 1);
    EXPECT_EQ(front->getMoveDistance(true), 4);
}

TEST_F(FrontEndKeys, WithoutASelectionArrowsScrollAndKeypadKeysZoom)
{
    load(QSize(4000, 3000));
    TImageEnVect *s = project->PaintBox();
    s->setZoom(50);
    s->setViewXY(1000, 1000);
    // 100 screen pixels are 200 picture pixels at 50 %.
    const std::tuple<int, double, double> scrolls[] {{Qt::Key_Left, 800, 1000}, {Qt::Key_Right, 1000, 1000},
        {Qt::Key_Up, 1000, 800}, {Qt::Key_Down, 1000, 1000}};
    for (const auto &[k, x, y] : scrolls) {
        key(k);
        EXPECT_DOUBLE_EQ(s->ViewX(), x) << k;
        EXPECT_DOUBLE_EQ(s->ViewY(), y) << k;
    }
    key(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(s->Zoom(), 60);
    key(Qt::Key_Minus, Qt::KeypadModifier);
    key(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_DOUBLE_EQ(s->Zoom(), 40);
    // The plus of the main keys is no zoom key.
    key(Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(s->Zoom(), 40);
}

TEST_F(FrontEndKeys, EnterRepeatsTheLastCommandUnlessCommandsRepeatThemselves)
{
    load();
    press("RechteckBy3PointsFlSB");
    for (const QPoint p : {QPoint(30, 30), QPoint(150, 30), QPoint(150, 120)})
        click(p.x(), p.y());
    ASSERT_EQ(elementsOf(MRaumElemente::reRechteck).size(), 1);
    ASSERT_EQ(control->Aktion(), vxAktion::actSelect);
    button("RechteckBy3PointsFlSB")->setDown(false);

    key(Qt::Key_Return);
    EXPECT_TRUE(down("RechteckBy3PointsFlSB"));
    click(40, 40);
    EXPECT_EQ(control->Aktion(), vxAktion::actConstruct3);
    key(Qt::Key_Escape);

    allUp();
    GetSettings()->lglobalProgramSettings.repeatCommands = true;
    key(Qt::Key_Return);
    EXPECT_FALSE(down("RechteckBy3PointsFlSB"));
    GetSettings()->lglobalProgramSettings.repeatCommands = false;

    // A forgotten command repeats nothing.
    front->DisableLastCommand();
    key(Qt::Key_Return);
    EXPECT_FALSE(down("RechteckBy3PointsFlSB"));
    EXPECT_FALSE(main->menuItem(QStringLiteral("letztenBefehlwiederholen1"))->isEnabled());
}

TEST_F(FrontEndKeys, SpaceEndsAPolygonOpenOnlyWhereOpenPolygonsAreAllowedAndEnterClosesIt)
{
    load();
    const auto start = [this](const char *name) {
        allUp();
        press(name);
        for (const QPoint p : {QPoint(30, 30), QPoint(150, 30), QPoint(150, 150)})
            click(p.x(), p.y());
    };
    start("PolygonFlSB");
    key(Qt::Key_Space);
    ASSERT_EQ(elementsOf(MRaumElemente::reNeck).size(), 1);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    auto *open = dynamic_cast<twPolygoneObject *>(elementsOf(MRaumElemente::reNeck).last());
    ASSERT_TRUE(open);
    EXPECT_FALSE(open->Closed());

    // A wall polygon is never left open: Space leaves it under construction.
    start("HFWandPolygonSB");
    key(Qt::Key_Space);
    EXPECT_EQ(control->Aktion(), vxAktion::actConstructn);
    EXPECT_EQ(control->getCollectedPointList()->Count(), 3);
    key(Qt::Key_Return);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    ASSERT_EQ(elementsOf(MRaumElemente::reNeck).size(), 2);
    auto *closed = dynamic_cast<twPolygoneObject *>(elementsOf(MRaumElemente::reNeck).last());
    ASSERT_TRUE(closed);
    EXPECT_TRUE(closed->Closed());
}

} // namespace
