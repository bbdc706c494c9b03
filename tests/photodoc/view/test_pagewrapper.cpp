// The page renderer: page extents and bands, texts, lines and pictures on
// the page view, visibility, font look-ups and the unit conversions.

#include "helpers/ReportFixture.h"

#include <QBuffer>

#include <cmath>
#include <stdexcept>

using namespace photodoc;
using CommonStructs::IEVect_vx10Command;
using imageview::TIEAlignment;
using imageview::TIEVStyleFlag;

namespace {

class PageWrapperTest : public ReportTest
{
};

TEST(PageWrapperUnits, PageExtentsPerSizeAndFormat)
{
    struct Case
    {
        PageSize size;
        PageFormat format;
        int width, height;
    };
    const Case cases[] = {
        {PageSize::PS_A3, PageFormat::PF_Portrait, 2970, 4200},
        {PageSize::PS_A3, PageFormat::PF_Landscape, 4200, 2970},
        {PageSize::PS_A4, PageFormat::PF_Portrait, 2100, 2970},
        {PageSize::PS_A4, PageFormat::PF_Landscape, 2970, 2100},
        {PageSize::PS_A5, PageFormat::PF_Portrait, 1480, 2100},
        {PageSize::PS_A5, PageFormat::PF_Landscape, 2100, 1480},
        {PageSize::PS_A4, PageFormat::PF_Square, 10, 10},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PageWrapper::getPageWidth(c.size, c.format), c.width) << int(c.size) << int(c.format);
        EXPECT_EQ(PageWrapper::getPageHeight(c.size, c.format), c.height) << int(c.size) << int(c.format);
    }
}

TEST(PageWrapperUnits, ConversionsUseWholeCentimetresAndTheA4Extent)
{
    EXPECT_DOUBLE_EQ(PageWrapper::cm2Percent(2.9, PageSize::PS_A4, PageFormat::PF_Portrait, false), 0.1);
    EXPECT_DOUBLE_EQ(PageWrapper::percent2cm(0.5, PageSize::PS_A5, PageFormat::PF_Landscape, true), 10.5);
    EXPECT_DOUBLE_EQ(PageWrapper::cm2Percent(4.2, PageSize::PS_A3, PageFormat::PF_Landscape, true), 0.1);
    EXPECT_EQ(PageWrapper::cm2Percent(3, PageSize::PS_A4, PageFormat::PF_Square, true), 0);
    EXPECT_EQ(PageWrapper::percent2cm(0.5, PageSize::PS_A4, PageFormat::PF_Square, false), 0);
    for (PageSize size : {PageSize::PS_A3, PageSize::PS_A4, PageSize::PS_A5}) {
        (void)size; // the A4 extent whatever the size
        EXPECT_EQ(PageWrapper::percent2Px(0.5, 2, PageFormat::PF_Portrait, true), 210);
        EXPECT_EQ(PageWrapper::percent2Px(0.5, 2, PageFormat::PF_Portrait, false), 297);
    }
    EXPECT_EQ(PageWrapper::percent2Px(0.5, 2, PageFormat::PF_Landscape, true), 297);
    EXPECT_EQ(PageWrapper::percent2Px(0.5, 2, PageFormat::PF_Square, false), 297);
    // 52.5 and 157.5: halves go to the even neighbour.
    EXPECT_EQ(PageWrapper::percent2Px(0.25, 1, PageFormat::PF_Portrait, true), 52);
    EXPECT_EQ(PageWrapper::percent2Px(0.75, 1, PageFormat::PF_Portrait, true), 158);
    EXPECT_DOUBLE_EQ(PageWrapper::px2Percent(105, 1, PageFormat::PF_Portrait, true), 0.5);
    EXPECT_THROW(PageWrapper::percent2Px(1e9, 10, PageFormat::PF_Portrait, true), std::range_error);
    EXPECT_THROW(RoundToInt32(std::nan("")), std::range_error);
    EXPECT_EQ(RoundToInt32(-2.5), -2);
}

TEST_F(PageWrapperTest, BandsOfALandscapeA3Page)
{
    const int w = PageWrapper::getPageWidth(PageSize::PS_A3, PageFormat::PF_Landscape);
    const int h = PageWrapper::getPageHeight(PageSize::PS_A3, PageFormat::PF_Landscape);
    const PageContent header = wrapper->addPage(0, 0, w, h, MPageType::ptHeader);
    const PageContent body = wrapper->addPage(0, 0, w, h, MPageType::ptPage);
    const PageContent footer = wrapper->addPage(0, 0, w, h, MPageType::ptFooter);
    struct Case
    {
        PageContent content;
        int top, height;
    };
    for (const Case &c : {Case {header, 0, 640}, Case {body, 640, 1690}, Case {footer, 2330, 640}}) {
        const imageview::PictureLayer *layer = layerOf(c.content.LayerIdx);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(c.content.PageContentType, PageContentType::PC_Page);
        EXPECT_EQ(c.content.ID, -1);
        EXPECT_EQ(layer->PosX, 0);
        EXPECT_EQ(layer->PosY, c.top);
        EXPECT_EQ(layer->ResizedWidth, 4200);
        EXPECT_EQ(layer->ResizedHeight, c.height);
        EXPECT_EQ(layer->image.size(), QSize(100, 100));
        EXPECT_EQ(layer->image.pixelColor(50, 50), QColor(Qt::white));
        EXPECT_EQ(layer->Transparency, 255);
        EXPECT_FALSE(layer->Selectable);
        EXPECT_TRUE(layer->Visible);
    }
    // The first band took the empty layer the view starts with.
    EXPECT_EQ(surface().LayersCount(), 3);
    EXPECT_EQ(surface().layer(0).GUID, header.LayerIdx);
}

TEST_F(PageWrapperTest, TextsTakeTheirFontTypeFrameAndColours)
{
    TFontType font;
    font.lFontName = QStringLiteral("DejaVu Sans");
    font.lSize = 14;
    font.lColor = 0x112233;
    font.lAlignment = TIEAlignment::iejCenter;
    font.lFontStyle = {TFontStyle::fsBold, TFontStyle::fsUnderline};
    wrapper->FontTypes.append(&font);
    wrapper->PlaceHolderColor = 0xC0C0C0;
    wrapper->HighlightingColor = 0x008000;
    wrapper->TextRectangleBrushStyle = imageview::TBrushStyle::bsSolid;
    wrapper->TextRectangleTransparency = 200;

    const PageContent numbered
        = wrapper->addText(QStringLiteral("Abb. 1"), 100, 200, 300, 50, font.lGuid, true, true);
    KvoVectObject *obj = surface().GetKvoObj(numbered.ID);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(numbered.PageContentType, PageContentType::PC_Text);
    EXPECT_TRUE(numbered.LayerIdx.isNull());
    EXPECT_EQ(numbered.addInformation, QStringLiteral("Abb. 1"));
    EXPECT_EQ(obj->kvoParams.ConstructionCommand, IEVect_vx10Command::vx10_BildNummerierung);
    EXPECT_EQ(obj->ObjStyle.FontHeight, 70);
    EXPECT_EQ(obj->ObjStyle.FontName, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(obj->ObjStyle.FontStyles, 1 | 4);
    EXPECT_EQ(obj->ObjStyle.TextAlign, TIEAlignment::iejCenter);
    EXPECT_EQ(obj->ObjStyle.PenColor, 0xC0C0C0u); // a placeholder
    EXPECT_EQ(obj->Koords.x1, 100);
    EXPECT_EQ(obj->Koords.y1, 200);
    EXPECT_EQ(obj->Koords.x2, 399);
    EXPECT_EQ(obj->Koords.y2, 249);
    EXPECT_EQ(obj->kvoParams.DrawOrder, 100);
    EXPECT_TRUE(obj->kvoParams.Visible);
    EXPECT_EQ(obj->ObjStyle.Transparency, 200);
    EXPECT_TRUE(obj->ObjStyle.Style.contains(TIEVStyleFlag::ievBoundingline));

    wrapper->TextRectangleWithBox = false;
    wrapper->updateText(numbered, QStringLiteral("Abb. 2"), 10, 20, 30, 40, font.lGuid, false, true);
    EXPECT_EQ(obj->ObjStyle.PenColor, 0x008000u); // highlighted over placeholder
    EXPECT_EQ(obj->ObjStyle.Text, QStringLiteral("Abb. 2"));
    EXPECT_EQ(obj->kvoParams.ConstructionCommand, IEVect_vx10Command::vx10_BildNummerierung);
    EXPECT_FALSE(obj->ObjStyle.Style.contains(TIEVStyleFlag::ievBoundingline));
    EXPECT_EQ(obj->ObjStyle.BrushStyle, imageview::TBrushStyle::bsSolid);
    EXPECT_EQ(obj->ObjStyle.BrushColor, 0x00FFFFu);
    wrapper->updateText(numbered, QStringLiteral("x"), 10, 20, 30, 40, font.lGuid, false, false);
    EXPECT_EQ(obj->ObjStyle.PenColor, 0x112233u);

    const PageContent plain
        = wrapper->addText(QStringLiteral("t"), 0, 0, 10, 10, QUuid::createUuid(), false, false);
    EXPECT_EQ(surface().GetKvoObj(plain.ID)->kvoParams.ConstructionCommand, IEVect_vx10Command::vx10_Text);
    EXPECT_EQ(surface().GetKvoObj(plain.ID)->ObjStyle.FontHeight, 60); // the default font type's 12
}

TEST_F(PageWrapperTest, LinesHaveTwoPointsAndTwiceTheThicknessAsPen)
{
    struct Case
    {
        double thickness;
        int pen;
    };
    for (const Case &c : {Case {1, 2}, Case {2.5, 5}, Case {1.25, 2}, Case {0, 0}}) {
        const PageContent line = wrapper->addLine(100, 200, 400, 0, c.thickness, 0x0000FF);
        const KvoVectObject *obj = surface().GetKvoObj(line.ID);
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(line.PageContentType, PageContentType::PC_Line);
        EXPECT_EQ(obj->Kind, imageview::TIEVObjectKind::iekPOLYLINE);
        EXPECT_EQ(obj->kvoParams.ConstructionCommand, IEVect_vx10Command::vx10_Linie);
        EXPECT_EQ(obj->ObjStyle.PenWidth, c.pen) << c.thickness;
        ASSERT_EQ(obj->polyCount(), 2);
        EXPECT_EQ(obj->polyPointInBitmap(0), QPointF(100, 200));
        EXPECT_EQ(obj->polyPointInBitmap(1), QPointF(500, 200));
    }
    const PageContent line = wrapper->addLine(0, 0, 10, 10, 1, 0);
    wrapper->updateLine(line, 50, 60, 100, 200, 3, 0x00FF00);
    const KvoVectObject *obj = surface().GetKvoObj(line.ID);
    EXPECT_EQ(obj->polyPointInBitmap(1), QPointF(150, 260));
    EXPECT_EQ(obj->ObjStyle.PenWidth, 6);
    EXPECT_EQ(obj->ObjStyle.PenColor, 0x00FF00u);
}

TEST_F(PageWrapperTest, PicturesKeepTheirAspectRatioAtTheirAlignedEdges)
{
    const QString tall = pictureFile(QStringLiteral("tall.png"), 100, 200, Qt::red);
    const QString flat = pictureFile(QStringLiteral("flat.png"), 400, 100, Qt::blue);
    struct Case
    {
        QString file;
        TIEAlignment alignment;
        QRectF expected;
    };
    // Frames of 400 x 400 at (1000, 1000) on a page with its header band.
    wrapper->addPage(0, 0, 2100, 2970, MPageType::ptHeader);
    const Case cases[] = {
        {tall, TIEAlignment::iejRight, QRectF(1200, 1000, 200, 400)},
        {tall, TIEAlignment::iejLeft, QRectF(1000, 1000, 200, 400)},
        {flat, TIEAlignment::iejLeft, QRectF(1000, 1300, 400, 100)},
        {flat, TIEAlignment::iejRight, QRectF(1000, 1300, 400, 100)},
    };
    for (const Case &c : cases) {
        const PageContent picture = wrapper->addImage(c.file, 1000, 1000, 400, 400, true, c.alignment, {});
        const imageview::PictureLayer *layer = layerOf(picture.LayerIdx);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(picture.PageContentType, PageContentType::PC_Picture);
        EXPECT_EQ(picture.addInformation, c.file);
        EXPECT_EQ(layer->pictureRect(), c.expected) << c.file.toStdString() << int(c.alignment);
        EXPECT_TRUE(layer->Locked);
        EXPECT_FALSE(layer->Selectable);
        EXPECT_EQ(layer->LFilename, c.file);
        EXPECT_EQ(layer->LLayerNr, surface().LayerIndexOfGUID(picture.LayerIdx));
    }
}

TEST_F(PageWrapperTest, PicturesAreReadWhenShownAtNoMoreThanTheShownSize)
{
    const QString file = pictureFile(QStringLiteral("photo.png"), 800, 600, QColor(40, 160, 90));
    surface().resize(600, 600);
    surface().setZoom(25);
    const PageContent picture = wrapper->addImage(file, 0, 0, 1600, 1200, true, TIEAlignment::iejLeft, {});
    const imageview::PictureLayer *layer = layerOf(picture.LayerIdx);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->image.isNull());
    EXPECT_EQ(layer->pictureSize(), QSize(800, 600));

    photodoc::GetFrontendClass()->ResetHighlight(); // the brief highlight after the bracket
    const QImage shown = surface().renderView();
    EXPECT_EQ(layer->image.size(), QSize(400, 300)); // 1600 x 1200 at 25 %
    // The picture shows where and as it would when read whole.
    EXPECT_EQ(shown.pixelColor(200, 150), QColor(40, 160, 90));

    // Shown larger, it is read again, but never above its own size.
    surface().setZoom(100);
    surface().renderView();
    EXPECT_EQ(layer->image.size(), QSize(800, 600));
    // An update with the same file keeps what was read.
    const qint64 key = layer->image.cacheKey();
    wrapper->updateImage(picture, file, 0, 0, 1600, 1200, true, false, TIEAlignment::iejLeft, {});
    EXPECT_EQ(layer->image.cacheKey(), key);
}

TEST_F(PageWrapperTest, MissingPictureFilesFallBackToThePlaceholderThenKeepTheBitmap)
{
    const QString photo = pictureFile(QStringLiteral("a.png"), 80, 60, Qt::green);
    wrapper->PlaceHolderImageFilename = pictureFile(QStringLiteral("back.png"), 40, 40, Qt::gray);
    const PageContent missing = wrapper->addImage(
        QStringLiteral("/nowhere/x.jpg"), 0, 0, 100, 100, false, TIEAlignment::iejLeft, {});
    const imageview::PictureLayer *layer = layerOf(missing.LayerIdx);
    EXPECT_FALSE(layer->pictureSource);
    EXPECT_TRUE(layer->image.isNull());

    wrapper->updateImage(
        missing, QStringLiteral("/nowhere/x.jpg"), 0, 0, 100, 100, false, true, TIEAlignment::iejLeft, {});
    EXPECT_EQ(layer->LFilename, wrapper->PlaceHolderImageFilename);
    EXPECT_EQ(layer->pictureSize(), QSize(40, 40));
    EXPECT_EQ(layer->Transparency, 128);

    wrapper->updateImage(missing, photo, 0, 0, 100, 100, true, false, TIEAlignment::iejLeft, {});
    EXPECT_EQ(layer->pictureSize(), QSize(80, 60));
    EXPECT_EQ(layer->Transparency, 255);
    wrapper->PlaceHolderImageFilename = QStringLiteral("/nowhere/back.jpg");
    wrapper->updateImage(
        missing, QStringLiteral("/nowhere/y.jpg"), 0, 0, 100, 100, true, false, TIEAlignment::iejLeft, {});
    EXPECT_EQ(layer->pictureSize(), QSize(80, 60)); // the bitmap stays

    // Stored data wins over the file.
    QImage stored(30, 10, QImage::Format_RGB32);
    stored.fill(Qt::magenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    stored.save(&buffer, "PNG");
    const QString fixed = QString::fromLatin1(bytes.toBase64());
    const PageContent layout = wrapper->addImage(photo, 0, 0, 300, 100, true, TIEAlignment::iejLeft, fixed);
    EXPECT_EQ(layerOf(layout.LayerIdx)->pictureSize(), QSize(30, 10));
    surface().renderView();
    EXPECT_EQ(layerOf(layout.LayerIdx)->image.pixelColor(5, 5), QColor(Qt::magenta));
}

TEST_F(PageWrapperTest, VisibilityOfLayersAndObjects)
{
    const PageContent picture
        = wrapper->addImage(QString(), 0, 0, 100, 100, false, TIEAlignment::iejLeft, {});
    const PageContent text = wrapper->addText(QStringLiteral("t"), 0, 0, 10, 10, {}, false, false);
    wrapper->setVisibility(picture, false);
    EXPECT_FALSE(layerOf(picture.LayerIdx)->Visible);
    wrapper->setVisibility(text, false);
    EXPECT_FALSE(surface().GetKvoObj(text.ID)->kvoParams.Visible);
    wrapper->setVisibility(text, true);
    EXPECT_TRUE(surface().GetKvoObj(text.ID)->kvoParams.Visible);

    PageContent nothing;
    nothing.PageContentType = PageContentType::PC_Text;
    const int layers = surface().LayersCount();
    wrapper->setVisibility(nothing, false);
    EXPECT_EQ(surface().LayersCount(), layers);
    EXPECT_TRUE(surface().GetKvoObj(text.ID)->kvoParams.Visible);

    wrapper->removeObject(text.ID);
    EXPECT_EQ(surface().GetObj(text.ID), nullptr);
    wrapper->removeLayer(picture.LayerIdx);
    EXPECT_EQ(layerOf(picture.LayerIdx), nullptr);
}

TEST_F(PageWrapperTest, FontLookUps)
{
    const TFontType &unknown = wrapper->getFontType(QUuid::createUuid());
    EXPECT_EQ(&unknown, &wrapper->getFontType(QUuid::createUuid())); // one default, not one per call
    EXPECT_TRUE(unknown.lGuid.isNull());
    EXPECT_EQ(unknown.lSize, 12);

    TFontType base;
    TFontType twin;
    twin.lGuid = base.lGuid;
    twin.lSize = 20;
    wrapper->FontTypes = {&base, &twin};
    EXPECT_EQ(wrapper->getFontType(base.lGuid).lSize, 20); // the last of that GUID

    TFontType other;
    other.lBackgroundColor = 0x123456;
    other.lTransparency = 90;
    other.lName = QStringLiteral("Anders");
    QList<TFontType *> list {&base};
    EXPECT_TRUE(PageWrapper::fontLooksEqual(other, base.lGuid, list));
    struct Case
    {
        const char *what;
        void (*change)(TFontType &);
    };
    const Case differ[] = {
        {"name case", [](TFontType &f) { f.lFontName = f.lFontName.toLower(); }},
        {"size", [](TFontType &f) { f.lSize = 13; }},
        {"colour", [](TFontType &f) { f.lColor = 1; }},
        {"alignment", [](TFontType &f) { f.lAlignment = TIEAlignment::iejRight; }},
        {"style", [](TFontType &f) { f.lFontStyle = {TFontStyle::fsItalic}; }},
    };
    for (const Case &c : differ) {
        TFontType changed;
        c.change(changed);
        EXPECT_FALSE(PageWrapper::fontLooksEqual(changed, base.lGuid, list)) << c.what;
    }
    EXPECT_FALSE(PageWrapper::fontLooksEqual(other, QUuid::createUuid(), list));

    TFontType second;
    wrapper->FontTypes = {&base, &second};
    EXPECT_EQ(wrapper->getSameLookingFontGuidFromList(other), second.lGuid); // the last that looks equal
    other.lSize = 99;
    EXPECT_TRUE(wrapper->getSameLookingFontGuidFromList(other).isNull());
}

} // namespace

namespace {

// The page "2 mal 2 Bilder" as the report shows it: header with title and
// logo, four pictures with numbered captions, footer line and page number.
TEST_F(PageWrapperTest, CaptureOfAPageWithFourPictures)
{
    TFontType title;
    title.lFontName = QStringLiteral("DejaVu Sans");
    title.lSize = 14;
    title.lFontStyle = {TFontStyle::fsBold};
    TFontType caption;
    caption.lFontName = QStringLiteral("DejaVu Sans");
    caption.lSize = 8;
    caption.lAlignment = TIEAlignment::iejCenter;
    wrapper->FontTypes = {&title, &caption};
    wrapper->TextRectangleWithBox = false;

    TDocumentElement &doc = makeDocument();
    doc.beginInit();
    auto header = makeGroup(MPageType::ptHeader);
    addText(*header, QStringLiteral("Fotodokumentation Haus Müller"), 0.06, 0.08, 0.6, 0.03, title.lGuid)
        ->SetIsPlaceHolder(false);
    TPageElementImage *logo = addPicture(*header,
        pictureFile(QStringLiteral("logo.png"), 300, 120, QColor(30, 80, 160)), 0.72, 0.1, 0.22, 0.8);
    logo->setImageAlignment(TIEAlignment::iejRight);
    doc.setHeader(std::move(header));
    auto footer = makeGroup(MPageType::ptFooter);
    footer->addPageElement(
        std::make_unique<TPageElementLine>(footer->getPage(), 0.06, 0.9, 0.88, 0, 2, 0x404040));
    addText(*footer, QString(), 0.4, 0.91, 0.2, 0.02, caption.lGuid, false, true)->SetIsPlaceHolder(false);
    doc.setFooter(std::move(footer));
    auto page = makeGroup(MPageType::ptPage);
    page->layoutName = QStringLiteral("2 mal 2 Bilder");
    const QColor colours[]
        = {QColor(170, 60, 40), QColor(60, 140, 70), QColor(200, 160, 40), QColor(90, 90, 170)};
    for (int i = 0; i < 4; ++i) {
        const double left = 0.06 + 0.45 * (i % 2);
        const double top = 0.24 + 0.27 * (i / 2);
        TPageElementImage *picture = addPicture(*page,
            pictureFile(QStringLiteral("bild%1.jpg").arg(i), 800, 600, colours[i]), left, top, 0.43, 0.22);
        addText(*page, QString(), left, top + 0.225, 0.43, 0.02, caption.lGuid, true, false, picture->Guid())
            ->SetIsPlaceHolder(false);
    }
    doc.addPage(std::move(page));
    doc.lPageEnumText = QStringLiteral("Seite ## von ++");
    doc.endInit();
    doc.refresh(false);
    doc.SetActivePage(0);
    EXPECT_EQ(static_cast<TPageElementText *>(doc.getPage(0)->element(8))->Text(), QStringLiteral("Abb. 4"));

    surface().resize(630, 891);
    surface().setZoom(30);
    photodoc::GetFrontendClass()->ResetHighlight();
    QImage shot;
    surface().SetBackgroundPictureTarget(&shot);
    surface().SetdoSaveBackgroundPicture(true);
    surface().ForcePaint();
    ASSERT_FALSE(shot.isNull());
    EXPECT_FALSE(surface().doSaveBackgroundPicture());
    // The pictures were read at the size shown (0.43 x 0.24 of the page at 30 %).
    const imageview::PictureLayer *first = layerOf(doc.getPage(0)->element(1)->ImgGuid());
    EXPECT_LE(first->image.width(), 272);
    EXPECT_GE(first->image.width(), 200);
    // A picture keeps its proportions at the frame's bottom edge; the logo sits right.
    const QRect frame = doc.getPage(0)->element(1)->viewRect();
    EXPECT_EQ(first->pictureRect().bottom(), QRectF(frame).bottom());
    EXPECT_EQ(layerOf(logo->ImgGuid())->pictureRect().right(), QRectF(logo->viewRect()).right());
    const QDir dir(QStringLiteral(QD_TEST_SHOTS_DIR));
    ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
    EXPECT_TRUE(shot.save(dir.filePath(QStringLiteral("photodoc_page_2x2.png"))));
    // The picture's middle shows its colour; the text frame is off.
    const QPoint middle(int(frame.center().x() * 0.3), int((first->pictureRect().center().y()) * 0.3));
    EXPECT_LT(std::abs(shot.pixelColor(middle).red() - colours[0].red()), 40);
}

} // namespace
