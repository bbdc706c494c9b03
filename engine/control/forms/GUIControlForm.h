#pragma once

// The engine main form: the main menu, the tool bar, the assistant and
// status area, the picture tabs, the navigator of the work steps and the
// drawing surface. Hosted, it is never shown: its controls are the state
// the engine reads and switches. Every drawing surface bound to it passes
// its events through the events-allowed gate, the key filter and the wheel
// routing here; a still picture stands in for the surface while a dialog is
// open.

#include "engine/control/actions/ActionClassServices.h"
#include "engine/control/forms/BitmapList.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QTabBar;
class QTextEdit;
class MSpeedButton;
class TImageEnVect;
class kvoNavbar;
class vx09PreviousNextButton;
class twFrontEndClass;

class TGUIControlForm : public QWidget
{
    Q_OBJECT

public:
    explicit TGUIControlForm(QWidget *parent = nullptr);
    ~TGUIControlForm() override;

    // The one main form while it exists.
    static TGUIControlForm *instance();

    // ---- components (named as the engine reads them) --------------------------
    QWidget *MainPanel = nullptr;
    QWidget *SubMainPanelTop = nullptr;
    QFrame *Coolbar = nullptr;
    QWidget *BannerPanel = nullptr;
    QWidget *ContainerPanel = nullptr;
    QWidget *AssistentPanel = nullptr;
    QWidget *Passistent = nullptr;
    QTextEdit *BefehlMemo = nullptr;
    QTextEdit *Memo3 = nullptr;
    QTextEdit *TippMemo = nullptr;
    QLabel *VideoImage = nullptr;
    QWidget *PStatus = nullptr;
    QLabel *StatusLabel = nullptr;
    MSpeedButton *hideshowBannerSB = nullptr;
    MSpeedButton *hideshowAssistentSB = nullptr;
    MSpeedButton *CommandPanelLeftRightSB = nullptr;
    QTabBar *PicturesPageControl = nullptr;
    QWidget *pbPanel = nullptr;
    QLabel *BackbufferImage = nullptr;
    TImageEnVect *pb = nullptr;
    QWidget *CategoryPanel = nullptr;
    kvoNavbar *HuellflaecheNavbar = nullptr;
    QMenuBar *MainMenu = nullptr;
    MBitmapList *BannerBitmapList = nullptr;
    MBitmapList *AssistentBitmapList = nullptr;
    MBitmapList *CommandPanelBitmapList = nullptr;
    MBitmapList *NavBarBitmapList = nullptr;
    // The faces of the previous/next buttons, handed to every such button
    // that asks (enabled and disabled: none, previous, next).
    MBitmapList *PreviousNextBitmapList = nullptr;

    // The value panels: what the next created element takes.
    QLabel *SpezialLinienFarbeP = nullptr;
    QLabel *LinienstaerkePanel = nullptr;
    QLabel *Linienstilpanel = nullptr;
    QLabel *SpeziaFlaechenFarbeP = nullptr;
    QLabel *TransparentDisplayAlpha = nullptr;
    QLabel *mitRahmenPanel = nullptr;
    QLabel *TextFontSizeP = nullptr;
    QLabel *TextFontP = nullptr;
    MElementValuePanels valuePanels() const;
    void setPanelColour(QLabel *panel, const QColor &colour);

    // The tool bar's buttons by name (null for an unknown name) and a click
    // of one by name.
    MSpeedButton *speedButton(const QString &name) const;
    void clickSpeedButton(const QString &name);
    // A menu item by name, null when unknown.
    QAction *menuItem(const QString &name) const;
    // Any component by name, also after the host main form took the panel
    // and the menu; null when unknown.
    QObject *component(const QString &name) const;
    // A button of the tool form's pages by name, also while its page is
    // shown in the navigator; then one of this form.
    QAbstractButton *toolFormButton(const QString &name) const;
    vx09PreviousNextButton *toolFormNextButton(const QString &name) const;
    // Lays out the tool bar by tag (also on every resize of the bar).
    void layoutToolBar();

    // The form holding the tool buttons of the work steps; command items look
    // there first for their button.
    void setToolForm(QWidget *toolForm) { m_toolForm = toolForm; }
    // The button of a command item: its name with "MI" replaced by "SB",
    // letter case ignored; null when there is none.
    MSpeedButton *getAssignedSpeedButton(const QString &itemName) const;
    // What choosing a command item does.
    void commandItemClicked(QAction *item);

    // ---- surfaces -------------------------------------------------------------------
    // Binds a drawing surface to this form's handlers: its mouse, key, enter,
    // leave and wheel events come here; the binding ends with detach or
    // with either object.
    void attachSurface(TImageEnVect *surface);
    void detachSurface(TImageEnVect *surface);
    // The surface events, each behind the events-allowed gate.
    void pbZoomIn(QObject *Sender);
    void pbZoomOut(QObject *Sender);
    void pbZoomedIn(QObject *Sender);
    void pbZoomedOut(QObject *Sender);
    void pbViewChange(QObject *Sender);
    void pbMouseEnter(QObject *Sender);
    // Wheel events routed so far (the surface scrolls or zooms itself).
    int wheelRoutedCount() const { return m_wheelRouted; }

    // ---- freeze around modal dialogs ----------------------------------------------
    void KalibrierungsDialogShown();
    void KalibrierungsDialogHidden();
    bool isFrozen() const { return m_backupBufferBitmap.has_value(); }

    // ---- picture tabs ---------------------------------------------------------------
    // One tab per picture; the tab's data is the picture index.
    void setPictureTabs(const QStringList &captions);
    void PicturesPageControlChange(int tab);

    // ---- status icons, assistant boxes and panel faces the front end writes ---------
    // The assistant's boxes: command at the left, tip from tippLeft, the
    // video box at the right edge.
    QWidget *PBefehl = nullptr;
    QWidget *PTipp = nullptr;
    QWidget *PVideo = nullptr;
    // The element icons in status panels 2, 4 and 6, drawn from the status
    // image lists (picture n for icon kind n, the first empty).
    QLabel *StatusPanel2 = nullptr;
    QLabel *StatusPanel4 = nullptr;
    QLabel *StatusPanel6 = nullptr;
    MBitmapList *StatusBarBitmapList1 = nullptr;
    MBitmapList *StatusBarBitmapList2 = nullptr;
    MBitmapList *StatusBarBitmapList3 = nullptr;
    // Status icon group nr (1 to 3) shows picture icon; the one shown.
    void showStatusIcon(int nr, int icon);
    int shownStatusIcon(int nr) const;
    // A flat button shows picture index of its list; the one shown.
    static void showFace(MSpeedButton *button, const MBitmapList *list, int index);
    static int shownFace(const MSpeedButton *button);

    // ---- calls of the action class --------------------------------------------------
    void InitMainMenu();
    void ProjectSaveSBClick();
    void Preview3DPanelResize() { }

    // ---- calibration-way buttons (GUIControlFormEvents.cpp) ------------------------
    // The tool form's calibration-way buttons land here. The by-value
    // buttons flip their hidden menu item and take its check mark as their
    // down state; the measuring plane's item takes the button's down state.
    // Each then tells the front end.
    void MessebeneByGridSBClick();
    void CalibrationBy1ValueSBClick();
    void CalibrationBy2ValuesSBClick();
    void CalibrationByScaleSBClick();
    // One of the four by the button's name; false for another name.
    bool calibrationWayButtonClicked(const QString &buttonName);
    // The hidden by-value items drive their buttons the same way.
    void connectCalibrationWayItems();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildPanels();
    void buildToolBar();
    void buildValuePanels();
    void buildPreviousNextFaces();
    void buildMenu();
    void buildFileMenu();
    void buildEditMenu();
    void buildCalibrationMenu();
    void buildCreateMenu();
    void buildViewMenu();
    void buildExtrasMenu();
    void buildHelpMenus();
    QAction *addItem(QMenu *menu, const char *name, const char *caption, const QKeySequence &key = {});
    // "toggle with": the item's check mark becomes the button's down state,
    // then the front end's handler is told both.
    using ToggleHandler = void (twFrontEndClass::*)(bool, MSpeedButton *, QAction *);
    void toggleWith(QAction *item, const QString &buttonName, ToggleHandler handler);
    // The commands of the items and buttons (GUIControlFormCommands.cpp).
    void connectCommands();
    void connectFileCommands();
    void connectEditCommands();
    void connectViewCommands();
    void connectExtrasCommands();
    void connectCalibrationCommands();
    void onItem(const char *name, std::function<void()> command);
    void onButton(const char *name, std::function<void()> command);
    void openExample(const QString &fileName);
    void deleteCalibration();
    bool eventsAllowed() const;
    bool surfaceEvent(TImageEnVect *surface, QEvent *event);
    void keyFilter(QKeyEvent *event);
    TImageEnVect *currentPaintBox() const;

    QPointer<QWidget> m_toolForm;
    QList<QPointer<TImageEnVect>> m_surfaces;
    std::optional<QPixmap> m_backupBufferBitmap;
    int m_wheelRouted = 0;
    int m_shownTab = -1;
    bool m_inTabChange = false;
};
