#include "engine/elements/RoomElementContainer.h"

#include "../model/helpers/ElementKinds.h"
#include "../model/helpers/ElementXml.h"
#include "engine/elements/ArcObject.h"
#include "engine/model/ElementStructure.h"

#include <gtest/gtest.h>

using CommonStructs::MFlaechenstil;
using CommonStructs::MSurfaceTypeTyp;
using CommonStructs::MWichtung;

namespace {

const QUuid First = QUuid(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
const QUuid Own = QUuid(QStringLiteral("{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}"));

// A sub-element that reports what reached it.
class Sub : public TestKind<twRoomelement>
{
public:
    explicit Sub(vxZeichenObjekt_InteractionClass *d = nullptr, int *lockSeen = nullptr)
        : TestKind<twRoomelement>(d), m_lockSeen(lockSeen)
    {
    }
    ~Sub() override
    {
        if (m_lockSeen && DrawObject() && DrawObject()->GetActiveDrawObject())
            *m_lockSeen = DrawObject()->GetActiveDrawObject()->updateLock();
    }
    std::unique_ptr<twBase> Duplicate() const override
    {
        auto copy = std::make_unique<Sub>(DrawObject(), m_lockSeen);
        copy->Assign(this);
        return copy;
    }
    void setzeStatus(const CommonStructs::MStatusInfo &s) override { statuses.push_back(s.Status); }
    void ExportData(QObject *, bool Stretched, MExportType) override { exported.push_back(Stretched); }
    void UpdateDrawObject(bool) override { ++redraws; }

    std::vector<CommonStructs::MStatus> statuses;
    std::vector<bool> exported;

private:
    int *m_lockSeen;
};

class Container : public twRoomElementContainer
{
public:
    using twRoomElementContainer::twRoomElementContainer;
    Sub &sub(int i) { return static_cast<Sub &>(*GetItem(i)); }
};

class RoomElementContainerTest : public ::testing::Test
{
protected:
    Sub &add(Container &c, QUuid ref = {})
    {
        auto s = std::make_unique<Sub>(&draw);
        Sub &result = *s;
        s->twBase::SetreferencedElemGUID(ref);
        c.AddItem(std::move(s));
        return result;
    }

    ElementEngine engine;
    vxZeichenObjekt_InteractionClass draw;
    Container container {&draw};
};

TEST_F(RoomElementContainerTest, ReferencedGuidComesFromTheFirstSubElementWhenItHasOne)
{
    container.twBase::SetreferencedElemGUID(Own);
    EXPECT_EQ(container.GetreferencedElemGUID(), Own) << "without sub-elements";
    add(container, QUuid());
    add(container, First);
    EXPECT_EQ(container.GetreferencedElemGUID(), Own) << "first sub-element with the empty GUID";
    container.sub(0).twBase::SetreferencedElemGUID(First);
    EXPECT_EQ(container.GetreferencedElemGUID(), First);

    container.SetreferencedElemGUID(Own);
    EXPECT_EQ(container.twBase::GetreferencedElemGUID(), Own);
    EXPECT_EQ(container.sub(0).GetreferencedElemGUID(), Own);
    EXPECT_EQ(container.sub(1).GetreferencedElemGUID(), Own);
}

TEST_F(RoomElementContainerTest, WeightingDeductionStateDrawingAndExportReachTheSubElements)
{
    Sub &a = add(container);
    Sub &b = add(container);
    container.SetWichtung(MWichtung::wichtP50);
    EXPECT_EQ(container.GetWichtung(), MWichtung::wichtP50);
    EXPECT_EQ(a.GetWichtung(), MWichtung::wichtP50);
    EXPECT_EQ(b.GetWichtung(), MWichtung::wichtP50);

    MFlaechenstil deduction;
    deduction.Typ = MSurfaceTypeTyp::FlAbzug_global;
    deduction.Ref = 7;
    container.Setabzug(deduction);
    EXPECT_EQ(container.abzug().Typ, MSurfaceTypeTyp::FlAbzug_global);
    EXPECT_EQ(b.abzug().Ref, 7);

    // A sub-element joining later gets the deduction with the construction.
    Sub &late = add(container);
    container.UpdateLast({MPunktXY(0, 0), MPunktXY(1, 1)});
    EXPECT_EQ(late.abzug().Typ, MSurfaceTypeTyp::FlAbzug_global);
    EXPECT_EQ(container.PointCount(), 2);

    CommonStructs::MStatusInfo state;
    state.Status = CommonStructs::MStatus::MSTactive;
    container.SetState(state);
    EXPECT_EQ(a.statuses, std::vector<CommonStructs::MStatus> {CommonStructs::MStatus::MSTactive});
    const int redraws = b.redraws;
    container.UpdateDrawObject(true);
    EXPECT_EQ(b.redraws, redraws + 1);
    container.ExportData(nullptr, true, MExportType::etDXF);
    EXPECT_EQ(late.exported, std::vector<bool> {true});
}

TEST_F(RoomElementContainerTest, DeductionIsStoredWithItsDefaults)
{
    add(container);
    ASSERT_TRUE(LoadElement(container, QStringLiteral("<element/>"), QStringLiteral("element")));
    EXPECT_EQ(container.abzug().Typ, MSurfaceTypeTyp::FlNormal);
    EXPECT_EQ(container.abzug().Ref, -1);
    EXPECT_EQ(container.sub(0).abzug().Ref, -1);

    ASSERT_TRUE(LoadElement(container, QStringLiteral("<element deduction=\"3\" deductionr=\"12\"/>"),
        QStringLiteral("element")));
    EXPECT_EQ(container.abzug().Typ, MSurfaceTypeTyp::FlAbzug_global);
    EXPECT_EQ(container.sub(0).abzug().Ref, 12);
    // A number that is no surface type reads as the default.
    ASSERT_TRUE(
        LoadElement(container, QStringLiteral("<element deduction=\"99\"/>"), QStringLiteral("element")));
    EXPECT_EQ(container.abzug().Typ, MSurfaceTypeTyp::FlNormal);

    MFlaechenstil deduction;
    deduction.Typ = MSurfaceTypeTyp::FlAbzug_derselbenFarbe;
    deduction.Ref = -4;
    container.Setabzug(deduction);
    const QString saved = SavedElement(container, QStringLiteral("element"));
    EXPECT_TRUE(saved.contains(QStringLiteral("deduction=\"2\""))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("deductionr=\"-4\""))) << saved.toStdString();
    Container loaded(&draw);
    ASSERT_TRUE(LoadElement(loaded, saved, QStringLiteral("element")));
    EXPECT_EQ(loaded.abzug().Typ, MSurfaceTypeTyp::FlAbzug_derselbenFarbe);
    EXPECT_EQ(loaded.abzug().Ref, -4);
    EXPECT_EQ(loaded.getElementCount(), 0);
}

TEST_F(RoomElementContainerTest, AssignReplacesTheSubElementsByFreshDuplicates)
{
    Container source(&draw);
    add(source, First).setPoints({MPunktXY(1, 2)});
    auto arc = std::make_unique<twArcObject>(&draw);
    arc->UpdateLast({MPunktXY(0, 0), MPunktXY(2, 0), MPunktXY(1, 1)});
    source.AddItem(std::move(arc));
    MFlaechenstil deduction;
    deduction.Typ = MSurfaceTypeTyp::FlAbzug_global;
    source.twRoomelement::Setabzug(deduction);
    add(container);
    add(container);
    add(container);

    container.Assign(&source);
    ASSERT_EQ(container.getElementCount(), 2);
    EXPECT_EQ(container.abzug().Typ, MSurfaceTypeTyp::FlAbzug_global);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(container.GetItem(i), source.GetItem(i)) << i;
        EXPECT_EQ(container.GetItem(i)->Owner(), &container) << i;
    }
    EXPECT_EQ(container.sub(0).GetreferencedElemGUID(), First);
    auto *copied = dynamic_cast<twArcObject *>(container.GetItem(1));
    ASSERT_NE(copied, nullptr);
    EXPECT_NEAR(copied->getRadius(), 1, 1e-9);

    auto duplicate = container.Duplicate();
    auto *other = dynamic_cast<twRoomElementContainer *>(duplicate.get());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getElementCount(), 2);
    EXPECT_EQ(other->GetItem(0)->Owner(), other);
}

TEST_F(RoomElementContainerTest, ItemsByIndexAndTheHandBackOfReplacedOnes)
{
    Sub &a = add(container);
    EXPECT_EQ(container.GetItem(-1), nullptr);
    EXPECT_EQ(container.GetItem(1), nullptr);
    auto replacement = std::make_unique<Sub>(&draw);
    Sub *b = replacement.get();
    auto back = container.SetItem(1, std::move(replacement));
    EXPECT_EQ(back.get(), b) << "outside the list nothing changes";
    back = container.SetItem(0, std::move(back));
    EXPECT_EQ(back.get(), &a);
    EXPECT_EQ(a.Owner(), nullptr);
    EXPECT_EQ(container.GetItem(0), b);
    EXPECT_EQ(b->Owner(), &container);
    EXPECT_EQ(container.getElementCount(), 1);
}

TEST_F(RoomElementContainerTest, SharedPointQuestions)
{
    Sub &a = add(container);
    a.setPoints({MPunktXY(5, 5)});
    add(container).setPoints({MPunktXY(6, 6)});
    QList<twBase *> list;
    container.AddIfSharedPoint(MPunktXY(5, 5), list);
    EXPECT_EQ(list, QList<twBase *> {&a});

    QList<twBase *> listed {&container};
    container.AddIfSharedPoint(MPunktXY(5, 5), listed);
    EXPECT_EQ(listed, QList<twBase *> {&container});

    QList<twBase *> collected;
    container.CollectSharedPoints(MPunktXY(5, 5), collected);
    EXPECT_EQ(collected, QList<twBase *> {&container});

    // With an owner, the owner asks its elements, the container among them.
    engine.project.doCreateEmptyProject();
    twStructure *room = engine.project.CurrentWorkspace();
    ASSERT_NE(room, nullptr);
    auto owned = std::make_unique<twRoomElementContainer>(&draw);
    auto inner = std::make_unique<Sub>(&draw);
    inner->setPoints({MPunktXY(5, 5)});
    Sub *innerSub = inner.get();
    owned->AddItem(std::move(inner));
    twRoomElementContainer *ownedPtr = owned.get();
    auto neighbour = std::make_unique<Sub>(&draw);
    neighbour->setPoints({MPunktXY(5, 5)});
    Sub *neighbourPtr = neighbour.get();
    room->Add(std::move(owned));
    room->Add(std::move(neighbour));
    collected.clear();
    ownedPtr->CollectSharedPoints(MPunktXY(5, 5), collected);
    EXPECT_EQ(collected, (QList<twBase *> {ownedPtr, neighbourPtr}));
    EXPECT_FALSE(collected.contains(innerSub));
}

} // namespace

#include "../view/helpers/DrawFixture.h"

namespace {

TEST(RoomElementContainerLifetime, SubElementsGoWhileTheRepaintingIsLocked)
{
    DrawFixture f;
    int seen = -1;
    {
        twRoomElementContainer container(&f.facade);
        container.AddItem(std::make_unique<Sub>(&f.facade, &seen));
        container.AddItem(std::make_unique<Sub>(&f.facade, &seen));
    }
    EXPECT_EQ(seen, twRoomElementContainer::kDestroyLock);
    EXPECT_NE(f.draw().updateLock(), twRoomElementContainer::kDestroyLock);
    EXPECT_TRUE(f.facade.getUpdateEnabled());
}

} // namespace
