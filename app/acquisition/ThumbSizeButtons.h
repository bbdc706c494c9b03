#pragma once

// The three grouped thumbnail-size buttons "SFKlein", "SFMittel" and
// "SFGross" that the import window and the picture-structure view share.

#include <QString>

#include <array>
#include <functional>

class QBoxLayout;
class QToolButton;
class QWidget;

// Adds the buttons to row (children of parent); a click hands the button's
// size (small, medium, large) to onSize.
std::array<QToolButton *, 3> AddThumbSizeButtons(
    QWidget *parent, QBoxLayout *row, const std::array<int, 3> &sizes, const std::function<void(int)> &onSize);
