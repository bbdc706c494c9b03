#include "engine/elements/BitmapObject.h"

#include "../view/helpers/DrawFixture.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using CommonStructs::MStatus;

namespace {

constexpr double kPi = std::numbers::pi;

void expectPoint(const MPunkt &p, double x, double y, const char *what = "")
{
    EXPECT_NEAR(p.x, x, 1e-9) << what;
    EXPECT_NEAR(p.y, y, 1e-9) << what;
}

// A template picture of 30 x 20 pixels: left half red, right half blue, and
// a white bar along its top row.
QImage templatePicture()
{
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QPainter painter(&picture);
    painter.fillRect(15, 0, 15, 20, Qt::blue);
    painter.fillRect(0, 0, 30, 2, Qt::white);
    return picture;
}

class BitmapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("template.png"));
        ASSERT_TRUE(templatePicture().save(file));
    }
    void placed(twBitmapObject &b, double x, double y) { b.Move(MPunktXY(x, y), true, MPunktNull, 0); }
    static QRgb at(const QImage &image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

    QTemporaryDir dir;
    QString file;
    DrawFixture f;
    ScriptedPromptGuard prompt;
};

TEST_F(BitmapTest, ANewPictureLiesAtTheOriginAndShowsUntilInvisible)
{
    twBitmapObject bitmap(file, true, &f.facade);
    expectPoint(bitmap.bitmap().P, 0, 0);
    EXPECT_EQ(bitmap.bitmap().P.z, 0);
    EXPECT_EQ(bitmap.bitmap().Steuerung.Layer, 4);
    EXPECT_EQ(bitmap.bitmap().Steuerung.Prioritaet, CommonStructs::MPrioritaet::prioRaster);
    EXPECT_TRUE(bitmap.bitmap().zoomMaxAfterLoading);
    EXPECT_EQ(bitmap.Description(), QStringLiteral("bitmap"));
    EXPECT_EQ(bitmap.drawIndex(), -1) << "nothing shown before the first update";
    EXPECT_TRUE(bitmap.picture().isNull());

    bitmap.UpdateDrawObject(false);
    ASSERT_NE(bitmap.drawIndex(), -1);
    EXPECT_EQ(f.surface.picture().width(), 30) << "the surface shows the file";

    CommonStructs::MStatusInfo state;
    state.Status = MStatus::MSTinvisible;
    bitmap.SetState(state);
    EXPECT_EQ(bitmap.drawIndex(), -1);
    state.Status = MStatus::MSTnone;
    bitmap.SetState(state);
    EXPECT_NE(bitmap.drawIndex(), -1);
}

TEST_F(BitmapTest, RotationGivesTheBoxOfTheTurnedCorners)
{
    twBitmapObject bitmap(file, false, &f.facade);
    placed(bitmap, 10, 50);
    bitmap.Rotate(MPunktXY(123, -45), 0, true);
    EXPECT_EQ(bitmap.picture().size(), QSize(30, 20));
    expectPoint(bitmap.bitmap().P, 10, 30, "the box's smaller corner");

    twBitmapObject turned(file, false, &f.facade);
    placed(turned, 10, 50);
    turned.Rotate(MPunktNull, kPi / 2, true);
    const QImage &picture = turned.picture();
    ASSERT_EQ(picture.size(), QSize(20, 30)) << "width and height swap";
    expectPoint(turned.bitmap().P, 30, -40);
    // The old top row runs down the left column; its right (blue) end is at
    // the top.
    EXPECT_EQ(at(picture, 0, 2), 0xFFFFFFu);
    EXPECT_EQ(at(picture, 10, 5) & 0xFF, 0xFFu) << "blue near the top";
    EXPECT_EQ(at(picture, 10, 25) & 0xFF0000, 0xFF0000u) << "red near the bottom";
}

TEST_F(BitmapTest, ScalingHalvesThePictureTowardsTheBase)
{
    twBitmapObject bitmap(file, false, &f.facade);
    placed(bitmap, 10, 50);
    bitmap.Scale(MPunktXY(0, 10), 0.5, true);
    EXPECT_EQ(bitmap.picture().size(), QSize(15, 10));
    expectPoint(bitmap.bitmap().P, 5, 30);
    // No pixels left: the element stays as it was.
    bitmap.Scale(MPunktNull, 0.01, true);
    EXPECT_EQ(bitmap.picture().size(), QSize(15, 10));
    expectPoint(bitmap.bitmap().P, 5, 30);
}

TEST_F(BitmapTest, MirroringOnAHorizontalLineFlipsThePicture)
{
    twBitmapObject bitmap(file, false, &f.facade);
    placed(bitmap, 10, 50);
    bitmap.Mirror(MPunktNull, MPunktXY(1, 0), true);
    const QImage &picture = bitmap.picture();
    ASSERT_EQ(picture.size(), QSize(30, 20));
    // P.y + H mirrored to -70, then the box of the turn by 0 about it.
    expectPoint(bitmap.bitmap().P, 10, -90);
    EXPECT_EQ(at(picture, 5, 19), 0xFFFFFFu) << "the top bar now at the bottom";
    EXPECT_EQ(at(picture, 5, 5), 0xFF0000u);
}

TEST_F(BitmapTest, TransformationsReadThePictureFirstAndKeepAnUnreadableOne)
{
    twBitmapObject bitmap(file, false, &f.facade);
    bitmap.Rotate(MPunktNull, kPi, true);
    EXPECT_EQ(bitmap.picture().size(), QSize(30, 20)) << "read from the file, then turned";

    twBitmapObject missing(dir.filePath(QStringLiteral("none.png")), false, &f.facade);
    placed(missing, 10, 50);
    missing.Rotate(MPunktNull, kPi / 2, true);
    missing.Scale(MPunktNull, 2, true);
    missing.Mirror(MPunktNull, MPunktXY(1, 0), true);
    EXPECT_TRUE(missing.picture().isNull());
    expectPoint(missing.bitmap().P, 10, 50, "unchanged");
    // Showing it told the user once that the picture cannot be read.
    EXPECT_EQ(
        prompt->messages(), QStringList {QStringLiteral("Das Format dieses Bildes wird nicht unterstützt.")});
}

TEST_F(BitmapTest, ADuplicateShowsItsOwnPicture)
{
    auto original = std::make_unique<twBitmapObject>(file, false, &f.facade);
    placed(*original, 10, 50);
    original->UpdateDrawObject(false);
    std::unique_ptr<twBase> made = original->Duplicate();
    auto *copy = dynamic_cast<twBitmapObject *>(made.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->drawIndex(), -1);
    EXPECT_EQ(copy->path(), file);
    expectPoint(copy->bitmap().P, 10, 50);
    copy->UpdateDrawObject(false);
    ASSERT_NE(copy->drawIndex(), -1);
    EXPECT_NE(copy->drawIndex(), original->drawIndex());
    const int copied = copy->drawIndex();
    original.reset();
    EXPECT_NE(f.draw().item(copied), nullptr) << "the copy's picture stays";
}

TEST_F(BitmapTest, ShotOfATurnedTemplatePicture)
{
    twBitmapObject bitmap(file, false, &f.facade);
    placed(bitmap, 0, 20);
    bitmap.Scale(MPunktNull, 6, true);
    bitmap.Rotate(MPunktNull, kPi / 6, true);
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *before = new QLabel(&window);
    before->setPixmap(QPixmap::fromImage(templatePicture().scaled(180, 120)));
    auto *after = new QLabel(&window);
    after->setPixmap(QPixmap::fromImage(bitmap.picture()));
    layout->addWidget(before);
    layout->addWidget(after);
    EXPECT_GT(bitmap.picture().width(), 180);
    EXPECT_TRUE(SaveTestShot(window, QStringLiteral("bitmap_template_turned")));
}

} // namespace
