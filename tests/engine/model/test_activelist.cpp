#include "engine/model/ActiveList.h"

#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/model/AttributObjekt.h"

#include <gtest/gtest.h>

#include <stdexcept>

using CommonStructs::IEVect_vx10Command;

namespace {

// Records each notification: true for enable, false for disable.
class RecordingLogicalFrontend : public LogicalFrontendClass
{
public:
    void EnableActiveListControls() override { calls.push_back(true); }
    void DisableActiveListControls() override { calls.push_back(false); }
    std::vector<bool> calls;
};

class Element : public twAttributObjekt
{
public:
    using twAttributObjekt::twAttributObjekt;
};

class PlainElement : public twBase
{
public:
    void setzeStatus(const CommonStructs::MStatusInfo &NewState) override { SetState(NewState); }
};

class ActiveList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gui = static_cast<RecordingLogicalFrontend *>(
            InstallLogicalFrontend(std::make_unique<RecordingLogicalFrontend>()));
    }
    void TearDown() override { FreeLogicalFrontend(); }

    RecordingLogicalFrontend *gui = nullptr;
    Element a, b;
    PlainElement plain;
};

} // namespace

TEST_F(ActiveList, EveryChangeEnablesOrDisablesTheSelectionCommands)
{
    twActiveList list;
    list.Add(&a);
    list.Insert(0, &b);
    list.Add(&plain);
    list.Delete(2);
    EXPECT_EQ(list.Remove(&b), 0);
    EXPECT_EQ(list.Remove(&b), -1);
    list.Clear();
    EXPECT_EQ(gui->calls, (std::vector<bool> {true, true, true, true, true, true, false}));

    gui->calls.clear();
    list.Add(&a);
    list.Remove(&a);
    EXPECT_EQ(gui->calls, (std::vector<bool> {true, false}));

    gui->calls.clear();
    EXPECT_THROW(list.Delete(0), std::out_of_range);
    EXPECT_THROW(list.Insert(1, &a), std::out_of_range);
    EXPECT_TRUE(gui->calls.empty());
}

TEST_F(ActiveList, ClearFromListRemovesEveryOccurrence)
{
    twActiveList list;
    list.Add(&a);
    list.Add(&b);
    list.Add(&a);
    gui->calls.clear();
    EXPECT_TRUE(list.ClearFromList(&a));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.getFirstElement(), &b);
    // One notification per removal.
    EXPECT_EQ(gui->calls, (std::vector<bool> {true, true}));
    EXPECT_FALSE(list.ClearFromList(&a));
    EXPECT_FALSE(list.isActive(&a));
    EXPECT_TRUE(list.isActive(&b));
}

TEST_F(ActiveList, LookUps)
{
    twActiveList list;
    EXPECT_FALSE(list.Enabled());
    EXPECT_EQ(list.getElements(), nullptr);
    EXPECT_EQ(list.getFirstElement(), nullptr);

    a.setConstructionCommand(IEVect_vx10Command::vx10_Linie);
    list.Add(&plain);
    list.Add(&a);
    EXPECT_TRUE(list.OneOrMoreElemsActivated());
    EXPECT_TRUE(list.contains(IEVect_vx10Command::vx10_Linie));
    EXPECT_FALSE(list.contains(IEVect_vx10Command::vx10_Programmsteuerung));
    EXPECT_EQ(list.getElement(1), &a);
    EXPECT_EQ(list.getElement(2), nullptr);
    EXPECT_EQ(list.getElement(-1), nullptr);

    const std::unique_ptr<QList<twBase *>> copy = list.getElements();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(*copy, (QList<twBase *> {&plain, &a}));
    list.Clear();
    EXPECT_EQ(copy->size(), 2);
}

TEST(ActiveListWithoutEngine, WorksWithoutTheGuiState)
{
    twActiveList list;
    PlainElement element;
    list.Add(&element);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}
