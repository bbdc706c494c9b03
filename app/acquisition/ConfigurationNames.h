#pragma once

// Naming a new structure configuration: the name prompt that repeats while
// the name is taken, and the file name of a new configuration.

#include <QString>
#include <QStringList>

class QWidget;

// Asks (caption, label) until the answer is empty or no title equals it,
// whatever the case; each taken name gives "Dieser Bezeichner wurde schon
// vergeben!" and is offered again. Empty for an empty answer or a cancel.
QString AskNewConfigurationName(
    const QString &caption, const QString &label, const QStringList &titles, QWidget *parent = nullptr);

// folder (with its trailing separator) + a new braced upper-case GUID +
// "." + the language code.
QString NewConfigurationFileName(const QString &folder, const QString &language);
