#pragma once

// Whether an element is textured, by its own texture reference or by its
// mapping's.

#include "engine/model/GraphicalBitmapElement.h"

class twGraphicalTextureElement : public twGraphicalBitmapElement
{
public:
    using twGraphicalBitmapElement::twGraphicalBitmapElement;

    virtual bool isTransparentElement() const { return false; }
    bool TexturedElement() const
    {
        if (LiTextureIDREF != -1)
            return true;
        return getKartierung().TextureDisplay.TextureIDREF != -1;
    }
    bool isSolarElement() const { return false; }
};
