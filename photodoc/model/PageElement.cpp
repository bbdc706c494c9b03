#include "photodoc/model/PageElement.h"

#include "common/xml/XmlArchive.h"
#include "photodoc/model/DocumentValues.h"

namespace photodoc {

namespace {

const char *pageSizeName(PageSize size)
{
    switch (size) {
    case PageSize::PS_A3:
        return "PS_A3";
    case PageSize::PS_A5:
        return "PS_A5";
    default:
        return "PS_A4";
    }
}

} // namespace

TPageElement::TPageElement(PageWrapper *newPWrapper)
{
    pWrapper = newPWrapper;
    lContent.PageContentType = PageContentType::PC_Page;
}

TPageElement::TPageElement(PageWrapper *newPWrapper, stXMLarchive::MXmlArchive &xml)
    : TPageElement(newPWrapper)
{
    fromXML(xml);
}

TPageElement::~TPageElement()
{
    Delete();
}

void TPageElement::setSize(double newLeft, double newTop, PageSize Size)
{
    lLeft = newLeft;
    lTop = newTop;
    lPageSize = Size;
    refresh();
}

void TPageElement::setPageSize(PageSize value)
{
    if (value == lPageSize)
        return;
    lPageSize = value;
    refresh();
}

void TPageElement::setFormat(PageFormat value)
{
    if (value == lPageFormat)
        return;
    lPageFormat = value;
    refresh();
}

void TPageElement::Delete()
{
    if (pWrapper && !lContent.LayerIdx.isNull())
        pWrapper->removeLayer(lContent.LayerIdx);
}

void TPageElement::WrapperAdd()
{
    if (!pWrapper)
        return;
    const int left = RoundToInt32(lLeft);
    const int top = RoundToInt32(lTop);
    if (lContent.LayerIdx.isNull())
        lContent = pWrapper->addPage(left, top, Width(), Height(), lOwnerPageElementGroupType);
    else
        pWrapper->updatePage(lContent, left, top, Width(), Height(), lOwnerPageElementGroupType);
}

void TPageElement::fromXML(stXMLarchive::MXmlArchive &xml)
{
    TGraphicalElement::fromXML(xml);
    const QString size = docxml::readText(xml, "PageSize");
    for (PageSize candidate : {PageSize::PS_A3, PageSize::PS_A4, PageSize::PS_A5}) {
        if (size == QLatin1String(pageSizeName(candidate)))
            lPageSize = candidate;
    }
    const QString format = docxml::readText(xml, "PageFormat");
    if (format == QLatin1String("PF_Portrait"))
        lPageFormat = PageFormat::PF_Portrait;
    else if (format == QLatin1String("PF_Landscape"))
        lPageFormat = PageFormat::PF_Landscape;
    if (!docxml::readText(xml, "LargePics").isEmpty())
        lLargePics = docxml::readBoolean(xml, "LargePics");
}

void TPageElement::toXML(stXMLarchive::MXmlArchive &xml, int)
{
    xml.WriteAttrib(QLatin1String("Guid"), lGuid);
    docxml::writeFraction(xml, "Left", lLeft);
    docxml::writeFraction(xml, "Top", lTop);
    docxml::writeFraction(xml, "Width", lWidth);
    docxml::writeFraction(xml, "Height", lHeight);
    docxml::writeBoolean(xml, "isPlaceHolder", lIsPlaceHolder);
    xml.WriteAttrib(QLatin1String("PageSize"), QLatin1String(pageSizeName(lPageSize)));
    if (lPageFormat != PageFormat::PF_Square)
        xml.WriteAttrib(QLatin1String("PageFormat"),
            QLatin1String(lPageFormat == PageFormat::PF_Landscape ? "PF_Landscape" : "PF_Portrait"));
    docxml::writeBoolean(xml, "LargePics", lLargePics);
}

std::unique_ptr<TGraphicalElement> TPageElement::Clone() const
{
    auto clone = std::make_unique<TPageElement>(pWrapper);
    clone->Assign(*this);
    return clone;
}

void TPageElement::Assign(const TGraphicalElement &Source)
{
    TGraphicalElement::Assign(Source);
    if (const auto *band = dynamic_cast<const TPageElement *>(&Source)) {
        lPageSize = band->lPageSize;
        lPageFormat = band->lPageFormat;
        pWrapper = band->pWrapper;
        lLargePics = band->lLargePics;
    }
}

} // namespace photodoc
