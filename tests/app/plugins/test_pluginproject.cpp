// A plug-in run on a real project: the test plug-in against the project
// management on each database engine.

#include "../core/helpers/ProjectsTest.h"
#include "support/RecordingRunner.h"

#include "app/core/PluginInfo.h"
#include "app/plugins/PluginProjectAccess.h"

#include <algorithm>

namespace {

class PluginProjectTest : public ProjectsTest
{
protected:
    void SetUp() override
    {
        ProjectsTest::SetUp();
        if (IsSkipped())
            return;
        runner_->passThrough = true;
        plugin_->name = QStringLiteral("Formulare");
        plugin_->setGuid(QUuid(QStringLiteral("{5A6B7C8D-1234-4ABC-9DEF-0123456789AB}")));
        plugin_->exeName = QStringLiteral("qd-testplugin");
        plugin_->setInstallDir(QCoreApplication::applicationDirPath());
        plugin_->ProjectFile = QStringLiteral("plugin.qfp");
        ASSERT_TRUE(QFileInfo(plugin_->programFile()).isFile()) << "build the target qd-testplugin";
    }

    bool run(const char *mode)
    {
        const EnvGuard result("QD_TESTPLUGIN_RESULT", QString::fromLatin1(mode));
        QString output;
        return plugin_->startPrg(db().ProjectPath(), userConfigs(), output);
    }

    // The project files that belong to the plug-in.
    MFileHeaderList pluginFiles()
    {
        MFileHeaderList result;
        for (const MFileHeader &header : db().GetProjectFiles()) {
            const bool belongs = std::any_of(header.applications.cbegin(), header.applications.cend(),
                [&](const MApplication &app) { return app.Guid == plugin_->guid(); });
            if (belongs && header.FileType == CommonStructs::MFileType::fileTypeProject)
                result.append(header);
        }
        return result;
    }
    QList<QUuid> allFiles()
    {
        QList<QUuid> guids;
        for (const MFileHeader &header : db().GetProjectFiles())
            guids.append(header.Guid);
        std::sort(guids.begin(), guids.end(),
            [](const QUuid &a, const QUuid &b) { return a.toString() < b.toString(); });
        return guids;
    }

    RecordingRunnerGuard runner_;
    std::unique_ptr<PluginInfo> plugin_ = std::make_unique<PluginInfo>();
};

} // namespace

TEST_P(PluginProjectTest, ResultProjectFileLandsUnderThePlugInsNode)
{
    ASSERT_TRUE(open(create(QStringLiteral("Mit Plugin"), shippedConfig())));
    ASSERT_TRUE(run("project"));
    ASSERT_TRUE(management->ProjectOpened());

    const MFileHeaderList files = pluginFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files.first().Caption, QStringLiteral("plugin.qfp"));
    MStructure *node = management->getProjectStructureNode(QStringLiteral("Formulare"));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Parent->Title, QStringLiteral("Projektdateien"));
    EXPECT_TRUE(HasAssignment(files.first(), node->Guid));

    // The next run gets the stored file checked out and replaces it.
    ASSERT_TRUE(run("project"));
    EXPECT_EQ(pluginFiles().size(), 1);
    EXPECT_NE(pluginFiles().first().Guid, files.first().Guid);
}

TEST_P(PluginProjectTest, RunsThatCheckInNothingLeaveTheProjectAsItWas)
{
    ASSERT_TRUE(open(create(QStringLiteral("Unverändert"), shippedConfig())));
    ASSERT_TRUE(run("project"));
    const QList<QUuid> before = allFiles();
    for (const char *mode : {"crash", "picture", "notype", "none"}) {
        EXPECT_TRUE(run(mode)) << mode;
        EXPECT_TRUE(management->ProjectOpened()) << mode;
        EXPECT_EQ(allFiles(), before) << mode;
    }
}

QD_INSTANTIATE_PROJECT_TESTS(PluginProjectTest);
