#include "engine/model/GraphicalTextureElement.h"

#include "engine/model/ElementStructure.h"
#include "helpers/ElementKinds.h"
#include "helpers/ElementXml.h"

#include <gtest/gtest.h>

namespace {

class BitmapTest : public ::testing::Test
{
protected:
    ElementEngine engine;
    TestKind<twGraphicalTextureElement> element;
};

} // namespace

TEST_F(BitmapTest, MasksAndPicturesGetTheirAlpha)
{
    QImage mask(4, 1, QImage::Format_Mono);
    mask.fill(0);
    mask.setPixel(1, 0, 1);
    element.xsetBitmap(&mask, QString(), TPixelFormat::pf1bit, 0, false, 55, false, false);
    ASSERT_NE(element.getBitmapEx(), nullptr);
    EXPECT_EQ(element.getBitmapExPixelformat(), TPixelFormat::pf1bit);
    EXPECT_TRUE(element.isTransparentArea());
    EXPECT_EQ(element.getBitmapEx()->alpha(0, 0), 0);
    EXPECT_EQ(element.getBitmapEx()->alpha(1, 0), 200);

    // Red is transparent; the colour keeps red in the low byte.
    QImage picture(2, 1, QImage::Format_RGB888);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    element.xsetBitmap(&picture, QString(), TPixelFormat::pf24bit, 0x0000FF, true, 0, false, false);
    EXPECT_EQ(element.getBitmapExPixelformat(), TPixelFormat::pf24bit);
    EXPECT_FALSE(element.isTransparentArea());
    EXPECT_EQ(element.getBitmapEx()->alpha(0, 0), 0);
    EXPECT_EQ(element.getBitmapEx()->alpha(1, 0), 255);

    element.xsetBitmap(nullptr, QString(), TPixelFormat::pf24bit, 0, false, 0, false, false);
    EXPECT_EQ(element.getBitmapEx(), nullptr);
    EXPECT_EQ(element.getBitmapExPixelformat(), TPixelFormat::pfCustom);
}

TEST_F(BitmapTest, TheCacheServesWhileTheAppearanceStays)
{
    QImage picture(2, 2, QImage::Format_RGB888);
    picture.fill(Qt::white);
    element.xsetBitmap(&picture, QString(), TPixelFormat::pf24bit, 0, false, 0, false, false);
    element.SetAppearanceChanged(false);
    EXPECT_FALSE(element.isAssignedBitmapavailable()) << "the front end caches nothing";

    engine.frontEnd.cacheBitmaps = true;
    element.xsetBitmap(&picture, QString(), TPixelFormat::pf24bit, 0, false, 0, false, false);
    element.SetAppearanceChanged(false);
    EXPECT_TRUE(element.isAssignedBitmapavailable());
    element.freeBitmaps();
    EXPECT_EQ(element.getBitmapEx(), nullptr);
    EXPECT_FALSE(element.isAssignedBitmapavailable());

    element.xsetBitmap(&picture, QString(), TPixelFormat::pf24bit, 0, false, 0, false, false);
    element.SetAppearanceChanged(true);
    EXPECT_FALSE(element.isAssignedBitmapavailable());
}

TEST_F(BitmapTest, AlphaIsStoredInTheElementXmlAndTexturesFollowTheMapping)
{
    element.setBitmapExAlpha(77);
    const QString xml = SavedElement(element, QStringLiteral("e"));
    EXPECT_TRUE(xml.contains(QStringLiteral("actBitmapAlpha=\"77\""))) << xml.toStdString();
    TestKind<twGraphicalTextureElement> loaded;
    LoadElement(loaded, xml, QStringLiteral("e"));
    EXPECT_EQ(loaded.getBitmapExAlpha(), 77);
    // A copy (clipboard, undo) saves what the original saves.
    TestKind<twGraphicalTextureElement> copy;
    copy.Assign(&element);
    EXPECT_EQ(copy.getBitmapExAlpha(), 77);
    EXPECT_EQ(SavedElement(copy, QStringLiteral("e")), xml);

    element.setKartierungNr(3);
    engine.mapping(3).TextureDisplay.TextureIDREF = -1;
    EXPECT_FALSE(element.TexturedElement());
    engine.mapping(3).TextureDisplay.TextureIDREF = 4;
    EXPECT_TRUE(element.TexturedElement());
    engine.mapping(3).TextureDisplay.TextureIDREF = -1;
    element.setTextureIDREF(2);
    EXPECT_TRUE(element.TexturedElement());
}

TEST_F(BitmapTest, MappingChangesAndReferringCachesDropBitmaps)
{
    QImage picture(2, 2, QImage::Format_RGB888);
    picture.fill(Qt::white);
    element.setKartierungNr(4);
    using Mode = MKartierungEintragDisplayMode;
    struct Case
    {
        int oldNr, newNr;
        Mode before, after;
        bool cleared;
    };
    const Case cases[] = {
        {4, 4, Mode::transparentView, Mode::GDIView, true},
        {4, 4, Mode::TextureView, Mode::transparentView, true},
        {4, 4, Mode::GDIView, Mode::TextureView, false},
        {4, 4, Mode::TextureView, Mode::TextureView, false},
        {5, 5, Mode::TextureView, Mode::GDIView, false},
        {4, 5, Mode::TextureView, Mode::GDIView, false},
    };
    for (const Case &c : cases) {
        element.xsetBitmap(&picture, QString(), TPixelFormat::pf24bit, 0, false, 0, false, false);
        element.SetAppearanceChanged(false);
        MKartierungEintrag before, after;
        before.CommonData.Nr = c.oldNr;
        before.CommonData.DisplayMode = c.before;
        after.CommonData.Nr = c.newNr;
        after.CommonData.DisplayMode = c.after;
        element.checkMapping(before, after);
        EXPECT_EQ(element.getBitmapEx() == nullptr, c.cleared) << int(c.before) << int(c.after);
        EXPECT_EQ(element.AppearanceChanged(), c.oldNr == 4 && c.newNr == 4);
    }

    // Elements of the owner that refer to this one lose their caches too.
    engine.frontEnd.cacheBitmaps = true;
    twStructure room(QStringLiteral("room"), nullptr);
    auto own = std::make_unique<TestKind<twGraphicalTextureElement>>();
    auto referring = std::make_unique<TestKind<twGraphicalTextureElement>>();
    auto other = std::make_unique<TestKind<twGraphicalTextureElement>>();
    referring->SetreferencedElemGUID(own->GUID());
    std::vector<TestKind<twGraphicalTextureElement> *> all {own.get(), referring.get(), other.get()};
    room.Add(std::move(own));
    room.Add(std::move(referring));
    room.Add(std::move(other));
    for (auto *e : all) {
        e->xsetBitmap(&picture, QString(), TPixelFormat::pf24bit, 0, false, 0, false, false);
        e->SetAppearanceChanged(false);
    }
    all[0]->checkCachedBitmaps(false);
    EXPECT_TRUE(all[1]->isAssignedBitmapavailable());
    all[0]->checkCachedBitmaps(true);
    EXPECT_FALSE(all[0]->isAssignedBitmapavailable());
    EXPECT_FALSE(all[1]->isAssignedBitmapavailable());
    EXPECT_TRUE(all[2]->isAssignedBitmapavailable());
}

TEST_F(BitmapTest, AContainerDropsTheCachesOfItsWholeSubtree)
{
    QImage picture(2, 2, QImage::Format_RGB888);
    picture.fill(Qt::red);
    engine.frontEnd.cacheBitmaps = true;
    twStructure area(QStringLiteral("area"), nullptr);
    auto room = std::make_unique<twStructure>(QStringLiteral("room"), nullptr);
    auto direct = std::make_unique<TestKind<twGraphicalTextureElement>>();
    auto inner = std::make_unique<TestKind<twGraphicalTextureElement>>();
    std::vector<TestKind<twGraphicalTextureElement> *> all {direct.get(), inner.get()};
    room->Add(std::move(inner));
    area.Add(std::move(direct));
    area.Add(std::move(room));
    for (auto *e : all) {
        e->xsetBitmap(&picture, QString(), TPixelFormat::pf24bit, 0, false, 0, false, false);
        e->SetAppearanceChanged(false);
        ASSERT_TRUE(e->isAssignedBitmapavailable());
    }
    area.freeCachedBitmaps();
    for (auto *e : all) {
        EXPECT_FALSE(e->isAssignedBitmapavailable());
        EXPECT_TRUE(e->getBitmapEx()); // the bitmap itself stays
    }
}
