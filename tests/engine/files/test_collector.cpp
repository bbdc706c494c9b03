#include "engine/files/Collector.h"

#include "engine/files/Settings.h"
#include "support/TestShots.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

using CommonStructs::KZahlenTyp;
using CommonStructs::MEinheit;
using CommonStructs::MRundung;

namespace {

class CatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vmUtilityClass::initModuleLists();
        CreateSettings();
        GetSettings()->SetCurrUnit(KZahlenTyp::ztLaenge, MEinheit::cm);
        GetSettings()->SetCurrRounding(KZahlenTyp::ztLaenge, MRundung::rdfull);
    }
    void TearDown() override
    {
        vmUtilityClass::deinitModuleLists();
        FreeSettings();
    }
    vmCatalogueLists &lists = CatalogueLists();

    vmPhotovoltaicClass *pv(int id, int vendor, double w = 170, double h = 100, double d = 4)
    {
        auto m = std::make_unique<vmPhotovoltaicClass>(
            id, 1, true, QStringLiteral("PV %1").arg(id), w, h, d, vendor, QString(), 0, 0);
        vmPhotovoltaicClass *raw = m.get();
        lists.CataloguePhotovoltaics->Add(std::move(m));
        return raw;
    }
    vmCollectorClass *cl(int id, int vendor)
    {
        auto m = std::make_unique<vmCollectorClass>(
            id, 1, true, QStringLiteral("Kollektor %1").arg(id), 200, 120, 10, vendor, QString(), 0, 0);
        vmCollectorClass *raw = m.get();
        lists.CatalogueCollectors->Add(std::move(m));
        return raw;
    }
    vmVendorClass *vendor(int id, const QString &name, const QString &abbr)
    {
        auto v = std::make_unique<vmVendorClass>(id, 1, name, abbr, true, true);
        vmVendorClass *raw = v.get();
        lists.CatalogueVendors->Add(std::move(v));
        return raw;
    }
};

} // namespace

TEST_F(CatalogueTest, UniqueIDsOverBothModuleKinds)
{
    EXPECT_EQ(vmUtilityClass::GetUniqueModuleID(), 1);
    EXPECT_EQ(vmUtilityClass::GetUniqueVendorID(), 1);
    pv(1, -1);
    cl(2, -1);
    pv(4, -1);
    EXPECT_EQ(vmUtilityClass::GetUniqueModuleID(), 3);
    // A copy of either kind takes the next free ID, never one of the other.
    auto copy
        = vmCollectorClass::CreateCopy(*static_cast<vmCollectorClass *>(lists.CatalogueCollectors->At(0)));
    EXPECT_EQ(copy->iID, 3);
    lists.CatalogueCollectors->Add(std::move(copy));
    auto pvCopy = vmPhotovoltaicClass::CreateCopy(*pv(6, -1));
    EXPECT_EQ(pvCopy->iID, 5);
    vendor(1, "A", "a");
    EXPECT_EQ(vmUtilityClass::GetUniqueVendorID(), 2);
}

TEST_F(CatalogueTest, ScaledDimensionsAndTexts)
{
    struct Case
    {
        double w, h, d;
        double cw, ch, cd;
    } cases[] = {
        {1.7, 1.0, 0.04, 170, 100, 4},
        {170, 100, 4, 170, 100, 4},
        {1.7, 120, 4, 170, 120, 4}, // the depth follows the height's unit
        {170, 1.2, 0.05, 170, 120, 5},
    };
    for (const Case &c : cases) {
        vmPhotovoltaicClass m(1, 1, true, "M", c.w, c.h, c.d, -1, QString(), 0, 0);
        EXPECT_DOUBLE_EQ(m.Width(), c.cw);
        EXPECT_DOUBLE_EQ(m.Height(), c.ch);
        EXPECT_DOUBLE_EQ(m.Depth(), c.cd);
        EXPECT_DOUBLE_EQ(m.Area(), c.cw * c.ch);
    }
    vmPhotovoltaicClass *m = pv(1, 7, 1.7, 1.0, 0.04);
    EXPECT_EQ(m->DimensionText(), "170cmx100cmx4cm");
    EXPECT_EQ(m->Description(), "PV 1 (170x100x4)");
    vendor(7, "Sonnenwerk", "SW");
    EXPECT_EQ(m->Description(), "PV 1 (170x100x4) SW");
    EXPECT_EQ(m->ShortDescription(), "PV 1 SW");
}

TEST_F(CatalogueTest, EqualityRules)
{
    vmVendorClass *ven = vendor(7, "Sonnenwerk", "SW");
    const vmPhotovoltaicClass base(1, 100, true, "A", 170, 100, 4, 7, "p.png", 0, 0);
    struct Case
    {
        const char *what;
        vmPhotovoltaicClass other;
        bool equals, byType, byNameTypeVendor, byValues;
    } cases[] = {
        {"same", vmPhotovoltaicClass(base), true, true, true, true},
        {"other name", vmPhotovoltaicClass(1, 100, true, "B", 170, 100, 4, 7, "p.png", 0, 0), true, true,
            false, false},
        {"other stamp", vmPhotovoltaicClass(1, 200, true, "A", 170, 100, 4, 7, "p.png", 0, 0), false, true,
            true, true},
        {"other ID", vmPhotovoltaicClass(2, 100, true, "A", 170, 100, 4, 7, "p.png", 0, 0), false, false,
            true, true},
        {"other picture", vmPhotovoltaicClass(1, 100, true, "A", 170, 100, 4, 7, "q.png", 0, 0), false, false,
            false, true},
        {"metres", vmPhotovoltaicClass(1, 100, true, "A", 1.7, 1, 0.04, 7, "p.png", 0, 0), false, false,
            false, false},
        {"other vendor", vmPhotovoltaicClass(1, 100, true, "A", 170, 100, 4, 8, "p.png", 0, 0), false, false,
            true, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(base.Equals(c.other), c.equals) << c.what;
        EXPECT_EQ(base.EqualsByType(c.other), c.byType) << c.what;
        EXPECT_EQ(base.EqualsByNameTypeVendor(c.other, ven), c.byNameTypeVendor) << c.what;
        EXPECT_EQ(base.EqualByValues(c.other), c.byValues) << c.what;
    }
    // Against a list, the vendor looked up by this module's reference.
    vmPhotovoltaicListClass imported;
    imported.Add(std::make_unique<vmPhotovoltaicClass>(9, 5, true, "A", 170, 100, 4, 3, "p.png", 0, 0));
    EXPECT_TRUE(base.EqualsByNameTypeVendor(imported, *lists.CatalogueVendors));
    vmVendorListClass none;
    EXPECT_FALSE(base.EqualsByNameTypeVendor(imported, none));
}

TEST_F(CatalogueTest, DeletingAVendorRemovesItsModulesAndReportsThem)
{
    vendor(1, "A", "a");
    vendor(2, "B", "b");
    pv(1, 1);
    pv(2, 2);
    cl(3, 1);
    cl(4, 1);
    lists.CatalogueVendors->Assign(*lists.CataloguePhotovoltaics);
    lists.CatalogueVendors->Assign(*lists.CatalogueCollectors);
    ASSERT_EQ(lists.CatalogueVendors->Vendor(1)->ModuleCount(), 3);
    lists.UndoList->Add(lists.CatalogueCollectors->At(0)); // shared, never owned

    QStringList removed;
    lists.CatalogueVendors->Delete(1, true, &removed);
    removed.sort();
    EXPECT_EQ(removed, (QStringList {"1", "3", "4"}));
    EXPECT_EQ(lists.CataloguePhotovoltaics->Count(), 1);
    EXPECT_EQ(lists.CatalogueCollectors->Count(), 0);
    EXPECT_EQ(lists.CatalogueVendors->Count(), 1);
    EXPECT_EQ(lists.CatalogueVendors->Vendor(2)->ModuleCount(), 1);
    lists.UndoList->Clear(false);
    EXPECT_EQ(lists.CatalogueVendors->contains(vmVendorClass(9, 1, "B", "", true, true)), 2);
    EXPECT_EQ(lists.CatalogueVendors->contains(vmVendorClass(9, 1, "C", "", true, true)), -1);
}

TEST_F(CatalogueTest, OwningAndSharingLists)
{
    vmElementListClass owning;
    vmElementListClass sharing(vmElementListClass::Ownership::Sharing);
    EXPECT_EQ(owning.Add(std::make_unique<vmElementClass>(5, 1, "e", true)), 5);
    EXPECT_EQ(sharing.Add(std::make_unique<vmElementClass>(6, 1, "f", true)), -1);
    EXPECT_EQ(owning.Add(owning.At(0)), -1) << "an owning list takes no shared element";
    EXPECT_TRUE(sharing.Add(owning));
    EXPECT_FALSE(owning.Add(sharing));
    sharing.Clear(true); // frees nothing it does not own
    EXPECT_EQ(owning.Count(), 1);
    EXPECT_EQ(owning.Element(5)->sName, "e");
    EXPECT_FALSE(owning.contains(-1));
    owning.DeleteByIndex(3, true);
    owning.Delete(7, true);
    EXPECT_EQ(owning.Count(), 1);
    std::vector<int *> ids;
    owning.AssignID(ids);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(*ids[0], 5);
    EXPECT_NE(vmElementClass(1, -1, "now", true).iStamp, -1);
}

TEST_F(CatalogueTest, TreeOfAFilledCatalogue)
{
    vendor(1, "Sonnenwerk", "SW");
    vmVendorClass *empty = vendor(2, "Leer GmbH", "LG");
    vendor(3, "Wärmedach", "WD")->bExpanded = false;
    pv(1, 1);
    pv(2, 1, 1.65, 0.99, 0.035);
    cl(3, 1);
    cl(4, 3);
    pv(5, 1)->bHidden = true;
    lists.CatalogueVendors->Assign(*lists.CataloguePhotovoltaics);
    lists.CatalogueVendors->Assign(*lists.CatalogueCollectors);

    QTreeWidget tree;
    tree.setHeaderHidden(true);
    tree.resize(360, 300);
    lists.CatalogueVendors->write(&tree, false);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    QTreeWidgetItem *root = tree.topLevelItem(0);
    EXPECT_EQ(root->text(0), "Hersteller");
    ASSERT_EQ(root->childCount(), 2) << "the vendor without modules is left out";
    QTreeWidgetItem *sw = root->child(0);
    EXPECT_EQ(sw->text(0), "Sonnenwerk");
    EXPECT_TRUE(sw->isExpanded());
    EXPECT_FALSE(root->child(1)->isExpanded());
    ASSERT_EQ(sw->childCount(), 2);
    EXPECT_EQ(sw->child(0)->text(0), "Photovoltaik");
    EXPECT_EQ(sw->child(1)->text(0), "Kollektoren");
    ASSERT_EQ(sw->child(0)->childCount(), 2) << "hidden modules are left out";
    EXPECT_EQ(sw->child(0)->child(1)->text(0), "PV 2 (165x99x4) SW");
    EXPECT_EQ(vmUtilityClass::elementOf(sw->child(0)->child(0)), lists.CataloguePhotovoltaics->At(0));

    // Adding a vendor and renaming one renew the nodes.
    lists.CatalogueVendors->write(&tree, 2);
    EXPECT_EQ(tree.currentItem()->text(0), empty->sName);
    lists.CatalogueVendors->Update(1, "Sonnenwerk AG", "SAG", &tree, sw);
    EXPECT_EQ(sw->text(0), "Sonnenwerk AG");
    EXPECT_EQ(sw->child(0)->child(1)->text(0), "PV 2 (165x99x4) SAG");
    tree.expandAll();
    EXPECT_TRUE(SaveTestShot(tree, "catalogue_tree"));
}
