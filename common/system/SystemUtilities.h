#pragma once

// Programs, the shell, processes, version queries and the registry.
//
// The registry of the Windows edition (read only) is an INI file read through
// QSettings: the file named by the environment variable QD_REGISTRY_FILE, or
// else the system-wide /etc/xdg/Tarnwick-software/registry.ini. A registry key
// is an INI section, its values are the section's keys; key paths and value
// names compare without regard to letter case, as the registry does:
//   [SOFTWARE\Tarnwick-software\Quiro\2013]
//   base_path=/opt/quiro
// Values follow QSettings' INI escaping: a backslash inside a value is
// written twice ("C:\\Quiro" reads as "C:\Quiro").

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

// Called first in a program's main. Large documents and photographs are
// built and freed again and again; with the allocator's starting thresholds
// their memory goes back to the system each time and is faulted in anew.
// Fixes the thresholds at the sizes the allocator's own adjustment reaches
// after one large document: blocks from 32 MB on are mapped on their own,
// and up to 64 MB free at the top of the heap are kept. Small blocks are
// merged with their free neighbours when freed instead of waiting in the
// fast lists: a project's tens of thousands of element parts would otherwise
// be sorted and merged in one go at the next large request.
void TuneMemoryAllocator();

// The exit code reported for a program that was not waited for.
inline constexpr int kStillActiveExitCode = 259;

// Starts program with the arguments as they stand (no shell, no quoting: an
// argument with blanks or quotes arrives intact) in workingFolder, or in the
// program's own folder when that is empty. A program path with a folder in it
// is taken from the current folder, whatever the working folder. With wait,
// blocks until the program ends. True when the process was started. The show flag has no meaning for
// the programs started here and is kept for the callers' sake.
bool StartProgram(const QString &program, const QStringList &arguments,
                  const QString &workingFolder, bool show, bool wait);

// As StartProgram; exitCode is the program's exit code after waiting (-1 when
// it crashed), kStillActiveExitCode without waiting.
bool StartProgramExitCode(const QString &program, const QStringList &arguments,
                          const QString &workingFolder, int &exitCode, bool show, bool wait);

// Opens a file (or a URL such as https://...) with the desktop's default
// application; true on success, false also for a missing file.
bool OpenWithShell(const QString &path);

// The process id of the last running process (highest id) whose program name
// contains text (case-sensitive); 0 when none does or text is empty.
qint64 FindProcessByName(const QString &text);

// True when a process with this id exists.
bool IsProcessRunning(qint64 processId);

// The running program's version (QCoreApplication::applicationVersion);
// empty when it has none.
QString GetProductVersion();

// Answer the truth for the system this runs on (false on Linux).
bool IsWindowsVista();
bool IsWindowsNT();

// The INI file that stands for the registry (see above).
QString GetRegistryFilePath();

// The key at keyPath ("SOFTWARE\Tarnwick-software\Quiro\2013"), opened for
// reading; null when the file or the key does not exist.
std::unique_ptr<QSettings> OpenRegistryKey(const QString &keyPath);

// Result codes of RegReadString, as the registry calls answer them.
inline constexpr int kRegistrySuccess = 0;
inline constexpr int kRegistryNotFound = 2;

// Reads the value valueName of an opened key as text (up to a terminating
// null character, when it holds one); kRegistrySuccess or kRegistryNotFound.
int RegReadString(QSettings &key, const QString &valueName, QString &value);
