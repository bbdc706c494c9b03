#include "engine/model/GraphicalBitmapElement.h"

#include "common/xml/VxXmlArchive.h"
#include "engine/files/Settings.h"
#include "engine/model/ElementServices.h"
#include "engine/model/ElementStructure.h"
#include "platform/imageview/ImageEnVectBasicClass.h"

using CommonStructs::TColor;
using imageview::TIEBitmap;

twGraphicalBitmapElement::twGraphicalBitmapElement(vxZeichenObjekt_InteractionClass *DrawObj)
    : twQueryElement(DrawObj)
{
}

void twGraphicalBitmapElement::Assign(const temporaryInformationClass *Src)
{
    twQueryElement::Assign(Src);
    if (const auto *src = dynamic_cast<const twGraphicalBitmapElement *>(Src))
        actBitmapAlpha = src->actBitmapAlpha;
}

bool twGraphicalBitmapElement::Load(vxstXMLarchive::MXmlArchive &xml)
{
    const bool result = twQueryElement::Load(xml);
    int alpha = 0;
    if (xml.readInteger(u"actBitmapAlpha", alpha))
        actBitmapAlpha = std::uint8_t(alpha);
    return result;
}

void twGraphicalBitmapElement::Save(vxstXMLarchive::MXmlArchive &xml)
{
    twQueryElement::Save(xml);
    xml.saveInteger(u"actBitmapAlpha", actBitmapAlpha);
}

void twGraphicalBitmapElement::buildAlpha(TIEBitmap &bitmap, TPixelFormat format, bool antialias)
{
    const int inverted = 255 - actBitmapAlpha;
    if (format == TPixelFormat::pf1bit) {
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                bitmap.setAlpha(x, y, bitmap.bit(x, y) ? inverted : 0);
        if (antialias && LDrawObject)
            LDrawObject->antialiaze(bitmap);
    } else if (format == TPixelFormat::pf24bit && actBitmapTransparent) {
        const QRgb transparent = imageview::colorOf(imageview::TColor(actBitmapTransparentColor)).rgb();
        const QImage &picture = bitmap.picture();
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                bitmap.setAlpha(x, y, (picture.pixel(x, y) & 0xFFFFFF) == (transparent & 0xFFFFFF) ? 0 : inverted);
        if (antialias && LDrawObject)
            LDrawObject->antialiaze(bitmap, actBitmapTransparentColor);
    }
    if (!antialias)
        bitmap.fwasAntialiazed = false;
}

void twGraphicalBitmapElement::setBitmapE(std::unique_ptr<TIEBitmap> aBitmap, TPixelFormat PixelFormat,
    TColor TransparentColor, bool Transparent, int Alpha, bool doUpdateDrawObject, bool isRestoreAction)
{
    if (aBitmap) {
        actBitmapTransparentColor = TransparentColor;
        actBitmapTransparent = Transparent;
        actBitmapAlpha = std::uint8_t(Alpha);
        actBitmapPixelformat = PixelFormat;
    }
    if (actBitmap) {
        actBitmap.reset();
        actBitmapPixelformat = TPixelFormat::pfCustom;
    }
    if (!aBitmap)
        return;
    const twSettings *settings = GetSettings();
    const int renderMode = settings ? settings->RenderMode : 0;
    actBitmap = std::shared_ptr<TIEBitmap>(std::move(aBitmap));
    actBitmapPixelformat = PixelFormat;
    if (PixelFormat == TPixelFormat::pf1bit)
        buildAlpha(*actBitmap, PixelFormat, settings && settings->isAntialiazeRenderMode());
    else if (PixelFormat == TPixelFormat::pf24bit)
        buildAlpha(*actBitmap, PixelFormat, renderMode == 3 || renderMode == 4);
    if (elementservices::doCacheBitmas() && !isRestoreAction) {
        lastAliazedAssignedBitamap = actBitmap;
        lastAliazedAssignedBitamapPixelformat = PixelFormat;
        lastColorationResolutionFactor = elementservices::ColorationResolutionFactor();
    }
    if (elementservices::UpdateDrawObjectEnabled() && doUpdateDrawObject) {
        SetAppearanceChanged(true);
        UpdateDrawObject(false);
    }
}

void twGraphicalBitmapElement::xsetBitmap(const QImage *aBitmap, const QString &NewFilename, TPixelFormat PixelFormat,
    TColor TransparentColor, bool Transparent, int Alpha, bool DoUpdateDrawObject, bool)
{
    setBitmapE(nullptr, TPixelFormat::pf24bit, TransparentColor, Transparent, Alpha, DoUpdateDrawObject, false);
    lastBitmap = NewFilename;
    if (!aBitmap)
        return;
    const TPixelFormat format = PixelFormat == TPixelFormat::pf1bit ? TPixelFormat::pf1bit : TPixelFormat::pf24bit;
    QImage copy = aBitmap->convertToFormat(
        format == TPixelFormat::pf1bit ? QImage::Format_Mono : QImage::Format_RGB888);
    setBitmapE(std::make_unique<TIEBitmap>(std::move(copy)), format, TransparentColor, Transparent, Alpha,
        DoUpdateDrawObject, false);
}

void twGraphicalBitmapElement::clearBitmap()
{
    xsetBitmap(nullptr, QString(), TPixelFormat::pf1bit, actBitmapTransparentColor, actBitmapTransparent,
        actBitmapAlpha, false, false);
}

bool twGraphicalBitmapElement::isAssignedBitmapavailable()
{
    if (!elementservices::doCacheBitmas())
        return false;
    if (LAppearanceChanged) {
        freeCachedBitmaps();
        return false;
    }
    return lastAliazedAssignedBitamap && lastColorationResolutionFactor == elementservices::ColorationResolutionFactor();
}

void twGraphicalBitmapElement::xrestoreBitmap()
{
    if (!elementservices::doCacheBitmas() || !isAssignedBitmapavailable())
        return;
    const twSettings *settings = GetSettings();
    const bool antialias = settings && settings->TextureAntialiaze() && settings->isAntialiazeRenderMode();
    std::shared_ptr<TIEBitmap> cached = lastAliazedAssignedBitamap;
    if (antialias != cached->fwasAntialiazed)
        buildAlpha(*cached, lastAliazedAssignedBitamapPixelformat, antialias);
    // Restoring hands the cached bitmap back as the current one.
    actBitmap = cached;
    actBitmapPixelformat = lastAliazedAssignedBitamapPixelformat;
}

void twGraphicalBitmapElement::freeCachedBitmaps()
{
    lastAliazedAssignedBitamap.reset();
}

void twGraphicalBitmapElement::freeBitmaps()
{
    freeCachedBitmaps();
    actBitmap.reset();
    actBitmapPixelformat = TPixelFormat::pfCustom;
}

void twGraphicalBitmapElement::checkCachedBitmaps(bool appearancechanged)
{
    if (!appearancechanged)
        return;
    freeCachedBitmaps();
    if (const auto *owner = dynamic_cast<const twStructure *>(LOwner))
        for (twAttributObjekt *item : owner->getallElemsWithReferenceTo(LGUID))
            if (auto *referring = dynamic_cast<twGraphicalBitmapElement *>(item))
                referring->freeCachedBitmaps();
}

void twGraphicalBitmapElement::checkMapping(const MKartierungEintrag &oldKart, const MKartierungEintrag &newKart)
{
    const int nr = oldKart.CommonData.Nr;
    if (nr != newKart.CommonData.Nr || nr != getKartierungNr())
        return;
    using Mode = MKartierungEintragDisplayMode;
    const Mode before = oldKart.CommonData.DisplayMode;
    const Mode after = newKart.CommonData.DisplayMode;
    if (before != after && (before == Mode::transparentView || before == Mode::TextureView))
        clearBitmap();
    SetAppearanceChanged(true);
}

bool twGraphicalBitmapElement::isTransparentArea() const
{
    return actBitmapPixelformat == TPixelFormat::pf1bit || Opacity != 1;
}
