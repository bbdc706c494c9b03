#pragma once

// Fixed texts of the engine.

#include <QString>

namespace vxKonstanten {

// The engine's application name; heads the comments written into
// spreadsheet cells.
inline QString GetApplicationName()
{
    return QStringLiteral("Quiro");
}

} // namespace vxKonstanten
