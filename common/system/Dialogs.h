#pragma once

// Folder and file dialogs. One Qt file dialog serves where the Windows
// edition chose between the newer and the classic system dialog.
//
// Filters are written as the system writes them: "name|mask|name|mask",
// masks separated by ";" ("Bilder|*.jpg;*.png|Alle Dateien|*.*"). Type
// indexes count from 1.

#include <QString>
#include <QStringList>

#include <memory>

class QFileDialog;
class QWidget;

// Where a file or folder dialog opens: the folder of fileName, else
// initialFolder, else the folder last chosen in a dialog, else the user's
// documents folder; never the program's folder or the folder it was started
// from.
QString DialogStartFolder(const QString &fileName, const QString &initialFolder);
// Remembers the folder of a file or folder the user chose in a dialog.
void RememberChosenFolder(const QString &fileOrFolder);

// The folder chosen in the folder dialog, opened at startFolder; empty text
// when cancelled.
QString SelectFolder(const QString &startFolder, QWidget *parent = nullptr);

// Splits the filter at "|" (no trimming): the 1st, 3rd ... parts are names,
// the 2nd, 4th ... masks. Returns the smaller of the two counts.
int SplitFilterPairs(const QString &filter, QStringList &names, QStringList &masks);

// The name filters of a Qt file dialog for a filter: "name (mask mask)".
QStringList FilterToNameFilters(const QString &filter);

// The extension of a mask's first pattern, without its "." ("*.jpg;*.png"
// gives "jpg"); empty for "*.*" or a mask without one.
QString DefaultSuffixOfMask(const QString &mask);

enum class FileDialogKind { Open, Save };

// A file dialog set up as the Show... routines use it (exposed so that the
// setup can be checked without showing it): filter, default extension,
// title, the file name, and the folder of the file name or, when that does
// not exist, initialFolder. A save dialog asks before overwriting only with
// overwritePrompt, selects the filter typeIndex (-1 keeps the first) and keeps
// the default extension matching the chosen filter.
std::unique_ptr<QFileDialog> PrepareFileDialog(FileDialogKind kind, const QString &filter,
                                               const QString &defaultExtension,
                                               const QString &title, QWidget *owner,
                                               const QString &fileName,
                                               const QString &initialFolder,
                                               bool overwritePrompt = true, int typeIndex = -1);

// True when confirmed; fileName is then the chosen file, else unchanged.
bool ShowOpenFileDialog(const QString &filter, const QString &defaultExtension,
                        const QString &title, QWidget *owner, QString &fileName,
                        const QString &initialFolder);
bool ShowSaveFileDialog(const QString &filter, const QString &defaultExtension,
                        const QString &title, bool overwritePrompt, QWidget *owner,
                        QString &fileName, const QString &initialFolder);
// As ShowSaveFileDialog, starting with the filter typeIndex (-1: the first);
// chosenTypeIndex receives the filter chosen.
bool ShowSaveFileDialogEx(const QString &filter, const QString &defaultExtension,
                          const QString &title, bool overwritePrompt, QWidget *owner,
                          QString &fileName, const QString &initialFolder, int typeIndex,
                          int &chosenTypeIndex);

// A folder dialog with the title, opened at folder (or rootFolder when folder
// does not exist); files shown with includeFiles; creating folders allowed
// with newFolderButton. editBox is kept for the callers' sake (the dialog
// always has one). True when a folder was chosen; folder is then that one.
bool BrowseForFolder(const QString &title, const QString &rootFolder, QString &folder,
                     bool editBox, bool includeFiles, bool newFolderButton,
                     QWidget *owner = nullptr);
