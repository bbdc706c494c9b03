#include "engine/model/ExportElement.h"

#include "engine/files/Settings.h"
#include "engine/view/ZoomObject.h"
#include "helpers/ElementKinds.h"

#include <gtest/gtest.h>

using CommonStructs::KZahlenTyp;
using CommonStructs::MEinheit;

namespace {

class ExportPointTest : public ::testing::Test
{
protected:
    ExportPointTest()
    {
        engine.settings.SetCurrUnit(KZahlenTyp::ztExport, MEinheit::m);
        auto zoomObject = std::make_unique<twZoomObject>(MPunktXY(800, 600), MPunktXY(800, 600));
        zoom = zoomObject.get();
        engine.project.setZoomObject(std::move(zoomObject));
        zoom->setStretchIndex(zoom->AddEmptyStretchParams());
        draw.ExportScaleFactor = 2;
    }
    // The current stretch view with the offset (100, 50), its transform
    // applied or not.
    void applyStretch(bool applied)
    {
        MStretchParams sp = zoom->StretchParams();
        sp.Offset = MPunktXY(100, 50);
        ClearTransformMatrix(sp);
        if (applied)
            sp.TransformMatrix[0][0] = sp.TransformMatrix[1][1] = sp.TransformMatrix[2][2] = 1;
        zoom->setStretchParams(sp);
    }
    ElementEngine engine;
    twZoomObject *zoom = nullptr;
    vxZeichenObjekt_InteractionClass draw;
    TestKind<twExportElement> element {&draw};
};

} // namespace

TEST_F(ExportPointTest, StretchShiftScaleAndThreeDLines)
{
    struct Case
    {
        const char *name;
        MPunkt p;
        bool stretched;
        bool scale;
        bool applied;
        MExportType typ;
        MPunkt expected;
    };
    const Case cases[] = {
        {"plain", MPunktXYZ(12.5, -3, 0), false, false, false, MExportType::etDXF, MPunktXYZ(12.5, -3, 0)},
        {"plain 3d lines", MPunktXYZ(12.5, -3, 0), false, false, false, MExportType::et3dLines,
            MPunktXYZ(12.5, -3, 1)},
        {"3d lines keep z", MPunktXYZ(1, 2, 0.5), false, false, false, MExportType::et3dLines,
            MPunktXYZ(1, 2, 0.5)},
        // y: 600 - 200 - 1 = 399; then (x - 100) * 2, (399 - 50) * 2.
        {"stretched", MPunktXYZ(300, 200, 7), true, false, false, MExportType::etDXF, MPunktXYZ(400, 698, 7)},
        {"applied stretch", MPunktXYZ(300.0000012, 200, 7), false, false, true, MExportType::etDXF,
            MPunktXYZ(200, 150, 7)},
        {"scaled to metres", MPunktXYZ(250, 100, 30), false, true, false, MExportType::etDXF,
            MPunktXYZ(2.5, 1, 0.3)},
        {"stretched, scaled, 3d lines", MPunktXYZ(300, 200, 0), true, true, false, MExportType::et3dLines,
            MPunktXYZ(4, 6.98, 1)},
    };
    for (const Case &c : cases) {
        applyStretch(c.applied);
        const MPunkt r = element.CalcExportPoint(c.p, c.stretched, c.scale, c.typ);
        EXPECT_NEAR(r.x, c.expected.x, 1e-9) << c.name;
        EXPECT_NEAR(r.y, c.expected.y, 1e-9) << c.name;
        EXPECT_NEAR(r.z, c.expected.z, 1e-9) << c.name;
    }
}
