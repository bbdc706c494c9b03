// Creating, opening, timing, closing and deleting projects through the
// project management, on both database engines.

#include "helpers/ProjectsTest.h"

#include <QFile>

using T = ProjectStructureElemType;

namespace {

class ProjectLifeTest : public ProjectsTest
{
};

TEST_P(ProjectLifeTest, NewDatabaseIsNamedByTheDayAndCountedOn)
{
    const QString first = management->getUniqueFilename(QString());
    EXPECT_EQ(first, QStringLiteral("2013_5_7") + extension());
    const MProjectHeader header = create(QStringLiteral("Erstes"));
    if (!isServer()) {
        EXPECT_TRUE(QFileInfo::exists(QDir(env->projectPath()).filePath(first)));
    }
    // The second name is taken too: the third is next.
    writeFile(QDir(env->projectPath()).filePath(QStringLiteral("2013_5_7") + extension()));
    writeFile(QDir(env->projectPath()).filePath(QStringLiteral("2013_5_7_2") + extension()));
    EXPECT_EQ(management->getUniqueFilename(QString()), QStringLiteral("2013_5_7_3") + extension());
    EXPECT_EQ(management->getUniqueFilename(QDate(2013, 12, 24)), QStringLiteral("2013_12_24") + extension());
    // Created, listed at once, neither selected nor open.
    EXPECT_EQ(management->completeProjects().Count(), 1);
    EXPECT_EQ(management->ProjectSelected(), -1);
    EXPECT_FALSE(management->ProjectOpened());
    EXPECT_EQ(header.PName, QStringLiteral("Erstes"));
}

TEST_P(ProjectLifeTest, ReopenedProjectHasTheConfigurationsDefaultChains)
{
    const MProjectHeader header = create(QStringLiteral("Mit Konfiguration"), shippedConfig());
    ASSERT_TRUE(open(header));
    EXPECT_EQ(project().Root->Title, QStringLiteral("root"));
    const QString estate = QStringLiteral("Liegenschaft");
    for (const QStringList &path : {
             QStringList {estate, QStringLiteral("Grundstück"), QStringLiteral("Flurstück")},
             QStringList {estate, QStringLiteral("Gebäudekomplex"), QStringLiteral("Gebäude"),
                 QStringLiteral("Gebäudeteil"), QStringLiteral("Geschossebene"),
                 QStringLiteral("Geschosszone"), QStringLiteral("Raumgruppe"), QStringLiteral("Raum"),
                 QStringLiteral("Raumzone")},
             QStringList {estate, QStringLiteral("Projektdateien")},
             QStringList {estate, QStringLiteral("Daten")},
             QStringList {estate, QStringLiteral("Freianlagen"), QStringLiteral("Befestigung")},
             QStringList {estate, QStringLiteral("Freianlagen"), QStringLiteral("Einfriedung")},
         }) {
        EXPECT_NE(at(path), nullptr) << path.join(u'>').toStdString();
    }
    EXPECT_EQ(at({estate})->Definition->Type_, T::real_estate);
    EXPECT_EQ(project().Root->GetPropertyText(MProject::SelectedConfigCaption), QString());
    // Chains that are there already create nothing.
    const MStructureChain existing = ProjectModificationClass::buildChain(
        {{T::project, T::real_estate, estate}, {T::real_estate, T::data, QStringLiteral("Daten")}},
        project());
    ASSERT_EQ(existing.size(), 2u);
    const int spans = at({estate, QStringLiteral("Daten")})->TimeSpanCount();
    EXPECT_FALSE(tracker->initNode(existing, nullptr, nullptr, nullptr, QString(), now, now));
    EXPECT_EQ(at({estate, QStringLiteral("Daten")})->TimeSpanCount(), spans);
    const QList<ProjectstructureCreateElem> day = {{T::project, T::real_estate, estate},
        {T::real_estate, T::data, QStringLiteral("Daten")}, {T::data, T::date, QStringLiteral("01.02.2013")}};
    QList<MStructure *> unusedPath;
    const MStructureChain chain = ProjectModificationClass::buildChain(day, project());
    EXPECT_TRUE(tracker->AddStructure(chain, QString(), nullptr, nullptr, &unusedPath));
    EXPECT_FALSE(tracker->AddStructure(chain, QString(), nullptr, nullptr, &unusedPath));
    EXPECT_EQ(at({estate, QStringLiteral("Daten")})->Count(), 1);
    // A chain whose kinds do not nest is refused.
    EXPECT_FALSE(tracker->insertChain({{T::project, T::room, QStringLiteral("Raum")}}, project()));
}

TEST_P(ProjectLifeTest, WithoutConfigurationTheBuiltInDefinitionsServe)
{
    const MProjectHeader header = create(QStringLiteral("Ohne"));
    ASSERT_TRUE(open(header));
    EXPECT_EQ(project().Root->Title, QStringLiteral("root"));
    EXPECT_EQ(project().Root->Count(), 0);
    EXPECT_EQ(project().Root->GetPropertyText(MProject::SelectedConfigCaption), QStringLiteral("-"));
    const MStructureDef *def = project().structureDef.get();
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->Type_, T::project);
    EXPECT_NE(project().getStructureTypes(T::project, T::site), nullptr);
    EXPECT_NE(project().getStructureTypes(T::date, T::photos), nullptr);
    EXPECT_NE(project().getStructureTypes(T::room_zone, T::projectfiles), nullptr);
    EXPECT_EQ(project().getStructureTypes(T::project, T::projectfiles), nullptr);
    EXPECT_EQ(project().getStructureTypes(T::project, T::real_estate), nullptr);
    // Three kinds beside each other below the date.
    EXPECT_EQ(project().getStructureTypes(T::data, T::date)->Count(), 3);
    // Every definition has a user type.
    for (MStructureDef *d : project().structureDef->getAsList())
        EXPECT_FALSE(d->UserTypes.isEmpty()) << d->Title.toStdString();
}

TEST_P(ProjectLifeTest, TimeSpentIsAddedOnClose)
{
    const MProjectHeader header = create(QStringLiteral("Zeit"));
    ASSERT_TRUE(open(header));
    EXPECT_EQ(project().ProjectTime(), 0);
    EXPECT_FALSE(management->ProjectDir.isEmpty());
    now = now.addSecs(59);
    EXPECT_TRUE(management->CloseProject());
    EXPECT_EQ(management->actProject(), nullptr);
    EXPECT_TRUE(management->ProjectDir.isEmpty());
    EXPECT_EQ(management->getProjektverweildauer(), QStringLiteral("0 Minute(n)"));
    ASSERT_TRUE(management->OpenProject());
    EXPECT_EQ(project().ProjectTime(), 59);
    EXPECT_EQ(management->getProjektverweildauer(), QStringLiteral("1 Minute(n)"));
    // Saving is closing and reopening: the time goes on adding up.
    now = now.addSecs(3666);
    EXPECT_TRUE(management->SaveChanges());
    EXPECT_EQ(project().ProjectTime(), 3725);
    EXPECT_EQ(project().getProjektverweildauer(), QStringLiteral("1 Stunde(n) 2 Minute(n)"));
    EXPECT_TRUE(management->CloseProject());
    EXPECT_FALSE(management->CloseProject());
    EXPECT_FALSE(management->SaveChanges());
}

TEST_P(ProjectLifeTest, OpenByGuidAndFileOpensThatProject)
{
    const MProjectHeader a = create(QStringLiteral("A"));
    now = now.addDays(1);
    const MProjectHeader b = create(QStringLiteral("B"));
    ASSERT_EQ(management->filteredProjects().Count(), 2);
    management->selectFilteredProject(0);
    ASSERT_EQ(management->selectedHeader().Guid, a.Guid);
    ASSERT_TRUE(management->OpenProject(b.Guid, b.Database));
    EXPECT_EQ(management->openedHeader().Guid, b.Guid);
    EXPECT_EQ(project().Header.PName, QStringLiteral("B"));
    // Another project opened while one is open: the first is saved first.
    project().Root->SetStringProperty(QStringLiteral("Notiz"), QStringLiteral("von B"));
    ASSERT_TRUE(management->OpenProject(a.Guid, a.Database));
    EXPECT_EQ(project().Header.PName, QStringLiteral("A"));
    EXPECT_EQ(project().Root->GetPropertyText(QStringLiteral("Notiz")), QString());
    ASSERT_TRUE(management->OpenProject(b.Guid, b.Database));
    EXPECT_EQ(project().Root->GetPropertyText(QStringLiteral("Notiz")), QStringLiteral("von B"));
    // An unknown project opens nothing.
    EXPECT_FALSE(management->OpenProject(QUuid::createUuid(), b.Database));
    EXPECT_FALSE(management->ProjectOpened());
    EXPECT_EQ(management->actProject(), nullptr);
}

TEST_P(ProjectLifeTest, DeletingReportsWhatTheDatabaseDid)
{
    const MProjectHeader a = create(QStringLiteral("A"));
    now = now.addDays(1);
    const MProjectHeader b = create(QStringLiteral("B"));
    // A row the database does not hold: refused, and the file stays.
    MProjectHeader missing = a;
    missing.DBIndex = 999;
    EXPECT_FALSE(management->deleteProject(missing));
    EXPECT_NE(management->lastError(), MDBError::errNone);
    if (!isServer()) {
        EXPECT_TRUE(QFileInfo::exists(a.Database));
    }
    EXPECT_EQ(management->completeProjects().Count(), 2);

    management->selectFilteredProject(0);
    EXPECT_TRUE(management->deleteProject(management->selectedHeader()));
    EXPECT_EQ(management->lastError(), MDBError::errNone);
    EXPECT_EQ(management->ProjectSelected(), -1);
    if (!isServer()) {
        EXPECT_FALSE(QFileInfo::exists(a.Database));
    }
    ASSERT_EQ(management->completeProjects().Count(), 1);
    EXPECT_EQ(management->completeProjects()[0].Guid, b.Guid);
}

TEST_P(ProjectLifeTest, CreatingWhileAProjectIsOpenSavesAndClosesItFirst)
{
    EXPECT_FALSE(management->OpenProject());
    const MProjectHeader a = create(QStringLiteral("A"));
    ASSERT_TRUE(open(a));
    project().Root->SetStringProperty(QStringLiteral("Notiz"), QStringLiteral("von A"));
    now = now.addDays(1);
    create(QStringLiteral("B"));
    EXPECT_FALSE(management->ProjectOpened());
    EXPECT_EQ(management->actProject(), nullptr);
    ASSERT_TRUE(open(a));
    EXPECT_EQ(project().Root->GetPropertyText(QStringLiteral("Notiz")), QStringLiteral("von A"));
}

QD_INSTANTIATE_PROJECT_TESTS(ProjectLifeTest);

TEST(ProjectTexts, TimeAndLevelTexts)
{
    struct Case
    {
        int seconds;
        const char *text;
    };
    for (const Case &c : {Case {0, "1 Minute(n)"}, Case {59, "1 Minute(n)"}, Case {60, "1 Minute(n)"},
             Case {150, "2 Minute(n)"}, Case {3599, "59 Minute(n)"}, Case {3600, "1 Stunde(n) 0 Minute(n)"},
             Case {3725, "1 Stunde(n) 2 Minute(n)"}}) {
        MProject project;
        project.setRoot(std::make_unique<MStructure>());
        project.setProjectTime(c.seconds);
        EXPECT_EQ(project.getProjektverweildauer(), QString::fromUtf8(c.text)) << c.seconds;
    }
    EXPECT_EQ(MProject::getLevelString(0), QStringLiteral("Gebäude"));
    EXPECT_EQ(MProject::getLevelString(3), QStringLiteral("Raum"));
    EXPECT_EQ(MProject::getLevelString(5), QStringLiteral("Unterstruktur2"));
}

} // namespace
