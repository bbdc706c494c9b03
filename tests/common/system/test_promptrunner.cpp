#include "common/system/Dialogs.h"
#include "common/system/SystemUtilities.h"
#include "support/RecordingRunner.h"
#include "support/ScriptedPrompt.h"

#include <QFileDialog>

#include <gtest/gtest.h>

TEST(Prompt, FileDialogsAskThePromptAndTakeItsAnswer)
{
    ScriptedPromptGuard scripted;
    scripted->texts = {QStringLiteral("/tmp/a.jpg"), QStringLiteral("/tmp/b.xml")};

    QString name = QStringLiteral("start.jpg");
    EXPECT_TRUE(ShowOpenFileDialog(QStringLiteral("Bilder|*.jpg"), QStringLiteral("jpg"),
                                   QStringLiteral("Öffnen"), nullptr, name, QString()));
    EXPECT_EQ(name, QStringLiteral("/tmp/a.jpg"));

    int chosen = 0;
    EXPECT_TRUE(ShowSaveFileDialogEx(QStringLiteral("XML|*.xml|Alle|*.*"), QString(),
                                     QStringLiteral("Speichern"), true, nullptr, name, QString(),
                                     2, chosen));
    EXPECT_EQ(name, QStringLiteral("/tmp/b.xml"));
    EXPECT_EQ(chosen, 2);

    // The script is used up: the next dialog counts as cancelled.
    EXPECT_FALSE(ShowOpenFileDialog(QString(), QString(), QString(), nullptr, name, QString()));
    EXPECT_EQ(name, QStringLiteral("/tmp/b.xml"));
    ASSERT_EQ(scripted->asked.size(), 3);
    EXPECT_EQ(scripted->asked[1].caption, QStringLiteral("XML|*.xml|Alle|*.*"));
}

TEST(Prompt, QuestionsAnswerTheScriptedButtonElseTheDefault)
{
    ScriptedPromptGuard scripted;
    scripted->buttons = {QMessageBox::Yes};
    EXPECT_TRUE(prompt().confirm(QStringLiteral("Löschen?")));
    EXPECT_FALSE(prompt().confirm(QStringLiteral("Noch einmal?")));
    EXPECT_EQ(scripted->messages(),
              (QStringList{QStringLiteral("Löschen?"), QStringLiteral("Noch einmal?")}));

    QString folder = QStringLiteral("/alt");
    BrowseForFolder(QStringLiteral("Ordner"), QString(), folder, false, false, true, nullptr);
    EXPECT_EQ(folder, QStringLiteral("/alt"));
    EXPECT_EQ(scripted->asked.last().kind, MScriptedPrompt::Asked::Kind::Dialog);
}

TEST(Runner, ProgramStartsAndShellOpensGoThroughTheRunner)
{
    RecordingRunnerGuard recording;
    recording->exitCode = 7;
    int exitCode = 0;
    EXPECT_TRUE(StartProgramExitCode(QStringLiteral("/opt/x/tool"), {QStringLiteral("a b")},
                                     QStringLiteral("/work"), exitCode, true, true));
    EXPECT_EQ(exitCode, 7);
    EXPECT_TRUE(OpenWithShell(QStringLiteral("https://example.org/a")));
    ASSERT_EQ(recording->calls.size(), 2);
    EXPECT_EQ(recording->calls[0].kind, MRecordingRunner::Call::Kind::Run);
    EXPECT_EQ(recording->calls[0].arguments, QStringList{QStringLiteral("a b")});
    EXPECT_EQ(recording->calls[0].workingFolder, QStringLiteral("/work"));
    EXPECT_EQ(recording->calls[1].program, QStringLiteral("https://example.org/a"));
}

TEST(Runner, ProcessRunnerReportsExitCodesAndCrashes)
{
    MProcessRunner real;
    int exitCode = 0;
    ASSERT_TRUE(real.run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")},
                         QString(), exitCode));
    EXPECT_EQ(exitCode, 3);
    ASSERT_TRUE(real.run(QStringLiteral("/bin/sh"),
                         {QStringLiteral("-c"), QStringLiteral("kill -SEGV $$")}, QString(),
                         exitCode));
    EXPECT_EQ(exitCode, -1);
    EXPECT_FALSE(real.run(QStringLiteral("/nonexistent/tool"), {}, QString(), exitCode));
}
