#pragma once

// Windows language identifiers, which the input controls still use for two
// choices: the German names of a voice's language, and the date format of
// the multi-edit control. Qt speaks of locales, so a table maps a locale to
// its identifier.

#include <QLocale>
#include <QString>

// The identifier of a locale (language and territory; a language whose
// territory is not listed takes its first entry); 0 when not in the table.
int LanguageIdOfLocale(const QLocale &locale);

// The German name of a language identifier ("Deutsch" for 1031), "unbekannt"
// for one not in the table.
QString LanguageNameOfId(int id);
