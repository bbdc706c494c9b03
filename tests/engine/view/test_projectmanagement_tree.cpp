// The element tree of the project object: browsing, the element factory,
// deleting with what refers to an element, templates, help-line crossings,
// redrawing and the repaint lock.

#include "helpers/ProjectFixture.h"

#include "engine/calibration/vxCalibrationClass.h"

using namespace CommonStructs;
using namespace projecttest;

namespace {

using ProjectTreeTest = ProjectFixture;

struct Position
{
    twAttributObjekt *item;
    int level;
};

Position where(const twProjectManagementClass *project)
{
    return {project->ProjectVars.ProjectProjectVars.LCurrItem,
        project->ProjectVars.ProjectProjectVars.LCurrLevel};
}

} // namespace

TEST_F(ProjectTreeTest, TheEmptyProjectIsRoomOneOfTheDefaultChainWithOneBuilding)
{
    const twVelunorProjectProjectVars &p = project->ProjectVars.ProjectProjectVars;
    EXPECT_EQ(project->GetLevel(), MProjektLevel::levRaum);
    EXPECT_EQ(p.LCurrLevel, 4);
    EXPECT_EQ(project->RoomNr(), 0);
    EXPECT_EQ(project->Workspace()->getName(), QStringLiteral("Arbeitsbereich"));
    EXPECT_EQ(project->getmxStructure(0, 0, 0)->getName(), QStringLiteral("Bereich1"));
    EXPECT_EQ(project->GetRoomName(0), QStringLiteral("Raum1"));
    ASSERT_EQ(project->GetBuildingCount(), 1);
    EXPECT_EQ(project->GetBuidlingName(), QString::fromUtf8("Standardgebäude"));
    EXPECT_FALSE(project->GetBuidlingGUID().isNull());
    EXPECT_FALSE(project->GetModelRoomGUID().isNull());
    EXPECT_NE(project->GetBuidlingGUID(), project->GetModelRoomGUID());

    // Made again: everything new, the action class told.
    const QUuid building = project->GetBuidlingGUID();
    const QUuid guid = project->ProjectVars.LProjectGUID;
    project->AddRoom();
    action->structureChanges = 0;
    action->emptyProjects = 0;
    project->doCreateEmptyProject();
    EXPECT_EQ(project->RoomCount(), 1);
    EXPECT_EQ(project->GetBuildingCount(), 1);
    EXPECT_NE(project->GetBuidlingGUID(), building);
    EXPECT_NE(project->ProjectVars.LProjectGUID, guid);
    EXPECT_EQ(action->emptyProjects, 1);
    EXPECT_EQ(action->structureChanges, 1);
    EXPECT_TRUE(facade.getUpdateEnabled()); // the lock 1743 is lifted again
}

TEST_F(ProjectTreeTest, BrowsingMovesAndAFailureRestoresItemAndLevel)
{
    makeRooms(3);
    ASSERT_TRUE(project->ActualRoom(2));
    const Position start = where(project);

    EXPECT_FALSE(project->Browse(0, 0, 0, 5));
    EXPECT_EQ(where(project).item, start.item);
    EXPECT_EQ(where(project).level, 4);
    EXPECT_FALSE(project->Browse(1));
    EXPECT_FALSE(project->Browse(0, 1, 0));
    EXPECT_FALSE(project->Browse(0, 0, 0, 0, 0)); // room 0 has no element
    EXPECT_EQ(where(project).item, start.item);

    EXPECT_TRUE(project->Browse(0, 0));
    EXPECT_EQ(project->GetLevel(), MProjektLevel::levEbene);
    EXPECT_TRUE(project->Browse(0, 0, 0, 1));
    EXPECT_EQ(project->RoomNr(), 1);
    EXPECT_EQ(project->ProjectVars.ProjectProjectVars.LCurrIndex[4], 1);

    // The directions.
    struct Step
    {
        MLevelBrowse dir;
        bool ok;
        int room; // -1: not in a room afterwards
    } steps[] = {
        {MLevelBrowse::browseNext, true, 2},
        {MLevelBrowse::browseNext, false, 2},
        {MLevelBrowse::browsePrev, true, 1},
        {MLevelBrowse::browsePrev, true, 0},
        {MLevelBrowse::browsePrev, false, 0},
        {MLevelBrowse::browseUp, false, 0}, // an empty room has no child
        {MLevelBrowse::browseDown, true, -1},
        {MLevelBrowse::browseUp, true, 0},
    };
    for (const Step &s : steps) {
        EXPECT_EQ(project->Browse(s.dir), s.ok) << int(s.dir);
        EXPECT_EQ(project->RoomNr(), s.room) << int(s.dir);
    }
    for (int i = 0; i < 4; ++i)
        project->Browse(MLevelBrowse::browseDown);
    EXPECT_EQ(project->GetLevel(), MProjektLevel::levArbeitsbereich);
    EXPECT_FALSE(project->Browse(MLevelBrowse::browseDown));
    EXPECT_FALSE(project->Browse(MLevelBrowse::browseNext));

    // An element is the deepest level: Add refuses it there.
    project->ActualRoom(0);
    add<Polygon>(MRaumElemente::reNeck);
    EXPECT_TRUE(project->Browse(0, 0, 0, 0, 0));
    EXPECT_EQ(project->GetLevel(), MProjektLevel::levElement);
    EXPECT_FALSE(project->Browse(MLevelBrowse::browseUp));
    EXPECT_EQ(add<Polygon>(MRaumElemente::reNeck), nullptr);
    project->BrowseCurrent();
    EXPECT_EQ(project->GetLevel(), MProjektLevel::levElement);
    EXPECT_EQ(project->getmxStructure(0, 0, 1), nullptr);
}

TEST_F(ProjectTreeTest, TheFactoryMakesTheKindWithItsSettings)
{
    // Kinds that have not joined with their number make nothing.
    for (const MRaumElemente kind :
        {MRaumElemente::reTuer, MRaumElemente::reCalibration, MRaumElemente::reRechteck}) {
        const int before = project->CurrentWorkspace()->Count();
        EXPECT_FALSE(project->Add(kind, MFlEigenschaften {}, 1, 1, QString(), MElementKategorie::KatFlaechen,
            0, IEVect_vx10Command::vx10_Polygon));
        EXPECT_EQ(project->CurrentWorkspace()->Count(), before);
    }

    MFlEigenschaften props;
    props.Abzug.Typ = MSurfaceTypeTyp::FlAbzug_global;
    props.DrawParams.Breite = 7;
    ASSERT_TRUE(project->Add(MRaumElemente::reNeck, props, 12, -5, QStringLiteral("Wand links"),
        MElementKategorie::KatFlaechen, 3, IEVect_vx10Command::vx10_HFWandPolygon));
    auto *p = dynamic_cast<Polygon *>(project->LastAddedElement());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Owner(), project->CurrentWorkspace());
    EXPECT_EQ(p->DrawObject(), &facade);
    EXPECT_EQ(p->getName(), QStringLiteral("Wand links"));
    EXPECT_EQ(p->ElementCategory(), MElementKategorie::KatFlaechen);
    EXPECT_EQ(p->AuswertungsGruppierungsNr(), 3);
    EXPECT_EQ(p->getConstructionCommand(), IEVect_vx10Command::vx10_HFWandPolygon);
    EXPECT_EQ(p->abzug().Typ, MSurfaceTypeTyp::FlAbzug_global);
    EXPECT_EQ(p->getKartierungNr(), 12);
    EXPECT_EQ(p->getKartierung2Nr(), -1);
    EXPECT_EQ(p->DrawParams().Breite, 7);
    EXPECT_EQ(p->GetWichtung(), MWichtung::wichtP100);

    // vx10_unbekannt: the roller-shutter command while that is constructed,
    // else the active tool button's.
    struct Case
    {
        vxAktion action;
        bool frontEnd;
        IEVect_vx10Command expected;
    } cases[] = {
        {vxAktion::actConstructRolladenkaesten, true, IEVect_vx10Command::vx10_HFRolladenkasten},
        {vxAktion::actConstruct1, true, IEVect_vx10Command::vx10_Spline},
        {vxAktion::actConstruct1, false, IEVect_vx10Command::vx10_unbekannt},
    };
    for (const Case &c : cases) {
        getControlObject()->setAktion(c.action);
        if (!c.frontEnd)
            FreeFrontEnd();
        Polygon *made = add<Polygon>(MRaumElemente::reNeck, QString(), IEVect_vx10Command::vx10_unbekannt);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getConstructionCommand(), c.expected) << int(c.action);
    }
}

TEST_F(ProjectTreeTest, DeletingTakesTheReferringElementsUnlessAnUndoPackageIsApplied)
{
    Polygon *area = add<Polygon>(MRaumElemente::reNeck);
    Polygon *hole = add<Polygon>(MRaumElemente::reNeck);
    Polygon *holeOfHole = add<Polygon>(MRaumElemente::reNeck);
    Polygon *other = add<Polygon>(MRaumElemente::reNeck);
    hole->SetreferencedElemGUID(area->GUID());
    holeOfHole->SetreferencedElemGUID(hole->GUID());
    area->SetreferencedElemGUID(area->GUID()); // itself: not deleted twice
    facade.CatchObject()->LastObject = hole;

    project->DeleteElement(area);
    twStructure *room = project->CurrentWorkspace();
    ASSERT_EQ(room->Count(), 1);
    EXPECT_EQ(room->GetItem(0), other);
    EXPECT_EQ(action->destroyed.size(), 3);
    EXPECT_EQ(facade.CatchObject()->LastObject, nullptr);
    EXPECT_EQ(project->LastAddedElement(), other);

    // The switch.
    Polygon *kept = add<Polygon>(MRaumElemente::reNeck);
    kept->SetreferencedElemGUID(other->GUID());
    project->ProjectVars.ProjectProjectVars.LdoDeleteReferemcedElems = false;
    project->DeleteElement(0);
    ASSERT_EQ(room->Count(), 1);
    EXPECT_EQ(room->GetItem(0), kept);
    project->DeleteLastElement();
    EXPECT_EQ(room->Count(), 0);
    EXPECT_EQ(project->LastAddedElement(), nullptr);
}

TEST_F(ProjectTreeTest, AReferenceCycleIsDeletedOnce)
{
    // A damaged file: each refers to the other.
    Polygon *a = add<Polygon>(MRaumElemente::reNeck);
    Polygon *b = add<Polygon>(MRaumElemente::reNeck);
    Polygon *c = add<Polygon>(MRaumElemente::reNeck);
    a->SetreferencedElemGUID(b->GUID());
    b->SetreferencedElemGUID(c->GUID());
    c->SetreferencedElemGUID(a->GUID());
    add<Polygon>(MRaumElemente::reNeck);
    project->DeleteElement(b);
    EXPECT_EQ(project->CurrentWorkspace()->Count(), 1);
    EXPECT_EQ(action->destroyed.size(), 3);
}

namespace {

class HoleCountingProject : public twProjectManagementClass
{
public:
    void check_holes_and_edges(twAttributObjekt *lastelem) override
    {
        checked.append(lastelem);
        twProjectManagementClass::check_holes_and_edges(lastelem);
    }
    QList<twAttributObjekt *> checked;
};

class HoleTest : public ProjectFixture
{
protected:
    twProjectManagementClass *create() override
    {
        return MEngineSingleton<twProjectManagementClass>::install(std::make_unique<HoleCountingProject>());
    }
};

} // namespace

TEST_F(HoleTest, DeletingAHoleChecksEveryFloorAndCeiling)
{
    auto *counting = static_cast<HoleCountingProject *>(project);
    Floor *floor = add<Floor>(MRaumElemente::reBoden);
    Floor *ceiling = add<Floor>(MRaumElemente::reDecke);
    Hole *hole = add<Hole>(MRaumElemente::reLoch);
    Polygon *plain = add<Polygon>(MRaumElemente::reNeck);
    project->DeleteElement(plain);
    EXPECT_TRUE(counting->checked.isEmpty());
    // The kind is read before the hole is freed.
    project->DeleteElement(hole);
    EXPECT_EQ(counting->checked, (QList<twAttributObjekt *> {floor, ceiling}));
}

TEST_F(ProjectTreeTest, TemplatesAreSelectedOneAtATime)
{
    EXPECT_EQ(project->ProjectVars.ProjectProjectVars.LCurrTemplate, -1);
    project->AddTemplate(std::make_unique<Polygon>());
    project->AddTemplate(std::make_unique<Polygon>());
    EXPECT_EQ(project->ProjectVars.ProjectProjectVars.LCurrTemplate, 1);
    EXPECT_EQ(project->Template(0)->State().Status, MStatus::MSTinvisible);
    EXPECT_EQ(project->Template(1)->State().Status, MStatus::MSTnone);
    project->SelectTemplate(0);
    EXPECT_EQ(project->Template(0)->State().Status, MStatus::MSTnone);
    EXPECT_EQ(project->Template(1)->State().Status, MStatus::MSTinvisible);
    project->SelectTemplate(7);
    EXPECT_EQ(project->ProjectVars.ProjectProjectVars.LCurrTemplate, -1);
    EXPECT_EQ(project->Template(0)->State().Status, MStatus::MSTinvisible);

    project->DeleteTemplate(5);
    EXPECT_EQ(project->TemplateCount(), 2);
    project->DeleteTemplate(1);
    EXPECT_EQ(project->TemplateCount(), 1);
    EXPECT_EQ(project->ProjectVars.ProjectProjectVars.LCurrTemplate, 0);
    project->DeleteTemplate(0);
    EXPECT_EQ(project->ProjectVars.ProjectProjectVars.LCurrTemplate, -1);
}

TEST_F(ProjectTreeTest, InclinationAndOrientationLiveInTheCurrentStretchView)
{
    makeRooms(2);
    project->setActualRoomAndStretch(1);
    project->SetNeigungOrientierungdefiniert(false);
    project->SetNeigung(35);
    EXPECT_TRUE(view(1).Richtung.definiert);
    EXPECT_EQ(view(1).Richtung.Neigung, 35);
    project->SetNeigungOrientierungdefiniert(false);
    project->setOrientierung(QStringLiteral("SW"));
    EXPECT_TRUE(view(1).Richtung.definiert);
    EXPECT_EQ(project->getOrientierung(), QStringLiteral("SW"));
    EXPECT_EQ(project->getNeigung(), 35);
    EXPECT_NE(view(0).Richtung.Neigung, 35);
    EXPECT_NE(view(0).Richtung.Richtung, QStringLiteral("SW"));
}

TEST_F(ProjectTreeTest, RedrawingAllElementsOnlyWhenForcedAndNeverNested)
{
    Polygon *a = add<Polygon>(MRaumElemente::reNeck);
    Polygon *b = add<Polygon>(MRaumElemente::reNeck);
    Textured *t = add<Textured>(MRaumElemente::reBibElem);
    a->draws = b->draws = t->draws = 0;
    project->UpdateAllDrawObjects(false);
    EXPECT_EQ(a->draws + b->draws + t->draws, 0);

    // A redraw that asks for a redraw gets none: the nested call returns.
    a->onDraw = [this] { project->UpdateAllDrawObjects(true); };
    a->SetAppearanceChanged(false);
    project->UpdateAllDrawObjects(true);
    EXPECT_EQ(a->draws, 1);
    EXPECT_EQ(b->draws, 1);
    EXPECT_EQ(a->lockSeen, 1614);
    EXPECT_FALSE(a->AppearanceChanged()); // restored
    EXPECT_TRUE(facade.getUpdateEnabled());

    // Every room element carries a texture level.
    a->onDraw = nullptr;
    project->UpdateAllBitmapDrawObjects();
    EXPECT_EQ(t->draws, 2);
    EXPECT_EQ(t->lockSeen, 15482);
    EXPECT_EQ(a->draws, 2);

    makeRooms(2);
    project->ActualRoom(1);
    Polygon *c = add<Polygon>(MRaumElemente::reNeck);
    c->draws = 0;
    project->UpdateAllDrawObjectsAllRooms(false);
    EXPECT_EQ(a->draws, 3);
    EXPECT_EQ(c->draws, 1);
    EXPECT_EQ(c->lockSeen, 1539);
    EXPECT_EQ(project->RoomNr(), 1);
}

TEST_F(ProjectTreeTest, UpdateLastGivesThePointsToTheLastElementUnderItsLock)
{
    twAttributObjekt *reported = reinterpret_cast<twAttributObjekt *>(1);
    project->UpdateLast({MPunktXY(1, 2)}, reported);
    EXPECT_EQ(reported, nullptr); // nothing added yet

    Polygon *p = add<Polygon>(MRaumElemente::reNeck);
    int lockInHook = 0;
    twAttributObjekt *hooked = nullptr;
    project->ProjectVars.ProjectProjectVars.LanElementConstructed = [&](twAttributObjekt *e) {
        hooked = e;
        lockInHook = currentLock();
    };
    p->draws = 0;
    project->UpdateLast({MPunktXY(1, 2), MPunktXY(3, 4)}, reported);
    EXPECT_EQ(reported, p);
    EXPECT_EQ(hooked, p);
    EXPECT_EQ(lockInHook, 1115);
    EXPECT_EQ(p->draws, 1);
    EXPECT_EQ(p->PointCount(), 2);
    EXPECT_TRUE(facade.getUpdateEnabled());
}

TEST_F(ProjectTreeTest, CrossingHelpLinesGetOnePointEachNearThePicture)
{
    // The picture is 640 x 480 without calibration: world x is picture x.
    struct Case
    {
        double x; // where the vertical line crosses the horizontal one
        bool point;
    } cases[] = {{100, true}, {-15, true}, {-25, false}, {655, true}, {665, false}};
    for (const Case &c : cases) {
        project->doCreateEmptyProject();
        HelpLine *h = add<HelpLine>(MRaumElemente::reHLinie, QStringLiteral("H1"));
        twAttributObjekt *last = nullptr;
        project->UpdateLast({MPunktXY(0, 100), MPunktXY(200, 100)}, last);
        HelpLine *v = add<HelpLine>(MRaumElemente::reHLinie, QStringLiteral("H2"));
        project->UpdateLast({MPunktXY(c.x, 0), MPunktXY(c.x, 200)}, last);
        EXPECT_EQ(last, v); // the help line stays the last added element
        const QList<twAttributObjekt *> points
            = project->CurrentWorkspace()->getallElemsWithTemporaryInformation(
                QStringLiteral("intersectionpoint"));
        ASSERT_EQ(points.size(), c.point ? 1 : 0) << c.x;
        if (!c.point)
            continue;
        auto *p = dynamic_cast<Point *>(points.first());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->parents, QStringLiteral("H2/H1"));
        EXPECT_TRUE(p->fixed());
        EXPECT_TRUE(p->shown);
        EXPECT_EQ(
            p->getConstructionCommand(), IEVect_vx10Command::vx10_Programmsteuerung_Hilfslinienschnittpunkt);
        EXPECT_EQ(p->ElementCategory(), MElementKategorie::KatProgrammSteuerung);
        MXPunkt at;
        p->GetPoint(0, at);
        EXPECT_TRUE(MPunktEquals(at.Punkt, MPunktXY(c.x, 100)));
        EXPECT_EQ(h->crossings, (QList<twAttributObjekt *> {p}));
        EXPECT_EQ(v->crossings, (QList<twAttributObjekt *> {p}));
        EXPECT_FALSE(h->doCalcMergedHelplines());
        EXPECT_TRUE(project->ProjectVars.ProjectUndoRedoVars.globalUndoRedoAllowed);

        // Merging again finds the point there.
        h->setDoCalcMergedHelplines(true);
        project->MergeHelpLines(false);
        EXPECT_EQ(project->CurrentWorkspace()
                      ->getallElemsWithTemporaryInformation(QStringLiteral("intersectionpoint"))
                      .size(),
            1);
        // Deleting every help line takes the points along; calibration help
        // lines stay.
        h->setConstructionCommand(IEVect_vx10Command::vx10_Kalibrierung_Helpline);
        project->DelAllHelplines();
        EXPECT_EQ(project->CurrentWorkspace()->Count(), 1);
        EXPECT_EQ(project->CurrentWorkspace()->GetItem(0), h);
    }
}

TEST_F(ProjectTreeTest, MovingTheProjectMovesEveryRoomAndChainsEachElementsSteps)
{
    makeRooms(2);
    Polygon *a = add<Polygon>(MRaumElemente::reNeck);
    twAttributObjekt *ignored = nullptr;
    project->UpdateLast({MPunktXY(1, 1), MPunktXY(5, 1)}, ignored);
    project->ActualRoom(1);
    Polygon *b = add<Polygon>(MRaumElemente::reNeck);
    project->UpdateLast({MPunktXY(2, 2)}, ignored);
    twHistoryObject &history = project->ProjectVars.ProjectUndoRedoVars.History;
    const int before = history.Count();

    project->Move(MPunktXY(10, 20));
    MXPunkt p;
    a->GetPoint(1, p);
    EXPECT_TRUE(MPunktEquals(p.Punkt, MPunktXY(15, 21)));
    b->GetPoint(0, p);
    EXPECT_TRUE(MPunktEquals(p.Punkt, MPunktXY(12, 22)));
    EXPECT_EQ(project->RoomNr(), 1);
    ASSERT_EQ(history.Count(), before + 2);
    for (int i = before; i < history.Count(); ++i) {
        EXPECT_EQ(history.Item(i)->NumberOfNextRecords, 0);
        EXPECT_EQ(history.Item(i)->NumberOfNextRecordsInvers, 0);
    }
}

TEST_F(ProjectTreeTest, TheGeometricalParentIsTheFirstElementAroundTheItemInAnyRoom)
{
    makeRooms(2);
    twAttributObjekt *ignored = nullptr;
    Polygon *small = add<Polygon>(MRaumElemente::reNeck);
    project->UpdateLast({MPunktXY(40, 40), MPunktXY(60, 40), MPunktXY(60, 60)}, ignored);
    Polygon *apart = add<Polygon>(MRaumElemente::reNeck);
    project->UpdateLast({MPunktXY(500, 500), MPunktXY(600, 500), MPunktXY(600, 600)}, ignored);
    project->ActualRoom(1);
    Polygon *big = add<Polygon>(MRaumElemente::reNeck);
    project->UpdateLast({MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(100, 100), MPunktXY(0, 100)}, ignored);
    EXPECT_EQ(project->GeometricalParent(small), big->GUID());
    EXPECT_TRUE(project->GeometricalParent(apart).isNull());
    EXPECT_TRUE(project->GeometricalParent(nullptr).isNull());
}
