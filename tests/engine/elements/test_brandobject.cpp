#include "engine/elements/BrandObject.h"

#include "../model/helpers/ElementXml.h"
#include "helpers/Golden.h"
#include "helpers/TextFixture.h"

#include <gtest/gtest.h>

using CommonStructs::MElementTyp;
using CommonStructs::vxAktion;

namespace {

class Marker : public twBrandObject
{
public:
    using twBrandObject::Elems;
    using twBrandObject::LPoints;
    using twBrandObject::twBrandObject;
};

class BrandObjectTest : public ::testing::Test
{
protected:
    BrandObjectTest()
    {
        view.surface.LFontSizeNormalized = false;
        marker.setKartierungNr(63);
        marker.setText(QStringLiteral("Riss"));
    }

    // A marker with its box centred at (300, 200), read left to right.
    void place(Marker &m, const MPunkt &tip)
    {
        m.setKartierungNr(63);
        m.setText(QStringLiteral("Riss"));
        m.UpdateLast({tip, MPunktXY(300, 200), MPunktXY(400, 200)});
    }

    TextSurface view;
    Marker marker {&view.facade};
};

TEST_F(BrandObjectTest, NinePointsSixEdges)
{
    place(marker, MPunktXY(100, 100));
    ASSERT_EQ(marker.PointCount(), 9);
    ASSERT_EQ(marker.Elems.size(), 6u);
    const twhasTextObject::Box &box = marker.TextBox();
    EXPECT_TRUE(MPunktEquals(marker.LPoints[0].Punkt, MPunktXY(100, 100)));
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_TRUE(
            MPunktEquals(marker.LPoints[std::size_t(2 * corner + 1)].Punkt, box[std::size_t(corner)]));
    EXPECT_TRUE(MPunktEquals(marker.LPoints[2].Punkt, MiddleOf(box[0], box[1])));
    EXPECT_TRUE(MPunktEquals(marker.LPoints[8].Punkt, MiddleOf(box[3], box[0])));
    EXPECT_TRUE(MPunktEquals(marker.Anchor(), MPunktXY(300, 200)));
    const std::vector<std::int32_t> edges[6] = {{0, 8}, {1, 3}, {3, 5}, {5, 7}, {7, 1}, {2, 6}};
    for (int e = 0; e < 6; ++e)
        EXPECT_EQ(marker.Elems[std::size_t(e)].index, edges[e]) << "edge " << e;
    EXPECT_EQ(marker.Elems[0].Typ, MElementTyp::elemLinie);
    EXPECT_EQ(marker.Elems[5].Typ, MElementTyp::elemText);
    EXPECT_EQ(marker.getRaumelementeTyp(), CommonStructs::MRaumElemente::reMarkierungsObjekt);
    EXPECT_EQ(marker.getGroupCard(), 63);
}

TEST_F(BrandObjectTest, LeaderEndsAtTheNearestSideMiddle)
{
    struct Case
    {
        const char *what;
        MPunkt tip;
        int end;
    };
    // The box is wider than high; world y grows upwards, the box's first
    // side is its top.
    const Case cases[] = {
        {"left", MPunktXY(100, 200), 8},
        {"right", MPunktXY(500, 210), 4},
        {"above", MPunktXY(310, 400), 2},
        {"below", MPunktXY(290, 0), 6},
        {"the centre: top and bottom tie, the earlier wins", MPunktXY(300, 200), 2},
    };
    for (const Case &c : cases) {
        Marker m(&view.facade);
        place(m, c.tip);
        EXPECT_EQ(m.LeaderEnd(), c.end) << c.what;
        EXPECT_EQ(m.Elems[0].index, (std::vector<std::int32_t> {0, c.end})) << c.what;
    }
}

TEST_F(BrandObjectTest, ChangedTextKeepsTheBoxCentred)
{
    place(marker, MPunktXY(100, 100));
    const double before = twMathObject::GetDistance(marker.LPoints[1].Punkt, marker.LPoints[3].Punkt);
    marker.setText(QStringLiteral("Riss in der Fassade"));
    marker.UpdateDrawObject(false);
    EXPECT_TRUE(MPunktEquals(marker.Anchor(), MPunktXY(300, 200)));
    const double after = twMathObject::GetDistance(marker.LPoints[1].Punkt, marker.LPoints[3].Punkt);
    EXPECT_NEAR(after, std::round(TestFontWidth(QStringLiteral("Riss in der Fassade"))), 1e-9);
    EXPECT_GT(after, before);
    EXPECT_TRUE(MPunktEquals(marker.LPoints[0].Punkt, MPunktXY(100, 100))) << "the tip stays";

    marker.setText(QStringLiteral("R"));
    marker.UpdateDrawObject(false);
    EXPECT_TRUE(MPunktEquals(marker.Anchor(), MPunktXY(300, 200)));
    EXPECT_LT(twMathObject::GetDistance(marker.LPoints[1].Punkt, marker.LPoints[3].Punkt), before);

    CommonStructs::MText record;
    ASSERT_TRUE(marker.UpdateDrawObject_Text(5, {}, {}, {}, record));
    EXPECT_TRUE(MPunktEquals(record.P, marker.Anchor()));
    EXPECT_TRUE(MPunktEquals(record.p2, marker.LPoints[2].Punkt));
    EXPECT_EQ(record.Text[0], QStringLiteral("R"));
    EXPECT_EQ(record.Steuerung.Owner, &marker);
}

TEST_F(BrandObjectTest, PreviewsOfTheThreeSteps)
{
    MPlaceFormInformation info;
    info.p1 = MPunktXY(100, 100);
    info.p2 = MPunktXY(300, 200);
    twhasTextObject::Polylines paint;

    info.CurrentAction = vxAktion::actSetMarker1;
    marker.getPreview(MPunktXY(100, 100), nullptr, paint, info);
    ASSERT_EQ(paint.size(), 2u) << "the X";
    EXPECT_TRUE(MPunktEquals(marker.Preview_getPreviousPoint(MPunktXY(1, 1), info), MPunktXY(1, 1)));

    info.CurrentAction = vxAktion::actSetMarker2;
    paint.clear();
    marker.getPreview(MPunktXY(250, 150), nullptr, paint, info);
    ASSERT_EQ(paint.size(), 2u) << "the outline and the leader";
    EXPECT_EQ(paint[0].size(), 5u);
    EXPECT_TRUE(MPunktEquals(paint[1][0], info.p1));
    EXPECT_TRUE(MPunktEquals(paint[1][1], MPunktXY(250, 150)));
    EXPECT_TRUE(MPunktEquals(marker.Preview_getPreviousPoint(MPunktXY(1, 1), info), info.p1));

    info.CurrentAction = vxAktion::actSetMarker3;
    paint.clear();
    marker.getPreview(MPunktXY(300, 300), nullptr, paint, info);
    ASSERT_EQ(paint.size(), 2u);
    EXPECT_NEAR(marker.RotationAngle(), 90, 1e-9) << "turned towards the cursor";
    EXPECT_TRUE(MPunktEquals(paint[1][0], info.p2));
    EXPECT_TRUE(MPunktEquals(marker.Preview_getPreviousPoint(MPunktXY(1, 1), info), info.p2));
}

TEST_F(BrandObjectTest, RoundTripMatchesTheGoldenFile)
{
    marker.SetGUID(QUuid(QStringLiteral("{7C9E2B40-1A3D-4F8E-9C21-5B6D7E8F9A0B}")));
    marker.setText2(QStringLiteral("0,3 mm"));
    CommonStructs::MFontStyles italic;
    italic.insert(CommonStructs::MFontStyle::Italic);
    marker.setFontStyle(italic);
    marker.UpdateLast({MPunktXY(100, 100), MPunktXY(300, 200), MPunktXY(400, 300)});
    const QString saved = SavedElement(marker, QStringLiteral("element"));
    EXPECT_EQ(saved.trimmed(), golden("brandobject.xml")) << saved.toStdString();

    Marker loaded(&view.facade);
    ASSERT_TRUE(LoadElement(loaded, saved, QStringLiteral("element")));
    ASSERT_EQ(loaded.PointCount(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(twMathObject::GetDistance(
                        loaded.LPoints[std::size_t(i)].Punkt, marker.LPoints[std::size_t(i)].Punkt),
            0, 1e-9)
            << i;
    EXPECT_NEAR(loaded.RotationAngle(), 45, 1e-9);
    EXPECT_EQ(loaded.Text2(), QStringLiteral("0,3 mm"));
    EXPECT_EQ(loaded.StoredFontStyles(), italic);
    EXPECT_EQ(loaded.LeaderEnd(), marker.LeaderEnd());
}

} // namespace
