// Click sequences: constructions, the polyline close, double points and the
// hole and opening checks with their reference surface.

#include "helpers/ControlFixture.h"

#include "engine/elements/PointObject.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cmath>

using namespace controltest;

namespace {

class ControlPoints : public ControlFixture
{
};

TEST_F(ControlPoints, ClickSequencesBuildTheirElements)
{
    struct Case
    {
        const char *name;
        vxAktion action;
        QList<MPunkt> clicks;
        QList<MPunkt> expected;
    };
    const QList<MPunkt> square {MPunktXY(10, 10), MPunktXY(100, 10), MPunktXY(100, 90), MPunktXY(10, 90)};
    const Case cases[] = {
        {"line", vxAktion::actConstruct2, {MPunktXY(10, 10), MPunktXY(100, 40)},
            {MPunktXY(10, 10), MPunktXY(100, 40)}},
        {"two-point rectangle", vxAktion::actConstruct2, {MPunktXY(20, 20), MPunktXY(80, 60)},
            {MPunktXY(20, 20), MPunktXY(80, 20), MPunktXY(80, 60), MPunktXY(20, 60)}},
        {"polygon closed on its first point", vxAktion::actConstructn, square + QList {square[0]}, square},
    };
    for (const Case &c : cases) {
        twRoomelement *e = c.action == vxAktion::actConstructn
            ? static_cast<twRoomelement *>(start<Polygon>())
            : QByteArray(c.name).startsWith("line") ? static_cast<twRoomelement *>(start<Line>())
                                                    : start<Rectangle>();
        control->SetAction(c.action);
        action->finished = 0;
        for (const MPunkt &p : c.clicks)
            click(p.x, p.y);
        EXPECT_EQ(action->finished, 1) << c.name;
        EXPECT_EQ(control->Aktion(), vxAktion::actSelect) << c.name;
        ASSERT_TRUE(exists(e)) << c.name;
        const CommonStructs::MPunktArray got = pointsOf(e);
        ASSERT_EQ(qsizetype(got.size()), c.expected.size()) << c.name;
        for (int i = 0; i < c.expected.size(); ++i)
            EXPECT_TRUE(MPunktEquals(got[i], c.expected[i]))
                << c.name << " point " << i << ": " << got[i].x << ", " << got[i].y;
        EXPECT_EQ(points().Count(), 0) << c.name;
    }
}

TEST_F(ControlPoints, OpenPolylineShowsPointMarkersFirstOneFilled)
{
    start<Polygon>();
    control->SetAction(vxAktion::actConstructn);
    click(10, 10);
    click(50, 10);
    click(50, 50);
    ASSERT_EQ(vars().LHilfsPunkteIndexList.size(), 2u);
    const auto *first = facade.record<CommonStructs::MZeichenpunkt>(vars().LHilfsPunkteIndexList[0]);
    const auto *second = facade.record<CommonStructs::MZeichenpunkt>(vars().LHilfsPunkteIndexList[1]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->FlParams.Stil, Qt::SolidPattern);
    EXPECT_EQ(second->FlParams.Stil, Qt::NoBrush);
    const std::vector<int> ids = vars().LHilfsPunkteIndexList;
    control->SetAction(vxAktion::actSelect);
    EXPECT_TRUE(vars().LHilfsPunkteIndexList.empty()) << "abandoning removes the markers";
    for (int id : ids)
        EXPECT_EQ(facade.item(id), nullptr);
}

TEST_F(ControlPoints, ADoubledPointIsIgnoredInALineButTakenInALongPolygon)
{
    start<Line>();
    control->SetAction(vxAktion::actConstruct3);
    click(10, 10);
    click(10, 10);
    EXPECT_EQ(points().Count(), 1) << "the same point twice is not legal";
    click(10.0004, 10);
    EXPECT_EQ(points().Count(), 1) << "equal after rounding to 3 decimals";
    control->SetAction(vxAktion::actSelect);

    start<Polygon>();
    control->SetAction(vxAktion::actConstructn);
    click(10, 10);
    click(90, 10);
    click(90, 10);
    EXPECT_EQ(points().Count(), 2);
    click(10, 10 + 1e-7); // a polygon's third point may not repeat the first two
    EXPECT_EQ(points().Count(), 2);
    click(90, 80);
    click(90, 80);
    EXPECT_EQ(points().Count(), 4) << "with three points a polygon takes any point";
}

TEST_F(ControlPoints, AHoleOutsideEveryFloorIsRefusedAndDeleted)
{
    make<Floor>(square(300, 300, 100));
    Hole *h = start<Hole>();
    control->SetAction(vxAktion::actConstructn);
    click(10, 10);
    EXPECT_EQ(scripted->messages(),
        QStringList {"Die Öffnung kann nur in eine Decke oder einen Boden gezeichnet werden!\r\n"
                     "Bitte selektieren Sie zuerst das entsprechende Element!"});
    EXPECT_FALSE(exists(h));
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    EXPECT_EQ(points().Count(), 0);
}

TEST_F(ControlPoints, OfTwoOverlappingSurfacesTheLargerIsTheReference)
{
    make<Floor>(square(0, 0, 100));
    Floor *large = make<Floor>(square(0, 0, 300));
    make<Ceiling>(square(400, 400, 50)); // a carrier elsewhere
    start<Hole>();
    control->SetAction(vxAktion::actConstructn);
    click(50, 50);
    EXPECT_TRUE(scripted->messages().isEmpty());
    EXPECT_EQ(control->RefferencedElem(), large);
    EXPECT_EQ(points().Count(), 1);
    EXPECT_TRUE(selection().isActive(large)) << "the found surface flashes";
    EXPECT_TRUE(control->flashRunning());
    EXPECT_FALSE(control->MouseEnabled());
}

TEST_F(ControlPoints, TheFlashEndsByTimerAndAClickDuringItIsHandledAfterTheCheck)
{
    Floor *floor = make<Floor>(square(0, 0, 200));
    start<Hole>();
    control->SetAction(vxAktion::actConstructn);
    QElapsedTimer clock;
    clock.start();
    click(50, 50);
    EXPECT_LT(clock.elapsed(), twControlObjectX::FlashMilliseconds)
        << "the check does not wait for the flash";
    ASSERT_TRUE(control->flashRunning());
    click(120, 50); // arrives while the surface still flashes
    EXPECT_EQ(points().Count(), 2);
    EXPECT_EQ(control->Aktion(), vxAktion::actConstructn);
    QElapsedTimer wait;
    wait.start();
    while (control->flashRunning() && wait.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(control->flashRunning());
    EXPECT_FALSE(selection().isActive(floor));
    EXPECT_TRUE(control->MouseEnabled());
    EXPECT_EQ(points().Count(), 2);
}

TEST_F(ControlPoints, AnOpeningTakesMappingOrStyleFromItsSurface)
{
    Floor *floor = make<Floor>(square(0, 0, 100));
    floor->setKartierungNr(17);
    floor->setAuswertungsGruppierungsNr(4);
    struct Case
    {
        CommonStructs::MSurfaceTypeTyp type;
        int mapping;
        int styleRef;
    };
    using T = CommonStructs::MSurfaceTypeTyp;
    for (const Case &c :
        {Case {T::FlAbzug_derselbenFarbe, 17, 0}, Case {T::FlAbzug_eineranderenFarbe, 1, 105},
            Case {T::FlNormal_plus_FlAbzug_eineranderenFarbe, 1, 105}}) {
        Polygon *opening = start<Polygon>();
        CommonStructs::MFlaechenstil style;
        style.Typ = c.type;
        opening->Setabzug(style);
        control->SetAction(vxAktion::actConstructn);
        click(20, 20);
        EXPECT_EQ(opening->getKartierungNr(), c.mapping) << int(c.type);
        EXPECT_EQ(opening->abzug().Ref, c.styleRef) << int(c.type);
        EXPECT_EQ(opening->abzug().Typ, c.type);
        EXPECT_EQ(opening->AuswertungsGruppierungsNr(), 4);
        EXPECT_EQ(opening->GetreferencedElemGUID(), floor->GUID());
        control->SetAction(vxAktion::actSelect);
    }
    // Outside every surface (and with nothing selected) it is refused.
    control->SetAllInactive(false);
    Polygon *outside = start<Polygon>();
    CommonStructs::MFlaechenstil style;
    style.Typ = T::FlAbzug_derselbenFarbe;
    outside->Setabzug(style);
    control->SetAction(vxAktion::actConstructn);
    click(300, 300);
    EXPECT_EQ(scripted->messages(),
        QStringList {"Eine Öffnung kann nur von einer anderen Fläche abgezogen werden!"});
    EXPECT_FALSE(exists(outside));
}

TEST_F(ControlPoints, AnOpeningPointOutsideItsSurfaceIsRefused)
{
    Floor *floor = make<Floor>(square(0, 0, 100));
    Polygon *opening = start<Polygon>();
    CommonStructs::MFlaechenstil style;
    style.Typ = CommonStructs::MSurfaceTypeTyp::FlAbzug_derselbenFarbe;
    opening->Setabzug(style);
    control->SetAction(vxAktion::actConstructn);
    click(20, 20);
    ASSERT_EQ(control->RefferencedElem(), floor);
    EXPECT_EQ(opening->GetreferencedElemGUID(), floor->GUID());
    click(150, 20);
    EXPECT_EQ(
        scripted->messages(), QStringList {"Die Öffnung muss innerhalb des Elements gezeichnet werden!"});
    EXPECT_EQ(points().Count(), 1);
    click(80, 20);
    EXPECT_EQ(points().Count(), 2);
}

TEST_F(ControlPoints, HelpLinesThroughAPointArePairsOfDirections)
{
    project->DynamicSettings()->SetShowvxConstructionHelp(true);
    struct Case
    {
        vxAktion action;
        QList<double> angles; // degrees
    };
    for (const Case &c : {Case {vxAktion::actOrthoHK, {0, 90}}, Case {vxAktion::actDiagHK, {45, 135}}}) {
        const int before = elementCount();
        control->SetAction(c.action);
        click(200, 100);
        // Besides the lines the help-line kind may add their crossing point.
        QList<twGraphicalElement *> lines;
        for (int i = before; i < elementCount(); ++i)
            if (project->CurrentWorkspace()->GetItem(i)->getRaumelementeTyp() == MRaumElemente::reHLinie)
                lines.append(dynamic_cast<twGraphicalElement *>(project->CurrentWorkspace()->GetItem(i)));
        ASSERT_EQ(lines.size(), 2);
        for (int i = 0; i < 2; ++i) {
            twGraphicalElement *line = lines[i];
            const CommonStructs::MPunktArray p = pointsOf(line);
            ASSERT_EQ(p.size(), 2u);
            EXPECT_TRUE(MPunktEquals(p[0], MPunktXY(200, 100)));
            const double angle = std::atan2(p[1].y - p[0].y, p[1].x - p[0].x) * 180 / M_PI;
            EXPECT_NEAR(angle, c.angles[i], 1e-9);
            EXPECT_NEAR(std::hypot(p[1].x - p[0].x, p[1].y - p[0].y), 100, 1e-9);
            EXPECT_EQ(dynamic_cast<twAttributObjekt *>(line)->getConstructionCommand(),
                CommonStructs::IEVect_vx10Command::vx10_unbekannt);
        }
        control->SetAction(vxAktion::actSelect);
    }
    EXPECT_TRUE(project->HasUndo());
}

TEST_F(ControlPoints, TemporaryHelpLinesGoFromTheFifthOn)
{
    project->DynamicSettings()->SetShowvxConstructionHelp(true);
    start<Polygon>();
    control->SetAction(vxAktion::actConstructn);
    click(10, 10);
    EXPECT_EQ(control->temporaryLines().size(), 4) << "horizontal, vertical and the two diagonals";
    const QList<twAttributObjekt *> first = control->temporaryLines();
    click(60, 10);
    const QList<twAttributObjekt *> now = control->temporaryLines();
    ASSERT_EQ(now.size(), 8);
    EXPECT_EQ(now.mid(0, 4), first) << "the first four stay";
    click(60, 70);
    EXPECT_EQ(control->temporaryLines().size(), 8) << "the lines of the second click went";
    EXPECT_EQ(control->temporaryLines().mid(0, 4), first);
    for (twAttributObjekt *l : control->temporaryLines()) {
        EXPECT_TRUE(l->Temporary);
        EXPECT_EQ(
            l->getConstructionCommand(), CommonStructs::IEVect_vx10Command::vx10_tempKonstruktionslinie);
    }
    EXPECT_FALSE(project->DynamicSettings()->dontShowInfo()) << "restored";
    control->SetAction(vxAktion::actSelect);
    EXPECT_TRUE(control->temporaryLines().isEmpty());
}

} // namespace

namespace {

TEST_F(ControlPoints, ARectanglePlacementWithoutModuleSizeReturnsForTheNext)
{
    control->SetAction(vxAktion::actPlaceFormbyRectangle);
    click(10, 10);
    EXPECT_EQ(control->Aktion(), vxAktion::actPlaceFormbyRectangle2);
    EXPECT_TRUE(MPunktEquals(project->Constr()->Con_XMLConst_PlaceFormInformationp1, MPunktXY(10, 10)));
    const int before = elementCount();
    click(80, 60);
    EXPECT_EQ(control->Aktion(), vxAktion::actPlaceFormbyRectangle);
    EXPECT_EQ(elementCount(), before);
    EXPECT_TRUE(MPunktEquals(project->Constr()->PlaceFormInformation.p2, MPunktXY(80, 60)));
}

struct ReferencePointFrontEnd : FrontEndLog
{
    bool AsReferencePoint() const override { return true; }
    bool getDeltaPoint(const MPunkt &, MPunkt &offset) override
    {
        offset = MPunktXY(5, -3);
        return answer;
    }
    bool answer = true;
};

TEST_F(ControlPoints, AReferencePointIsTheClickPlusTheTypedOffset)
{
    auto *fe
        = static_cast<ReferencePointFrontEnd *>(InstallFrontEnd(std::make_unique<ReferencePointFrontEnd>()));
    frontEnd = fe;
    // A one-point polygon is refused on finishing; a point element takes one.
    auto *p = start<twPointObject>();
    control->SetAction(vxAktion::actConstruct1);
    click(100, 100);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    ASSERT_EQ(p->PointCount(), 1);
    MXPunkt q;
    p->GetPoint(0, q);
    EXPECT_TRUE(MPunktEquals(q.Punkt, MPunktXY(105, 97)));

    fe->answer = false;
    auto *cancelled = start<twPointObject>();
    control->SetAction(vxAktion::actConstruct1);
    click(100, 100);
    EXPECT_FALSE(exists(cancelled)) << "a cancelled offset deletes the unfinished element";
}

} // namespace
