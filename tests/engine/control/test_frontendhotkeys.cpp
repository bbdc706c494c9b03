// The front end's keyboard on a running engine: the shortcut table row by
// row, the arrow keys, Enter, Space and the keypad zoom keys.

#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/ActionClass.h"
#include "engine/control/ControlObjectX.h"
#include "engine/control/EngineFacade.h"
#include "engine/control/FrontEndClass.h"
#include "engine/control/GUIControlForm.h"
#include "engine/control/GUIControlFormOutSourced.h"
#include "engine/control/SpeedButton.h"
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

    // During a construction the letters belong to the value entry; after
    // Escape a second press of the toggle puts its button up.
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
    key(Qt::Key_Y);
    EXPECT_FALSE(down("PolygonFlSB"));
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
