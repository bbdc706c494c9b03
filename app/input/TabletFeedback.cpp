#include "app/input/TabletFeedback.h"

#include "app/input/InkSettings.h"
#include "app/input/InkWindow2.h"

void AttachInkWindow(const MTabletInkLink &link, QWidget *field, int cursor, bool show)
{
    if (!InkWindow2::InkInputEnabled || !link.inkWindow)
        return;
    twInkWindow2 &ink = *link.inkWindow;
    ink.SetNumbersOnly(link.numbersOnly);
    ink.SetSpeakLetters(link.speakLetters);
    ink.SetFinalButton(link.finalButton);
    ink.SetAttachedControl(field);
    ink.DisplayEdit(cursor);
    if (show)
        ink.ShowPanel();
    else
        ink.HidePanel();
}

void SpeakOnFocusChange(bool entering, const QString &name, const QString &text, bool speakValue)
{
    if (entering && !name.isEmpty() && InkWindow2::SpeakNameOfSelectedInputControl)
        twInkWindow2::Speak(name);
    const bool wanted = entering ? InkWindow2::SpeakValueOfCurrentEditControl
                                 : InkWindow2::SpeakValueWhenLeavingEditControl;
    if (speakValue && wanted && !text.isEmpty()) {
        QString spoken = text;
        spoken.replace(QStringLiteral("Foto"), QStringLiteral("Photo"), Qt::CaseInsensitive);
        twInkWindow2::Speak(spoken);
    }
}
