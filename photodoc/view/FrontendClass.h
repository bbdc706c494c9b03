#pragma once

// The layer front end of the page view: hands every part of the program the
// one surface, keeps one operation history per layer index, adds layers,
// configures the surface once, keeps the host window's companion controls in
// step with the layers, briefly highlights the current layer after every
// refill of the thumbnail list, and passes the surface's drag notifications
// on to the controller.

#include "engine/view/VectorRecords.h"

#include <QList>
#include <QPointer>

#include <memory>
#include <vector>

class QObject;
class QWidget;
class TImageEnVect;

namespace photodoc {

class TMainformStitcher;
class TPageViewController;
class twCBImageOperations;

class FrontendClass
{
public:
    FrontendClass();
    ~FrontendClass();
    FrontendClass(const FrontendClass &) = delete;
    FrontendClass &operator=(const FrontendClass &) = delete;

    static constexpr int kInitialHistories = 100;
    static constexpr int kHistoryGrowth = 100;

    // The host window's surface; null while no host window exists.
    TImageEnVect *Paintbox() const;
    // The main window the surface moves into, and its controller.
    void setMainWindow(QWidget *mainWindow, TPageViewController *controller);
    QWidget *mainWindow() const { return m_mainWindow; }
    TPageViewController *controller() const { return m_controller; }

    // Histories, one per layer index; the array grows by 100 (or to n + 1)
    // and never shrinks. Indices below 0 have none.
    void EnsureLayerImageOperations(int n);
    twCBImageOperations *GetLayerImageOperations(int n);
    int historyCount() const { return int(lImageOperations.size()); }

    void LayerAdd();
    bool currentLayerEmpty() const;
    // Appends a positioning record of the current layer to its history;
    // the flag makes no difference.
    void saveactLayerPosWidthHeight(bool doCheckLayerMinMax);
    void updatePaintbox();

    void RefreshLayerViewer();
    // Indices outside the layers are ignored.
    void selectLayer(int idx, bool doHighlightLayer);
    void highlightLayer(int idx);
    void ResetHighlight();

    void checkSelectedLayer();
    void updateGUI(bool doRefreshLayerViewer);
    void checkLayer();
    void checkLayerAlphaMode();
    void enabledisableList(const QList<QPointer<QObject>> &list, bool state);
    void checkMausUndoRedoState();
    void ImageOperationAdded();

    void FixpunktChanged();
    int getFixpunktBitmapListNr4() const;
    int getFixpunktBitmapListNrLR() const;
    int getFixpunktBitmapListNrOU() const;

    void FormActivate();
    void initControls();
    void ModusMaus();
    void setLayerMouseMoveEnabled(bool val);
    void setVisibleBoxvisible(bool val);

    void DragObjectEnter(const TDragInformation &DragInfo);
    void DragObjectLEave(const TDragInformation &DragInfo);
    void DragObjectDrop(const TDragInformation &DragInfo, int X, int Y);

    // Hooks with nothing to do in the page view.
    void New() { }
    void updateAllTransparencys() { }
    void updateRecentfiles() { }
    void setPictureSettings() { }
    void status2() { }

    bool MouseMode() const { return LMouseMode; }
    void setMouseMode(bool value) { LMouseMode = value; }
    bool isFirstActivated() const { return firstActivated; }
    bool inRefresh() const { return inRefreshLayerViewer; }
    // True while the front end itself sets TransparentCB.
    bool isInCheckLayer() const { return inCheckLayer; }

    const QList<QPointer<QObject>> &transFormControls() const { return transFormControlList; }
    const QList<QPointer<QObject>> &modeControls() const { return ModeControlsList; }
    const QList<QPointer<QObject>> &layer0Controls() const { return Layer0ControlList; }

    // While true, RefreshLayerViewer does nothing.
    bool SkipRefreshLayerViewer = false;

private:
    TMainformStitcher *host() const;

    std::vector<std::unique_ptr<twCBImageOperations>> lImageOperations;
    QList<QPointer<QObject>> transFormControlList;
    QList<QPointer<QObject>> ModeControlsList;
    QList<QPointer<QObject>> Layer0ControlList;
    bool inRefreshLayerViewer = false;
    bool firstActivated = false;
    bool LMouseMode = false;
    bool inCheckLayer = false;
    QPointer<QWidget> m_mainWindow;
    TPageViewController *m_controller = nullptr;
};

// The one front end, made on first use; freed at the program's end (and by
// tests, after which the next use makes a fresh one).
FrontendClass *GetFrontendClass();
void FreeFrontendClass();

} // namespace photodoc
