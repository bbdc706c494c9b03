#pragma once

// What the page view asks of the program's controller: the handlers to which
// the host window routes the page view's input and the front end its drag
// notifications. The controller implements it; the defaults do nothing and
// accept no drag.

#include "engine/view/VectorRecords.h"

#include <Qt>

class QObject;

namespace photodoc {

class TPageViewController
{
public:
    virtual ~TPageViewController() = default;

    virtual void PaintboxDblClick(QObject *) { }
    virtual void PaintboxDeactivateTextEdit(QObject *) { }
    // The surface has ended editing object handle in place (its text is
    // already written back); the default takes it as the plain end.
    virtual void PaintboxDeactivateTextEdit(QObject *sender, int handle)
    {
        (void)handle;
        PaintboxDeactivateTextEdit(sender);
    }
    virtual void PaintboxKeyDown(QObject *, int &, Qt::KeyboardModifiers) { }
    virtual void PaintboxMouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { }
    // The press of a double click comes here; the default takes it as a press.
    virtual void PaintboxMouseDown(
        QObject *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y, bool doubleClick)
    {
        (void)doubleClick;
        PaintboxMouseDown(sender, button, shift, x, y);
    }
    virtual bool isdragOverAccept(int, int) { return false; }
    virtual void DragObjectEnter(const TDragInformation &) { }
    virtual void DragObjectLeave(const TDragInformation &) { }
    virtual void DragObjectDrop(const TDragInformation &, int, int) { }
};

} // namespace photodoc
