#include "engine/model/ExportElement.h"

#include "engine/files/Settings.h"
#include "helpers/ElementKinds.h"

#include <gtest/gtest.h>

using CommonStructs::KZahlenTyp;
using CommonStructs::MEinheit;

namespace {

class StretchEnvironment : public ScriptedEnvironment
{
public:
    bool StretchApplied() const override { return applied; }
    MPunkt GetBildMax() const override { return MPunktXY(800, 600); }
    bool applied = false;
};

class ExportPointTest : public ::testing::Test
{
protected:
    ExportPointTest()
    {
        auto e = std::make_unique<StretchEnvironment>();
        env = e.get();
        InstallElementEnvironment(std::move(e));
        CreateSettings()->SetCurrUnit(KZahlenTyp::ztExport, MEinheit::m);
        draw.ExportOffset = MPunktXY(100, 50);
        draw.ExportScaleFactor = 2;
    }
    ~ExportPointTest() override
    {
        FreeSettings();
        InstallElementEnvironment(nullptr);
    }
    StretchEnvironment *env;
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
        env->applied = c.applied;
        const MPunkt r = element.CalcExportPoint(c.p, c.stretched, c.scale, c.typ);
        EXPECT_NEAR(r.x, c.expected.x, 1e-9) << c.name;
        EXPECT_NEAR(r.y, c.expected.y, 1e-9) << c.name;
        EXPECT_NEAR(r.z, c.expected.z, 1e-9) << c.name;
    }
}
