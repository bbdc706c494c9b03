#include "engine/elements/ConstructionLineObject.h"
#include "engine/elements/PolygoneObject.h"

#include "../model/helpers/ElementKinds.h"

#include <gtest/gtest.h>

using CommonStructs::MFlParams;
using CommonStructs::MParams;
using CommonStructs::MSteuerParam;

namespace {

const MPunkt A = MPunktXY(0, 0);
const MPunkt B = MPunktXY(100, 0);
const MPunkt C = MPunktXY(100, 100);

struct Drawn
{
    MParams params;
    MFlParams fill;
};

// How a line and a closed polygon of a mapping are drawn in each state:
// border and fill from the mapping, the rest from the settings' records.
class ElementDrawParamsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MKartierungEintrag &k = engine.mapping(kMapped);
        k.CommonData.Randfarbe = 0x123456;
        k.CommonData.RandStaerke = 4;
        k.CommonData.RandLinienStil = TPenStyle::psDash;
        k.CommonData.RandAn = true;
        k.GDIDisplay.Fuellfarbe = 0x654321;
        k.GDIDisplay.Fuellmuster = Qt::CrossPattern;
        MParams fromSettings;
        fromSettings.Farbe = 0xAA;
        fromSettings.Breite = 9;
        fromSettings.Stil = Qt::DotLine;
        engine.settings.SetParams(MElementTypes::etLine, false, fromSettings);
        engine.settings.SetParams(MElementTypes::etBaseForm, false, fromSettings);
    }

    static Drawn draw(twElementaryForm &element, MLinienStatus status)
    {
        Drawn d;
        MSteuerParam control;
        element.GetDrawParams(d.params, d.fill, control, status);
        return d;
    }

    static constexpr int kMapped = 40;
    ElementEngine engine;
    vxZeichenObjekt_InteractionClass drawObject;
};

TEST_F(ElementDrawParamsTest, LineTakesTheMappingsBorderInEveryState)
{
    twConstructionLineObject line(&drawObject);
    line.UpdateLast({A, B});
    line.setKartierungNr(kMapped);
    struct Case
    {
        MLinienStatus status;
        CommonStructs::TColor color;
        int width;
        Qt::PenStyle style;
        CommonStructs::TColor fill;
    } cases[] = {
        {MLinienStatus::mlsAktiv, 0x123456, 4, Qt::DashLine, 0x654321},
        {MLinienStatus::mlsInaktiv, 0x123456, 4, Qt::DashLine, 0x654321},
        // Highlighted: the settings' colour, which the fill takes too.
        {MLinienStatus::mlsEinzellinie, 0xAA, 4, Qt::DashLine, 0xAA},
    };
    for (const Case &c : cases) {
        const Drawn d = draw(line, c.status);
        EXPECT_EQ(d.params.Farbe, c.color) << int(c.status);
        EXPECT_EQ(d.params.Breite, c.width) << int(c.status);
        EXPECT_EQ(d.params.Stil, c.style) << int(c.status);
        EXPECT_EQ(d.params.Typ, CommonStructs::MRaumElemente::reLinie) << int(c.status);
        EXPECT_EQ(d.fill.Fuellfarbe, c.fill) << int(c.status);
    }
    // Without a border the line keeps its style (lines ignore "RandAn").
    engine.mapping(kMapped).CommonData.RandAn = false;
    EXPECT_EQ(draw(line, MLinienStatus::mlsInaktiv).params.Stil, Qt::DashLine);
}

TEST_F(ElementDrawParamsTest, PolygonTakesTheMappingsBorderAndFill)
{
    twPolygoneObject polygon(&drawObject);
    polygon.UpdateLast({A, B, C, A});
    ASSERT_TRUE(polygon.Closed());
    polygon.setKartierungNr(kMapped);

    const Drawn active = draw(polygon, MLinienStatus::mlsAktiv);
    EXPECT_EQ(active.params.Farbe, 0x123456);
    EXPECT_EQ(active.params.Breite, 4);
    EXPECT_EQ(active.fill.Fuellfarbe, 0x654321);

    const Drawn inactive = draw(polygon, MLinienStatus::mlsInaktiv);
    EXPECT_EQ(inactive.params.Farbe, 0x123456);
    EXPECT_EQ(inactive.params.Breite, 4);
    EXPECT_EQ(inactive.params.Stil, Qt::DashLine);
    EXPECT_EQ(inactive.params.Kartierungsnummer, kMapped);
    EXPECT_TRUE(inactive.params.checkBounds);

    // A mapping without a border draws none.
    engine.mapping(kMapped).CommonData.RandAn = false;
    EXPECT_EQ(draw(polygon, MLinienStatus::mlsInaktiv).params.Stil, Qt::NoPen);
    EXPECT_EQ(draw(polygon, MLinienStatus::mlsEinzellinie).params.Stil, Qt::NoPen);

    // Without a mapping: the settings' record with the default solid border.
    polygon.setKartierungNr(-1);
    const Drawn plain = draw(polygon, MLinienStatus::mlsInaktiv);
    EXPECT_EQ(plain.params.Stil, Qt::SolidLine);
    EXPECT_EQ(plain.params.Kartierungsnummer, -1);
}

TEST_F(ElementDrawParamsTest, DisabledElementsIgnoreTheirMapping)
{
    twPolygoneObject polygon(&drawObject);
    polygon.UpdateLast({A, B, C, A});
    twPolygoneObject mapped(&drawObject);
    mapped.UpdateLast({A, B, C, A});
    mapped.setKartierungNr(kMapped);
    const Drawn a = draw(polygon, MLinienStatus::mlsDisabled);
    const Drawn b = draw(mapped, MLinienStatus::mlsDisabled);
    EXPECT_EQ(a.params.Farbe, b.params.Farbe);
    EXPECT_EQ(a.params.Breite, b.params.Breite);
    EXPECT_EQ(a.params.Stil, b.params.Stil);
    EXPECT_EQ(a.fill.Fuellfarbe, b.fill.Fuellfarbe);
}

} // namespace
