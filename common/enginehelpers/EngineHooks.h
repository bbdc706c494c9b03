#pragma once

// What the engine hands to the common routines at its start. Common code
// never includes engine code: the engine fills these values and hooks, and
// until it does they are empty (the list of further project extensions
// holds "xml").

#include <QString>
#include <QStringList>

#include <functional>

// The engine's registry key, for the engine to set at its start.
inline constexpr char16_t kEngineRegistryKey[] = u"SOFTWARE\\Tarnwick-software\\Quiro\\2013";

struct EngineStartValues
{
    // The controller's current project file (folder and name); empty when
    // no project file is open.
    std::function<QString()> currentFileName;
    // The language code of the engine settings that names the examples lists.
    std::function<QString()> languageCode;
    // The folder of the template databases, with a trailing "/".
    QString templateDatabaseFolder;
    // The database file extension, without its dot.
    QString databaseExtension;
    // Further extensions of project files.
    QStringList furtherProjectExtensions{QStringLiteral("xml")};
    // The registry key that holds the engine's base path.
    QString registryKey;
};

// The values in force; the engine fills them at start and resets them at stop.
EngineStartValues &GetEngineStartValues();
void ResetEngineStartValues();

// Results of the hooks; empty while a hook is not set.
QString EngineCurrentFileName();
QString EngineLanguageCode();

// All-users application data + "/Tarnwick-software/Ovista/Programmdaten/":
// the template-database folder that the engine sets at its start.
QString DefaultTemplateDatabaseFolder();
