#pragma once

// A page of the report, its header or its footer: an ordered list of page
// elements, the band first. The group owns its elements.

#include "photodoc/model/GraphicalElement.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <memory>
#include <vector>

namespace photodoc {

class TPageElement;

class TPageElementGroup
{
public:
    static constexpr int kLoadToken = 1102;

    explicit TPageElementGroup(PageWrapper *newPWrapper);
    ~TPageElementGroup();
    TPageElementGroup(const TPageElementGroup &) = delete;
    TPageElementGroup &operator=(const TPageElementGroup &) = delete;

    // From the last element to the first: its Delete, then its release.
    void Delete();
    // The group owns it from now on; answers it.
    TGraphicalElement *addPageElement(std::unique_ptr<TGraphicalElement> PageElement);
    // The same at that position (at the end when it lies outside).
    TGraphicalElement *insertPageElement(int index, std::unique_ptr<TGraphicalElement> PageElement);
    // Releases the element (its representation stays unless removed before).
    void removePageElement(TGraphicalElement *element);
    // Every element gets the group's page type and is refreshed, in order.
    void refresh();
    void setVisibility(bool visible);
    // The band: the last element of content type PC_Page; null when none.
    TPageElement *getPage() const;
    QList<TGraphicalElement *> getNonPageElements() const;
    bool delPageElementLayer(const QUuid &ID);
    bool delPageElementGraphical(int ID);
    // With the archive on the group's element; throws MDocumentReadError.
    void fromXML(stXMLarchive::MXmlArchive &xml);
    // Writes the element "Page" + pageNo.
    void toXML(stXMLarchive::MXmlArchive &xml, int pageNo);
    // Clones without representation; GUIDs and parents as the originals'.
    std::unique_ptr<TPageElementGroup> Clone() const;

    int count() const { return int(PageElements.size()); }
    TGraphicalElement *element(int index) const { return PageElements[std::size_t(index)].get(); }
    const std::vector<std::unique_ptr<TGraphicalElement>> &elements() const { return PageElements; }
    PageWrapper *wrapper() const { return pWrapper; }

    QUuid layoutType;
    QString layoutName = QStringLiteral("new");
    MPageType pageType = MPageType::ptPage;

private:
    std::vector<std::unique_ptr<TGraphicalElement>> PageElements;
    PageWrapper *pWrapper = nullptr;
};

const char *pageTypeName(MPageType type);

} // namespace photodoc
