#pragma once

// A picture of the image view together with its own alpha plane, in place of
// the kit bitmap the surface and the antialiasing work on. The picture keeps
// its pixel format (24-bit RGB, 1-bit, ...); the alpha plane is a separate
// 8-bit image of the same size, made fully opaque when first asked for.

#include <QImage>

#include <cstdint>

namespace imageview {

enum class TIEPixelFormat : std::uint8_t {
    ienull,
    ie1g,
    ie8p,
    ie8g,
    ie16g,
    ie24RGB,
    ie32f,
    ieCMYK,
    ie48RGB,
    ieCIELab,
    ie32RGB,
};

class TIEBitmap
{
public:
    TIEBitmap() = default;
    // RGB888 pictures are 24-bit, Mono pictures 1-bit; other formats are kept
    // and reported by their nearest pixel format.
    explicit TIEBitmap(QImage picture);
    // A new white picture of the given format (24-bit or 1-bit; others give 24-bit).
    TIEBitmap(int width, int height, TIEPixelFormat format);

    int Width() const { return m_picture.width(); }
    int Height() const { return m_picture.height(); }
    bool isNull() const { return m_picture.isNull(); }
    TIEPixelFormat PixelFormat() const;

    QImage &picture() { return m_picture; }
    const QImage &picture() const { return m_picture; }

    bool HasAlphaChannel() const { return !m_alpha.isNull(); }
    // The alpha plane (Format_Alpha8), created fully opaque on first use.
    QImage &AlphaChannel();
    const QImage &alphaPlane() const { return m_alpha; }
    // Alpha of a pixel; 0 outside the picture, 255 without an alpha plane.
    int alpha(int x, int y) const;
    void setAlpha(int x, int y, int value);

    // Bit of a 1-bit picture (0 or 1); 0 outside or for other formats.
    int bit(int x, int y) const;
    void setBit(int x, int y, int value);

    // The picture with its alpha applied, ready to be drawn.
    QImage composed() const;

    // Marks a bitmap that has been through the antialiasing; false when made.
    bool fwasAntialiazed = false;

private:
    QImage m_picture;
    QImage m_alpha;
};

} // namespace imageview
