#include "app/shell/ProjekteBearbeitenForm.h"

#include "app/core/QuiroFrontendClass.h"
#include "app/core/ShellUtilities.h"
#include "app/input/MultiEdit.h"
#include "app/plugins/PluginButtons.h"
#include "app/shell/FormFields.h"
#include "app/shell/Hauptform.h"
#include "app/shell/ProjectPageAccess.h"
#include "common/files/FileUtilities.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString shortDate(const QDateTime &date)
{
    return QLocale().toString(date.date(), QLocale::ShortFormat);
}

} // namespace

TProjekteBearbeitenForm::TProjekteBearbeitenForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ProjekteBearbeitenForm"));
    setWindowTitle(tr("Projekt bearbeiten"));
    QuiroFrontendClass *frontend = GetQuiroFrontend();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    PageCtrl2Panel = new QWidget(this);
    PageCtrl2Panel->setObjectName(QStringLiteral("PageCtrl2Panel"));
    outer->addWidget(PageCtrl2Panel);
    auto *main = new QHBoxLayout(PageCtrl2Panel);
    auto *left = new QVBoxLayout;
    auto *fields = new QWidget(PageCtrl2Panel);
    fields->setObjectName(QStringLiteral("Panel3"));
    auto *form = new QFormLayout(fields);
    ProjektdatumE = AddInputField(fields, form, "ProjektdatumE", tr("Projektdatum"));
    ProjektdatumE->MultiEditType = MMultiEditType::editDate;
    ProjektbearbeiterE = AddInputField(fields, form, "ProjektbearbeiterE", tr("Projektbearbeiter"));
    ProjektbezeichnungE = AddInputField(fields, form, "ProjektbezeichnungE", tr("Projektbezeichnung"));
    left->addWidget(fields);
    ProjektstrukturL = new QLabel(PageCtrl2Panel);
    ProjektstrukturL->setObjectName(QStringLiteral("ProjektstrukturL"));
    left->addWidget(ProjektstrukturL);
    Panel25 = new QWidget(PageCtrl2Panel);
    Panel25->setObjectName(QStringLiteral("Panel25"));
    auto *panelLayout = new QVBoxLayout(Panel25);
    Page2CtrlProjektverweildauerL = new QLabel(Panel25);
    Page2CtrlProjektverweildauerL->setObjectName(QStringLiteral("Page2CtrlProjektverweildauerL"));
    panelLayout->addWidget(Page2CtrlProjektverweildauerL);
    left->addWidget(Panel25);
    left->addStretch();
    main->addLayout(left, 1);

    auto *buttons = new QWidget(PageCtrl2Panel);
    auto *buttonLayout = new QVBoxLayout(buttons);
    auto *gridPanel = new QWidget(buttons);
    auto *grid = new QGridLayout(gridPanel);
    grid->setSpacing(6);
    auto big = [&](const char *name, const QString &caption, const QString &hint, int c, int r) {
        auto *button = new QToolButton(gridPanel);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(caption);
        button->setToolTip(hint);
        button->setFixedSize(76, 76);
        grid->addWidget(button, r, c);
        return button;
    };
    FotoseinlesenSB = big("FotoseinlesenSB", tr("Bilder") + QStringLiteral("\n\r") + tr("einlesen"),
        tr("Fotos einlesen"), 0, 0);
    StrukturerfassenSB = big("StrukturerfassenSB", tr("Struktur") + QStringLiteral("\n\r") + tr("erfassen"),
        tr("Struktur erfassen"), 0, 0);
    StrukturerfassenSB->hide();
    const int cells[7][2] = {{1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}};
    for (int i = 0; i < 7; ++i) {
        QToolButton *plugin = big(QStringLiteral("Plugin%1SB").arg(i + 1).toLatin1().constData(), QString(),
            QString(), cells[i][0], cells[i][1]);
        plugin->hide();
        PluginSBs.append(plugin);
    }
    buttonLayout->addWidget(gridPanel);
    buttonLayout->addStretch();
    AnlegenAbbrechenSB = new QToolButton(buttons);
    AnlegenAbbrechenSB->setObjectName(QStringLiteral("AnlegenAbbrechenSB"));
    AnlegenAbbrechenSB->setText(tr("Projekt schließen"));
    AnlegenAbbrechenSB->setMinimumSize(158, 40);
    buttonLayout->addWidget(AnlegenAbbrechenSB);
    main->addWidget(buttons);

    StylePanels(this);
    SetPanelColor(fields, QColor(0x64, 0x64, 0x64));
    StyleButtonPanel(buttons);
    SetPanelColor(gridPanel, QColor(0xC0, 0xC0, 0xC0));
    if (frontend) {
        frontend->CommandButtonsList.append(AnlegenAbbrechenSB);
        frontend->CommandButtonsList.append(StrukturerfassenSB);
        frontend->CommandButtonsList.append(FotoseinlesenSB);
        for (int i = 0; i < 6; ++i)
            frontend->CommandButtonsList.append(PluginSBs.at(i));
    }
    m_pluginButtons = new MPluginButtons(this);
    m_pluginButtons->onReopenFailed = [] {
        if (THauptform *main = THauptform::instance())
            main->startPages(true);
    };
    Timer1 = new QTimer(this);
    Timer1->setInterval(60000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (const MProjectPageAccess *access = GetProjectPageAccess(); access && access->ProjectOpened())
            updateDwellTime();
    });
    Timer1->start();
    connect(ProjektdatumE, &QLineEdit::textChanged, this, &TProjekteBearbeitenForm::dateChanged);
    connect(AnlegenAbbrechenSB, &QToolButton::clicked, this, [this] {
        const MProjectPageAccess *access = GetProjectPageAccess();
        const MProjectHeader opened = access ? access->openedProjectHeader() : MProjectHeader();
        CloseProject();
        if (THauptform *main = THauptform::instance())
            main->selectProject(opened.Guid, opened.Database);
    });
    connect(FotoseinlesenSB, &QToolButton::clicked, this, [] {
        if (THauptform *main = THauptform::instance())
            main->FotoserfassenClick();
    });
    connect(StrukturerfassenSB, &QToolButton::clicked, this, [] {
        if (THauptform *main = THauptform::instance())
            main->StrukturerfassungClick();
    });
}

void TProjekteBearbeitenForm::dateChanged()
{
    ProjektdatumEChanged = true;
    if (inProjektdatumEChange)
        return;
    inProjektdatumEChange = true;
    // A date typed or chosen becomes the date value too.
    const QDate typed = QLocale().toDate(ProjektdatumE->text(), QLocale::ShortFormat);
    if (typed.isValid())
        ProjektdatumE->lastDateTime = QDateTime(typed, ProjektdatumE->lastDateTime.time());
    if (ProjektdatumE->lastDateTime.isValid())
        ProjektdatumE->QLineEdit::setText(shortDate(ProjektdatumE->lastDateTime));
    inProjektdatumEChange = false;
}

void TProjekteBearbeitenForm::init(QWidget *ParentP)
{
    PlaceIntoPanel(this, ParentP);
    MProjectPageAccess *access = GetProjectPageAccess();
    const MProjectHeader header = access ? access->selectedProjectHeader() : MProjectHeader();
    inProjektdatumEChange = true;
    ProjektdatumE->lastDateTime = header.CreationDate;
    ProjektdatumE->QLineEdit::setText(shortDate(header.CreationDate));
    inProjektdatumEChange = false;
    ProjektbearbeiterE->setText(header.Editor);
    ProjektbezeichnungE->setText(header.PName);
    QString config = QStringLiteral("-");
    if (access && access->ProjectOpened() && access->openedProjectHeader().Guid == header.Guid)
        config = access->selectedConfigOfOpenProject();
    ProjektstrukturL->setText(tr("Projektstruktur") + QStringLiteral(" : ") + config);
    ProjektstrukturL->setVisible(config != QLatin1String("-"));
    updateDwellTime();
    ProjektdatumEChanged = false;
    AnlegenAbbrechenSB->setEnabled(true);
    // The first six plug-in buttons show the installed plug-ins.
    m_pluginButtons->initializePlugInS(
        QList<QAbstractButton *>(PluginSBs.cbegin(), PluginSBs.cbegin() + MPluginButtons::ButtonCount));
}

void TProjekteBearbeitenForm::updateDwellTime()
{
    MProjectPageAccess *access = GetProjectPageAccess();
    if (!access)
        return;
    const QString file = NormalizeSeparators(access->selectedProjectHeader().Database);
    const qint64 size = GetFileSize64(file);
    Page2CtrlProjektverweildauerL->setText(tr("Projektverweildauer") + QStringLiteral(": ")
        + access->getProjektverweildauer() + QStringLiteral("\n\r") + QFileInfo(file).fileName()
        + QStringLiteral(" - ") + SizeAsText(size));
    SetPanelColor(Panel25, size > LargeDatabaseBytes ? QColor(Qt::yellow) : QColor(Qt::white));
}

void TProjekteBearbeitenForm::CloseProject()
{
    MProjectPageAccess *access = GetProjectPageAccess();
    if (!access)
        return;
    const MProjectHeader opened = access->openedProjectHeader();
    const QString name = ProjektbezeichnungE->text();
    const QString editor = ProjektbearbeiterE->text();
    if (editor != opened.Editor || name != opened.PName || ProjektdatumEChanged) {
        access->updateProjectHeader(name, editor, QString(), access->selectedProjectHeader());
        const QString key = DatabaseFileKey(opened.Database);
        for (const MProjectHeader &entry : access->completeProjectList().Items()) {
            if (entry.Guid != opened.Guid || DatabaseFileKey(entry.Database) != key)
                continue;
            MProjectHeader changed = entry;
            changed.PName = name;
            changed.Editor = editor;
            if (ProjektdatumEChanged) {
                changed.CreationDate = ProjektdatumE->lastDateTime;
                changed.ModificationDate = ProjektdatumE->lastDateTime;
            }
            access->storeInCompleteList(changed);
            access->UpdateProject(changed, true);
            break;
        }
    }
    access->CheckIfProjectToClose();
    ProjektdatumEChanged = false;
    if (THauptform *main = THauptform::instance())
        main->startPages(true);
}

void TProjekteBearbeitenForm::TabPressed()
{
    if (ProjektbearbeiterE->hasFocus())
        ProjektbezeichnungE->setFocus();
    else if (ProjektbezeichnungE->hasFocus())
        ProjektbearbeiterE->setFocus();
}
