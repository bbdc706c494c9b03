#include "helpers/PluginFixture.h"
#include "support/RecordingRunner.h"

#include "app/plugins/ProjectPluginAccess.h"
#include "common/files/TempFilenameHandler.h"
#include "common/xml/XmlArchive.h"

#include <gtest/gtest.h>

using stXMLarchive::MXmlArchive;

namespace {

const QString kPluginGuid = QStringLiteral("{5A6B7C8D-1234-4ABC-9DEF-0123456789AB}");
const QString kSaveError = QStringLiteral("Beim Speichern der Daten ist ein Fehler aufgetreten!");

class PluginExchangeTest : public PluginTest
{
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        CreateTempFilenameHandler();
        runner_->passThrough = true;
        ASSERT_TRUE(QFileInfo(testPlugin()->programFile()).isFile()) << "build the target qd-testplugin";
    }
    void TearDown() override
    {
        FreeTempFilenameHandler();
        PluginTest::TearDown();
    }

    // The test plug-in built beside the test programs.
    std::unique_ptr<PluginInfo> testPlugin(const QString &guid = kPluginGuid) const
    {
        auto info = std::make_unique<PluginInfo>();
        info->name = QStringLiteral("Testmodul");
        info->setGuid(QUuid::fromString(guid));
        info->exeName = QStringLiteral("qd-testplugin");
        info->setInstallDir(QCoreApplication::applicationDirPath());
        info->ProjectFile = QStringLiteral("plugin.qfp");
        info->ftpUser = QStringLiteral("setup");
        info->ftpPassword = QStringLiteral("secret");
        return info;
    }

    // Runs the plug-in with a result mode; answers whether it started.
    bool run(PluginInfo &info, const char *mode, QList<CommonStructs::MQuiroFile> *created = nullptr)
    {
        const EnvGuard result("QD_TESTPLUGIN_RESULT", QString::fromLatin1(mode));
        output_.clear();
        return info.startPrg(QStringLiteral("/data/projects"), userConfigs(), created, output_);
    }

    QString startFile() const
    {
        return runner_->calls.isEmpty() || runner_->calls.last().arguments.isEmpty()
            ? QString()
            : runner_->calls.last().arguments.first();
    }
    // Leaf path -> text of the last start file.
    QMap<QString, QString> startValues() const
    {
        QMap<QString, QString> values;
        bool opened = false;
        MXmlArchive xa = MXmlArchive::OpenFile(startFile(), opened);
        MXmlArchive::NodeList leaves;
        xa.getNodeList(QStringLiteral("/StartParams//*[not(*)]"), leaves);
        for (pugi::xml_node leaf : leaves) {
            QString path;
            for (pugi::xml_node n = leaf; n && n.type() == pugi::node_element; n = n.parent())
                path.prepend(u'/' + QString::fromUtf8(n.name()));
            values.insert(path, QString::fromUtf8(leaf.text().get()));
        }
        return values;
    }

    ProjectAccessGuard project_;
    RecordingRunnerGuard runner_;
    QString output_;
};

} // namespace

TEST_F(PluginExchangeTest, StartFileFollowsTheLayoutAndStaysPrivate)
{
    const auto info = testPlugin();
    ASSERT_TRUE(run(*info, "none"));
    ASSERT_EQ(runner_->calls.size(), 1);
    const MRecordingRunner::Call &call = runner_->calls.first();
    EXPECT_EQ(call.program, info->programFile());
    EXPECT_EQ(call.arguments.size(), 1);
    EXPECT_EQ(call.workingFolder, info->installdir());

    bool opened = false;
    MXmlArchive xa = MXmlArchive::OpenFile(startFile(), opened);
    ASSERT_TRUE(opened);
    MXmlArchive::NodeList nodes;
    xa.getNodeList(QStringLiteral("/StartParams/*"), nodes);
    QStringList order;
    for (pugi::xml_node node : nodes)
        order.append(QString::fromUtf8(node.name()));
    EXPECT_EQ(order,
        QStringList({"DBPath", "ProjectConfigsPath", "InputArguments", "OutputFile", "Parameters",
            "SpeechEngineParameters", "PlugInInfo"}));
    xa.getNodeList(QStringLiteral("/StartParams/InputArguments/*"), nodes);
    order.clear();
    for (pugi::xml_node node : nodes)
        order.append(QString::fromUtf8(node.name()));
    EXPECT_EQ(order,
        QStringList({"ProjectName", "ProjectEditor", "ProjectDatabase", "ProjectGUID", "ProjectFilename"}));

    const QMap<QString, QString> v = startValues();
    EXPECT_EQ(v["/StartParams/DBPath"], QStringLiteral("/data/projects"));
    EXPECT_EQ(v["/StartParams/ProjectConfigsPath"], userConfigs());
    EXPECT_EQ(v["/StartParams/InputArguments/ProjectName"], QStringLiteral("Musterhaus"));
    EXPECT_EQ(v["/StartParams/InputArguments/ProjectEditor"], QStringLiteral("Anna Berg"));
    EXPECT_EQ(v["/StartParams/InputArguments/ProjectDatabase"], QStringLiteral("Musterhaus.db"));
    EXPECT_EQ(v["/StartParams/InputArguments/ProjectGUID"],
        QStringLiteral("{9C1E2B3A-4D5F-4A6B-8C7D-0E1F2A3B4C5D}"));
    EXPECT_EQ(v["/StartParams/InputArguments/ProjectFilename"], QString());
    EXPECT_EQ(v["/StartParams/Parameters/designmode"], QStringLiteral("0"));
    EXPECT_EQ(v["/StartParams/PlugInInfo/guid"], kPluginGuid);
    // The setup login stays out of the start file.
    EXPECT_EQ(v["/StartParams/PlugInInfo/ftpuser"], QString());
    EXPECT_EQ(v["/StartParams/PlugInInfo/ftppassword"], QString());

    // Start file, run folder and result name in private places.
    const QString tempDir = v["/StartParams/Parameters/TempDir"];
    EXPECT_EQ(QFileInfo(tempDir).permissions() & kGroupOrOther, QFile::Permissions());
    EXPECT_EQ(QFileInfo(startFile()).permissions() & kGroupOrOther, QFile::Permissions());
    EXPECT_EQ(QFileInfo(v["/StartParams/OutputFile/OutputFile"]).absolutePath(), tempDir);
    EXPECT_EQ(info->ReturnFileFromStart, v["/StartParams/OutputFile/OutputFile"]);
    EXPECT_TRUE(read(startFile()).startsWith("\xEF\xBB\xBF<")); // UTF-8

    // No project file of the plug-in yet: its node is made and saved first.
    EXPECT_EQ(project_->log, QStringList({"hide", "structure Testmodul", "save", "close", "open", "show"}));
    EXPECT_TRUE(project_->open);
}

TEST_F(PluginExchangeTest, ExistingProjectFileIsCheckedOutForTheRun)
{
    project_->storedProjectFile = QStringLiteral("stored forms");
    const auto info = testPlugin();
    ASSERT_TRUE(run(*info, "none"));
    const QString checkedOut = startValues()["/StartParams/InputArguments/ProjectFilename"];
    EXPECT_EQ(QFileInfo(checkedOut).fileName(), QStringLiteral("plugin.qfp"));
    EXPECT_EQ(read(checkedOut), "stored forms");
    EXPECT_FALSE(project_->log.contains(QStringLiteral("save")));
}

TEST_F(PluginExchangeTest, DesignModeOnlyForTheFormDesignerWithoutProject)
{
    struct Case
    {
        bool open;
        QString guid;
        const char *designmode;
    };
    const QString designer = FormDesignerGUID().toString().toUpper();
    for (const Case &c :
        {Case {false, designer, "1"}, Case {true, designer, "0"}, Case {false, kPluginGuid, "0"}}) {
        project_->open = c.open;
        project_->checkedIn.clear();
        const auto info = testPlugin(c.guid);
        EXPECT_EQ(getDesignmode(info.get()), QString::fromLatin1(c.designmode));
        ASSERT_TRUE(run(*info, "project"));
        const QMap<QString, QString> v = startValues();
        EXPECT_EQ(v["/StartParams/Parameters/designmode"], QString::fromLatin1(c.designmode));
        if (!c.open) {
            EXPECT_EQ(v["/StartParams/InputArguments/ProjectName"], QString());
            EXPECT_EQ(v["/StartParams/InputArguments/ProjectGUID"],
                QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
            // Without a project no result is read.
            EXPECT_TRUE(project_->checkedIn.isEmpty());
            EXPECT_TRUE(output_.isEmpty());
        }
    }
    EXPECT_EQ(getDesignmode(nullptr), QStringLiteral("0"));
}

TEST_F(PluginExchangeTest, OnlyTheResultsProjectFileIsCheckedIn)
{
    const auto info = testPlugin();
    ASSERT_TRUE(run(*info, "project"));
    EXPECT_EQ(output_, info->ReturnFileFromStart);
    ASSERT_EQ(project_->checkedIn.size(), 1);
    const MRecordingProjectAccess::CheckIn &in = project_->checkedIn.first();
    EXPECT_EQ(QFileInfo(in.file).fileName(), QStringLiteral("plugin.qfp"));
    EXPECT_EQ(in.name, QStringLiteral("Testmodul"));
    EXPECT_EQ(in.plugin, info->guid());
    ASSERT_EQ(in.attached.size(), 1);
    EXPECT_EQ(
        QFileInfo(in.attached.first()[MFileResolution::resFull]).fileName(), QStringLiteral("attached.txt"));
    EXPECT_EQ(in.attached.first().Guid, QUuid(QStringLiteral("{0A0B0C0D-1111-2222-3333-444455556666}")));
    // Checked in after the project was open again.
    EXPECT_EQ(project_->log.mid(project_->log.indexOf(QStringLiteral("close"))),
        QStringList({"close", "open", "checkin", "show"}));
    EXPECT_TRUE(prompt_->messages().isEmpty());

    // A second run replaces it: still exactly one project file.
    ASSERT_TRUE(run(*info, "project"));
    EXPECT_EQ(project_->checkedIn.size(), 1);
}

TEST_F(PluginExchangeTest, ResultsThatCheckInNothing)
{
    struct Case
    {
        const char *mode;
        bool message;
    };
    for (const Case &c : {Case {"picture", false}, Case {"notype", false}, Case {"missing", false},
             Case {"none", false}, Case {"empty", true}, Case {"crash", false}}) {
        prompt_->asked.clear();
        project_->log.clear();
        const auto info = testPlugin();
        EXPECT_TRUE(run(*info, c.mode)) << c.mode;
        EXPECT_TRUE(project_->checkedIn.isEmpty()) << c.mode;
        EXPECT_TRUE(project_->open) << c.mode;
        EXPECT_FALSE(project_->log.contains(QStringLiteral("checkin"))) << c.mode;
        EXPECT_EQ(project_->log.last(), QStringLiteral("show")) << c.mode;
        EXPECT_EQ(prompt_->messages(), c.message ? QStringList({kSaveError}) : QStringList()) << c.mode;
    }
}

TEST_F(PluginExchangeTest, CreatedFilesReachTheCallersList)
{
    const auto info = testPlugin();
    QList<CommonStructs::MQuiroFile> created;
    ASSERT_TRUE(run(*info, "created", &created));
    // The missing one is dropped; an unknown type text is fileTypeUnknown.
    ASSERT_EQ(created.size(), 2);
    EXPECT_EQ(created[0].FileType, CommonStructs::MFileType::fileTypeImage);
    EXPECT_EQ(QFileInfo(created[0].Filename).fileName(), QStringLiteral("scan.jpg"));
    EXPECT_EQ(created[0].aGUID, QUuid(QStringLiteral("{11111111-2222-3333-4444-555555555555}")));
    EXPECT_EQ(created[1].FileType, CommonStructs::MFileType::fileTypeUnknown);
    EXPECT_EQ(project_->checkedIn.size(), 1);

    // Without a list the created files are not read; the project file still is.
    project_->checkedIn.clear();
    ASSERT_TRUE(run(*info, "created"));
    EXPECT_EQ(project_->checkedIn.size(), 1);
}

TEST_F(PluginExchangeTest, ProgramThatCannotStart)
{
    for (const char *exe : {"not-there", "../qd-testplugin"}) {
        project_->log.clear();
        auto info = testPlugin();
        info->exeName = QString::fromLatin1(exe);
        EXPECT_FALSE(run(*info, "project")) << exe;
        EXPECT_TRUE(project_->open) << exe;
        EXPECT_TRUE(project_->checkedIn.isEmpty()) << exe;
        EXPECT_EQ(project_->log.last(), QStringLiteral("show")) << exe;
        EXPECT_TRUE(GetTempFilenameHandler()->doDelTempFiles) << exe;
    }
    EXPECT_TRUE(runner_->calls.isEmpty());
}

TEST_F(PluginExchangeTest, TempFilesSurviveTheRunOnly)
{
    const auto info = testPlugin();
    bool deletionOffDuringRun = false;
    runner_->passThrough = false;
    runner_->onRun = [&](const MRecordingRunner::Call &) {
        deletionOffDuringRun = !GetTempFilenameHandler()->doDelTempFiles;
    };
    ASSERT_TRUE(run(*info, "none"));
    EXPECT_TRUE(deletionOffDuringRun);
    EXPECT_TRUE(GetTempFilenameHandler()->doDelTempFiles);
    EXPECT_TRUE(GetTempFilenameHandler()->tempFilenames().contains(startFile()));
}

TEST(PluginProjectAccess, TopLevelWindowsHideForTheRunAndComeBack)
{
    QWidget shown;
    QWidget hidden;
    shown.show();
    MProjectPluginAccess access;
    access.hideMainWindow();
    EXPECT_FALSE(shown.isVisible());
    access.showMainWindow();
    EXPECT_TRUE(shown.isVisible());
    EXPECT_FALSE(hidden.isVisible());
}
