#include "engine/files/ItemTexture.h"

#include "common/xml/VxXmlArchive.h"

#include <QImage>

#include <gtest/gtest.h>

using vxstXMLarchive::MXmlArchive;

TEST(ItemTexture, WrittenOnlyWithAFileAndReadBack)
{
    twItemTexture none;
    MXmlArchive empty;
    ASSERT_TRUE(empty.LoadDomNode(QStringLiteral("<e/>")));
    none.save(empty);
    EXPECT_FALSE(empty.Get_xml().contains(QStringLiteral("ItemTexture")));

    for (bool cutout : {false, true}) {
        twItemTexture texture;
        texture.setFilename(QStringLiteral("textures/Ziegel rot.jpg"));
        texture.setFlaechenTextur(cutout);
        MXmlArchive archive;
        ASSERT_TRUE(archive.LoadDomNode(QStringLiteral("<e/>")));
        texture.save(archive);

        MXmlArchive reading;
        ASSERT_TRUE(reading.Set_xml(archive.Get_xml()));
        ASSERT_TRUE(reading.readElemOpen(u"e"));
        twItemTexture read;
        EXPECT_TRUE(read.load(reading));
        EXPECT_EQ(read.GetFilename(), texture.GetFilename());
        EXPECT_EQ(read.isFlaechenTextur(), cutout);
    }
}

TEST(ItemTexture, AnotherNextElementChangesNothing)
{
    twItemTexture texture;
    texture.setFilename(QStringLiteral("a.png"));
    texture.setFlaechenTextur(true);
    MXmlArchive reading;
    ASSERT_TRUE(reading.Set_xml(QStringLiteral("<e><spmapping/><ItemTexture texturepath=\"b.png\"/></e>")));
    ASSERT_TRUE(reading.readElemOpen(u"e"));
    EXPECT_FALSE(texture.load(reading));
    EXPECT_EQ(texture.GetFilename(), QStringLiteral("a.png"));
    EXPECT_TRUE(texture.isFlaechenTextur());

    twItemTexture copy;
    copy.Assign(texture);
    EXPECT_EQ(copy.GetFilename(), QStringLiteral("a.png"));
    EXPECT_TRUE(copy.isFlaechenTextur());
}

TEST(ItemTexture, WithoutALibraryTextureTheNeutralValues)
{
    twItemTexture texture;
    texture.setFilename(QStringLiteral("a.png"));
    EXPECT_EQ(texture.Alpha(), 0);
    EXPECT_EQ(texture.Intensity(), 0);
    EXPECT_EQ(texture.Brightness(), 0);
    EXPECT_EQ(texture.ResolutionFactor(), 1.0);
    EXPECT_TRUE(texture.showAlphaCanal());
    EXPECT_EQ(texture.Bitmap(), nullptr);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QImage before = picture;
    EXPECT_FALSE(texture.Resample(picture, MPunktXY(0, 0), MPunktXY(4, 4), MPunktXY(0, 0), MPunktXY(10, 10)));
    texture.Hue(picture);
    texture.doBrightness(picture);
    EXPECT_EQ(picture, before);
}
