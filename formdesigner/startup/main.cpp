// The form designer Quillform, a plug-in of the base application: its one
// argument is the path of the start-parameter file.

#include "app/shell/QuiroApplication.h"
#include "common/system/QtTranslations.h"
#include "common/system/SystemUtilities.h"
#include "formdesigner/startup/QuillformProgram.h"

int main(int argc, char **argv)
{
    TuneMemoryAllocator();
    QuiroApplication app(argc, argv);
    InstallQtTranslations();
    QCoreApplication::setOrganizationName(QStringLiteral("Tarnwick-software"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillform"));
    MQuillformProgram program;
    return program.run(QCoreApplication::arguments());
}
