// The base application speaks German in Qt's own dialogs from its start-up
// on: Qt is set back to English first, then the program starts as its main
// starts it and shows the standard dialogs over its main window.

#include "../core/helpers/ShellTreeTest.h"
#include "app/shell/Hauptform.h"
#include "app/shell/QuiroProgram.h"
#include "common/system/QtTranslations.h"
#include "support/GermanDialogs.h"

TEST_F(ShellTreeTest, TheStartedProgramShowsItsStandardDialogsInGerman)
{
    InstallQtTranslations(QLocale::c());
    MQuiroProgram program;
    ASSERT_EQ(program.startUp(), 0);
    program.mainWindow()->show();
    GermanDialogs::ExpectGermanStandardDialogs(QStringLiteral("quiro"), program.mainWindow());
    program.shutDown();
    InstallQtTranslations(QLocale::c());
}
