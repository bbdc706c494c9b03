#pragma once

// The engine's zoom commands on the current drawing surface: fit (at once
// or after a delay), plus and minus, 100 %, a window picked with two
// clicks, and what follows every zoom (capture data, centre point, the
// last mouse move replayed so that previews follow).

#include <QCoreApplication>
#include <QPoint>

#include <memory>

class QTimer;
class TImageEnVect;

class twZoomOperationClass
{
    Q_DECLARE_TR_FUNCTIONS(twZoomOperationClass)

public:
    twZoomOperationClass();
    virtual ~twZoomOperationClass();
    twZoomOperationClass(const twZoomOperationClass &) = delete;
    twZoomOperationClass &operator=(const twZoomOperationClass &) = delete;

    void ZoomGrenzen();
    // One fit after ms; a new request replaces a pending one.
    void ZoomGrenzen_after_ms(int ms);
    bool fitPending() const;
    void ZoomPlus();
    // Not below the surface's lower limit.
    void ZoomMinus();
    void Zoom100();
    void incZoom(double val);
    void decZoom(double val);
    // The zoom window: the next two clicks are its corners.
    void ZoomArea();
    // A click while the window is picked; false in any other action.
    bool ZoomToAreaClick();
    // Corners in surface (screen) pixels.
    void startZoomSelection(int x, int y);
    void Select(int x, int y);
    void zoom2Selection(int x, int y);
    void cancelZoomSelection();
    void zoomSelection(int x1, int y1, int x2, int y2);
    // While the calibration grid is moved: frames grid corner Nr (1 to 4)
    // with a window of the picture's size divided by ZoomFactor.
    void ZoomToCalPoint(int Nr, double ZoomFactor);
    int getCatchwidth(int WF) const { return WF; }
    void ZoomedIn();
    void ZoomedOut();
    void ZoomRueckgaengig() { refresh(); }
    void ZoomHoch() { refresh(); }
    void ZoomRechts() { refresh(); }
    void ZoomLinks() { refresh(); }
    void ZoomRunter() { refresh(); }
    void SetZoomToPoint(bool Value) { Lzoomtopoint = Value; }

    // The gesture subscribers: a pinch zooms from the zoom at its start by
    // the ratio of the finger distances, within the surface's limits (a
    // start distance of 0 changes nothing); a pan moves the view origin by
    // start minus current point, the surface's scroll handling off
    // meanwhile.
    void ZoomGestureEvent(int initialZoomDistance, int lastZoomDistance, int actZoomDistance, bool firstEvent,
        bool lastEvent, bool inertia, bool &Handled);
    void PanGestureEvent(QPoint initialGesturePoint, QPoint lastGesturePoint, QPoint actGesturePoint,
        bool firstEvent, bool lastEvent, bool inertia, bool &Handled);
    double initialPanPointX = 0;
    double initialPanPointY = 0;

    bool Lzoomtopoint = false;
    double ZoomGestureInitialZoomValue = 100;
    QPoint firstSelectedZoomAreaPoint;

    static constexpr double Factor = 1.5;

protected:
    static TImageEnVect *surface();
    static void refresh();
    // Zoom at the surface's middle, within its limits.
    static void zoomAtMiddle(TImageEnVect &s, double zoom);

private:
    void afterZoom(bool out);
    std::unique_ptr<QTimer> aTimer;
};

twZoomOperationClass *getZoomOperation();
twZoomOperationClass *CreateZoomOperation();
void FreeZoomOperation();
