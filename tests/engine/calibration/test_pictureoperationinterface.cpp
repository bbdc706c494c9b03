#include "engine/calibration/PictureOperationInterface.h"

#include "common/files/TempFilenameHandler.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/files/Settings.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(PictureOperationInterface, ConstraintsByKAndTheRectangularChoice)
{
    struct Case
    {
        const char *name;
        double k;
        bool rectangular;
        bool valid;
    };
    const Case cases[] = {
        {"k = 0", 0.0, false, true},
        {"barrel, corners widen", 2e-5, false, true},
        {"barrel, rectangular", 2e-5, true, true},
        {"pincushion", -2e-5, false, true},
        {"impossible k", 5.0, false, false},
    };
    const int w = 100, h = 80;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        twvxPictureOperationInterface ops;
        ops.hooks.rectangularChoice = [&] { return c.rectangular; };
        EXPECT_EQ(ops.CalculateNewConstraints(c.k, w, h), c.valid);
        const MLenscorrectionInfo &r = ops.LensCorrectionInfo;
        EXPECT_DOUBLE_EQ(r.BM.x, 49.5);
        EXPECT_DOUBLE_EQ(r.BM.y, 39.5);
        EXPECT_EQ(r.Inputmaxx, w);
        EXPECT_EQ(r.Inputmaxy, h);
        EXPECT_EQ(r.doRectangularLensCorrection, c.rectangular);
        EXPECT_DOUBLE_EQ(r.DimensionX, r.stopx - r.startx);
        EXPECT_DOUBLE_EQ(r.DimensionY, r.stopy - r.starty);
        EXPECT_EQ(r.dx, r.startx);
        EXPECT_EQ(r.dy, r.starty);
        EXPECT_EQ(r.cxmin, r.startx);
        EXPECT_EQ(r.cymax, r.stopy);
        if (c.k == 0) {
            EXPECT_EQ(r.startx, 0);
            EXPECT_EQ(r.stopx, w - 1);
            EXPECT_EQ(r.starty, 0);
            EXPECT_EQ(r.stopy, h - 1);
        } else if (!c.valid) {
            // The input widened by a fifth on each side.
            EXPECT_EQ(r.startx, -20);
            EXPECT_EQ(r.stopx, 120);
            EXPECT_EQ(r.starty, -16);
            EXPECT_EQ(r.stopy, 96);
        } else if (c.k > 0) {
            EXPECT_LT(r.startx, 0);
            EXPECT_GT(r.stopx, w - 1);
        } else {
            EXPECT_GT(r.startx, 0);
            EXPECT_LT(r.stopx, w - 1);
        }
    }
    // The corners take no part in the rectangular region: it is smaller.
    twvxPictureOperationInterface wide, rect;
    rect.hooks.rectangularChoice = [] { return true; };
    wide.CalculateNewConstraints(2e-5, w, h);
    rect.CalculateNewConstraints(2e-5, w, h);
    EXPECT_LT(rect.LensCorrectionInfo.DimensionX, wide.LensCorrectionInfo.DimensionX);
    EXPECT_LT(rect.LensCorrectionInfo.DimensionY, wide.LensCorrectionInfo.DimensionY);
}

TEST(PictureOperationInterface, ComputeKSubtractsCrosswise)
{
    struct Case
    {
        MPunkt p1, p2, bm;
        double k;
    };
    const Case cases[] = {
        {MPunktXY(20, 10), MPunktXY(80, 70), MPunktXY(40, 50), 1.0 / 900},
        {MPunktXY(20, 10), MPunktXY(80, 70), MPunktXY(40, 40), 1.0 / 800},
        {MPunktXY(0, 0), MPunktXY(10, 10), MPunktXY(5, 5), 0.04},
        {MPunktXY(0, 0), MPunktXY(10, 10), MPunktXY(5, 10), 10.0}, // v = 0
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(twvxPictureOperationInterface::ComputeK(c.p1, c.p2, c.bm, MPunktXY(1e6, 1e6)), c.k);
}

TEST(PictureOperationInterface, ArcHeightsFollowTheirSignAndTheRangeEndsAtTheLastValidHeight)
{
    const int w = 120, h = 90;
    twvxPictureOperationInterface ops;
    EXPECT_TRUE(ops.calc_K(0.5, w, h, false));
    const double up = ops.LensCorrectionInfo.k;
    EXPECT_TRUE(ops.calc_K(-0.5, w, h, false));
    const double down = ops.LensCorrectionInfo.k;
    EXPECT_GT(up, 0);
    EXPECT_LT(down, 0);
    // The reduced size comes from the settings.
    ops.hooks.objectiveCorrPictureSize = [] { return 60; };
    ops.LensCorrectionInfo.Outputwrapperwidth = 60;
    ops.LensCorrectionInfo.Outputwrapperheight = 45;
    ops.calc_K(0.5, w, h, true);
    EXPECT_NE(ops.LensCorrectionInfo.k, up);

    twvxPictureOperationInterface range;
    range.calculateMinMaxStep(w, h, false);
    const double maxK = range.max_k(), minK = range.min_k();
    EXPECT_GT(maxK, 0);
    EXPECT_LT(minK, 0);
    // The record holds the last, failed test.
    EXPECT_FALSE(range.calc_K(maxK + 0.001, w, h, false));
    EXPECT_TRUE(range.calc_K(maxK, w, h, false));
    EXPECT_TRUE(range.calc_K(minK, w, h, false));
    EXPECT_FALSE(range.calc_K(minK - 0.001, w, h, false));
}

class LensCorrectionCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateTempFilenameHandler();
        ASSERT_TRUE(dir.isValid());
        picture = dir.filePath(QStringLiteral("room.tif"));
        QImage img(30, 20, QImage::Format_BGR888);
        img.fill(Qt::darkCyan);
        ASSERT_TRUE(img.save(picture, "TIFF"));
        ops.hooks.pictureFile = [this] { return picture; };
        ops.hooks.saveCurvatureForUndo = [this](const QString &undo, const QString &redo) {
            undoSteps.append({undo, redo});
        };
        ops.hooks.reloadPicture = [this](const QString &file) { reloaded.append(file); };
        ops.hooks.pictureFinished = [this](const QString &copy, const QString &) { finished.append(copy); };
        // A stand-in for the controller: writes the working file by its extension.
        ops.hooks.calcCurvature
            = [this](const QString &working, const CommonStructs::MPunktArray &, bool, bool, bool) {
                  workingFiles.append(working);
                  QImage corrected(28, 18, QImage::Format_BGR888);
                  corrected.fill(Qt::red);
                  return curvatureSucceeds && corrected.save(working);
              };
    }
    void TearDown() override { FreeTempFilenameHandler(); }

    QTemporaryDir dir;
    QString picture;
    twvxPictureOperationInterface ops;
    bool curvatureSucceeds = true;
    QStringList workingFiles, reloaded, finished;
    QList<QPair<QString, QString>> undoSteps;
};

TEST_F(LensCorrectionCommand, TifGoesThroughBmpIntoNumberedTiffCopiesWithUndoSteps)
{
    ASSERT_TRUE(ops.LensCorrection_Picture(false, {}));
    ASSERT_TRUE(ops.LensCorrection_Picture(false, {}));
    ASSERT_EQ(workingFiles.size(), 2);
    for (const QString &w : workingFiles) {
        EXPECT_TRUE(w.endsWith(QStringLiteral("room.bmp"))) << w.toStdString();
        EXPECT_TRUE(w.startsWith(GetTempFilenameHandler()->area()));
    }
    const QString first = dir.filePath(QStringLiteral("room_ok.tif"));
    const QString second = dir.filePath(QStringLiteral("room_ok(2).tif"));
    ASSERT_EQ(undoSteps.size(), 2);
    EXPECT_EQ(undoSteps[0], qMakePair(picture, first));
    EXPECT_EQ(undoSteps[1], qMakePair(picture, second));
    for (const QString &copy : {first, second}) {
        QImageReader reader(copy);
        EXPECT_EQ(reader.format(), "tiff");
        EXPECT_EQ(reader.read().pixelColor(3, 3), QColor(Qt::red));
    }
    EXPECT_TRUE(reloaded.isEmpty());
    EXPECT_TRUE(finished.isEmpty());
}

TEST_F(LensCorrectionCommand, ThreePointFormOverwritesItsCopyAndTellsTheActionClass)
{
    ASSERT_TRUE(ops.LensCorrection_Picture({}, false));
    ASSERT_TRUE(ops.LensCorrection_Picture({}, true));
    const QString copy = dir.filePath(QStringLiteral("room_ok.tif"));
    EXPECT_EQ(finished, (QStringList {copy, copy}));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("room_ok(2).tif"))));
}

TEST_F(LensCorrectionCommand, AFailedCorrectionReloadsThePictureAndRecordsNoUndo)
{
    curvatureSucceeds = false;
    EXPECT_FALSE(ops.LensCorrection_Picture(true, {}));
    EXPECT_EQ(reloaded, QStringList {picture});
    EXPECT_TRUE(undoSteps.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("room_ok.tif"))));
}

TEST(PictureOperationInterface, OkNamesKeepTheExtensionAndCountFromTwo)
{
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("photo.JPG"));
    EXPECT_EQ(twvxPictureOperationInterface::create_LensCorrection_Picture(original, false),
        dir.filePath(QStringLiteral("photo_ok.JPG")));
    QFile(dir.filePath(QStringLiteral("photo_ok.JPG"))).open(QIODevice::WriteOnly);
    QFile(dir.filePath(QStringLiteral("photo_ok(2).JPG"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(twvxPictureOperationInterface::create_LensCorrection_Picture(original, false),
        dir.filePath(QStringLiteral("photo_ok(3).JPG")));
    EXPECT_EQ(twvxPictureOperationInterface::create_LensCorrection_Picture(original, true),
        dir.filePath(QStringLiteral("photo_ok.JPG")));
}

// The picture's saturation buttons: the shown picture takes the settings'
// alpha value, its colours stay, and back at 100 % it is opaque again.
TEST(PictureOperationInterface, TheAlphaValueReachesTheShownPicture)
{
    CreateSettings();
    twProjectManagementClass *project = CreateProjectManagement();
    project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(40, 30), MPunktXY(40, 30)));
    TImageEnVect box;
    QImage shown(40, 30, QImage::Format_BGR888);
    shown.fill(QColor(200, 100, 50));
    box.setPicture(shown);
    project->setPaintBox(&box);
    twActionClass actions;

    struct Case
    {
        int percent;
        int alpha;
    } cases[] = {{66, 168}, {33, 84}, {100, 255}};
    for (const Case &c : cases) {
        actions.SetAlphaVal(c.percent);
        const QColor pixel = box.picture().pixelColor(5, 5);
        EXPECT_EQ(pixel.alpha(), c.alpha) << c.percent;
        EXPECT_EQ(pixel.rgb() & 0xFFFFFF, QColor(200, 100, 50).rgb() & 0xFFFFFF) << c.percent;
    }
    EXPECT_EQ(box.Background, 0x808080u) << "only the corrections change the background";
    twvxPictureOperationInterface::SetAlphaChannel(false, true);
    EXPECT_EQ(box.Background, 14933984u);
    project->setPaintBox(nullptr);
    FreeProjectManagement();
    FreeSettings();
}
