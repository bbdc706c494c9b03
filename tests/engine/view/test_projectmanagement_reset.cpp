// A new project frees the old one's drawing in one release: what its
// elements drew leaves the surface, what others hold by ID stays theirs.

#include "../model/helpers/ProjectFixture.h"
#include "helpers/DrawFixture.h"

#include "engine/calibration/CalibrationObject.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/elements/MeasuredKinds.h"
#include "engine/view/ProjectManagement.h"

#include <gtest/gtest.h>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MRaumElemente;

namespace {

twCalibrationObject *placeGrid(twProjectManagementClass *project)
{
    if (!project->Add(MRaumElemente::reCalibration, MFlEigenschaften {}, 2, 2, QString(),
            CommonStructs::MElementKategorie::KatProgrammSteuerung, 0, IEVect_vx10Command::vx10_Kalibrierung))
        return nullptr;
    twAttributObjekt *added = nullptr;
    project->UpdateLast({}, added);
    project->Calibration()->ShowCalibrationArea();
    return project->Calibration()->getCalibrationGrid();
}

// The screen copies snapping looks at.
int screenCopies(DrawFixture &f)
{
    const auto live = [](const auto &list) {
        int n = 0;
        for (int i = 0; i < list.Count(); ++i)
            n += list.get(i) != nullptr;
        return n;
    };
    auto &c = f.facade.fangObjekt();
    return live(c.LScrPunktListe) + live(c.LScrLinienListe) + live(c.LScrBogenliste) + live(c.LScrTextliste)
        + live(c.LScrFlaechenliste) + live(c.LScrBemassungsListe);
}

} // namespace

// The calibration grid with its handles and lines goes with the project;
// the control-point markers the controller drew for it stay until the
// controller deletes them, and a grid placed afterwards draws as before.
TEST(ProjectReset, TheDrawingGoesAndMarkersHeldByOthersStay)
{
    RegisterMeasuredKinds();
    DrawFixture f;
    containertest::ScopedProject project;
    project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(1000, 800), MPunktXY(2000, 1500)));
    project->setDrawObj(&f.facade);

    twCalibrationObject *grid = placeGrid(project.project);
    ASSERT_TRUE(grid);
    ASSERT_GT(grid->getElementCount(), 0);
    const int items = f.facade.Count();
    const int objects = f.surface.ObjectsCount();
    const int copies = screenCopies(f);
    ASSERT_GT(items, 0);
    ASSERT_GT(objects, 0);

    // Markers at control points, held by their IDs as the controller holds
    // them, the element they were drawn for being the grid.
    std::vector<int> markers;
    for (int i = 0; i < 3; ++i) {
        CommonStructs::MZeichenpunkt marker;
        marker.P = MPunktXY(100 + 50 * i, 100);
        marker.Steuerung.Prioritaet = CommonStructs::MPrioritaet::prioAktiv;
        markers.push_back(f.facade.Add(grid, marker));
        ASSERT_NE(f.obj(markers.back()), nullptr);
    }
    ASSERT_EQ(f.surface.ObjectsCount(), objects + 3);

    // The tree goes; a new project would then empty the surface as well.
    project->Reset();
    project->PrepareNewProject();
    EXPECT_EQ(project->Calibration()->getCalibrationGrid(), nullptr);
    EXPECT_EQ(f.facade.Count(), 3);
    EXPECT_EQ(f.surface.ObjectsCount(), 3);
    for (std::size_t i = 0; i < markers.size(); ++i) {
        ASSERT_NE(f.obj(markers[i]), nullptr) << "marker " << i << " keeps its surface object";
        const auto *marker = f.facade.record<CommonStructs::MZeichenpunkt>(markers[i]);
        ASSERT_NE(marker, nullptr);
        EXPECT_DOUBLE_EQ(marker->P.x, 100 + 50 * double(i));
    }
    EXPECT_EQ(screenCopies(f), 3);

    for (int id : markers)
        f.facade.Delete(id);
    EXPECT_EQ(f.facade.Count(), 0);
    EXPECT_EQ(f.surface.ObjectsCount(), 0);

    project->doCreateEmptyProject();
    grid = placeGrid(project.project);
    ASSERT_TRUE(grid);
    EXPECT_EQ(f.facade.Count(), items);
    EXPECT_EQ(f.surface.ObjectsCount(), objects);
    EXPECT_EQ(screenCopies(f), copies) << "snapping sees the new grid as it saw the old";
    project->setDrawObj(nullptr);
}
