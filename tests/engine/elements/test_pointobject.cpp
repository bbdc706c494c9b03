#include "engine/elements/PointObject.h"

#include "../model/helpers/ElementKinds.h"
#include "../model/helpers/ElementXml.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/VectorRecords.h"
#include "helpers/Golden.h"

#include <gtest/gtest.h>

using C = CommonStructs::IEVect_vx10Command;

namespace {

class PointTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine.project.setPaintBox(&box);
        engine.dynamic().SetvisibleElements(twvxDynamicSettingsClass::getCompleteVisibleSet());
        point.setConstructionCommand(C::vx10_Punkt);
    }
    void TearDown() override { engine.project.setPaintBox(nullptr); }
    CommonStructs::MZeichenpunkt drawn(twPointObject &p)
    {
        CommonStructs::MZeichenpunkt z;
        MLinienStatus status = MLinienStatus::mlsInaktiv;
        p.GetDrawParams(z.Params, z.FlParams, z.Steuerung, status);
        return z;
    }

    ElementEngine engine;
    TImageEnVect box;
    vxZeichenObjekt_InteractionClass draw;
    twPointObject point {&draw};
};

TEST_F(PointTest, VisibilityOfItsCommandAddsAndRemovesTheDrawObject)
{
    point.UpdateLast({MPunktXY(10, 20)});
    ASSERT_NE(point.drawIndex(), -1);

    // Hidden by the settings: the object goes; shown again: a new one.
    engine.dynamic().SetvisibleElements(CommonStructs::IEVect_vx10CommandSet {C::vx10_Linie});
    point.UpdateDrawObject(false);
    EXPECT_EQ(point.drawIndex(), -1);
    engine.dynamic().SetvisibleElements(twvxDynamicSettingsClass::getCompleteVisibleSet());
    point.UpdateDrawObject(false);
    EXPECT_NE(point.drawIndex(), -1);

    // An invisible point stays on the surface, drawn clear.
    point.setVisible(false);
    point.UpdateDrawObject(false);
    EXPECT_NE(point.drawIndex(), -1);
    const CommonStructs::MZeichenpunkt z = drawn(point);
    EXPECT_EQ(z.Params.Stil, Qt::NoPen);
    EXPECT_EQ(z.FlParams.Stil, Qt::NoBrush);
}

TEST_F(PointTest, HelpLinePointIsNeitherSavedNorEvaluated)
{
    engine.mapping(66).CommonData.Randfarbe = 0x00FF00;
    point.UpdateLast({MPunktXY(10, 20)});
    point.setHelpLineCrossing(QStringLiteral("H1/H2"));
    EXPECT_TRUE(point.isHelpLinePoint());
    EXPECT_TRUE(point.intercept());

    QList<CommonStructs::MAusgabeobjekt> list;
    point.Utilize(list);
    EXPECT_TRUE(list.isEmpty());
    const QString saved = SavedElement(point, QStringLiteral("element"));
    EXPECT_EQ(saved.trimmed(), QStringLiteral("<element/>"));

    CommonStructs::MRaumElemente ret = CommonStructs::MRaumElemente::reNone;
    EXPECT_TRUE(
        point.ElementInfo(ret, 0, 0, 0, 0).startsWith(QStringLiteral("Schnittpunkt von H1/H2\nx;y: ")));
    EXPECT_EQ(ret, CommonStructs::MRaumElemente::rePunkt);
    const CommonStructs::MZeichenpunkt z = drawn(point);
    EXPECT_EQ(z.Params.Farbe, 0x00FF00u);
    EXPECT_EQ(z.Steuerung.Prioritaet, CommonStructs::MPrioritaet::prioRaster);
}

TEST_F(PointTest, StoredFormWithOwnColourAndWithoutPosition)
{
    point.SetGUID(QUuid(QStringLiteral("{5E2C4B1A-3D6F-4A8B-9C0D-1E2F3A4B5C6D}")));
    point.UpdateLast({MPunktXY(12.5, -3)});
    CommonStructs::MParams own = point.DrawParams();
    own.NutzeFarbpalette = false;
    own.Farbe = 255;
    point.setDrawParams(own);
    const QString saved = SavedElement(point, QStringLiteral("element"));
    EXPECT_EQ(saved.trimmed(), golden("point.xml")) << saved.toStdString();

    twPointObject loaded(&draw);
    ASSERT_TRUE(LoadElement(loaded, saved, QStringLiteral("element")));
    EXPECT_EQ(loaded.position().x, 12.5);
    EXPECT_EQ(loaded.position().y, -3);
    EXPECT_FALSE(loaded.DrawParams().NutzeFarbpalette);
    EXPECT_EQ(loaded.DrawParams().Farbe, 255u);
    QList<CommonStructs::MAusgabeobjekt> list;
    loaded.Utilize(list);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Position.x, 12.5);

    twPointObject bare(&draw);
    ASSERT_TRUE(LoadElement(bare, QStringLiteral("<element name=\"P\"/>"), QStringLiteral("element")));
    EXPECT_TRUE(MPunktEquals(bare.position(), MPunktNull));
    EXPECT_TRUE(bare.DrawParams().NutzeFarbpalette);
    EXPECT_FALSE(SavedElement(bare, QStringLiteral("element")).contains(QStringLiteral("color=")));
}

} // namespace
