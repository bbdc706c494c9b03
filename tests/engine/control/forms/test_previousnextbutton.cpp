// The previous/next button: margins, faces by kind and enabled state, the
// caption shown at the next paint and the main form asked for its faces.

#include "engine/control/forms/PreviousNextButton.h"

#include "support/TestShots.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
// Faces 0..7, each a plain colour so a picture shows which one is drawn.
std::unique_ptr<MBitmapList> faces()
{
    auto list = std::make_unique<MBitmapList>();
    const QColor colours[] = {
        Qt::gray, Qt::darkGray, Qt::cyan, Qt::darkCyan, Qt::green, Qt::darkGreen, Qt::yellow, Qt::darkYellow};
    for (const QColor &c : colours) {
        QPixmap p(40, 20);
        p.fill(c);
        list->bitmaps.append(p);
    }
    return list;
}

struct RequestGuard
{
    ~RequestGuard() { vx09PreviousNextButton::setImageListRequest({}); }
};
} // namespace

TEST(PreviousNextButton, MarginsAreSetInOrderUntilANegativeValue)
{
    vx09PreviousNextButton button;
    EXPECT_EQ(button.type(), vx09PreviousNextButtontype::nextButton);
    EXPECT_EQ(button.backgroundImageMargins(), QMargins(6, 6, 6, 6));
    button.setBackgroundImageMargins(4, 6, 3, 3);
    EXPECT_EQ(button.backgroundImageMargins(), QMargins(4, 3, 6, 3));
    EXPECT_THROW(button.setBackgroundImageMargins(1, 2, -1, 9), std::out_of_range);
    EXPECT_EQ(button.backgroundImageMargins(), QMargins(1, 3, 2, 3));
    EXPECT_THROW(button.setBackgroundImageMargins(-5, 0, 0, 0), std::out_of_range);
    EXPECT_EQ(button.backgroundImageMargins(), QMargins(1, 3, 2, 3));
    button.setBackgroundImageMargins(0, 0, 0, 0);
    EXPECT_EQ(button.backgroundImageMargins(), QMargins());
}

TEST(PreviousNextButton, FacesFollowKindAndEnabledState)
{
    auto list = faces();
    vx09PreviousNextButton button;
    button.setImageList(list.get());
    struct Case
    {
        vx09PreviousNextButtontype type;
        int userNr;
        bool enabled;
        int face;
    };
    const Case cases[] = {
        {vx09PreviousNextButtontype::nextButton, 0, true, 4},
        {vx09PreviousNextButtontype::nextButton, 0, false, 5},
        {vx09PreviousNextButtontype::prevButton, 0, true, 2},
        {vx09PreviousNextButtontype::prevButton, 0, false, 3},
        {vx09PreviousNextButtontype::none, 0, true, 0},
        {vx09PreviousNextButtontype::none, 0, false, 1},
        {vx09PreviousNextButtontype::user, 6, true, 6},
        {vx09PreviousNextButtontype::user, 6, false, 7},
        // A user face beyond the list shows none, without a crash.
        {vx09PreviousNextButtontype::user, 9, true, -1},
    };
    for (const Case &c : cases) {
        button.setType(c.type);
        button.setImageListUserNr(c.userNr);
        button.SetEnabled(c.enabled);
        EXPECT_EQ(button.shownFace(), c.face) << int(c.type) << " " << c.userNr << " " << c.enabled;
        EXPECT_EQ(button.GetEnabled(), c.enabled);
        EXPECT_EQ(button.shownCaptionColor(),
            c.enabled ? button.palette().color(QPalette::WindowText) : QColor(0xC0, 0xC0, 0xC0));
    }
}

TEST(PreviousNextButton, CaptionWaitsForThePaintAndClicksComeFromTheInnerButton)
{
    auto list = faces();
    vx09PreviousNextButton button;
    button.setImageList(list.get());
    button.setCaption(QStringLiteral("Weiter"));
    EXPECT_EQ(button.caption(), QStringLiteral("Weiter"));
    EXPECT_TRUE(button.shownCaption().isEmpty());
    button.Repaint();
    EXPECT_EQ(button.shownCaption(), QStringLiteral("Weiter"));

    QList<QObject *> clicks;
    QObject::connect(&button, &vx09PreviousNextButton::OnClick, [&](QObject *sender) { clicks << sender; });
    button.Click();
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_NE(clicks.first(), &button);
    EXPECT_EQ(clicks.first()->parent(), &button);
    button.SetEnabled(false);
    button.Click();
    EXPECT_EQ(clicks.size(), 1);

    button.resize(120, 36);
    button.SetEnabled(true);
    EXPECT_TRUE(SaveTestShot(button, QStringLiteral("previousnext_enabled")));
    button.SetEnabled(false);
    EXPECT_TRUE(SaveTestShot(button, QStringLiteral("previousnext_disabled")));
}

TEST(PreviousNextButton, WithoutFacesItAsksTheMainFormOncePerPaint)
{
    RequestGuard guard;
    auto list = faces();
    int asked = 0;
    bool answer = false;
    vx09PreviousNextButton::setImageListRequest([&](vx09PreviousNextButton *b) {
        ++asked;
        if (answer)
            b->setImageList(list.get());
    });
    vx09PreviousNextButton button;
    button.setCaption(QStringLiteral("Zurück"));
    asked = 0;
    button.Repaint();
    button.Repaint();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(button.shownFace(), -1);
    EXPECT_TRUE(button.shownCaption().isEmpty());
    answer = true;
    button.Repaint();
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(button.shownFace(), 4);
    EXPECT_EQ(button.shownCaption(), QStringLiteral("Zurück"));
    button.Repaint();
    EXPECT_EQ(asked, 3);
}
