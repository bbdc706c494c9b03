// The files of a plug-in run from arbitrary file contents. As a result file:
// no crash, and only regular files that exist (no link, folder or device)
// are checked in, attached or passed on as created. As a plug-in
// description: the start file written for it reads back with the
// description's values (without the setup login) and the project's texts.

#include "fuzz/FuzzSupport.h"
#include "fuzz/plugininfo/PluginValues.h"

#include "app/core/PluginInfo.h"
#include "app/plugins/PluginProjectAccess.h"
#include "app/core/PluginXml.h"
#include "common/files/TempFilenameHandler.h"
#include "common/xml/XmlArchive.h"
#include "tests/support/ScriptedPrompt.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>

using stXMLarchive::MXmlArchive;

namespace {

bool isRegularFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

// An open project that records what a run checks in.
class RecordingAccess : public MPluginProjectAccess
{
public:
    MPluginProjectTexts texts;
    QStringList checkedIn;

    bool isProjectOpen() const override { return true; }
    MPluginProjectTexts openProjectTexts() const override { return texts; }
    bool isProjectFileExisting(const QString &, const QUuid &) override { return false; }
    QString CheckOutProjectFile(const QString &, const QString &, const QUuid &, bool) override { return {}; }
    bool createProjectFileStructure(const QString &) override { return true; }
    bool SaveChanges() override { return true; }
    bool CheckIfProjectToClose() override { return true; }
    bool OpenProject() override { return true; }
    bool CheckInProjectFile(const QString &Filename, const QString &, const MFileHeaderList &AttachedFiles,
        const QUuid &) override
    {
        FUZZ_CHECK(isRegularFile(Filename));
        for (const MFileHeader &attached : AttachedFiles)
            FUZZ_CHECK(isRegularFile(attached[MFileResolution::resFull]));
        checkedIn.append(Filename);
        return true;
    }
    void hideMainWindow() override { }
    void showMainWindow() override { }
};

RecordingAccess *g_access = nullptr;

// The result file of a run of a plug-in.
void readResult(const QString &file)
{
    PluginInfo info;
    info.ReturnFileFromStart = file;
    QList<CommonStructs::MQuiroFile> created;
    QString result;
    g_access->checkedIn.clear();
    info.actionAfterStart(result, &created, QUuid());
    for (const CommonStructs::MQuiroFile &c : std::as_const(created))
        FUZZ_CHECK(isRegularFile(c.Filename));
}

// The start file for each description in the input.
void writeStart(const QString &file)
{
    const PluginXmlText::QuietParseErrors quiet;
    MXmlArchive::NodeList nodes;
    MXmlArchive xa = PluginXmlText::selectInFile(file, QStringLiteral("//PlugInInfo"), nodes);
    for (pugi::xml_node node : nodes) {
        xa.SetCurrNode(node);
        const std::unique_ptr<PluginInfo> info = PluginInfo::load_from_XML(xa, false);
        g_access->texts = {info->name, info->Description, info->SBName, info->guid()};
        QString start;
        FUZZ_CHECK(info->writeStartFile(info->Manual, info->CompanyName, start));
        fuzz_support::keepForSeed(QStringLiteral("StartParams.xml"), fuzz_support::readFile(start));
        MXmlArchive::NodeList written;
        MXmlArchive read = PluginXmlText::selectInFile(start, QStringLiteral("/StartParams"), written);
        FUZZ_CHECK(written.size() == 1);
        const pugi::xml_node params = written.front();
        const pugi::xml_node input = params.child("InputArguments");
        using PluginXmlText::childText;
        FUZZ_CHECK(childText(params, "DBPath") == info->Manual);
        FUZZ_CHECK(childText(params, "ProjectConfigsPath") == info->CompanyName);
        FUZZ_CHECK(childText(input, "ProjectName") == info->name);
        FUZZ_CHECK(childText(input, "ProjectEditor") == info->Description);
        FUZZ_CHECK(childText(input, "ProjectDatabase") == info->SBName);
        FUZZ_CHECK(childText(params.child("OutputFile"), "OutputFile") == info->ReturnFileFromStart);
        const pugi::xml_node own = params.child("PlugInInfo");
        FUZZ_CHECK(own);
        read.SetCurrNode(own);
        const std::unique_ptr<PluginInfo> back = PluginInfo::load_from_XML(read, false);
        info->ftpUser.clear();
        info->ftpPassword.clear();
        FUZZ_CHECK(pluginValues(*back) == pluginValues(*info));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz_support::usePrivateProgramFolders();
    // Results in the seeds name these: a project file, a picture, a link, a
    // folder (a fixed place, so that the seeds can name them).
    const QDir files(QDir::temp().filePath(QStringLiteral("qd-fuzz-pluginexchange")));
    files.mkpath(QStringLiteral("folder.qfp"));
    fuzz_support::writeFile(files.filePath(QStringLiteral("plugin.qfp")), "<Form/>", 7);
    fuzz_support::writeFile(files.filePath(QStringLiteral("picture.jpg")), "\xFF\xD8\xFF\xD9", 4);
    QFile::link(files.filePath(QStringLiteral("plugin.qfp")), files.filePath(QStringLiteral("link.qfp")));
    CreateTempFilenameHandler();
    auto access = std::make_unique<RecordingAccess>();
    g_access = access.get();
    setPluginProjectAccess(std::move(access));
    setPrompt(std::make_unique<MScriptedPrompt>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString file = dir.filePath(QStringLiteral("Result.xml"));
    fuzz_support::writeFile(file, data, size);
    readResult(file);
    writeStart(file);
    GetTempFilenameHandler()->delTempFiles();
    return 0;
}
