#include "photodoc/view/PageWrapper.h"

#include "common/system/Utilities.h"
#include "engine/view/ImageEnVect.h"
#include "photodoc/view/ActionClass.h"
#include "photodoc/view/CBImageOperations.h"
#include "photodoc/view/FrontendClass.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace photodoc {

namespace {

using CommonStructs::IEVect_vx10Command;
using imageview::TIEVObjectKind;
using imageview::TIEVStyle;
using imageview::TIEVStyleFlag;

// The page dimension in whole centimetres (29 for 29.7, 14 for 14.8).
int wholeCentimetres(PageSize size, PageFormat format, bool horizontal)
{
    if (format == PageFormat::PF_Square)
        return 0;
    const bool longSide = horizontal == (format == PageFormat::PF_Landscape);
    switch (size) {
    case PageSize::PS_A3:
        return longSide ? 42 : 29;
    case PageSize::PS_A4:
        return longSide ? 29 : 21;
    case PageSize::PS_A5:
        return longSide ? 21 : 14;
    }
    return 0;
}

// The A4 extent in millimetres along that direction, whatever the size.
int a4Millimetres(PageFormat format, bool horizontal)
{
    const bool landscape = format == PageFormat::PF_Landscape;
    return (horizontal && landscape) || (!horizontal && !landscape) ? 297 : 210;
}

std::uint8_t fontStyleBits(const TFontType &font)
{
    return std::uint8_t(TFontType::fontStyleToInt(font.lFontStyle));
}

} // namespace

std::int32_t RoundToInt32(double value)
{
    if (std::isnan(value))
        throw std::range_error("view coordinate is not a number");
    // Halves go to the even neighbour in the default rounding mode.
    const double rounded = std::nearbyint(value);
    if (rounded < double(std::numeric_limits<std::int32_t>::min())
        || rounded > double(std::numeric_limits<std::int32_t>::max()))
        throw std::range_error("view coordinate outside the 32-bit range");
    return std::int32_t(rounded);
}

// ---- picture sources ----------------------------------------------------------

std::shared_ptr<PagePictureSource> PagePictureSource::fromFile(const QString &fileName)
{
    auto source = std::make_shared<PagePictureSource>();
    source->m_file = fileName;
    source->m_fileStamp = QFileInfo(fileName).lastModified().toMSecsSinceEpoch();
    return source;
}

std::shared_ptr<PagePictureSource> PagePictureSource::fromBytes(const QByteArray &bytes)
{
    auto source = std::make_shared<PagePictureSource>();
    source->m_bytes = bytes;
    return source;
}

bool PagePictureSource::sameAs(const PagePictureSource &other) const
{
    if (m_file.isEmpty() != other.m_file.isEmpty())
        return false;
    return m_file.isEmpty() ? m_bytes == other.m_bytes
                            : m_file == other.m_file && m_fileStamp == other.m_fileStamp;
}

QSize PagePictureSource::size() const
{
    if (!m_sizeKnown) {
        m_sizeKnown = true;
        if (m_file.isEmpty()) {
            QBuffer buffer;
            buffer.setData(m_bytes);
            buffer.open(QIODevice::ReadOnly);
            m_size = QImageReader(&buffer).size();
        } else {
            m_size = QImageReader(m_file).size();
        }
        if (!m_size.isValid())
            m_size = QSize();
    }
    return m_size;
}

QImage PagePictureSource::read(const QSize &atMost) const
{
    ++m_reads;
    QBuffer buffer;
    std::unique_ptr<QImageReader> reader;
    if (m_file.isEmpty()) {
        buffer.setData(m_bytes);
        buffer.open(QIODevice::ReadOnly);
        reader = std::make_unique<QImageReader>(&buffer);
    } else {
        reader = std::make_unique<QImageReader>(m_file);
    }
    const QSize own = size();
    if (!own.isEmpty() && (atMost.width() < own.width() || atMost.height() < own.height()))
        reader->setScaledSize(own.scaled(atMost, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return reader->read();
}

// ---- the renderer ---------------------------------------------------------------

PageWrapper::PageWrapper(TImageEnVect *theComponent) : thePage(theComponent)
{
    NullGUID(m_defaultFontType.lGuid);
    if (thePage)
        thePage->LLayerMouseMoveEnabled = true;
}

PageWrapper::~PageWrapper() = default;

void PageWrapper::cleanUp()
{
    FrontendClass *frontend = GetFrontendClass();
    frontend->New();
    if (!thePage)
        return;
    thePage->RemoveAllObjects();
    thePage->LayersClear();
}

imageview::PictureLayer *PageWrapper::takeLayer()
{
    FrontendClass *frontend = GetFrontendClass();
    if (!frontend->currentLayerEmpty())
        frontend->LayerAdd();
    return thePage ? thePage->currentLayer() : nullptr;
}

PageContent PageWrapper::addPage(int, int, int Width, int Height, MPageType PageType)
{
    PageContent content;
    content.PageContentType = PageContentType::PC_Page;
    imageview::PictureLayer *layer = takeLayer();
    if (!layer)
        return content;
    layer->LLayerNr = thePage->LayersCurrent();
    layer->LFilename.clear();
    ActionClass *action = GetActionClass();
    action->startLayerOperation(-1);
    layer = thePage->currentLayer();
    updatePage(PageContent {layer->GUID, -1, {}, PageContentType::PC_Page}, 0, 0, Width, Height, PageType);
    QImage white(100, 100, QImage::Format_RGB32);
    white.fill(Qt::white);
    layer->image = white;
    layer->pictureSource.reset();
    layer->Transparency = 255;
    layer->temporaryInformation.clear();
    layer->Selectable = false;
    layer->Visible = true;
    FrontendClass *frontend = GetFrontendClass();
    frontend->GetLayerImageOperations(thePage->LayersCurrent())->clear(*thePage);
    frontend->saveactLayerPosWidthHeight(true);
    action->stopLayerOperation(-1);
    content.LayerIdx = thePage->currentLayer()->GUID;
    return content;
}

void PageWrapper::updatePage(
    const PageContent &Content, int, int, int lWidth, int lHeight, MPageType PageType)
{
    const int index = thePage ? thePage->LayerIndexOfGUID(Content.LayerIdx) : -1;
    if (index < 0)
        return;
    imageview::PictureLayer &layer = thePage->layer(index);
    layer.PosX = 0;
    layer.ResizedWidth = lWidth;
    switch (PageType) {
    case MPageType::ptPage:
        layer.PosY = kBandHeight;
        layer.ResizedHeight = lHeight - 2 * kBandHeight;
        break;
    case MPageType::ptHeader:
        layer.PosY = 0;
        layer.ResizedHeight = kBandHeight;
        break;
    default:
        layer.PosY = lHeight - kBandHeight;
        layer.ResizedHeight = kBandHeight;
        break;
    }
    GetFrontendClass()->updatePaintbox();
}

void PageWrapper::applyFont(int handle, const TFontType &font)
{
    thePage->SetObjFontName(handle, font.lFontName);
    thePage->SetObjFontHeight(handle, 5 * font.lSize);
    thePage->SetObjFontStyles(handle, fontStyleBits(font));
    thePage->SetObjTextAlign(handle, font.lAlignment);
    thePage->SetObjFontAngle(handle, 0);
}

PageContent PageWrapper::addText(const QString &theText, int x, int y, int w, int h, const QUuid &fontType,
    bool isPlaceHolder, bool isPicEnum)
{
    PageContent content;
    content.PageContentType = PageContentType::PC_Text;
    content.addInformation = theText;
    if (!thePage)
        return content;
    const TFontType &font = getFontType(fontType);
    constexpr int t = -1;
    thePage->SetObjKind(t, TIEVObjectKind::iekTEXT);
    thePage->SetObjConstructionCommand(
        t, isPicEnum ? IEVect_vx10Command::vx10_BildNummerierung : IEVect_vx10Command::vx10_Text);
    thePage->SetObjLeft(t, x);
    thePage->SetObjTop(t, y);
    thePage->SetObjWidth(t, w);
    thePage->SetObjHeight(t, h);
    thePage->SetObjBitmapIdx(t, -1);
    applyFont(t, font);
    thePage->SetObjPenColor(t, isPlaceHolder ? PlaceHolderColor : font.lColor);
    thePage->SetObjStyle(t, TIEVStyle {TIEVStyleFlag::ievsVisible});
    thePage->SetObjBrushStyle(t, TBrushStyle::bsClear);
    thePage->SetObjGroupNr(t, -1);
    thePage->SetObjGroupNr2(t, -1);
    thePage->SetObjDrawOrder(t, kDrawOrder);
    thePage->SetObjVisible(t, true);
    thePage->SetObjText(t, theText);
    setPenRectangleStyle(t);
    content.ID = thePage->AddNewObject();
    return content;
}

void PageWrapper::updateText(const PageContent &Content, const QString &theText, int x, int y, int w, int h,
    const QUuid &fontType, bool isPlaceHolder, bool isHighlighted)
{
    const int id = Content.ID;
    if (!thePage || !thePage->GetObj(id) || id < 0)
        return;
    const TFontType &font = getFontType(fontType);
    thePage->SetObjLeft(id, x);
    thePage->SetObjTop(id, y);
    thePage->SetObjWidth(id, w);
    thePage->SetObjHeight(id, h);
    thePage->SetObjText(id, theText);
    thePage->SetObjPenColor(id,
        isHighlighted       ? HighlightingColor
            : isPlaceHolder ? PlaceHolderColor
                            : font.lColor);
    thePage->SetObjStyle(id, TIEVStyle {TIEVStyleFlag::ievsVisible});
    applyFont(id, font);
    setPenRectangleStyle(id);
}

void PageWrapper::setPenRectangleStyle(int ID)
{
    if (!thePage)
        return;
    thePage->SetObjBrushColor(ID, TextRectangleBrushColor);
    thePage->SetObjBrushStyle(ID, TextRectangleBrushStyle);
    thePage->SetObjTransparency(ID, TextRectangleTransparency);
    thePage->SetObjPenStyle(ID, TextRectanglePenStyle);
    thePage->SetObjPenWidth(ID, TextRectanglePenWidth);
    thePage->SetObjStyle(ID,
        TextRectangleWithBox ? TIEVStyle {TIEVStyleFlag::ievsVisible, TIEVStyleFlag::ievBoundingline}
                             : TIEVStyle {TIEVStyleFlag::ievsVisible});
}

PageContent PageWrapper::addImage(const QString &Filename, int x, int y, int w, int h, bool Aspectratio,
    TIEAlignment alignment, const QString &fixedData)
{
    PageContent content;
    content.PageContentType = PageContentType::PC_Picture;
    content.addInformation = Filename;
    imageview::PictureLayer *layer = takeLayer();
    if (!layer)
        return content;
    ActionClass *action = GetActionClass();
    action->startLayerOperation(-1);
    layer = thePage->currentLayer();
    layer->PosX = x;
    layer->PosY = y;
    layer->ResizedWidth = w;
    layer->ResizedHeight = h;
    layer->laspectRatio = Aspectratio;
    layer->temporaryInformation.clear();
    layer->Selectable = false;
    FrontendClass *frontend = GetFrontendClass();
    frontend->GetLayerImageOperations(thePage->LayersCurrent())->clear(*thePage);
    frontend->saveactLayerPosWidthHeight(true);
    action->stopLayerOperation(-1);
    layer = thePage->currentLayer();
    std::shared_ptr<PagePictureSource> source;
    if (!fixedData.isEmpty())
        source = PagePictureSource::fromBytes(QByteArray::fromBase64(fixedData.toLatin1()));
    else if (QFileInfo::exists(Filename))
        source = PagePictureSource::fromFile(Filename);
    if (source && !source->size().isEmpty()) {
        layer->image = QImage();
        layer->pictureSource = source;
        layer->pictureSourceKey = 0;
    }
    layer->LLayerNr = thePage->LayersCurrent();
    layer->LFilename = Filename;
    layer->Selectable = false;
    layer->LAspectRationPictureLeftAlign = alignment == TIEAlignment::iejLeft ? 0 : 2;
    layer->LAspectRationPictureTopAlign = 2;
    layer->Locked = true;
    content.LayerIdx = layer->GUID;
    return content;
}

void PageWrapper::updateImage(const PageContent &Content, const QString &Filename, int x, int y, int w, int h,
    bool aspectRatio, bool isHighlighted, TIEAlignment, const QString &fixedData)
{
    if (!thePage || !thePage->setLayersCurrentbyGUID(Content.LayerIdx))
        return;
    imageview::PictureLayer *layer = thePage->currentLayer();
    QString used = Filename;
    std::shared_ptr<PagePictureSource> source;
    if (!fixedData.isEmpty()) {
        source = PagePictureSource::fromBytes(QByteArray::fromBase64(fixedData.toLatin1()));
    } else {
        if (!QFileInfo::exists(used))
            used = PlaceHolderImageFilename;
        if (QFileInfo::exists(used))
            source = PagePictureSource::fromFile(used);
    }
    if (source && !source->size().isEmpty()) {
        // The same picture again keeps what was read of it.
        const auto *present = dynamic_cast<const PagePictureSource *>(layer->pictureSource.get());
        const bool unchanged = present && present->sameAs(*source)
            && (layer->image.isNull() || layer->image.cacheKey() == layer->pictureSourceKey);
        if (!unchanged) {
            layer->image = QImage();
            layer->pictureSource = source;
            layer->pictureSourceKey = 0;
        }
    }
    layer->LFilename = used;
    layer->PosX = x;
    layer->PosY = y;
    layer->ResizedWidth = w;
    layer->ResizedHeight = h;
    layer->temporaryInformation.clear();
    layer->laspectRatio = aspectRatio;
    layer->Transparency = isHighlighted ? 128 : 255;
    layer->Locked = true;
}

PageContent PageWrapper::addLine(
    int lLeft, int lTop, int lWidth, int lHeight, double lThickness, TColor lColor)
{
    PageContent content;
    content.PageContentType = PageContentType::PC_Line;
    if (!thePage)
        return content;
    constexpr int t = -1;
    thePage->SetObjKind(t, TIEVObjectKind::iekPOLYLINE);
    thePage->SetObjConstructionCommand(t, IEVect_vx10Command::vx10_Linie);
    thePage->SetObjPolylinePoints(t, {QPointF(lLeft, lTop), QPointF(lLeft + lWidth, lTop + lHeight)});
    thePage->SetObjPenColor(t, lColor);
    thePage->SetObjStyle(t, TIEVStyle {TIEVStyleFlag::ievsVisible});
    thePage->SetObjGroupNr(t, -1);
    thePage->SetObjGroupNr2(t, -1);
    thePage->SetObjDrawOrder(t, kDrawOrder);
    thePage->SetObjVisible(t, true);
    thePage->SetObjPenWidth(t, RoundToInt32(2 * lThickness));
    thePage->SetObjPenStyle(t, TPenStyle::psSolid);
    content.ID = thePage->AddNewObject();
    return content;
}

void PageWrapper::updateLine(const PageContent &Content, int lLeft, int lTop, int lWidth, int lHeight,
    double lThickness, TColor lColor)
{
    const int id = Content.ID;
    if (!thePage || id < 0 || !thePage->GetObj(id))
        return;
    thePage->SetObjPolylinePoints(id, {QPointF(lLeft, lTop), QPointF(lLeft + lWidth, lTop + lHeight)});
    thePage->SetObjPenColor(id, lColor);
    thePage->SetObjPenWidth(id, RoundToInt32(2 * lThickness));
}

void PageWrapper::setVisibility(const PageContent &Content, bool visible)
{
    if (!thePage)
        return;
    using C = PageContentType;
    const C type = Content.PageContentType;
    if ((type == C::PC_Text || type == C::PC_Header || type == C::PC_Footer || type == C::PC_Line)
        && Content.ID >= 0) {
        thePage->SetObjVisible(Content.ID, visible);
    } else if (!Content.LayerIdx.isNull()) {
        const int index = thePage->LayerIndexOfGUID(Content.LayerIdx);
        if (index >= 0)
            thePage->layer(index).Visible = visible;
    }
}

void PageWrapper::removeObject(int ContentID)
{
    if (thePage)
        thePage->RemoveObject(ContentID);
}

void PageWrapper::removeLayer(const QUuid &LayerID)
{
    if (thePage)
        thePage->LayersRemove(thePage->LayerIndexOfGUID(LayerID));
}

bool PageWrapper::suspendUpdates(int token)
{
    const bool wasEnabled = thePage && thePage->updateEnabled();
    setUpdates(false, token);
    return wasEnabled;
}

void PageWrapper::restoreUpdates(bool wasEnabled, int token)
{
    setUpdates(wasEnabled, token);
}

void PageWrapper::setUpdates(bool enabled, int token)
{
    if (onUpdateSwitch)
        onUpdateSwitch(enabled, token);
    if (thePage)
        thePage->set_updateenabled(enabled, token);
}

void PageWrapper::forceUpdate()
{
    if (thePage)
        thePage->ForceUpdate();
}

void PageWrapper::UpdatePaintbox()
{
    GetFrontendClass()->updatePaintbox();
}

// ---- font types ------------------------------------------------------------------

const TFontType &PageWrapper::getFontType(const QUuid &fontType) const
{
    const TFontType *found = nullptr;
    for (const TFontType *entry : FontTypes) {
        if (entry && entry->lGuid == fontType)
            found = entry;
    }
    return found ? *found : m_defaultFontType;
}

bool PageWrapper::fontLooksEqual(const TFontType &font, const QUuid &fontType, const QList<TFontType *> &list)
{
    const TFontType *entry = nullptr;
    for (const TFontType *candidate : list) {
        if (candidate && candidate->lGuid == fontType)
            entry = candidate;
    }
    return entry && entry->lFontName == font.lFontName && entry->lSize == font.lSize
        && entry->lColor == font.lColor && entry->lAlignment == font.lAlignment
        && entry->lFontStyle == font.lFontStyle;
}

QUuid PageWrapper::getSameLookingFontGuidFromList(const TFontType &font) const
{
    return getSameLookingFontGuidFromList(font, FontTypes);
}

QUuid PageWrapper::getSameLookingFontGuidFromList(const TFontType &font, const QList<TFontType *> &list)
{
    QUuid result;
    for (const TFontType *entry : list) {
        if (entry && fontLooksEqual(font, entry->lGuid, list))
            result = entry->lGuid;
    }
    return result;
}

TFontType *PageWrapper::keepFontType(std::unique_ptr<TFontType> fontType)
{
    m_keptFontTypes.push_back(std::move(fontType));
    return m_keptFontTypes.back().get();
}

// ---- extents and conversions ---------------------------------------------------------

int PageWrapper::getPageWidth(PageSize Size, PageFormat newFormat)
{
    const int shortSide = Size == PageSize::PS_A3 ? 2970 : Size == PageSize::PS_A4 ? 2100 : 1480;
    const int longSide = Size == PageSize::PS_A3 ? 4200 : Size == PageSize::PS_A4 ? 2970 : 2100;
    if (newFormat == PageFormat::PF_Portrait)
        return shortSide;
    if (newFormat == PageFormat::PF_Landscape)
        return longSide;
    return 10;
}

int PageWrapper::getPageHeight(PageSize Size, PageFormat newFormat)
{
    if (newFormat == PageFormat::PF_Square)
        return 10;
    return getPageWidth(
        Size, newFormat == PageFormat::PF_Portrait ? PageFormat::PF_Landscape : PageFormat::PF_Portrait);
}

double PageWrapper::cm2Percent(double cm, PageSize pSize, PageFormat pFormat, bool horizontal)
{
    const int d = wholeCentimetres(pSize, pFormat, horizontal);
    return d == 0 ? 0 : cm / d;
}

double PageWrapper::percent2cm(double percent, PageSize pSize, PageFormat pFormat, bool horizontal)
{
    return percent * wholeCentimetres(pSize, pFormat, horizontal);
}

int PageWrapper::percent2Px(double percent, int factor, PageFormat pFormat, bool horizontal)
{
    return RoundToInt32(percent * factor * a4Millimetres(pFormat, horizontal));
}

double PageWrapper::px2Percent(int px, int factor, PageFormat pFormat, bool horizontal)
{
    return double(px) / factor / a4Millimetres(pFormat, horizontal);
}

} // namespace photodoc
