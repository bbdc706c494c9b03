#pragma once

// Fixed texts of the engine.

#include <QString>

namespace vxKonstanten {

// The version of the project files this engine writes; older files are
// read by their own rules.
inline constexpr int ProjectFileVersion = 2013;

// The engine's application name, as project files and clipboard texts carry
// it; it also heads the comments written into spreadsheet cells.
inline QString GetApplicationName()
{
    return QStringLiteral("Quiro");
}

} // namespace vxKonstanten
