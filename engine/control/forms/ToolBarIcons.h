#pragma once

// The pictures of the engine's tool buttons (the main form's tool bar and
// the tool form's pages): the desktop's
// icon theme (Adwaita when the platform names none) where it has a fitting
// icon, otherwise a small drawing of our own.

#include <QIcon>
#include <QString>

// The icon of a tool-bar button by its name; a null icon for an unknown
// name.
QIcon ToolBarIcon(const QString &buttonName);

class QToolButton;
// Gives the button its picture by its object name at the icon size, or the
// face text where no picture is found.
void ShowToolBarIcon(QToolButton &button, const QString &faceText, int iconSize);
