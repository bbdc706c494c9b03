#include "engine/files/Kartierungsverwaltung.h"

#include <gtest/gtest.h>

TEST(MappingManager, SpecialNumbers)
{
    vx09Kartierungsverwaltung manager;
    EXPECT_EQ(manager.getUniqueMappingNr(), 125);
    manager.SonderKartLoaded(130);
    EXPECT_EQ(manager.getUniqueMappingNr(), 131);
    EXPECT_EQ(manager.AnzahlKartierungen(), 128);
    EXPECT_TRUE(manager.isSonderKartierungNr(130));
    EXPECT_FALSE(manager.isSonderKartierungNr(124));

    // The later of two equal numbers goes; a freed number is not reused
    // while a larger one is in use.
    manager.SonderKartLoaded(125);
    manager.deleteSonderKartNr(125);
    EXPECT_EQ(manager.specialMappingNrs(), (std::vector<int> {125, 130, 131}));
    manager.deleteSonderKartNr(130);
    manager.deleteSonderKartNr(999);
    EXPECT_EQ(manager.getUniqueMappingNr(), 132);
    manager.resetCards();
    EXPECT_EQ(manager.getUniqueMappingNr(), 125);
}

TEST(MappingManager, TableEntriesWithTheirFixedAppearances)
{
    vx09Kartierungsverwaltung manager;
    MKartierungEintrag wall;
    wall.GDIDisplay.Fuellfarbe = 0x00FF00;
    wall.GDIDisplay.Fuellmuster = Qt::CrossPattern;
    wall.TransparentDisplay.Alpha = 90;
    wall.TransparentDisplay.Brightness = 128;
    manager.SetKartierung(105, wall);
    MKartierungEintrag shutter;
    shutter.CommonData.Nr = 114;
    shutter.CommonData.Randfarbe = 0x0000FF;
    shutter.GDIDisplay.Fuellfarbe = 0xFF0000;
    manager.SetKartierung(114, shutter);
    const MKartierungEintrag shown = manager.GetKartierung(114);
    EXPECT_EQ(shown.GDIDisplay, wall.GDIDisplay);
    EXPECT_EQ(shown.TransparentDisplay, wall.TransparentDisplay);
    EXPECT_EQ(shown.CommonData, shutter.CommonData);

    MKartierungEintrag window;
    window.GDIDisplay.Fuellmuster = Qt::SolidPattern;
    window.TextureDisplay.TextureIDREF = 4;
    manager.SetKartierung(106, window);
    EXPECT_EQ(manager.GetKartierung(106).TextureDisplay.TextureIDREF, -1);
    EXPECT_EQ(manager.GetKartierung(106).GDIDisplay.Fuellmuster, Qt::NoBrush);

    EXPECT_EQ(manager.GetKartierung(200).CommonData.Nr, 200);
    manager.SetKartierung(-1, window);
    manager.SetKartierung(125, window);
}

TEST(MappingManager, EmptySpecialMapping)
{
    const MKartierungEintrag k = vx09Kartierungsverwaltung::emptySpecialMapping();
    EXPECT_EQ(k.CommonData.Nr, -1);
    EXPECT_TRUE(k.CommonData.iswriteable);
    EXPECT_TRUE(k.CommonData.RandAn);
    EXPECT_TRUE(k.GDIDisplay.FuellungAn);
    EXPECT_EQ(k.GDIDisplay.Fuellfarbe, 0xFFFFFF);
    EXPECT_EQ(k.TransparentDisplay.Brightness, 128);
    EXPECT_EQ(k.TransparentDisplay.Alpha, 255);
}
