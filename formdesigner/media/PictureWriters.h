#pragma once

// Picture formats written without Qt's writers: GIF through giflib (with
// fewer colours until a size limit is met), uncompressed 24-bit TGA,
// 24-bit run-length PCX and PPM.

#include <QImage>
#include <QString>

// Writes a GIF; with maxBytes > 0 the palette shrinks (256, 128, ... 2
// colours) until the file is no larger. False when it cannot be written.
bool WriteGif(const QImage &image, const QString &path, qint64 maxBytes = 0);
bool WriteTga(const QImage &image, const QString &path);
bool WritePcx(const QImage &image, const QString &path);
bool WritePpm(const QImage &image, const QString &path);

// Writes by the lower-cased extension: the four above, else Qt's writer
// (JPEG at the given quality).
bool WritePictureByExtension(const QImage &image, const QString &path, int jpegQuality = 100);
