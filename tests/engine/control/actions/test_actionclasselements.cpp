// The action class's element commands: a new element of a kind and the
// controller action that builds it.

#include "helpers/ControlFixture.h"

#include "common/system/Utilities.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/ProjectMigrationClass.h"
#include "engine/model/HistoryPaket.h"
#include "engine/view/ItemGroup.h"

#include <optional>
#include <set>

using namespace controltest;

namespace {

// A stand-in for the kinds no real class is registered for here.
class AnyKind : public twRoomelement
{
public:
    AnyKind(vxZeichenObjekt_InteractionClass *d, MRaumElemente kind) : twRoomelement(d), m_kind(kind) { }
    MRaumElemente getRaumelementeTyp() const override { return m_kind; }
    void UpdateDrawObject(bool) override { }
    void UpdateLast(const CommonStructs::MPunktArray &) override { }

private:
    MRaumElemente m_kind;
};

struct RectangleFrontEnd : FrontEndLog
{
    bool constructRectanglewith2Points() const override { return twoPoints; }
    bool twoPoints = false;
};

class ActionClassElements : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        frontEnd = static_cast<RectangleFrontEnd *>(InstallFrontEnd(std::make_unique<RectangleFrontEnd>()));
    }
    void TearDown() override
    {
        for (const QString &tag : standIns)
            twElementRegistry::instance().unregisterKind(tag);
        ControlFixture::TearDown();
    }
    void ensureKind(MRaumElemente kind)
    {
        if (twElementRegistry::instance().isKnown(kind))
            return;
        const QString tag = QStringLiteral("standin_%1").arg(int(kind));
        twElementRegistry::instance().registerKind(tag, {kind},
            [kind](vxZeichenObjekt_InteractionClass *d) { return std::make_unique<AnyKind>(d, kind); });
        standIns.append(tag);
    }
    RectangleFrontEnd *frontEnd = nullptr;
    QStringList standIns;
};

TEST_F(ActionClassElements, EveryKindOfTheTableGivesItsActionAndOrthogonalFlag)
{
    using K = MRaumElemente;
    using A = vxAktion;
    struct Case
    {
        K kind;
        A action;
        std::optional<bool> ortho; // unset: stays true
        bool twoPointRectangles = false;
    };
    const Case cases[] = {
        {K::rePunkt, A::actConstruct1, {}},
        {K::reLinie, A::actConstruct2, {}},
        {K::reHLinie, A::actConstruct2, {}},
        {K::reKreis, A::actConstruct2, {}},
        {K::reLinienBemassung, A::actConstruct2, true},
        {K::reRolladenkasten, A::actConstruct2, false},
        {K::reRechteck, A::actConstruct3, {}},
        {K::reRechteck, A::actConstruct2, false, true},
        {K::reDreieck, A::actConstruct3, {}},
        {K::reBogen, A::actConstruct3, {}},
        {K::reTuer, A::actConstruct3, {}},
        {K::reWand, A::actConstruct3, {}},
        {K::reGiebelWand, A::actConstruct3, {}},
        {K::reBibElem, A::actConstruct3, {}},
        {K::reDurchbruch, A::actConstruct3, {}},
        {K::reBogenRechteck, A::actConstruct3, false},
        {K::reHalbkreis, A::actConstruct3, true},
        {K::reFenster, A::actConstruct3, {}},
        {K::reViereck, A::actConstruct4, {}},
        {K::reBogenWand, A::actConstruct4, {}},
        {K::reNeck, A::actConstructn, {}},
        {K::reSpline, A::actConstructn, {}},
        {K::reBoden, A::actConstructn, {}},
        {K::reFensterfasche, A::actConstructn, {}},
        {K::reParalleleKontur, A::actConstructn, true},
        {K::reHLinie_by_3P, A::actPlaceHelpLineBy3Points, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.kind));
        ensureKind(c.kind == K::reHLinie_by_3P ? K::reHLinie : c.kind);
        control->SetAction(A::actSelect);
        frontEnd->twoPoints = c.twoPointRectangles;
        project->ZoomObj()->doNextElemOrtho = !c.ortho.value_or(true);
        twAttributObjekt *made = action->AddElement(c.kind, 1);
        ASSERT_TRUE(made);
        EXPECT_EQ(made, project->LastAddedElement());
        EXPECT_EQ(made->ElementCategory(), CommonStructs::MElementKategorie::KatKonstruktion);
        EXPECT_EQ(control->Aktion(), c.action);
        EXPECT_EQ(project->ZoomObj()->doNextElemOrtho, c.ortho.value_or(true));
        EXPECT_EQ(control->GetnextElemisPoint(), c.kind == K::rePunkt);
        control->SetnextElemisPoint(false);
    }
}

TEST_F(ActionClassElements, GroupKindsReturnToSelectingAndUnknownKindsGiveNothing)
{
    ensureKind(MRaumElemente::reItemGroup);
    control->SetAction(vxAktion::actMove);
    control->SetAction(vxAktion::actSelect);
    EXPECT_TRUE(action->AddElement(MRaumElemente::reItemGroup, 255));
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);

    control->SetAction(vxAktion::actMeasure);
    const int before = elementCount();
    EXPECT_EQ(action->AddElement(MRaumElemente::reNone, 1), nullptr);
    EXPECT_EQ(action->AddElement(MRaumElemente::reLoch, 1), nullptr) << "holes are drawn as surfaces";
    EXPECT_EQ(control->Aktion(), vxAktion::actMeasure);
    EXPECT_EQ(elementCount(), before);
}

TEST_F(ActionClassElements, AKindThatCannotBeMadeLeavesTheAction)
{
    // No class is registered for arc walls in this fixture.
    ASSERT_FALSE(twElementRegistry::instance().isKnown(MRaumElemente::reBogenWand));
    control->SetAction(vxAktion::actMeasure);
    EXPECT_EQ(action->AddElement(MRaumElemente::reBogenWand, 1), nullptr);
    EXPECT_EQ(control->Aktion(), vxAktion::actMeasure);
}

TEST_F(ActionClassElements, TheCalibrationElementTakesItsSteps)
{
    twvxCalibrationClass *calibration = project->Calibration();
    ASSERT_TRUE(calibration);
    ensureKind(MRaumElemente::reCalibration);
    twAttributObjekt *made = action->AddElement(MRaumElemente::reCalibration, 1);
    ASSERT_TRUE(made);
    EXPECT_EQ(control->Aktion(), vxAktion::actCalibrate);
    EXPECT_EQ(calibration->CalibrationAction(), vxCalibrationAction::calActStatus1);
}

} // namespace

namespace {

class SelectionRectangle : public ControlFixture
{
protected:
    // A mouse down with the button at the world point.
    bool clickAt(double x, double y, Qt::MouseButton button = Qt::LeftButton)
    {
        frontEnd->setLastMouseButtons(button);
        const MPunkt p = view(x, y);
        vars().LLastMousePosition = QPoint(int(p.x), int(p.y));
        return action->SelectElementsByRectangle({});
    }
};

TEST_F(SelectionRectangle, LeftToRightTakesWhatLiesWhollyInsideRightToLeftWhatItTouches)
{
    Polygon *inside = make<Polygon>(square(20, 20, 30));
    Polygon *across = make<Polygon>(square(90, 20, 30));
    Polygon *outside = make<Polygon>(square(300, 300, 30));

    control->SetAction(vxAktion::actSelectElementsByRectangle);
    EXPECT_TRUE(clickAt(0, 0));
    EXPECT_EQ(control->Aktion(), vxAktion::actSelectElementsByRectangle2);
    EXPECT_TRUE(clickAt(100, 100));
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    EXPECT_TRUE(selection().isActive(inside));
    EXPECT_FALSE(selection().isActive(across));
    EXPECT_FALSE(selection().isActive(outside));

    control->SetAction(vxAktion::actSelectElementsByRectangle);
    clickAt(100, 100);
    clickAt(0, 0);
    EXPECT_TRUE(selection().isActive(inside) && selection().isActive(across));
    EXPECT_FALSE(selection().isActive(outside));
}

TEST_F(SelectionRectangle, WithoutTheLeftButtonOrInAnotherActionNothingHappens)
{
    make<Polygon>(square(20, 20, 30));
    control->SetAction(vxAktion::actSelectElementsByRectangle);
    EXPECT_FALSE(clickAt(0, 0, Qt::RightButton));
    EXPECT_EQ(control->Aktion(), vxAktion::actSelectElementsByRectangle);

    control->SetAction(vxAktion::actSelect);
    EXPECT_FALSE(clickAt(0, 0));
    EXPECT_EQ(control->Aktion(), vxAktion::actSelect);
    EXPECT_EQ(selection().Count(), 0);
}

} // namespace

namespace {

class GroupExtent : public ControlFixture
{
protected:
    void SetUp() override
    {
        twItemGroup::registerKind();
        ControlFixture::SetUp();
    }
    void TearDown() override
    {
        ControlFixture::TearDown();
        twItemGroup::unregisterKind();
    }
};

TEST_F(GroupExtent, TheRoomElementsOfAGroupSpanItsExtent)
{
    Floor *a = make<Floor>(square(-50, -50, 10));
    Floor *b = make<Floor>(square(-30, -40, 10));
    const QUuid group = QUuid::createUuid();
    ASSERT_TRUE(project->register2Group(group, a, MRaumElemente::reNone));
    ASSERT_TRUE(project->register2Group(group, b, MRaumElemente::reNone));
    double w = -1, h = -1;
    EXPECT_EQ(action->GroupConstraints(group, w, h), 2);
    EXPECT_DOUBLE_EQ(w, 30);
    EXPECT_DOUBLE_EQ(h, 20) << "a group lying wholly below 1 keeps its own extent";
    w = h = -1;
    EXPECT_EQ(action->GroupConstraints(a, w, h), 2) << "a member answers for its group";
    EXPECT_DOUBLE_EQ(w, 30);

    Floor *alone = make<Floor>(square(0, 0, 30));
    EXPECT_EQ(action->GroupConstraints(alone, w, h), 1);
    EXPECT_DOUBLE_EQ(w, 30);
    EXPECT_EQ(action->GroupConstraints(static_cast<twAttributObjekt *>(nullptr), w, h), -1);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(action->GroupConstraints(QUuid::createUuid(), w, h), 0);
}

} // namespace

namespace {

using Shutter = Box<MRaumElemente::reRolladenkasten>;
using Reveal = Box<MRaumElemente::reFensterfasche>;
using Wall = Box<MRaumElemente::reWand>;

class ElementCommands : public ControlFixture
{
protected:
    void SetUp() override
    {
        twItemGroup::registerKind();
        registerBox<Shutter>(), registerBox<Reveal>(), registerBox<Wall>();
        ControlFixture::SetUp();
    }
    void TearDown() override
    {
        ControlFixture::TearDown();
        unregisterBox<Shutter>(), unregisterBox<Reveal>(), unregisterBox<Wall>();
        twItemGroup::unregisterKind();
    }
    void select(const QList<twBase *> &elements)
    {
        control->SetAllInactive();
        control->SetActive(elements);
    }
};

TEST_F(ElementCommands, WindowPartsAreDeletedByKindAndCutSelectionsKeepOnlyWalls)
{
    Shutter *shutter = make<Shutter>(square(0, 0, 10));
    Reveal *reveal = make<Reveal>(square(20, 0, 10));
    Wall *wall = make<Wall>(square(40, 0, 10));
    Floor *floor = make<Floor>(square(60, 0, 10));

    select({floor, wall});
    EXPECT_FALSE(action->deleteActiveHFRolladenkasten()) << "no roller-shutter box selected";
    EXPECT_EQ(elementCount(), 4);
    select({shutter, reveal, floor});
    EXPECT_TRUE(action->deleteActiveHFRolladenkasten());
    EXPECT_FALSE(exists(shutter));
    EXPECT_TRUE(exists(reveal) && exists(floor));
    select({reveal});
    EXPECT_TRUE(action->deleteActiveHFFensterfasche());
    EXPECT_FALSE(exists(reveal));

    control->SetAllInactive();
    EXPECT_FALSE(action->HasCutSelection()) << "nothing selected";
    select({wall});
    EXPECT_FALSE(action->HasCutSelection());
    EXPECT_TRUE(selection().isActive(wall));
    select({wall, floor});
    EXPECT_TRUE(action->HasCutSelection());
    EXPECT_TRUE(selection().isActive(wall));
    EXPECT_FALSE(selection().isActive(floor));
}

TEST_F(ElementCommands, QueriesOnElementsAndTheSelection)
{
    Polygon *open = make<Polygon>({MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 10)});
    Polygon *closed = make<Polygon>({MPunktXY(20, 0), MPunktXY(30, 0), MPunktXY(30, 10), MPunktXY(20, 0)});
    ASSERT_TRUE(closed->Closed());
    ASSERT_FALSE(open->Closed());
    Floor *floor = make<Floor>(square(40, 0, 10));
    twItemGroup bookkeeping;
    EXPECT_FALSE(action->IsMoveCardElement(nullptr));
    EXPECT_FALSE(action->IsMoveCardElement(&bookkeeping)) << "no room element";
    EXPECT_FALSE(action->IsMoveCardElement(open));
    EXPECT_TRUE(action->IsMoveCardElement(closed));
    EXPECT_TRUE(action->IsMoveCardElement(floor));

    Floor *solar = make<Floor>(square(60, 0, 10), CommonStructs::IEVect_vx10Command::vx10_SoModuleGroup);
    solar->SetElementCategory(CommonStructs::MElementKategorie::KatSolar);
    struct Case
    {
        int renderMode;
        bool lineMode;
    };
    for (const Case c : {Case {0, true}, Case {1, true}, Case {2, false}, Case {4, false}}) {
        SCOPED_TRACE(c.renderMode);
        GetSettings()->RenderMode = c.renderMode;
        EXPECT_EQ(action->HasCornerPointSelection(nullptr), c.lineMode);
        EXPECT_EQ(action->HasCornerPointSelection(floor), c.lineMode);
        EXPECT_FALSE(action->HasCornerPointSelection(solar)) << "a solar module group moves as a whole";
    }
    GetSettings()->RenderMode = 0;

    select({floor});
    action->setElementCategoryToActiveElement0(CommonStructs::MElementKategorie::KatSolar);
    EXPECT_EQ(floor->ElementCategory(), CommonStructs::MElementKategorie::KatSolar);
    EXPECT_FALSE(action->ModuleGroupSelected());
    Box<MRaumElemente::reItemGroup> moduleGroup;
    selection().Add(&moduleGroup);
    EXPECT_FALSE(action->ModuleGroupSelected()) << "only the first active element counts";
    selection().Clear();
    selection().Add(&moduleGroup);
    selection().Add(floor);
    EXPECT_TRUE(action->ModuleGroupSelected());
    selection().Clear();

    EXPECT_FALSE(action->HasOcclusions());
    make<Floor>(square(80, 0, 10), CommonStructs::IEVect_vx10Command::vx10_SoModuleOcclusion);
    EXPECT_TRUE(action->HasOcclusions());
}

struct CommandFrontEnd : FrontEndLog
{
    CommonStructs::IEVect_vx10Command getCommand() const override { return command; }
    CommonStructs::IEVect_vx10Command command = CommonStructs::IEVect_vx10Command::vx10_unbekannt;
};

TEST_F(ElementCommands, TheGroupKindFollowsTheCommand)
{
    auto *fe = static_cast<CommandFrontEnd *>(InstallFrontEnd(std::make_unique<CommandFrontEnd>()));
    ProjectMigartionClass *migration = CreateProjectMigartionClass();
    using C = CommonStructs::IEVect_vx10Command;
    const std::pair<int, MRaumElemente> cases[] = {
        {39, MRaumElemente::refreeSolarItemGroup},
        {40, MRaumElemente::reSolarItemGroup},
        {41, MRaumElemente::reSolarItemGroup},
        {38, MRaumElemente::reItemGroup},
        {0, MRaumElemente::reItemGroup},
    };
    for (const auto &[command, kind] : cases) {
        SCOPED_TRACE(command);
        fe->command = C(command);
        action->ProjectMigartorConstructionCommand = C::vx10_unbekannt;
        EXPECT_EQ(action->getGroupItemType(), kind);
        // While an older project migrates, its own command counts.
        fe->command = C::vx10_unbekannt;
        action->ProjectMigartorConstructionCommand = C(command);
        migration->LwhileProjectMigartionClassLoad = true;
        EXPECT_EQ(action->getGroupItemType(), kind);
        migration->LwhileProjectMigartionClassLoad = false;
        EXPECT_EQ(action->getGroupItemType(), MRaumElemente::reItemGroup);
    }
    FreeProjectMigartionClass();
}

TEST_F(ElementCommands, TheLabelsOfAMovedGroupFollowInOneHistoryStep)
{
    Floor *member = make<Floor>(square(0, 0, 10));
    Floor *other = make<Floor>(square(100, 0, 10));
    const QUuid group = QUuid::createUuid();
    ASSERT_TRUE(project->register2Group(group, member, MRaumElemente::reNone));
    const QUuid groupGUID = project->getGroupwhithGroupElement(member->GUID(), nullptr)->GUID();
    QList<Floor *> labels;
    for (double x : {20.0, 40.0}) {
        Floor *label = make<Floor>(square(x, 0, 5));
        label->addTemporaryInformation(QStringLiteral("rt=") + GUIDToString(groupGUID));
        label->addTemporaryInformation(QStringLiteral("it"));
        labels.append(label);
    }
    Floor *notALabel = make<Floor>(square(60, 0, 5));
    notALabel->addTemporaryInformation(QStringLiteral("rt=") + GUIDToString(groupGUID));

    action->elemListmoved({member, other}, MPunktXY(3, 4));
    for (int c = 0; c < labels.size(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(pointsOf(labels[c]).front().x, (c == 0 ? 20.0 : 40.0) + 3);
        EXPECT_EQ(pointsOf(labels[c]).front().y, 4);
        const MHistoryPaket *packet = labels[c]->lastHistoryPakt();
        ASSERT_TRUE(packet);
        EXPECT_EQ(packet->NumberOfNextRecords, c);
        EXPECT_EQ(packet->NumberOfNextRecordsInvers, int(labels.size()) - 1 - c);
    }
    EXPECT_EQ(pointsOf(notALabel).front().x, 60) << "only elements with both markers follow";
    EXPECT_EQ(pointsOf(member).front().x, 0) << "the moved elements themselves are the caller's";

    action->Undo();
    EXPECT_EQ(pointsOf(labels[0]).front().x, 20);
    EXPECT_EQ(pointsOf(labels[1]).front().x, 40);
    EXPECT_TRUE(project->ProjectVars.ProjectActionClassVars.doRenderView);
    action->Redo();
    EXPECT_EQ(pointsOf(labels[0]).front().x, 23);
    EXPECT_EQ(pointsOf(labels[1]).front().x, 43);
}

// The drawn items of the element.
std::set<int> drawnItems(const twGraphicalElement *e)
{
    std::set<int> ids;
    for (const auto &entry : e->Elements())
        if (entry.DrawIndex >= 0)
            ids.insert(entry.DrawIndex);
    return ids;
}

TEST_F(ElementCommands, TheSelectionGoesToTheFrontOrBackWithItsOpenings)
{
    Polygon *surface = make<Polygon>({MPunktXY(0, 0), MPunktXY(90, 0), MPunktXY(90, 90), MPunktXY(0, 0)});
    Polygon *opening
        = make<Polygon>({MPunktXY(10, 10), MPunktXY(20, 10), MPunktXY(20, 20), MPunktXY(10, 10)});
    opening->SetreferencedElemGUID(surface->GUID());
    Polygon *other = make<Polygon>({MPunktXY(100, 0), MPunktXY(190, 0), MPunktXY(190, 90), MPunktXY(100, 0)});
    std::set<int> moved = drawnItems(surface);
    moved.merge(drawnItems(opening));
    ASSERT_FALSE(moved.empty());
    ASSERT_FALSE(drawnItems(other).empty());
    select({surface});
    auto order = [&] { return facade.drawingOrder(); };

    EXPECT_FALSE(action->BringToFront());
    std::vector<int> now = order();
    EXPECT_EQ(std::set<int>(now.end() - long(moved.size()), now.end()), moved);
    EXPECT_FALSE(action->MoveToBack());
    now = order();
    EXPECT_EQ(std::set<int>(now.begin(), now.begin() + long(moved.size())), moved);
}

TEST_F(ElementCommands, CuttingAndCrossHairLines)
{
    auto edges = [](const twGraphicalElement *e) {
        return std::count_if(e->Elements().begin(), e->Elements().end(),
            [](const auto &entry) { return entry.Typ == CommonStructs::MElementTyp::elemLinie; });
    };
    Polygon *cut = make<Polygon>(square(0, 0, 100));
    Polygon *by = make<Polygon>({MPunktXY(50, -20), MPunktXY(70, -20), MPunktXY(70, 120), MPunktXY(50, 120)});
    Polygon *plain = make<Polygon>(square(0, 0, 100));
    action->cutElement(plain, by);
    // A hole over the lower crossing only: the side between its two new
    // points goes; what an element marked to cut covers stays.
    Polygon *hole = make<Polygon>(
        {MPunktXY(55, -30), MPunktXY(65, -30), MPunktXY(65, 30), MPunktXY(55, 30), MPunktXY(55, -30)});
    hole->addTemporaryInformation(QStringLiteral("ishole"));
    Polygon *cutter = make<Polygon>(
        {MPunktXY(55, 40), MPunktXY(105, 40), MPunktXY(105, 130), MPunktXY(55, 130), MPunktXY(55, 40)});
    cutter->addTemporaryInformation(QStringLiteral("cutsElems"));
    action->cutElement(cut, by);
    EXPECT_EQ(cut->PointCount(), 8) << "four crossings inserted";
    EXPECT_EQ(edges(cut), edges(plain) - 1) << "only the side in the hole is dropped";
    EXPECT_TRUE(cut->isTemporaryInformation(QStringLiteral("im"))) << "its mirror was made";

    Polygon *line = make<Polygon>({MPunktXY(0, 0), MPunktXY(10, 0)});
    action->cutElements(line);
    EXPECT_FALSE(line->isTemporaryInformation(QStringLiteral("im"))) << "too few points";
    action->cutElements(by);
    EXPECT_TRUE(by->isTemporaryInformation(QStringLiteral("im")));

    project->DynamicSettings()->SetShowvxConstructionHelp(true);
    const std::size_t before = vars().LtemporaryElementList.size();
    action->aKreuzHExecute(true);
    EXPECT_GT(vars().LtemporaryElementList.size(), before) << "a temporary line through the catch point";
    EXPECT_FALSE(project->DynamicSettings()->dontShowInfo());
}

} // namespace

namespace {

TEST_F(ElementCommands, APointSelectsOnlyWhileNothingIsActive)
{
    Floor *a = make<Floor>(square(0, 0, 50));
    Floor *b = make<Floor>(square(200, 200, 50));
    showPicture();
    // The cursor rests on b, as the snapping pass leaves it.
    const MPunkt p = MPunktXY(225, 225);
    auto aim = [&] {
        facade.CatchObject()->CursorPos = view(p.x, p.y);
        facade.CatchObject()->globalPos = p;
        facade.CatchObject()->DontCatch = nullptr;
    };
    select({a});
    aim();
    action->SelectElementByPoint(p);
    EXPECT_TRUE(selection().isActive(a));
    EXPECT_FALSE(selection().isActive(b)) << "an active selection stays as it is";

    control->SetAllInactive();
    aim();
    action->SelectElementByPoint(p);
    EXPECT_TRUE(selection().isActive(b));
    EXPECT_FALSE(selection().isActive(a));
}

TEST_F(ElementCommands, TheCurrentMappingGoesToTheSelectionAndWhatRefersToIt)
{
    Floor *surface = make<Floor>(square(0, 0, 50));
    Hole *opening = make<Hole>(square(10, 10, 10));
    opening->SetreferencedElemGUID(surface->GUID());
    Floor *other = make<Floor>(square(100, 0, 50));
    select({surface});
    action->AssignCurrentMappingtoActiveElements();
    EXPECT_TRUE(surface->hasSonderKartierung());
    EXPECT_TRUE(opening->hasSonderKartierung()) << "the opening of the surface follows";
    EXPECT_FALSE(other->hasSonderKartierung());

    action->RenderMode_Intensity(77);
    const vx09Kartierungsverwaltung &mappings = *project->Kartierungsverwaltung();
    for (int i : {0, 1, 30, mappings.AnzahlKartierungen() - 1})
        EXPECT_EQ(mappings.GetKartierung(i).TransparentDisplay.Brightness, 77) << i;
}

} // namespace
