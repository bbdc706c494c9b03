#pragma once

// The program's version as the build names it ("0.1").

#include <QString>

QString ProgramVersion();
