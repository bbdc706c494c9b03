#include "engine/files/Texture.h"

#include "common/files/ProgramFolders.h"
#include "common/xml/VxXmlArchive.h"
#include "support/QtTestSupport.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vxstXMLarchive::MXmlArchive;

namespace {

class TextureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(dir.filePath("bin"));
        QDir().mkpath(dir.filePath("data/textures/stone"));
    }
    QString picture(const QString &name, int w = 8, int h = 4) const
    {
        const QString file = dir.filePath(name);
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(file));
        return file;
    }
    static pugi::xml_node root(MXmlArchive &xa, const QString &text)
    {
        EXPECT_TRUE(xa.LoadDomNode0(text, true));
        pugi::xml_node node;
        EXPECT_TRUE(xa.getNode(QStringLiteral("//textures"), node));
        return node;
    }

    QTemporaryDir dir;
    const EnvGuard program_ {"QD_PROGRAM_DIR", dir.filePath("bin")};
};

// A texture with a value in every field.
std::unique_ptr<vmTextureClass> sample(int id, const QString &file)
{
    auto t = std::make_unique<vmTextureClass>(id, QStringLiteral("Ziegel <rot>"), file);
    t->iStamp = 1700000000;
    t->iIntensity = 40;
    t->iAlpha = 20;
    t->iBrightness = 100;
    t->iResolutionFactor = 2;
    t->bTiled = true;
    t->tWidth = 48.5;
    t->tHeight = 22;
    t->pHueColor = 0x00FF00;
    t->dWidth = 24;
    t->dHeight = 11;
    t->iWidth = 8;
    t->iHeight = 4;
    t->rP = MPunkt {1.5, -2, 0};
    t->SetGroup(QStringLiteral("Stein"));
    t->lshowAlphaCanal = false;
    return t;
}

} // namespace

TEST_F(TextureTest, TextWriterLines)
{
    QStringList lines;
    sample(3, QStringLiteral("/t/Ziegel_24x11.jpg"))->Save(lines);
    const QStringList expected = {
        "\t<texture id=\"3\" writeable=\"True\">",
        "\t\t<stamp>1700000000</stamp>",
        "\t\t<filename><![CDATA[/t/Ziegel_24x11.jpg]]></filename>",
        "\t\t<name><![CDATA[Ziegel <rot>]]></name>",
        "\t\t<intensity>40</intensity>",
        "\t\t<transparency>20</transparency>",
        "\t\t<brightness>100</brightness>",
        "\t\t<resolutionfactor>2</resolutionfactor>",
        "\t\t<tiled>True</tiled>",
        "\t\t<stretched>False</stretched>",
        "\t\t<tiling>",
        "\t\t  <twidth>48.5</twidth>",
        "\t\t  <theight>22</theight>",
        "\t\t</tiling>",
        "\t\t<color>65280</color>",
        "\t\t<dwidth>24</dwidth>",
        "\t\t<dheight>11</dheight>",
        "\t\t<iwidth>8</iwidth>",
        "\t\t<iheight>4</iheight>",
        "\t\t<p><x>1.5</x><y>-2</y></p>",
        "\t\t<group>Stein</group>",
        "\t\t<alphacanal>False</alphacanal>",
        "\t</texture>",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(TextureTest, BothWritersReadBackAndAListHoldsEachTextureOnce)
{
    vmTextureListClass list;
    list.Add(sample(1, picture("Ziegel_24x11.png")));
    list.Add(sample(2, picture("Platte.png")));

    // Through the archive, as a document of its own.
    MXmlArchive out;
    list.Save(out, false);
    const QString archiveText = out.Get_xml();
    // As text lines.
    QStringList lines;
    list.Save(lines);
    EXPECT_TRUE(lines.first().startsWith("<textures version=\""));
    EXPECT_EQ(lines.last(), "</textures>");

    for (const QString &text : {archiveText, lines.join(u'\n')}) {
        MXmlArchive in;
        const pugi::xml_node node = root(in, text);
        vmTextureListClass back;
        back.Load(in, node);
        back.Load(in, node); // twice: still each once
        ASSERT_EQ(back.Count(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(back.TextureAt(i)->EqualByValues(*list.TextureAt(i))) << i;
            EXPECT_EQ(back.TextureAt(i)->rP.x, 1.5);
            EXPECT_EQ(back.TextureAt(i)->GetGroup(), "Stein");
            EXPECT_FALSE(back.TextureAt(i)->lshowAlphaCanal);
            EXPECT_EQ(back.TextureAt(i)->iStamp, 1700000000);
        }
        EXPECT_EQ(back.TextureAt(0)->sName, "Ziegel <rot>");
    }
}

TEST_F(TextureTest, ReadingFallbacksAndSkippedTextures)
{
    const QString file = picture("Holz.png");
    const QString text
        = QStringLiteral("<textures>"
                         "<texture id=\"1\"><filename>%1</filename><color>255</color></texture>"
                         "<texture id=\"2\"><filename>%2</filename><color>1</color></texture>"
                         "<texture id=\"3\"/>"
                         "<texture id=\"4\"><filename>%1</filename></texture>"
                         "<texture id=\"5\"><filename>%1</filename><color>x</color></texture>"
                         "</textures>")
              .arg(file, dir.filePath("missing.png"));
    MXmlArchive in;
    vmTextureListClass list;
    list.Load(in, root(in, text));
    ASSERT_EQ(list.Count(), 1) << "missing file, no children, no colour, bad colour";
    const vmTextureClass &t = *list.TextureAt(0);
    EXPECT_EQ(t.iBrightness, 128);
    EXPECT_TRUE(t.lshowAlphaCanal);
    EXPECT_EQ(t.dWidth, -1);
    EXPECT_EQ(t.iWidth, 0);
    EXPECT_EQ(t.pHueColor, 255);
    EXPECT_EQ(list.Texture(1), &t);
    EXPECT_EQ(list.Texture(file), &t);
    EXPECT_EQ(list.Texture(9), nullptr);
}

TEST_F(TextureTest, SizesFromFileNamesAndWorldSizes)
{
    struct Case
    {
        const char *name;
        double w, h;
    } cases[] = {
        {"Ziegel_24x11.jpg", 24, 11},
        {"Platte_in10x20.png", 25, 51},
        {"a_12x.jpg", 0, 0},
        {"plain.jpg", 0, 0},
        {"/x/y/Fliese_x30.png", 0, 30},
        {"b_7x3", 7, 3},
    };
    for (const Case &c : cases) {
        vmTextureClass t(QString::fromUtf8(c.name));
        double w = -1, h = -1;
        t.GetWidthHeightFromFilename(w, h);
        EXPECT_EQ(w, c.w) << c.name;
        EXPECT_EQ(h, c.h) << c.name;
    }

    vmTextureClass t(QStringLiteral("Ziegel_24x11.jpg"));
    t.checkWidthHeight();
    EXPECT_EQ(t.dWidth, 24);
    EXPECT_EQ(t.tWidth, 24) << "the tiling follows when unset";
    t.SetWorldWidth(50);
    EXPECT_EQ(t.dWidth, 50);
    t.SetFilename(QStringLiteral("none.jpg"));
    t.SetWorldWidth(0);
    EXPECT_EQ(t.dWidth, 50) << "a name without size keeps the set size";
    t.SetTilingWidth(-3);
    EXPECT_EQ(t.tWidth, 24);
    t.SethRepeat(3);
    EXPECT_EQ(t.GethRepeat(), 3);
    t.dHeight = 0;
    EXPECT_EQ(t.GetvRepeat(), 1);
}

TEST_F(TextureTest, UniqueIDsAndGroups)
{
    vmTextureListClass list;
    EXPECT_EQ(vmTextureUtilityClass::GetUniqueID(list), 1);
    for (int id : {4, 1, 2})
        list.Add(std::make_unique<vmTextureClass>(id, QString(), QString()));
    EXPECT_EQ(vmTextureUtilityClass::GetUniqueID(list), 3);

    EXPECT_EQ(vmTextureUtilityClass::getGroupFromPath("/data/textures/stone/granit.jpg"), "Stein");
    EXPECT_EQ(vmTextureUtilityClass::getGroupFromPath("/data/textures/tile/a.jpg"), "Kacheln");
    EXPECT_EQ(vmTextureUtilityClass::getGroupFromPath("/daten/x.jpg"), QString());
    EXPECT_EQ(vmTextureUtilityClass::getPathFromGroup("Holz"), GetTexturesFolder() + "wood");
    EXPECT_EQ(vmTextureUtilityClass::getPathFromGroup("Unbekannt"), QString());
    EXPECT_EQ(vmTextureUtilityClass::getTexturePathDescription(GetTexturesFolder() + "stone/g.jpg"), "Stein");
    EXPECT_EQ(vmTextureUtilityClass::SubDirectories(),
        QStringList {QDir(GetTexturesFolder()).absoluteFilePath("stone")});
    EXPECT_EQ(vmTextureClass().GetGroup(), "Textur (Benutzer)");
}

TEST_F(TextureTest, PicturesLoadAndFillRectangles)
{
    vmTextureClass t(1, QStringLiteral("rot"), picture("rot_10x10.png", 8, 4));
    ASSERT_TRUE(t.LoadBitmap());
    EXPECT_EQ(t.iWidth, 8);
    EXPECT_EQ(t.Thumb().width(), 120);
    EXPECT_EQ(t.Thumb().height(), 240);
    EXPECT_TRUE(t.GetBitmapLoaded());

    t.checkWidthHeight();
    t.bTiled = true;
    QImage filled;
    t.Resample(filled, MPunkt {0, 0, 0}, MPunkt {40, 20, 0}, MPunkt {0, 0, 0}, MPunkt {40, 20, 0});
    EXPECT_EQ(filled.size(), QSize(40, 20));
    EXPECT_EQ(
        t.Tiles(MPunkt {0, 0, 0}, MPunkt {40, 20, 0}, MPunkt {0, 0, 0}, MPunkt {40, 20, 0}), QSize(4, 2));
    EXPECT_EQ(QColor(filled.pixel(39, 19)), QColor(Qt::red));

    vmTextureClass missing(QStringLiteral("/no/such.png"));
    EXPECT_FALSE(missing.LoadBitmap()) << "no default picture either";
}
