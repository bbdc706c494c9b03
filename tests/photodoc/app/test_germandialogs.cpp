// Lumora speaks German in Qt's own dialogs from its run on: Qt is set back
// to English first, then the program runs on a start file as the base
// application starts it and, once its main window is ready, shows the
// standard dialogs over it.

#include "common/system/QtTranslations.h"
#include "helpers/PictorFixture.h"
#include "photodoc/app/AuswertungF.h"
#include "photodoc/app/PictorController.h"
#include "photodoc/app/PictorProgram.h"
#include "support/GermanDialogs.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

TEST(LumoraGermanDialogs, TheRunningProgramShowsItsStandardDialogsInGerman)
{
    QTemporaryDir dir;
    const EnvGuard appData {"QD_COMMON_APPDATA_DIR", dir.filePath(QStringLiteral("daten"))};
    ScriptedPromptGuard asked;
    QDir().mkpath(dir.filePath(QStringLiteral("db")));
    QDir().mkpath(dir.filePath(QStringLiteral("run")));
    MPictorProgram program;
    const MProjectHeader project = PictorTest::MakeProjectDatabase(dir.filePath(QStringLiteral("db")), QStringLiteral("BV-1"));
    const QString start = PictorTest::WriteStartFile(dir.filePath(QStringLiteral("run/start.xml")),
        QStringLiteral("Haus Müller"), dir.filePath(QStringLiteral("db/haus.mdb")),
        project.Guid.toString(QUuid::WithBraces).toUpper(), dir.filePath(QStringLiteral("run/Pictorum.xml")),
        dir.filePath(QStringLiteral("run/Result.xml")));

    InstallQtTranslations(QLocale::c());
    bool shown = false;
    QTimer ready;
    QObject::connect(&ready, &QTimer::timeout, [&] {
        TAuswertungF *main = program.mainWindow();
        if (!main || !main->controller() || !main->controller()->initialized())
            return;
        ready.stop();
        shown = true;
        GermanDialogs::ExpectGermanStandardDialogs(QStringLiteral("lumora"), main);
        main->sbSaveAndClose->click();
    });
    ready.start(20);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the main window stayed open";
        if (program.mainWindow())
            program.mainWindow()->close();
    });
    guard.start(40000);
    EXPECT_EQ(program.run({QStringLiteral("lumora"), start}), 0);
    EXPECT_TRUE(shown);
    InstallQtTranslations(QLocale::c());
}
