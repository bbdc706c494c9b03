// Ovista, the measuring engine in its own window: "ovista [picture or
// project file]".

#include "common/system/QtTranslations.h"
#include "common/system/SystemUtilities.h"
#include "ovista/OvistaProgram.h"

#include <QApplication>

int main(int argc, char **argv)
{
    TuneMemoryAllocator();
    QApplication app(argc, argv);
    InstallQtTranslations();
    QCoreApplication::setOrganizationName(QStringLiteral("Tarnwick-software"));
    QCoreApplication::setApplicationName(QStringLiteral("Ovista"));

    MOvistaProgram program(QCoreApplication::arguments().mid(1));
    if (!program.startUp())
        return 1;
    const int code = QCoreApplication::exec();
    // The engine's forms go while the application object still lives.
    program.shutDown();
    return code;
}
