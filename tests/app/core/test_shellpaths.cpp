#include "app/core/Settings.h"
#include "app/core/ShellPaths.h"
#include "app/core/ShellUtilities.h"
#include "app/core/UpdateDownloads.h"
#include "app/core/VersionUpdater.h"
#include "app/shell/HandbuchForm.h"
#include "helpers/ShellTreeTest.h"
#include "support/RecordingRunner.h"
#include "support/TestShots.h"

#include "common/system/Utilities.h"

#include <QCryptographicHash>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using ShellPathsTest = ShellTreeTest;

TEST_F(ShellPathsTest, FoldersKeepTheirNamesBelowTheOverriddenRoots)
{
    EXPECT_EQ(GetProgramDataFolder(true), dataFolder());
    EXPECT_EQ(GetQuiroProgramFolder(false), path("program"));
    EXPECT_EQ(GetDefaultProjectFolder(true), projectFolder());
    EXPECT_EQ(GetUserConfigFolder(false), path("docs/Quiro/2013/projectconfigs"));
    EXPECT_EQ(GetExamplesFolder(true), program() + "data/examples/");
    EXPECT_EQ(GetSoundFolder(false), program() + "data/sound");
    EXPECT_EQ(GetPlugInsFolder(true), dataFolder() + "PlugIns/");
    EXPECT_TRUE(QFileInfo(dataFolder() + "PlugIns").isDir());
    EXPECT_EQ(GetTraceLogFile(), dataFolder() + "QuiroFrame.dbg");
    EXPECT_EQ(GetSettingsFileForReading(), program() + "Settings.xml");
    write("appdata/Tarnwick-software/Quiro/2013/Settings.xml");
    EXPECT_EQ(GetSettingsFileForReading(), settingsFile());
    SetLanguageCode(QStringLiteral("ENG"));
    EXPECT_EQ(GetManualFile(), program() + "data/help/Manual_eng.pdf");
    EXPECT_EQ(GetDropBoxManualFile(), program() + "data/help/ManualDropbox_eng.pdf");
    EXPECT_EQ(GetTypesFile(), userConfigs() + "Types.eng");
    EXPECT_EQ(GetPreDefinedStructureNamesFile(), shippedConfigs() + "StructureNames.eng");
    EXPECT_EQ(FormDesignerGUID().toString(QUuid::WithBraces).toUpper(),
        QStringLiteral("{B7F53102-7EEC-40FC-BFA9-F47A1C48E2AD}"));
}

TEST_F(ShellPathsTest, TheDropboxBesideTheDocumentsWinsOverTheSettings)
{
    EXPECT_EQ(GetDropBoxFolder(), QString());
    EXPECT_EQ(GetDropBoxProgramFolder(), QString());
    Settings *settings = CreateQuiroSettings();
    QDir().mkpath(path("chosen"));
    settings->lDropBoxPath = path("chosen");
    EXPECT_EQ(GetDropBoxFolder(), path("chosen/"));
    QDir().mkpath(path("DropBox"));
    EXPECT_EQ(GetDropBoxFolder(), path("DropBox/"));
    EXPECT_EQ(GetDropBoxProgramFolder(), path("DropBox/Quiro"));
    EXPECT_EQ(GetPublicDropBoxProgramFolder(), path("DropBox/Public/Quiro"));
    EXPECT_TRUE(QFileInfo(path("DropBox/Public/Quiro")).isDir());
    FreeQuiroSettings();
}

TEST_F(ShellPathsTest, SmallFileAndSizeTexts)
{
    EXPECT_EQ(FileNameWithSuffix(QStringLiteral("C:\\Bilder\\haus.jpg"), QStringLiteral("_klein")),
        QStringLiteral("haus_klein.jpg"));
    EXPECT_EQ(
        FileNameWithSuffix(QStringLiteral("/a/b/liste"), QStringLiteral("_2")), QStringLiteral("liste_2"));
    EXPECT_TRUE(SizeAsText(512).endsWith(QStringLiteral(" Byte")));
    EXPECT_TRUE(SizeAsText(3 * 1024 * 1024).endsWith(QStringLiteral(" MB")));
}

TEST_F(ShellPathsTest, TheProgramLanguageSetsQtTextsDatesAndNumbers)
{
    const QLocale former;
    const auto expectLanguage = [](const char *cancel, const char *date, const char *number) {
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QLatin1String(cancel));
        EXPECT_EQ(
            QLocale().toString(QDate(2026, 12, 31), QStringLiteral("d. MMMM yyyy")), QLatin1String(date));
        EXPECT_EQ(FloatToStr2(1.5), QLatin1String(number));
    };
    // Without a language file the program speaks German.
    EXPECT_EQ(ChooseLanguage(), QStringLiteral("DEU"));
    expectLanguage("Abbrechen", "31. Dezember 2026", "1,50");
    ApplyProgramLanguage(QStringLiteral("ENG"));
    expectLanguage("Cancel", "31. December 2026", "1.50");
    ApplyProgramLanguage(QStringLiteral("DEU"));
    expectLanguage("Abbrechen", "31. Dezember 2026", "1,50");
    QLocale::setDefault(former);
}

TEST_F(ShellPathsTest, FinishedDownloadsGoAndTheOthersStay)
{
    write("appdata/Tarnwick-software/Quiro/2013/downloadedSetups/setup1.done");
    write("appdata/Tarnwick-software/Quiro/2013/downloadedSetups/setup1.exe");
    write("appdata/Tarnwick-software/Quiro/2013/downloadedSetups/setup1.info");
    // A checked download stays; one that no check listed goes.
    const QString kept = write("appdata/Tarnwick-software/Quiro/2013/downloadedSetups/setup2.exe", "setup");
    ASSERT_TRUE(UpdateDownloads::record(
        kept, 5, QString::fromLatin1(QCryptographicHash::hash("setup", QCryptographicHash::Sha256).toHex())));
    write("appdata/Tarnwick-software/Quiro/2013/downloadedSetups/setup3.exe", "dropped");
    write("appdata/Tarnwick-software/Quiro/2013/PlugInUpdates/sub/p.done");
    write("appdata/Tarnwick-software/Quiro/2013/PlugInUpdates/sub/p.zip");
    write("appdata/Tarnwick-software/Quiro/2013/tempInetDir/partial.tmp");
    VersionUpdaterClass updater;
    updater.delDoneOrBrokenUpdates();
    QStringList left = snapshot().keys();
    left.removeAll(QStringLiteral("appdata/Tarnwick-software/Quiro/2013/verifiedDownloads.xml"));
    EXPECT_EQ(left,
        (QStringList {"appdata/Tarnwick-software/Quiro/2013/downloadedSetups/setup2.exe",
            "appdata/Tarnwick-software/Quiro/2013/tempInetDir/partial.tmp"}));
    updater.delTempInetPath();
    EXPECT_FALSE(QFileInfo::exists(dataFolder() + "tempInetDir/partial.tmp"));
}

TEST_F(ShellPathsTest, TheManualPageListsTheBaseAndDropboxManuals)
{
    RecordingRunnerGuard runner;
    THandbuchForm form;
    QWidget page;
    page.setLayout(new QVBoxLayout);
    form.init(&page);
    ASSERT_EQ(form.ControlsCount, 2);
    EXPECT_EQ(form.theLabels[0]->text(), QStringLiteral("Quiro-Dariz"));
    EXPECT_EQ(form.theLabels[1]->text(), QStringLiteral("Handbuch Dropbox"));
    EXPECT_EQ(form.theButtons[1]->geometry(), QRect(250, 82, 150, 30));
    form.checkStatus();
    EXPECT_EQ(form.ControlsCount, 2);
    form.theButtons[0]->click();
    form.theButtons[1]->click();
    ASSERT_EQ(runner->calls.size(), 2);
    EXPECT_EQ(runner->calls[0].program, QUrl::fromLocalFile(GetManualFile()).toString());
    EXPECT_EQ(runner->calls[1].program, QUrl::fromLocalFile(GetDropBoxManualFile()).toString());
    page.resize(500, 200);
    EXPECT_TRUE(SaveTestShot(page, QStringLiteral("manual-page")));
}
