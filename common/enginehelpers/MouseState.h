#pragma once

// The last mouse state: the buttons held, the previous and the last
// position, and whether a double click is delivered. The front end keeps
// it in client pixels; it hands elements a copy in world coordinates.

#include <QPoint>
#include <Qt>

struct MMouseState
{
    Qt::MouseButtons Buttons;
    double xold = 0, yold = 0, x = 0, y = 0;
    QPoint MovePosition;
    bool dblclick = false;
};
