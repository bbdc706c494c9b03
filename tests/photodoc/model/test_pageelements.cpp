// Page elements and page groups: view rectangles from page fractions, the
// placeholder writers of pictures, refreshes without representation,
// clones, and groups read from the archive.

#include "helpers/ReportFixture.h"

#include "common/xml/XmlArchive.h"

#include <QBuffer>

using namespace photodoc;
using imageview::TIEAlignment;

namespace {

class PageElements : public ReportTest
{
};

TEST_F(PageElements, ViewRectanglesRoundHalvesToEven)
{
    struct Case
    {
        PageFormat format;
        QRect expected;
    };
    for (const Case &c : {Case {PageFormat::PF_Portrait, QRect(1050, 742, 525, 297)},
             Case {PageFormat::PF_Landscape, QRect(1485, 525, 742, 210)}}) {
        auto group = makeGroup(MPageType::ptPage, PageSize::PS_A4, c.format);
        TPageElementText *text = addText(*group, QStringLiteral("Ansicht"), 0.5, 0.25, 0.25, 0.1);
        EXPECT_EQ(text->viewRect(), c.expected);
        const KvoVectObject *obj = surface().GetKvoObj(text->ID());
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(obj->Koords.x1, c.expected.x());
        EXPECT_EQ(obj->Koords.y1, c.expected.y());
    }
    // The band's offset moves every element of its group.
    auto group = makeGroup(MPageType::ptPage);
    group->getPage()->setSize(100, 40, PageSize::PS_A4);
    EXPECT_EQ(addText(*group, QString(), 0.5, 0.25, 0.25, 0.1)->viewRect().topLeft(), QPoint(1150, 782));
    TPageElementText *far = addText(*group, QString(), 0, 0, 0.1, 0.1);
    far->setLeft(1e7);
    EXPECT_THROW(far->refresh(), std::range_error);
}

TEST_F(PageElements, PicturePlaceholderWritersSwapTheFilesAndRepaintOnlyWhenFilled)
{
    const QString photo = pictureFile(QStringLiteral("foto.png"), 80, 60, Qt::darkCyan);
    auto group = makeGroup(MPageType::ptPage);
    TPageElementImage *picture = addPicture(*group, photo, 0.1, 0.1, 0.4, 0.3);
    const imageview::PictureLayer *layer = layerOf(picture->ImgGuid());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->LFilename, photo);

    picture->SetIsPlaceHolder(true);
    EXPECT_EQ(picture->ImageFilename(), PlaceholderPictureFile());
    EXPECT_EQ(picture->SmallFilename(), PlaceholderPictureFile());
    EXPECT_EQ(layer->LFilename, photo); // not repainted

    const QString other = pictureFile(QStringLiteral("other.png"), 60, 80, Qt::darkRed);
    picture->setSmallFilename(other);
    picture->SetIsPlaceHolder(false);
    EXPECT_EQ(layer->LFilename, other);
    EXPECT_TRUE(layer->laspectRatio);
}

TEST_F(PageElements, StoredPictureShowsWhileTheFrameIsEmpty)
{
    QImage stored(40, 20, QImage::Format_RGB32);
    stored.fill(Qt::yellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    stored.save(&buffer, "PNG");
    const QString photo = pictureFile(QStringLiteral("foto.png"), 80, 60, Qt::darkCyan);

    auto group = makeGroup(MPageType::ptPage);
    TPageElementImage *frame = addPicture(*group, photo, 0.1, 0.1, 0.4, 0.3, true);
    frame->setFixedData(QString::fromLatin1(bytes.toBase64()));
    frame->refresh();
    const imageview::PictureLayer *layer = layerOf(frame->ImgGuid());
    EXPECT_EQ(layer->pictureSize(), QSize(40, 20));
    EXPECT_TRUE(layer->laspectRatio); // the stored picture keeps its proportions

    frame->setSmallFilename(photo);
    frame->SetIsPlaceHolder(false);
    EXPECT_EQ(layer->pictureSize(), QSize(80, 60));
}

TEST_F(PageElements, RefreshWithoutRepresentationDoesNothing)
{
    auto group = makeGroup(MPageType::ptPage);
    const int objects = surface().ObjectsCount();
    const int layers = surface().LayersCount();
    TPageElementText orphan; // no parent: no representation
    orphan.WrapperAdd();
    orphan.refresh();
    TPageElementLine line;
    line.refresh();
    TPageElementImage picture;
    picture.refresh();
    EXPECT_EQ(orphan.ID(), -1);
    EXPECT_EQ(surface().ObjectsCount(), objects);
    EXPECT_EQ(surface().LayersCount(), layers);
    EXPECT_EQ(TPageElementGroup(wrapper.get()).getPage(), nullptr);
}

TEST_F(PageElements, ClonesHaveNoRepresentationUntilShownAndKeepTheirGuids)
{
    auto group = makeGroup(MPageType::ptPage);
    group->layoutName = QStringLiteral("2 mal 2 Bilder");
    TPageElementImage *picture
        = addPicture(*group, pictureFile(QStringLiteral("p.png"), 40, 30, Qt::blue), 0.1, 0.1, 0.3, 0.3);
    addText(*group, QStringLiteral("Abb. 1"), 0.1, 0.45, 0.3, 0.05, {}, true, false, picture->Guid());
    auto *line = static_cast<TPageElementLine *>(
        group->addPageElement(std::make_unique<TPageElementLine>(group->getPage(), 0.1, 0.5, 0.8, 0, 1, 0)));
    const int objects = surface().ObjectsCount();

    std::unique_ptr<TPageElementGroup> clone = group->Clone();
    ASSERT_EQ(clone->count(), group->count());
    EXPECT_EQ(clone->layoutType, group->layoutType);
    EXPECT_EQ(clone->layoutName, QStringLiteral("new"));
    for (int i = 0; i < clone->count(); ++i) {
        EXPECT_FALSE(clone->element(i)->hasRepresentation()) << i;
        EXPECT_EQ(clone->element(i)->Guid(), group->element(i)->Guid()) << i;
    }
    clone->element(2)->refresh();
    clone->element(3)->refresh();
    EXPECT_EQ(surface().ObjectsCount(), objects);
    // The original's picture was not repainted with the copy's values.
    EXPECT_EQ(layerOf(picture->ImgGuid())->LFilename, picture->SmallFilename());

    clone->setVisibility(true);
    for (int i = 1; i < clone->count(); ++i)
        EXPECT_TRUE(clone->element(i)->hasRepresentation()) << i;
    EXPECT_EQ(surface().ObjectsCount(), objects + 2);
    EXPECT_NE(clone->element(3)->ID(), line->ID());
}

TEST_F(PageElements, GroupReadFromTheArchiveSkipsUnknownKinds)
{
    bool ok = false;
    stXMLarchive::MXmlArchive xml = stXMLarchive::MXmlArchive::OpenFile(
        QStringLiteral(QD_TEST_DATA_DIR "/photodoc/group_unknown_kind.xml"), ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(xml.readElemOpen(u"kvoPictodoProject"));
    ASSERT_TRUE(xml.readElemOpen(u"Page0"));
    TPageElementGroup group(wrapper.get());
    group.fromXML(xml);
    ASSERT_EQ(group.count(), 3); // band, text, line; the "ET_Sound" child is skipped
    EXPECT_EQ(group.pageType, MPageType::ptPage);
    EXPECT_EQ(group.layoutName, QStringLiteral("1 Bild"));
    EXPECT_EQ(group.element(0)->contentType(), PageContentType::PC_Page);
    const auto *text = dynamic_cast<const TPageElementText *>(group.element(1));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), QStringLiteral("Südansicht & Eingang"));
    EXPECT_FALSE(text->IsPlaceHolder());
    EXPECT_DOUBLE_EQ(text->Left(), 0.25);
    EXPECT_DOUBLE_EQ(text->Top(), 0.5); // "0,5"
    EXPECT_GE(text->ID(), 0);
    EXPECT_EQ(group.element(2)->contentType(), PageContentType::PC_Line);
    // The load suspended repainting under its token and put it back.
    EXPECT_TRUE(surface().updateEnabled());
    EXPECT_EQ(surface().updateOwner(), 0);
}

TEST_F(PageElements, GroupDeleteRemovesTheBandLayerAndEmptiesTheList)
{
    auto group = makeGroup(MPageType::ptHeader);
    const QUuid band = group->getPage()->ImgGuid();
    addText(*group, QStringLiteral("Kopf"), 0.1, 0.1, 0.5, 0.1);
    ASSERT_NE(layerOf(band), nullptr);
    group->Delete();
    EXPECT_EQ(group->count(), 0);
    EXPECT_EQ(layerOf(band), nullptr);
    EXPECT_TRUE(group->getNonPageElements().isEmpty());
}

TEST_F(PageElements, DelPageElementGraphicalMakesACaptionPlainText)
{
    auto group = makeGroup(MPageType::ptPage);
    TPageElementText *caption
        = addText(*group, QStringLiteral("Abb. 3"), 0.1, 0.1, 0.3, 0.05, {}, true, true);
    caption->SetIsPlaceHolder(false);
    EXPECT_FALSE(group->delPageElementGraphical(caption->ID() + 100));
    EXPECT_TRUE(group->delPageElementGraphical(caption->ID()));
    EXPECT_EQ(caption->Text(), QStringLiteral("Text"));
    EXPECT_TRUE(caption->IsPlaceHolder());
    EXPECT_FALSE(caption->isPicEnumeration());
    EXPECT_FALSE(caption->isPageEnumeration());
}

} // namespace
