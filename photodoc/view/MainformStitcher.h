#pragma once

// The hidden host window of the page view. It owns the drawing surface
// (Paintbox) and the companion controls that the layer front end reads and
// writes, routes the surface's input to the controller, and drives the brief
// highlight of the current layer through its thumbnail list and timer. The
// surface is moved into the main window at the program's start; its input
// stays routed through this window.

#include "photodoc/view/GlyphList.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSlider;
class QTimer;
class QToolButton;
class TImageEnVect;

namespace photodoc {

class MLayerMouseEdit;

class TLayerView;

class TMainformStitcher : public QWidget
{
    Q_OBJECT

public:
    explicit TMainformStitcher(QWidget *parent = nullptr);
    ~TMainformStitcher() override;

    // The one host window; null when none exists.
    static TMainformStitcher *instance();

    TImageEnVect *Paintbox = nullptr;
    MLayerMouseEdit *LayerMouseEdit = nullptr;
    TLayerView *LayerView = nullptr;
    QTimer *HighlightREsetTimer = nullptr;

    // Step size.
    QRadioButton *grossCB = nullptr;
    QRadioButton *mittelCB = nullptr;
    QRadioButton *kleinCB = nullptr;
    QLabel *grossI = nullptr;
    QLabel *MittelI = nullptr;
    QLabel *KleinI = nullptr;
    QLabel *SchrittweiteL = nullptr;
    // Fixpoint: the corner that stays in place when a layer is scaled.
    QRadioButton *OLCB = nullptr;
    QRadioButton *ULCB = nullptr;
    QRadioButton *URCB = nullptr;
    QRadioButton *ORCB = nullptr;
    QLabel *RechteckI = nullptr;
    QLabel *FixpunktL = nullptr;
    // Tool buttons.
    QToolButton *AbdeckFunktionSB = nullptr;
    QToolButton *groesserSB = nullptr;
    QToolButton *kleinerSB = nullptr;
    QToolButton *ScaleUpOSB = nullptr;
    QToolButton *ScaleUpRSB = nullptr;
    QToolButton *ScaleDownRSB = nullptr;
    QToolButton *ScaleDownOSB = nullptr;
    QToolButton *moveUpSB = nullptr;
    QToolButton *moveDownSB = nullptr;
    QToolButton *moveLeftSB = nullptr;
    QToolButton *moveRightSB = nullptr;
    QLabel *MoveKreis = nullptr;
    QToolButton *RotateLeftSB = nullptr;
    QToolButton *RotateRightSB = nullptr;
    QToolButton *FlipHorzSB = nullptr;
    QToolButton *FlipVertSB = nullptr;
    QToolButton *MausUndoSB = nullptr;
    QToolButton *MausRedoSB = nullptr;
    QToolButton *TransparentColorSB = nullptr;
    QToolButton *LayerLoeschenSB = nullptr;
    QToolButton *LayerUpSB = nullptr;
    QToolButton *LayerDownSB = nullptr;
    QToolButton *FarbeSelectSB = nullptr;
    QToolButton *ImageResetSB = nullptr;
    QAction *UndoMM = nullptr;
    QAction *RedoMM = nullptr;
    QCheckBox *AntialiazeCB = nullptr;
    QCheckBox *TransparentCB = nullptr;
    QComboBox *FilterCB = nullptr;
    QSlider *BrightnessTB = nullptr;
    QSlider *ContrastTB = nullptr;
    QSlider *SaturationTB = nullptr;
    QSlider *TransparencyTB = nullptr;

    // Glyph lists: one glyph per fixpoint, two per edge, the control
    // pictures and the previous/next faces.
    TGlyphList SFgrowBML;
    TGlyphList SFsmallerBML;
    TGlyphList SF_Grow_vertical;
    TGlyphList SF_smaller_vertical;
    TGlyphList SF_Grow_horicontal;
    TGlyphList SF_smaller_horicontal;
    TGlyphList ImageControlsBitmapList;
    TGlyphList nextPrevIML;

    // Which glyph or picture of its list a control shows (-1: none yet).
    static int glyphIndex(const QObject *control);
    static void setGlyph(QToolButton *button, const TGlyphList &list, int index);
    static void setPicture(QLabel *label, const TGlyphList &list, int index);

    // Handlers of the surface's events.
    void PaintboxDblClick(QObject *sender);
    void PaintboxDeactivateTextEdit(QObject *sender, int handle);
    void PaintboxKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void PaintboxMouseDown(QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y,
        bool doubleClick = false);
    // The surface's own handling first, then the controller decides.
    void PaintboxDragOver(QObject *source, int x, int y, bool &accept);
    void PaintboxDragDrop(QObject *source, int x, int y);
    void PaintboxMouseEnter();
    // Handlers of the window's own components.
    void LayerViewImageSelect(int index);
    void HighlightREsetTimerTimer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildToolPanel();
};

} // namespace photodoc
