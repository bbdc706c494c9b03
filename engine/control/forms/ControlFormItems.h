#pragma once

// What the engine's logic reads of the control form: its window-reveal tool
// button and the items of its evaluation-group selector ("Auswertungsgruppe").
// The form fills these when it is created; the logic never reaches into the
// form's widgets.

#include <QAbstractButton>
#include <QPointer>
#include <QStringList>

class twControlFormItems
{
public:
    // HFFensterFaschenSB; null while the form does not exist.
    QPointer<QAbstractButton> WindowRevealButton;
    // The items of GruppierungCB, in order.
    QStringList GroupItems;
};

// The items of the one control form; null before engine start and after
// engine stop.
twControlFormItems *getControlFormItems();
twControlFormItems *CreateControlFormItems();
void FreeControlFormItems();
