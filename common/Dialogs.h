#pragma once

// Folder and file dialogs.

#include <QString>

class QWidget;

// The folder chosen in the folder dialog, opened at startFolder; empty text
// when cancelled.
QString SelectFolder(const QString &startFolder, QWidget *parent = nullptr);
