#include "formdesigner/startup/QFDataFolder.h"

#include "app/core/ShellPaths.h"
#include "common/files/ProgramFolders.h"
#include "common/plugin/ModuleExchange.h"
#include "common/plugin/PluginDataFolder.h"
#include "formdesigner/startup/QFValues.h"

#include <QDir>
#include <QFileInfo>

QString GetQFDataFolder(bool withSeparator)
{
    return GetPluginDataFolder(QStringLiteral("Tarnwick-software/Quiro/2012/QF"), withSeparator);
}

MApplication MakeQFAcquisitionApplication()
{
    return MakeApplication(-1, QStringLiteral("QF acquisition"), FormDesignerGUID(), QString());
}

bool IsQFDesignerApplication(const MApplication &app)
{
    return app.Guid == FormDesignerGUID();
}

QString QFDialogFolder()
{
    const QString project = ModuleDatabaseFolder(QFStartValues().ProjectDatabase);
    if (!project.isEmpty() && QFileInfo(project).isDir())
        return QDir::cleanPath(project);
    return QDir::cleanPath(GetPersonalFolder());
}
