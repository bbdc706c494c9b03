#pragma once

// A fixture for the plug-in manager and the plug-in run: the shell tree of
// ShellTreeTest, a plug-in folder, descriptions written as files, and a
// project access that records what a run did to the open project.

#include "../../core/helpers/ShellTreeTest.h"

#include "app/core/PlugInManager.h"
#include "app/core/PluginInfo.h"
#include "app/core/ShellPaths.h"
#include "app/plugins/PluginProjectAccess.h"
#include "common/files/TempFilenameHandler.h"

#include <QList>
#include <QStringList>

// One description element; empty fields are left out.
struct PluginXml
{
    PluginXml(const QString &name, const QString &guid, const QString &exe = QStringLiteral("plugin"),
        const QString &installdir = {})
        : name(name), guid(guid), exe(exe), installdir(installdir)
    {
    }

    QString name;
    QString guid;
    QString exe;
    QString installdir;
    QString position; // preferredpositioninlist
    QString system; // systemplugin
    QString sbname;
    QString projectfile = QStringLiteral("plugin.qfp");

    QByteArray element() const
    {
        QString xml = QStringLiteral(
            "<PlugInInfo><name><![CDATA[%1]]></name><guid><![CDATA[%2]]></guid>"
            "<exename><![CDATA[%3]]></exename><installdir><![CDATA[%4]]></installdir>"
            "<sbname><![CDATA[%5]]></sbname><projectfile><![CDATA[%6]]></projectfile>"
            "<ftpuser><![CDATA[setup]]></ftpuser><ftppassword><![CDATA[secret]]></ftppassword>")
                          .arg(name, guid, exe, installdir, sbname.isEmpty() ? name : sbname, projectfile);
        if (!position.isEmpty())
            xml += QStringLiteral("<preferredpositioninlist><![CDATA[%1]]></preferredpositioninlist>")
                       .arg(position);
        if (!system.isEmpty())
            xml += QStringLiteral("<systemplugin><![CDATA[%1]]></systemplugin>").arg(system);
        return (xml + QStringLiteral("</PlugInInfo>")).toUtf8();
    }
};

class PluginTest : public ShellTreeTest
{
protected:
    void SetUp() override
    {
        ShellTreeTest::SetUp();
        CreatePlugInManager();
    }
    void TearDown() override
    {
        FreePlugInManager();
        ShellTreeTest::TearDown();
    }

    QString plugInFolder() const { return GetPlugInsFolder(true); }
    QString manifest() const { return GetPlugInManager()->localPluginManifestFile(); }

    void writeManifest(const QList<PluginXml> &plugins) const
    {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PlugIns>";
        for (const PluginXml &p : plugins)
            xml += p.element();
        writeFile(manifest(), xml + "</PlugIns>\n");
    }
    // A program file for a description, so it counts as installed.
    QString writeProgram(const QString &folder, const QString &exe = QStringLiteral("plugin")) const
    {
        return writeFile(QDir(folder).filePath(exe), "#!/bin/sh\n");
    }

    static QStringList names(const PluginInfoList &list)
    {
        QStringList result;
        for (const auto &item : list.items)
            result.append(item->name);
        return result;
    }
    QStringList installedNames() const { return names(GetPlugInManager()->getAllInstalledPlugIns(false)); }
};

// Records what a plug-in run asks of the project; check-ins replace the
// plug-in's earlier project file, as the project database does.
class MRecordingProjectAccess : public MPluginProjectAccess
{
public:
    struct CheckIn
    {
        QString file;
        QString name;
        MFileHeaderList attached;
        QUuid plugin;
    };

    bool open = true;
    bool reopenWorks = true;
    MPluginProjectTexts texts {QStringLiteral("Musterhaus"), QStringLiteral("Anna Berg"),
        QStringLiteral("Musterhaus.db"), QUuid(QStringLiteral("{9C1E2B3A-4D5F-4A6B-8C7D-0E1F2A3B4C5D}"))};
    QString storedProjectFile; // content of the plug-in's project file in the project; empty: none
    QStringList log;
    QList<CheckIn> checkedIn;

    bool isProjectOpen() const override { return open; }
    MPluginProjectTexts openProjectTexts() const override { return open ? texts : MPluginProjectTexts {}; }
    bool isProjectFileExisting(const QString &, const QUuid &) override
    {
        return !storedProjectFile.isEmpty();
    }
    QString CheckOutProjectFile(const QString &DestDir, const QString &name, const QUuid &, bool) override
    {
        log.append(QStringLiteral("checkout"));
        const QString file = QDir(DestDir).filePath(name);
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(storedProjectFile.toUtf8()) < 0)
            return {};
        return file;
    }
    bool createProjectFileStructure(const QString &name) override
    {
        log.append(QStringLiteral("structure ") + name);
        return true;
    }
    bool SaveChanges() override
    {
        log.append(QStringLiteral("save"));
        clearTempFiles();
        return open;
    }
    bool CheckIfProjectToClose() override
    {
        log.append(QStringLiteral("close"));
        clearTempFiles();
        const bool was = open;
        open = false;
        return was;
    }
    bool OpenProject() override
    {
        log.append(QStringLiteral("open"));
        open = reopenWorks;
        return open;
    }
    bool CheckInProjectFile(const QString &Filename, const QString &name,
        const MFileHeaderList &AttachedFiles, const QUuid &PlugInGUID) override
    {
        log.append(QStringLiteral("checkin"));
        checkedIn.removeIf([&](const CheckIn &c) { return c.plugin == PlugInGUID; });
        checkedIn.append({Filename, name, AttachedFiles, PlugInGUID});
        return true;
    }
    void hideMainWindow() override { log.append(QStringLiteral("hide")); }
    // Closing a project clears the temporary files (unless switched off).
    static void clearTempFiles()
    {
        if (twTempFilenameHandler *temp = GetTempFilenameHandler())
            temp->delTempFiles();
    }
    void showMainWindow() override { log.append(QStringLiteral("show")); }
};

// Installs a recording project access for the lifetime of the guard.
class ProjectAccessGuard
{
public:
    ProjectAccessGuard()
    {
        auto access = std::make_unique<MRecordingProjectAccess>();
        access_ = access.get();
        previous_ = setPluginProjectAccess(std::move(access));
    }
    ~ProjectAccessGuard() { setPluginProjectAccess(std::move(previous_)); }
    MRecordingProjectAccess *operator->() const { return access_; }

private:
    MRecordingProjectAccess *access_ = nullptr;
    std::unique_ptr<MPluginProjectAccess> previous_;
};
