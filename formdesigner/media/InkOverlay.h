#pragma once

// The pen overlay of the notes form: captures strokes from the mouse or a
// tablet in ink units with the chosen colour and width, and erases points
// or whole strokes.

#include "formdesigner/media/NotesFile.h"

#include <QImage>
#include <QWidget>

class twInkOverlay : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { Ink, ErasePoints, EraseStrokes };

    explicit twInkOverlay(QWidget *parent = nullptr);

    MInkPage strokes;
    Mode mode = Mode::Ink;
    QColor colour = Qt::black;
    int penWidth = 0; // ink units
    int eraserWidth = 100; // ink units
    bool readOnly = false;
    QImage background; // drawn under the strokes (scaled to fit)
    QImage pagePicture; // a page that is not ours: shown instead of strokes

    double inkPerPixel() const;
    void clearStrokes();

signals:
    void backgroundClicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void tabletEvent(QTabletEvent *event) override;

private:
    void begin(QPointF at);
    void extend(QPointF at);
    void finish();
    void eraseAt(QPointF at);

    MInkStroke current_;
    bool drawing_ = false;
};
