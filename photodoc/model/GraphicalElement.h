#pragma once

// The base of every element of a report page: geometry as fractions of the
// page, its own GUID, the placeholder and highlight state, and the handle of
// what shows it on the page view. The band (TPageElement) is element 0 of
// its group; the others refer to it as their parent for the page extent and
// origin.

#include "photodoc/view/PageWrapper.h"

#include <QImage>
#include <QRect>
#include <QUuid>

#include <memory>

namespace stXMLarchive {
class MXmlArchive;
}

namespace photodoc {

class TPageElement;

class TGraphicalElement
{
public:
    // A new GUID, a placeholder, owner type ptUnknown.
    TGraphicalElement();
    virtual ~TGraphicalElement();
    TGraphicalElement(const TGraphicalElement &) = delete;
    TGraphicalElement &operator=(const TGraphicalElement &) = delete;

    virtual void SetIsPlaceHolder(bool value) { lIsPlaceHolder = value; }
    // Stores and refreshes.
    virtual void SetIsHighlighted(bool value);
    // Takes the representation away where the kind does so itself (the band).
    virtual void Delete() { }
    virtual void refresh() { }
    virtual void drawTo(QImage &) { }
    // The common attributes; throws MDocumentReadError.
    virtual void fromXML(stXMLarchive::MXmlArchive &xml);
    // Opens "Element" + itemID and writes the common attributes (the band
    // writes into the group's own element and opens nothing).
    virtual void toXML(stXMLarchive::MXmlArchive &xml, int itemID);
    virtual std::unique_ptr<TGraphicalElement> Clone() const = 0;
    // Parent, handle, renderer, geometry, GUID and both states.
    virtual void Assign(const TGraphicalElement &Source);
    virtual void WrapperAdd() = 0;

    // Adds the representation first when there is none.
    void setVisibility(bool visible);
    // The view rectangle from the fractions and the parent band; throws
    // std::range_error outside the 32-bit range.
    QRect viewRect() const;
    // The element's rectangle scaled to a bitmap of that size.
    QRect bitmapRect(const QSize &size) const;
    bool hasRepresentation() const { return lContent.hasRepresentation(); }
    void resetRepresentation();

    double Top() const { return lTop; }
    double Left() const { return lLeft; }
    double Width() const { return lWidth; }
    double Height() const { return lHeight; }
    void setTop(double v) { lTop = v; }
    void setLeft(double v) { lLeft = v; }
    void setWidth(double v) { lWidth = v; }
    void setHeight(double v) { lHeight = v; }
    int ID() const { return lContent.ID; }
    QUuid ImgGuid() const { return lContent.LayerIdx; }
    const PageContent &Content() const { return lContent; }
    PageContentType contentType() const { return lContent.PageContentType; }
    QUuid Guid() const { return lGuid; }
    void setGuid(const QUuid &guid) { lGuid = guid; }
    bool IsPlaceHolder() const { return lIsPlaceHolder; }
    bool IsHighlighted() const { return lIsHighlighted; }
    MPageType OwnerPageElementGroupType() const { return lOwnerPageElementGroupType; }
    void setOwnerPageElementGroupType(MPageType type) { lOwnerPageElementGroupType = type; }
    TPageElement *parent() const { return lParent; }
    // The band the element is placed on (a clone moved to another page).
    void setParent(TPageElement *parent) { lParent = parent; }
    PageWrapper *wrapper() const { return pWrapper; }

protected:
    MPageType lOwnerPageElementGroupType = MPageType::ptUnknown;
    TPageElement *lParent = nullptr;
    PageContent lContent;
    PageWrapper *pWrapper = nullptr;
    double lTop = 0, lLeft = 0, lWidth = 0, lHeight = 0;
    QUuid lGuid;
    bool lIsPlaceHolder = true;
    bool lIsHighlighted = false;
};

} // namespace photodoc
