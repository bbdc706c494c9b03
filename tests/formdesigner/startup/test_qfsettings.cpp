#include "formdesigner/startup/QFSettings.h"

#include "formdesigner/startup/QFDataFolder.h"
#include "formdesigner/startup/QFValues.h"
#include "project/db/DBRecords.h"
#include "support/QtTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray EveryKey = "[common]\r\nTabPageCache=250\r\nStoreBakFileForDeletedDesigns=0\r\n"
                            "CreateMissingTypesInImportDesign=0\r\nSkipTypeTestOnSingleLayoutImport=0\r\n"
                            "[export]\r\nDataSeparator=|\r\nExportDataStrings=0\r\n";
const QByteArray Defaults = "[common]\r\nTabPageCache=100\r\nStoreBakFileForDeletedDesigns=1\r\n"
                            "CreateMissingTypesInImportDesign=1\r\nSkipTypeTestOnSingleLayoutImport=1\r\n"
                            "[export]\r\nDataSeparator=; \r\nExportDataStrings=1\r\n";

struct Values
{
    int TabPageCache;
    QString ExportDataSeparator;
    bool ExcelExportDataStrings;
    bool StoreBakFileForDeletedDesigns;
    bool CreateMissingTypesInImportDesign;
    bool SkipTypeTestOnSingleLayoutImport;
};

void ExpectValues(const MQFSettings &settings, const Values &v)
{
    EXPECT_EQ(settings.TabPageCache, v.TabPageCache);
    EXPECT_EQ(settings.ExportDataSeparator, v.ExportDataSeparator);
    EXPECT_EQ(settings.ExcelExportDataStrings, v.ExcelExportDataStrings);
    EXPECT_EQ(settings.StoreBakFileForDeletedDesigns, v.StoreBakFileForDeletedDesigns);
    EXPECT_EQ(settings.CreateMissingTypesInImportDesign, v.CreateMissingTypesInImportDesign);
    EXPECT_EQ(settings.SkipTypeTestOnSingleLayoutImport, v.SkipTypeTestOnSingleLayoutImport);
}

const Values kDefaults {100, QStringLiteral("; "), true, true, true, true};

class QFSettingsFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(programFolder());
    }

    QString programFolder() const { return dir.filePath(QStringLiteral("programm")); }
    QString templateFile() const { return programFolder() + QStringLiteral("/qfsettings.ini"); }
    QString userFile() const
    {
        return dir.filePath(QStringLiteral("daten/Tarnwick-software/Quiro/2012/QF/qfsettings.ini"));
    }
    static void Write(const QString &file, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    static QByteArray Read(const QString &file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    const EnvGuard appData {"QD_COMMON_APPDATA_DIR", dir.filePath(QStringLiteral("daten"))};
    const EnvGuard program {"QD_PROGRAM_DIR", dir.filePath(QStringLiteral("programm"))};
    const EnvGuard temp {"TMPDIR", dir.filePath(QStringLiteral("temp"))};
};

TEST_F(QFSettingsFile, WithoutATemplateTheDefaultsHoldAndAreWrittenAtTheEnd)
{
    Write(userFile(), EveryKey);
    {
        MQFSettings settings;
        ExpectValues(settings, kDefaults);
        EXPECT_EQ(settings.ExportPath, dir.filePath(QStringLiteral("temp")) + u'/');
    }
    EXPECT_EQ(Read(userFile()), Defaults);
}

TEST_F(QFSettingsFile, TheTemplateIsCopiedOnceAndTheUserCopyIsRead)
{
    Write(templateFile(), EveryKey);
    {
        MQFSettings settings;
        ExpectValues(settings, {250, QStringLiteral("|"), false, false, false, false});
    }
    // A file with every key comes back byte for byte.
    EXPECT_EQ(Read(userFile()), EveryKey);

    // The user's copy is kept: the template is not copied over it.
    const QByteArray own = "[common]\r\nTabPageCache=7\r\n; eigene Notiz\r\n[export]\r\nDataSeparator=\r\n";
    Write(userFile(), own);
    {
        MQFSettings settings;
        // An empty value is a value; missing keys keep their defaults.
        ExpectValues(settings, {7, QString(), true, true, true, true});
    }
    EXPECT_EQ(Read(templateFile()), EveryKey);
    EXPECT_EQ(Read(userFile()),
        QByteArray("[common]\r\nTabPageCache=7\r\nStoreBakFileForDeletedDesigns=1\r\n"
                   "CreateMissingTypesInImportDesign=1\r\nSkipTypeTestOnSingleLayoutImport=1\r\n"
                   "; eigene Notiz\r\n[export]\r\nDataSeparator=\r\nExportDataStrings=1\r\n"));
}

TEST_F(QFSettingsFile, ValuesThatAreNoNumbersKeepTheirDefaults)
{
    Write(templateFile(), "[common]\r\nTabPageCache=viele\r\nStoreBakFileForDeletedDesigns=nein\r\n"
                          "CreateMissingTypesInImportDesign=0\r\nSkipTypeTestOnSingleLayoutImport=2\r\n"
                          "[export]\r\nExportDataStrings= 0 \r\n");
    MQFSettings settings;
    ExpectValues(settings, {100, QStringLiteral("; "), false, true, false, true});
}

TEST_F(QFSettingsFile, TheDeliveredTemplateHoldsEveryKey)
{
    const EnvGuard delivered {"QD_PROGRAM_DIR", QStringLiteral(QD_TEST_DATA_DIR "/../../data/formdesigner")};
    {
        MQFSettings settings;
        // The file's values lose their blanks: the separator is ";".
        ExpectValues(settings, {100, QStringLiteral(";"), true, true, true, true});
    }
    EXPECT_EQ(Read(userFile()), Read(QStringLiteral(QD_TEST_DATA_DIR "/../../data/formdesigner/qfsettings.ini")));
}

TEST_F(QFSettingsFile, TheGlobalObjectWritesWhenFreed)
{
    EXPECT_EQ(GetQFSettings(), nullptr);
    MQFSettings *settings = CreateQFSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(CreateQFSettings(), settings);
    settings->TabPageCache = 3;
    FreeQFSettings();
    EXPECT_EQ(GetQFSettings(), nullptr);
    EXPECT_TRUE(Read(userFile()).startsWith("[common]\r\nTabPageCache=3\r\n"));
}

TEST(QFDataFolder, IsMadeWithItsParentsOnceAndKeptAfterwards)
{
    QTemporaryDir dir;
    const QString appData = dir.filePath(QStringLiteral("alle/daten"));
    const EnvGuard guard {"QD_COMMON_APPDATA_DIR", appData};
    const QString expected = appData + QStringLiteral("/Tarnwick-software/Quiro/2012/QF");
    EXPECT_EQ(GetQFDataFolder(false), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
    QFile marker(expected + QStringLiteral("/Designs.txt"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_EQ(GetQFDataFolder(true), expected + u'/');
    EXPECT_TRUE(QFile::exists(marker.fileName()));
    // A data folder given with its separator gets no second one.
    const EnvGuard slash {"QD_COMMON_APPDATA_DIR", appData + u'/'};
    EXPECT_EQ(GetQFDataFolder(false), expected);
}

TEST(QFDialogFolder, IsTheProjectsFolderElseTheDocumentsNeverTheProgramFolder)
{
    QTemporaryDir dir;
    const EnvGuard documents {"QD_DOCUMENTS_DIR", dir.filePath(QStringLiteral("Dokumente"))};
    const EnvGuard program {"QD_PROGRAM_DIR", dir.filePath(QStringLiteral("programm"))};
    QDir().mkpath(dir.filePath(QStringLiteral("Dokumente")));
    QDir().mkpath(dir.filePath(QStringLiteral("projekte")));
    const MModuleStartParams before = QFStartValues();
    const struct
    {
        QString database;
        QString folder;
    } cases[] = {
        {dir.filePath(QStringLiteral("projekte/haus.mdb")), dir.filePath(QStringLiteral("projekte"))},
        {dir.filePath(QStringLiteral("fehlt/haus.mdb")), dir.filePath(QStringLiteral("Dokumente"))},
        {QString(), dir.filePath(QStringLiteral("Dokumente"))},
    };
    for (const auto &c : cases) {
        QFStartValues().ProjectDatabase = c.database;
        EXPECT_EQ(QFDialogFolder(), QDir::cleanPath(c.folder)) << c.database.toStdString();
    }
    QFStartValues() = before;
}

TEST(QFApplication, TheDesignerIsKnownByItsGuidAlone)
{
    const MApplication own = MakeQFAcquisitionApplication();
    EXPECT_EQ(own.ID, -1);
    EXPECT_EQ(own.Name, QStringLiteral("QF acquisition"));
    EXPECT_TRUE(own.Version.isEmpty());
    EXPECT_EQ(own.Guid, QUuid::fromString(QStringLiteral("{B7F53102-7EEC-40FC-BFA9-F47A1C48E2AD}")));
    struct Case
    {
        MApplication app;
        bool designer;
    } cases[] = {
        {own, true},
        {MakeApplication(12, QStringLiteral("anders benannt"), own.Guid, QStringLiteral("2013")), true},
        {PictorAppEntry(QStringLiteral("2013")), false},
        {MakeApplication(-1, QStringLiteral("QF acquisition"), QUuid(), QString()), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsQFDesignerApplication(c.app), c.designer) << c.app.Name.toStdString();
}

} // namespace
