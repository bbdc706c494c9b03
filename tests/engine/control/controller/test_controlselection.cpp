// Selection by click, Ctrl, right button and rectangle; deleting with the
// referring elements; corners taken from polygons; live move and the
// precision circle.

#include "helpers/ControlFixture.h"

#include "engine/files/Kartierungsverwaltung.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/CatchObject.h"
#include "engine/view/DrawItems.h"

using namespace controltest;

namespace {

class ControlSelection : public ControlFixture
{
protected:
    bool active(twBase *e) { return selection().isActive(e); }
};

TEST_F(ControlSelection, ClicksCtrlAndTheRightButtonFollowTheRules)
{
    Polygon *a = make<Polygon>(square(10, 10, 50));
    Polygon *b = make<Polygon>(square(200, 10, 50));
    click(30, 30);
    EXPECT_TRUE(active(a));
    click(220, 30);
    EXPECT_TRUE(active(b));
    EXPECT_FALSE(active(a)) << "Select1 without Ctrl replaces the selection";
    click(30, 30, Qt::ControlModifier);
    EXPECT_TRUE(active(a) && active(b)) << "Ctrl adds";
    click(400, 400, Qt::ControlModifier);
    EXPECT_EQ(selection().Count(), 2) << "empty picture with Ctrl keeps the selection";
    click(30, 30);
    EXPECT_TRUE(active(a));
    EXPECT_FALSE(active(b)) << "a selected element clicked again stays, the others go";
    click(30, 30, Qt::ControlModifier);
    EXPECT_FALSE(active(a)) << "Ctrl deselects a selected element";
    click(30, 30);
    ASSERT_TRUE(active(a));

    control->SetMultiselect(true); // clicks without Select1
    project->ProjectVars.ProjectFrontendVars.lastMouseButtonwasright = true;
    click(30, 30);
    EXPECT_TRUE(active(a)) << "the right button keeps it";
    project->ProjectVars.ProjectFrontendVars.lastMouseButtonwasright = false;
    click(30, 30);
    EXPECT_FALSE(active(a)) << "without Select1 a selected element is deselected";
    click(30, 30);
    click(220, 30);
    EXPECT_TRUE(active(a) && active(b)) << "without Select1 clicks add";
    control->SetMultiselect(false);
    click(400, 400);
    EXPECT_EQ(selection().Count(), 0) << "empty picture without Ctrl clears";
    EXPECT_EQ(a->State().Status, CommonStructs::MStatus::MSTnone);
}

TEST_F(ControlSelection, RectangleTakesWhatLiesWhollyInsideOrWhatItTouches)
{
    Polygon *inside = make<Polygon>(square(20, 20, 30));
    Polygon *across = make<Polygon>(square(90, 20, 30));
    Polygon *outside = make<Polygon>(square(300, 300, 30));
    control->setAllElementsinRectangleActive(MPunktXY(0, 0), MPunktXY(100, 100), true, {});
    EXPECT_TRUE(active(inside));
    EXPECT_FALSE(active(across));
    EXPECT_FALSE(active(outside));
    control->setAllElementsinRectangleActive(MPunktXY(0, 0), MPunktXY(100, 100), false, {});
    EXPECT_TRUE(active(inside) && active(across));
    EXPECT_FALSE(active(outside));
    control->setAllElementsinRectangleActive(
        MPunktXY(290, 290), MPunktXY(340, 340), true, Qt::ControlModifier);
    EXPECT_EQ(selection().Count(), 3) << "Ctrl keeps the earlier selection";
}

TEST_F(ControlSelection, DeletingASurfaceTakesItsHolesAndOneUndoBringsBoth)
{
    Floor *floor = make<Floor>(square(0, 0, 200));
    Hole *hole = make<Hole>(square(50, 50, 20));
    hole->SetreferencedElemGUID(floor->GUID());
    const QUuid floorGUID = floor->GUID(), holeGUID = hole->GUID();
    control->SetActive(static_cast<twBase *>(floor));
    ASSERT_TRUE(control->DeleteActiveElements());
    EXPECT_EQ(project->GetItemByGUID(floorGUID), nullptr);
    EXPECT_EQ(project->GetItemByGUID(holeGUID), nullptr);
    EXPECT_EQ(selection().Count(), 0);
    ASSERT_TRUE(project->Undo());
    EXPECT_NE(project->GetItemByGUID(floorGUID), nullptr);
    EXPECT_NE(project->GetItemByGUID(holeGUID), nullptr);
    EXPECT_FALSE(project->HasUndo()) << "one step brought both back";
}

TEST_F(ControlSelection, DeletingASelectedHoleKeepsItsSurface)
{
    Floor *floor = make<Floor>(square(0, 0, 200));
    Hole *hole = make<Hole>(square(50, 50, 20));
    hole->SetreferencedElemGUID(floor->GUID());
    const QUuid holeGUID = hole->GUID();
    floor->SetAppearanceChanged(false);
    control->SetActive(static_cast<twBase *>(hole));
    ASSERT_TRUE(control->DeleteActiveElements());
    EXPECT_EQ(project->GetItemByGUID(holeGUID), nullptr);
    EXPECT_TRUE(exists(floor));
    EXPECT_TRUE(floor->AppearanceChanged()) << "the surface is redrawn without its hole";
    ASSERT_TRUE(project->Undo());
    EXPECT_NE(project->GetItemByGUID(holeGUID), nullptr);
}

TEST_F(ControlSelection, DeletePointTakesACornerOfAQuadrangleAndSparesATriangle)
{
    Polygon *quad = make<Polygon>(square(10, 10, 100));
    const QUuid quadGUID = quad->GUID();
    click(50, 50); // the polygon is selected first
    control->SetAction(vxAktion::actDeletePoint);
    click(110, 110);
    EXPECT_EQ(quad->PointCount(), 3);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    ASSERT_TRUE(project->Undo());
    EXPECT_EQ(dynamic_cast<twGraphicalElement *>(project->GetItemByGUID(quadGUID))->PointCount(), 4);

    Polygon *triangle = make<Polygon>({MPunktXY(300, 10), MPunktXY(400, 10), MPunktXY(350, 90)});
    click(350, 40);
    control->SetAction(vxAktion::actDeletePoint);
    click(350, 40);
    EXPECT_EQ(triangle->PointCount(), 3);
}

TEST_F(ControlSelection, CleanupEmptiesPointsSelectionAndTemporaryLines)
{
    Polygon *a = make<Polygon>(square(10, 10, 50));
    control->SetActive(static_cast<twBase *>(a));
    project->DynamicSettings()->SetShowvxConstructionHelp(true);
    control->InsertTempConst_Lines(true, MPunktXY(5, 5), true, false);
    ASSERT_EQ(control->temporaryLines().size(), 2);
    control->SetAction(vxAktion::actMove);
    click(300, 300);
    control->Cleanup(true);
    EXPECT_EQ(points().Count(), 0);
    EXPECT_EQ(selection().Count(), 0);
    EXPECT_TRUE(control->temporaryLines().isEmpty());
}

TEST_F(ControlSelection, LiveMoveMovesOnlyMovableKindsAndNothingWithoutMotion)
{
    Polygon *movable = make<Polygon>(square(10, 10, 50));
    Floor *fixed = make<Floor>(square(200, 10, 50));
    GetSettings()->lMoveableObjects = {};
    GetSettings()->lMoveableObjects.insert(MRaumElemente::reNeck);
    project->Calibration()->lCalibrationMethod = MCalibrationMethod::CalibrationMethodByGrid;
    project->Calibration()->SetCalibrationAction(vxCalibrationAction::calActMoveGrid);
    control->SetActive(static_cast<twBase *>(movable));
    control->SetActive(static_cast<twBase *>(fixed));
    frontEnd->setLastMouseButtons(Qt::LeftButton);
    vars().LFirstMove = true;
    vars().LLastPPointObjectMovedTo = MPunktXY(-1, -1);
    control->CursorMoved(view(100, 100), false, false, true, false, false);
    MXPunkt p;
    movable->GetPoint(0, p);
    EXPECT_TRUE(MPunktEquals(p.Punkt, MPunktXY(10, 10))) << "the first step only anchors";
    control->CursorMoved(view(130, 110), false, false, true, false, false);
    movable->GetPoint(0, p);
    EXPECT_TRUE(MPunktEquals(p.Punkt, MPunktXY(40, 20)));
    fixed->GetPoint(0, p);
    EXPECT_TRUE(MPunktEquals(p.Punkt, MPunktXY(200, 10))) << "a kind outside the movable set stays";
    control->CursorMoved(view(130, 110), false, false, true, false, false);
    movable->GetPoint(0, p);
    EXPECT_TRUE(MPunktEquals(p.Punkt, MPunktXY(40, 20))) << "the same point moves nothing";
}

TEST_F(ControlSelection, PrecisionCircleComesAboveTheZoomLimitAndGoesBelowIt)
{
    auto &help = GetSettings()->lglobalProgramSettings.vxConstructionHelpSettings;
    help.PrecisionCursorEnabled = true;
    help.PrecisionCursorZoomLimit = 400;
    control->SetMouseEnabled(true);
    MKartierungEintrag precision = project->Kartierungsverwaltung()->GetKartierung(18);
    precision.CommonData.Nr = 18;
    precision.CommonData.Randfarbe = 0x123456;
    precision.GDIDisplay.Fuellfarbe = 0x654321;
    project->Kartierungsverwaltung()->SetKartierung(18, precision);
    struct Step
    {
        double zoom;
        bool circle;
    };
    const Step steps[] = {{100, false}, {401, true}, {400, true}, {399, false}, {400, false}, {800, true}};
    for (const Step &s : steps) {
        facade.setZoom(s.zoom);
        control->CursorMoved(MPunktXY(50, 50), false, false, false, false, false);
        EXPECT_EQ(facade.GetPrecisionCircleIndex() != -1, s.circle) << "zoom " << s.zoom;
    }
    // The circle of the help-circle rule: 6 pixels, drawn in the precision
    // cursor's mapping.
    ASSERT_NE(facade.GetPrecisionCircleIndex(), -1);
    const MDrawItem *item
        = SlotOf(facade.fangObjekt().LScrXORListe_persistent, facade.GetPrecisionCircleIndex());
    ASSERT_TRUE(item);
    const CommonStructs::MBogen *circle = item->as<CommonStructs::MBogen>();
    ASSERT_TRUE(circle);
    const MKartierungEintrag card = twvxDynamicSettingsClass::PrecisionCursorCard();
    EXPECT_DOUBLE_EQ(circle->radius, 6);
    EXPECT_DOUBLE_EQ(circle->p2.x - circle->p1.x, 12);
    EXPECT_EQ(circle->Params.Farbe, card.CommonData.Randfarbe);
    EXPECT_EQ(circle->FlParams.Fuellfarbe, card.GDIDisplay.Fuellfarbe);
    EXPECT_EQ(circle->Params.Kartierungsnummer, card.CommonData.Nr);
}

} // namespace

namespace {

TEST_F(ControlSelection, AMappingHandedOverReachesTheTargetAndItsHoles)
{
    Floor *source = make<Floor>(square(0, 0, 50));
    source->setKartierungNr(7);
    source->setTextureIDREF(3);
    Floor *target = make<Floor>(square(200, 0, 100));
    target->setKartierungNr(2);
    Hole *hole = make<Hole>(square(220, 20, 10));
    hole->SetreferencedElemGUID(target->GUID());
    hole->setKartierungNr(2);
    click(20, 20);
    ASSERT_TRUE(active(source));
    control->SetAction(vxAktion::actMoveCardTo);
    click(280, 80);
    EXPECT_EQ(target->getKartierungNr(), 7);
    EXPECT_EQ(target->TextureIDREF(), 3);
    EXPECT_EQ(hole->getKartierungNr(), 7);
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    EXPECT_TRUE(active(source));
    EXPECT_FALSE(active(target));
}

TEST_F(ControlSelection, HandingAMappingToItselfOrToNothingChangesNothing)
{
    Floor *source = make<Floor>(square(0, 0, 50));
    source->setKartierungNr(7);
    for (const MPunkt at : {MPunktXY(20, 20), MPunktXY(400, 400)}) {
        click(20, 20);
        control->SetAction(vxAktion::actMoveCardTo);
        click(at.x, at.y);
        EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
        EXPECT_TRUE(active(source)) << "the source stays selected";
        EXPECT_EQ(source->getKartierungNr(), 7);
    }
}

TEST_F(ControlSelection, DistanceLinesStandAtTheCornersOfTheExtent)
{
    make<Floor>(square(100, 50, 40));
    const int before = elementCount();
    control->SetAction(vxAktion::actShowDistance);
    click(120, 70);
    QList<twGraphicalElement *> lines;
    for (int i = before; i < elementCount(); ++i)
        if (project->CurrentWorkspace()->GetItem(i)->isTemporaryInformation(QStringLiteral("Abstandslinie")))
            lines.append(dynamic_cast<twGraphicalElement *>(project->CurrentWorkspace()->GetItem(i)));
    ASSERT_EQ(lines.size(), 8);
    MXPunkt p;
    lines[0]->GetPoint(0, p);
    EXPECT_TRUE(MPunktEquals(p.Punkt, MPunktXY(100, 50)));
    lines[0]->GetPoint(1, p);
    EXPECT_TRUE(MPunktEquals(p.Punkt, MPunktXY(1100, 50)));
    lines[4]->GetPoint(0, p);
    EXPECT_TRUE(MPunktEquals(p.Punkt, MPunktXY(140, 90)));
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
}

} // namespace

namespace {

TEST_F(ControlSelection, EdgesAreDeletedOnlyFromPolygonsOutsideFacadeAndSolar)
{
    using K = CommonStructs::MElementKategorie;
    struct Case
    {
        K category;
        bool deletes;
    };
    for (const Case &c :
        {Case {K::KatKonstruktion, true}, Case {K::KatFassade, false}, Case {K::KatSolar, false}}) {
        Polygon *p = make<Polygon>(square(10, 10, 100));
        p->SetElementCategory(c.category);
        EXPECT_EQ(twControlObjectX::CanSetInDeleteEdge(p), c.deletes);
        const int before = action->edgesDeleted;
        control->SetInDeleteEdge(p, 0);
        EXPECT_EQ(action->edgesDeleted - before, c.deletes ? 1 : 0) << int(c.category);
        EXPECT_EQ(control->Aktion(), vxAktion::actDeleteEdge);
        control->SetAction(vxAktion::actSelect);
    }
    EXPECT_FALSE(twControlObjectX::CanSetInDeleteEdge(make<Floor>(square(300, 300, 20))));
}

TEST_F(ControlSelection, DuringTheFirstCalibrationStatusDeselectingKeepsTheStates)
{
    Polygon *a = make<Polygon>(square(10, 10, 50));
    control->SetActive(static_cast<twBase *>(a));
    ASSERT_EQ(a->State().Status, CommonStructs::MStatus::MSTactive);
    project->Calibration()->SetCalibrationAction(vxCalibrationAction::calActStatus1);
    control->SetAllInactive(false);
    EXPECT_EQ(selection().Count(), 0);
    EXPECT_EQ(a->State().Status, CommonStructs::MStatus::MSTactive);
    project->Calibration()->SetCalibrationAction(vxCalibrationAction::calActNone);
    control->SetActive(static_cast<twBase *>(a));
    control->SetAllInactive(false);
    EXPECT_EQ(a->State().Status, CommonStructs::MStatus::MSTnone);
}

} // namespace
