#pragma once

// Free routines shared by the base application, the engine and the plug-in
// programs. They report failure by their result, never by an exception.
//
// This header holds texts, numbers, month names, GUID helpers and the
// module-wide state. The other routines of the same module live by concern:
//   files/FileUtilities.h    files, folders, sizes, temporary names, pictures
//   system/SystemUtilities.h programs, shell, processes, versions, registry
//   files/ShellFolders.h     the user's and all-users folders, the program folder
//   system/WidgetUtilities.h tool-button styling
//   system/Dialogs.h         folder and file dialogs
//   system/ExifInfo.h        EXIF fields through Tagpeek

#include <QString>
#include <QUuid>

#include <functional>

// The language code of the user interface ("DEU" until the base application
// sets its language choice, such as "ENG", "HRV", "FRA").
QString GetLanguageCode();
void SetLanguageCode(const QString &code);

// The size as text in the wanted unit: wantedUnit equal (case-sensitive) to
// byteUnit gives the integer, to kbUnit size / 1024, to mbUnit size / 1024^2,
// any other text size / 1024^3; quotients are rounded to hundredths (halves
// to even) and written in the shortest form with the locale's decimal
// separator. The text is number + " " + wantedUnit.
QString FormatFileSize(const QString &byteUnit, const QString &kbUnit, const QString &mbUnit,
                       const QString &gbUnit, const QString &wantedUnit, qint64 size);

// As FormatFileSize with the unit chosen by the size: below 1024 (negative
// sizes too) bytes, then KB, MB and from 1024^3 on GB. chosenUnit receives the
// unit name used.
QString FormatFileSizeUnits(const QString &byteUnit, const QString &kbUnit, const QString &mbUnit,
                            const QString &gbUnit, qint64 size, QString &chosenUnit);

// Replaces the markers "%s1" .. "%s7" (letter case ignored) by the arguments
// in one pass: text that an argument brings in is never scanned again, so an
// argument holding "%s2" arrives as it stands.
QString ReplaceParams(const QString &text, const QString &s1 = {}, const QString &s2 = {},
                      const QString &s3 = {}, const QString &s4 = {}, const QString &s5 = {},
                      const QString &s6 = {}, const QString &s7 = {});

// Fixed notation with two decimals, the locale's decimal separator and no
// thousands separators.
QString FloatToStr2(double value);

// Reads the leading number of a text: signs and digits, one "." or "," as the
// decimal separator, more digits; the rest is ignored ("12,5 cm" -> 12.5,
// "1.4E-14" -> 1.4). 0 when nothing usable is there.
double StrToFloatLenient(QStringView text);

// The characters in reverse order (a surrogate pair stays one character).
QString ReverseText(const QString &text);

// "Januar" .. "Dezember" (translated); below 1 gives January, above 12
// December.
QString MonthName(int month);

// 1 .. 12 for a month name (blanks removed, A-Z folded to lower case on both
// sides), otherwise the text read as an integer, -1 when it is none.
int MonthFromName(const QString &text);

// {00000000-0000-0000-0000-000000000000}
void NullGUID(QUuid &guid);
bool SameGUID(const QUuid &a, const QUuid &b);
// The registry form of a GUID: braced, upper-case hexadecimal digits.
QString GUIDToString(const QUuid &guid);
// The same 38 characters written to out, for writers that need no QString.
void GUIDToAscii(const QUuid &guid, char *out);
// The GUID of a braced text such as "{0C2E...}"; the null GUID for an empty
// text or one that does not parse.
QUuid TextToGUID(QAnyStringView text);

// A logging hook; it does nothing.
void LogMessage(const QString &text);

// Progress of a download: bytes done so far.
using DownloadProgress = std::function<void(qint64 bytesDone)>;

// Downloads one file in binary mode: false at once when localFile exists and
// overwrite is off, else true when the file then exists with a size above
// zero. Transfers go through the transfer routine that the network layer
// installs; until one is installed nothing is downloaded. There is no
// process-wide switch: every call runs when asked.
bool FTPDownloadFile(const QString &host, const QString &remoteFile, const QString &user,
                     const QString &password, int timeoutMs, const DownloadProgress &progress,
                     bool overwrite, const QString &localFile);

using FTPTransfer = std::function<bool(const QString &host, const QString &remoteFile,
                                       const QString &user, const QString &password, int timeoutMs,
                                       const DownloadProgress &progress, const QString &localFile)>;
void SetFTPTransfer(FTPTransfer transfer);
