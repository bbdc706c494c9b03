// Touch gestures on a drawing surface: the notifications of the gesture
// class and the zoom and pan they drive.

#include "helpers/ControlFixture.h"

#include "engine/control/forms/GestureClass.h"
#include "engine/control/actions/ZoomOperationClass.h"
#include "engine/view/ImageEnVect.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointingDevice>
#include <QScrollBar>
#include <QTouchEvent>

#include <cmath>

using namespace controltest;

namespace {

struct Notification
{
    QString kind;
    double start, previous, current;
    bool first, last, flagDuring;
};

class Gestures : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        showPicture();
        box.setScrollBarsVisible(true, true);
        zoom = CreateZoomOperation();
        gestures = std::make_unique<kvoGestureClass>(&box);
        gestures->doZoomGesture = gestures->doPanGesture = true;
        gestures->PanSingleFingerHorizontal = gestures->PanSingleFingerVertical = true;
    }
    void TearDown() override
    {
        gestures.reset();
        FreeZoomOperation();
        ControlFixture::TearDown();
    }
    // Records every notification with the running flag read during it.
    void record()
    {
        gestures->ZoomGestureEvent = [this](int s, int p, int c, bool f, bool l, bool, bool &) {
            log.append(
                {QStringLiteral("zoom"), double(s), double(p), double(c), f, l, gestures->ZoomGesteAktiv()});
        };
        gestures->PanGestureEvent = [this](QPoint s, QPoint p, QPoint c, bool f, bool l, bool, bool &) {
            log.append({QStringLiteral("pan"), double(s.x()), double(p.x()), double(c.x()), f, l,
                gestures->PanGesteAktiv()});
        };
        gestures->RotateGestureEvent = [this](double s, double p, double c, bool f, bool l, bool, bool &) {
            log.append({QStringLiteral("rotate"), s, p, c, f, l, gestures->RotateGesteAktiv()});
        };
    }
    // The action class's subscription of the zoom and pan handlers.
    void subscribeZoomAndPan()
    {
        gestures->ZoomGestureEvent = [this](int s, int p, int c, bool f, bool l, bool i, bool &h) {
            zoom->ZoomGestureEvent(s, p, c, f, l, i, h);
        };
        gestures->PanGestureEvent = [this](QPoint s, QPoint p, QPoint c, bool f, bool l, bool i, bool &h) {
            zoom->PanGestureEvent(s, p, c, f, l, i, h);
        };
    }
    void touch(QEvent::Type type, const QList<QPointF> &fingers)
    {
        QList<QEventPoint> points;
        const QEventPoint::State state = type == QEvent::TouchBegin ? QEventPoint::State::Pressed
            : type == QEvent::TouchEnd                              ? QEventPoint::State::Released
                                                                    : QEventPoint::State::Updated;
        for (int i = 0; i < fingers.size(); ++i)
            points.append(QEventPoint(i + 1, state, fingers[i], box.mapToGlobal(fingers[i])));
        QTouchEvent e(type, &device, Qt::NoModifier, points);
        QCoreApplication::sendEvent(&box, &e);
    }
    // Two fingers on a horizontal line through (320, 240), distance d apart.
    static QList<QPointF> pinch(double d) { return {QPointF(320 - d / 2, 240), QPointF(320 + d / 2, 240)}; }

    QPointingDevice device {QStringLiteral("touch"), 1, QInputDevice::DeviceType::TouchScreen,
        QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 10, 0};
    TImageEnVect &box = *facade.PaintBox();
    twZoomOperationClass *zoom = nullptr;
    std::unique_ptr<kvoGestureClass> gestures;
    QList<Notification> log;
};

TEST_F(Gestures, NotificationsCarryStartPreviousAndCurrent)
{
    record();
    touch(QEvent::TouchBegin, pinch(100));
    touch(QEvent::TouchUpdate, pinch(150));
    touch(QEvent::TouchEnd, pinch(200));
    ASSERT_EQ(log.size(), 3);
    const Notification expected[] = {{QStringLiteral("zoom"), 100, 100, 100, true, false, true},
        {QStringLiteral("zoom"), 100, 100, 150, false, false, true},
        {QStringLiteral("zoom"), 100, 150, 200, false, true, false}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(log[i].kind, expected[i].kind) << i;
        EXPECT_EQ(log[i].start, expected[i].start) << i;
        EXPECT_EQ(log[i].previous, expected[i].previous) << i;
        EXPECT_EQ(log[i].current, expected[i].current) << i;
        EXPECT_EQ(log[i].first, expected[i].first) << i;
        EXPECT_EQ(log[i].last, expected[i].last) << i;
        EXPECT_EQ(log[i].flagDuring, expected[i].flagDuring) << i << ": the flag reads false during the last";
    }
    EXPECT_FALSE(gestures->GesteAktiv());

    // One finger pans; its last notification sees the flag cleared.
    log.clear();
    touch(QEvent::TouchBegin, {QPointF(100, 100)});
    EXPECT_TRUE(gestures->PanGesteAktiv());
    touch(QEvent::TouchEnd, {QPointF(130, 100)});
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[1].kind, QStringLiteral("pan"));
    EXPECT_EQ(log[1].previous, 100);
    EXPECT_EQ(log[1].current, 130);
    EXPECT_FALSE(log[1].flagDuring);
}

TEST_F(Gestures, TheHandlerNotifiesAOneShotGestureOnceAndAdvancesWithoutASubscriber)
{
    record();
    kvoGestureClass::GestureInfo info;
    info.kind = kvoGestureClass::GestureKind::Rotate;
    info.begin = info.end = true;
    info.angle = 0.5;
    bool handled = false;
    gestures->handleGesture(info, handled);
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].start, 0.5);
    EXPECT_EQ(log[0].previous, 0.5);
    EXPECT_EQ(log[0].current, 0.5);
    EXPECT_FALSE(gestures->RotateGesteAktiv());
    EXPECT_FALSE(handled);

    gestures->ZoomGestureEvent = nullptr;
    touch(QEvent::TouchBegin, pinch(80));
    touch(QEvent::TouchUpdate, pinch(120));
    EXPECT_EQ(gestures->initialZoomDistance, 80);
    EXPECT_EQ(gestures->lastZoomDistance, 120) << "the previous value advances without a subscriber";
}

TEST_F(Gestures, SwitchingOffTheZoomLeavesPanAndRotate)
{
    record();
    gestures->doRotateGesture = true;
    gestures->doZoomGesture = false;
    EXPECT_TRUE(gestures->doPanGesture);
    EXPECT_TRUE(gestures->doRotateGesture);
    touch(QEvent::TouchBegin, pinch(100));
    touch(QEvent::TouchEnd, {QPointF(270, 240), QPointF(270, 340)});
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0].kind, QStringLiteral("rotate"));
    EXPECT_NEAR(log[1].current, M_PI / 2, 1e-9);
}

TEST_F(Gestures, APinchZoomsWithinTheLimits)
{
    subscribeZoomAndPan();
    struct Case
    {
        const char *name;
        double from, to;
        double expected;
    };
    const Case cases[] = {
        {"from 100 to 200 pixels doubles", 100, 200, 200},
        {"fingers together stop at the lower limit", 100, 2, 25},
        {"far apart stop at the upper limit", 20, 600, 800},
    };
    for (const Case &c : cases) {
        box.setZoom(100);
        touch(QEvent::TouchBegin, pinch(c.from));
        touch(QEvent::TouchUpdate, pinch(c.to));
        touch(QEvent::TouchEnd, pinch(c.to));
        EXPECT_DOUBLE_EQ(box.Zoom(), c.expected) << c.name;
    }
    // A start at distance 0 changes no zoom.
    box.setZoom(100);
    touch(QEvent::TouchBegin, pinch(0));
    touch(QEvent::TouchEnd, pinch(100));
    EXPECT_DOUBLE_EQ(box.Zoom(), 100);
}

TEST_F(Gestures, APanMovesTheViewAndGivesTheScrollingBack)
{
    subscribeZoomAndPan();
    box.setZoom(200);
    box.setViewXY(100, 80);
    touch(QEvent::TouchBegin, {QPointF(300, 200)});
    touch(QEvent::TouchUpdate, {QPointF(260, 230)});
    EXPECT_DOUBLE_EQ(box.ViewX(), 140);
    EXPECT_DOUBLE_EQ(box.ViewY(), 50);
    ASSERT_TRUE(box.horizontalScrollBar());
    EXPECT_TRUE(box.horizontalScrollBar()->signalsBlocked()) << "the surface's scroll handling is off";
    touch(QEvent::TouchEnd, {QPointF(250, 230)});
    EXPECT_DOUBLE_EQ(box.ViewX(), 150);
    EXPECT_FALSE(box.horizontalScrollBar()->signalsBlocked());
    EXPECT_FALSE(box.verticalScrollBar()->signalsBlocked());
}

TEST_F(Gestures, ACancelledSequenceEndsEveryRunningGesture)
{
    subscribeZoomAndPan();
    box.setZoom(200);
    box.setViewXY(0, 0);
    touch(QEvent::TouchBegin, {QPointF(300, 200)});
    touch(QEvent::TouchUpdate, {QPointF(280, 200)});
    ASSERT_TRUE(gestures->PanGesteAktiv());
    QTouchEvent cancel(QEvent::TouchCancel, &device);
    QCoreApplication::sendEvent(&box, &cancel);
    EXPECT_FALSE(gestures->GesteAktiv());
    EXPECT_FALSE(box.horizontalScrollBar()->signalsBlocked()) << "scrolling is given back";
    EXPECT_DOUBLE_EQ(box.ViewX(), 20) << "the last notification keeps the last point";

    touch(QEvent::TouchBegin, pinch(100));
    ASSERT_TRUE(gestures->ZoomGesteAktiv());
    QCoreApplication::sendEvent(&box, &cancel);
    EXPECT_FALSE(gestures->ZoomGesteAktiv());
}

TEST_F(Gestures, TheWidgetIsLeftWhenTheObjectGoes)
{
    record();
    gestures.reset();
    touch(QEvent::TouchBegin, pinch(100));
    EXPECT_TRUE(log.isEmpty());
}

} // namespace
