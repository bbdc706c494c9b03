#pragma once

// What the page on which a new project is entered holds, for the layers
// below the windows. The shell's create page supplies the routine.

#include <QDateTime>
#include <QString>

struct MNewProjectEntries
{
    QString Projektbearbeiter;
    QString Projektbezeichnung;
    QDateTime Projektdatum;
    QString selectedConfig;
    QString selectedConfigurationsFile;
};

// The create page's values; all empty while no such page lives.
MNewProjectEntries CurrentNewProjectEntries();
