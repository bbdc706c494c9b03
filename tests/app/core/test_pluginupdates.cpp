#include "helpers/UpdatesTest.h"
#include "../../platform/network/helpers/LocalServers.h"

#include <QThread>

namespace {

const QString kGuidA = QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}");
const QString kGuidB = QStringLiteral("{BBBBBBBB-0000-0000-0000-000000000002}");
const QString kGuidC = QStringLiteral("{CCCCCCCC-0000-0000-0000-000000000003}");

QByteArray element(const QString &guid, const QString &exe, const QString &installdir, const QMap<QString, QString> &more,
    const QString &updateInfo = {})
{
    QString xml = QStringLiteral("<PlugInInfo><name><![CDATA[%1]]></name><guid><![CDATA[%1]]></guid>"
                                 "<exename><![CDATA[%2]]></exename><installdir><![CDATA[%3]]></installdir>")
                      .arg(guid, exe, installdir);
    for (auto it = more.begin(); it != more.end(); ++it)
        xml += QStringLiteral("<%1><![CDATA[%2]]></%1>").arg(it.key(), it.value());
    return (xml + updateInfo + QStringLiteral("</PlugInInfo>")).toUtf8();
}

QByteArray manifest(const QList<QByteArray> &elements)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PlugIns>";
    for (const QByteArray &e : elements)
        xml += e;
    return xml + "</PlugIns>\n";
}

const QString kUpdatable = QStringLiteral("<PlugInUpdateInfo><Language><![CDATA[DEU]]></Language>"
                                          "<UpdateAllowed><![CDATA[-1]]></UpdateAllowed><Version><![CDATA[1,00]]>"
                                          "</Version></PlugInUpdateInfo>");

} // namespace

// Against the local FTPS server: the update server's plug-in folder offers
// plug-in A (new) and C (its setup does not match its announcement), and
// an update 1.5 of the installed plug-in B; the core folder offers 2.5.
class PluginUpdatesOnServer : public UpdatesTest
{
protected:
    void SetUp() override
    {
        UpdatesTest::SetUp();
        if (!LocalServers::available())
            GTEST_SKIP() << LocalServers::skipReason();
        servers = std::make_unique<LocalServers>();
        const QString host = LocalServers::ftpHost();
        const QString setupPath = servers->put(QStringLiteral("pl/setupA"), setupA);
        const QString setupCPath = servers->put(QStringLiteral("pl/setupC"), "#!/bin/sh\necho changed\n");
        const QString updatePath = servers->put(QStringLiteral("pl/updB.run"), updateB);
        auto setupOf = [&](const QString &path, const QByteArray &announced) {
            return QMap<QString, QString> {{"ftpserver", QStringLiteral("ftp://") + host}, {"ftpfile", path},
                {"ftpuser", LocalServers::user()}, {"ftppassword", LocalServers::password()},
                {"size", QString::number(announced.size())}, {"sha256", sha(announced)}};
        };
        servers->put(QStringLiteral("pl/allPluginsManifest.deu"),
            manifest({element(kGuidA, QStringLiteral("plugina"), QString(), setupOf(setupPath, setupA), kUpdatable),
                element(kGuidB, QStringLiteral("pluginb"), QString(), {}, kUpdatable),
                element(kGuidC, QStringLiteral("pluginc.run"), QString(), setupOf(setupCPath, "#!/bin/sh\n"), kUpdatable)}));
        servers->put(QStringLiteral("pl/") + kGuidB + QStringLiteral("_DEU.upd"),
            QStringLiteral("<?xml version=\"1.0\"?><Update><version>1.5</version><ftpserver>%1</ftpserver>"
                           "<ftpfile>%2</ftpfile><ftpuser>%3</ftpuser><ftppassword>%4</ftppassword>"
                           "<filesize>%5</filesize><checkfile>pluginb</checkfile><sha256>%6</sha256></Update>")
                .arg(host, updatePath, LocalServers::user(), LocalServers::password())
                .arg(updateB.size())
                .arg(sha(updateB))
                .toUtf8());
        servers->put(QStringLiteral("core/QuiroDariz_DEU.FTPInfo"),
            "[UpdateInfo]\r\nVersion=2.5\r\nFileSizeBytes=1234\r\n");
        writeFile(GetUserPluginManifest(), manifest({element(kGuidB, QStringLiteral("pluginb"), path("b"), {}, kUpdatable)}));
        writeFile(path(QStringLiteral("b/pluginb")), "#!/bin/sh\n");
        GetVersionUpdater()->evaluateUpdateServerPage(
            QStringLiteral("quiroupdateserver=%1;quiroupdateuser=%2;quiroupdatepassword=%3;"
                           "quiroupdatepluginpath=%4/pl;quiroupdatecorepath=%4/core;")
                .arg(host, LocalServers::user(), LocalServers::password(), servers->folder()));
    }
    void TearDown() override
    {
        KvoThread::terminateAllThreads();
        servers.reset();
        UpdatesTest::TearDown();
    }

    // Runs a downloader to its end (it frees itself afterwards).
    QString download(const PluginInfo &info, mUpdateSetupDownloaderMode mode)
    {
        mUpdateSetupDownloaderList list;
        auto *downloader = new UpdateSetupDownloader(info, mode);
        QString file;
        bool ok = false;
        QObject::connect(downloader, &QThread::finished, [&] {
            file = downloader->downloadFile();
            ok = downloader->succeeded;
        });
        list.add(downloader);
        EXPECT_TRUE(downloader->wait(20000));
        QCoreApplication::processEvents();
        return ok ? file : QString();
    }

    std::unique_ptr<LocalServers> servers;
    const QByteArray setupA = "#!/bin/sh\necho setup A\n";
    const QByteArray updateB = "#!/bin/sh\necho update B 1.5\n";
};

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
    EXPECT_TRUE(QDir(GetDownloadedSetupsFolder(false)).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty());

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
            QByteArray("<?xml version=\"1.0\"?>") + element(kGuidA, QStringLiteral("plugina"), path("a"), {}));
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
    writeFile(GetUserPluginManifest(), manifest({element(kGuidB, QStringLiteral("pluginb"), path("b"),
                                           {{"size", "1"}}, kUpdatable)}));
    const QString program = writeFile(path(QStringLiteral("b/pluginb")), "old");
    const struct
    {
        const char *what;
        bool touchCheckFile;
        const char *checkFile;
        bool installed;
    } cases[] = {
        {"check file changed", true, "pluginb", true},
        {"check file unchanged", false, "pluginb", false},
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
