// The report document: picture and page numbering, finding elements by what
// the page view reports, editing, deleting and highlighting, the repaint
// tokens, the used-picture lists and the active page outside the page list.

#include "helpers/ReportFixture.h"

#include "photodoc/app/PictorValues.h"

using namespace photodoc;

namespace {

class DocumentTest : public ReportTest
{
protected:
    // Pages with one picture and its numbered caption each; header and
    // footer with a text and a picture.
    TDocumentElement &buildDocument(int pages)
    {
        TDocumentElement &doc = makeDocument();
        doc.beginInit();
        auto header = makeGroup(MPageType::ptHeader);
        headerText = addText(*header, QStringLiteral("Kopf"), 0.1, 0.1, 0.5, 0.3);
        headerPicture = addPicture(*header, photo(), 0.7, 0.1, 0.2, 0.8);
        doc.setHeader(std::move(header));
        auto footer = makeGroup(MPageType::ptFooter);
        footerNumber = addText(*footer, QString(), 0.4, 0.2, 0.2, 0.5, {}, false, true);
        footerPicture = addPicture(*footer, photo(), 0.8, 0.1, 0.1, 0.8);
        doc.setFooter(std::move(footer));
        for (int i = 0; i < pages; ++i) {
            TPageElementGroup *page = doc.addPage(makeGroup(MPageType::ptPage));
            TPageElementImage *picture = addPicture(*page, photo(), 0.1, 0.1, 0.8, 0.4);
            addText(*page, QString(), 0.1, 0.55, 0.8, 0.05, {}, true, false, picture->Guid());
        }
        doc.endInit();
        doc.SetActivePage(0);
        return doc;
    }
    QString photo()
    {
        if (m_photo.isEmpty())
            m_photo = pictureFile(QStringLiteral("photo.png"), 80, 60, Qt::darkGreen);
        return m_photo;
    }
    static TPageElementImage *pictureOf(TPageElementGroup *page)
    {
        return static_cast<TPageElementImage *>(page->element(1));
    }
    static TPageElementText *captionOf(TPageElementGroup *page)
    {
        return static_cast<TPageElementText *>(page->element(2));
    }

    TPageElementText *headerText = nullptr;
    TPageElementImage *headerPicture = nullptr;
    TPageElementText *footerNumber = nullptr;
    TPageElementImage *footerPicture = nullptr;
    QString m_photo;
};

TEST_F(DocumentTest, DefaultsReachTheRenderer)
{
    wrapper->PlaceHolderColor = 1;
    wrapper->HighlightingColor = 2;
    TDocumentElement &doc = makeDocument();
    EXPECT_EQ(doc.lPicEnumText, QStringLiteral("Abb. ##"));
    EXPECT_EQ(doc.lPageEnumText, QStringLiteral("Seite "));
    EXPECT_EQ(doc.lPageEnumStartUp, 1);
    EXPECT_EQ(wrapper->PlaceHolderColor, 0xC0C0C0u);
    EXPECT_EQ(wrapper->HighlightingColor, 0x008000u);
    EXPECT_EQ(doc.ActivePage(), 0);
    EXPECT_EQ(doc.Page(), nullptr);
}

TEST_F(DocumentTest, PicturesAreNumberedInPageOrderSkippingEmptyFrames)
{
    TDocumentElement &doc = makeDocument();
    TPageElementGroup *page = doc.addPage(makeGroup(MPageType::ptPage));
    std::vector<TPageElementText *> captions;
    for (int i = 0; i < 3; ++i) {
        TPageElementImage *picture = addPicture(*page, photo(), 0.1 + 0.3 * i, 0.1, 0.25, 0.3, i == 1);
        captions.push_back(addText(*page, QStringLiteral("Text"), 0.1 + 0.3 * i, 0.45, 0.25, 0.05, {}, true,
            false, picture->Guid()));
    }
    doc.lPicEnumStartUp = 10;
    doc.updatePicEnumTexts();
    EXPECT_EQ(captions[0]->Text(), QStringLiteral("Abb. 11"));
    EXPECT_EQ(captions[1]->Text(), QStringLiteral("Abb. "));
    EXPECT_EQ(captions[2]->Text(), QStringLiteral("Abb. 12"));
    EXPECT_EQ(surface().GetObj(captions[2]->ID())->ObjStyle.Text, QStringLiteral("Abb. 12")); // refreshed

    doc.lPicEnumText = QStringLiteral("## / ##");
    EXPECT_EQ(doc.generatePicEnumText(1), QStringLiteral("11 / 11"));
}

TEST_F(DocumentTest, PageNumbersFollowPatternStartAndLastPage)
{
    TDocumentElement &doc = buildDocument(5);
    doc.lPageEnumText = QStringLiteral("Seite ## von ++");
    struct Case
    {
        int start, pageNo;
        const char *text;
    };
    for (const Case &c : {Case {1, 2, "Seite 3 von 5"}, Case {0, 2, "Seite 2 von 4"},
             Case {1, 9, "Seite 5 von 5"}, Case {-3, 0, "Seite  von 1"}}) {
        doc.lPageEnumStartUp = c.start;
        EXPECT_EQ(doc.generatePageEnumText(c.pageNo), QLatin1String(c.text)) << c.start << " " << c.pageNo;
    }
    doc.lPageEnumStartUp = 1;
    doc.SetActivePage(2);
    EXPECT_EQ(footerNumber->Text(), QStringLiteral("Seite 3 von 5"));
    EXPECT_EQ(surface().GetObj(footerNumber->ID())->ObjStyle.Text, QStringLiteral("Seite 3 von 5"));
}

TEST_F(DocumentTest, SetActivePageShowsOnlyThatPage)
{
    TDocumentElement &doc = buildDocument(3);
    doc.SetActivePage(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(layerOf(doc.getPage(i)->getPage()->ImgGuid())->Visible, i == 1) << i;
        EXPECT_EQ(surface().GetKvoObj(captionOf(doc.getPage(i))->ID())->kvoParams.Visible, i == 1) << i;
    }
    const int repaints = surface().repaintCount();
    doc.SetActivePage(3); // PageCount: the page stays, numbering and repaint still run
    EXPECT_EQ(doc.ActivePage(), 1);
    EXPECT_GT(surface().repaintCount(), repaints);
    EXPECT_TRUE(layerOf(doc.getPage(1)->getPage()->ImgGuid())->Visible);
}

TEST_F(DocumentTest, FindingFollowsTheSearchOrders)
{
    TDocumentElement &doc = buildDocument(5);
    doc.SetActivePage(1);
    TPageElementImage *onPage4 = pictureOf(doc.getPage(3));
    // Pictures by layer GUID: only the active page, the header and the footer.
    EXPECT_EQ(doc.getPageElement(pictureOf(doc.getPage(1))->ImgGuid()), pictureOf(doc.getPage(1)));
    EXPECT_EQ(doc.getPageElement(footerPicture->ImgGuid()), footerPicture);
    EXPECT_EQ(doc.getPageElement(onPage4->ImgGuid()), nullptr);
    EXPECT_EQ(doc.getObjectByID(onPage4->ImgGuid()), onPage4);
    // Texts by handle.
    EXPECT_EQ(doc.getPageElement(headerText->ID(), false), headerText);
    EXPECT_EQ(doc.getPageElement(headerText->ID(), true), nullptr);
    EXPECT_EQ(doc.getObjectByID(captionOf(doc.getPage(4))->ID(), true), captionOf(doc.getPage(4)));
    EXPECT_EQ(doc.getObjectByID(headerText->ID(), false), nullptr);
    // Page numbers: header and footer belong to the active page.
    EXPECT_EQ(doc.getPageNr(footerPicture->ImgGuid()), 1);
    EXPECT_EQ(doc.getPageNr(onPage4->ImgGuid()), 3);
    EXPECT_EQ(doc.getPageNr(QUuid::createUuid()), -1);
    EXPECT_EQ(doc.getPageNr(captionOf(doc.getPage(4))->ID(), true), 4);
    EXPECT_EQ(doc.getPageNr(headerText->ID(), false), 1);
    EXPECT_TRUE(doc.isPage(doc.getPage(2)->getPage()->ImgGuid()));
    EXPECT_TRUE(doc.isPage(doc.getHeader()->getPage()->ImgGuid()));
    EXPECT_FALSE(doc.isPage(onPage4->ImgGuid()));
    EXPECT_FALSE(doc.isPage(0));
    EXPECT_FALSE(doc.isElementPlaceHolder(onPage4->Guid()));
    EXPECT_FALSE(doc.isElementPlaceHolder(headerPicture->Guid())); // header is not searched
    EXPECT_EQ(doc.getText(headerText->ID()), QStringLiteral("Kopf"));
    doc.setText(headerText->ID(), QStringLiteral("Neu"));
    EXPECT_EQ(headerText->Text(), QStringLiteral("Neu"));
    EXPECT_EQ(surface().GetObj(headerText->ID())->ObjStyle.Text, QStringLiteral("Kopf")); // not refreshed
}

TEST_F(DocumentTest, UpdateTextAppendsUnlessThePlaceholderTextIsThere)
{
    TDocumentElement &doc = buildDocument(1);
    TPageElementText *caption = captionOf(doc.getPage(0));
    caption->setText(QStringLiteral("Text"));
    doc.updateText(caption->ID(), QStringLiteral("Nordseite"), false, false, true);
    EXPECT_EQ(caption->Text(), QStringLiteral("Nordseite"));
    EXPECT_FALSE(caption->IsPlaceHolder());
    EXPECT_FALSE(caption->isPicEnumeration());
    doc.updateText(caption->ID(), QStringLiteral("mit Eingang"), false, true, true);
    EXPECT_EQ(caption->Text(), QStringLiteral("Nordseite mit Eingang"));
    EXPECT_TRUE(caption->isPageEnumeration());

    // A caption of an empty frame stays a placeholder.
    pictureOf(doc.getPage(0))->SetIsPlaceHolder(true);
    caption->SetIsPlaceHolder(true);
    doc.updateText(caption->ID(), QStringLiteral("x"), false, false, false);
    EXPECT_TRUE(caption->IsPlaceHolder());
    EXPECT_EQ(caption->Text(), QStringLiteral("x"));
}

TEST_F(DocumentTest, DeletingMakesPlaceholdersAndRenumbers)
{
    TDocumentElement &doc = buildDocument(2);
    TPageElementText *first = captionOf(doc.getPage(0));
    TPageElementText *second = captionOf(doc.getPage(1));
    EXPECT_EQ(second->Text(), QStringLiteral("Abb. 2"));

    EXPECT_TRUE(doc.delPageElementGraphical(first->ID()));
    EXPECT_EQ(first->Text(), QStringLiteral("Text"));
    EXPECT_FALSE(first->isPicEnumeration());
    EXPECT_EQ(second->Text(), QStringLiteral("Abb. 1"));
    EXPECT_FALSE(doc.delPageElementGraphical(99999));

    // The picture becomes an empty frame; its numbered caption follows.
    TPageElementImage *picture = pictureOf(doc.getPage(1));
    EXPECT_TRUE(doc.delPageElementLayer(picture->ImgGuid()));
    EXPECT_TRUE(picture->IsPlaceHolder());
    EXPECT_EQ(picture->SmallFilename(), PlaceholderPictureFile());
    EXPECT_EQ(second->Text(), QStringLiteral("Abb. "));
    EXPECT_TRUE(second->IsPlaceHolder());

    // Removed for good: the layer or object goes with the element.
    const QUuid layer = picture->ImgGuid();
    doc.delElement(layer);
    EXPECT_EQ(layerOf(layer), nullptr);
    EXPECT_EQ(doc.getPage(1)->count(), 2);
    const int handle = headerText->ID();
    doc.delElement(handle, true);
    EXPECT_EQ(surface().GetObj(handle), nullptr);
    EXPECT_EQ(doc.getHeader()->count(), 2);

    const QUuid band = doc.getPage(0)->getPage()->ImgGuid();
    const int captionHandle = first->ID();
    doc.delPage(0);
    EXPECT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(layerOf(band), nullptr);
    EXPECT_EQ(surface().GetObj(captionHandle), nullptr);
}

TEST_F(DocumentTest, HighlightingTogglesAndClears)
{
    TDocumentElement &doc = buildDocument(1);
    TPageElementImage *picture = pictureOf(doc.getPage(0));
    doc.highlightObject(picture->ImgGuid());
    EXPECT_TRUE(picture->IsHighlighted());
    EXPECT_EQ(layerOf(picture->ImgGuid())->Transparency, 128);
    EXPECT_EQ(doc.getHighlightedPageElement(), picture);
    doc.highlightObject(picture->ImgGuid());
    EXPECT_FALSE(picture->IsHighlighted());
    EXPECT_EQ(layerOf(picture->ImgGuid())->Transparency, 255);

    doc.highlightObject(headerText->ID(), false);
    EXPECT_TRUE(headerText->IsHighlighted());
    EXPECT_EQ(surface().GetObj(headerText->ID())->ObjStyle.PenColor, doc.lHighlightingColor);
    doc.highlightObject(-1, false);
    EXPECT_FALSE(headerText->IsHighlighted());
    // Only elements without an object match -1: the bands, which show no highlight.
    ASSERT_NE(doc.getHighlightedPageElement(), nullptr);
    EXPECT_EQ(doc.getHighlightedPageElement()->contentType(), PageContentType::PC_Page);
    doc.highlightObject(headerText->ID(), true);
    EXPECT_FALSE(headerText->IsHighlighted());
}

TEST_F(DocumentTest, RepaintTokensNestUnderTheOutermost)
{
    TDocumentElement &doc = buildDocument(2);
    QStringList switches;
    wrapper->onUpdateSwitch = [&](bool on, int token) {
        switches
            << QStringLiteral("%1 %2 -> %3").arg(on ? "on" : "off").arg(token).arg(surface().updateOwner());
    };
    doc.SetActivePage(1);
    // The inner 1105 finds the switch held by 1103 and changes nothing.
    EXPECT_EQ(
        switches, QStringList({"off 1103 -> 0", "off 1105 -> 1103", "off 1105 -> 1103", "on 1103 -> 1103"}));
    EXPECT_TRUE(surface().updateEnabled());
    EXPECT_EQ(surface().updateOwner(), 0);

    switches.clear();
    doc.beginInit();
    doc.refresh(true); // token 0 ends the suspension first
    EXPECT_EQ(switches,
        QStringList({"off 1054 -> 0", "on 0 -> 1054", "off 1058 -> 0", "on 1058 -> 1058", "on 1058 -> 0"}));
    EXPECT_TRUE(surface().updateEnabled());
}

TEST_F(DocumentTest, NewGuidsKeepCaptionsWithTheirPictures)
{
    TDocumentElement &doc = buildDocument(2);
    TPageElementImage *picture = pictureOf(doc.getPage(1));
    const QUuid old = picture->Guid();
    doc.newGuidsForPage(doc.getPage(1));
    EXPECT_NE(picture->Guid(), old);
    EXPECT_EQ(captionOf(doc.getPage(1))->IBelongToThisImage(), picture->Guid());
    const QUuid first = pictureOf(doc.getPage(0))->Guid();
    doc.newGuidsForAll();
    EXPECT_NE(pictureOf(doc.getPage(0))->Guid(), first);
    EXPECT_EQ(captionOf(doc.getPage(0))->IBelongToThisImage(), pictureOf(doc.getPage(0))->Guid());
}

TEST_F(DocumentTest, UsedListsAndFontTypes)
{
    TDocumentElement &doc = buildDocument(2);
    TFontType font;
    doc.addFontType(&font);
    TFontType sameGuid;
    sameGuid.lGuid = font.lGuid;
    doc.addFontType(&sameGuid);
    EXPECT_EQ(wrapper->FontTypes, QList<TFontType *>({&font}));

    const QUuid id = QUuid::createUuid();
    doc.updateImage(pictureOf(doc.getPage(1))->ImgGuid(), QStringLiteral("/p/gross.jpg"), photo(), id);
    EXPECT_EQ(pictureOf(doc.getPage(1))->ImageGuid(), id);
    doc.setUsedImageList();
    const MPictorResultValues &result = PictorResultValues();
    ASSERT_EQ(result.UsedImageGUIDs.size(), 4); // header, footer, two pages
    EXPECT_EQ(result.UsedImageGUIDs.at(0), headerPicture->ImageGuid());
    EXPECT_EQ(result.UsedImageGUIDs.at(3), id);
    EXPECT_EQ(result.UsedImageFiles.at(3), QStringLiteral("/p/gross.jpg"));
    ClearPictorValues();

    doc.updateImageData(id, QStringLiteral("/p/neu.jpg"), photo());
    EXPECT_EQ(pictureOf(doc.getPage(1))->ImageFilename(), QStringLiteral("/p/neu.jpg"));
    EXPECT_EQ(doc.getUsedLayouts().size(), 2);
    EXPECT_EQ(
        doc.getUsedFontTypes(), QStringList({QStringLiteral("{00000000-0000-0000-0000-000000000000}")}));
}

TEST_F(DocumentTest, DeletingTheOnlyPageLeavesTheDocumentUsable)
{
    TDocumentElement &doc = buildDocument(1);
    const QUuid headerLayer = headerPicture->ImgGuid();
    doc.delPage(0);
    EXPECT_EQ(doc.PageCount(), 0);
    EXPECT_EQ(doc.ActivePage(), 0); // outside the empty list
    EXPECT_EQ(doc.Page(), nullptr);
    doc.refresh(true);
    EXPECT_EQ(doc.getPageElement(headerLayer), headerPicture);
    EXPECT_EQ(doc.getPageElement(headerText->ID(), false), headerText);
    doc.highlightObject(headerLayer);
    EXPECT_EQ(doc.getHighlightedPageElement(), headerPicture);
    doc.SetActivePage(0);
    EXPECT_EQ(doc.ActivePage(), 0);
}

TEST_F(DocumentTest, PageFormatReachesEveryBand)
{
    TDocumentElement &doc = buildDocument(2);
    doc.setPageFormat(nullptr, PageFormat::PF_Landscape);
    EXPECT_EQ(layerOf(doc.getFooter()->getPage()->ImgGuid())->PosY, 2100 - 640);
    EXPECT_EQ(layerOf(doc.getPage(1)->getPage()->ImgGuid())->ResizedWidth, 2970);
    EXPECT_EQ(layerOf(pictureOf(doc.getPage(1))->ImgGuid())->ResizedWidth, RoundToInt32(2970 * 0.8));
    doc.setPageSize(doc.getPage(0), PageSize::PS_A3);
    EXPECT_EQ(doc.getPage(0)->getPage()->Width(), 4200);
    EXPECT_EQ(doc.getPage(1)->getPage()->Width(), 2970);
}

} // namespace
