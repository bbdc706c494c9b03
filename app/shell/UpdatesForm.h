#pragma once

// The updates page: reads the update-server page (on a worker thread, over
// https only), hands its data to the version updater, runs the update
// checker and lets the user download the program update (through the
// updater) and the setups and updates of plug-ins (through downloader
// threads). Downloads are installed at the next program start.

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <memory>

class QLabel;
class QPushButton;
class QTimer;
class QThread;
class UpdateCheckerClass;
class VersionUpdaterQueryClass;
class mUpdateSetupDownloaderList;

class TUpdatesForm : public QWidget
{
    Q_OBJECT
public:
    explicit TUpdatesForm(QWidget *parent = nullptr);
    ~TUpdatesForm() override;

    // Places the page into the main window's panel and shows DownloadSB.
    void init(QWidget *ParentP);

    // The main window's background query feeds these.
    void setNewVersion(const QString &NewVersion);
    void setUpdatesSize(const QString &newUpdatesSize);
    void setNewVersionAvailable(bool val);
    // Starts the background query for program and plug-in updates; its
    // result arrives as queryFinished.
    void startUpdaterQuery();

    void checkState();
    void updateGUI();
    bool DownloadsInProgress() const;

    // Timer steps, public so that tests can take them one by one.
    void CheckWebbrowserTimerTimer();
    void CheckDownloadStateTimerTimer();
    void DownloadCheckTimerTimer();
    void DownloadSBClick();
    // The page text once it arrived (or empty when none could be had).
    bool pageLoaded() const { return WebBrowserDocumentCompleted; }
    UpdateCheckerClass *checker() const { return UpdateChecker.get(); }
    mUpdateSetupDownloaderList *downloaders() const { return UpdateSetupDownloaderList; }

    QWidget *ChiefPanel;
    QPushButton *DownloadSB, *DownloadCoreSB, *DownloadPluginsSB;
    QWidget *NewVersionAvailablePanel;
    QLabel *VerfuegbarNVerfuegbarL, *VersionL, *GroesseL, *DownloadStatusL, *UpdateListSizeL,
        *xNeuePluginsLabel, *xNeueUpdatesLabel, *PluginDownloadStatusL;
    QTimer *CheckWebbrowserTimer, *CheckDownloadStateTimer, *DownloadCheckTimer;

signals:
    void queryFinished(bool anyUpdate);

private:
    void pageArrived(const QString &content);
    void DownloadCoreSBClick();
    void DownloadPluginsSBClick();
    void listChanged();

    mUpdateSetupDownloaderList *UpdateSetupDownloaderList;
    std::unique_ptr<UpdateCheckerClass> UpdateChecker;
    std::unique_ptr<VersionUpdaterQueryClass> UpdaterQuery;
    QPointer<QThread> PageFetcher;
    QString CoreUpdateTmpFile;
    QString WebBrowserDocumentContent;
    QString UpdateCheckerUpdatesSize;
    bool DownloadSBClicked = false, DownloadingUpdate = false, DownloadingPlugIns = false,
         WebBrowserDocumentCompleted = false, CoreDownloadStarted = false;
    std::atomic<bool> m_ending {false};
};
