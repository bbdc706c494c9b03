#include "engine/calibration/BitmapRAMWrapper.h"

// Both pixel-format enumerations in one translation unit: each has a scope
// of its own.
#include "engine/model/GraphicalBitmapElement.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

QImage gradient(int w, int h)
{
    QImage img(w, h, QImage::Format_BGR888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixelColor(x, y, QColor(x * 10, y * 10, 7));
    return img;
}

} // namespace

TEST(BitmapRAMWrapper, ReadsAndWritesByOffsetRowBaseAndBounds)
{
    struct Case
    {
        const char *name;
        int offsetX, deltayFromBottom; // deltay = height - 1 when set
        int writeX, writeY;
        int changedX, changedY; // -1: nothing changes
    };
    const Case cases[] = {
        {"plain write", 0, 0, 2, 1, 2, 1},
        {"write at y = height is ignored", 0, 0, 1, 3, -1, -1},
        {"write at x = -1 is ignored", 0, 0, -1, 0, -1, -1},
        {"rows from the bottom", 0, 1, 0, 0, 0, 2},
        {"offset 10 makes x = -10 column 0", 10, 0, -10, 1, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage img = gradient(4, 3);
        const QImage before = img.copy();
        twBitmapRAMWrapper w;
        w.init(img);
        w.OffsetX = c.offsetX;
        if (c.deltayFromBottom)
            w.deltay = w.height() - 1;
        w.setRGBPixel(c.writeX, c.writeY, 1, 2, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                const bool changed = x == c.changedX && y == c.changedY;
                EXPECT_EQ(img.pixelColor(x, y), changed ? QColor(1, 2, 3) : before.pixelColor(x, y))
                    << x << "," << y;
            }
    }
}

TEST(BitmapRAMWrapper, ReadsOutsideAnswerZeroAndRowBaseLeavesReads)
{
    QImage img = gradient(4, 3);
    twBitmapRAMWrapper w;
    w.init(img);
    w.deltay = w.height() - 1;
    for (int x : {-1, 4}) {
        EXPECT_EQ(w.ColPixelRed(x, 1), 0);
        EXPECT_EQ(w.ColPixelGreen(x, 1), 0);
        EXPECT_EQ(w.ColPixelBlue(x, 1), 0);
    }
    EXPECT_EQ(w.ColPixelRed(2, 1), 20);
    EXPECT_EQ(w.ColPixelGreen(2, 1), 10);
    EXPECT_EQ(w.ColPixelBlue(2, 1), 7);
    // deltay plays no part in reads: (0, 0) is still the top row.
    w.setRGBPixel(0, 0, 99, 98, 97);
    EXPECT_EQ(w.ColPixelRed(0, 0), 0);
    EXPECT_EQ(w.ColPixelRed(0, 2), 99);
    EXPECT_EQ(w.width(), 4);
    EXPECT_EQ(w.height(), 3);
}

TEST(BitmapRAMWrapper, OneBitAndGrayPicturesFollowTheirLayout)
{
    twBitmapRAMWrapper mono;
    mono.format = twBitmapRAMWrapper::TPixelFormat::pf1bit;
    mono.init(12, 2);
    mono.ownBitmap().fill(0);
    mono.set1BitPixel(9, 1, 1);
    // Pixel 9 is bit 7 - 1 of byte 1.
    EXPECT_EQ(mono.ownBitmap().constScanLine(1)[1], 0x40);
    EXPECT_EQ(mono.ownBitmap().pixelIndex(9, 1), 1);
    EXPECT_NE(mono.ColPixel1Bit(9, 1), 0);
    mono.set1BitPixel(9, 1, 2); // any value but 1 clears
    EXPECT_EQ(mono.ColPixel1Bit(9, 1), 0);

    twBitmapRAMWrapper gray;
    gray.format = twBitmapRAMWrapper::TPixelFormat::pf8bit;
    gray.init(3, 3);
    gray.setGrayPixel(1, 2, 200);
    EXPECT_EQ(gray.ColPixelGray(1, 2), 200);
    EXPECT_EQ(gray.ownBitmap().pixelColor(1, 2).red(), 200);
    gray.deinit();
    EXPECT_EQ(gray.width(), 0);
    EXPECT_EQ(gray.ColPixelGray(1, 2), 0);
}

TEST(BitmapRAMWrapper, FillsWithTheGivenOrTheFixedColour)
{
    twBitmapRAMWrapper w;
    w.init(3, 2);
    w.fillTransparent(0x00332211u); // $00BBGGRR
    EXPECT_EQ(w.ownBitmap().pixelColor(2, 1), QColor(0x11, 0x22, 0x33));
    w.fillTransparent();
    EXPECT_EQ(w.ownBitmap().pixelColor(0, 0), QColor(127, 32, 56));
}

TEST(BitmapRAMWrapper, ItsPixelFormatsAreApartFromThoseOfElementBitmaps)
{
    static_assert(!std::is_same_v<twBitmapRAMWrapper::TPixelFormat, TPixelFormat>);
    twBitmapRAMWrapper gray;
    gray.format = twBitmapRAMWrapper::TPixelFormat::pf8bit;
    gray.init(3, 2);
    EXPECT_EQ(gray.ownBitmap().format(), QImage::Format_Grayscale8);
}
