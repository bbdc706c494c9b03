#include "engine/calibration/PictureOperationHooks.h"

#include "common/files/TempFilenameHandler.h"
#include "engine/calibration/PictureOperationInterface.h"
#include "engine/model/helpers/ElementKinds.h"
#include "engine/view/ImageEnVect.h"
#include "support/ScriptedPrompt.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Op = MOperation;
using Kind = TestKind<twTransformableElement>;

class PictureHooks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto scripted = std::make_unique<MScriptedPrompt>();
        asked = scripted.get();
        previousPrompt = setPrompt(std::move(scripted));
    }
    void TearDown() override { setPrompt(std::move(previousPrompt)); }

    MScriptedPrompt *asked = nullptr;
    std::unique_ptr<MPrompt> previousPrompt;
};

QImage noise(int w, int h)
{
    QImage img(w, h, QImage::Format_BGR888);
    std::uint32_t s = 5;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1103515245u + 12345u;
            img.setPixelColor(x, y, QColor(int(s >> 24), int((s >> 16) & 255), 40));
        }
    return img;
}

} // namespace

TEST_F(PictureHooks, RotationsAndFlipsMoveTheDrawingByTheTableAndTheirInversesBringItBack)
{
    ElementEngine engine;
    vxZeichenObjekt_InteractionClass draw;
    Kind element {&draw};
    // An 800 x 600 picture that turns after its drawing, as the list does it.
    twZoomObject *zoom = engine.project.ZoomObj();
    auto size = std::make_shared<MPunkt>(MPunktXY(800, 600));
    struct Size final : twPictureSizeProvider
    {
        std::shared_ptr<MPunkt> size;
        MPunkt BildMax() const override { return *size; }
    };
    auto provider = std::make_unique<Size>();
    provider->size = size;
    zoom->setPictureSizeProvider(std::move(provider));
    auto turn = [&](Op op) {
        if (op == Op::opRotLeft || op == Op::opRotRight)
            *size = MPunktXY(size->y, size->x);
    };
    const MPunkt p = MPunktXY(100, 50);
    struct Case
    {
        Op op;
        MPunkt moved;
    };
    const double W = 800, H = 600;
    const Case cases[] = {
        {Op::opRotLeft, MPunktXY(H - 50, 100)}, // the turned picture is 600 wide
        {Op::opRotRight, MPunktXY(50, W - 100)},
        {Op::opRotFull, MPunktXY(W - 100, H - 50)},
        {Op::opFlipX, MPunktXY(W - 100, 50)},
        {Op::opFlipY, MPunktXY(100, H - 50)},
        {Op::opInvert, p},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.op));
        element.setPoints({p});
        twPictureCorrectionHooks::DoPictureOperation(c.op, true, false, zoom, &element);
        turn(c.op);
        const MPunkt moved = element.getPoints().at(0);
        EXPECT_NEAR(moved.x, c.moved.x, 1e-9);
        EXPECT_NEAR(moved.y, c.moved.y, 1e-9);
        twPictureCorrectionHooks::DoPictureInversOperation(c.op, true, false, zoom, &element);
        turn(c.op);
        EXPECT_NEAR(element.getPoints().at(0).x, p.x, 1e-9);
        EXPECT_NEAR(element.getPoints().at(0).y, p.y, 1e-9);
    }
    // Without ToMain the elements stay.
    element.setPoints({p});
    twPictureCorrectionHooks::DoPictureOperation(Op::opRotLeft, false, false, zoom, &element);
    EXPECT_EQ(element.getPoints().at(0).x, p.x);
}

TEST_F(PictureHooks, StretchBitmapNeedsExactlyFourHelpLines)
{
    twZoomObject zoom(MPunktXY(800, 600), MPunktXY(2000, 1500));
    zoom.setPictureSizeProvider(std::make_unique<twFixedPictureSize>(MPunktXY(800, 600)));
    const std::vector<MPunkt> corners {
        MPunktXY(100, 500), MPunktXY(700, 480), MPunktXY(650, 100), MPunktXY(120, 90)};
    int uncalc = 0, recalc = 0;
    twPictureCorrectionHooks::StretchLines lines;
    lines.xAxis = {corners[0], corners[1]};
    lines.yAxis = {corners[0], corners[3]};
    lines.pictureHeight = 600;
    lines.uncalcStretch = [&] { ++uncalc; };
    lines.recalcStretch = [&] { ++recalc; };
    for (std::size_t n : {3u, 5u}) {
        lines.helpLines.assign(corners.begin(), corners.end());
        lines.helpLines.resize(n, MPunktXY(1, 1));
        EXPECT_FALSE(twPictureCorrectionHooks::StretchBitmap(400, 300, zoom, lines));
        EXPECT_FALSE(zoom.IsStretchApplied());
    }
    lines.helpLines = corners;
    lines.xAxis.clear();
    EXPECT_FALSE(twPictureCorrectionHooks::StretchBitmap(400, 300, zoom, lines));
    EXPECT_EQ(uncalc, 0);
    lines.xAxis = {corners[0], corners[1]};
    EXPECT_TRUE(twPictureCorrectionHooks::StretchBitmap(400, 300, zoom, lines));
    EXPECT_EQ(uncalc, 1);
    EXPECT_EQ(recalc, 1);
    EXPECT_TRUE(zoom.IsStretchApplied());
    EXPECT_EQ(zoom.currentStretchParams().KalibName, QStringLiteral("Kalibrierung"));
    EXPECT_DOUBLE_EQ(zoom.currentStretchParams().OBreite, 400);
}

TEST_F(PictureHooks, ArcsThatAreNotRegularAreRefusedWithTheirMessage)
{
    TImageEnVect surface;
    surface.setPicture(noise(60, 40));
    twvxPictureOperationInterface ops;
    const CommonStructs::MPunktArray arc {MPunktXY(5, 10), MPunktXY(55, 10), MPunktXY(30, 14)};
    struct Case
    {
        MBogenFehler found;
        const char *second;
    };
    const Case cases[] = {{MBogenFehler::bogZuFlach, "Die Krümmung ist zu klein."},
        {MBogenFehler::bogZuRund, "Die Krümmung ist zu groß."},
        {MBogenFehler::bogInnen, "Die Krümmung zeigt in die verkehrte Richtung."}};
    for (const Case &c : cases) {
        asked->asked.clear();
        EXPECT_FALSE(twPictureCorrectionHooks::CalcCurvature(
            &surface, ops, QStringLiteral("x.png"), arc, c.found, true, false, 0));
        ASSERT_EQ(asked->messages().size(), 1);
        EXPECT_EQ(
            asked->messages().front(), QStringLiteral("Ungültiger Bogen!\r\n") + QString::fromUtf8(c.second));
        EXPECT_EQ(asked->asked.front().icon, MPromptIcon::Error);
    }
}

TEST_F(PictureHooks, CurvatureIsCorrectedOnlyWhenSavedAndNeverFromCollinearPoints)
{
    QTemporaryDir dir;
    const QImage picture = noise(90, 60);
    struct Case
    {
        const char *name;
        CommonStructs::MPunktArray points;
        QString file;
        bool corrected;
    };
    const CommonStructs::MPunktArray bent {MPunktXY(10, 15), MPunktXY(80, 15), MPunktXY(45, 18)};
    const Case cases[] = {
        {"saved", bent, dir.filePath(QStringLiteral("ok.png")), true},
        {"save fails", bent, dir.filePath(QStringLiteral("no/such/folder/ok.png")), false},
        {"collinear", {MPunktXY(10, 15), MPunktXY(80, 15), MPunktXY(45, 15)},
            dir.filePath(QStringLiteral("c.png")), false},
        {"two points", {MPunktXY(10, 15), MPunktXY(80, 15)}, dir.filePath(QStringLiteral("t.png")), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TImageEnVect surface;
        surface.setPicture(picture);
        twvxPictureOperationInterface ops;
        const bool done = twPictureCorrectionHooks::CalcCurvature(
            &surface, ops, c.file, false, c.points, false, 0x00FFFFFFu);
        EXPECT_EQ(done, c.corrected);
        EXPECT_EQ(QFile::exists(c.file), c.corrected);
        if (!c.corrected)
            EXPECT_EQ(surface.picture().convertToFormat(QImage::Format_BGR888), picture);
        else
            EXPECT_NE(surface.picture().size(), picture.size());
    }
}

TEST_F(PictureHooks, ASimpleOperationIsAppliedRecordedAndSaved)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("room.png"));
    const QImage picture = noise(30, 20);
    ASSERT_TRUE(picture.save(file));
    TImageEnVect surface;
    surface.setPicture(picture);
    twImageOperations project;
    std::vector<Op> elementOps;
    project.links().doPictureOperation = [&](Op op, bool, bool) { elementOps.push_back(op); };
    int resets = 0;
    twvxPictureOperationInterface ops;
    ops.hooks.pictureFile = [&] { return file; };
    ops.hooks.projectOps = &project;
    ops.hooks.undoRedoReset = [&] { ++resets; };
    ASSERT_TRUE(ops.Execute(Op::opRotLeft, &surface));
    EXPECT_EQ(surface.picture().size(), QSize(20, 30));
    EXPECT_EQ(QImage(file).size(), QSize(20, 30));
    ASSERT_EQ(project.Operationen().size(), 1u);
    EXPECT_EQ(project.Operationen()[0].code, Op::opRotLeft);
    EXPECT_EQ(elementOps, std::vector<Op> {Op::opRotLeft});
    EXPECT_EQ(resets, 1);
    // Picture (0, 0) is now at the bottom left.
    EXPECT_EQ(surface.picture().pixelColor(0, 29), picture.pixelColor(0, 0));
}

TEST_F(PictureHooks, TheLensCorrectionCommandRunsTheCurvatureCorrectionIntoItsOkCopy)
{
    CreateTempFilenameHandler();
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("wall.png"));
    ASSERT_TRUE(noise(90, 60).save(picture));
    TImageEnVect surface;
    surface.setPicture(QImage(picture));
    twvxPictureOperationInterface ops;
    QList<QPair<QString, QString>> undo;
    ops.hooks.pictureFile = [&] { return picture; };
    ops.hooks.saveCurvatureForUndo = [&](const QString &a, const QString &b) { undo.append({a, b}); };
    ops.hooks.calcCurvature
        = [&](const QString &working, const CommonStructs::MPunktArray &points, bool, bool, bool negative) {
              return twPictureCorrectionHooks::CalcCurvature(
                  &surface, ops, working, false, points, negative, 0x00FFFFFFu);
          };
    const CommonStructs::MPunktArray bent {MPunktXY(10, 15), MPunktXY(80, 15), MPunktXY(45, 18)};
    ASSERT_TRUE(ops.LensCorrection_Picture(bent, false));
    const QString copy = dir.filePath(QStringLiteral("wall_ok.png"));
    ASSERT_EQ(undo.size(), 1);
    EXPECT_EQ(undo.front(), qMakePair(picture, copy));
    EXPECT_EQ(QImage(copy).convertToFormat(QImage::Format_BGR888),
        surface.picture().convertToFormat(QImage::Format_BGR888));
    EXPECT_NE(QImage(copy).size(), QImage(picture).size());
    FreeTempFilenameHandler();
}
