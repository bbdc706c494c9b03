// Switching between the pictures of a project in the running Ovista
// program: the surface shows the elements of the shown picture only. The
// calibrated photo's help lines run across the whole surface, so any left
// behind on another picture's surface shows at once.

#include "helpers/OvistaFixture.h"

#include <QTabBar>

namespace {

using PictureSwitch = OvistaProgramTest;

// Near-black pixels of the surface: the calibration's help lines and the
// drawn elements. The generated photos have none (grey background, white
// wall, dark grey grid lines blended into white).
int blackPixels(const QImage &shot)
{
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            n += c.red() < 25 && c.green() < 25 && c.blue() < 25;
        }
    return n;
}

TEST_F(PictureSwitch, OnlyTheShownPictureKeepsItsHelpLinesAndElementsOnTheSurface)
{
    const WallPhoto photo = WallPhoto::perspective();
    startOn(photo);
    calibrateByTwoValues(photo, QStringLiteral("400"), QStringLiteral("300"));
    drawLineAndPolygon(photo);
    const auto shot = [this] {
        QApplication::processEvents();
        return surface()->grab().toImage();
    };
    const int onWand = blackPixels(shot());
    ASSERT_GT(onWand, 2000) << "the calibrated photo shows its help lines";

    clickStep(0);
    press("TabPlusSB");
    dialogs->texts = {writePhoto(WallPhoto::frontal(), QStringLiteral("giebel.jpg"))};
    press("BildOeffnenSB");
    QTabBar *tabs = mainForm()->PicturesPageControl;
    ASSERT_EQ(tabs->count(), 2);
    ASSERT_EQ(tabs->currentIndex(), 1);
    ASSERT_EQ(tabs->tabText(1), QStringLiteral("giebel"));
    EXPECT_EQ(blackPixels(shot()), 0) << "nothing of the first picture on the second one";
    SaveTestShot(*window(), QStringLiteral("pictureswitch_giebel"));

    // Back by a click on the first tab, and forth again.
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(0).center());
    QApplication::processEvents();
    ASSERT_EQ(project()->RoomNr(), 0);
    fitPhoto();
    EXPECT_EQ(blackPixels(shot()), onWand) << "the first picture's lines and elements are back as they were";
    SaveTestShot(*window(), QStringLiteral("pictureswitch_wand"));
    expectMeasures(400, 12, "back on the first picture");

    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
    QApplication::processEvents();
    ASSERT_EQ(project()->RoomNr(), 1);
    EXPECT_EQ(blackPixels(shot()), 0) << "the second picture again";
}

} // namespace
