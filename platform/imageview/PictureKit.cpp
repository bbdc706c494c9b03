#include "platform/imageview/PictureKit.h"

#include "common/files/AtomicFile.h"

#include <QFileInfo>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

namespace imageview {

namespace {

QImage asBgr(const QImage &picture)
{
    return picture.format() == QImage::Format_BGR888 ? picture
                                                     : picture.convertToFormat(QImage::Format_BGR888);
}

template <typename F>
QImage mapBytes(const QImage &picture, F f)
{
    QImage out = asBgr(picture).copy();
    const int bytes = out.width() * 3;
    for (int y = 0; y < out.height(); ++y) {
        uchar *row = out.scanLine(y);
        for (int i = 0; i < bytes; ++i)
            row[i] = uchar(f(row[i]));
    }
    return out;
}

uchar clampByte(int v)
{
    return uchar(std::clamp(v, 0, 255));
}

} // namespace

QImage Filter3x3(const QImage &picture, int neighbourWeight, int centreWeight, int divisor)
{
    const QImage in = asBgr(picture);
    QImage out(in.size(), QImage::Format_BGR888);
    if (in.isNull() || divisor == 0)
        return in;
    const int w = in.width(), h = in.height();
    for (int y = 0; y < h; ++y) {
        const uchar *rows[3] = {in.constScanLine(std::max(y - 1, 0)), in.constScanLine(y),
            in.constScanLine(std::min(y + 1, h - 1))};
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const int xs[3] = {std::max(x - 1, 0), x, std::min(x + 1, w - 1)};
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int r = 0; r < 3; ++r)
                    for (int k = 0; k < 3; ++k)
                        sum += rows[r][3 * xs[k] + c] * ((r == 1 && k == 1) ? centreWeight : neighbourWeight);
                dst[3 * x + c] = clampByte(sum / divisor);
            }
        }
    }
    return out;
}

bool SavePictureByExtension(const QImage &picture, const QString &fileName, int jpegQuality)
{
    const QString ext = QFileInfo(fileName).suffix().toLower();
    QByteArray format = ext.toLatin1();
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        format = "jpeg";
    else if (ext == QLatin1String("tif"))
        format = "tiff";
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        return false;
    MAtomicFile file(fileName);
    if (!file.open())
        return false;
    QImageWriter writer(file.device(), format);
    if (format == "jpeg")
        writer.setQuality(jpegQuality);
    if (!writer.write(picture)) {
        file.cancel();
        return false;
    }
    return file.commit();
}

QImage RotateLeft(const QImage &picture)
{
    const QImage in = asBgr(picture);
    const int w = in.width(), h = in.height();
    QImage out(h, w, QImage::Format_BGR888);
    for (int y = 0; y < h; ++y) {
        const uchar *src = in.constScanLine(y);
        for (int x = 0; x < w; ++x)
            std::copy_n(src + 3 * x, 3, out.scanLine(w - 1 - x) + 3 * y);
    }
    return out;
}

QImage RotateRight(const QImage &picture)
{
    const QImage in = asBgr(picture);
    const int w = in.width(), h = in.height();
    QImage out(h, w, QImage::Format_BGR888);
    for (int y = 0; y < h; ++y) {
        const uchar *src = in.constScanLine(y);
        for (int x = 0; x < w; ++x)
            std::copy_n(src + 3 * x, 3, out.scanLine(x) + 3 * (h - 1 - y));
    }
    return out;
}

QImage RotateFull(const QImage &picture)
{
    return FlipVertical(FlipHorizontal(picture));
}

QImage FlipHorizontal(const QImage &picture)
{
    QImage out = asBgr(picture).copy();
    const int w = out.width();
    for (int y = 0; y < out.height(); ++y) {
        uchar *row = out.scanLine(y);
        for (int x = 0; x < w / 2; ++x)
            std::swap_ranges(row + 3 * x, row + 3 * x + 3, row + 3 * (w - 1 - x));
    }
    return out;
}

QImage FlipVertical(const QImage &picture)
{
    QImage out = asBgr(picture).copy();
    const int h = out.height();
    const int bytes = out.width() * 3;
    for (int y = 0; y < h / 2; ++y)
        std::swap_ranges(out.scanLine(y), out.scanLine(y) + bytes, out.scanLine(h - 1 - y));
    return out;
}

QImage Intensity(const QImage &picture, int value)
{
    return mapBytes(picture, [value](int v) { return clampByte(v + value); });
}

QImage Contrast(const QImage &picture, int value)
{
    const double f = (100.0 + std::clamp(value, -100, 100)) / 100.0;
    return mapBytes(picture, [f](int v) { return clampByte(int(std::lround((v - 128) * f)) + 128); });
}

QImage ToGray(const QImage &picture)
{
    QImage out = asBgr(picture).copy();
    for (int y = 0; y < out.height(); ++y) {
        uchar *row = out.scanLine(y);
        for (int x = 0; x < out.width(); ++x) {
            uchar *p = row + 3 * x;
            const uchar g = uchar((p[0] + p[1] + p[2]) / 3);
            p[0] = p[1] = p[2] = g;
        }
    }
    return out;
}

QImage Negative(const QImage &picture)
{
    return mapBytes(picture, [](int v) { return 255 - v; });
}

QImage BumpMap(const QImage &picture, int cx, int cy, int lampSize)
{
    QImage out = asBgr(picture).copy();
    const double size = std::max(lampSize, 1);
    for (int y = 0; y < out.height(); ++y) {
        uchar *row = out.scanLine(y);
        for (int x = 0; x < out.width(); ++x) {
            const double d = std::hypot(x - cx, y - cy);
            const double light = std::max(0.0, 1.0 - d / size);
            for (int c = 0; c < 3; ++c)
                row[3 * x + c] = clampByte(int(row[3 * x + c] * light + 0.5));
        }
    }
    return out;
}

} // namespace imageview
