#pragma once

// Routines of the base application that several windows share.

#include <QColor>
#include <QLocale>
#include <QString>

class QAbstractButton;
class QWidget;

// Chooses the interface language from the language files beside the program
// ("<program>.deu", ".eng", ...; the first in a fixed order wins) and loads
// its translation. Without any file the language stays "DEU". A file that
// cannot be loaded shows "Error loading language resources.". Answers the
// code in use. The language also sets the format of dates and numbers and
// the language of Qt's own texts (ApplyProgramLanguage).
QString ChooseLanguage();
// The locale of a language code ("DEU", "ENG", ...); German for an unknown
// code.
QLocale LocaleOfLanguageCode(const QString &code);
// Makes the code's locale the default one and loads Qt's translations for it.
void ApplyProgramLanguage(const QString &code);

// Hide or show the application's main window (while a plug-in or a download
// runs).
void HideMainWindow();
void ShowMainWindow();

// The program's blue ($7B3700) at 10 points for a label's or button's text.
void StyleBlueText(QWidget *widget);
// A button of fixed size gets a smaller font (not below 8 points) when a
// line of its caption does not fit across.
void FitButtonCaption(QAbstractButton *button);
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
// The size in the unit given by its word (as SizeAsText chose it for
// another size); with unit receiving the word SizeAsText chose.
QString SizeAsTextIn(qint64 size, const QString &unit);
QString SizeAsText(qint64 size, QString &unit);

// Moves a page's content panel into the main window's page panel, filling
// it.
void PlaceIntoPanel(QWidget *content, QWidget *parentPanel);
// The dark frame ($646464, 22 high) around a value edit, the edit filling it
// with 1-pixel margins in light blue ($FFDBBF), without border.
void StyleInputEdit(QWidget *parentPanel, QWidget *edit);
// The silver button column at the right of a page, 170 wide.
void StyleButtonPanel(QWidget *panel);
// A panel's background colour.
void SetPanelColor(QWidget *panel, const QColor &color);
