#include "engine/model/UndoRedoObject.h"

#include "engine/control/actions/ActionClass.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/model/Base.h"
#include "engine/view/ProjectManagement.h"
#include "support/QtTestSupport.h"

#include <gtest/gtest.h>

using CommonStructs::MStatusInfo;

namespace {

QStringList g_events;

// An element that logs the moves it receives and whether an undo or redo
// was running then.
class Piece : public twBase
{
public:
    void setzeStatus(const MStatusInfo &NewState) override { SetState(NewState); }
    void Move(const MPunkt &Vector, bool All, const MPunkt &p, int key) override
    {
        const bool replaying = getProjectManagement()->ProjectUndoRedoVars.whileUndoRedo;
        g_events.append(QStringLiteral("move %1%2").arg(Vector.x).arg(replaying ? " replayed" : ""));
        twBase::Move(Vector, All, p, key);
    }
};

// The root container as far as undo needs it: elements found by GUID.
class Workspace : public twBase
{
public:
    void setzeStatus(const MStatusInfo &NewState) override { SetState(NewState); }
    twBase *GetItemByGUID(const QUuid &TheGUID) override
    {
        for (auto &item : items) {
            if (item->GUID() == TheGUID)
                return item.get();
        }
        return nullptr;
    }
    std::vector<std::unique_ptr<Piece>> items;
};

class LoggingFrontEnd : public twFrontEndClass
{
public:
    void Controller_Undo(bool enabled, const QString &caption) override
    {
        undoCaption = caption;
        undoEnabled = enabled;
    }
    void Controller_Redo(bool enabled, const QString &caption) override
    {
        redoCaption = caption;
        redoEnabled = enabled;
    }
    QString undoCaption, redoCaption;
    bool undoEnabled = false, redoEnabled = false;
};

class LoggingActions : public twActionClass
{
public:
    bool HasOcclusions() override { return true; }
    void Undoed(twBase *, bool occlusions) override
    {
        g_events.append(QStringLiteral("undoed %1").arg(occlusions));
    }
    void Redoed(twBase *, bool occlusions) override
    {
        g_events.append(QStringLiteral("redoed %1").arg(occlusions));
    }
};

class UndoRedoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_events.clear();
        project = CreateProjectManagement();
        project->ProjectUndoRedoVars.History.LInitialized = true;
        auto root = std::make_unique<Workspace>();
        workspace = root.get();
        project->ProjectProjectVars.LWorkspace = std::move(root);
        frontEnd = static_cast<LoggingFrontEnd *>(InstallFrontEnd(std::make_unique<LoggingFrontEnd>()));
        InstallActionClass(std::make_unique<LoggingActions>());
        undo = std::make_unique<twUndoRedoObject>();
        project->setCurrentUndoRedo(undo.get());
    }
    void TearDown() override
    {
        undo.reset();
        FreeActionClass();
        FreeFrontEnd();
        FreeProjectManagement();
    }
    Piece &newPiece()
    {
        workspace->items.push_back(std::make_unique<Piece>());
        return *workspace->items.back();
    }
    // n recorded moves by 1, 2, ... n in x.
    void moves(Piece &piece, int n)
    {
        for (int i = 1; i <= n; ++i)
            piece.Move(MPunktXY(i, 0), true, MPunktNull, 0);
        g_events.clear();
    }

    twProjectManagementClass *project = nullptr;
    Workspace *workspace = nullptr;
    LoggingFrontEnd *frontEnd = nullptr;
    std::unique_ptr<twUndoRedoObject> undo;
};

} // namespace

TEST_F(UndoRedoTest, UndoAndRedoReplayTheStep)
{
    Piece &piece = newPiece();
    moves(piece, 1);
    EXPECT_EQ(frontEnd->undoCaption, QStringLiteral("Rückgängig (Verschieben um Vektor - )"));
    EXPECT_TRUE(frontEnd->undoEnabled);
    EXPECT_EQ(frontEnd->redoCaption, QStringLiteral("Wiederherstellen (keine Aktion)"));
    EXPECT_FALSE(frontEnd->redoEnabled);

    EXPECT_TRUE(undo->Undo());
    EXPECT_EQ(g_events, (QStringList {QStringLiteral("move -1 replayed"), QStringLiteral("undoed 1")}));
    EXPECT_FALSE(project->ProjectUndoRedoVars.whileUndoRedo);
    EXPECT_EQ(frontEnd->undoCaption, QStringLiteral("Rückgängig (keine Aktion)"));
    EXPECT_FALSE(frontEnd->undoEnabled);
    EXPECT_TRUE(frontEnd->redoEnabled);
    EXPECT_EQ(project->ProjectUndoRedoVars.History.Count(), 1); // the replay recorded nothing

    g_events.clear();
    EXPECT_TRUE(undo->Redo());
    EXPECT_EQ(g_events, (QStringList {QStringLiteral("move 1 replayed"), QStringLiteral("redoed 1")}));
    EXPECT_TRUE(undo->saveundoallowed());
    EXPECT_TRUE(undo->saveredoallowed());
}

TEST_F(UndoRedoTest, NothingToUndoOrRedoAnswersFalse)
{
    EXPECT_FALSE(undo->Undo());
    EXPECT_FALSE(undo->Redo());
    EXPECT_EQ(undo->getUndoHint(), QStringLiteral("keine Aktion"));
}

TEST_F(UndoRedoTest, KeepsFifteenSteps)
{
    Piece &piece = newPiece();
    moves(piece, 16);
    EXPECT_EQ(undo->getUndoCount(), 15);
    for (int i = 0; i < 15; ++i)
        EXPECT_TRUE(undo->Undo()) << i;
    EXPECT_FALSE(undo->Undo());
    EXPECT_EQ(frontEnd->undoCaption, QStringLiteral("Rückgängig (keine Aktion)"));
    EXPECT_EQ(g_events.first(), QStringLiteral("move -16 replayed"));
    EXPECT_EQ(g_events.at(28), QStringLiteral("move -2 replayed"));
    EXPECT_EQ(undo->getRedoCount(), 15);
}

TEST_F(UndoRedoTest, ANewStepAfterAnUndoEmptiesTheRedoSide)
{
    Piece &piece = newPiece();
    moves(piece, 2);
    ASSERT_TRUE(undo->Undo());
    EXPECT_EQ(undo->getRedoCount(), 1);
    piece.Move(MPunktXY(9, 0), true, MPunktNull, 0);
    EXPECT_EQ(undo->getRedoCount(), 0);
    EXPECT_FALSE(undo->Redo());
    EXPECT_EQ(undo->getUndoCount(), 2);
}

TEST_F(UndoRedoTest, CombinedStepsUndoAndRedoAsOne)
{
    Piece &piece = newPiece();
    moves(piece, 4);
    undo->combineLastSteps(3);
    EXPECT_EQ(undo->getUndoHints().size(), 2);
    EXPECT_EQ(undo->getUndoCount(), 4);
    ASSERT_TRUE(undo->Undo());
    EXPECT_EQ(g_events,
        (QStringList {QStringLiteral("move -4 replayed"), QStringLiteral("undoed 1"),
            QStringLiteral("move -3 replayed"), QStringLiteral("undoed 1"),
            QStringLiteral("move -2 replayed"), QStringLiteral("undoed 1")}));
    EXPECT_EQ(undo->getUndoCount(), 1);
    EXPECT_EQ(undo->getRedoHints().size(), 1);
    g_events.clear();
    ASSERT_TRUE(undo->Redo());
    EXPECT_EQ(g_events,
        (QStringList {QStringLiteral("move 2 replayed"), QStringLiteral("redoed 1"),
            QStringLiteral("move 3 replayed"), QStringLiteral("redoed 1"), QStringLiteral("move 4 replayed"),
            QStringLiteral("redoed 1")}));
    EXPECT_EQ(undo->getUndoCount(), 4);
}

TEST_F(UndoRedoTest, AStepOfADeletedElementIsSkipped)
{
    Piece &piece = newPiece();
    moves(piece, 1);
    workspace->items.clear();
    EXPECT_TRUE(undo->Undo());
    EXPECT_TRUE(g_events.isEmpty());
}

TEST_F(UndoRedoTest, RecordingOffRecordsNothing)
{
    Piece &piece = newPiece();
    project->ProjectUndoRedoVars.globalUndoRedoAllowed = false;
    moves(piece, 2);
    EXPECT_EQ(undo->getUndoCount(), 0);
    project->ProjectUndoRedoVars.globalUndoRedoAllowed = true;

    // Captions reach the interface only while the project lets them.
    moves(piece, 1);
    project->ProjectFrontendVars.changeEnableStateAllowed = false;
    frontEnd->undoCaption.clear();
    undo->DelLast();
    EXPECT_TRUE(frontEnd->undoCaption.isEmpty());
    EXPECT_EQ(undo->getUndoCount(), 0);
}

TEST_F(UndoRedoTest, DescriptionsResetAndDelLast)
{
    Piece &piece = newPiece();
    moves(piece, 3);
    undo->setLastDescription(2, QStringLiteral("Gruppe"));
    const std::vector<MHistoryPaket *> steps = {project->ProjectUndoRedoVars.History.Item(0),
        project->ProjectUndoRedoVars.History.Item(1), project->ProjectUndoRedoVars.History.Item(2)};
    EXPECT_TRUE(steps[0]->Description.isEmpty());
    EXPECT_EQ(steps[1]->Description, QStringLiteral("Gruppe"));
    EXPECT_EQ(steps[2]->Description, QStringLiteral("Gruppe"));
    undo->DelLast();
    EXPECT_EQ(undo->getUndoCount(), 2);
    ASSERT_TRUE(undo->Undo());
    EXPECT_EQ(g_events.first(), QStringLiteral("move -2 replayed"));
    undo->Reset();
    EXPECT_EQ(undo->getUndoCount(), 0);
    EXPECT_EQ(undo->getRedoCount(), 0);
    EXPECT_EQ(frontEnd->undoCaption, QStringLiteral("Rückgängig (keine Aktion)"));
}
