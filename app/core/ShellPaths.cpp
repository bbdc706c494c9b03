#include "app/core/ShellPaths.h"

#include "app/core/Settings.h"
#include "common/files/FileUtilities.h"
#include "common/files/ProgramFolders.h"
#include "common/files/ShellFolders.h"
#include "common/system/Utilities.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString withDelim(const QString &folder, bool withDelimiter)
{
    QString path = folder;
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return withDelimiter ? path + u'/' : path;
}

QString created(const QString &folder, bool withDelimiter)
{
    QDir().mkpath(folder);
    return withDelim(folder, withDelimiter);
}

QString inDataFolder(const QString &name, bool withDelimiter)
{
    return created(GetProgramDataFolder(true) + name, withDelimiter);
}

QString lowerCode()
{
    return GetLanguageCode().toLower();
}

QString quiroFolderInDocuments()
{
    return GetMyDocumentsFolder() + QStringLiteral("/Quiro/2013");
}

QString dropBoxSubFolder(const QString &name)
{
    const QString dropBox = GetDropBoxFolder();
    if (dropBox.isEmpty())
        return {};
    const QString folder = dropBox + name;
    if (!QDir().mkpath(folder))
        return {};
    return folder;
}

} // namespace

QString GetQuiroProgramFolder(bool withDelimiter)
{
    return withDelim(GetProgramFolder(), withDelimiter);
}

QString GetProgramDataFolder(bool withDelimiter)
{
    return GetCommonDataFolder(withDelimiter);
}

QString GetDefaultProjectFolder(bool withDelimiter)
{
    return withDelim(quiroFolderInDocuments(), withDelimiter);
}

QString GetUserConfigFolder(bool withDelimiter)
{
    return withDelim(quiroFolderInDocuments() + QStringLiteral("/projectconfigs"), withDelimiter);
}

QString GetProjectFolder(bool withDelimiter)
{
    const Settings *settings = GetQuiroSettings();
    QString folder = settings ? NormalizeSeparators(settings->lDatabaseProjectPath) : QString();
    if (folder.isEmpty())
        return GetDefaultProjectFolder(withDelimiter);
    if (withDelimiter)
        return WithTrailingSeparator(folder);
    if (folder.endsWith(u'/') && folder.size() > 1)
        folder.chop(1);
    return folder;
}

QString GetDropBoxFolder()
{
    const QString beside = ExpandFileName(GetMyDocumentsFolder() + QStringLiteral("/../DropBox"));
    if (QFileInfo(beside).isDir())
        return WithTrailingSeparator(beside);
    if (const Settings *settings = GetQuiroSettings()) {
        const QString chosen = NormalizeSeparators(settings->lDropBoxPath);
        if (!chosen.isEmpty() && QFileInfo(chosen).isDir())
            return WithTrailingSeparator(chosen);
    }
    return {};
}

QString GetDropBoxProgramFolder()
{
    return dropBoxSubFolder(QStringLiteral("Quiro"));
}

QString GetPublicDropBoxProgramFolder()
{
    return dropBoxSubFolder(QStringLiteral("Public/Quiro"));
}

QString GetProgramDatFolder(bool withDelimiter)
{
    return withDelim(GetQuiroProgramFolder(true) + QStringLiteral("data"), withDelimiter);
}

QString GetExamplesFolder(bool withDelimiter)
{
    return withDelim(GetProgramDatFolder(true) + QStringLiteral("examples"), withDelimiter);
}

QString GetShippedConfigFolder(bool withDelimiter)
{
    return withDelim(GetProgramDatFolder(true) + QStringLiteral("projectconfigs"), withDelimiter);
}

QString GetShippedPluginsFolder(bool withDelimiter)
{
    return withDelim(GetProgramDatFolder(true) + QStringLiteral("plugins"), withDelimiter);
}

QString GetSoundFolder(bool withDelimiter)
{
    return withDelim(GetProgramDatFolder(true) + QStringLiteral("sound"), withDelimiter);
}

QString GetManualFile()
{
    return GetProgramDatFolder(true) + QStringLiteral("help/Manual_") + lowerCode() + QStringLiteral(".pdf");
}

QString GetDropBoxManualFile()
{
    return GetProgramDatFolder(true) + QStringLiteral("help/ManualDropbox_") + lowerCode()
        + QStringLiteral(".pdf");
}

QString GetSettingsFileForSaving()
{
    return GetProgramDataFolder(true) + QStringLiteral("Settings.xml");
}

QString GetSettingsFileForReading()
{
    const QString user = GetSettingsFileForSaving();
    if (IsExistingFile(user))
        return user;
    return GetQuiroProgramFolder(true) + QStringLiteral("Settings.xml");
}

QString GetTempInetFolder(bool withDelimiter)
{
    return inDataFolder(QStringLiteral("tempInetDir"), withDelimiter);
}

QString GetDownloadedSetupsFolder(bool withDelimiter)
{
    return inDataFolder(QStringLiteral("downloadedSetups"), withDelimiter);
}

QString GetPlugInsFolder(bool withDelimiter)
{
    return inDataFolder(QStringLiteral("PlugIns"), withDelimiter);
}

QString GetPlugInUpdatesFolder(bool withDelimiter)
{
    return inDataFolder(QStringLiteral("PlugInUpdates"), withDelimiter);
}

QString GetUserVersionFile()
{
    return GetProgramDataFolder(true) + QStringLiteral("Version.dat");
}

QString GetShippedVersionFile()
{
    return GetQuiroProgramFolder(true) + QStringLiteral("Version.dat");
}

QString GetUpdaterProgram()
{
    return GetQuiroProgramFolder(true) + QStringLiteral("VersionUpdater");
}

QString GetTraceLogFile()
{
    return GetProgramDataFolder(true) + QStringLiteral("QuiroFrame.dbg");
}

// The shipped name keeps "deu": only the German manifest is shipped.
QString GetShippedPluginManifest()
{
    return GetQuiroProgramFolder(true) + QStringLiteral("allPluginsManifest.deu");
}

QString GetUserPluginManifest()
{
    return GetPlugInsFolder(true) + QStringLiteral("allPluginsManifest.deu");
}

QString GetStructureNamesFile()
{
    return GetUserConfigFolder(true) + QStringLiteral("StructureNames.") + lowerCode();
}

QString GetTypesFile()
{
    return GetUserConfigFolder(true) + QStringLiteral("Types.") + lowerCode();
}

QString GetPreDefinedStructureNamesFile()
{
    return GetShippedConfigFolder(true) + QStringLiteral("StructureNames.") + lowerCode();
}

const QUuid &FormDesignerGUID()
{
    static const QUuid guid(QStringLiteral("{B7F53102-7EEC-40FC-BFA9-F47A1C48E2AD}"));
    return guid;
}
