#include "engine/elements/LineDimensioning.h"

#include "../model/helpers/ElementXml.h"
#include "engine/elements/ConstructionObject.h"
#include "helpers/Golden.h"
#include "helpers/TextFixture.h"

#include <gtest/gtest.h>

using CommonStructs::MElementTyp;

namespace {

class Dimension : public twLineDimensioning
{
public:
    using twLineDimensioning::Elems;
    using twLineDimensioning::LPoints;
    using twLineDimensioning::twLineDimensioning;

    std::vector<MPunkt> points() const
    {
        std::vector<MPunkt> result;
        for (const auto &p : LPoints)
            result.push_back(p.Punkt);
        return result;
    }
};

class LineDimensioningTest : public ::testing::Test
{
protected:
    LineDimensioningTest()
    {
        view.surface.LFontSizeNormalized = false;
        dim.setKartierungNr(62);
    }

    static void expectPoints(
        const std::vector<MPunkt> &got, const std::vector<MPunkt> &want, const char *what)
    {
        ASSERT_EQ(got.size(), want.size()) << what;
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << what << " point " << i;
            EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << what << " point " << i;
        }
    }

    TextSurface view;
    Dimension dim {&view.facade};
};

TEST_F(LineDimensioningTest, PickedPointsGiveTheDimensionLineInTenCentimetreSteps)
{
    struct Case
    {
        const char *what;
        std::vector<MPunkt> picked;
        bool ctrl;
        std::vector<MPunkt> want;
    };
    const Case cases[] = {
        {"two points", {MPunktXY(0, 0), MPunktXY(100, 0)}, false,
            {MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 10), MPunktXY(0, 10)}},
        {"two points with Ctrl", {MPunktXY(0, 0), MPunktXY(100, 0)}, true,
            {MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 0), MPunktXY(0, 0)}},
        {"27 cm away: the next step", {MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(40, 27)}, false,
            {MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 30), MPunktXY(0, 30)}},
        {"27 cm away with Ctrl: exact", {MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(40, 27)}, true,
            {MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 27), MPunktXY(0, 27)}},
        {"30 cm away stays 30", {MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(40, 30)}, false,
            {MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 30), MPunktXY(0, 30)}},
        {"the third point's side", {MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(40, -12)}, false,
            {MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, -20), MPunktXY(0, -20)}},
        {"coinciding measured points", {MPunktXY(5, 5), MPunktXY(5, 5), MPunktXY(40, 12)}, false,
            {MPunktXY(5, 5), MPunktXY(5, 5), MPunktXY(40, 12), MPunktXY(40, 12)}},
    };
    twConstructionObject &constr = *view.engine.project.Constr();
    for (const Case &c : cases) {
        constr.ConstrInform.CtrlState.clearFrom(0);
        constr.ConstrInform.CtrlState.set(1, c.ctrl);
        Dimension d(&view.facade);
        d.UpdateLast(c.picked);
        expectPoints(d.points(), c.want, c.what);
        for (const MPunkt &p : d.points())
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.what;
    }

    // One point or four change nothing.
    dim.UpdateLast({MPunktXY(0, 0)});
    EXPECT_EQ(dim.PointCount(), 0);
    dim.UpdateLast({MPunktXY(0, 0), MPunktXY(1, 0), MPunktXY(2, 0), MPunktXY(3, 0)});
    EXPECT_EQ(dim.PointCount(), 0);
}

TEST_F(LineDimensioningTest, DimensionEdgeRunsOverPointsOneTwoThreeZero)
{
    dim.UpdateLast({MPunktXY(0, 0), MPunktXY(100, 0)});
    ASSERT_EQ(dim.Elems.size(), 2u);
    EXPECT_EQ(dim.Elems[0].Typ, MElementTyp::elemBemassung);
    EXPECT_EQ(dim.Elems[0].index, (std::vector<std::int32_t> {1, 2, 3, 0}));
    EXPECT_EQ(dim.Elems[1].Typ, MElementTyp::elemText);
    EXPECT_EQ(dim.Elems[1].index, (std::vector<std::int32_t> {0, 1}));
    EXPECT_EQ(dim.getRaumelementeTyp(), CommonStructs::MRaumElemente::reLinienBemassung);
    EXPECT_EQ(dim.getGroupCard(), 62);
}

TEST_F(LineDimensioningTest, TextEdgeNeverHasASurfaceObject)
{
    dim.UpdateLast({MPunktXY(100, 100), MPunktXY(350, 100)});
    dim.UpdateDrawObject(true);
    EXPECT_NE(dim.Elems[0].DrawIndex, -1) << "the dimension line is drawn";
    EXPECT_EQ(dim.Elems[1].DrawIndex, -1);
    CommonStructs::MText record;
    EXPECT_FALSE(dim.UpdateDrawObject_Text(1, {}, {}, {}, record));

    // A handle left from before goes on the next redraw.
    CommonStructs::MText stale;
    stale.P = MPunktXY(10, 10);
    stale.Text = {QStringLiteral("alt"), QString()};
    const int handle = view.facade.Add(&dim, stale);
    ASSERT_NE(handle, -1);
    dim.Elems[1].DrawIndex = handle;
    dim.UpdateDrawObject(false);
    EXPECT_EQ(dim.Elems[1].DrawIndex, -1);
    EXPECT_EQ(view.facade.GetActiveDrawObject()->getPaintBoxID(handle), -1);
}

TEST_F(LineDimensioningTest, TextIsTheLengthWithoutUnit)
{
    dim.UpdateLast({MPunktXY(0, 0), MPunktXY(250, 0)});
    EXPECT_EQ(dim.Text(), QStringLiteral("250.0"));
    EXPECT_TRUE(dim.Text2().isEmpty());
    dim.setText(QStringLiteral("ignored"));
    EXPECT_EQ(dim.Text(), QStringLiteral("250.0"));
    QList<CommonStructs::MAusgabeobjekt> list;
    dim.Utilize(list);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Typ, CommonStructs::MRaumElemente::reLinienBemassung);
    EXPECT_EQ(list[0].Text, QStringLiteral("250.0"));
    EXPECT_EQ(list[0].Umfang, 250);
    EXPECT_EQ(list[0].Breite, 12);
}

TEST_F(LineDimensioningTest, StatusBarShowsTextAndDirection)
{
    dim.UpdateLast({MPunktXY(0, 0), MPunktXY(0, 250)});
    QString text, angle;
    EXPECT_FALSE(DimensionStatusTexts(&dim, text, angle)) << "not yet of the dimension command";
    dim.setConstructionCommand(CommonStructs::IEVect_vx10Command::vx10_Linienbemassung);
    ASSERT_TRUE(DimensionStatusTexts(&dim, text, angle));
    EXPECT_EQ(text, QStringLiteral("250.0"));
    EXPECT_EQ(angle, QStringLiteral("90.00 °"));
    twConstructionLineObject line;
    line.setConstructionCommand(CommonStructs::IEVect_vx10Command::vx10_Linienbemassung);
    EXPECT_FALSE(DimensionStatusTexts(&line, text, angle));
}

TEST_F(LineDimensioningTest, MappingIsAlwaysSolidWithTheDimensionWidth)
{
    MKartierungEintrag &m62 = view.engine.mapping(62);
    m62.CommonData.RandLinienStil = TPenStyle::psDash;
    m62.CommonData.RandStaerke = 3;
    view.engine.mapping(61).CommonData.RandStaerke = 7;
    for (const MKartierungEintrag &k : {dim.getKartierung(), dim.getKartierung2()}) {
        EXPECT_EQ(k.CommonData.RandLinienStil, TPenStyle::psSolid);
        EXPECT_EQ(k.CommonData.RandStaerke, 3) << "mapping 62's, not the line's";
    }
    dim.setLinientypIndex(int(TPenStyle::psDot));
    dim.setStrichstaerkeIndex(5);
    EXPECT_EQ(dim.getKartierung2().CommonData.RandLinienStil, TPenStyle::psSolid);
    EXPECT_EQ(dim.getKartierung2().CommonData.RandStaerke, 5);
}

TEST_F(LineDimensioningTest, ArrowKeysSlideAPointWithItsPartner)
{
    struct Case
    {
        const char *what;
        int n, key;
        std::vector<MPunkt> want;
    };
    // P1 (0, 0), P2 (100, 0), R (100, 10), Q (0, 10); a key step of 5.
    const Case cases[] = {
        {"right on P2", 1, 39, {MPunktXY(0, 0), MPunktXY(105, 0), MPunktXY(105, 10), MPunktXY(0, 10)}},
        {"up on P2", 1, 38, {MPunktXY(0, 0), MPunktXY(105, 0), MPunktXY(105, 10), MPunktXY(0, 10)}},
        {"left on P2", 1, 37, {MPunktXY(0, 0), MPunktXY(95, 0), MPunktXY(95, 10), MPunktXY(0, 10)}},
        {"down on Q", 3, 40, {MPunktXY(-5, 0), MPunktXY(100, 0), MPunktXY(100, 10), MPunktXY(-5, 10)}},
        {"a drag moves one point freely", 2, 0,
            {MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(103, 14), MPunktXY(0, 10)}},
        {"no such point", 4, 39, {MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 10), MPunktXY(0, 10)}},
    };
    for (const Case &c : cases) {
        Dimension d(&view.facade);
        d.UpdateLast({MPunktXY(0, 0), MPunktXY(100, 0)});
        d.MovePoint(c.n, MPunktXY(3, 4), MPunktNull, c.key, false);
        expectPoints(d.points(), c.want, c.what);
    }
}

TEST_F(LineDimensioningTest, NewLengthStretchesBothLinesFromTheirStart)
{
    dim.UpdateLast({MPunktXY(0, 0), MPunktXY(50, 0)});
    dim.NewLength(200);
    expectPoints(dim.points(), {MPunktXY(0, 0), MPunktXY(200, 0), MPunktXY(200, 10), MPunktXY(0, 10)}, "200");

    // No length: nothing to scale.
    Dimension dot(&view.facade);
    dot.UpdateLast({MPunktXY(7, 7), MPunktXY(7, 7), MPunktXY(7, 20)});
    dot.NewLength(200);
    expectPoints(dot.points(), {MPunktXY(7, 7), MPunktXY(7, 7), MPunktXY(7, 20), MPunktXY(7, 20)}, "zero");
}

TEST_F(LineDimensioningTest, TextBoxStartsAtTheEndItReadsFrom)
{
    const double w = std::round(TestFontWidth(QStringLiteral("100.0")));
    // Q left of R: the box starts at Q.
    dim.UpdateLast({MPunktXY(100, 100), MPunktXY(200, 100)});
    dim.UpdateDrawObject(false);
    const twhasTextObject::Box &box = dim.TextBox();
    EXPECT_NEAR(dim.RotationAngle(), 0, 1e-9);
    EXPECT_NEAR(box[0].x, 100, 1e-9);
    EXPECT_NEAR(box[1].x, 100 + w, 1e-9);
    EXPECT_NEAR((box[0].y + box[3].y) / 2, 110, 1e-9) << "centred across the dimension line";
    EXPECT_NEAR(box[0].y - box[3].y, 12, 1e-9);

    // Measured leftwards: Q lies right of R, the box starts at R and the
    // angle is reduced by 180.
    Dimension back(&view.facade);
    back.setKartierungNr(62);
    back.UpdateLast({MPunktXY(200, 100), MPunktXY(100, 100)});
    back.UpdateDrawObject(false);
    const twhasTextObject::Box &b = back.TextBox();
    EXPECT_GT(back.LPoints[3].Punkt.x, back.LPoints[2].Punkt.x);
    EXPECT_NEAR(back.RotationAngle(), 0, 1e-9);
    EXPECT_NEAR(b[0].x, 100, 1e-9);
    EXPECT_NEAR(b[1].x, 100 + w, 1e-9);
    EXPECT_NEAR((b[0].y + b[3].y) / 2, 90, 1e-9);

    // Ends that meet: the box lies on the start point with the text's size.
    Dimension dot(&view.facade);
    dot.setKartierungNr(62);
    dot.UpdateLast({MPunktXY(7, 7), MPunktXY(7, 7), MPunktXY(7, 7)});
    dot.UpdateDrawObject(false);
    const twhasTextObject::Box &d = dot.TextBox();
    EXPECT_NEAR((d[0].x + d[2].x) / 2, 7, 1e-9);
    EXPECT_NEAR((d[0].y + d[2].y) / 2, 7, 1e-9);
    EXPECT_NEAR(d[1].x - d[0].x, std::round(TestFontWidth(QStringLiteral("0.0"))), 1e-9);
}

TEST_F(LineDimensioningTest, RoundTripKeepsExactlyTheFourStoredPoints)
{
    dim.SetGUID(QUuid(QStringLiteral("{0E4D4C2B-3F55-4E0C-8C62-7D1B2A9E4F10}")));
    dim.setStrichstaerkeIndex(2);
    dim.UpdateLast({MPunktXY(100, 100), MPunktXY(200, 200), MPunktXY(100, 180)});
    dim.UpdateDrawObject(false);
    const QString saved = SavedElement(dim, QStringLiteral("element"));
    EXPECT_EQ(saved.trimmed(), golden("linedimensioning.xml")) << saved.toStdString();

    // Stored points that the offset rule would not give: loaded as they are.
    QString odd = saved;
    odd.replace(QStringLiteral("p3=\""), QStringLiteral("p3=\"1;2;0;0\" old3=\""));
    odd.replace(QStringLiteral("p4=\""), QStringLiteral("p4=\"3;4;0;0\" old4=\""));
    Dimension loaded(&view.facade);
    ASSERT_TRUE(LoadElement(loaded, odd, QStringLiteral("element")));
    const std::vector<MPunkt> stored = dim.points();
    expectPoints(loaded.points(), {stored[0], stored[1], MPunktXY(1, 2), MPunktXY(3, 4)}, "loaded");
    ASSERT_EQ(loaded.Elems.size(), 2u);
    EXPECT_EQ(loaded.Elems[0].index, (std::vector<std::int32_t> {1, 2, 3, 0}));
    EXPECT_EQ(loaded.Elems[1].Typ, MElementTyp::elemText);
    EXPECT_EQ(loaded.StrichstaerkeIndex(), 2);

    Dimension again(&view.facade);
    ASSERT_TRUE(LoadElement(again, saved, QStringLiteral("element")));
    again.UpdateDrawObject(false);
    expectPoints(again.points(), stored, "again");
    EXPECT_NEAR(again.RotationAngle(), 45, 1e-9);
    EXPECT_EQ(again.StoredFontSize(), -1);
    EXPECT_EQ(again.FontHeight(), 16);

    // Missing points are the origin.
    Dimension partial(&view.facade);
    ASSERT_TRUE(LoadElement(partial, QStringLiteral("<element p1=\"5;5;0;0\"/>"), QStringLiteral("element")));
    expectPoints(partial.points(), {MPunktXY(5, 5), MPunktNull, MPunktNull, MPunktNull}, "partial");
}

} // namespace
