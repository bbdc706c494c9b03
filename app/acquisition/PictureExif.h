#pragma once

// The EXIF text stored with a checked-in picture, read by Exiv2 from the
// picture's bytes. Nothing here throws.
//
// The text is stored, so its layout is fixed: one line "Key=value" per EXIF
// field in the order of the file, the key as Exiv2 names it
// ("Exif.Image.Orientation"), the value as Exiv2 interprets it, lines ended
// by "\n". Fields of undefined type longer than 256 bytes (maker notes,
// embedded data) are left out. A picture whose orientation the import
// corrected ends with the marker line below.

#include <QByteArray>
#include <QHash>
#include <QString>

namespace PictureExif {

// The marker that an upright copy's EXIF text carries.
inline constexpr QLatin1StringView OrientationMarker {"Orientation_adapted_by_KVO"};

// Empty for bytes without EXIF or that Exiv2 cannot read.
QString ExifText(const QByteArray &pictureBytes);

// Writes the EXIF fields of the picture bytes into the picture file, marked
// upright (orientation 1): a picture turned and written anew keeps its
// camera, date and other fields. True when there was nothing to copy.
bool CopyExifUpright(const QByteArray &fromPictureBytes, const QString &toFile);

// One EXIF field: its text as Exiv2 prints it and, for a numeric field,
// its first value.
struct MExifValue
{
    QString text;
    double number = 0;
    bool numeric = false;
};

// The fields of the picture file by Exiv2 key ("Exif.Photo.FNumber"); empty
// for a file without EXIF or that Exiv2 cannot read.
QHash<QString, MExifValue> ExifValues(const QString &file);

} // namespace PictureExif
