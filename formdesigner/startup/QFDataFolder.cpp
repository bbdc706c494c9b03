#include "formdesigner/startup/QFDataFolder.h"

#include "app/core/ShellPaths.h"
#include "common/plugin/PluginDataFolder.h"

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
