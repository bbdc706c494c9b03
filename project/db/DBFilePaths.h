#pragma once

// Folders and file names that come from rows of a project database. A row
// names a file by a bare name and a folder relative to the check-out folder;
// nothing a row holds may lead a check-out or check-in outside that folder.

#include <QString>
#include <QStringList>

#include <optional>

namespace DBFilePaths {

// A name without folder: not empty, no separator, not "." or "..".
bool IsBareFileName(const QString &name);

// The folders of a stored relative folder ("sub", "\sub\", "a/b"), either
// separator. None when it could lead elsewhere: a ".." step, a drive
// ("C:"), a network path ("\\server"). A leading separator stands for the
// check-out folder itself, as the stored form has it.
std::optional<QStringList> RelativeFolders(const QString &stored);

// The folder below root that a stored relative folder names; none as above.
std::optional<QString> FolderBelow(const QString &root, const QString &stored);

// The stored folder as a header carries it: with a leading and a trailing
// separator, empty when empty.
QString HeaderPath(const QString &stored);

} // namespace DBFilePaths
