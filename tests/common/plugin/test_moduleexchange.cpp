#include "common/plugin/ModuleExchange.h"

#include "common/xml/XmlArchive.h"
#include "common/xml/XmlFileText.h"
#include "helpers/TempTreeTest.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <pugixml.hpp>

using CommonStructs::MFileType;
using CommonStructs::MQuiroFile;
using stXMLarchive::MXmlArchive;

namespace {

void cdata(MXmlArchive &xa, QAnyStringView name, const QString &value)
{
    xa.writeElemOpen(name);
    xa.WriteCDATA(value);
    xa.writeElemClose();
}

// A start file in the base application's shape: CDATA texts, the output
// path nested in "OutputFile", the parameters beside the input arguments,
// the speech parameters and the plug-in's description after them.
QString baseStartFile(const QString &file, const CommonStructs::SpeechEngineParametersP &speech)
{
    MXmlArchive xa = MXmlArchive::OpenForSave(u"StartParams");
    cdata(xa, u"DBPath", QStringLiteral("/daten/projekte/"));
    cdata(xa, u"ProjectConfigsPath", QStringLiteral("/daten/configs/"));
    xa.writeElemOpen(u"InputArguments");
    cdata(xa, u"ProjectName", QStringLiteral("Haus Müller"));
    cdata(xa, u"ProjectEditor", QStringLiteral("A. Bauer"));
    cdata(xa, u"ProjectDatabase", QStringLiteral("/daten/projekte/haus.mdb"));
    cdata(xa, u"ProjectGUID", QStringLiteral("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"));
    cdata(xa, u"ProjectFilename", QStringLiteral("/tmp/run/Pictorum.xml"));
    xa.writeElemClose();
    xa.writeElemOpen(u"OutputFile");
    cdata(xa, u"OutputFile", QStringLiteral("/tmp/run/Result.xml"));
    xa.writeElemClose();
    xa.writeElemOpen(u"Parameters");
    cdata(xa, u"TempDir", QStringLiteral("/tmp/run"));
    cdata(xa, u"designmode", QStringLiteral("1"));
    xa.writeElemClose();
    CommonStructs::SpeechParametersSave(speech, xa);
    xa.writeElemOpen(u"PlugInInfo");
    cdata(xa, u"Name", QStringLiteral("Lumora"));
    xa.writeElemClose();
    xa.writeElemClose();
    XmlFileText::writeLine(file, xa.ToString(), MTextEncoding::Utf8);
    return file;
}

class ModuleExchange : public TempTreeTest
{
protected:
    QString startFile(const QByteArray &xml) { return write(QStringLiteral("start/StartParams.xml"), xml); }

    MModuleStartParams filled() const
    {
        MModuleStartParams params;
        params.ProjectName = params.ProjectDatabase = params.ProjectGUID = QStringLiteral("alt");
        params.ProjectFilename = params.OutputFile = params.TempDir = QStringLiteral("alt");
        params.DesignMode = true;
        return params;
    }
};

TEST_F(ModuleExchange, ReadsEveryValueOfTheBaseApplicationsStartFile)
{
    CommonStructs::SpeechEngineParametersP speech = MModuleStartParams::defaultSpeechParameters();
    speech.enabled = true;
    speech.Speaker = QStringLiteral("Anna");
    speech.Volume = 73;
    const QString file = baseStartFile(path(QStringLiteral("StartParams.xml")), speech);

    const ScriptedPromptGuard asked;
    MModuleStartParams params;
    ASSERT_TRUE(ReadModuleStartParams(file, params, true));
    EXPECT_TRUE(asked->asked.isEmpty());
    EXPECT_EQ(params.ProjectName, QStringLiteral("Haus Müller"));
    EXPECT_EQ(params.ProjectEditor, QStringLiteral("A. Bauer"));
    EXPECT_EQ(params.ProjectDatabase, QStringLiteral("/daten/projekte/haus.mdb"));
    EXPECT_EQ(params.ProjectGUID, QStringLiteral("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"));
    EXPECT_EQ(params.ProjectFilename, QStringLiteral("/tmp/run/Pictorum.xml"));
    EXPECT_EQ(params.OutputFile, QStringLiteral("/tmp/run/Result.xml"));
    EXPECT_EQ(params.TempDir, QStringLiteral("/tmp/run"));
    EXPECT_TRUE(params.DesignMode);
    EXPECT_EQ(params.DBPath, QStringLiteral("/daten/projekte/"));
    EXPECT_EQ(params.ProjectConfigsPath, QStringLiteral("/daten/configs/"));
    EXPECT_EQ(params.SpeechParameters, speech);
}

TEST_F(ModuleExchange, StartFileShapesAndTheValuesTheyGive)
{
    struct Case
    {
        const char *name;
        const char *xml;
        const char *projectName;
        const char *outputFile;
        const char *tempDir; // "" for the start file's folder
        bool designMode;
    } cases[] = {
        {"plain text instead of CDATA",
            "<StartParams><InputArguments><ProjectName>Plan</ProjectName></InputArguments>"
            "<OutputFile><OutputFile>/r/Result.xml</OutputFile></OutputFile></StartParams>",
            "Plan", "/r/Result.xml", "", false},
        {"InputArguments twice",
            "<StartParams><InputArguments><ProjectName>A</ProjectName></InputArguments>"
            "<InputArguments><ProjectName>B</ProjectName></InputArguments>"
            "<OutputFile><OutputFile><![CDATA[/r/R.xml]]></OutputFile></OutputFile></StartParams>",
            "", "/r/R.xml", "", false},
        {"OutputFile twice",
            "<StartParams><InputArguments><ProjectName>A</ProjectName></InputArguments>"
            "<OutputFile><OutputFile>/a</OutputFile></OutputFile>"
            "<OutputFile><OutputFile>/b</OutputFile></OutputFile></StartParams>",
            "A", "", "", false},
        {"OutputFile without its inner element",
            "<StartParams><OutputFile>/r/Result.xml</OutputFile></StartParams>", "", "", "", false},
        {"an empty OutputFile",
            "<StartParams><OutputFile><OutputFile><![CDATA[]]></OutputFile></OutputFile></StartParams>", "",
            "", "", false},
        {"another root", "<Result><InputArguments><ProjectName>A</ProjectName></InputArguments></Result>", "",
            "", "", false},
        {"parameters inside the input arguments",
            "<StartParams><InputArguments><Parameters><TempDir>/t/x</TempDir>"
            "<designmode>1</designmode></Parameters></InputArguments></StartParams>",
            "", "", "/t/x", true},
        {"design mode only for \"1\"",
            "<StartParams><Parameters><designmode>true</designmode></Parameters></StartParams>", "", "", "",
            false},
    };
    for (const Case &c : cases) {
        const QString file = startFile(c.xml);
        MModuleStartParams params = filled();
        ASSERT_TRUE(ReadModuleStartParams(file, params, true)) << c.name;
        EXPECT_EQ(params.ProjectName, QString::fromUtf8(c.projectName)) << c.name;
        EXPECT_EQ(params.ProjectDatabase, QString()) << c.name;
        EXPECT_EQ(params.OutputFile, QString::fromUtf8(c.outputFile)) << c.name;
        const QString tempDir = *c.tempDir ? QString::fromUtf8(c.tempDir) : QFileInfo(file).absolutePath();
        EXPECT_EQ(params.TempDir, tempDir) << c.name;
        EXPECT_EQ(params.DesignMode, c.designMode) << c.name;
    }
}

TEST_F(ModuleExchange, MissingOrBrokenStartFilesAnswerFalseWithEmptyValues)
{
    const ScriptedPromptGuard asked;
    const QString missing = path(QStringLiteral("nicht/da.xml"));
    MModuleStartParams params = filled();
    EXPECT_FALSE(ReadModuleStartParams(missing, params, true));
    EXPECT_EQ(asked->messages(), QStringList {QStringLiteral("File not found: ") + missing});
    EXPECT_EQ(params.ProjectName, QString());
    EXPECT_FALSE(params.DesignMode);

    // Without the flag nobody is told; a folder is no start file either.
    asked->asked.clear();
    EXPECT_FALSE(ReadModuleStartParams(missing, params, false));
    EXPECT_FALSE(ReadModuleStartParams(root(), params, false));
    EXPECT_TRUE(asked->asked.isEmpty());

    // A file that is no XML ends silently, also when parse errors would
    // otherwise be reported.
    const QString broken = startFile("<StartParams><InputArguments>");
    params = filled();
    bool reported = false;
    const auto former = MXmlArchiveBase::setParseErrorHandler([&](const QString &) { reported = true; });
    EXPECT_FALSE(ReadModuleStartParams(broken, params, true));
    MXmlArchiveBase::setParseErrorHandler(former);
    EXPECT_FALSE(reported);
    EXPECT_TRUE(asked->asked.isEmpty());
    EXPECT_EQ(params.OutputFile, QString());
    EXPECT_EQ(params.TempDir, QString());
}

class ModuleResult : public TempTreeTest
{
protected:
    pugi::xml_document parse(const QString &file)
    {
        pugi::xml_document doc;
        const QByteArray bytes = read(file);
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 with its mark";
        EXPECT_TRUE(doc.load_buffer(bytes.constData(), bytes.size())) << bytes.constData();
        return doc;
    }
    static QString text(pugi::xml_node node) { return QString::fromUtf8(node.child_value()); }
};

TEST_F(ModuleResult, WritesTheShapeTheBaseApplicationReads)
{
    const QUuid picture = QUuid::fromString(QStringLiteral("{6c2b1e5a-0d4f-4a3b-9e8d-7f6a5b4c3d2e}"));
    const QList<MQuiroFile> attached = {
        {MFileType::fileTypeImage, QStringLiteral("/tmp/x/Bild ä.jpg"), picture},
        {MFileType::fileTypeImage, QStringLiteral("/tmp/x/Bild ä.jpg"), picture},
        {MFileType(17), QStringLiteral("/tmp/x/other.bin"), QUuid()},
    };
    const QList<MQuiroFile> created = {{MFileType::fileTypeReport, QStringLiteral("/tmp/x/r.pdf"), picture}};
    const QString file = path(QStringLiteral("Result.xml"));
    ASSERT_TRUE(WriteModuleResult(file, QStringLiteral("Lumora.exe"), QStringLiteral("1.0"),
        QStringLiteral("2013.0"), QStringLiteral("/tmp/x/Pictorum.xml"), attached, created));

    const pugi::xml_document doc = parse(file);
    const pugi::xml_node result = doc.child("Result");
    EXPECT_STREQ(result.attribute("Version").value(), "1.0");
    EXPECT_STREQ(result.attribute("AppName").value(), "Lumora.exe");
    EXPECT_STREQ(result.attribute("AppVersion").value(), "2013.0");
    const pugi::xpath_node_set files = doc.select_nodes("/Result/Files/File");
    ASSERT_EQ(files.size(), 1u);
    const pugi::xml_node entry = files.first().node();
    EXPECT_STREQ(entry.attribute("Type").value(), "2");
    EXPECT_EQ(entry.child("Path").first_child().type(), pugi::node_cdata);
    EXPECT_EQ(text(entry.child("Path")), QStringLiteral("/tmp/x/Pictorum.xml"));

    struct Expected
    {
        const char *guid;
        const char *path;
        const char *type;
    };
    const auto check = [&](const char *list, const char *name, const std::vector<Expected> &expected) {
        std::vector<pugi::xml_node> entries;
        for (pugi::xml_node node : entry.child(list).children())
            entries.push_back(node);
        ASSERT_EQ(entries.size(), expected.size()) << list;
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_STREQ(entries[i].name(), name);
            EXPECT_STREQ(entries[i].attribute("GUID").value(), expected[i].guid) << list << i;
            EXPECT_EQ(entries[i].child("Path").first_child().type(), pugi::node_cdata);
            EXPECT_EQ(text(entries[i].child("Path")), QString::fromUtf8(expected[i].path)) << list << i;
            EXPECT_STREQ(entries[i].child("Type").child_value(), expected[i].type) << list << i;
        }
    };
    check("AttachedFiles", "AttachedFile",
        {{"{6C2B1E5A-0D4F-4A3B-9E8D-7F6A5B4C3D2E}", "/tmp/x/Bild ä.jpg", "fileTypeImage"},
            {"{6C2B1E5A-0D4F-4A3B-9E8D-7F6A5B4C3D2E}", "/tmp/x/Bild ä.jpg", "fileTypeImage"},
            {"{00000000-0000-0000-0000-000000000000}", "/tmp/x/other.bin", "fileTypeUnknown"}});
    check("CreatedFiles", "CreatedFile",
        {{"{6C2B1E5A-0D4F-4A3B-9E8D-7F6A5B4C3D2E}", "/tmp/x/r.pdf", "fileTypeReport"}});
}

TEST_F(ModuleResult, EmptyListsGiveEmptyElementsAndAnEmptyPathWritesNothing)
{
    const QString file = path(QStringLiteral("Result.xml"));
    ASSERT_TRUE(WriteModuleResult(
        file, QStringLiteral("a"), QStringLiteral("1.0"), QStringLiteral("2013.0"), QString(), {}, {}));
    const pugi::xml_document doc = parse(file);
    const pugi::xml_node entry = doc.select_node("/Result/Files/File").node();
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry.child("Path"));
    EXPECT_EQ(text(entry.child("Path")), QString());
    ASSERT_TRUE(entry.child("AttachedFiles"));
    ASSERT_TRUE(entry.child("CreatedFiles"));
    EXPECT_FALSE(entry.child("AttachedFiles").first_child());
    EXPECT_FALSE(entry.child("CreatedFiles").first_child());

    const QStringList before = QDir(root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_FALSE(WriteModuleResult(QString(), QStringLiteral("a"), QStringLiteral("1.0"),
        QStringLiteral("2013.0"), QStringLiteral("/x"), {}, {}));
    EXPECT_EQ(QDir(root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // A folder that cannot take the file answers false.
    EXPECT_FALSE(WriteModuleResult(path(QStringLiteral("fehlt/Result.xml")), QStringLiteral("a"),
        QStringLiteral("1.0"), QStringLiteral("2013.0"), QString(), {}, {}));
}

TEST_F(ModuleResult, UniqueTempFolderSkipsTakenNamesAndIsPrivate)
{
    const EnvGuard temp("TMPDIR", path(QStringLiteral("tmp")));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("tmp/5"))));
    write(QStringLiteral("tmp/6"));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("nirgends")), path(QStringLiteral("tmp/7"))));
    QList<int> numbers = {5, 6, 7, 8, 9};
    const auto next = [&] { return numbers.takeFirst(); };

    const QString folder = CreateUniqueTempFolder(next);
    EXPECT_EQ(folder, path(QStringLiteral("tmp/8")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QFileInfo(folder).permissions() & kGroupOrOther, QFile::Permissions());
    EXPECT_EQ(numbers, QList<int> {9});

    // A source that only repeats taken names gives up instead of looping.
    EXPECT_EQ(CreateUniqueTempFolder([] { return 5; }), QString());

    // The default source and a temporary folder that does not exist yet.
    const EnvGuard fresh("TMPDIR", path(QStringLiteral("neu/tmp")));
    const QString made = CreateUniqueTempFolder();
    ASSERT_FALSE(made.isEmpty());
    EXPECT_EQ(QFileInfo(made).absolutePath(), path(QStringLiteral("neu/tmp")));
    bool isNumber = false;
    const int number = QFileInfo(made).fileName().toInt(&isNumber);
    EXPECT_TRUE(isNumber);
    EXPECT_GE(number, 0);
    EXPECT_LE(number, 9999998);
}

} // namespace
