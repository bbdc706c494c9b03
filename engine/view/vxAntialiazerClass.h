#pragma once

// Softens the edges of a rendered bitmap that has a transparent colour by
// computing its alpha plane, when the settings' texture antialiasing and an
// antialiased render mode are on. A bitmap goes through it once: it is marked
// on the first call, whatever was done.

#include "platform/imageview/IEBitmap.h"

#include <QColor>

class twvxAntialiazerClass
{
public:
    // Takes the colour as the transparent colour from now on, then works.
    imageview::TIEBitmap &antialiaze(imageview::TIEBitmap &aBitmap, const QColor &TransparentColor);
    // Works with the colour taken last; until one is given no colour is
    // transparent.
    imageview::TIEBitmap &antialiaze(imageview::TIEBitmap &aBitmap);

    int transparentRed = -1;
    int transparentGreen = -1;
    int transparentBlue = -1;
};
