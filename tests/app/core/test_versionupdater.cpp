#include "helpers/UpdatesTest.h"

#include "app/core/PluginXml.h"
#include "common/xml/XmlArchive.h"

#include <QLocale>

namespace {

const QString kPage
    = QStringLiteral("quiroupdateserver=127.0.0.1:2121;quiroupdateuser=u;quiroupdatepassword=p;"
                     "quiroupdatepluginpath=/pl;quiroupdatecorepath=/core;");

QStringList keysOf(const QString &file)
{
    MIniFile ini;
    EXPECT_TRUE(ini.load(file));
    return ini.keys(QStringLiteral("UpdateInfo"));
}

QString valueOf(const QString &file, const char *key)
{
    MIniFile ini;
    ini.load(file);
    return ini.value(QStringLiteral("UpdateInfo"), QString::fromLatin1(key));
}

} // namespace

using VersionUpdater = UpdatesTest;

TEST_F(VersionUpdater, TheServerPageRewritesTheManifestAndReleasesTheThreads)
{
    VersionUpdaterClass *updater = GetVersionUpdater();
    EXPECT_FALSE(updater->serverDataKnown());
    EXPECT_TRUE(updater->evaluateUpdateServerPage(kPage));
    EXPECT_TRUE(updater->serverDataKnown());

    const QString user = GetUserVersionFile();
    QStringList expected;
    for (const char *key : kManifestKeys)
        expected << QString::fromLatin1(key);
    EXPECT_EQ(keysOf(user), expected);
    EXPECT_EQ(valueOf(user, "FTPServer"), QStringLiteral("127.0.0.1:2121"));
    EXPECT_EQ(valueOf(user, "FTPUser"), QStringLiteral("u"));
    EXPECT_EQ(valueOf(user, "FTPPassword"), QStringLiteral("p"));
    EXPECT_EQ(valueOf(user, "PlugInPath"), QStringLiteral("/pl"));
    EXPECT_EQ(valueOf(user, "CorePath"), QStringLiteral("/core"));
    EXPECT_EQ(valueOf(user, "ProgramName"), QStringLiteral("QuiroDariz"));
    // It holds a password: the user's alone.
    EXPECT_EQ(QFileInfo(user).permissions() & kGroupOrOther, QFile::Permissions());
    EXPECT_EQ(updater->getFTPInfoFilename(), QStringLiteral("/core/QuiroDariz_DEU.FTPInfo"));
}

TEST_F(VersionUpdater, AnIncompletePageKeepsTheValuesAndStillReleases)
{
    const QStringList pages {QString(kPage).remove(QStringLiteral("quiroupdatecorepath=/core;")),
        QString(kPage).replace(QStringLiteral("quiroupdateuser=u;"), QStringLiteral("quiroupdateuser=;")),
        QStringLiteral("<html>Not found</html>"), QString()};
    for (const QString &page : pages) {
        FreeVersionUpdater();
        QFile::remove(GetUserVersionFile());
        VersionUpdaterClass *updater = CreateVersionUpdater();
        EXPECT_FALSE(updater->evaluateUpdateServerPage(page)) << page.toStdString();
        EXPECT_TRUE(updater->serverDataKnown());
        EXPECT_EQ(updater->FTPServer(), QStringLiteral("old.example"));
        EXPECT_EQ(updater->CorePath(), QStringLiteral("/oldcore"));
    }
}

TEST_F(VersionUpdater, ANewerShippedVersionRaisesTheUsersVersion)
{
    writeShippedManifest({{"localVersionNr", "2.1"}});
    MIniFile user;
    user.setValue(QStringLiteral("UpdateInfo"), QStringLiteral("localVersionNr"), QStringLiteral("2,0"));
    ASSERT_TRUE(user.save(GetUserVersionFile()));
    VersionUpdaterClass *updater = GetVersionUpdater();
    updater->readManifestFile(GetUserVersionFile());
    EXPECT_EQ(updater->localVersionNr, QStringLiteral("2.1"));
}

TEST_F(VersionUpdater, TheUpdateCycleDecidesWhetherTheUpdaterRuns)
{
    runner->exitCode = VersionUpdaterClass::UpdaterDownloadStarted;
    const double today = DateTimeToDays(now);
    const struct
    {
        const char *allowed;
        const char *cycle;
        double daysAgo;
        int result;
    } cases[] = {
        {"1", "daily", 0.1, 10},
        {"1", "daily", 1.0, 5},
        {"0", "always", 100, 10},
        {"1", "always", 0, 5},
        {"1", "never", 100, 10},
        {"1", "weekly", 3, 10},
        {"1", "weekly", 7, 5},
        {"1", "monthly", 27, 10},
        {"1", "monthly", 29, 5}, // 1 February to 1 March
        {"1", "hourly", 0, 5},
    };
    for (const auto &c : cases) {
        FreeVersionUpdater();
        QFile::remove(GetUserVersionFile());
        writeShippedManifest({{"automUpdateAllowed", c.allowed}, {"UpdateCycle", c.cycle},
            {"lastUpdate", QLocale::c().toString(today - c.daysAgo, 'f', 8)}});
        VersionUpdaterClass *updater = CreateVersionUpdater();
        runner->calls.clear();
        QString argumentFile;
        EXPECT_EQ(updater->action(1, argumentFile), c.result) << c.cycle << " " << c.daysAgo;
        EXPECT_EQ(runner->calls.size(), c.result == 10 ? 0 : 1) << c.cycle;
    }
}

TEST_F(VersionUpdater, TheArgumentFileHoldsItsSixteenElementsWithoutCredentials)
{
    GetVersionUpdater()->evaluateUpdateServerPage(kPage);
    QStringList names;
    QStringList values;
    QFile::Permissions permissions;
    runner->exitCode = 5;
    runner->onRun = [&](const MRecordingRunner::Call &call) {
        ASSERT_EQ(call.arguments.size(), 1);
        permissions = QFileInfo(call.arguments[0]).permissions();
        stXMLarchive::MXmlArchive::NodeList nodes;
        // The archive owns the document the nodes belong to.
        const stXMLarchive::MXmlArchive xa = PluginXmlText::selectInFile(
            call.arguments[0], QStringLiteral("//VersionUpdater/InputArguments"), nodes);
        ASSERT_EQ(nodes.size(), 1u);
        for (pugi::xml_node child : nodes.front().children()) {
            names << QString::fromUtf8(child.name());
            values << PluginXmlText::childText(nodes.front(), child.name());
        }
    };
    QString argumentFile;
    EXPECT_TRUE(GetVersionUpdater()->startDownload(argumentFile));
    EXPECT_EQ(names,
        (QStringList {"ProgramDataFolder", "ProgramName", "localVersionNr", "ProgramfilesFolder",
            "ApplicationExeName", "Timeout", "showFTPDialog", "showFileUpdateDialog", "Language",
            "ProgramfilesFolderIconFile", "ProgramnameToShow", "FTPServer", "FTPUser", "FTPPassword",
            "VersionDat", "Action"}));
    ASSERT_EQ(values.size(), 16);
    EXPECT_EQ(values[11], QStringLiteral("127.0.0.1:2121//core"));
    EXPECT_EQ(values[12], QString());
    EXPECT_EQ(values[13], QString());
    EXPECT_EQ(values[14], GetUserVersionFile());
    EXPECT_EQ(values[15], QStringLiteral("1"));
    EXPECT_EQ(permissions & kGroupOrOther, QFile::Permissions());
    EXPECT_FALSE(QFile::exists(argumentFile)) << "the argument file is removed after the run";
    EXPECT_EQ(runner->calls[0].program, GetUpdaterProgram());
    // The start is recorded as the last update.
    EXPECT_NEAR(StrToFloatLenient(valueOf(GetUserVersionFile(), "lastUpdate")), DateTimeToDays(now), 1e-5);
}

TEST_F(VersionUpdater, WithoutWriteRightsNothingRunsAndEveryThreadEndsAtOnce)
{
    GetQuiroActionClass()->notenoughRights();
    QString argumentFile;
    EXPECT_EQ(GetVersionUpdater()->action(1, argumentFile), -1);
    EXPECT_TRUE(runner->calls.isEmpty());

    // The server data are never known: with rights the threads would wait.
    UpdateCheckerClass checker;
    VersionUpdaterQueryClass query(QStringLiteral("2.0"), QString(), QString(), QString(), QString());
    bool finished = false;
    QObject::connect(&checker, &UpdateCheckerClass::OnFinished, [&] { finished = true; });
    checker.start();
    query.start();
    EXPECT_TRUE(checker.wait(2000));
    EXPECT_TRUE(query.wait(2000));
    EXPECT_TRUE(query.finished);
    EXPECT_FALSE(query.VersionUpdaterQueryResult);
    QCoreApplication::processEvents();
    EXPECT_FALSE(finished);
}

TEST_F(VersionUpdater, ThreadsWaitForTheServerDataUntilTheProgramEnds)
{
    VersionUpdaterQueryClass query(QStringLiteral("2.0"), QString(), QString(), QString(), QString());
    query.start();
    EXPECT_FALSE(query.wait(300));
    GetQuiroActionClass()->ProgramEndBegin();
    EXPECT_TRUE(query.wait(2000));
    EXPECT_FALSE(query.VersionUpdaterQueryResult);
}

TEST_F(VersionUpdater, StartUpCleanUpDeletesEveryFileThatIsNotAKeptDownload)
{
    const QString setups = GetDownloadedSetupsFolder(true);
    const QString updates = GetPlugInUpdatesFolder(true);
    const QString kept = keep(setups + QStringLiteral("{A}"), "#!/bin/sh\n");
    const QString changed = keep(updates + QStringLiteral("{B}_1#50.run"), "#!/bin/sh\n");
    writeFile(changed, "#!/bin/sh\nrm -rf ~\n");
    const QString dropped = writeFile(setups + QStringLiteral("{C}"), "#!/bin/sh\n");
    const QString finished = keep(updates + QStringLiteral("{D}_2#00.run"), "x");
    writeFile(updates + QStringLiteral("{D}_2#00.done"));

    GetVersionUpdater()->delDoneOrBrokenUpdates();
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_TRUE(UpdateDownloads::isVerified(kept));
    EXPECT_FALSE(QFile::exists(changed));
    EXPECT_FALSE(QFile::exists(dropped));
    EXPECT_FALSE(QFile::exists(finished));
    EXPECT_FALSE(QFile::exists(updates + QStringLiteral("{D}_2#00.done")));
}

using PluginUpdateFiles = UpdatesTest;

TEST_F(PluginUpdateFiles, VersionsInFileNamesUseAHashWhateverTheLocale)
{
    const QLocale former;
    QLocale::setDefault(QLocale(QLocale::German));
    PluginInfo info;
    info.setGuid(QUuid(QStringLiteral("{11111111-2222-3333-4444-555555555555}")));
    const QString file = info.updateFileName(1.5, QStringLiteral(".run"));
    QLocale::setDefault(former);
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("{11111111-2222-3333-4444-555555555555}_1#50.run"));
    writeFile(file, "x");
    writeFile(info.updateFileName(1.25, QStringLiteral(".run")), "x");
    EXPECT_DOUBLE_EQ(info.newestVersionOnHDD(), 1.5);
    EXPECT_EQ(info.newestVersionOnHDDFilename(), file);
}

TEST_F(PluginUpdateFiles, UpdateDataCountForLessThanTwentyFourHours)
{
    PluginInfo info;
    info.UpdateInfo->UpdateInfoFTPDatavalid = true;
    info.UpdateInfo->UpdateInfoFTPData.Version = 1.5;
    info.UpdateInfo->lastUpdateInfoFTPDataTime = now;
    EXPECT_FALSE(info.areUpdateInfoFTPDataavailable()) << "the fetch has not ended";
    info.UpdateInfoFTPDataDownloaded = true;
    const struct
    {
        qint64 secondsLater;
        bool available;
    } cases[] = {{0, true}, {23 * 3600 + 3599, true}, {24 * 3600, false}, {48 * 3600, false}};
    const QDateTime fetched = now;
    for (const auto &c : cases) {
        now = fetched.addSecs(c.secondsLater);
        EXPECT_EQ(info.areUpdateInfoFTPDataavailable(), c.available) << c.secondsLater;
        EXPECT_EQ(info.newestVersionAvailable(), c.available ? 1.5 : -1.0);
    }
}

TEST_F(PluginUpdateFiles, PluginsWithoutUpdatesNeverReportASetupOrAnUpdate)
{
    PluginInfo info(true);
    info.setGuid(QUuid(QStringLiteral("{11111111-2222-3333-4444-555555555555}")));
    info.UpdateInfo->UpdateAllowed = false;
    keep(GetPlugInManager()->setupFilename(info), "x");
    EXPECT_FALSE(GetPlugInManager()->isSetupOnHDD(info));
    EXPECT_FALSE(info.newVersionAvailable());
    EXPECT_FALSE(info.isNewestUpdateFileonHDD());
}
