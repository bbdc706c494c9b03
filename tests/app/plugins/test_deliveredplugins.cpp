// The plug-ins delivered with the suite: their descriptions in the program's
// data folder reach the plug-in folder on a first start, join the manifest,
// and give the edit page its "Quillform" and "Lumora" buttons.

#include "../shell/helpers/ProgramForms.h"
#include "helpers/PluginFixture.h"
#include "support/RecordingRunner.h"
#include "support/TestShots.h"

#include "app/core/Project.h"
#include "app/core/ProjectManagement.h"
#include "app/input/MultiEdit.h"
#include "app/shell/Hauptform.h"
#include "app/shell/ProjectPageAccess.h"
#include "app/shell/ProjekteAnlegenForm.h"
#include "app/shell/ProjekteBearbeitenForm.h"
#include "app/shell/ProjekteFormular.h"
#include "app/shell/QuiroProgram.h"
#include "common/system/Runner.h"
#include "common/xml/XmlArchive.h"
#include "project/tree/Structure.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

using stXMLarchive::MXmlArchive;

namespace {

const QString kRepoData = QStringLiteral(QD_TEST_DATA_DIR "/../../data/");
const QString kLumoraGuid = QStringLiteral("{0C7A1E52-6B3D-4F28-9A15-3E8D2C4B7F60}");

QString startFileText(const QString &file, const QString &xpath)
{
    bool opened = false;
    const MXmlArchive xa = MXmlArchive::OpenFile(file, opened);
    if (!opened)
        return QStringLiteral("<unreadable>");
    pugi::xml_node node;
    if (!xa.getNode(xpath, node))
        return QStringLiteral("<missing>");
    return QString::fromUtf8(node.text().get());
}

// The running children of this process whose program is named name.
QList<qint64> childrenNamed(const QString &name)
{
    QList<qint64> found;
    const QString self = QString::number(QCoreApplication::applicationPid());
    QDirIterator tasks(QStringLiteral("/proc/") + self + QStringLiteral("/task"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        QFile children(tasks.next() + QStringLiteral("/children"));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &pid : children.readAll().split(' ')) {
            const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(QString::fromLatin1(pid.trimmed())))
                                    .symLinkTarget();
            if (!pid.trimmed().isEmpty() && QFileInfo(exe).fileName() == name)
                found.append(pid.trimmed().toLongLong());
        }
    }
    return found;
}

class DeliveredPluginsTest : public PluginTest
{
protected:
    // The program folder as delivered: the descriptions and the shipped
    // configuration in its data folder, the two programs in their folders.
    void deliver()
    {
        for (const char *name : {"plugins/Lumora.Plugin", "plugins/Quillform.Plugin", "projectconfigs/Gebaeude.deu"})
            write(QStringLiteral("program/data/") + QLatin1String(name), read(kRepoData + QLatin1String(name)));
        writeProgram(program() + QStringLiteral("lumora"), QStringLiteral("lumora"));
        writeProgram(program() + QStringLiteral("quillform"), QStringLiteral("quillform"));
    }

    QStringList installed() const
    {
        QStringList names;
        for (const auto &item : GetPlugInManager()->getAllInstalledPlugIns(false).items)
            names.append(item->name + u'@' + item->programFile());
        return names;
    }
};

} // namespace

TEST_F(DeliveredPluginsTest, AFirstStartOffersBothPlugInsOnTheEditPage)
{
    deliver();
    MQuiroProgram quiro;
    ASSERT_EQ(quiro.startUp(), 0);
    EXPECT_EQ(installed(),
        QStringList({"Lumora@" + program() + "lumora/lumora", "Quillform@" + program() + "quillform/quillform"}));
    // Merged: no description file stays in the plug-in folder.
    QDirIterator it(plugInFolder(), {QStringLiteral("*.Plugin")}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(it.hasNext());

    TProjekteBearbeitenForm *edit = OpenNewProject(quiro);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->PluginSBs[0]->text(), QStringLiteral("Quillform"));
    EXPECT_EQ(edit->PluginSBs[1]->text(), QStringLiteral("Lumora"));
    EXPECT_TRUE(edit->PluginSBs[0]->isVisible());
    EXPECT_TRUE(edit->PluginSBs[1]->isVisible());
    SaveTestShot(*quiro.mainWindow(), QStringLiteral("edit_page_delivered_plugins"));

    // Each button runs its program on the open project.
    RecordingRunnerGuard runner;
    QStringList projects;
    QStringList guids;
    runner->onRun = [&](const MRecordingRunner::Call &call) {
        ASSERT_EQ(call.arguments.size(), 1);
        projects.append(startFileText(call.arguments[0], QStringLiteral("/StartParams/InputArguments/ProjectName")));
        guids.append(startFileText(call.arguments[0], QStringLiteral("/StartParams/PlugInInfo/guid")));
    };
    edit->PluginSBs[0]->click();
    edit->PluginSBs[1]->click();
    ASSERT_EQ(runner->calls.size(), 2);
    EXPECT_EQ(runner->calls[0].program, program() + QStringLiteral("quillform/quillform"));
    EXPECT_EQ(runner->calls[1].program, program() + QStringLiteral("lumora/lumora"));
    EXPECT_EQ(projects, QStringList({"Musterhaus", "Musterhaus"}));
    EXPECT_EQ(guids, QStringList({FormDesignerGUID().toString().toUpper(), kLumoraGuid}));
    EXPECT_TRUE(GetProjectPageAccess()->ProjectOpened());
    EXPECT_TRUE(quiro.mainWindow()->isVisible());
}

// The delivered description (version 1.0) against what is installed.
TEST_F(DeliveredPluginsTest, OnlyANewerDeliveredDescriptionReplacesTheInstalledOne)
{
    struct Case
    {
        const char *installedVersion; // empty: no update information
        bool replaced;
    };
    for (const Case &c : {Case {"", true}, Case {"0,50", true}, Case {"1.00", false}, Case {"2,00", false}}) {
        SCOPED_TRACE(c.installedVersion);
        deliver();
        PluginXml own {QStringLiteral("Eigener Bericht"), kLumoraGuid, QStringLiteral("lumora"),
            program() + QStringLiteral("lumora")};
        QByteArray element = own.element();
        if (*c.installedVersion)
            element.replace("</PlugInInfo>",
                QByteArray("<PlugInUpdateInfo><Version>") + c.installedVersion
                    + "</Version></PlugInUpdateInfo></PlugInInfo>");
        const PluginXml other {QStringLiteral("Scan"), PlugInManager::ScanPlugInGUID().toString().toUpper(),
            QStringLiteral("lumora"), program() + QStringLiteral("lumora")};
        writeFile(manifest(), "<PlugIns>" + other.element() + element + "</PlugIns>");

        EXPECT_EQ(PlugInManager::placeDeliveredDescriptions(program() + QStringLiteral("data/plugins")),
            c.replaced ? 2 : 1);
        GetPlugInManager()->checkForUpdatedPlugIns();
        QStringList names;
        for (const auto &item : GetPlugInManager()->getAllInstalledPlugIns(false).items)
            names.append(item->name);
        EXPECT_EQ(names,
            c.replaced ? QStringList({"Scan", "Lumora", "Quillform"})
                       : QStringList({"Scan", "Eigener Bericht", "Quillform"}));
        QFile::remove(manifest());
    }
}

// The real programs as a user has them: the base application of the build
// folder starts each delivered plug-in on the open project; the plug-in
// comes up on it (its data folder made, Quillform's definitions node stored
// in the project) and, once it ends, the base application is back with the
// project open. A plug-in has no way to be closed from outside under the
// offscreen platform: it is ended once it has started.
TEST_F(DeliveredPluginsTest, TheRealProgramsStartOnTheProjectAndReturn)
{
    const QString bin = QCoreApplication::applicationDirPath() + u'/';
    if (!QFileInfo(bin + QStringLiteral("lumora/lumora")).isExecutable()
        || !QFileInfo(bin + QStringLiteral("quillform/quillform")).isExecutable())
        GTEST_SKIP() << "the plug-in programs are not built";
    const EnvGuard realProgram {"QD_PROGRAM_DIR", bin};
    MQuiroProgram quiro;
    ASSERT_EQ(quiro.startUp(), 0);
    TProjekteBearbeitenForm *edit = OpenNewProject(quiro);
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->PluginSBs[0]->text(), QStringLiteral("Quillform"));
    ASSERT_EQ(edit->PluginSBs[1]->text(), QStringLiteral("Lumora"));

    struct Run
    {
        int button;
        const char *exe;
        QString startedMarker; // what the plug-in makes once it runs
    };
    const QString appdata = path(QStringLiteral("appdata/Tarnwick-software/Quiro/"));
    for (const Run &run : {Run {0, "quillform", appdata + QStringLiteral("2012/QF")},
             Run {1, "lumora", appdata + QStringLiteral("2015/Lumora")}}) {
        SCOPED_TRACE(run.exe);
        bool sawChild = false;
        bool sawMarker = false;
        QElapsedTimer sinceMarker;
        QElapsedTimer overall;
        overall.start();
        QTimer watch;
        watch.setInterval(100);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const QList<qint64> children = childrenNamed(QString::fromLatin1(run.exe));
            sawChild = sawChild || !children.isEmpty();
            if (!sawMarker && QFileInfo(run.startedMarker).isDir()) {
                sawMarker = true;
                sinceMarker.start();
            }
            // Some time to finish its start, then it is ended.
            if ((sawMarker && sinceMarker.elapsed() > 2500) || overall.elapsed() > 30000)
                for (qint64 pid : children)
                    ::kill(pid_t(pid), SIGTERM);
        });
        watch.start();
        edit->PluginSBs[run.button]->click();
        watch.stop();
        EXPECT_TRUE(sawChild);
        EXPECT_TRUE(sawMarker) << run.startedMarker.toStdString();
        EXPECT_TRUE(quiro.mainWindow()->isVisible());
        EXPECT_TRUE(GetProjectPageAccess()->ProjectOpened());
        EXPECT_EQ(quiro.mainWindow()->PC->tabText(0), QStringLiteral("Projekt bearbeiten"));
    }
    // Quillform kept its definitions in the project the base has open again.
    MProject *project = GetProjectManagement()->actProject();
    ASSERT_NE(project, nullptr);
    QStringList titles;
    for (const MStructure *node : project->Root->getAllChildrenRecursive())
        titles.append(node->Title);
    EXPECT_TRUE(titles.contains(QStringLiteral("QF-Definitionssatz"))) << titles.join(u',').toStdString();
    SaveTestShot(*quiro.mainWindow(), QStringLiteral("edit_page_after_real_plugins"));
}
