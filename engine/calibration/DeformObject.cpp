#include "engine/calibration/DeformObject.h"

#include "engine/files/Settings.h"
#include "engine/model/ElementServices.h"
#include "engine/model/GraphicalElement.h"
#include "engine/view/ZoomObject.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

using imageview::TResampleFilter;

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);

double signedArea(const QPolygonF &p)
{
    double a = 0.0;
    for (int i = 0, n = int(p.size()); i < n; ++i) {
        const QPointF &u = p[i];
        const QPointF &v = p[(i + 1) % n];
        a += u.x() * v.y() - v.x() * u.y();
    }
    return a / 2.0;
}

// Every pixel of an 8-bit indexed bitmap under the path takes the colour's
// index; the raster engine does not paint on that format.
void fillIndexed(QImage &bitmap, const QPainterPath &path, const QColor &colour)
{
    QImage mask(bitmap.size(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillPath(path, QColor(0, 0, 0, 255));
    }
    const QList<QRgb> table = bitmap.colorTable();
    int index = 0;
    int best = std::numeric_limits<int>::max();
    for (int i = 0; i < int(table.size()); ++i) {
        const QRgb c = table[i];
        const int d = std::abs(qRed(c) - colour.red()) + std::abs(qGreen(c) - colour.green())
            + std::abs(qBlue(c) - colour.blue());
        if (d < best) {
            best = d;
            index = i;
        }
    }
    for (int y = 0; y < bitmap.height(); ++y) {
        const uchar *m = mask.constScanLine(y);
        for (int x = 0; x < bitmap.width(); ++x)
            if (m[x])
                bitmap.setPixel(x, y, uint(index));
    }
}

} // namespace

TResampleFilter twDeformObject::textureFilter()
{
    const twSettings *settings = GetSettings();
    return imageview::resampleFilterFromInt(
        settings ? settings->lglobalProgramSettings.VisualControlSettings.TextureResampleFilter : 0);
}

twDeformObject::PointArray twDeformObject::elementPoints(twBase *element)
{
    if (auto *graphical = dynamic_cast<twGraphicalElement *>(element))
        return graphical->getPoints();
    return {};
}

void twDeformObject::Resample(QImage &bitmap, double factor, TResampleFilter filter)
{
    if (filter == TResampleFilter::rfNone && factor == 1.0)
        return;
    Resample(bitmap, int(std::lround(factor * bitmap.width())), int(std::lround(factor * bitmap.height())),
        filter);
}

void twDeformObject::Resample(QImage &bitmap, int width, int height, TResampleFilter filter)
{
    bitmap = imageview::resampled(bitmap, width, height, filter);
}

QImage twDeformObject::deformSimple(const QImage &texture, const PointArray &worldPoints, twZoomObject &zoom)
{
    QImage fitted = zoom.ZoomBitmap(texture, worldPoints, kSilver);
    if (fitted.isNull())
        return {};
    Resample(fitted, 1.0, textureFilter());
    return fitted.convertToFormat(QImage::Format_RGB888);
}

QImage twDeformObject::deformSimple(const QImage &texture, twBase *element)
{
    twZoomObject *zoom = elementservices::zoom();
    if (!zoom)
        return {};
    return deformSimple(texture, elementPoints(element), *zoom);
}

QImage twDeformObject::getStretchBitmapToElementBitmap(const QImage &texture, twBase *element)
{
    if (texture.height() == 0)
        return {};
    return deformSimple(texture, element);
}

bool twDeformObject::cutToStencil(QImage &bitmap, const PointArray &stencil, const QColor &transparent,
    const std::vector<PointArray> &additional)
{
    if (stencil.size() < 3)
        return true;
    double minX = stencil[0].x;
    double maxX = minX;
    double minY = stencil[0].y;
    double maxY = minY;
    for (const MPunkt &p : stencil) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    if (!(maxX - minX > 0.0) || !(maxY - minY > 0.0) || bitmap.isNull())
        return false;
    const double w = bitmap.width();
    const double h = bitmap.height();
    auto mapped = [&](const PointArray &points) {
        QPolygonF poly;
        poly.reserve(qsizetype(points.size()));
        for (const MPunkt &p : points)
            poly << QPointF(
                std::round(w * (p.x - minX) / (maxX - minX)), std::round(h * (p.y - minY) / (maxY - minY)));
        return poly;
    };

    // One path, winding fill: the bitmap rectangle, the outline against the
    // rectangle's orientation (winding 0 inside it), every hole with it
    // (non-zero again inside the outline).
    const QPolygonF frame(QRectF(0, 0, w, h));
    const bool frameClockwise = signedArea(frame) > 0;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(frame);
    path.closeSubpath();
    QPolygonF outline = mapped(stencil);
    if ((signedArea(outline) > 0) == frameClockwise)
        std::reverse(outline.begin(), outline.end());
    path.addPolygon(outline);
    path.closeSubpath();
    for (const PointArray &hole : additional) {
        if (hole.size() < 3)
            continue;
        QPolygonF poly = mapped(hole);
        if ((signedArea(poly) > 0) != frameClockwise)
            std::reverse(poly.begin(), poly.end());
        path.addPolygon(poly);
        path.closeSubpath();
    }

    if (bitmap.format() == QImage::Format_Indexed8) {
        fillIndexed(bitmap, path, transparent);
        return true;
    }
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillPath(path, transparent);
    return true;
}

bool twDeformObject::cutToStencil(QImage &bitmap, PointArray stencil, const QColor &transparent,
    std::vector<PointArray> additional, const ToPicture &toPicture)
{
    if (stencil.size() < 3)
        return true;
    for (MPunkt &p : stencil)
        if (!toPicture(p))
            return false;
    for (PointArray &hole : additional)
        for (MPunkt &p : hole)
            if (!toPicture(p))
                return false;
    return cutToStencil(bitmap, stencil, transparent, additional);
}

bool twDeformObject::cp_cuttostencil(
    QImage &bitmap, twBase *stencil, const QColor &transparent, const std::vector<twBase *> *additional)
{
    twZoomObject *zoom = elementservices::zoom();
    if (!zoom)
        return false;
    std::vector<PointArray> holes;
    if (additional)
        for (twBase *element : *additional)
            holes.push_back(elementPoints(element));
    return cutToStencil(bitmap, elementPoints(stencil), transparent, std::move(holes),
        [zoom](MPunkt &p) { return zoom->global2zoom(p); });
}
