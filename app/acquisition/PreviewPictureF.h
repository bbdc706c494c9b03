#pragma once

// The picture preview window: shows a list of pictures one at a time with
// their EXIF details and lets the user draw simple measured elements on the
// current one through the engine facade. Pictures from the project database
// (isDB) have their sketch saved and their two preview copies rewritten with
// the drawing when the user accepts; any other picture is only shown.
//
// Layout in PreviewPictureFLayout.cpp, drawing tools, options and engine
// hooks in PreviewPictureFTools.cpp.

#include <QDialog>
#include <QHash>
#include <QList>
#include <QStringList>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QScrollArea;
class QSlider;
class QTabWidget;
class QTimer;
class QToolButton;
class QVBoxLayout;
class TImageEnVect;

class TPreviewPictureF : public QDialog
{
    Q_OBJECT
public:
    explicit TPreviewPictureF(QWidget *parent = nullptr);
    ~TPreviewPictureF() override;

    // Runs the window over the pictures; false when it was cancelled or
    // there is no thumbnail. FilesUpdated tells whether a picture's files
    // were rewritten.
    bool Execute(const QStringList &PicturePath_Originals, const QStringList &PicturePath_MidRes,
        const QStringList &PicturePath_Thumbs, bool isDB, bool &FilesUpdated,
        const QStringList &PictureProjectFiles, int firstSelectedIDX);

    void initialize();
    void deinitialize();
    bool isInitialized() const { return initialized; }
    bool mitZeichenfunktionen() const { return true; }
    void LoadPictureProject(const QString &xPictureFilename, const QString &xProjectFilename);
    bool save_VectorizedPicture_fast(
        const QString &Path, int Width, int Height, int JPEGQuality, bool overwriteFileIfExist);
    bool save_VectorizedPicture_slow(
        const QString &Path, int Width, int Height, int JPEGQuality, bool overwriteFileIfExist);

    TImageEnVect *paintbox() const { return Paintbox; }
    int pictureNr() const { return PictureNr; }
    bool saveRequested() const { return doSave_CX_Project; }
    bool filesUpdated() const { return aFileUpdated; }
    QString memoText() const;
    // The value shown for an information field (see PreviewPictureFInfo.h);
    // empty for a hidden or unknown one.
    QString infoValue(const QString &key) const;
    bool fitTimerActive() const;

    bool inDLL = false; // kept for callers; not read here

    // The engine's events (also wired as its host hooks).
    void ActionChangedHook();
    void AllDeselectedHook();
    void ElementSelectedHook();
    void TextSizeHook(int index);
    void FontHook(const QString &name);

    // The button and page handlers.
    void PageNextClicked();
    void PagePrevClicked();
    void UebernehmenClicked();
    void AbbrechenClicked();
    void ZoomClicked(int direction); // 1 in, -1 out, 0 fit
    // Runs one tick of the fit timer.
    void FitTick();

    static constexpr int SmallWidth = 800;
    static constexpr int SmallHeight = 600;
    static constexpr int ThumbSize = 128;
    static constexpr int FitInterval = 400;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    // Escape asks as closing does.
    void reject() override;

private:
    // PreviewPictureFLayout.cpp
    void buildWindow();
    QWidget *buildPicturePage();
    QWidget *buildInfoPage();
    QWidget *buildDrawingPanel();
    QWidget *buildOptionPanels();
    void buildChangePage(QWidget *page);
    void fillInfoPage();
    QToolButton *toolButton(const char *name, const QString &text, const QString &hint);

    // PreviewPictureF.cpp
    void ShowPicture();
    void SaveIfChanged();
    void RenewPreviewFiles();
    bool renewCopy(const QStringList &list, int size);
    void PCChange();
    void leaveDrawingPage();
    bool askCloseOnDrawingPage();
    void startFitTimer();
    void focusSurface();
    int pictureCount() const { return int(PicturePaths_Thumbs.size()); }

    // PreviewPictureFTools.cpp
    void connectTools();
    void registerHooks();
    void setDefaults();
    void ToolClicked(QToolButton *button, bool down);
    void LineColourClicked(int index);
    void FillColourClicked(int index);
    void LineWidthChanged(int index);
    void LineStyleChanged(int index);
    void TextSizeChanged(int index);
    void TextEdited(const QString &text);
    void BorderToggled(bool on);
    void TransparencyChanged(int position);
    void TransparencyDone(bool released);
    void StepChosen();
    int moveStep() const;
    void ShowSelectedProperties();
    void setPanelsOn(QWidget *page);
    void pressColour(QButtonGroup *group, int index);
    bool onChangePage() const;

    bool initialized = false;
    bool aFileUpdated = false;
    bool doSave_CX_Project = false;
    bool isDB = false;
    int TimerCount = 0;
    int PictureNr = 0;
    int m_shownNr = -1; // the picture loaded into the engine
    QStringList PicturePaths_Full;
    QStringList PicturePath_MidRes;
    QStringList PicturePaths_Thumbs;
    QStringList PictureProjectFiles;
    QString theProjectFilename;
    QString actualFilename;
    bool m_updating = false; // controls set from the engine: no handler writes back
    bool m_switching = false;
    bool m_hooked = false; // the engine's hooks point here

    QTabWidget *PC = nullptr;
    QWidget *BildTS = nullptr;
    QWidget *InfoTS = nullptr;
    QWidget *ZeichnenTS = nullptr;
    QVBoxLayout *m_bildLayout = nullptr;
    QVBoxLayout *m_zeichnenLayout = nullptr;
    QWidget *BilddatenerfassenParentPanel = nullptr;
    TImageEnVect *Paintbox = nullptr;
    QWidget *ButtonPanel = nullptr;
    QWidget *ZeichenPanel = nullptr;
    QPlainTextEdit *TagpeekMemo = nullptr;
    QScrollArea *InfoScrollBox = nullptr;
    QHash<QString, QLabel *> m_infoValues;
    QHash<QString, QWidget *> m_infoRows;
    QToolButton *ZoomPlusSB = nullptr;
    QToolButton *ZoomOriginalSB = nullptr;
    QToolButton *ZoomMinusSB = nullptr;
    QToolButton *PagePrevSB = nullptr;
    QToolButton *PageNextSB = nullptr;
    QToolButton *SchliessenSB = nullptr;
    QToolButton *Schliessen2SB = nullptr;
    QToolButton *ProjektanlegenSB = nullptr;
    QToolButton *PrgrEndeSB = nullptr;

    QTabWidget *PC2 = nullptr;
    QWidget *PC2Zeichnen = nullptr;
    QWidget *PC2Aendern = nullptr;
    QWidget *m_options = nullptr; // holds P1..P14, moves between the PC2 pages
    std::array<QWidget *, 15> P {}; // P[1] .. P[14]
    QButtonGroup *m_lineColours = nullptr;
    QButtonGroup *m_fillColours = nullptr;
    QComboBox *LinienartCB = nullptr;
    QComboBox *LinienstaerkeCB = nullptr;
    QComboBox *TextgroesseCB = nullptr;
    QLineEdit *TextE = nullptr;
    QSlider *TransparenzTB = nullptr;
    QCheckBox *RandCB = nullptr;
    QToolButton *LinieSB = nullptr;
    QToolButton *TextSB = nullptr;
    QToolButton *PolygonSB = nullptr;
    QToolButton *KreisSB = nullptr;
    QToolButton *BogenSB = nullptr;
    QToolButton *Rechteck2PSB = nullptr;
    QToolButton *MaszLinieSB = nullptr;
    QList<QToolButton *> m_tools;
    QToolButton *Zoom100SB = nullptr;
    QToolButton *ZoomPlus2SB = nullptr;
    QToolButton *ZoomMinus2SB = nullptr;
    QToolButton *RenderLineSB = nullptr;
    QToolButton *RenderColorSB = nullptr;
    QToolButton *RenderPresentationSB = nullptr;
    QToolButton *LoeschenSB = nullptr;
    QToolButton *DeselektierenSB = nullptr;
    std::array<QToolButton *, 4> m_cursors {}; // up, down, left, right
    std::array<QRadioButton *, 3> m_steps {}; // klein, mittel, groß
    QTimer *m_fitTimer = nullptr;
};

// The program's preview window: the one made last that still lives; null
// while there is none.
TPreviewPictureF *PreviewPictureF();
