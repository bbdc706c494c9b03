#include "app/shell/EinstellungenFormular.h"

#include "app/acquisition/StrukturDefinitionanpassenForm.h"
#include "app/core/QuiroActionClass.h"
#include "app/core/Settings.h"
#include "app/core/ShellPaths.h"
#include "app/core/ShellUtilities.h"
#include "app/input/MultiEdit.h"
#include "app/input/SAPI5Engine.h"
#include "app/plugins/PluginButtons.h"
#include "app/shell/Hauptform.h"
#include "app/shell/ProjekteFormular.h"
#include "common/system/Prompt.h"
#include "project/tree/StructureDef.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QGroupBox *group(QWidget *parent, const QString &title, QGridLayout *&grid)
{
    auto *box = new QGroupBox(title, parent);
    grid = new QGridLayout(box);
    return box;
}

void chooseFolder(QLineEdit *edit, void (Settings::*store)(const QString &))
{
    QString folder;
    if (!prompt().folder(QString(), edit->text(), folder, true, edit))
        return;
    edit->setText(folder);
    if (Settings *settings = GetQuiroSettings())
        (settings->*store)(folder);
}

} // namespace

TEinstellungenFormular::TEinstellungenFormular(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EinstellungenFormular"));
    setWindowTitle(tr("Einstellungen"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The page holds more than the main window's default size shows: it
    // scrolls rather than squeezing its groups.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("EinstellungenScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    EinstellungenParentPanel = new QWidget(scroll);
    EinstellungenParentPanel->setObjectName(QStringLiteral("EinstellungenParentPanel"));
    scroll->setWidget(EinstellungenParentPanel);
    auto *columns = new QGridLayout(EinstellungenParentPanel);
    QGridLayout *g = nullptr;

    // Standard filter.
    QGroupBox *filter = group(EinstellungenParentPanel, tr("Projekte anzeigen"), g);
    AlleProjekteRB = new QRadioButton(tr("alle Projekte anzeigen"), filter);
    JahrProjekteRB = new QRadioButton(tr("Projekte des aktuellen Jahres anzeigen"), filter);
    MonatProjekteRB = new QRadioButton(tr("Projekte des aktuellen Monats anzeigen"), filter);
    int r = 0;
    for (QRadioButton *b : {AlleProjekteRB, JahrProjekteRB, MonatProjekteRB})
        g->addWidget(b, r++, 0);
    columns->addWidget(filter, 0, 0);
    connect(AlleProjekteRB, &QRadioButton::clicked, this, [this] { setStandardFilter(0); });
    connect(JahrProjekteRB, &QRadioButton::clicked, this, [this] { setStandardFilter(1); });
    connect(MonatProjekteRB, &QRadioButton::clicked, this, [this] { setStandardFilter(2); });

    // Key sound.
    QGroupBox *sound = group(EinstellungenParentPanel, tr("Tastenton"), g);
    auto *onOff = new QButtonGroup(sound);
    TonAusRB = new QRadioButton(tr("kein Signalton"), sound);
    TonAnRB = new QRadioButton(tr("Signalton bei Klick auf eine Schaltfläche"), sound);
    onOff->addButton(TonAusRB);
    onOff->addButton(TonAnRB);
    g->addWidget(TonAusRB, 0, 0, 1, 2);
    g->addWidget(TonAnRB, 1, 0, 1, 2);
    FingerL = new QLabel(tr("vom Typ Fingerbedienung ausgeben"), sound);
    FingerL->installEventFilter(this);
    auto *finger = FingerL;
    g->addWidget(finger, 2, 0, 1, 2);
    auto *kinds = new QButtonGroup(sound);
    const QString soundNames[4] = {tr("Kamera"), tr("Laser"), tr("Klick 1"), tr("Klick 2")};
    for (int i = 0; i < 4; ++i) {
        SoundRBs[i] = new QRadioButton(soundNames[i], sound);
        kinds->addButton(SoundRBs[i]);
        g->addWidget(SoundRBs[i], 3 + i / 2, i % 2);
        connect(SoundRBs[i], &QRadioButton::clicked, this, [this, i] {
            if (Settings *settings = GetQuiroSettings())
                settings->setTastenTon(i);
            play();
        });
    }
    AnspielenSB = new QPushButton(tr("anspielen"), sound);
    g->addWidget(AnspielenSB, 5, 0);
    columns->addWidget(sound, 1, 0);
    connect(TonAusRB, &QRadioButton::clicked, this, [] {
        if (Settings *settings = GetQuiroSettings())
            settings->setTastenTonAn(false);
    });
    connect(TonAnRB, &QRadioButton::clicked, this, [] {
        if (Settings *settings = GetQuiroSettings())
            settings->setTastenTonAn(true);
    });
    connect(AnspielenSB, &QPushButton::clicked, this, &TEinstellungenFormular::play);

    // Keyboard.
    QGroupBox *keyboard = group(EinstellungenParentPanel, tr("Virtuelle Tastatur"), g);
    TastaturAnRB = new QRadioButton(tr("virtuelle Tastatur anzeigen"), keyboard);
    TastaturAusRB = new QRadioButton(tr("virtuelle Tastatur nicht anzeigen"), keyboard);
    g->addWidget(TastaturAnRB, 0, 0);
    g->addWidget(TastaturAusRB, 1, 0);
    columns->addWidget(keyboard, 2, 0);
    auto target = [](int value) {
        if (Settings *settings = GetQuiroSettings())
            settings->setZielSystem(value);
        MultiEditTargetSystem = value;
    };
    connect(TastaturAnRB, &QRadioButton::clicked, this, [target] { target(1); });
    connect(TastaturAusRB, &QRadioButton::clicked, this, [target] { target(2); });

    // Folders.
    QGroupBox *dropbox = group(EinstellungenParentPanel, tr("Dropbox - Verzeichnis"), g);
    DropboxlPathE = new QLineEdit(dropbox);
    DropboxlPathE->setObjectName(QStringLiteral("DropboxlPathE"));
    DropboxlPathE->setReadOnly(true);
    DropboxPathSB = new QPushButton(tr("wählen"), dropbox);
    g->addWidget(DropboxlPathE, 0, 0);
    g->addWidget(DropboxPathSB, 0, 1);
    columns->addWidget(dropbox, 3, 0);
    QGroupBox *project = group(EinstellungenParentPanel, tr("Projekt - Verzeichnis"), g);
    ProjectPathE = new QLineEdit(project);
    ProjectPathE->setObjectName(QStringLiteral("ProjectPathE"));
    ProjectPathE->setReadOnly(true);
    ProjectPathSB = new QPushButton(tr("wählen"), project);
    g->addWidget(ProjectPathE, 0, 0);
    g->addWidget(ProjectPathSB, 0, 1);
    columns->addWidget(project, 4, 0);
    connect(DropboxPathSB, &QPushButton::clicked, this,
        [this] { chooseFolder(DropboxlPathE, &Settings::setDropBoxPath); });
    connect(ProjectPathSB, &QPushButton::clicked, this, [this] {
        chooseFolder(ProjectPathE, &Settings::setDatabaseProjectPath);
        // The projects list follows the new folder.
        if (THauptform *main = THauptform::instance())
            main->aendernSBClick();
    });

    // Form designer and structure.
    QGroupBox *designer = group(EinstellungenParentPanel, tr("Sachdatengestalter"), g);
    QFPluginSB = new QToolButton(designer);
    QFPluginSB->setObjectName(QStringLiteral("QFPluginSB"));
    QFPluginSB->setFixedSize(76, 76);
    m_pluginButtons = new MPluginButtons(this);
    g->addWidget(QFPluginSB, 0, 0);
    columns->addWidget(designer, 0, 1);
    QGroupBox *structure = group(EinstellungenParentPanel, tr("Projektstruktur"), g);
    StrukturEinstellenSB = new QPushButton(tr("einstellen"), structure);
    g->addWidget(StrukturEinstellenSB, 0, 0);
    columns->addWidget(structure, 1, 1);
    connect(StrukturEinstellenSB, &QPushButton::clicked, this, &TEinstellungenFormular::editStructureTypes);

    // Speech.
    QGroupBox *speech = group(EinstellungenParentPanel, tr("Sprachausgabe"), g);
    const QString checks[6] = {tr("aktiviert"), tr("Messwert vom Laser"), tr("Rechenergebnis"),
        tr("Bezeichnung des aktivierten Eingabefeldes"), tr("Wert des aktivierten Eingabefeldes"),
        tr("Wert beim Verlassen des Eingabefeldes")};
    for (int i = 0; i < 6; ++i) {
        SpeechChecks[i] = new QCheckBox(checks[i], speech);
        g->addWidget(SpeechChecks[i], i, 0, 1, 2);
        connect(SpeechChecks[i], &QCheckBox::toggled, this, &TEinstellungenFormular::guiToSpeech);
    }
    VoiceCB = new QComboBox(speech);
    g->addWidget(VoiceCB, 6, 0, 1, 2);
    connect(VoiceCB, &QComboBox::currentIndexChanged, this, &TEinstellungenFormular::guiToSpeech);
    const QString spins[3] = {tr("Lautstärke"), tr("Höhe"), tr("Geschwindigkeit")};
    QSpinBox **spinFields[3] = {&VolumeSE, &PitchSE, &SpeedSE};
    for (int i = 0; i < 3; ++i) {
        *spinFields[i] = new QSpinBox(speech);
        // The speech engines take 0 .. 20 for each.
        (*spinFields[i])->setRange(0, 20);
        g->addWidget(new QLabel(spins[i], speech), 7 + i, 0);
        g->addWidget(*spinFields[i], 7 + i, 1);
        connect(*spinFields[i], &QSpinBox::valueChanged, this, &TEinstellungenFormular::guiToSpeech);
    }
    columns->addWidget(speech, 2, 1, 3, 1);

    // Types.
    QGroupBox *types = group(EinstellungenParentPanel, tr("Typen"), g);
    StrukturebeneCB = new QComboBox(types);
    StrukturebeneCB->setObjectName(QStringLiteral("StrukturebeneCB"));
    StrukturebeneCB->addItems({tr("Grundstück"), tr("Flurstück"), tr("Gebäudekomplex"), tr("Gebäude"),
        tr("Gebäudeteil"), tr("Geschossebene"), tr("Geschosszone"), tr("Raumgruppe"), tr("Raum"),
        tr("Raumzone"), tr("Tür"), tr("Fenster"), tr("Heizkörper"), tr("Bibliothek"), tr("Durchgang")});
    KnotentypenLB = new QListWidget(types);
    KnotentypenLB->setObjectName(QStringLiteral("KnotentypenLB"));
    KnotentypenLB->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TypHinzufuegenSB = new QPushButton(tr("Typ hinzufügen"), types);
    TypLoeschenSB = new QPushButton(tr("Typ löschen"), types);
    g->addWidget(StrukturebeneCB, 0, 0, 1, 2);
    g->addWidget(KnotentypenLB, 1, 0, 1, 2);
    g->addWidget(TypHinzufuegenSB, 2, 0);
    g->addWidget(TypLoeschenSB, 2, 1);
    // Two columns fit the main window's width; the types follow the speech
    // output, the page scrolls down to them.
    columns->addWidget(types, 5, 0, 1, 2);
    connect(StrukturebeneCB, &QComboBox::currentIndexChanged, this, &TEinstellungenFormular::refreshTypes);
    connect(TypHinzufuegenSB, &QPushButton::clicked, this, [this] {
        Settings *settings = GetQuiroSettings();
        const int index = typeIndex();
        QString name;
        if (!settings || index < 0 || !prompt().inputText(tr("Neuer Typ"), tr("Eingabe : "), name, this))
            return;
        settings->StructureTypes[index].append(name);
        settings->save();
        refreshTypes();
    });
    connect(TypLoeschenSB, &QPushButton::clicked, this, [this] {
        Settings *settings = GetQuiroSettings();
        const int index = typeIndex();
        if (!settings || index < 0)
            return;
        QStringList &list = settings->StructureTypes[index];
        for (int row = KnotentypenLB->count() - 1; row >= 0; --row)
            if (KnotentypenLB->item(row)->isSelected() && row < list.size())
                list.removeAt(row);
        settings->save();
        refreshTypes();
    });

    // Uncaptioned option flags.
    const QString bools[3] = {tr("Neuigkeiten automatisch abrufen"), tr("Module automatisch abrufen"),
        tr("Projekte des aktuellen Jahres")};
    auto *flags = new QHBoxLayout;
    columns->addLayout(flags, 6, 0, 1, 2);
    for (int i = 0; i < 3; ++i) {
        BoolChecks[i] = new QCheckBox(bools[i], EinstellungenParentPanel);
        flags->addWidget(BoolChecks[i]);
        connect(BoolChecks[i], &QCheckBox::toggled, this, [i](bool on) {
            if (Settings *settings = GetQuiroSettings())
                settings->setBool(i + 1, on);
        });
    }
    StylePanels(this);
}

TEinstellungenFormular::~TEinstellungenFormular() = default;

bool TEinstellungenFormular::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the label switches the key sound on.
    if (watched == FingerL && event->type() == QEvent::MouseButtonRelease && TonAnRB->isEnabled()) {
        TonAnRB->setChecked(true);
        if (Settings *settings = GetQuiroSettings())
            settings->setTastenTonAn(true);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TEinstellungenFormular::init(QWidget *ParentP)
{
    playTonSBenabled = false;
    Settings *settings = GetQuiroSettings();
    QDir().mkpath(GetProjectFolder(false));
    if (!settings) {
        PlaceIntoPanel(this, ParentP);
        return;
    }
    (settings->lZielSystem == 2 ? TastaturAusRB : TastaturAnRB)->setChecked(true);
    const int standard = std::clamp(settings->lStandardFilter, 0, 2);
    if (standard != settings->lStandardFilter)
        settings->setStandardFilter(standard);
    QRadioButton *filters[3] = {AlleProjekteRB, JahrProjekteRB, MonatProjekteRB};
    filters[standard]->setChecked(true);

    (settings->lTastenTonAn ? TonAnRB : TonAusRB)->setChecked(true);
    for (QRadioButton *b : SoundRBs)
        b->setEnabled(true);
    TonAnRB->setEnabled(true);
    AnspielenSB->setEnabled(true);
    const QuiroActionClass *action = GetQuiroActionClass();
    if (!action || action->NrOfWavFiles() == 0) {
        TonAusRB->setChecked(true);
        TonAnRB->setEnabled(false);
        AnspielenSB->setEnabled(false);
        for (QRadioButton *b : SoundRBs)
            b->setEnabled(false);
    }
    SoundRBs[std::clamp(settings->lTastenTon, 0, 3)]->setChecked(true);
    PlaceIntoPanel(this, ParentP);
    playTonSBenabled = true;

    QFPluginSB->setEnabled(m_pluginButtons->isFMPluginInstalled(QFPluginSB));
    QFPluginSB->setText(tr("Sachdaten") + QStringLiteral("\n\r") + tr("gestalten"));
    StrukturebeneCB->setCurrentIndex(0);
    refreshTypes();
    DropboxlPathE->setText(settings->lDropBoxPath);
    ProjectPathE->setText(settings->lDatabaseProjectPath);
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker block(BoolChecks[i]);
        BoolChecks[i]->setChecked(settings->getBool(i + 1));
    }
    speechToGUI();
}

void TEinstellungenFormular::setStandardFilter(int value)
{
    if (Settings *settings = GetQuiroSettings())
        settings->setStandardFilter(value);
    if (TProjekteFormular *projects = TProjekteFormular::instance())
        projects->FireFilterzuruecksetzenSB = true;
    if (THauptform *main = THauptform::instance())
        main->StandardFilterChanged = true;
}

void TEinstellungenFormular::speechToGUI()
{
    const Settings *settings = GetQuiroSettings();
    if (!settings)
        return;
    SpeechEngineParameters2GUIEnabled = false;
    const CommonStructs::SpeechEngineParametersP &p = settings->SpeechEngineParameters;
    const bool flags[6] = {p.enabled, p.LaserMeasurement, p.CalculationResult, p.NameOfSelectedInputControl,
        p.ValueOfCurrentEditControl, p.ValueWhenLeavingEditControl};
    QStringList voices;
    if (VoiceLister) {
        voices = VoiceLister();
    } else {
        MSAPI5Engine engine;
        engine.AddVoices(voices);
    }
    VoiceCB->clear();
    VoiceCB->addItems(voices);
    if (const int at = VoiceCB->findText(p.Speaker); at >= 0)
        VoiceCB->setCurrentIndex(at);
    VolumeSE->setValue(p.Volume);
    PitchSE->setValue(p.Pitch);
    SpeedSE->setValue(p.Speed);
    const bool on = flags[0] && !voices.isEmpty();
    for (int i = 0; i < 6; ++i)
        SpeechChecks[i]->setChecked(i == 0 ? on : flags[i]);
    SpeechChecks[0]->setEnabled(!voices.isEmpty());
    for (int i = 1; i < 6; ++i)
        SpeechChecks[i]->setEnabled(on);
    for (QWidget *w : std::initializer_list<QWidget *> {VoiceCB, VolumeSE, PitchSE, SpeedSE})
        w->setEnabled(on);
    SpeechEngineParameters2GUIEnabled = true;
}

void TEinstellungenFormular::guiToSpeech()
{
    Settings *settings = GetQuiroSettings();
    if (!settings || !SpeechEngineParameters2GUIEnabled)
        return;
    CommonStructs::SpeechEngineParametersP &p = settings->SpeechEngineParameters;
    bool *flags[6] = {&p.enabled, &p.LaserMeasurement, &p.CalculationResult, &p.NameOfSelectedInputControl,
        &p.ValueOfCurrentEditControl, &p.ValueWhenLeavingEditControl};
    for (int i = 0; i < 6; ++i)
        *flags[i] = SpeechChecks[i]->isChecked();
    p.Speaker = VoiceCB->currentText();
    p.Volume = VolumeSE->value();
    p.Pitch = PitchSE->value();
    p.Speed = SpeedSE->value();
    settings->save();
    const bool on = SpeechChecks[0]->isChecked() && VoiceCB->count() > 0;
    for (int i = 1; i < 6; ++i)
        SpeechChecks[i]->setEnabled(on);
    for (QWidget *w : std::initializer_list<QWidget *> {VoiceCB, VolumeSE, PitchSE, SpeedSE})
        w->setEnabled(on);
}

void TEinstellungenFormular::play()
{
    if (!playTonSBenabled)
        return;
    QuiroActionClass *action = GetQuiroActionClass();
    Settings *settings = GetQuiroSettings();
    if (!action || !settings)
        return;
    const bool former = action->DoBeepMouseDownAllowed;
    action->DoBeepMouseDownAllowed = false;
    if (action->NrOfWavFiles() == 0)
        settings->setTastenTonAn(false);
    else
        action->DoBeepEx(MBeepType::beepButton, {}, {}, action->GetWaveFile(settings->lTastenTon));
    action->DoBeepMouseDownAllowed = former;
}

void TEinstellungenFormular::editStructureTypes()
{
    const QuiroActionClass *action = GetQuiroActionClass();
    if (!action)
        return;
    // Before the dialog: the types file into its definition; after it: the
    // definition back into the file. Without a readable file nothing is
    // written, so a broken file is never replaced by an empty one; nor is
    // it replaced by a definition that loaded nothing.
    const QString typesFile = action->getTypesFilename();
    std::unique_ptr<MStructureDef> definition;
    if (!action->LoadProjectStructureTypes(typesFile, definition, TypesNameFileName, TypesNameFileVersion)
        || !definition)
        return;
    TStrukturDefinitionanpassenForm dialog(this);
    dialog.preExecute = [&](QObject *) {
        if (MStructureDef *working = dialog.getStructureDef())
            working->AssignUserTypesRecursiv(definition.get());
    };
    dialog.pastExecute = [&](QObject *) {
        const MStructureDef *working = dialog.getStructureDef();
        if (!working || working->Count() == 0)
            return;
        try {
            action->SaveProjectStructureTypes(typesFile, *working, TypesNameFileName, TypesNameFileVersion);
        } catch (const std::exception &) {
            // As every settings write: without write rights it fails silently.
        }
    };
    dialog.Execute(false, true, true, true);
    dialog.pastExecute = nullptr;
}

int TEinstellungenFormular::typeIndex() const
{
    const QString name = MStructureDef::String2Typename(StrukturebeneCB->currentText());
    if (name.isEmpty())
        return -1;
    const int index = static_cast<int>(MStructureDef::Typename2ProjectStructureElemType(name));
    return index >= 0 && index < Settings::StructureTypeCount ? index : -1;
}

void TEinstellungenFormular::refreshTypes()
{
    KnotentypenLB->clear();
    const Settings *settings = GetQuiroSettings();
    const int index = typeIndex();
    if (settings && index >= 0)
        KnotentypenLB->addItems(settings->StructureTypes[index]);
}
