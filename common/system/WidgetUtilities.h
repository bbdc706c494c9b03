#pragma once

// The common look of the tool buttons of the start pages and side bars.

#include <QList>
#include <QString>

class QAbstractButton;
class QObject;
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

// Enabling and disabling the controls of the engine's user interface.
// "Speed buttons" are tool buttons, "menu items" actions, "track bars"
// sliders, "panels" plain frames (QFrame itself, none of its subclasses) and
// "images" labels that show a pixmap, picture or movie (a text label is none).

// Nothing without a list; otherwise appends control, then every control it
// contains, each followed by its own.
void CollectControls(QWidget *control, QList<QWidget *> *list);

// The enabled state of a tool button, slider, panel, combo box or action;
// false for anything else.
bool GetComponentEnabled(const QObject *component);

// Nothing unless apply. A tool button is released before it is disabled and
// an action unchecked; then the enabled state is set on tool buttons,
// actions, sliders, panels, combo boxes, radio buttons and images; other
// components stay as they are.
void SetComponentEnabled(QObject *component, bool apply, bool enabled);

// With apply and enabled false: a tool button that is down is released, a
// checked action is unchecked.
void ReleaseDisabledComponent(QObject *component, bool apply, bool enabled);
