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
    QImage &alpha = bitmap.AlphaChannel();

    // One transparency byte per pixel, with a frame of transparent pixels
    // that stands for the outside.
    const int mw = w + 2;
    std::vector<uchar> clear(std::size_t(mw) * std::size_t(h + 2), 1);
    for (int y = 0; y < h; ++y) {
        const uchar *p = picture.constScanLine(y);
        uchar *m = clear.data() + std::size_t(y + 1) * mw + 1;
        for (int x = 0; x < w; ++x, p += 3)
            m[x] = p[0] == red && p[1] == green && p[2] == blue;
    }

    // Edge clearing.
    for (int y = 0; y < h; ++y) {
        const uchar *m = clear.data() + std::size_t(y + 1) * mw + 1;
        uchar *a = alpha.scanLine(y);
        for (int x = 0; x < w; ++x) {
            if (!m[x] && (m[x + 1] || m[x - 1] || m[x + mw] || m[x - mw]))
                a[x] = 0;
        }
    }

    // Smoothing in place: rows above and pixels to the left are read as
    // already changed.
    for (int y = 0; y < h; ++y) {
        const uchar *m = clear.data() + std::size_t(y + 1) * mw + 1;
        uchar *a = alpha.scanLine(y);
        const uchar *up = y > 0 ? alpha.constScanLine(y - 1) : nullptr;
        const uchar *down = y + 1 < h ? alpha.constScanLine(y + 1) : nullptr;
        for (int x = 0; x < w; ++x) {
            if (m[x]) {
                a[x] = 0;
                continue;
            }
            const int l = x - 1;
            const int r = x + 1;
            int s = a[x];
            if (l >= 0)
                s += a[l];
            if (r < w)
                s += a[r];
            for (const uchar *row : {up, down}) {
                if (!row)
                    continue;
                s += row[x];
                if (l >= 0)
                    s += row[l];
                if (r < w)
                    s += row[r];
            }
            a[x] = uchar(std::min(255, s / 9));
        }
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
