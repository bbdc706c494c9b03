// Writing an edited free-form layout back: the header and footer items and
// lines, and the page elements for the whole report, the displayed page
// alone or a template copy.

#include "photodoc/layouts/ExtendedLayoutCommand.h"

#include "helpers/ReportFixture.h"

using namespace photodoc;

namespace {

class ExtendedLayoutCommandTest : public ReportTest
{
protected:
    static double fx(int units) { return units / 420.0; }
    static double fy(int units) { return units / 594.0; }

    // Pages of one layout, each with a picture, its caption and a heading;
    // the last page lacks the heading. Header: two texts left, a picture
    // right; footer: a picture left, two texts right.
    TDocumentElement &buildDocument(int pages)
    {
        TDocumentElement &doc = makeDocument();
        doc.beginInit();
        auto header = makeGroup(MPageType::ptHeader);
        addText(*header, QStringLiteral("Zeile 1"), fx(20), fy(20), fx(150), fy(13));
        addText(*header, QStringLiteral("Zeile 2"), fx(20), fy(36), fx(150), fy(13));
        addPicture(*header, QString(), fx(300), fy(10), fx(100), fy(50), true);
        doc.setHeader(std::move(header));
        auto footer = makeGroup(MPageType::ptFooter);
        addPicture(*footer, QString(), fx(20), fy(540), fx(80), fy(40), true);
        addText(*footer, QStringLiteral("Text"), fx(250), fy(540), fx(150), fy(13));
        addText(*footer, QStringLiteral("Text"), fx(250), fy(560), fx(150), fy(13));
        doc.setFooter(std::move(footer));
        const QUuid layoutType = QUuid::createUuid();
        for (int i = 0; i < pages; ++i) {
            TPageElementGroup *page = doc.addPage(makeGroup(MPageType::ptPage));
            page->layoutType = layoutType;
            page->layoutName = QStringLiteral("Zwei Bilder");
            TPageElementImage *picture = addPicture(*page, QString(), fx(60), fy(197), fx(300), fy(200));
            addText(*page, QString(), fx(60), fy(402), fx(35), fy(13), {}, true, false, picture->Guid());
            if (i < pages - 1 || pages == 1)
                addText(*page, QStringLiteral("Titel"), fx(110), fy(20), fx(200), fy(13));
        }
        doc.endInit();
        doc.refresh(false);
        doc.SetActivePage(0);
        return doc;
    }
    static TKQPageElement *byGuid(const TKQLayout &layout, const QUuid &guid)
    {
        for (TKQPageElement *element : layout.Elements)
            if (element->Guid == guid)
                return element;
        return nullptr;
    }
    static TKQPageElementText *newHeading(TKQLayout &layout, int x, int y)
    {
        auto heading = std::make_unique<TKQPageElementText>();
        heading->Guid = QUuid::createUuid();
        heading->ElementType = TKQPageElementType::Heading;
        heading->X = x;
        heading->Y = y;
        heading->Width = 200;
        heading->Height = 13;
        TKQPageElementText *raw = layout.adopt(std::move(heading));
        layout.Elements.append(raw);
        return raw;
    }
    static int units(double fraction, bool horizontal) { return FractionToUnits(fraction, horizontal); }
};

} // namespace

TEST_F(ExtendedLayoutCommandTest, WholeReportRemovesMovesAndAddsOnEveryPageOfTheLayout)
{
    TDocumentElement &doc = buildDocument(3);
    const QUuid oldType = doc.getPage(0)->layoutType;
    const QUuid heading = doc.getPage(0)->element(3)->Guid();
    const QUuid picture = doc.getPage(0)->element(1)->Guid();
    MExtendedLayoutCommand command(&doc, *wrapper, MDesignerChoice::WholeReport);
    EXPECT_FALSE(command.nameChanged());
    std::unique_ptr<TKQLayout> layout = command.makeLayout();
    EXPECT_TRUE(layout->Name.isEmpty());
    ASSERT_EQ(layout->Elements.size(), 3);
    layout->Elements.removeAll(byGuid(*layout, heading));
    TKQPageElement *moved = byGuid(*layout, picture);
    moved->X = 100;
    moved->Y = 150;
    moved->Width = 200;
    moved->Height = 300;
    TKQPageElementText *added = newHeading(*layout, 110, 30);
    layout->PageLayoutChanged = true;
    command.apply(*layout);

    const QUuid newType = doc.getPage(0)->layoutType;
    EXPECT_NE(newType, oldType);
    EXPECT_EQ(command.newLayoutGuid(), newType);
    for (int p = 0; p < 3; ++p) {
        TPageElementGroup *page = doc.getPage(p);
        SCOPED_TRACE(p);
        EXPECT_EQ(page->layoutType, newType);
        EXPECT_EQ(page->layoutName, QStringLiteral("Zwei Bilder"));
        ASSERT_EQ(page->count(), 4);
        auto *image = dynamic_cast<TPageElementImage *>(page->element(1));
        ASSERT_TRUE(image);
        EXPECT_EQ(std::tuple(units(image->Left(), true), units(image->Top(), false),
                      units(image->Width(), true), units(image->Height(), false)),
            std::tuple(100, 150, 200, 300));
        EXPECT_EQ(image->ImageFormat(), PageFormat::PF_Portrait);
        auto *text = dynamic_cast<TPageElementText *>(page->element(3));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->Guid(), added->Guid);
        EXPECT_EQ(units(text->Top(), false), 30);
        EXPECT_EQ(text->parent(), page->getPage());
    }
    // The old heading went from the first two pages; the third never had one.
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < doc.getPage(p)->count(); ++i)
            EXPECT_NE(doc.getPage(p)->element(i)->Guid(), heading);
}

TEST_F(ExtendedLayoutCommandTest, DisplayedPageAloneChangesAndGetsItsOwnLayoutType)
{
    TDocumentElement &doc = buildDocument(3);
    const QUuid oldType = doc.getPage(0)->layoutType;
    const double secondTop = doc.getPage(1)->element(1)->Top();
    MExtendedLayoutCommand command(&doc, *wrapper, MDesignerChoice::DisplayedPage);
    EXPECT_TRUE(command.nameChanged());
    std::unique_ptr<TKQLayout> layout = command.makeLayout();
    layout->Elements[0]->Y = 250;
    layout->Elements.removeLast(); // the heading
    layout->PageLayoutChanged = true;
    command.apply(*layout);

    EXPECT_NE(doc.getPage(0)->layoutType, oldType);
    EXPECT_FALSE(doc.getPage(0)->layoutType.isNull());
    EXPECT_EQ(doc.getPage(0)->count(), 3);
    EXPECT_EQ(units(doc.getPage(0)->element(1)->Top(), false), 250);
    for (int p = 1; p < 3; ++p) {
        EXPECT_EQ(doc.getPage(p)->layoutType, oldType);
        EXPECT_DOUBLE_EQ(doc.getPage(p)->element(1)->Top(), secondTop);
    }
    EXPECT_EQ(doc.getPage(1)->count(), 4);
    EXPECT_TRUE(command.newLayoutGuid().isNull());
    EXPECT_FALSE(command.templateReady());
}

TEST_F(ExtendedLayoutCommandTest, NewPictureWithCaptionsWritesTheFirstCaptionAsItsNumber)
{
    TDocumentElement &doc = buildDocument(1);
    MExtendedLayoutCommand command(&doc, *wrapper, MDesignerChoice::DisplayedPage);
    std::unique_ptr<TKQLayout> layout = command.makeLayout();
    auto image = std::make_unique<TKQPageElementImage>();
    image->Guid = QUuid::createUuid();
    image->ElementType = TKQPageElementType::Image;
    image->X = 60;
    image->Y = 100;
    image->Width = 300;
    image->Height = 200;
    TKQPageElementImage *picture = layout->adopt(std::move(image));
    layout->Elements.append(picture);
    for (int i = 0; i < 2; ++i) {
        TKQPageElementText *caption = newHeading(*layout, 60 + 40 * i, 305);
        caption->ElementType = TKQPageElementType::PicCaption;
        picture->Caption.append(caption);
    }
    layout->PageLayoutChanged = true;
    command.apply(*layout);

    TPageElementGroup *page = doc.getPage(0);
    ASSERT_EQ(page->count(), 7);
    auto *frame = dynamic_cast<TPageElementImage *>(page->element(4));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Guid(), picture->Guid);
    EXPECT_EQ(frame->ImageFormat(), PageFormat::PF_Landscape);
    auto *number = dynamic_cast<TPageElementText *>(page->element(5));
    auto *caption = dynamic_cast<TPageElementText *>(page->element(6));
    ASSERT_TRUE(number && caption);
    EXPECT_TRUE(number->isPicEnumeration());
    EXPECT_FALSE(caption->isPicEnumeration());
    EXPECT_EQ(number->IBelongToThisImage(), picture->Guid);
    EXPECT_EQ(caption->IBelongToThisImage(), picture->Guid);
}

TEST_F(ExtendedLayoutCommandTest, NewTemplateIsAHiddenCopyNamedKopieAndLeavesThePagesAlone)
{
    TDocumentElement &doc = buildDocument(2);
    const QUuid oldType = doc.getPage(0)->layoutType;
    const int elements = doc.getPage(0)->count();
    MExtendedLayoutCommand command(&doc, *wrapper, MDesignerChoice::AsNewTemplate);
    std::unique_ptr<TKQLayout> layout = command.makeLayout();
    EXPECT_EQ(layout->Name, QStringLiteral("Zwei Bilder (Kopie)"));
    layout->Elements.removeLast();
    newHeading(*layout, 110, 500);
    layout->PageLayoutChanged = true;
    command.apply(*layout);

    ASSERT_TRUE(command.templateReady());
    TPageElementGroup *copy = command.templateGroup();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, doc.getPage(0));
    EXPECT_EQ(copy->layoutName, QStringLiteral("Zwei Bilder (Kopie)"));
    EXPECT_NE(copy->layoutType, oldType);
    ASSERT_EQ(copy->count(), 4);
    EXPECT_TRUE(copy->element(1)->IsPlaceHolder());
    EXPECT_EQ(units(copy->element(3)->Top(), false), 500);
    EXPECT_EQ(command.templateFontTypes().size(), 1);
    EXPECT_EQ(doc.getPage(0)->layoutType, oldType);
    EXPECT_EQ(doc.getPage(0)->count(), elements);
}

TEST_F(ExtendedLayoutCommandTest, NoPageLayoutAnswerStoresNoTemplate)
{
    TDocumentElement &doc = buildDocument(1);
    MExtendedLayoutCommand command(&doc, *wrapper, MDesignerChoice::NewLayout);
    std::unique_ptr<TKQLayout> layout = command.makeLayout();
    EXPECT_EQ(layout->Name, QStringLiteral(">> Neues Layout <<"));
    EXPECT_TRUE(layout->Elements.isEmpty());
    layout->HeaderFooterChanged = true;
    layout->HeaderFooter[0].X = 40;
    command.apply(*layout);
    EXPECT_FALSE(command.templateReady());
    EXPECT_EQ(units(doc.getHeader()->element(1)->Left(), true), 40);
}

TEST_F(ExtendedLayoutCommandTest, HeaderTextBecomesALogoAndBackAndTheRightItemMovesUp)
{
    TDocumentElement &doc = buildDocument(1);
    TPageElementGroup *header = doc.getHeader();
    const QUuid rightPicture = header->element(3)->Guid();
    {
        MExtendedLayoutCommand command(&doc, *wrapper, MDesignerChoice::WholeReport);
        std::unique_ptr<TKQLayout> layout = command.makeLayout();
        TKQHeaderFooterElement &left = layout->HeaderFooter[0];
        left.ElementType = TKQHeaderFooterType::HFImage;
        left.ImageHeight = 50;
        left.Width = 80;
        left.ContentFromData = true;
        left.FixedData = QStringLiteral("iVBORw0KGgo=");
        layout->HeaderFooterChanged = true;
        command.apply(*layout);
    }
    ASSERT_EQ(header->count(), 3);
    auto *logo = dynamic_cast<TPageElementImage *>(header->element(1));
    ASSERT_TRUE(logo);
    EXPECT_EQ(std::tuple(units(logo->Left(), true), units(logo->Top(), false), units(logo->Width(), true),
                  units(logo->Height(), false)),
        std::tuple(20, 20, 80, 50));
    EXPECT_EQ(logo->FixedData(), QStringLiteral("iVBORw0KGgo="));
    EXPECT_EQ(logo->ImageAlignment(), TIEAlignment::iejLeft);
    EXPECT_EQ(header->element(2)->Guid(), rightPicture);
    EXPECT_EQ(static_cast<TPageElementImage *>(header->element(2))->ImageAlignment(), TIEAlignment::iejRight);

    // Back to text: a 12 pt font at Y 20 with spacing 4.
    MExtendedLayoutCommand command(&doc, *wrapper, MDesignerChoice::WholeReport);
    std::unique_ptr<TKQLayout> layout = command.makeLayout();
    TKQHeaderFooterElement &left = layout->HeaderFooter[0];
    EXPECT_EQ(left.ElementType, TKQHeaderFooterType::HFImage);
    left.ElementType = TKQHeaderFooterType::HFText;
    left.TextFont = std::make_shared<TFont>();
    left.TextFont->Name = QStringLiteral("Arial");
    left.TextFont->Size = 12;
    left.TextLineSpace = 4;
    left.ContentFromData = true;
    left.FixedData = QStringLiteral("Firma\nStraße 1\n");
    layout->HeaderFooterChanged = true;
    command.apply(*layout);

    ASSERT_EQ(header->count(), 4);
    auto *first = dynamic_cast<TPageElementText *>(header->element(1));
    auto *second = dynamic_cast<TPageElementText *>(header->element(2));
    ASSERT_TRUE(first && second);
    EXPECT_DOUBLE_EQ(first->Top(), 20.0 / 594);
    EXPECT_DOUBLE_EQ(second->Top(), 40.0 / 594);
    EXPECT_DOUBLE_EQ(first->Height(), 16.0 / 594);
    EXPECT_DOUBLE_EQ(second->Height(), 16.0 / 594);
    EXPECT_EQ(first->Text(), QStringLiteral("Firma"));
    EXPECT_EQ(second->FixedData(), QStringLiteral("Straße 1"));
    EXPECT_FALSE(first->IsPlaceHolder());
    const TFontType &font = wrapper->getFontType(first->FontType());
    EXPECT_EQ(font.lFontName, QStringLiteral("Arial"));
    EXPECT_EQ(font.lSize, 12);
    EXPECT_EQ(header->element(3)->Guid(), rightPicture);
}

TEST_F(ExtendedLayoutCommandTest, RewrittenPageNumberTextShowsItsNumberAgain)
{
    TDocumentElement &doc = buildDocument(1);
    doc.lPageEnumText = QStringLiteral("Seite ##");
    auto *number = static_cast<TPageElementText *>(doc.getFooter()->element(2));
    number->setPageEnumeration(true);
    MExtendedLayoutCommand command(&doc, *wrapper, MDesignerChoice::WholeReport);
    std::unique_ptr<TKQLayout> layout = command.makeLayout();
    layout->HeaderFooter[3].Y += 2;
    layout->HeaderFooterChanged = true;
    command.apply(*layout);
    EXPECT_EQ(number->Text(), doc.generatePageEnumText(doc.ActivePage()));
    EXPECT_NE(number->Text(), QStringLiteral("Text"));
    EXPECT_EQ(units(number->Top(), false), 542);
}

TEST_F(ExtendedLayoutCommandTest, LinesAreAddedUpdatedAndRemoved)
{
    TDocumentElement &doc = buildDocument(1);
    const int headerCount = doc.getHeader()->count();
    MExtendedLayoutCommand command(&doc, *wrapper, MDesignerChoice::WholeReport);
    std::unique_ptr<TKQLayout> layout = command.makeLayout();
    EXPECT_FALSE(layout->HeaderLine);
    auto line = std::make_unique<TKQPageElementLine>();
    line->ElementType = TKQPageElementType::Line;
    line->X = 35;
    line->Y = 60;
    line->Width = 350;
    line->Height = 4;
    line->Color = 0x00FF00;
    layout->HeaderLine = layout->adopt(std::move(line));
    layout->HeaderFooterChanged = true;
    command.apply(*layout);
    ASSERT_EQ(doc.getHeader()->count(), headerCount + 1);
    auto *added = dynamic_cast<TPageElementLine *>(doc.getHeader()->element(headerCount));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->Thickness(), 4);
    EXPECT_EQ(added->Color(), TColor(0x00FF00));
    EXPECT_EQ(units(added->Top(), false), 60);
    EXPECT_DOUBLE_EQ(added->Height(), 0);

    MExtendedLayoutCommand again(&doc, *wrapper, MDesignerChoice::WholeReport);
    std::unique_ptr<TKQLayout> read = again.makeLayout();
    ASSERT_TRUE(read->HeaderLine);
    EXPECT_EQ(read->HeaderLine->Height, 4);
    read->HeaderLine = nullptr;
    read->HeaderFooterChanged = true;
    again.apply(*read);
    EXPECT_EQ(doc.getHeader()->count(), headerCount);
}
