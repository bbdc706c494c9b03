#include "photodoc/app/PictorProgram.h"

#include "app/core/ExceptionClass.h"
#include "app/core/ProjectModificationClass.h"
#include "helpers/PictorFixture.h"
#include "photodoc/app/AuswertungF.h"
#include "photodoc/app/PictorController.h"
#include "photodoc/app/PictorValues.h"
#include "photodoc/app/ProjektBildstrukturFormDataAquisitionPictor.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <pugixml.hpp>

namespace {

const QStringList kWindows
    = {QStringLiteral("TAuswertungF"), QStringLiteral("TMainformStitcher"), QStringLiteral("TDruckVorschauF"),
        QStringLiteral("TPreviewPictureF"), QStringLiteral("TProgressF"), QStringLiteral("TgetStringForm"),
        QStringLiteral("TInfoForm"), QStringLiteral("TgetIntSpinForm"), QStringLiteral("TexportPagesDialog"),
        QStringLiteral("TLayoutDesignerOptionDialog"), QStringLiteral("TFImportOrder")};

class PictorProgramRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(path(QStringLiteral("db")));
        QDir().mkpath(path(QStringLiteral("run")));
    }

    QString path(const QString &relative) const { return dir.filePath(relative); }
    QString resultFile() const { return path(QStringLiteral("run/Result.xml")); }

    // Runs the program on the start file; a window left open is closed after
    // a while, so a fault cannot hang the test.
    int run(MPictorProgram &program, const QStringList &arguments)
    {
        program.onStep = [this, &program](const QString &step) {
            steps.append(step);
            if (step == u"TAuswertungF")
                trackerDuringRun = GetProjectModification() != nullptr;
            if (step == u"message loop" && onLoopEnded)
                onLoopEnded();
            if (step == u"ProjectModificationClass")
                trackerAfterRun = GetProjectModification() != nullptr;
            (void)program;
        };
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&program] {
            ADD_FAILURE() << "the main window stayed open";
            if (program.mainWindow())
                program.mainWindow()->close();
        });
        guard.start(20000);
        const auto closer = PictorTest::CloseWhenReady(program);
        return program.run(arguments);
    }

    QTemporaryDir dir;
    const EnvGuard appData {"QD_COMMON_APPDATA_DIR", dir.filePath(QStringLiteral("daten"))};
    ScriptedPromptGuard asked;
    QStringList steps;
    std::function<void()> onLoopEnded;
    bool trackerDuringRun = false;
    bool trackerAfterRun = true;
};

TEST_F(PictorProgramRun, StartsFromTheStartFileAndReportsDocumentAndPictures)
{
    MPictorProgram program;
    const MProjectHeader project
        = PictorTest::MakeProjectDatabase(path(QStringLiteral("db")), QStringLiteral("BV-1"));
    const QString database = path(QStringLiteral("db/haus.mdb"));
    const QString start = PictorTest::WriteStartFile(path(QStringLiteral("run/start.xml")),
        QStringLiteral("Haus Müller"), database, project.Guid.toString(QUuid::WithBraces).toUpper(),
        path(QStringLiteral("run/Pictorum.xml")), resultFile());
    // What the closing document reports: a picture used twice and another.
    const QUuid first = QUuid::fromString(QStringLiteral("{1b4e28ba-2fa1-11d2-883f-0016d3cca427}"));
    const QUuid second = QUuid::createUuid();
    onLoopEnded = [&] {
        EXPECT_EQ(PictorResultValues().ProjectFile, path(QStringLiteral("run/Pictorum.xml")));
        PictorResultValues().UsedImageFiles
            = {QStringLiteral("/co/a.jpg"), QStringLiteral("/co/b.jpg"), QStringLiteral("/co/a.jpg")};
        PictorResultValues().UsedImageGUIDs = {first, second, first};
    };

    EXPECT_EQ(run(program, {QStringLiteral("lumora"), start}), 0);

    const QStringList endSteps = {
        QStringLiteral("message loop"), QStringLiteral("ProjectModificationClass"), QStringLiteral("result")};
    EXPECT_EQ(steps, kWindows + endSteps);
    EXPECT_TRUE(asked->asked.isEmpty());
    EXPECT_TRUE(trackerDuringRun);
    EXPECT_FALSE(trackerAfterRun);
    EXPECT_EQ(program.adapter()->getDB().ProjectPath(), path(QStringLiteral("db/")));
    EXPECT_EQ(GetDataAquisition(), program.adapter());
    EXPECT_EQ(PictorStartValues().ProjectName, QStringLiteral("Haus Müller"));
    EXPECT_EQ(PictorStartValues().ProjectDatabase, database);
    EXPECT_FALSE(program.mainWindow()->isVisible());
    EXPECT_NE(program.form<TAuswertungF>(), nullptr);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(resultFile().toLocal8Bit().constData()));
    const pugi::xml_node result = doc.child("Result");
    EXPECT_STREQ(result.attribute("Version").value(), "1.0");
    EXPECT_STREQ(result.attribute("AppName").value(), "Lumora.exe");
    EXPECT_STREQ(result.attribute("AppVersion").value(), "2013.0");
    const pugi::xml_node file = result.child("Files").child("File");
    EXPECT_STREQ(file.attribute("Type").value(), "2");
    EXPECT_EQ(file.child("Path").first_child().type(), pugi::node_cdata);
    EXPECT_EQ(QString::fromUtf8(file.child_value("Path")), path(QStringLiteral("run/Pictorum.xml")));
    QStringList attached;
    for (pugi::xml_node entry : file.child("AttachedFiles").children("AttachedFile")) {
        EXPECT_EQ(entry.child("Path").first_child().type(), pugi::node_cdata);
        EXPECT_STREQ(entry.child_value("Type"), "fileTypeImage");
        attached << QString::fromUtf8(entry.attribute("GUID").value()) + u' '
                + QString::fromUtf8(entry.child_value("Path"));
    }
    const QString firstText = QStringLiteral("{1B4E28BA-2FA1-11D2-883F-0016D3CCA427}");
    EXPECT_EQ(attached,
        (QStringList {firstText + QStringLiteral(" /co/a.jpg"),
            second.toString(QUuid::WithBraces).toUpper() + QStringLiteral(" /co/b.jpg"),
            firstText + QStringLiteral(" /co/a.jpg")}));
    ASSERT_TRUE(file.child("CreatedFiles"));
    EXPECT_FALSE(file.child("CreatedFiles").first_child());
}

TEST_F(PictorProgramRun, WithoutAReadableStartFileNothingStartsAndTheRunFails)
{
    const auto file = [this](const QString &name, const QByteArray &bytes) {
        const QString p = path(QStringLiteral("run/") + name);
        QFile out(p);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return p;
    };
    const QString cut = file(QStringLiteral("cut.xml"),
        "<StartParams><OutputFile><OutputFile>" + resultFile().toUtf8() + "</OutputFile>");
    const QString empty = file(QStringLiteral("empty.xml"), "");
    const QString garbage = file(QStringLiteral("garbage.xml"), "\x89PNG\r\n\x1a\n\0\0 not a start file");
    const QString other = file(QStringLiteral("other.xml"), "<Result><OutputFile/></Result>");
    const QString missing = path(QStringLiteral("run/fehlt.xml"));
    struct Case
    {
        QStringList arguments;
        QString message; // the one message, or the words it must hold
        QString reason;
    } cases[] = {
        {{QStringLiteral("lumora"), missing}, QStringLiteral("File not found: ") + missing, {}},
        {{QStringLiteral("lumora")}, QStringLiteral("File not found: "), {}},
        {{QStringLiteral("lumora"), cut}, cut, QStringLiteral("unvollständig")},
        {{QStringLiteral("lumora"), empty}, empty, QStringLiteral("leer")},
        {{QStringLiteral("lumora"), garbage}, garbage, QStringLiteral("kein gültiges XML")},
        {{QStringLiteral("lumora"), other}, other, QStringLiteral("\"StartParams\" fehlt")},
    };
    for (const Case &c : cases) {
        const std::string name = c.arguments.join(u' ').toStdString();
        asked->asked.clear();
        steps.clear();
        MPictorProgram program;
        EXPECT_EQ(run(program, c.arguments), 1) << name;
        ASSERT_EQ(asked->asked.size(), 1) << name;
        const QString text = asked->asked[0].text;
        if (c.reason.isEmpty()) {
            EXPECT_EQ(text, c.message) << name;
        } else {
            EXPECT_TRUE(text.contains(u'"' + c.message + u'"')) << text.toStdString();
            EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
            EXPECT_EQ(asked->asked[0].icon, MPromptIcon::Error) << name;
        }
        EXPECT_TRUE(steps.isEmpty()) << steps.join(u',').toStdString();
        EXPECT_TRUE(program.forms().isEmpty());
        EXPECT_FALSE(QFile::exists(resultFile()));
    }
}

TEST_F(PictorProgramRun, DoubledInputArgumentsStartWithEmptyValues)
{
    const QString start = path(QStringLiteral("run/start.xml"));
    QFile out(start);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("<StartParams>"
              "<InputArguments><ProjectName>A</ProjectName><ProjectDatabase>/a/a.mdb</ProjectDatabase></"
              "InputArguments>"
              "<InputArguments><ProjectName>B</ProjectName></InputArguments>"
              "<OutputFile><OutputFile><![CDATA["
        + resultFile().toUtf8()
        + "]]></OutputFile></OutputFile>"
          "</StartParams>");
    out.close();
    // Without a project GUID the first activation fails; Yes ends the run.
    asked->buttons = {QMessageBox::Yes};
    MPictorProgram program;
    EXPECT_EQ(run(program, {QStringLiteral("lumora"), start}), 0);
    EXPECT_EQ(steps.mid(0, kWindows.size()), kWindows);
    EXPECT_EQ(PictorStartValues().ProjectName, QString());
    EXPECT_EQ(PictorStartValues().ProjectDatabase, QString());
    EXPECT_EQ(program.adapter()->getDB().ProjectPath(), QString());
    ASSERT_EQ(asked->asked.size(), 1);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(resultFile().toLocal8Bit().constData()));
    EXPECT_STREQ(doc.child("Result").child("Files").child("File").child_value("Path"), "");
}

TEST_F(PictorProgramRun, YesInTheExceptionBoxStillWritesTheResult)
{
    MPictorProgram program;
    const QString start = PictorTest::WriteStartFile(path(QStringLiteral("run/start.xml")),
        QStringLiteral("Haus"), path(QStringLiteral("db/haus.mdb")), QStringLiteral("kaputt"),
        path(QStringLiteral("run/Pictorum.xml")), resultFile());
    asked->buttons = {QMessageBox::Yes};
    EXPECT_EQ(run(program, {QStringLiteral("lumora"), start}), 0);
    ASSERT_EQ(asked->asked.size(), 1);
    EXPECT_EQ(asked->asked[0].icon, MPromptIcon::Error);
    EXPECT_TRUE(asked->asked[0].text.contains(QStringLiteral("kaputt")));
    EXPECT_TRUE(asked->asked[0].text.endsWith(QStringLiteral("\nAnwendung schließen?")));
    EXPECT_EQ(steps.last(), QStringLiteral("result"));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(resultFile().toLocal8Bit().constData()));
    EXPECT_EQ(QString::fromUtf8(doc.child("Result").child("Files").child("File").child_value("Path")),
        path(QStringLiteral("run/Pictorum.xml")));
}

TEST_F(PictorProgramRun, AnEmptyOutputFileWritesNoResult)
{
    MPictorProgram program;
    const MProjectHeader project
        = PictorTest::MakeProjectDatabase(path(QStringLiteral("db")), QStringLiteral("BV-1"));
    const QString start = PictorTest::WriteStartFile(path(QStringLiteral("run/start.xml")),
        QStringLiteral("Haus"), path(QStringLiteral("db/haus.mdb")),
        project.Guid.toString(QUuid::WithBraces).toUpper(), QString(), QString());
    const QStringList before = QDir(path(QStringLiteral("run"))).entryList(QDir::Files);
    EXPECT_EQ(run(program, {QStringLiteral("lumora"), start}), 0);
    EXPECT_EQ(steps.last(), QStringLiteral("result"));
    EXPECT_TRUE(asked->asked.isEmpty());
    EXPECT_EQ(QDir(path(QStringLiteral("run"))).entryList(QDir::Files), before);
}

} // namespace
