#include "engine/control/forms/SettingsForm.h"

#include "common/files/ProgramFolders.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/controller/LogicalControlClass.h"
#include "engine/files/Settings.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

using CommonStructs::KZahlenTyp;
using CommonStructs::MEinheit;
using CommonStructs::MRundung;

namespace {

struct RecordingFrontEnd : twFrontEndClass
{
    int captureRange = -1;
    QStringList groupNames;
    int renders = 0;
    void setCaptureRange(int value) override { captureRange = value; }
    void setGroupNames(const QStringList &names) override { groupNames = names; }
    void RenderNew() override { ++renders; }
};

struct RecordingControl : LogicalControlClass
{
    int resets = 0;
    void Reset(int NrofCall, bool full) override
    {
        if (NrofCall == 1 && !full)
            ++resets;
    }
};

class SettingsFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(dir.filePath("bin"));
        settings = CreateSettings();
        settings->Load();
        settings->SetCurrUnit(KZahlenTyp::ztLaenge, MEinheit::cm);
        settings->SetCurrRounding(KZahlenTyp::ztLaenge, MRundung::rd01);
        settings->oEnergyTypeGroup.oWalls.Add("AW1", "Außenwand");
        settings->oEnergyTypeGroup.oWalls.Add("IW1", "Innenwand");
        settings->oEnergyTypeGroup.oRoofs.Add("DA1", "Dach");
        frontEnd = static_cast<RecordingFrontEnd *>(InstallFrontEnd(std::make_unique<RecordingFrontEnd>()));
        control
            = static_cast<RecordingControl *>(InstallLogicalControl(std::make_unique<RecordingControl>()));
        form = std::make_unique<TSettingsForm>();
    }
    void TearDown() override
    {
        form.reset();
        FreeLogicalControl();
        FreeFrontEnd();
        FreeSettings();
    }

    template <typename W>
    W *child(const char *name) const
    {
        W *widget = form->findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QComboBox *box(const char *name) const { return child<QComboBox>(name); }
    static QStringList items(const QComboBox *b)
    {
        QStringList texts;
        for (int i = 0; i < b->count(); ++i)
            texts.append(b->itemText(i));
        return texts;
    }
    // Runs the dialog; inside, the script acts, then the dialog ends with
    // the result.
    bool run(const std::function<void()> &script, int result)
    {
        prompt->onDialog = [&](QDialog &) { script(); };
        prompt->dialogResults = {result};
        return form->Execute();
    }
    void select(const char *name, const QString &text) const
    {
        QComboBox *b = box(name);
        const int i = b->findText(text);
        ASSERT_GE(i, 0) << name << " " << text.toStdString();
        b->setCurrentIndex(i);
    }
    QString settingsFile() const { return GetCommonDataFolder(true) + "VistraneSettings.xml"; }

    QTemporaryDir dir;
    const EnvGuard program_ {"QD_PROGRAM_DIR", dir.filePath("bin")};
    const EnvGuard commonData_ {"QD_COMMON_APPDATA_DIR", dir.filePath("alle")};
    ScriptedPromptGuard prompt;
    twSettings *settings = nullptr;
    RecordingFrontEnd *frontEnd = nullptr;
    RecordingControl *control = nullptr;
    std::unique_ptr<TSettingsForm> form;
};

} // namespace

TEST_F(SettingsFormTest, EveryPageShownAndPictured)
{
    form->fillFromSettings();
    form->setApplyBtnEnabled(false); // as Execute opens it
    EXPECT_EQ(form->windowTitle(), " vxEinstellungen");
    auto *tree = child<QTreeWidget>("TV");
    auto *pages = child<QStackedWidget>("PC");
    auto *tabs = child<QTabWidget>("AllgemeinPC");
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    const char *shots[] = {"settings_darstellung", "settings_huellflaeche"};
    tree->setCurrentItem(tree->topLevelItem(0));
    EXPECT_EQ(tabs->tabText(1), "Konstruktion && Programm");
    EXPECT_TRUE(SaveTestShot(*form, "settings_allgemein_einheiten"));
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(SaveTestShot(*form, "settings_allgemein_konstruktion"));
    for (int i = 1; i < 3; ++i) {
        tree->setCurrentItem(tree->topLevelItem(i));
        EXPECT_EQ(pages->currentIndex(), i);
        EXPECT_TRUE(SaveTestShot(*form, shots[i - 1]));
    }
    EXPECT_EQ(tree->topLevelItem(2)->text(0), QString::fromUtf8("Hüllfläche"));
}

TEST_F(SettingsFormTest, OkWithoutAChangeKeepsApplyDisabledAndSaves)
{
    settings->SetCurrUnit(KZahlenTyp::ztFlaeche, MEinheit::dm); // shown by no entry
    bool applyEver = false;
    const bool ok = run(
        [&] {
            applyEver |= form->getApplyBtnEnabled();
            form->checkApply();
            applyEver |= form->getApplyBtnEnabled();
            // A change and its undoing.
            child<QSpinBox>("CaptureRangeSE")->setValue(9);
            EXPECT_TRUE(form->getApplyBtnEnabled());
            child<QSpinBox>("CaptureRangeSE")->setValue(6);
            applyEver |= form->getApplyBtnEnabled();
        },
        QDialog::Accepted);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(applyEver);
    EXPECT_TRUE(QFileInfo::exists(settingsFile()));
    EXPECT_EQ(control->resets, 1);
    EXPECT_EQ(frontEnd->captureRange, 6);
    EXPECT_EQ(frontEnd->groupNames.size(), 8);
    // The unit no entry shows survives OK.
    EXPECT_EQ(settings->GetCurrUnit(KZahlenTyp::ztFlaeche), MEinheit::dm);
}

TEST_F(SettingsFormTest, CancelAfterApplyTakesBackUnitsRoundingsAndEnergyTypesOnly)
{
    const bool ok = run(
        [&] {
            select("LaengenCB", "mm");
            select("RdLaengeCB", "1/2");
            select("FlaechenCB", QString::fromUtf8("cm²"));
            select("RdFlaecheCB", "ganze");
            child<QSpinBox>("CaptureRangeSE")->setValue(12);
            child<QLineEdit>("EBTypeEdit")->setText("AW2");
            child<QLineEdit>("EBDescEdit")->setText("neu");
            child<QPushButton>("AddBtn")->click();
            EXPECT_TRUE(form->getApplyBtnEnabled());
            child<QPushButton>("ApplyBtn")->click();
            EXPECT_FALSE(form->getApplyBtnEnabled()) << "applied: nothing differs any more";
            EXPECT_EQ(settings->GetCurrUnit(KZahlenTyp::ztLaenge), MEinheit::mm);
            EXPECT_EQ(settings->GetCurrUnit(KZahlenTyp::ztAuswertungFlaeche), MEinheit::cm);
            EXPECT_EQ(settings->oEnergyTypeGroup.oWalls.Count(), 3);
        },
        QDialog::Rejected);
    EXPECT_FALSE(ok);
    EXPECT_EQ(settings->GetCurrUnit(KZahlenTyp::ztLaenge), MEinheit::cm);
    EXPECT_EQ(settings->GetCurrRounding(KZahlenTyp::ztLaenge), MRundung::rd01);
    EXPECT_EQ(settings->GetCurrUnit(KZahlenTyp::ztFlaeche), MEinheit::m);
    EXPECT_EQ(settings->GetCurrRounding(KZahlenTyp::ztFlaeche), MRundung::rd001);
    // The evaluation area follows the restored area again.
    EXPECT_EQ(settings->GetCurrUnit(KZahlenTyp::ztAuswertungFlaeche), MEinheit::m);
    EXPECT_EQ(settings->GetCurrRounding(KZahlenTyp::ztAuswertungFlaeche), MRundung::rd001);
    EXPECT_EQ(settings->oEnergyTypeGroup.oWalls.Count(), 2);
    // Other applied values stay, and were saved.
    EXPECT_EQ(settings->lglobalProgramSettings.CaptureRange, 12);
    twSettings saved;
    ASSERT_TRUE(saved.Load(settingsFile()));
    EXPECT_EQ(saved.lglobalProgramSettings.CaptureRange, 12);
}

TEST_F(SettingsFormTest, PresetsWriteTheirUnitsAndRoundings)
{
    struct Case
    {
        const char *what;
        bool british, imperial, details;
        QStringList units, roundings;
        MEinheit length, evaluation;
        MRundung lengthRounding, areaRounding;
    } cases[] = {
        {"details metric", false, false, true, {"mm", "cm²", "cm³", "cm"}, {"1/2", "1/10", "1/2", "1/10"},
            MEinheit::mm, MEinheit::cm, MRundung::rd05, MRundung::rd01},
        {"details British", true, true, true, {"in", "sq in", "cu in", "in"},
            {"1/200", "1/10", "1/10", "1/100"}, MEinheit::inch, MEinheit::inch, MRundung::rd0005,
            MRundung::rd01},
        {"plan metric", false, false, false, {"cm", "m²", "m³", "m"}, {"1/2", "1/100", "1/100", "1/100"},
            MEinheit::cm, MEinheit::m, MRundung::rd05, MRundung::rd001},
        {"plan British", true, false, false, {"ft", "sq ft", "cu ft", "ft"},
            {"1/100", "1/10", "1/10", "1/100"}, MEinheit::foot, MEinheit::foot, MRundung::rd001,
            MRundung::rd01},
        {"plan imperial", true, true, false, {"ft / in", "sq ft", "cu ft", "ft / in"},
            {"1/8", "1/10", "1/10", "1/8"}, MEinheit::imperial, MEinheit::imperial, MRundung::rd1_8,
            MRundung::rd01},
    };
    for (const Case &c : cases) {
        form->fillFromSettings();
        child<QRadioButton>(c.british ? "BritischRB" : "MetrischRB")->setChecked(true);
        child<QCheckBox>("ImperialCB")->setChecked(c.imperial);
        child<QPushButton>(c.details ? "StdDetailsBtn" : "StdPlanBtn")->click();
        const QStringList units = {box("LaengenCB")->currentText(), box("FlaechenCB")->currentText(),
            box("VolumenCB")->currentText(), box("AuswertungCB")->currentText()};
        const QStringList roundings = {box("RdLaengeCB")->currentText(), box("RdFlaecheCB")->currentText(),
            box("RDVolumenCB")->currentText(), box("RdAuswertungCB")->currentText()};
        QStringList expectedUnits;
        for (const QString &u : c.units)
            expectedUnits.append(QString::fromUtf8(u.toUtf8()));
        EXPECT_EQ(units, expectedUnits) << c.what;
        EXPECT_EQ(roundings, c.roundings) << c.what;
        twSettings target;
        form->writeInto(target);
        EXPECT_EQ(target.GetCurrUnit(KZahlenTyp::ztLaenge), c.length) << c.what;
        EXPECT_EQ(target.GetCurrUnit(KZahlenTyp::ztAuswertungLaenge), c.evaluation) << c.what;
        EXPECT_EQ(target.GetCurrRounding(KZahlenTyp::ztLaenge), c.lengthRounding) << c.what;
        EXPECT_EQ(target.GetCurrRounding(KZahlenTyp::ztFlaeche), c.areaRounding) << c.what;
    }
    // Switching the system keeps the list positions: centimetres become feet.
    form->fillFromSettings();
    child<QRadioButton>("BritischRB")->setChecked(true);
    EXPECT_EQ(box("LaengenCB")->currentText(), "ft");
    EXPECT_EQ(box("FlaechenCB")->currentText(), "sq yd");
    EXPECT_TRUE(child<QCheckBox>("ImperialCB")->isEnabled());
    child<QRadioButton>("MetrischRB")->setChecked(true);
    EXPECT_EQ(box("LaengenCB")->currentText(), "cm");
    EXPECT_FALSE(child<QCheckBox>("ImperialCB")->isEnabled());
}

TEST_F(SettingsFormTest, QualityRowsWriteModeFactorAndFilter)
{
    struct Case
    {
        int mode, factor, filter;
    } cases[] = {{1, 1, 0}, {2, 1, 4}, {3, 1, 4}, {4, 2, 4}};
    form->fillFromSettings();
    const char *names[] = {"DisplayMode1CB", "DisplayMode2CB", "DisplayMode3CB", "DisplayMode4CB"};
    for (const Case &c : cases) {
        child<QRadioButton>(names[c.mode - 1])->setChecked(true);
        twSettings target;
        form->writeInto(target);
        EXPECT_EQ(target.LDisplaySettings.DisplayMode, c.mode);
        EXPECT_EQ(target.lglobalProgramSettings.VisualControlSettings.ColorationResolutionFactor, c.factor);
        EXPECT_EQ(target.lglobalProgramSettings.VisualControlSettings.TextureResampleFilter, c.filter);
        EXPECT_TRUE(child<QPlainTextEdit>("DisplayModeMemo")
                        ->toPlainText()
                        .contains(QStringLiteral("%1%").arg(QList<int> {100, 110, 300, 770}[c.mode - 1])));
    }
    // A stored mode 0 checks nothing and writes mode 1.
    settings->LDisplaySettings.DisplayMode = 0;
    form->fillFromSettings();
    for (const char *name : names)
        EXPECT_FALSE(child<QRadioButton>(name)->isChecked()) << name;
    twSettings target;
    form->writeInto(target);
    EXPECT_EQ(target.LDisplaySettings.DisplayMode, 1);
}

TEST_F(SettingsFormTest, PrecisionCursorLimitListAndTexts)
{
    struct Case
    {
        int stored;
        int count;
        int at; // where the stored limit stands
    } cases[] = {{250, 11, 2}, {300, 10, 2}, {1500, 11, 10}};
    for (const Case &c : cases) {
        settings->lglobalProgramSettings.vxConstructionHelpSettings.PrecisionCursorZoomLimit = c.stored;
        form->fillFromSettings();
        QComboBox *limit = box("PrecisionCursorLimitCB");
        EXPECT_EQ(limit->count(), c.count) << c.stored;
        EXPECT_EQ(limit->itemText(c.at), QString::number(c.stored));
        EXPECT_EQ(limit->currentText(), QString::number(c.stored));
    }
    settings->lglobalProgramSettings.vxConstructionHelpSettings.PrecisionCursorZoomLimit = 250;
    form->fillFromSettings();
    EXPECT_EQ(items(box("PrecisionCursorLimitCB")).mid(0, 4), (QStringList {"100", "200", "250", "300"}));
    box("PrecisionCursorLimitCB")->setCurrentText("abc");
    twSettings target;
    target.lglobalProgramSettings.vxConstructionHelpSettings.PrecisionCursorZoomLimit = 250;
    form->writeInto(target);
    EXPECT_EQ(target.lglobalProgramSettings.vxConstructionHelpSettings.PrecisionCursorZoomLimit, 250);

    // The lens correction size: -1 unchecked; the compass division by "comt".
    settings->lglobalProgramSettings.ObjectiveCorrPictureSize = -1;
    settings->setTemporaryInformationValue("comt", "16");
    form->fillFromSettings();
    EXPECT_FALSE(child<QCheckBox>("verkleinerteObjektivkorrekturCB")->isChecked());
    EXPECT_FALSE(child<QSpinBox>("verkleinerteObjektivkorrekturSE")->isEnabled());
    EXPECT_EQ(box("KompassunterteilungCB")->currentText(), "16 - fach");
    child<QCheckBox>("verkleinerteObjektivkorrekturCB")->setChecked(true);
    child<QSpinBox>("verkleinerteObjektivkorrekturSE")->setValue(512);
    box("KompassunterteilungCB")->setCurrentIndex(0);
    form->writeInto(target);
    EXPECT_EQ(target.lglobalProgramSettings.ObjectiveCorrPictureSize, 512);
    EXPECT_EQ(target.getTemporaryInformationValue("comt"), "4");
}

TEST_F(SettingsFormTest, EnergyTypesAddRefuseEqualsAndKeepTheLastOne)
{
    form->fillFromSettings();
    auto *list = child<QTreeWidget>("EBLV");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_EQ(child<QLineEdit>("EBTypeEdit")->text(), "IW1");
    child<QPushButton>("AddBtn")->click(); // equal to one it holds
    EXPECT_EQ(settings->oEnergyTypeGroup.oWalls.Count(), 2);
    list->setCurrentItem(list->topLevelItem(0));
    child<QPushButton>("RemoveBtn")->click();
    EXPECT_EQ(settings->oEnergyTypeGroup.oWalls.Count(), 1);
    EXPECT_EQ(settings->oEnergyTypeGroup.oWalls.GetItem(0).sName, "IW1");
    list->setCurrentItem(list->topLevelItem(0));
    child<QPushButton>("RemoveBtn")->click();
    EXPECT_EQ(settings->oEnergyTypeGroup.oWalls.Count(), 1) << "the last type stays";

    select("EBTypeCB", QString::fromUtf8("Dächer"));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), "Dach");
}

TEST_F(SettingsFormTest, EscapeCancels)
{
    form->fillFromSettings();
    form->show();
    QApplication::processEvents();
    QComboBox *focus = box("LaengenCB");
    focus->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(focus, &press);
    QApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
}
