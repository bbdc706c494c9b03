#pragma once

// Direct pixel access on a picture in memory for the worker threads of the
// picture corrections: one pointer per row, so that reads and writes touch
// memory only. Coordinates can be shifted by an offset, writes can address
// the rows from the bottom, and every access outside the picture is ignored
// (reads answer 0).
//
// 24-bit pictures are QImage::Format_BGR888 (blue, green, red at 3x), 8-bit
// pictures Format_Grayscale8, 1-bit pictures Format_Mono (pixel x is bit
// 7 - x mod 8 of byte x div 8). No locks: threads may read at once, and
// write at once as long as they write different pixels.

#include <QImage>

#include <cstdint>
#include <vector>

class twBitmapRAMWrapper
{
public:
    // The wrapper's own formats, apart from those of element bitmaps.
    enum class TPixelFormat : std::uint8_t { pf1bit, pf8bit, pf24bit };
    using TColor = std::uint32_t; // $00BBGGRR

    twBitmapRAMWrapper() = default;
    virtual ~twBitmapRAMWrapper() = default;
    twBitmapRAMWrapper(const twBitmapRAMWrapper &) = delete;
    twBitmapRAMWrapper &operator=(const twBitmapRAMWrapper &) = delete;

    virtual int width() const { return lWidth; }
    virtual int height() const { return lHeight; }
    // Binds to the caller's picture, which must keep its size and format
    // while bound; deltay becomes 0.
    virtual void init(QImage &oBitmap);
    // Binds to a picture that is only read: its pixels are not copied when
    // it is shared. Nothing may be written through the wrapper then.
    void initForReading(const QImage &oBitmap);
    // A new picture of the wrapper's format, owned and bound.
    virtual void init(int newx, int newy);
    virtual void deinit();

    virtual std::uint8_t ColPixelBlue(int x, int y) const { return byteAt(x, y, 0); }
    virtual std::uint8_t ColPixelGreen(int x, int y) const { return byteAt(x, y, 1); }
    virtual std::uint8_t ColPixelRed(int x, int y) const { return byteAt(x, y, 2); }
    virtual std::uint8_t ColPixelGray(int x, int y) const;
    virtual std::uint8_t ColPixel1Bit(int x, int y) const;
    // Sets the bit for val 1, clears it for any other value.
    virtual void set1BitPixel(int x, int y, std::uint8_t val);
    virtual void SetTransparentPixel(int x, int y, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    {
        setRGBPixel(x, y, red, green, blue);
    }
    virtual void setRGBPixel(int x, int y, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    virtual void setGrayPixel(int x, int y, std::uint8_t val);

    // The 24-bit pixel (fx, fy) of from into (x, y): the same bounds,
    // offsets and row base as the reads and writes above, without a call.
    void copyRGBPixel(int x, int y, const twBitmapRAMWrapper &from, int fx, int fy)
    {
        fx += from.OffsetX;
        fy += from.OffsetY;
        x += OffsetX;
        y += OffsetY;
        if (!inside(x, y))
            return;
        std::uint8_t *dst = writeRow(y) + 3 * x;
        if (!from.inside(fx, fy)) {
            dst[0] = dst[1] = dst[2] = 0;
            return;
        }
        const std::uint8_t *src = from.rows[std::size_t(fy)] + 3 * fx;
        dst[0] = src[0];
        dst[1] = src[1];
        dst[2] = src[2];
    }

    void fillTransparent(TColor c);
    // The fixed colour red 127, green 32, blue 56.
    void fillTransparent();

    // The picture the wrapper made itself (null when bound to a caller's).
    QImage &ownBitmap() { return theBitmap; }

    TPixelFormat format = TPixelFormat::pf24bit;
    int OffsetX = 0;
    int OffsetY = 0;
    int deltay = 0;

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < lWidth && y < lHeight; }
    std::uint8_t byteAt(int x, int y, int channel) const;
    std::uint8_t *writeRow(int y) const { return rows[std::size_t(deltay > y ? deltay - y : y - deltay)]; }

    std::vector<std::uint8_t *> rows;
    int lWidth = 0;
    int lHeight = 0;
    QImage theBitmap;
};
