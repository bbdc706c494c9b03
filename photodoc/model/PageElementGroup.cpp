#include "photodoc/model/PageElementGroup.h"

#include "common/xml/XmlArchive.h"
#include "photodoc/model/DocumentValues.h"
#include "photodoc/model/PageElement.h"
#include "photodoc/model/PageElementImage.h"
#include "photodoc/model/PageElementLine.h"
#include "photodoc/model/PageElementText.h"

namespace photodoc {

const char *pageTypeName(MPageType type)
{
    switch (type) {
    case MPageType::ptHeader:
        return "ptHeader";
    case MPageType::ptFooter:
        return "ptFooter";
    case MPageType::ptPage:
        return "ptPage";
    default:
        return "ptUnknown";
    }
}

TPageElementGroup::TPageElementGroup(PageWrapper *newPWrapper)
    : layoutType(QUuid::createUuid()), pWrapper(newPWrapper)
{
}

TPageElementGroup::~TPageElementGroup()
{
    // The band's release removes its layer; the others leave theirs.
    while (!PageElements.empty())
        PageElements.pop_back();
}

void TPageElementGroup::Delete()
{
    while (!PageElements.empty()) {
        PageElements.back()->Delete();
        PageElements.pop_back();
    }
}

TGraphicalElement *TPageElementGroup::addPageElement(std::unique_ptr<TGraphicalElement> PageElement)
{
    PageElements.push_back(std::move(PageElement));
    return PageElements.back().get();
}

TGraphicalElement *TPageElementGroup::insertPageElement(
    int index, std::unique_ptr<TGraphicalElement> PageElement)
{
    if (index < 0 || index >= count())
        return addPageElement(std::move(PageElement));
    TGraphicalElement *added = PageElement.get();
    PageElements.insert(PageElements.begin() + index, std::move(PageElement));
    return added;
}

void TPageElementGroup::removePageElement(TGraphicalElement *element)
{
    for (auto it = PageElements.begin(); it != PageElements.end(); ++it) {
        if (it->get() == element) {
            PageElements.erase(it);
            return;
        }
    }
}

void TPageElementGroup::refresh()
{
    for (const auto &element : PageElements) {
        element->setOwnerPageElementGroupType(pageType);
        element->refresh();
    }
}

void TPageElementGroup::setVisibility(bool visible)
{
    for (const auto &element : PageElements)
        element->setVisibility(visible);
}

TPageElement *TPageElementGroup::getPage() const
{
    TPageElement *band = nullptr;
    for (const auto &element : PageElements) {
        if (element->contentType() == PageContentType::PC_Page)
            band = static_cast<TPageElement *>(element.get());
    }
    return band;
}

QList<TGraphicalElement *> TPageElementGroup::getNonPageElements() const
{
    QList<TGraphicalElement *> list;
    for (const auto &element : PageElements) {
        if (element->contentType() != PageContentType::PC_Page)
            list.append(element.get());
    }
    return list;
}

bool TPageElementGroup::delPageElementLayer(const QUuid &ID)
{
    for (const auto &element : PageElements) {
        if (element->ImgGuid() == ID) {
            element->SetIsPlaceHolder(true);
            return true;
        }
    }
    return false;
}

bool TPageElementGroup::delPageElementGraphical(int ID)
{
    for (const auto &element : PageElements) {
        if (element->ID() != ID)
            continue;
        element->SetIsPlaceHolder(true);
        if (auto *text = dynamic_cast<TPageElementText *>(element.get())) {
            text->setText(TextPlaceholderText());
            text->setPicEnumeration(false);
            text->setPageEnumeration(false);
        }
        return true;
    }
    return false;
}

void TPageElementGroup::fromXML(stXMLarchive::MXmlArchive &xml)
{
    if (!docxml::readText(xml, "LayoutType").isEmpty())
        layoutType = docxml::readGuid(xml, "LayoutType");
    layoutName = docxml::readText(xml, "LayoutName");
    const QString type = docxml::readText(xml, "PageType");
    for (MPageType candidate : {MPageType::ptPage, MPageType::ptHeader, MPageType::ptFooter}) {
        if (type == QLatin1String(pageTypeName(candidate)))
            pageType = candidate;
    }
    Delete();
    auto band = std::make_unique<TPageElement>(pWrapper, xml);
    band->setOwnerPageElementGroupType(pageType);
    band->refresh();
    TPageElement *parent = band.get();
    RepaintSuspension suspended(pWrapper, kLoadToken);
    addPageElement(std::move(band));
    const pugi::xml_node groupNode = xml.GetCurrNode();
    for (pugi::xml_node child = groupNode.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        xml.SetCurrNode(child);
        const QString kind = docxml::readText(xml, "ElemType");
        std::unique_ptr<TGraphicalElement> element;
        if (kind == QLatin1String("ET_Image"))
            element = std::make_unique<TPageElementImage>(parent, xml);
        else if (kind == QLatin1String("ET_Text"))
            element = std::make_unique<TPageElementText>(parent, xml);
        else if (kind == QLatin1String("ET_Line"))
            element = std::make_unique<TPageElementLine>(parent, xml);
        xml.SetCurrNode(groupNode, child.next_sibling());
        if (element)
            addPageElement(std::move(element));
    }
}

void TPageElementGroup::toXML(stXMLarchive::MXmlArchive &xml, int pageNo)
{
    xml.writeElemOpen(QStringLiteral("Page") + QString::number(pageNo));
    xml.WriteAttrib(QLatin1String("PageNo"), pageNo);
    xml.WriteAttrib(QLatin1String("LayoutType"), layoutType);
    xml.WriteAttrib(QLatin1String("LayoutName"), layoutName);
    xml.WriteAttrib(QLatin1String("PageType"), QLatin1String(pageTypeName(pageType)));
    for (int i = 0; i < count(); ++i)
        element(i)->toXML(xml, i);
    xml.writeElemClose();
}

std::unique_ptr<TPageElementGroup> TPageElementGroup::Clone() const
{
    auto clone = std::make_unique<TPageElementGroup>(pWrapper);
    clone->layoutType = layoutType;
    clone->pageType = pageType;
    for (const auto &element : PageElements) {
        std::unique_ptr<TGraphicalElement> copy = element->Clone();
        copy->resetRepresentation();
        clone->addPageElement(std::move(copy));
    }
    return clone;
}

} // namespace photodoc
