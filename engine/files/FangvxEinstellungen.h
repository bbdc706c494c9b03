#pragma once

// The snapping part of the engine settings.

#include <QStringList>

#include <optional>

struct MFangvxEinstellungen
{
    // Catch width in screen pixels; 0 switches the conversion off.
    int WeltFangweite = 10;
    // Catch radius in picture pixels, set after every zoom change.
    int ZoomFangweite = 10;
    // Class names of the catchable elements; none means every class.
    std::optional<QStringList> fangbareObjekte;
    bool NoCatchPoints = false;
};
