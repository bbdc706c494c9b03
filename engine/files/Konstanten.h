#pragma once

// Fixed texts of the engine.

#include <QString>

namespace vxKonstanten {

// The engine's application name: the "application" attribute of project
// files and clipboard texts, and the head of spreadsheet cell comments.
inline QString GetApplicationName()
{
    return QStringLiteral("Quiro");
}

} // namespace vxKonstanten
