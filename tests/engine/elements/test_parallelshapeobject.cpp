#include "engine/elements/ParallelShapeObject.h"

#include "../model/helpers/ElementKinds.h"
#include "../model/helpers/ElementXml.h"
#include "engine/elements/MeasuredKinds.h"
#include "engine/model/ElementRegistry.h"
#include "engine/model/ElementStructure.h"
#include "helpers/Golden.h"

#include <gtest/gtest.h>

using CommonStructs::MElementTyp;
using CommonStructs::MWichtung;

namespace {

class Shape : public twParallelShapeObject
{
public:
    using twParallelShapeObject::Elems;
    using twParallelShapeObject::twParallelShapeObject;

    bool hasLine(int a, int b) const
    {
        return std::any_of(Elems.begin(), Elems.end(), [&](const MXElement &e) {
            return e.Typ == MElementTyp::elemLinie && e.index.size() == 2
                && ((e.index[0] == a && e.index[1] == b) || (e.index[0] == b && e.index[1] == a));
        });
    }
    int linesFrom(int a, int b) const
    {
        return int(std::count_if(Elems.begin(), Elems.end(), [&](const MXElement &e) {
            return e.Typ == MElementTyp::elemLinie && e.index == std::vector<std::int32_t> {a, b};
        }));
    }
};

// Line 1 along the x axis, line 2 its parallel at distance 2, reversed.
const std::vector<MPunkt> kBand
    = {MPunktXY(0, 0), MPunktXY(5, 0), MPunktXY(10, 0), MPunktXY(10, 2), MPunktXY(5, 2), MPunktXY(0, 2)};

// An outer square of side 10 and an inner one of side 8, each ring
// repeating its first point, the inner one reversed.
const std::vector<MPunkt> kRing = {MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 10), MPunktXY(0, 10),
    MPunktXY(0, 0), MPunktXY(1, 1), MPunktXY(1, 9), MPunktXY(9, 9), MPunktXY(9, 1), MPunktXY(1, 1)};

class ParallelShapeTest : public ::testing::Test
{
protected:
    ElementEngine engine;
    vxZeichenObjekt_InteractionClass draw;
    Shape shape {&draw};
};

TEST_F(ParallelShapeTest, OpenBandMeasuresAndKeepsOneClosingEdge)
{
    shape.UpdateLast(kBand);
    EXPECT_FALSE(shape.geschlossen());
    EXPECT_TRUE(shape.Closed());
    EXPECT_EQ(shape.KonturPointCount(), 6);
    EXPECT_DOUBLE_EQ(shape.Laenge1(), 10);
    EXPECT_DOUBLE_EQ(shape.Laenge2(), 10);
    EXPECT_DOUBLE_EQ(shape.parallelerAbstand(), 2);
    EXPECT_DOUBLE_EQ(shape.GetBaseCircumference(), 24);
    EXPECT_DOUBLE_EQ(shape.GetBaseArea(), 20);
    EXPECT_DOUBLE_EQ(shape.GetBaseAreaNetto(), 20);
    double length = 0, width = 0, height = -1, circumference = -1;
    EXPECT_TRUE(shape.GetLengths(length, width, height, circumference));
    EXPECT_EQ(length, 10);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(circumference, 0);
    EXPECT_EQ(shape.getRaumelementeTyp(), CommonStructs::MRaumElemente::reParalleleKontur);

    for (int redraw = 0; redraw < 3; ++redraw) {
        shape.UpdateDrawObject(false);
        EXPECT_EQ(shape.linesFrom(5, 0), 1) << redraw;
    }
    EXPECT_TRUE(shape.hasLine(2, 3));
    // The outline comes back closed.
    const twParallelShapeObject::PointArray outline = shape.getBasePoints();
    ASSERT_EQ(outline.size(), 7u);
    EXPECT_TRUE(MPunktEquals(outline.back(), outline.front()));
}

TEST_F(ParallelShapeTest, RingShowsTwoSeparateRingsWithGrossAndNetAreas)
{
    shape.UpdateLast(kRing);
    EXPECT_TRUE(shape.geschlossen());
    EXPECT_EQ(shape.KonturPointCount(), 8);
    EXPECT_DOUBLE_EQ(shape.GetBaseAreaLaenge1(), 100);
    EXPECT_DOUBLE_EQ(shape.GetBaseAreaLaenge2(), 64);
    EXPECT_DOUBLE_EQ(shape.GetBaseAreaBrutto(), 100);
    EXPECT_DOUBLE_EQ(shape.GetBaseArea(), 100);
    EXPECT_DOUBLE_EQ(shape.GetBaseAreaNetto(), 64);
    EXPECT_DOUBLE_EQ(shape.Laenge1(), 40);
    EXPECT_DOUBLE_EQ(shape.Laenge2(), 32);
    ASSERT_TRUE(shape.hasLine(4, 5));
    shape.UpdateDrawObject(false);
    shape.UpdateDrawObject(false);
    EXPECT_FALSE(shape.hasLine(4, 5));
    EXPECT_FALSE(shape.hasLine(9, 0));
    EXPECT_TRUE(shape.hasLine(3, 4));
    EXPECT_TRUE(shape.hasLine(5, 6));
}

TEST_F(ParallelShapeTest, ClearAreaWeighsTheReferringElements)
{
    shape.SetGUID(QUuid::createUuid());
    shape.UpdateLast(kRing);
    twStructure room(QStringLiteral("room"), nullptr);
    engine.setCurrentWorkspace(&room);
    auto hole = std::make_unique<twPolygoneObject>(&draw);
    hole->UpdateLast({MPunktXY(2, 2), MPunktXY(4, 2), MPunktXY(4, 4), MPunktXY(2, 4), MPunktXY(2, 2)});
    hole->SetreferencedElemGUID(shape.GUID());
    twPolygoneObject &window = *hole;
    room.Add(std::move(hole));
    ASSERT_DOUBLE_EQ(window.GetBaseArea(), 4);
    struct Case
    {
        MWichtung weight;
        double clear;
    };
    for (const Case &c : {Case {MWichtung::wichtP50, -2}, Case {MWichtung::wichtStd, -4},
             Case {MWichtung::wicht0, 0}, Case {MWichtung::wichtM100, 4}}) {
        window.SetWichtung(c.weight);
        EXPECT_DOUBLE_EQ(shape.GetClearArea(), c.clear) << int(c.weight);
        EXPECT_DOUBLE_EQ(shape.GetBaseAreaNetto(), 64 + c.clear) << int(c.weight);
    }
    engine.setCurrentWorkspace(nullptr);
    EXPECT_EQ(shape.GetClearArea(), 0);
}

TEST_F(ParallelShapeTest, ShortAndOddOutlines)
{
    shape.UpdateLast({MPunktXY(0, 0), MPunktXY(0, 0)});
    EXPECT_FALSE(shape.geschlossen());
    // Five points: the middle one belongs to line 2.
    Shape odd(&draw);
    odd.UpdateLast({MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 3), MPunktXY(5, 3), MPunktXY(0, 3)});
    EXPECT_DOUBLE_EQ(odd.Laenge1(), 10);
    EXPECT_DOUBLE_EQ(odd.parallelerAbstand(), 3);
    EXPECT_DOUBLE_EQ(odd.Laenge2(), 10);
    Shape none(&draw);
    EXPECT_EQ(none.parallelerAbstand(), 0);
    EXPECT_EQ(none.GetBaseArea(), 0);
}

TEST_F(ParallelShapeTest, StoresItsOutline)
{
    shape.SetGUID(QUuid(QStringLiteral("{0A6A9D36-0F65-4E8C-9D4C-1D2C1B0E7F11}")));
    shape.UpdateLast(kBand);
    const QString saved = SavedElement(shape, QStringLiteral("element"));
    EXPECT_EQ(saved.trimmed(), golden("parallelshape.xml")) << saved.toStdString();
    RegisterMeasuredKinds();
    std::unique_ptr<twBase> made = twElementRegistry::instance().create("parallelshape", &draw);
    auto *loaded = dynamic_cast<twParallelShapeObject *>(made.get());
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(LoadElement(*loaded, saved, QStringLiteral("element")));
    EXPECT_EQ(loaded->PointCount(), 6);
    EXPECT_DOUBLE_EQ(loaded->GetBaseArea(), 20);
    EXPECT_DOUBLE_EQ(loaded->parallelerAbstand(), 2);
    loaded->UpdateDrawObject(false);
    loaded->UpdateDrawObject(false);
    const MXElementArray &edges = loaded->Elements();
    EXPECT_EQ(std::count_if(edges.begin(), edges.end(),
                  [](const MXElement &e) {
                      return e.Typ == MElementTyp::elemLinie && e.index == std::vector<std::int32_t> {5, 0};
                  }),
        1);
    EXPECT_EQ(SavedElement(*loaded, QStringLiteral("element")).trimmed(), saved.trimmed());
}

} // namespace
