#pragma once

// The extended layout designer: a modal window in which the user moves and
// sizes the page's headings, pictures and caption lines, the four header
// and footer items and the two lines on a 420 x 594 unit preview (one unit
// is 0.5 mm of an A4 portrait page). It edits the layout it was given;
// "Speichern" hands it back with the flags of what is to be written.

#include "photodoc/layouts/LayoutDesignerModel.h"

#include <QDialog>
#include <QPoint>
#include <QRect>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace photodoc {

class TLayoutDesignerExtended;

// The preview area: paints through the designer and reports clicks.
class TLayoutPreview : public QWidget
{
    Q_OBJECT
public:
    explicit TLayoutPreview(TLayoutDesignerExtended &designer, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    TLayoutDesignerExtended &m_designer;
};

class TLayoutDesignerExtended : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kAbort = 3;
    using MStep = MLayoutDesignerModel::MStep;

    explicit TLayoutDesignerExtended(QWidget *parent = nullptr);
    ~TLayoutDesignerExtended() override;

    // Takes over the layout's elements; NameChanged marks the page layout
    // as changed from the start.
    void SetLayout(TKQLayout *Layout, bool NameChanged);
    TKQLayout *GetLayout() const { return lLayout; }

    // Selection by a click at a preview point (LastMousePos).
    void PreviewClick(QPoint point);
    void ResetSelection();
    // The move and size buttons.
    void Step(MStep step);
    // The Delete button and key.
    void DeleteSelected();
    // A key as the window sees it before its controls; true when used.
    bool DesignerKey(int key);
    // "Speichern": the checks and questions; closes with OK when they pass.
    void Save();
    // Paints the preview (420 x 594).
    void PaintPreview(QPainter &painter) const;

    // What is edited, with the selection and the change flags.
    MLayoutDesignerModel &model() { return m_model; }
    const MLayoutDesignerModel &model() const { return m_model; }
    QPoint LastMousePos;

    const QList<TKQPageElement *> &pageElements() const { return m_model.lPageElements; }
    const TKQHeaderFooterElement &headerFooterItem(int i) const
    {
        return m_model.lHeaderFooterElements[std::size_t(i)];
    }
    TKQPageElementLine *headerLine() const { return m_model.lHeaderLine; }
    TKQPageElementLine *footerLine() const { return m_model.lFooterLine; }
    bool headerFooterChanged() const { return m_model.lHeaderFooterChanged; }
    bool pageLayoutChanged() const { return m_model.lPageLayoutChanged; }
    // The screen's font pixel height of that size (13 for 10 pt at 96 dpi).
    int ScreenFontPixels(int pointSize) const;

    // Controls.
    QTabWidget *PageControl = nullptr;
    QComboBox *cbElementType = nullptr;
    QPushButton *bHeaderFooterFont = nullptr;
    QLabel *lHeaderFooterFont = nullptr;
    QComboBox *cbLineSpace = nullptr;
    QLabel *lTextInput = nullptr;
    QPlainTextEdit *mFixedText = nullptr;
    QPushButton *bChooseImage = nullptr;
    QLabel *imgLogo = nullptr;
    std::array<QCheckBox *, 2> cbLine {};
    std::array<QPushButton *, 2> bLineColor {};
    std::array<QLabel *, 2> pLineColor {};
    std::array<QSpinBox *, 2> seLineWidth {};
    QCheckBox *cbSaveAsDefault = nullptr;
    QPushButton *bNewHeading = nullptr;
    QPushButton *bTextFont = nullptr;
    QLabel *lTextFont = nullptr;
    QPushButton *bNewImage = nullptr;
    QRadioButton *rbLandscape = nullptr;
    QRadioButton *rbPortrait = nullptr;
    QCheckBox *cbProportional = nullptr;
    QRadioButton *rb23 = nullptr;
    QRadioButton *rb43 = nullptr;
    QSpinBox *seCaptionLines = nullptr;
    QLineEdit *eLayoutName = nullptr;
    QPushButton *bDelete = nullptr;
    QToolButton *sbStep05 = nullptr;
    QToolButton *sbStep1 = nullptr;
    QToolButton *sbStep5 = nullptr;
    QToolButton *sbPosition = nullptr;
    QToolButton *sbDimensions = nullptr;
    std::array<QToolButton *, 8> stepButtons {}; // in the order of MStep
    std::array<QLabel *, 4> valueLabels {}; // X, Y, B, H
    QLabel *lInfo = nullptr;
    TLayoutPreview *Preview = nullptr;
    QPushButton *bSave = nullptr;
    QPushButton *bCancel = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildHeaderFooterTab(QWidget *tab);
    void buildPageTab(QWidget *tab);
    QWidget *buildStepPanel();
    void connectControls();

    // Handlers.
    void NewHeading();
    void NewImage();
    void ChooseTextFont();
    void ChooseHeaderFooterFont();
    void LineSpaceChanged();
    void ElementTypeChanged();
    void ChooseImage();
    void LineChecked(int which, bool checked);
    void ChooseLineColor(int which);
    void LineWidthChanged(int which);
    void SwapOrientation();
    void RatioChosen(bool fourThree);
    void ProportionalClicked();
    void SetCaptionLineCount(int n);

    MLayoutDesignerModel::MRatio Ratio() const;
    void ShowOrientation(const TKQPageElementImage &image);
    void ShowImageControls(TKQPageElementImage &image);
    void ShowHeaderFooterControls(int item);
    void EnableTextControls(const TFont &font);
    void ShowElementValues();
    void ShowFontInfo(QLabel &label, const TFont &font) const;
    void TakeFocusAway();
    bool ControlHasFocus() const;
    std::function<int(int)> ScreenPixels() const;

    MLayoutDesignerModel m_model;
    TKQLayout *lLayout = nullptr;
    bool m_filling = false;
};

} // namespace photodoc
