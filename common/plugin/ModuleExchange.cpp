#include "common/plugin/ModuleExchange.h"

#include "common/files/FileUtilities.h"
#include "common/files/ShellFolders.h"
#include "common/system/Prompt.h"
#include "common/xml/XmlArchive.h"
#include "common/xml/XmlFileText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

using stXMLarchive::MXmlArchive;

namespace {

// A start or result file that is no XML is passed over without a message.
class QuietXmlParseErrors
{
public:
    QuietXmlParseErrors() : former_(stXMLarchive::ShowXMLParseErrors)
    {
        stXMLarchive::ShowXMLParseErrors = false;
    }
    ~QuietXmlParseErrors() { stXMLarchive::ShowXMLParseErrors = former_; }
    QuietXmlParseErrors(const QuietXmlParseErrors &) = delete;
    QuietXmlParseErrors &operator=(const QuietXmlParseErrors &) = delete;

private:
    bool former_;
};

// The text (CDATA or plain) of the child element with exactly this name;
// empty when there is none.
QString childText(MXmlArchive &xa, pugi::xml_node parent, const char *name)
{
    const pugi::xml_node child = parent.child(name);
    if (!child)
        return {};
    xa.SetCurrNode(child);
    QString text;
    xa.getCurrNodeCDataAttrib(text);
    return text;
}

// The one node that xpath selects; null with none or several.
pugi::xml_node single(const MXmlArchive &xa, const QString &xpath)
{
    MXmlArchive::NodeList nodes;
    if (!xa.getNodeList(xpath, nodes) || nodes.size() != 1)
        return {};
    return nodes.front();
}

void readStartParams(MXmlArchive &xa, MModuleStartParams &params)
{
    if (const pugi::xml_node root = single(xa, QStringLiteral("/StartParams"))) {
        params.DBPath = childText(xa, root, "DBPath");
        params.ProjectConfigsPath = childText(xa, root, "ProjectConfigsPath");
    }
    if (const pugi::xml_node input = single(xa, QStringLiteral("//StartParams/InputArguments"))) {
        params.ProjectName = childText(xa, input, "ProjectName");
        params.ProjectEditor = childText(xa, input, "ProjectEditor");
        params.ProjectDatabase = childText(xa, input, "ProjectDatabase");
        params.ProjectGUID = childText(xa, input, "ProjectGUID");
        params.ProjectFilename = childText(xa, input, "ProjectFilename");
    }
    if (const pugi::xml_node output = single(xa, QStringLiteral("//StartParams/OutputFile")))
        params.OutputFile = childText(xa, output, "OutputFile");
    // The base application writes the parameters beside the input
    // arguments; inside them they count as well.
    if (const pugi::xml_node parameters
        = single(xa, QStringLiteral("//StartParams/Parameters | //StartParams/InputArguments/Parameters"))) {
        if (parameters.child("TempDir"))
            params.TempDir = childText(xa, parameters, "TempDir");
        params.DesignMode = childText(xa, parameters, "designmode") == QLatin1String("1");
    }
    CommonStructs::SpeechParametersLoad(params.SpeechParameters, xa);
}

void writeTextElement(MXmlArchive &xa, QAnyStringView name, const QString &text)
{
    if (!xa.writeElemOpen(name))
        return;
    xa.WriteCDATA(text);
    xa.writeElemClose();
}

void writeFileRecords(MXmlArchive &xa, QAnyStringView listName, QAnyStringView entryName,
    const QList<CommonStructs::MQuiroFile> &files)
{
    xa.writeElemOpen(listName);
    for (const CommonStructs::MQuiroFile &file : files) {
        xa.writeElemOpen(entryName);
        xa.WriteAttrib(u"GUID", file.aGUID.toString(QUuid::WithBraces).toUpper());
        writeTextElement(xa, u"Path", file.Filename);
        writeTextElement(xa, u"Type", CommonStructs::FileTypeToString(file.FileType));
        xa.writeElemClose();
    }
    xa.writeElemClose();
}

} // namespace

CommonStructs::SpeechEngineParametersP MModuleStartParams::defaultSpeechParameters()
{
    CommonStructs::SpeechEngineParametersP speech;
    CommonStructs::SpeechParametersDefault(speech);
    return speech;
}

bool ReadModuleStartParams(const QString &FileName, MModuleStartParams &params, bool ShowNotFoundMessage)
{
    params = MModuleStartParams();
    const QFileInfo info(FileName);
    if (FileName.isEmpty() || !info.isFile()) {
        if (ShowNotFoundMessage)
            prompt().message(QCoreApplication::translate("ModuleExchange", "File not found: ") + FileName,
                QString(), MPromptIcon::None, QMessageBox::Ok, QMessageBox::Ok, nullptr);
        return false;
    }
    try {
        const QuietXmlParseErrors quiet;
        bool opened = false;
        MXmlArchive xa = MXmlArchive::OpenFile(FileName, opened);
        if (!opened)
            return false;
        params.TempDir = info.absolutePath();
        readStartParams(xa, params);
    } catch (const std::exception &) {
        params = MModuleStartParams();
        return false;
    }
    return true;
}

QString ModuleDatabaseFolder(const QString &ProjectDatabase)
{
    if (ProjectDatabase.isEmpty())
        return {};
    return WithTrailingSeparator(QFileInfo(NormalizeSeparators(ProjectDatabase)).path());
}

bool WriteModuleResult(const QString &OutputFile, const QString &AppName, const QString &Version,
    const QString &AppVersion, const QString &FilePath, const QList<CommonStructs::MQuiroFile> &AttachedFiles,
    const QList<CommonStructs::MQuiroFile> &CreatedFiles)
{
    if (OutputFile.isEmpty())
        return false;
    try {
        MXmlArchive xa = MXmlArchive::OpenForSave(u"Result");
        xa.WriteAttrib(u"Version", Version);
        xa.WriteAttrib(u"AppName", AppName);
        xa.WriteAttrib(u"AppVersion", AppVersion);
        xa.writeElemOpen(u"Files");
        xa.writeElemOpen(u"File");
        xa.WriteAttrib(u"Type", int(CommonStructs::MFileType::fileTypeProject));
        writeTextElement(xa, u"Path", FilePath);
        writeFileRecords(xa, u"AttachedFiles", u"AttachedFile", AttachedFiles);
        writeFileRecords(xa, u"CreatedFiles", u"CreatedFile", CreatedFiles);
        xa.writeElemClose();
        xa.writeElemClose();
        XmlFileText::writeLine(OutputFile, xa.ToString(), MTextEncoding::Utf8);
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

QString CreateUniqueTempFolder(const MTempFolderRandom &random)
{
    const MTempFolderRandom draw = random
        ? random
        : MTempFolderRandom([] { return int(QRandomGenerator::global()->bounded(9999999)); });
    const QString temp = GetSystemTempFolder();
    if (!QDir().mkpath(temp))
        return {};
    // A name taken meanwhile (by another program, or a planted link) fails
    // the exclusive creation and the next number is tried; a source that
    // keeps repeating itself ends the search.
    constexpr int attempts = 1000;
    for (int i = 0; i < attempts; ++i) {
        const QString path = temp + QString::number(draw());
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            continue;
        if (QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return path;
    }
    return {};
}
