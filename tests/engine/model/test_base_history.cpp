#include "engine/model/Base.h"

#include "engine/model/UndoRedoObject.h"
#include "engine/view/ProjectManagement.h"
#include "support/QtTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using CommonStructs::MStatus;
using CommonStructs::MStatusInfo;
using CommonStructs::vxAktion;

namespace {

// An element kind that logs the transformations it receives.
class Logged : public twBase
{
public:
    void setzeStatus(const MStatusInfo &NewState) override { SetState(NewState); }
    void Move(const MPunkt &Vector, bool All, const MPunkt &p, int key) override
    {
        log.push_back(QStringLiteral("move %1 %2 %3").arg(Vector.x).arg(Vector.y).arg(All));
        twBase::Move(Vector, All, p, key);
    }
    void Rotate(const MPunkt &Base, double Angle, bool All) override
    {
        log.push_back(QStringLiteral("rotate %1 %2 %3").arg(Base.x).arg(Angle).arg(All));
        twBase::Rotate(Base, Angle, All);
    }
    void Scale(const MPunkt &Base, double Factor, bool All) override
    {
        log.push_back(QStringLiteral("scale %1 %2 %3").arg(Base.x).arg(Factor).arg(All));
        twBase::Scale(Base, Factor, All);
    }
    void Mirror(const MPunkt &MirrP1, const MPunkt &MirrP2, bool All) override
    {
        log.push_back(QStringLiteral("mirror %1 %2 %3").arg(MirrP1.x).arg(MirrP2.x).arg(All));
        twBase::Mirror(MirrP1, MirrP2, All);
    }
    QStringList log;
};

// A running project with an initialised history store and a current undo
// history.
class HistoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project = CreateProjectManagement();
        project->ProjectUndoRedoVars.History.LInitialized = true;
        project->ProjectUndoRedoVars.History.LAktStep = 7;
        undo = std::make_unique<twUndoRedoObject>();
        project->setCurrentUndoRedo(undo.get());
    }
    void TearDown() override { FreeProjectManagement(); }
    twHistoryObject &history() { return project->ProjectUndoRedoVars.History; }

    twProjectManagementClass *project = nullptr;
    std::unique_ptr<twUndoRedoObject> undo;
};

const MPunkt kV = MPunktXYZ(3, -4, 1);
const MPunkt kB = MPunktXY(10, 20);

} // namespace

TEST_F(HistoryTest, EachTransformationRecordsItsPackage)
{
    struct Case
    {
        const char *what;
        std::function<void(twBase &)> act;
        vxAktion operation;
        std::vector<MHistoryParameter> parameter, inverse;
        bool onUndoHistory;
    } cases[] = {
        {"move", [](twBase &e) { e.Move(kV, true, MPunktNull, 0); }, vxAktion::actMove, {kV, true},
            {MPunktScale(kV, -1), true}, true},
        {"rotate", [](twBase &e) { e.Rotate(kB, 0.5, false); }, vxAktion::actRotate, {kB, 0.5, false},
            {kB, -0.5, false}, true},
        {"scale", [](twBase &e) { e.Scale(kB, 4, true); }, vxAktion::actScale, {kB, 4.0, true},
            {kB, 0.25, true}, false},
        {"mirror", [](twBase &e) { e.Mirror(kB, kV, true); }, vxAktion::actMirror, {kB, kV, true},
            {kB, kV, true}, true},
        {"flipx", [](twBase &e) { e.flipx(640, true); }, vxAktion::actFlipx, {640.0, true}, {-640.0, true},
            true},
        {"flipy", [](twBase &e) { e.flipy(480, false); }, vxAktion::actFlipy, {480.0, false}, {-480.0, false},
            true},
    };
    int expectedUndo = 0;
    for (const Case &c : cases) {
        Logged element;
        const int before = history().Count();
        const int step = history().LAktStep;
        c.act(element);
        ASSERT_EQ(history().Count(), before + 1) << c.what;
        // The package carries the step it was recorded in; the store steps on.
        EXPECT_EQ(history().LAktStep, step + 1) << c.what;
        MHistoryPaket *package = history().Item(before);
        EXPECT_EQ(element.lastHistoryPakt(), package) << c.what;
        EXPECT_EQ(package->Operation, c.operation) << c.what;
        EXPECT_EQ(package->InversOperation, c.operation) << c.what;
        EXPECT_EQ(package->SchrittID, step);
        EXPECT_EQ(package->ObjectGUID, element.GUID());
        EXPECT_EQ(package->NumberOfNextRecords, 0);
        ASSERT_EQ(package->Parameter.size(), c.parameter.size()) << c.what;
        ASSERT_EQ(package->InversParameter.size(), c.inverse.size()) << c.what;
        for (std::size_t i = 0; i < c.parameter.size(); ++i) {
            EXPECT_EQ(package->Parameter[i].index(), c.parameter[i].index()) << c.what << i;
            EXPECT_EQ(package->InversParameter[i].index(), c.inverse[i].index()) << c.what << i;
        }
        if (const double *d = std::get_if<double>(&package->InversParameter[1])) {
            EXPECT_EQ(*d, std::get<double>(c.inverse[1])) << c.what;
        }
        if (const MPunkt *p = std::get_if<MPunkt>(&package->InversParameter[0])) {
            EXPECT_TRUE(MPunktEquals(*p, std::get<MPunkt>(c.inverse[0]))) << c.what;
        }
        expectedUndo += int(c.onUndoHistory);
        EXPECT_EQ(undo->getUndoCount(), expectedUndo) << c.what;
    }
}

TEST_F(HistoryTest, NothingIsRecordedWhenRecordingIsOff)
{
    Logged element;
    element.setReportToHistory(false);
    element.Move(kV, true, MPunktNull, 0);
    element.Rotate(kB, 1, true);
    element.Scale(kB, 2, true);
    element.Mirror(kB, kV, true);
    element.flipx(1, true);
    element.flipy(1, true);
    EXPECT_EQ(history().Count(), 0);
    EXPECT_EQ(element.lastHistoryPakt(), nullptr);

    element.setReportToHistory(true);
    element.Scale(kB, 0, true); // no inverse: refused
    EXPECT_EQ(history().Count(), 0);

    history().LInitialized = false;
    element.Move(kV, true, MPunktNull, 0);
    EXPECT_EQ(history().Count(), 0);

    // The undo history records only while the project allows it; the store
    // keeps the step either way.
    history().LInitialized = true;
    project->ProjectUndoRedoVars.globalUndoRedoAllowed = false;
    element.Move(kV, true, MPunktNull, 0);
    EXPECT_EQ(history().Count(), 1);
    EXPECT_EQ(undo->getUndoCount(), 0);
}

TEST_F(HistoryTest, ReplayTakesTheInverseAndRecordsNothing)
{
    Logged element;
    element.Move(kV, true, MPunktNull, 0);
    element.Rotate(kB, 0.5, false);
    element.Scale(kB, 4, true);
    element.Mirror(kB, kV, true);
    ASSERT_EQ(history().Count(), 4);
    element.log.clear();
    for (int i = 0; i < 4; ++i)
        element.DoOperation(*history().Item(i), true);
    element.DoOperation(*history().Item(0), false);
    EXPECT_EQ(element.log,
        (QStringList {QStringLiteral("move -3 4 1"), QStringLiteral("rotate 10 -0.5 0"),
            QStringLiteral("scale 10 0.25 1"), QStringLiteral("mirror 10 3 1"),
            QStringLiteral("move 3 -4 1")}));
    EXPECT_EQ(history().Count(), 4);
    EXPECT_TRUE(element.ReportToHistory());

    MHistoryPaket select;
    select.Operation = vxAktion::actSelect;
    MStatusInfo state;
    state.Status = MStatus::MSTactive;
    select.Parameter = {state};
    element.DoOperation(select, false);
    EXPECT_EQ(element.State().Status, MStatus::MSTactive);
}

TEST_F(HistoryTest, CopiesStartWithoutAPackage)
{
    Logged element;
    element.Move(kV, true, MPunktNull, 0);
    ASSERT_NE(element.lastHistoryPakt(), nullptr);
    Logged copy;
    copy.Assign(&element);
    EXPECT_EQ(copy.lastHistoryPakt(), nullptr);
}

TEST(HistoryPackages, FreeingAndDescriptions)
{
    struct Case
    {
        vxAktion operation;
        bool freedByBase;
        const char *text;
    } cases[] = {
        {vxAktion::actSelect, true, "unbekannter Befehl"},
        {vxAktion::actRotate, true, "Drehen um Winkel"},
        {vxAktion::actScale, true, "Skalieren um Faktor"},
        {vxAktion::actMove, true, "Verschieben um Vektor"},
        {vxAktion::actMirror, true, "Spiegeln an Achse"},
        {vxAktion::actFlipx, true, "unbekannter Befehl"},
        {vxAktion::actFlipy, true, "unbekannter Befehl"},
        {vxAktion::actAdd, false, "unbekannter Befehl"},
        {vxAktion::actChangeGeometry, false, "unbekannter Befehl"},
    };
    for (const Case &c : cases) {
        MHistoryPaket package;
        package.Operation = c.operation;
        package.ObjectName = QStringLiteral("Wand 3");
        package.Parameter = {1.0};
        EXPECT_EQ(twBase::HistoryPackageDescription(package, false),
            QString::fromUtf8(c.text) + QStringLiteral(" - Wand 3"));
        EXPECT_EQ(twBase::FreePackage(package), c.freedByBase) << int(c.operation);
        EXPECT_EQ(package.Parameter.empty(), c.freedByBase);
    }
}

TEST(HistoryPackages, WithoutAProjectNothingIsRecorded)
{
    Logged element;
    element.Move(kV, true, MPunktNull, 0);
    EXPECT_EQ(element.lastHistoryPakt(), nullptr);
}

TEST(UndoRing, KeepsTheNewestFifteenSteps)
{
    twSnake snake(15);
    std::vector<MHistoryPaket> packages(16);
    for (auto &p : packages)
        snake.Add(&p);
    EXPECT_EQ(snake.getUndoHPs().size(), 15u);
    EXPECT_EQ(snake.getActUndoHP(), &packages[15]);
    EXPECT_TRUE(snake.UndoEnabled());
    EXPECT_FALSE(snake.RedoEnabled());
    snake.clearUndoList();
    EXPECT_FALSE(snake.UndoEnabled());
    EXPECT_EQ(snake.getActUndoHP(), nullptr);
}
