#include "photodoc/model/GraphicalElement.h"

#include "common/xml/XmlArchive.h"
#include "photodoc/model/DocumentValues.h"
#include "photodoc/model/PageElement.h"

namespace photodoc {

TGraphicalElement::TGraphicalElement() : lGuid(QUuid::createUuid()) { }

TGraphicalElement::~TGraphicalElement() = default;

void TGraphicalElement::SetIsHighlighted(bool value)
{
    lIsHighlighted = value;
    refresh();
}

void TGraphicalElement::fromXML(stXMLarchive::MXmlArchive &xml)
{
    lGuid = docxml::readGuid(xml, "Guid");
    lLeft = docxml::readFraction(xml, "Left");
    lTop = docxml::readFraction(xml, "Top");
    lWidth = docxml::readFraction(xml, "Width");
    lHeight = docxml::readFraction(xml, "Height");
    lIsPlaceHolder = docxml::readBoolean(xml, "isPlaceHolder");
}

void TGraphicalElement::toXML(stXMLarchive::MXmlArchive &xml, int itemID)
{
    xml.writeElemOpen(QStringLiteral("Element") + QString::number(itemID));
    xml.WriteAttrib(QLatin1String("Guid"), lGuid);
    docxml::writeFraction(xml, "Left", lLeft);
    docxml::writeFraction(xml, "Top", lTop);
    docxml::writeFraction(xml, "Width", lWidth);
    docxml::writeFraction(xml, "Height", lHeight);
    docxml::writeBoolean(xml, "isPlaceHolder", lIsPlaceHolder);
}

void TGraphicalElement::Assign(const TGraphicalElement &Source)
{
    lParent = Source.lParent;
    lContent = Source.lContent;
    pWrapper = Source.pWrapper;
    lTop = Source.lTop;
    lLeft = Source.lLeft;
    lWidth = Source.lWidth;
    lHeight = Source.lHeight;
    lGuid = Source.lGuid;
    lIsPlaceHolder = Source.lIsPlaceHolder;
    lIsHighlighted = Source.lIsHighlighted;
}

void TGraphicalElement::setVisibility(bool visible)
{
    if (!hasRepresentation())
        WrapperAdd();
    if (pWrapper)
        pWrapper->setVisibility(lContent, visible);
}

QRect TGraphicalElement::viewRect() const
{
    const double w = lParent ? lParent->Width() : 0;
    double h = lParent ? lParent->Height() : 0;
    const double left = lParent ? lParent->Left() : 0;
    double top = lParent ? lParent->Top() : 0;
    // Header and footer elements are fractions of their band, which lies
    // along the top or the bottom edge of the sheet; page elements are
    // fractions of the whole sheet.
    const MPageType band = lParent ? lParent->OwnerPageElementGroupType() : MPageType::ptUnknown;
    if (band == MPageType::ptHeader) {
        h = PageWrapper::kBandHeight;
    } else if (band == MPageType::ptFooter) {
        top += h - PageWrapper::kBandHeight;
        h = PageWrapper::kBandHeight;
    }
    return QRect(RoundToInt32(w * lLeft + left), RoundToInt32(h * lTop + top), RoundToInt32(w * lWidth),
        RoundToInt32(h * lHeight));
}

QRect TGraphicalElement::bitmapRect(const QSize &size) const
{
    // The view rectangle on a picture of the whole sheet.
    const double sheetWidth = lParent && lParent->Width() > 0 ? lParent->Width() : 1;
    const double sheetHeight = lParent && lParent->Height() > 0 ? lParent->Height() : 1;
    const QRectF unitRect = lParent ? QRectF(viewRect()) : QRectF(lLeft, lTop, lWidth, lHeight);
    const double sx = size.width() / sheetWidth;
    const double sy = size.height() / sheetHeight;
    const int left = RoundToInt32(unitRect.left() * sx);
    const int top = RoundToInt32(unitRect.top() * sy);
    const int right = RoundToInt32((unitRect.left() + unitRect.width()) * sx);
    const int bottom = RoundToInt32((unitRect.top() + unitRect.height()) * sy);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void TGraphicalElement::resetRepresentation()
{
    lContent.LayerIdx = QUuid();
    lContent.ID = -1;
}

} // namespace photodoc
