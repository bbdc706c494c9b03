#include "engine/view/ZoomObject.h"

#include "engine/files/Settings.h"
#include "engine/model/UnitTrafo.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>

namespace {

using CommonStructs::MPunktArray;

std::unique_ptr<twZoomObject> zoomWithPicture(double width, double height)
{
    auto zoom = std::make_unique<twZoomObject>(MPunktXY(10, 10), MPunktXY(2000, 1500));
    zoom->setPictureSizeProvider(std::make_unique<twFixedPictureSize>(MPunktXY(width, height)));
    return zoom;
}

// A convex quadrangle: four points on an ellipse at increasing angles, one
// in each quarter, counter-clockwise from the lower left.
std::array<MPunkt, 4> randomConvexQuad(std::mt19937 &rng)
{
    std::uniform_real_distribution<double> jitter(-0.5, 0.5);
    std::uniform_real_distribution<double> radius(150, 400);
    const double rx = radius(rng), ry = radius(rng);
    std::array<MPunkt, 4> q;
    for (int i = 0; i < 4; ++i) {
        const double angle = std::numbers::pi * (1.25 + 0.5 * i + 0.3 * jitter(rng));
        q[std::size_t(i)] = MPunktXY(500 + rx * std::cos(angle), 500 + ry * std::sin(angle));
    }
    return q;
}

void expectNear(const MPunkt &actual, const MPunkt &expected, double tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class ZoomObjectTest : public ::testing::Test
{
protected:
    void SetUp() override { CreateSettings(); }
    void TearDown() override { FreeSettings(); }
};

} // namespace

TEST_F(ZoomObjectTest, UncalibratedPictureFlipsYAndRoundTrips)
{
    auto zoom = zoomWithPicture(800, 1000);
    struct Case
    {
        MPunkt picture;
        MPunkt world;
    };
    const Case cases[] = {
        {MPunktXY(0, 999), MPunktXY(0, 0)},
        {MPunktXY(0, 0), MPunktXY(0, 999)},
        {MPunktXYZ(123.25, 456.5, 7), MPunktXYZ(123.25, 542.5, 7)},
        {MPunktXY(-20, 1200), MPunktXY(-20, -201)},
    };
    for (const Case &c : cases) {
        MPunkt p = c.picture;
        ASSERT_TRUE(zoom->zoom2global(p));
        EXPECT_EQ(p.x, c.world.x);
        EXPECT_EQ(p.y, c.world.y);
        EXPECT_EQ(p.z, c.world.z);
        ASSERT_TRUE(zoom->global2zoom(p));
        EXPECT_EQ(p.x, c.picture.x);
        EXPECT_EQ(p.y, c.picture.y);
        EXPECT_EQ(zoom->LastError, MFehler::errNone);
    }
}

TEST_F(ZoomObjectTest, PictureSizeIsReadAnewAtEveryConversion)
{
    auto zoom = std::make_unique<twZoomObject>(MPunktXY(640, 480), MPunktXY(2000, 1500));
    MPunkt p = MPunktXY(0, 0);
    zoom->global2zoom(p);
    EXPECT_EQ(p.y, 479);
    zoom->setPictureSizeProvider(std::make_unique<twFixedPictureSize>(MPunktXY(100, 50)));
    p = MPunktXY(0, 0);
    zoom->global2zoom(p);
    EXPECT_EQ(p.y, 49);
}

TEST_F(ZoomObjectTest, StretchMapsTheWorldRectangleOntoTheCornersOfRandomConvexQuads)
{
    std::mt19937 rng(20261231);
    auto zoom = zoomWithPicture(1000, 1000);
    for (int round = 0; round < 200; ++round) {
        const auto q = randomConvexQuad(rng);
        const double W = 50 + round, H = 300 - round;
        zoom->ApplyStretch(q[0], q[1], q[2], q[3], W, H, QStringLiteral("q"),
            MCalibrationMethod::CalibrationMethodByRectangle, MCalibrationByValue::calBy2Values);
        ASSERT_EQ(zoom->LastError, MFehler::errNone) << round;
        ASSERT_TRUE(zoom->IsStretchApplied());
        const MPunkt o = zoom->StretchParams().Offset;
        const MPunkt world[4]
            = {o, MPunktAdd(o, MPunktXY(W, 0)), MPunktAdd(o, MPunktXY(W, H)), MPunktAdd(o, MPunktXY(0, H))};
        for (int i = 0; i < 4; ++i) {
            MPunkt p = world[i];
            ASSERT_TRUE(zoom->CalcStretch(p));
            expectNear(p, q[std::size_t(i)], 1e-6);
            ASSERT_TRUE(zoom->RecalcStretch(p));
            expectNear(p, world[i], 1e-6);
        }
    }
}

TEST_F(ZoomObjectTest, PointOnTheVanishingLineFails)
{
    auto zoom = zoomWithPicture(1000, 1000);
    zoom->ApplyStretch(MPunktXY(100, 100), MPunktXY(900, 200), MPunktXY(700, 600), MPunktXY(200, 500), 400,
        300, QString(), MCalibrationMethod::CalibrationMethodByRectangle, MCalibrationByValue::calBy2Values);
    const MStretchParams sp = zoom->StretchParams();
    const double M6 = sp.TransformMatrix[2][0];
    ASSERT_NE(M6, 0);
    // M6 * dx + M7 * dy + 1 == 0 with dy == 0.
    const MPunkt onVanishingLine = MPunktXY(sp.Offset.x - 1 / M6, sp.Offset.y);
    MPunkt p = onVanishingLine;
    EXPECT_FALSE(zoom->CalcStretch(p));
    EXPECT_EQ(zoom->LastError, MFehler::errBadPoint);
    p = onVanishingLine;
    EXPECT_FALSE(zoom->global2zoom(p));
    EXPECT_EQ(zoom->LastError, MFehler::errBadPoint);
    MPunkt fine = MPunktXY(10, 10);
    EXPECT_TRUE(zoom->global2zoom(fine));
    EXPECT_EQ(zoom->LastError, MFehler::errNone);
}

TEST_F(ZoomObjectTest, ParallelSidesGiveAnAffineViewWithSideVectorsAndAHeadOnInclination)
{
    auto zoom = zoomWithPicture(1000, 1000);
    zoom->ApplyStretch(MPunktXY(100, 100), MPunktXY(500, 100), MPunktXY(500, 300), MPunktXY(100, 300), 800,
        400, QStringLiteral("r"), MCalibrationMethod::CalibrationMethodByRectangle,
        MCalibrationByValue::calBy2Values);
    const MStretchParams sp = zoom->StretchParams();
    EXPECT_FALSE(sp.IsFP1);
    EXPECT_FALSE(sp.IsFP2);
    expectNear(sp.Fluchtpunkt1, MPunktXY(400, 0), 0);
    expectNear(sp.Fluchtpunkt2, MPunktXY(0, 200), 0);
    EXPECT_EQ(sp.TransformMatrix[2][0], 0);
    EXPECT_EQ(sp.TransformMatrix[2][1], 0);
    EXPECT_DOUBLE_EQ(zoom->StretchFactorForExport, 2.0);
    EXPECT_TRUE(sp.bBaseAddiction);
    EXPECT_EQ(sp.dAddictionOfBase, 90);
    EXPECT_EQ(sp.dAddictionOfCameraToArea, 90);
    EXPECT_EQ(sp.dAddictionOfAreaToBase, 90);
    EXPECT_TRUE(sp.bVisible && sp.bActive && !sp.bRemoved);
}

TEST_F(ZoomObjectTest, BadSizesAndDegenerateQuadranglesAreReported)
{
    auto zoom = zoomWithPicture(1000, 1000);
    zoom->ApplyStretch(MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 10), MPunktXY(0, 10), 10, 10, QString(),
        MCalibrationMethod::CalibrationMethodByRectangle, MCalibrationByValue::calBy2Values);
    const auto before = zoom->StretchParams().TransformMatrix;
    for (const auto &[w, h] : {std::pair {0.0, 10.0}, {10.0, 0.0}, {-1.0, 5.0}}) {
        zoom->ApplyStretch(MPunktXY(5, 5), MPunktXY(50, 0), MPunktXY(60, 70), MPunktXY(0, 40), w, h,
            QString(), MCalibrationMethod::CalibrationMethodByRectangle, MCalibrationByValue::calBy2Values);
        EXPECT_EQ(zoom->LastError, MFehler::errBadParams);
        EXPECT_EQ(zoom->StretchParams().TransformMatrix, before);
    }

    // Corners 2, 3 and 4 on one line: no projective transform exists. The
    // view keeps its calibration; the matrix alone gets the entries 1.0
    // that stored files expect.
    zoom->ApplyStretch(MPunktXY(0, 0), MPunktXY(10, 0), MPunktXY(10, 10), MPunktXY(10, 20), 10, 10, QString(),
        MCalibrationMethod::CalibrationMethodByRectangle, MCalibrationByValue::calBy2Values);
    EXPECT_EQ(zoom->LastError, MFehler::errBadParams);
    EXPECT_EQ(zoom->StretchParams().TransformMatrix, before);
    MStretchParams flat;
    flat.p1 = MPunktXY(0, 0);
    flat.p2 = MPunktXY(10, 0);
    flat.p3 = MPunktXY(10, 10);
    flat.P4 = MPunktXY(10, 20);
    flat.OBreite = flat.OHoehe = 10;
    EXPECT_FALSE(twZoomObject::CalcTransformMatrix(flat));
    const auto m = flat.TransformMatrix;
    for (const auto &[r, c] : {std::pair {0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}})
        EXPECT_EQ(m[std::size_t(r)][std::size_t(c)], 1.0);
}

TEST_F(ZoomObjectTest, PrecisionIsTheCoarserDirectionButNotFinerThanTheRoundingStep)
{
    MStretchParams sp;
    sp.p1 = MPunktXY(0, 0);
    sp.p2 = MPunktXY(200, 0);
    sp.p3 = MPunktXY(200, 50);
    sp.P4 = MPunktXY(0, 50);
    sp.OBreite = 100;
    sp.OHoehe = 100;
    EXPECT_DOUBLE_EQ(twZoomObject::GetPrecision(sp), 2.0);

    sp.OHoehe = 0.0001;
    sp.OBreite = 0.0001;
    const double step = twZoomObject::GetPrecision(sp);
    EXPECT_GT(step, 0.0001);
    EXPECT_DOUBLE_EQ(step,
        twUnitTrafo::Curr2System(twUnitTrafo::MinRoundValue(CommonStructs::KZahlenTyp::ztLaenge),
            CommonStructs::KZahlenTyp::ztLaenge));

    // Coinciding corners count as one pixel.
    MStretchParams flat;
    flat.OBreite = 3;
    flat.OHoehe = 5;
    EXPECT_DOUBLE_EQ(twZoomObject::GetPrecision(flat), 5.0);
}

TEST_F(ZoomObjectTest, FlipsAndTurnsMoveTheCornersWithThePicture)
{
    auto zoom = zoomWithPicture(400, 300);
    MStretchParams sp = zoom->StretchParams();
    sp.p1 = MPunktXY(10, 20);
    sp.p2 = MPunktXY(110, 20);
    sp.p3 = MPunktXY(110, 70);
    sp.P4 = MPunktXY(10, 70);
    zoom->setStretchParams(sp);

    zoom->Flipx();
    expectNear(zoom->StretchParams().p1, MPunktXY(390, 20), 0);
    zoom->Flipx();
    zoom->Flipy();
    expectNear(zoom->StretchParams().p3, MPunktXY(110, 230), 0);
    zoom->Flipy();

    zoom->RotateLeft();
    expectNear(zoom->StretchParams().p1, MPunktXY(300 - 20, 10), 1e-9);
    // Right is three times left: four turns give the corners back.
    zoom->RotateRight();
    expectNear(zoom->StretchParams().p1, MPunktXY(10, 20), 1e-9);
    expectNear(zoom->StretchParams().p3, MPunktXY(110, 70), 1e-9);
}

TEST_F(ZoomObjectTest, ZoomBitmapLeavesTheCallersPointsAndRefusesAFlatPolygon)
{
    auto zoom = zoomWithPicture(200, 100);
    QImage texture(20, 10, QImage::Format_RGB888);
    texture.fill(Qt::red);
    const MPunktArray square = {MPunktXY(10, 10), MPunktXY(50, 10), MPunktXY(50, 30), MPunktXY(10, 30)};
    const MPunktArray copy = square;
    const QImage out = zoom->ZoomBitmap(texture, square, Qt::blue);
    ASSERT_FALSE(out.isNull());
    EXPECT_EQ(out.format(), QImage::Format_RGB888);
    EXPECT_EQ(out.size(), QSize(39, 19));
    EXPECT_EQ(out.pixelColor(10, 10), QColor(Qt::red));
    for (std::size_t i = 0; i < square.size(); ++i)
        expectNear(square[i], copy[i], 0);

    const MPunktArray flat = {MPunktXY(10, 10), MPunktXY(50, 10), MPunktXY(30, 10)};
    EXPECT_TRUE(zoom->ZoomBitmap(texture, flat, Qt::blue).isNull());
    EXPECT_EQ(zoom->LastError, MFehler::errBadParams);
    EXPECT_TRUE(zoom->ZoomBitmap(texture, {}, Qt::blue).isNull());
}

TEST_F(ZoomObjectTest, ZoomBitmapRefusesAPictureThatCannotBeAllocated)
{
    auto zoom = zoomWithPicture(200, 100);
    QImage texture(20, 10, QImage::Format_RGB888);
    texture.fill(Qt::red);
    // 100,000 pixels square is 30 GB: more than the process may have.
    rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = std::min<rlim_t>(before.rlim_max, rlim_t(2) << 30);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limited), 0);
    const MPunktArray huge
        = {MPunktXY(0, 0), MPunktXY(100000, 0), MPunktXY(100000, 100000), MPunktXY(0, 100000)};
    const QImage out = zoom->ZoomBitmap(texture, huge, Qt::blue);
    setrlimit(RLIMIT_AS, &before);
    EXPECT_TRUE(out.isNull());
    EXPECT_EQ(zoom->LastError, MFehler::errBadParams);

    // Beyond what an image can address at all, whatever the memory.
    const MPunktArray endless = {MPunktXY(0, 0), MPunktXY(1e12, 0), MPunktXY(1e12, 10), MPunktXY(0, 10)};
    EXPECT_TRUE(zoom->ZoomBitmap(texture, endless, Qt::blue).isNull());
    EXPECT_EQ(zoom->LastError, MFehler::errBadParams);
}

// A checkerboard of 8 x 8 cells of 10 cm, photographed in perspective: the
// zoom object renders it into the picture through a calibrated view, and
// reading the picture back through the view gives the square board again.
TEST_F(ZoomObjectTest, CheckerboardInPerspectiveIsSquareWhenRectified)
{
    constexpr int kCells = 8;
    constexpr double kCell = 10;
    const int pictureWidth = 640, pictureHeight = 480;
    auto zoom = zoomWithPicture(pictureWidth, pictureHeight);
    // The board's corners in upward picture pixels: a trapezoid seen from below.
    const MPunkt q[4] = {MPunktXY(120, 60), MPunktXY(540, 80), MPunktXY(430, 400), MPunktXY(200, 380)};
    zoom->ApplyStretch(q[0], q[1], q[2], q[3], kCells * kCell, kCells * kCell, QStringLiteral("board"),
        MCalibrationMethod::CalibrationMethodByRectangle, MCalibrationByValue::calBy2Values);
    ASSERT_EQ(zoom->LastError, MFehler::errNone);

    QImage board(kCells * 20, kCells * 20, QImage::Format_RGB888);
    QPainter painter(&board);
    for (int r = 0; r < kCells; ++r)
        for (int c = 0; c < kCells; ++c)
            painter.fillRect(c * 20, r * 20, 20, 20, (r + c) % 2 ? Qt::black : Qt::white);
    painter.end();

    const MPunkt o = zoom->StretchParams().Offset;
    const double side = kCells * kCell;
    const MPunktArray world = {o, MPunktAdd(o, MPunktXY(side, 0)), MPunktAdd(o, MPunktXY(side, side)),
        MPunktAdd(o, MPunktXY(0, side))};
    const QImage photo = zoom->ZoomBitmap(board, world, Qt::green);
    ASSERT_FALSE(photo.isNull());

    // Where the photo's board corners lie: the picture points of the four
    // world corners, relative to the photo's top left.
    double zminX = 1e9, zminY = 1e9;
    MPunkt corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = world[std::size_t(i)];
        ASSERT_TRUE(zoom->global2zoom(corners[i]));
        zminX = std::min(zminX, corners[i].x);
        zminY = std::min(zminY, corners[i].y);
    }
    // Rectified: every cell centre of the square board, found in the photo
    // through the view, shows the cell's colour; the board's corners are
    // within a pixel of the calibrated corners.
    for (int r = 0; r < kCells; ++r) {
        for (int c = 0; c < kCells; ++c) {
            MPunkt centre = MPunktAdd(o, MPunktXY((c + 0.5) * kCell, side - (r + 0.5) * kCell));
            ASSERT_TRUE(zoom->global2zoom(centre));
            const QColor seen = photo.pixelColor(
                int(std::lround(centre.x - zminX - 1)), int(std::lround(centre.y - zminY - 1)));
            EXPECT_EQ(seen, (r + c) % 2 ? QColor(Qt::black) : QColor(Qt::white)) << r << " " << c;
        }
    }
    for (int i = 0; i < 4; ++i) {
        MPunkt back = corners[i];
        ASSERT_TRUE(zoom->zoom2global(back));
        expectNear(back, world[std::size_t(i)], 1e-6);
        EXPECT_NEAR(corners[i].x, q[i].x, 1.0);
        EXPECT_NEAR(corners[i].y, pictureHeight - 1 - q[i].y, 1.0);
    }
    // Beyond the board the photo shows the transparent colour.
    EXPECT_EQ(photo.pixelColor(0, photo.height() - 1), QColor(Qt::green));
}

TEST_F(ZoomObjectTest, CurrentIndexOutsideTheListConvertsAsUncalibrated)
{
    auto zoom = zoomWithPicture(1000, 800);
    zoom->ApplyStretch(MPunktXY(100, 100), MPunktXY(900, 200), MPunktXY(700, 600), MPunktXY(200, 500), 400,
        300, QString(), MCalibrationMethod::CalibrationMethodByRectangle, MCalibrationByValue::calBy2Values);
    ASSERT_EQ(zoom->LastError, MFehler::errNone);
    const MPunkt world = MPunktXY(150, 120);
    MPunkt calibrated = world;
    ASSERT_TRUE(zoom->global2zoom(calibrated));

    for (int index : {1, 7, -1}) {
        zoom->setStretchIndex(index);
        EXPECT_FALSE(zoom->IsStretchApplied()) << index;
        MPunkt p = world;
        ASSERT_TRUE(zoom->global2zoom(p)) << index;
        EXPECT_EQ(p.x, 150) << index;
        EXPECT_EQ(p.y, 800 - 1 - 120) << index;
        ASSERT_TRUE(zoom->zoom2global(p)) << index;
        EXPECT_EQ(p.x, world.x) << index;
        EXPECT_EQ(p.y, world.y) << index;
        MPunkt s = world;
        EXPECT_TRUE(zoom->CalcStretch(s)) << index;
        EXPECT_EQ(s.x, world.x) << index;
        EXPECT_EQ(s.y, world.y) << index;
        // Reading never grows the list.
        EXPECT_EQ(zoom->StretchParamsCount(), 1) << index;
    }

    zoom->setStretchIndex(0);
    MPunkt back = world;
    ASSERT_TRUE(zoom->global2zoom(back));
    expectNear(back, calibrated, 1e-9);
}
