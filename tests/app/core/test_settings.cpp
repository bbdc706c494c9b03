#include "app/core/QuiroActionClass.h"
#include "app/core/Settings.h"
#include "app/core/ShellPaths.h"
#include "helpers/ShellTreeTest.h"

#include "common/xml/XmlArchive.h"
#include "project/tree/StructureDef.h"

#include <gtest/gtest.h>

namespace {

constexpr int kRoom = static_cast<int>(ProjectStructureElemType::room);
constexpr int kBuildingPart = static_cast<int>(ProjectStructureElemType::building_part);
constexpr int kFloor = static_cast<int>(ProjectStructureElemType::floor);

class SettingsTest : public ShellTreeTest
{
protected:
    void TearDown() override
    {
        FreeQuiroSettings();
        FreeQuiroActionClass();
        ShellTreeTest::TearDown();
    }
    void writeSettings(const QByteArray &body)
    {
        write(QStringLiteral("appdata/Tarnwick-software/Quiro/2013/Settings.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Settings>" + body + "</Settings>");
    }
};

} // namespace

TEST_F(SettingsTest, EveryFieldComesBackFromTheFile)
{
    {
        Settings s;
        s.lDatabaseProjectPath = QStringLiteral("/p/ä]]>x/");
        s.lCameraPath = QStringLiteral("/camera");
        s.lHDDPath = QStringLiteral("/hdd");
        s.lCardSlotPath = QStringLiteral("/card");
        // A leading U+FEFF is text inside the file, not a byte-order mark.
        s.lIndividualPath = QChar(0xFEFF) + QStringLiteral("/free");
        s.lUSBPath = QStringLiteral("/usb");
        s.lDropBoxPath = QStringLiteral("/dropbox/");
        s.lTastenTonAn = true;
        s.lBools[0] = true;
        s.lBools[9] = true;
        s.lkopierteBilderLoeschen = true;
        s.lTastenTon = 3;
        s.lZielSystem = 2;
        s.lStandardFilter = -4;
        s.lBildabgleichZeitspanne = 120;
        s.StructureTypes[kRoom] = QStringList {"Küche", "Bad"};
        s.StructureTypes[kBuildingPart] = QStringList {"Anbau"};
        s.SpeechEngineParameters.enabled = true;
        s.SpeechEngineParameters.Speaker = QStringLiteral("Anna");
        s.SpeechEngineParameters.Volume = 7;
        ASSERT_TRUE(s.save());
    }
    Settings loaded;
    EXPECT_EQ(loaded.lDatabaseProjectPath, QStringLiteral("/p/ä]]>x/"));
    EXPECT_EQ(loaded.lCameraPath, QStringLiteral("/camera"));
    EXPECT_EQ(loaded.lHDDPath, QStringLiteral("/hdd"));
    EXPECT_EQ(loaded.lCardSlotPath, QStringLiteral("/card"));
    EXPECT_EQ(loaded.lIndividualPath, QChar(0xFEFF) + QStringLiteral("/free"));
    EXPECT_EQ(loaded.lUSBPath, QStringLiteral("/usb"));
    EXPECT_EQ(loaded.lDropBoxPath, QStringLiteral("/dropbox/"));
    EXPECT_TRUE(loaded.lTastenTonAn);
    EXPECT_TRUE(loaded.getBool(1));
    EXPECT_FALSE(loaded.getBool(2));
    EXPECT_TRUE(loaded.getBool(10));
    EXPECT_TRUE(loaded.lkopierteBilderLoeschen);
    EXPECT_EQ(loaded.lTastenTon, 3);
    EXPECT_EQ(loaded.lZielSystem, 2);
    EXPECT_EQ(loaded.lStandardFilter, -4);
    EXPECT_EQ(loaded.lBildabgleichZeitspanne, 120);
    EXPECT_EQ(loaded.StructureTypes[kRoom], (QStringList {"Küche", "Bad"}));
    EXPECT_EQ(loaded.StructureTypes[kBuildingPart], QStringList {"Anbau"});
    EXPECT_TRUE(loaded.StructureTypes[kFloor].isEmpty());
    EXPECT_TRUE(loaded.SpeechEngineParameters.enabled);
    EXPECT_EQ(loaded.SpeechEngineParameters.Speaker, QStringLiteral("Anna"));
    EXPECT_EQ(loaded.SpeechEngineParameters.Volume, 7);
    EXPECT_EQ(loaded.SpeechEngineParameters.Pitch, 10);
}

TEST_F(SettingsTest, TypeNamesAreStoredUnderTheTypeWithoutBrackets)
{
    Settings s;
    s.StructureTypes[kRoom] = QStringList {"Küche"};
    s.StructureTypes[kBuildingPart] = QStringList {"Anbau"};
    ASSERT_TRUE(s.save());
    const QString text = MXmlArchiveBase::ReadStrFromFile(settingsFile());
    EXPECT_TRUE(text.contains(QStringLiteral("<structuretypes><building_part><item><![CDATA[Anbau]]></item>"
                                             "</building_part><room><item><![CDATA[Küche]]></item></room>"
                                             "</structuretypes>")))
        << text.toStdString();
    // An empty list writes no element.
    EXPECT_FALSE(text.contains(QStringLiteral("<floor>")));
}

TEST_F(SettingsTest, MissingValuesKeepTheDefaultsAndDuplicateTypesAreIgnored)
{
    writeSettings("<tton><![CDATA[x]]></tton><b3><![CDATA[-1]]></b3>"
                  "<structuretypes><room><item>A</item></room><room><item>B</item></room>"
                  "<floor><item>EG</item><item>OG</item></floor></structuretypes>");
    Settings s;
    EXPECT_EQ(s.lTastenTon, 0);
    EXPECT_TRUE(s.getBool(3));
    EXPECT_EQ(s.lStandardFilter, 0);
    EXPECT_TRUE(s.StructureTypes[kRoom].isEmpty());
    EXPECT_EQ(s.StructureTypes[kFloor], (QStringList {"EG", "OG"}));
    EXPECT_EQ(s.SpeechEngineParameters.Volume, 10);
}

TEST_F(SettingsTest, LoadingFailsWithoutTheFileOrItsRoot)
{
    Settings s;
    EXPECT_FALSE(s.load());
    writeSettings({});
    QFile::remove(settingsFile());
    write(QStringLiteral("appdata/Tarnwick-software/Quiro/2013/Settings.xml"), "<Other/>");
    EXPECT_FALSE(s.load());
    write(QStringLiteral("appdata/Tarnwick-software/Quiro/2013/Settings.xml"), "<Settings");
    EXPECT_FALSE(s.load());
    EXPECT_TRUE(s.lDatabaseProjectPath.isEmpty());
}

TEST_F(SettingsTest, TheProgramFoldersCopyIsReadButNeverWritten)
{
    write(QStringLiteral("program/Settings.xml"),
        "<Settings><USBPath><![CDATA[/shipped]]></USBPath></Settings>");
    Settings s;
    EXPECT_EQ(s.lUSBPath, QStringLiteral("/shipped"));
    s.setUSBPath(QStringLiteral("/mine"));
    EXPECT_TRUE(read(program() + "Settings.xml").contains("/shipped"));
    EXPECT_TRUE(MXmlArchiveBase::ReadStrFromFile(settingsFile()).contains(QStringLiteral("/mine")));
}

TEST_F(SettingsTest, TheDropboxFolderBesideTheDocumentsIsTheDefault)
{
    QDir().mkpath(path("DropBox"));
    {
        Settings s;
        EXPECT_EQ(s.lDropBoxPath, path("DropBox/"));
    }
    // An empty element keeps it; a folder the user chose replaces it.
    writeSettings("<DropBoxPath><![CDATA[]]></DropBoxPath>");
    EXPECT_EQ(Settings().lDropBoxPath, path("DropBox/"));
    writeSettings("<DropBoxPath><![CDATA[/chosen/]]></DropBoxPath>");
    EXPECT_EQ(Settings().lDropBoxPath, QStringLiteral("/chosen/"));
}

TEST_F(SettingsTest, WithoutWriteRightsNothingIsSaved)
{
    CreateQuiroActionClass();
    Settings s;
    ASSERT_TRUE(s.save());
    const QByteArray before = read(settingsFile());
    GetQuiroActionClass()->notenoughRights();
    s.setHDDPath(QStringLiteral("/new"));
    EXPECT_FALSE(s.save());
    EXPECT_EQ(read(settingsFile()), before);
}

TEST_F(SettingsTest, TheProjectFolderFollowsTheSettings)
{
    struct Case
    {
        QString stored;
        QString withDelimiter;
        QString without;
    };
    const Case cases[] = {
        {"", projectFolder(), projectFolder().chopped(1)},
        {"/data/projects", "/data/projects/", "/data/projects"},
        {"/data/projects/", "/data/projects/", "/data/projects"},
        {"C:\\Daten\\", "C:/Daten/", "C:/Daten"},
    };
    Settings *s = CreateQuiroSettings();
    for (const Case &c : cases) {
        s->lDatabaseProjectPath = c.stored;
        EXPECT_EQ(GetProjectFolder(true), c.withDelimiter) << c.stored.toStdString();
        EXPECT_EQ(GetProjectFolder(false), c.without) << c.stored.toStdString();
    }
}
