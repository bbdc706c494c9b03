#include "photodoc/layouts/KQLayout.h"

#include "helpers/ReportFixture.h"

using namespace photodoc;

namespace {

class KQLayoutTest : public ReportTest
{
protected:
    TFontType *fontType(const QString &name, int size)
    {
        auto font = std::make_unique<TFontType>();
        font->lGuid = QUuid::createUuid();
        font->lFontName = name;
        font->lSize = size;
        TFontType *kept = wrapper->keepFontType(std::move(font));
        wrapper->FontTypes.append(kept);
        return kept;
    }
    static double fx(int units) { return units / 420.0; }
    static double fy(int units) { return units / 594.0; }
};

} // namespace

TEST(KQLayoutUnits, FractionsAndUnitsConvertBothWays)
{
    // A picture 300 x 200 at (60, 197) on the designer page.
    EXPECT_DOUBLE_EQ(UnitsToFraction(60, true), 60.0 / 420);
    EXPECT_DOUBLE_EQ(UnitsToFraction(197, false), 197.0 / 594);
    EXPECT_DOUBLE_EQ(UnitsToFraction(300, true), 300.0 / 420);
    EXPECT_DOUBLE_EQ(UnitsToFraction(200, false), 200.0 / 594);
    for (int units = -10; units <= 600; ++units) {
        ASSERT_EQ(FractionToUnits(UnitsToFraction(units, true), true), units);
        ASSERT_EQ(FractionToUnits(UnitsToFraction(units, false), false), units);
    }
    // Halves go to the even neighbour: 0.5 / 420 and 1.5 / 420 of the width.
    EXPECT_EQ(FractionToUnits(0.5 / 420, true), 0);
    EXPECT_EQ(FractionToUnits(1.5 / 420, true), 2);
    EXPECT_EQ(FractionToUnits(0.5, false), 297);
}

TEST(KQLayoutUnits, FontSizesBecomeDesignerUnits)
{
    const std::pair<int, int> cases[] = {{10, 13}, {12, 16}, {9, 12}, {8, 11}, {3, 4}, {0, 0}, {18, 24}};
    for (const auto &[points, units] : cases)
        EXPECT_EQ(FontSizeToPixel(points), units) << points;
}

TEST_F(KQLayoutTest, HeaderAndFooterItemsAndLinesBecomeTheLayoutsRecords)
{
    TFontType *arial = fontType(QStringLiteral("Arial"), 12);
    auto header = makeGroup(MPageType::ptHeader);
    TPageElementText *a
        = addText(*header, QStringLiteral("A"), fx(20), fy(20), fx(150), fy(16), arial->lGuid);
    a->setFixedData(QStringLiteral("A"));
    TPageElementText *b
        = addText(*header, QStringLiteral("B"), fx(20), fy(40), fx(150), fy(16), arial->lGuid);
    b->setFixedData(QStringLiteral("B"));
    TPageElementImage *logo = addPicture(*header, QString(), fx(300), fy(10), fx(100), fy(50), true);
    logo->setFixedData(QStringLiteral("iVBORw0KGgo="));
    header->addPageElement(std::make_unique<TPageElementLine>(
        header->getPage(), fx(35), fy(60), fx(350), 0, 3, TColor(0x0000FF)));

    auto footer = makeGroup(MPageType::ptFooter);
    addPicture(*footer, QString(), fx(20), fy(540), fx(80), fy(40), true);
    addText(*footer, QStringLiteral("Text"), fx(250), fy(540), fx(150), fy(13));
    addText(*footer, QStringLiteral("Text"), fx(250), fy(560), fx(150), fy(13));

    auto pictureFont = std::make_shared<TFont>();
    TKQLayout layout;
    HeaderFooterToLayout(header.get(), footer.get(), *wrapper, pictureFont, layout);

    const TKQHeaderFooterElement &left = layout.HeaderFooter[0];
    EXPECT_EQ(left.ElementType, TKQHeaderFooterType::HFText);
    EXPECT_EQ(std::tuple(left.X, left.Y, left.Width), std::tuple(20, 20, 150));
    EXPECT_EQ(left.TextLineSpace, 4); // 40 - 20 - 16
    EXPECT_EQ(left.ImageHeight, 60);
    EXPECT_TRUE(left.ContentFromData);
    EXPECT_EQ(left.FixedData, QStringLiteral("A\nB\n"));
    ASSERT_TRUE(left.TextFont);
    EXPECT_EQ(left.TextFont->Name, QStringLiteral("Arial"));
    EXPECT_EQ(left.TextFont->Size, 12);

    const TKQHeaderFooterElement &right = layout.HeaderFooter[1];
    EXPECT_EQ(right.ElementType, TKQHeaderFooterType::HFImage);
    EXPECT_EQ(std::tuple(right.X, right.Y, right.Width, right.ImageHeight), std::tuple(300, 10, 100, 50));
    EXPECT_TRUE(right.ContentFromData);
    EXPECT_EQ(right.FixedData, QStringLiteral("iVBORw0KGgo="));
    EXPECT_EQ(right.TextFont, pictureFont);

    EXPECT_EQ(layout.HeaderFooter[2].ElementType, TKQHeaderFooterType::HFImage);
    EXPECT_FALSE(layout.HeaderFooter[2].ContentFromData);
    const TKQHeaderFooterElement &footerRight = layout.HeaderFooter[3];
    EXPECT_EQ(footerRight.ElementType, TKQHeaderFooterType::HFText);
    EXPECT_EQ(std::tuple(footerRight.X, footerRight.Y, footerRight.TextLineSpace), std::tuple(250, 540, 7));
    EXPECT_FALSE(footerRight.ContentFromData);
    EXPECT_TRUE(footerRight.FixedData.isEmpty());

    ASSERT_TRUE(layout.HeaderLine);
    EXPECT_EQ(layout.HeaderLine->ElementType, TKQPageElementType::Line);
    EXPECT_EQ(std::tuple(layout.HeaderLine->X, layout.HeaderLine->Y, layout.HeaderLine->Width,
                  layout.HeaderLine->Height, layout.HeaderLine->Color),
        std::tuple(35, 60, 350, 3, TColor(0x0000FF)));
    EXPECT_EQ(layout.FooterLine, nullptr);
    EXPECT_FALSE(layout.Elements.contains(layout.HeaderLine));
}

TEST_F(KQLayoutTest, PageElementsComeInPageOrderWithCaptionsBehindInTheirOrder)
{
    TFontType *bold = fontType(QStringLiteral("Tahoma"), 14);
    auto page = makeGroup(MPageType::ptPage);
    TPageElementImage *first = addPicture(*page, QString(), fx(60), fy(197), fx(300), fy(200));
    TPageElementText *number = addText(
        *page, QStringLiteral("Abb. 1"), fx(60), fy(402), fx(35), fy(13), {}, true, false, first->Guid());
    TPageElementText *heading
        = addText(*page, QStringLiteral("Titel"), fx(110), fy(20), fx(200), fy(19), bold->lGuid);
    TPageElementImage *second = addPicture(*page, QString(), fx(60), fy(420), fx(100), fy(150));
    TPageElementText *caption = addText(
        *page, QStringLiteral("Riss"), fx(100), fy(402), fx(260), fy(13), {}, false, false, first->Guid());
    TPageElementText *other = addText(
        *page, QStringLiteral("Ansicht"), fx(60), fy(575), fx(100), fy(13), {}, false, false, second->Guid());
    page->addPageElement(
        std::make_unique<TPageElementLine>(page->getPage(), fx(10), fy(10), fx(100), 0, 1, TColor(0)));

    TKQLayout layout;
    PageToLayout(*page, *wrapper, layout);
    ASSERT_EQ(layout.Elements.size(), 6);
    const QUuid order[]
        = {first->Guid(), heading->Guid(), second->Guid(), number->Guid(), caption->Guid(), other->Guid()};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(layout.Elements[i]->Guid, order[i]) << i;

    auto *image = dynamic_cast<TKQPageElementImage *>(layout.Elements[0]);
    ASSERT_TRUE(image);
    EXPECT_EQ(std::tuple(image->X, image->Y, image->Width, image->Height), std::tuple(60, 197, 300, 200));
    EXPECT_EQ(image->Orientation, TKQOrientation::Landscape);
    EXPECT_FALSE(image->ProportionalScale);
    ASSERT_EQ(image->Caption.size(), 2);
    EXPECT_EQ(image->Caption[0], layout.Elements[3]);
    EXPECT_EQ(image->Caption[1], layout.Elements[4]);
    EXPECT_EQ(image->Caption[0]->ElementType, TKQPageElementType::PicCaption);

    auto *tall = static_cast<TKQPageElementImage *>(layout.Elements[2]);
    EXPECT_EQ(tall->Orientation, TKQOrientation::Portrait);
    EXPECT_EQ(tall->Caption.size(), 1);

    auto *title = dynamic_cast<TKQPageElementText *>(layout.Elements[1]);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->ElementType, TKQPageElementType::Heading);
    EXPECT_EQ(title->Font->Name, QStringLiteral("Tahoma"));
    EXPECT_EQ(title->Font->Size, 14);
    EXPECT_EQ(title->Height, 19);
}
