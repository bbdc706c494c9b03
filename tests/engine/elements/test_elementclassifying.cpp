#include "engine/elements/ElementClassifyingClass.h"

#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/SpeedButton.h"

#include "support/QtTestSupport.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace CommonStructs;
using C = IEVect_vx10Command;
using K = MRaumElemente;
using A = vxAktion;
using Cat = MElementKategorie;
using Form = twRElementFormen;

namespace {

constexpr int kCommands = 79;

QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(ElementClassifying, CommandNames)
{
    const std::map<C, const char *> names = {
        {C::vx10_Linie, "Linie"},
        {C::vx10_Linienbemassung, "Maßlinie"},
        {C::vx10_Text, "Text"},
        {C::vx10_Punkt, "Punkt"},
        {C::vx10_ReferenzPunkt, "Punkt"},
        {C::vx10_Konstruktionslinie, "Konstruktionslinie"},
        {C::vx10_KonstruktionslinieDiagonal, "Konstruktionslinie"},
        {C::vx10_KonstruktionslinieWaagerecht, "Konstruktionslinie"},
        {C::vx10_KonstruktionslinieObjektivkorrektur, "Konstruktionslinie"},
        {C::vx10_Rechteckby2P, "Rechteck"},
        {C::vx10_Rechteckby3P, "Rechteck"},
        {C::vx10_BogenRechteck, "vxBogenrechteck"},
        {C::vx10_Bogen, "Bogen"},
        {C::vx10_Polygon, "Polylinie"},
        {C::vx10_Parallelkontur, "Parallele Kontur"},
        {C::vx10_Kreis, "Kreis"},
        {C::vx10_Spline, "Spline"},
        {C::vx10_HFWandBogenrechteck, "vxBogenrechteckige Wandfläche"},
        {C::vx10_HFWandPolygon, "Polygonale Wandfläche"},
        {C::vx10_HFWandRechteck2P, "Rechteckige Wandfläche"},
        {C::vx10_HFWandRechteck3P, "Rechteckige Wandfläche"},
        {C::vx10_HFFensterPolygon, "Polygonale Fensterfläche"},
        {C::vx10_HFFensterKreis, "Kreisförmige Fensterfläche"},
        {C::vx10_HFFensterBogenRechteck, "vxBogenrechteckige Fensterfläche"},
        {C::vx10_HFFensterRechteck, "Rechteckige Fensterfläche"},
        {C::vx10_HFTuerRechteck, "Rechteckige Türfläche"},
        {C::vx10_HFTuerBogenrechteck, "vxBogenrechteckige Türfläche"},
        {C::vx10_HFTuerPolygon, "Polygonale Türfläche"},
        {C::vx10_3DWand, "Wand"},
        {C::vx10_3DGiebelwand, "Giebelwand"},
        {C::vx10_3DBogenwand, "Bogenwand"},
        {C::vx10_3DPlatte, "Bodenplatte"},
        {C::vx10_3DFenster, "Fenster"},
        {C::vx10_3DTuer, "Tür"},
        {C::vx10_3DDurchgang, "Durchgang"},
        {C::vx10_3DRundbogenFenster, "Rundbogenfenster"},
        {C::vx10_3DRundbogenTuer, "Rundbogentür"},
        {C::vx10_3DRundbogenDurchgang, "Rundbogendurchgang"},
        {C::vx10_SoDachPolygon, "Dach"},
        {C::vx10_SoDachRechteck, "Dach"},
        {C::vx10_HFDachPolygone, "Dach"},
        {C::vx10_HFDachRechteck, "Dach"},
        {C::vx10_SoModuleFree, "Solarmodul"},
        {C::vx10_SoModuleSingle, "Solarmodul"},
        {C::vx10_SoModuleGroup, "Modulgruppe"},
        {C::vx10_SoModuleOcclusion, "Modulaussparung"},
        {C::vx10_FLaechensucher, "Flächensucher"},
        {C::vx10_Programmsteuerung, "Programmsteuerung"},
        {C::vx10_Programmsteuerung_Hilfslinienschnittpunkt, "intersectionpoint"},
        {C::vx10_Kalibrierung_Helpline, "Kalib. Hilfslinie"},
        {C::vx10_Kalibrierung_X, "Kalibrierung"},
        {C::vx10_Kalibrierung_Y, "Kalibrierung"},
        {C::vx10_Kalibrierung_ScaleLine, "Kalibrierung"},
        {C::vx10_Kalibrierung, "Kalibrierung"},
        {C::vx10_HFRolladenkasten, "Rolladenkasten"},
        {C::vx10_HFFensterfasche, "Fensterfasche"},
        {C::vx10_unbekannt, "<unbekannt>"},
        {C::vx10_HFFensterhalbKreis, "Halbkreisförmige Fensterfläche"},
    };
    ElementClassifyingClass ec;
    for (int i = 0; i < kCommands; ++i) {
        const auto it = names.find(C(i));
        const QString expected = it == names.end() ? QString() : s(it->second);
        EXPECT_EQ(ec.vx10Command2String(C(i)), expected) << i;
        EXPECT_EQ(ec.vx10Command2String(C(i), false), expected) << i;
    }
    EXPECT_EQ(ec.vx10Command2String(C::vx10_Polygon, true), s("<unbekannt>"));
    EXPECT_EQ(ec.vx10Command2String(C::vx10_Kreis, true), s("Kreise"));
    EXPECT_EQ(ec.vx10Command2String(C::vx10_3DTuer, true), s("Türen"));

    const std::pair<C, const char *> extended[] = {
        {C::vx10_Konstruktionslinie, "Konstruktionslinie"},
        {C::vx10_KonstruktionslinieDiagonal, "Konstruktionslinie diagonal"},
        {C::vx10_KonstruktionslinieWaagerecht, "Konstruktionslinie orthogonal"},
        {C::vx10_Rechteckby2P, "Rechteck 2 Punkte"},
        {C::vx10_Rechteckby3P, "Rechteck 3 Punkte"},
        {C::vx10_KonstruktionslinieObjektivkorrektur, "Konstruktionslinie"},
        {C::vx10_Bogen, "Bogen"},
        {C::vx10_XORLinie, ""},
    };
    for (const auto &[command, text] : extended)
        EXPECT_EQ(ec.extendedvx10Command2String(command), s(text)) << int(command);
}

TEST(ElementClassifying, KindNames)
{
    struct Case
    {
        K kind;
        Cat category;
        C command;
        Form form;
        std::optional<C> element;
        const char *singular;
        const char *plural;
    };
    const auto none = std::nullopt;
    const Case cases[] = {
        {K::rePunkt, Cat::KatFlaechen, C::vx10_Punkt, Form::ShapeRechteck, none, "Punkt", "Punkte"},
        {K::rePunkt, Cat::KatSolar, C::vx10_ReferenzPunkt, Form::ShapeRechteck, none, "Messpunkt",
            "Messpunkte"},
        {K::rePunkt, Cat::KatFassade, C::vx10_ReferenzPunkt, Form::ShapeRechteck, none, "Punkt", "Punkte"},
        {K::rePunkt, Cat::KatSolar, C::vx10_ReferenzPunkt, Form::ShapeRechteck,
            C::vx10_Programmsteuerung_Hilfslinienschnittpunkt, "Schnittpunkt", "Schnittpunkte"},
        {K::reLinie, Cat::KatKonstruktion, C::vx10_Kalibrierung_X, Form::ShapeRechteck, none, "Linie",
            "Linien"},
        {K::reLinie, Cat::KatKonstruktion, C::vx10_Linie, Form::ShapeRechteck, C::vx10_Kalibrierung_X,
            "Kalibrierung waagerecht", "Kalibrierungen waagerecht"},
        {K::reLinie, Cat::KatKonstruktion, C::vx10_Linie, Form::ShapeRechteck, C::vx10_Kalibrierung_Y,
            "Kalibrierung senkrecht", "Kalibrierungen senkrecht"},
        {K::reLinie, Cat::KatKonstruktion, C::vx10_Linie, Form::ShapeRechteck, C::vx10_Kalibrierung_ScaleLine,
            "Kalibrierung skaliert", "Kalibrierungen skaliert"},
        {K::reHLinie, Cat::KatKonstruktion, C::vx10_Konstruktionslinie, Form::ShapeRechteck, none,
            "Konstruktionslinie", "Konstruktionslinien"},
        {K::reRechteck, Cat::KatFlaechen, C::vx10_HFWandRechteck2P, Form::ShapeRechteck, none, "Rechteck",
            "Rechtecke"},
        {K::reRechteck, Cat::KatFassade, C::vx10_HFWandRechteck2P, Form::ShapeRechteck, none,
            "Rechteckige Wand", "Rechteckige Wände"},
        {K::reRechteck, Cat::KatFassade, C::vx10_HFWandRechteck3P, Form::ShapeRechteck, none,
            "Rechteckige Wand", "Rechteckige Wände"},
        {K::reRechteck, Cat::KatFassade, C::vx10_HFFensterRechteck, Form::ShapeRechteck, none,
            "Rechteckiges Fenster", "Rechteckiges Fenster"},
        {K::reRechteck, Cat::KatFassade, C::vx10_HFTuerRechteck, Form::ShapeRechteck, none, "Rechteckige Tür",
            "Rechteckige Türen"},
        {K::reRechteck, Cat::KatFassade, C::vx10_HFDachRechteck, Form::ShapeRechteck, none, "Dachfläche",
            "Dachflächen"},
        {K::reRechteck, Cat::KatFassade, C::vx10_SoDachRechteck, Form::ShapeRechteck, none, "Rechteck",
            "Rechtecke"},
        {K::reRechteck, Cat::KatSolar, C::vx10_SoDachRechteck, Form::ShapeRechteck, none, "Dachfläche",
            "Dachflächen"},
        {K::reRechteck, Cat::KatSolar, C::vx10_SoModuleGroup, Form::ShapeRechteck, none, "Modulgruppe",
            "Modulgruppen"},
        {K::reRechteck, Cat::KatSolar, C::vx10_SoModuleSingle, Form::ShapeRechteck, none, "Einzelmodul",
            "Einzelmodule"},
        {K::reNeck, Cat::KatFlaechen, C::vx10_Polygon, Form::ShapeRechteck, none, "Polygon", "<unbekannt>"},
        {K::reNeck, Cat::KatFassade, C::vx10_HFWandPolygon, Form::ShapeRechteck, none,
            "Wand mit beliebiger Geometrie", "Wände mit beliebiger Geometrie"},
        {K::reNeck, Cat::KatFassade, C::vx10_HFFensterPolygon, Form::ShapeRechteck, none,
            "Fenster mit beliebiger Geometrie", "Fenster mit beliebiger Geometrie"},
        {K::reNeck, Cat::KatFassade, C::vx10_HFTuerPolygon, Form::ShapeRechteck, none,
            "Tür mit beliebiger Geometrie", "Türen mit beliebiger Geometrie"},
        {K::reNeck, Cat::KatFassade, C::vx10_HFDachPolygone, Form::ShapeRechteck, none, "Dachfläche",
            "Dachflächen"},
        {K::reNeck, Cat::KatFassade, C::vx10_HFRolladenkasten, Form::ShapeRechteck, none, "Rolladenkasten",
            "Rolladenkästen"},
        {K::reNeck, Cat::KatFassade, C::vx10_HFFensterfasche, Form::ShapeRechteck, none, "Fensterfasche",
            "Fensterfaschen"},
        {K::reNeck, Cat::KatSolar, C::vx10_SoDachPolygon, Form::ShapeRechteck, none, "Dachfläche",
            "Dachflächen"},
        {K::reNeck, Cat::KatSolar, C::vx10_SoModuleFree, Form::ShapeRechteck, none, "Spezialmodul",
            "Spezialmodule"},
        {K::reNeck, Cat::KatSolar, C::vx10_SoModuleOcclusion, Form::ShapeRechteck, none, "Modulverdeckung",
            "Modulverdeckungen"},
        {K::reBogen, Cat::KatFlaechen, C::vx10_Bogen, Form::ShapeRechteck, none, "Bogen", "Bögen"},
        {K::reKreis, Cat::KatFlaechen, C::vx10_HFFensterKreis, Form::ShapeRechteck, none, "Kreis", "Kreise"},
        {K::reKreis, Cat::KatFassade, C::vx10_HFFensterKreis, Form::ShapeRechteck, none, "Rundfenster",
            "Rundfenster"},
        {K::reTuer, Cat::Kat3DBauteile, C::vx10_3DTuer, Form::ShapeRechteck, none, "Tür", "Türen"},
        {K::reTuer, Cat::Kat3DBauteile, C::vx10_3DTuer, Form::ShapeRundbogen, none, "Rundbogentür",
            "Rundbogentüren"},
        {K::reFenster, Cat::Kat3DBauteile, C::vx10_3DFenster, Form::ShapeSpitzbogen, none, "Fenster",
            "Fenster"},
        {K::reFenster, Cat::Kat3DBauteile, C::vx10_3DFenster, Form::ShapeRundbogen, none, "Rundbogenfenster",
            "Rundbogenfenster"},
        {K::reText, Cat::KatKonstruktion, C::vx10_Text, Form::ShapeRechteck, none, "Text", "Texte"},
        {K::reWand, Cat::Kat3DBauteile, C::vx10_3DWand, Form::ShapeRechteck, none, "Wand", "Wände"},
        {K::reGiebelWand, Cat::Kat3DBauteile, C::vx10_3DGiebelwand, Form::ShapeRechteck, none, "Giebelwand",
            "Giebelwände"},
        {K::reBogenWand, Cat::Kat3DBauteile, C::vx10_3DBogenwand, Form::ShapeRechteck, none, "Bogenwand",
            "Bogenwände"},
        {K::reSpline, Cat::KatFlaechen, C::vx10_Spline, Form::ShapeRechteck, none, "Spline", "Splines"},
        {K::reBibElem, Cat::KatUndefiniert, C::vx10_unbekannt, Form::ShapeRechteck, none,
            "Bibliothekselement", "Bibliothekselemente"},
        {K::reDurchbruch, Cat::Kat3DBauteile, C::vx10_3DDurchgang, Form::ShapeRechteck, none, "Durchgang",
            "Durchgänge"},
        {K::reDurchbruch, Cat::Kat3DBauteile, C::vx10_3DDurchgang, Form::ShapeRundbogen, none,
            "Rundbogendurchgang", "Rundbogendurchgänge"},
        {K::reBogenRechteck, Cat::KatFlaechen, C::vx10_HFWandBogenrechteck, Form::ShapeRechteck, none,
            "vxBogenrechteck", "vxBogenrechtecke"},
        {K::reBogenRechteck, Cat::KatFassade, C::vx10_HFWandBogenrechteck, Form::ShapeRechteck, none,
            "Rundbogenwand", "Rundbogenwände"},
        {K::reBogenRechteck, Cat::KatFassade, C::vx10_HFFensterBogenRechteck, Form::ShapeRechteck, none,
            "Rundbogenfenster", "Rundbogenfenster"},
        {K::reBogenRechteck, Cat::KatFassade, C::vx10_HFTuerBogenrechteck, Form::ShapeRechteck, none,
            "Rundbogentür", "Rundbogentüren"},
        {K::reBoden, Cat::Kat3DBauteile, C::vx10_3DPlatte, Form::ShapeRechteck, none, "Decken-/Bodenplatte",
            "Decken-/Bodenplatten"},
        {K::reLinienBemassung, Cat::KatKonstruktion, C::vx10_Linienbemassung, Form::ShapeRechteck, none,
            "Bemaßung", "Bemaßungen"},
        {K::reParalleleKontur, Cat::KatFlaechen, C::vx10_Parallelkontur, Form::ShapeRechteck, none,
            "Parallele Kontur", "Parallele Konturen"},
        {K::reItemGroup, Cat::KatUndefiniert, C::vx10_Itemgroup, Form::ShapeRechteck, none, "Elementgruppe",
            "<unbekannt>"},
        {K::reRolladenkasten, Cat::KatFassade, C::vx10_HFRolladenkasten, Form::ShapeRechteck, none,
            "Rolladenkasten", "Rolladenkästen"},
        {K::reFensterfasche, Cat::KatFassade, C::vx10_HFFensterfasche, Form::ShapeRechteck, none,
            "Fensterfasche", "Fensterfaschen"},
        {K::reHalbkreis, Cat::KatFassade, C::vx10_HFFensterhalbKreis, Form::ShapeRechteck, none,
            "halbkreisförmiges Fenster", "halbkreisförmige Fenster"},
        {K::reHalbkreis, Cat::KatFassade, C::vx10_HFFensterKreis, Form::ShapeRechteck, none, "Name",
            "<unbekannt>"},
        {K::reDreieck, Cat::KatFlaechen, C::vx10_Polygon, Form::ShapeRechteck, none, "Name", "<unbekannt>"},
        {K::reRoom, Cat::KatFlaechen, C::vx10_Polygon, Form::ShapeRechteck, none, "Name", "<unbekannt>"},
    };
    ElementClassifyingClass ec;
    for (const Case &c : cases) {
        EXPECT_EQ(
            ec.Category_Element_2Name(c.kind, c.category, c.command, false, c.form, c.element), s(c.singular))
            << int(c.kind) << " " << int(c.command);
        EXPECT_EQ(
            ec.Category_Element_2Name(c.kind, c.category, c.command, true, c.form, c.element), s(c.plural))
            << int(c.kind) << " " << int(c.command);
    }
}

TEST(ElementClassifying, PluralsOfNamesWithoutAKind)
{
    ElementClassifyingClass ec;
    EXPECT_EQ(ec.getPlural(s("Polygon")), s("<unbekannt>"));
    EXPECT_EQ(ec.getPlural(s("Name")), s("<unbekannt>"));
    EXPECT_EQ(ec.getPlural(s("kreis")), s("<unbekannt>")); // case matters
    EXPECT_EQ(ec.getPlural(QString()), s("<unbekannt>"));
}

TEST(ElementClassifying, KindsByNameFirstMatchWins)
{
    const std::pair<const char *, K> cases[] = {
        {"Bibliothekselement", K::reBibElem},
        {"Konstruktionslinie", K::reHLinie},
        {"Punkt", K::rePunkt},
        {"Messpunkt", K::rePunkt},
        {"Bemaßung", K::reLinienBemassung},
        {"Text", K::reText},
        {"Linie", K::reLinie},
        {"Kalibrierung waagerecht", K::reLinie},
        {"Kalibrierung senkrecht", K::reLinie},
        {"Kalibrierung skaliert", K::reLinie},
        {"Rechteck", K::reRechteck},
        {"Rechteckige Wand", K::reRechteck},
        {"Rechteckiges Fenster", K::reRechteck},
        {"Rechteckige Tür", K::reRechteck},
        {"Einzelmodul", K::reRechteck},
        {"Modulgruppe", K::reRechteck},
        {"Dachfläche", K::reRechteck},
        {"Montagebild", K::reRechteck},
        {"Bogen", K::reBogen},
        {"vxBogenrechteck", K::reBogenRechteck},
        {"Rundbogenwand", K::reBogenRechteck},
        {"Rundbogenfenster", K::reBogenRechteck},
        {"Rundbogentür", K::reBogenRechteck},
        {"Kreis", K::reKreis},
        {"Rundfenster", K::reKreis},
        {"Polygon", K::reNeck},
        {"Wand mit beliebiger Geometrie", K::reNeck},
        {"Fenster mit beliebiger Geometrie", K::reNeck},
        {"Tür mit beliebiger Geometrie", K::reNeck},
        {"Modulverdeckung", K::reNeck},
        {"Spezialmodul", K::reNeck},
        {"Verdeckung", K::reNeck},
        {"Spline", K::reSpline},
        {"Wand", K::reWand},
        {"Giebelwand", K::reGiebelWand},
        {"Bogenwand", K::reBogenWand},
        {"Fenster", K::reFenster},
        {"Tür", K::reTuer},
        {"Rundbogendurchgang", K::reDurchbruch},
        {"Durchgang", K::reDurchbruch},
        {"Decken-/Bodenplatte", K::reBoden},
        {"Parallele Kontur", K::reParalleleKontur},
        {"Schnittpunkt", K::reNone},
        {"Polylinie", K::reNone},
        {"", K::reNone},
    };
    ElementClassifyingClass ec;
    for (const auto &[name, kind] : cases)
        EXPECT_EQ(int(ec.Name_2Category_Element(s(name))), int(kind)) << name;
}

TEST(ElementClassifying, IdentifiersAndCategoryNames)
{
    const char *identifiers[] = {
        "reNone",
        "rePunkt",
        "reLinie",
        "reHLini",
        "reDreieck",
        "reViereck",
        "reRechteck",
        "reNeck",
        "reBogen",
        "reKreis",
        "reKreisBogen",
        "reTuer",
        "reFenster",
        "reAufbau",
        "reLoch",
        "reKreisLoch",
        "reVideosymbol",
        "reFotosymbol",
        "reAudiosymbol",
        "reText",
        "reWand",
        "reGiebelWand",
        "rePolyWand",
        "reBogenWand",
        "reSpline",
        "reBibElem",
        "reDurchbruch",
        "reHeightpoint",
        "reCalibration",
        "reHBogen",
        "reBogenrechteck",
        "reRoom",
        "reBoden",
        "reDecke",
        "reStuetze",
        "rePodest",
        "reUnterzug",
        "reLinienBemassung",
        "reParalleleKontur",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "reAll",
    };
    static_assert(std::size(identifiers) == 48);
    ElementClassifyingClass ec;
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(ec.MRaumElemente2String(K(i)), s(identifiers[i])) << i;

    const std::pair<Cat, const char *> categories[] = {
        {Cat::KatKonstruktion, "Konstruktion"},
        {Cat::KatFlaechen, "Flächen"},
        {Cat::KatFassade, "Fassade"},
        {Cat::Kat3DBauteile, "3D-Bauteile"},
        {Cat::KatSolar, "Solar"},
        {Cat::KatViewColor2008, ""},
        {Cat::KatFlaechensucher, ""},
        {Cat::KatProgrammSteuerung, "Programmsteuerung"},
        {Cat::KatUndefiniert, "undefiniert"},
        {Cat::KatUnterschiedlich, ""},
        {Cat::noneKat2007, ""},
    };
    for (const auto &[category, name] : categories)
        EXPECT_EQ(ec.Category_Name(category), s(name)) << int(category);
    EXPECT_EQ(ec.classifyElementCategory(nullptr), Cat::KatUndefiniert);
}

TEST(ElementClassifying, NameGeneratorCountsPerKind)
{
    ElementClassifyingClass ec;
    EXPECT_EQ(ec.NameGenerator(K::reNeck, Cat::KatFlaechen, C::vx10_Polygon), s("Polygon"));
    EXPECT_EQ(ec.NameGenerator(K::reNeck, Cat::KatFlaechen, C::vx10_Polygon), s("Polygon"));
    EXPECT_EQ(ec.NameGenerator(K::reRechteck, Cat::KatFassade, C::vx10_HFFensterRechteck),
        s("Rechteckiges Fenster"));
    EXPECT_EQ(ec.LIndexCounter[int(K::reNeck)], 2);
    EXPECT_EQ(ec.LIndexCounter[int(K::reRechteck)], 1);
    EXPECT_EQ(ec.LIndexCounter[int(K::reKreis)], 0);
}

TEST(ElementClassifying, CommandFamilies)
{
    using Predicate = bool (*)(C);
    const std::pair<Predicate, std::set<int>> families[] = {
        {is3DElementCommand, {27, 28, 29, 30, 31, 32, 33, 34, 35, 36}},
        {isArcRectangleCommand, {10}},
        {isHFWindowCircleCommand, {21}},
        {isHFBogenrechteckCommand, {16, 22, 25}},
        {isHFElementCommand, {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 53, 58, 59, 60, 63}},
        {isSolarRoofCommand, {37, 38}},
        {isHFRoofCommand, {53, 60}},
        {isWallOrRoofCommand, {16, 17, 18, 19, 53, 60}},
        {isSolarModuleItemCommand, {39, 40, 41}},
        {isSolarModuleFreeCommand, {39}},
        {isSolarModuleCommand, {39, 40, 41, 42}},
    };
    int family = 0;
    for (const auto &[predicate, members] : families) {
        for (int i = 0; i < kCommands; ++i)
            EXPECT_EQ(predicate(C(i)), members.count(i) == 1) << "family " << family << " command " << i;
        ++family;
    }
    EXPECT_TRUE(isNormalSurfaceType(MSurfaceTypeTyp::FlNormal));
    EXPECT_TRUE(isNormalSurfaceType(MSurfaceTypeTyp::FlNormal_plus_FlAbzug_eineranderenFarbe));
    for (auto t : {MSurfaceTypeTyp::FlUnbekannt, MSurfaceTypeTyp::FlAbzug_derselbenFarbe,
             MSurfaceTypeTyp::FlAbzug_global, MSurfaceTypeTyp::FlAbzug_eineranderenFarbe})
        EXPECT_FALSE(isNormalSurfaceType(t)) << int(t);
}

TEST(ElementClassifying, ActionFamilies)
{
    using Predicate = bool (*)(A);
    const std::pair<Predicate, std::set<int>> families[] = {
        {isPlacementAction, {32, 33, 41, 45, 46, 56, 61, 62, 63, 64, 70, 71, 72}},
        {isConstructnOrFensterfascheAction, {4, 66}},
        {isConstructAction, {0, 1, 2, 3, 4, 60, 65, 66}},
        {isConstruct3OrRolladenkaestenAction, {2, 67}},
    };
    int family = 0;
    for (const auto &[predicate, members] : families) {
        for (int i = 0; i < 74; ++i)
            EXPECT_EQ(predicate(A(i)), members.count(i) == 1) << "family " << family << " action " << i;
        ++family;
    }
    EXPECT_FALSE(isConstructAction(A::actConstruct0));
}

namespace {

// Stands in for a language file: every text of the classification comes
// back in capitals.
class UpperCaseTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QByteArray(context) != "ElementClassifyingClass")
            return QString();
        return QString::fromUtf8(sourceText).toUpper();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(ElementClassifying, TextsFollowTheInterfaceLanguage)
{
    UpperCaseTranslator translator;
    QCoreApplication::installTranslator(&translator);
    ElementClassifyingClass ec;
    EXPECT_EQ(ec.vx10Command2String(C::vx10_Kreis), s("KREIS"));
    EXPECT_EQ(ec.vx10Command2String(C::vx10_Kreis, true), s("KREISE"));
    EXPECT_EQ(ec.Category_Name(Cat::KatFlaechen), s("FLÄCHEN"));
    EXPECT_EQ(int(ec.Name_2Category_Element(s("MONTAGEBILD"))), int(K::reRechteck));
    EXPECT_EQ(int(ec.Name_2Category_Element(s("Montagebild"))), int(K::reNone));
    EXPECT_EQ(ec.extendedvx10Command2String(C::vx10_Rechteckby2P), s("RECHTECK 2 PUNKTE"));
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(ec.vx10Command2String(C::vx10_Kreis), s("Kreis"));
}

namespace {

int g_warnings = 0;

void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtWarningMsg)
        ++g_warnings;
}

// A glyph strip of four 3 x 2 frames: fuchsia in the corner of each, the
// background white, a black mark at (1, 1).
QImage glyphStrip()
{
    QImage glyph(12, 2, QImage::Format_ARGB32);
    glyph.fill(Qt::white);
    for (int frame = 0; frame < 4; ++frame)
        glyph.setPixel(frame * 3, 0, 0xFFFF00FF);
    glyph.setPixel(1, 1, 0xFF000000);
    return glyph;
}

} // namespace

TEST(ElementClassifying, PreviewsStayInsideThePicture)
{
    g_warnings = 0;
    const auto previous = qInstallMessageHandler(countWarnings);
    const QImage glyph = glyphStrip();
    const QColor background(10, 20, 30);

    // The whole picture as the rectangle: every fuchsia pixel, the last
    // column and row included, and nothing beyond.
    QImage canvas(3, 2, QImage::Format_ARGB32);
    canvas.fill(Qt::black);
    QImage frame = ElementClassifyingClass::getBitmap(glyph);
    ElementClassifyingClass::InitElementTypePreview(canvas, 3, 2, &frame, background);
    EXPECT_EQ(canvas.pixel(0, 0), background.rgba());
    EXPECT_EQ(canvas.pixel(1, 1), 0xFF000000u);
    EXPECT_EQ(canvas.pixel(2, 1), 0xFFFFFFFFu);

    const QImage marked = ElementClassifyingClass::InitElementTypePreview(QSize(3, 2), &glyph, background);
    ASSERT_EQ(marked.size(), QSize(3, 2));
    // The background (pixel 0, 0 is fuchsia here) stays fuchsia, the rest
    // keeps its colours.
    EXPECT_EQ(marked.pixel(0, 0), 0xFFFF00FFu);
    EXPECT_EQ(marked.pixel(2, 1), 0xFFFFFFFFu);

    QImage whiteBackground = glyph;
    whiteBackground.setPixel(0, 0, 0xFFFFFFFF);
    const QImage turned
        = ElementClassifyingClass::InitElementTypePreview(QSize(3, 2), &whiteBackground, background);
    EXPECT_EQ(turned.pixel(2, 1), 0xFFFF00FFu);
    EXPECT_EQ(turned.pixel(1, 1), 0xFF000000u);

    const QImage filled = ElementClassifyingClass::InitElementTypePreview(QSize(4, 4), nullptr, background);
    EXPECT_EQ(filled.pixel(3, 3), background.rgba());

    qInstallMessageHandler(previous);
    EXPECT_EQ(g_warnings, 0);
}

TEST(ElementClassifying, OneObjectWhileTheEngineRuns)
{
    EXPECT_EQ(getElementClassifying(), nullptr);
    ElementClassifyingClass *ec = CreateElementClassifying();
    EXPECT_EQ(getElementClassifying(), ec);
    FreeElementClassifying();
    EXPECT_EQ(getElementClassifying(), nullptr);
}

// ---- the tool form's buttons of standard elements ------------------------------------

TEST(ElementClassifyingButtons, StandardElementsFindTheirToolButtons)
{
    using R = CommonStructs::MRaumElemente;
    using K = CommonStructs::MElementKategorie;
    using C = CommonStructs::IEVect_vx10Command;
    const struct
    {
        R kind;
        K category;
        C command;
        const char *button; // "" for none
    } cases[] = {{R::reNeck, K::KatFassade, C::vx10_HFRolladenkasten, "HFRolladenkastenSB"},
        {R::reNeck, K::KatFassade, C::vx10_Polygon, "PolygonFlSB"},
        {R::reNeck, K::KatSolar, C::vx10_SoModuleOcclusion, "ModuleOcclusionSB"},
        {R::reRechteck, K::KatFassade, C::vx10_HFFensterRechteck, "HFFensterRechteckSB"},
        {R::reRechteck, K::KatSolar, C::vx10_SoModuleGroup, "ModuleGroupSB"},
        {R::reRechteck, K::KatFlaechen, C::vx10_HFFensterRechteck, "RechteckBy3PointsFlSB"},
        {R::rePunkt, K::KatSolar, C::vx10_ReferenzPunkt, "MesspunktSB"},
        {R::rePunkt, K::KatFassade, C::vx10_ReferenzPunkt, "PunktSB"},
        {R::reKreis, K::KatFassade, C::vx10_HFFensterKreis, "HFFensterKreisSB"},
        {R::reKreis, K::KatSolar, C::vx10_HFFensterKreis, "KreisFlSB"},
        {R::reBogenRechteck, K::KatFassade, C::vx10_HFTuerBogenrechteck, "HFTuervxBogenrechteckSB"},
        {R::reHalbkreis, K::KatFassade, C::vx10_HFFensterhalbKreis, "HFFensterHalbkreisSB"},
        {R::reHalbkreis, K::KatFassade, C::vx10_Kreis, ""}, {R::reLinie, K::KatUndefiniert, C::vx10_unbekannt, "LinieSB"},
        {R::reLinienBemassung, K::KatUndefiniert, C::vx10_unbekannt, "MaszlinieSB"},
        {R::reNone, K::KatUndefiniert, C::vx10_unbekannt, ""}};
    TGUIControlFormOutSourced tools;
    for (const auto &c : cases) {
        MStdElement se;
        se.StdRoomElementType = c.kind;
        se.StdElementCategory = c.category;
        se.ConstructionCommand = c.command;
        EXPECT_EQ(ElementClassifyingClass::Card2ButtonName(se), QString::fromLatin1(c.button))
            << int(c.kind) << " " << c.button;
        MSpeedButton *b = ElementClassifyingClass::Card2Button(se);
        EXPECT_EQ(b ? b->objectName() : QString(), QString::fromLatin1(c.button));
    }
}

TEST(ElementClassifyingButtons, ButtonsGiveTheirCategoryAndAPreview)
{
    TGUIControlFormOutSourced tools;
    using K = CommonStructs::MElementKategorie;
    EXPECT_EQ(ElementClassifyingClass::getKategorieBySB(tools.speedButton("PolygonOeSB")), K::KatFlaechen);
    EXPECT_EQ(ElementClassifyingClass::getKategorieBySB(tools.speedButton("KreisFlSB")), K::KatFlaechen);
    EXPECT_EQ(ElementClassifyingClass::getKategorieBySB(tools.speedButton("MesspunktSB")), K::KatKonstruktion);
    // Without a front end that knows facade and solar buttons, anything else is undefined.
    EXPECT_EQ(ElementClassifyingClass::getKategorieBySB(tools.speedButton("RotateSB")), K::KatUndefiniert);
    EXPECT_EQ(ElementClassifyingClass::getKategorieBySB(nullptr), K::KatUndefiniert);

    MStdElement line;
    line.StdRoomElementType = CommonStructs::MRaumElemente::reLinie;
    const QImage preview = ElementClassifyingClass::getElementTypePreview(line, QSize(40, 30), Qt::yellow);
    ASSERT_EQ(preview.size(), QSize(40, 30));
    // The face's background is transparent, its text is not.
    EXPECT_EQ(qAlpha(preview.pixel(0, 0)), 0);
    bool drawn = false;
    for (int y = 0; y < preview.height() && !drawn; ++y)
        for (int x = 0; x < preview.width() && !drawn; ++x)
            drawn = qAlpha(preview.pixel(x, y)) == 255;
    EXPECT_TRUE(drawn);
    // Without a button the preview is the colour alone.
    MStdElement none;
    const QImage plain = ElementClassifyingClass::getElementTypePreview(none, QSize(8, 8), Qt::yellow);
    EXPECT_EQ(plain.pixel(4, 4), QColor(Qt::yellow).rgba());

    QImage glyph(10, 10, QImage::Format_RGB32);
    glyph.fill(Qt::red);
    QImage canvas(20, 20, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    ElementClassifyingClass::paint2Canvas(glyph, canvas, 5, 5);
    EXPECT_EQ(canvas.pixel(4, 4), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(5, 5), qRgb(255, 255, 255));
}
