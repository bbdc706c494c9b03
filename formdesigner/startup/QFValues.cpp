#include "formdesigner/startup/QFValues.h"

namespace {

MModuleStartParams g_start;
MQFResultValues g_result;

} // namespace

MModuleStartParams &QFStartValues()
{
    return g_start;
}

MQFResultValues &QFResultValues()
{
    return g_result;
}

void ClearQFValues()
{
    g_start = {};
    g_result = {};
}

bool WriteQFResult(const QString &appName)
{
    return WriteModuleResult(g_start.OutputFile, appName, QStringLiteral("1.0"), QStringLiteral("2013.0"),
        g_result.FormDataFile, {}, {});
}
