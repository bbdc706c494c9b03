#pragma once

// The shared styling hub: forms register their labels, buttons and EXIF
// memos when they are created, and the program formats them once at start.

#include <QList>
#include <QPointer>

class QAbstractButton;
class QLabel;
class QTextEdit;

class QuiroFrontendClass
{
public:
    QList<QPointer<QAbstractButton>> ControlButtonsList;
    QList<QPointer<QAbstractButton>> CommandButtonsList;
    QList<QPointer<QTextEdit>> EXIFInfoMemos;
    QList<QPointer<QLabel>> LabelList;

    // Labels and buttons in the program's blue at size 10, memos in the
    // grey-text colour.
    void formatControls();
};

QuiroFrontendClass *GetQuiroFrontend();
QuiroFrontendClass *CreateQuiroFrontend();
void FreeQuiroFrontend();
