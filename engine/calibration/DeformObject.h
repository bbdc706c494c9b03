#pragma once

// Bitmaps for area elements: a texture fitted onto an element as it looks
// in the current picture, resampling with the user's filter, and cutting a
// bitmap to an element's outline so that the outside and every hole become
// the transparent colour.

#include "common/records/Records.h"
#include "platform/imageview/Resampler.h"

#include <QColor>
#include <QImage>

#include <functional>
#include <vector>

class twBase;
class twZoomObject;

class twDeformObject
{
public:
    using PointArray = CommonStructs::MPunktArray;
    // World point to picture pixels in place; false when it does not convert.
    using ToPicture = std::function<bool(MPunkt &)>;

    // The texture laid onto the element in picture pixels of the current
    // stretch (24 bits, silver outside the texture) and filtered with the
    // settings' texture filter; null for a texture without rows or an
    // element that cannot take it.
    static QImage getStretchBitmapToElementBitmap(const QImage &texture, twBase *element);
    static QImage deformSimple(const QImage &texture, twBase *element);
    static QImage deformSimple(const QImage &texture, const PointArray &worldPoints, twZoomObject &zoom);

    // Nothing for rfNone at factor 1; otherwise round(factor·W) × round(factor·H).
    static void Resample(QImage &bitmap, double factor, imageview::TResampleFilter filter);
    static void Resample(QImage &bitmap, int width, int height, imageview::TResampleFilter filter);

    // Cuts bitmap in place to the stencil's outline: outside it, and inside
    // every additional stencil, the transparent colour. Outlines of fewer
    // than three points leave the bitmap as it is (true). False when the
    // outline has no width or no height in the picture, or a point does not
    // convert: the caller gives the element no area bitmap then.
    static bool cp_cuttostencil(
        QImage &bitmap, twBase *stencil, const QColor &transparent, const std::vector<twBase *> *additional);
    // The same on points already given in picture pixels.
    static bool cutToStencil(QImage &bitmap, const PointArray &stencil, const QColor &transparent,
        const std::vector<PointArray> &additional);
    // The same with world points and their conversion.
    static bool cutToStencil(QImage &bitmap, PointArray stencil, const QColor &transparent,
        std::vector<PointArray> additional, const ToPicture &toPicture);

    // The texture filter the settings name.
    static imageview::TResampleFilter textureFilter();
    static PointArray elementPoints(twBase *element);
};
