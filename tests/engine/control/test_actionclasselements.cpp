// The action class's element commands: a new element of a kind and the
// controller action that builds it.

#include "helpers/ControlFixture.h"

#include "engine/calibration/vxCalibrationClass.h"
#include "engine/view/ItemGroup.h"

#include <optional>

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
