// The plug-in buttons on the edit-project page of the running program, and a
// click that runs a plug-in on the open project.

#include "../shell/helpers/ProgramForms.h"
#include "helpers/PluginFixture.h"
#include "support/RecordingRunner.h"
#include "support/TestShots.h"

#include "app/input/MultiEdit.h"
#include "app/plugins/PluginButtons.h"
#include "app/shell/Hauptform.h"
#include "app/shell/ProjectPageAccess.h"
#include "app/shell/ProjekteAnlegenForm.h"
#include "app/shell/ProjekteBearbeitenForm.h"
#include "app/shell/ProjekteFormular.h"
#include "app/shell/QuiroProgram.h"

#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

TEST_F(ShellTreeTest, EditProjectPageWithTwoPlugInsInstalled)
{
    write(QStringLiteral("program/data/projectconfigs/Gebaeude.deu"),
        read(QStringLiteral(QD_TEST_DATA_DIR "/../../data/projectconfigs/Gebaeude.deu")));
    const QString folder = program() + QStringLiteral("plugins");
    write(QStringLiteral("program/plugins/forms"), "#!/bin/sh\n");
    write(QStringLiteral("program/plugins/report"), "#!/bin/sh\n");
    PluginXml forms {QStringLiteral("Formulare"), FormDesignerGUID().toString().toUpper(),
        QStringLiteral("forms"), folder};
    forms.sbname = QStringLiteral("Formular-#10designer");
    PluginXml report {QStringLiteral("Fotobericht"), QStringLiteral("{22222222-BBBB-4BBB-8BBB-BBBBBBBBBBBB}"),
        QStringLiteral("report"), folder};
    report.sbname = QStringLiteral("Foto-#10bericht");
    write(QStringLiteral("appdata/Tarnwick-software/Quiro/2013/PlugIns/allPluginsManifest.deu"),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PlugIns>" + forms.element() + report.element()
            + "</PlugIns>");

    MQuiroProgram program;
    ASSERT_EQ(program.startUp(), 0);
    // A new project from the shipped configuration, opened on its page.
    TProjekteBearbeitenForm *edit = OpenNewProject(program);
    ASSERT_NE(edit, nullptr);
    THauptform *main = program.mainWindow();

    // Opening the page set up its first six buttons for the plug-ins.
    ASSERT_GE(edit->PluginSBs.size(), MPluginButtons::ButtonCount);
    EXPECT_EQ(edit->PluginSBs[0]->text(), QStringLiteral("Formular-\ndesigner"));
    EXPECT_EQ(edit->PluginSBs[1]->text(), QStringLiteral("Foto-\nbericht"));
    for (int i = 2; i < edit->PluginSBs.size(); ++i)
        EXPECT_TRUE(edit->PluginSBs[i]->isHidden());
    SaveTestShot(*main, QStringLiteral("edit_project_page_two_plugins"));

    // A click runs the plug-in on the open project, which is open again
    // afterwards, with the main window shown.
    RecordingRunnerGuard runner;
    bool hiddenDuringRun = false;
    runner->onRun = [&](const MRecordingRunner::Call &) { hiddenDuringRun = !main->isVisible(); };
    MProjectPageAccess *access = GetProjectPageAccess();
    edit->PluginSBs[1]->click();
    ASSERT_EQ(runner->calls.size(), 1);
    EXPECT_EQ(runner->calls.first().program, folder + QStringLiteral("/report"));
    EXPECT_TRUE(hiddenDuringRun);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(access->ProjectOpened());
}
