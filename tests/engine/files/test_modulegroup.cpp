#include "engine/files/Collector.h"
#include "engine/files/ModuleGroup.h"

#include <gtest/gtest.h>

namespace {

class ModuleGroupTest : public ::testing::Test
{
protected:
    void SetUp() override { vmUtilityClass::initModuleLists(); }
    void TearDown() override
    {
        SetModuleGroupElementQuery({});
        vmUtilityClass::deinitModuleLists();
    }
    vmCatalogueLists &lists = CatalogueLists();

    template <class Module>
    Module *module(vmModuleListClass &list, int id, int vendor, double w = 100, double h = 160, int stamp = 1)
    {
        auto m = std::make_unique<Module>(
            id, stamp, true, QStringLiteral("M %1").arg(id), w, h, 4, vendor, QString(), 0, 0);
        Module *raw = m.get();
        list.Add(std::unique_ptr<vmElementClass>(m.release()));
        return raw;
    }
    vmPhotovoltaicClass *pv(int id, int vendor = -1, double w = 100, double h = 160)
    {
        return module<vmPhotovoltaicClass>(*lists.CataloguePhotovoltaics, id, vendor, w, h);
    }
    vmCollectorClass *cl(int id, int vendor = -1)
    {
        return module<vmCollectorClass>(*lists.CatalogueCollectors, id, vendor, 200, 120);
    }
    void vendor(int id, const QString &name)
    {
        lists.CatalogueVendors->Add(std::make_unique<vmVendorClass>(id, 1, name, name.left(2), true, true));
    }
    static std::vector<int> ids(const vmModuleGroupListClass &list)
    {
        std::vector<int> out;
        for (int i = 0; i < list.Count(); ++i)
            out.push_back(list.At(i)->iID);
        return out;
    }
};

} // namespace

TEST_F(ModuleGroupTest, StandardGroupExtentAndAreas)
{
    pv(7);
    vmStandardModuleGroupClass group(1, 7, 3, -2, 2, 3);
    EXPECT_EQ(group.iNy, 2); // the sign of a count is dropped
    EXPECT_EQ(group.Count(), 6);
    EXPECT_DOUBLE_EQ(group.Width(), 304);
    EXPECT_DOUBLE_EQ(group.Height(), 323);
    EXPECT_DOUBLE_EQ(group.Circumference(), 2 * (304 + 323));
    EXPECT_DOUBLE_EQ(group.GrossArea(), 96000);
    EXPECT_DOUBLE_EQ(group.RoofArea(), 96000 + 1280 + 900);

    // Taking out the first column narrows the group by a module and a gap.
    group.Delete(0, 0);
    EXPECT_EQ(group.Delete(0, 1), 4);
    EXPECT_DOUBLE_EQ(group.Width(), 202);
    EXPECT_DOUBLE_EQ(group.Height(), 323);
    // A hole inside keeps the extent.
    group.Delete(1, 0);
    EXPECT_DOUBLE_EQ(group.Width(), 202);

    // A type that is only the project's has an extent but no catalogue area.
    module<vmPhotovoltaicClass>(*lists.ProjectPhotovoltaics, 8, -1);
    vmStandardModuleGroupClass projectOnly(2, 8, 2, 1, 2, 3);
    EXPECT_DOUBLE_EQ(projectOnly.Width(), 202);
    EXPECT_DOUBLE_EQ(projectOnly.GrossArea(), 0);
    EXPECT_DOUBLE_EQ(projectOnly.RoofArea(), 0);
}

TEST_F(ModuleGroupTest, DeleteCountsNegativeIndicesFromTheSecondToLast)
{
    struct Case
    {
        int x, y;
        int clearedColumn, clearedRow; // -1: nothing changes
    };
    const Case cases[] = {
        {-1, 0, 2, 0},
        {0, -1, 0, 0}, // two rows: -1 is row 0
        {3, 1, 3, 1},
        {4, 0, -1, -1},
        {-5, 0, -1, -1},
        {0, 2, -1, -1},
    };
    for (const Case &c : cases) {
        vmStandardModuleGroupClass group(1, -1, 4, 2, 0, 0);
        const int left = group.Delete(c.x, c.y);
        EXPECT_EQ(left, c.clearedColumn < 0 ? 8 : 7) << c.x << "," << c.y;
        if (c.clearedColumn >= 0) {
            EXPECT_FALSE(group.isModule(c.clearedColumn, c.clearedRow)) << c.x << "," << c.y;
        }
    }
}

TEST_F(ModuleGroupTest, ExtentSkipsOddCellsAndCopiesPartialMatrices)
{
    pv(7);
    // Row 0 of column 0 holds a value that is neither 1 nor -1: the column is
    // passed over without being subtracted; column 2 is empty.
    vmStandardModuleGroupClass group(1, 7, 3, 2, 2, 3, {{5, 1, -1}, {-1, 1, -1}});
    EXPECT_DOUBLE_EQ(group.Width(), 2 * 100 + 2);
    EXPECT_EQ(group.Count(), 2);
    // A short source matrix leaves the rest empty.
    vmStandardModuleGroupClass partial(2, 7, 2, 2, 0, 0, {{1}});
    EXPECT_TRUE(partial.isModule(0, 0));
    EXPECT_FALSE(partial.isModule(1, 0));
    EXPECT_FALSE(partial.isModule(0, 1));
}

TEST_F(ModuleGroupTest, ListRemovesEmptiedAndFreeGroups)
{
    vmModuleGroupListClass &groups = *lists.ModuleGroups;
    groups.Add(1, 7, 2, 1, 0, 0);
    groups.Add(2, 7, 10.5);
    groups.Delete(1, 0, 0);
    EXPECT_TRUE(groups.contains(1));
    groups.Delete(1, 1, 0);
    EXPECT_FALSE(groups.contains(1));
    groups.Delete(2, 0, 0);
    EXPECT_EQ(groups.Count(), 0);
}

TEST_F(ModuleGroupTest, DeleteBySLReportsRemovedGroupsAndSkipsNonNumbers)
{
    vmModuleGroupListClass &groups = *lists.ModuleGroups;
    groups.Add(10, 7, 1, 1, 0, 0);
    groups.Add(11, 8, 1, 1, 0, 0);
    groups.Add(12, 7, 5.0);
    groups.Add(13, 9, 1, 1, 0, 0);
    const QStringList removed
        = groups.DeleteBySL({QStringLiteral("7"), QStringLiteral("x"), QStringLiteral("9")});
    EXPECT_EQ(removed, (QStringList {QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("13")}));
    EXPECT_EQ(ids(groups), std::vector<int>({11}));

    groups.Update(8, 9);
    EXPECT_EQ(groups.ModuleGroup(11)->iModule_IDREF, 9);
    auto replacement = std::make_unique<vmFreeModuleGroupClass>(11, 9, 3.0);
    groups.Update(std::move(replacement));
    EXPECT_EQ(groups.ModuleGroup(11)->type(), vmModuleGroupClass::Free);
}

TEST_F(ModuleGroupTest, SortingByTypeVendorAndBoth)
{
    vendor(1, QStringLiteral("Alpha"));
    vendor(2, QStringLiteral("Beta"));
    pv(1, 2);
    cl(2, 1);
    pv(3, 1);
    vmModuleGroupListClass &groups = *lists.ModuleGroups;
    groups.Add(101, 2, 1, 1, 0, 0); // collector, Alpha
    groups.Add(102, 1, 1, 1, 0, 0); // PV, Beta
    groups.Add(103, 99, 1, 1, 0, 0); // no type
    groups.Add(104, 3, 1, 1, 0, 0); // PV, Alpha
    groups.Add(105, 1, 1, 1, 0, 0); // PV, Beta

    EXPECT_EQ(ids(*groups.SortByModuleType()), std::vector<int>({102, 104, 105, 101}));
    // Vendors as first named (Alpha, Beta); each vendor's groups from the
    // end, then photovoltaics before collectors.
    EXPECT_EQ(ids(*groups.SortByVendor()), std::vector<int>({104, 101, 105, 102}));
    // Types in order of first appearance, each type's groups from the end.
    EXPECT_EQ(ids(*groups.SortByVendorAndModule()), std::vector<int>({101, 105, 102, 104}));
    // The sorted lists only refer to the groups.
    EXPECT_FALSE(groups.SortByVendor()->owns());

    // A first group without a type leaves the order as it is.
    vmModuleGroupListClass untyped;
    untyped.Add(1, 99, 1, 1, 0, 0);
    untyped.Add(2, 1, 1, 1, 0, 0);
    EXPECT_EQ(ids(*untyped.SortByVendor()), std::vector<int>({1, 2}));
}

TEST_F(ModuleGroupTest, FreeGroupTakesItsShapeFromItsElements)
{
    pv(7);
    const std::vector<MPunkt> square {{0, 0, 0}, {300, 0, 0}, {300, 200, 0}, {0, 200, 0}};
    SetModuleGroupElementQuery([&](int gid) {
        std::vector<vmGroupElement> out;
        if (gid == 5)
            out.push_back(vmGroupElement {{0, 0, 0}, {300, 200, 0}, true, square, 1000});
        if (gid == 6)
            out.push_back(vmGroupElement {{0, 0, 0}, {50, 50, 0}, false, {}, 0});
        if (gid == 1)
            for (int i = 0; i < 2; ++i)
                out.push_back(vmGroupElement {{i * 102.0, -5, 0}, {i * 102.0 + 100, 155, 0}, false, {}, 0});
        return out;
    });
    vmFreeModuleGroupClass area(5, 7, 6.0);
    EXPECT_EQ(area.Count(), 1);
    EXPECT_DOUBLE_EQ(area.Width(), 300);
    EXPECT_DOUBLE_EQ(area.Height(), 200);
    EXPECT_DOUBLE_EQ(area.Depth(), 4);
    EXPECT_DOUBLE_EQ(area.Circumference(), 1000);
    EXPECT_EQ(area.Points().size(), 4u);
    auto modules = area.PVModules();
    ASSERT_TRUE(modules);
    ASSERT_EQ(modules->Count(), 1);
    EXPECT_DOUBLE_EQ(modules->ModuleByIndex(0)->mP2.x, 300);

    // A first element that is no polygon gives no area.
    vmFreeModuleGroupClass notPolygon(6, 7, 1.0);
    EXPECT_TRUE(notPolygon.Points().empty());
    EXPECT_DOUBLE_EQ(notPolygon.Circumference(), 0);

    // A standard group's modules carry their elements' corners.
    vmStandardModuleGroupClass grid(1, 7, 2, 1, 2, 3);
    MPunkt minP, maxP;
    grid.Constraints(minP, maxP);
    EXPECT_DOUBLE_EQ(minP.y, -5);
    EXPECT_DOUBLE_EQ(maxP.x, 202);
    auto placed = grid.PVModules();
    ASSERT_EQ(placed->Count(), 2);
    EXPECT_DOUBLE_EQ(placed->ModuleByIndex(1)->mP1.x, 102);
    EXPECT_EQ(placed->ModuleByIndex(1)->iID, 7);

    // A free area of a collector has no photovoltaic modules.
    cl(8);
    EXPECT_FALSE(vmFreeModuleGroupClass(5, 8, 1.0).PVModules());
    // Without elements the extent is the origin.
    vmStandardModuleGroupClass lonely(9, 7, 1, 1, 0, 0);
    lonely.Constraints(minP, maxP);
    EXPECT_EQ(maxP.x, 0);
    EXPECT_EQ(lonely.PVModules()->Count(), 0);
}

TEST_F(ModuleGroupTest, FavouritesAndTheMergeOfProjectModules)
{
    vmFavoriteListClass &favs = *lists.Favorites;
    favs.Add({3, 1, 2});
    favs.Add({3, 5, 1});
    ASSERT_EQ(favs.Count(), 1);
    EXPECT_EQ(favs.At(0)->iType, 1);

    favs.Add({4, 1, 1});
    favs.Exchange(0, -1);
    EXPECT_EQ(favs.At(0)->iID, 3);
    favs.Exchange(0, 1);
    EXPECT_EQ(favs.At(0)->iID, 4);

    // Project types: 1 equals the catalogue, 2 was changed, 3 is unknown.
    lists.ProjectVendors->Add(
        std::make_unique<vmVendorClass>(1, 1, QStringLiteral("V"), QStringLiteral("v"), true, true));
    pv(1, 1);
    pv(2, 1);
    module<vmPhotovoltaicClass>(*lists.ProjectPhotovoltaics, 1, 1);
    module<vmPhotovoltaicClass>(*lists.ProjectPhotovoltaics, 2, 1, 120, 160);
    module<vmCollectorClass>(*lists.ProjectCollectors, 3, 1);
    lists.ProjectVendors->Assign(*lists.ProjectPhotovoltaics);
    lists.ProjectVendors->Assign(*lists.ProjectCollectors);
    favs.Add({9, 1, 2}); // a type-2 favourite of the project before
    favs.MergeProjectModules();

    EXPECT_EQ(favs.contains(9), -1);
    const int merged = favs.contains(1);
    ASSERT_GE(merged, 0);
    EXPECT_EQ(favs.At(merged)->iType, 2);
    EXPECT_FALSE(lists.ProjectPhotovoltaics->contains(1));
    EXPECT_EQ(lists.ProjectVendors->Vendor(1)->photovoltaics.Count(), 1);
    // The changed type stays in the project and wins for placed groups.
    EXPECT_TRUE(lists.ProjectPhotovoltaics->contains(2));
    EXPECT_DOUBLE_EQ(PlacedModuleType(2)->Width(), 120);
    EXPECT_DOUBLE_EQ(CatalogueModuleType(2)->Width(), 100);
    vmStandardModuleGroupClass group(1, 2, 2, 1, 0, 0);
    EXPECT_DOUBLE_EQ(group.Width(), 240);
    EXPECT_TRUE(lists.ProjectCollectors->contains(3));

    favs.Validate(*lists.CataloguePhotovoltaics, *lists.CatalogueCollectors);
    EXPECT_EQ(favs.contains(3), -1);
    EXPECT_EQ(favs.contains(4), -1);
    EXPECT_GE(favs.contains(1), 0);
    favs.Clear(2);
    EXPECT_EQ(favs.Count(), 0);
}
