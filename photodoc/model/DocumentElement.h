#pragma once

// The report document: the pages in order, one header and one footer (each
// a page group), the numbering patterns of pictures and pages and the text
// colours of placeholders and highlights. It draws nothing itself: its
// elements are shown through the page renderer, and most operations find
// elements by what the page view reports (the object handle of a text or
// line, the layer GUID of a picture or band) or by their own GUID.

#include "photodoc/model/PageElementGroup.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace pugi {
class xml_document;
}

namespace photodoc {

class TPageElementText;

class TDocumentElement
{
public:
    // Owner tokens of the page view's repaint switch.
    static constexpr int kInitToken = 1054;
    static constexpr int kRefreshToken = 1058;
    static constexpr int kActivePageToken = 1103;
    static constexpr int kDependingTextsToken = 1104;
    static constexpr int kPicEnumToken = 1105;
    static constexpr int kHighlightGuidToken = 1106;
    static constexpr int kHighlightHandleToken = 1107;

    explicit TDocumentElement(PageWrapper *newPWrapper);
    ~TDocumentElement();
    TDocumentElement(const TDocumentElement &) = delete;
    TDocumentElement &operator=(const TDocumentElement &) = delete;

    // Structure.
    TPageElementGroup *addPage(std::unique_ptr<TPageElementGroup> Page);
    TPageElementGroup *insertPageAt(int index, std::unique_ptr<TPageElementGroup> Page);
    // Replaces the group at idx; answers the replaced one (null outside
    // the list, where Page is dropped).
    std::unique_ptr<TPageElementGroup> setPage(int idx, std::unique_ptr<TPageElementGroup> newPage);
    TPageElementGroup *getPage(int idx) const;
    void delPage(int pageNo);
    bool isPageEmpty(int pageNo) const;
    void setHeader(std::unique_ptr<TPageElementGroup> newHeader);
    void setFooter(std::unique_ptr<TPageElementGroup> newFooter);
    TPageElementGroup *getHeader() const { return lHeader.get(); }
    TPageElementGroup *getFooter() const { return lFooter.get(); }
    void delHeader();
    void delFooter();
    // Pages, header and footer leave the page view and are released.
    void deleteAll();

    // Display.
    void beginInit();
    void endInit();
    void refresh(bool OnlyActivePage);
    void SetActivePage(int Value);
    void SetHeaderFooterVisible(bool visible);
    void setPageFormat(TPageElementGroup *Page, PageFormat newPageFormat);
    void setPageSize(TPageElementGroup *Page, PageSize newPageSize);

    // Finding.
    TGraphicalElement *getPageElement(const QUuid &Id) const;
    TGraphicalElement *getPageElement(int Id, bool isLayerId) const;
    TGraphicalElement *getHighlightedPageElement() const;
    TGraphicalElement *getObjectByID(const QUuid &Id) const;
    TGraphicalElement *getObjectByID(int Id, bool TypeText) const;
    int getPageNr(const QUuid &idx) const;
    int getPageNr(int idx, bool isLayerId) const;
    bool isPage(const QUuid &Id) const;
    bool isPage(int) const { return false; }
    bool isElementPlaceHolder(const QUuid &ElementGuid) const;
    QString getText(int textItemID) const;
    void setText(int textItemID, const QString &value);

    // Editing.
    void updateText(int Id, const QString &newText, bool isPicEnum, bool isPageEnum, bool add);
    void updateImage(
        const QUuid &Id, const QString &newFilename, const QString &newSmallFN, const QUuid &ImageGuid);
    void updateImageData(const QUuid &ImageGuid, const QString &imageFilename, const QString &smallFilename);
    void delElement(const QUuid &Id);
    void delElement(int Id, bool isLayerId);
    bool delPageElementLayer(const QUuid &Id);
    bool delPageElementGraphical(int Id);
    void highlightObject(const QUuid &Id);
    void highlightObject(int Id, bool isLayerId);
    void newGuidsForPage(TPageElementGroup *Page);
    void newGuidsForAll();
    void addFontType(TFontType *fontType);
    void decIdsAfter(int) { }
    void incIdsAfter(int) { }
    void delFontType(const QUuid &) { }

    // Numbering.
    void updatePicEnumTexts();
    void updatePageEnumTexts();
    QString generatePageEnumText(int pageNo) const;
    QString generatePicEnumText(int n) const;
    void checkAllDependingTexts();

    // The document file (DocumentElementFile.cpp); the archive on the root.
    void fromXML(stXMLarchive::MXmlArchive &xml);
    // What the last fromXML could not read, one message per section; empty
    // after a complete read. With quiet reading the messages are only kept
    // (the caller tells them), else each is shown as it happens.
    const QStringList &readErrors() const { return m_readErrors; }
    void setQuietReading(bool quiet) { m_quietReading = quiet; }
    void fromXMLDocumentData(stXMLarchive::MXmlArchive &xml);
    void fromXMLFontTypes(stXMLarchive::MXmlArchive &xml);
    void fromXMLHeader(stXMLarchive::MXmlArchive &xml);
    void fromXMLFooter(stXMLarchive::MXmlArchive &xml);
    void fromXMLPages(stXMLarchive::MXmlArchive &xml);
    void toXML(stXMLarchive::MXmlArchive &xml);
    void toXMLFontTypes(stXMLarchive::MXmlArchive &xml);
    void toXMLLayouts(stXMLarchive::MXmlArchive &xml);
    void toXMLHeader(stXMLarchive::MXmlArchive &xml);
    void toXMLFooter(stXMLarchive::MXmlArchive &xml);
    QStringList getUsedFontTypes() const;
    QStringList getUsedLayouts() const;
    // A copy of the last layout page of that layout type in the user
    // layouts file, as the first child of the answered document; null when
    // there is none.
    std::shared_ptr<pugi::xml_document> loadLayoutNode(const QUuid &layoutGuid) const;
    // The pictures of header, footer and pages into the program's result.
    void setUsedImageList() const;

    // Properties.
    int ActivePage() const { return lActivePage; }
    int PageCount() const { return int(Pages.size()); }
    // The active page's group; null while the active page lies outside.
    TPageElementGroup *Page() const { return getPage(lActivePage); }
    bool HeaderFooterVisible() const { return lHeaderFooterVisible; }
    PageWrapper *wrapper() const { return pWrapper; }

    QString lPicEnumText;
    std::int32_t lPicEnumStartUp = 0;
    QString lPageEnumText;
    std::int32_t lPageEnumStartUp = 1;
    TColor lPlaceholderColor = 0xC0C0C0;
    TColor lHighlightingColor = 0x008000;

private:
    // The page holding an element that matches; the active page for the
    // header and footer, -1 for none.
    int pageNrOf(const std::function<bool(const TGraphicalElement &)> &match) const;
    // Active page, header, footer: the groups the page-view look-ups search.
    std::vector<TPageElementGroup *> shownGroups() const;
    std::vector<TPageElementGroup *> allGroups() const;
    void removeRepresentations(TPageElementGroup &group);
    void readError(const QString &message);
    void section(const QString &message, void (TDocumentElement::*read)(stXMLarchive::MXmlArchive &),
        stXMLarchive::MXmlArchive &xml);

    PageWrapper *pWrapper = nullptr;
    std::unique_ptr<PageWrapper> m_ownWrapper;
    std::vector<std::unique_ptr<TPageElementGroup>> Pages;
    std::unique_ptr<TPageElementGroup> lHeader;
    std::unique_ptr<TPageElementGroup> lFooter;
    std::int32_t lActivePage = 0;
    bool lHeaderFooterVisible = false;
    QStringList m_readErrors;
    bool m_quietReading = false;
};

} // namespace photodoc
