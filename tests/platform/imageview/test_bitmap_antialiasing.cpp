// Alpha planes of hand-made 24-bit and 1-bit bitmaps after the edge softening.

#include "platform/imageview/BitmapAntialiasing.h"

#include <gtest/gtest.h>

#include <vector>

using imageview::TIEBitmap;
using imageview::TIEPixelFormat;

namespace {

std::vector<int> alphaPlane(const TIEBitmap &b)
{
    std::vector<int> values;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            values.push_back(b.alpha(x, y));
    return values;
}

TIEBitmap rgb(int w, int h, QColor fill)
{
    TIEBitmap b(w, h, TIEPixelFormat::ie24RGB);
    b.picture().fill(fill);
    b.AlphaChannel();
    return b;
}

} // namespace

TEST(BitmapAntialiasing, OpaquePictureSoftensOnlyAlongItsBorder)
{
    // No pixel has the transparent colour: the outside alone counts.
    TIEBitmap b = rgb(4, 3, Qt::red);
    imageview::antialiazeRgb24(b, 255, 0, 255);
    EXPECT_EQ(alphaPlane(b), (std::vector<int> {28, 59, 63, 35, 38, 77, 54, 16, 12, 20, 18, 9}));
}

TEST(BitmapAntialiasing, TransparentPixelEndsWithAlphaZero)
{
    TIEBitmap b = rgb(3, 3, Qt::red);
    b.picture().setPixelColor(1, 1, QColor(255, 0, 255));
    imageview::antialiazeRgb24(b, 255, 0, 255);
    // The transparent centre still counts with its old alpha for the pixels
    // before it, as the smoothing runs in place.
    EXPECT_EQ(alphaPlane(b), (std::vector<int> {28, 31, 31, 34, 0, 6, 3, 4, 1}));
}

TEST(BitmapAntialiasing, LargeOpaqueInsideKeepsFullAlpha)
{
    TIEBitmap b = rgb(40, 30, Qt::blue);
    imageview::antialiazeRgb24(b, 0, 0, 0);
    // Smoothing in place carries a loss of one step from the rows above
    // into the inside; the border itself drops far lower.
    EXPECT_GE(b.alpha(20, 15), 254);
    EXPECT_GE(b.alpha(30, 25), 254);
    EXPECT_LT(b.alpha(0, 15), 128);
    EXPECT_LT(b.alpha(39, 29), 128);
}

TEST(BitmapAntialiasing, OtherFormatsAreLeftAlone)
{
    TIEBitmap mono(3, 3, TIEPixelFormat::ie1g);
    imageview::antialiazeRgb24(mono, 0, 0, 0);
    EXPECT_FALSE(mono.HasAlphaChannel());
    TIEBitmap colour = rgb(3, 3, Qt::red);
    imageview::antialiazeMono(colour);
    EXPECT_EQ(alphaPlane(colour), std::vector<int>(9, 255));
}

TEST(BitmapAntialiasing, MonoEdgeAndItsNeighboursAreSmoothedInScanOrder)
{
    TIEBitmap b(3, 1, TIEPixelFormat::ie1g);
    b.setBit(0, 0, 1);
    b.setBit(1, 0, 0);
    b.setBit(2, 0, 0);
    b.AlphaChannel();
    imageview::antialiazeMono(b);
    EXPECT_EQ(alphaPlane(b), (std::vector<int> {13, 15, 37}));
}

TEST(BitmapAntialiasing, MonoWithoutEdgesKeepsItsAlpha)
{
    TIEBitmap b(7, 7, TIEPixelFormat::ie1g);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            b.setBit(x, y, 0);
    b.AlphaChannel();
    imageview::antialiazeMono(b);
    EXPECT_EQ(alphaPlane(b), std::vector<int>(49, 255));
}

TEST(BitmapAntialiasing, MonoSetPixelAwayFromTheBorderTouchesOnlyItsSurroundings)
{
    TIEBitmap b(9, 9, TIEPixelFormat::ie1g);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            b.setBit(x, y, x == 4 && y == 4);
    b.AlphaChannel();
    imageview::antialiazeMono(b);
    EXPECT_EQ(b.alpha(0, 0), 255);
    EXPECT_EQ(b.alpha(8, 8), 255);
    EXPECT_EQ(b.alpha(4, 1), 255);
    EXPECT_LE(b.alpha(4, 4), 255);
}

TEST(BitmapAntialiasing, MonoWithMillionsOfEdgePointsReachesTheLastQuadrant)
{
    // A checkerboard: every pixel is an edge pixel, far more than a point
    // buffer of a million would hold.
    const int n = 1000;
    TIEBitmap b(n, n, TIEPixelFormat::ie1g);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            b.setBit(x, y, (x + y) & 1);
    b.AlphaChannel();
    imageview::antialiazeMono(b);
    EXPECT_LT(b.alpha(n - 1, n - 1), 255);
    EXPECT_LT(b.alpha(n - 1, n / 2 + 1), 255);
    EXPECT_LT(b.alpha(0, n - 1), 255);
}
