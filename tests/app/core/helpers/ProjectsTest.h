#pragma once

// A fixture run once per database engine with the base application's
// project objects: the database settings and the picture acquisition's
// database interface on a project folder of its own, the temporary-file
// handler, the modification tracker and the project management, and a
// clock set to 7 May 2013, 10:00.

#include "../../../project/helpers/DbFixture.h"
#include "ShellTreeTest.h"

#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "app/core/Project.h"
#include "app/core/ProjectClock.h"
#include "app/core/ProjectManagement.h"
#include "app/core/ProjectModificationClass.h"
#include "common/files/TempFilenameHandler.h"
#include "project/db/DBSettings.h"

// The structure configuration the program ships.
inline QString ShippedConfig()
{
    return QStringLiteral(QD_TEST_DATA_DIR "/../../data/projectconfigs/Gebaeude.deu");
}

class ProjectsTest : public ShellTreeTest, public ::testing::WithParamInterface<TestEngine>
{
protected:
    void SetUp() override
    {
        ShellTreeTest::SetUp();
        if (GetParam() == TestEngine::PostgreSQL && !PgServer::Available())
            GTEST_SKIP() << "QD_TEST_PGHOST, QD_TEST_PGPORT, QD_TEST_PGUSER are not set";
        env = std::make_unique<DbTestEnv>(GetParam());
        former = SetProjectClock([this] { return now; });
        CreateDataAquisition()->getDB().SetProjectPath(env->projectPath());
        CreateTempFilenameHandler();
        tracker = CreateProjectModification();
        management = quiro::CreateProjectManagement();
        management->SetDBProjectPath(env->projectPath());
        management->getcompleteProjectList();
    }
    void TearDown() override
    {
        quiro::FreeProjectManagement();
        FreeProjectModification();
        FreeTempFilenameHandler();
        FreeDataAquisition();
        env.reset();
        SetProjectClock(former);
        ShellTreeTest::TearDown();
    }

    bool isServer() const { return GetParam() == TestEngine::PostgreSQL; }
    TDBInterface &db() { return GetDataAquisition()->getDB(); }
    QString extension() const { return GetDBSettings()->GetDatabaseExtension(); }
    static QString shippedConfig() { return ShippedConfig(); }

    // A new project made through the management; fails the test unless it
    // reports no error. "no" as config: the built-in definitions.
    MProjectHeader create(const QString &name, const QString &config = QStringLiteral("no"))
    {
        const QString file = management->getUniqueFilename(QString());
        MProject *project
            = management->newProject(file, config, QString(), QStringLiteral("Editor"), name, now);
        EXPECT_NE(project, nullptr);
        EXPECT_EQ(project ? project->lastError : MDBError::errUnknown, MDBError::errNone);
        return project ? project->Header : MProjectHeader();
    }
    // Selects the project by GUID in the filtered list and opens it.
    bool open(const MProjectHeader &header)
    {
        const MProjectHeaderList &list = management->filteredProjects();
        for (int i = 0; i < list.Count(); ++i) {
            if (list[i].Guid == header.Guid) {
                management->selectFilteredProject(i);
                return management->OpenProject();
            }
        }
        ADD_FAILURE() << "project not listed: " << header.PName.toStdString();
        return false;
    }
    MProject &project() { return *management->actProject(); }
    // The child of node with that title; null when none.
    static MStructure *child(MStructure *node, const QString &title)
    {
        for (MStructure *c : node ? node->getChildren() : QList<MStructure *>())
            if (c->Title == title)
                return c;
        return nullptr;
    }
    // The node at the path of titles below the root.
    MStructure *at(const QStringList &titles)
    {
        MStructure *node = project().Root.get();
        for (const QString &title : titles)
            node = child(node, title);
        return node;
    }

    std::unique_ptr<DbTestEnv> env;
    QDateTime now {QDate(2013, 5, 7), QTime(10, 0)};
    MProjectClock former;
    ProjectModificationClass *tracker = nullptr;
    MProjectManagement *management = nullptr;
};

#define QD_INSTANTIATE_PROJECT_TESTS(Fixture)                                                                \
    INSTANTIATE_TEST_SUITE_P(                                                                                \
        Engines, Fixture, ::testing::Values(TestEngine::SQLite, TestEngine::PostgreSQL), EngineParamName)
