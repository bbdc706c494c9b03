#include "engine/elements/HasTextObject.h"

#include "helpers/TextFixture.h"

#include <gtest/gtest.h>

namespace {

class TextBearing : public twhasTextObject
{
public:
    using twhasTextObject::twhasTextObject;
};

class TextLayoutTest : public ::testing::Test
{
protected:
    TextLayoutTest() { element.setKartierungNr(63); }

    static MPunkt centre(const twhasTextObject::Box &b)
    {
        return MPunktXY((b[0].x + b[2].x) / 2, (b[0].y + b[2].y) / 2);
    }

    TextEngine engine;
    TextBearing element;
};

TEST_F(TextLayoutTest, RotationAngleNeverReadsUpsideDown)
{
    struct Case
    {
        MPunkt from, to;
        double angle;
    };
    // World y grows upwards; the view flips it.
    const Case cases[] = {
        {MPunktXY(0, 0), MPunktXY(100, 0), 0},
        {MPunktXY(100, 0), MPunktXY(0, 0), 0}, // to the left: still left to right
        {MPunktXY(0, 0), MPunktXY(100, 100), 45},
        {MPunktXY(100, 100), MPunktXY(0, 0), 45},
        {MPunktXY(0, 0), MPunktXY(100, -100), 315},
        {MPunktXY(100, -100), MPunktXY(0, 0), -45}, // reads as 315 does
        {MPunktXY(5, 5), MPunktXY(5, 5), 0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(element.getRotationAngle(c.from, c.to), c.angle, 1e-9)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;

    // Up and down differ by 180 on the screen and agree after the reduction.
    const double up = element.getRotationAngle(MPunktXY(50, 0), MPunktXY(50, 100));
    const double down = element.getRotationAngle(MPunktXY(50, 100), MPunktXY(50, 0));
    EXPECT_NEAR(up, 90, 1e-9);
    EXPECT_NEAR(down, 90, 1e-9);
    // Equal at thousandths counts as vertical.
    EXPECT_NEAR(element.getRotationAngle(MPunktXY(50.0004, 100), MPunktXY(50, 0)), 90, 1e-3);
}

TEST_F(TextLayoutTest, BoxesAreCentredOnTheInsertionPoint)
{
    element.setText(QStringLiteral("Abc"));
    const MPunkt P1 = MPunktXY(300, 200);
    element.UpdateTextDrawing(P1, MPunktXY(400, 200));
    const double w = std::round(TestFontWidth(QStringLiteral("Abc")));
    ASSERT_GT(w, 20);
    const twhasTextObject::Box one = element.TextBox();
    EXPECT_NEAR(centre(one).x, P1.x, 1e-9);
    EXPECT_NEAR(centre(one).y, P1.y, 1e-9);
    EXPECT_NEAR(one[1].x - one[0].x, w, 1e-9);
    // One line is the mapping's size high, corner 0 at the top left.
    EXPECT_NEAR(one[0].y - one[3].y, 12, 1e-9);
    EXPECT_NEAR(one[0].y, 206, 1e-9);
    EXPECT_EQ(element.FontRect(), QRect(0, 0, int(w), 12));
    EXPECT_EQ(element.FontHeight(), 16) << "12 pt at 96 pixels per inch";

    // A longer second line widens the box and doubles its height about P1.
    element.setText2(QStringLiteral("Abcdefgh"));
    element.UpdateTextDrawing(P1, MPunktXY(400, 200));
    const twhasTextObject::Box two = element.TextBox();
    EXPECT_NEAR(two[1].x - two[0].x, std::round(TestFontWidth(QStringLiteral("Abcdefgh"))), 1e-9);
    EXPECT_NEAR(two[0].y - two[3].y, 24, 1e-9);
    EXPECT_NEAR(centre(two).x, P1.x, 1e-9);
    EXPECT_NEAR(centre(two).y, P1.y, 1e-9);

    // Turned upwards: the box's long side runs along y.
    element.setText2(QString());
    element.UpdateTextDrawing(P1, MPunktXY(300, 300));
    const twhasTextObject::Box up = element.TextBox();
    EXPECT_NEAR(element.RotationAngle(), 90, 1e-9);
    EXPECT_NEAR(std::abs(up[1].y - up[0].y), w, 1e-9);
    EXPECT_NEAR(std::abs(up[1].x - up[0].x), 0, 1e-9);
    EXPECT_NEAR(centre(up).y, P1.y, 1e-9);
    EXPECT_NEAR(element.Preview_getTextBoxHeight(), 12, 1e-9);
}

TEST_F(TextLayoutTest, LineExtentsAndTheirMaxima)
{
    element.setText(QStringLiteral("Wand"));
    const int h1 = element.getTextHeight(1);
    EXPECT_GT(h1, 12);
    EXPECT_EQ(element.getTextWidth(1), int(std::lround(TestFontWidth(QStringLiteral("Wand")))));
    EXPECT_EQ(element.getTextWidth(2), 0) << "empty line";
    EXPECT_EQ(element.getTextWidth(3), 0) << "no such line";
    EXPECT_EQ(element.getmaxTextHeight(), h1);
    element.setText2(QStringLiteral("Nord-Ost"));
    EXPECT_EQ(element.getmaxTextWidth(), element.getTextWidth(2));
    EXPECT_EQ(element.getmaxTextHeight(), h1 + element.getTextHeight(2));
    int w = 0, h = 0;
    EXPECT_TRUE(element.getTextExtends(w, h));
    EXPECT_EQ(w, element.getTextWidth(1));
    EXPECT_EQ(h, h1);
}

TEST_F(TextLayoutTest, StretchExtentsFollowTheCalibratedView)
{
    // Half a pixel per centimetre across, a quarter up.
    twZoomObject &zoom = *engine.project.ZoomObj();
    MStretchParams sp = zoom.StretchParams();
    sp.TransformMatrix[0][0] = 0.5;
    sp.TransformMatrix[1][1] = 0.25;
    sp.TransformMatrix[2][2] = 1;
    zoom.setStretchParams(sp);

    element.setText(QStringLiteral("Abc"));
    const int half = element.getmaxTextWidth() / 2;
    const MPunkt at = MPunktXY(400, 600);
    EXPECT_EQ(element.getStretchTextWidth(at), 4 * half);
    EXPECT_EQ(element.getStretchTextHeight(at), 48) << "12 pixels at 4 cm each";
    element.setText2(QStringLiteral("Zweite"));
    EXPECT_EQ(element.getStretchTextHeight(at), 96) << "a second line doubles it";
}

TEST_F(TextLayoutTest, FontComesFromTheMappingAndStylesDropUnderline)
{
    element.setFontName(QStringLiteral("Courier"));
    element.setFontSize(30);
    EXPECT_EQ(element.FontName(), TestFontFamily());
    EXPECT_EQ(element.FontSize(), 12);
    CommonStructs::MFontStyles styles;
    styles.insert(CommonStructs::MFontStyle::Bold);
    styles.insert(CommonStructs::MFontStyle::Underline);
    styles.insert(CommonStructs::MFontStyle::StrikeOut);
    element.setFontStyle(styles);
    CommonStructs::MFontStyles bold;
    bold.insert(CommonStructs::MFontStyle::Bold);
    EXPECT_EQ(element.FontStyle(), bold);
    EXPECT_EQ(element.StoredFontStyles(), styles);
}

TEST_F(TextLayoutTest, PreviewCrossSpansTheBox)
{
    element.setText(QStringLiteral("Abc"));
    element.Preview_createTextBox_Coords(MPunktXY(100, 100), MPunktXY(200, 100), false);
    twhasTextObject::Polylines paint;
    element.Preview_addCross2PaintList(MPunktNull, MPlaceFormInformation(), paint);
    element.Preview_addTextBox2PaintList(paint);
    ASSERT_EQ(paint.size(), 3u);
    // Both strokes of the X cross at the centre and are as long as the
    // diagonal of a square as high as the box.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(paint[std::size_t(i)].size(), 2u);
        const MPunkt mid = MiddleOf(paint[std::size_t(i)][0], paint[std::size_t(i)][1]);
        EXPECT_NEAR(mid.x, 100, 1e-9);
        EXPECT_NEAR(mid.y, 100, 1e-9);
        EXPECT_NEAR(twMathObject::GetDistance(paint[std::size_t(i)][0], paint[std::size_t(i)][1]),
            12 * std::sqrt(2.0), 1e-9);
    }
    ASSERT_EQ(paint[2].size(), 5u);
    EXPECT_TRUE(MPunktEquals(paint[2].front(), paint[2].back()));
}

} // namespace
