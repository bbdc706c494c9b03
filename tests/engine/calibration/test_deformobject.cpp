// Cutting bitmaps to outlines with holes, resampling by factors and the
// missing-texture case of the fitting.

#include "engine/calibration/DeformObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using imageview::TResampleFilter;
using PointArray = twDeformObject::PointArray;

namespace {

PointArray rect(double x0, double y0, double x1, double y1)
{
    return {MPunktXY(x0, y0), MPunktXY(x1, y0), MPunktXY(x1, y1), MPunktXY(x0, y1)};
}

QImage mono(int w, int h)
{
    QImage img(w, h, QImage::Format_Mono);
    img.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    img.fill(1);
    return img;
}

bool black(const QImage &img, int x, int y)
{
    return img.pixelIndex(x, y) == 0;
}

} // namespace

TEST(DeformObject, MonoMaskLosesOutsideAndHolesInEitherOrientation)
{
    // A 100 × 100 picture area, outline a diamond, holes a square and a
    // triangle, each given in both orientations.
    const PointArray diamond = {MPunktXY(50, 0), MPunktXY(100, 50), MPunktXY(50, 100), MPunktXY(0, 50)};
    for (bool reverseOutline : {false, true})
        for (bool reverseHoles : {false, true}) {
            PointArray outline = diamond;
            PointArray square = rect(40, 40, 60, 60);
            PointArray tri = {MPunktXY(45, 10), MPunktXY(55, 10), MPunktXY(50, 20)};
            if (reverseOutline)
                std::reverse(outline.begin(), outline.end());
            if (reverseHoles) {
                std::reverse(square.begin(), square.end());
                std::reverse(tri.begin(), tri.end());
            }
            QImage img = mono(100, 100);
            SCOPED_TRACE(testing::Message() << reverseOutline << reverseHoles);
            ASSERT_TRUE(twDeformObject::cutToStencil(img, outline, Qt::black, {square, tri}));
            EXPECT_EQ(img.format(), QImage::Format_Mono);
            // Corners are outside the diamond, the centre is in the square hole.
            EXPECT_TRUE(black(img, 2, 2));
            EXPECT_TRUE(black(img, 97, 97));
            EXPECT_TRUE(black(img, 50, 50));
            EXPECT_TRUE(black(img, 50, 14));
            // Inside the diamond, off the holes.
            EXPECT_FALSE(black(img, 50, 30));
            EXPECT_FALSE(black(img, 25, 50));
            EXPECT_FALSE(black(img, 70, 55));
        }
}

TEST(DeformObject, OutlineIsStretchedOverTheWholeBitmap)
{
    // The outline's bounding box maps onto the bitmap, whatever its size;
    // a 24-bit picture takes the transparent colour magenta.
    QImage img(40, 20, QImage::Format_RGB888);
    img.fill(Qt::green);
    const PointArray triangle = {MPunktXY(1000, 500), MPunktXY(1200, 500), MPunktXY(1000, 600)};
    ASSERT_TRUE(twDeformObject::cutToStencil(img, triangle, Qt::magenta, {}));
    EXPECT_EQ(img.pixelColor(2, 2), QColor(Qt::green));
    EXPECT_EQ(img.pixelColor(37, 17), QColor(Qt::magenta));
    EXPECT_EQ(img.pixelColor(30, 2), QColor(Qt::green));
    EXPECT_EQ(img.pixelColor(2, 17), QColor(Qt::green));
}

TEST(DeformObject, ShortAndDegenerateOutlines)
{
    QImage img = mono(10, 10);
    const QImage before = img.copy();
    // Fewer than three points: nothing to cut, the bitmap stays.
    EXPECT_TRUE(twDeformObject::cutToStencil(img, {MPunktXY(0, 0), MPunktXY(10, 10)}, Qt::black, {}));
    EXPECT_EQ(img, before);
    // No width or no height: refused rather than divided by zero.
    EXPECT_FALSE(
        twDeformObject::cutToStencil(img, {MPunktXY(5, 0), MPunktXY(5, 4), MPunktXY(5, 9)}, Qt::black, {}));
    EXPECT_FALSE(
        twDeformObject::cutToStencil(img, {MPunktXY(0, 3), MPunktXY(4, 3), MPunktXY(9, 3)}, Qt::black, {}));
    EXPECT_EQ(img, before);
}

TEST(DeformObject, OutlinesAndHolesOfAnyLength)
{
    // A circle of 10000 points with a hole of 5000: both far above the old
    // limit of 4096 points.
    auto circle = [](double cx, double cy, double r, int n) {
        PointArray p;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * std::numbers::pi * i / n;
            p.push_back(MPunktXY(cx + r * std::cos(a), cy + r * std::sin(a)));
        }
        return p;
    };
    QImage img = mono(200, 200);
    ASSERT_TRUE(twDeformObject::cutToStencil(
        img, circle(100, 100, 100, 10000), Qt::black, {circle(100, 100, 30, 5000)}));
    EXPECT_TRUE(black(img, 3, 3));
    EXPECT_TRUE(black(img, 100, 100));
    EXPECT_FALSE(black(img, 100, 40));
    EXPECT_FALSE(black(img, 160, 100));
}

TEST(DeformObject, WorldPointsConvertBeforeTheCut)
{
    // The conversion flips y as picture pixels run downwards.
    auto flip = [](MPunkt &p) {
        p.y = 100 - p.y;
        return true;
    };
    QImage img = mono(100, 100);
    const PointArray lowerLeftTriangle = {MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(0, 100)};
    ASSERT_TRUE(twDeformObject::cutToStencil(img, lowerLeftTriangle, Qt::black, {}, flip));
    EXPECT_FALSE(black(img, 5, 95));
    EXPECT_TRUE(black(img, 95, 5));

    auto fails = [](MPunkt &) { return false; };
    QImage other = mono(10, 10);
    EXPECT_FALSE(twDeformObject::cutToStencil(other, lowerLeftTriangle, Qt::black, {}, fails));
}

TEST(DeformObject, ResampleByFactor)
{
    QImage img(5, 3, QImage::Format_RGB888);
    img.fill(Qt::red);
    img.setPixelColor(0, 0, Qt::blue);
    QImage same = img;
    twDeformObject::Resample(same, 1.0, TResampleFilter::rfNone);
    EXPECT_EQ(same, img);
    QImage doubled = img;
    twDeformObject::Resample(doubled, 2.0, TResampleFilter::rfNone);
    EXPECT_EQ(doubled.size(), QSize(10, 6));
    EXPECT_EQ(doubled.pixelColor(1, 1), QColor(Qt::blue));
    QImage filtered = img;
    twDeformObject::Resample(filtered, 1.0, TResampleFilter::rfBSpline);
    EXPECT_EQ(filtered.size(), img.size());
    EXPECT_NE(filtered.pixelColor(0, 0), QColor(Qt::blue));
    QImage shrunk = img;
    twDeformObject::Resample(shrunk, 0.5, TResampleFilter::rfLinear);
    EXPECT_EQ(shrunk.size(), QSize(3, 2)); // round(2.5), round(1.5)
}

TEST(DeformObject, TextureWithoutRowsFitsToNothing)
{
    EXPECT_TRUE(twDeformObject::getStretchBitmapToElementBitmap(QImage(), nullptr).isNull());
    EXPECT_TRUE(twDeformObject::getStretchBitmapToElementBitmap(QImage(8, 0, QImage::Format_RGB888), nullptr)
                    .isNull());
}

TEST(DeformObject, IndexedBitmapsTakeTheNearestTableColour)
{
    QImage img(20, 20, QImage::Format_Indexed8);
    img.setColorTable({qRgb(255, 255, 255), qRgb(250, 0, 250), qRgb(0, 0, 255)});
    img.fill(2);
    ASSERT_TRUE(twDeformObject::cutToStencil(img, rect(0, 0, 10, 10), Qt::magenta, {rect(4, 4, 6, 6)}));
    EXPECT_EQ(img.pixelIndex(2, 2), 2);
    EXPECT_EQ(img.pixelIndex(10, 10), 1);
}
