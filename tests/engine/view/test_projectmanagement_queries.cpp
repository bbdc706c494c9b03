// The project's element queries: "nothing found" against a list, groups,
// commands, obsolete group numbers, textured elements and the point box.

#include "common/xml/VxXmlArchive.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/model/ActiveList.h"
#include "engine/view/ItemGroup.h"
#include "helpers/GroupFixture.h"

using namespace CommonStructs;
using namespace projecttest;

namespace {

class ProjectQueriesTest : public GroupFixture
{
protected:
    void SetUp() override
    {
        GroupFixture::SetUp();
        // Mapping 1 without texture and plain, 2 with a texture, 3 a colour.
        MKartierungEintrag plain;
        plain.TextureDisplay.TextureIDREF = -1;
        mappings()->SetKartierung(1, plain);
        MKartierungEintrag textured = plain;
        textured.TextureDisplay.TextureIDREF = 4;
        mappings()->SetKartierung(2, textured);
        MKartierungEintrag colour = plain;
        colour.CommonData.DisplayMode = MKartierungEintragDisplayMode::transparentView;
        mappings()->SetKartierung(3, colour);
    }
    vx09Kartierungsverwaltung *mappings() { return project->Kartierungsverwaltung(); }
    Polygon *polygon(
        const QString &name = QString(), IEVect_vx10Command cc = IEVect_vx10Command::vx10_Polygon);
    static MFlaechenstil surface(MSurfaceTypeTyp typ)
    {
        MFlaechenstil s;
        s.Typ = typ;
        return s;
    }
};

// An element of an older file with an obsolete group number.
class OldPolygon : public Polygon
{
public:
    using Polygon::Polygon;
    void setObsoleteGroupID(int gid) { LObsoleteGroupID = gid; }
};

void loadGroupID(twAttributObjekt *e, int gid)
{
    auto *old = dynamic_cast<OldPolygon *>(e);
    ASSERT_TRUE(old);
    old->setObsoleteGroupID(gid);
}

Polygon *ProjectQueriesTest::polygon(const QString &name, IEVect_vx10Command cc)
{
    auto made = std::make_unique<OldPolygon>();
    made->Setname(name);
    made->setConstructionCommand(cc);
    made->setKartierungNr(1);
    Polygon *p = made.get();
    project->Add(std::move(made), true);
    return p;
}

} // namespace

TEST_F(ProjectQueriesTest, QueriesTellNothingFoundFromAList)
{
    using Query = std::function<MOptionalElementList()>;
    struct Case
    {
        const char *name;
        Query query;
    };
    twAttributObjekt *target = nullptr;
    const QList<Case> cases = {
        {"type", [&] { return project->getAllItemsfromType(MRaumElemente::reNeck); }},
        {"command",
            [&] {
                return project->getallItemsWithConstructionCommand(IEVect_vx10Command::vx10_Spline, true);
            }},
        {"command in rooms",
            [&] {
                return project->getallItemsWithConstructionCommand(IEVect_vx10Command::vx10_Spline, false);
            }},
        {"temporary", [&] { return project->getElementsWithTemporaryInformation(QStringLiteral("mark")); }},
        {"container temporary",
            [&] { return project->getallElemsWithTemporaryInformation(QStringLiteral("mark")); }},
        {"container temporaries",
            [&] {
                return project->getallElemsWithTemporaryInformations(QStringList {QStringLiteral("mark")});
            }},
        {"temporaries key by key",
            [&] {
                return project->getallElemsWithTemporaryInformation(
                    QStringList {QStringLiteral("mark"), QStringLiteral("mark")});
            }},
        {"referenced", [&] { return project->getReferencedElems(target); }},
        {"referenced list",
            [&] {
                return project->getReferencedElems(MElementList {target, target});
            }},
        {"group id", [&] { return project->getAllItemsWithGroupID(7); }},
    };
    target = add<Point>(MRaumElemente::rePunkt, QStringLiteral("target"));
    for (const Case &c : cases)
        EXPECT_FALSE(c.query().has_value()) << c.name;
    EXPECT_TRUE(project->Getvx10CommandElements(IEVect_vx10Command::vx10_Spline).isEmpty());
    EXPECT_EQ(project->getElementWithConstructionCommand(IEVect_vx10Command::vx10_Spline), nullptr);
    EXPECT_EQ(project->getElementWithTemporaryInformation(QStringLiteral("mark")), nullptr);
    EXPECT_FALSE(project->ListOftwAttributObjektToTStringList({}).has_value());

    // One element that every query finds (the target itself for the type).
    Polygon *hit = polygon(QStringLiteral("hit"), IEVect_vx10Command::vx10_Spline);
    hit->addTemporaryInformation(QStringLiteral("mark"));
    hit->SetreferencedElemGUID(target->GUID());
    loadGroupID(hit, 7);
    for (const Case &c : cases) {
        const MOptionalElementList found = c.query();
        ASSERT_TRUE(found.has_value()) << c.name;
        EXPECT_EQ(found->last(), hit) << c.name;
        EXPECT_EQ(found->count(hit), 1) << c.name; // each element once
    }
    EXPECT_EQ(project->Getvx10CommandElements(IEVect_vx10Command::vx10_Spline), MElementList {hit});
    EXPECT_EQ(project->getElementWithTemporaryInformation(QStringLiteral("mark")), hit);
    EXPECT_TRUE(project->ListOftwAttributObjektToTStringList({hit}).has_value());
    // The look-ups by name and GUID search the whole tree.
    EXPECT_EQ(project->GetItemByName(QStringLiteral("hit")), hit);
    EXPECT_EQ(project->GetItemByGUID(hit->GUID()), hit);
    EXPECT_EQ(project->GetItemByName(QStringLiteral("nobody")), nullptr);
}

TEST_F(ProjectQueriesTest, TheLastElementWithACommandIsTheAnswer)
{
    polygon(QStringLiteral("a"), IEVect_vx10Command::vx10_Spline);
    Polygon *b = polygon(QStringLiteral("b"), IEVect_vx10Command::vx10_Spline);
    EXPECT_EQ(project->getElementWithConstructionCommand(IEVect_vx10Command::vx10_Spline), b);
    EXPECT_EQ(project->Getvx10CommandElements(IEVect_vx10Command::vx10_Spline).size(), 2);
}

TEST_F(ProjectQueriesTest, CommandsAbove79NeverMatch)
{
    Polygon *high = polygon(QStringLiteral("high"));
    high->setConstructionCommand(IEVect_vx10Command(85));
    Polygon *low = polygon(QStringLiteral("low"), IEVect_vx10Command::vx10_Spline);
    IEVect_vx10CommandSet all;
    for (int c = 0; c < 80; ++c)
        all.insert(IEVect_vx10Command(c));
    const MOptionalElementList found = project->getallItemsWithConstructionCommands(all, true);
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(found->contains(low));
    EXPECT_FALSE(found->contains(high));
}

TEST_F(ProjectQueriesTest, CommandsInEveryRoomOrTheCurrentOne)
{
    makeRooms(2);
    Polygon *first = polygon(QStringLiteral("first"), IEVect_vx10Command::vx10_Spline);
    project->ActualRoom(1);
    Polygon *second = polygon(QStringLiteral("second"), IEVect_vx10Command::vx10_Spline);
    EXPECT_EQ(*project->getallItemsWithConstructionCommand(IEVect_vx10Command::vx10_Spline, true),
        MElementList {second});
    EXPECT_EQ(*project->getallItemsWithConstructionCommand(IEVect_vx10Command::vx10_Spline, false),
        (MElementList {first, second}));
}

TEST_F(ProjectQueriesTest, GroupMembershipAndCounts)
{
    Polygon *a = polygon(QStringLiteral("a"));
    Polygon *b = polygon(QStringLiteral("b"));
    Polygon *alone = polygon(QStringLiteral("alone"));
    twItemGroup *g = group({a, b});

    EXPECT_EQ(project->getGroupCount(nullptr), 0);
    EXPECT_EQ(project->getGroupCount(alone), 1);
    EXPECT_EQ(project->getGroupCount(a), 2);

    EXPECT_FALSE(project->getallItemsBelongingToGroup(static_cast<twAttributObjekt *>(nullptr)).has_value());
    EXPECT_EQ(*project->getallItemsBelongingToGroup(alone), MElementList {alone});
    EXPECT_EQ(*project->getallItemsBelongingToGroup(b), (MElementList {a, b}));
    EXPECT_EQ(*project->getallItemsBelongingToGroup(g->GUID()), (MElementList {a, b}));
    EXPECT_FALSE(project->getallItemsBelongingToGroup(QUuid::createUuid()).has_value());
    EXPECT_EQ(project->getGroupwhithGroupElement(a->GUID(), nullptr), g);
    EXPECT_EQ(project->getGroupwhithGroupElement(alone->GUID(), nullptr), nullptr);

    // Releasing the group deletes it and deselects, the members stay. The
    // group is gone afterwards: only its GUID, taken before, is asked for.
    const QUuid groupGuid = g->GUID();
    project->ActiveList()->Add(a);
    project->releaseGroup(b);
    EXPECT_EQ(project->GetItemByGUID(groupGuid), nullptr);
    EXPECT_EQ(project->ActiveList()->Count(), 0);
    EXPECT_EQ(project->getGroupCount(a), 1);
    EXPECT_EQ(project->CurrentWorkspace()->Count(), 3);
}

TEST_F(ProjectQueriesTest, ObsoleteGroupNumbers)
{
    Polygon *a = polygon(QStringLiteral("a"));
    Polygon *b = polygon(QStringLiteral("b"));
    polygon(QStringLiteral("c"));
    loadGroupID(a, 0);
    loadGroupID(b, 0);
    b->setTemporaryInformationValueBool(QStringLiteral("MRot"), true);
    struct Case
    {
        int id;
        int count;
    } cases[] = {{0, 2}, {3, 0}, {-1, 0}};
    for (const Case &c : cases) {
        EXPECT_EQ(project->getGroupCountWithGroupID(c.id), c.count) << c.id;
        EXPECT_EQ(project->getAllItemsWithGroupID(c.id).has_value(), c.count > 0) << c.id;
    }
    // Only the first element of the group is asked.
    EXPECT_FALSE(project->GroupRotated(0));
    a->setTemporaryInformationValueBool(QStringLiteral("MRot"), true);
    EXPECT_TRUE(project->GroupRotated(0));
    EXPECT_FALSE(project->GroupRotated(-1));
}

TEST_F(ProjectQueriesTest, TexturedElementsFollowMappingsCommandsAndSurfaces)
{
    struct Case
    {
        const char *name;
        int mapping;
        int ownTexture;
        bool specialTextured;
        IEVect_vx10Command cc;
        MSurfaceTypeTyp surface;
        bool taken;
    } cases[] = {
        {"plain", 1, -1, false, IEVect_vx10Command::vx10_Polygon, MSurfaceTypeTyp::FlNormal, false},
        {"mapping texture", 2, -1, false, IEVect_vx10Command::vx10_Polygon, MSurfaceTypeTyp::FlNormal, true},
        {"colour mapping", 3, -1, false, IEVect_vx10Command::vx10_Polygon,
            MSurfaceTypeTyp::FlNormal_plus_FlAbzug_eineranderenFarbe, true},
        {"own texture", 1, 5, false, IEVect_vx10Command::vx10_Polygon, MSurfaceTypeTyp::FlNormal, true},
        {"solar module", 1, -1, false, IEVect_vx10Command::vx10_SoModuleSingle, MSurfaceTypeTyp::FlNormal,
            true},
        {"own texture, deduction", 1, 5, false, IEVect_vx10Command::vx10_Polygon,
            MSurfaceTypeTyp::FlAbzug_global, false},
        // A special mapping with a texture counts whatever the surface.
        {"special textured", 1, -1, true, IEVect_vx10Command::vx10_Polygon, MSurfaceTypeTyp::FlAbzug_global,
            true},
    };
    QList<Polygon *> made;
    for (const Case &c : cases) {
        Polygon *p = polygon(QString::fromLatin1(c.name), c.cc);
        p->setKartierungNr(c.mapping);
        p->setTextureIDREF(c.ownTexture);
        p->Setabzug(surface(c.surface));
        if (c.specialTextured) {
            MKartierungEintrag special = mappings()->GetKartierung(2);
            p->setsonderKartierung(special);
        }
        made.append(p);
    }
    const MElementList textured = project->GetTexturedElements();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(textured.contains(made[qsizetype(i)]), cases[i].taken) << cases[i].name;

    EXPECT_EQ(project->GetTexturedElements(5), (MElementList {made[3], made[5]}));
    EXPECT_EQ(project->GetTexturedElements(QList<int> {7}), MElementList {});
    // The selected ones: a solar element by category.
    project->ActiveList()->Add(made[0]);
    project->ActiveList()->Add(made[1]);
    EXPECT_EQ(project->GetActiveTexturedElements(), MElementList {made[1]});
    made[0]->SetElementCategory(MElementKategorie::KatSolar);
    EXPECT_EQ(project->GetActiveTexturedElements(), (MElementList {made[0], made[1]}));
}

TEST_F(ProjectQueriesTest, OcclusionsComeWithTheTexturedElements)
{
    Polygon *occlusion = polygon(QStringLiteral("o"), IEVect_vx10Command::vx10_SoModuleOcclusion);
    Polygon *texturedOne = polygon(QStringLiteral("t"));
    texturedOne->setKartierungNr(2);
    texturedOne->Setabzug(surface(MSurfaceTypeTyp::FlNormal));
    MElementList textured {occlusion}, holes {texturedOne}; // both start over
    project->GetTexturedElementsAndOcclusions(textured, holes);
    EXPECT_EQ(textured, MElementList {texturedOne});
    EXPECT_EQ(holes, MElementList {occlusion});
    MElementList none {texturedOne};
    project->doCreateEmptyProject();
    project->GetOcclusions(none);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(ProjectQueriesTest, MinMaxSpansThePointsOfTheRoomElements)
{
    Polygon *a = polygon();
    a->UpdateLast({MPunktXYZ(1, 5, 2), MPunktXYZ(4, -2, 0)});
    Polygon *b = polygon();
    b->UpdateLast({MPunktXYZ(-3, 1, 7)});
    Polygon *empty = polygon();
    auto g = std::make_unique<twItemGroup>(); // no room element
    MPunkt lo = MPunktXY(99, 99), hi = lo;
    EXPECT_FALSE(project->MinMax({}, lo, hi));
    EXPECT_FALSE(project->MinMax({g.get()}, lo, hi));
    EXPECT_EQ(lo.x, 99.0); // untouched
    ASSERT_TRUE(project->MinMax({empty, a, g.get(), b}, lo, hi));
    EXPECT_EQ(lo.x, -3.0);
    EXPECT_EQ(lo.y, -2.0);
    EXPECT_EQ(lo.z, 0.0);
    EXPECT_EQ(hi.x, 4.0);
    EXPECT_EQ(hi.y, 5.0);
    EXPECT_EQ(hi.z, 7.0);
    EXPECT_TRUE(project->MinMax({empty}, lo, hi)); // a room element without points
}

TEST_F(ProjectQueriesTest, GroupsAreFoundInEveryRoom)
{
    makeRooms(2);
    Polygon *a = polygon(QStringLiteral("a"));
    twItemGroup *g = group({a});
    project->ActualRoom(1);
    EXPECT_EQ(project->getGroupwhithGroupElement(a->GUID(), nullptr), g);
    EXPECT_EQ(project->getGroupwhithGroupElement(QUuid::createUuid(), nullptr), nullptr);
}
