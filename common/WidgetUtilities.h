#pragma once

// The common look of the tool buttons of the start pages and side bars.

#include <QList>
#include <QString>

class QAbstractButton;
class QWidget;

// Not flat, glyph above the caption, caption in dark blue (0x00, 0x37, 0x7B)
// at 10 points.
void StyleToolButton(QAbstractButton *button);

// StyleToolButton for each tool button among the controls.
void StyleToolButtons(const QList<QWidget *> &controls);

// Places the button in a grid of 82-pixel cells (left = column * 82 + 6,
// top = row * 82 + 6), shows or hides it and sets its caption; a non-empty
// hint becomes its tool tip.
void PlaceToolButton(int column, int row, QAbstractButton *button, const QString &hint,
                     bool visible, const QString &caption);
