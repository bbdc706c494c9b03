#pragma once

// The image kit's picture routines of the engine's corrections and picture
// operations, on 24-bit (Format_BGR888) pictures unless said otherwise.

#include <QImage>
#include <QString>

namespace imageview {

// 3 x 3 convolution: the eight neighbours at one weight, the centre at
// another, divided by divisor; border pixels use the nearest inside pixel.
QImage Filter3x3(const QImage &picture, int neighbourWeight, int centreWeight, int divisor);

// Writes picture in the format its extension names (".jpg" and ".jpeg" in
// any case as JPEG of the given quality), beside the file and renamed into
// place, so a failed write leaves the old file. False when the extension
// names no writable format or the write fails.
bool SavePictureByExtension(const QImage &picture, const QString &fileName, int jpegQuality = 100);

// Rotation by 90 degrees counter-clockwise (left), clockwise (right), 180.
QImage RotateLeft(const QImage &picture);
QImage RotateRight(const QImage &picture);
QImage RotateFull(const QImage &picture);
// Mirror left to right, top to bottom.
QImage FlipHorizontal(const QImage &picture);
QImage FlipVertical(const QImage &picture);

// Every channel plus value, clamped to 0..255.
QImage Intensity(const QImage &picture, int value);
// Contrast about the middle grey: value -100..100 (0 keeps the picture).
QImage Contrast(const QImage &picture, int value);
// (r + g + b) / 3 in every channel.
QImage ToGray(const QImage &picture);
QImage Negative(const QImage &picture);
// Lights the picture from (cx, cy): full light at the centre, falling off
// linearly to black at lampSize pixels; white light.
QImage BumpMap(const QImage &picture, int cx, int cy, int lampSize);

} // namespace imageview
