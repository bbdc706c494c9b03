#include "platform/imageview/PictureKit.h"

#include <QImageReader>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace imageview;

namespace {

QImage numbered(int w, int h)
{
    QImage img(w, h, QImage::Format_BGR888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixelColor(x, y, QColor(x * 20, y * 20, 100));
    return img;
}

} // namespace

TEST(PictureKit, TurnsAndFlipsMovePixelsAndTheirInversesBringThemBack)
{
    using F = std::function<QImage(const QImage &)>;
    struct Case
    {
        const char *name;
        F op, inverse;
        QSize size;
        QPoint moved; // where pixel (1, 0) of a 4 x 3 picture goes
    };
    const Case cases[] = {
        {"left", RotateLeft, RotateRight, QSize(3, 4), QPoint(0, 2)},
        {"right", RotateRight, RotateLeft, QSize(3, 4), QPoint(2, 1)},
        {"full", RotateFull, RotateFull, QSize(4, 3), QPoint(2, 2)},
        {"horizontal", FlipHorizontal, FlipHorizontal, QSize(4, 3), QPoint(2, 0)},
        {"vertical", FlipVertical, FlipVertical, QSize(4, 3), QPoint(1, 2)},
    };
    const QImage img = numbered(4, 3);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage out = c.op(img);
        EXPECT_EQ(out.size(), c.size);
        EXPECT_EQ(out.pixelColor(c.moved), img.pixelColor(1, 0));
        EXPECT_EQ(c.inverse(out), img);
    }
}

TEST(PictureKit, PointOperationsAndTheSmoothingKernel)
{
    QImage img(3, 3, QImage::Format_BGR888);
    img.fill(QColor(100, 50, 250));
    EXPECT_EQ(Intensity(img, 10).pixelColor(1, 1), QColor(110, 60, 255));
    EXPECT_EQ(Negative(img).pixelColor(0, 0), QColor(155, 205, 5));
    EXPECT_EQ(ToGray(img).pixelColor(2, 2), QColor(133, 133, 133));
    EXPECT_EQ(Contrast(img, 0), img);
    EXPECT_EQ(Contrast(img, 100).pixelColor(0, 0), QColor(72, 0, 255));
    // A lone bright pixel spreads by the level-1 kernel: centre 3, neighbours 1, / 11.
    QImage dot(3, 3, QImage::Format_BGR888);
    dot.fill(Qt::black);
    dot.setPixelColor(1, 1, QColor(220, 220, 220));
    const QImage smooth = Filter3x3(dot, 1, 3, 11);
    EXPECT_EQ(smooth.pixelColor(1, 1).red(), 60);
    EXPECT_EQ(smooth.pixelColor(0, 0).red(), 20);
    const QImage lit = BumpMap(img, 1, 1, 2);
    EXPECT_EQ(lit.pixelColor(1, 1), img.pixelColor(1, 1));
    EXPECT_LT(lit.pixelColor(0, 0).red(), img.pixelColor(0, 0).red());
}

TEST(PictureKit, SavesInTheFormatItsExtensionNames)
{
    QTemporaryDir dir;
    const QImage img = numbered(8, 6);
    struct Case
    {
        const char *name;
        QByteArray format; // empty: refused
    };
    for (const Case &c : {Case {"a.JPG", "jpeg"}, Case {"b.jpeg", "jpeg"}, Case {"c.tif", "tiff"},
             Case {"d.bmp", "bmp"}, Case {"e.png", "png"}, Case {"f.xyz", {}}, Case {"noext", {}}}) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        EXPECT_EQ(SavePictureByExtension(img, file), !c.format.isEmpty());
        if (!c.format.isEmpty())
            EXPECT_EQ(QImageReader(file).format(), c.format);
        else
            EXPECT_FALSE(QFile::exists(file));
    }
}
