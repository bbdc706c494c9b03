// Quillform speaks German in Qt's own dialogs: run as its main runs it on a
// start file, the program shows the standard dialogs over its main window
// once that is about to open.

#include "common/system/QtTranslations.h"
#include "formdesigner/forms/FMain.h"
#include "formdesigner/startup/QuillformProgram.h"
#include "helpers/QuillformFixture.h"
#include "support/GermanDialogs.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(QuillformGermanDialogs, TheRunningProgramShowsItsStandardDialogsInGerman)
{
    QTemporaryDir dir;
    const EnvGuard appData {"QD_COMMON_APPDATA_DIR", dir.filePath(QStringLiteral("daten"))};
    ScriptedPromptGuard asked;
    QDir().mkpath(dir.filePath(QStringLiteral("db")));
    QDir().mkpath(dir.filePath(QStringLiteral("run")));
    MQuillformProgram program;
    const MProjectHeader project = QuillformTest::MakeProject(dir.filePath(QStringLiteral("db")));
    const QString start = QuillformTest::WriteStartFile(dir.filePath(QStringLiteral("run/start.xml")),
        {dir.filePath(QStringLiteral("db/haus.mdb")), QuillformTest::GuidText(project.Guid),
            dir.filePath(QStringLiteral("run/Result.xml")), {}});
    bool shown = false;
    program.onStep = [&](const QString &step) {
        if (step != u"main window")
            return;
        shown = true;
        program.mainWindow()->show();
        GermanDialogs::ExpectGermanStandardDialogs(QStringLiteral("quillform"), program.mainWindow());
    };
    // main's first step, then the run it calls.
    ASSERT_TRUE(InstallQtTranslations());
    EXPECT_EQ(program.run({QStringLiteral("quillform"), start}), 0);
    EXPECT_TRUE(shown);
    InstallQtTranslations(QLocale::c());
}
