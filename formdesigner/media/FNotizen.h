#pragma once

// The notes form of a media cell: pages of pen sketches over a background
// picture, kept in one ".ink" file with a GIF per page beside it.

#include "formdesigner/media/MultimediaFile.h"
#include "formdesigner/media/NotesFile.h"

#include <QDialog>

#include <functional>

class QAbstractButton;
class QPainter;
class QLineEdit;
class QToolButton;
class twInkOverlay;

class TFNotizen : public QDialog
{
    Q_OBJECT
public:
    explicit TFNotizen(QWidget *parent = nullptr);

    // True when the user accepted; ActiveFilename then names the result.
    bool Execute(const MMultimediaFile &FN);
    MMultimediaFile ActiveFilename;

    // For the export of a media cell.
    static QString GetImageFilename(const MMultimediaFile &FN, int nr);
    static QString GetImageFile(const MMultimediaFile &FN);

    // Asks for a printer and draws the page on it: paint gets a painter,
    // the page rectangle and the device's resolution. Tests replace it.
    using PaintPage = std::function<void(QPainter &, const QRect &, int)>;
    using PrintRunner = std::function<void(QWidget *, const PaintPage &)>;
    static void setPrintRunner(PrintRunner runner);
    // Draws the active page fitted on a printed page.
    void PaintPrintedPage(QPainter &painter, const QRect &page, int resolution) const;

    MNotesDocument &document() { return doc_; }
    twInkOverlay *overlay() const { return overlay_; }
    const MNotePens &pens() const { return pens_; }

    void NewPageClick();
    void NextPageClick();
    void PreviousPageClick();
    void RemovePageClick();
    void PrintClick();
    void ColourClick(int index);
    void WidthClick(int index); // 0 thin, 1 medium, 2 thick
    void EraserClick(int index); // 0 small, 1 medium, 2 large, 3 strokes
    void BackgroundClick();

    QLineEdit *NameEdit = nullptr;
    QToolButton *NewPageSB = nullptr, *NextPageSB = nullptr, *PreviousPageSB = nullptr,
                *RemovePageSB = nullptr, *PrintSB = nullptr;
    QList<QToolButton *> ColourSB, WidthSB, EraserSB;

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void buildControls();
    void prepare();
    void storePage();
    void showPage(int index);
    void updateCaption();
    QSize canvasSize() const;

    MNotesDocument doc_;
    MNotePens pens_;
    int lastWidthButton_ = 0;
    int colourIndex_ = 0;
    twInkOverlay *overlay_ = nullptr;
};
