#pragma once

// Packs an exported project folder into a 7z archive, in process.

#include <QString>
#include <QStringList>

namespace MProjectArchive {

// Every file below folder (paths relative to it), except the archive itself,
// into archivePath, replaced when it exists. False with the reason in
// error when given.
bool packFolder(const QString &folder, const QString &archivePath, QString *error = nullptr);

// The entry names of an archive, for checks; empty when it cannot be read.
QStringList entryNames(const QString &archivePath);

} // namespace MProjectArchive
