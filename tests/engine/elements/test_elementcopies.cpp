// Copies of the element kinds: the geometry comes along, the drawn items do
// not.

#include "engine/elements/ArcObject.h"
#include "engine/elements/ArcRectangleObject.h"
#include "engine/elements/CircleObject.h"
#include "engine/elements/ConstructionLineObject.h"
#include "engine/elements/HalfArcObject.h"
#include "engine/elements/HelpArcObject.h"
#include "engine/elements/ParallelShapeObject.h"
#include "engine/elements/PolygoneObject.h"
#include "engine/elements/QuadrangleObject.h"
#include "engine/elements/RectangleObject.h"
#include "engine/elements/SplineObject.h"
#include "engine/elements/TriangleObject.h"

#include "../view/helpers/DrawFixture.h"

#include <gtest/gtest.h>

#include <functional>

using CommonStructs::MXPunkt;

namespace {

using Make = std::function<std::unique_ptr<twRoomelement>(vxZeichenObjekt_InteractionClass *)>;

template <typename Kind>
Make made(twBase::PointArray points)
{
    return [points](vxZeichenObjekt_InteractionClass *d) {
        auto e = std::make_unique<Kind>(d);
        e->UpdateLast(points);
        return std::unique_ptr<twRoomelement>(std::move(e));
    };
}

int drawnItems(const twGraphicalElement &e)
{
    int n = 0;
    for (const MXElement &entry : e.Elements())
        n += entry.DrawIndex >= 0;
    return n;
}

TEST(ElementCopies, DuplicatesHaveTheGeometryButNoneOfTheDrawnItems)
{
    using P = twBase::PointArray;
    const P corners3 = {MPunktXY(100, 100), MPunktXY(400, 100), MPunktXY(250, 300)};
    const struct
    {
        const char *kind;
        Make make;
    } cases[] = {
        {"line", made<twConstructionLineObject>({MPunktXY(100, 100), MPunktXY(400, 300)})},
        {"polygon",
            made<twPolygoneObject>({MPunktXY(100, 100), MPunktXY(400, 100), MPunktXY(400, 300),
                MPunktXY(100, 300), MPunktXY(100, 100)})},
        {"triangle", made<twTriangleObject>(corners3)},
        {"arc", made<twArcObject>(corners3)},
        {"help arc", made<twHelpArcObject>(corners3)},
        {"half arc", made<twHalfArcObject>(corners3)},
        {"quadrangle",
            made<twQuadrangleObject>(
                {MPunktXY(100, 100), MPunktXY(400, 120), MPunktXY(380, 300), MPunktXY(90, 280)})},
        {"rectangle", made<twRectangleObject>({MPunktXY(100, 100), MPunktXY(400, 300)})},
        {"arc rectangle",
            made<twArcRectangleObject>({MPunktXY(100, 100), MPunktXY(400, 300), MPunktXY(250, 380)})},
        {"circle", made<twCircleObject>({MPunktXY(250, 250), MPunktXY(330, 250)})},
        {"spline", made<twSplineObject>({MPunktXY(100, 100), MPunktXY(250, 300), MPunktXY(400, 120)})},
        {"parallel shape",
            made<twParallelShapeObject>({MPunktXY(100, 100), MPunktXY(300, 100), MPunktXY(500, 160),
                MPunktXY(500, 200), MPunktXY(300, 140), MPunktXY(100, 140)})},
    };
    for (const auto &c : cases) {
        DrawFixture f;
        const std::unique_ptr<twRoomelement> source = c.make(&f.facade);
        source->UpdateDrawObject(true);
        ASSERT_GT(source->PointCount(), 0) << c.kind;
        ASSERT_FALSE(source->Elements().empty()) << c.kind;
        const int sourceDrawn = drawnItems(*source);
        const int onSurface = f.surface.ObjectsCount();
        EXPECT_GT(onSurface, 0) << c.kind;
        {
            std::unique_ptr<twBase> base = source->Duplicate();
            auto *copy = dynamic_cast<twRoomelement *>(base.get());
            ASSERT_NE(copy, nullptr) << c.kind;
            ASSERT_EQ(copy->PointCount(), source->PointCount()) << c.kind;
            for (int i = 0; i < source->PointCount(); ++i) {
                MXPunkt a, b;
                source->GetPoint(i, a);
                copy->GetPoint(i, b);
                EXPECT_TRUE(MPunktEquals(a.Punkt, b.Punkt)) << c.kind << " point " << i;
            }
            ASSERT_EQ(copy->Elements().size(), source->Elements().size()) << c.kind;
            for (std::size_t i = 0; i < source->Elements().size(); ++i) {
                const MXElement &a = source->Elements()[i], &b = copy->Elements()[i];
                EXPECT_EQ(b.Typ, a.Typ) << c.kind << " edge " << i;
                EXPECT_EQ(b.index, a.index) << c.kind << " edge " << i;
                EXPECT_EQ(b.DrawIndex, -1) << c.kind << " edge " << i;
            }
            EXPECT_NEAR(copy->GetBaseArea(), source->GetBaseArea(), 1e-9) << c.kind;
            EXPECT_NEAR(copy->GetBaseCircumference(), source->GetBaseCircumference(), 1e-9) << c.kind;
            // Drawn itself, the copy adds items of its own.
            copy->UpdateDrawObject(true);
            EXPECT_GT(f.surface.ObjectsCount(), onSurface) << c.kind;
        }
        // Deleting the copy takes only its own items.
        EXPECT_EQ(f.surface.ObjectsCount(), onSurface) << c.kind;
        EXPECT_EQ(drawnItems(*source), sourceDrawn) << c.kind;
    }
}

TEST(ElementCopies, AssignOverADrawnElementDropsItsOldItems)
{
    DrawFixture f;
    twTriangleObject source(&f.facade);
    source.UpdateLast({MPunktXY(100, 100), MPunktXY(400, 100), MPunktXY(250, 300)});
    twQuadrangleObject target(&f.facade);
    target.UpdateLast({MPunktXY(500, 100), MPunktXY(800, 100), MPunktXY(800, 300), MPunktXY(500, 300)});
    target.UpdateDrawObject(true);
    ASSERT_GT(f.surface.ObjectsCount(), 0);
    target.Assign(&source);
    // The quadrangle's lines left the surface with its old edges.
    EXPECT_EQ(f.surface.ObjectsCount(), 0);
    EXPECT_EQ(target.PointCount(), 3);
    EXPECT_EQ(target.Elements().size(), source.Elements().size());
    EXPECT_EQ(drawnItems(target), 0);
}

} // namespace
