#pragma once

// The page renderer: draws the report's pages, header and footer, texts,
// lines and pictures onto the page view and keeps, for every element of the
// document, the handle of what shows it there. The page view measures in
// tenths of a millimetre. The renderer also keeps the document's font types
// for look-up and converts between centimetres, page fractions and designer
// pixels.
//
// Pictures are read lazily: a layer keeps where its picture comes from and
// the view reads it when the layer is first painted or captured, at no more
// than the size it is shown at.

#include "photodoc/model/FontType.h"
#include "platform/imageview/ImageEnVectBasicClass.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TImageEnVect;

namespace photodoc {

using imageview::TBrushStyle;
using imageview::TPenStyle;

enum class MPageType : std::uint8_t { ptPage, ptHeader, ptFooter, ptUnknown };
enum class PageSize : std::uint8_t { PS_A3, PS_A4, PS_A5 };
enum class PageFormat : std::uint8_t { PF_Portrait, PF_Landscape, PF_Square };
enum class PageContentType : std::uint8_t { PC_Picture, PC_Text, PC_Header, PC_Footer, PC_Page, PC_Line };

// The handle of one drawn item.
struct PageContent
{
    // The layer of a band or picture; null for texts and lines.
    QUuid LayerIdx;
    // The vector object of a text or line; -1 for layers.
    std::int32_t ID = -1;
    QString addInformation;
    photodoc::PageContentType PageContentType = photodoc::PageContentType::PC_Picture;

    bool hasRepresentation() const { return !LayerIdx.isNull() || ID >= 0; }
};

// Rounds to the nearest integer, halves to the even neighbour; throws
// std::range_error outside the 32-bit range (and for NaN).
std::int32_t RoundToInt32(double value);

class PageWrapper
{
public:
    static constexpr int kBandHeight = 640;
    static constexpr int kDrawOrder = 100;

    explicit PageWrapper(TImageEnVect *theComponent);
    ~PageWrapper();
    PageWrapper(const PageWrapper &) = delete;
    PageWrapper &operator=(const PageWrapper &) = delete;

    // The front end starts anew; every object and layer goes, the font
    // types stay.
    void cleanUp();

    PageContent addPage(int Left, int Top, int Width, int Height, MPageType PageType);
    void updatePage(
        const PageContent &Content, int lLeft, int lTop, int lWidth, int lHeight, MPageType PageType);
    PageContent addText(const QString &theText, int x, int y, int w, int h, const QUuid &fontType,
        bool isPlaceHolder, bool isPicEnum);
    void updateText(const PageContent &Content, const QString &theText, int x, int y, int w, int h,
        const QUuid &fontType, bool isPlaceHolder, bool isHighlighted);
    // The text frame on an object (-1: the template of the next one).
    void setPenRectangleStyle(int ID);
    PageContent addImage(const QString &Filename, int x, int y, int w, int h, bool Aspectratio,
        TIEAlignment alignment, const QString &fixedData);
    // The alignment is not applied: the placement made by addImage stays.
    void updateImage(const PageContent &Content, const QString &Filename, int x, int y, int w, int h,
        bool aspectRatio, bool isHighlighted, TIEAlignment alignment, const QString &fixedData);
    PageContent addLine(int lLeft, int lTop, int lWidth, int lHeight, double lThickness, TColor lColor);
    void updateLine(const PageContent &Content, int lLeft, int lTop, int lWidth, int lHeight,
        double lThickness, TColor lColor);
    void setVisibility(const PageContent &Content, bool visible);
    void removeObject(int ContentID);
    void removeLayer(const QUuid &LayerID);
    void forceUpdate();
    void UpdatePaintbox();

    // The last font type of that GUID; for an unknown GUID the one default
    // font type of this renderer (null GUID).
    const TFontType &getFontType(const QUuid &fontType) const;
    // Whether the list's last entry of that GUID has font's name, size,
    // colour, alignment and style.
    static bool fontLooksEqual(const TFontType &font, const QUuid &fontType, const QList<TFontType *> &list);
    QUuid getSameLookingFontGuidFromList(const TFontType &font) const;
    static QUuid getSameLookingFontGuidFromList(const TFontType &font, const QList<TFontType *> &list);
    // Keeps a font type alive as long as the renderer; answers it.
    TFontType *keepFontType(std::unique_ptr<TFontType> fontType);

    // Page extents in view units; 10 for any other combination.
    static int getPageWidth(PageSize Size, PageFormat newFormat);
    static int getPageHeight(PageSize Size, PageFormat newFormat);
    static double cm2Percent(double cm, PageSize pSize, PageFormat pFormat, bool horizontal);
    static double percent2cm(double percent, PageSize pSize, PageFormat pFormat, bool horizontal);
    static int percent2Px(double percent, int factor, PageFormat pFormat, bool horizontal);
    static double px2Percent(int px, int factor, PageFormat pFormat, bool horizontal);

    // Repaint suspension of the page view with an owner token: remembers
    // whether updates were on and switches them off; the restore puts the
    // remembered state back with the same token. Every change is told to
    // onUpdateSwitch.
    bool suspendUpdates(int token);
    void restoreUpdates(bool wasEnabled, int token);
    void setUpdates(bool enabled, int token);
    std::function<void(bool enabled, int token)> onUpdateSwitch;

    QPointer<TImageEnVect> thePage;
    // The document's font types; not owned (see keepFontType).
    QList<TFontType *> FontTypes;
    TColor PlaceHolderColor = 0xC0C0C0;
    TColor HighlightingColor = 0x008000;
    QString PlaceHolderImageFilename;
    TColor TextRectangleBrushColor = 0x00FFFF;
    TBrushStyle TextRectangleBrushStyle = TBrushStyle::bsClear;
    std::int32_t TextRectangleTransparency = 255;
    TPenStyle TextRectanglePenStyle = TPenStyle::psSolid;
    std::int32_t TextRectanglePenWidth = 1;
    bool TextRectangleWithBox = true;

private:
    imageview::PictureLayer *takeLayer();
    void applyFont(int handle, const TFontType &font);

    TFontType m_defaultFontType;
    std::vector<std::unique_ptr<TFontType>> m_keptFontTypes;
};

// Where a layer's picture comes from: a file or the bytes of an image file.
class PagePictureSource : public imageview::LayerPictureSource
{
public:
    static std::shared_ptr<PagePictureSource> fromFile(const QString &fileName);
    static std::shared_ptr<PagePictureSource> fromBytes(const QByteArray &bytes);

    QSize size() const override;
    QImage read(const QSize &atMost) const override;
    // Reads of the picture so far (tests count them).
    int reads() const { return m_reads; }
    bool sameAs(const PagePictureSource &other) const;

private:
    QString m_file;
    qint64 m_fileStamp = 0;
    QByteArray m_bytes;
    mutable QSize m_size;
    mutable bool m_sizeKnown = false;
    mutable int m_reads = 0;
};

} // namespace photodoc
