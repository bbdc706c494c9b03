// Making photographs small: the filtering resampler keeps its exact pixels
// whatever way it walks the picture, and the sampled reduction to half size
// gives Qt's pixels of the two steps it stands for.

#include "platform/imageview/Resampler.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <random>

using imageview::resampled;
using imageview::TResampleFilter;

namespace {

QImage noise(QSize size, QImage::Format format, unsigned seed)
{
    std::mt19937 rng(seed);
    QImage image(size, format);
    for (int y = 0; y < image.height(); ++y) {
        uchar *row = image.scanLine(y);
        for (int x = 0; x < image.bytesPerLine(); ++x)
            row[x] = uchar(rng());
    }
    return image;
}

// Noise with soft patches, so that the kernels' lobes meet both edges and
// smooth runs.
QImage patchy(QSize size, QImage::Format format, unsigned seed)
{
    QImage image = noise(size, format, seed);
    for (int y = 0; y < image.height(); ++y) {
        uchar *row = image.scanLine(y);
        for (int x = 0; x < image.bytesPerLine(); ++x)
            if ((x / 24 + y / 9) % 3 == 0)
                row[x] = uchar((x + 3 * y) & 0xff);
    }
    return image;
}

// Qt keeps the unused byte of a 32-bit RGB picture at 0xff.
QImage opaque(QImage image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] |= 0xff000000u;
    }
    return image;
}

std::string pixelHash(const QImage &image)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    const int bytes = (image.width() * image.depth() + 7) / 8;
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)), bytes));
    return hash.result().toHex().toStdString();
}

} // namespace

// The hashes are the pixels the two-pass resampler with a full intermediate
// picture gave; a change in the order of the sums would change them.
TEST(PictureReduction, TheFilteringResamplerKeepsItsPixels)
{
    const struct
    {
        QSize from, to;
        QImage::Format format;
        TResampleFilter filter;
        const char *hash;
        bool strayAlpha = false; // a 32-bit RGB picture with noise in its unused byte
    } cases[] = {
        {{640, 426}, {320, 213}, QImage::Format_RGB32, TResampleFilter::rfBSpline,
            "5ec0a67a4e91b72458315de01c8cc157"},
        {{640, 426}, {150, 100}, QImage::Format_RGB32, TResampleFilter::rfBSpline,
            "7a66e82e765c258b92ec1d8e0ae19972"},
        {{301, 203}, {97, 311}, QImage::Format_ARGB32, TResampleFilter::rfLanczos3,
            "a06b61a3c25fd478a9d8f7c4a933828d"},
        {{120, 80}, {333, 17}, QImage::Format_RGB888, TResampleFilter::rfMitchell,
            "79ca7ce296787b3870ed308075e2a1ee"},
        {{77, 55}, {77, 55}, QImage::Format_BGR888, TResampleFilter::rfTriangle,
            "98767f2abeee7571a63f919beba5a68e"},
        {{64, 3}, {5, 40}, QImage::Format_RGB32, TResampleFilter::rfBell, "d50658c682e02958ceb4c06b749035ea"},
        {{1, 1}, {9, 4}, QImage::Format_ARGB32, TResampleFilter::rfHermite,
            "4259273730342b7446387e7a90018293"},
        {{200, 150}, {90, 70}, QImage::Format_RGB32, TResampleFilter::rfBSpline,
            "db21de8901527fba758757a04a3f0243", true},
        // Shrinks by a whole factor, where the inner pixels share their weights.
        {{400, 300}, {100, 75}, QImage::Format_ARGB32, TResampleFilter::rfLanczos3,
            "c2377dfce2100be9430f4ef6eafad61a"},
        {{90, 450}, {90, 150}, QImage::Format_RGB32, TResampleFilter::rfMitchell,
            "d8d3c00f4c834b93a79e6d8b7c344190"},
    };
    unsigned seed = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
            << c.from.width() << "x" << c.from.height() << " to " << c.to.width() << "x" << c.to.height()
            << " format " << int(c.format) << " filter " << int(c.filter));
        QImage picture = patchy(c.from, c.format, seed++);
        if (c.format == QImage::Format_RGB32 && !c.strayAlpha)
            picture = opaque(picture);
        const QImage out = resampled(picture, c.to.width(), c.to.height(), c.filter);
        ASSERT_EQ(out.size(), c.to);
        EXPECT_EQ(out.format(), c.format);
        EXPECT_EQ(pixelHash(out), c.hash);
    }
}

TEST(PictureReduction, HalvingTheSampledPictureGivesQtsPixelsOfTheTwoSteps)
{
    const struct
    {
        QSize from, to;
        QImage::Format format;
    } cases[] = {
        {{1200, 800}, {150, 100}, QImage::Format_RGB32}, // a photograph's thumbnail
        {{1200, 800}, {300, 199}, QImage::Format_RGB32},
        {{641, 427}, {320, 213}, QImage::Format_RGB32}, // exactly half, nothing sampled away
        {{997, 13}, {3, 2}, QImage::Format_RGB32},
        {{7, 9}, {1, 1}, QImage::Format_RGB32},
        // Left to the two steps: too small a picture, other formats (Qt's
        // smooth scaling of 24-bit pictures rounds its own way).
        {{900, 611}, {101, 77}, QImage::Format_RGB888},
        {{333, 222}, {2, 111}, QImage::Format_BGR888},
        {{300, 200}, {151, 100}, QImage::Format_RGB32},
        {{300, 200}, {400, 300}, QImage::Format_RGB32},
        {{300, 200}, {70, 40}, QImage::Format_ARGB32},
        {{300, 200}, {70, 40}, QImage::Format_Grayscale8},
    };
    unsigned seed = 20;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.width() << "x" << c.from.height() << " to " << c.to.width()
                                        << "x" << c.to.height() << " format " << int(c.format));
        const QImage picture = noise(c.from, c.format, seed++);
        const QImage expected = imageview::fastScaled(picture, c.to * 2)
                                    .scaled(c.to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage out = imageview::fastScaledHalved(picture, c.to);
        ASSERT_EQ(out.format(), expected.format());
        EXPECT_EQ(out, expected);
    }
}
