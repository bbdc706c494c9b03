#pragma once

// The texts the EXIF tab offers for a picture file.

#include <QStringList>

namespace PictorExif {

// Keywords (joined with "; "), image description, comment and camera model
// of a JPEG file, each only when not blank; empty for other files and for
// files Exiv2 cannot read. Never throws.
QStringList ExifTexts(const QString &fileName);

} // namespace PictorExif
