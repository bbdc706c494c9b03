#pragma once

// Small helpers of the photo report: its data folder, the paths of the two
// layout files, the open-file dialog and pictures stored as Base64 text.
// Paths use "/"; the folders come from the shared shell-folder routines, so
// their environment overrides move them.

#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

// All-users application data + "/Tarnwick-software/Quiro/2015/Lumora" (+ "/"
// with withSeparator); created with its missing parents when it does not
// exist.
QString GetPictorUserDataFolder(bool withSeparator);

// Data folder + "UserLayouts.xml".
QString GetUserLayoutsFile();
// With delivered the program folder's "Layouts.xml", else the data folder's.
QString GetLayoutsFile(bool delivered);

// The filter as the dialog uses it: one file type per complete pair of
// display name and mask ("name|mask|name|mask"); an unpaired last part is
// dropped, and so is an empty part after the last "|".
QString PairedFileFilter(const QString &filter);

// An open-file dialog (through the prompt interface) with the filter's
// complete pairs as file types. True when a file was confirmed; fileName is
// then its full path, else it stays as it was.
bool ExecuteOpenFileDialog(const QString &defaultExtension, const QString &filter, const QString &title,
    QWidget *owner, QString &fileName, const QString &initialFolder);

// The picture whose file bytes the Base64 text holds (line breaks are
// ignored); a null picture for an empty text and for bytes that are no
// readable picture.
QImage Base64ToBitmap(const QString &text);
