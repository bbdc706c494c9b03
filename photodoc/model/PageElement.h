#pragma once

// The band of a page group: the page body, the header strip or the footer
// strip, with the page size and format. Its Left and Top are an offset in
// view units that the group's other elements add to their position; its
// Width and Height are the page extent.

#include "photodoc/model/GraphicalElement.h"

namespace photodoc {

class TPageElement : public TGraphicalElement
{
public:
    // No representation yet; PS_A4 portrait.
    explicit TPageElement(PageWrapper *newPWrapper);
    // The same, then the attributes of the archive's current element.
    TPageElement(PageWrapper *newPWrapper, stXMLarchive::MXmlArchive &xml);
    // Removes the band's layer.
    ~TPageElement() override;

    void setSize(double newLeft, double newTop, PageSize Size);
    PageSize Size() const { return lPageSize; }
    PageFormat Format() const { return lPageFormat; }
    // Store and refresh when the value differs.
    void setPageSize(PageSize value);
    void setFormat(PageFormat value);
    bool largePics() const { return lLargePics; }
    void setLargePics(bool value) { lLargePics = value; }
    PageWrapper *thePageWrapper() const { return pWrapper; }
    // The page extent in view units.
    int Width() const { return PageWrapper::getPageWidth(lPageSize, lPageFormat); }
    int Height() const { return PageWrapper::getPageHeight(lPageSize, lPageFormat); }

    void Delete() override;
    void refresh() override { WrapperAdd(); }
    void WrapperAdd() override;
    void fromXML(stXMLarchive::MXmlArchive &xml) override;
    // Into the group's element: nothing is opened or closed.
    void toXML(stXMLarchive::MXmlArchive &xml, int itemID) override;
    std::unique_ptr<TGraphicalElement> Clone() const override;
    void Assign(const TGraphicalElement &Source) override;

private:
    PageSize lPageSize = PageSize::PS_A4;
    PageFormat lPageFormat = PageFormat::PF_Portrait;
    bool lLargePics = false;
};

} // namespace photodoc
