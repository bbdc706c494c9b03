#include "app/shell/ProjekteFormular.h"

#include "app/core/QuiroActionClass.h"
#include "app/core/QuiroFrontendClass.h"
#include "app/core/Settings.h"
#include "app/core/ShellPaths.h"
#include "app/core/ShellUtilities.h"
#include "app/input/MultiEdit.h"
#include "app/shell/Hauptform.h"
#include "app/shell/LoeschenProjektF.h"
#include "app/shell/PfadeinstellungenForm.h"
#include "app/shell/ProjectFileCommands.h"
#include "app/shell/ProjectListRules.h"
#include "app/shell/ProjectPageAccess.h"
#include "app/shell/SupportF.h"
#include "common/files/FileUtilities.h"
#include "common/system/Runner.h"
#include "common/system/Utilities.h"
#include "project/db/DBSettings.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QStorageInfo>
#include <QToolButton>
#include <QUrl>
#include <QUuid>
#include <QVBoxLayout>

using namespace ProjectListRules;

namespace {

QPointer<TProjekteFormular> g_instance;

bool programEnding()
{
    const QuiroActionClass *action = GetQuiroActionClass();
    return action && action->isProgramEnding();
}

QListWidget *column(QWidget *parent, const char *name)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

TKvoMultiEdit *filterField(QWidget *parent, QGridLayout *grid, int row, const char *name,
    const QString &label, const QString &hint, QList<QPointer<QLabel>> *labels)
{
    auto *caption = new QLabel(label, parent);
    labels->append(caption);
    auto *frame = new QWidget(parent);
    auto *edit = new TKvoMultiEdit(frame);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(hint);
    edit->setText(QStringLiteral("*"));
    StyleInputEdit(frame, edit);
    grid->addWidget(caption, row, 0);
    grid->addWidget(frame, row, 1);
    return edit;
}

} // namespace

TProjekteFormular::TProjekteFormular(QWidget *parent) : QWidget(parent)
{
    g_instance = this;
    setObjectName(QStringLiteral("ProjekteFormular"));
    setWindowTitle(tr("Projekte"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    PageCtrl1Panel = new QWidget(this);
    PageCtrl1Panel->setObjectName(QStringLiteral("PageCtrl1Panel"));
    outer->addWidget(PageCtrl1Panel);
    auto *main = new QHBoxLayout(PageCtrl1Panel);

    // Left: filters, columns, status.
    auto *left = new QVBoxLayout;
    main->addLayout(left, 1);
    QList<QPointer<QLabel>> labels;
    auto *filterPanel = new QWidget(PageCtrl1Panel);
    auto *filterGrid = new QGridLayout(filterPanel);
    FilterSuchtextE = filterField(filterPanel, filterGrid, 0, "FilterSuchtextE", tr("Suchtext"),
        tr("Projekte nach Textinhalt filtern"), &labels);
    FilterJahrE = filterField(
        filterPanel, filterGrid, 1, "FilterJahrE", tr("Jahr"), tr("Projekte nach Jahren filtern"), &labels);
    FilterMonatE = filterField(filterPanel, filterGrid, 2, "FilterMonatE", tr("Monat"),
        tr("Projekte nach Monaten filtern"), &labels);
    FilterJahrE->MultiEditType = MMultiEditType::editMultiSelection;
    FilterMonatE->MultiEditType = MMultiEditType::editMultiSelection;
    FilterzuruecksetzenSB = new QToolButton(filterPanel);
    FilterzuruecksetzenSB->setObjectName(QStringLiteral("FilterzuruecksetzenSB"));
    FilterzuruecksetzenSB->setText(tr("zurücksetzen"));
    FilterzuruecksetzenSB->setToolTip(tr("Projektfilter auf Grundeinstellungen zurücksetzen"));
    filterGrid->addWidget(FilterzuruecksetzenSB, 0, 2, 3, 1);
    left->addWidget(filterPanel);

    auto *rows = new QHBoxLayout;
    xPrjListBox1 = column(PageCtrl1Panel, "xPrjListBox1");
    xPrjListBox1->setFixedWidth(54);
    xPrjListBox2 = column(PageCtrl1Panel, "xPrjListBox2");
    xPrjListBox2->setFixedWidth(98);
    xPrjListBox3 = column(PageCtrl1Panel, "xPrjListBox3");
    rows->addWidget(xPrjListBox1);
    rows->addWidget(xPrjListBox2);
    rows->addWidget(xPrjListBox3, 1);
    auto *pageButtons = new QVBoxLayout;
    PagePrevSB = new QToolButton(PageCtrl1Panel);
    PagePrevSB->setObjectName(QStringLiteral("PagePrevSB"));
    PagePrevSB->setArrowType(Qt::UpArrow);
    PagePrevSB->setToolTip(tr("vorherige Seite"));
    PageNextSB = new QToolButton(PageCtrl1Panel);
    PageNextSB->setObjectName(QStringLiteral("PageNextSB"));
    PageNextSB->setArrowType(Qt::DownArrow);
    PageNextSB->setToolTip(tr("nächste Seite"));
    pageButtons->addWidget(PagePrevSB);
    pageButtons->addStretch();
    pageButtons->addWidget(PageNextSB);
    rows->addLayout(pageButtons);
    left->addLayout(rows, 1);

    auto *status = new QWidget(PageCtrl1Panel);
    auto *statusLayout = new QVBoxLayout(status);
    for (QLabel **label : {&completeProjectsL, &freeDiskSizeL, &filteredProjectsL, &selectedProjectL}) {
        *label = new QLabel(status);
        statusLayout->addWidget(*label);
    }
    completeProjectsL->setObjectName(QStringLiteral("completeProjectsL"));
    freeDiskSizeL->setObjectName(QStringLiteral("freeDiskSizeL"));
    filteredProjectsL->setObjectName(QStringLiteral("filteredProjectsL"));
    selectedProjectL->setObjectName(QStringLiteral("selectedProjectL"));
    left->addWidget(status);

    // Right: the command buttons.
    auto *controls = new QWidget(PageCtrl1Panel);
    controls->setObjectName(QStringLiteral("ControlsClientPanel"));
    auto *controlsLayout = new QVBoxLayout(controls);
    auto *gridPanel = new QWidget(controls);
    auto *grid = new QGridLayout(gridPanel);
    grid->setSpacing(6);
    grid->setContentsMargins(6, 6, 0, 0);
    controlsLayout->addWidget(gridPanel);
    auto add = [&](const char *name, const QString &caption, int c, int r) {
        QToolButton *button = commandButton(name, caption, c, r);
        button->setParent(gridPanel);
        grid->addWidget(button, r, c);
        return button;
    };
    PrjNeuBB = add("PrjNeuBB", tr("Projekt\r\nneu"), 0, 0);
    PrjOeffnenBB = add("PrjOeffnenBB", tr("Projekt\r\nöffnen"), 1, 0);
    PrjSchliessenBB = add("PrjSchliessenBB", QString(), 0, 1);
    PrjLoeschenBB = add("PrjLoeschenBB", tr("Projekt\r\nlöschen"), 1, 1);
    PrjSpeichernBB = add("PrjSpeichernBB", tr("Projekt\r\nexportieren"), 0, 2);
    PrjLadenBB = add("PrjLadenBB", tr("Projekt\r\nimportieren"), 1, 2);
    Prj2DropBoxSB = add("Prj2DropBoxSB", tr("in Dropbox\n\rexport. (P)"), 0, 3);
    Prj2DropBoxSB->setToolTip(tr("in privaten Teil der Dropbox exportieren"));
    Prj2PublicDropBoxSB = add("Prj2PublicDropBoxSB", tr("in Dropbox\n\rexport. (Ö)"), 1, 3);
    Prj2PublicDropBoxSB->setToolTip(tr("in öffentlichen Teil der Dropbox exportieren"));
    DropBoxOeffnenSB = add("DropBoxOeffnenSB", tr("Dropbox\n\röffnen"), 0, 4);
    PrjSchliessenBB->hide();
    controlsLayout->addStretch();
    SpeedButton4 = new QToolButton(controls);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setText(tr("schließen"));
    SpeedButton4->hide();
    PfadeinstellungenSB = new QToolButton(controls);
    PfadeinstellungenSB->setObjectName(QStringLiteral("PfadeinstellungenSB"));
    PfadeinstellungenSB->setText(tr("Pfadeinstellungen"));
    PrgrEndeSB = new QToolButton(controls);
    PrgrEndeSB->setObjectName(QStringLiteral("PrgrEndeSB"));
    PrgrEndeSB->setText(tr("Programm beenden"));
    PrgrEndeSB->setMinimumWidth(164);
    controlsLayout->addWidget(SpeedButton4);
    controlsLayout->addWidget(PfadeinstellungenSB);
    controlsLayout->addWidget(PrgrEndeSB);
    main->addWidget(controls);

    // 1. - 3.
    StylePanels(this);
    SetPanelColor(filterPanel, QColor(0x64, 0x64, 0x64));
    StyleButtonPanel(controls);
    SetPanelColor(gridPanel, QColor(0xC0, 0xC0, 0xC0));
    SetPanelColor(status, QColor(0xC0, 0xC0, 0xC0));
    if (QuiroFrontendClass *frontend = GetQuiroFrontend()) {
        frontend->LabelList.append(labels);
        for (QToolButton *b : {FilterzuruecksetzenSB, PagePrevSB, PageNextSB})
            frontend->ControlButtonsList.append(b);
        for (QToolButton *b : {PrjNeuBB, PrjOeffnenBB, PrjSpeichernBB, PrjLadenBB, PrjLoeschenBB,
                 PrjSchliessenBB, PrgrEndeSB, Prj2DropBoxSB, DropBoxOeffnenSB})
            frontend->CommandButtonsList.append(b);
    }

    // Handlers.
    connect(PagePrevSB, &QToolButton::clicked, this,
        [this] { setPrjListBoxItemStart(PrevPageStart(PrjListBoxItemStart, getPrjListBoxMaxItemsCount())); });
    connect(PageNextSB, &QToolButton::clicked, this, [this] {
        const int n = getPrjListBoxMaxItemsCount();
        const int next = NextPageStart(PrjListBoxItemStart, n, ProjectsCount());
        if (next != PrjListBoxItemStart)
            setPrjListBoxItemStart(next);
    });
    for (TKvoMultiEdit *field : {FilterSuchtextE, FilterJahrE, FilterMonatE}) {
        field->installEventFilter(this);
        connect(field, &TKvoMultiEdit::OnDialogShown, this, &TProjekteFormular::updateGUI);
        connect(field, &QLineEdit::textEdited, this, &TProjekteFormular::updateGUI);
    }
    connect(FilterzuruecksetzenSB, &QToolButton::clicked, this, &TProjekteFormular::resetToStandardFilter);
    for (QListWidget *list : {xPrjListBox1, xPrjListBox2, xPrjListBox3}) {
        connect(list, &QListWidget::itemPressed, this, [this, list] {
            PrjListBoxSelect(list->currentRow());
            checkProjectSelection();
        });
        connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
            PrjListBoxSelect(row);
            checkProjectSelection();
        });
        connect(list, &QListWidget::itemDoubleClicked, this, [this] {
            checkProjectSelection();
            QCoreApplication::processEvents();
            ++ignoreMBDown;
            if (PrjOeffnenBB->isEnabled())
                openSelected();
        });
    }
    connect(PrjNeuBB, &QToolButton::clicked, this, [] {
        if (THauptform *main = THauptform::instance())
            main->newProjectPages();
    });
    connect(PrjOeffnenBB, &QToolButton::clicked, this, &TProjekteFormular::openSelected);
    connect(PrjSchliessenBB, &QToolButton::clicked, this, &TProjekteFormular::closeProject);
    connect(SpeedButton4, &QToolButton::clicked, this, &TProjekteFormular::closeProject);
    connect(PrjLoeschenBB, &QToolButton::clicked, this, &TProjekteFormular::DeleteProject);
    connect(PrjSpeichernBB, &QToolButton::clicked, this, &TProjekteFormular::SaveProject);
    connect(PrjLadenBB, &QToolButton::clicked, this, &TProjekteFormular::LoadProject);
    connect(Prj2DropBoxSB, &QToolButton::clicked, this, [this] {
        if (MProjectPageAccess *access = GetProjectPageAccess())
            ProjectFileCommands::CopyToDropBox(*access, GetDropBoxProgramFolder());
        enabledisableBtns();
    });
    connect(Prj2PublicDropBoxSB, &QToolButton::clicked, this, [] {
        TSupportF support;
        support.Execute();
    });
    connect(DropBoxOeffnenSB, &QToolButton::clicked, this, [] {
        const QString folder = GetDropBoxProgramFolder();
        if (!folder.isEmpty())
            runner().openWithSystem(QUrl::fromLocalFile(folder));
    });
    connect(PfadeinstellungenSB, &QToolButton::clicked, this, [] {
        TPfadeinstellungenForm paths;
        paths.Execute();
    });
    connect(PrgrEndeSB, &QToolButton::clicked, this, [] {
        if (THauptform *main = THauptform::instance())
            main->PrgrEnde();
    });

    // 4. - 6.
    fillPrjListBoxEnabled = true;
    if (MProjectPageAccess *access = GetProjectPageAccess())
        access->ProjectStateChanged = [this] {
            enabledisableBtns();
            updatePageButtons();
        };
    const QDate today = QDate::currentDate();
    FilterJahrE->SetMultiEditItems(YearChoices(today.year()));
    FilterMonatE->SetMultiEditItems(MonthChoices());
    resetToStandardFilter();
    FireFilterzuruecksetzenSB = false;
    PfadeinstellungenSB->hide();
}

TProjekteFormular::~TProjekteFormular()
{
    if (MProjectPageAccess *access = GetProjectPageAccess())
        access->ProjectStateChanged = nullptr;
}

TProjekteFormular *TProjekteFormular::instance()
{
    return g_instance.data();
}

QToolButton *TProjekteFormular::commandButton(const char *name, const QString &caption, int, int)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setFixedSize(76, 76);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

void TProjekteFormular::init(QWidget *ParentP)
{
    PlaceIntoPanel(this, ParentP);
}

void TProjekteFormular::resetToStandardFilter()
{
    FilterSuchtextE->setText(QStringLiteral("*"));
    const Settings *settings = GetQuiroSettings();
    const QDate today = QDate::currentDate();
    const StandardFilter standard = StandardFilterFor(settings ? settings->lStandardFilter : 0,
        FilterJahrE->MultiEditItems(), FilterMonatE->MultiEditItems(), today.year(), today.month());
    if (standard.year)
        FilterJahrE->setText(*standard.year);
    if (standard.month)
        FilterMonatE->setText(*standard.month);
    updateGUI();
}

void TProjekteFormular::updateGUI()
{
    MProjectPageAccess *access = GetProjectPageAccess();
    if (THauptform *main = THauptform::instance(); main && main->page(THauptform::Projekte))
        init(main->page(THauptform::Projekte));
    for (TKvoMultiEdit *field : {FilterSuchtextE, FilterJahrE, FilterMonatE}) {
        // Typed text marks its choices too.
        const int caret = field->cursorPosition();
        field->setText(field->text().isEmpty() ? QStringLiteral("*") : field->text());
        field->setCursorPosition(caret);
    }
    auto chosen = [](TKvoMultiEdit *field) {
        QStringList list;
        const QStringList items = field->MultiEditItems();
        if (items.isEmpty()) {
            if (!field->text().isEmpty())
                list.append(field->text());
            return list;
        }
        const QList<bool> flags = field->MultiEditSelected();
        for (int i = 0; i < items.size(); ++i)
            if (i < flags.size() && flags.at(i))
                list.append(items.at(i));
        return list;
    };
    const QStringList years
        = FilterJahrE->text() == QLatin1String("*") ? QStringList {QStringLiteral("*")} : chosen(FilterJahrE);
    const QStringList months = chosen(FilterMonatE);
    if (!access)
        return;
    access->filterProjects(years, months, FilterSuchtextE->text());
    PrjListBoxItemStart = 0;
    showProjects();

    QString unit;
    const qint64 free = QStorageInfo(GetProjectFolder(false)).bytesAvailable();
    const QString freeText = SizeAsText(free, unit);
    const int complete = access->completeProjectList().Count();
    completeProjectsL->setText(QString::number(complete) + u' '
        + (complete == 1 ? tr("Projekt belegt") : tr("Projekte belegen")) + u' '
        + SizeAsTextIn(access->completeProjectList().SizeInBytes(), unit) + u' ' + tr("Speicher"));
    freeDiskSizeL->setText(freeText + u' ' + tr("Speicher frei"));
    const int shown = access->filteredProjectList().Count();
    filteredProjectsL->setText(
        QString::number(shown) + u' ' + (shown == 1 ? tr("Projekt angezeigt") : tr("Projekte angezeigt")));
    checkProjectSelection();
    enabledisableBtns();
    if (FireFilterzuruecksetzenSB) {
        FireFilterzuruecksetzenSB = false;
        resetToStandardFilter();
    }
}

void TProjekteFormular::showProjects()
{
    for (QStringList *list : {&xyProjects1, &xyProjects2, &xyProjects3, &xyProjects4, &xyProjects5})
        list->clear();
    if (const MProjectPageAccess *access = GetProjectPageAccess())
        for (const MProjectHeader &header : access->filteredProjectList().Items()) {
            const QDate date = header.ModificationDate.date();
            xyProjects1.append(QString::number(date.year()));
            xyProjects2.append(MonthName(date.month()));
            xyProjects3.append(header.PName);
            xyProjects4.append(header.Guid.toString(QUuid::WithBraces).toUpper());
            xyProjects5.append(QFileInfo(NormalizeSeparators(header.Database)).fileName());
        }
    fillPrjListBox();
}

int TProjekteFormular::getPrjListBoxMaxItemsCount()
{
    if (programEnding())
        return -1;
    if (m_injectedRows) {
        lastPrjListBoxMaxItemsCount = *m_injectedRows;
        return lastPrjListBoxMaxItemsCount;
    }
    QStringList saved;
    for (int i = 0; i < xPrjListBox1->count(); ++i)
        saved.append(xPrjListBox1->item(i)->text());
    xPrjListBox1->clear();
    const int height = xPrjListBox1->viewport()->height();
    int k = 0;
    for (;; ++k) {
        xPrjListBox1->addItem(QString::number(k));
        xPrjListBox1->addItem(QString::number(k + 1));
        const QRect next = xPrjListBox1->visualItemRect(xPrjListBox1->item(k + 1));
        delete xPrjListBox1->takeItem(k + 1);
        if (next.bottom() >= height || next.height() <= 0 || k > 1000)
            break;
    }
    xPrjListBox1->clear();
    xPrjListBox1->addItems(saved);
    lastPrjListBoxMaxItemsCount = k;
    return k;
}

void TProjekteFormular::fillPrjListBox()
{
    const int n = getPrjListBoxMaxItemsCount();
    if (n < 0)
        return;
    const QSignalBlocker b1(xPrjListBox1), b2(xPrjListBox2), b3(xPrjListBox3);
    xPrjListBox1->clear();
    xPrjListBox2->clear();
    xPrjListBox3->clear();
    for (int row = PrjListBoxItemStart; row <= PrjListBoxItemStart + n; ++row)
        if (row >= 0 && row < ProjectsCount()) {
            xPrjListBox1->addItem(xyProjects1.at(row));
            xPrjListBox2->addItem(xyProjects2.at(row));
            xPrjListBox3->addItem(xyProjects3.at(row));
        }
    updatePageButtons();
}

void TProjekteFormular::updatePageButtons()
{
    PagePrevSB->setEnabled(PrevPageEnabled(PrjListBoxItemStart));
    PageNextSB->setEnabled(
        NextPageEnabled(PrjListBoxItemStart, lastPrjListBoxMaxItemsCount, ProjectsCount()));
}

void TProjekteFormular::setPrjListBoxItemStart(int value)
{
    PrjListBoxItemStart = value;
    fillPrjListBox();
}

void TProjekteFormular::ProjectChanged()
{
    if (!programEnding() && fillPrjListBoxEnabled)
        fillPrjListBox();
}

void TProjekteFormular::PrjListBoxSelect(int idx)
{
    ignoreMBDown = std::max(0, ignoreMBDown - 1);
    if (ignoreMBDown > 0)
        return;
    setPrjListBoxItemIndex(idx);
}

void TProjekteFormular::setPrjListBoxItemIndex(int idx)
{
    for (QListWidget *list : {xPrjListBox1, xPrjListBox2, xPrjListBox3}) {
        if (list->currentRow() == idx)
            continue;
        const QSignalBlocker block(list);
        list->setCurrentRow(idx);
        if (idx < 0)
            list->clearSelection();
    }
}

int TProjekteFormular::getPrjListBoxItemIndex() const
{
    return xPrjListBox2->currentRow();
}

void TProjekteFormular::checkProjectSelection()
{
    selectedProjectL->clear();
    MProjectPageAccess *access = GetProjectPageAccess();
    if (!access)
        return;
    const int r = getPrjListBoxItemIndex();
    if (r < 0) {
        access->setProjectSelected(-1);
    } else {
        access->selectFilteredProject(PrjListBoxItemStart + r);
        if (access->ProjectSelected() >= 0) {
            const QString file = NormalizeSeparators(access->selectedProjectHeader().Database);
            selectedProjectL->setText(
                QFileInfo(file).fileName() + QStringLiteral(" - ") + SizeAsText(GetFileSize64(file)));
        }
    }
    enabledisableBtns();
}

int TProjekteFormular::getGUIDindex(const QUuid &guid, const QString &fileName) const
{
    const QString key = QFileInfo(NormalizeSeparators(fileName)).fileName().toLower();
    for (int i = 0; i < ProjectsCount(); ++i)
        if (QUuid::fromString(xyProjects4.at(i)) == guid && xyProjects5.at(i).toLower() == key)
            return i;
    return -1;
}

void TProjekteFormular::enabledisableBtns()
{
    const MProjectPageAccess *access = GetProjectPageAccess();
    const bool selected = access && access->ProjectSelected() >= 0;
    const bool open = access && access->ProjectOpened();
    const ButtonStates s = CommandButtonStates(selected, open, !GetDropBoxFolder().isEmpty());
    PrjLoeschenBB->setEnabled(s.deleteEnabled);
    PrjSpeichernBB->setEnabled(s.saveEnabled);
    PrjOeffnenBB->setEnabled(s.openEnabled);
    Prj2DropBoxSB->setEnabled(s.dropBoxCopyEnabled);
    Prj2PublicDropBoxSB->setEnabled(s.dropBoxCopyEnabled);
    Prj2DropBoxSB->setVisible(s.dropBoxCopyVisible);
    Prj2PublicDropBoxSB->setVisible(s.dropBoxCopyVisible);
    DropBoxOeffnenSB->setEnabled(s.dropBoxOpenEnabled);
    PrjSchliessenBB->setEnabled(s.closeEnabled);
    PrjLadenBB->setEnabled(s.loadEnabled);
    PrjNeuBB->setEnabled(s.newEnabled);
    PrgrEndeSB->setEnabled(s.programEndEnabled);
}

void TProjekteFormular::openSelected()
{
    MProjectPageAccess *access = GetProjectPageAccess();
    if (!access)
        return;
    if (access->OpenProject()) {
        if (THauptform *main = THauptform::instance())
            main->editProjectPages();
    } else {
        access->CheckIfProjectToClose();
    }
    enabledisableBtns();
}

void TProjekteFormular::closeProject()
{
    if (MProjectPageAccess *access = GetProjectPageAccess())
        access->CheckIfProjectToClose();
    enabledisableBtns();
}

void TProjekteFormular::NewProject()
{
    MProjectPageAccess *access = GetProjectPageAccess();
    if (!access)
        return;
    access->newProject(access->getUniqueFilename(QString()));
    updateGUI();
}

void TProjekteFormular::DeleteProject()
{
    MProjectPageAccess *access = GetProjectPageAccess();
    if (!access || access->ProjectSelected() < 0)
        return;
    TLoeschenProjektF dialog(this);
    if (!dialog.Execute())
        return;
    if (access->deleteProject(access->selectedProjectHeader()))
        updateGUI();
}

void TProjekteFormular::SaveProject()
{
    if (MProjectPageAccess *access = GetProjectPageAccess())
        ProjectFileCommands::SaveProject(*access);
}

void TProjekteFormular::LoadProject()
{
    if (MProjectPageAccess *access = GetProjectPageAccess()) {
        ProjectFileCommands::LoadProject(*access, GetProjectFolder(true));
        updateGUI();
    }
}

bool TProjekteFormular::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<TKvoMultiEdit *>(watched);
    if (!field || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    QChar c = key->text().isEmpty() ? QChar() : key->text().at(0);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        c = u'\r';
    else if (key->key() == Qt::Key_Backspace)
        c = u'\b';
    if (c.isNull())
        return QWidget::eventFilter(watched, event);
    QString text = field->text();
    KeyEffect effect = KeyEffect::Type;
    if (field == FilterSuchtextE) {
        if (event->type() != QEvent::KeyRelease)
            return QWidget::eventFilter(watched, event);
        effect = SearchKeyUp(text, c);
        if (text != field->text()) {
            field->setText(text);
            field->setCursorPosition(static_cast<int>(text.size()));
        }
    } else {
        if (event->type() != QEvent::KeyPress)
            return QWidget::eventFilter(watched, event);
        effect = field == FilterJahrE ? YearKey(text, c) : MonthKey(text, c);
        if (text != field->text())
            field->setText(text);
    }
    if (effect == KeyEffect::Filter) {
        updateGUI();
        return true;
    }
    return effect == KeyEffect::Swallow;
}

void TProjekteFormular::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (THauptform *main = THauptform::instance(); main && isVisible())
        fillPrjListBox();
}
