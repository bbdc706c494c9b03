#include "app/shell/Hauptform.h"

#include "app/shell/HandbuchForm.h"
#include "app/shell/ProjectModificationClass.h"
#include "app/shell/QuiroActionClass.h"
#include "app/shell/ShellUtilities.h"
#include "common/system/SystemUtilities.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const char *const kPageCaptions[] = {"Projekte", "Projekt bearbeiten", "Projekt neu", "", "Einstellungen",
    "Struktur erfassen", "Sachdaten", "Bilder einlesen", "Updates", "Handbuch", "Bilder im Projekt anzeigen"};

const char *const kPageNames[] = {"ProjekteTS", "ProjektbearbeitenTS", "ProjektneuTS", "", "EinstellungenTS",
    "StrukturerfassenTS", "SachdatenTS", "FotoserfassenTS", "UpdatesTS", "HandbuchTS", "BilderimProjektTS"};

} // namespace

THauptform::THauptform(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Hauptform"));
    setMinimumSize(800, 560);
    resize(800, 560);
    PC = new QTabWidget(this);
    PC->setObjectName(QStringLiteral("PC"));
    setCentralWidget(PC);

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
    BuildL->setText(tr("Build") + QStringLiteral(": ") + GetProductVersion());
    infoLayout->addWidget(programName);
    infoLayout->addWidget(BuildL);
    infoLayout->addStretch();

    for (int page : {Projekte, Projektbearbeiten, Projektneu, Einstellungen, Strukturerfassen, Sachdaten,
             Fotoserfassen, Updates, Handbuch, BilderimProjekt})
        m_pages.insert(page, makePage(static_cast<Page>(page), tr(kPageCaptions[page])));
    connect(PC, &QTabWidget::currentChanged, this, &THauptform::hostForm);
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
}

void THauptform::startPages(bool)
{
    if (QuiroActionClass *action = GetQuiroActionClass(); action && action->isProgramEnding())
        return;
    PC->blockSignals(true);
    while (PC->count() > 0)
        PC->removeTab(0);
    for (int page : {Projekte, Einstellungen, Updates, Handbuch})
        PC->addTab(m_pages.value(page), m_pages.value(page)->windowTitle());
    PC->addTab(m_infoPage, tr("Info"));
    PC->blockSignals(false);
    PC->setCurrentIndex(0);
    hostForm(0);
}

void THauptform::hostForm(int index)
{
    QWidget *sheet = PC->widget(index);
    const int page = m_pages.key(sheet, -1);
    QWidget *form = m_forms.value(page);
    if (!form)
        return;
    if (auto *manual = qobject_cast<THandbuchForm *>(form)) {
        manual->init(sheet);
        return;
    }
    if (form->parentWidget() != sheet) {
        form->setParent(sheet);
        sheet->layout()->addWidget(form);
    }
    form->show();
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
    // The pages that react to a changed project come with their forms.
}

bool THauptform::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

void THauptform::closeEvent(QCloseEvent *event)
{
    // No project can be open yet: the window closes from the projects page
    // only; elsewhere the first page comes to the front instead.
    const bool onProjects = PC->count() == 0 || PC->currentWidget() == m_pages.value(Projekte);
    if (PC->count() > 0)
        PC->setCurrentIndex(0);
    if (!onProjects) {
        event->ignore();
        return;
    }
    if (QuiroActionClass *action = GetQuiroActionClass())
        action->ProgramEndBegin();
    event->accept();
}
