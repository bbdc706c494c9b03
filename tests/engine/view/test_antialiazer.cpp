// The antialiasing class: the settings switches, one run per bitmap, and no
// transparent colour before one is given.

#include "engine/files/Settings.h"
#include "engine/view/vxAntialiazerClass.h"

#include <gtest/gtest.h>

#include <vector>

using imageview::TIEBitmap;
using imageview::TIEPixelFormat;

namespace {

class AntialiazerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        twSettings *s = CreateSettings();
        s->RenderMode = 3;
        s->TextureAntialiazeLevel = 2;
    }
    void TearDown() override { FreeSettings(); }

    static TIEBitmap picture(QColor colour)
    {
        TIEBitmap b(5, 5, TIEPixelFormat::ie24RGB);
        b.picture().fill(colour);
        b.picture().setPixelColor(2, 2, QColor(255, 0, 255));
        b.AlphaChannel();
        return b;
    }
    static std::vector<int> alpha(const TIEBitmap &b)
    {
        std::vector<int> v;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                v.push_back(b.alpha(x, y));
        return v;
    }
};

} // namespace

TEST_F(AntialiazerTest, ASecondRunChangesNothing)
{
    twvxAntialiazerClass aa;
    TIEBitmap b = picture(Qt::red);
    aa.antialiaze(b, QColor(255, 0, 255));
    EXPECT_TRUE(b.fwasAntialiazed);
    EXPECT_EQ(b.alpha(2, 2), 0);
    const std::vector<int> first = alpha(b);
    aa.antialiaze(b, QColor(255, 0, 255));
    EXPECT_EQ(alpha(b), first);

    TIEBitmap mono(6, 6, TIEPixelFormat::ie1g);
    mono.setBit(0, 0, 0);
    mono.AlphaChannel();
    aa.antialiaze(mono);
    const std::vector<int> monoFirst = alpha(mono);
    EXPECT_NE(monoFirst, std::vector<int>(36, 255));
    aa.antialiaze(mono);
    EXPECT_EQ(alpha(mono), monoFirst);
}

TEST_F(AntialiazerTest, SwitchedOffItMarksTheBitmapAndLeavesItForGood)
{
    struct Row
    {
        int renderMode, level;
    };
    for (const Row &r : std::vector<Row> {{2, 2}, {3, 1}, {4, 0}, {5, 3}}) {
        GetSettings()->RenderMode = r.renderMode;
        GetSettings()->TextureAntialiazeLevel = r.level;
        twvxAntialiazerClass aa;
        TIEBitmap b = picture(Qt::red);
        aa.antialiaze(b, QColor(255, 0, 255));
        EXPECT_TRUE(b.fwasAntialiazed);
        EXPECT_EQ(alpha(b), std::vector<int>(25, 255));
        GetSettings()->RenderMode = 4;
        GetSettings()->TextureAntialiazeLevel = 2;
        aa.antialiaze(b);
        EXPECT_EQ(alpha(b), std::vector<int>(25, 255));
    }
}

TEST_F(AntialiazerTest, BlackIsNotTransparentUntilAColourIsGiven)
{
    twvxAntialiazerClass aa;
    TIEBitmap black(5, 5, TIEPixelFormat::ie24RGB);
    black.picture().fill(Qt::black);
    black.AlphaChannel();
    aa.antialiaze(black);
    // Only the border softens; the black inside stays visible.
    EXPECT_GT(black.alpha(2, 2), 100);

    TIEBitmap again(5, 5, TIEPixelFormat::ie24RGB);
    again.picture().fill(Qt::black);
    aa.antialiaze(again, QColor(Qt::black));
    EXPECT_EQ(alpha(again), std::vector<int>(25, 0));
}
