// The plug-in run: the start file written, the project closed around the
// program's run and reopened, and the result file's project files checked in.

#include "app/core/PluginInfo.h"
#include "app/core/PluginXml.h"
#include "app/core/Settings.h"
#include "app/core/ShellPaths.h"
#include "app/plugins/PluginProjectAccess.h"
#include "common/files/TempFilenameHandler.h"
#include "common/system/Prompt.h"
#include "common/system/Runner.h"
#include "common/xml/XmlArchive.h"
#include "common/xml/XmlFileText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using PluginXmlText::writeText;
using stXMLarchive::MXmlArchive;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("PluginInfo", text);
}

QString childText(pugi::xml_node parent, const char *name)
{
    return PluginXmlText::childText(parent, name).trimmed();
}

QUuid guidAttribute(pugi::xml_node node)
{
    return QUuid::fromString(QString::fromUtf8(node.attribute("GUID").value()).trimmed());
}

// A result names files by path; only existing regular files count, so a
// plug-in cannot have a link, a folder or a device opened or checked in.
bool isRegularFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

struct MResultEntry
{
    QString path;
    CommonStructs::MFileType type = CommonStructs::MFileType::fileTypeUnknown;
    MFileHeaderList attachments;
};

CommonStructs::MFileType typeFromNumber(const char *text)
{
    bool ok = false;
    const int number = QString::fromUtf8(text).trimmed().toInt(&ok);
    if (!ok || number < 0 || number > int(CommonStructs::MFileType::fileTypeReport))
        return CommonStructs::MFileType::fileTypeUnknown;
    return CommonStructs::MFileType(number);
}

// Reads the result's files (and, when asked, the created files) in document
// order; a fault ends the reading and keeps what was read.
QList<MResultEntry> readResult(const QString &fileName, QList<CommonStructs::MQuiroFile> *createdFiles)
{
    QList<MResultEntry> files;
    // A broken result is passed over without a message.
    const PluginXmlText::QuietParseErrors quiet;
    try {
        MXmlArchive::NodeList nodes;
        MXmlArchive xa = PluginXmlText::selectInFile(fileName, QStringLiteral("/Result/Files/File"), nodes);
        for (pugi::xml_node node : nodes) {
            MResultEntry file;
            file.type = typeFromNumber(node.attribute("Type").value());
            file.path = childText(node, "Path");
            for (pugi::xml_node attached : node.child("AttachedFiles").children("AttachedFile")) {
                const QString path = childText(attached, "Path");
                if (isRegularFile(path)) {
                    MFileHeader header;
                    header[MFileResolution::resFull] = path;
                    header.Guid = guidAttribute(attached);
                    file.attachments.append(header);
                }
            }
            if (createdFiles) {
                for (pugi::xml_node created : node.child("CreatedFiles").children("CreatedFile")) {
                    const QString path = childText(created, "Path");
                    if (isRegularFile(path))
                        createdFiles->append({CommonStructs::FileTypeFromString(childText(created, "Type")),
                            path, guidAttribute(created)});
                }
            }
            files.append(file);
        }
    } catch (const std::exception &) {
    }
    return files;
}

} // namespace

QString getDesignmode(const PluginInfo *PInfo)
{
    const bool designer = PInfo && PInfo->guid() == FormDesignerGUID();
    return designer && !pluginProjectAccess().isProjectOpen() ? QStringLiteral("1") : QStringLiteral("0");
}

bool PluginInfo::writeStartFile(const QString &DBPath, const QString &ProjectConfigsPath, QString &StartFile)
{
    StartFile.clear();
    twTempFilenameHandler *temp = GetTempFilenameHandler();
    if (!temp)
        return false;
    // A plug-in without a project file in the project gets its node, and the
    // project is saved. Saving closes and reopens the project, which clears
    // the temporary files, so it comes before the run's folder is made.
    MPluginProjectAccess &project = pluginProjectAccess();
    const bool hasProjectFile = project.isProjectOpen() && project.isProjectFileExisting(ProjectFile, guid());
    if (project.isProjectOpen() && !hasProjectFile) {
        project.createProjectFileStructure(name);
        project.SaveChanges();
    }
    const MPluginProjectTexts texts = project.openProjectTexts();

    // The run's folder and the start file, both in the handler's private area.
    const QString tempDir = temp->CreateTempFolder();
    const QString startFile = temp->CreateTempFileName();
    if (tempDir.isEmpty() || startFile.isEmpty())
        return false;

    // The plug-in's own project file, checked out for the run.
    const QString projectFilename
        = hasProjectFile ? project.CheckOutProjectFile(tempDir, ProjectFile, guid(), false) : QString();

    // A result name in the run's folder: it does not exist until the plug-in
    // writes it.
    ReturnFileFromStart = QDir(tempDir).filePath(QStringLiteral("Result.xml"));
    try {
        MXmlArchive xa = MXmlArchive::OpenForSave(u"StartParams");
        writeText(xa, u"DBPath", DBPath);
        writeText(xa, u"ProjectConfigsPath", ProjectConfigsPath);
        xa.writeElemOpen(u"InputArguments");
        writeText(xa, u"ProjectName", texts.name);
        writeText(xa, u"ProjectEditor", texts.editor);
        writeText(xa, u"ProjectDatabase", texts.database);
        writeText(xa, u"ProjectGUID", texts.guid.toString(QUuid::WithBraces).toUpper());
        writeText(xa, u"ProjectFilename", projectFilename);
        xa.writeElemClose();
        xa.writeElemOpen(u"OutputFile");
        writeText(xa, u"OutputFile", ReturnFileFromStart);
        xa.writeElemClose();
        xa.writeElemOpen(u"Parameters");
        writeText(xa, u"TempDir", tempDir);
        writeText(xa, u"designmode", getDesignmode(this));
        xa.writeElemClose();
        CommonStructs::SpeechEngineParametersP speech;
        CommonStructs::SpeechParametersDefault(speech);
        if (const Settings *settings = GetQuiroSettings())
            speech = settings->SpeechEngineParameters;
        CommonStructs::SpeechParametersSave(speech, xa);
        // The suite's plug-ins never use the setup download's login: it
        // stays out of a file that the plug-in may keep or pass on.
        const std::unique_ptr<PluginInfo> own = copy();
        if (own) {
            own->ftpUser.clear();
            own->ftpPassword.clear();
            own->save_to_XML(xa);
        }
        xa.writeElemClose();
        // Written over the exclusive file of mode 0600, which keeps its mode.
        XmlFileText::writeLine(startFile, xa.ToString(), MTextEncoding::Utf8);
        QFile::setPermissions(startFile, QFile::ReadOwner | QFile::WriteOwner);
    } catch (const std::exception &) {
        return false;
    }
    StartFile = startFile;
    return true;
}

bool PluginInfo::startPrg(
    const QString &DBProjectPath, const QString &ProjectConfigsPath, QString &Outputfile)
{
    return startPrg(DBProjectPath, ProjectConfigsPath, nullptr, Outputfile);
}

bool PluginInfo::startPrg(const QString &DBProjectPath, const QString &ProjectConfigsPath,
    QList<CommonStructs::MQuiroFile> *CreatedFiles, QString &Outputfile)
{
    Outputfile.clear();
    MPluginProjectAccess &project = pluginProjectAccess();
    project.hideMainWindow();
    const QString program = programFile();
    QString startFile;
    if (!writeStartFile(DBProjectPath, ProjectConfigsPath, startFile)) {
        project.showMainWindow();
        return false;
    }
    // The checked-out project file and the start file survive the closing.
    twTempFilenameHandler *temp = GetTempFilenameHandler();
    temp->doDelTempFiles = false;
    const bool wasOpen = project.CheckIfProjectToClose();
    // The start file is one argument: nothing of it reaches a command line.
    // The wait runs its own event loop; worker threads go on meanwhile.
    int exitCode = 0;
    const bool started = !program.isEmpty() && QFileInfo(program).isFile()
        && runner().run(program, {startFile}, installdir(), exitCode);
    if (wasOpen)
        project.OpenProject();
    temp->doDelTempFiles = true;
    if (wasOpen && started)
        actionAfterStart(Outputfile, CreatedFiles, guid());
    project.showMainWindow();
    return started;
}

void PluginInfo::actionAfterStart(
    QString &ResultFile, QList<CommonStructs::MQuiroFile> *CreatedFiles, const QUuid &PlugInGUID)
{
    ResultFile.clear();
    const QFileInfo info(ReturnFileFromStart);
    if (!info.exists())
        return;
    if (!isRegularFile(ReturnFileFromStart) || info.size() <= 0) {
        prompt().error(tr("Beim Speichern der Daten ist ein Fehler aufgetreten!"));
        return;
    }
    ResultFile = ReturnFileFromStart;
    MPluginProjectAccess &project = pluginProjectAccess();
    for (const MResultEntry &file : readResult(ReturnFileFromStart, CreatedFiles)) {
        if (file.type != CommonStructs::MFileType::fileTypeProject || !isRegularFile(file.path))
            continue;
        project.CheckInProjectFile(file.path, name, file.attachments, PlugInGUID);
    }
}
