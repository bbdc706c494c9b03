#include "app/shell/ProjekteAnlegenForm.h"

#include "app/core/NewProjectEntries.h"
#include "app/core/QuiroFrontendClass.h"
#include "app/core/ShellUtilities.h"
#include "app/input/MultiEdit.h"
#include "app/shell/FormFields.h"
#include "app/shell/Hauptform.h"
#include "app/shell/ProjekteFormular.h"
#include "common/system/Prompt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPointer<TProjekteAnlegenForm> g_instance;

} // namespace

TProjekteAnlegenForm::TProjekteAnlegenForm(QWidget *parent) : QWidget(parent)
{
    g_instance = this;
    setObjectName(QStringLiteral("ProjekteAnlegenForm"));
    setWindowTitle(tr("Projekt neu"));
    QuiroFrontendClass *frontend = GetQuiroFrontend();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    PageCtrl3Panel = new QWidget(this);
    PageCtrl3Panel->setObjectName(QStringLiteral("PageCtrl3Panel"));
    outer->addWidget(PageCtrl3Panel);
    auto *main = new QHBoxLayout(PageCtrl3Panel);
    auto *fields = new QWidget(PageCtrl3Panel);
    auto *form = new QFormLayout(fields);
    ProjektdatumE = AddInputField(fields, form, "ProjektdatumE", tr("Projektdatum"));
    ProjektdatumE->MultiEditType = MMultiEditType::editDate;
    ProjektbearbeiterE = AddInputField(fields, form, "ProjektbearbeiterE", tr("Projektbearbeiter"));
    ProjektbezeichnungE = AddInputField(fields, form, "ProjektbezeichnungE", tr("Projektbezeichnung"));
    auto *structure = new QWidget(fields);
    structure->setObjectName(QStringLiteral("ProjektStrukturP"));
    auto *structureLayout = new QVBoxLayout(structure);
    structureLayout->setContentsMargins(0, 0, 0, 0);
    ConfigsCB = new QComboBox(structure);
    ConfigsCB->setObjectName(QStringLiteral("ConfigsCB"));
    structureLayout->addWidget(ConfigsCB);
    form->addRow(new QLabel(tr("Projektstruktur"), fields), structure);
    main->addWidget(fields, 1);

    auto *buttons = new QWidget(PageCtrl3Panel);
    buttons->setObjectName(QStringLiteral("ButtonPanel"));
    auto *buttonLayout = new QVBoxLayout(buttons);
    ProjektanlegenSB = new QToolButton(buttons);
    ProjektanlegenSB->setObjectName(QStringLiteral("ProjektanlegenSB"));
    ProjektanlegenSB->setText(tr("Projekt speichern"));
    AnlegenAbbrechenSB = new QToolButton(buttons);
    AnlegenAbbrechenSB->setObjectName(QStringLiteral("AnlegenAbbrechenSB"));
    AnlegenAbbrechenSB->setText(tr("\"Projekt neu\" schließen"));
    for (QToolButton *button : {ProjektanlegenSB, AnlegenAbbrechenSB}) {
        button->setFixedSize(158, 40);
        buttonLayout->addWidget(button);
        if (frontend)
            frontend->CommandButtonsList.append(button);
    }
    buttonLayout->addStretch();
    main->addWidget(buttons);
    StylePanels(this);
    StyleButtonPanel(buttons);
    structure->setVisible(true);

    connect(ProjektbearbeiterE, &QLineEdit::textChanged, this, &TProjekteAnlegenForm::check);
    connect(ProjektbezeichnungE, &QLineEdit::textChanged, this, &TProjekteAnlegenForm::check);
    connect(ConfigsCB, &QComboBox::currentIndexChanged, this, &TProjekteAnlegenForm::check);
    connect(ProjektanlegenSB, &QToolButton::clicked, this, &TProjekteAnlegenForm::create);
    connect(AnlegenAbbrechenSB, &QToolButton::clicked, this, &TProjekteAnlegenForm::leave);
    connect(
        ProjektbearbeiterE, &TKvoMultiEdit::OnDialogShown, this, [this] { ProjektbezeichnungE->setFocus(); });
    connect(
        ProjektbezeichnungE, &TKvoMultiEdit::OnDialogShown, this, [this] { ProjektbearbeiterE->setFocus(); });
    ProjektbearbeiterE->installEventFilter(this);
    ProjektbezeichnungE->installEventFilter(this);
}

TProjekteAnlegenForm::~TProjekteAnlegenForm()
{
    FilenameTitlePairL.clear();
}

MNewProjectEntries CurrentNewProjectEntries()
{
    const TProjekteAnlegenForm *form = TProjekteAnlegenForm::instance();
    if (!form)
        return {};
    return {form->ProjektbearbeiterE->text(), form->ProjektbezeichnungE->text(),
        form->ProjektdatumE->lastDateTime, form->getSelectedConfig(), form->getSelectedConfigurationsFile()};
}

TProjekteAnlegenForm *TProjekteAnlegenForm::instance()
{
    return g_instance.data();
}

void TProjekteAnlegenForm::init(QWidget *ParentP)
{
    PlaceIntoPanel(this, ParentP);
    ProjektbearbeiterE->setText(QString());
    ProjektbezeichnungE->setText(QString());
    ProjektdatumE->setActDate();
    ProjektanlegenSB->setEnabled(false);
}

void TProjekteAnlegenForm::updateGUI()
{
    FilenameTitlePairL.clear();
    if (const QuiroActionClass *action = GetQuiroActionClass())
        action->fillConfigFileTo(FilenameTitlePairL, ConfigsCB, nullptr);
    else
        ConfigsCB->clear();
    if (ConfigsCB->count() == 0 || ConfigsCB->itemText(0) != tr("Bitte wählen Sie eine Konfiguration ... "))
        ConfigsCB->insertItem(0, tr("Bitte wählen Sie eine Konfiguration ... "));
    ConfigsCB->setCurrentIndex(0);
    check();
}

QString TProjekteAnlegenForm::getSelectedConfig() const
{
    return ConfigsCB->currentText();
}

QString TProjekteAnlegenForm::getSelectedConfigurationsFile() const
{
    const int i = ConfigsCB->currentIndex();
    if (i > 0 && i <= FilenameTitlePairL.size())
        return FilenameTitlePairL.at(i - 1).Filename;
    return {};
}

void TProjekteAnlegenForm::TabPressed()
{
    if (ProjektbearbeiterE->hasFocus())
        ProjektbezeichnungE->setFocus();
    else if (ProjektbezeichnungE->hasFocus())
        ProjektbearbeiterE->setFocus();
}

void TProjekteAnlegenForm::check()
{
    ProjektanlegenSB->setEnabled(!ProjektbearbeiterE->text().isEmpty()
        && !ProjektbezeichnungE->text().isEmpty() && !getSelectedConfigurationsFile().isEmpty());
}

void TProjekteAnlegenForm::create()
{
    THauptform *main = THauptform::instance();
    if (TProjekteFormular *projects = TProjekteFormular::instance())
        projects->NewProject();
    if (main) {
        main->startPages(false);
        main->selectLastProject();
    }
}

void TProjekteAnlegenForm::leave()
{
    if ((!ProjektbearbeiterE->text().isEmpty() || !ProjektbezeichnungE->text().isEmpty())
        && !prompt().confirm(tr("Wollen Sie das Anlegen des Projekts wirklich abbrechen?")))
        return;
    if (THauptform *main = THauptform::instance())
        main->startPages(false);
}

bool TProjekteAnlegenForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == ProjektbearbeiterE) {
                ProjektbezeichnungE->setFocus();
                return true;
            }
            if (watched == ProjektbezeichnungE) {
                if (ProjektanlegenSB->isEnabled())
                    ProjektanlegenSB->click();
                else
                    ProjektbearbeiterE->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
