#pragma once

// Small routines of the grid that the cells and the template manager share.

#include <QFont>
#include <QString>

class QWidget;

// The width of a control whose font is italic: half the font size more
// (integer halving toward zero).
int WidenForItalicWidth(int width, int fontSize);
// Widens the control so when its font is italic.
void WidenForItalicFont(QWidget &control);
// Pixel width of the text drawn in that font.
int MeasureTextWidth(const QString &text, const QString &fontName, int size, bool bold, bool italic);
