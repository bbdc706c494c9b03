#include "../core/helpers/PluginUpdateServer.h"
#include "support/TestShots.h"

#include "app/shell/UpdatesForm.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

template <typename Done>
bool processUntil(Done done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return done();
}

} // namespace

using UpdatesPageOffline = UpdatesTest;

TEST_F(UpdatesPageOffline, WithoutAnHttpsAddressNoPageIsAskedAndTheThreadsAreReleased)
{
    for (const char *url : {"", "http://127.0.0.1:1/page.txt", "file:///etc/passwd"}) {
        FreeVersionUpdater();
        QFile::remove(GetUserVersionFile());
        writeShippedManifest({{"UpdateUrl", url}});
        CreateVersionUpdater();
        TUpdatesForm form;
        EXPECT_TRUE(form.pageLoaded()) << url;
        form.CheckWebbrowserTimerTimer();
        EXPECT_TRUE(GetVersionUpdater()->serverDataKnown()) << url;
        EXPECT_EQ(form.checker(), nullptr);
        EXPECT_FALSE(form.DownloadSB->isEnabled());
        EXPECT_FALSE(form.CheckWebbrowserTimer->isActive());
        EXPECT_FALSE(form.DownloadsInProgress());
    }
}

class UpdatesPage : public PluginUpdatesOnServer
{
protected:
    void SetUp() override
    {
        evaluatePage = false;
        PluginUpdatesOnServer::SetUp();
        if (IsSkipped())
            return;
        FreeVersionUpdater();
        QFile::remove(GetUserVersionFile());
        writeShippedManifest({{"UpdateUrl", servers->httpsUrl(QStringLiteral("page.txt"))}});
        CreateVersionUpdater();
    }
};

TEST_F(UpdatesPage, StartDownloadFetchesEveryOfferedFileThatMatchesItsAnnouncement)
{
    runner->exitCode = VersionUpdaterClass::UpdaterDownloadStarted;
    TUpdatesForm form;
    form.resize(form.sizeHint().expandedTo(QSize(640, 420)));
    form.show();
    ASSERT_TRUE(processUntil([&] { return form.pageLoaded(); }, 10000));
    form.CheckWebbrowserTimerTimer();
    EXPECT_TRUE(GetVersionUpdater()->serverDataKnown());
    EXPECT_EQ(GetVersionUpdater()->FTPServer(), LocalServers::ftpHost());
    ASSERT_NE(form.checker(), nullptr);
    ASSERT_TRUE(processUntil([&] { return form.DownloadSB->isEnabled(); }, 30000));

    EXPECT_EQ(form.VerfuegbarNVerfuegbarL->text(), QStringLiteral("verfügbar"));
    EXPECT_EQ(form.VersionL->text(), QStringLiteral("2.5"));
    EXPECT_FALSE(form.GroesseL->text().isEmpty());
    EXPECT_EQ(form.xNeuePluginsLabel->text(), QStringLiteral("2 neue Plug-Ins verfügbar."));
    EXPECT_EQ(form.xNeueUpdatesLabel->text(), QStringLiteral("1 Plug-In Update verfügbar."));
    EXPECT_TRUE(form.NewVersionAvailablePanel->isVisible());
    EXPECT_TRUE(SaveTestShot(form, QStringLiteral("updates_page_before_download")));

    form.DownloadSB->click();
    EXPECT_FALSE(form.DownloadSB->isEnabled());
    ASSERT_FALSE(prompt_->asked.isEmpty());
    EXPECT_TRUE(
        prompt_->asked.last().text.startsWith(QStringLiteral("Die Aktualisierungen werden im Hintergrund")));
    // The program update went to the updater with action 1.
    ASSERT_EQ(runner->calls.size(), 1);
    EXPECT_EQ(runner->calls[0].program, GetUpdaterProgram());
    // "Starte Download", then "?" while no program update is on disk (the
    // recording runner downloads nothing).
    EXPECT_NE(form.DownloadStatusL->text(), QStringLiteral("Fehler beim Herunterladen!"));

    ASSERT_TRUE(processUntil([&] { return form.downloaders()->count() == 0; }, 30000));
    EXPECT_EQ(read(GetDownloadedSetupsFolder(true) + kGuidA), setupA);
    EXPECT_EQ(read(GetPlugInUpdatesFolder(true) + kGuidB + QStringLiteral("_1#50.run")), updateB);
    EXPECT_FALSE(QFile::exists(GetDownloadedSetupsFolder(true) + kGuidC + QStringLiteral(".run")));
    form.CheckDownloadStateTimerTimer();
    EXPECT_EQ(form.UpdateListSizeL->text(), QStringLiteral("Alle Downloads abgeschlossen."));
    EXPECT_EQ(form.PluginDownloadStatusL->text(), QStringLiteral("Download abgeschlossen."));
    EXPECT_TRUE(SaveTestShot(form, QStringLiteral("updates_page_after_download")));

    // Later results of the checker no longer change the page.
    form.checker()->setNewVersion(QStringLiteral("9.9"));
    form.checkState();
    form.updateGUI();
    EXPECT_EQ(form.VersionL->text(), QStringLiteral("2.5"));
    EXPECT_FALSE(form.DownloadSB->isEnabled());
}
