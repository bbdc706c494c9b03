#include "common/files/ProgramFolders.h"

#include "common/enginehelpers/EngineHooks.h"
#include "common/files/FileUtilities.h"
#include "common/files/FilerClass.h"
#include "common/files/ShellFolders.h"

#include <QDir>

namespace {

// The path, telling the caller whether the file is there.
QString answer(const QString &path, bool *exists)
{
    if (exists)
        *exists = IsExistingFile(path);
    return path;
}

// The file in the common data folder, else beside the program.
QString commonOrProgram(const QString &name, bool *exists)
{
    const QString common = GetCommonDataFolder(true) + name;
    if (IsExistingFile(common))
        return answer(common, exists);
    return answer(GetProgramFolderWithSlash() + name, exists);
}

QString examplesName()
{
    const QString language = EngineLanguageCode();
    const QString name = QStringLiteral("examples.ini");
    return language.isEmpty() ? name : language + u'_' + name;
}

} // namespace

QString GetCommonDataFolder(bool withSeparator)
{
    const QString folder =
        ExpandFileName(GetCommonAppDataFolder() + QStringLiteral("/Tarnwick-software/Quiro/2013"));
    QDir().mkpath(folder);
    return withSeparator ? folder + u'/' : folder;
}

QString GetPersonalFolder()
{
    return GetMyDocumentsFolder();
}

QString GetProgramFolderWithSlash()
{
    return WithTrailingSeparator(GetProgramFolder());
}

QString GetDataFolder()
{
    return GetProgramFolder() + QStringLiteral("../data/");
}

QString GetTexturesFolder()
{
    return GetDataFolder() + QStringLiteral("textures/");
}

QString GetImagesFolder()
{
    return GetDataFolder() + QStringLiteral("images/");
}

QString GetProjectDocumentsFolder()
{
    return GetProgramFolder() + QStringLiteral("../project documents/");
}

QString GetModuleHorizBitmapPath()
{
    return GetImagesFolder() + QStringLiteral("modulehoriz.bmp");
}

QString GetModuleVertBitmapPath()
{
    return GetImagesFolder() + QStringLiteral("modulevert.bmp");
}

QString GetDefaultTexturePath()
{
    return GetTexturesFolder() + QStringLiteral("default.bmp");
}

QString GetSettingsFilePath(bool *exists)
{
    return commonOrProgram(QStringLiteral("VistraneSettings.xml"), exists);
}

QString GetModulesFilePath(bool *exists)
{
    return commonOrProgram(QStringLiteral("modules.xml"), exists);
}

QString GetCameraIniPath(bool *exists)
{
    return commonOrProgram(QStringLiteral("camera.ini"), exists);
}

QString GetCommonSettingsFilePath(bool *exists)
{
    return answer(GetCommonDataFolder(true) + QStringLiteral("VistraneSettings.xml"), exists);
}

QString GetCommonModulesFilePath(bool *exists)
{
    return answer(GetCommonDataFolder(true) + QStringLiteral("modules.xml"), exists);
}

QString GetCommonCameraIniPath(bool *exists)
{
    return answer(GetCommonDataFolder(true) + QStringLiteral("camera.ini"), exists);
}

QString GetCommonExamplesIniPath(bool *exists)
{
    return answer(GetCommonDataFolder(true) + examplesName(), exists);
}

QString GetExamplesIniPath(bool *exists)
{
    const QString documents = GetProjectDocumentsFolder();
    const QString candidates[] = {
        GetCommonDataFolder(true) + examplesName(),
        documents + examplesName(),
        documents + QStringLiteral("DEU_examples.ini"),
        documents + QStringLiteral("ENG_examples.ini"),
    };
    for (const QString &candidate : candidates)
        if (IsExistingFile(candidate))
            return answer(candidate, exists);
    return answer(candidates[std::size(candidates) - 1], exists);
}

QString GetCleanDatabasePath()
{
    const QString name = QStringLiteral("PMclean.mdb");
    const QString templates = GetEngineStartValues().templateDatabaseFolder;
    if (!templates.isEmpty()) {
        const QString path = WithTrailingSeparator(NormalizeSeparators(templates)) + name;
        if (IsExistingFile(path))
            return path;
    }
    return GetProgramFolder() + name;
}

bool IsProjectFileExtension(const QString &extension)
{
    const QString wanted = twFilerClass::clearExtensionFromPoint(extension).toLower();
    if (wanted.isEmpty())
        return false;
    const EngineStartValues &values = GetEngineStartValues();
    if (wanted == twFilerClass::clearExtensionFromPoint(values.databaseExtension).toLower())
        return true;
    for (const QString &further : values.furtherProjectExtensions)
        if (wanted == twFilerClass::clearExtensionFromPoint(further).toLower())
            return true;
    return false;
}
