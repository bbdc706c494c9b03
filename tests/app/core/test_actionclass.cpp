#include "app/core/ExceptionClass.h"
#include "app/core/QuiroActionClass.h"
#include "app/core/QuiroFrontendClass.h"
#include "app/core/Settings.h"
#include "app/core/ShellPaths.h"
#include "app/core/SoundOutput.h"
#include "helpers/ShellTreeTest.h"

#include "project/tree/StructureDef.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class ActionClassTest : public ShellTreeTest
{
protected:
    void SetUp() override
    {
        ShellTreeTest::SetUp();
        action = CreateQuiroActionClass();
        settings = CreateQuiroSettings();
        action->setSoundPlayer([this](const QString &file) { played.append(file); });
    }
    void TearDown() override
    {
        FreeQuiroSettings();
        FreeQuiroActionClass();
        ShellTreeTest::TearDown();
    }
    QuiroActionClass *action = nullptr;
    Settings *settings = nullptr;
    QStringList played; // "" for the default beep
};

} // namespace

TEST_F(ActionClassTest, RunStateStartsRunningWithRights)
{
    EXPECT_TRUE(action->enoughRights());
    EXPECT_FALSE(action->isProgramEnding());
    EXPECT_FALSE(action->isInitialized());
    settings->lZielSystem = 2;
    QuiroFrontendClass *frontend = CreateQuiroFrontend();
    QLabel label;
    frontend->LabelList.append(&label);
    action->ProgramStarted();
    EXPECT_EQ(action->ZielSystem(), 2);
    // The front end formatted what was registered.
    EXPECT_EQ(label.palette().color(label.foregroundRole()), QColor(0x00, 0x37, 0x7B));
    EXPECT_EQ(label.font().pointSize(), 10);
    FreeQuiroFrontend();
    action->ProgramEndBegin();
    EXPECT_TRUE(action->isProgramEnding());
    SetLanguageCode(QStringLiteral("HRV"));
    EXPECT_EQ(action->getLanguage(true), QStringLiteral("hrv"));
    EXPECT_EQ(action->getLanguage(false), QStringLiteral("HRV"));
}

TEST(FrontendTest, FormattedControlsStillLookDisabled)
{
    QuiroFrontendClass frontend;
    QToolButton command;
    QPushButton control;
    QLabel label;
    frontend.CommandButtonsList.append(&command);
    frontend.ControlButtonsList.append(&control);
    frontend.LabelList.append(&label);
    frontend.formatControls();
    const QColor blue(0x00, 0x37, 0x7B);
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *> {&command, &control}) {
        const QColor grey = QApplication::palette(button).color(QPalette::Disabled, QPalette::ButtonText);
        ASSERT_NE(grey, blue);
        EXPECT_EQ(button->palette().color(QPalette::Active, QPalette::ButtonText), blue);
        EXPECT_EQ(button->palette().color(QPalette::Disabled, QPalette::ButtonText), grey);
    }
    EXPECT_EQ(label.palette().color(QPalette::Active, label.foregroundRole()), blue);
    EXPECT_NE(label.palette().color(QPalette::Disabled, label.foregroundRole()), blue);
}

TEST_F(ActionClassTest, KeyClicksPlayTheChosenSoundOrTheDefaultBeep)
{
    write(QStringLiteral("program/data/sound/a.wav"));
    write(QStringLiteral("program/data/sound/b.wav"));
    write(QStringLiteral("program/data/sound/deeper/c.wav"));
    write(QStringLiteral("program/data/sound/readme.txt"));
    EXPECT_EQ(action->NrOfWavFiles(), 3);
    // The files of a folder before those of its sub-folders.
    EXPECT_EQ(action->GetWaveFile(2), program() + "data/sound/deeper/c.wav");
    EXPECT_EQ(action->GetWaveFile(-1), QString());
    EXPECT_EQ(action->GetWaveFile(3), QString());

    struct Case
    {
        bool on;
        bool allowed;
        int number;
        QStringList expected;
    };
    const Case cases[] = {
        {true, true, 1, {program() + "data/sound/b.wav"}},
        {true, true, 3, {QString()}},
        {true, true, -2, {QString()}},
        {false, true, 1, {}},
        {true, false, 1, {}},
    };
    for (const Case &c : cases) {
        played.clear();
        settings->lTastenTonAn = c.on;
        settings->lTastenTon = c.number;
        action->DoBeepMouseDownAllowed = c.allowed;
        action->DoBeepMouseDown();
        EXPECT_EQ(played, c.expected) << c.number;
    }
}

// The default player: a delivered sound goes to the audio output when the
// machine has one; a missing file, or no output, is the beep.
TEST(SoundOutput, ASoundFilePlaysThroughAnAudioOutput)
{
    const QString click = QStringLiteral(QD_TEST_DATA_DIR "/../../data/sound/click.wav");
    ASSERT_TRUE(QFileInfo(click).isFile());
    EXPECT_FALSE(PlaySoundFile(QString()));
    EXPECT_FALSE(PlaySoundFile(click + QStringLiteral(".missing")));
    if (QMediaDevices::audioOutputs().isEmpty()) {
        EXPECT_FALSE(PlaySoundFile(click));
        GTEST_SKIP() << "no audio output on this machine";
    }
    EXPECT_TRUE(PlaySoundFile(click));
}

TEST_F(ActionClassTest, SignalSoundsComeFromTheProgramFolder)
{
    write(QStringLiteral("program/save.wav"));
    played.clear();
    action->DoBeepEx(MBeepType::beepSave, QStringLiteral("save.wav"));
    action->DoBeepEx(MBeepType::beepLaser, QStringLiteral("save.wav"), {}, {}, QStringLiteral("laser.wav"));
    action->DoBeepEx(MBeepType::beepComplete);
    EXPECT_EQ(played, (QStringList {program() + "save.wav", QString(), QString()}));
}

TEST_F(ActionClassTest, TreeObserversAreCalledInOrder)
{
    QStringList calls;
    action->registerTreeItemSelectedHandler([&](const QStringList &p) { calls << "first " + p.join('/'); });
    action->registerTreeItemSelectedHandler([&](const QStringList &p) { calls << "second " + p.join('/'); });
    action->registerTreeChangedHandler([&](QObject *, QTreeWidgetItem *) { calls << "changed"; });
    action->TreeItemSelected({"Haus", "EG"});
    action->TreeChange(nullptr, nullptr);
    EXPECT_EQ(calls, (QStringList {"first Haus/EG", "second Haus/EG", "changed"}));
}

TEST_F(ActionClassTest, TheChooserListsTheUsersConfigurationsOfTheLanguage)
{
    write(QStringLiteral("docs/Quiro/2013/projectconfigs/b.deu"), config("Wohnung", "1"));
    write(QStringLiteral("docs/Quiro/2013/projectconfigs/sub/a.deu"), config("Altbau", "1"));
    write(QStringLiteral("docs/Quiro/2013/projectconfigs/untitled.deu"), config("", "1"));
    write(QStringLiteral("docs/Quiro/2013/projectconfigs/broken.deu"), "<kvoQuiro");
    write(QStringLiteral("docs/Quiro/2013/projectconfigs/english.eng"), config("English", "1"));
    write(QStringLiteral("docs/Quiro/2013/projectconfigs/Types.deu"), config("Typen", "1"));
    write(QStringLiteral("docs/Quiro/2013/projectconfigs/StructureNames.deu"), config("Namen", "1"));

    FilenameTitlePairList list;
    QComboBox combo;
    QListWidget box;
    action->fillConfigFileTo(list, &combo, &box);
    QStringList titles;
    for (const FilenameTitlePair &pair : list)
        titles << pair.Title;
    EXPECT_EQ(titles, (QStringList {"Altbau", "Wohnung", "broken", "untitled"}));
    EXPECT_EQ(list.first().Filename, userConfigs() + "sub/a.deu");
    ASSERT_EQ(combo.count(), 5);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Bitte wählen Sie eine Konfiguration ... "));
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(box.count(), 4);
    EXPECT_EQ(box.currentRow(), 0);
    EXPECT_TRUE(QuiroActionClass::configFillingDone);
}

TEST_F(ActionClassTest, ShippedConfigurationsCanNeitherBeDeletedNorOfferedForIt)
{
    write(QStringLiteral("docs/Quiro/2013/projectconfigs/Mine.deu"), config("Meine", "1"));
    write(QStringLiteral("docs/Quiro/2013/projectconfigs/Shipped.deu"), config("Geliefert", "1"));
    write(QStringLiteral("program/data/projectconfigs/sub/SHIPPED.deu"), config("Geliefert", "1"));
    FilenameTitlePairList list = {{"Geliefert", userConfigs() + "Shipped.deu"},
        {"Meine", userConfigs() + "Mine.deu"}, {"Weg", userConfigs() + "Gone.deu"}};
    EXPECT_FALSE(action->isConfigDeleteable(list, 0));
    EXPECT_TRUE(action->isConfigDeleteable(list, 1));
    EXPECT_FALSE(action->isConfigDeleteable(list, 2));
    EXPECT_FALSE(action->isConfigDeleteable(list, 3));

    prompt_->buttons = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Yes};
    EXPECT_FALSE(action->deleteStructure(list, 0));
    EXPECT_TRUE(QFileInfo::exists(userConfigs() + "Shipped.deu"));
    EXPECT_FALSE(action->deleteStructure(list, 1));
    EXPECT_TRUE(QFileInfo::exists(userConfigs() + "Mine.deu"));
    EXPECT_TRUE(action->deleteStructure(list, 1));
    EXPECT_FALSE(QFileInfo::exists(userConfigs() + "Mine.deu"));
    EXPECT_EQ(prompt_->messages().first(),
        QStringLiteral("Wollen Sie die Konfiguration wirklich löschen?\n\r( Geliefert )"));
}

TEST_F(ActionClassTest, StructureTypesFilesRoundTrip)
{
    auto def = MStructureDef::Default(2);
    def->GetChildDef(0)->UserTypes.addName(QStringLiteral("Reihenhaus"));
    QDir().mkpath(userConfigs());
    action->SaveProjectStructureTypes(action->getTypesFilename(), *def, QStringLiteral("Typen"), 2.5);

    std::unique_ptr<MStructureDef> loaded;
    QString name;
    double version = 0;
    ASSERT_TRUE(action->LoadProjectStructureTypes(action->getTypesFilename(), loaded, name, version));
    EXPECT_EQ(name, QStringLiteral("Typen"));
    EXPECT_DOUBLE_EQ(version, 2.5);
    ASSERT_EQ(loaded->Count(), 1);
    EXPECT_EQ(loaded->GetChildDef(0)->UserTypes.indexOf(QStringLiteral("Reihenhaus"), false), 0);

    write(QStringLiteral("other.deu"), config("ohne Definitionen", "1"));
    EXPECT_FALSE(action->LoadProjectStructureTypes(path("other.deu"), loaded, name, version));
    EXPECT_FALSE(action->LoadProjectStructureTypes(path("missing.deu"), loaded, name, version));
    EXPECT_EQ(loaded->Count(), 1); // kept
}

using ExceptionTest = ShellTreeTest;

TEST_F(ExceptionTest, AnExceptionAsksWhetherTheProgramCloses)
{
    int closed = 0;
    MExceptionClass handler([&] { ++closed; });
    prompt_->buttons = {QMessageBox::No, QMessageBox::Yes};
    const auto throwing = []() -> bool { throw std::runtime_error("Zugriff verweigert"); };
    EXPECT_FALSE(handler.guard(nullptr, throwing));
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(handler.guard(nullptr, throwing));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(
        prompt_->messages(), QStringList(2, QStringLiteral("Zugriff verweigert\nAnwendung schließen?")));
    EXPECT_EQ(prompt_->asked.first().icon, MPromptIcon::Error);
    // Work that does not throw passes its answer through and asks nothing.
    EXPECT_TRUE(handler.guard(nullptr, [] { return true; }));
    EXPECT_EQ(prompt_->asked.size(), 2);
}
