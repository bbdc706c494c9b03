// The buildings of the project object: the active building, reordering,
// renaming a building's GUID with its stretch views, asking for a new one,
// and the stored sections "BldngStrctre" and "PrjGUID".

#include "helpers/ProjectFixture.h"

#include "common/system/Utilities.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/files/Gebaeude.h"
#include "support/ScriptedPrompt.h"

using namespace projecttest;
using vxstXMLarchive::MXmlArchive;

namespace {

class ProjectBuildingsTest : public ProjectFixture
{
protected:
    // Appends a building named name with a new GUID.
    void addBuilding(const QString &name)
    {
        auto building = std::make_unique<TGebaeude>();
        building->name = name;
        building->GUID = QUuid::createUuid();
        project->ProjectVars.BuildingsArr.push_back(std::move(building));
    }
    QStringList names() const
    {
        QStringList result;
        for (int i = 0; i < project->GetBuildingCount(); ++i)
            result.append(project->getBuilding(i)->name);
        return result;
    }
};

MXmlArchive archiveOf(const QString &xml)
{
    MXmlArchive archive;
    EXPECT_TRUE(archive.LoadDomNode(xml));
    return archive;
}

} // namespace

TEST_F(ProjectBuildingsTest, TheActiveBuildingIsTheLastAndMovesWithTheList)
{
    project->setBuildingName(QStringLiteral("A"));
    addBuilding(QStringLiteral("B"));
    addBuilding(QStringLiteral("C"));
    EXPECT_EQ(project->GetactBuidlingIdx(), 2);
    EXPECT_EQ(project->GetBuidlingName(), QStringLiteral("C"));
    EXPECT_EQ(project->getBuilding(3), nullptr);
    EXPECT_EQ(project->getBuilding(-1), nullptr);

    struct Step
    {
        bool up;
        int idx;
        bool ok;
        const char *order;
    } steps[] = {
        {true, 0, false, "A B C"},
        {false, 2, false, "A B C"},
        {true, 3, false, "A B C"},
        {false, -1, false, "A B C"},
        {true, 2, true, "A C B"},
        {false, 0, true, "C A B"},
        {false, 1, true, "C B A"},
    };
    for (const Step &s : steps) {
        EXPECT_EQ(s.up ? project->moveUpBuilding(s.idx) : project->moveDownBuilding(s.idx), s.ok) << s.idx;
        EXPECT_EQ(names().join(u' '), QLatin1String(s.order));
    }
    EXPECT_EQ(project->GetBuidlingName(), QStringLiteral("A"));
}

TEST_F(ProjectBuildingsTest, ANewGUIDTakesExactlyTheActiveBuildingsViews)
{
    makeRooms(3);
    const QUuid mine = project->GetBuidlingGUID();
    const QUuid other = QUuid::createUuid();
    const QUuid owners[] = {mine, other, mine};
    for (int i = 0; i < 3; ++i)
        project->ZoomObj()->setBuidlingGUID(i, owners[i]);
    const QUuid renamed = QUuid::createUuid();
    project->setBuildingGuid(renamed);
    EXPECT_EQ(project->GetBuidlingGUID(), renamed);
    EXPECT_EQ(view(0).BuildingGUID, renamed);
    EXPECT_EQ(view(1).BuildingGUID, other);
    EXPECT_EQ(view(2).BuildingGUID, renamed);

    const QUuid room = QUuid::createUuid();
    project->setModelRoomGuid(room);
    EXPECT_EQ(project->GetModelRoomGUID(), room);
    EXPECT_EQ(project->getBuilding(0)->getTemporaryInformationValue(QStringLiteral("ModelRoomGUID")),
        GUIDToString(room));
}

TEST_F(ProjectBuildingsTest, WithoutBuildingsTheAccessorsAnswerEmpty)
{
    project->clearBuildingStructure();
    EXPECT_EQ(project->GetBuildingCount(), 0);
    EXPECT_EQ(project->GetactBuidlingIdx(), -1);
    EXPECT_TRUE(project->GetBuidlingName().isEmpty());
    EXPECT_TRUE(project->GetBuidlingGUID().isNull());
    EXPECT_TRUE(project->GetModelRoomGUID().isNull());
    makeRooms(1);
    project->ZoomObj()->setBuidlingGUID(0, QUuid());
    project->setBuildingName(QStringLiteral("x"));
    project->setBuildingGuid(QUuid::createUuid());
    project->setModelRoomGuid(QUuid::createUuid());
    EXPECT_EQ(project->GetBuildingCount(), 0);
    EXPECT_TRUE(view(0).BuildingGUID.isNull());
    EXPECT_TRUE(project->moveUpBuilding(0) == false && project->moveDownBuilding(0) == false);
}

TEST_F(ProjectBuildingsTest, ANewBuildingIsAskedForAndBecomesActive)
{
    auto scripted = std::make_unique<MScriptedPrompt>();
    MScriptedPrompt *answers = scripted.get();
    answers->texts = {QString(), QStringLiteral("Scheune")};
    std::unique_ptr<MPrompt> previous = setPrompt(std::move(scripted));
    EXPECT_FALSE(project->addNewBuilding()); // an empty answer
    EXPECT_EQ(project->GetBuildingCount(), 1);
    EXPECT_TRUE(project->addNewBuilding());
    EXPECT_FALSE(project->addNewBuilding()); // cancelled
    // The scripted prompt stays alive for the checks below.
    const std::unique_ptr<MPrompt> used = setPrompt(std::move(previous));

    EXPECT_EQ(names(), (QStringList {QString::fromUtf8("Standardgebäude"), QStringLiteral("Scheune")}));
    EXPECT_EQ(project->GetBuidlingName(), QStringLiteral("Scheune"));
    EXPECT_FALSE(project->GetBuidlingGUID().isNull());
    EXPECT_NE(project->GetBuidlingGUID(), project->getBuilding(0)->GUID);
    ASSERT_EQ(answers->asked.size(), 3);
    EXPECT_EQ(answers->asked[0].caption, QString::fromUtf8("neuer Gebäudename"));
    EXPECT_EQ(answers->asked[0].text, QStringLiteral("Eingabe"));
}

TEST_F(ProjectBuildingsTest, BuildingsAndTheProjectGUIDRoundTripInOrder)
{
    project->setBuildingName(QStringLiteral("Haus"));
    addBuilding(QStringLiteral("Garage"));
    addBuilding(QStringLiteral("Scheune"));
    project->setModelRoomGuid(QUuid::createUuid());
    const QUuid model = project->GetModelRoomGUID();
    QList<QUuid> guids;
    for (int i = 0; i < 3; ++i)
        guids.append(project->getBuilding(i)->GUID);
    const QUuid projectGUID = project->ProjectVars.LProjectGUID;

    MXmlArchive out = archiveOf(QStringLiteral("<projectsettings/>"));
    EXPECT_TRUE(project->saveBuildingStructure(out).isNull());
    project->saveProjectGUID(out);
    const QString xml = out.Get_xml();
    // GUIDs braced and upper-case.
    EXPECT_TRUE(xml.contains(GUIDToString(guids[2]))) << xml.toStdString();
    EXPECT_EQ(GUIDToString(guids[2]), GUIDToString(guids[2]).toUpper());
    EXPECT_TRUE(xml.contains(QStringLiteral("<PrjGUID guid=\"") + GUIDToString(projectGUID)));

    project->doCreateEmptyProject();
    // Read in any letter case.
    MXmlArchive in
        = archiveOf(QString(xml).replace(GUIDToString(projectGUID), GUIDToString(projectGUID).toLower()));
    EXPECT_TRUE(project->loadBuildingStructure(in));
    EXPECT_TRUE(project->loadProjectGUID(in));
    EXPECT_EQ(
        names(), (QStringList {QStringLiteral("Haus"), QStringLiteral("Garage"), QStringLiteral("Scheune")}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(project->getBuilding(i)->GUID, guids[i]);
    EXPECT_EQ(project->GetBuidlingName(), QStringLiteral("Scheune"));
    EXPECT_EQ(project->GetModelRoomGUID(), model);
    EXPECT_EQ(project->ProjectVars.LProjectGUID, projectGUID);
}

TEST_F(ProjectBuildingsTest, MissingSectionsGiveTheDefaults)
{
    const QUuid projectGUID = project->ProjectVars.LProjectGUID;
    MXmlArchive none = archiveOf(QStringLiteral("<projectsettings><other/></projectsettings>"));
    EXPECT_FALSE(project->loadBuildingStructure(none));
    EXPECT_FALSE(project->loadProjectGUID(none));
    EXPECT_EQ(project->ProjectVars.LProjectGUID, projectGUID);
    ASSERT_EQ(project->GetBuildingCount(), 1);
    EXPECT_EQ(project->GetBuidlingName(), QString::fromUtf8("Standardgebäude"));
    EXPECT_FALSE(project->GetModelRoomGUID().isNull());

    // An empty section leaves the list empty; saving it writes one default
    // building whose GUID is the answer.
    MXmlArchive empty = archiveOf(QStringLiteral("<projectsettings><BldngStrctre/></projectsettings>"));
    EXPECT_TRUE(project->loadBuildingStructure(empty));
    EXPECT_EQ(project->GetBuildingCount(), 0);
    MXmlArchive out = archiveOf(QStringLiteral("<projectsettings/>"));
    const QUuid standard = project->saveBuildingStructure(out);
    EXPECT_FALSE(standard.isNull());
    EXPECT_EQ(project->GetBuildingCount(), 0);
    EXPECT_EQ(out.Get_xml(),
        QStringLiteral("<projectsettings><BldngStrctre><Gbde name=\"") + QString::fromUtf8("Standardgebäude")
            + QStringLiteral("\" guid=\"") + GUIDToString(standard)
            + QStringLiteral("\"/></BldngStrctre></projectsettings>"));
}
