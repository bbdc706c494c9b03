#pragma once

// The plug-in programs' side of the exchange with the base application: the
// start-parameter file that the base application writes before it starts a
// plug-in (root "StartParams"), the result file that the plug-in writes at
// its end (root "Result"), and a fresh numbered folder in the temporary
// folder for files a plug-in hands back.

#include "common/records/Records.h"

#include <QList>
#include <QString>

#include <functional>

// Every value of a start file. A plug-in takes what it needs.
struct MModuleStartParams
{
    QString ProjectEditor;
    QString ProjectName;
    QString ProjectDatabase;
    QString ProjectGUID;
    QString ProjectFilename;
    QString OutputFile;
    QString TempDir;
    bool DesignMode = false;
    QString DBPath;
    QString ProjectConfigsPath;
    // Defaults until a start file names others.
    CommonStructs::SpeechEngineParametersP SpeechParameters = defaultSpeechParameters();

    static CommonStructs::SpeechEngineParametersP defaultSpeechParameters();
};

// Reads the start file into params, which are reset to their empty values
// first. A missing file shows "File not found: <path>" (when
// ShowNotFoundMessage) and answers false; a file that is no XML, or a fault
// while reading, answers false without a message. Otherwise TempDir starts
// as the start file's folder; the project values come from the one
// "InputArguments" element and OutputFile from the "OutputFile" element
// inside the one "OutputFile" element: with none or several of them those
// values stay empty. Element texts may be CDATA or plain text.
bool ReadModuleStartParams(const QString &FileName, MModuleStartParams &params, bool ShowNotFoundMessage);

// The folder of a start file's ProjectDatabase with its trailing
// separator: the database layer's project path. Empty for no database.
QString ModuleDatabaseFolder(const QString &ProjectDatabase);

// Writes the result: root "Result" (Version, AppName, AppVersion), one
// "Files/File" of Type 2 with the CDATA "Path" FilePath, then
// "AttachedFiles" and "CreatedFiles" with one entry each per record (GUID
// attribute in braced upper case, CDATA "Path" and "Type" by the file
// type's name). Nothing is written when OutputFile is empty. False when
// the file could not be written.
bool WriteModuleResult(const QString &OutputFile, const QString &AppName, const QString &Version,
    const QString &AppVersion, const QString &FilePath, const QList<CommonStructs::MQuiroFile> &AttachedFiles,
    const QList<CommonStructs::MQuiroFile> &CreatedFiles);

// A whole number from 0 to 9 999 998; the default draws from the system's
// random generator.
using MTempFolderRandom = std::function<int()>;

// A new folder in the system temporary folder, named by a random decimal
// number that no entry there has yet, created exclusively (mode 0700). Its
// path without a trailing separator; empty when none could be made.
QString CreateUniqueTempFolder(const MTempFolderRandom &random = {});
