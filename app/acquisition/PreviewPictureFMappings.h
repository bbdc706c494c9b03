#pragma once

// How the preview window's controls translate to the engine's values and
// back.

#include "engine/control/startup/EngineFacade.h"

#include <algorithm>
#include <cmath>

namespace PreviewMapping {

// The seven colour buttons: black, red, blue, green, yellow, magenta, grey.
inline constexpr int ColourButtons = 7;
inline constexpr int SliderMax = 20;
inline constexpr double AlphaPerStep = 12.75;
// From this slider position on, areas always show their border.
inline constexpr int BorderForcedFrom = 16;
inline constexpr int CatchWidth = 6;

// The buttons name magenta where the engine's palette has white: the
// window's button 5 draws and reads back magenta (0x00BBGGRR), every other
// button goes through the engine's palette.
inline constexpr CommonStructs::TColor Magenta = 0xFF00FF;
inline constexpr int MagentaButton = 5;

inline CommonStructs::TColor ButtonColour(int index)
{
    return index == MagentaButton ? Magenta : MappingColorIndexToColor(index);
}

inline int ButtonOfColour(CommonStructs::TColor colour)
{
    return colour == Magenta ? MagentaButton : MappingColorToColorIndex(colour);
}

constexpr int LineWidthToEngine(int index)
{
    return index >= 0 && index <= 2 ? index + 1 : 1;
}

constexpr int LineWidthFromEngine(int width)
{
    return width >= 1 && width <= 3 ? width - 1 : 0;
}

// Solid, dash, dot and clear; the engine's pen styles 0, 1, 2, 5.
constexpr int LineStyleToEngine(int index)
{
    constexpr int styles[] = {0, 1, 2, 5};
    return index >= 0 && index <= 3 ? styles[index] : 0;
}

constexpr int LineStyleFromEngine(int style)
{
    switch (style) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 5:
        return 3;
    default:
        return 0;
    }
}

constexpr int FontSizeToEngine(int index)
{
    constexpr int sizes[] = {16, 32, 64};
    return index >= 0 && index <= 2 ? sizes[index] : 8;
}

constexpr int FontSizeFromEngine(int size)
{
    return size < 32 ? 0 : size < 64 ? 1 : 2;
}

inline double AlphaFromSlider(int position)
{
    return position * AlphaPerStep;
}

inline int SliderFromAlpha(double alpha)
{
    if (!std::isfinite(alpha))
        return alpha > 0 ? SliderMax : 0;
    return int(std::clamp(std::lround(alpha / AlphaPerStep), 0L, long(SliderMax)));
}

// The step radio buttons "klein", "mittel", "groß"; none checked: 1.
constexpr int MoveStep(int checkedIndex)
{
    constexpr int steps[] = {1, 5, 10};
    return checkedIndex >= 0 && checkedIndex <= 2 ? steps[checkedIndex] : 1;
}

} // namespace PreviewMapping
