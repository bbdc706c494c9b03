#pragma once

// What the cells need of the rest of the designer, as interfaces that the
// designer's project adapter and the media forms implement: the media cells
// check files into and out of the project database, and their record action
// opens the form of the media kind. Tests install fakes.

#include "common/records/Enumerations.h"
#include "formdesigner/media/MultimediaFile.h"

#include <QString>
#include <QUuid>

class QWidget;

class MCellFileAccess
{
public:
    virtual ~MCellFileAccess() = default;
    // Stores the file in the project database with the caption as title;
    // false on failure. fileGuid names the copy stored before (null for a
    // new file): an unchanged file is not stored again, a changed one
    // replaces it. fileGuid receives the database's GUID.
    virtual bool CheckInFile(
        const QString &fileName, CommonStructs::MFileType type, const QString &caption, QUuid &fileGuid)
        = 0;
    // Checks the file out into the project's temporary folder; its path, or
    // empty when it failed.
    virtual QString CheckOutFile(const QUuid &fileGuid) = 0;
    virtual bool DeleteFile(const QUuid &fileGuid) = 0;
};

class MCellMediaForms
{
public:
    virtual ~MCellMediaForms() = default;
    // Opens the audio/video, photo or notes form with the record; false when
    // it was cancelled. On true, file holds the form's resulting record.
    virtual bool RunMediaForm(MMultimediaType type, MMultimediaFile &file, QWidget *parent) = 0;
    // The picture of a notes file (".ink"); empty when there is none.
    virtual QString NotesImageFile(const QString &inkFile) = 0;
};

// The program's instances (not owned; null when there is none).
MCellFileAccess *CellFileAccess();
void SetCellFileAccess(MCellFileAccess *access);
MCellMediaForms *CellMediaForms();
void SetCellMediaForms(MCellMediaForms *forms);
