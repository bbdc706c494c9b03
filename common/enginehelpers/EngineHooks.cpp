#include "common/enginehelpers/EngineHooks.h"

#include "common/files/ShellFolders.h"

EngineStartValues &GetEngineStartValues()
{
    static EngineStartValues values;
    return values;
}

void ResetEngineStartValues()
{
    GetEngineStartValues() = EngineStartValues();
}

QString EngineCurrentFileName()
{
    const auto &hook = GetEngineStartValues().currentFileName;
    return hook ? hook() : QString();
}

QString EngineLanguageCode()
{
    const auto &hook = GetEngineStartValues().languageCode;
    return hook ? hook() : QString();
}

QString DefaultTemplateDatabaseFolder()
{
    return GetCommonAppDataFolder() + QStringLiteral("/Tarnwick-software/Ovista/Programmdaten/");
}
