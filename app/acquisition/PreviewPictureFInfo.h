#pragma once

// What the preview window tells about a picture: the three lines of its memo
// and the fields of its information page, read from the file and its EXIF
// block. No widgets here.

#include <QList>
#include <QLocale>
#include <QString>

struct MPreviewInfoField
{
    QString key; // names the value label on the page
    QString label;
    QString value; // empty when the picture lacks it
    bool visible = true;
};

struct MPreviewInfoGroup
{
    QString key;
    QString title;
    QList<MPreviewInfoField> fields;
};

namespace PreviewPictureInfo {

// "n/N - name", the pixel size (when both are known) and the file size, the
// camera; empty when the file is not there.
QString MemoText(const QString &file, int number, int count, int loadedWidth, int loadedHeight);

// The groups description, picture, file, camera and origin. Width and height
// fall back to the loaded picture's; with isDB the folder and the file dates
// are hidden (they would name the check-out folder).
QList<MPreviewInfoGroup> InfoGroups(
    const QString &file, int loadedWidth, int loadedHeight, bool isDB, const QLocale &locale = QLocale());

// The size as "1.5 MB" with the units "Byte", "KB", "MB", "GB".
QString SizeText(qint64 size);

} // namespace PreviewPictureInfo
