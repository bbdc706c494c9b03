#include "common/ProgramFolders.h"

#include "common/EngineHooks.h"
#include "common/FileUtilities.h"
#include "common/SpecialFolders.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool fileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

// The path, telling the caller whether the file is there.
QString answer(const QString &path, bool *exists)
{
    if (exists)
        *exists = fileExists(path);
    return path;
}

// The file in the common data folder, else beside the program.
QString commonOrProgram(const QString &name, bool *exists)
{
    const QString common = GetCommonDataFolder(true) + name;
    if (fileExists(common))
        return answer(common, exists);
    return answer(GetProgramFolderWithSlash() + name, exists);
}

QString examplesName()
{
    const QString language = EngineLanguageCode();
    const QString name = QStringLiteral("examples.ini");
    return language.isEmpty() ? name : language + u'_' + name;
}

QString withoutLeadingDot(const QString &extension)
{
    return extension.startsWith(u'.') ? extension.mid(1) : extension;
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
    const QString folder = GetProgramFolder();
    return folder.endsWith(u'/') ? folder : folder + u'/';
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
        if (fileExists(candidate))
            return answer(candidate, exists);
    return answer(candidates[std::size(candidates) - 1], exists);
}

QString GetCleanDatabasePath()
{
    const QString name = QStringLiteral("PMclean.mdb");
    const QString templates = GetEngineStartValues().templateDatabaseFolder;
    if (!templates.isEmpty()) {
        const QString folder = NormalizeSeparators(templates);
        const QString path = (folder.endsWith(u'/') ? folder : folder + u'/') + name;
        if (fileExists(path))
            return path;
    }
    return GetProgramFolder() + name;
}

bool IsProjectFileExtension(const QString &extension)
{
    const QString wanted = withoutLeadingDot(extension).toLower();
    if (wanted.isEmpty())
        return false;
    const EngineStartValues &values = GetEngineStartValues();
    if (wanted == withoutLeadingDot(values.databaseExtension).toLower())
        return true;
    for (const QString &further : values.furtherProjectExtensions)
        if (wanted == withoutLeadingDot(further).toLower())
            return true;
    return false;
}
