#include "../core/helpers/ShellTreeTest.h"
#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "app/core/ProgramVersion.h"
#include "app/core/QuiroActionClass.h"
#include "app/core/Settings.h"
#include "app/core/ShellPaths.h"
#include "app/core/UpdateThreads.h"
#include "app/shell/Hauptform.h"
#include "app/shell/QuiroProgram.h"
#include "support/TestShots.h"

#include "common/xml/XmlArchive.h"

#include <QLabel>
#include <QLockFile>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

const QString kAlreadyRunning = QStringLiteral("Dieses Programm wurde schon einmal auf Ihrem Rechner "
                                               "gestartet\nund kann kein zweites Mal gestartet werden!");

class StartupTest : public ShellTreeTest
{
protected:
    // The names of the top-level children of Settings.xml, in file order.
    QStringList settingsChildren() const
    {
        bool opened = false;
        stXMLarchive::MXmlArchive xml = stXMLarchive::MXmlArchive::OpenFile(settingsFile(), opened);
        QStringList names;
        if (!opened || !xml.readElemOpen(u"Settings"))
            return names;
        for (pugi::xml_node child : xml.GetCurrNode().children())
            names.append(QString::fromUtf8(child.name()));
        return names;
    }
    QString settingsText(const char *element) const
    {
        bool opened = false;
        stXMLarchive::MXmlArchive xml = stXMLarchive::MXmlArchive::OpenFile(settingsFile(), opened);
        if (!opened || !xml.readElemOpen(u"Settings"))
            return QStringLiteral("<no file>");
        return QString::fromUtf8(xml.GetCurrNode().child(element).text().get());
    }
};

} // namespace

TEST_F(StartupTest, FirstStartWritesSettingsAndCopiesTheShippedData)
{
    write(QStringLiteral("program/allPluginsManifest.deu"), "<PlugIns></PlugIns>");
    write(QStringLiteral("program/data/examples/Musterhaus.mdb"), "shipped house");
    write(QStringLiteral("program/data/examples/more/Altbau.mdb"), "shipped old");
    write(QStringLiteral("docs/Quiro/2013/Musterhaus.mdb"), "the user's own");
    write(QStringLiteral("program/data/projectconfigs/Wohnung.deu"), config("Wohnung", "1.00"));
    write(QStringLiteral("program/data/projectconfigs/sub/Buero.deu"), config("Büro", "1.00"));
    write(QStringLiteral("program/data/projectconfigs/StructureNames.deu"), "names");
    write(QStringLiteral("program/data/projectconfigs/structurenames.eng"), "names");

    MQuiroProgram program;
    ASSERT_EQ(program.startUp(), 0);

    const QStringList expected = {"DatabaseProjectPath", "CameraPath", "HDDPath", "CardSlotPath",
        "IndividualPath", "USBPath", "DropBoxPath", "kopierteBilderLoeschen", "BildabgleichZeitspanne", "b1",
        "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "b10", "DestSyst", "StandFilt", "ttonanaus", "tton",
        "structuretypes", "SpeechEngineParameters"};
    EXPECT_EQ(settingsChildren(), expected);
    EXPECT_EQ(settingsText("DatabaseProjectPath"), projectFolder());
    EXPECT_EQ(GetDataAquisition()->getDB().ProjectPath(), projectFolder());

    // Examples flat, never over the user's file.
    EXPECT_EQ(read(projectFolder() + "Musterhaus.mdb"), "the user's own");
    EXPECT_EQ(read(projectFolder() + "Altbau.mdb"), "shipped old");
    // Configurations flat, without the structure names.
    EXPECT_EQ(read(userConfigs() + "Wohnung.deu"), config("Wohnung", "1.00"));
    EXPECT_EQ(read(userConfigs() + "Buero.deu"), config("Büro", "1.00"));
    EXPECT_FALSE(QFileInfo::exists(userConfigs() + "StructureNames.deu"));
    EXPECT_FALSE(QFileInfo::exists(userConfigs() + "structurenames.eng"));
    EXPECT_EQ(read(dataFolder() + "PlugIns/allPluginsManifest.deu"), "<PlugIns></PlugIns>");
}

TEST_F(StartupTest, OnlyAGreaterShippedVersionReplacesTheUsersConfiguration)
{
    struct Case
    {
        const char *file;
        const char *shipped;
        const char *user;
        bool replaced;
    };
    const Case cases[] = {
        {"Greater.deu", "2.00", "1.50", true},
        {"Equal.deu", "1.50", "1,50", false},
        {"Smaller.deu", "1.00", "1.50", false},
        {"Comma.deu", "2,25", "2.20", true},
        {"StructureNames.deu", "9.00", "1.00", false},
    };
    for (const Case &c : cases) {
        write(QStringLiteral("program/data/projectconfigs/") + c.file, config(c.file, c.shipped));
        write(QStringLiteral("docs/Quiro/2013/projectconfigs/") + c.file, config(c.file, c.user));
    }
    MQuiroProgram program;
    ASSERT_EQ(program.startUp(), 0);
    for (const Case &c : cases) {
        const QByteArray expected = config(c.file, c.replaced ? c.shipped : c.user);
        EXPECT_EQ(read(userConfigs() + c.file), expected) << c.file;
    }
}

TEST_F(StartupTest, SecondStartIsRefusedAndTouchesNothing)
{
    MQuiroProgram first;
    ASSERT_EQ(first.startUp(), 0);
    prompt_->asked.clear();
    const auto before = snapshot();

    MQuiroProgram second;
    EXPECT_EQ(second.startUp(), MQuiroProgram::ExitAlreadyRunning);
    EXPECT_EQ(prompt_->messages(), QStringList {kAlreadyRunning});
    EXPECT_EQ(prompt_->asked.first().icon, MPromptIcon::Information);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(second.forms().isEmpty());
    // The first instance keeps running.
    EXPECT_TRUE(first.isStarted());
    EXPECT_NE(GetQuiroSettings(), nullptr);
}

TEST_F(StartupTest, ALockLeftByACrashedInstanceIsTakenOver)
{
    // A lock of a process that no longer exists.
    write(QStringLiteral("appdata/Tarnwick-software/Quiro/2013/Quiro.lock"),
        "2147483600\n" + programName().toUtf8() + "\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    MQuiroProgram program;
    EXPECT_EQ(program.startUp(), 0);
    EXPECT_TRUE(prompt_->messages().isEmpty());
}

TEST_F(StartupTest, ShutDownFreesInOrderAndSavesTheSettings)
{
    MQuiroProgram program;
    ASSERT_EQ(program.startUp(), 0);
    QStringList order;
    program.onFreed = [&](const QString &name) {
        // The settings are saved while the action class still exists.
        if (name == QLatin1String("Settings")) {
            EXPECT_NE(GetQuiroActionClass(), nullptr);
        }
        order.append(name);
    };
    GetQuiroSettings()->lUSBPath = QStringLiteral("/media/stick");
    program.shutDown();

    const QStringList expected = {"MExceptionClass", "KvoTraceToolWrapper", "PlugInManager", "TDBSettings",
        "Settings", "QuiroActionClass", "MProjectManagement", "ProjectModificationClass",
        "QuiroFrontendClass", "TProjektBildstrukturFormDataAquisition", "VersionUpdaterClass"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(GetQuiroSettings(), nullptr);
    EXPECT_EQ(settingsText("USBPath"), QStringLiteral("/media/stick"));
    // The lock is free again: a new start runs.
    MQuiroProgram again;
    EXPECT_EQ(again.startUp(), 0);
}

// An update thread waiting for the update server's data is over when the
// shut-down frees what it reads.
TEST_F(StartupTest, ShutDownEndsEveryUpdateThreadFirst)
{
    MQuiroProgram program;
    ASSERT_EQ(program.startUp(), 0);
    VersionUpdaterQueryClass query(QStringLiteral("2.0"), QString(), QString(), QString(), QString());
    query.start();
    ASSERT_FALSE(query.wait(300));
    bool endedBeforeFreeing = false;
    program.onFreed = [&](const QString &name) {
        if (name == QLatin1String("MExceptionClass"))
            endedBeforeFreeing = query.isFinished();
    };
    program.shutDown();
    EXPECT_TRUE(endedBeforeFreeing);
}

TEST_F(StartupTest, WithoutWriteRightsTheSettingsFileIsNeverTouched)
{
    MQuiroProgram program;
    ASSERT_EQ(program.startUp(), 0);
    const QByteArray before = read(settingsFile());
    const QDateTime written = QFileInfo(settingsFile()).lastModified();
    GetQuiroActionClass()->notenoughRights();
    EXPECT_EQ(prompt_->messages(),
        QStringList {QStringLiteral("Das Programm wird mit eingeschränkter Funktionalität ausgeführt.")});
    GetQuiroSettings()->setUSBPath(QStringLiteral("/media/stick"));
    program.shutDown();
    EXPECT_EQ(read(settingsFile()), before);
    EXPECT_EQ(QFileInfo(settingsFile()).lastModified(), written);
}

TEST_F(StartupTest, AStoredProjectFolderIsKept)
{
    write(QStringLiteral("appdata/Tarnwick-software/Quiro/2013/Settings.xml"),
        "<Settings><DatabaseProjectPath><![CDATA[" + path("elsewhere/").toUtf8()
            + "]]></DatabaseProjectPath></Settings>");
    write(QStringLiteral("program/data/examples/Musterhaus.mdb"), "shipped house");
    MQuiroProgram program;
    ASSERT_EQ(program.startUp(), 0);
    EXPECT_EQ(GetProjectFolder(true), path("elsewhere/"));
    EXPECT_EQ(read(path("elsewhere/Musterhaus.mdb")), "shipped house");
    EXPECT_FALSE(QFileInfo::exists(projectFolder() + "Musterhaus.mdb"));
}

TEST_F(StartupTest, TheLanguageFollowsTheLanguageFilesBesideTheProgram)
{
    struct Case
    {
        QStringList files;
        const char *language;
    };
    const Case cases[] = {
        {{".deu", ".eng"}, "DEU"},
        {{".eng"}, "ENG"},
        {{".fra", ".rus"}, "FRA"},
        {{}, "DEU"},
    };
    for (const Case &c : cases) {
        QDir(program()).removeRecursively();
        QDir().mkpath(program());
        for (const QString &extension : c.files)
            write(QStringLiteral("program/") + programName() + extension, "not a translation");
        SetLanguageCode(QStringLiteral("DEU"));
        prompt_->asked.clear();
        MQuiroProgram program;
        ASSERT_EQ(program.startUp(), 0);
        EXPECT_EQ(GetQuiroActionClass()->getLanguage(false), QString::fromLatin1(c.language));
        // The files here hold no translation: loading fails and says so.
        EXPECT_EQ(prompt_->messages().contains(QStringLiteral("Error loading language resources.")),
            !c.files.isEmpty());
        EXPECT_EQ(GetQuiroActionClass()->getStructureNamesFile(),
            userConfigs() + "StructureNames." + QString::fromLatin1(c.language).toLower());
    }
}

TEST_F(StartupTest, EachFormExistsOnceAndTheMainWindowShows)
{
    MQuiroProgram program;
    ASSERT_EQ(program.startUp(), 0);
    QMap<QString, int> counts;
    for (QWidget *form : program.forms())
        ++counts[QString::fromLatin1(form->metaObject()->className())];
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const int expected = it.key() == QLatin1String("TProjektBildstrukturForm") ? 2 : 1;
        EXPECT_EQ(it.value(), expected) << it.key().toStdString();
    }
    EXPECT_EQ(counts.size(), 18);
    EXPECT_EQ(program.forms().first(), program.mainWindow());

    THauptform &main = *program.mainWindow();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Quiro-Dariz"));
    main.show();
    main.FormActivate();
    EXPECT_TRUE(GetQuiroActionClass()->isInitialized());
    QStringList tabs;
    for (int i = 0; i < main.PC->count(); ++i)
        tabs.append(main.PC->tabText(i));
    EXPECT_EQ(tabs, (QStringList {"Projekte", "Einstellungen", "Updates", "Handbuch", "Info"}));
    main.PC->setCurrentIndex(3);
    EXPECT_TRUE(SaveTestShot(main, QStringLiteral("main-window-manual")));
    main.PC->setCurrentIndex(0);
    EXPECT_TRUE(SaveTestShot(main, QStringLiteral("main-window")));

    // The Info page names the build's version, which the program also gives Qt.
    const QString version = ProgramVersion();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+(\\.\\d+)+$")).match(version).hasMatch())
        << version.toStdString();
    EXPECT_EQ(main.BuildL->text(), QStringLiteral("Build: ") + version);
    EXPECT_EQ(QCoreApplication::applicationVersion(), version);
    main.PC->setCurrentIndex(main.PC->count() - 1);
    EXPECT_TRUE(SaveTestShot(main, QStringLiteral("main-window-info")));
}

TEST_F(StartupTest, TheWindowClosesFromTheProjectsPageOnly)
{
    MQuiroProgram program;
    ASSERT_EQ(program.startUp(), 0);
    THauptform &main = *program.mainWindow();
    main.show();
    main.FormActivate();
    main.PC->setCurrentIndex(2);
    EXPECT_FALSE(main.close());
    EXPECT_EQ(main.PC->currentIndex(), 0);
    EXPECT_FALSE(GetQuiroActionClass()->isProgramEnding());
    EXPECT_TRUE(main.close());
    EXPECT_TRUE(GetQuiroActionClass()->isProgramEnding());
}
