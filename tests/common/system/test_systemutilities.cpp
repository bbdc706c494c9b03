#include "common/system/SystemUtilities.h"
#include "support/QtTestSupport.h"
#include "support/RecordingRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

QString tool(const char *name)
{
    for (const char *folder : {"/usr/bin/", "/bin/"}) {
        const QString candidate = QString::fromLatin1(folder) + QString::fromLatin1(name);
        if (QFileInfo(candidate).isExecutable())
            return candidate;
    }
    return QString::fromLatin1(name);
}

} // namespace

TEST(SystemUtilities, StartProgramExitCodes)
{
    struct Case {
        const char *program;
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {"true", {}, 0},
        {"false", {}, 1},
        // Arguments reach the program as they stand, blanks and quotes included.
        {"test", {"a b\"c'd $HOME;*", "=", "a b\"c'd $HOME;*"}, 0},
        {"test", {"a b", "=", "a"}, 1},
        {"test", {"-n", ""}, 1},
    };
    for (const auto &c : cases) {
        int exitCode = 42;
        EXPECT_TRUE(StartProgramExitCode(tool(c.program), c.arguments, QString(), exitCode, true, true))
            << c.program;
        EXPECT_EQ(exitCode, c.exitCode) << c.program << " " << c.arguments.join(u'|').toStdString();
    }
}

TEST(SystemUtilities, StartProgramWithoutWaitingReportsStillActive)
{
    int exitCode = 0;
    EXPECT_TRUE(StartProgramExitCode(tool("true"), {}, QString(), exitCode, false, false));
    EXPECT_EQ(exitCode, kStillActiveExitCode);
    EXPECT_TRUE(StartProgram(tool("true"), {}, QString(), false, false));
}

TEST(SystemUtilities, StartProgramFailuresLeaveTheExitCode)
{
    QTemporaryDir dir;
    int exitCode = 42;
    EXPECT_FALSE(StartProgramExitCode(dir.filePath(QStringLiteral("missing")), {}, QString(),
                                      exitCode, true, true));
    EXPECT_FALSE(StartProgramExitCode(dir.filePath(QStringLiteral("missing")), {}, QString(),
                                      exitCode, true, false));
    EXPECT_FALSE(StartProgramExitCode(tool("true"), {}, dir.filePath(QStringLiteral("no/such")),
                                      exitCode, true, true));
    EXPECT_EQ(exitCode, 42);
    EXPECT_FALSE(StartProgram(dir.filePath(QStringLiteral("missing")), {}, QString(), true, true));
}

TEST(SystemUtilities, StartProgramRunsInTheWorkingFolder)
{
    QTemporaryDir work;
    const QString name = QStringLiteral("it's a \"Test\" $HOME;x.txt");
    ASSERT_TRUE(StartProgram(tool("touch"), {name}, work.path(), true, true));
    EXPECT_TRUE(QFileInfo(work.filePath(name)).isFile());

    // Without a working folder the program's own folder is used.
    QTemporaryDir programFolder;
    const QString copy = programFolder.filePath(QStringLiteral("mytouch"));
    ASSERT_TRUE(QFile::copy(tool("touch"), copy));
    ASSERT_TRUE(StartProgram(copy, {QStringLiteral("relativ.txt")}, QString(), true, true));
    EXPECT_TRUE(QFileInfo(programFolder.filePath(QStringLiteral("relativ.txt"))).isFile());
}

TEST(SystemUtilities, RelativeProgramPathIsTakenFromTheCurrentFolder)
{
    QTemporaryDir base;
    QTemporaryDir work;
    ASSERT_TRUE(QDir(base.path()).mkpath(QStringLiteral("sub")));
    ASSERT_TRUE(QFile::copy(tool("touch"), base.filePath(QStringLiteral("sub/mytouch"))));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(base.path()));
    // In its own folder by default, in a given one, and with a stored
    // Windows separator.
    const bool inOwnFolder
        = StartProgram(QStringLiteral("sub/mytouch"), {QStringLiteral("a.txt")}, QString(), true, true);
    const bool inGivenFolder
        = StartProgram(QStringLiteral("sub/mytouch"), {QStringLiteral("b.txt")}, work.path(), true, true);
    const bool withBackslash
        = StartProgram(QStringLiteral("sub\\mytouch"), {QStringLiteral("c.txt")}, QString(), true, true);
    bool detached = false;
    QString recordedProgram;
    QString recordedFolder;
    {
        RecordingRunnerGuard recording;
        detached = StartProgram(QStringLiteral("sub/mytouch"), {}, QString(), true, false);
        if (!recording->calls.isEmpty()) {
            recordedProgram = recording->calls[0].program;
            recordedFolder = recording->calls[0].workingFolder;
        }
    }
    QDir::setCurrent(previous);

    EXPECT_TRUE(inOwnFolder);
    EXPECT_TRUE(QFileInfo(base.filePath(QStringLiteral("sub/a.txt"))).isFile());
    EXPECT_TRUE(inGivenFolder);
    EXPECT_TRUE(QFileInfo(work.filePath(QStringLiteral("b.txt"))).isFile());
    EXPECT_TRUE(withBackslash);
    EXPECT_TRUE(QFileInfo(base.filePath(QStringLiteral("sub/c.txt"))).isFile());
    EXPECT_TRUE(detached);
    EXPECT_EQ(QFileInfo(recordedProgram).canonicalFilePath(),
        QFileInfo(base.filePath(QStringLiteral("sub/mytouch"))).canonicalFilePath());
    EXPECT_TRUE(QFileInfo(recordedProgram).isAbsolute());
    EXPECT_EQ(QFileInfo(recordedFolder).canonicalFilePath(),
        QFileInfo(base.filePath(QStringLiteral("sub"))).canonicalFilePath());
}

TEST(SystemUtilities, Processes)
{
    const qint64 own = QCoreApplication::applicationPid();
    EXPECT_TRUE(IsProcessRunning(own));
    EXPECT_FALSE(IsProcessRunning(0));
    EXPECT_FALSE(IsProcessRunning(-1));
    EXPECT_FALSE(IsProcessRunning(qint64(1) << 30)); // above any pid_max

    const QString ownName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const qint64 found = FindProcessByName(ownName.mid(2, 12));
    EXPECT_GE(found, 1);
    EXPECT_TRUE(IsProcessRunning(found));
    EXPECT_EQ(FindProcessByName(QString()), 0);
    EXPECT_EQ(FindProcessByName(QStringLiteral("kein-solches-Programm-7f3a")), 0);
    EXPECT_EQ(FindProcessByName(ownName.toUpper()), 0); // case-sensitive
}

TEST(SystemUtilities, ShellAndVersion)
{
    QTemporaryDir dir;
    EXPECT_FALSE(OpenWithShell(dir.filePath(QStringLiteral("missing.pdf"))));
    EXPECT_FALSE(OpenWithShell(QString()));

    const QString previous = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("2013.4.1"));
    EXPECT_EQ(GetProductVersion(), QStringLiteral("2013.4.1"));
    QCoreApplication::setApplicationVersion(previous);

    EXPECT_FALSE(IsWindowsVista());
    EXPECT_FALSE(IsWindowsNT());
}

TEST(SystemUtilities, RegistryFromAnIniFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("registry.ini"));
    {
        QFile ini(file);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[SOFTWARE\\Tarnwick-software\\Quiro\\2013]\n"
                  "base_path=/opt/quiro\n"
                  "liste=a,b\n"
                  "[SOFTWARE\\Other]\n"
                  "x=1\n");
    }
    const EnvGuard registry("QD_REGISTRY_FILE", file);
    EXPECT_EQ(GetRegistryFilePath(), file);

    auto key = OpenRegistryKey(QStringLiteral("software\\TARNWICK-software\\Quiro\\2013"));
    ASSERT_TRUE(key);
    struct Case {
        const char *name;
        int result;
        const char *value;
    } cases[] = {
        {"base_path", kRegistrySuccess, "/opt/quiro"},
        {"BASE_PATH", kRegistrySuccess, "/opt/quiro"},
        {"liste", kRegistrySuccess, "a,b"},
        {"x", kRegistryNotFound, "unverändert"},
    };
    for (const auto &c : cases) {
        QString value = QStringLiteral("unverändert");
        EXPECT_EQ(RegReadString(*key, QString::fromUtf8(c.name), value), c.result) << c.name;
        EXPECT_EQ(value, QString::fromUtf8(c.value)) << c.name;
    }

    EXPECT_FALSE(OpenRegistryKey(QStringLiteral("SOFTWARE\\Tarnwick-software\\Quiro\\2014")));
    EXPECT_TRUE(OpenRegistryKey(QStringLiteral("SOFTWARE/Other")));
    const EnvGuard missing("QD_REGISTRY_FILE", dir.filePath(QStringLiteral("none.ini")));
    EXPECT_FALSE(OpenRegistryKey(QStringLiteral("SOFTWARE")));
}
