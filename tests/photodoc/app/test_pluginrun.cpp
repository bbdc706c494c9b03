// Lumora run by the base application's plug-in exchange, both sides in one
// process: the base writes the start file and starts the program through the
// runner, Lumora reads it and writes its result, the base checks in what the
// result names.

#include "../../app/plugins/helpers/PluginFixture.h"
#include "support/RecordingRunner.h"

#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "helpers/PictorFixture.h"
#include "photodoc/app/PictorProgram.h"
#include "photodoc/app/PictorValues.h"
#include "photodoc/app/ProjektBildstrukturFormDataAquisitionPictor.h"

#include <gtest/gtest.h>

namespace {

class LumoraPluginRun : public PluginTest
{
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        CreateTempFilenameHandler();
        info.name = QStringLiteral("Lumora");
        info.setGuid(QUuid::fromString(QStringLiteral("{0C7A1E52-6B3D-4F28-9A15-3E8D2C4B7F60}")));
        info.exeName = QStringLiteral("lumora");
        info.setInstallDir(path(QStringLiteral("plugins/lumora")));
        info.ProjectFile = QStringLiteral("Pictorum.xml");
        write(QStringLiteral("plugins/lumora/lumora"), "#!/bin/sh\n");
        project_->texts.database = path(QStringLiteral("db/haus.mdb"));
    }
    void TearDown() override
    {
        FreeTempFilenameHandler();
        PluginTest::TearDown();
    }

    PluginInfo info;
    ProjectAccessGuard project_;
    RecordingRunnerGuard runner_;
};

TEST_F(LumoraPluginRun, TheBaseApplicationChecksInTheDocumentAndItsPictures)
{
    project_->storedProjectFile
        = QStringLiteral("<kvoPictodoProject activePage=\"0\" picEnumText=\"Abb. ##\" picEnumStartUp=\"1\" "
                         "pageEnumText=\"Seite ##\" pageEnumStartUp=\"1\" placeHolderColorR=\"192\" "
                         "placeHolderColorG=\"192\" placeHolderColorB=\"192\"><Pages/></kvoPictodoProject>");
    const QString a = write(QStringLiteral("checkout/a.jpg"), "a");
    const QString b = write(QStringLiteral("checkout/b.jpg"), "b");
    const QUuid aGuid = QUuid::createUuid();
    const QUuid bGuid = QUuid::createUuid();
    QString databasePath;
    QString documentPath;
    runner_->onRun = [&](const MRecordingRunner::Call &call) {
        MPictorProgram program;
        program.onStep = [&](const QString &step) {
            if (step != u"message loop")
                return;
            // What the closing document reports.
            PictorResultValues().UsedImageFiles = {a, b, a};
            PictorResultValues().UsedImageGUIDs = {aGuid, bGuid, aGuid};
        };
        const auto closer = PictorTest::CloseWhenReady(program);
        EXPECT_EQ(program.run(QStringList {call.program} + call.arguments), 0);
        databasePath = program.adapter()->getDB().ProjectPath();
        documentPath = PictorStartValues().ProjectFilename;
    };

    QString output;
    ASSERT_TRUE(info.startPrg(path(QStringLiteral("db")), userConfigs(), output));
    for (const auto &a : prompt_->asked)
        ADD_FAILURE() << a.text.toStdString();
    EXPECT_FALSE(output.isEmpty());
    EXPECT_EQ(databasePath, path(QStringLiteral("db/")));
    EXPECT_TRUE(documentPath.endsWith(QStringLiteral("/Pictorum.xml")));

    ASSERT_EQ(project_->checkedIn.size(), 1);
    const MRecordingProjectAccess::CheckIn &checkIn = project_->checkedIn.first();
    EXPECT_EQ(checkIn.file, documentPath);
    EXPECT_EQ(checkIn.plugin, info.guid());
    ASSERT_EQ(checkIn.attached.size(), 3);
    const std::pair<QString, QUuid> expected[] = {{a, aGuid}, {b, bGuid}, {a, aGuid}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(checkIn.attached[i][MFileResolution::resFull], expected[i].first) << i;
        EXPECT_EQ(checkIn.attached[i].Guid, expected[i].second) << i;
    }
}

TEST_F(LumoraPluginRun, ANewReportIsCheckedInFromItsTemporaryFolder)
{
    // No project file in the project yet: the start file names none; the new
    // report is saved as "Pictorum.xml" in a new temporary folder, and that
    // document comes back, without pictures.
    QString documentPath;
    runner_->onRun = [&](const MRecordingRunner::Call &call) {
        MPictorProgram program;
        const auto closer = PictorTest::CloseWhenReady(program);
        EXPECT_EQ(program.run(QStringList {call.program} + call.arguments), 0);
        EXPECT_EQ(PictorStartValues().ProjectFilename, QString());
        EXPECT_EQ(PictorStartValues().ProjectName, project_->texts.name);
        documentPath = PictorResultValues().ProjectFile;
    };
    QString output;
    ASSERT_TRUE(info.startPrg(path(QStringLiteral("db")), userConfigs(), output));
    EXPECT_FALSE(output.isEmpty());
    EXPECT_TRUE(documentPath.endsWith(QStringLiteral("/Pictorum.xml")));
    ASSERT_EQ(project_->checkedIn.size(), 1);
    EXPECT_EQ(project_->checkedIn.first().file, documentPath);
    EXPECT_TRUE(project_->checkedIn.first().attached.isEmpty());
    EXPECT_TRUE(prompt_->asked.isEmpty());
}

} // namespace
