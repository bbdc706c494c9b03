#pragma once

// A plug-in program's own folder below the all-users application data
// folder (its environment override moves it), created with its missing
// parents whenever it is asked for. Paths use "/".

#include <QString>

// Application data + "/" + subFolder (+ "/" with withSeparator); one
// separator between them whatever the data folder ends in.
QString GetPluginDataFolder(const QString &subFolder, bool withSeparator);
