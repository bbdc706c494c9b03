#include "engine/elements/ConstructionLineObject.h"

#include "../model/helpers/ElementKinds.h"
#include "../model/helpers/ElementXml.h"
#include "helpers/Golden.h"

#include <gtest/gtest.h>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MElementTyp;
using CommonStructs::MWerteStatus;

namespace {

class Line : public twConstructionLineObject
{
public:
    using twConstructionLineObject::Elems;
    using twConstructionLineObject::LPoints;
    using twConstructionLineObject::twConstructionLineObject;
};

class ConstructionLineTest : public ::testing::Test
{
protected:
    void typeLength(Line &line, const QString &text)
    {
        line.Elems[0].State = CommonStructs::MStatus::MSTactive;
        MMesswert typed;
        typed.Typ = MMesswertTyp::mmtWertestring;
        typed.Wertestring = text;
        line.SetValue(typed);
    }

    ElementEngine engine;
    vxZeichenObjekt_InteractionClass draw;
    Line line {&draw};
};

TEST_F(ConstructionLineTest, ConstructionGivesTheLineAndItsNameLabel)
{
    line.Setname(QStringLiteral("L1"));
    line.UpdateLast({MPunktXY(0, 0), MPunktXY(30, 40)});
    ASSERT_EQ(line.Elems.size(), 2u);
    EXPECT_EQ(line.Elems[0].Typ, MElementTyp::elemLinie);
    EXPECT_EQ(line.Elems[1].Typ, MElementTyp::elemText);
    EXPECT_EQ(line.GetLength(), 50);
    EXPECT_EQ(line.GetBaseArea(), 0);
    EXPECT_FALSE(line.isInside(MPunktXY(10, 10)));

    Line preview(&draw);
    preview.Temporary = true;
    preview.UpdateLast({MPunktXY(0, 0), MPunktXY(30, 40)});
    EXPECT_EQ(preview.Elems.size(), 1u);
}

TEST_F(ConstructionLineTest, TypedLengthSetsTheLengthAlongTheDirection)
{
    struct Case
    {
        const char *typed;
        MPunkt p0, p1;
        double x, y;
    };
    const Case cases[] = {
        {"100", MPunktXY(0, 0), MPunktXY(30, 40), 60, 80},
        {"12,5", MPunktXY(10, 0), MPunktXY(20, 0), 22.5, 0},
        // Unreadable text and a line without length stay as they are.
        {"abc", MPunktXY(0, 0), MPunktXY(30, 40), 30, 40},
        {"100", MPunktXY(5, 5), MPunktXY(5, 5), 5, 5},
    };
    for (const Case &c : cases) {
        Line l(&draw);
        l.UpdateLast({c.p0, c.p1});
        typeLength(l, QString::fromLatin1(c.typed));
        EXPECT_NEAR(l.LPoints[1].Punkt.x, c.x, 1e-9) << c.typed;
        EXPECT_NEAR(l.LPoints[1].Punkt.y, c.y, 1e-9) << c.typed;
        EXPECT_EQ(l.LPoints[0].Punkt.x, c.p0.x);
    }
}

TEST_F(ConstructionLineTest, NewLengthKeepsPointZeroAndSkipsAZeroLine)
{
    line.UpdateLast({MPunktXY(0, 0), MPunktXY(50, 0)});
    line.NewLength(200);
    EXPECT_EQ(line.LPoints[1].Punkt.x, 200);
    EXPECT_EQ(line.LPoints[0].Punkt.x, 0);

    Line dot(&draw);
    dot.UpdateLast({MPunktXY(7, 7), MPunktXY(7, 7)});
    dot.NewLength(200);
    EXPECT_EQ(dot.LPoints[1].Punkt.x, 7);
    EXPECT_TRUE(std::isfinite(dot.LPoints[1].Punkt.y));
}

TEST_F(ConstructionLineTest, CalibrationLinesReportTheNominalSizes)
{
    MStretchParams sp = engine.project.ZoomObj()->StretchParams();
    sp.OBreite = 400;
    sp.OHoehe = 300;
    sp.OLaenge = 1000;
    engine.project.ZoomObj()->setStretchParams(sp);
    line.UpdateLast({MPunktXY(0, 0), MPunktXY(3, 4)});

    struct Case
    {
        IEVect_vx10Command cc;
        double length;
        const char *name;
    };
    const Case cases[] = {
        {IEVect_vx10Command::vx10_Kalibrierung_X, 400, "Kalibrierung (x)"},
        {IEVect_vx10Command::vx10_Kalibrierung_Y, 300, "Kalibrierung (y)"},
        {IEVect_vx10Command::vx10_Kalibrierung_ScaleLine, 1000, "Plankalibrierung"},
        {IEVect_vx10Command::vx10_Linie, 5, ""},
    };
    for (const Case &c : cases) {
        line.setConstructionCommand(c.cc);
        EXPECT_EQ(line.GetLength(), c.length);
        QList<CommonStructs::MAusgabeobjekt> list;
        line.Utilize(list);
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(list[0].name, QString::fromUtf8(c.name));
        EXPECT_EQ(list[0].Laenge, c.length);
        EXPECT_EQ(list[0].Typ, CommonStructs::MRaumElemente::reLinie);
    }
    line.setConstructionCommand(IEVect_vx10Command::vx10_Kalibrierung_Y);
    EXPECT_FALSE(line.deleteable());
    line.Move(MPunktXY(10, 0), true, MPunktNull, 0);
    EXPECT_EQ(line.LPoints[0].Punkt.x, 0);
}

TEST_F(ConstructionLineTest, LineStyleFallsBackToMapping61)
{
    MKartierungEintrag &m61 = engine.mapping(61);
    m61.CommonData.RandLinienStil = TPenStyle::psDash;
    m61.CommonData.RandStaerke = 3;
    EXPECT_EQ(line.getKartierung2().CommonData.RandLinienStil, TPenStyle::psDash);
    EXPECT_EQ(line.getKartierung2().CommonData.RandStaerke, 3);
    line.setLinientypIndex(int(TPenStyle::psDot));
    line.setStrichstaerkeIndex(5);
    EXPECT_EQ(line.getKartierung2().CommonData.RandLinienStil, TPenStyle::psDot);
    EXPECT_EQ(line.getKartierung2().CommonData.RandStaerke, 5);
}

TEST_F(ConstructionLineTest, ElementInfoListsLengthAngleAndEnds)
{
    line.UpdateLast({MPunktXY(100, 100), MPunktXY(0, 100)});
    CommonStructs::MRaumElemente ret = CommonStructs::MRaumElemente::reNone;
    const QString info = line.ElementInfo(ret, 0, 0, 0, 0);
    EXPECT_EQ(ret, CommonStructs::MRaumElemente::reLinie);
    EXPECT_TRUE(
        info.startsWith(QStringLiteral("Typ: Linie\nLänge: 100.0 cm\nDelta x: 100.0 cm\nDelta y: 0.0 cm\n")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Winkel: 180.00°"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Mittelpunkt: 50.0;100.0 cm\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("x2;y2: 0.0;100.0 cm"))) << info.toStdString();
}

TEST_F(ConstructionLineTest, RoundTripMatchesTheGoldenFile)
{
    line.Setname(QStringLiteral("Wand"));
    line.SetGUID(QUuid(QStringLiteral("{814B1E0C-129D-41A8-A887-224CA7A06A0A}")));
    line.UpdateLast({MPunktXY(0, 0), MPunktXY(250.5, 0)});
    const QString saved = SavedElement(line, QStringLiteral("element"));
    EXPECT_EQ(saved.trimmed(), golden("line.xml")) << saved.toStdString();

    Line loaded(&draw);
    ASSERT_TRUE(LoadElement(loaded, saved, QStringLiteral("element")));
    EXPECT_EQ(loaded.LinientypIndex(), -1);
    EXPECT_EQ(loaded.StrichstaerkeIndex(), -1);
    EXPECT_EQ(loaded.GetLength(), 250.5);
    EXPECT_EQ(loaded.getName(), QStringLiteral("Wand"));
    EXPECT_EQ(loaded.Elems.front().Typ, MElementTyp::elemLinie);
    EXPECT_EQ(loaded.Elems.back().Typ, MElementTyp::elemText);
    // A loaded line keeps its label text as stored: saved again, it writes
    // the same bytes.
    EXPECT_EQ(SavedElement(loaded, QStringLiteral("element")).trimmed(), golden("line.xml"));

    // Without the indices: -1, the mapping's.
    Line old(&draw);
    ASSERT_TRUE(LoadElement(
        old, QStringLiteral("<element p1=\"0;0;0;0\" p2=\"1;0;0;0\"/>"), QStringLiteral("element")));
    EXPECT_EQ(old.LinientypIndex(), -1);
}

} // namespace
