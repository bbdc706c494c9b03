#include "engine/elements/HelpLineObject.h"

#include "../model/helpers/ElementKinds.h"
#include "../model/helpers/ElementXml.h"
#include "engine/elements/MeasuredKinds.h"
#include "engine/elements/PointObject.h"
#include "engine/model/ElementRegistry.h"
#include "engine/model/ElementStructure.h"

#include <gtest/gtest.h>

using C = CommonStructs::IEVect_vx10Command;
using CommonStructs::MPrioritaet;

namespace {

class HelpLine : public twHelpLineObject
{
public:
    using twHelpLineObject::LPoints;
    using twHelpLineObject::twHelpLineObject;
};

class HelpLineTest : public ::testing::Test
{
protected:
    struct Drawn
    {
        CommonStructs::MParams params;
        CommonStructs::MFlParams fill;
        CommonStructs::MSteuerParam control;
    };
    Drawn drawn(twHelpLineObject &h, MLinienStatus status = MLinienStatus::mlsInaktiv)
    {
        Drawn d;
        h.GetDrawParams(d.params, d.fill, d.control, status);
        return d;
    }

    ElementEngine engine;
    vxZeichenObjekt_InteractionClass draw;
    HelpLine line {&draw};
};

TEST_F(HelpLineTest, ThreePointsMoveTheLineThroughTheThird)
{
    EXPECT_FALSE(line.helpLineReady());
    line.UpdateLast({MPunktXY(0, 0), MPunktXY(100, 0), MPunktXY(30, 40)});
    ASSERT_EQ(line.PointCount(), 2);
    EXPECT_NEAR(line.LPoints[0].Punkt.x, 0, 1e-9);
    EXPECT_NEAR(line.LPoints[0].Punkt.y, 40, 1e-9);
    EXPECT_NEAR(line.LPoints[1].Punkt.x, 100, 1e-9);
    EXPECT_NEAR(line.LPoints[1].Punkt.y, 40, 1e-9);
    EXPECT_TRUE(line.helpLineReady());
    EXPECT_TRUE(line.doCalcMergedHelplines());
    EXPECT_EQ(line.getRaumelementeTyp(), CommonStructs::MRaumElemente::reHLinie);
    EXPECT_EQ(line.getGroupCard(), 65);
}

TEST_F(HelpLineTest, BorderWidthFollowsTheLineStyle)
{
    engine.mapping(65).CommonData.RandLinienStil = TPenStyle::psDash;
    EXPECT_EQ(line.getKartierung().CommonData.RandStaerke, 1);
    EXPECT_EQ(line.getKartierung2().CommonData.RandStaerke, 1);
    line.setLinientypIndex(int(TPenStyle::psSolid));
    EXPECT_EQ(line.getKartierung().CommonData.RandStaerke, 0);
    EXPECT_EQ(line.getKartierung2().CommonData.RandStaerke, 0);
}

TEST_F(HelpLineTest, DrawParametersAndTheTemporaryLine)
{
    line.UpdateLast({MPunktXY(0, 0), MPunktXY(100, 0)});
    Drawn d = drawn(line);
    EXPECT_EQ(d.params.Breite, 0);
    EXPECT_EQ(d.params.Typ, CommonStructs::MRaumElemente::reHLinie);
    EXPECT_TRUE(d.control.Fang.contains(CommonStructs::MFangTyp::catEnd));
    EXPECT_EQ(d.control.Prioritaet, MPrioritaet::prioStandard_Helpline);

    line.dontCatch = true;
    line.setConstructionCommand(C::vx10_Kalibrierung_Helpline);
    d = drawn(line);
    EXPECT_FALSE(d.control.Fang.contains(CommonStructs::MFangTyp::catEnd));
    EXPECT_EQ(d.control.Prioritaet, MPrioritaet::prioRaster);

    line.Temporary = true;
    line.temporaryColor = 0x123456;
    line.tempLineStyle = Qt::DotLine;
    line.tempLineSize = 3;
    d = drawn(line);
    EXPECT_EQ(d.control.Prioritaet, MPrioritaet::prioAktiv);
    EXPECT_EQ(d.params.Farbe, 0x123456u);
    EXPECT_EQ(d.params.Stil, Qt::DotLine);
    EXPECT_EQ(d.params.Breite, 3);
    EXPECT_EQ(d.params.Kartierungsnummer, 40);
}

TEST_F(HelpLineTest, StoredAsConstructionLineAndReadyAfterLoad)
{
    line.Setname(QStringLiteral("H"));
    line.UpdateLast({MPunktXY(0, 0), MPunktXY(100, 0)});
    line.setDoCalcMergedHelplines(false);
    const QString saved = SavedElement(line, QStringLiteral("element"));
    EXPECT_TRUE(saved.contains(QStringLiteral("linetype=\"-1\""))) << saved.toStdString();
    EXPECT_FALSE(saved.contains(QStringLiteral("Ready"))) << saved.toStdString();

    HelpLine loaded(&draw);
    ASSERT_TRUE(LoadElement(loaded, saved, QStringLiteral("element")));
    EXPECT_TRUE(loaded.helpLineReady());
    EXPECT_TRUE(loaded.doCalcMergedHelplines());
    EXPECT_EQ(loaded.Description(), QStringLiteral("construction_line"));
}

TEST_F(HelpLineTest, RegisteredKindsAnswerTheirNamesAndNumbers)
{
    using R = CommonStructs::MRaumElemente;
    RegisterMeasuredKinds();
    const twElementRegistry &registry = twElementRegistry::instance();
    struct Case
    {
        const char *name;
        R kind;
        MElementKindTag tag;
    };
    const Case cases[] = {
        {"line", R::reLinie, MElementKindTag::ekConstructionLineObject},
        {"construction_line", R::reHLinie, MElementKindTag::ekHelpLineObject},
        {"polygon", R::reNeck, MElementKindTag::ekPolygoneObject},
        {"polygone", R::reNeck, MElementKindTag::ekPolygoneObject},
        {"point", R::rePunkt, MElementKindTag::ekOther},
    };
    for (const Case &c : cases) {
        auto byName = registry.createAttributed(QString::fromLatin1(c.name), &draw);
        ASSERT_NE(byName, nullptr) << c.name;
        EXPECT_EQ(byName->KindTag(), c.tag) << c.name;
        EXPECT_EQ(byName->getRaumelementeTyp(), c.kind) << c.name;
        auto byKind = registry.createAttributed(c.kind, &draw);
        ASSERT_NE(byKind, nullptr) << c.name;
        EXPECT_EQ(byKind->getRaumelementeTyp(), c.kind) << c.name;
    }
    for (const char *name : {"line", "construction_line", "polygon", "polygone", "point"})
        twElementRegistry::instance().unregisterKind(QString::fromLatin1(name));
}

TEST_F(HelpLineTest, CrossingHelpLinesMergeIntoOnePoint)
{
    RegisterMeasuredKinds();
    engine.project.doCreateEmptyProject();
    twStructure *room = engine.project.CurrentWorkspace();
    ASSERT_NE(room, nullptr);
    auto across = std::make_unique<twHelpLineObject>(&draw);
    auto down = std::make_unique<twHelpLineObject>(&draw);
    across->Setname(QStringLiteral("H1"));
    down->Setname(QStringLiteral("H2"));
    across->UpdateLast({MPunktXY(0, 300), MPunktXY(2000, 300)});
    down->UpdateLast({MPunktXY(500, 0), MPunktXY(500, 1500)});
    twHelpLineObject *h1 = across.get();
    ASSERT_TRUE(engine.project.Add(std::move(across), true));
    ASSERT_TRUE(engine.project.Add(std::move(down), true));

    engine.project.MergeHelpLines(true);
    engine.project.MergeHelpLines(true);
    ASSERT_EQ(h1->Schnittpunktliste()->size(), 1);
    auto *point = dynamic_cast<twPointObject *>(h1->Schnittpunktliste()->first());
    ASSERT_NE(point, nullptr);
    EXPECT_TRUE(point->isHelpLinePoint());
    EXPECT_TRUE(MPunktEquals(point->position(), MPunktXY(500, 300)));
    EXPECT_FALSE(h1->doCalcMergedHelplines());
    EXPECT_EQ(SavedElement(*point, QStringLiteral("element")).trimmed(), QStringLiteral("<element/>"));
    for (const char *name : {"line", "construction_line", "polygon", "polygone", "point"})
        twElementRegistry::instance().unregisterKind(QString::fromLatin1(name));
}

} // namespace

#include "../view/helpers/DrawFixture.h"

namespace {

TEST(HelpLineShot, TwoHelpLinesAcrossThePictureWithTheirCrossingPoint)
{
    DrawFixture f;
    twHelpLineObject across(&f.facade);
    twHelpLineObject down(&f.facade);
    across.setConstructionCommand(C::vx10_Konstruktionslinie);
    down.setConstructionCommand(C::vx10_Konstruktionslinie);
    across.UpdateLast({MPunktXY(0, 600), MPunktXY(2000, 600)});
    down.UpdateLast({MPunktXY(800, 0), MPunktXY(800, 1500)});
    across.UpdateDrawObject(true);
    down.UpdateDrawObject(true);
    twPointObject crossing(&f.facade);
    crossing.setConstructionCommand(C::vx10_Programmsteuerung_Hilfslinienschnittpunkt);
    crossing.setHelpLineCrossing(QStringLiteral("H1/H2"));
    crossing.UpdateLast({MPunktXY(800, 600)});
    EXPECT_NE(crossing.drawIndex(), -1);
    // Both lines reach across the picture (world y is picture 799 - y).
    const QImage shot = f.surface.renderView();
    EXPECT_LT(shot.pixelColor(20, 199).lightness(), 128);
    EXPECT_LT(shot.pixelColor(800, 780).lightness(), 128);
    EXPECT_TRUE(SaveTestShot(f.surface, QStringLiteral("help_lines_crossing")));
}

} // namespace
