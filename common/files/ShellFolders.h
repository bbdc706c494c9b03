#pragma once

// The special folders of the user and of all users, and the program folder.
//
// Each comes from QStandardPaths (or the application) and can be overridden
// by an environment variable, so that tests and portable installations run
// in a folder of their own; an empty variable counts as unset:
//   QD_COMMON_APPDATA_DIR    all-users application data (default: the
//                            generic data folder, ~/.local/share)
//   QD_COMMON_DOCUMENTS_DIR  all-users documents (default: the public share
//                            folder, ~/Public)
//   QD_DOCUMENTS_DIR         the user's documents (default: ~/Documents)
//   TMPDIR                   the user's temporary folder (default: /tmp)
//   QD_PROGRAM_DIR           the folder of the running program
// Paths use "/".

#include <QString>

// Without a trailing "/".
QString GetCommonAppDataFolder();
QString GetCommonDocumentsFolder();
QString GetMyDocumentsFolder();

// With a trailing "/".
QString GetSystemTempFolder();
QString GetProgramFolder();
