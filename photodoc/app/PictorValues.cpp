#include "photodoc/app/PictorValues.h"

#include "common/plugin/ModuleExchange.h"
#include "common/system/Prompt.h"
#include "photodoc/model/XmlFileCheck.h"

#include <QCoreApplication>
#include <QFileInfo>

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
    // A file that is there but cannot be read is told, with its reason; a
    // missing one the exchange's reader reports itself.
    const auto refuse = [&](const QString &reason) {
        if (showMessage)
            prompt().error(QCoreApplication::translate("PictorValues",
                               "Die Startdatei \"%1\" kann nicht gelesen werden:\n%2")
                               .arg(fileName, reason),
                QStringLiteral("Lumora"));
        return false;
    };
    if (!fileName.isEmpty() && QFileInfo(fileName).isFile()) {
        stXMLarchive::MXmlArchive xa;
        QString reason;
        if (!photodoc::OpenXmlFileChecked(fileName, u"StartParams", xa, reason))
            return refuse(reason);
    }
    MModuleStartParams params;
    if (!ReadModuleStartParams(fileName, params, showMessage)) {
        if (!fileName.isEmpty() && QFileInfo(fileName).isFile())
            return refuse(QCoreApplication::translate("PictorValues", "Unbekannter Fehler beim Lesen."));
        return false;
    }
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
