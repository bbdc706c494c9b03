#include "common/files/ShellFolders.h"
#include "support/QtTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

TEST(ShellFolders, EnvironmentOverridesEachFolder)
{
    struct Case {
        const char *variable;
        QString (*folder)();
        const char *value;
        const char *expected;
    } cases[] = {
        {"QD_COMMON_APPDATA_DIR", GetCommonAppDataFolder, "/srv/alle/daten/", "/srv/alle/daten"},
        {"QD_COMMON_DOCUMENTS_DIR", GetCommonDocumentsFolder, "\\srv\\dokumente", "/srv/dokumente"},
        {"QD_DOCUMENTS_DIR", GetMyDocumentsFolder, "/home/anna/Dokumente", "/home/anna/Dokumente"},
        {"QD_PROGRAM_DIR", GetProgramFolder, "/opt/quiro/bin", "/opt/quiro/bin/"},
        {"QD_PROGRAM_DIR", GetProgramFolder, "/opt/quiro/bin/", "/opt/quiro/bin/"},
    };
    for (const auto &c : cases) {
        const EnvGuard guard(c.variable, QString::fromUtf8(c.value));
        EXPECT_EQ(c.folder(), QString::fromUtf8(c.expected)) << c.variable;
    }
}

TEST(ShellFolders, DefaultsComeFromTheStandardPaths)
{
    const EnvGuard a("QD_COMMON_APPDATA_DIR", QString());
    const EnvGuard b("QD_DOCUMENTS_DIR", QString());
    const EnvGuard c("QD_PROGRAM_DIR", QString());
    EXPECT_EQ(GetCommonAppDataFolder(),
              QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    EXPECT_EQ(GetMyDocumentsFolder(),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(GetProgramFolder(), QCoreApplication::applicationDirPath() + u'/');
}

TEST(ShellFolders, TemporaryFolderFollowsTmpdir)
{
    const QString temp = GetSystemTempFolder();
    EXPECT_TRUE(temp.endsWith(u'/'));
    // The test main points TMPDIR at a private folder, never at /tmp itself.
    EXPECT_EQ(QDir::cleanPath(temp), QDir::cleanPath(qEnvironmentVariable("TMPDIR")));
}
