#include "formdesigner/startup/QuillformProgram.h"

#include "app/core/ProjectManagement.h"
#include "app/core/ProjectModificationClass.h"
#include "formdesigner/acquisition/ProjektBildstrukturFormDataAquisitionQuillform.h"
#include "formdesigner/cells/CellServices.h"
#include "formdesigner/forms/FMain.h"
#include "formdesigner/startup/QFSettings.h"
#include "formdesigner/startup/QFValues.h"
#include "helpers/QuillformFixture.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pugixml.hpp>

using QuillformTest::GuidText;

namespace {

const QString Definitions = QStringLiteral("QF-Definitionssatz");

const QStringList kWindows = {QStringLiteral("TFMain"), QStringLiteral("TFExport"),
    QStringLiteral("TFSelectValue"), QStringLiteral("TQFDataF"), QStringLiteral("TPrintQFGridF"),
    QStringLiteral("TQFTypeRemoveF"), QStringLiteral("TQFUpdateInfoForm"), QStringLiteral("TQFVorlageForm"),
    QStringLiteral("TDruckVorschauF"), QStringLiteral("TProgressF"), QStringLiteral("TMCIForm"),
    QStringLiteral("TBildVorschauForm"), QStringLiteral("TPreviewPictureF"), QStringLiteral("TFNotizen"),
    QStringLiteral("TStrukturanpassenForm")};

// The nodes of that title in the tree as the open project's database holds
// it now.
int storedNodesTitled(const QString &title)
{
    TDBInterface &db = GetDataAquisition()->getDB();
    std::unique_ptr<MStructureDef> definitions;
    std::unique_ptr<MStructure> root;
    if (db.GetProjectStructureDef(definitions) != MDBError::errNone
        || db.GetProjectData(root, definitions.get()) != MDBError::errNone || !root)
        return -1;
    QList<MStructure *> nodes;
    root->getNodes(nodes);
    return static_cast<int>(std::count_if(
        nodes.cbegin(), nodes.cend(), [&](const MStructure *node) { return node->Title == title; }));
}

// What the main window sees when it runs.
struct Seen
{
    bool ran = false;
    QString databasePath;
    bool project = false;
    bool view = false;
    bool embedded = false;
    QUuid selectedNode;
    QUuid definitionsNode;
    int storedDefinitions = -1;
    bool tracker = false;
    bool management = false;
};

class QuillformProgramRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(path(QStringLiteral("db")));
        QDir().mkpath(path(QStringLiteral("run")));
        QDir().mkpath(path(QStringLiteral("programm")));
    }

    QString path(const QString &relative) const { return dir.filePath(relative); }
    QString resultFile() const { return path(QStringLiteral("run/Result.xml")); }
    QString database() const { return path(QStringLiteral("db/haus.mdb")); }

    // The project database, made through a program's adapter before its run.
    MProjectHeader makeProject() { return QuillformTest::MakeProject(path(QStringLiteral("db"))); }

    QString startFile(const MProjectHeader &project)
    {
        return QuillformTest::WriteStartFile(
            path(QStringLiteral("run/start.xml")), {database(), GuidText(project.Guid), resultFile(), {}});
    }

    int run(MQuillformProgram &program, const QStringList &arguments)
    {
        program.onStep = [this, &program](const QString &step) {
            steps.append(step);
            if (step != u"main window")
                return;
            TProjektBildstrukturFormDataAquisitionQuillform *adapter = program.adapter();
            seen.ran = true;
            seen.databasePath = adapter->getDB().ProjectPath();
            seen.project = adapter->getActProject() != nullptr;
            seen.view = adapter->ProjektBildstruktur != nullptr;
            seen.embedded = seen.view
                && program.mainWindow()->TreeParentPanel->isAncestorOf(adapter->ProjektBildstruktur->getTree());
            if (seen.view)
                if (const MStructure *node = adapter->ProjektBildstruktur->getSelectedStructureNode())
                    seen.selectedNode = node->Guid;
            if (adapter->QFDefinitionssatzNode)
                seen.definitionsNode = adapter->QFDefinitionssatzNode->Guid;
            if (adapter->getDB().IsProjectOpen())
                seen.storedDefinitions = storedNodesTitled(Definitions);
            seen.tracker = GetProjectModification() != nullptr;
            seen.management = GetProjectManagement() != nullptr;
            if (whileRunning)
                whileRunning();
        };
        return program.run(arguments);
    }

    QTemporaryDir dir;
    const EnvGuard appData {"QD_COMMON_APPDATA_DIR", dir.filePath(QStringLiteral("daten"))};
    const EnvGuard documents {"QD_DOCUMENTS_DIR", dir.filePath(QStringLiteral("dokumente"))};
    const EnvGuard commonDocuments {"QD_COMMON_DOCUMENTS_DIR", dir.filePath(QStringLiteral("alle"))};
    const EnvGuard programDir {"QD_PROGRAM_DIR", dir.filePath(QStringLiteral("programm"))};
    ScriptedPromptGuard asked;
    QStringList steps;
    Seen seen;
    std::function<void()> whileRunning;
};

// A picture stored in the project and assigned to the deepest first
// building node; that node's GUID.
QUuid storePictureAtADeepNode(const MProjectHeader &header, const QString &folder)
{
    std::unique_ptr<MProject> project = MProject::open(header);
    EXPECT_TRUE(project->opened);
    MStructure *node = project->Root.get();
    for (bool deeper = true; deeper;) {
        deeper = false;
        for (MStructure *child : node->getChildren())
            if (MStructureDef::IsStructuralElemType(child->Type_())) {
                node = child;
                deeper = true;
                break;
            }
    }
    EXPECT_NE(node, project->Root.get());
    const QString picture = QDir(folder).filePath(QStringLiteral("bild.png"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    EXPECT_TRUE(image.save(picture));
    TDBInterface &db = MProject::getDB();
    QUuid guid;
    EXPECT_EQ(db.CheckInNewFile(picture, QString(), QString(), QString(), QString(),
                  CommonStructs::MFileType::fileTypeImage, QDateTime::currentDateTime(), QString(), QString(),
                  false, guid),
        MDBError::errNone);
    MFileHeader file = db.GetFilesInProject(guid).value(0);
    AddFileAssignment(file, node->Guid, MFileAssignmentType::assNode);
    EXPECT_EQ(db.WriteFileAssignments(file), MDBError::errNone);
    return node->Guid;
}

TEST_F(QuillformProgramRun, OpensTheProjectMakesItsDefinitionsNodeAndReportsTheFormData)
{
    MQuillformProgram program;
    const MProjectHeader project = makeProject();
    const QUuid pictureNode = storePictureAtADeepNode(project, path(QStringLiteral("run")));
    const QString formData = path(QStringLiteral("run/4711/QF-Designer.xml"));
    whileRunning = [&] {
        EXPECT_EQ(QFStartValues().ProjectEditor, QStringLiteral("A. Bauer"));
        // The media cells open their forms through the program's media forms.
        EXPECT_NE(CellMediaForms(), nullptr);
        QFResultValues().FormDataFile = formData;
    };

    EXPECT_EQ(run(program, {QStringLiteral("/opt/suite/quillform"), startFile(project)}), 0);

    const QStringList endSteps = {QStringLiteral("main window"), QStringLiteral("shut-down"), QStringLiteral("result")};
    EXPECT_EQ(steps, kWindows + endSteps);
    // The main window runs modally through the prompt; nothing else is asked.
    ASSERT_EQ(asked->asked.size(), 1);
    EXPECT_EQ(asked->asked.at(0).text, QStringLiteral("TFMain"));
    ASSERT_TRUE(seen.ran);
    EXPECT_EQ(seen.databasePath, path(QStringLiteral("db/")));
    EXPECT_TRUE(seen.project);
    EXPECT_TRUE(seen.embedded);
    EXPECT_EQ(seen.selectedNode, pictureNode);
    // Made, and saved before the main window runs.
    EXPECT_FALSE(seen.definitionsNode.isNull());
    EXPECT_EQ(seen.storedDefinitions, 1);
    EXPECT_TRUE(seen.tracker);
    EXPECT_TRUE(seen.management);
    // Shut down: project closed, tracker and manager gone.
    EXPECT_EQ(program.adapter()->getActProject(), nullptr);
    EXPECT_EQ(program.adapter()->ProjektBildstruktur, nullptr);
    EXPECT_FALSE(program.adapter()->getDB().IsProjectOpen());
    EXPECT_EQ(GetProjectModification(), nullptr);
    EXPECT_EQ(GetProjectManagement(), nullptr);
    EXPECT_EQ(program.mainWindow()->windowState(), Qt::WindowMaximized);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(resultFile().toLocal8Bit().constData()));
    const pugi::xml_node result = doc.child("Result");
    EXPECT_STREQ(result.attribute("Version").value(), "1.0");
    EXPECT_STREQ(result.attribute("AppName").value(), "quillform");
    EXPECT_STREQ(result.attribute("AppVersion").value(), "2013.0");
    const pugi::xml_node file = result.child("Files").child("File");
    EXPECT_STREQ(file.attribute("Type").value(), "2");
    EXPECT_FALSE(file.next_sibling("File"));
    EXPECT_EQ(file.child("Path").first_child().type(), pugi::node_cdata);
    EXPECT_EQ(QString::fromUtf8(file.child_value("Path")), formData);
    ASSERT_TRUE(file.child("AttachedFiles"));
    EXPECT_FALSE(file.child("AttachedFiles").first_child());
    ASSERT_TRUE(file.child("CreatedFiles"));
    EXPECT_FALSE(file.child("CreatedFiles").first_child());
}

TEST_F(QuillformProgramRun, AnExistingDefinitionsNodeIsOnlyFetched)
{
    MProjectHeader project;
    QUuid first;
    {
        MQuillformProgram program;
        project = makeProject();
        run(program, {QStringLiteral("quillform"), startFile(project)});
        first = seen.definitionsNode;
        ASSERT_FALSE(first.isNull());
    }
    seen = {};
    MQuillformProgram program;
    EXPECT_EQ(run(program, {QStringLiteral("quillform"), startFile(project)}), 0);
    EXPECT_EQ(seen.definitionsNode, first);
    EXPECT_EQ(seen.storedDefinitions, 1);
}

TEST_F(QuillformProgramRun, DesignModeAndAMissingProjectFetchNoDefinitionsNode)
{
    struct Case
    {
        const char *name;
        std::optional<QString> designmode;
        bool rightProject;
        bool node;
    } cases[] = {
        {"design mode", QStringLiteral("1"), true, false},
        {"no such project", QStringLiteral("0"), false, false},
        {"designmode 0", QStringLiteral("0"), true, true},
        {"designmode other text", QStringLiteral("ja"), true, true},
        {"no designmode element", std::nullopt, true, true},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = path(QStringLiteral("db%1").arg(++n));
        QDir().mkpath(folder);
        steps.clear();
        seen = {};
        MQuillformProgram program;
        const MProjectHeader project = QuillformTest::MakeProject(folder);
        const QString start = QuillformTest::WriteStartFile(path(QStringLiteral("run/start.xml")),
            {project.Database, GuidText(c.rightProject ? project.Guid : QUuid::createUuid()), resultFile(),
                c.designmode});
        EXPECT_EQ(run(program, {QStringLiteral("quillform"), start}), 0);
        ASSERT_TRUE(seen.ran);
        EXPECT_EQ(seen.databasePath, folder + u'/');
        EXPECT_EQ(seen.project, c.rightProject);
        EXPECT_EQ(seen.view, c.rightProject);
        EXPECT_EQ(!seen.definitionsNode.isNull(), c.node);
        if (c.rightProject) {
            EXPECT_EQ(seen.storedDefinitions, c.node ? 1 : 0);
        }
        // The run ends as always, with the result.
        EXPECT_EQ(steps.last(), QStringLiteral("result"));
        EXPECT_TRUE(QFile::exists(resultFile()));
        QFile::remove(resultFile());
    }
}

TEST_F(QuillformProgramRun, WithoutAReadableStartFileNothingStartsAndTheRunFails)
{
    const auto write = [this](const QString &name, const QByteArray &bytes) {
        const QString file = path(QStringLiteral("run/") + name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    };
    const QString empty = write(QStringLiteral("leer.xml"), QByteArray());
    const QString truncated = write(QStringLiteral("abgeschnitten.xml"),
        "<StartParams><OutputFile><OutputFile>" + resultFile().toUtf8() + "</OutputFile>");
    const QString garbage = write(QStringLiteral("muell.xml"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const QString foreign = write(QStringLiteral("fremd.xml"), "<Result><Files/></Result>");
    struct Case
    {
        QStringList arguments;
        QString message; // the start of the one message
        QString fault;   // what the message names as wrong
    } cases[] = {
        {{QStringLiteral("quillform"), path(QStringLiteral("run/fehlt.xml"))},
            QStringLiteral("File not found: ") + path(QStringLiteral("run/fehlt.xml")), {}},
        {{QStringLiteral("quillform")}, QStringLiteral("File not found: "), {}},
        {{QStringLiteral("quillform"), empty}, QStringLiteral("Die Startdatei ") + empty,
            QStringLiteral("Die Datei ist leer.")},
        {{QStringLiteral("quillform"), truncated}, QStringLiteral("Die Startdatei ") + truncated,
            QStringLiteral("abgeschnitten oder beschädigt")},
        {{QStringLiteral("quillform"), garbage}, QStringLiteral("Die Startdatei ") + garbage,
            QStringLiteral("abgeschnitten oder beschädigt")},
        {{QStringLiteral("quillform"), foreign}, QStringLiteral("Die Startdatei ") + foreign,
            QStringLiteral("StartParams")},
    };
    for (const Case &c : cases) {
        const std::string name = c.arguments.join(u' ').toStdString();
        asked->asked.clear();
        steps.clear();
        MQuillformProgram program;
        EXPECT_EQ(run(program, c.arguments), 1) << name;
        ASSERT_EQ(asked->messages().size(), 1) << name;
        EXPECT_TRUE(asked->messages().first().startsWith(c.message)) << asked->messages().first().toStdString();
        EXPECT_TRUE(asked->messages().first().contains(c.fault)) << asked->messages().first().toStdString();
        EXPECT_TRUE(steps.isEmpty()) << steps.join(u',').toStdString();
        EXPECT_TRUE(program.forms().isEmpty());
        EXPECT_FALSE(QFile::exists(resultFile()));
    }
}

TEST_F(QuillformProgramRun, WithoutFormDataTheResultNamesAnEmptyPathAndAnEmptyOutputFileWritesNone)
{
    MProjectHeader project;
    {
        MQuillformProgram program;
        project = makeProject();
        EXPECT_EQ(run(program, {QStringLiteral("quillform"), startFile(project)}), 0);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(resultFile().toLocal8Bit().constData()));
        const pugi::xml_node path = doc.child("Result").child("Files").child("File").child("Path");
        ASSERT_TRUE(path);
        EXPECT_STREQ(path.child_value(), "");
        QFile::remove(resultFile());
    }
    MQuillformProgram program;
    const QString start = QuillformTest::WriteStartFile(
        path(QStringLiteral("run/start.xml")), {database(), GuidText(project.Guid), QString(), {}});
    const QStringList before = QDir(path(QStringLiteral("run"))).entryList(QDir::Files);
    steps.clear();
    EXPECT_EQ(run(program, {QStringLiteral("quillform"), start}), 0);
    EXPECT_EQ(steps.last(), QStringLiteral("result"));
    EXPECT_EQ(QDir(path(QStringLiteral("run"))).entryList(QDir::Files), before);
}

TEST_F(QuillformProgramRun, TheSettingsAreWrittenWhenTheProgramGoes)
{
    const QString user = dir.filePath(QStringLiteral("daten/Tarnwick-software/Quiro/2012/QF/qfsettings.ini"));
    {
        MQuillformProgram program;
        EXPECT_NE(GetQFSettings(), nullptr);
        EXPECT_FALSE(QFile::exists(user));
    }
    EXPECT_EQ(GetQFSettings(), nullptr);
    EXPECT_TRUE(QFile::exists(user));
}

} // namespace
