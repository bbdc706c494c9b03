#pragma once

// One mapping: a numbered display class of elements (plain pen and brush, a
// transparent colour over the picture, or a texture). Copied whole.

#include "common/enginehelpers/DrawingCodes.h"
#include "common/records/Records.h"

#include <QString>

#include <cstdint>

enum class MKartierungEintragDisplayMode : std::uint8_t { GDIView, transparentView, TextureView };

struct MKartierungEintragCommonData
{
    int Nr = 0; // -1: no mapping ("Standard")
    bool iswriteable = false;
    MKartierungEintragDisplayMode DisplayMode = MKartierungEintragDisplayMode::GDIView;
    bool Textdarstellung = false;
    QString Fontname;
    int FontSize = 0;
    std::uint8_t FontStyles = 0; // bold 1, italic 2, underline 4, strike-out 8
    bool RandAn = false;
    int RandStaerke = 0;
    CommonStructs::TColor Randfarbe = 0;
    bool RavuruzRandfarbe = false;
    TPenStyle RandLinienStil = TPenStyle::psSolid;
    bool operator==(const MKartierungEintragCommonData &) const = default;
};

struct MKartierungEintragGDIDarstellung
{
    bool FuellungAn = false;
    bool RavuruzFuellfarbe = false;
    Qt::BrushStyle Fuellmuster = Qt::SolidPattern;
    CommonStructs::TColor Fuellfarbe = 0;
    bool operator==(const MKartierungEintragGDIDarstellung &) const = default;
};

struct MKartierungEintragTransparentDarstellung
{
    int Brightness = 0;
    int Alpha = 0; // 0..255, the opacity of the colour over the picture
    bool operator==(const MKartierungEintragTransparentDarstellung &) const = default;
};

struct MKartierungEintragTexturDarstellung
{
    int TextureIDREF = 0; // -1: no texture
    bool TextureOn = false;
    bool operator==(const MKartierungEintragTexturDarstellung &) const = default;
};

struct MKartierungEintrag
{
    MKartierungEintragCommonData CommonData;
    MKartierungEintragGDIDarstellung GDIDisplay;
    MKartierungEintragTransparentDarstellung TransparentDisplay;
    MKartierungEintragTexturDarstellung TextureDisplay;
    bool operator==(const MKartierungEintrag &) const = default;
};
