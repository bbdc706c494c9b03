#include "engine/elements/ArcRectangleObject.h"

#include "../model/helpers/ElementKinds.h"
#include "../model/helpers/ElementXml.h"
#include "engine/elements/ArcObject.h"
#include "engine/elements/MeasuredKinds.h"
#include "engine/elements/RectangleObject.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/model/ElementRegistry.h"
#include "engine/model/UndoRedoObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using CommonStructs::MStatus;
constexpr double kPi = std::numbers::pi;

namespace {

class ArcRect : public twArcRectangleObject
{
public:
    using twArcRectangleObject::LPoints;
    using twArcRectangleObject::twArcRectangleObject;
    MPunkt own(int i) const { return LPoints.at(std::size_t(i)).Punkt; }
};

MPunkt pointOf(const twGraphicalElement &e, int i)
{
    CommonStructs::MXPunkt p;
    e.GetPoint(i, p);
    return p.Punkt;
}

void select(twGraphicalElement &e, int i)
{
    CommonStructs::MXPunkt p;
    e.GetPoint(i, p);
    p.State = MStatus::MSTactive;
    e.SetPoint(i, p);
}

bool near(const MPunkt &a, const MPunkt &b)
{
    return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6;
}

// Opposite corners (0, 0) and (100, 200) and the arc 50 over the top side.
const twBase::PointArray Clicks = {MPunktXY(0, 0), MPunktXY(100, 200), MPunktXY(50, 250)};

class ArcRectangleTest : public ::testing::Test
{
protected:
    ElementEngine engine;
    vxZeichenObjekt_InteractionClass draw;
    ArcRect element {&draw};
};

TEST_F(ArcRectangleTest, ConstructionAndMeasures)
{
    element.Setname(QStringLiteral("Bogenfenster"));
    element.UpdateLast(Clicks);
    ASSERT_NE(element.rectanglePart(), nullptr);
    ASSERT_NE(element.arcPart(), nullptr);
    EXPECT_EQ(element.getElementCount(), 2);
    const twRectangleObject &rect = *element.rectanglePart();
    EXPECT_TRUE(near(pointOf(rect, 1), MPunktXY(100, 0)));
    EXPECT_TRUE(near(pointOf(rect, 3), MPunktXY(0, 200)));
    EXPECT_EQ(rect.Elements()[2].State, MStatus::MSTinvisible);
    EXPECT_EQ(rect.getName(), QStringLiteral("Bogenfenster"));
    EXPECT_FALSE(element.arcPart()->mitGrundLinie);
    // A0 = R0, A1 = R2, A2 = R1, A3 = the arc point.
    EXPECT_TRUE(near(element.own(0), MPunktXY(0, 0)));
    EXPECT_TRUE(near(element.own(1), MPunktXY(100, 200)));
    EXPECT_TRUE(near(element.own(2), MPunktXY(100, 0)));
    EXPECT_TRUE(near(element.own(3), MPunktXY(50, 250)));

    EXPECT_NEAR(element.GetLength(), 100, 1e-9);
    EXPECT_NEAR(element.GetSupportHeight(), 200, 1e-9);
    EXPECT_NEAR(element.GetHeight(), 250, 1e-9);
    EXPECT_NEAR(element.Bogenradius(), 50, 1e-9);
    EXPECT_NEAR(element.Bogenlaenge(), 50 * kPi, 1e-9);
    EXPECT_NEAR(element.Stuetzhoehe(), 50, 1e-9);
    EXPECT_NEAR(element.GetBaseArea(), 20000 + 1250 * kPi, 1e-6);
    EXPECT_NEAR(element.GetBaseCircumference(), 500 + 50 * kPi, 1e-9);
    double w = 0, h = 0, h2 = 0;
    EXPECT_TRUE(element.GetDimensions(w, h, h2));
    EXPECT_NEAR(h, 250, 1e-9);
    EXPECT_NEAR(h2, 200, 1e-9);
    EXPECT_TRUE(element.isInside(MPunktXY(50, 240)));
    EXPECT_TRUE(element.isInside(MPunktXY(50, 100)));
    EXPECT_FALSE(element.isInside(MPunktXY(5, 245)));
    MPunkt minp, maxp;
    element.GetConstraints(minp, maxp);
    EXPECT_NEAR(maxp.y, 250, 1e-3);

    QList<CommonStructs::MAusgabeobjekt> list;
    element.Utilize(list);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Typ, CommonStructs::MRaumElemente::reBogenRechteck);
    EXPECT_NEAR(list[0].Laenge, 250, 1e-9);
    EXPECT_NEAR(list[0].Breite, 100, 1e-9);
    CommonStructs::MRaumElemente ret;
    EXPECT_TRUE(element.ElementInfo(ret, 0, 0, 0, 0).startsWith(QStringLiteral("Typ: vxBogenrechteck\n")));
    EXPECT_EQ(ret, CommonStructs::MRaumElemente::reBogenRechteck);
}

TEST_F(ArcRectangleTest, MappingsNamesAndCommandsReachTheParts)
{
    element.UpdateLast(Clicks);
    element.setKartierungNr(7);
    element.setKartierung2Nr(9);
    element.setConstructionCommand(CommonStructs::IEVect_vx10Command::vx10_HFFensterBogenRechteck);
    element.Setname(QStringLiteral("Tor"));
    for (twAttributObjekt *part : {static_cast<twAttributObjekt *>(element.rectanglePart()),
             static_cast<twAttributObjekt *>(element.arcPart())}) {
        EXPECT_EQ(part->getKartierungNr(), 7);
        EXPECT_EQ(part->getKartierung2Nr(), 9);
        EXPECT_EQ(
            part->getConstructionCommand(), CommonStructs::IEVect_vx10Command::vx10_HFFensterBogenRechteck);
    }
    EXPECT_EQ(element.rectanglePart()->getName(), QStringLiteral("Tor"));
    EXPECT_EQ(element.getKartierungNr(), 7);
}

TEST_F(ArcRectangleTest, MovingWithOnlyArcPointsSelectedMovesTheArc)
{
    engine.action.cornerPoints = true;
    element.UpdateLast(Clicks);
    select(*element.arcPart(), 2);
    element.Move(MPunktXY(0, 10), false, MPunktNull, 0);
    EXPECT_TRUE(near(pointOf(*element.arcPart(), 2), MPunktXY(50, 260)));
    EXPECT_TRUE(near(pointOf(*element.rectanglePart(), 2), MPunktXY(100, 200)));

    // Nothing selected: both parts move.
    ArcRect other(&draw);
    other.UpdateLast(Clicks);
    other.Move(MPunktXY(5, 0), true, MPunktNull, 0);
    EXPECT_TRUE(near(pointOf(*other.arcPart(), 2), MPunktXY(55, 250)));
    EXPECT_TRUE(near(pointOf(*other.rectanglePart(), 0), MPunktXY(5, 0)));
    EXPECT_TRUE(near(other.own(0), MPunktXY(5, 0)));
}

TEST_F(ArcRectangleTest, TransformationsGiveTheUndoRecordingBackAsItWas)
{
    element.UpdateLast(Clicks);
    bool &recording = engine.project.ProjectUndoRedoVars.globalUndoRedoAllowed;
    for (bool before : {false, true}) {
        recording = before;
        element.Move(MPunktXY(1, 0), true, MPunktNull, 0);
        EXPECT_EQ(recording, before);
        element.Rotate(MPunktNull, 0.1, true);
        EXPECT_EQ(recording, before);
        element.Scale(MPunktNull, 1.1, true);
        EXPECT_EQ(recording, before);
        element.Mirror(MPunktNull, MPunktXY(0, 1), true);
        EXPECT_EQ(recording, before);
    }
}

TEST_F(ArcRectangleTest, ReplayRestoresTheSelectionOfThePartsPoints)
{
    engine.action.cornerPoints = true;
    element.UpdateLast(Clicks);
    MHistoryPaket package;
    package.Operation = CommonStructs::vxAktion::actMove;
    package.Parameter = {MPunktXY(0, 10), false, 4.0};
    for (int i = 0; i < 4; ++i)
        package.Parameter.push_back(CommonStructs::MXPunkt {});
    package.Parameter.push_back(3.0);
    for (int i = 0; i < 3; ++i) {
        CommonStructs::MXPunkt p;
        p.State = i == 2 ? MStatus::MSTactive : MStatus::MSTnone;
        package.Parameter.push_back(p);
    }
    element.DoOperation(package, false);
    EXPECT_TRUE(near(pointOf(*element.arcPart(), 2), MPunktXY(50, 260)));
    EXPECT_TRUE(near(pointOf(*element.rectanglePart(), 0), MPunktXY(0, 0)));
}

TEST_F(ArcRectangleTest, RecordedMoveKeepsThePartsPointsAndReplaysBackwards)
{
    twUndoRedoObject undo;
    engine.project.ProjectUndoRedoVars.History.LInitialized = true;
    engine.project.setCurrentUndoRedo(&undo);
    element.UpdateLast(Clicks);
    element.Move(MPunktXY(0, 10), true, MPunktNull, 0);
    const MHistoryPaket *package = element.lastHistoryPakt();
    ASSERT_NE(package, nullptr);
    ASSERT_EQ(package->Parameter.size(), 2u + 1 + 4 + 1 + 3);
    EXPECT_EQ(std::get<double>(package->Parameter[2]), 4.0);
    EXPECT_EQ(std::get<double>(package->Parameter[7]), 3.0);
    EXPECT_EQ(package->InversParameter.size(), package->Parameter.size());

    element.DoOperation(*package, true);
    EXPECT_TRUE(near(pointOf(*element.arcPart(), 2), MPunktXY(50, 250)));
    EXPECT_TRUE(near(pointOf(*element.rectanglePart(), 2), MPunktXY(100, 200)));
    EXPECT_TRUE(near(element.own(0), MPunktXY(0, 0)));
    engine.project.setCurrentUndoRedo(nullptr);
}

TEST_F(ArcRectangleTest, OutlineOfATurnedArcRectangleHasNoPointsAtTheOrigin)
{
    for (double angle : {0.0, 0.7, kPi / 2}) {
        ArcRect e(&draw);
        twBase::PointArray clicks = Clicks;
        // A figure away from the origin, turned as a whole.
        for (MPunkt &p : clicks)
            p = MPunktXY(p.x + 300, p.y + 300);
        e.UpdateLast(clicks);
        e.Rotate(MPunktXY(300, 300), angle, true);
        const twBase::PointArray outline = e.getPoints();
        ASSERT_EQ(outline.size(), 20u) << angle;
        EXPECT_TRUE(near(outline.front(), outline.back())) << angle;
        const MPunkt r0 = pointOf(*e.rectanglePart(), 0);
        const MPunkt r1 = pointOf(*e.rectanglePart(), 1);
        EXPECT_TRUE(near(outline.front(), r0) || near(outline.front(), r1)) << angle;
        EXPECT_TRUE(near(outline[outline.size() - 2], r0) || near(outline[outline.size() - 2], r1)) << angle;
        EXPECT_FALSE(near(outline.front(), outline[outline.size() - 2])) << angle;
        for (const MPunkt &p : outline)
            EXPECT_GT(std::hypot(p.x, p.y), 100) << angle;
    }
}

TEST_F(ArcRectangleTest, StoredFormAndTheOldTwoCornerForm)
{
    RegisterMeasuredKinds();
    element.setKartierungNr(4);
    element.UpdateLast(Clicks);
    const QString saved = SavedElement(element, QStringLiteral("arcrectangle"));
    EXPECT_TRUE(saved.contains(QStringLiteral("p1=\"0;0;0;0"))
        && saved.contains(QStringLiteral("p2=\"100;200;0;0"))
        && saved.contains(QStringLiteral("p3=\"100;0;0;0"))
        && saved.contains(QStringLiteral("p4=\"50;250;0;0")))
        << saved.toStdString();

    auto created = twElementRegistry::instance().createAttributed(QStringLiteral("arcrectangle"), &draw);
    auto *loaded = dynamic_cast<twArcRectangleObject *>(created.get());
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(LoadElement(*loaded, saved, QStringLiteral("arcrectangle")));
    ASSERT_NE(loaded->arcPart(), nullptr);
    EXPECT_FALSE(loaded->whileLoading);
    EXPECT_NEAR(loaded->GetHeight(), 250, 1e-9);
    EXPECT_NEAR(loaded->GetBaseArea(), element.GetBaseArea(), 1e-6);
    EXPECT_EQ(loaded->arcPart()->getKartierungNr(), 4);

    // Version 2.0 kept two opposite corners and the arc point.
    CreateLoadSaveClass()->LoadVersion = QStringLiteral("2.0");
    ArcRect old(&draw);
    ASSERT_TRUE(LoadElement(old,
        QStringLiteral("<arcrectangle p1=\"0;0;0;0\" p2=\"100;200;0;0\" p3=\"7;7;0;0\" p4=\"50;250;0;0\"/>"),
        QStringLiteral("arcrectangle")));
    FreeLoadSaveClass();
    ASSERT_NE(old.rectanglePart(), nullptr);
    EXPECT_TRUE(near(pointOf(*old.rectanglePart(), 1), MPunktXY(100, 0)));
    EXPECT_TRUE(near(old.own(2), MPunktXY(100, 0)));
    EXPECT_NEAR(old.GetHeight(), 250, 1e-9);

    ArcRect missing(&draw);
    EXPECT_FALSE(LoadElement(
        missing, QStringLiteral("<arcrectangle p1=\"0;0;0;0\"/>"), QStringLiteral("arcrectangle")));
    EXPECT_EQ(missing.arcPart(), nullptr);
    EXPECT_TRUE(missing.getPoints().empty());
}

// Through a stretch of 2 cm per pixel and back: the parts and the own
// points, which are what is stored, go together.
TEST_F(ArcRectangleTest, PartsAndStoredPointsFollowTheStretch)
{
    RegisterMeasuredKinds();
    element.UpdateLast(Clicks);
    engine.project.ZoomObj()->ApplyStretch(MPunktXY(0, 0), MPunktXY(500, 0), MPunktXY(500, 500),
        MPunktXY(0, 500), 1000, 1000, QString(), MCalibrationMethod::CalibrationMethodByGrid,
        MCalibrationByValue::calBy2Values);
    element.RecalcStretch();
    EXPECT_NEAR(element.GetLength(), 200, 1e-6);
    EXPECT_NEAR(element.GetHeight(), 500, 1e-6);
    EXPECT_TRUE(near(element.own(3), MPunktXY(100, 500)));

    auto created = twElementRegistry::instance().createAttributed(QStringLiteral("arcrectangle"), &draw);
    auto *loaded = dynamic_cast<twArcRectangleObject *>(created.get());
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(LoadElement(*loaded, SavedElement(element, QStringLiteral("arcrectangle")),
        QStringLiteral("arcrectangle")));
    EXPECT_NEAR(loaded->GetHeight(), 500, 1e-6) << "stored as measured";

    element.UncalcStretch();
    EXPECT_NEAR(element.GetLength(), 100, 1e-6);
    EXPECT_TRUE(near(element.own(1), MPunktXY(100, 200)));
    EXPECT_TRUE(near(pointOf(*element.arcPart(), 2), MPunktXY(50, 250)));
}

TEST_F(ArcRectangleTest, CopiesOwnTheirParts)
{
    element.UpdateLast(Clicks);
    auto copy = element.Duplicate();
    auto *other = dynamic_cast<twArcRectangleObject *>(copy.get());
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other->arcPart(), nullptr);
    EXPECT_NE(other->arcPart(), element.arcPart());
    EXPECT_EQ(other->arcPart()->Owner(), other);
    EXPECT_NEAR(other->GetBaseArea(), element.GetBaseArea(), 1e-6);
    EXPECT_EQ(other->Elements().size(), element.Elements().size());
    EXPECT_EQ(other->Elements().back().Typ, CommonStructs::MElementTyp::elemText);
}

} // namespace

#include "../view/helpers/DrawFixture.h"

namespace {

TEST(ArcRectangleShot, ArchedWindow)
{
    DrawFixture f;
    twArcRectangleObject window(&f.facade);
    window.UpdateLast({MPunktXY(350, 100), MPunktXY(650, 450), MPunktXY(500, 600)});
    window.UpdateDrawObject(true);
    const QImage shot = f.surface.renderView();
    // The top of the arc (world y 600, picture row 199) and a side.
    bool top = false;
    for (int y = 192; y <= 206; ++y)
        top = top || shot.pixelColor(500, y).lightness() < 200;
    EXPECT_TRUE(top);
    EXPECT_LT(shot.pixelColor(350, 500).lightness(), 200);
    EXPECT_TRUE(SaveTestShot(f.surface, QStringLiteral("arched_window")));
}

} // namespace
