#pragma once

// The photo report's program-wide values: the five start values read from
// the start file, and what the result file reports at the end (the report
// document and the pictures its elements use).

#include "common/records/Records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

struct MPictorStartValues
{
    QString ProjectName;
    QString ProjectDatabase;
    QString ProjectGUID;
    QString ProjectFilename;
    QString OutputFile;
};

struct MPictorResultValues
{
    // The report document; set when the main window closes.
    QString ProjectFile;
    // One entry per picture element of header, footer and pages, the GUIDs
    // at the same indexes.
    QStringList UsedImageFiles;
    QList<QUuid> UsedImageGUIDs;
};

MPictorStartValues &PictorStartValues();
MPictorResultValues &PictorResultValues();
// Both back to empty.
void ClearPictorValues();

// Reads the start file into the start values (all cleared first); false
// when it is missing (after "File not found: <path>" when showMessage) or
// cannot be read (empty, cut off, no XML, another root: a message naming
// the file and the reason when showMessage).
bool ReadPictorStartFile(const QString &fileName, bool showMessage);

// One image record per used picture, in index order.
QList<CommonStructs::MQuiroFile> UsedImagesAsAttachedFiles(const MPictorResultValues &result);

// The result file for OutputFile: application "Lumora.exe", version "1.0",
// application version "2013.0", the report document, the used pictures and
// no created files. Nothing is written for an empty OutputFile.
bool WritePictorResult();
