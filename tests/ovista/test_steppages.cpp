// The pages of the work steps in the running Ovista program: a previous/next
// button acts wherever the user clicks on what looks like the button, and
// the measuring plane's picture on the "Kalibrieren" page shows the four
// corners where a click picks them.

#include "engine/control/forms/PreviousNextButton.h"

#include "helpers/OvistaFixture.h"

#include <QRadioButton>

namespace {

using StepPages = OvistaProgramTest;

// A left press and release on the widget itself at the point.
void clickOn(QWidget *w, const QPoint &at)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
}

TEST_F(StepPages, APreviousNextButtonActsOnItsWholeFaceAndOnlyWhenEnabled)
{
    startOn(WallPhoto::perspective());
    // "Weiter" of steps 0 and 1 opens the next step; clicked at the middle,
    // at the inner button's edge and on the panel around it.
    const struct
    {
        int step;
        const char *button;
    } weiter[] = {{0, "ApplyPNB"}, {1, "ObjektivkorrweiterPNB"}};
    for (const auto &w : weiter) {
        clickStep(w.step);
        auto *button = window()->findChild<vx09PreviousNextButton *>(QString::fromLatin1(w.button));
        ASSERT_TRUE(button && button->isVisibleTo(window())) << w.button;
        const QRect face = button->rect();
        for (const QPoint &at : {face.center(), QPoint(1, 1), QPoint(face.right() - 1, face.bottom() - 1)}) {
            clickStep(w.step);
            QWidget *hit = button->childAt(at);
            clickOn(hit ? hit : button, hit ? hit->mapFrom(button, at) : at);
            EXPECT_EQ(mainForm()->HuellflaecheNavbar->SelectedNav(), w.step + 1)
                << w.button << " clicked at " << at.x() << "," << at.y();
            // The panel itself takes a click that misses the inner button.
            clickStep(w.step);
            clickOn(button, at);
            EXPECT_EQ(mainForm()->HuellflaecheNavbar->SelectedNav(), w.step + 1)
                << w.button << " panel clicked at " << at.x() << "," << at.y();
        }
    }
    // "Weiter" of the calibration is off until a calibration exists: a
    // click anywhere on it does nothing.
    clickStep(2);
    auto *off = window()->findChild<vx09PreviousNextButton *>(QStringLiteral("KalibrierenweiterPNB"));
    ASSERT_TRUE(off);
    ASSERT_FALSE(off->isEnabled());
    EXPECT_EQ(off->shownCaptionColor(), QColor(0xC0, 0xC0, 0xC0)) << "it looks disabled";
    clickOn(off, off->rect().center());
    clickOn(off, QPoint(1, 1));
    EXPECT_EQ(mainForm()->HuellflaecheNavbar->SelectedNav(), 2);
    SaveTestShot(*window(), QStringLiteral("steppages_calibration"));
}

TEST_F(StepPages, TheMeasuringPlaneShowsItsCornersWhereAClickPicksThem)
{
    startOn(WallPhoto::perspective());
    clickStep(2);
    auto *hg = window()->findChild<QLabel *>(QStringLiteral("HG"));
    ASSERT_TRUE(hg && hg->isVisibleTo(window()));
    ASSERT_TRUE(hg->isEnabled()) << "the corners can be picked in this step";
    const char *const names[] = {"OLCB", "ORCB", "ULCB", "URCB"};
    const auto cornerAt = [this, hg](const char *name) {
        auto *b = window()->findChild<QRadioButton *>(QString::fromLatin1(name));
        EXPECT_TRUE(b) << name;
        return b ? b->geometry().center() - hg->pos() : QPoint();
    };
    const auto colourAt = [hg](const QPoint &p) { return hg->grab().toImage().pixelColor(p); };
    const auto isRed = [](const QColor &c) { return c.red() > 150 && c.green() < 80 && c.blue() < 80; };
    const auto isMark = [](const QColor &c) { return c != QColor(Qt::white) && c.lightness() < 200; };

    // No corner chosen yet: four marks, none of them red.
    for (const char *name : names) {
        const QPoint at = cornerAt(name);
        const QColor ring = colourAt(at + QPoint(5, 0));
        EXPECT_TRUE(isMark(ring)) << name << " shows a mark, not " << ring.name().toStdString();
        EXPECT_FALSE(isRed(colourAt(at))) << name;
    }
    // A click on a drawn corner picks it; its mark turns red, the others
    // stay marks.
    for (int corner = 0; corner < 4; ++corner) {
        QTest::mousePress(hg, Qt::LeftButton, Qt::NoModifier, cornerAt(names[corner]));
        QTest::mouseRelease(hg, Qt::LeftButton, Qt::NoModifier, cornerAt(names[corner]));
        QApplication::processEvents();
        EXPECT_TRUE(window()->findChild<QRadioButton *>(QString::fromLatin1(names[corner]))->isChecked())
            << names[corner];
        for (int other = 0; other < 4; ++other) {
            const QPoint at = cornerAt(names[other]);
            EXPECT_EQ(isRed(colourAt(at)), other == corner) << names[corner] << " chosen, " << names[other];
            EXPECT_TRUE(isMark(colourAt(at + QPoint(5, 0)))) << names[other];
        }
        if (corner == 1)
            SaveTestShot(*window(), QStringLiteral("steppages_corner_upperright"));
    }
}

} // namespace
