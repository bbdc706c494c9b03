#pragma once

// Fixed texts of the engine and the few values engine start assigns.

#include "common/enginehelpers/EngineHooks.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace vxKonstanten {

// The version of the project files this engine writes; older files are
// read by their own rules.
inline constexpr int ProjectFileVersion = 2013;

// The version as the project file's attribute carries it.
inline QString GetProjectFileVersion()
{
    return QString::number(ProjectFileVersion);
}

// The engine's application name, as project files and clipboard texts carry
// it; it also heads the comments written into spreadsheet cells.
// Engine start assigns it; until then, and after an empty assignment, the
// resource text "Quiro".
inline QString &applicationNameSlot()
{
    static QString name;
    return name;
}
inline QString GetApplicationName()
{
    const QString &name = applicationNameSlot();
    return name.isEmpty() ? QCoreApplication::translate("vxKonstanten", "Quiro") : name;
}
inline void SetApplicationName(const QString &name)
{
    applicationNameSlot() = name;
}

// The build compared by the update notice.
inline QString GetBuildText()
{
    return QCoreApplication::translate("vxKonstanten", "2013");
}

// Nothing assigns a program variant; callers compare with it.
inline QString GetProgramVariant()
{
    return QString();
}

// The database project extension without its dot (such as "mdb"), as engine
// start takes it from the database settings.
inline QString GetDatabaseProjectExtension()
{
    return GetEngineStartValues().databaseExtension;
}

// The other project extensions ("xml").
inline QStringList GetOtherProjectExtensions()
{
    return GetEngineStartValues().furtherProjectExtensions;
}

} // namespace vxKonstanten
