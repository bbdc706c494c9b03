#pragma once

// Routines of the base application that several windows share.

#include <QString>

class QWidget;

// Chooses the interface language from the language files beside the program
// ("<program>.deu", ".eng", ...; the first in a fixed order wins) and loads
// its translation. Without any file the language stays "DEU". A file that
// cannot be loaded shows "Error loading language resources.". Answers the
// code in use.
QString ChooseLanguage();

// Hide or show the application's main window (while a plug-in or a download
// runs).
void HideMainWindow();
void ShowMainWindow();

// The program's blue ($7B3700) at 10 points for a label's or button's text.
void StyleBlueText(QWidget *widget);
// Every panel (plain QWidget or QFrame holding other controls) of a form:
// white, drawn by itself.
void StylePanels(QWidget *form);
// Every button of every top-level window without a tool tip gets its
// caption as tool tip.
void HintSpeedButtons();
// Every button of exactly 76 by 76 pixels gets the program's blue at size 10.
void StyleLargeButtons();

// The name without folder and extension, the suffix, then the extension.
QString FileNameWithSuffix(const QString &fileName, const QString &suffix);
// A byte count with the unit word that fits its size ("Byte", "KB", "MB",
// "GB").
QString SizeAsText(qint64 size);
