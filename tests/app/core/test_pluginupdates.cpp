#include "helpers/PluginUpdateServer.h"

TEST_F(PluginUpdatesOnServer, TheQueryFindsTheNewVersionANewPlugInAndAnUpdate)
{
    VersionUpdaterClass *updater = GetVersionUpdater();
    EXPECT_TRUE(updater->isNewVersionAvailable());
    int newPlugIns = -1;
    int updates = -1;
    EXPECT_TRUE(updater->arePlugInUpdatesAvailable(newPlugIns, updates));
    EXPECT_EQ(newPlugIns, 2) << "A and C are offered and not installed";
    EXPECT_EQ(updates, 1);

    // On its own thread, with the result handed over by a queued signal.
    VersionUpdaterQueryClass query(QStringLiteral("2.0"), QString(), QString(), QString(), QString());
    bool handed = false;
    QObject::connect(&query, &VersionUpdaterQueryClass::OnQueryFinished, &query, [&] { handed = true; });
    query.start();
    ASSERT_TRUE(query.wait(30000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(handed);
    EXPECT_TRUE(query.BNewVersionAvailable);
    EXPECT_EQ(query.NewVersion, QStringLiteral("2.5"));
    EXPECT_EQ(query.UpdatesSize, QStringLiteral("1234"));
    EXPECT_TRUE(query.VersionUpdaterQueryResult);
}

TEST_F(PluginUpdatesOnServer, DownloadsAreKeptOnlyWhenTheyMatchTheirAnnouncement)
{
    PlugInManager *manager = GetPlugInManager();
    const PluginInfoList available = manager->getAllAvailablePlugins();
    ASSERT_EQ(available.count(), 3);
    const QString setup = download(*available.at(0), mUpdateSetupDownloaderMode::downloadSetup);
    EXPECT_EQ(setup, GetDownloadedSetupsFolder(true) + kGuidA);
    EXPECT_EQ(read(setup), setupA);
    EXPECT_TRUE(QFileInfo(setup).isExecutable());
    EXPECT_TRUE(UpdateDownloads::isVerified(setup));
    EXPECT_TRUE(manager->isSetupOnHDD(*available.at(0)));

    // C's setup differs from its announcement: nothing kept, no part left.
    EXPECT_EQ(download(*available.at(2), mUpdateSetupDownloaderMode::downloadSetup), QString());
    EXPECT_FALSE(QFile::exists(GetDownloadedSetupsFolder(true) + kGuidC + QStringLiteral(".run")));
    EXPECT_TRUE(
        QDir(GetDownloadedSetupsFolder(false)).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());

    PluginInfoList installed = manager->getAllInstalledPlugIns(true);
    ASSERT_EQ(installed.count(), 1);
    PluginInfo *b = installed.at(0);
    ASSERT_TRUE(b->newVersionAvailable());
    const QString update = download(*b, mUpdateSetupDownloaderMode::downloadUpdate);
    EXPECT_EQ(update, GetPlugInUpdatesFolder(true) + kGuidB + QStringLiteral("_1#50.run"));
    EXPECT_EQ(read(update), updateB);
    EXPECT_TRUE(b->isNewestUpdateFileonHDD());
}

class PluginInstallation : public UpdatesTest
{
};

TEST_F(PluginInstallation, EachKeptSetupRunsExactlyOnceAndItsDescriptionJoins)
{
    const QString setup = keep(GetDownloadedSetupsFolder(true) + kGuidA, "#!/bin/sh\n");
    const QString dropped = writeFile(GetDownloadedSetupsFolder(true) + kGuidC, "#!/bin/sh\n");
    QStringList ran;
    runner->onRun = [&](const MRecordingRunner::Call &call) {
        ran << call.program;
        EXPECT_TRUE(QFile::exists(GetDownloadedSetupsFolder(true) + QFileInfo(call.program).completeBaseName()
            + QStringLiteral(".done")))
            << "the marker comes first";
        // The setup delivers its description.
        writeFile(GetPlugInsFolder(true) + QStringLiteral("A/a.Plugin"),
            QByteArray("<?xml version=\"1.0\"?>")
                + element(kGuidA, QStringLiteral("plugina"), path("a"), {}));
    };
    // Start-up: clean-up, installation, merge.
    GetVersionUpdater()->delDoneOrBrokenUpdates();
    EXPECT_FALSE(QFile::exists(dropped)) << "an unchecked file never runs";
    PlugInManager *manager = GetPlugInManager();
    EXPECT_TRUE(manager->isNewVersionAvailableOnHDD());
    manager->installNewVersions();
    manager->checkForUpdatedPlugIns();
    EXPECT_EQ(ran, QStringList {setup});
    EXPECT_FALSE(QFile::exists(setup));
    EXPECT_EQ(manager->getAllInstalledPlugIns(false).index(QUuid(kGuidA)), 0);

    // The next start runs nothing again and removes the marker.
    GetVersionUpdater()->delDoneOrBrokenUpdates();
    EXPECT_FALSE(manager->isNewVersionAvailableOnHDD());
    EXPECT_EQ(manager->NrOfNewAvailableVersionOnHDD(), 0);
    manager->installNewVersions();
    EXPECT_EQ(ran.size(), 1);
}

TEST_F(PluginInstallation, AnUpdateCountsUnlessItsCheckFileStaysTheSame)
{
    writeFile(GetUserPluginManifest(),
        manifest({element(kGuidB, QStringLiteral("qdupdateprogb"), path("b"), {{"size", "1"}}, kUpdatable)}));
    // A running process whose name holds the program's counts as a running
    // instance, so the name is one that no other test program holds.
    const QString program = writeFile(path(QStringLiteral("b/qdupdateprogb")), "old");
    const struct
    {
        const char *what;
        bool touchCheckFile;
        const char *checkFile;
        bool installed;
    } cases[] = {
        {"check file changed", true, "qdupdateprogb", true},
        {"check file unchanged", false, "qdupdateprogb", false},
        {"check file not found", false, "nothere", true},
    };
    for (const auto &c : cases) {
        PluginInfoList list = GetPlugInManager()->getAllInstalledPlugIns(false);
        PluginInfo *b = list.at(0);
        const QString file = keep(b->updateFileName(1.5, QStringLiteral(".run")), "#!/bin/sh\n");
        runner->onRun = [&](const MRecordingRunner::Call &) {
            if (c.touchCheckFile)
                writeFile(program, "new version");
        };
        EXPECT_EQ(b->installNewVersion(file, 1.5, QString::fromLatin1(c.checkFile)), c.installed) << c.what;
        EXPECT_DOUBLE_EQ(b->UpdateInfo->Version, c.installed ? 1.5 : 1.0) << c.what;
        writeFile(program, "old");
    }
}

TEST_F(PluginUpdatesOnServer, TheUpdaterKeepsTheProgramUpdateOnlyWhenItMatches)
{
    // Our updater beside the test program plays the outside updater.
    const QString updater = QCoreApplication::applicationDirPath() + QStringLiteral("/VersionUpdater");
    if (!QFileInfo(updater).isExecutable())
        GTEST_SKIP() << "VersionUpdater is not built";
    runner->onRun = [&](const MRecordingRunner::Call &call) {
        MProcessRunner real;
        int code = -1;
        real.run(updater, call.arguments, call.workingFolder, code);
        runner->exitCode = code;
    };
    const QByteArray core = "#!/bin/sh\necho core 2.5\n";
    const struct
    {
        const char *what;
        QByteArray served;
        bool kept;
    } cases[] = {{"changed on the server", "#!/bin/sh\necho other\n", false}, {"as announced", core, true}};
    for (const auto &c : cases) {
        servers->put(QStringLiteral("core/core.run"), c.served);
        servers->put(QStringLiteral("core/QuiroDariz_DEU.FTPInfo"),
            QStringLiteral(
                "[UpdateInfo]\r\nVersion=2.5\r\nFileSizeBytes=%1\r\nFile=core.run\r\nSHA256=%2\r\n")
                .arg(core.size())
                .arg(sha(core))
                .toUtf8());
        QString argumentFile;
        EXPECT_EQ(GetVersionUpdater()->startDownload(argumentFile), c.kept) << c.what;
        const QString file = GetPlugInManager()->getNewestInstFilenameOnHDD();
        if (c.kept) {
            EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("ver25.run"));
            EXPECT_EQ(read(file), core);
            EXPECT_TRUE(QFileInfo(GetTempInetFolder(true) + QStringLiteral("ver25.info")).isFile());
        } else {
            EXPECT_TRUE(file.isEmpty()) << c.what;
            EXPECT_TRUE(QDir(GetTempInetFolder(false)).isEmpty()) << c.what;
        }
    }
}
