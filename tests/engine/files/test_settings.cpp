#include "engine/files/Settings.h"

#include "engine/elements/ElementClassifyingClass.h"
#include "support/QtTestSupport.h"

#include <gtest/gtest.h>

using CommonStructs::MRaumElemente;
using K = MRaumElemente;

TEST(SettingsDefaultNames, FillTheClassificationAndResetItsCounters)
{
    ElementClassifyingClass *ec = CreateElementClassifying();
    ec->LIndexCounter.fill(7);
    twSettings settings;
    settings.InitializeDefNames();

    const std::pair<K, const char *> names[] = {
        {K::rePunkt, "Punkt"},
        {K::reLinie, "Linie"},
        {K::reHLinie, "Konstruktionslinie"},
        {K::reKreisBogen, "Kreisbogen"},
        {K::reTuer, "Tür"},
        {K::reFenster, "Fenster"},
        {K::reAufbau, "Aufbau"},
        {K::reLoch, "Loch"},
        {K::reKreisLoch, "Kreisloch"},
        {K::reVideosymbol, "Video"},
        {K::reGiebelWand, "Giebelwand"},
        {K::rePolyWand, "polygonale Wand"},
        {K::reBogenWand, "Bogenwand"},
        {K::reSpline, "Spline"},
        {K::reBibElem, "Bibliothekselement"},
        {K::reDurchbruch, "Durchgang"},
        {K::reHeightpoint, "Höhenpunkt"},
        {K::reCalibration, "Kalibrierung"},
        {K::reHBogen, "Hilfsbogen"},
        {K::reBogenRechteck, "vxBogenrechteck"},
        {K::reRoom, "Raum"},
        {K::reBoden, "Bodenplatte"},
        {K::reDecke, "vxDeckenplatte"},
        {K::reStuetze, "Stütze"},
        {K::rePodest, "Podest"},
        {K::reUnterzug, "Unterzug"},
        {K::reLinienBemassung, "Maßlinie"},
        {K::reParalleleKontur, "Parallele Kontur"},
    };
    for (const auto &[kind, name] : names)
        EXPECT_EQ(ec->LDefName[int(kind)], QString::fromUtf8(name)) << int(kind);
    EXPECT_TRUE(ec->LDefName[int(K::reNone)].isEmpty());
    EXPECT_TRUE(ec->LDefName[int(K::reAll)].isEmpty());

    EXPECT_EQ(ec->LIndexCounter[0], 7);
    for (int kind = 1; kind <= 31; ++kind)
        EXPECT_EQ(ec->LIndexCounter[kind], 0) << kind;
    EXPECT_EQ(ec->LIndexCounter[32], 7);

    settings.IncIndexCounter(K::reNeck);
    EXPECT_EQ(ec->LIndexCounter[int(K::reNeck)], 1);
    FreeElementClassifying();
    // Without a classification object both do nothing.
    settings.InitializeDefNames();
    settings.IncIndexCounter(K::reNeck);
}
