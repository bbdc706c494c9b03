#pragma once

// Qt's own texts (dialog buttons, file dialogs, calendars) in the suite's
// language, and that language's locale as the default for dates, month
// names and numbers shown to the user. Every program calls it first thing
// in main; the base application calls it again when its language changes.

#include <QLocale>

// Replaces the Qt translation installed before by the one for locale (from
// Qt's translations folder) and makes locale the default. Answers whether
// a translation was found; English needs none.
bool InstallQtTranslations(const QLocale &locale = QLocale(QLocale::German, QLocale::Germany));
