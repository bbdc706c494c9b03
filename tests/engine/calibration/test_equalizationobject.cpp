#include "engine/calibration/EqualizationObject.h"

#include "common/system/Prompt.h"
#include "engine/files/Settings.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ZoomObject.h"
#include "platform/imageview/PictureKit.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

using CommonStructs::KZahlenTyp;
using CommonStructs::MEinheit;

namespace {

constexpr std::uint32_t kTransparent = 0x00FF00FFu; // magenta
const QColor kTransparentColour(255, 0, 255);

using Matrix = std::array<std::array<double, 3>, 3>;

class Rectification : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateSettings();
        GetSettings()->SetCurrUnit(KZahlenTyp::ztLaenge, MEinheit::cm);
        auto scripted = std::make_unique<MScriptedPrompt>();
        asked = scripted.get();
        previousPrompt = setPrompt(std::move(scripted));
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        setPrompt(std::move(previousPrompt));
        FreeSettings();
    }

    // A picture on the surface and a stretch view with the transform m
    // (world to upward picture pixels); no matrix: world = picture pixels.
    void show(const QImage &picture, const Matrix *m = nullptr)
    {
        surface.setPicture(picture);
        zoom = std::make_unique<twZoomObject>(
            MPunktXY(picture.width(), picture.height()), MPunktXY(1000, 1000));
        zoom->setPictureSizeProvider(std::make_unique<twSurfacePictureSize>(&surface));
        MStretchParams sp = zoom->StretchParams();
        if (m)
            sp.TransformMatrix = *m;
        zoom->setStretchParams(sp);
    }

    MvxEntzerrungsInfo info(const QString &file, double pixelsPerUnit = 1)
    {
        MvxEntzerrungsInfo i;
        i.DestFilename = dir.filePath(file);
        i.TransparentColor = kTransparent;
        i.EntzerrrungsKonfiguration.ResolutionX = i.EntzerrrungsKonfiguration.ResolutionY = pixelsPerUnit;
        return i;
    }

    QTemporaryDir dir;
    TImageEnVect surface;
    std::unique_ptr<twZoomObject> zoom;
    MvxEntzerrungsInfo project;
    MScriptedPrompt *asked = nullptr;
    std::unique_ptr<MPrompt> previousPrompt;
};

QImage noise(int w, int h)
{
    QImage img(w, h, QImage::Format_BGR888);
    std::uint32_t s = 99;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1103515245u + 12345u;
            img.setPixelColor(x, y, QColor(int(s >> 24), int((s >> 16) & 255), 17));
        }
    return img;
}

constexpr double kCell = 20; // cm

QColor checker(const MPunkt &world)
{
    const int i = int(std::floor(world.x / kCell)), j = int(std::floor(world.y / kCell));
    const int jm = ((j % 8) + 8) % 8, im = ((i % 8) + 8) % 8;
    return QColor(((i + j) % 2 == 0) ? 255 : 0, 20 + 30 * jm, 20 + 30 * im);
}

bool nearCellEdge(const MPunkt &world)
{
    auto near = [](double v) {
        const double m = v - kCell * std::floor(v / kCell);
        return m < 1.5 || m > kCell - 1.5;
    };
    return near(world.x) || near(world.y);
}

} // namespace

TEST_F(Rectification, ResolutionsBySizeUnitAndAutomaticChoice)
{
    show(noise(50, 40));
    twEqualizationObject eq(&surface, zoom.get(), project);
    const MEntzerrrungsKonfiguration &k = project.EntzerrrungsKonfiguration;
    EXPECT_TRUE(k.useResolution);
    EXPECT_DOUBLE_EQ(k.ResolutionX, 1.0);

    struct Unit
    {
        MEinheit unit;
        double cmPerPixel; // for 2 pixels per unit
    };
    for (const Unit u : {Unit {MEinheit::m, 50}, Unit {MEinheit::dm, 5}, Unit {MEinheit::cm, 0.5},
             Unit {MEinheit::inch, 1.27}}) {
        GetSettings()->SetCurrUnit(KZahlenTyp::ztLaenge, u.unit);
        EXPECT_TRUE(eq.SetResolution(2));
        EXPECT_DOUBLE_EQ(k.ResolutionX, u.cmPerPixel);
        EXPECT_DOUBLE_EQ(k.ResolutionY, u.cmPerPixel);
    }
    GetSettings()->SetCurrUnit(KZahlenTyp::ztLaenge, MEinheit::cm);

    // An area 10000 cm wide with the automatic resolution: 4, 2500 pixels.
    const MRectificationRoom wide {MPunktXY(0, 0), MPunktXY(10000, 3000), {}};
    MvxEntzerrungsInfo auto_ = info(QStringLiteral("a.png"));
    auto_.RoomItem = &wide;
    auto_.EntzerrrungsKonfiguration.ResolutionX = 0; // SetResolution(0): automatic
    EXPECT_TRUE(eq.InitWithoutExcute(auto_));
    EXPECT_DOUBLE_EQ(k.ResolutionX, 4);
    EXPECT_DOUBLE_EQ(k.ResolutionY, 4);
    EXPECT_DOUBLE_EQ(k.DimensionX, 2500);
    EXPECT_DOUBLE_EQ(k.DimensionY, 750);
    EXPECT_FALSE(eq.SetResolution(0));
    EXPECT_DOUBLE_EQ(k.ResolutionX, -1);

    // A fixed size.
    const MRectificationRoom area {MPunktXY(0, 0), MPunktXY(2000, 1000), {}};
    eq.setRoomItem(&area);
    EXPECT_TRUE(eq.setDimensions(1000, 500));
    EXPECT_DOUBLE_EQ(k.ResolutionX, 2000 / 999.5);
    EXPECT_DOUBLE_EQ(k.ResolutionY, 1000 / 499.5);
    EXPECT_TRUE(k.useSize);
    EXPECT_FALSE(k.useResolution);
    EXPECT_FALSE(k.usePreferredResolution);
}

TEST_F(Rectification, PreferredResolutionIsTakenAsPixelsPerCentimetreInEveryUnit)
{
    show(noise(50, 40));
    for (MEinheit unit : {MEinheit::cm, MEinheit::m, MEinheit::mm}) {
        GetSettings()->SetCurrUnit(KZahlenTyp::ztLaenge, unit);
        twEqualizationObject eq(&surface, zoom.get(), project);
        // Without a transform a world centimetre is one picture pixel.
        eq.calibrationPoints = [](std::array<MPunkt, 4> &p) {
            p = {MPunktXY(5, 5), MPunktXY(45, 5), MPunktXY(45, 35), MPunktXY(5, 35)};
            return true;
        };
        EXPECT_DOUBLE_EQ(eq.getPreferredResolution(), 1.0);
        MvxEntzerrungsInfo i = info(QStringLiteral("p.png"));
        i.EntzerrrungsKonfiguration.useResolution = false;
        i.EntzerrrungsKonfiguration.usePreferredResolution = true;
        ASSERT_TRUE(eq.InitWithoutExcute(i));
        EXPECT_NEAR(project.EntzerrrungsKonfiguration.ResolutionX, 1.0, 1e-12);
        EXPECT_DOUBLE_EQ(project.EntzerrrungsKonfiguration.DimensionX, 50);
    }
}

TEST_F(Rectification, APictureCornerOnTheVanishingLineIsRefusedWithTheMessage)
{
    // Picture corner (0, 0) is upward y 256, where the inverse has no value.
    Matrix m {};
    m[0][0] = 1;
    m[1][1] = 1;
    m[2][1] = 1.0 / 256;
    show(noise(64, 257), &m);
    const QImage before = surface.picture();
    twEqualizationObject eq(&surface, zoom.get(), project);
    EXPECT_FALSE(eq.Execute(info(QStringLiteral("v.png"))));
    ASSERT_EQ(asked->messages().size(), 1);
    EXPECT_EQ(asked->messages().front(),
        QStringLiteral("Mindestens ein Fluchtpunkt liegt innerhalb des Bildes.\nDas Entzerren des gesamten "
                       "Bildes ist daher nicht möglich.\nBitte wählen Sie einen Exportbereich!"));
    EXPECT_EQ(asked->asked.front().icon, MPromptIcon::Error);
    EXPECT_EQ(surface.picture(), before);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("v.png"))));
    int dx = 0, dy = 0;
    EXPECT_FALSE(eq.getPictureDimensionswith_1Pix_1cm(dx, dy));
}

TEST_F(Rectification, DimensionQueriesAnswerTheWholeWorldBounds)
{
    Matrix m {};
    m[0][0] = 2; // two picture pixels per centimetre both ways: 500 x 400 cm
    m[1][1] = 2;
    show(noise(1000, 800), &m);
    twEqualizationObject eq(&surface, zoom.get(), project);
    struct Case
    {
        const char *name;
        std::function<bool(int &, int &)> query;
        int dx, dy;
    } cases[] = {
        {"1 pixel per cm", [&](int &x, int &y) { return eq.getPictureDimensionswith_1Pix_1cm(x, y); }, 500, 400},
        {"half a pixel per cm",
            [&](int &x, int &y) { return eq.getPictureDimensionswithResolutionXY(x, y, 0.5, 0.5); }, 250, 200},
        {"2 pixels per cm",
            [&](int &x, int &y) { return eq.getPictureDimensionswithResolutionXY(x, y, 2, 2); }, 1000, 800},
        {"the record's 1 cm per pixel",
            [&](int &x, int &y) { return eq.getPictureDimensionswithactResolution(x, y); }, 500, 400},
    };
    for (const Case &c : cases) {
        int dx = 0, dy = 0;
        EXPECT_TRUE(c.query(dx, dy)) << c.name;
        EXPECT_EQ(dx, c.dx) << c.name;
        EXPECT_EQ(dy, c.dy) << c.name;
    }
    // The run at 1 pixel per centimetre writes a picture of that size.
    ASSERT_TRUE(eq.Execute(info(QStringLiteral("whole.png"))));
    const QImage written(dir.filePath(QStringLiteral("whole.png")));
    EXPECT_NEAR(written.width(), 500, 1);
    EXPECT_NEAR(written.height(), 400, 1);
}

TEST_F(Rectification, PerspectiveCheckerboardComesOutSquareWithWorldYUp)
{
    Matrix m {};
    m[0][0] = 1.1;
    m[0][1] = 0.2;
    m[0][2] = 15;
    m[1][0] = 0.05;
    m[1][1] = 0.9;
    m[1][2] = 10;
    m[2][0] = 0.0007;
    m[2][1] = 0.0011;
    const int W = 400, H = 300;
    QImage picture(W, H, QImage::Format_BGR888);
    {
        twZoomObject z(MPunktXY(W, H), MPunktXY(1000, 1000));
        MStretchParams sp = z.StretchParams();
        sp.TransformMatrix = m;
        z.setStretchParams(sp);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                MPunkt p = MPunktXY(x, y);
                ASSERT_TRUE(z.zoom2global(p));
                picture.setPixelColor(x, y, checker(p));
            }
    }
    show(picture, &m);
    twEqualizationObject eq(&surface, zoom.get(), project);
    const QString shot = QStringLiteral(QD_TEST_SHOTS_DIR "/rectified_checkerboard.png");
    QDir().mkpath(QStringLiteral(QD_TEST_SHOTS_DIR));
    MvxEntzerrungsInfo i = info(QString());
    i.DestFilename = shot;
    ASSERT_TRUE(eq.Execute(i));
    const QImage out = QImage(shot).convertToFormat(QImage::Format_BGR888);
    ASSERT_FALSE(out.isNull());
    EXPECT_EQ(out, surface.picture().convertToFormat(QImage::Format_BGR888));

    // Output pixel (x, row) shows world (minP.x + x, minP.y + h - 1 - row),
    // one pixel more where the transparent border was cut.
    const MPunkt minP = project.minP;
    int best = 0, total = 0;
    for (int shiftX : {0, 1})
        for (int shiftY : {0, 1}) {
            int match = 0, count = 0;
            for (int row = 0; row < out.height(); row += 2)
                for (int x = 0; x < out.width(); x += 2) {
                    const QColor c = out.pixelColor(x, row);
                    if (c == kTransparentColour)
                        continue;
                    const MPunkt world
                        = MPunktXY(minP.x + x + shiftX, minP.y + (out.height() - 1 - row) + shiftY);
                    if (nearCellEdge(world))
                        continue;
                    ++count;
                    match += c == checker(world) ? 1 : 0;
                }
            if (match > best) {
                best = match;
                total = count;
            }
        }
    ASSERT_GT(total, 5000);
    EXPECT_GE(best, total * 99 / 100) << best << " of " << total;
}

TEST_F(Rectification, PlainTransformKeepsThePixelsAndCutsTransparentBorders)
{
    struct Case
    {
        const char *name;
        bool transparentSides; // first and last column in the transparent colour
    };
    for (const Case c : {Case {"plain", false}, Case {"transparent sides", true}}) {
        SCOPED_TRACE(c.name);
        QImage picture = noise(20, 10);
        if (c.transparentSides)
            for (int y = 0; y < 10; ++y) {
                picture.setPixelColor(0, y, kTransparentColour);
                picture.setPixelColor(19, y, kTransparentColour);
            }
        show(picture);
        twEqualizationObject eq(&surface, zoom.get(), project);
        ASSERT_TRUE(eq.Execute(info(QStringLiteral("plain.png"))));
        // World y 0..8 of picture rows 9..1; world y -1 lies below the
        // picture, its transparent row is cut.
        const QImage expected = c.transparentSides ? picture.copy(1, 1, 18, 9) : picture.copy(0, 1, 20, 9);
        EXPECT_EQ(surface.picture().convertToFormat(QImage::Format_BGR888), expected);
        EXPECT_EQ(QImage(dir.filePath(QStringLiteral("plain.png"))).convertToFormat(QImage::Format_BGR888),
            expected);
    }
}

TEST_F(Rectification, OneAndSixteenWorkersGiveTheSameBytes)
{
    Matrix m {};
    m[0][0] = 0.9;
    m[0][1] = 0.1;
    m[1][1] = 1.2;
    m[2][0] = 0.001;
    m[2][1] = 0.0005;
    show(noise(120, 90), &m);
    const QImage input = surface.picture();
    QImage reference;
    for (int run = 0; run < 21; ++run) {
        surface.setPicture(input);
        twEqualizationObject eq(&surface, zoom.get(), project);
        eq.threadCount = run == 0 ? 1 : 16;
        ASSERT_TRUE(eq.Execute(info(QStringLiteral("t.png"))));
        if (run == 0)
            reference = surface.picture();
        else
            ASSERT_EQ(surface.picture(), reference) << "run " << run;
    }
}

TEST_F(Rectification, ARoomMasksItsOutsideAndADegenerateRoomIsRefused)
{
    show(noise(100, 80));
    // A triangle drawn with 6000 outline points.
    MRectificationRoom room {MPunktXY(10, 10), MPunktXY(90, 70), {}};
    const MPunkt corners[3] = {MPunktXY(10, 10), MPunktXY(90, 10), MPunktXY(50, 70)};
    for (int side = 0; side < 3; ++side)
        for (int i = 0; i < 2000; ++i) {
            const MPunkt a = corners[side], b = corners[(side + 1) % 3];
            const double t = i / 2000.0;
            room.outline.push_back(MPunktXY(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)));
        }
    twEqualizationObject eq(&surface, zoom.get(), project);
    MvxEntzerrungsInfo i = info(QStringLiteral("room.png"));
    i.RoomItem = &room;
    ASSERT_TRUE(eq.Execute(i));
    const QImage out = surface.picture();
    // Near the bottom middle of the triangle (world (50, 15)) the picture
    // shows through; the top corners of the area are masked.
    const int h = out.height();
    EXPECT_NE(out.pixelColor(40, h - 1 - 5), kTransparentColour);
    EXPECT_EQ(out.pixelColor(2, 2), kTransparentColour);
    EXPECT_EQ(out.pixelColor(out.width() - 3, 2), kTransparentColour);

    const QImage before = surface.picture();
    for (const MRectificationRoom &flat : {MRectificationRoom {MPunktXY(10, 10), MPunktXY(10, 70), {}},
             MRectificationRoom {MPunktXY(10, 30), MPunktXY(90, 30), {}}}) {
        twEqualizationObject refused(&surface, zoom.get(), project);
        MvxEntzerrungsInfo d = info(QStringLiteral("flat.png"));
        d.RoomItem = &flat;
        EXPECT_FALSE(refused.Execute(d));
        EXPECT_EQ(surface.picture(), before);
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("flat.png"))));
    }
}

TEST_F(Rectification, ElementsBurntInOriginalReloadedAndACancelPutsThePictureBack)
{
    QImage picture(60, 40, QImage::Format_BGR888);
    picture.fill(Qt::white);
    show(picture);
    const int box = surface.AddNewObject();
    surface.SetObjKind(box, imageview::TIEVObjectKind::iekBOX);
    surface.SetObjRect(box, 10, 10, 30, 30);
    surface.SetObjPenColor(box, 0x000000FFu); // red
    surface.SetObjBrushColor(box, 0x000000FFu);
    surface.SetObjBrushStyle(box, imageview::TBrushStyle::bsSolid);
    surface.SetObjVisible(box, true);
    surface.visibleElements = TImageEnVect::completeVisibleConstructionCommandSet();

    twEqualizationObject eq(&surface, zoom.get(), project);
    MvxEntzerrungsInfo i = info(QStringLiteral("burnt.png"));
    i.EntzerrrungsKonfiguration.calculateWithElements = true;
    i.reloadOriginalImage = true;
    i.showEndMessage = true;
    // While the message is up the whole result fits, whatever the limits.
    surface.zoomMinp = 50;
    surface.zoomMaxp = 200;
    surface.setZoom(150);
    QList<int> limitsShown;
    asked->onMessage = [&](const QString &) { limitsShown = {surface.zoomMinp, surface.zoomMaxp}; };
    ASSERT_TRUE(eq.Execute(i));
    asked->onMessage = nullptr;
    EXPECT_EQ(limitsShown, (QList<int> {1, 99999}));
    EXPECT_EQ(surface.zoomMinp, 50);
    EXPECT_EQ(surface.zoomMaxp, 200);
    const QImage saved = QImage(dir.filePath(QStringLiteral("burnt.png")));
    // Picture (20, 20) is world (20, 19), output row h - 1 - 19.
    EXPECT_EQ(saved.pixelColor(20, saved.height() - 1 - 19 + 0), QColor(Qt::red));
    EXPECT_EQ(saved.pixelColor(50, 5), QColor(Qt::white));
    // The surface shows the unrectified picture again, with its elements.
    EXPECT_EQ(surface.picture().convertToFormat(QImage::Format_BGR888), picture);
    EXPECT_FALSE(surface.allObjectsHidden());
    EXPECT_EQ(asked->messages(), QStringList {QStringLiteral("Die Bildentzerrung wurde durchgeführt.")});

    twEqualizationObject cancelled(&surface, zoom.get(), project);
    cancelled.info().bCanceled = true;
    EXPECT_FALSE(cancelled.Execute(info(QStringLiteral("c.png"))));
    EXPECT_EQ(surface.picture().convertToFormat(QImage::Format_BGR888), picture);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("c.png"))));
}

TEST(RectificationSourcePixel, RoundsToEvenAndRefusesPointsOutsideOrBeyondTheIntegers)
{
    struct Case
    {
        double x, y;
        bool inside;
        int px, py;
    };
    const Case cases[] = {
        {2.5, 3.5, true, 2, 4},
        {-0.4, 0, true, 0, 0},
        {9.49, 0, true, 9, 0},
        {9.5, 0, false, 0, 0},
        {-0.6, 0, false, 0, 0},
        {1e12, 0, false, 0, 0},
        {0, -3e9, false, 0, 0},
        {NAN, 0, false, 0, 0},
    };
    for (const Case &c : cases) {
        int px = -7, py = -7;
        EXPECT_EQ(RectificationSourcePixel(MPunktXY(c.x, c.y), 10, 10, px, py), c.inside)
            << c.x << "," << c.y;
        if (c.inside) {
            EXPECT_EQ(px, c.px);
            EXPECT_EQ(py, c.py);
        }
    }
}

TEST_F(Rectification, RectifyAndReloadLeavesThePictureAtOnePixelPerCentimetreAndMapsThePoints)
{
    Matrix m {};
    m[0][0] = 2; // two picture pixels per centimetre across, one along y
    m[1][1] = 1;
    QImage picture = noise(80, 50);
    show(picture, &m);
    GetSettings()->SetCurrUnit(KZahlenTyp::ztLaenge, MEinheit::m);
    std::array<MPunkt, 8> points {MPunktXY(10, 10), MPunktXY(70, 10), MPunktXY(70, 40), MPunktXY(10, 40),
        MPunktXY(10, 10), MPunktXY(70, 10), MPunktXY(10, 10), MPunktXY(10, 40)};
    const std::array<MPunkt, 8> inPicture = points;
    const QString file = dir.filePath(QStringLiteral("rectified.png"));
    ASSERT_TRUE(RectifyCalibratedPicture(&surface, zoom.get(), project, file, points));
    const QImage out = surface.picture();
    EXPECT_EQ(out.width(), 40);
    EXPECT_TRUE(QFile::exists(file));
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        // Half the width, the same height; the pixel shows what the picture showed there.
        EXPECT_NEAR(points[i].x, inPicture[i].x / 2, 1.0);
        EXPECT_NEAR(points[i].y, inPicture[i].y, 1.0);
        const QColor shown = out.pixelColor(int(std::lround(points[i].x)), int(std::lround(points[i].y)));
        const QColor there
            = picture.pixelColor(int(std::lround(inPicture[i].x)), int(std::lround(inPicture[i].y)));
        EXPECT_EQ(shown.green(), there.green());
    }
}

namespace {

// A zoom object over a picture of the given size with the transform m and
// the offset, as the rectification's workers saw it before they shared one
// sampler: the size fixed, the conversion per point.
std::unique_ptr<twZoomObject> fixedZoom(const QSize &size, const Matrix &m, const MPunkt &offset = {})
{
    auto z = std::make_unique<twZoomObject>(MPunktXY(size.width(), size.height()), MPunktXY(1000, 1000));
    MStretchParams sp = z->StretchParams();
    sp.TransformMatrix = m;
    sp.Offset = offset;
    z->setStretchParams(sp);
    return z;
}

// Raster pixel (x, y), world y up, converted point by point: the zoom
// object's world-to-picture conversion into p, then the nearest picture
// pixel.
bool referencePixel(twZoomObject &zoom, const MPunkt &minP, double resX, double resY, int x, int y,
    const QSize &picture, int &px, int &py, MPunkt &p)
{
    p = MPunktXYZ(resX * x + minP.x, resY * y + minP.y, 0);
    return zoom.global2zoom(p) && RectificationSourcePixel(p, picture.width(), picture.height(), px, py);
}

bool referencePixel(twZoomObject &zoom, const MPunkt &minP, double resX, double resY, int x, int y,
    const QSize &picture, int &px, int &py)
{
    MPunkt p;
    return referencePixel(zoom, minP, resX, resY, x, y, picture, px, py, p);
}

Matrix matrix(std::initializer_list<std::pair<std::pair<int, int>, double>> entries)
{
    Matrix m {};
    for (const auto &e : entries)
        m[std::size_t(e.first.first)][std::size_t(e.first.second)] = e.second;
    return m;
}

} // namespace

TEST(RectificationSampler, PicksThePixelsThatTheZoomObjectsConversionPicksEverywhere)
{
    struct Case
    {
        const char *name;
        Matrix m;
        MPunkt offset;
        MPunkt minP;
        double resX, resY;
        bool vanishingLine; // some raster pixels lie on or beyond it
    };
    const Case cases[] = {
        // Halves of a pixel everywhere: every rounding is a tie.
        {"no transform", Matrix {}, {}, MPunktXY(-5.5, -4.5), 0.5, 0.5, false},
        {"affine, offset",
            matrix(
                {{{0, 0}, 0.5}, {{0, 1}, 0.25}, {{0, 2}, 3}, {{1, 0}, -0.125}, {{1, 1}, 0.75}, {{1, 2}, 2}}),
            MPunktXY(2, -3), MPunktXY(-20, -10), 0.5, 0.25, false},
        // The denominator is exactly 0 at world x -64.
        {"perspective through the vanishing line", matrix({{{0, 0}, 1}, {{1, 1}, 1}, {{2, 0}, 1.0 / 64}}), {},
            MPunktXY(-80, -10), 1, 0.5, true},
        {"perspective, flipped raster",
            matrix({{{0, 0}, 1.1}, {{0, 1}, 0.2}, {{0, 2}, 15}, {{1, 0}, 0.05}, {{1, 1}, 0.9}, {{1, 2}, 10},
                {{2, 0}, 0.0007}, {{2, 1}, -0.0011}}),
            MPunktXY(1.5, 3), MPunktXY(-20, 30), 0.37, -0.41, false},
        // Only the last entry set: a transform, with every x at 0.
        {"zero first entry", matrix({{{1, 1}, 1}, {{2, 2}, 1}}), {}, MPunktXY(-3, -3), 0.5, 0.5, false},
    };
    const QSize size(40, 30);
    const QImage picture = noise(size.width(), size.height());
    const int W = 120, H = 100;
    const std::uint8_t fill[3] = {1, 2, 3};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto zoom = fixedZoom(size, c.m, c.offset);
        const twRectificationSampler sampler(*zoom, c.minP, c.resX, c.resY, picture);
        int inside = 0, edge = 0, outside = 0, failed = 0;
        std::vector<std::uint8_t> row(3 * W);
        for (int y = 0; y < H; ++y) {
            const twRectificationSampler::Row r = sampler.row(y);
            sampler.fillRow(y, 0, W - 1, fill, row.data());
            for (int x = 0; x < W; ++x) {
                int ex = -1, ey = -1, gx = -1, gy = -1;
                MPunkt converted, point;
                const bool expected
                    = referencePixel(*zoom, c.minP, c.resX, c.resY, x, y, size, ex, ey, converted);
                const bool convertible = zoom->LastError == MFehler::errNone;
                failed += convertible ? 0 : 1;
                // Bit for bit, so that no rounding can differ.
                ASSERT_EQ(sampler.picturePoint(r, x, point), convertible) << x << "," << y;
                if (convertible) {
                    ASSERT_EQ(std::memcmp(&point.x, &converted.x, sizeof(double)), 0) << x << "," << y;
                    ASSERT_EQ(std::memcmp(&point.y, &converted.y, sizeof(double)), 0) << x << "," << y;
                }
                ASSERT_EQ(sampler.pixel(r, x, gx, gy), expected) << x << "," << y;
                const std::uint8_t *want = fill;
                if (expected) {
                    ASSERT_EQ(gx, ex) << x << "," << y;
                    ASSERT_EQ(gy, ey) << x << "," << y;
                    want = picture.constScanLine(ey) + 3 * ex;
                    ++inside;
                    edge += (ex == 0 || ey == 0 || ex == size.width() - 1 || ey == size.height() - 1) ? 1 : 0;
                } else {
                    ++outside;
                }
                ASSERT_TRUE(std::equal(want, want + 3, row.data() + 3 * x)) << x << "," << y;
            }
        }
        EXPECT_GT(inside, 100);
        EXPECT_GT(edge, 10);
        EXPECT_GT(outside, 100);
        EXPECT_EQ(failed > 0, c.vanishingLine);
    }
}

TEST_F(Rectification, EveryPixelAndTheFileAreThoseOfTheConversionPointByPoint)
{
    struct Case
    {
        const char *name;
        Matrix m;
        bool bySize; // else 1.3 pixels per centimetre
        std::uint8_t antiAlias;
        bool transparentLeftColumn;
    };
    const Matrix perspective = matrix({{{0, 0}, 1.0}, {{0, 1}, 0.08}, {{0, 2}, 3}, {{1, 0}, 0.02},
        {{1, 1}, 0.95}, {{1, 2}, 2}, {{2, 0}, 0.0002}, {{2, 1}, 0.0003}});
    const Matrix strong = matrix({{{0, 0}, 1.1}, {{0, 1}, 0.2}, {{0, 2}, 15}, {{1, 0}, 0.05}, {{1, 1}, 0.9},
        {{1, 2}, 10}, {{2, 0}, 0.0007}, {{2, 1}, 0.0011}});
    const Case cases[] = {
        {"perspective by size", perspective, true, 0, false},
        {"strong perspective by resolution", strong, false, 0, false},
        {"perspective, anti-aliased", perspective, false, 2, false},
        {"no transform, transparent left column", Matrix {}, true, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage picture = noise(150, 100);
        if (c.transparentLeftColumn)
            for (int y = 0; y < picture.height(); ++y)
                picture.setPixelColor(0, y, kTransparentColour);
        show(picture, &c.m);
        twEqualizationObject eq(&surface, zoom.get(), project);
        MvxEntzerrungsInfo i = info(QStringLiteral("new.bmp"), 1.3);
        i.AntiAliazeLevel = c.antiAlias;
        if (c.bySize) {
            i.EntzerrrungsKonfiguration.useSize = true;
            i.EntzerrrungsKonfiguration.useResolution = false;
            i.EntzerrrungsKonfiguration.DimensionX = 150;
            i.EntzerrrungsKonfiguration.DimensionY = 100;
        }
        ASSERT_TRUE(eq.Execute(i));

        // The raster as it was filled column by column, a conversion per point.
        const MEntzerrrungsKonfiguration &k = project.EntzerrrungsKonfiguration;
        const int W = int(std::lround(k.DimensionX)), H = int(std::lround(k.DimensionY));
        auto pointwise = fixedZoom(picture.size(), c.m);
        QImage expected(W, H, QImage::Format_BGR888);
        for (int x = 0; x < W; ++x)
            for (int y = 0; y < H; ++y) {
                int px = 0, py = 0;
                const bool in = referencePixel(
                    *pointwise, project.minP, k.ResolutionX, k.ResolutionY, x, y, picture.size(), px, py);
                expected.setPixelColor(x, H - 1 - y, in ? picture.pixelColor(px, py) : kTransparentColour);
            }
        if (c.antiAlias) {
            const MAAFilterKernel &kern = kAAFilterKernels[c.antiAlias - 1];
            expected = imageview::Filter3x3(expected, kern.other, kern.centre, kern.divisor);
        }
        // Where the cut border lies: the raster's top left corner.
        const MPunkt topLeft
            = eq.RectifiedPixel(MPunktXY(project.minP.x, project.minP.y + k.ResolutionY * (H - 1)));
        const int left = -int(std::lround(topLeft.x)), top = -int(std::lround(topLeft.y));
        const QImage shown = surface.picture().convertToFormat(QImage::Format_BGR888);
        EXPECT_EQ(left, c.transparentLeftColumn ? 1 : 0);
        ASSERT_GE(shown.width(), W - 2);
        ASSERT_GE(shown.height(), H - 2);
        expected
            = expected.copy(left, top, shown.width(), shown.height()).convertToFormat(QImage::Format_BGR888);
        EXPECT_EQ(shown, expected);

        const QString reference = dir.filePath(QStringLiteral("reference.bmp"));
        ASSERT_TRUE(imageview::SavePictureByExtension(expected, reference, 100));
        QFile a(dir.filePath(QStringLiteral("new.bmp"))), b(reference);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        EXPECT_TRUE(a.readAll() == b.readAll());
    }
}
