#pragma once

// Routines of the base application that several windows share.

#include <QString>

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
