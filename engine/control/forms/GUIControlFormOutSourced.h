#pragma once

// The tool form: never shown itself, it holds the six pages of the work-step
// navigator (shown one at a time inside the main form's navigator) and the
// panels of the transformation and tool buttons. The buttons' down states
// are the chosen commands that the front end reads and the main menu mirrors.
// The handlers reach the rest of the engine through MToolFormServices.

#include "engine/control/forms/ToolFormServices.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>
#include <memory>

class MBitmapList;
class MSpeedButton;
class QAbstractButton;
class QMenu;
class QSlider;
class QTimer;
class twBase;
class vx09PreviousNextButton;

class TGUIControlFormOutSourced : public QWidget
{
    Q_OBJECT

public:
    explicit TGUIControlFormOutSourced(QWidget *parent = nullptr);
    ~TGUIControlFormOutSourced() override;

    // The one tool form while it exists.
    static TGUIControlFormOutSourced *instance();

    // The six pages in the order of the work steps.
    static constexpr int kPages = 6;
    QWidget *page(int step) const;
    // The page captions ("Projekt", "Objektivkorrektur", ...).
    static QString pageCaption(int step);

    // A control of this form by name, also while its page is shown in the
    // main form's navigator (the page then lives there); a page itself is
    // found by its name too. Null when none has it.
    template <typename T>
    T *control(const QString &name) const
    {
        if (T *found = findChild<T *>(name))
            return found;
        for (QWidget *page : m_pages) {
            if (!page)
                continue;
            if (page->objectName() == name)
                if (T *found = qobject_cast<T *>(page))
                    return found;
            if (T *found = page->findChild<T *>(name))
                return found;
        }
        return nullptr;
    }
    MSpeedButton *speedButton(const QString &name) const;
    vx09PreviousNextButton *previousNextButton(const QString &name) const;
    // Whether one of the design construction buttons is down (the area,
    // opening and parallel-contour buttons, line, dimension line, text,
    // point, window reveal, measuring point and construction lines).
    bool isDesignToolDown() const;

    // ---- handlers, popups and the snapping timer ---------------------------------
    void setServices(std::unique_ptr<MToolFormServices> services);
    MToolFormServices &services() const { return *m_services; }

    // Fires 55 ms after the last mouse move (the front end restarts it);
    // each tick runs the action class's pending catch.
    QTimer *FangTimer = nullptr;
    QMenu *PUM = nullptr;
    QMenu *KartierungOwnerDrawPM = nullptr;
    QMenu *SnapPM = nullptr;
    QMenu *GruppenNamenPopup = nullptr;
    // The measuring plane's pictures: the four corners and none.
    MBitmapList *HGBitmapList = nullptr;

    // The menu item a command button pairs with: "SB" dropped, "MI" added.
    static QString pairedMenuItemName(const QString &buttonName);
    // A vertical bar's value: its top is the highest.
    static int trackBarValue(const QSlider &bar);
    // One step up (+1) or down (-1) of the named vertical bar.
    void stepTrackBar(const QString &barName, int delta);

    // The corner picker of the measuring plane (X, Y relative to HG).
    void HGMouseDown(int x, int y);
    void checkHG();
    // Which picture HG shows: 0 to 3 the corners, 4 none.
    int shownHGPicture() const { return m_hgPicture; }
    // Where the corner buttons lie over an image of that geometry: upper
    // left, upper right, lower left, lower right.
    static std::array<QRect, 4> hgCornerAreas(const QRect &image);

    bool setzeKalibrierung();
    bool HandleActionFromButtons();
    void PastElementConstruction(twBase *anElement);
    void LinieSBClick(MSpeedButton *button);
    void AssistentObjektivkorrekturCheckSelectNav(int step);
    // The visible kinds from the fourteen hidden boxes, set members 1 to 14.
    unsigned visibleElementKinds() const;
    // The paired menu item, first on the main form, then here.
    QAction *assignedMenuItem(const QString &name) const;

    // Draws every mapping image with the sample of its mapping; the current
    // choice of each row shows selected.
    void drawMappingImages();
    // The control the mapping popup was last opened on.
    QObject *popupComponent() const { return m_popupComponent; }

private:
    void connectHandlers();
    void buildPopups();
    void buildHGPictures();
    // The five pictures at the size of the image's content, which lies at
    // contentOffset inside the image (its frame).
    void drawHGPictures(const QSize &size, const QPoint &contentOffset);
    void toggleClick(MSpeedButton *button, const char *itemName);

    std::unique_ptr<MToolFormServices> m_services;
    int m_hgPicture = 4;

    void buildPage(int step);
    void buildOtherPanels();
    void buildMappingPanels();
    void buildOrientationImages();

    QPointer<QObject> m_popupComponent;

    QWidget *m_pages[kPages] = {};
};
