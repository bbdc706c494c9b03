#pragma once

// EXIF access through the Tagpeek library. These routines report failure by
// their result, never by an exception.

#include <QDateTime>
#include <QString>

// The text that Tagpeek answers for the picture and the field ("datetime",
// "width", "height", "cameramodel", "cameramake"); empty when the file is
// missing or has no readable EXIF block.
QString GetEXIFInfo(const QString &path, const QString &field);

// The capture time of the picture; false (out untouched) when there is none
// or it does not read as a date and time.
bool GetEXIFDateTime(const QString &path, QDateTime &out);

// Reads an EXIF time text "YYYY:MM:DD hh:mm:ss" as the camera wrote it: a
// wall-clock time without a zone, held as a UTC value so that no daylight
// saving rule shifts or refuses it. False (out untouched) when it is not a
// valid date and time.
bool ExifDateToDateTime(const QString &text, QDateTime &out);
