// The front end's command buttons on a running engine: a tool button put
// down and clicked, then presses on the surface, build the button's element.

#include "engine/control/ActionClass.h"
#include "engine/control/ControlObjectX.h"
#include "engine/control/EngineFacade.h"
#include "engine/control/FrontEndClass.h"
#include "engine/control/GUIControlForm.h"
#include "engine/control/GUIControlFormOutSourced.h"
#include "engine/control/SpeedButton.h"
#include "engine/model/GraphicalElement.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ProjectManagementQueries.h"
#include "helpers/FrontEndFixture.h"

#include <QAction>

namespace {

using CommonStructs::MRaumElemente;
using CommonStructs::vxAktion;

class FrontEndCommands : public FrontEndFixture
{
protected:
    void SetUp() override
    {
        FrontEndFixture::SetUp();
        load();
    }
};

TEST_F(FrontEndCommands, PressedLineAndPolygonButtonsBuildTheirElementsFromSurfaceClicks)
{
    MSpeedButton *line = press("LinieSB");
    EXPECT_EQ(front->LastCommandSB(), line);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    // The first press starts the line and is its first point.
    click(40, 40);
    EXPECT_EQ(control->Aktion(), vxAktion::actConstruct2);
    click(200, 120);
    const QList<twGraphicalElement *> lines = elementsOf(MRaumElemente::reLinie);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first()->PointCount(), 2);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);

    press("PolygonFlSB");
    for (const QPoint p : {QPoint(30, 30), QPoint(150, 30), QPoint(150, 150), QPoint(30, 150)})
        click(p.x(), p.y());
    EXPECT_EQ(control->Aktion(), vxAktion::actConstructn);
    key(Qt::Key_Return);
    const QList<twGraphicalElement *> polygons = elementsOf(MRaumElemente::reNeck);
    ASSERT_EQ(polygons.size(), 1);
    EXPECT_GE(polygons.first()->PointCount(), 4);
    EXPECT_EQ(elementsOf(MRaumElemente::reLinie).size(), 1);
}

} // namespace
