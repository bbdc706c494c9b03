// The engine's own window walked through as a user calibrates a photo: a
// rectangle of 400 x 300 cm seen in perspective is loaded, the measuring
// plane is set by four clicks on its corners, two reference lines take 400
// and 300, and what is measured afterwards follows the calibration; the
// project saved and opened again in a fresh folder measures the same.

#include "engine/control/forms/AppMainform.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/files/Settings.h"
#include "engine/model/ActiveList.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/GraphicalElement.h"
#include "engine/view/ZoomObject.h"

#include "helpers/CalibrationWalk.h"
#include "support/TestShots.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using A = vxCalibrationAction;
using CommonStructs::IEVect_vx10Command;

namespace {

class HostWalkthrough : public HostedCalibrationWalkTest
{
protected:
    // A picture point (downward pixels) in world centimetres.
    MPunkt world(const QPointF &picture) const
    {
        MPunkt p = MPunktXY(picture.x(), picture.y() + 0.5);
        project()->ZoomObj()->zoom2global(p);
        return p;
    }
    double distance(const QPointF &a, const QPointF &b) const
    {
        const MPunkt p = world(a), q = world(b);
        return std::hypot(p.x - q.x, p.y - q.y);
    }

    // Grid, "2 Werte", the top edge with 400 and the left edge with 300.
    void calibrate()
    {
        const auto &c = PerspectivePhoto::corners;
        press("MessebeneByGridSB");
        settle();
        clickCorners();
        ASSERT_EQ(step(), A::calActMoveGrid);
        SaveTestShot(*host, QStringLiteral("hostmainform_grid"));
        press("CalibrationBy2ValuesSB");
        settle();
        ASSERT_EQ(step(), A::calActAddLine1);
        answers = {QStringLiteral("400"), QStringLiteral("300")};
        clickAt(c[0]);
        clickAt(c[1]);
        settle();
        ASSERT_EQ(step(), A::calActAddLine2);
        clickAt(c[0]);
        clickAt(c[3]);
        settle();
    }

    void startWithFittedPhoto()
    {
        ASSERT_TRUE(loadPhoto());
        // The whole photo in view, as zooming to the limits shows it: the
        // clicks land at a zoom below 100 %.
        surface()->setZoom(surface()->FitZoom());
        ASSERT_LT(surface()->Zoom(), 100);
    }
    // Whether every selected element is still in the room (not freed).
    bool selectionInRoom() const
    {
        const twActiveList *active = project()->ActiveList();
        const twStructure *room = project()->CurrentWorkspace();
        for (int i = 0; active && i < active->Count(); ++i) {
            bool found = false;
            for (int k = 0; room && k < room->Count() && !found; ++k)
                found = room->GetItem(k) == active->getElement(i);
            if (!found)
                return false;
        }
        return true;
    }
    // Every element of the room: kind, command and points, for comparing
    // before saving and after opening. The hidden crossing points of the
    // value phase are the project's bookkeeping, renewed on loading.
    QStringList roomContents() const
    {
        QStringList rows;
        const twStructure *room = project()->CurrentWorkspace();
        for (int i = 0; room && i < room->Count(); ++i) {
            auto *g = dynamic_cast<twGraphicalElement *>(room->GetItem(i));
            if (!g
                || g->getConstructionCommand()
                    == IEVect_vx10Command::vx10_Programmsteuerung_Hilfslinienschnittpunkt)
                continue;
            QString row = QStringLiteral("%1/%2:")
                              .arg(int(g->getRaumelementeTyp()))
                              .arg(int(g->getConstructionCommand()));
            for (const MPunkt &p : g->getPoints())
                row += QStringLiteral(" %1,%2").arg(p.x, 0, 'f', 2).arg(p.y, 0, 'f', 2);
            rows << row;
        }
        rows.sort();
        return rows;
    }
};

TEST_F(HostWalkthrough, FourCornersAndTwoValuesCalibrateThePhoto)
{
    ASSERT_TRUE(host->firstActivated());
    ASSERT_EQ(host->centralWidget(), main->MainPanel) << "the engine's panel moved into the window";
    ASSERT_TRUE(main->menuItem(QStringLiteral("CalibrationBy2ValuesMM")))
        << "found after the window took the menu";
    startWithFittedPhoto();
    EXPECT_EQ(surface()->picture().size(), PerspectivePhoto::size);

    calibrate();
    EXPECT_TRUE(answers.isEmpty()) << "both values were asked";
    EXPECT_EQ(step(), A::calActNone);
    ASSERT_TRUE(project()->ZoomObj()->IsStretchApplied());
    const MStretchParams &sp = project()->ZoomObj()->currentStretchParams();
    EXPECT_NEAR(sp.OBreite, 400, 4);
    EXPECT_NEAR(sp.OHoehe, 300, 3);

    // The edges that were not drawn measure what the wall is.
    const auto &c = PerspectivePhoto::corners;
    EXPECT_NEAR(distance(c[3], c[2]), 400, 4) << "bottom edge";
    EXPECT_NEAR(distance(c[1], c[2]), 300, 3) << "right edge";
    EXPECT_TRUE(selectionInRoom()) << "the reference lines asked about were freed while selected";
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    SaveTestShot(*host, QStringLiteral("hostmainform_calibrated"));
}

TEST_F(HostWalkthrough, LineAndPolygonMeasureTheWallAndSurviveSaveAndReopen)
{
    startWithFittedPhoto();
    calibrate();
    ASSERT_TRUE(project()->ZoomObj()->IsStretchApplied());
    const auto &c = PerspectivePhoto::corners;

    // The bottom edge, which was never a reference line, and the whole wall.
    twGraphicalElement *line = draw("LinieSB", {c[3], c[2]}, false);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->getRaumelementeTyp(), CommonStructs::MRaumElemente::reLinie);
    EXPECT_NEAR(line->GetLength(), 400, 4);
    twGraphicalElement *polygon = draw("PolygonFlSB", {c[0], c[1], c[2], c[3]}, true);
    ASSERT_TRUE(polygon);
    EXPECT_EQ(polygon->getRaumelementeTyp(), CommonStructs::MRaumElemente::reNeck);
    EXPECT_NEAR(polygon->GetBaseArea() / 10000.0, 12, 0.12) << "m²";
    const double length = line->GetLength(), area = polygon->GetBaseArea();
    const IEVect_vx10Command lineCommand = line->getConstructionCommand();
    const IEVect_vx10Command polygonCommand = polygon->getConstructionCommand();
    // The engine's own surface draws them.
    EXPECT_TRUE(surface()->isVisibleCommand(lineCommand));
    EXPECT_TRUE(surface()->isVisibleCommand(polygonCommand));
    const QStringList contents = roomContents();
    SaveTestShot(*host, QStringLiteral("hostmainform_measured"));

    // Saved in a fresh folder, a new project, and opened again from there.
    QTemporaryDir fresh;
    const QString file = fresh.filePath(QStringLiteral("wand.xml"));
    ASSERT_TRUE(getLoadSaveClass()->SaveProjectAs(file));
    ASSERT_TRUE(QFileInfo::exists(file));
    ASSERT_TRUE(getLoadSaveClass()->CreateEmptyProject());
    ASSERT_FALSE(project()->ZoomObj()->IsStretchApplied());
    ASSERT_TRUE(getLoadSaveClass()->LoadProject(file, false, false));

    EXPECT_EQ(roomContents(), contents);
    ASSERT_TRUE(project()->ZoomObj()->IsStretchApplied());
    EXPECT_DOUBLE_EQ(project()->ZoomObj()->currentStretchParams().OBreite, 400);
    EXPECT_DOUBLE_EQ(project()->ZoomObj()->currentStretchParams().OHoehe, 300);
    const auto measured = [this](CommonStructs::MRaumElemente kind, IEVect_vx10Command command) {
        QList<twGraphicalElement *> found;
        const twStructure *room = project()->CurrentWorkspace();
        for (int i = 0; room && i < room->Count(); ++i)
            if (auto *g = dynamic_cast<twGraphicalElement *>(room->GetItem(i));
                g && g->getRaumelementeTyp() == kind && g->getConstructionCommand() == command)
                found << g;
        return found;
    };
    const auto lines = measured(CommonStructs::MRaumElemente::reLinie, lineCommand);
    const auto polygons = measured(CommonStructs::MRaumElemente::reNeck, polygonCommand);
    ASSERT_EQ(lines.size(), 1);
    ASSERT_EQ(polygons.size(), 1);
    EXPECT_DOUBLE_EQ(lines.first()->GetLength(), length);
    EXPECT_NEAR(polygons.first()->GetBaseArea(), area, area * 1e-9);
    EXPECT_EQ(surface()->picture().size(), PerspectivePhoto::size) << "the photo comes back with the project";
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
}

} // namespace
