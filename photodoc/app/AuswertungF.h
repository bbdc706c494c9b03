#pragma once

// The photo report's main window: the picture tree, the layout choice, the
// user-text tabs and the page view. It holds no logic of its own: it makes
// the controller when it is made, forwards every event of its controls to
// it and frees it with itself.

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QToolButton;
class MPictorController;

class TAuswertungF : public QMainWindow
{
    Q_OBJECT
public:
    explicit TAuswertungF(QWidget *parent = nullptr);
    ~TAuswertungF() override;

    // Makes the controller of a new window; tests install a recording one.
    using ControllerFactory = std::function<std::unique_ptr<MPictorController>(TAuswertungF &)>;
    static ControllerFactory &controllerFactory();

    MPictorController *controller() const { return m_controller.get(); }

    // Places the page number group and the two buttons after it (also on
    // every resize of the bar).
    void layoutPageBar();
    // The left edge of the page number group in a bar of that width.
    static int pageNumberGroupLeft(int barWidth, int groupWidth, int hideFramesRight);
    static constexpr int kZoomButtonMargin = 10;

    // Left panel.
    QSplitter *SplitterLeft = nullptr;
    QWidget *PanelLeft = nullptr;
    QWidget *pLayouts = nullptr;
    QComboBox *cbLayouts = nullptr;
    QToolButton *sbLayoutDesigner = nullptr;
    QToolButton *sbDeleteUserLayout = nullptr;
    QSpinBox *LMDSE_NewPagesCount = nullptr;
    QToolButton *sbAddPage = nullptr;
    QSplitter *SplitterUserTexts = nullptr;
    QWidget *pImageTree = nullptr;
    QWidget *pLeftBottom = nullptr;
    QTabWidget *PCUserTexts = nullptr;
    QToolButton *sbAttachTexts = nullptr;
    QToolButton *sbSortAlpha = nullptr;
    QToolButton *sbMoveTextUp = nullptr;
    QToolButton *sbMoveTextDown = nullptr;
    QToolButton *SBAdd = nullptr;
    QToolButton *SBDelete = nullptr;
    QLineEdit *ENewText = nullptr;
    QComboBox *cbFontTypes = nullptr;
    QComboBox *CBExportQuality = nullptr;
    QLabel *LDBSize = nullptr;
    QToolButton *sbPrint = nullptr;
    QToolButton *sbExport2Word = nullptr;
    QToolButton *sbExport2PDF = nullptr;

    // Page area.
    QScrollArea *ScrollBox = nullptr;
    QWidget *CenterPanel = nullptr;
    QWidget *pPageUpDown = nullptr;
    QToolButton *sbFirstPage = nullptr;
    QToolButton *SBPageDown = nullptr;
    QToolButton *SBPageUp = nullptr;
    QToolButton *sbLastPage = nullptr;
    QToolButton *sbZoomToHeight = nullptr;
    QToolButton *sbHideFrames = nullptr;
    QToolButton *sbZoomSeitenhoehe = nullptr;
    QToolButton *sbZoomSeitenbreite = nullptr;
    QWidget *pPageNo = nullptr;
    QLineEdit *EPageNo = nullptr;
    QLabel *LPageCount = nullptr;
    QToolButton *sbDeleteElement = nullptr;
    QToolButton *sbDeletePage = nullptr;
    QToolButton *sbSaveAndClose = nullptr;
    QWidget *ClientPanel = nullptr;

    // Hidden at start.
    QWidget *pPicEnumConfig = nullptr;
    QSpinBox *LMDSE_PicEnumStartUp = nullptr;
    QRadioButton *rbNumberLeft = nullptr;
    QRadioButton *rbNumberRight = nullptr;
    QLineEdit *ePicEnumText = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QWidget *pFontStyle = nullptr;
    QCheckBox *CBQuerformat = nullptr;

    // Menu entries the controller switches.
    QAction *miSaveProject = nullptr;
    QAction *miClose = nullptr;
    QAction *miNewProject = nullptr;
    QAction *miCopy = nullptr;
    QAction *miCut = nullptr;
    QAction *miPaste = nullptr;
    QAction *miResetElement = nullptr;
    QAction *miEditElement = nullptr;
    QAction *miAttachTexts = nullptr;
    QAction *miSortAlpha = nullptr;
    QAction *miMoveTextUp = nullptr;
    QAction *miMoveTextDown = nullptr;
    QAction *miAdd = nullptr;
    QAction *miDelete = nullptr;
    QAction *miPageWidth = nullptr;
    QAction *miPageHeight = nullptr;
    QAction *miShowFrames = nullptr;
    QAction *miManual = nullptr;
    QAction *miHomepage = nullptr;
    QAction *miInfo = nullptr;
    QAction *miQuality96 = nullptr;
    QAction *miQuality300 = nullptr;
    QAction *miQuality600 = nullptr;
    QMenu *pmLayout = nullptr;
    QMenu *pmUserTexts = nullptr;

signals:
    // After the closing steps; the message loop ends on it.
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildLeftPanel();
    void buildPageArea();
    void buildMenus();
    void connectControls();
    void activated();

    std::unique_ptr<MPictorController> m_controller;
    bool m_activated = false;
};
