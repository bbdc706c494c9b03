// The calibration's corners and lines: placement of the grid corners, their
// canonical order, corners read back from help lines, the reference lengths
// and the perpendicular line calculated from a single reference line.

#include "engine/calibration/vxCalibrationClass.h"

#include "../model/helpers/ProjectFixture.h"
#include "engine/calibration/StretchParams.h"
#include "engine/elements/MeasuredKinds.h"
#include "engine/elements/PointObject.h"
#include "engine/elements/PolygoneObject.h"
#include "engine/model/ElementRegistry.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/GraphicalElement.h"

#include <gtest/gtest.h>

#include <array>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MRaumElemente;
using Corners = std::array<MPunkt, 4>;

namespace {

void expectCorners(const Corners &got, const Corners &expected)
{
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[i].x, expected[i].x, 1e-9) << "corner " << i + 1;
        EXPECT_NEAR(got[i].y, expected[i].y, 1e-9) << "corner " << i + 1;
    }
}

Corners sorted(Corners c)
{
    twvxCalibrationClass::SortCalibrationPoints(c[0], c[1], c[2], c[3]);
    return c;
}

class CalibrationLinesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterMeasuredKinds();
        project->doCreateEmptyProject();
    }

    twAttributObjekt *add(MRaumElemente kind, IEVect_vx10Command cc, const MPunkt &a, const MPunkt &b,
        const QString &name = QString())
    {
        EXPECT_TRUE(
            project->Add(kind, MFlEigenschaften {}, 0, 0, name, CommonStructs::MElementKategorie {}, 0, cc));
        twAttributObjekt *element = nullptr;
        project->UpdateLast({a, b}, element);
        EXPECT_TRUE(element);
        return element;
    }
    void addHelpLine(const MPunkt &a, const MPunkt &b)
    {
        add(MRaumElemente::reHLinie, IEVect_vx10Command::vx10_Kalibrierung_Helpline, a, b);
    }
    // Help lines along the edges of q, each reaching past its corners.
    void addHelpLinesAlong(const Corners &q, int first = 0, int count = 4)
    {
        for (int i = first; i < first + count; ++i) {
            const MPunkt &a = q[std::size_t(i)], &b = q[std::size_t((i + 1) % 4)];
            const MPunkt d = MPunktSubtract(b, a);
            addHelpLine(MPunktSubtract(a, MPunktScale(d, 0.3)), MPunktAdd(b, MPunktScale(d, 0.5)));
        }
    }
    static MPunkt pointOf(twAttributObjekt *e, int i)
    {
        return dynamic_cast<twGraphicalElement *>(e)->getPoints().at(std::size_t(i));
    }
    twAttributObjekt *lastWithCommand(IEVect_vx10Command cc)
    {
        const auto items = project->CurrentWorkspace()->getAllElementsWithConstructionCommand(cc);
        return items.isEmpty() ? nullptr : items.last();
    }

    // The calibration element's corners as its handles mirror them.
    void setGridCorners(const Corners &C)
    {
        for (std::size_t i = 0; i < 4; ++i)
            calibration.PreCalibrationInformation.preCalibrationPoints[2 * i] = C[i];
    }
    // The rectangle spanned after calculating from the reference line a-b.
    Corners calculatedFrom(IEVect_vx10Command cc, const MPunkt &a, const MPunkt &b, MCalculatedLine expected)
    {
        add(MRaumElemente::reLinie, cc, a, b);
        EXPECT_EQ(calibration.AddCalculatedPerpendicularLine(), expected);
        const auto &pre = calibration.PreCalibrationInformation;
        return {pre.CalibrationLinep1, pre.CalibrationLinep2, pre.CalibrationLinep3, pre.CalibrationLinep4};
    }

    containertest::ScopedProject project;
    twvxCalibrationClass calibration;
};

} // namespace

TEST(CalibrationCorners, PlacedByPercentageAndByMargin)
{
    const struct
    {
        int w, h;
        double pct;
        double mw, mh;
    } percentages[] = {
        {1000, 800, 10, 100, 80},
        {1010, 802, 25, 252, 200}, // 252.5 and 200.5: halves to even
        {1030, 806, 25, 258, 202}, // 257.5 and 201.5
        {640, 480, 0, 0, 0},
    };
    for (const auto &c : percentages) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " at " << c.pct << " %");
        expectCorners(twvxCalibrationClass::CornersByPercentage(c.w, c.h, c.pct),
            {MPunktXY(c.mw, c.mh), MPunktXY(c.w - c.mw, c.mh), MPunktXY(c.w - c.mw, c.h - c.mh),
                MPunktXY(c.mw, c.h - c.mh)});
    }
    EXPECT_THROW(twvxCalibrationClass::CornersByPercentage(2000000000, 10, 200), std::range_error);

    expectCorners(twvxCalibrationClass::CornersByMargin(1000, 800, true),
        {MPunktXY(50, 40), MPunktXY(950, 40), MPunktXY(950, 760), MPunktXY(50, 760)});
    expectCorners(twvxCalibrationClass::CornersByMargin(1039, 819, true), // a whole twentieth
        {MPunktXY(51, 40), MPunktXY(988, 40), MPunktXY(988, 779), MPunktXY(51, 779)});
    expectCorners(twvxCalibrationClass::CornersByMargin(1000, 800, false),
        {MPunktXY(0, 0), MPunktXY(1000, 0), MPunktXY(1000, 800), MPunktXY(0, 800)});
}

// The same corners from any starting corner, either way round, end in one
// order: counter-clockwise from the corner lowest in x and y.
TEST(CalibrationCorners, CanonicalOrderFromAnyStart)
{
    const Corners shapes[] = {
        {MPunktXY(100, 80), MPunktXY(900, 60), MPunktXY(850, 700), MPunktXY(120, 760)},
        {MPunktXY(0, 0), MPunktXY(1000, 0), MPunktXY(1000, 800), MPunktXY(0, 800)},
        {MPunktXY(300, 100), MPunktXY(700, 150), MPunktXY(900, 600), MPunktXY(50, 500)},
    };
    for (const Corners &ccw : shapes) {
        for (int start = 0; start < 4; ++start) {
            for (const bool clockwise : {false, true}) {
                Corners given;
                for (int i = 0; i < 4; ++i) {
                    const int k = clockwise ? start - i : start + i;
                    given[std::size_t(i)] = ccw[std::size_t((k % 4 + 4) % 4)];
                }
                SCOPED_TRACE(testing::Message() << "start " << start << (clockwise ? " clockwise" : ""));
                expectCorners(sorted(given), ccw);
            }
        }
    }
}

TEST_F(CalibrationLinesTest, CornersReadBackFromFourHelpLines)
{
    const Corners q {MPunktXY(700, 650), MPunktXY(90, 600), MPunktXY(110, 70), MPunktXY(680, 40)};
    addHelpLinesAlong(q, 0, 3);
    add(MRaumElemente::reLinie, IEVect_vx10Command::vx10_Linie, q[3], q[0]); // not a help line of the plane
    MPunkt c[4] = {MPunktXY(1, 1), MPunktXY(2, 2), MPunktXY(3, 3), MPunktXY(4, 4)};
    EXPECT_FALSE(calibration.getCalibrationPoints(c[0], c[1], c[2], c[3]));
    EXPECT_EQ(c[0].x, 1);
    EXPECT_EQ(c[3].y, 4);
    MPunkt p = MPunktXY(9, 9);
    EXPECT_FALSE(calibration.getP1(p));
    EXPECT_FALSE(calibration.isCalibrated());

    addHelpLinesAlong(q, 3, 1);
    ASSERT_TRUE(calibration.getCalibrationPoints(c[0], c[1], c[2], c[3]));
    // Line i and line i + 1 cross at the corner after line i's start.
    expectCorners({c[0], c[1], c[2], c[3]}, {q[1], q[2], q[3], q[0]});
    const Corners canonical = sorted(q);
    bool (twvxCalibrationClass::*getters[])(MPunkt &) const = {&twvxCalibrationClass::getP1,
        &twvxCalibrationClass::getP2, &twvxCalibrationClass::getP3, &twvxCalibrationClass::getP4};
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE((calibration.*getters[i])(p));
        EXPECT_NEAR(p.x, canonical[i].x, 1e-9) << i;
        EXPECT_NEAR(p.y, canonical[i].y, 1e-9) << i;
    }
    EXPECT_NEAR(canonical[0].x, 110, 1e-9); // the lower left corner
}

TEST_F(CalibrationLinesTest, ReferenceLinesAndTheirLengths)
{
    MStretchParams sp = project->ZoomObj()->StretchParams();
    sp.OBreite = 420;
    sp.OHoehe = 250;
    sp.OLaenge = 75;
    project->ZoomObj()->setStretchParams(sp);

    double val = -1;
    EXPECT_FALSE(calibration.getCalibrationdX(val));
    EXPECT_FALSE(calibration.getCalibrationdY(val));
    EXPECT_FALSE(calibration.getCalibrationdScale(val));
    EXPECT_EQ(val, -1);
    EXPECT_FALSE(calibration.isCalibrationElementdrawn());

    addHelpLinesAlong({MPunktXY(100, 100), MPunktXY(500, 100), MPunktXY(500, 400), MPunktXY(100, 400)});
    add(MRaumElemente::reLinie, IEVect_vx10Command::vx10_Kalibrierung_X, MPunktXY(100, 100),
        MPunktXY(500, 100));
    EXPECT_TRUE(calibration.isCalibrationElementdrawn());
    EXPECT_FALSE(calibration.isCalibrated()) << "a width without a height";
    ASSERT_TRUE(calibration.getCalibrationdX(val));
    EXPECT_EQ(val, 420);
    add(MRaumElemente::reLinie, IEVect_vx10Command::vx10_Kalibrierung_Y, MPunktXY(100, 100),
        MPunktXY(100, 400));
    EXPECT_TRUE(calibration.isCalibrated());
    ASSERT_TRUE(calibration.getCalibrationdY(val));
    EXPECT_EQ(val, 250);
    EXPECT_FALSE(calibration.getCalibrationdScale(val));
}

TEST_F(CalibrationLinesTest, AScaleLineAloneCalibrates)
{
    addHelpLinesAlong({MPunktXY(0, 0), MPunktXY(640, 0), MPunktXY(640, 480), MPunktXY(0, 480)});
    EXPECT_FALSE(calibration.isCalibrated());
    add(MRaumElemente::reLinie, IEVect_vx10Command::vx10_Kalibrierung_ScaleLine, MPunktXY(0, 48),
        MPunktXY(640, 48));
    EXPECT_TRUE(calibration.isCalibrationElementdrawn());
    EXPECT_TRUE(calibration.isCalibrated());
}

TEST_F(CalibrationLinesTest, CalculatedPerpendicularLine)
{
    // Corners C1 .. C4 of a trapezoid narrowing upwards.
    auto &pre = calibration.PreCalibrationInformation;
    const Corners C {MPunktXY(100, 100), MPunktXY(700, 100), MPunktXY(600, 500), MPunktXY(200, 500)};
    setGridCorners(C);

    // Nothing to calculate from: no line, another line, a help line.
    EXPECT_EQ(calibration.AddCalculatedPerpendicularLine(), MCalculatedLine::none);
    add(MRaumElemente::reLinie, IEVect_vx10Command::vx10_Linie, MPunktXY(200, 200), MPunktXY(400, 200));
    EXPECT_EQ(calibration.AddCalculatedPerpendicularLine(), MCalculatedLine::none);
    add(MRaumElemente::reHLinie, IEVect_vx10Command::vx10_Kalibrierung_Helpline, C[0], C[1]);
    EXPECT_EQ(calibration.AddCalculatedPerpendicularLine(), MCalculatedLine::none);
    const int before = project->CurrentWorkspace()->Count();

    // Horizontal without a vanishing point: straight up through the end
    // point farther from C1, from edge C1-C2 to edge C4-C3.
    twAttributObjekt *given = add(MRaumElemente::reLinie, IEVect_vx10Command::vx10_Kalibrierung_X,
        MPunktXY(450, 300), MPunktXY(250, 300), QStringLiteral("Breite"));
    EXPECT_EQ(calibration.AddCalculatedPerpendicularLine(), MCalculatedLine::horizontalGiven);
    EXPECT_EQ(project->CurrentWorkspace()->Count(), before + 2);
    expectCorners(
        {pre.CalibrationLinep1, pre.CalibrationLinep2, pre.CalibrationLinep3, pre.CalibrationLinep4},
        {MPunktXY(250, 100), MPunktXY(450, 100), MPunktXY(450, 500), MPunktXY(250, 500)});
    twAttributObjekt *y = lastWithCommand(IEVect_vx10Command::vx10_Kalibrierung_Y);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->getName(), QStringLiteral("Kalibrierung (y)"));
    expectCorners({pointOf(y, 0), pointOf(y, 1), pointOf(y, 0), pointOf(y, 1)},
        {MPunktXY(450, 100), MPunktXY(450, 500), MPunktXY(450, 100), MPunktXY(450, 500)});
    EXPECT_TRUE(given->AppearanceChanged());

    // Horizontal towards the first vanishing point above the plane.
    pre.FP1Valid = true;
    pre.lensFP1 = MPunktXY(400, 1300);
    // Lines through (400, 1300): x = 400 + (x0 - 400) * (1300 - y) / 1000.
    expectCorners(calculatedFrom(IEVect_vx10Command::vx10_Kalibrierung_X, MPunktXY(300, 300),
                      MPunktXY(500, 300), MCalculatedLine::horizontalGiven),
        {MPunktXY(280, 100), MPunktXY(520, 100), MPunktXY(480, 500), MPunktXY(320, 500)});

    // Vertical without a vanishing point: straight across through both end
    // points, the new width line along the lower one.
    expectCorners(calculatedFrom(IEVect_vx10Command::vx10_Kalibrierung_Y, MPunktXY(300, 400),
                      MPunktXY(300, 200), MCalculatedLine::verticalGiven),
        {MPunktXY(125, 200), MPunktXY(675, 200), MPunktXY(625, 400), MPunktXY(175, 400)});
    twAttributObjekt *x = lastWithCommand(IEVect_vx10Command::vx10_Kalibrierung_X);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->getName(), QStringLiteral("Kalibrierung (x)"));
    EXPECT_NEAR(pointOf(x, 0).x, 125, 1e-9);
    EXPECT_NEAR(pointOf(x, 1).x, 675, 1e-9);

    // Vertical towards the second vanishing point to the left.
    pre.FP2Valid = true;
    pre.lensFP2 = MPunktXY(-1000, 300);
    calculatedFrom(IEVect_vx10Command::vx10_Kalibrierung_Y, MPunktXY(400, 250), MPunktXY(400, 350),
        MCalculatedLine::verticalGiven);
    EXPECT_LT(pre.CalibrationLinep1.y, pre.CalibrationLinep4.y);
    // Each corner lies on its edge and on the line from the vanishing point
    // through its end point.
    const auto onLine = [](const MPunkt &a, const MPunkt &b, const MPunkt &p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    const MPunkt e0 = MPunktXY(400, 250), e1 = MPunktXY(400, 350);
    EXPECT_NEAR(onLine(pre.lensFP2, e0, pre.CalibrationLinep1), 0, 1e-6);
    EXPECT_NEAR(onLine(pre.lensFP2, e0, pre.CalibrationLinep2), 0, 1e-6);
    EXPECT_NEAR(onLine(pre.lensFP2, e1, pre.CalibrationLinep3), 0, 1e-6);
    EXPECT_NEAR(onLine(pre.lensFP2, e1, pre.CalibrationLinep4), 0, 1e-6);
    EXPECT_NEAR(onLine(C[0], C[3], pre.CalibrationLinep1), 0, 1e-6);
    EXPECT_NEAR(onLine(C[1], C[2], pre.CalibrationLinep2), 0, 1e-6);
    EXPECT_LT(pre.CalibrationLinep2.y, 250) << "the lines spread away from the vanishing point";
}

TEST_F(CalibrationLinesTest, CalibrationLinesAreMarkedAndReadBack)
{
    const Corners q {MPunktXY(120, 90), MPunktXY(610, 70), MPunktXY(590, 440), MPunktXY(140, 420)};
    calibration.AddCalibrationLines(q[0], q[1], q[2], q[3], 0, 1, MPunktXY(200, 150), MPunktXY(500, 150),
        MPunktXY(200, 150), MPunktXY(210, 380), 0, 0);
    const twStructure *workspace = project->CurrentWorkspace();
    // The six lines in order, with the crossing points of the help lines
    // that the project makes as they come.
    QList<twAttributObjekt *> lines;
    int crossings = 0;
    for (int i = 0; i < workspace->Count(); ++i) {
        twAttributObjekt *e = workspace->GetItem(i);
        if (e->getConstructionCommand() == IEVect_vx10Command::vx10_Programmsteuerung_Hilfslinienschnittpunkt)
            ++crossings;
        else
            lines.append(e);
    }
    EXPECT_EQ(crossings, 4);
    ASSERT_EQ(lines.size(), 6);
    const struct
    {
        MRaumElemente kind;
        IEVect_vx10Command cc;
        const char *name;
        int mapping;
        MPunkt a, b;
    } expected[] = {
        {MRaumElemente::reHLinie, IEVect_vx10Command::vx10_Kalibrierung_Helpline, "Kalib. Hilfslinie", 0,
            q[0], q[1]},
        {MRaumElemente::reHLinie, IEVect_vx10Command::vx10_Kalibrierung_Helpline, "Kalib. Hilfslinie", 0,
            q[1], q[2]},
        {MRaumElemente::reHLinie, IEVect_vx10Command::vx10_Kalibrierung_Helpline, "Kalib. Hilfslinie", 0,
            q[2], q[3]},
        {MRaumElemente::reHLinie, IEVect_vx10Command::vx10_Kalibrierung_Helpline, "Kalib. Hilfslinie", 0,
            q[3], q[0]},
        {MRaumElemente::reLinie, IEVect_vx10Command::vx10_Kalibrierung_X, "Kalib. waagerecht", 1,
            MPunktXY(200, 150), MPunktXY(500, 150)},
        {MRaumElemente::reLinie, IEVect_vx10Command::vx10_Kalibrierung_Y, "Kalib. senkrecht", 1,
            MPunktXY(200, 150), MPunktXY(210, 380)},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        twAttributObjekt *e = lines[i];
        const auto &x = expected[i];
        EXPECT_EQ(e->getRaumelementeTyp(), x.kind);
        EXPECT_EQ(e->getConstructionCommand(), x.cc);
        EXPECT_EQ(e->getName(), QString::fromUtf8(x.name));
        EXPECT_EQ(e->getKartierungNr(), x.mapping);
        EXPECT_EQ(e->getKartierung2Nr(), x.mapping);
        expectCorners({pointOf(e, 0), pointOf(e, 1), pointOf(e, 0), pointOf(e, 1)}, {x.a, x.b, x.a, x.b});
    }
    MPunkt c[4];
    ASSERT_TRUE(calibration.getCalibrationPoints(c[0], c[1], c[2], c[3]));
    expectCorners({c[0], c[1], c[2], c[3]}, {q[1], q[2], q[3], q[0]});
    EXPECT_TRUE(calibration.isCalibrated());
}

TEST_F(CalibrationLinesTest, ScaleLineAlongTheLowerEdge)
{
    const Corners C {MPunktXY(100, 100), MPunktXY(700, 120), MPunktXY(650, 520), MPunktXY(150, 500)};
    setGridCorners(C);
    calibration.AddCalibrationScaleLine();
    twAttributObjekt *line = lastWithCommand(IEVect_vx10Command::vx10_Kalibrierung_ScaleLine);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->getRaumelementeTyp(), MRaumElemente::reLinie);
    EXPECT_EQ(line->getKartierungNr(), 1);
    // Raised by |120 - 520| / 10.
    expectCorners({pointOf(line, 0), pointOf(line, 1), pointOf(line, 0), pointOf(line, 1)},
        {MPunktXY(100, 140), MPunktXY(700, 160), MPunktXY(100, 140), MPunktXY(700, 160)});
    EXPECT_TRUE(calibration.isCalibrationElementdrawn());
}

TEST_F(CalibrationLinesTest, FixedInvisiblePointsAtTheCorners)
{
    const Corners C {MPunktXY(100, 100), MPunktXY(700, 120), MPunktXY(650, 520), MPunktXY(150, 500)};
    setGridCorners(C);
    calibration.PreCalibrationInformation.preCalibrationPoints[1] = MPunktXY(400, 110); // an edge midpoint
    calibration.AddFixedCornerPoints();
    const twStructure *workspace = project->CurrentWorkspace();
    ASSERT_EQ(workspace->Count(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto *point = dynamic_cast<twPointObject *>(workspace->GetItem(i));
        ASSERT_TRUE(point);
        EXPECT_TRUE(point->isHelpLinePoint());
        EXPECT_TRUE(point->intercept());
        EXPECT_TRUE(point->fixed());
        EXPECT_FALSE(point->visible);
        EXPECT_EQ(point->ParentHelpLines, QStringLiteral("/"));
        EXPECT_EQ(point->position().x, C[std::size_t(i)].x);
        EXPECT_EQ(point->position().y, C[std::size_t(i)].y);
    }
}

TEST_F(CalibrationLinesTest, CalibrationRectangleIsMarked)
{
    class Quadrangle : public twPolygoneObject
    {
    public:
        using twPolygoneObject::twPolygoneObject;
        CommonStructs::MRaumElemente getRaumelementeTyp() const override { return MRaumElemente::reViereck; }
    };
    twElementRegistry::instance().registerKind<Quadrangle>(QString(), {MRaumElemente::reViereck});
    const Corners q {MPunktXY(100, 100), MPunktXY(700, 120), MPunktXY(650, 520), MPunktXY(150, 500)};
    calibration.AddCalibrationRectangle2(q[0], q[1], q[2], q[3], 3);
    twElementRegistry::instance().unregisterKinds({MRaumElemente::reViereck});

    const auto marked
        = project->CurrentWorkspace()->getallElemsWithTemporaryInformation(QLatin1String(kCalibrationMarker));
    ASSERT_EQ(marked.size(), 1);
    twAttributObjekt *rectangle = marked.first();
    EXPECT_EQ(rectangle->getName(), QStringLiteral("Kalibrierungsrechteck"));
    EXPECT_EQ(rectangle->temporaryInformationCount(), 1);
    EXPECT_EQ(rectangle->getKartierungNr(), 3);
    EXPECT_EQ(rectangle->getKartierung2Nr(), 3);
    expectCorners(
        {pointOf(rectangle, 0), pointOf(rectangle, 1), pointOf(rectangle, 2), pointOf(rectangle, 3)}, q);
}

TEST(CalibrationCorners, ZoomNextPointCycles)
{
    twvxCalibrationClass calibration;
    EXPECT_EQ(calibration.zoomPoint, -1);
    int seen[6];
    for (int &s : seen)
        s = calibration.ZoomNextPoint();
    EXPECT_EQ(std::vector<int>(std::begin(seen), std::end(seen)), (std::vector<int> {1, 2, 3, 4, 1, 2}));
    calibration.zoomPoint = 3;
    EXPECT_EQ(calibration.ZoomNextPoint(), 1);
    EXPECT_EQ(calibration.zoomPoint, 0);
}

TEST(CalibrationCorners, CommandNumbersAreStored)
{
    const struct
    {
        IEVect_vx10Command cc;
        int number;
    } commands[] = {{IEVect_vx10Command::vx10_Kalibrierung_Helpline, 46},
        {IEVect_vx10Command::vx10_Kalibrierung_X, 47}, {IEVect_vx10Command::vx10_Kalibrierung_Y, 48},
        {IEVect_vx10Command::vx10_Kalibrierung_XCalculated, 49},
        {IEVect_vx10Command::vx10_Kalibrierung_YCalculated, 50},
        {IEVect_vx10Command::vx10_Kalibrierung_ScaleLine, 51}, {IEVect_vx10Command::vx10_unbekannt, 61}};
    for (const auto &c : commands)
        EXPECT_EQ(int(c.cc), c.number);
    EXPECT_STREQ(kCalibrationGridMarker, "Calibration Grid");
    EXPECT_STREQ(kCalibrationRectangleMarker, "Calibration Rectangle");
    EXPECT_STREQ(kCalibrationMarker, "calibration");
}
