#pragma once

// The touch gestures of the drawing panel, as far as the engine reads them so
// far: whether a gesture runs, and the zoom and pan steps handed on to the
// action class. The recognition of the gestures joins it later.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

class kvoGestureClass : public QObject
{
    Q_OBJECT

public:
    explicit kvoGestureClass(QWidget *panel) : QObject(nullptr), m_panel(panel) { }

    using ZoomEvent = std::function<void(
        int initial, int last, int actual, bool first, bool lastEvent, bool inertia, bool &handled)>;
    using PanEvent = std::function<void(const QPoint &initial, const QPoint &last, const QPoint &actual,
        bool first, bool lastEvent, bool inertia, bool &handled)>;
    ZoomEvent OnZoomGesture;
    PanEvent OnPanGesture;

    // True between the first and the last event of a gesture.
    bool GesteAktiv = false;
    QWidget *panel() const { return m_panel; }

    // One step of a recognised gesture; answers handled.
    bool deliverZoom(int initial, int last, int actual, bool first, bool lastEvent)
    {
        bool handled = false;
        GesteAktiv = !lastEvent;
        if (OnZoomGesture)
            OnZoomGesture(initial, last, actual, first, lastEvent, false, handled);
        return handled;
    }
    bool deliverPan(
        const QPoint &initial, const QPoint &last, const QPoint &actual, bool first, bool lastEvent)
    {
        bool handled = false;
        GesteAktiv = !lastEvent;
        if (OnPanGesture)
            OnPanGesture(initial, last, actual, first, lastEvent, false, handled);
        return handled;
    }

private:
    QPointer<QWidget> m_panel;
};
