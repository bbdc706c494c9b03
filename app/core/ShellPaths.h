#pragma once

// Every folder and file name of the base application. Callers ask here
// instead of building paths themselves. Paths use "/"; "withDelimiter" adds
// a trailing "/". The base folders come from the shared program-folder
// routines, so their environment overrides move the whole tree.

#include <QString>
#include <QUuid>

// The folder of the running program (without delimiter: no trailing "/").
QString GetQuiroProgramFolder(bool withDelimiter);
// All-users application data + "/Tarnwick-software/Quiro/2013"; created at
// every query.
QString GetProgramDataFolder(bool withDelimiter);
// Documents + "/Quiro/2013".
QString GetDefaultProjectFolder(bool withDelimiter);
// Documents + "/Quiro/2013/projectconfigs".
QString GetUserConfigFolder(bool withDelimiter);
// The settings' project folder; the default project folder when the settings
// hold none (or do not exist). Without delimiter one trailing "/" goes.
QString GetProjectFolder(bool withDelimiter);

// The Dropbox folder beside the documents folder, else the settings'
// DropBoxPath, else empty; with a trailing "/" when not empty.
QString GetDropBoxFolder();
// Dropbox folder + "Quiro" and + "Public/Quiro", created; empty when there
// is no Dropbox folder or the folder cannot be made.
QString GetDropBoxProgramFolder();
QString GetPublicDropBoxProgramFolder();

// The program's "data" folder and its parts.
QString GetProgramDatFolder(bool withDelimiter);
QString GetExamplesFolder(bool withDelimiter);
QString GetShippedConfigFolder(bool withDelimiter);
// The descriptions ("*.Plugin") of the plug-ins delivered with the program.
QString GetShippedPluginsFolder(bool withDelimiter);
QString GetSoundFolder(bool withDelimiter);
// "data/help/Manual_<code>.pdf" and "data/help/ManualDropbox_<code>.pdf".
QString GetManualFile();
QString GetDropBoxManualFile();

// "Settings.xml" in the program data folder; for reading, the program
// folder's when that one is missing.
QString GetSettingsFileForSaving();
QString GetSettingsFileForReading();

// Sub-folders of the program data folder, created.
QString GetTempInetFolder(bool withDelimiter);
QString GetDownloadedSetupsFolder(bool withDelimiter);
QString GetPlugInsFolder(bool withDelimiter);
QString GetPlugInUpdatesFolder(bool withDelimiter);

QString GetUserVersionFile();
QString GetShippedVersionFile();
QString GetUpdaterProgram();
// "QuiroFrame.dbg" in the program data folder (the trace log adds the date).
QString GetTraceLogFile();
// "allPluginsManifest.<code>" as shipped beside the program and as kept in
// the program data folder's "PlugIns".
QString GetShippedPluginManifest();
QString GetUserPluginManifest();

// "StructureNames.<code>" and "Types.<code>" in the user configuration
// folder, and the shipped structure names in "projectconfigs".
QString GetStructureNamesFile();
QString GetTypesFile();
QString GetPreDefinedStructureNamesFile();

// The form designer plug-in's GUID.
const QUuid &FormDesignerGUID();
