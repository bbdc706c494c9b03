// The photo report Lumora, a plug-in of the base application: its one
// argument is the path of the start-parameter file.

#include "app/shell/QuiroApplication.h"
#include "common/system/QtTranslations.h"
#include "common/system/SystemUtilities.h"
#include "photodoc/app/PictorProgram.h"

int main(int argc, char **argv)
{
    TuneMemoryAllocator();
    QuiroApplication app(argc, argv);
    InstallQtTranslations();
    QCoreApplication::setOrganizationName(QStringLiteral("Tarnwick-software"));
    QCoreApplication::setApplicationName(QStringLiteral("Lumora"));
    MPictorProgram program;
    return program.run(QCoreApplication::arguments());
}
