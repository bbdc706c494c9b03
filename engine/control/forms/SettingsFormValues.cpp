// The settings dialog's values: filling from the settings, writing back,
// the unit systems and presets, display quality and energy types.

#include "engine/control/forms/SettingsForm.h"

#include "common/files/ProgramFolders.h"
#include "common/system/Prompt.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/controller/LogicalControlClass.h"
#include "engine/files/Settings.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ProjectManagement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

using CommonStructs::KZahlenTyp;
using CommonStructs::MEinheit;
using CommonStructs::MRundung;

namespace {

// The four unit boxes' number types, in the order length, area, volume,
// evaluation length.
constexpr KZahlenTyp kTypes[4]
    = {KZahlenTyp::ztLaenge, KZahlenTyp::ztFlaeche, KZahlenTyp::ztVolumen, KZahlenTyp::ztAuswertungLaenge};

// The list position of a stored unit; -1 for units no list shows.
int positionOf(MEinheit unit)
{
    switch (unit) {
    case MEinheit::mm:
    case MEinheit::inch:
    case MEinheit::imperial:
        return 0;
    case MEinheit::cm:
    case MEinheit::foot:
        return 1;
    case MEinheit::m:
    case MEinheit::yard:
        return 2;
    default:
        return -1;
    }
}

bool isBritish(MEinheit unit)
{
    return int(unit) >= int(MEinheit::inch) && int(unit) <= int(MEinheit::imperial);
}

QString displayModeText(int mode)
{
    switch (mode) {
    case 1:
        return TSettingsForm::tr(
            "Standard Darstellungsqualität:  In dieser Qualitätsstufe werden die Kanten der "
            "Linien und Texte geglättet (Antialiasing). Die relative Berechnungszeit des "
            "Referenzprojektes beträgt 100%.");
    case 2:
        return TSettingsForm::tr(
            "Verbesserte Darstellungsqualität:  In dieser Qualitätsstufe werden zusätzlich die "
            "Texturen geglättet (Antialiasing). Die relative Berechnungszeit des "
            "Referenzprojektes beträgt 110%.");
    case 3:
        return TSettingsForm::tr(
            "Hohe Darstellungsqualität:  In dieser Qualitätsstufe werden zusätzlich die "
            "Flächenbegrenzungen geglättet (Antialiasing). Die relative Berechnungszeit des "
            "Referenzprojektes beträgt 300%.");
    case 4:
        return TSettingsForm::tr(
            "Höchste Darstellungsqualität:  In dieser Qualitätsstufe wird zusätzlich die "
            "Auflösung der Flächenbegrenzungen erhöht. Die relative Berechnungszeit des "
            "Referenzprojektes beträgt 770%.");
    default:
        return QString();
    }
}

void selectText(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
}

} // namespace

// ---- running ------------------------------------------------------------------

bool TSettingsForm::Execute()
{
    docheckApply = false;
    if (LogicalControlClass *control = getLogicalControl())
        control->Reset(1, false);
    twSettings *settings = GetSettings();
    if (!settings)
        return false;
    origsettings = settings->ToString();
    fillFromSettings();
    setApplyBtnEnabled(false);
    docheckApply = true;
    const bool ok = prompt().execDialog(*this) == QDialog::Accepted;
    if (ok) {
        apply();
        if (RenderBitmapsNew)
            if (twFrontEndClass *frontEnd = getFrontEnd())
                frontEnd->RenderNew();
    } else {
        restore();
    }
    docheckApply = false;
    return ok;
}

void TSettingsForm::checkApply()
{
    if (!docheckApply)
        return;
    const twSettings *live = GetSettings();
    if (!live)
        return;
    twSettings copy;
    copy.Assign(*live);
    writeInto(copy);
    setApplyBtnEnabled(copy.ToString() != origsettings);
}

void TSettingsForm::apply()
{
    twSettings *settings = GetSettings();
    if (!settings)
        return;
    const MVisualControlSettings before = settings->lglobalProgramSettings.VisualControlSettings;
    const int modeBefore = settings->LDisplaySettings.DisplayMode;
    const bool wasEnabled = getApplyBtnEnabled();
    writeInto(*settings);
    const MVisualControlSettings &after = settings->lglobalProgramSettings.VisualControlSettings;
    if (after.ColorationResolutionFactor != before.ColorationResolutionFactor
        || after.TextureResampleFilter != before.TextureResampleFilter)
        RenderBitmapsNew = true;
    if (wasEnabled && settings->LDisplaySettings.DisplayMode != modeBefore)
        bRenderViewChanged = true;
    checkApply();

    twFrontEndClass *frontEnd = getFrontEnd();
    const twProjectManagementClass *project = getProjectManagement();
    const twvxDynamicSettingsClass *dynamic = project ? project->DynamicSettings() : nullptr;
    if (frontEnd) {
        if (settings->lglobalProgramSettings.Banner && dynamic && dynamic->showBanner)
            frontEnd->showBanner();
        else
            frontEnd->hideBanner();
        frontEnd->setCaptureRange(settings->lglobalProgramSettings.CaptureRange);
        frontEnd->setGroupNames(settings->getGroupNames());
    }
    updateDisplayModeMemo();
    // The user's file in the data folder; the copy beside the program, read
    // when the user has none yet, holds the shipped defaults.
    settings->Save();
    origsettings = settings->ToString();
}

void TSettingsForm::restore()
{
    twSettings *settings = GetSettings();
    if (!settings)
        return;
    for (std::size_t i = 0; i < 4; ++i) {
        settings->SetCurrUnit(kTypes[i], origUnits[i]);
        settings->SetCurrRounding(kTypes[i], origRoundings[i]);
    }
    // The evaluation area and volume follow the restored area and volume, as
    // writing set them from the applied ones.
    settings->SetCurrUnit(KZahlenTyp::ztAuswertungFlaeche, origUnits[1]);
    settings->SetCurrUnit(KZahlenTyp::ztAuswertungVolumen, origUnits[2]);
    settings->SetCurrRounding(KZahlenTyp::ztAuswertungFlaeche, origRoundings[1]);
    settings->SetCurrRounding(KZahlenTyp::ztAuswertungVolumen, origRoundings[2]);
    if (oEnergyTypeGroup)
        settings->oEnergyTypeGroup.Assign(*oEnergyTypeGroup);
    oEnergyTypeGroup.reset();
}

// ---- filling and writing --------------------------------------------------------

void TSettingsForm::fillFromSettings()
{
    const twSettings *settings = GetSettings();
    if (!settings)
        return;
    const bool wasChecking = docheckApply;
    docheckApply = false;
    bRenderViewChanged = false;
    const MGlobalProgramSettings &g = settings->lglobalProgramSettings;

    // Construction.
    CaptureRangeSE->setValue(g.CaptureRange);
    const int objective = g.ObjectiveCorrPictureSize;
    verkleinerteObjektivkorrekturCB->setChecked(objective >= 0);
    verkleinerteObjektivkorrekturSE->setValue(objective >= 0 ? objective : 128);
    verkleinerteObjektivkorrekturSE->setEnabled(objective >= 0);
    verkleinerteObjektivkorrekturL->setEnabled(objective >= 0);
    const MvxConstructionHelpSettings &help = g.vxConstructionHelpSettings;
    PrecisionCursorEnabledCB->setChecked(help.PrecisionCursorEnabled);
    PrecisionCursorLimitCB->clear();
    QList<int> limits;
    for (int limit = 100; limit <= 1000; limit += 100)
        limits.append(limit);
    if (!limits.contains(help.PrecisionCursorZoomLimit)) {
        limits.append(help.PrecisionCursorZoomLimit);
        std::sort(limits.begin(), limits.end());
    }
    for (int limit : limits)
        PrecisionCursorLimitCB->addItem(QString::number(limit));
    PrecisionCursorLimitCB->setCurrentText(QString::number(help.PrecisionCursorZoomLimit));
    ShowDynamicvxConstructionHelplinesCB->setChecked(help.ShowDynamicvxConstructionHelplines);
    LineModeByDeductionOnCB->setChecked(g.LineModeByDeductionOn);
    BefehlswiederholCB->setChecked(g.repeatCommands);

    // Units.
    for (std::size_t i = 0; i < 4; ++i) {
        origUnits[i] = settings->GetCurrUnit(kTypes[i]);
        origRoundings[i] = settings->GetCurrRounding(kTypes[i]);
    }
    whilechanging = true;
    const MEinheit length = origUnits[0];
    const System system = length == MEinheit::imperial ? System::Imperial
        : isBritish(length)                            ? System::British
                                                       : System::Metric;
    MetrischRB->setChecked(system == System::Metric);
    BritischRB->setChecked(system != System::Metric);
    ImperialCB->setChecked(system == System::Imperial);
    ImperialCB->setEnabled(system != System::Metric);
    fillUnitLists(system);
    selectUnits({positionOf(origUnits[0]), positionOf(origUnits[1]), positionOf(origUnits[2]),
        positionOf(origUnits[3])});
    QComboBox *roundings[4] = {RdLaengeCB, RdFlaecheCB, RDVolumenCB, RdAuswertungCB};
    for (std::size_t i = 0; i < 4; ++i)
        selectRounding(roundings[i], origRoundings[i], kTypes[i]);
    whilechanging = false;
    updateUnitLabels();

    // Energy types: a copy for Cancel.
    oEnergyTypeGroup = std::make_unique<vmEnergyTypeGroupClass>(GetSettings()->oEnergyTypeGroup);
    EBTypeCB->setCurrentIndex(0);
    showEnergyList();

    // Display quality: a mode outside 1 .. 4 checks no button.
    DisplayModeGroup->setExclusive(false);
    for (QRadioButton *button : DisplayModeCB)
        button->setChecked(false);
    DisplayModeGroup->setExclusive(true);
    if (QAbstractButton *button = DisplayModeGroup->button(settings->LDisplaySettings.DisplayMode))
        button->setChecked(true);
    updateDisplayModeMemo();

    TV->setCurrentItem(TV->topLevelItem(0));
    PC->setCurrentIndex(0);
    AllgemeinPC->setCurrentIndex(0);
    const QString compass = settings->getTemporaryInformationValue(QStringLiteral("comt"));
    KompassunterteilungCB->setCurrentIndex(compass == QLatin1String("4") ? 0
            : compass == QLatin1String("16")                             ? 2
                                                                         : 1);
    bool check = false;
    try {
        check = const_cast<twSettings *>(settings)->getTemporaryInformationValueBool(
            QStringLiteral("checkDirectionNeigung"));
    } catch (const std::exception &) {
        check = false;
    }
    automatischesPruefenRichtungNeigungCB->setChecked(check);
    RenderBitmapsNew = false;
    docheckApply = wasChecking;
}

void TSettingsForm::writeInto(twSettings &settings) const
{
    MGlobalProgramSettings &g = settings.lglobalProgramSettings;
    g.CaptureRange = CaptureRangeSE->value();
    g.ObjectiveCorrPictureSize
        = verkleinerteObjektivkorrekturCB->isChecked() ? verkleinerteObjektivkorrekturSE->value() : -1;
    MvxConstructionHelpSettings &help = g.vxConstructionHelpSettings;
    help.PrecisionCursorEnabled = PrecisionCursorEnabledCB->isChecked();
    bool whole = false;
    const int limit = PrecisionCursorLimitCB->currentText().trimmed().toInt(&whole);
    // A text that is no whole number keeps the stored limit.
    if (whole)
        help.PrecisionCursorZoomLimit = limit;
    help.ShowDynamicvxConstructionHelplines = ShowDynamicvxConstructionHelplinesCB->isChecked();
    g.LineModeByDeductionOn = LineModeByDeductionOnCB->isChecked();
    g.repeatCommands = BefehlswiederholCB->isChecked();

    // Units and roundings; a box without selection keeps the stored value.
    const QComboBox *units[4] = {LaengenCB, FlaechenCB, VolumenCB, AuswertungCB};
    const QComboBox *roundings[4] = {RdLaengeCB, RdFlaecheCB, RDVolumenCB, RdAuswertungCB};
    for (std::size_t i = 0; i < 4; ++i) {
        const QComboBox *box = units[i];
        MEinheit unit = settings.GetCurrUnit(kTypes[i]);
        if (box->currentIndex() >= 0)
            unit = twUnitTrafo::Str2Unit(box->currentText());
        settings.SetCurrUnit(kTypes[i], unit);
        settings.SetCurrRounding(
            kTypes[i], roundingOf(roundings[i], kTypes[i], settings.GetCurrRounding(kTypes[i])));
    }
    if (selectedSystem() == System::Imperial) {
        settings.SetCurrUnit(KZahlenTyp::ztLaenge, MEinheit::imperial);
        settings.SetCurrUnit(KZahlenTyp::ztAuswertungLaenge, MEinheit::imperial);
    }
    // The evaluation area and volume follow the area and volume of the live
    // settings.
    if (const twSettings *live = GetSettings()) {
        settings.SetCurrUnit(KZahlenTyp::ztAuswertungFlaeche, live->GetCurrUnit(KZahlenTyp::ztFlaeche));
        settings.SetCurrUnit(KZahlenTyp::ztAuswertungVolumen, live->GetCurrUnit(KZahlenTyp::ztVolumen));
        settings.SetCurrRounding(
            KZahlenTyp::ztAuswertungFlaeche, live->GetCurrRounding(KZahlenTyp::ztFlaeche));
        settings.SetCurrRounding(
            KZahlenTyp::ztAuswertungVolumen, live->GetCurrRounding(KZahlenTyp::ztVolumen));
    }
    settings.slNames.clear();

    // Display quality; no button checked writes mode 1.
    const int mode = displayMode() == 0 ? 1 : displayMode();
    settings.LDisplaySettings.DisplayMode = mode;
    g.VisualControlSettings.ColorationResolutionFactor = mode == 4 ? 2 : 1;
    g.VisualControlSettings.TextureResampleFilter = mode == 1 ? 0 : 4;

    const int compass = KompassunterteilungCB->currentIndex();
    settings.setTemporaryInformationValue(QStringLiteral("comt"),
        compass == 0       ? QStringLiteral("4")
            : compass == 2 ? QStringLiteral("16")
                           : QStringLiteral("8"));
    settings.setTemporaryInformationValueBool(
        QStringLiteral("checkDirectionNeigung"), automatischesPruefenRichtungNeigungCB->isChecked());
}

// ---- units ----------------------------------------------------------------------

TSettingsForm::System TSettingsForm::selectedSystem() const
{
    if (MetrischRB->isChecked())
        return System::Metric;
    return ImperialCB->isChecked() ? System::Imperial : System::British;
}

void TSettingsForm::fillUnitLists(System system)
{
    const bool metric = system == System::Metric;
    const QStringList lengths = metric ? QStringList {"mm", "cm", "m"} : QStringList {"in", "ft", "yd"};
    const QStringList areas = metric
        ? QStringList {QStringLiteral("mm²"), QStringLiteral("cm²"), QStringLiteral("m²")}
        : QStringList {"sq in", "sq ft", "sq yd"};
    const QStringList volumes = metric
        ? QStringList {QStringLiteral("mm³"), QStringLiteral("cm³"), QStringLiteral("m³")}
        : QStringList {"cu in", "cu ft", "cu yd"};
    const QStringList imperial {QStringLiteral("ft / in")};
    const bool inches = system == System::Imperial;
    auto refill = [](QComboBox *box, const QStringList &items) {
        const QSignalBlocker block(box);
        box->clear();
        box->addItems(items);
    };
    refill(LaengenCB, inches ? imperial : lengths);
    refill(AuswertungCB, inches ? imperial : lengths);
    refill(FlaechenCB, areas);
    refill(VolumenCB, volumes);
    LaengenCB->setEnabled(!inches);
    AuswertungCB->setEnabled(!inches);
    refill(RdLaengeCB, inches ? rdImperial : rdNormal);
    refill(RdAuswertungCB, inches ? rdImperial : rdNormal);
    refill(RdFlaecheCB, rdNormal.mid(0, 7));
    QStringList volumeRoundings = rdNormal.mid(0, 7);
    volumeRoundings.append(QStringLiteral("1/1000"));
    refill(RDVolumenCB, volumeRoundings);
}

void TSettingsForm::selectUnits(const std::array<int, 4> &positions)
{
    QComboBox *boxes[4] = {LaengenCB, FlaechenCB, VolumenCB, AuswertungCB};
    for (std::size_t i = 0; i < 4; ++i) {
        const QSignalBlocker block(boxes[i]);
        const bool fixed = boxes[i]->count() == 1; // "ft / in"
        boxes[i]->setCurrentIndex(fixed ? 0 : positions[i] < boxes[i]->count() ? positions[i] : -1);
    }
}

// The rounding of a box's text by the box's own list: inch fractions in the
// imperial list, decimal steps in the others.
MRundung TSettingsForm::roundingOf(const QComboBox *box, KZahlenTyp type, MRundung stored) const
{
    if (box->currentIndex() < 0)
        return stored;
    const QString text = box->currentText();
    const bool inches = (box == RdLaengeCB || box == RdAuswertungCB) && selectedSystem() == System::Imperial;
    if (inches) {
        const std::pair<const char *, MRundung> fractions[]
            = {{"1/2", MRundung::rd1_2}, {"1/4", MRundung::rd1_4}, {"1/8", MRundung::rd1_8},
                {"1/16", MRundung::rd1_16}, {"1/32", MRundung::rd1_32}};
        for (const auto &[fraction, rounding] : fractions)
            if (text == QLatin1String(fraction))
                return rounding;
        return stored;
    }
    (void)type;
    // Any number type but the length reads "1/2" and "1/4" as decimal steps.
    return twUnitTrafo::_res_Str2Rounding(text, KZahlenTyp::ztFlaeche);
}

void TSettingsForm::selectRounding(QComboBox *box, MRundung rounding, KZahlenTyp type) const
{
    const QSignalBlocker block(box);
    box->setCurrentIndex(-1);
    for (int i = 0; i < box->count(); ++i) {
        box->setCurrentIndex(i);
        if (roundingOf(box, type, MRundung::rdNone) == rounding && (rounding != MRundung::rdNone))
            return;
    }
    box->setCurrentIndex(-1);
}

void TSettingsForm::selectBestRoundings()
{
    const std::pair<QComboBox *, QComboBox *> pairs[]
        = {{LaengenCB, RdLaengeCB}, {AuswertungCB, RdAuswertungCB}};
    const KZahlenTyp types[] = {KZahlenTyp::ztLaenge, KZahlenTyp::ztAuswertungLaenge};
    for (int i = 0; i < 2; ++i) {
        const MEinheit unit = twUnitTrafo::Str2Unit(pairs[i].first->currentText());
        const QString best = twUnitTrafo::Rounding2_res_Str(twUnitTrafo::GetBestRounding(types[i], unit));
        const QSignalBlocker block(pairs[i].second);
        selectText(pairs[i].second, best);
    }
}

void TSettingsForm::updateUnitLabels()
{
    LaengenL->setText(LaengenCB->currentText());
    FlaechenL->setText(FlaechenCB->currentText());
    VolumenL->setText(VolumenCB->currentText());
    AuswertungsL->setText(AuswertungCB->currentText());
}

void TSettingsForm::systemChanged()
{
    if (whilechanging)
        return;
    ImperialCB->setEnabled(BritischRB->isChecked());
    const std::array<int, 4> positions = {LaengenCB->currentIndex(), FlaechenCB->currentIndex(),
        VolumenCB->currentIndex(), AuswertungCB->currentIndex()};
    const bool wasImperial = LaengenCB->count() == 1;
    fillUnitLists(selectedSystem());
    std::array<int, 4> keep = positions;
    // Leaving "ft / in" lands on feet.
    if (wasImperial) {
        keep[0] = 1;
        keep[3] = 1;
    }
    selectUnits(keep);
    selectBestRoundings();
    updateUnitLabels();
    checkApply();
}

void TSettingsForm::applyPreset(bool details)
{
    struct Preset
    {
        std::array<int, 4> units;
        const char *roundings[4];
    };
    const bool metric = MetrischRB->isChecked();
    whilechanging = true;
    if (details && !metric)
        ImperialCB->setChecked(false);
    whilechanging = false;
    const System system = selectedSystem();
    fillUnitLists(system);
    Preset preset;
    if (details)
        preset = metric ? Preset {{0, 1, 1, 1}, {"1/2", "1/10", "1/2", "1/10"}}
                        : Preset {{0, 0, 0, 0}, {"1/200", "1/10", "1/10", "1/100"}};
    else if (metric)
        preset = Preset {{1, 2, 2, 2}, {"1/2", "1/100", "1/100", "1/100"}};
    else if (system == System::British)
        preset = Preset {{1, 1, 1, 1}, {"1/100", "1/10", "1/10", "1/100"}};
    else
        preset = Preset {{0, 1, 1, 0}, {"1/8", "1/10", "1/10", "1/8"}};
    selectUnits(preset.units);
    QComboBox *roundings[4] = {RdLaengeCB, RdFlaecheCB, RDVolumenCB, RdAuswertungCB};
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker block(roundings[i]);
        selectText(roundings[i], QString::fromLatin1(preset.roundings[i]));
    }
    updateUnitLabels();
    checkApply();
}

// ---- quality and energy types -----------------------------------------------------

int TSettingsForm::displayMode() const
{
    const int id = DisplayModeGroup->checkedId();
    return id < 0 ? 0 : id;
}

void TSettingsForm::updateDisplayModeMemo()
{
    DisplayModeMemo->setPlainText(displayModeText(displayMode()));
}

vmEnergyTypeListClass *TSettingsForm::currentEnergyList() const
{
    twSettings *settings = GetSettings();
    return settings ? settings->oEnergyTypeGroup.ComponentList(EBTypeCB->currentIndex()) : nullptr;
}

void TSettingsForm::showEnergyList()
{
    EBLV->clear();
    EBTypeEdit->clear();
    EBDescEdit->clear();
    if (const vmEnergyTypeListClass *list = currentEnergyList())
        list->Assign(EBLV);
}

void TSettingsForm::addEnergyType()
{
    vmEnergyTypeListClass *list = currentEnergyList();
    if (list && list->Add(EBTypeEdit->text(), EBDescEdit->text()))
        showEnergyList();
    checkApply();
}

void TSettingsForm::removeEnergyType()
{
    vmEnergyTypeListClass *list = currentEnergyList();
    QTreeWidgetItem *row = EBLV->currentItem();
    // The last type of a list stays.
    if (list && row && EBLV->topLevelItemCount() != 1 && list->DeleteByIndex(EBLV->indexOfTopLevelItem(row)))
        showEnergyList();
    checkApply();
}
