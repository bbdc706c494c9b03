#pragma once

// An element that carries a rendered bitmap (its fill, texture or
// colouring) with pixel format, transparent colour and alpha, and keeps a
// cached copy for redraws when the front end caches bitmaps.

#include "engine/model/QueryElement.h"
#include "platform/imageview/IEBitmap.h"

#include <QImage>

#include <memory>

// Pixel formats of element bitmaps: masks are 1-bit, pictures 24-bit.
enum class TPixelFormat : std::uint8_t { pfCustom, pf1bit, pf24bit };

class twGraphicalBitmapElement : public twQueryElement
{
public:
    using TIEBitmap = imageview::TIEBitmap;

    explicit twGraphicalBitmapElement(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);

    // Copies the stored alpha too; the bitmaps are not copied.
    void Assign(const temporaryInformationClass *Src) override;
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;
    void Save(vxstXMLarchive::MXmlArchive &xml) override;
    TIEBitmap *getBitmapEx() const override { return actBitmap.get(); }

    // Takes over aBitmap (none: only the old bitmap goes).
    virtual void setBitmapE(std::unique_ptr<TIEBitmap> aBitmap, TPixelFormat PixelFormat,
        CommonStructs::TColor TransparentColor, bool Transparent, int Alpha, bool doUpdateDrawObject,
        bool isRestoreAction);
    // Clears the bitmap, then takes a copy of aBitmap as a 1-bit mask or a
    // 24-bit picture.
    virtual void xsetBitmap(const QImage *aBitmap, const QString &NewFilename, TPixelFormat PixelFormat,
        CommonStructs::TColor TransparentColor, bool Transparent, int Alpha, bool DoUpdateDrawObject,
        bool deleteFileifNil);
    void clearBitmap();
    bool isAssignedBitmapavailable();
    void xrestoreBitmap();
    void freeCachedBitmaps();
    void freeBitmaps();
    // With appearancechanged, frees this element's cache and that of every
    // element of the owner structure that refers to it.
    void checkCachedBitmaps(bool appearancechanged);
    // A change of this element's mapping: leaving the transparent or the
    // texture display drops the bitmap; the element is marked changed.
    void checkMapping(const MKartierungEintrag &oldKart, const MKartierungEintrag &newKart);
    // One-bit masks are transparent areas, and so is an element whose
    // opacity byte is not 1.
    bool isTransparentArea() const;

    TPixelFormat getBitmapExPixelformat() const { return actBitmapPixelformat; }
    int getBitmapExAlpha() const { return actBitmapAlpha; }
    void setBitmapExAlpha(int val) { actBitmapAlpha = std::uint8_t(val); }
    std::uint8_t Opacity = 1; // 1: opaque

protected:
    // The alpha plane from the mask's bits or the transparent colour.
    void buildAlpha(TIEBitmap &bitmap, TPixelFormat format, bool antialias);

    std::uint8_t actBitmapAlpha = 0;
    CommonStructs::TColor actBitmapTransparentColor = 0;
    bool actBitmapTransparent = false;
    TPixelFormat lastAliazedAssignedBitamapPixelformat = TPixelFormat::pfCustom;
    TPixelFormat actBitmapPixelformat = TPixelFormat::pfCustom;
    // The current bitmap may also be the cached one.
    std::shared_ptr<TIEBitmap> actBitmap;
    std::shared_ptr<TIEBitmap> lastAliazedAssignedBitamap;
    int lastColorationResolutionFactor = 0;
    QString lastBitmap;
};
