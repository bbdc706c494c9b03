#pragma once

// Turns the touch input of one widget into three notifications, zoom, pan
// and rotate, each with the gesture's start value, its previous value and
// its current value, and keeps flags telling whether a gesture runs. The
// widget is watched, not owned; the object leaves it when it goes.
//
// One finger pans (when a single-finger pan option allows it); two fingers
// zoom by their distance and rotate by their angle, located at their
// centre. Begin and end are those of the touch sequence; a cancelled
// sequence ends every running gesture with its last notification. No
// inertia occurs: gutter, inertia and pass-through are kept as flags only.

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

class QTouchEvent;
class QWidget;

class kvoGestureClass : public QObject
{
public:
    using pZoomGestureEvent = std::function<void(int initialZoomDistance, int lastZoomDistance,
        int actZoomDistance, bool firstEvent, bool lastEvent, bool inertia, bool &Handled)>;
    using pPanGestureEvent = std::function<void(QPoint initialGesturePoint, QPoint lastGesturePoint,
        QPoint actGesturePoint, bool firstEvent, bool lastEvent, bool inertia, bool &Handled)>;
    using pRotateGestureEvent = std::function<void(double initialAngle, double lastGestureAngle,
        double actGestureAngle, bool firstEvent, bool lastEvent, bool inertia, bool &Handled)>;

    enum class GestureKind { Zoom, Pan, Rotate, Other };
    // One notification of the platform: kind, location, flags, angle
    // (radians) and finger distance (pixels).
    struct GestureInfo
    {
        GestureKind kind = GestureKind::Other;
        QPoint location;
        bool begin = false;
        bool inertia = false;
        bool end = false;
        double angle = 0;
        int distance = 0;
    };

    explicit kvoGestureClass(QWidget *AssignedControl);
    ~kvoGestureClass() override;
    kvoGestureClass(const kvoGestureClass &) = delete;
    kvoGestureClass &operator=(const kvoGestureClass &) = delete;

    // The handler: begin initialises, end clears the flag before the
    // notification, the previous value advances after it.
    void handleGesture(const GestureInfo &info, bool &Handled);

    bool PanGesteAktiv() const { return lPanGeste_aktiv; }
    bool ZoomGesteAktiv() const { return lZoomGeste_aktiv; }
    bool RotateGesteAktiv() const { return lRotateGeste_aktiv; }
    bool GesteAktiv() const { return lPanGeste_aktiv || lZoomGeste_aktiv || lRotateGeste_aktiv; }

    // The control's touch settings.
    bool PanSingleFingerHorizontal = false;
    bool PanSingleFingerVertical = false;
    bool PanInertia = false;
    bool PanGutter = false;
    bool ParentPassthrough = false;
    bool doZoomGesture = false;
    bool doPanGesture = false;
    bool doRotateGesture = false;

    pZoomGestureEvent ZoomGestureEvent;
    pPanGestureEvent PanGestureEvent;
    pRotateGestureEvent RotateGestureEvent;

    int initialZoomDistance = 0;
    int lastZoomDistance = 0;
    QPoint initialGesturePoint;
    QPoint lastGesturePoint;
    double initialGestureAngle = 0;
    double lastGestureAngle = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void touch(const QTouchEvent &event);
    // Ends the running gestures with their last values.
    void endRunning(bool exceptPan, bool exceptTwoFinger);

    bool lRotateGeste_aktiv = false;
    bool lPanGeste_aktiv = false;
    bool lZoomGeste_aktiv = false;
    QPointer<QWidget> lAssignedControl;
};
