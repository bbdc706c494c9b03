#pragma once

// The file commands of the projects page without its widgets: export to a
// file, import from a file with its duplicate check, copies into the Dropbox
// folders, and the support mail address. Every question goes through the
// prompt.

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <functional>

class MProjectPageAccess;
class MProjectHeaderList;
struct MProjectHeader;

namespace ProjectFileCommands {

// A project name as a file name that stays inside its folder: separators,
// ":", other characters Windows refuses and control characters become "_",
// and a name of dots only becomes "_". Never empty.
QString SafeProjectFileName(const QString &projectName);
// The project name as a file name plus the database kind's extension.
QString ProjectCopyName(const QString &projectName);

// The file dialog filter of the current database kind.
QString DatabaseFileFilter();

// "Backup.bak" in the folder, or the first free "Backup_2.bak", ... so that
// an older backup is never overwritten.
QString FreeBackupName(const QString &folder);

// Export of the selected project's database file to a chosen file.
void SaveProject(MProjectPageAccess &access);
// Import of a chosen database file into the project folder.
void LoadProject(MProjectPageAccess &access, const QString &projectFolder);
// After an import: gives the imported file its date name, or, when its
// project is listed already, replaces the listed file after a Yes.
bool checkForDoubleProjects(
    MProjectPageAccess &access, const QString &projectFolder, const QString &newDBFilename);

// Copies the selected project into a Dropbox folder (asking before an
// existing copy is replaced); the messages name the Dropbox.
void CopyToDropBox(MProjectPageAccess &access, const QString &folder);

// "mailto:" link of the support mail: subject and body percent-encoded, the
// body's line breaks as "%0D%0A".
QString SupportMailLink(const QString &address, const QString &version, const QString &link);

} // namespace ProjectFileCommands
