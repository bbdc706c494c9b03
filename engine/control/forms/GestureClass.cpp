#include "engine/control/forms/GestureClass.h"

#include <QEvent>
#include <QLineF>
#include <QTouchEvent>
#include <QWidget>

#include <cmath>

kvoGestureClass::kvoGestureClass(QWidget *AssignedControl) : lAssignedControl(AssignedControl)
{
    if (AssignedControl) {
        AssignedControl->setAttribute(Qt::WA_AcceptTouchEvents);
        AssignedControl->installEventFilter(this);
    }
}

kvoGestureClass::~kvoGestureClass()
{
    if (lAssignedControl)
        lAssignedControl->removeEventFilter(this);
}

void kvoGestureClass::handleGesture(const GestureInfo &info, bool &Handled)
{
    switch (info.kind) {
    case GestureKind::Zoom:
        if (info.begin) {
            initialZoomDistance = lastZoomDistance = info.distance;
            lZoomGeste_aktiv = true;
        }
        if (info.end)
            lZoomGeste_aktiv = false;
        if (ZoomGestureEvent)
            ZoomGestureEvent(initialZoomDistance, lastZoomDistance, info.distance, info.begin, info.end,
                info.inertia, Handled);
        lastZoomDistance = info.distance;
        break;
    case GestureKind::Pan:
        if (info.begin) {
            initialGesturePoint = lastGesturePoint = info.location;
            lPanGeste_aktiv = true;
        }
        if (info.end)
            lPanGeste_aktiv = false;
        if (PanGestureEvent)
            PanGestureEvent(initialGesturePoint, lastGesturePoint, info.location, info.begin, info.end,
                info.inertia, Handled);
        lastGesturePoint = info.location;
        break;
    case GestureKind::Rotate:
        if (info.begin) {
            initialGestureAngle = lastGestureAngle = info.angle;
            lRotateGeste_aktiv = true;
        }
        if (info.end)
            lRotateGeste_aktiv = false;
        if (RotateGestureEvent)
            RotateGestureEvent(initialGestureAngle, lastGestureAngle, info.angle, info.begin, info.end,
                info.inertia, Handled);
        lastGestureAngle = info.angle;
        break;
    case GestureKind::Other:
        break;
    }
}

bool kvoGestureClass::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != lAssignedControl)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        touch(*static_cast<QTouchEvent *>(event));
        event->accept();
        return true;
    case QEvent::TouchCancel:
        endRunning(false, false);
        event->accept();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void kvoGestureClass::endRunning(bool exceptPan, bool exceptTwoFinger)
{
    bool handled = false;
    GestureInfo last;
    last.end = true;
    if (lPanGeste_aktiv && !exceptPan) {
        last.kind = GestureKind::Pan;
        last.location = lastGesturePoint;
        handleGesture(last, handled);
    }
    if (exceptTwoFinger)
        return;
    if (lZoomGeste_aktiv) {
        last.kind = GestureKind::Zoom;
        last.distance = lastZoomDistance;
        handleGesture(last, handled);
    }
    if (lRotateGeste_aktiv) {
        last.kind = GestureKind::Rotate;
        last.angle = lastGestureAngle;
        handleGesture(last, handled);
    }
}

void kvoGestureClass::touch(const QTouchEvent &event)
{
    const QList<QEventPoint> &points = event.points();
    // From the screen, so that touches delivered to a child of the control
    // are placed on the control itself.
    auto at = [&](int i) { return QPointF(lAssignedControl->mapFromGlobal(points.at(i).globalPosition())); };
    const bool end = event.type() == QEvent::TouchEnd;
    bool handled = false;
    if (points.size() == 1) {
        // A second finger lifted ends the two-finger gestures.
        endRunning(true, false);
        if (!doPanGesture || !(PanSingleFingerHorizontal || PanSingleFingerVertical))
            return;
        GestureInfo info;
        info.kind = GestureKind::Pan;
        info.location = at(0).toPoint();
        info.begin = !lPanGeste_aktiv;
        info.end = end;
        handleGesture(info, handled);
    } else if (points.size() >= 2) {
        endRunning(false, true);
        const QPointF a = at(0), b = at(1);
        const QLineF line(a, b);
        GestureInfo info;
        info.location = ((a + b) / 2).toPoint();
        info.end = end;
        if (doZoomGesture) {
            info.kind = GestureKind::Zoom;
            info.distance = int(std::lround(line.length()));
            info.begin = !lZoomGeste_aktiv;
            handleGesture(info, handled);
        }
        if (doRotateGesture) {
            info.kind = GestureKind::Rotate;
            info.angle = std::atan2(b.y() - a.y(), b.x() - a.x());
            info.begin = !lRotateGeste_aktiv;
            handleGesture(info, handled);
        }
    } else if (end) {
        endRunning(false, false);
    }
}
