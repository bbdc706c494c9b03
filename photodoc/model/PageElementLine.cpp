#include "photodoc/model/PageElementLine.h"

#include "common/xml/XmlArchive.h"
#include "photodoc/model/DocumentValues.h"
#include "photodoc/model/PageElement.h"

#include <QPainter>

namespace photodoc {

TPageElementLine::TPageElementLine()
{
    lContent.PageContentType = PageContentType::PC_Line;
}

TPageElementLine::TPageElementLine(TPageElement *Parent, double Left, double Top, double Width, double Height,
    std::int32_t Thickness, TColor Color)
    : TPageElementLine()
{
    lLeft = Left;
    lTop = Top;
    lWidth = Width;
    lHeight = Height;
    lThickness = Thickness;
    lColor = Color;
    lParent = Parent;
    pWrapper = Parent ? Parent->thePageWrapper() : nullptr;
    WrapperAdd();
}

TPageElementLine::TPageElementLine(TPageElement *Parent, stXMLarchive::MXmlArchive &xml) : TPageElementLine()
{
    fromXML(xml);
    lParent = Parent;
    pWrapper = Parent ? Parent->thePageWrapper() : nullptr;
    WrapperAdd();
}

void TPageElementLine::WrapperAdd()
{
    if (!pWrapper)
        return;
    const QRect r = viewRect();
    lContent = pWrapper->addLine(r.x(), r.y(), r.width(), r.height(), lThickness, lColor);
}

void TPageElementLine::refresh()
{
    if (lContent.ID == -1 || !pWrapper)
        return;
    const QRect r = viewRect();
    pWrapper->updateLine(lContent, r.x(), r.y(), r.width(), r.height(), lThickness, lColor);
}

void TPageElementLine::drawTo(QImage &theBitmap)
{
    QPainter painter(&theBitmap);
    painter.fillRect(bitmapRect(theBitmap.size()), QColor(255, 0, 0));
}

void TPageElementLine::fromXML(stXMLarchive::MXmlArchive &xml)
{
    TGraphicalElement::fromXML(xml);
    lThickness = docxml::readInteger(xml, "Thickness");
    lColor = docxml::readColour(xml, QStringLiteral("Color"));
}

void TPageElementLine::toXML(stXMLarchive::MXmlArchive &xml, int itemID)
{
    TGraphicalElement::toXML(xml, itemID);
    xml.WriteAttrib(QLatin1String("ElemType"), QLatin1String("ET_Line"));
    xml.WriteAttrib(QLatin1String("Thickness"), int(lThickness));
    docxml::writeColour(xml, QStringLiteral("Color"), lColor);
    xml.writeElemClose();
}

std::unique_ptr<TGraphicalElement> TPageElementLine::Clone() const
{
    auto clone = std::make_unique<TPageElementLine>();
    clone->Assign(*this);
    return clone;
}

void TPageElementLine::Assign(const TGraphicalElement &Source)
{
    TGraphicalElement::Assign(Source);
    if (const auto *line = dynamic_cast<const TPageElementLine *>(&Source)) {
        lThickness = line->lThickness;
        lColor = line->lColor;
    }
}

} // namespace photodoc
