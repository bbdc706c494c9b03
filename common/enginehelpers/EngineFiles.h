#pragma once

// The engine's file, folder, registry and system helpers. Where the engine
// and the common utilities share a routine, one implementation serves both:
// GetFileDate, GetCommonAppDataFolder, StartProgram, IsWindowsVista and
// IsWindowsNT are the routines of the headers included here.

#include "common/files/FileUtilities.h"
#include "common/files/ShellFolders.h"
#include "common/system/SystemUtilities.h"

#include <QString>
#include <QStringList>

// The path separator ("/").
QString BackslashStr();

// folder + "/" (added only when the folder is not empty and lacks one) +
// name, as a full path.
QString JoinPathSimple(const QString &folder, const QString &name);

// The file name without folder and extension.
inline QString ExtractFileNameWithoutExt(const QString &path)
{
    return FilenameWithoutExt(path);
}

// The size in bytes; -1 when the file is missing.
inline qint64 FileSize64(const QString &path)
{
    return GetFileSizeStrict(path);
}

// The folder (with "/") when it exists and all its subfolders, parents first.
inline void ListFiles(QStringList &list, const QString &folder)
{
    FindFoldersRecursive(list, folder);
}

// Appends folder + name of every entry matching mask (files and folders,
// hidden ones included), then recurses into every subfolder. Symbolic links
// are listed, never entered.
void ListFilesByMask(QStringList &list, const QString &folder, const QString &mask);

// The start picture shipped with the program:
// program folder + "../data/images/start.jpg", as it stands on disk.
QString GetStartPicturePath();
// True when path names the start picture (full paths compared without regard
// to letter case; the path itself is never changed).
bool IsStartPicturePath(const QString &path);
// IsStartPicturePath, or an empty path.
bool IsDefaultStartPicture(const QString &path);

// True when text contains the folder above the program folder (with "/").
bool ContainsProgramParentFolder(const QString &text);

// StartProgram with the window shown.
bool StartProgramShown(const QString &program, const QStringList &arguments,
                       const QString &workingFolder, bool wait);

// True when the screen has 96 logical pixels per inch (or there is none).
bool IsNormalDPI();

// Nothing to do here: no window manager of this system replaces a busy
// window by a ghost that the program would have to switch off.
void DisableGhosting();

// The XML parser is built into the programs, so it is always there. The
// message flag is kept for the callers' sake.
bool CheckXMLInterface(bool showMessage);

// The value "base_path" of the engine's registry key (set at engine start,
// EngineHooks.h); false, path unchanged, when the key or the value is
// missing or empty.
bool GetBasePathFromRegistry(QString &path);
