#pragma once

// A fixture for the base application on an empty temporary root: the
// program in <tmp>/program, all-users data in <tmp>/appdata, the user's
// documents in <tmp>/docs. Prompts are scripted; the language starts as
// "DEU" again for every test.

#include "../../../common/helpers/TempTreeTest.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"

#include "common/system/Utilities.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QMap>

class ShellTreeTest : public TempTreeTest
{
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        QDir().mkpath(program());
        SetLanguageCode(QStringLiteral("DEU"));
    }
    void TearDown() override { SetLanguageCode(QStringLiteral("DEU")); }

    QString program() const { return path(QStringLiteral("program/")); }
    QString dataFolder() const { return path(QStringLiteral("appdata/Tarnwick-software/Quiro/2013/")); }
    QString projectFolder() const { return path(QStringLiteral("docs/Quiro/2013/")); }
    QString userConfigs() const { return path(QStringLiteral("docs/Quiro/2013/projectconfigs/")); }
    QString shippedConfigs() const { return program() + QStringLiteral("data/projectconfigs/"); }
    QString settingsFile() const { return dataFolder() + QStringLiteral("Settings.xml"); }
    // The running test program's name without folder, as the language
    // files beside it are named.
    static QString programName()
    {
        return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    }

    // A structure configuration of the given title and version.
    static QByteArray config(const QString &title, const QString &version)
    {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<kvoQuiroProjectStructureConfig><name><![CDATA[%1]]></name>"
                              "<version><![CDATA[%2]]></version></kvoQuiroProjectStructureConfig>\n")
            .arg(title, version)
            .toUtf8();
    }

    // Every file below the root with its content, for before/after checks.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            files.insert(file.mid(root().size()), read(file));
        }
        return files;
    }

    const EnvGuard program_ {"QD_PROGRAM_DIR", path(QStringLiteral("program"))};
    const EnvGuard commonData_ {"QD_COMMON_APPDATA_DIR", path(QStringLiteral("appdata"))};
    const EnvGuard documents_ {"QD_DOCUMENTS_DIR", path(QStringLiteral("docs"))};
    ScriptedPromptGuard prompt_;
};
