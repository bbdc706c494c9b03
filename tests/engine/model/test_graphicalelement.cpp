#include "engine/model/GraphicalElement.h"

#include "engine/model/RoomElement.h"
#include "engine/view/DrawObject.h"
#include "helpers/ElementKinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using CommonStructs::MBemassung;
using CommonStructs::MBogen;
using CommonStructs::MElementTyp;
using CommonStructs::MFlaeche;
using CommonStructs::MLinie;
using CommonStructs::MRaumElemente;
using CommonStructs::MStatus;
using CommonStructs::MStatusInfo;
using CommonStructs::MText;

namespace {

using Kind = TestKind<twGraphicalElement>;

class GraphicalTest : public ::testing::Test
{
protected:
    vxZeichenObjekt_InteractionClass draw;
    ElementEngine engine;
    Kind element {&draw};

    void square()
    {
        element.setPoints({MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 50), MPunktXY(0, 50)});
    }
    const MXElement &edge(int i) const { return element.Elements().at(std::size_t(i)); }
};

std::vector<std::vector<int>> indexLists(const twGraphicalElement &e)
{
    std::vector<std::vector<int>> lists;
    for (const MXElement &entry : e.Elements())
        lists.emplace_back(entry.index.begin(), entry.index.end());
    return lists;
}

} // namespace

TEST_F(GraphicalTest, SetLineEdgesJoinsConsecutivePointsAndClosesFromThree)
{
    struct Case
    {
        int points;
        bool closed;
        int edges;
        std::vector<std::vector<int>> expected;
    };
    const Case cases[] = {
        {1, true, 1, {{}}},
        {2, true, 2, {{0, 1}, {}}},
        {2, false, 1, {{0, 1}}},
        {3, false, 2, {{0, 1}, {1, 2}}},
        {3, true, 3, {{0, 1}, {1, 2}, {2, 0}}},
        {4, true, 4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}},
    };
    for (const Case &c : cases) {
        std::vector<MPunkt> points;
        for (int i = 0; i < c.points; ++i)
            points.push_back(MPunktXY(i, i * i));
        element.setPoints(points);
        element.Elems.clear();
        element.setEdgeCount(c.edges);
        element.SetLineEdges(c.closed);
        EXPECT_EQ(indexLists(element), c.expected) << c.points << " points, closed " << c.closed;
    }
}

TEST_F(GraphicalTest, EdgeWritersStoreFreshEntriesAndRejectPositionsOutsideTheList)
{
    square();
    element.setEdgeCount(4);
    element.Elems[0].DrawIndex = 9;
    element.Elems[0].State = MStatus::MSTactive;
    element.SetArcEdge(0, 0, 1, 2);
    EXPECT_EQ(edge(0).Typ, MElementTyp::elemBogen);
    EXPECT_EQ(edge(0).DrawIndex, -1);
    EXPECT_EQ(edge(0).State, MStatus::MSTnone);

    element.SetSpecializedAreaEdge(1, 0, 3, 12);
    EXPECT_EQ(edge(1).Typ, MElementTyp::elemFlaeche);
    EXPECT_EQ(std::vector<int>(edge(1).index.begin(), edge(1).index.end()), (std::vector<int> {0, 1, 2, 3}));
    EXPECT_TRUE(edge(1).specialized);
    EXPECT_EQ(edge(1).Kart, 12);

    // Two points make no area: what was there stays.
    element.SetTextEdge(2, 0, 1);
    element.SetAreaEdge(2, 0, 1);
    EXPECT_EQ(edge(2).Typ, MElementTyp::elemText);

    element.SetDimensionEdge(3, 0, 1, 2, 3);
    EXPECT_EQ(edge(3).Typ, MElementTyp::elemBemassung);

    EXPECT_THROW(element.SetLineEdge(4, 0, 1), std::out_of_range);
    EXPECT_THROW(element.SetAreaEdge(-1, 0, 3), std::out_of_range);
}

TEST_F(GraphicalTest, GetPointOutsideTheListGivesTheZeroPositionOnly)
{
    square();
    for (int index : {-1, 4}) {
        CommonStructs::MXPunkt p;
        p.Punkt = MPunktXY(7, 7);
        p.Text = QStringLiteral("kept");
        p.obereHoehe = 3;
        element.GetPoint(index, p);
        EXPECT_EQ(p.Punkt.x, 0);
        EXPECT_EQ(p.Punkt.y, 0);
        EXPECT_EQ(p.Text, QStringLiteral("kept"));
        EXPECT_EQ(p.obereHoehe, 3);
    }
    CommonStructs::MXPunkt p;
    p.Punkt = MPunktXY(5, 5);
    element.SetPoint(4, p);
    element.SetPoint(1, p);
    EXPECT_EQ(element.PointCount(), 4);
    element.GetPoint(1, p);
    EXPECT_EQ(p.Punkt.x, 5);
}

TEST_F(GraphicalTest, LinesAndDimensionsAreAddedOnceThenChangedInPlace)
{
    square();
    element.setEdgeCount(2);
    element.SetLineEdge(0, 0, 2);
    element.Elems[0].boundingline = true;
    element.SetDimensionEdge(1, 0, 1, 2, 3);
    element.DrawAdd(0, MLinienStatus::mlsAktiv, true);
    element.DrawAdd(1, MLinienStatus::mlsAktiv, true);

    ASSERT_EQ(draw.Count(), 2);
    const MLinie *line = draw.record<MLinie>(edge(0).DrawIndex);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->p2.x, 100);
    EXPECT_EQ(line->MidPoint.y, 25);
    EXPECT_TRUE(line->boundingline);
    EXPECT_EQ(line->Steuerung.Owner, &element);
    EXPECT_EQ(line->Steuerung.Layer, 3);
    EXPECT_EQ(line->Params.Farbe, 0x0000FF);
    const MBemassung *dim = draw.record<MBemassung>(edge(1).DrawIndex);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->P4.y, 50);

    const int id = edge(0).DrawIndex;
    element.DrawAdd(0, MLinienStatus::mlsInaktiv, true);
    EXPECT_EQ(edge(0).DrawIndex, id);
    EXPECT_EQ(draw.Count(), 2);
    EXPECT_EQ(draw.item(id)->Changes, 1);
    EXPECT_EQ(draw.item(id)->Status, MLinienStatus::mlsInaktiv);
    EXPECT_EQ(draw.item(id)->AppearanceChanged, element.AppearanceChanged());
}

TEST_F(GraphicalTest, ArcsFollowTheirIndexCount)
{
    element.setPoints({MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(50, 50), MPunktXYZ(7, 8, 9), MPunktXY(1, 1)});
    element.setEdgeCount(5);
    element.SetArcEdge2(0, 0, 1);
    element.SetArcEdge(1, 0, 1, 2);
    element.Elems[2].Typ = MElementTyp::elemBogen;
    element.Elems[2].index = {0, 1, 2, 3};
    element.Elems[3].Typ = MElementTyp::elemBogen;
    element.Elems[3].index = {0, 1, 2, 3, 4};
    element.Elems[4].Typ = MElementTyp::elemKreis;
    element.Elems[4].index = {0, 1};
    for (int i = 0; i < 5; ++i)
        element.DrawAdd(i, MLinienStatus::mlsAktiv, true);

    // Two indices: the half circle over 0..1, its centre their middle.
    const MBogen *half = draw.record<MBogen>(edge(0).DrawIndex);
    ASSERT_NE(half, nullptr);
    EXPECT_NEAR(half->MP.x, 50, 1e-9);
    EXPECT_NEAR(half->MP.y, 0, 1e-9);
    // Three indices: through the three points.
    const MBogen *three = draw.record<MBogen>(edge(1).DrawIndex);
    EXPECT_NEAR(three->MP.x, 50, 1e-9);
    EXPECT_NEAR(three->MP.y, 0, 1e-9);
    // Four: the positions as they are.
    const MBogen *four = draw.record<MBogen>(edge(2).DrawIndex);
    EXPECT_EQ(four->P4.z, 9);
    EXPECT_EQ(four->p3.y, 50);
    // Five: an empty arc, but drawn.
    const MBogen *five = draw.record<MBogen>(edge(3).DrawIndex);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->p2.x, 0);
    EXPECT_EQ(five->MP.x, 0);
    // A circle over the diameter 0..1.
    const MBogen *circle = draw.record<MBogen>(edge(4).DrawIndex);
    EXPECT_EQ(circle->p1.x, 0);
    EXPECT_EQ(circle->p1.y, -50);
    EXPECT_EQ(circle->p2.y, 50);
    EXPECT_EQ(circle->P4.x, 100);
    EXPECT_EQ(circle->P4.z, 1.0);
    EXPECT_EQ(circle->MP.x, 50);
    // mitGrundLinie from the parameters for an ordinary kind.
    EXPECT_TRUE(circle->mitGrundLinie);
    EXPECT_FALSE(circle->Hilfsbogen);
}

TEST_F(GraphicalTest, ArcKindsDecideBaseLineAndHelperArc)
{
    element.setPoints({MPunktXY(0, 0), MPunktXY(100, 0)});
    element.setEdgeCount(1);
    element.SetArcEdge2(0, 0, 1);
    struct Case
    {
        MRaumElemente kind;
        bool baseLine;
        bool helper;
    };
    for (const Case &c : {Case {MRaumElemente::reBogen, true, false}, Case {MRaumElemente::reKreis, false, false},
             Case {MRaumElemente::reTuer, false, false}, Case {MRaumElemente::reHBogen, false, true}}) {
        element.setKind(c.kind);
        element.DrawAdd(0, MLinienStatus::mlsAktiv, true);
        const MBogen *arc = draw.record<MBogen>(edge(0).DrawIndex);
        EXPECT_EQ(arc->mitGrundLinie, c.baseLine) << int(c.kind);
        EXPECT_EQ(arc->Hilfsbogen, c.helper) << int(c.kind);
        EXPECT_EQ(arc->FlParams.Stil, Qt::SolidPattern);
    }

    // Inside a room-element container that has a bitmap, arcs are not filled.
    struct Container : twRoomelement
    {
        bool isRoomElementContainer() const override { return container; }
        bool container = true;
    } owner;
    QImage picture(2, 2, QImage::Format_RGB888);
    picture.fill(Qt::white);
    element.setOwner(&owner);
    element.DrawAdd(0, MLinienStatus::mlsAktiv, true);
    EXPECT_EQ(draw.record<MBogen>(edge(0).DrawIndex)->FlParams.Stil, Qt::SolidPattern) << "no bitmap";
    owner.xsetBitmap(&picture, QString(), TPixelFormat::pf24bit, 0, false, 0, false, false);
    element.DrawAdd(0, MLinienStatus::mlsAktiv, true);
    EXPECT_EQ(draw.record<MBogen>(edge(0).DrawIndex)->FlParams.Stil, Qt::NoBrush);
    owner.container = false;
    element.DrawAdd(0, MLinienStatus::mlsAktiv, true);
    EXPECT_EQ(draw.record<MBogen>(edge(0).DrawIndex)->FlParams.Stil, Qt::SolidPattern) << "no container";
    element.setOwner(nullptr);
}

TEST_F(GraphicalTest, SpecializedAreasUseTheirMappingOnlyWhenTheyHaveOne)
{
    square();
    element.setKartierungNr(4);
    element.setEdgeCount(3);
    element.SetAreaEdge(0, 0, 3);
    element.SetSpecializedAreaEdge(1, 0, 3, 11);
    element.SetSpecializedAreaEdge(2, 0, 3, -1);
    for (int i = 0; i < 3; ++i)
        element.DrawAdd(i, MLinienStatus::mlsAktiv, true);

    const MFlaeche *plain = draw.record<MFlaeche>(edge(0).DrawIndex);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->AnzahlEcken, 4);
    EXPECT_EQ(plain->Ecken[2].x, 100);
    EXPECT_EQ(plain->FlParams.Kartierungsnummer, 4);
    EXPECT_EQ(plain->FlParams.Abzug.Typ, CommonStructs::MSurfaceTypeTyp::FlAbzug_global);
    EXPECT_TRUE(plain->Steuerung.Fang.contains(CommonStructs::MFangTyp::catEnd));
    EXPECT_EQ(plain->Steuerung.Owner, &element);

    const MFlaeche *special = draw.record<MFlaeche>(edge(1).DrawIndex);
    EXPECT_EQ(special->FlParams.Kartierungsnummer, 11);
    EXPECT_EQ(special->FlParams.Abzug.Typ, CommonStructs::MSurfaceTypeTyp::FlNormal);
    EXPECT_EQ(element.getKartierungNr(), 4);

    const MFlaeche *own = draw.record<MFlaeche>(edge(2).DrawIndex);
    EXPECT_EQ(own->FlParams.Kartierungsnummer, 4);
    EXPECT_EQ(own->FlParams.Abzug.Typ, CommonStructs::MSurfaceTypeTyp::FlAbzug_global);
}

TEST_F(GraphicalTest, PointsThatAreNoNumbersNeverReachTheDrawing)
{
    square();
    element.setEdgeCount(2);
    element.SetLineEdge(0, 0, 1);
    element.SetAreaEdge(1, 0, 3);
    element.DrawAdd(0, MLinienStatus::mlsAktiv, true);
    element.DrawAdd(1, MLinienStatus::mlsAktiv, true);
    ASSERT_EQ(draw.Count(), 2);

    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        element.LPoints[1].Punkt.x = bad;
        element.DrawAdd(0, MLinienStatus::mlsAktiv, true);
        element.DrawAdd(1, MLinienStatus::mlsAktiv, true);
        EXPECT_EQ(edge(0).DrawIndex, -1);
        EXPECT_EQ(edge(1).DrawIndex, -1);
        EXPECT_EQ(draw.Count(), 0);
    }
    element.LPoints[1].Punkt.x = 100;
    element.DrawAdd(0, MLinienStatus::mlsAktiv, true);
    EXPECT_GE(edge(0).DrawIndex, 0);
}

TEST_F(GraphicalTest, TextIsDrawnOnlyWhenEverySwitchAllowsIt)
{
    square();
    element.setKartierungNr(2);
    engine.mapping(2).CommonData.Textdarstellung = true;
    engine.mapping(2).CommonData.FontSize = 24;
    element.setEdgeCount(1);
    element.SetTextEdge(0, 0, 1);

    element.DrawAdd(0, MLinienStatus::mlsAktiv, true);
    const MText *text = draw.record<MText>(edge(0).DrawIndex);
    ASSERT_NE(text, nullptr);
    // The project gives no text yet: both lines empty.
    EXPECT_EQ(text->Text[0], QString());
    EXPECT_EQ(text->Text[1], QString());
    EXPECT_EQ(text->P.x, 0);
    EXPECT_EQ(text->p2.x, 100);
    EXPECT_EQ(text->Schrift.Ausrichtung, CommonStructs::MAlignment::Left);
    EXPECT_EQ(text->Schrift.name, QStringLiteral("Arial"));
    EXPECT_EQ(text->Schrift.Groesse, 24);
    EXPECT_EQ(text->Farbe, 0x0000FF);
    EXPECT_EQ(text->Steuerung.Prioritaet, CommonStructs::MPrioritaet::prioAktiv);
    EXPECT_EQ(draw.Count(), 1);

    struct Switch
    {
        const char *name;
        std::function<void(bool)> set;
    };
    const Switch switches[] = {
        {"main window", [&](bool v) { engine.control.MainWindowInitialized = v; }},
        {"flag x", [&](bool v) {
             if (v)
                 element.deleteTemporaryInformationValue(QStringLiteral("x"));
             else
                 element.setTemporaryInformationValue(QStringLiteral("x"), QStringLiteral("5"));
         }},
        {"mapping text", [&](bool v) { engine.mapping(2).CommonData.Textdarstellung = v; }},
    };
    for (const Switch &s : switches) {
        s.set(false);
        element.DrawAdd(0, MLinienStatus::mlsAktiv, true);
        EXPECT_EQ(edge(0).DrawIndex, -1) << s.name;
        EXPECT_EQ(draw.Count(), 0) << s.name;
        s.set(true);
        element.DrawAdd(0, MLinienStatus::mlsAktiv, true);
        EXPECT_GE(edge(0).DrawIndex, 0) << s.name;
        EXPECT_EQ(draw.Count(), 1) << s.name;
    }

    // The second mapping decides when it differs and is set.
    element.setKartierung2Nr(3);
    element.DrawAdd(0, MLinienStatus::mlsAktiv, true);
    EXPECT_EQ(edge(0).DrawIndex, -1);

    // An empty index list draws nothing.
    element.setKartierung2Nr(-1);
    element.Elems[0].index.clear();
    MText none;
    EXPECT_FALSE(element.UpdateDrawObject_Text(0, {}, {}, {}, none));
}

TEST_F(GraphicalTest, TextFlagsXAndY)
{
    struct Case
    {
        const char *x;
        const char *y;
        bool allowed;
    };
    // A flag that is no integer hides the text instead of failing the redraw.
    const Case cases[] = {{nullptr, nullptr, true}, {"0", nullptr, false}, {"0", "0", true}, {"5", "0", false},
        {"0", "3", false}, {"links", "0", false}};
    engine.mapping(2).CommonData.Textdarstellung = true;
    for (const Case &c : cases) {
        Kind e {&draw};
        e.setKartierungNr(2);
        e.setPoints({MPunktXY(0, 0), MPunktXY(10, 0)});
        e.setEdgeCount(1);
        e.SetTextEdge(0, 0, 1);
        if (c.x)
            e.setTemporaryInformationValue(QStringLiteral("x"), QLatin1String(c.x));
        if (c.y)
            e.setTemporaryInformationValue(QStringLiteral("y"), QLatin1String(c.y));
        e.DrawAdd(0, MLinienStatus::mlsAktiv, true);
        EXPECT_EQ(e.Elements()[0].DrawIndex >= 0, c.allowed) << (c.x ? c.x : "-") << (c.y ? c.y : "-");
    }
}

TEST_F(GraphicalTest, TextAnchorOverTheBoxAndNoAddAtOnceWithoutText)
{
    square();
    element.setKartierungNr(2);
    engine.mapping(2).CommonData.Textdarstellung = true;
    element.setEdgeCount(1);
    element.SetTextEdge(0, 7, 8);
    element.SetAppearanceChanged(true);
    MText text;
    ASSERT_TRUE(element.UpdateDrawObject_Text(0, {}, {}, {}, text));
    // No text for the element: nothing is added at once.
    EXPECT_EQ(text.Text[0], QString());
    EXPECT_EQ(edge(0).DrawIndex, -1);
    // index[0] is no point: the anchor is centred over the box.
    EXPECT_EQ(text.Schrift.Ausrichtung, CommonStructs::MAlignment::Center);
}

TEST_F(GraphicalTest, ReplacingTheEdgeListDeletesTheDrawnItems)
{
    square();
    element.setEdgeCount(4);
    element.SetLineEdges(true);
    for (int i = 0; i < 4; ++i)
        element.DrawAdd(i, MLinienStatus::mlsAktiv, true);
    ASSERT_EQ(draw.Count(), 4);
    const int first = edge(0).DrawIndex;
    const int last = edge(3).DrawIndex;

    element.BringToFront();
    EXPECT_EQ(draw.drawingOrder().back(), last);
    element.MoveToBack();
    EXPECT_EQ(draw.drawingOrder().front(), last);
    draw.MoveToFront(first);
    EXPECT_EQ(draw.drawingOrder().back(), first);

    MXElementArray copy = element.Elements();
    copy.pop_back();
    element.SetElementInformation(copy);
    EXPECT_EQ(draw.Count(), 0);
    ASSERT_EQ(element.Elements().size(), 3u);
    for (const MXElement &e : element.Elements())
        EXPECT_EQ(e.DrawIndex, -1);
    draw.Delete(-1);
}

TEST_F(GraphicalTest, SetStateSelectsPointsAndTheFirstEdgeThrough)
{
    square();
    element.setEdgeCount(4);
    element.SetLineEdges(true);

    MStatusInfo state;
    state.ElementTyp = MElementTyp::elemPunkt;
    state.FPunkt = MPunktXY(100, 0);
    state.Status = MStatus::MSTactive;
    element.SetState(state);
    EXPECT_EQ(element.LPoints[1].State, MStatus::MSTnone) << "no corner-point selection";

    engine.action.cornerPoints = true;
    element.LPoints[0].State = MStatus::MSTactive;
    element.SetState(state);
    EXPECT_EQ(element.LPoints[1].State, MStatus::MSTactive);
    EXPECT_EQ(element.LPoints[0].State, MStatus::MSTnone);
    EXPECT_EQ(engine.action.pointsSelected, 1);
    EXPECT_TRUE(engine.action.edgesSelected.empty());

    state.ElementTyp = MElementTyp::elemLinie;
    state.FPunkt = MPunktXY(100, 20);
    element.SetState(state);
    EXPECT_EQ(edge(1).State, MStatus::MSTnone) << "edge selection off";
    engine.dynamic().SetEdgeSelection(true);
    element.SetState(state);
    EXPECT_EQ(edge(1).State, MStatus::MSTactive);
    EXPECT_EQ(engine.action.edgesSelected, std::vector<int> {1});

    // An area selection selects every point and goes on as for all.
    state.ElementTyp = MElementTyp::elemFlaeche;
    state.Status = MStatus::MSTmeasure;
    state.FPunkt = MPunktXY(50, 50);
    element.SetState(state);
    for (const auto &p : element.LPoints)
        EXPECT_EQ(p.State, MStatus::MSTmeasure);
    EXPECT_EQ(engine.action.edgesSelected, (std::vector<int> {1, 2}));
}
