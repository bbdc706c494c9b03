#include "app/core/ProgramVersion.h"

// QD_PROGRAM_VERSION comes from the build's project version.
#ifndef QD_PROGRAM_VERSION
#error "QD_PROGRAM_VERSION must be defined by the build"
#endif

QString ProgramVersion()
{
    return QStringLiteral(QD_PROGRAM_VERSION);
}
