// Ovista speaks German in Qt's own dialogs: started as its main starts it,
// the program shows the standard dialogs over its window.

#include "common/system/QtTranslations.h"
#include "helpers/OvistaFixture.h"
#include "support/GermanDialogs.h"

namespace {

using OvistaGermanDialogs = OvistaProgramTest;

TEST_F(OvistaGermanDialogs, TheStartedProgramShowsItsStandardDialogsInGerman)
{
    // main's first step, then the start it calls.
    ASSERT_TRUE(InstallQtTranslations());
    start({});
    GermanDialogs::ExpectGermanStandardDialogs(QStringLiteral("ovista"), window());
    stop();
    InstallQtTranslations(QLocale::c());
}

} // namespace
