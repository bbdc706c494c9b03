#pragma once

// A separable resampler with the classic reconstruction kernels. The image
// kit's filter numbers (0 to 13) are accepted; the ones without a kernel of
// their own use the closest one here.

#include <QImage>

namespace imageview {

enum class TResampleFilter : int {
    rfNone,
    rfTriangle,
    rfHermite,
    rfBell,
    rfBSpline,
    rfLanczos3,
    rfMitchell,
    rfNearest,
    rfLinear,
    rfFastLinear,
    rfBilinear,
    rfBicubic,
    rfProjectBW,
    rfProjectWB
};

// The filter for a stored setting value; values outside 0 to 13 are rfNone.
TResampleFilter resampleFilterFromInt(int value);
// The kernel that does the work for a filter (rfFastLinear → rfLinear ...).
TResampleFilter effectiveFilter(TResampleFilter filter);

// picture at width × height with filter. rfNone and rfNearest pick pixels;
// every other kernel filters, also at the picture's own size. The result
// keeps the picture's format (1-bit masks are thresholded back). A target
// size below one pixel gives a null image.
QImage resampled(const QImage &picture, int width, int height, TResampleFilter filter);

// The same pixels as picture.scaled(size, Qt::IgnoreAspectRatio,
// Qt::FastTransformation), taken straight from the picture for 32-bit RGB
// pictures made smaller (Qt clears the whole target first and paints into
// it); other cases are Qt's.
QImage fastScaled(const QImage &picture, QSize size);

// The same pixels as fastScaled(picture, size * 2) scaled to size with
// Qt::SmoothTransformation, without making the picture of twice the size:
// taken straight from 32-bit RGB pictures at least twice as large; other
// cases are the two steps.
QImage fastScaledHalved(const QImage &picture, QSize size);

} // namespace imageview
