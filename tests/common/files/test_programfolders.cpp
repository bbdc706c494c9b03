#include "common/enginehelpers/EngineHooks.h"
#include "common/files/ProgramFolders.h"
#include "helpers/TempTreeTest.h"
#include "support/QtTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The program in <tmp>/bin, the all-users data in <tmp>/alle, the user's
// documents in <tmp>/docs.
class ProgramFoldersTest : public TempTreeTest
{
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        QDir().mkpath(path(QStringLiteral("bin")));
    }
    void TearDown() override { ResetEngineStartValues(); }

    QString common() const { return path(QStringLiteral("alle/Tarnwick-software/Quiro/2013/")); }
    QString program() const { return path(QStringLiteral("bin/")); }
    QString documents() const { return program() + QStringLiteral("../project documents/"); }

    static void touch(const QString &file) { writeFile(file); }

    const EnvGuard program_{"QD_PROGRAM_DIR", path(QStringLiteral("bin"))};
    const EnvGuard commonData_{"QD_COMMON_APPDATA_DIR", path(QStringLiteral("alle"))};
    const EnvGuard documents_{"QD_DOCUMENTS_DIR", path(QStringLiteral("docs"))};
};

} // namespace

TEST_F(ProgramFoldersTest, FoldersBelowTheProgramAndTheCommonData)
{
    EXPECT_EQ(GetCommonDataFolder(false), path(QStringLiteral("alle/Tarnwick-software/Quiro/2013")));
    EXPECT_EQ(GetCommonDataFolder(true), common());
    EXPECT_TRUE(QFileInfo(common()).isDir()); // created with its parents
    EXPECT_EQ(GetPersonalFolder(), path(QStringLiteral("docs")));
    EXPECT_EQ(GetProgramFolderWithSlash(), program());

    struct Case {
        QString (*routine)();
        const char *relative;
    } cases[] = {
        {GetDataFolder, "../data/"},
        {GetTexturesFolder, "../data/textures/"},
        {GetImagesFolder, "../data/images/"},
        {GetProjectDocumentsFolder, "../project documents/"},
        {GetModuleHorizBitmapPath, "../data/images/modulehoriz.bmp"},
        {GetModuleVertBitmapPath, "../data/images/modulevert.bmp"},
        {GetDefaultTexturePath, "../data/textures/default.bmp"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.routine(), program() + QString::fromUtf8(c.relative)) << c.relative;

    // The data folder lies beside the program folder.
    touch(path(QStringLiteral("data/images/modulehoriz.bmp")));
    EXPECT_TRUE(QFile::exists(GetModuleHorizBitmapPath()));
}

TEST_F(ProgramFoldersTest, DataFilesFromTheCommonFolderOrBesideTheProgram)
{
    struct Case {
        QString (*either)(bool *);
        QString (*commonOnly)(bool *);
        const char *name;
    } cases[] = {
        {GetSettingsFilePath, GetCommonSettingsFilePath, "VistraneSettings.xml"},
        {GetModulesFilePath, GetCommonModulesFilePath, "modules.xml"},
        {GetCameraIniPath, GetCommonCameraIniPath, "camera.ini"},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        bool exists = true;
        // Neither: the program folder's path, not there.
        EXPECT_EQ(c.either(&exists), program() + name);
        EXPECT_FALSE(exists);
        EXPECT_EQ(c.commonOnly(&exists), common() + name);
        EXPECT_FALSE(exists);
        // Only beside the program.
        touch(program() + name);
        EXPECT_EQ(c.either(&exists), program() + name);
        EXPECT_TRUE(exists);
        EXPECT_EQ(c.commonOnly(&exists), common() + name);
        EXPECT_FALSE(exists);
        // In the common folder too: that one wins.
        touch(common() + name);
        EXPECT_EQ(c.either(&exists), common() + name);
        EXPECT_TRUE(exists);
        EXPECT_EQ(c.commonOnly(nullptr), common() + name);
    }
}

TEST_F(ProgramFoldersTest, ExamplesListsByLanguage)
{
    bool exists = true;
    // Without a language, nothing anywhere: the last fallback, missing.
    EXPECT_EQ(GetCommonExamplesIniPath(&exists), common() + QStringLiteral("examples.ini"));
    EXPECT_FALSE(exists);
    EXPECT_EQ(GetExamplesIniPath(&exists), documents() + QStringLiteral("ENG_examples.ini"));
    EXPECT_FALSE(exists);

    GetEngineStartValues().languageCode = [] { return QStringLiteral("FRA"); };
    EXPECT_EQ(GetCommonExamplesIniPath(&exists), common() + QStringLiteral("FRA_examples.ini"));

    struct Step {
        const char *create; // relative to the program folder or the common folder
        bool inCommon;
        const char *expected;
        bool inCommonExpected;
    } steps[] = {
        {"../project documents/ENG_examples.ini", false, "../project documents/ENG_examples.ini", false},
        {"../project documents/DEU_examples.ini", false, "../project documents/DEU_examples.ini", false},
        {"../project documents/FRA_examples.ini", false, "../project documents/FRA_examples.ini", false},
        {"FRA_examples.ini", true, "FRA_examples.ini", true},
    };
    for (const auto &s : steps) {
        touch((s.inCommon ? common() : program()) + QString::fromUtf8(s.create));
        const QString expected =
            (s.inCommonExpected ? common() : program()) + QString::fromUtf8(s.expected);
        EXPECT_EQ(GetExamplesIniPath(&exists), expected) << s.create;
        EXPECT_TRUE(exists) << s.create;
    }
}

TEST_F(ProgramFoldersTest, CleanDatabaseFromTheTemplateFolderOrTheProgram)
{
    EXPECT_EQ(GetCleanDatabasePath(), program() + QStringLiteral("PMclean.mdb"));

    GetEngineStartValues().templateDatabaseFolder = DefaultTemplateDatabaseFolder();
    EXPECT_EQ(DefaultTemplateDatabaseFolder(),
              path(QStringLiteral("alle/Tarnwick-software/Ovista/Programmdaten/")));
    EXPECT_EQ(GetCleanDatabasePath(), program() + QStringLiteral("PMclean.mdb"));
    touch(DefaultTemplateDatabaseFolder() + QStringLiteral("PMclean.mdb"));
    EXPECT_EQ(GetCleanDatabasePath(), DefaultTemplateDatabaseFolder() + QStringLiteral("PMclean.mdb"));
}

TEST_F(ProgramFoldersTest, ProjectFileExtensions)
{
    // Before the engine sets a database extension only the further ones count.
    EXPECT_TRUE(IsProjectFileExtension(QStringLiteral("xml")));
    EXPECT_FALSE(IsProjectFileExtension(QString()));
    EXPECT_FALSE(IsProjectFileExtension(QStringLiteral(".")));

    GetEngineStartValues().databaseExtension = QStringLiteral("sqlite");
    struct Case {
        const char *extension;
        bool project;
    } cases[] = {
        {"sqlite", true}, {".sqlite", true}, {".SQLite", true}, {"xml", true}, {".XML", true},
        {"Xml", true},    {"jpg", false},    {".mdb", false},   {"", false},   {"sqlite3", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsProjectFileExtension(QString::fromUtf8(c.extension)), c.project) << c.extension;

    GetEngineStartValues().furtherProjectExtensions = {QStringLiteral(".PRJ")};
    EXPECT_TRUE(IsProjectFileExtension(QStringLiteral("prj")));
    EXPECT_FALSE(IsProjectFileExtension(QStringLiteral("xml")));
}

TEST(EngineHooks, EmptyUntilTheEngineFillsThem)
{
    ResetEngineStartValues();
    EXPECT_TRUE(EngineCurrentFileName().isEmpty());
    EXPECT_TRUE(EngineLanguageCode().isEmpty());
    EXPECT_TRUE(GetEngineStartValues().registryKey.isEmpty());
    EXPECT_EQ(GetEngineStartValues().furtherProjectExtensions, QStringList{"xml"});
    GetEngineStartValues().currentFileName = [] { return QStringLiteral("/p/x.prj"); };
    EXPECT_EQ(EngineCurrentFileName(), QStringLiteral("/p/x.prj"));
    ResetEngineStartValues();
    EXPECT_TRUE(EngineCurrentFileName().isEmpty());
}
