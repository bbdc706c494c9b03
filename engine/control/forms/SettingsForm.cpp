#include "engine/control/forms/SettingsForm.h"

#include "engine/control/startup/EngineSingleton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

template <typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TSettingsForm::TSettingsForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SettingsForm"));
    setWindowTitle(tr(" vxEinstellungen"));
    rdNormal = {QStringLiteral("10"), QStringLiteral("5"), tr("ganze"), QStringLiteral("1/2"),
        QStringLiteral("1/4"), QStringLiteral("1/10"), QStringLiteral("1/100"), QStringLiteral("1/200"),
        QStringLiteral("1/1000")};
    rdImperial = {QStringLiteral("1/2"), QStringLiteral("1/4"), QStringLiteral("1/8"), QStringLiteral("1/16"),
        QStringLiteral("1/32")};

    TV = named(new QTreeWidget(this), "TV");
    TV->setHeaderHidden(true);
    TV->setRootIsDecorated(false);
    TV->setFixedWidth(150);
    PC = named(new QStackedWidget(this), "PC");

    auto *general = named(new QWidget, "AllgemeinTS");
    AllgemeinPC = named(new QTabWidget(general), "AllgemeinPC");
    auto *units = new QWidget;
    auto *construction = new QWidget;
    buildUnitsTab(units);
    buildConstructionTab(construction);
    AllgemeinPC->addTab(units, tr("Einheiten"));
    AllgemeinPC->addTab(construction, tr("Konstruktion && Programm"));
    (new QVBoxLayout(general))->addWidget(AllgemeinPC);

    auto *display = named(new QWidget, "FarbeTS");
    auto *displayTabs = named(new QTabWidget(display), "FarbePC");
    auto *quality = new QWidget;
    buildQualityTab(quality);
    displayTabs->addTab(quality, tr("Darstellungsqualität"));
    (new QVBoxLayout(display))->addWidget(displayTabs);

    auto *envelope = named(new QWidget, "HuellflaecheTS");
    auto *envelopeTabs = named(new QTabWidget(envelope), "HuellflaechePC");
    auto *energy = new QWidget;
    buildEnergyTab(energy);
    envelopeTabs->addTab(energy, tr("Energieberater"));
    (new QVBoxLayout(envelope))->addWidget(envelopeTabs);

    for (QWidget *page : {general, display, envelope})
        PC->addWidget(page);
    const QString nodes[] = {tr("Allgemein"), tr("Darstellung"), tr("Hüllfläche")};
    for (int i = 0; i < 3; ++i) {
        auto *node = new QTreeWidgetItem(TV, QStringList {nodes[i]});
        node->setData(0, Qt::UserRole, i);
    }
    connect(TV, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *node) {
        if (node)
            PC->setCurrentIndex(node->data(0, Qt::UserRole).toInt());
    });

    OkBtn = named(new QPushButton(tr("OK")), "OkBtn");
    AbbruchBtn = named(new QPushButton(tr("Abbrechen")), "AbbruchBtn");
    ApplyBtn = named(new QPushButton(tr("Übernehmen")), "ApplyBtn");
    OkBtn->setDefault(true);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(AbbruchBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ApplyBtn, &QPushButton::clicked, this, [this] {
        apply();
        checkApply();
    });
    // Escape anywhere cancels, also where a control would keep the key.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(AbbruchBtn);
    buttons->addWidget(ApplyBtn);
    auto *body = new QHBoxLayout;
    body->addWidget(TV);
    body->addWidget(PC, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    resize(640, 470);
}

TSettingsForm::~TSettingsForm() = default;

void TSettingsForm::buildUnitsTab(QWidget *page)
{
    auto *system = new QGroupBox(tr("Einheitensystem"));
    MetrischRB = named(new QRadioButton(tr("Metrisch")), "MetrischRB");
    BritischRB = named(new QRadioButton(tr("Britisch/USA")), "BritischRB");
    ImperialCB = named(new QCheckBox(tr("imperial")), "ImperialCB");
    auto *systemLayout = new QHBoxLayout(system);
    systemLayout->addWidget(MetrischRB);
    systemLayout->addWidget(BritischRB);
    systemLayout->addWidget(ImperialCB);
    systemLayout->addStretch();

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Einheit")), 0, 1);
    grid->addWidget(new QLabel(tr("Rundung")), 0, 2);
    auto row = [&](int r, const QString &text, QComboBox *&unit, const char *unitName, QComboBox *&rounding,
                   const char *roundingName, QLabel *&label, const char *labelName) {
        unit = named(new QComboBox, unitName);
        rounding = named(new QComboBox, roundingName);
        label = named(new QLabel, labelName);
        label->setMinimumWidth(50);
        grid->addWidget(new QLabel(text), r, 0);
        grid->addWidget(unit, r, 1);
        grid->addWidget(rounding, r, 2);
        grid->addWidget(label, r, 3);
        connect(unit, &QComboBox::currentIndexChanged, this, [this] {
            updateUnitLabels();
            changed();
        });
        connect(rounding, &QComboBox::currentIndexChanged, this, &TSettingsForm::changed);
    };
    row(1, tr("Länge"), LaengenCB, "LaengenCB", RdLaengeCB, "RdLaengeCB", LaengenL, "LaengenL");
    row(2, tr("Fläche"), FlaechenCB, "FlaechenCB", RdFlaecheCB, "RdFlaecheCB", FlaechenL, "FlaechenL");
    row(3, tr("Volumen"), VolumenCB, "VolumenCB", RDVolumenCB, "RDVolumenCB", VolumenL, "VolumenL");
    row(4, tr("Speziell für Auswertungen"), AuswertungCB, "AuswertungCB", RdAuswertungCB, "RdAuswertungCB",
        AuswertungsL, "AuswertungsL");

    auto *presets = new QGroupBox(tr("Voreinstellungen"));
    StdDetailsBtn = named(new QPushButton(tr("Details")), "StdDetailsBtn");
    StdPlanBtn = named(new QPushButton(tr("Fassade/Plan")), "StdPlanBtn");
    auto *presetLayout = new QHBoxLayout(presets);
    presetLayout->addWidget(StdDetailsBtn);
    presetLayout->addWidget(StdPlanBtn);
    presetLayout->addStretch();

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(system);
    layout->addLayout(grid);
    layout->addWidget(presets);
    layout->addStretch();

    for (QAbstractButton *button :
        std::initializer_list<QAbstractButton *> {MetrischRB, BritischRB, ImperialCB})
        connect(button, &QAbstractButton::toggled, this, [this](bool on) {
            if (on || sender() == ImperialCB)
                systemChanged();
        });
    connect(StdDetailsBtn, &QPushButton::clicked, this, [this] { applyPreset(true); });
    connect(StdPlanBtn, &QPushButton::clicked, this, [this] { applyPreset(false); });
}

void TSettingsForm::buildConstructionTab(QWidget *page)
{
    CaptureRangeSE = named(new QSpinBox, "CaptureRangeSE");
    KompassunterteilungCB = named(new QComboBox, "KompassunterteilungCB");
    KompassunterteilungCB->addItems({tr("4 - fach"), tr("8 - fach"), tr("16 - fach")});
    CaptureRangeSE->setRange(2, 20);
    CaptureRangeSE->setValue(6);
    CaptureRangeSE->setMaximumWidth(90);
    KompassunterteilungCB->setMaximumWidth(140);
    verkleinerteObjektivkorrekturCB
        = named(new QCheckBox(tr("verkleinerte Objektivkorrektur")), "verkleinerteObjektivkorrekturCB");
    verkleinerteObjektivkorrekturSE = named(new QSpinBox, "verkleinerteObjektivkorrekturSE");
    verkleinerteObjektivkorrekturSE->setRange(128, 32768);
    verkleinerteObjektivkorrekturSE->setValue(128);
    verkleinerteObjektivkorrekturL = named(new QLabel(tr("Größe")), "verkleinerteObjektivkorrekturL");
    PrecisionCursorEnabledCB
        = named(new QCheckBox(tr("Präzisionscursor anzeigen; ab Zoomstufe")), "PrecisionCursorEnabledCB");
    PrecisionCursorLimitCB = named(new QComboBox, "PrecisionCursorLimitCB");
    PrecisionCursorLimitCB->setEditable(true);
    ShowDynamicvxConstructionHelplinesCB
        = named(new QCheckBox(tr("dynamische Konstruktionshilfslinien anzeigen")),
            "ShowDynamicvxConstructionHelplinesCB");
    LineModeByDeductionOnCB
        = named(new QCheckBox(tr("Öffnungen im Linienmodus zeichnen")), "LineModeByDeductionOnCB");
    automatischesPruefenRichtungNeigungCB
        = named(new QCheckBox(tr("automatisches Prüfen von Richtung und Neigung")),
            "automatischesPruefenRichtungNeigungCB");
    BefehlswiederholCB = named(new QCheckBox(tr("Befehl automatisch wiederholen")), "BefehlswiederholCB");
    ShowMouseHintCB
        = named(new QCheckBox(tr("Wertanzeige bei der Konstruktion sichtbar")), "ShowMouseHintCB");

    auto *form = new QFormLayout;
    form->addRow(tr("Fangweite"), CaptureRangeSE);
    form->addRow(tr("Kompassunterteilung"), KompassunterteilungCB);
    auto *lens = new QHBoxLayout;
    lens->addWidget(verkleinerteObjektivkorrekturCB);
    lens->addWidget(verkleinerteObjektivkorrekturL);
    lens->addWidget(verkleinerteObjektivkorrekturSE);
    lens->addStretch();
    auto *cursor = new QHBoxLayout;
    cursor->addWidget(PrecisionCursorEnabledCB);
    cursor->addWidget(PrecisionCursorLimitCB);
    cursor->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addLayout(lens);
    layout->addLayout(cursor);
    for (QCheckBox *box : {ShowDynamicvxConstructionHelplinesCB, LineModeByDeductionOnCB,
             automatischesPruefenRichtungNeigungCB, BefehlswiederholCB, ShowMouseHintCB})
        layout->addWidget(box);
    layout->addStretch();

    connect(CaptureRangeSE, &QSpinBox::valueChanged, this, &TSettingsForm::changed);
    connect(verkleinerteObjektivkorrekturSE, &QSpinBox::valueChanged, this, &TSettingsForm::changed);
    connect(KompassunterteilungCB, &QComboBox::currentIndexChanged, this, &TSettingsForm::changed);
    connect(PrecisionCursorLimitCB, &QComboBox::currentTextChanged, this, &TSettingsForm::changed);
    connect(verkleinerteObjektivkorrekturCB, &QCheckBox::toggled, this, [this](bool on) {
        verkleinerteObjektivkorrekturSE->setEnabled(on);
        verkleinerteObjektivkorrekturL->setEnabled(on);
        changed();
    });
    for (QCheckBox *box :
        {PrecisionCursorEnabledCB, ShowDynamicvxConstructionHelplinesCB, LineModeByDeductionOnCB,
            automatischesPruefenRichtungNeigungCB, BefehlswiederholCB, ShowMouseHintCB})
        connect(box, &QCheckBox::toggled, this, &TSettingsForm::changed);
}

void TSettingsForm::buildQualityTab(QWidget *page)
{
    DisplayModeGroup = new QButtonGroup(this);
    const char *names[] = {"DisplayMode1CB", "DisplayMode2CB", "DisplayMode3CB", "DisplayMode4CB"};
    const QString texts[]
        = {tr("standard Qualität"), tr("verbesserte Qualität"), tr("hohe Qualität"), tr("höchste Qualität")};
    auto *layout = new QVBoxLayout(page);
    for (int i = 0; i < 4; ++i) {
        DisplayModeCB[std::size_t(i)] = named(new QRadioButton(texts[i]), names[i]);
        DisplayModeGroup->addButton(DisplayModeCB[std::size_t(i)], i + 1);
        layout->addWidget(DisplayModeCB[std::size_t(i)]);
    }
    DisplayModeMemo = named(new QPlainTextEdit, "DisplayModeMemo");
    DisplayModeMemo->setReadOnly(true);
    layout->addWidget(DisplayModeMemo, 1);
    connect(DisplayModeGroup, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (!on)
            return;
        updateDisplayModeMemo();
        changed();
    });
}

void TSettingsForm::buildEnergyTab(QWidget *page)
{
    EBTypeCB = named(new QComboBox, "EBTypeCB");
    EBTypeCB->addItems({tr("Wände"), tr("Fenster"), tr("Türen"), tr("Dächer"), tr("Rollladenkästen")});
    EBLV = named(new QTreeWidget, "EBLV");
    EBLV->setRootIsDecorated(false);
    EBLV->setHeaderLabels({tr("Typ"), tr("Beschreibung")});
    EBLV->header()->setStretchLastSection(true);
    EBTypeEdit = named(new QLineEdit, "EBTypeEdit");
    EBDescEdit = named(new QLineEdit, "EBDescEdit");
    AddBtn = named(new QPushButton(tr("Einfügen")), "AddBtn");
    RemoveBtn = named(new QPushButton(tr("Löschen")), "RemoveBtn");
    StandardBtn = named(new QPushButton(tr("Standard")), "StandardBtn");

    auto *edits = new QFormLayout;
    edits->addRow(tr("Typ"), EBTypeEdit);
    edits->addRow(tr("Beschreibung"), EBDescEdit);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(AddBtn);
    buttons->addWidget(RemoveBtn);
    buttons->addWidget(StandardBtn);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(EBTypeCB);
    layout->addWidget(EBLV, 1);
    layout->addLayout(edits);
    layout->addLayout(buttons);

    connect(EBTypeCB, &QComboBox::currentIndexChanged, this, [this] { showEnergyList(); });
    connect(EBLV, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *row) {
        if (!row)
            return;
        EBTypeEdit->setText(row->text(0));
        EBDescEdit->setText(row->text(1));
    });
    connect(AddBtn, &QPushButton::clicked, this, &TSettingsForm::addEnergyType);
    connect(RemoveBtn, &QPushButton::clicked, this, &TSettingsForm::removeEnergyType);
    // "Standard" has no effect of its own.
}

void TSettingsForm::setApplyBtnEnabled(bool val)
{
    ApplyBtn->setEnabled(val);
}

bool TSettingsForm::getApplyBtnEnabled() const
{
    return ApplyBtn->isEnabled();
}

TSettingsForm *getSettingsForm()
{
    return MEngineSingleton<TSettingsForm>::get();
}

TSettingsForm *CreateSettingsForm()
{
    return MEngineSingleton<TSettingsForm>::create();
}

void FreeSettingsForm()
{
    MEngineSingleton<TSettingsForm>::free();
}
