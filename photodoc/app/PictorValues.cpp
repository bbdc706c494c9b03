#include "photodoc/app/PictorValues.h"

#include "common/plugin/ModuleExchange.h"

namespace {

MPictorStartValues g_start;
MPictorResultValues g_result;

} // namespace

MPictorStartValues &PictorStartValues()
{
    return g_start;
}

MPictorResultValues &PictorResultValues()
{
    return g_result;
}

void ClearPictorValues()
{
    g_start = {};
    g_result = {};
}

bool ReadPictorStartFile(const QString &fileName, bool showMessage)
{
    g_start = {};
    MModuleStartParams params;
    if (!ReadModuleStartParams(fileName, params, showMessage))
        return false;
    g_start.ProjectName = params.ProjectName;
    g_start.ProjectDatabase = params.ProjectDatabase;
    g_start.ProjectGUID = params.ProjectGUID;
    g_start.ProjectFilename = params.ProjectFilename;
    g_start.OutputFile = params.OutputFile;
    return true;
}

QList<CommonStructs::MQuiroFile> UsedImagesAsAttachedFiles(const MPictorResultValues &result)
{
    QList<CommonStructs::MQuiroFile> files;
    for (qsizetype i = 0; i < result.UsedImageFiles.size(); ++i)
        files.append({CommonStructs::MFileType::fileTypeImage, result.UsedImageFiles[i],
            result.UsedImageGUIDs.value(i)});
    return files;
}

bool WritePictorResult()
{
    return WriteModuleResult(g_start.OutputFile, QStringLiteral("Lumora.exe"), QStringLiteral("1.0"),
        QStringLiteral("2013.0"), g_result.ProjectFile, UsedImagesAsAttachedFiles(g_result), {});
}
