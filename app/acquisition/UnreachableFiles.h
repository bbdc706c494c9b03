#pragma once

// Files that a folder listing through Qt leaves out without a word: a name
// that is not valid in the file-name encoding (UTF-8) is decoded with
// replacement characters, and that text names no file. They are found here
// from the folder's bytes, so that the user can be told which files were
// not read.

#include <QString>
#include <QStringList>

// The files of the folder (and, when recursive, of its sub-folders except
// hidden and linked ones, as FindFilesRecursive walks them) that cannot be
// reached by their decoded names, as those names (folder + "/" + name),
// sorted.
QStringList UnreachableFiles(const QString &folder, bool recursive);
