#pragma once

// A fixture for the update functions: the shell tree, the action class, the
// version updater and the plug-in manager, a clock the test sets, a
// recording runner and a shipped "Version.dat".

#include "ShellTreeTest.h"
#include "support/RecordingRunner.h"

#include "app/core/PlugInManager.h"
#include "app/core/PluginInfo.h"
#include "app/core/ProjectClock.h"
#include "app/core/QuiroActionClass.h"
#include "app/core/ShellPaths.h"
#include "app/core/UpdateDownloads.h"
#include "app/core/UpdateThreads.h"
#include "app/core/VersionUpdater.h"
#include "common/files/IniFile.h"

#include <QCryptographicHash>
#include <QDateTime>

class UpdatesTest : public ShellTreeTest
{
protected:
    void SetUp() override
    {
        ShellTreeTest::SetUp();
        former = SetProjectClock([this] { return now; });
        CreateQuiroActionClass();
        CreateVersionUpdater();
        CreatePlugInManager();
        writeShippedManifest({});
    }
    void TearDown() override
    {
        KvoThread::terminateAllThreads();
        FreePlugInManager();
        FreeVersionUpdater();
        FreeQuiroActionClass();
        SetProjectClock(former);
        ShellTreeTest::TearDown();
    }

    // The shipped manifest with these values over the defaults.
    void writeShippedManifest(const QMap<QString, QString> &values) const
    {
        QMap<QString, QString> all {{"ProgramName", "QuiroDariz"}, {"localVersionNr", "2.0"},
            {"Language", "DEU"}, {"Timeout", "30"}, {"showFTPDialog", "0"}, {"showFileUpdateDialog", "0"},
            {"UpdateCycle", "always"}, {"lastUpdate", "0"}, {"automUpdateAllowed", "1"},
            {"IconPath", "icon.png"}, {"ProgramnameToShow", "Quiro-Dariz"}, {"FTPServer", "old.example"},
            {"FTPUser", "olduser"}, {"FTPPassword", "oldpw"}, {"PlugInPath", "/oldpl"},
            {"CorePath", "/oldcore"}, {"UpdateUrl", ""}};
        for (auto it = values.begin(); it != values.end(); ++it)
            all[it.key()] = it.value();
        MIniFile ini;
        for (const char *key : kManifestKeys)
            ini.setValue(
                QStringLiteral("UpdateInfo"), QString::fromLatin1(key), all.value(QString::fromLatin1(key)));
        ASSERT_TRUE(ini.save(GetShippedVersionFile()));
    }

    static constexpr const char *kManifestKeys[]
        = {"ProgramName", "localVersionNr", "Language", "Timeout", "showFTPDialog", "showFileUpdateDialog",
            "UpdateCycle", "lastUpdate", "automUpdateAllowed", "IconPath", "ProgramnameToShow", "FTPServer",
            "FTPUser", "FTPPassword", "PlugInPath", "CorePath", "UpdateUrl"};

    static QString sha(const QByteArray &data)
    {
        return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
    }
    // A file as a checked download leaves it.
    static QString keep(const QString &file, const QByteArray &content)
    {
        writeFile(file, content);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_TRUE(UpdateDownloads::record(file, content.size(), sha(content)));
        return file;
    }

    QDateTime now {QDate(2014, 3, 1), QTime(10, 0)};
    MProjectClock former;
    RecordingRunnerGuard runner;
};
