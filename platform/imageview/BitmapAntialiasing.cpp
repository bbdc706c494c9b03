#include "platform/imageview/BitmapAntialiasing.h"

#include <QPoint>

#include <algorithm>
#include <vector>

namespace imageview {

namespace {

// Sum of the 3x3 block around (x, y) of an alpha plane; outside counts 0.
int blockSum(const QImage &alpha, int x, int y)
{
    const int w = alpha.width();
    const int h = alpha.height();
    int sum = 0;
    for (int yy = std::max(0, y - 1); yy <= std::min(h - 1, y + 1); ++yy) {
        const uchar *row = alpha.constScanLine(yy);
        for (int xx = std::max(0, x - 1); xx <= std::min(w - 1, x + 1); ++xx)
            sum += row[xx];
    }
    return sum;
}

} // namespace

void antialiazeRgb24(TIEBitmap &bitmap, int red, int green, int blue)
{
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    if (w == 0 || h == 0 || bitmap.PixelFormat() != TIEPixelFormat::ie24RGB)
        return;
    const QImage &picture = bitmap.picture();
    QImage &alphaPlane = bitmap.AlphaChannel();
    uchar *const alpha = alphaPlane.bits();
    const qsizetype bpl = alphaPlane.bytesPerLine();
    auto row = [&](int y) { return alpha + y * bpl; };

    // Transparency of three rows at a time, with a frame that stands for
    // the outside (transparent).
    const std::size_t mw = std::size_t(w) + 2;
    std::vector<uchar> ring(3 * mw, 1);
    auto maskRow = [&](int y) { return ring.data() + std::size_t((y + 3) % 3) * mw + 1; };
    auto buildMask = [&](int y) {
        uchar *m = maskRow(y);
        if (y < 0 || y >= h) {
            std::fill_n(m - 1, mw, uchar(1));
            return;
        }
        const uchar *p = picture.constScanLine(y);
        for (int x = 0; x < w; ++x, p += 3)
            m[x] = p[0] == red && p[1] == green && p[2] == blue;
    };
    // Edge clearing: a drawn pixel next to a transparent one (right, left,
    // below, above) or to the outside gets alpha 0.
    auto clearEdges = [&](int y) {
        const uchar *m = maskRow(y);
        const uchar *above = maskRow(y - 1);
        const uchar *below = maskRow(y + 1);
        uchar *a = row(y);
        for (int x = 0; x < w; ++x) {
            if (!m[x] && (m[x + 1] | m[x - 1] | below[x] | above[x]))
                a[x] = 0;
        }
    };

    // Smoothing in place, row by row: rows above and pixels to the left are
    // read as already changed. Each row is edge-cleared just before the row
    // above it is smoothed, which gives the result of two full passes.
    const std::vector<uchar> zeros(std::size_t(w), 0);
    buildMask(-1);
    buildMask(0);
    buildMask(1);
    clearEdges(0);
    for (int y = 0; y < h; ++y) {
        if (y + 1 < h) {
            buildMask(y + 2);
            clearEdges(y + 1);
        }
        const uchar *m = maskRow(y);
        uchar *a = row(y);
        const uchar *up = y > 0 ? row(y - 1) : zeros.data();
        const uchar *down = y + 1 < h ? row(y + 1) : zeros.data();
        auto smoothAt = [&](int x) {
            if (m[x]) {
                a[x] = 0;
                return;
            }
            int s = up[x] + a[x] + down[x];
            if (x > 0)
                s += up[x - 1] + a[x - 1] + down[x - 1];
            if (x + 1 < w)
                s += up[x + 1] + a[x + 1] + down[x + 1];
            a[x] = uchar(std::min(255, s / 9));
        };
        smoothAt(0);
        for (int x = 1; x < w - 1; ++x) {
            if (m[x]) {
                a[x] = 0;
                continue;
            }
            const int s = up[x - 1] + up[x] + up[x + 1] + a[x - 1] + a[x] + a[x + 1] + down[x - 1] + down[x]
                + down[x + 1];
            a[x] = uchar(s / 9);
        }
        if (w > 1)
            smoothAt(w - 1);
    }
}

void antialiazeMono(TIEBitmap &bitmap)
{
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    if (w == 0 || h == 0 || bitmap.PixelFormat() != TIEPixelFormat::ie1g)
        return;
    QImage &alpha = bitmap.AlphaChannel();

    // Row pointers fetched once per row.
    std::vector<const uchar *> rows(std::size_t(h), nullptr);
    auto bitAt = [&](int x, int y) {
        if (!rows[y])
            rows[y] = bitmap.picture().constScanLine(y);
        return (rows[y][x >> 3] >> (7 - (x & 7))) & 1;
    };
    auto isEdge = [&](int x, int y) {
        const int b = bitAt(x, y);
        if (bitAt(std::min(w - 1, x + 1), y) != b || bitAt(x, std::min(h - 1, y + 1)) != b
            || bitAt(x, std::max(0, y - 1)) != b || bitAt(std::max(0, x - 1), y) != b)
            return true;
        return b && (x < 3 || y < 3 || w - 1 - x < 3 || h - 1 - y < 3);
    };

    std::vector<QPoint> points;
    points.reserve(std::size_t(std::min<qint64>(1000000, qint64(w) * h * 5)));
    auto scan = [&](int x0, int x1, int dx, int y0, int y1, int dy) {
        for (int y = y0; dy > 0 ? y <= y1 : y >= y1; y += dy) {
            for (int x = x0; dx > 0 ? x <= x1 : x >= x1; x += dx) {
                if (!isEdge(x, y))
                    continue;
                points.emplace_back(x + 1, y);
                points.emplace_back(x - 1, y);
                points.emplace_back(x, y + 1);
                points.emplace_back(x, y - 1);
                points.emplace_back(x, y);
            }
        }
    };
    const int hw = w / 2;
    const int hh = h / 2;
    scan(0, hw, 1, 0, hh, 1);
    scan(w - 1, hw + 1, -1, 0, hh, 1);
    scan(0, hw, 1, h - 1, hh + 1, -1);
    scan(w - 1, hw + 1, -1, h - 1, hh + 1, -1);

    for (const QPoint &p : points) {
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h)
            continue;
        alpha.scanLine(p.y())[p.x()] = uchar(std::min(255, blockSum(alpha, p.x(), p.y()) / 9));
    }
}

} // namespace imageview
