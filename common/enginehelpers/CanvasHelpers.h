#pragma once

// Fonts, bitmaps and pattern boxes drawn on a canvas.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class QPainter;

void SetFontAntialiased(QFont &font);
// Height and width of the text in a font of the face and pixel size |size|,
// measured along its own (turned) baseline.
void GetRotatedTextExtent(const QString &text, const QString &faceName, double &height,
                          double &width, double angle, const QFont &font, int size);
void DrawBitmapToCanvas(QPainter &canvas, const QImage &bitmap);
// Every colour byte of the block times factor (255 at most); columns and rows
// outside the picture are skipped.
void ScaleBitmapRect(QImage &bitmap, int firstColumn, int lastColumn, int lastRow, int firstRow,
                     double factor);
// A legend box 2 pixels inside the given one: pattern 0 filled, 1 empty, 2
// horizontal lines, 3 vertical, 6 both, 4 and 7 falling diagonals, 5 and 7
// rising ones; count lines spaced by spacing.
void DrawPatternRect(QPainter &canvas, int left, int top, const QColor &colour, int pattern,
                     int count, int spacing, int right, int bottom);
