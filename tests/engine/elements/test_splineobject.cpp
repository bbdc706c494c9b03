#include "engine/elements/SplineObject.h"

#include "../model/helpers/ElementKinds.h"
#include "../model/helpers/ElementXml.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/elements/MeasuredKinds.h"
#include "engine/model/ElementRegistry.h"
#include "helpers/Golden.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using CommonStructs::MElementTyp;
using CommonStructs::MStatus;

namespace {

class Spline : public twSplineObject
{
public:
    using twSplineObject::Elems;
    using twSplineObject::LPoints;
    using twSplineObject::twSplineObject;

    int count(MElementTyp typ) const
    {
        return int(
            std::count_if(Elems.begin(), Elems.end(), [typ](const MXElement &e) { return e.Typ == typ; }));
    }
    void selectSupportPoint(int i)
    {
        const_cast<MXPunkt &>(supportPoints()[std::size_t(i)]).State = MStatus::MSTactive;
    }
};

const MPunkt A = MPunktXY(0, 0);
const MPunkt B = MPunktXY(100, 0);
const MPunkt C = MPunktXY(100, 100);
const MPunkt D = MPunktXY(0, 100);

void expectPoint(const MPunkt &p, const MPunkt &q, const std::string &what = "")
{
    EXPECT_NEAR(p.x, q.x, 1e-9) << what;
    EXPECT_NEAR(p.y, q.y, 1e-9) << what;
}

class SplineTest : public ::testing::Test
{
protected:
    ElementEngine engine;
    vxZeichenObjekt_InteractionClass draw;
    Spline spline {&draw};
};

TEST_F(SplineTest, TwoSupportPointsAreTheCurve)
{
    spline.UpdateLast({A, B});
    ASSERT_EQ(spline.PointCount(), 2);
    EXPECT_EQ(spline.curveCounter(), 2);
    EXPECT_EQ(spline.stuetzpunktcount(), 2);
    EXPECT_FALSE(spline.Closed());
    EXPECT_FALSE(spline.IsAreaElement());
    EXPECT_DOUBLE_EQ(spline.GetBaseCircumference(), 100);
    EXPECT_EQ(spline.GetBaseArea(), 0);
    EXPECT_EQ(spline.count(MElementTyp::elemLinie), 1);
    EXPECT_EQ(spline.count(MElementTyp::elemFlaeche), 0);
    EXPECT_TRUE(spline.getLaenge2ExcelEnabled());
    EXPECT_FALSE(spline.getGrundflaeche2ExcelEnabled());
    CommonStructs::MParams params;
    CommonStructs::MFlParams fill;
    CommonStructs::MSteuerParam control;
    MLinienStatus status = MLinienStatus::mlsInaktiv;
    spline.GetDrawParams(params, fill, control, status);
    EXPECT_EQ(fill.Stil, Qt::NoBrush);
    EXPECT_EQ(params.Typ, CommonStructs::MRaumElemente::reSpline);

    // Without support points a spline counts as closed.
    Spline empty(&draw);
    EXPECT_TRUE(empty.Closed());
}

TEST_F(SplineTest, ClosedCurveThroughABCA)
{
    engine.settings.LDisplaySettings.SplineAdens = 4;
    spline.UpdateLast({A, B, C, A});
    EXPECT_TRUE(spline.Closed());
    EXPECT_TRUE(spline.IsAreaElement());
    // Three spans of five points each.
    const twSplineObject::PointArray curve = spline.getPoints();
    ASSERT_EQ(curve.size(), 15u);
    EXPECT_EQ(spline.curveCounter(), 15);
    EXPECT_EQ(spline.PointCount(), 15);
    expectPoint(curve.front(), A, "start");
    expectPoint(curve[4], B, "B");
    expectPoint(curve[9], C, "C");
    expectPoint(curve.back(), A, "back on A");
    double sum = 0;
    double length = 0;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        sum += (curve[i - 1].y + curve[i].y) / 2 * (curve[i].x - curve[i - 1].x);
        length += std::hypot(curve[i].x - curve[i - 1].x, curve[i].y - curve[i - 1].y);
    }
    EXPECT_NEAR(spline.GetBaseArea(), std::abs(sum), 1e-9);
    EXPECT_GT(spline.GetBaseArea(), 5000);
    EXPECT_NEAR(spline.GetBaseCircumference(), length, 1e-9);
    EXPECT_EQ(spline.count(MElementTyp::elemLinie), 14);
    ASSERT_EQ(spline.count(MElementTyp::elemFlaeche), 1);
    EXPECT_EQ(spline.Elems[15].Typ, MElementTyp::elemFlaeche);
    EXPECT_TRUE(spline.isInside(MPunktXY(70, 30)));
    EXPECT_FALSE(spline.isInside(MPunktXY(-50, 50)));

    CommonStructs::MRaumElemente ret = CommonStructs::MRaumElemente::reNone;
    const QString info = spline.ElementInfo(ret, 0, 0, 0, 0);
    EXPECT_EQ(ret, CommonStructs::MRaumElemente::reSpline);
    EXPECT_TRUE(info.startsWith(QStringLiteral("Typ: Spline (geschlossen)\nUmfang: "))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Punkte: 3\nSegmente: 4\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("x3;y3: 100.0;100.0 cm\nx4;y4: 0.0;0.0 cm\n")))
        << info.toStdString();
    EXPECT_FALSE(info.contains(QStringLiteral("x5;y5"))) << info.toStdString();
}

TEST_F(SplineTest, StoresOnlyTheSupportPointsAndRebuildsTheCurve)
{
    spline.SetGUID(QUuid(QStringLiteral("{0A6A9D36-0F65-4E8C-9D4C-1D2C1B0E7F11}")));
    spline.UpdateLast({A, B, C, D});
    const int curveLength = spline.PointCount();
    ASSERT_GT(curveLength, 4);
    const QString saved = SavedElement(spline, QStringLiteral("element"));
    EXPECT_EQ(saved.trimmed(), golden("spline.xml")) << saved.toStdString();
    // Saving leaves the curve in place.
    EXPECT_EQ(spline.PointCount(), curveLength);

    RegisterMeasuredKinds();
    std::unique_ptr<twBase> made = twElementRegistry::instance().create("spline", &draw);
    auto *loaded = dynamic_cast<twSplineObject *>(made.get());
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(LoadElement(*loaded, saved, QStringLiteral("element")));
    EXPECT_EQ(loaded->stuetzpunktcount(), 4);
    EXPECT_EQ(loaded->PointCount(), curveLength);
    const twSplineObject::PointArray a = spline.getPoints();
    const twSplineObject::PointArray b = loaded->getPoints();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        expectPoint(b[i], a[i], "curve point " + std::to_string(i));
    EXPECT_EQ(SavedElement(*loaded, QStringLiteral("element")).trimmed(), saved.trimmed());
    // No name label comes with a loaded spline.
    for (const MXElement &e : loaded->Elements())
        EXPECT_NE(e.Typ, MElementTyp::elemText);
}

TEST_F(SplineTest, TransformationsMoveEachSupportPointOnce)
{
    constexpr double quarter = std::numbers::pi / 2;
    struct Case
    {
        const char *name;
        int selected; // -1: none
        bool all;
        bool fixed;
        std::function<void(twSplineObject &)> apply;
        std::vector<MPunkt> expected;
    };
    const MPunkt v = MPunktXY(10, 5);
    const Case cases[] = {
        {"rotate all with B selected", 1, true, false,
            [](twSplineObject &s) { s.Rotate(MPunktNull, quarter, true); },
            {MPunktXY(0, 0), MPunktXY(0, 100), MPunktXY(-100, 100)}},
        {"move B alone", 1, false, false, [&](twSplineObject &s) { s.Move(v, false, MPunktNull, 0); },
            {A, MPunktXY(110, 5), C}},
        {"move with nothing selected moves all", -1, false, false,
            [&](twSplineObject &s) { s.Move(v, false, MPunktNull, 0); },
            {MPunktXY(10, 5), MPunktXY(110, 5), MPunktXY(110, 105)}},
        {"flip x of all", -1, true, false, [](twSplineObject &s) { s.flipx(200, true); },
            {MPunktXY(200, 0), MPunktXY(100, 0), MPunktXY(100, 100)}},
        {"scale C alone", 2, false, false, [](twSplineObject &s) { s.Scale(MPunktNull, 2, false); },
            {A, B, MPunktXY(200, 200)}},
        {"a fixed spline ignores everything", 1, true, true,
            [&](twSplineObject &s) {
                s.Move(v, true, MPunktNull, 0);
                s.Rotate(MPunktNull, quarter, true);
                s.Mirror(MPunktNull, MPunktXY(0, 1), true);
                s.flipy(50, true);
            },
            {A, B, C}},
    };
    for (const Case &c : cases) {
        Spline s(&draw);
        s.UpdateLast({A, B, C});
        if (c.selected >= 0)
            s.selectSupportPoint(c.selected);
        s.setFixed(c.fixed);
        c.apply(s);
        ASSERT_EQ(s.stuetzpunktcount(), 3) << c.name;
        for (int i = 0; i < 3; ++i)
            expectPoint(s.supportPoints()[std::size_t(i)].Punkt, c.expected[std::size_t(i)],
                std::string(c.name) + " support " + std::to_string(i));
        // The curve follows the support points.
        Spline fresh(&draw);
        fresh.UpdateLast(c.expected);
        const twSplineObject::PointArray want = fresh.getPoints();
        const twSplineObject::PointArray got = s.getPoints();
        ASSERT_EQ(got.size(), want.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            expectPoint(got[i], want[i], std::string(c.name) + " curve " + std::to_string(i));
            expectPoint(
                s.LPoints[i].Punkt, want[i], std::string(c.name) + " element point " + std::to_string(i));
        }
    }
}

TEST_F(SplineTest, SupportPointHandlesFollowSelectionAndGoWhenHidden)
{
    engine.action.cornerPoints = true;
    spline.UpdateLast({A, B, C, D});
    // A corner click picks the support point, not a curve point.
    CommonStructs::MStatusInfo click;
    click.ElementTyp = MElementTyp::elemLinie;
    click.Status = MStatus::MSTactive;
    click.FPunkt = C;
    spline.SetState(click);
    EXPECT_EQ(spline.State().ElementTyp, MElementTyp::elemPunkt);
    EXPECT_EQ(spline.supportPoints()[2].State, MStatus::MSTactive);
    EXPECT_EQ(spline.supportPoints()[1].State, MStatus::MSTnone);

    spline.UpdateDrawObject(false);
    ASSERT_EQ(spline.supportPointHandles().size(), 4u);
    for (int handle : spline.supportPointHandles())
        EXPECT_NE(handle, -1);

    // Invisible and disabled splines take their handles away as well.
    for (MStatus hidden : {MStatus::MSTinvisible, MStatus::MSTdisabled, MStatus::MSTnone}) {
        spline.SetState(click);
        spline.UpdateDrawObject(false);
        ASSERT_NE(spline.supportPointHandles()[0], -1);
        CommonStructs::MStatusInfo state;
        state.Status = hidden;
        spline.SetState(state);
        spline.UpdateDrawObject(false);
        for (int handle : spline.supportPointHandles())
            EXPECT_EQ(handle, -1) << int(hidden);
    }
}

} // namespace

// Through a stretch of 2 cm per pixel and back: support points and curve
// go together, and nothing is mirrored on the way back.
TEST_F(SplineTest, SupportPointsAndCurveFollowTheStretch)
{
    spline.UpdateLast({A, B, C, D, A});
    const twBase::PointArray curve = spline.getPoints();
    const double area = spline.GetBaseArea();
    engine.project.ZoomObj()->ApplyStretch(MPunktXY(0, 0), MPunktXY(500, 0), MPunktXY(500, 500),
        MPunktXY(0, 500), 1000, 1000, QString(), MCalibrationMethod::CalibrationMethodByGrid,
        MCalibrationByValue::calBy2Values);

    spline.RecalcStretch();
    expectPoint(spline.supportPoints()[2].Punkt, MPunktXY(200, 200), "support point");
    const twBase::PointArray stretched = spline.getPoints();
    ASSERT_EQ(stretched.size(), curve.size());
    for (std::size_t i = 0; i < curve.size(); ++i) {
        expectPoint(stretched[i], MPunktScale(curve[i], 2), "curve point");
        expectPoint(spline.LPoints[i].Punkt, stretched[i], "element point");
    }
    EXPECT_NEAR(spline.GetBaseArea(), 4 * area, 1e-6 * area);

    spline.UncalcStretch();
    expectPoint(spline.supportPoints()[1].Punkt, B, "support point back");
    expectPoint(spline.getPoints()[1], curve[1], "curve point back");
    spline.RecalcStretch();
    spline.uncalcStretchWithoutFlipping();
    expectPoint(spline.supportPoints()[3].Punkt, D, "support point back");
}
