#include "engine/model/QueryElement.h"

#include "engine/files/LoadSaveClass.h"
#include "engine/model/ElementStructure.h"
#include "helpers/ElementKinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using CommonStructs::MBogen;
using CommonStructs::MElementTyp;
using CommonStructs::MRaumElemente;
using CommonStructs::MStatus;
using CommonStructs::MWichtung;

namespace {

using Kind = TestKind<twQueryElement>;

class QueryTest : public ::testing::Test
{
protected:
    ElementEngine engine;
    Kind element;

    static void rectangle(Kind &e, double x0, double y0, double x1, double y1)
    {
        e.setPoints({MPunktXY(x0, y0), MPunktXY(x1, y0), MPunktXY(x1, y1), MPunktXY(x0, y1)});
        e.Elems.clear();
        e.setEdgeCount(4);
        e.SetLineEdges(true);
    }
};

} // namespace

TEST_F(QueryTest, BoxesAndDimensions)
{
    double w = 1, h = 1, h2 = 1;
    EXPECT_FALSE(element.GetDimensions(w, h, h2));
    EXPECT_EQ(w + h + h2, 0);
    MPunkt minp, maxp;
    element.getSurrounding(minp, maxp);
    EXPECT_EQ(minp.x, 1.7e308);
    EXPECT_EQ(maxp.y, -1.7e308);

    rectangle(element, 10, -5, 110, 45);
    ASSERT_TRUE(element.GetDimensions(w, h, h2));
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 50);
    EXPECT_EQ(h2, 50);
    element.getSurrounding(minp, maxp);
    EXPECT_EQ(minp.x, 10);
    EXPECT_EQ(maxp.y, 45);

    // A half circle over the top side widens the box by its bulge.
    element.setEdgeCount(5);
    element.SetArcEdge2(4, 2, 3);
    element.GetConstraints(minp, maxp);
    EXPECT_NEAR(maxp.y, 95, 1e-6);
    EXPECT_NEAR(minp.x, 10, 1e-6);
    double dx = 0, dy = 0;
    element.Constraints(dx, dy);
    EXPECT_NEAR(dy, 100, 1e-6);
}

TEST_F(QueryTest, SelectedPointAndEdge)
{
    rectangle(element, 0, 0, 10, 10);
    struct Case
    {
        std::vector<MStatus> states;
        int selected;
        bool onePoint;
        bool equal;
    };
    const MStatus n = MStatus::MSTnone, a = MStatus::MSTactive, m = MStatus::MSTmeasure;
    const Case cases[] = {
        {{n, n, n, n}, -1, false, true},
        {{n, a, n, n}, 1, true, false},
        {{a, n, a, n}, -1, false, false},
        {{n, n, m, n}, -1, true, false},
        {{a, a, a, a}, -1, false, true},
    };
    for (const Case &c : cases) {
        for (std::size_t i = 0; i < 4; ++i) {
            element.LPoints[i].State = c.states[i];
            element.Elems[i].State = c.states[i];
        }
        EXPECT_EQ(element.getSelectedPointIndex(), c.selected);
        EXPECT_EQ(element.getSelectedEdgeIndex(), c.selected);
        EXPECT_EQ(element.aPointSelected(), c.onePoint);
        EXPECT_EQ(element.allPointsequalState(), c.equal);
    }
    Kind empty;
    EXPECT_FALSE(empty.allPointsequalState());
}

TEST_F(QueryTest, InsideTestsAndClosedFigures)
{
    Kind room;
    rectangle(room, 0, 0, 100, 100);
    struct Case
    {
        const char *name;
        double x0, y0, x1, y1;
        bool inside;
        bool fully;
    };
    const Case cases[] = {
        {"within", 10, 10, 20, 20, true, true},
        {"corner over the side", 90, 90, 120, 120, true, false},
        {"crossing without a point inside", -10, 40, 110, 60, true, false},
        {"outside", 200, 200, 300, 300, false, false},
        {"around without a point inside or a crossing", -10, -10, 110, 110, false, false},
    };
    for (const Case &c : cases) {
        rectangle(element, c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(element.isInside(&room), c.inside) << c.name;
        EXPECT_EQ(element.isFullyInside(&room), c.fully) << c.name;
    }
    Kind empty;
    EXPECT_TRUE(empty.isFullyInside(&room));

    EXPECT_TRUE(element.isClosedFigure());
    element.Elems.pop_back();
    EXPECT_FALSE(element.isClosedFigure());
    element.setEdgeCount(4);
    element.SetLineEdge(3, 0, 3);
    EXPECT_TRUE(element.isClosedFigure());

    EXPECT_NEAR(room.mindistanceFromSide(MPunktXY(30, 20)), 20, 1e-9);
    EXPECT_TRUE(room.laysinside(MPunktXY(10, 10), MPunktXY(90, 90), true));
    EXPECT_FALSE(room.laysinside(MPunktXY(10, 10), MPunktXY(190, 90), true));
    EXPECT_TRUE(room.laysinside(MPunktXY(10, 10), MPunktXY(190, 90), false));
}

TEST_F(QueryTest, SharedPointsDistancesAndAngles)
{
    rectangle(element, 0, 0, 30, 40);
    QList<twBase *> list;
    element.AddIfSharedPoint(MPunktXY(30.000001, 40), list);
    element.AddIfSharedPoint(MPunktXY(30, 40), list);
    EXPECT_EQ(list.size(), 1);
    QList<twBase *> none;
    element.AddIfSharedPoint(MPunktXY(30.0001, 40), none);
    EXPECT_TRUE(none.isEmpty());

    EXPECT_EQ(element.DistanceBetween(0, 2), 50);
    EXPECT_NEAR(element.getAngleP0P1(), 0, 1e-12);
    EXPECT_EQ(element.getHeightPointAssociatedPoint(2).y, 40);
}

TEST_F(QueryTest, NetAreasAndVolumesSubtractTheReferringElements)
{
    element.area = 100;
    element.volume = 1000;
    twStructure room(QStringLiteral("room"), nullptr);
    engine.setCurrentWorkspace(&room);
    auto add = [&](double area, double volume, MWichtung weight, const QUuid &reference) -> Kind & {
        auto kind = std::make_unique<Kind>();
        kind->area = area;
        kind->volume = volume;
        kind->SetWichtung(weight);
        kind->SetreferencedElemGUID(reference);
        Kind &ref = *kind;
        room.Add(std::move(kind));
        return ref;
    };
    Kind &window = add(10, 100, MWichtung::wichtP50, element.GUID());
    add(20, 200, MWichtung::wichtStd, element.GUID()); // no code: counts whole
    add(40, 400, MWichtung::wichtP50, QUuid::createUuid()); // refers to another element

    EXPECT_EQ(element.GetBaseAreaNetto(), 70);
    EXPECT_EQ(element.GetClearArea(), 100 - 5 - 20);
    EXPECT_EQ(element.GetClearVolume(), 1000 - 50 - 200);

    window.SetWichtung(MWichtung::wichtM100);
    EXPECT_EQ(element.GetClearArea(), 100 + 10 - 20);
    window.SetWichtung(MWichtung::wicht0);
    EXPECT_EQ(element.GetClearArea(), 80);

    // The referred element is looked up in the owner structure.
    Kind &opening = add(1, 1, MWichtung::wichtStd, window.GUID());
    EXPECT_EQ(opening.getAssignedElem(), &window);
    EXPECT_EQ(window.getAssignedElem(), nullptr) << "its element is not in the room";
    EXPECT_EQ(element.getAssignedElem(), nullptr) << "no owner";
}

TEST_F(QueryTest, MappingAnswers)
{
    element.setKartierungNr(6);
    MKartierungEintrag &mapping = engine.mapping(6);
    mapping.CommonData.RandStaerke = 3;
    mapping.CommonData.Randfarbe = 0x0000FF;
    mapping.GDIDisplay.Fuellfarbe = 0x00FF00;
    mapping.GDIDisplay.Fuellmuster = Qt::Dense4Pattern;
    EXPECT_EQ(element.GetactPen().Width, 3);
    EXPECT_EQ(element.GetactPen().Color, 0x0000FF);
    EXPECT_EQ(element.GetactBrush().Color, 0x00FF00);
    EXPECT_EQ(element.GetactBrush().Style, Qt::Dense4Pattern);
    EXPECT_EQ(element.getGroupCard(), 6);
    EXPECT_EQ(element.get3DColor(), 0x0000FF);

    CommonStructs::MStatusInfo active;
    active.Status = MStatus::MSTactive;
    element.SetState(active);
    EXPECT_EQ(element.GetactBrush().Style, Qt::DiagCrossPattern);
    engine.frontEnd.filling = false;
    EXPECT_EQ(element.GetactBrush().Style, Qt::NoBrush);
    engine.frontEnd.filling = true;
    mapping.CommonData.DisplayMode = MKartierungEintragDisplayMode::TextureView;
    EXPECT_EQ(element.GetactBrush().Style, Qt::NoBrush);
}

TEST_F(QueryTest, MovableKindsAndLoadedMappingNumbers)
{
    element.setKind(MRaumElemente::reKreis);
    EXPECT_FALSE(element.moveable());
    engine.settings.MovableRoomElements = {MRaumElemente::reKreis};
    EXPECT_TRUE(element.moveable());

    twvxLoadSaveClass &loading = *CreateLoadSaveClass();
    struct Case
    {
        const char *version;
        bool current;
        int loaded;
        int expected;
    };
    const Case cases[] = {
        {"2008", false, -5, -5},
        {"2013", false, 7, 7},
        {"2007", false, -5, 4},
        {"2007", false, 5, 4},
        {"2007", true, -5, -5},
    };
    for (const Case &c : cases) {
        loading.LoadVersion = QLatin1String(c.version);
        loading.LoadIsCurrent = c.current;
        EXPECT_EQ(element.getLoadKartierung(c.loaded), c.expected) << c.version << " " << c.loaded;
    }
    FreeLoadSaveClass();
}

TEST_F(QueryTest, CornerMarkersFollowTheirMappingsAndTheBasePoint)
{
    element.setPoints({MPunktXY(10, 20), MPunktXY(30, 20), MPunktXY(30, 40)});
    engine.mapping(17).CommonData.RandStaerke = 3;
    engine.mapping(17).GDIDisplay.Fuellmuster = Qt::Dense2Pattern;
    engine.mapping(9).CommonData.RandStaerke = 2;
    engine.mapping(9).CommonData.Randfarbe = 0x112233;
    engine.mapping(9).GDIDisplay.Fuellfarbe = 0x445566;
    CommonStructs::MParams corner;
    corner.Breite = 9;
    corner.Typ = MRaumElemente::reKreis;
    engine.settings.SetParams(MElementTypes::etCornerPoint, true, corner);
    element.BasePoint = 2;
    BasePointColor = 0xABCDEF;

    struct Case
    {
        int index;
        bool active;
        int mapping;
        CommonStructs::TColor pen;
        int width;
        CommonStructs::TColor fill;
        Qt::BrushStyle style;
    };
    const Case cases[] = {
        {1, true, 17, 0x008000, 3, 0x008000, Qt::Dense2Pattern},
        {1, false, 9, 0x00FFFF, 2, 0x445566, Qt::NoBrush},
        {2, false, 9, 0xABCDEF, 2, 0x445566, Qt::NoBrush},
        {2, true, 17, 0x008000, 3, 0x008000, Qt::Dense2Pattern},
    };
    for (const Case &c : cases) {
        const CommonStructs::MZeichenpunkt zp = element.GetCirclePoint(c.index, c.active);
        EXPECT_EQ(zp.P.x, element.LPoints[std::size_t(c.index)].Punkt.x);
        EXPECT_EQ(zp.Params.Typ, MRaumElemente::reKreis) << "the corner-point parameters";
        EXPECT_EQ(zp.Params.Kartierungsnummer, c.mapping);
        EXPECT_EQ(zp.FlParams.Kartierungsnummer, c.mapping);
        EXPECT_EQ(zp.Params.Farbe, c.pen) << c.index << c.active;
        EXPECT_EQ(zp.Params.Breite, c.width);
        EXPECT_EQ(zp.FlParams.Fuellfarbe, c.fill);
        EXPECT_EQ(zp.FlParams.Stil, c.style);
        EXPECT_EQ(zp.Params.Fuellfarbe, c.active ? 0 : 0x112233);
        EXPECT_TRUE(zp.Steuerung.Fang.contains(CommonStructs::MFangTyp::catEnd));
        EXPECT_FALSE(zp.Params.checkBounds);
    }
    EXPECT_EQ(element.GetCirclePoint(3, true).Params.Kartierungsnummer, 0) << "outside the points";
    BasePointColor = 0x008000;
}

TEST_F(QueryTest, HandlesAroundCornersAndTheCalibrationRectanglesBasePoint)
{
    // Listed from the top right; the sorted order starts at the lowest.
    element.setPoints({MPunktXY(100, 100), MPunktXY(0, 100), MPunktXY(0, 0), MPunktXY(100, 0)});
    element.Setname(QStringLiteral("Kalibrierungsrechteck1"));
    engine.settings.SetLayer(MElementTypes::etBaseForm, true, 7);

    const MBogen active = element.GetCircle(0, true);
    EXPECT_EQ(active.p1.x, 94);
    EXPECT_EQ(active.p2.y, 106);
    EXPECT_EQ(active.p3.x, 94);
    EXPECT_EQ(active.p3.z, 0);
    EXPECT_TRUE(active.Konstant);
    EXPECT_EQ(active.Steuerung.Prioritaet, CommonStructs::MPrioritaet::prioAktiv);
    EXPECT_EQ(active.Steuerung.Layer, 7);
    EXPECT_EQ(active.Steuerung.Owner, &element);
    EXPECT_EQ(element.BasePoint, 2);

    const MBogen plain = element.GetCircle(1, false);
    EXPECT_EQ(plain.p3.z, 1.0);
    EXPECT_EQ(plain.Steuerung.Prioritaet, CommonStructs::MPrioritaet::prioStandard);

    const MBogen base = element.GetCircle(2, false);
    EXPECT_EQ(base.Params.Farbe, BasePointColor);
    EXPECT_EQ(base.p3.x, 0);
    EXPECT_EQ(base.p3.y, 100);
    EXPECT_EQ(base.P4.x, 100);
    EXPECT_EQ(base.P4.z, 0);

    // Another element keeps its base point undetermined.
    Kind other;
    other.setPoints({MPunktXY(100, 100), MPunktXY(0, 100), MPunktXY(0, 0), MPunktXY(100, 0)});
    other.GetCircle(0, true);
    EXPECT_EQ(other.BasePoint, -1);
    // A base point on an element of two corners: the missing ones are zero.
    other.setPoints({MPunktXY(5, 5), MPunktXY(8, 8)});
    other.BasePoint = 0;
    EXPECT_EQ(other.GetCircle(0, false).P4.x, 0);
}

TEST_F(QueryTest, DimensionsOfPointsArcsAndCircles)
{
    struct Case
    {
        const char *name;
        std::vector<MPunkt> points;
        std::function<void(Kind &)> edges;
        bool answer;
        double width, height;
    };
    const auto none = [](Kind &) { };
    const Case cases[] = {
        {"no points", {}, none, false, 0, 0},
        {"one point", {MPunktXY(5, 5)}, none, true, 0, 0},
        {"a line", {MPunktXY(-10, 5), MPunktXY(30, -5)}, none, true, 40, 10},
        {"half circle over 0..100", {MPunktXY(0, 0), MPunktXY(100, 0)},
            [](Kind &k) {
                k.setEdgeCount(1);
                k.SetArcEdge2(0, 0, 1);
            },
            true, 100, 50},
        {"circle over the diameter 0..60", {MPunktXY(0, 0), MPunktXY(60, 0)},
            [](Kind &k) {
                k.setEdgeCount(1);
                k.SetLineEdge(0, 0, 1);
                k.Elems[0].Typ = MElementTyp::elemKreis;
            },
            true, 60, 60},
        {"arc entry on a point that is missing", {MPunktXY(0, 0), MPunktXY(100, 0)},
            [](Kind &k) {
                k.setEdgeCount(1);
                k.SetArcEdge(0, 0, 1, 7);
            },
            true, 100, 0},
    };
    for (const Case &c : cases) {
        Kind k;
        k.setPoints(c.points);
        c.edges(k);
        double w = -1, h = -1, h2 = -1;
        EXPECT_EQ(k.GetDimensions(w, h, h2), c.answer) << c.name;
        EXPECT_NEAR(w, c.width, 1e-6) << c.name;
        EXPECT_NEAR(h, c.height, 1e-6) << c.name;
        EXPECT_EQ(h, h2) << c.name;
    }
}
