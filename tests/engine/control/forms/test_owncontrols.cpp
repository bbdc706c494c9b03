// The navigator's selection and layout, and the track bar's four events.

#include "engine/control/forms/EnhTrackBar.h"
#include "engine/control/forms/KvoNavBarComponent.h"

#include "support/TestShots.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {
class NavbarFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.resize(194, 400);
        bar = new kvoNavbar(&host);
        bar->setGeometry(host.rect());
        bar->setNonVisibleParent(&hidden);
        bar->setNavCount(6);
        for (int i = 0; i < 6; ++i) {
            bar->setNavCaption(i, QStringLiteral("Schritt %1").arg(i + 1));
            auto *page = new QWidget(&hidden);
            page->setObjectName(QStringLiteral("page%1").arg(i));
            pages.append(page);
            bar->setNavPanel(i, page);
        }
        QObject::connect(
            bar, &kvoNavbar::NavUnselected, [this](QObject *) { events << QStringLiteral("unselected"); });
        QObject::connect(
            bar, &kvoNavbar::NavSelected, [this](QObject *) { events << QStringLiteral("selected"); });
    }

    QWidget host;
    QWidget hidden;
    kvoNavbar *bar = nullptr;
    QList<QWidget *> pages;
    QStringList events;
};
} // namespace

TEST_F(NavbarFixture, ItemsUpToTheSelectedOneLieAtTheTopTheRestAtTheBottom)
{
    EXPECT_EQ(bar->SelectedNav(), -1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bar->nav(i)->geometry(), QRect(0, i * 25, 194, 25)) << i;
    bar->setNav(2);
    EXPECT_EQ(bar->SelectedNav(), 2);
    EXPECT_EQ(events, (QStringList {QStringLiteral("unselected"), QStringLiteral("selected")}));
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(bar->nav(i)->geometry(), QRect(0, i * 25, 194, 25)) << i;
    for (int k = 3; k < 6; ++k)
        EXPECT_EQ(bar->nav(k)->geometry(), QRect(0, 400 - (6 - k) * 25, 194, 25)) << k;
    EXPECT_EQ(pages[2]->parentWidget(), bar);
    EXPECT_EQ(pages[2]->geometry(), QRect(0, 75, 194, 400 - 75 - 75));
    EXPECT_FALSE(pages[2]->isHidden());
    for (int i : {0, 1, 3, 4, 5})
        EXPECT_EQ(pages[i]->parentWidget(), &hidden) << i;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(bar->nav(i)->clicked(), i == 2) << i;
        EXPECT_EQ(bar->nav(i)->caption(), QStringLiteral("Schritt %1").arg(i + 1));
    }

    // A resize of the shown bar keeps the arrangement.
    host.show();
    host.resize(194, 300);
    bar->setGeometry(host.rect());
    EXPECT_EQ(bar->nav(5)->geometry(), QRect(0, 275, 194, 25));
    EXPECT_EQ(pages[2]->geometry(), QRect(0, 75, 194, 300 - 150));

    // Out of range: ignored; a caption outside the items changes none.
    bar->setSelectedNav(6);
    EXPECT_EQ(bar->SelectedNav(), 2);
    bar->setNavCaption(9, QStringLiteral("x"));
    bar->setNavPanel(-1, pages[0]);
    EXPECT_EQ(bar->navPanel(0), pages[0]);
    EXPECT_EQ(bar->nav(5)->caption(), QStringLiteral("Schritt 6"));
}

TEST_F(NavbarFixture, ClickingTheSelectedItemClosesAllOnlyWhenAllowedTo)
{
    bar->nav(3)->click();
    EXPECT_EQ(bar->SelectedNav(), 3);
    bar->nav(3)->click();
    EXPECT_EQ(bar->SelectedNav(), 3);
    EXPECT_TRUE(bar->nav(3)->clicked());
    bar->cancompleteCloseNavbars = true;
    bar->nav(3)->click();
    EXPECT_EQ(bar->SelectedNav(), -1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(bar->nav(i)->geometry().top(), i * 25);
        EXPECT_FALSE(bar->nav(i)->clicked());
    }
    EXPECT_EQ(pages[3]->parentWidget(), &hidden);

    // A real mouse click selects too, with the item as the sender.
    QObject *sender = nullptr;
    QObject::connect(bar, &kvoNavbar::NavSelected, [&](QObject *s) { sender = s; });
    host.show();
    const QPoint centre = bar->nav(1)->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, bar->nav(1)->mapToGlobal(centre), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, bar->nav(1)->mapToGlobal(centre), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar->nav(1), &press);
    QApplication::sendEvent(bar->nav(1), &release);
    EXPECT_EQ(bar->SelectedNav(), 1);
    EXPECT_EQ(sender, bar->nav(1));
}

TEST_F(NavbarFixture, ARefusedOrCancelledChange)
{
    bar->setNav(1);
    events.clear();
    int asked = 0;
    bar->NavChangeAllowed = [&](QObject *, bool &allowed) {
        ++asked;
        allowed = false;
    };
    bar->setNav(4);
    bar->nav(4)->click();
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(bar->SelectedNav(), 1);
    EXPECT_EQ(asked, 2);

    // Refused only at the second question (the selection setter's): both
    // events, the selection stays.
    asked = 0;
    bar->NavChangeAllowed = [&](QObject *, bool &allowed) { allowed = ++asked == 1; };
    bar->setNav(4);
    EXPECT_EQ(events, (QStringList {QStringLiteral("unselected"), QStringLiteral("selected")}));
    EXPECT_EQ(bar->SelectedNav(), 1);

    // A handler of NavUnselected that cancels keeps the selection; NavSelected
    // still comes and the flag is cleared for the next change.
    bar->NavChangeAllowed = nullptr;
    events.clear();
    auto connection = QObject::connect(
        bar, &kvoNavbar::NavUnselected, [this](QObject *) { bar->cancelNavSelectionChanged = true; });
    bar->setNav(4);
    EXPECT_EQ(bar->SelectedNav(), 1);
    EXPECT_EQ(events, (QStringList {QStringLiteral("unselected"), QStringLiteral("selected")}));
    EXPECT_FALSE(bar->cancelNavSelectionChanged);
    QObject::disconnect(connection);
    bar->setNav(4);
    EXPECT_EQ(bar->SelectedNav(), 4);
}

TEST_F(NavbarFixture, FewerItemsFreeTheRestAndImagesAndFontsReachEveryItem)
{
    QPixmap on(10, 10);
    on.fill(Qt::blue);
    bar->setClickedImage(on);
    QFont bold(QStringLiteral("Sans"), 11, QFont::Bold);
    QFont plain(QStringLiteral("Sans"), 9);
    bar->setSelectedFont({bold, Qt::white});
    bar->setUnselectedFont({plain, Qt::darkBlue});
    bar->setNav(5);
    EXPECT_TRUE(bar->nav(5)->font().bold());
    EXPECT_FALSE(bar->nav(0)->font().bold());
    EXPECT_EQ(bar->nav(5)->captionColor(), QColor(Qt::white));
    EXPECT_EQ(bar->nav(0)->captionColor(), QColor(Qt::darkBlue));
    EXPECT_EQ(bar->clickedImage().cacheKey(), on.cacheKey());
    QPointer<kvoNav> last = bar->nav(5);
    bar->setNavCount(3);
    EXPECT_TRUE(last.isNull());
    EXPECT_EQ(bar->SelectedNav(), -1);
    EXPECT_EQ(bar->nav(3), nullptr);
    bar->setNavCount(4);
    EXPECT_EQ(bar->nav(3)->clickedImage().cacheKey(), on.cacheKey());
    EXPECT_EQ(bar->nav(3)->unselectedFont(), (kvoNavFont {plain, Qt::darkBlue}));
}

TEST(TrackBar, RaisesItsFourEventsAfterItsOwnHandling)
{
    MTrackBar bar;
    bar.setRange(0, 100);
    bar.resize(200, 30);
    bar.show();
    QStringList seen;
    QObject::connect(&bar, &MTrackBar::OnEnter, [&](QObject *s) { seen << (s == &bar ? "enter" : "?"); });
    QObject::connect(&bar, &MTrackBar::OnLeave, [&](QObject *s) { seen << (s == &bar ? "leave" : "?"); });
    QObject::connect(&bar, &MTrackBar::OnMouseDown,
        [&](QObject *) { seen << QStringLiteral("down %1").arg(bar.isSliderDown()); });
    QObject::connect(&bar, &MTrackBar::OnMouseUp,
        [&](QObject *) { seen << QStringLiteral("up %1").arg(bar.isSliderDown()); });

    const QPointF handle(bar.width() * 0.0 + 4, 15);
    QEnterEvent enter(handle, handle, bar.mapToGlobal(handle));
    QApplication::sendEvent(&bar, &enter);
    QMouseEvent press(QEvent::MouseButtonPress, handle, bar.mapToGlobal(handle), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &press);
    QMouseEvent move(QEvent::MouseMove, handle + QPointF(50, 0), bar.mapToGlobal(handle), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, handle, bar.mapToGlobal(handle), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &release);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&bar, &leave);
    EXPECT_EQ(seen,
        (QStringList {QStringLiteral("enter"), QStringLiteral("down 1"), QStringLiteral("up 0"),
            QStringLiteral("leave")}));
    EXPECT_TRUE(SaveTestShot(bar, QStringLiteral("trackbar")));
}

// A disabled bar must not look like an enabled one: its darkest line (groove
// and handle outline) is lighter.
TEST(TrackBar, IsDrawnGreyedWhenDisabled)
{
    MTrackBar bar;
    bar.setRange(0, 20);
    bar.setValue(10);
    bar.resize(200, 30);
    bar.show();
    const auto darkest = [&bar] {
        const QImage image = bar.grab().toImage();
        int least = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                least = std::min(least, qGray(image.pixel(x, y)));
        return least;
    };
    const int enabled = darkest();
    bar.setEnabled(false);
    EXPECT_GT(darkest(), enabled + 40);
    EXPECT_TRUE(SaveTestShot(bar, QStringLiteral("trackbar_disabled")));
}
