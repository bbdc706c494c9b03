#include "photodoc/model/PageElementText.h"

#include "common/xml/XmlArchive.h"
#include "photodoc/model/DocumentValues.h"
#include "photodoc/model/PageElement.h"

#include <QPainter>

namespace photodoc {

TPageElementText::TPageElementText()
{
    lContent.PageContentType = PageContentType::PC_Text;
}

TPageElementText::TPageElementText(TPageElement *Parent, const QString &Text, double Left, double Top,
    double Width, double Height, const QUuid &fontType, bool isPicEnumeration, bool isPageEnumeration,
    const QUuid &iBelongToThisImage)
    : TPageElementText()
{
    lText = Text;
    lLeft = Left;
    lTop = Top;
    lWidth = Width;
    lHeight = Height;
    lFontType = fontType;
    lIsPicEnumeration = isPicEnumeration;
    lIsPageEnumeration = isPageEnumeration;
    lIBelongToThisImage = iBelongToThisImage;
    lParent = Parent;
    pWrapper = Parent ? Parent->thePageWrapper() : nullptr;
    WrapperAdd();
}

TPageElementText::TPageElementText(TPageElement *Parent, stXMLarchive::MXmlArchive &xml) : TPageElementText()
{
    fromXML(xml);
    lParent = Parent;
    pWrapper = Parent ? Parent->thePageWrapper() : nullptr;
    WrapperAdd();
}

void TPageElementText::setText(const QString &value)
{
    if (value != lText)
        lText = value;
}

void TPageElementText::WrapperAdd()
{
    if (!lParent || !pWrapper)
        return;
    const QRect r = viewRect();
    lContent = pWrapper->addText(
        lText, r.x(), r.y(), r.width(), r.height(), lFontType, lIsPlaceHolder, lIsPicEnumeration);
}

void TPageElementText::refresh()
{
    if (lContent.ID == -1 || !pWrapper)
        return;
    const QRect r = viewRect();
    pWrapper->updateText(
        lContent, lText, r.x(), r.y(), r.width(), r.height(), lFontType, lIsPlaceHolder, lIsHighlighted);
}

void TPageElementText::drawTo(QImage &theBitmap)
{
    QPainter painter(&theBitmap);
    painter.fillRect(bitmapRect(theBitmap.size()), QColor(255, 0, 0));
}

void TPageElementText::fromXML(stXMLarchive::MXmlArchive &xml)
{
    TGraphicalElement::fromXML(xml);
    lText = docxml::readText(xml, "Text");
    lFontType = docxml::readGuid(xml, "FontType");
    lIsPicEnumeration = docxml::readBoolean(xml, "isPicEnum");
    lIsPageEnumeration = docxml::readBoolean(xml, "isPageEnum");
    lIBelongToThisImage = docxml::readGuid(xml, "IBelongToThisImage");
    if (docxml::readText(xml, "DataFixed") == QLatin1String("1"))
        lFixedData = xml.read_CDATA(u"data");
}

void TPageElementText::toXML(stXMLarchive::MXmlArchive &xml, int itemID)
{
    TGraphicalElement::toXML(xml, itemID);
    xml.WriteAttrib(QLatin1String("Text"), lText);
    xml.WriteAttrib(QLatin1String("ElemType"), QLatin1String("ET_Text"));
    xml.WriteAttrib(QLatin1String("FontType"), lFontType);
    docxml::writeBoolean(xml, "isPicEnum", lIsPicEnumeration);
    docxml::writeBoolean(xml, "isPageEnum", lIsPageEnumeration);
    xml.WriteAttrib(QLatin1String("IBelongToThisImage"), lIBelongToThisImage);
    if (!lFixedData.isEmpty()) {
        xml.WriteAttrib(QLatin1String("DataFixed"), QLatin1String("1"));
        xml.write_CDATA(u"data", lFixedData);
    }
    xml.writeElemClose();
}

std::unique_ptr<TGraphicalElement> TPageElementText::Clone() const
{
    auto clone = std::make_unique<TPageElementText>();
    clone->Assign(*this);
    return clone;
}

void TPageElementText::Assign(const TGraphicalElement &Source)
{
    TGraphicalElement::Assign(Source);
    if (const auto *text = dynamic_cast<const TPageElementText *>(&Source)) {
        lText = text->lText;
        lFontType = text->lFontType;
        lIsPicEnumeration = text->lIsPicEnumeration;
        lIsPageEnumeration = text->lIsPageEnumeration;
        lIBelongToThisImage = text->lIBelongToThisImage;
    }
}

} // namespace photodoc
