#pragma once

// What the GUI state switching does to one control, whatever its kind, and
// how it finds a control of the two engine forms by name.

#include <QObject>
#include <QString>

class TGUIControlForm;
class TGUIControlFormOutSourced;

namespace logicalfrontend {

bool isEnabled(const QObject *c);
void setEnabled(QObject *c, bool enabled);
// A speed button released, a checkable menu item unchecked.
void release(QObject *c);
bool isDownOrChecked(const QObject *c);
// A speed button pressed, a checkable menu item checked; null is skipped.
void press(QObject *c);
void setVisible(QObject *c, bool visible);
// The tool form first, then the main form's buttons, items and children.
QObject *findControl(const TGUIControlForm *main, const TGUIControlFormOutSourced *toolForm, const QString &name);
// The same on the running engine's forms; null when neither has it.
QObject *control(const QString &name);

} // namespace logicalfrontend
