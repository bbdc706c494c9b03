#pragma once

// The button row of the photo report's small dialogs: "OK" (the default
// button) closes with OK, "Abbruch" with Cancel.

class QBoxLayout;
class QDialog;
class QPushButton;

struct MDialogButtons
{
    QPushButton *ok = nullptr;
    QPushButton *abort = nullptr;
};

// Adds the row below layout's content, makes the dialog fixed in size, and
// answers the two buttons (named sbOK and sbAbort).
MDialogButtons AddOkAbortButtons(QDialog &dialog, QBoxLayout &layout);
// The same row with "OK" alone; the dialog keeps its size rule.
QPushButton *AddOkButton(QDialog &dialog, QBoxLayout &layout);
