#pragma once

// The engine's list of recently used files, kept in the engine settings.

#include <QString>

class twSettings;

namespace vxRecentFiles {

// Moves or inserts newFile at the top of the list (at most
// twSettings::kRecentFiles entries); the start picture and an empty name
// are never listed. The same file under another spelling of its path
// counts once.
void Update(twSettings &settings, const QString &newFile);

} // namespace vxRecentFiles
