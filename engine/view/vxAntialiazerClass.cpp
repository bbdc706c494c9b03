#include "engine/view/vxAntialiazerClass.h"

#include "engine/files/Settings.h"
#include "platform/imageview/BitmapAntialiasing.h"

using imageview::TIEBitmap;
using imageview::TIEPixelFormat;

TIEBitmap &twvxAntialiazerClass::antialiaze(TIEBitmap &aBitmap, const QColor &TransparentColor)
{
    const QColor rgb = TransparentColor.toRgb();
    transparentRed = rgb.red();
    transparentGreen = rgb.green();
    transparentBlue = rgb.blue();
    return antialiaze(aBitmap);
}

TIEBitmap &twvxAntialiazerClass::antialiaze(TIEBitmap &aBitmap)
{
    const twSettings *settings = GetSettings();
    if (settings && settings->TextureAntialiaze() && settings->isAntialiazeRenderMode()
        && !aBitmap.fwasAntialiazed) {
        switch (aBitmap.PixelFormat()) {
        case TIEPixelFormat::ie24RGB:
            imageview::antialiazeRgb24(aBitmap, transparentRed, transparentGreen, transparentBlue);
            break;
        case TIEPixelFormat::ie1g:
            imageview::antialiazeMono(aBitmap);
            break;
        default:
            break;
        }
    }
    aBitmap.fwasAntialiazed = true;
    return aBitmap;
}
