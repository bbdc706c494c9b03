#include "engine/files/LoadSaveClass.h"

#include "common/xml/VxXmlArchive.h"

#include <gtest/gtest.h>

using vxstXMLarchive::MXmlArchive;

namespace {

// The mapping as saved under a root element, and the text of that root.
QString savedMapping(const MKartierungEintrag &k)
{
    MXmlArchive archive;
    EXPECT_TRUE(archive.LoadDomNode(QStringLiteral("<m/>")));
    twvxLoadSaveClass::saveaMappingToXML(archive, k);
    return archive.Get_xml();
}

MKartierungEintrag loadedMapping(const QString &xml, int position)
{
    MXmlArchive archive;
    EXPECT_TRUE(archive.Set_xml(xml));
    pugi::xml_node node;
    EXPECT_TRUE(archive.getNode(QStringLiteral("//mapping"), node));
    return twvxLoadSaveClass::loadaMappingFromXML(node, position);
}

MKartierungEintrag everythingSet()
{
    MKartierungEintrag k;
    k.CommonData.Nr = 131;
    k.CommonData.iswriteable = false;
    k.CommonData.DisplayMode = MKartierungEintragDisplayMode::TextureView;
    k.CommonData.Textdarstellung = false;
    k.CommonData.Fontname = QStringLiteral("Courier");
    k.CommonData.FontSize = 0;
    k.CommonData.RandAn = false;
    k.CommonData.RandStaerke = 0;
    k.CommonData.Randfarbe = 0x123456;
    k.CommonData.RavuruzRandfarbe = true;
    k.CommonData.RandLinienStil = TPenStyle::psDashDot;
    k.GDIDisplay.RavuruzFuellfarbe = true;
    k.GDIDisplay.Fuellmuster = Qt::DiagCrossPattern;
    k.GDIDisplay.Fuellfarbe = 0xFFFFFF;
    k.TransparentDisplay.Brightness = 128;
    k.TransparentDisplay.Alpha = 77;
    k.TextureDisplay.TextureIDREF = 0;
    k.TextureDisplay.TextureOn = false;
    return k;
}

} // namespace

TEST(MappingXml, EveryStoredFieldComesBack)
{
    for (MKartierungEintrag k : {everythingSet(), [] {
                                     MKartierungEintrag zero;
                                     zero.CommonData.Fontname = QStringLiteral("Arial");
                                     zero.TransparentDisplay.Brightness = 128;
                                     return zero;
                                 }()}) {
        const MKartierungEintrag read = loadedMapping(savedMapping(k), -1);
        EXPECT_EQ(read, k) << savedMapping(k).toStdString();
    }
}

TEST(MappingXml, MissingAttributesReadAsDefaults)
{
    const MKartierungEintrag k = loadedMapping(QStringLiteral("<mapping/>"), 4);
    EXPECT_EQ(k.CommonData.Nr, 4);
    EXPECT_EQ(k.CommonData.RandStaerke, 1);
    EXPECT_TRUE(k.CommonData.RandAn);
    EXPECT_TRUE(k.CommonData.Textdarstellung);
    EXPECT_EQ(k.CommonData.FontSize, 20);
    EXPECT_EQ(k.CommonData.Fontname, QStringLiteral("Arial"));
    EXPECT_EQ(k.TransparentDisplay.Brightness, 255);
    EXPECT_TRUE(k.CommonData.iswriteable);
    EXPECT_EQ(k.TextureDisplay.TextureIDREF, -1);
    EXPECT_TRUE(k.TextureDisplay.TextureOn);
    EXPECT_EQ(k.GDIDisplay.Fuellmuster, Qt::SolidPattern);
    EXPECT_FALSE(k.GDIDisplay.FuellungAn);
    // Unknown pattern codes read as vertical; "map_writeable" takes numbers.
    const MKartierungEintrag odd
        = loadedMapping(QStringLiteral("<mapping map_pattern=\"9\" map_writeable=\"0\"/>"), 0);
    EXPECT_EQ(odd.GDIDisplay.Fuellmuster, Qt::VerPattern);
    EXPECT_FALSE(odd.CommonData.iswriteable);
}

TEST(MappingXml, NumberingRule)
{
    struct Case
    {
        const char *attribute;
        int position;
        int number;
    } cases[] = {
        {"", 7, 7},
        {"", -1, -1},
        {" map_nr=\"0\"", 0, 0},
        {" map_nr=\"0\"", -1, 0},
        {" map_nr=\"0\"", 3, 3},
        {" map_nr=\"-4\"", 3, 3},
        {" map_nr=\"-4\"", -1, -1},
        {" map_nr=\"12\"", 3, 12},
    };
    for (const Case &c : cases) {
        const QString xml = QStringLiteral("<mapping%1/>").arg(QLatin1String(c.attribute));
        EXPECT_EQ(loadedMapping(xml, c.position).CommonData.Nr, c.number) << xml.toStdString();
    }
}

TEST(MappingXml, WrittenForm)
{
    const QString xml = savedMapping(MKartierungEintrag {});
    EXPECT_TRUE(xml.contains(QStringLiteral("map_brightness=\"128\""))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("map_name=\"\""))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("map_border=\"False\""))) << xml.toStdString();
    MKartierungEintrag arial;
    arial.CommonData.Fontname = QStringLiteral("Arial");
    EXPECT_FALSE(savedMapping(arial).contains(QStringLiteral("map_text_font")));
}
