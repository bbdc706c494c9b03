#include "platform/imageview/IEBitmap.h"

#include <utility>

namespace imageview {

TIEBitmap::TIEBitmap(QImage picture) : m_picture(std::move(picture))
{
    if (m_picture.format() == QImage::Format_MonoLSB)
        m_picture = m_picture.convertToFormat(QImage::Format_Mono);
}

TIEBitmap::TIEBitmap(int width, int height, TIEPixelFormat format)
{
    if (format == TIEPixelFormat::ie1g) {
        m_picture = QImage(width, height, QImage::Format_Mono);
        m_picture.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        m_picture.fill(1);
    } else {
        m_picture = QImage(width, height, QImage::Format_RGB888);
        m_picture.fill(Qt::white);
    }
}

TIEPixelFormat TIEBitmap::PixelFormat() const
{
    switch (m_picture.format()) {
    case QImage::Format_Invalid:
        return TIEPixelFormat::ienull;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return TIEPixelFormat::ie1g;
    case QImage::Format_Indexed8:
        return TIEPixelFormat::ie8p;
    case QImage::Format_Grayscale8:
        return TIEPixelFormat::ie8g;
    case QImage::Format_Grayscale16:
        return TIEPixelFormat::ie16g;
    case QImage::Format_RGB888:
        return TIEPixelFormat::ie24RGB;
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
        return TIEPixelFormat::ie48RGB;
    default:
        return TIEPixelFormat::ie32RGB;
    }
}

QImage &TIEBitmap::AlphaChannel()
{
    if (m_alpha.isNull() && !m_picture.isNull()) {
        m_alpha = QImage(m_picture.size(), QImage::Format_Alpha8);
        m_alpha.fill(0xFF);
    }
    return m_alpha;
}

int TIEBitmap::alpha(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return 0;
    if (m_alpha.isNull())
        return 255;
    return m_alpha.constScanLine(y)[x];
}

void TIEBitmap::setAlpha(int x, int y, int value)
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    AlphaChannel().scanLine(y)[x] = uchar(value);
}

int TIEBitmap::bit(int x, int y) const
{
    if (PixelFormat() != TIEPixelFormat::ie1g || x < 0 || y < 0 || x >= Width() || y >= Height())
        return 0;
    return (m_picture.constScanLine(y)[x >> 3] >> (7 - (x & 7))) & 1;
}

void TIEBitmap::setBit(int x, int y, int value)
{
    if (PixelFormat() != TIEPixelFormat::ie1g || x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    uchar &byte = m_picture.scanLine(y)[x >> 3];
    const uchar mask = uchar(0x80 >> (x & 7));
    byte = value ? uchar(byte | mask) : uchar(byte & ~mask);
}

QImage TIEBitmap::composed() const
{
    QImage result = m_picture.convertToFormat(QImage::Format_ARGB32);
    if (m_alpha.isNull())
        return result;
    for (int y = 0; y < result.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(result.scanLine(y));
        const uchar *a = m_alpha.constScanLine(y);
        for (int x = 0; x < result.width(); ++x)
            row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), a[x]);
    }
    return result;
}

} // namespace imageview
