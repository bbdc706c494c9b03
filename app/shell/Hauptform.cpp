#include "app/shell/UpdatesForm.h"
#include "app/shell/Hauptform.h"

#include "app/acquisition/FImageData.h"
#include "app/acquisition/ProjektBildstrukturForm.h"
#include "app/acquisition/ProjektstrukturFormular.h"
#include "app/core/ProgramVersion.h"
#include "app/core/ProgressF.h"
#include "app/core/Project.h"
#include "app/core/ProjectManagement.h"
#include "app/core/ProjectModificationClass.h"
#include "app/core/QuiroActionClass.h"
#include "app/core/ShellPaths.h"
#include "app/core/ShellUtilities.h"
#include "app/core/UpdateThreads.h"
#include "app/input/MultiEdit.h"
#include "app/shell/EinstellungenFormular.h"
#include "app/shell/HandbuchForm.h"
#include "app/shell/ProjectPageAccess.h"
#include "app/shell/ProjekteAnlegenForm.h"
#include "app/shell/ProjekteBearbeitenForm.h"
#include "app/shell/ProjekteFormular.h"
#include "common/system/Prompt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

namespace {

const char *const kPageCaptions[] = {"Projekte", "Projekt bearbeiten", "Projekt neu", "", "Einstellungen",
    "Struktur erfassen", "Sachdaten", "Bilder einlesen", "Updates", "Handbuch", "Bilder im Projekt anzeigen"};

const char *const kPageNames[] = {"ProjekteTS", "ProjektbearbeitenTS", "ProjektneuTS", "", "EinstellungenTS",
    "StrukturerfassenTS", "SachdatenTS", "FotoserfassenTS", "UpdatesTS", "HandbuchTS", "BilderimProjektTS"};

QPointer<THauptform> g_instance;

bool programEnding()
{
    const QuiroActionClass *action = GetQuiroActionClass();
    return action && action->isProgramEnding();
}

std::array<bool, THauptform::PageCount> pagesOf(std::initializer_list<THauptform::Page> pages)
{
    std::array<bool, THauptform::PageCount> visible {};
    for (THauptform::Page page : pages)
        visible[page] = true;
    return visible;
}

} // namespace

THauptform::THauptform(QWidget *parent) : QMainWindow(parent)
{
    g_instance = this;
    setObjectName(QStringLiteral("Hauptform"));
    setMinimumSize(800, 560);
    resize(800, 560);
    PC = new QTabWidget(this);
    PC->setObjectName(QStringLiteral("PC"));
    setCentralWidget(PC);
    m_updatesIcon = style()->standardIcon(QStyle::SP_BrowserReload);

    m_infoPage = new QWidget(this);
    m_infoPage->setObjectName(QStringLiteral("InfoTS"));
    auto *infoLayout = new QVBoxLayout(m_infoPage);
    auto *programName = new QLabel(tr("Quiro-Dariz"), m_infoPage);
    QFont big = programName->font();
    big.setPointSize(16);
    big.setBold(true);
    programName->setFont(big);
    BuildL = new QLabel(m_infoPage);
    BuildL->setObjectName(QStringLiteral("BuildL"));
    BuildL->setText(tr("Build") + QStringLiteral(": ") + ProgramVersion());
    auto *contact = new QLabel(tr("Tarnwick-software"), m_infoPage);
    infoLayout->addWidget(programName);
    infoLayout->addWidget(BuildL);
    infoLayout->addWidget(contact);
    infoLayout->addStretch();

    for (int page : {Projekte, Projektbearbeiten, Projektneu, Einstellungen, Strukturerfassen, Sachdaten,
             Fotoserfassen, Updates, Handbuch, BilderimProjekt})
        m_pages.insert(page, makePage(static_cast<Page>(page), tr(kPageCaptions[page])));
    connect(PC, &QTabWidget::currentChanged, this, &THauptform::pageChanged);
    StylePanels(this);
}

THauptform::~THauptform()
{
    // Hosted forms belong to the start-up, not to the pages.
    for (const QPointer<QWidget> &form : std::as_const(m_forms))
        if (form && form->parent())
            form->setParent(nullptr);
    if (QuiroActionClass *action = GetQuiroActionClass())
        action->ProgramEndBegin();
}

THauptform *THauptform::instance()
{
    return g_instance.data();
}

QWidget *THauptform::makePage(Page page, const QString &caption)
{
    auto *sheet = new QWidget(this);
    sheet->setObjectName(QString::fromLatin1(kPageNames[page]));
    sheet->setWindowTitle(caption);
    auto *layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(6, 6, 6, 6);
    sheet->hide();
    return sheet;
}

void THauptform::setPageForm(Page page, QWidget *form)
{
    m_forms.insert(page, form);
    // The import window's close button ends the picture pages.
    if (auto *import = qobject_cast<TFImageData *>(form))
        import->OnImportClosed = [this] { FotoserfassenEndeClicked(); };
    if (auto *structure = qobject_cast<TProjektstrukturFormular *>(form)) {
        connect(structure, &TProjektstrukturFormular::structureCaptureEnded, this,
            &THauptform::StrukturerfassungEndeClicked);
        connect(structure, &TProjektstrukturFormular::startPagesRequested, this, [this] {
            startPages(true);
            PC->setCurrentWidget(m_pages.value(Einstellungen));
        });
    }
}

void THauptform::setPictureStructureView(TProjektBildstrukturForm *view)
{
    m_pictureStructureView = view;
}

TProjekteFormular *THauptform::projectsPage() const
{
    return qobject_cast<TProjekteFormular *>(m_forms.value(Projekte).data());
}

bool THauptform::projectOpen() const
{
    const MProjectPageAccess *access = GetProjectPageAccess();
    return access && access->ProjectOpened();
}

void THauptform::initPages(const std::array<bool, PageCount> &visible)
{
    m_initPages = true;
    if (!programEnding()) {
        const QSignalBlocker block(PC);
        while (PC->count() > 0)
            PC->removeTab(0);
        for (int page = 0; page < PageCount; ++page)
            if (visible[page] && m_pages.contains(page))
                PC->addTab(m_pages.value(page), m_pages.value(page)->windowTitle());
        PC->addTab(m_infoPage, tr("Info"));
        UpdateTabs();
    }
    m_initPages = false;
}

void THauptform::startPages(bool doUpdateGUI)
{
    if (programEnding())
        return;
    initPages(pagesOf({Projekte, Einstellungen, Updates, Handbuch}));
    PC->setCurrentIndex(0);
    pageChanged(0);
    if (doUpdateGUI)
        updateGUI();
}

void THauptform::editProjectPages()
{
    if (programEnding())
        return;
    initPages(pagesOf({Projektbearbeiten}));
    PC->setCurrentIndex(0);
    pageChanged(0);
}

void THauptform::newProjectPages()
{
    if (programEnding())
        return;
    initPages(pagesOf({Projektneu}));
    PC->setCurrentIndex(0);
    pageChanged(0);
    if (auto *create = qobject_cast<TProjekteAnlegenForm *>(m_forms.value(Projektneu).data())) {
        create->updateGUI();
        create->ProjektbearbeiterE->setFocus();
    }
}

void THauptform::StrukturerfassenPages()
{
    if (programEnding())
        return;
    initPages(pagesOf({Strukturerfassen}));
    PC->setCurrentIndex(0);
    pageChanged(0);
}

void THauptform::FotoserfassenPages()
{
    if (programEnding())
        return;
    initPages(pagesOf({Fotoserfassen, BilderimProjekt}));
    PC->setCurrentIndex(0);
    // The show event of the first picture page was held back meanwhile.
    pageChanged(0);
}

void THauptform::endPages()
{
    initPages(pagesOf({Projekte, Projektbearbeiten, Projektneu, Einstellungen, Strukturerfassen, Sachdaten,
        Fotoserfassen, Updates, Handbuch}));
}

void THauptform::UpdateTabs()
{
    if (programEnding())
        return;
    const int updatesIndex = PC->indexOf(m_pages.value(Updates));
    for (int i = 0; i < PC->count(); ++i)
        PC->setTabIcon(i, m_versionUpdaterQueryResult && i == updatesIndex ? m_updatesIcon : QIcon());
}

void THauptform::setVersionUpdaterQueryResult(bool value)
{
    m_versionUpdaterQueryResult = value;
    UpdateTabs();
}

void THauptform::updateGUI()
{
    if (TProjekteFormular *projects = projectsPage())
        projects->updateGUI();
    UpdateTabs();
}

void THauptform::pageChanged(int index)
{
    if (PC->widget(index) == m_pages.value(Projekte) && StandardFilterChanged) {
        StandardFilterChanged = false;
        if (TProjekteFormular *projects = projectsPage())
            projects->FilterzuruecksetzenSB->click();
    }
    hostForm(index);
}

void THauptform::hostForm(int index)
{
    QWidget *sheet = PC->widget(index);
    const int page = m_pages.key(sheet, -1);
    QWidget *form = m_forms.value(page);
    if (!form || (m_initPages && (page == Fotoserfassen || page == BilderimProjekt)))
        return;
    if (auto *manual = qobject_cast<THandbuchForm *>(form)) {
        manual->init(sheet);
    } else if (auto *import = qobject_cast<TFImageData *>(form)) {
        // One window for both picture pages: listing the source on the
        // import page, the project's pictures on the other.
        import->Init(sheet, page == BilderimProjekt);
    } else if (auto *projects = qobject_cast<TProjekteFormular *>(form)) {
        projects->init(sheet);
        updateGUI();
    } else if (auto *edit = qobject_cast<TProjekteBearbeitenForm *>(form)) {
        edit->init(sheet);
    } else if (auto *create = qobject_cast<TProjekteAnlegenForm *>(form)) {
        create->init(sheet);
    } else if (auto *settings = qobject_cast<TEinstellungenFormular *>(form)) {
        settings->init(sheet);
    } else if (auto *structure = qobject_cast<TProjektstrukturFormular *>(form)) {
        structure->init(sheet);
        const MProjectManagement *management = GetProjectManagement();
        structure->Execute(management ? management->actProject() : nullptr);
    } else if (auto *updates = qobject_cast<TUpdatesForm *>(form)) {
        updates->init(sheet);
    } else {
        PlaceIntoPanel(form, sheet);
    }
}

void THauptform::StrukturerfassungClick()
{
    StrukturerfassenPages();
}

void THauptform::StrukturerfassungEndeClicked()
{
    if (MProjectManagement *management = GetProjectManagement(); management && management->actProject())
        management->actProject()->save();
    editProjectPages();
}

void THauptform::FotoserfassenEndeClicked()
{
    if (MProjectManagement *management = GetProjectManagement())
        management->SaveChanges();
    if (m_pictureStructureView)
        m_pictureStructureView->getTree()->clear();
    editProjectPages();
}

void THauptform::aendernSBClick()
{
    if (auto *settings = qobject_cast<TEinstellungenFormular *>(m_forms.value(Einstellungen).data()))
        settings->init(m_pages.value(Einstellungen));
    if (MProjectManagement *management = GetProjectManagement())
        management->SetDBProjectPath(GetProjectFolder(true));
}

void THauptform::selectProject(const QUuid &marker, const QString &fileName)
{
    TProjekteFormular *projects = projectsPage();
    if (!projects)
        return;
    const int index = projects->getGUIDindex(marker, fileName);
    if (index < 0)
        return;
    for (int guard = 0; guard < 10000; ++guard) {
        const int n = projects->getPrjListBoxMaxItemsCount();
        if (index <= projects->getPrjListBoxItemStart() + n || !projects->PageNextSB->isEnabled())
            break;
        projects->PageNextSB->click();
        QCoreApplication::processEvents();
    }
    projects->setPrjListBoxItemIndex(index - projects->getPrjListBoxItemStart());
    projects->checkProjectSelection();
}

void THauptform::selectLastProject()
{
    TProjekteFormular *projects = projectsPage();
    if (!projects)
        return;
    projects->updateGUI();
    for (int guard = 0; guard < 10000 && projects->PageNextSB->isEnabled(); ++guard)
        projects->PageNextSB->click();
    projects->setPrjListBoxItemIndex(-1);
    if (projects->xPrjListBox1->count() > 0)
        projects->setPrjListBoxItemIndex(projects->xPrjListBox1->count() - 1);
    projects->checkProjectSelection();
}

void THauptform::PrgrEnde()
{
    QuiroActionClass *action = GetQuiroActionClass();
    if (action)
        action->ProgramEndBegin();
    if (TProgressF *progress = GetProgressForm())
        progress->Execute(tr("Beende Programm"), 0.5);
    waitForDownloads();
    endPages();
    if (action)
        action->ProgramEndBegin();
    close();
}

void THauptform::waitForDownloads()
{
    if (!DownloadsInProgress || !DownloadsInProgress())
        return;
    prompt().inform(
        tr("Es wird gerade ein Update heruntergeladen.\n\rDas Programm beendet sich automatisch."));
    hide();
    while (DownloadsInProgress()) {
        QEventLoop pause;
        QTimer::singleShot(downloadPollMs, &pause, &QEventLoop::quit);
        pause.exec();
    }
    show();
}

void THauptform::FormActivate()
{
    if (!m_firstActivate)
        return;
    m_firstActivate = false;
    QuiroActionClass *action = GetQuiroActionClass();
    if (action)
        action->ProgramStarted();
    if (ProjectModificationClass *modification = GetProjectModification())
        modification->OnProjectChanged = [this](ProjectModificationClass *) { ProjectChanged(); };
    startPages(false);
    if (action) {
        action->setInitialized();
        HintSpeedButtons();
        action->setSpeedButtonClickToAllButtons();
        StyleLargeButtons();
    }
}

void THauptform::ProjectChanged()
{
    if (programEnding())
        return;
    QWidget *shown = PC->currentWidget();
    const int page = m_pages.key(shown, -1);
    QWidget *form = m_forms.value(page);
    if (auto *projects = qobject_cast<TProjekteFormular *>(form))
        projects->ProjectChanged();
    else if (auto *edit = qobject_cast<TProjekteBearbeitenForm *>(form))
        edit->ProjectChanged();
    else if (auto *create = qobject_cast<TProjekteAnlegenForm *>(form))
        create->ProjectChanged();
    else if (auto *settings = qobject_cast<TEinstellungenFormular *>(form))
        settings->ProjectChanged();
    else if (auto *structure = qobject_cast<TProjektstrukturFormular *>(form))
        structure->ProjectChanged();
}

bool THauptform::focusNextPrevChild(bool next)
{
    // Tab never walks the page's controls: the create and edit pages move
    // between their two text fields themselves.
    QWidget *form = m_forms.value(m_pages.key(PC->currentWidget(), -1));
    if (auto *create = qobject_cast<TProjekteAnlegenForm *>(form))
        create->TabPressed();
    else if (auto *edit = qobject_cast<TProjekteBearbeitenForm *>(form))
        edit->TabPressed();
    Q_UNUSED(next);
    return true;
}

bool THauptform::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

void THauptform::keyPressEvent(QKeyEvent *event)
{
    QWidget *shown = PC->currentWidget();
    if (event->key() == Qt::Key_Escape && shown == m_pages.value(Projekte) && !projectOpen()) {
        if (TProjekteFormular *projects = projectsPage()) {
            projects->setPrjListBoxItemIndex(-1);
            projects->updateGUI();
        }
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void THauptform::closeEvent(QCloseEvent *event)
{
    QWidget *shown = PC->currentWidget();
    if (projectOpen()) {
        event->ignore();
        if (shown == m_pages.value(Strukturerfassen)) {
            StrukturerfassungEndeClicked();
        } else if (shown == m_pages.value(Sachdaten)) {
            SachdatenerfassungEndeClicked();
        } else if (shown == m_pages.value(Fotoserfassen)) {
            FotoserfassenEndeClicked();
        } else if (shown == m_pages.value(Projektbearbeiten)) {
            if (auto *edit = qobject_cast<TProjekteBearbeitenForm *>(m_forms.value(Projektbearbeiten).data()))
                edit->CloseProject();
        } else if (PC->count() > 0) {
            PC->setCurrentIndex(0);
        }
        return;
    }
    const bool onProjects = PC->count() == 0 || shown == m_pages.value(Projekte);
    if (PC->count() > 0)
        PC->setCurrentIndex(0);
    if (!onProjects) {
        event->ignore();
        return;
    }
    QuiroActionClass *action = GetQuiroActionClass();
    if (action)
        action->ProgramEndBegin();
    // The window closes: downloads end first, errors are ignored.
    try {
        waitForDownloads();
        endPages();
    } catch (const std::exception &) {
    }
    if (action)
        action->ProgramEndBegin();
    KvoThread::terminateAllThreads();
    event->accept();
}
