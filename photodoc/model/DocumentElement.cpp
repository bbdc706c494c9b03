#include "photodoc/model/DocumentElement.h"

#include "common/system/Utilities.h"
#include "engine/view/ImageEnVect.h"
#include "photodoc/app/PictorValues.h"
#include "photodoc/model/DocumentValues.h"
#include "photodoc/model/PageElement.h"
#include "photodoc/model/PageElementImage.h"
#include "photodoc/model/PageElementText.h"

#include <QCoreApplication>
#include <QSet>

namespace photodoc {

namespace {

bool isPicture(const TGraphicalElement &element)
{
    return element.contentType() == PageContentType::PC_Picture;
}

TPageElementText *asText(TGraphicalElement *element)
{
    return element && element->contentType() == PageContentType::PC_Text
        ? dynamic_cast<TPageElementText *>(element)
        : nullptr;
}

TPageElementImage *asPicture(TGraphicalElement *element)
{
    return element && isPicture(*element) ? dynamic_cast<TPageElementImage *>(element) : nullptr;
}

} // namespace

TDocumentElement::TDocumentElement(PageWrapper *newPWrapper)
    : lPicEnumText(QCoreApplication::translate("TDocumentElement", "Abb. ##")),
      lPageEnumText(QCoreApplication::translate("TDocumentElement", "Seite") + QLatin1Char(' ')),
      pWrapper(newPWrapper)
{
    if (pWrapper) {
        pWrapper->PlaceHolderColor = lPlaceholderColor;
        pWrapper->HighlightingColor = lHighlightingColor;
    }
}

TDocumentElement::~TDocumentElement() = default;

// ---- structure ---------------------------------------------------------------------

TPageElementGroup *TDocumentElement::addPage(std::unique_ptr<TPageElementGroup> Page)
{
    Pages.push_back(std::move(Page));
    return Pages.back().get();
}

TPageElementGroup *TDocumentElement::insertPageAt(int index, std::unique_ptr<TPageElementGroup> Page)
{
    index = std::clamp(index, 0, PageCount());
    return Pages.insert(Pages.begin() + index, std::move(Page))->get();
}

std::unique_ptr<TPageElementGroup> TDocumentElement::setPage(
    int idx, std::unique_ptr<TPageElementGroup> newPage)
{
    if (idx < 0 || idx >= PageCount())
        return nullptr;
    std::swap(Pages[std::size_t(idx)], newPage);
    return newPage;
}

TPageElementGroup *TDocumentElement::getPage(int idx) const
{
    return idx >= 0 && idx < PageCount() ? Pages[std::size_t(idx)].get() : nullptr;
}

bool TDocumentElement::isPageEmpty(int pageNo) const
{
    const TPageElementGroup *page = getPage(pageNo);
    return page && page->count() == 0;
}

void TDocumentElement::removeRepresentations(TPageElementGroup &group)
{
    if (!pWrapper)
        return;
    for (const auto &element : group.elements()) {
        if (!element->hasRepresentation())
            continue;
        switch (element->contentType()) {
        case PageContentType::PC_Picture:
        case PageContentType::PC_Page:
        case PageContentType::PC_Header:
        case PageContentType::PC_Footer:
            pWrapper->removeLayer(element->ImgGuid());
            break;
        default:
            pWrapper->removeObject(element->ID());
            break;
        }
    }
}

void TDocumentElement::delPage(int pageNo)
{
    TPageElementGroup *page = getPage(pageNo);
    if (!page)
        return;
    removeRepresentations(*page);
    for (const auto &element : page->elements())
        element->resetRepresentation();
    Pages.erase(Pages.begin() + pageNo);
}

void TDocumentElement::setHeader(std::unique_ptr<TPageElementGroup> newHeader)
{
    lHeader = std::move(newHeader);
}

void TDocumentElement::setFooter(std::unique_ptr<TPageElementGroup> newFooter)
{
    lFooter = std::move(newFooter);
}

void TDocumentElement::delHeader()
{
    if (lHeader)
        removeRepresentations(*lHeader);
}

void TDocumentElement::delFooter()
{
    if (lFooter)
        removeRepresentations(*lFooter);
}

void TDocumentElement::deleteAll()
{
    while (!Pages.empty())
        delPage(PageCount() - 1);
    for (std::unique_ptr<TPageElementGroup> *group : {&lHeader, &lFooter}) {
        if (!*group)
            continue;
        removeRepresentations(**group);
        for (const auto &element : (*group)->elements())
            element->resetRepresentation();
        group->reset();
    }
}

std::vector<TPageElementGroup *> TDocumentElement::shownGroups() const
{
    std::vector<TPageElementGroup *> groups;
    for (TPageElementGroup *group : {Page(), lHeader.get(), lFooter.get()}) {
        if (group)
            groups.push_back(group);
    }
    return groups;
}

std::vector<TPageElementGroup *> TDocumentElement::allGroups() const
{
    std::vector<TPageElementGroup *> groups;
    for (const auto &page : Pages)
        groups.push_back(page.get());
    if (lHeader)
        groups.push_back(lHeader.get());
    if (lFooter)
        groups.push_back(lFooter.get());
    return groups;
}

// ---- display -------------------------------------------------------------------------

void TDocumentElement::beginInit()
{
    if (pWrapper)
        pWrapper->suspendUpdates(kInitToken);
}

void TDocumentElement::endInit()
{
    if (!Pages.empty()) {
        const TPageElement *band = Pages.back()->getPage();
        if (band && pWrapper && pWrapper->thePage)
            pWrapper->thePage->setLayersCurrentbyGUID(band->ImgGuid());
    }
    if (!pWrapper)
        return;
    pWrapper->setUpdates(true, kInitToken);
    pWrapper->UpdatePaintbox();
}

void TDocumentElement::refresh(bool OnlyActivePage)
{
    if (pWrapper)
        pWrapper->setUpdates(true, 0);
    {
        RepaintSuspension suspended(pWrapper, kRefreshToken);
        if (lHeader)
            lHeader->refresh();
        if (lFooter)
            lFooter->refresh();
        if (OnlyActivePage) {
            // A deleted last page leaves the active page outside the list.
            if (TPageElementGroup *page = Page())
                page->refresh();
        } else {
            for (const auto &page : Pages)
                page->refresh();
        }
    }
    if (pWrapper)
        pWrapper->setUpdates(true, kRefreshToken);
}

void TDocumentElement::SetActivePage(int Value)
{
    {
        RepaintSuspension suspended(pWrapper, kActivePageToken);
        updatePicEnumTexts();
        if (Value >= 0 && Value < PageCount()) {
            lActivePage = Value;
            for (int i = 0; i < PageCount(); ++i)
                Pages[std::size_t(i)]->setVisibility(i == Value);
        }
    }
    if (pWrapper)
        pWrapper->UpdatePaintbox();
    updatePageEnumTexts();
}

void TDocumentElement::SetHeaderFooterVisible(bool visible)
{
    lHeaderFooterVisible = visible;
    if (lHeader)
        lHeader->setVisibility(visible);
    if (lFooter)
        lFooter->setVisibility(visible);
}

void TDocumentElement::setPageFormat(TPageElementGroup *, PageFormat newPageFormat)
{
    for (TPageElementGroup *group : allGroups()) {
        for (const auto &element : group->elements()) {
            if (element->contentType() == PageContentType::PC_Page)
                static_cast<TPageElement *>(element.get())->setFormat(newPageFormat);
            else
                element->refresh();
        }
    }
}

void TDocumentElement::setPageSize(TPageElementGroup *Page, PageSize newPageSize)
{
    if (TPageElement *band = Page ? Page->getPage() : nullptr)
        band->setPageSize(newPageSize);
}

// ---- finding ----------------------------------------------------------------------------

TGraphicalElement *TDocumentElement::getPageElement(const QUuid &Id) const
{
    for (TPageElementGroup *group : shownGroups()) {
        TGraphicalElement *found = nullptr;
        for (const auto &element : group->elements()) {
            if (isPicture(*element) && element->ImgGuid() == Id)
                found = element.get();
        }
        if (found)
            return found;
    }
    return nullptr;
}

TGraphicalElement *TDocumentElement::getPageElement(int Id, bool isLayerId) const
{
    if (isLayerId)
        return nullptr;
    for (TPageElementGroup *group : shownGroups()) {
        TGraphicalElement *found = nullptr;
        for (const auto &element : group->elements()) {
            if (!isPicture(*element) && element->ID() == Id)
                found = element.get();
        }
        if (found)
            return found;
    }
    return nullptr;
}

TGraphicalElement *TDocumentElement::getHighlightedPageElement() const
{
    for (TPageElementGroup *group : shownGroups()) {
        TGraphicalElement *found = nullptr;
        for (const auto &element : group->elements()) {
            if (element->IsHighlighted())
                found = element.get();
        }
        if (found)
            return found;
    }
    return nullptr;
}

TGraphicalElement *TDocumentElement::getObjectByID(const QUuid &Id) const
{
    TGraphicalElement *found = nullptr;
    std::vector<TPageElementGroup *> groups {lHeader.get(), lFooter.get()};
    for (const auto &page : Pages)
        groups.push_back(page.get());
    for (TPageElementGroup *group : groups) {
        if (!group)
            continue;
        for (const auto &element : group->elements()) {
            if (element->ImgGuid() == Id)
                found = element.get();
        }
    }
    return found;
}

TGraphicalElement *TDocumentElement::getObjectByID(int Id, bool TypeText) const
{
    if (!TypeText)
        return nullptr;
    TGraphicalElement *found = nullptr;
    std::vector<TPageElementGroup *> groups {lHeader.get(), lFooter.get()};
    for (const auto &page : Pages)
        groups.push_back(page.get());
    for (TPageElementGroup *group : groups) {
        if (!group)
            continue;
        for (const auto &element : group->elements()) {
            if (element->ID() == Id)
                found = element.get();
        }
    }
    return found;
}

int TDocumentElement::pageNrOf(const std::function<bool(const TGraphicalElement &)> &match) const
{
    const auto holds = [&](const TPageElementGroup *group) {
        if (!group)
            return false;
        for (const auto &element : group->elements()) {
            if (match(*element))
                return true;
        }
        return false;
    };
    if (holds(lHeader.get()) || holds(lFooter.get()))
        return lActivePage;
    for (int i = 0; i < PageCount(); ++i) {
        if (holds(Pages[std::size_t(i)].get()))
            return i;
    }
    return -1;
}

int TDocumentElement::getPageNr(const QUuid &idx) const
{
    return pageNrOf([&](const TGraphicalElement &element) { return isPicture(element) && element.ImgGuid() == idx; });
}

int TDocumentElement::getPageNr(int idx, bool isLayerId) const
{
    return pageNrOf(
        [&](const TGraphicalElement &element) { return (!isLayerId || !isPicture(element)) && element.ID() == idx; });
}

bool TDocumentElement::isPage(const QUuid &Id) const
{
    for (TPageElementGroup *group : allGroups()) {
        for (const auto &element : group->elements()) {
            if (element->contentType() == PageContentType::PC_Page && element->ImgGuid() == Id)
                return true;
        }
    }
    return false;
}

bool TDocumentElement::isElementPlaceHolder(const QUuid &ElementGuid) const
{
    for (const auto &page : Pages) {
        for (const auto &element : page->elements()) {
            if (element->Guid() == ElementGuid)
                return element->IsPlaceHolder();
        }
    }
    return false;
}

QString TDocumentElement::getText(int textItemID) const
{
    QString text;
    for (TPageElementGroup *group : allGroups()) {
        for (const auto &element : group->elements()) {
            if (TPageElementText *t = asText(element.get()); t && t->ID() == textItemID)
                text = t->Text();
        }
    }
    return text;
}

void TDocumentElement::setText(int textItemID, const QString &value)
{
    for (TPageElementGroup *group : allGroups()) {
        for (const auto &element : group->elements()) {
            if (TPageElementText *t = asText(element.get()); t && t->ID() == textItemID) {
                t->setText(value);
                return;
            }
        }
    }
}

// ---- editing ------------------------------------------------------------------------------

void TDocumentElement::updateText(int Id, const QString &newText, bool isPicEnum, bool isPageEnum, bool add)
{
    for (TPageElementGroup *group : allGroups()) {
        const bool onPage = group != lHeader.get() && group != lFooter.get();
        for (const auto &element : group->elements()) {
            TPageElementText *text = asText(element.get());
            if (!text || text->ID() != Id)
                continue;
            if (add && text->Text() != TextPlaceholderText())
                text->setText(text->Text() + QLatin1Char(' ') + newText);
            else
                text->setText(newText);
            if (!onPage || text->IBelongToThisImage().isNull()
                || !isElementPlaceHolder(text->IBelongToThisImage()))
                text->SetIsPlaceHolder(false);
            text->setPicEnumeration(isPicEnum);
            text->setPageEnumeration(isPageEnum);
        }
    }
}

void TDocumentElement::updateImage(
    const QUuid &Id, const QString &newFilename, const QString &newSmallFN, const QUuid &ImageGuid)
{
    for (TPageElementGroup *group : allGroups()) {
        for (const auto &element : group->elements()) {
            TPageElementImage *picture = asPicture(element.get());
            if (!picture || picture->ImgGuid() != Id)
                continue;
            picture->setImageGuid(ImageGuid);
            picture->setSmallFilename(newSmallFN);
            picture->setImageFilename(newFilename);
            picture->SetIsPlaceHolder(false);
            picture->refresh();
            checkAllDependingTexts();
        }
    }
}

void TDocumentElement::updateImageData(
    const QUuid &ImageGuid, const QString &imageFilename, const QString &smallFilename)
{
    std::vector<TPageElementGroup *> groups {lHeader.get(), lFooter.get()};
    for (const auto &page : Pages)
        groups.push_back(page.get());
    for (TPageElementGroup *group : groups) {
        if (!group)
            continue;
        for (const auto &element : group->elements()) {
            TPageElementImage *picture = asPicture(element.get());
            if (!picture || picture->ImageGuid() != ImageGuid)
                continue;
            picture->setImageFilename(imageFilename);
            picture->setSmallFilename(smallFilename);
            picture->refresh();
        }
    }
}

void TDocumentElement::delElement(const QUuid &Id)
{
    std::vector<TPageElementGroup *> groups {lHeader.get(), lFooter.get()};
    for (const auto &page : Pages)
        groups.push_back(page.get());
    for (TPageElementGroup *group : groups) {
        if (!group)
            continue;
        for (const auto &element : group->elements()) {
            if (isPicture(*element) && element->ImgGuid() == Id) {
                if (pWrapper)
                    pWrapper->removeLayer(Id);
                group->removePageElement(element.get());
                break;
            }
        }
    }
}

void TDocumentElement::delElement(int Id, bool isLayerId)
{
    std::vector<TPageElementGroup *> groups {lHeader.get(), lFooter.get()};
    for (const auto &page : Pages)
        groups.push_back(page.get());
    for (TPageElementGroup *group : groups) {
        if (!group)
            continue;
        for (const auto &element : group->elements()) {
            if ((!isLayerId || !isPicture(*element)) && element->ID() == Id) {
                if (pWrapper)
                    pWrapper->removeObject(Id);
                group->removePageElement(element.get());
                break;
            }
        }
    }
}

bool TDocumentElement::delPageElementLayer(const QUuid &Id)
{
    bool hit = false;
    for (TPageElementGroup *group : allGroups()) {
        if (group->delPageElementLayer(Id)) {
            hit = true;
            break;
        }
    }
    checkAllDependingTexts();
    return hit;
}

bool TDocumentElement::delPageElementGraphical(int Id)
{
    bool hit = false;
    for (TPageElementGroup *group : allGroups()) {
        if (group->delPageElementGraphical(Id)) {
            hit = true;
            break;
        }
    }
    updatePicEnumTexts();
    return hit;
}

void TDocumentElement::highlightObject(const QUuid &Id)
{
    {
        RepaintSuspension suspended(pWrapper, kHighlightGuidToken);
        for (TPageElementGroup *group : shownGroups()) {
            for (const auto &element : group->elements()) {
                if (element->IsHighlighted())
                    element->SetIsHighlighted(false);
                else if (isPicture(*element) && element->ImgGuid() == Id)
                    element->SetIsHighlighted(true);
            }
        }
    }
    if (pWrapper)
        pWrapper->UpdatePaintbox();
}

void TDocumentElement::highlightObject(int Id, bool isLayerId)
{
    {
        RepaintSuspension suspended(pWrapper, kHighlightHandleToken);
        for (TPageElementGroup *group : shownGroups()) {
            for (const auto &element : group->elements()) {
                if (element->IsHighlighted())
                    element->SetIsHighlighted(false);
                else if (!isLayerId && !isPicture(*element) && element->ID() == Id)
                    element->SetIsHighlighted(true);
            }
        }
    }
    if (pWrapper)
        pWrapper->UpdatePaintbox();
}

void TDocumentElement::newGuidsForPage(TPageElementGroup *Page)
{
    if (!Page)
        return;
    for (const auto &element : Page->elements()) {
        const QUuid fresh = QUuid::createUuid();
        if (isPicture(*element)) {
            for (const auto &other : Page->elements()) {
                if (TPageElementText *text = asText(other.get());
                    text && text->IBelongToThisImage() == element->Guid())
                    text->setIBelongToThisImage(fresh);
            }
        }
        element->setGuid(fresh);
    }
}

void TDocumentElement::newGuidsForAll()
{
    for (const auto &page : Pages) {
        for (const auto &element : page->elements()) {
            const QUuid fresh = QUuid::createUuid();
            if (isPicture(*element)) {
                for (const auto &anyPage : Pages) {
                    for (const auto &other : anyPage->elements()) {
                        TPageElementText *text = asText(other.get());
                        if (text && text->IBelongToThisImage() == element->Guid())
                            text->setIBelongToThisImage(fresh);
                    }
                }
            }
            element->setGuid(fresh);
        }
    }
}

void TDocumentElement::addFontType(TFontType *fontType)
{
    if (!pWrapper || !fontType)
        return;
    for (const TFontType *present : pWrapper->FontTypes) {
        if (present && present->lGuid == fontType->lGuid)
            return;
    }
    pWrapper->FontTypes.append(fontType);
}

// ---- numbering ------------------------------------------------------------------------------

QString TDocumentElement::generatePicEnumText(int n) const
{
    QString text = lPicEnumText;
    return text.replace(QLatin1String("##"), n < 0 ? QString() : QString::number(n + lPicEnumStartUp));
}

QString TDocumentElement::generatePageEnumText(int pageNo) const
{
    const int last = PageCount() + lPageEnumStartUp - 1;
    const int number = std::min(pageNo + lPageEnumStartUp, last);
    QString text = lPageEnumText;
    text.replace(QLatin1String("##"), number < 0 ? QString() : QString::number(number));
    return text.replace(QLatin1String("++"), QString::number(last));
}

void TDocumentElement::updatePicEnumTexts()
{
    RepaintSuspension suspended(pWrapper, kPicEnumToken);
    int counter = 0;
    for (const auto &page : Pages) {
        for (const auto &element : page->elements()) {
            TPageElementText *text = asText(element.get());
            if (!text || !text->isPicEnumeration())
                continue;
            if (isElementPlaceHolder(text->IBelongToThisImage()))
                text->setText(generatePicEnumText(-1));
            else
                text->setText(generatePicEnumText(++counter));
            text->refresh();
        }
    }
}

void TDocumentElement::updatePageEnumTexts()
{
    const QString number = generatePageEnumText(lActivePage);
    std::vector<TPageElementGroup *> groups {lHeader.get(), lFooter.get()};
    for (const auto &page : Pages)
        groups.push_back(page.get());
    for (TPageElementGroup *group : groups) {
        if (!group)
            continue;
        for (const auto &element : group->elements()) {
            TPageElementText *text = asText(element.get());
            if (text && text->isPageEnumeration()) {
                text->setText(number);
                text->refresh();
            }
        }
    }
}

void TDocumentElement::checkAllDependingTexts()
{
    {
        RepaintSuspension suspended(pWrapper, kDependingTextsToken);
        updatePicEnumTexts();
        for (const auto &page : Pages) {
            for (const auto &element : page->elements()) {
                TPageElementText *text = asText(element.get());
                if (!text)
                    continue;
                for (const auto &other : page->elements()) {
                    if (other->Guid() != text->IBelongToThisImage()
                        || other->IsPlaceHolder() == text->IsPlaceHolder()
                        || text->Text() == TextPlaceholderText())
                        continue;
                    text->SetIsPlaceHolder(other->IsPlaceHolder());
                    text->refresh();
                }
            }
        }
    }
    if (pWrapper)
        pWrapper->UpdatePaintbox();
}

void TDocumentElement::setUsedImageList() const
{
    MPictorResultValues &result = PictorResultValues();
    result.UsedImageGUIDs.clear();
    result.UsedImageFiles.clear();
    std::vector<TPageElementGroup *> groups {lHeader.get(), lFooter.get()};
    for (const auto &page : Pages)
        groups.push_back(page.get());
    for (TPageElementGroup *group : groups) {
        if (!group)
            continue;
        for (const auto &element : group->elements()) {
            if (TPageElementImage *picture = asPicture(element.get())) {
                result.UsedImageGUIDs.append(picture->ImageGuid());
                result.UsedImageFiles.append(picture->ImageFilename());
            }
        }
    }
}

QStringList TDocumentElement::getUsedFontTypes() const
{
    QStringList used;
    for (TPageElementGroup *group : allGroups()) {
        for (const auto &element : group->elements()) {
            const TPageElementText *text = asText(element.get());
            if (!text)
                continue;
            const QString guid = GUIDToString(text->FontType());
            if (!used.contains(guid))
                used.append(guid);
        }
    }
    return used;
}

QStringList TDocumentElement::getUsedLayouts() const
{
    QStringList used;
    for (const auto &page : Pages) {
        const QString guid = GUIDToString(page->layoutType);
        if (!used.contains(guid))
            used.append(guid);
    }
    return used;
}

} // namespace photodoc
