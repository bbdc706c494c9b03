// The base application Quiro-Dariz. It takes no command line.

#include "app/shell/Hauptform.h"
#include "app/shell/QuiroApplication.h"
#include "common/system/QtTranslations.h"
#include "app/shell/QuiroProgram.h"
#include "common/system/SystemUtilities.h"

int main(int argc, char **argv)
{
    TuneMemoryAllocator();
    QuiroApplication app(argc, argv);
    InstallQtTranslations();
    QCoreApplication::setOrganizationName(QStringLiteral("Tarnwick-software"));
    QCoreApplication::setApplicationName(QStringLiteral("QuiroDariz"));

    MQuiroProgram program;
    if (const int refused = program.startUp())
        return refused;
    program.mainWindow()->show();
    program.mainWindow()->activateWindow();
    const int code = QCoreApplication::exec();
    program.shutDown();
    return code;
}
