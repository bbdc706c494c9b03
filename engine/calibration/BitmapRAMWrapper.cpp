#include "engine/calibration/BitmapRAMWrapper.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

void twBitmapRAMWrapper::init(QImage &oBitmap)
{
    rows.clear();
    lWidth = oBitmap.width();
    lHeight = oBitmap.height();
    rows.reserve(std::size_t(std::max(lHeight, 0)));
    for (int y = 0; y < lHeight; ++y)
        rows.push_back(oBitmap.scanLine(y)); // detaches once, before any worker runs
    deltay = 0;
}

void twBitmapRAMWrapper::initForReading(const QImage &oBitmap)
{
    rows.clear();
    lWidth = oBitmap.width();
    lHeight = oBitmap.height();
    rows.reserve(std::size_t(std::max(lHeight, 0)));
    // The rows are only read; the pointer type is the one writes share.
    for (int y = 0; y < lHeight; ++y)
        rows.push_back(const_cast<std::uint8_t *>(oBitmap.constScanLine(y)));
    deltay = 0;
}

void twBitmapRAMWrapper::init(int newx, int newy)
{
    QImage::Format f = QImage::Format_BGR888;
    if (format == TPixelFormat::pf8bit)
        f = QImage::Format_Grayscale8;
    else if (format == TPixelFormat::pf1bit)
        f = QImage::Format_Mono;
    theBitmap = QImage(std::max(newx, 0), std::max(newy, 0), f);
    if (f == QImage::Format_Mono)
        theBitmap.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    init(theBitmap);
}

void twBitmapRAMWrapper::deinit()
{
    rows.clear();
    lWidth = lHeight = 0;
    theBitmap = QImage();
}

std::uint8_t twBitmapRAMWrapper::byteAt(int x, int y, int channel) const
{
    x += OffsetX;
    y += OffsetY;
    if (!inside(x, y))
        return 0;
    return rows[std::size_t(y)][3 * x + channel];
}

std::uint8_t twBitmapRAMWrapper::ColPixelGray(int x, int y) const
{
    x += OffsetX;
    y += OffsetY;
    if (!inside(x, y))
        return 0;
    return rows[std::size_t(y)][x];
}

std::uint8_t twBitmapRAMWrapper::ColPixel1Bit(int x, int y) const
{
    x += OffsetX;
    y += OffsetY;
    if (!inside(x, y))
        return 0;
    return rows[std::size_t(y)][x / 8] & std::uint8_t(0x80u >> (x % 8));
}

void twBitmapRAMWrapper::set1BitPixel(int x, int y, std::uint8_t val)
{
    x += OffsetX;
    y += OffsetY;
    if (!inside(x, y))
        return;
    std::uint8_t &b = writeRow(y)[x / 8];
    const auto mask = std::uint8_t(0x80u >> (x % 8));
    b = val == 1 ? std::uint8_t(b | mask) : std::uint8_t(b & ~mask);
}

void twBitmapRAMWrapper::setRGBPixel(int x, int y, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    x += OffsetX;
    y += OffsetY;
    if (!inside(x, y))
        return;
    std::uint8_t *p = writeRow(y) + 3 * x;
    p[0] = B;
    p[1] = G;
    p[2] = R;
}

void twBitmapRAMWrapper::setGrayPixel(int x, int y, std::uint8_t val)
{
    x += OffsetX;
    y += OffsetY;
    if (!inside(x, y))
        return;
    writeRow(y)[x] = val;
}

void twBitmapRAMWrapper::fillTransparent(TColor c)
{
    const auto r = std::uint8_t(c & 0xFF), g = std::uint8_t((c >> 8) & 0xFF),
               b = std::uint8_t((c >> 16) & 0xFF);
    // One row of the colour, copied into every row; offsets and deltay do
    // not apply to a fill.
    std::vector<std::uint8_t> row(std::size_t(std::max(lWidth, 0)) * 3);
    for (std::size_t x = 0; x < row.size(); x += 3) {
        row[x] = b;
        row[x + 1] = g;
        row[x + 2] = r;
    }
    for (int y = 0; y < lHeight; ++y)
        std::memcpy(rows[std::size_t(y)], row.data(), row.size());
}

void twBitmapRAMWrapper::fillTransparent()
{
    fillTransparent(TColor(127) | (TColor(32) << 8) | (TColor(56) << 16));
}
