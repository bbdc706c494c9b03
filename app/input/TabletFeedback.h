#pragma once

// What the tablet edit and memo share: attaching the ink window to the field
// and the spoken feedback when the field is entered or left.

#include <QString>

class QAbstractButton;
class QWidget;
class twInkWindow2;

struct MTabletInkLink
{
    twInkWindow2 *inkWindow = nullptr;
    bool numbersOnly = false;
    bool speakLetters = false;
    QAbstractButton *finalButton = nullptr;
};

// Hands the field's settings to the ink window, attaches the field and shows
// or hides the panel; nothing when ink input is off or no window is linked.
void AttachInkWindow(const MTabletInkLink &link, QWidget *field, int cursor, bool show);

// The name when entering (if asked), then the value when entering or leaving
// (if asked and speakValue), with "Foto" spoken as "Photo".
void SpeakOnFocusChange(bool entering, const QString &name, const QString &text, bool speakValue);
