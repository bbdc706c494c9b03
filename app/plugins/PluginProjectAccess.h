#pragma once

// What a plug-in run needs of the open project and the main window: the
// project's texts, the plug-in's project file in the project database,
// closing and reopening the project around the run, and hiding the main
// window meanwhile. The project management provides it; tests install
// their own.

#include "project/db/DBRecords.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <QPointer>
#include <QWidget>

#include <memory>

struct MPluginProjectTexts
{
    QString name;
    QString editor;
    QString database;
    QUuid guid;
};

class MPluginProjectAccess
{
public:
    virtual ~MPluginProjectAccess() = default;

    virtual bool isProjectOpen() const = 0;
    // Empty texts and the empty GUID when none is open.
    virtual MPluginProjectTexts openProjectTexts() const = 0;

    // The plug-in's project file (a project file that belongs to it).
    virtual bool isProjectFileExisting(const QString &name, const QUuid &PlugInGUID) = 0;
    // Checks it out into DestDir; its full name, empty when none arrived.
    virtual QString CheckOutProjectFile(
        const QString &DestDir, const QString &name, const QUuid &PlugInGUID, bool CheckNameOfProjectFile)
        = 0;
    // The node under which the plug-in's project file will be kept.
    virtual bool createProjectFileStructure(const QString &name) = 0;
    virtual bool SaveChanges() = 0;

    // Closes the open project; true when one was open.
    virtual bool CheckIfProjectToClose() = 0;
    // Opens the selected project again.
    virtual bool OpenProject() = 0;
    // AttachedFiles: the full name (resFull) and GUID of each attached file.
    virtual bool CheckInProjectFile(const QString &Filename, const QString &name,
        const MFileHeaderList &AttachedFiles, const QUuid &PlugInGUID)
        = 0;

    // Hides the visible top-level windows for the run and shows them again.
    virtual void hideMainWindow();
    virtual void showMainWindow();

private:
    QList<QPointer<QWidget>> m_hidden;
};

// The access in use: the project management's (ProjectPluginAccess.h) until
// another is installed.
MPluginProjectAccess &pluginProjectAccess();
// Installs an access (null: back to the project management's); answers the
// previous one.
std::unique_ptr<MPluginProjectAccess> setPluginProjectAccess(
    std::unique_ptr<MPluginProjectAccess> replacement);
