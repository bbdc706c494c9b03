#pragma once

// The engine's own cursors, registered under their screen cursor numbers:
// 1 to 20 for the tools (circle, line, rectangle, ... zoom window) and 101 and
// 102 for orthogonal mode on and off. Each is a picture "<number>.png" in the
// data folder's "cursor" sub-folder.

#include <QCursor>
#include <QString>

#include <optional>

// Registers every cursor found in the folder (the data folder's "cursor"
// folder when empty); answers how many were found.
int RegisterEngineCursors(const QString &folder = QString());
// The cursor registered under the number; none when it is missing.
std::optional<QCursor> engineCursor(int number);
// The numbers the engine registers, in order.
const int *engineCursorNumbers(int &count);
