// The picture import window's PDF and scan sources: which buttons show, and
// a plug-in run whose created pictures are imported into the project.

#include "helpers/AcquisitionFixture.h"
#include "support/QtTestSupport.h"
#include "support/RecordingRunner.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include "app/acquisition/FImageData.h"
#include "app/core/PlugInManager.h"
#include "app/core/PluginInfo.h"
#include "app/plugins/PluginProjectAccess.h"
#include "common/files/TempFilenameHandler.h"
#include "common/xml/XmlArchive.h"
#include "platform/imageview/ThumbnailGrid.h"

#include <QDir>
#include <QFile>
#include <QToolButton>

#include <utility>

using namespace AcquisitionTest;

namespace {

// An open project that the run closes and opens again; nothing else.
class OpenProjectAccess : public MPluginProjectAccess
{
public:
    bool isProjectOpen() const override { return open; }
    MPluginProjectTexts openProjectTexts() const override { return {QStringLiteral("Villa"), {}, {}, {}}; }
    bool isProjectFileExisting(const QString &, const QUuid &) override { return true; }
    QString CheckOutProjectFile(const QString &, const QString &, const QUuid &, bool) override { return {}; }
    bool createProjectFileStructure(const QString &) override { return true; }
    bool SaveChanges() override { return true; }
    bool CheckIfProjectToClose() override { return std::exchange(open, false); }
    bool OpenProject() override { return open = true; }
    bool CheckInProjectFile(const QString &, const QString &, const MFileHeaderList &, const QUuid &) override
    {
        return true;
    }
    void hideMainWindow() override { }
    void showMainWindow() override { }
    bool open = true;
};

class ImportPluginTest : public AcquisitionProjectTest
{
protected:
    void SetUp() override
    {
        AcquisitionProjectTest::SetUp();
        previousAccess_ = setPluginProjectAccess(std::make_unique<OpenProjectAccess>());
        CreateTempFilenameHandler();
        CreatePlugInManager();
        QDir().mkpath(QDir(tree.path()).filePath(QStringLiteral("program")));
    }
    void TearDown() override
    {
        FreePlugInManager();
        FreeTempFilenameHandler();
        setPluginProjectAccess(std::move(previousAccess_));
        AcquisitionProjectTest::TearDown();
    }

    // The manifest lists these plug-ins, each with a program file.
    void install(const QList<QUuid> &plugins)
    {
        const QString folder = QDir(tree.path()).filePath(QStringLiteral("plugins"));
        QDir().mkpath(folder);
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PlugIns>";
        for (const QUuid &guid : plugins) {
            const QString exe = guid == PlugInManager::ScanPlugInGUID() ? QStringLiteral("scan")
                                                                         : QStringLiteral("pdf");
            QFile program(QDir(folder).filePath(exe));
            ASSERT_TRUE(program.open(QIODevice::WriteOnly));
            program.write("#!/bin/sh\n");
            xml += QStringLiteral("<PlugInInfo><name><![CDATA[%1]]></name><guid><![CDATA[%2]]></guid>"
                                  "<exename><![CDATA[%1]]></exename><installdir><![CDATA[%3]]></installdir>"
                                  "<projectfile><![CDATA[%1.qfp]]></projectfile></PlugInInfo>")
                       .arg(exe, guid.toString(QUuid::WithBraces).toUpper(), folder)
                       .toUtf8();
        }
        const QString manifest = GetPlugInManager()->localPluginManifestFile();
        QDir().mkpath(QFileInfo(manifest).path());
        QFile file(manifest);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml + "</PlugIns>\n");
    }

    // Plays the plug-in: writes the pictures and a result that names them
    // (and one that it never wrote) as created files.
    void createOnRun(const QStringList &names)
    {
        runner_->onRun = [this, names](const MRecordingRunner::Call &call) {
            bool opened = false;
            stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenFile(call.arguments.value(0), opened);
            stXMLarchive::MXmlArchive::NodeList nodes;
            xa.getNodeList(QStringLiteral("/StartParams/OutputFile/OutputFile"), nodes);
            ASSERT_EQ(nodes.size(), 1u);
            const QString result = QString::fromUtf8(nodes.front().text().get()).trimmed();
            QByteArray created;
            for (const QString &name : names + QStringList {QStringLiteral("never.jpg")}) {
                const QString path = QDir(made.path()).filePath(name);
                if (name != QStringLiteral("never.jpg")) {
                    EXPECT_TRUE(MakePicture(path, 160, 120));
                }
                created += "<CreatedFile GUID=\"" + QUuid::createUuid().toString().toUtf8() + "\"><Path><![CDATA["
                    + path.toUtf8() + "]]></Path><Type>fileTypeImage</Type></CreatedFile>";
            }
            QFile out(result);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Result Version=\"1\"><Files><File Type=\"1\">"
                      "<Path><![CDATA["
                + QDir(made.path()).filePath(names.value(0)).toUtf8() + "]]></Path><CreatedFiles>" + created
                + "</CreatedFiles></File></Files></Result>\n");
        };
    }

    QStringList storedNames()
    {
        QStringList names;
        for (const MFileHeader &header : access->GetFilesInProject())
            names.append(header[MFileResolution::resFull]);
        names.sort();
        return names;
    }

    // The panel may sit in a host, so the search starts there.
    static QToolButton *button(const QObject &holder, const char *name)
    {
        return holder.findChild<QToolButton *>(QString::fromLatin1(name));
    }

    QTemporaryDir tree;
    QTemporaryDir made; // what the plug-in writes
    const EnvGuard program_ {"QD_PROGRAM_DIR", QDir(tree.path()).filePath(QStringLiteral("program"))};
    const EnvGuard appData_ {"QD_COMMON_APPDATA_DIR", QDir(tree.path()).filePath(QStringLiteral("appdata"))};
    const EnvGuard documents_ {"QD_DOCUMENTS_DIR", QDir(tree.path()).filePath(QStringLiteral("docs"))};
    ScriptedPromptGuard prompt_;
    RecordingRunnerGuard runner_;
    std::unique_ptr<MPluginProjectAccess> previousAccess_;
};

} // namespace

TEST_F(ImportPluginTest, ButtonsFollowTheInstalledPlugInsAndTheMode)
{
    const struct
    {
        QList<QUuid> installed;
        bool projectMode;
        bool visible, pdf, scan;
    } cases[] = {
        {{}, false, false, false, false},
        {{PlugInManager::ScanPlugInGUID()}, false, true, false, true},
        {{PlugInManager::PDFImportPlugInGUID(), PlugInManager::ScanPlugInGUID()}, false, true, true, true},
        {{PlugInManager::PDFImportPlugInGUID(), PlugInManager::ScanPlugInGUID()}, true, false, false, false},
    };
    for (const auto &c : cases) {
        install(c.installed);
        QWidget host;
        TFImageData window(nullptr, access.get());
        window.Init(&host, c.projectMode);
        const int n = int(c.installed.size());
        EXPECT_EQ(button(host, "RBPDF")->isVisibleTo(&host), c.visible) << n << c.projectMode;
        EXPECT_EQ(button(host, "RBScan")->isVisibleTo(&host), c.visible) << n << c.projectMode;
        EXPECT_EQ(button(host, "RBPDF")->isEnabled(), c.pdf) << n << c.projectMode;
        EXPECT_EQ(button(host, "RBScan")->isEnabled(), c.scan) << n << c.projectMode;
        if (c.scan && c.pdf && !c.projectMode) {
            host.resize(788, 506); // the import page of the main window at its own size
            host.show();
            SaveTestShot(host, QStringLiteral("import_window_plugin_sources"));
        }
    }
    EXPECT_TRUE(runner_->calls.isEmpty());
}

TEST_F(ImportPluginTest, PicturesThePlugInCreatedAreImported)
{
    install({PlugInManager::PDFImportPlugInGUID()});
    picture(QStringLiteral("folder.jpg"), 120, 90);
    TFImageData window(nullptr, access.get());
    window.setActivePath(source.path());
    window.Init(nullptr, false);
    window.sourceButton(TFImageData::Source::HDD)->setChecked(true);
    ASSERT_EQ(window.view()->ImageCount(), 1);
    createOnRun({QStringLiteral("page1.jpg"), QStringLiteral("page2.jpg")});

    button(window, "RBPDF")->click();

    ASSERT_EQ(runner_->calls.size(), 1);
    const MRecordingRunner::Call &call = runner_->calls.first();
    EXPECT_EQ(call.kind, MRecordingRunner::Call::Kind::Run);
    EXPECT_EQ(QFileInfo(call.program).fileName(), QStringLiteral("pdf"));
    EXPECT_EQ(call.arguments.size(), 1);
    // The created pictures are in the project; the one never written is not.
    EXPECT_EQ(storedNames(), QStringList({"page1.jpg", "page2.jpg"}));
    // Every folder source went up, so the list stays empty.
    EXPECT_EQ(window.sourceDown(), -1);
    EXPECT_EQ(window.view()->ImageCount(), 0);
}

TEST_F(ImportPluginTest, ARunThatFailsOrNoPlugInImportsNothing)
{
    install({PlugInManager::ScanPlugInGUID()});
    TFImageData window(nullptr, access.get());
    window.Init(nullptr, false);
    EXPECT_FALSE(window.RunImportPlugin(nullptr));
    EXPECT_TRUE(runner_->calls.isEmpty());

    createOnRun({QStringLiteral("scan.jpg")});
    runner_->answer = false; // the program could not be run
    button(window, "RBScan")->click();
    EXPECT_EQ(runner_->calls.size(), 1);
    EXPECT_TRUE(storedNames().isEmpty());

    // The PDF plug-in is not installed: its button runs nothing.
    window.PluginImportClicked(true);
    EXPECT_EQ(runner_->calls.size(), 1);
    EXPECT_TRUE(prompt_->messages().isEmpty());
}
