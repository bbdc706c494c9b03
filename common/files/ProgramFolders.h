#pragma once

// The folders and data files of the engine: settings, modules, camera and
// example files in the all-users data folder or, failing that, beside the
// program. Folders end in "/". Routines that name a data file also answer,
// through exists, whether it is there.
//
// The program folder and the all-users data folder come from ShellFolders.h
// (and its environment overrides); the language, the current project file and
// the database values come from EngineHooks.h.

#include <QString>

// All-users application data + "/Tarnwick-software/Quiro/2013" (+ "/" with
// withSeparator), as a full path; created when missing.
QString GetCommonDataFolder(bool withSeparator);

// The user's documents folder.
QString GetPersonalFolder();

// The program folder, certain to end in "/".
QString GetProgramFolderWithSlash();

// Program folder + "../data/" (not expanded), and its "textures/" and
// "images/" folders.
QString GetDataFolder();
QString GetTexturesFolder();
QString GetImagesFolder();
// Program folder + "../project documents/".
QString GetProjectDocumentsFolder();

QString GetModuleHorizBitmapPath();
QString GetModuleVertBitmapPath();
QString GetDefaultTexturePath();

// The file in the common data folder, or else the one beside the program.
QString GetSettingsFilePath(bool *exists = nullptr);
QString GetModulesFilePath(bool *exists = nullptr);
QString GetCameraIniPath(bool *exists = nullptr);

// The file in the common data folder only.
QString GetCommonSettingsFilePath(bool *exists = nullptr);
QString GetCommonModulesFilePath(bool *exists = nullptr);
QString GetCommonCameraIniPath(bool *exists = nullptr);

// Common data folder + ("<language>_" when there is a language) +
// "examples.ini".
QString GetCommonExamplesIniPath(bool *exists = nullptr);
// That file, else the same name in the project documents folder, else
// "DEU_examples.ini", else "ENG_examples.ini" there: the last path tried.
QString GetExamplesIniPath(bool *exists = nullptr);

// The template-database folder + "PMclean.mdb", else the program folder's.
QString GetCleanDatabasePath();

// True for the database extension or one of the further project-file
// extensions, with or without the leading ".", in any letter case.
bool IsProjectFileExtension(const QString &extension);
