#include "app/shell/UpdatesForm.h"

#include "app/core/PlugInManager.h"
#include "app/core/QuiroActionClass.h"
#include "app/core/ShellPaths.h"
#include "app/core/ShellUtilities.h"
#include "app/core/UpdateThreads.h"
#include "app/core/VersionUpdater.h"
#include "common/system/Prompt.h"
#include "common/system/SystemUtilities.h"
#include "platform/network/NetTransfer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {

bool programEnding()
{
    const QuiroActionClass *action = GetQuiroActionClass();
    return action && action->isProgramEnding();
}

QLabel *label(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QString percentText(qint64 done, qint64 total)
{
    return QLocale().toString(100.0 * double(done) / double(total), 'f', 2)
        + TUpdatesForm::tr(" % abgeschlossen");
}

// Waits up to ms for done, in steps of 250 ms that keep the window alive.
template <typename Done>
bool waitFor(Done done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() >= ms || programEnding())
            return false;
        QEventLoop pause;
        QTimer::singleShot(250, &pause, &QEventLoop::quit);
        pause.exec();
    }
    return true;
}

} // namespace

TUpdatesForm::TUpdatesForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("UpdatesForm"));
    setWindowTitle(tr("Updates"));
    resize(640, 420);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    ChiefPanel = new QWidget(this);
    ChiefPanel->setObjectName(QStringLiteral("ChiefPanel"));
    outer->addWidget(ChiefPanel);
    auto *layout = new QVBoxLayout(ChiefPanel);

    auto *symbolL = label(QStringLiteral("SymbolL"),
        tr("Das Update-Symbol auf dem Reiter \"Updates\" zeigt an, dass neue Programm- oder Plug-In-Updates "
           "verfügbar sind."),
        ChiefPanel);
    symbolL->setWordWrap(true);
    auto *startL = label(QStringLiteral("StartL"),
        tr("Mit \"Start Download\" wird das Update heruntergeladen; es installiert sich beim nächsten "
           "Programmstart selbst."),
        ChiefPanel);
    startL->setWordWrap(true);
    layout->addWidget(symbolL);
    layout->addWidget(startL);

    DownloadSB = new QPushButton(tr("Start Download"), ChiefPanel);
    DownloadSB->setObjectName(QStringLiteral("DownloadSB"));
    DownloadSB->setEnabled(false);
    DownloadSB->setMinimumWidth(160);
    layout->addWidget(DownloadSB, 0, Qt::AlignLeft);

    NewVersionAvailablePanel = new QWidget(ChiefPanel);
    NewVersionAvailablePanel->setObjectName(QStringLiteral("NewVersionAvailablePanel"));
    auto *grid = new QGridLayout(NewVersionAvailablePanel);
    grid->addWidget(new QLabel(tr("Update Rahmenprogramm:"), NewVersionAvailablePanel), 0, 0);
    VerfuegbarNVerfuegbarL
        = label(QStringLiteral("VerfuegbarNVerfuegbarL"), QString(), NewVersionAvailablePanel);
    VersionL = label(QStringLiteral("VersionL"), QString(), NewVersionAvailablePanel);
    GroesseL = label(QStringLiteral("GroesseL"), QString(), NewVersionAvailablePanel);
    DownloadStatusL = label(QStringLiteral("DownloadStatusL"), tr("keine Aktion"), NewVersionAvailablePanel);
    UpdateListSizeL = label(QStringLiteral("UpdateListSizeL"), QString(), NewVersionAvailablePanel);
    grid->addWidget(VerfuegbarNVerfuegbarL, 0, 1);
    grid->addWidget(VersionL, 0, 2);
    grid->addWidget(GroesseL, 0, 3);
    grid->addWidget(DownloadStatusL, 1, 1, 1, 3);
    DownloadCoreSB = new QPushButton(tr("Download"), NewVersionAvailablePanel);
    DownloadCoreSB->setObjectName(QStringLiteral("DownloadCoreSB"));
    DownloadCoreSB->hide();
    grid->addWidget(new QLabel(tr("Update Plugins:"), NewVersionAvailablePanel), 2, 0);
    xNeuePluginsLabel = label(QStringLiteral("xNeuePluginsLabel"), QString(), NewVersionAvailablePanel);
    xNeueUpdatesLabel = label(QStringLiteral("xNeueUpdatesLabel"), QString(), NewVersionAvailablePanel);
    PluginDownloadStatusL
        = label(QStringLiteral("PluginDownloadStatusL"), tr("keine Aktion"), NewVersionAvailablePanel);
    grid->addWidget(xNeuePluginsLabel, 2, 1, 1, 3);
    grid->addWidget(xNeueUpdatesLabel, 3, 1, 1, 3);
    grid->addWidget(PluginDownloadStatusL, 4, 1, 1, 3);
    grid->addWidget(UpdateListSizeL, 5, 1, 1, 3);
    DownloadPluginsSB = new QPushButton(tr("Download"), NewVersionAvailablePanel);
    DownloadPluginsSB->setObjectName(QStringLiteral("DownloadPluginsSB"));
    DownloadPluginsSB->hide();
    grid->setColumnStretch(3, 1);
    NewVersionAvailablePanel->hide();
    layout->addWidget(NewVersionAvailablePanel);
    layout->addStretch();

    auto timer = [this](const char *name, int ms, bool active) {
        auto *t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(ms);
        if (active)
            t->start();
        return t;
    };
    CheckWebbrowserTimer = timer("CheckWebbrowserTimer", 1250, true);
    CheckDownloadStateTimer = timer("CheckDownloadStateTimer", 333, false);
    DownloadCheckTimer = timer("DownloadCheckTimer", 1000, false);
    connect(CheckWebbrowserTimer, &QTimer::timeout, this, &TUpdatesForm::CheckWebbrowserTimerTimer);
    connect(CheckDownloadStateTimer, &QTimer::timeout, this, &TUpdatesForm::CheckDownloadStateTimerTimer);
    connect(DownloadCheckTimer, &QTimer::timeout, this, &TUpdatesForm::DownloadCheckTimerTimer);
    connect(DownloadSB, &QPushButton::clicked, this, &TUpdatesForm::DownloadSBClick);
    connect(DownloadCoreSB, &QPushButton::clicked, this, &TUpdatesForm::DownloadCoreSBClick);
    connect(DownloadPluginsSB, &QPushButton::clicked, this, &TUpdatesForm::DownloadPluginsSBClick);

    UpdateSetupDownloaderList = new mUpdateSetupDownloaderList(this);
    connect(
        UpdateSetupDownloaderList, &mUpdateSetupDownloaderList::changed, this, &TUpdatesForm::listChanged);
    connect(UpdateSetupDownloaderList, &mUpdateSetupDownloaderList::OnUpdateGUI, this,
        &TUpdatesForm::CheckDownloadStateTimerTimer);

    // The page comes from a worker thread; only an https address is asked.
    VersionUpdaterClass *updater = GetVersionUpdater();
    const QString url = updater ? updater->url_auth_update() : QString();
    if (!url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        WebBrowserDocumentCompleted = true;
        return;
    }
    QPointer<TUpdatesForm> self(this);
    std::atomic<bool> *ending = &m_ending;
    PageFetcher = QThread::create([self, url, ending] {
        QByteArray body;
        qdnet::TransferOptions options;
        options.abort = ending;
        options.maxBytes = 64 * 1024;
        const bool ok = qdnet::httpsGet(url, body, options).ok;
        const QString text = ok ? QString::fromUtf8(body).trimmed() : QString();
        if (self)
            QMetaObject::invokeMethod(
                self.data(),
                [self, text] {
                    if (self)
                        self->pageArrived(text);
                },
                Qt::QueuedConnection);
    });
    PageFetcher->start();
}

TUpdatesForm::~TUpdatesForm()
{
    m_ending = true;
    if (PageFetcher) {
        PageFetcher->wait();
        delete PageFetcher.data();
    }
    UpdateSetupDownloaderList->terminateAll();
    UpdaterQuery.reset();
    UpdateChecker.reset();
}

void TUpdatesForm::pageArrived(const QString &content)
{
    WebBrowserDocumentContent = content;
    WebBrowserDocumentCompleted = true;
}

void TUpdatesForm::init(QWidget *ParentP)
{
    PlaceIntoPanel(this, ParentP);
    DownloadSB->show();
}

void TUpdatesForm::CheckWebbrowserTimerTimer()
{
    if (!WebBrowserDocumentCompleted)
        return;
    CheckWebbrowserTimer->stop();
    VersionUpdaterClass *updater = GetVersionUpdater();
    if (!updater)
        return;
    const bool complete = updater->evaluateUpdateServerPage(WebBrowserDocumentContent);
    if (complete && !UpdateChecker && !programEnding()) {
        UpdateChecker = std::make_unique<UpdateCheckerClass>();
        connect(UpdateChecker.get(), &UpdateCheckerClass::OnFinished, this, &TUpdatesForm::updateGUI,
            Qt::QueuedConnection);
        UpdateChecker->start();
    }
}

void TUpdatesForm::startUpdaterQuery()
{
    VersionUpdaterClass *updater = GetVersionUpdater();
    if (!updater || UpdaterQuery)
        return;
    updater->readManifestFile(GetUserVersionFile());
    UpdaterQuery = std::make_unique<VersionUpdaterQueryClass>(updater->localVersionNr,
        updater->getFTPInfoFilename(), updater->FTPServer(), updater->FTPUser(), updater->FTPPassword());
    VersionUpdaterQueryClass *query = UpdaterQuery.get();
    connect(
        query, &VersionUpdaterQueryClass::OnQueryFinished, this,
        [this, query] {
            if (query != UpdaterQuery.get())
                return;
            setNewVersion(query->NewVersion);
            setUpdatesSize(query->UpdatesSize);
            setNewVersionAvailable(query->BNewVersionAvailable);
            emit queryFinished(query->VersionUpdaterQueryResult);
        },
        Qt::QueuedConnection);
    query->start();
}

void TUpdatesForm::setNewVersion(const QString &NewVersion)
{
    if (UpdateChecker)
        UpdateChecker->setNewVersion(NewVersion);
}

void TUpdatesForm::setUpdatesSize(const QString &newUpdatesSize)
{
    UpdateCheckerUpdatesSize = newUpdatesSize;
    if (UpdateChecker)
        UpdateChecker->setUpdatesSize(newUpdatesSize);
}

void TUpdatesForm::setNewVersionAvailable(bool val)
{
    if (UpdateChecker)
        UpdateChecker->setNewVersionAvailable(val);
}

void TUpdatesForm::checkState()
{
    if (UpdateChecker)
        UpdateChecker->checkState();
}

void TUpdatesForm::updateGUI()
{
    if (!UpdateChecker || programEnding())
        return;
    // The checker computed its state on its thread; the page only copies it.
    const UpdateCheckerState s = UpdateChecker->state();
    xNeuePluginsLabel->setText(s.xNeuePluginsLabelCaption);
    xNeueUpdatesLabel->setText(s.xNeueUpdatesLabelCaption);
    GroesseL->setText(s.GroesseLCaption.isEmpty() ? tr("unbekannt") : s.GroesseLCaption);
    VersionL->setText(s.VersionLCaption);
    VerfuegbarNVerfuegbarL->setText(s.VerfuegbarNVerfuegbarLCaption);
    DownloadSB->setEnabled(s.DownloadSBEnabled && !DownloadSBClicked);
    DownloadCoreSB->setEnabled(s.DownloadCoreSBEnabled);
    DownloadPluginsSB->setEnabled(s.DownloadPluginsSBEnabled);
    GroesseL->setVisible(s.GroesseLVisible);
    VersionL->setVisible(s.VersionLVisible);
    VerfuegbarNVerfuegbarL->setVisible(s.VerfuegbarNVerfuegbarLVisible);
    NewVersionAvailablePanel->setVisible(s.NewVersionAvailablePanelVisible);
}

bool TUpdatesForm::DownloadsInProgress() const
{
    return UpdateSetupDownloaderList->count() > 0 || DownloadCheckTimer->isActive();
}

void TUpdatesForm::DownloadSBClick()
{
    prompt().inform(tr("Die Aktualisierungen werden im Hintergrund heruntergeladen und beim nächsten "
                       "Programmstart automatisch aufgerufen."));
    DownloadSBClicked = true;
    if (UpdateChecker)
        UpdateChecker->setDownloadClicked();
    DownloadSB->setEnabled(false);
    DownloadingUpdate = DownloadCoreSB->isEnabled();
    DownloadingPlugIns = DownloadPluginsSB->isEnabled();
    if (DownloadingUpdate)
        DownloadCoreSB->click();
    if (DownloadingPlugIns)
        DownloadPluginsSB->click();
}

void TUpdatesForm::DownloadCoreSBClick()
{
    VersionUpdaterClass *updater = GetVersionUpdater();
    if (updater && updater->startDownload(CoreUpdateTmpFile)) {
        CoreDownloadStarted = true;
        DownloadSB->setEnabled(false);
        DownloadStatusL->setText(tr("Starte Download"));
        CheckDownloadStateTimer->start();
        DownloadCheckTimer->start();
    } else {
        DownloadSB->setEnabled(true);
        DownloadStatusL->setText(tr("Fehler beim Herunterladen!"));
    }
}

void TUpdatesForm::DownloadPluginsSBClick()
{
    CheckDownloadStateTimer->start();
    DownloadCheckTimer->start();
    PluginDownloadStatusL->setText(tr("keine Aktion"));
    PlugInManager *manager = GetPlugInManager();
    if (!manager)
        return;
    const PluginInfoList available = manager->getAllAvailablePlugins();
    for (const auto &info : available.items) {
        if (manager->isInstalledPlugin(*info) || manager->isSetupOnHDD(*info))
            continue;
        UpdateSetupDownloaderList->add(
            new UpdateSetupDownloader(*info, mUpdateSetupDownloaderMode::downloadSetup));
        PluginDownloadStatusL->setText(tr("Starte Download"));
    }
    const PluginInfoList installed = manager->getAllInstalledPlugIns(true);
    for (const auto &info : installed.items) {
        PluginInfo *plugin = info.get();
        if (!waitFor([plugin] { return plugin->UpdateInfoFTPDataDownloaded.load(); }, 5000))
            continue;
        if (plugin->newVersionAvailable() && !plugin->isNewestUpdateFileonHDD()) {
            UpdateSetupDownloaderList->add(
                new UpdateSetupDownloader(*plugin, mUpdateSetupDownloaderMode::downloadUpdate));
            PluginDownloadStatusL->setText(tr("Starte Download"));
        }
    }
}

void TUpdatesForm::listChanged()
{
    const int n = UpdateSetupDownloaderList->count();
    UpdateListSizeL->setText(
        n == 0 ? tr("Alle Downloads abgeschlossen.") : tr("%1 Downloads verbleibend").arg(n));
}

void TUpdatesForm::CheckDownloadStateTimerTimer()
{
    const bool wasActive = CheckDownloadStateTimer->isActive();
    CheckDownloadStateTimer->stop();
    // Program update.
    PlugInManager *manager = GetPlugInManager();
    const QString core = manager ? manager->getNewestInstFilenameOnHDD() : QString();
    if (CoreDownloadStarted) {
        if (core.isEmpty()) {
            DownloadStatusL->setText(QStringLiteral("?"));
        } else if (UpdateChecker) {
            const qint64 expected = UpdateChecker->state().UpdatesSizeI;
            const qint64 size = QFileInfo(core).size();
            DownloadStatusL->setText(size == expected ? tr("Download abgeschlossen.")
                    : expected > 0                    ? percentText(size, expected)
                                                      : QStringLiteral("-"));
        }
    }
    // Plug-ins.
    qint64 received = 0;
    qint64 expected = 0;
    for (const UpdateSetupDownloader *downloader : UpdateSetupDownloaderList->items()) {
        received += downloader->ActSize();
        expected += downloader->CompleteSize();
    }
    if (received == 0)
        for (const QString &folder : {GetDownloadedSetupsFolder(false), GetPlugInUpdatesFolder(false)})
            for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files))
                if (!file.fileName().endsWith(QLatin1String(".done"))
                    && !file.fileName().endsWith(QLatin1String(".part")))
                    received += file.size();
    if (expected > 0)
        PluginDownloadStatusL->setText(
            received == expected ? tr("Download abgeschlossen.") : percentText(received, expected));
    else
        PluginDownloadStatusL->setText(received == 0 ? QStringLiteral("?") : tr("Download abgeschlossen."));
    if (wasActive)
        CheckDownloadStateTimer->start();
}

void TUpdatesForm::DownloadCheckTimerTimer()
{
    if (FindProcessByName(QStringLiteral("Updater")) == 0 && CoreDownloadStarted)
        DownloadStatusL->setText(tr("Download abgeschlossen."));
    if (FindProcessByName(QStringLiteral("Updater")) == 0)
        DownloadCheckTimer->stop();
}
