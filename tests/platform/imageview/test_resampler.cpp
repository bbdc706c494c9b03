// The separable resampler: sizes, formats, flat areas and edges per kernel.

#include "platform/imageview/Resampler.h"

#include <gtest/gtest.h>

#include <random>

using imageview::resampled;
using imageview::TResampleFilter;

namespace {

const TResampleFilter kAll[] = {TResampleFilter::rfNone, TResampleFilter::rfTriangle,
    TResampleFilter::rfHermite, TResampleFilter::rfBell, TResampleFilter::rfBSpline,
    TResampleFilter::rfLanczos3, TResampleFilter::rfMitchell, TResampleFilter::rfNearest,
    TResampleFilter::rfLinear, TResampleFilter::rfFastLinear, TResampleFilter::rfBilinear,
    TResampleFilter::rfBicubic, TResampleFilter::rfProjectBW, TResampleFilter::rfProjectWB};

// Left half black, right half white.
QImage edge(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB888);
    img.fill(Qt::white);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            img.setPixelColor(x, y, Qt::black);
    return img;
}

} // namespace

TEST(Resampler, EveryFilterKeepsSizeFormatAndFlatColour)
{
    QImage flat(7, 5, QImage::Format_RGB888);
    flat.fill(QColor(10, 200, 90));
    const QSize sizes[] = {{14, 10}, {3, 2}, {7, 5}, {1, 1}, {20, 3}};
    for (TResampleFilter f : kAll)
        for (QSize s : sizes) {
            const QImage out = resampled(flat, s.width(), s.height(), f);
            SCOPED_TRACE(testing::Message() << int(f) << " " << s.width() << "x" << s.height());
            ASSERT_EQ(out.size(), s);
            EXPECT_EQ(out.format(), QImage::Format_RGB888);
            // Normalised weights: a flat area stays exactly flat, also for
            // the kernels with negative lobes.
            for (int y = 0; y < s.height(); ++y)
                for (int x = 0; x < s.width(); ++x)
                    ASSERT_EQ(out.pixelColor(x, y), QColor(10, 200, 90));
        }
}

TEST(Resampler, PickingFiltersKeepEdgesSharpAndSmoothingFiltersBlendThem)
{
    const QImage src = edge(8, 2);
    for (TResampleFilter f : {TResampleFilter::rfNone, TResampleFilter::rfNearest}) {
        const QImage out = resampled(src, 16, 4, f);
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(out.pixelColor(x, 1), x < 8 ? QColor(Qt::black) : QColor(Qt::white)) << x;
    }
    for (TResampleFilter f :
        {TResampleFilter::rfTriangle, TResampleFilter::rfBSpline, TResampleFilter::rfMitchell,
            TResampleFilter::rfLanczos3, TResampleFilter::rfBell, TResampleFilter::rfHermite}) {
        const QImage out = resampled(src, 8, 2, f);
        // Far from the edge the colours stay, at the edge they mix.
        EXPECT_EQ(out.pixelColor(0, 0), QColor(Qt::black)) << int(f);
        EXPECT_EQ(out.pixelColor(7, 0), QColor(Qt::white)) << int(f);
        const int mid = out.pixelColor(4, 0).red() + out.pixelColor(3, 0).red();
        // At the same size these kernels are zero on every other pixel.
        if (f == TResampleFilter::rfTriangle || f == TResampleFilter::rfHermite
            || f == TResampleFilter::rfLanczos3)
            EXPECT_EQ(mid, 255) << int(f);
        else
            EXPECT_GT(out.pixelColor(3, 0).red(), 0) << int(f);
    }
}

TEST(Resampler, ShrinkingAveragesEverySourcePixel)
{
    // One-pixel stripes shrink to grey, not to one of the stripes.
    QImage stripes(16, 4, QImage::Format_RGB888);
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 4; ++y)
            stripes.setPixelColor(x, y, x % 2 ? Qt::white : Qt::black);
    const QImage out = resampled(stripes, 4, 1, TResampleFilter::rfTriangle);
    for (int x = 1; x < 3; ++x)
        EXPECT_NEAR(out.pixelColor(x, 0).red(), 128, 3) << x;
}

TEST(Resampler, MonoMasksStayMonoAndEmptyTargetsAreNull)
{
    QImage mask(4, 4, QImage::Format_Mono);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mask.fill(0);
    mask.setPixel(3, 3, 1);
    for (TResampleFilter f : {TResampleFilter::rfNone, TResampleFilter::rfLinear}) {
        const QImage out = resampled(mask, 8, 8, f);
        EXPECT_EQ(out.format(), QImage::Format_Mono);
        EXPECT_EQ(out.pixelIndex(0, 0), 0);
        EXPECT_EQ(out.pixelIndex(7, 7), 1);
    }
    EXPECT_TRUE(resampled(mask, 0, 5, TResampleFilter::rfLinear).isNull());
    EXPECT_TRUE(resampled(QImage(), 5, 5, TResampleFilter::rfLinear).isNull());
}

TEST(Resampler, StoredFilterNumbersMapToTheirKernels)
{
    EXPECT_EQ(imageview::resampleFilterFromInt(5), TResampleFilter::rfLanczos3);
    EXPECT_EQ(imageview::resampleFilterFromInt(14), TResampleFilter::rfNone);
    EXPECT_EQ(imageview::resampleFilterFromInt(-1), TResampleFilter::rfNone);
    EXPECT_EQ(imageview::effectiveFilter(TResampleFilter::rfBicubic), TResampleFilter::rfMitchell);
    EXPECT_EQ(imageview::effectiveFilter(TResampleFilter::rfBilinear), TResampleFilter::rfLinear);
    EXPECT_EQ(imageview::effectiveFilter(TResampleFilter::rfBell), TResampleFilter::rfBell);
}

// The fast path of a shrink takes exactly Qt's pixels, whatever the ratio,
// and leaves the formats it does not know to Qt.
TEST(Resampler, FastScaledPicksTheSamePixelsAsQt)
{
    std::mt19937 rng(9);
    const auto noise = [&rng](QSize size, QImage::Format format) {
        QImage image(size, format);
        for (int y = 0; y < image.height(); ++y) {
            uchar *row = image.scanLine(y);
            for (int x = 0; x < image.bytesPerLine(); ++x)
                row[x] = uchar(rng());
        }
        if (format == QImage::Format_RGB32) // opaque, as Qt keeps such pictures
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, image.pixel(x, y) | 0xff000000u);
        return image;
    };
    const struct
    {
        QSize from, to;
        QImage::Format format;
    } cases[] = {
        {{600, 400}, {320, 240}, QImage::Format_RGB32},
        {{600, 400}, {60, 40}, QImage::Format_RGB32},
        {{317, 211}, {316, 210}, QImage::Format_RGB32},
        {{317, 211}, {1, 1}, QImage::Format_RGB32},
        {{1000, 7}, {999, 3}, QImage::Format_RGB32},
        {{97, 89}, {41, 88}, QImage::Format_RGB32},
        {{50, 40}, {50, 40}, QImage::Format_RGB32},
        {{50, 40}, {120, 30}, QImage::Format_RGB32},
        {{90, 60}, {40, 25}, QImage::Format_ARGB32},
        {{90, 60}, {40, 25}, QImage::Format_RGB888},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.width() << "x" << c.from.height() << " to " << c.to.width()
                                        << "x" << c.to.height() << " format " << int(c.format));
        const QImage picture = noise(c.from, c.format);
        EXPECT_EQ(imageview::fastScaled(picture, c.to),
            picture.scaled(c.to, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
}
