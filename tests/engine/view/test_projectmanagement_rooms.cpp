// The rooms of the project object: adding, naming and deleting rooms, the
// visibility and activation of rooms and elements by their stretch views,
// stepping through rooms, hiding and showing, and default element names.

#include "helpers/ProjectFixture.h"

using namespace CommonStructs;
using namespace projecttest;

namespace {

using ProjectRoomsTest = ProjectFixture;

MStatus statusOf(const twStructure *room, int i)
{
    return room->GetItem(i)->State().Status;
}

} // namespace

TEST_F(ProjectRoomsTest, AddedRoomsAreNamedByCountAndBecomeCurrent)
{
    action->structureChanges = 0;
    project->AddRoom();
    project->AddRoom();
    EXPECT_EQ(project->RoomCount(), 3);
    EXPECT_EQ(project->RoomNr(), 2);
    EXPECT_EQ(project->GetRoomName(1), QStringLiteral("Raum2"));
    EXPECT_EQ(project->GetRoomName(2), QStringLiteral("Raum3"));
    EXPECT_EQ(project->GetRoomName(3), QString());
    EXPECT_EQ(action->structureChanges, 2);
    project->SetRoomName(0, QStringLiteral("Küche"));
    project->SetRoomName(QStringLiteral("Bad"));
    EXPECT_EQ(project->GetRoomName(0), QStringLiteral("Küche"));
    EXPECT_EQ(project->GetRoomName(2), QStringLiteral("Bad"));
    EXPECT_EQ(project->RoomItemCount(7), -1);
    EXPECT_EQ(project->RoomIdx(project->GetRoom(1)), 1);
    EXPECT_EQ(project->GetRoom(9), nullptr);
}

TEST_F(ProjectRoomsTest, DeletingARoomKeepsTheCurrentOneWherePossible)
{
    struct Case
    {
        int rooms, current, deleted, expectedCurrent;
        const char *left; // names of the rooms left
    } cases[] = {
        {3, 2, 0, 1, "Raum2 Raum3"}, // before the current: one down
        {3, 0, 2, 0, "Raum1 Raum2"}, // after it: stays
        {3, 2, 2, 1, "Raum1 Raum2"}, // the current last one: the new last
        {3, 1, 1, 1, "Raum1 Raum3"}, // the current one: its successor
        {3, 1, 5, 1, "Raum1 Raum2 Raum3"}, // out of range: nothing
        {1, 0, 0, 0, "Raum1"}, // the only room stays
    };
    for (const Case &c : cases) {
        project->doCreateEmptyProject();
        makeRooms(c.rooms);
        project->ActualRoom(c.current);
        add<Polygon>(MRaumElemente::reNeck); // the last element in the current room
        project->DeleteRoom(c.deleted);
        QStringList names;
        for (int i = 0; i < project->RoomCount(); ++i)
            names.append(project->GetRoomName(i));
        EXPECT_EQ(names.join(u' '), QLatin1String(c.left)) << c.current << " " << c.deleted;
        EXPECT_EQ(project->RoomNr(), c.expectedCurrent) << c.current << " " << c.deleted;
        // Nothing points into a freed room.
        if (twAttributObjekt *last = project->LastAddedElement()) {
            EXPECT_GE(project->RoomIdx(dynamic_cast<twStructure *>(last->Owner())), 0);
        }
    }
    // The views stay.
    EXPECT_EQ(project->ZoomObj()->StretchParamsCount(), 1);
}

TEST_F(ProjectRoomsTest, ElementStatusFollowsTheViewsFlags)
{
    makeRooms(2);
    project->ActualRoom(1);
    add<Polygon>(MRaumElemente::reNeck);
    twStructure *room = project->GetRoom(1);
    struct Case
    {
        bool visible, active;
        MStatus status;
    } cases[] = {
        {false, false, MStatus::MSTinvisible},
        {false, true, MStatus::MSTinvisible},
        {true, true, MStatus::MSTnone},
        {true, false, MStatus::MSTdisabled},
    };
    for (const Case &c : cases) {
        project->SetRoomAndElementVisibilityAndActivation(1, c.visible, c.active);
        EXPECT_EQ(statusOf(room, 0), c.status) << c.visible << c.active;
        EXPECT_EQ(view(1).bVisible, c.visible);
        EXPECT_EQ(view(1).bActive, c.active);
        EXPECT_EQ(room->visible, c.visible);
    }
    // Activation leaves a hidden room's elements alone.
    project->SetRoomAndElementVisibility(1, false);
    project->SetRoomAndElementActivation(1, true);
    EXPECT_EQ(statusOf(room, 0), MStatus::MSTinvisible);
    EXPECT_TRUE(view(1).bActive);
    project->SetRoomAndElementVisibility(1, true);
    EXPECT_EQ(statusOf(room, 0), MStatus::MSTnone);

    // A removed view keeps its room as it is.
    project->SetRoomRemoved(1, true);
    project->SetRoomAndElementVisibilityAndActivation(1, false, false);
    EXPECT_EQ(statusOf(room, 0), MStatus::MSTnone);
    EXPECT_TRUE(view(1).bVisible);

    // In the textured render mode the front end renders the view.
    project->SetRoomRemoved(1, false);
    GetSettings()->RenderMode = 2;
    frontEnd->renders = 0;
    project->SetRoomAndElementVisibility(1, false);
    EXPECT_EQ(frontEnd->renders, 1);
}

TEST_F(ProjectRoomsTest, OnlyTheCurrentRoomStaysEditableOrVisible)
{
    makeRooms(3);
    for (int r = 0; r < 3; ++r) {
        project->ActualRoom(r);
        add<Polygon>(MRaumElemente::reNeck);
    }
    project->RoomSet(1);
    EXPECT_EQ(action->selected, (QList<int> {1}));
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(view(r).bActive, r == 1);
        EXPECT_EQ(statusOf(project->GetRoom(r), 0), r == 1 ? MStatus::MSTnone : MStatus::MSTdisabled);
    }
    project->DisableRoomElementVisibility();
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(view(r).bVisible, r == 1);
    EXPECT_TRUE(facade.getUpdateEnabled());

    // From the views again: the last visible room becomes current.
    MStretchParams sp = view(0);
    sp.bVisible = true;
    project->ZoomObj()->setStretchParam(0, sp);
    sp = view(1);
    sp.bVisible = false;
    project->ZoomObj()->setStretchParam(1, sp);
    project->AssignRoomFromStretchVisibilityAndActivation();
    EXPECT_EQ(project->RoomNr(), 0);
    EXPECT_EQ(statusOf(project->GetRoom(0), 0), MStatus::MSTdisabled); // visible, not active
    EXPECT_EQ(statusOf(project->GetRoom(1), 0), MStatus::MSTinvisible);

    // With one room nothing changes.
    project->doCreateEmptyProject();
    makeRooms(1, true, false);
    project->DisableRoomElementActivation();
    EXPECT_FALSE(view(0).bActive);
}

TEST_F(ProjectRoomsTest, RoomNextStepsToTheNextMatchingRoom)
{
    // Views: 0 visible and active, 1 hidden, 2 visible not active, 3 active
    // not visible.
    makeRooms(4);
    const bool flags[4][2] = {{true, true}, {false, false}, {true, false}, {false, true}};
    for (int i = 0; i < 4; ++i) {
        MStretchParams sp = view(i);
        sp.bVisible = flags[i][0];
        sp.bActive = flags[i][1];
        project->ZoomObj()->setStretchParam(i, sp);
    }
    struct Case
    {
        int from;
        bool visibleOnly, activeOnly;
        int expected;
    } cases[] = {
        {0, false, false, 1},
        {3, false, false, 0}, // wraps
        {0, true, false, 2},
        {0, false, true, 3},
        {0, true, true, 0}, // no other room: back to the start
        {2, true, true, 0},
    };
    for (const Case &c : cases) {
        // The flags are rewritten by the visibility refresh: set them again.
        for (int i = 0; i < 4; ++i) {
            MStretchParams sp = view(i);
            sp.bVisible = flags[i][0];
            sp.bActive = flags[i][1];
            project->ZoomObj()->setStretchParam(i, sp);
        }
        project->ActualRoom(c.from);
        project->DynamicSettings()->SetProjectChanged(false);
        EXPECT_EQ(project->RoomNext(c.visibleOnly, c.activeOnly), c.expected) << c.from;
        EXPECT_EQ(project->RoomNr(), c.expected);
        EXPECT_EQ(project->DynamicSettings()->ProjectChanged(), c.expected != c.from) << c.from;
        // Only the room reached stays visible.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(view(i).bVisible, i == c.expected);
    }
    project->doCreateEmptyProject();
    EXPECT_EQ(project->RoomNext(true, true), 0);
}

TEST_F(ProjectRoomsTest, ThePreviousRoomInUseWrapsAndTheStartStaysCurrent)
{
    makeRooms(3);
    project->SetRoomRemoved(1, true);
    project->ActualRoom(0);
    EXPECT_EQ(project->GetPreviousRoomUnremoved(0), 2);
    EXPECT_EQ(project->RoomNr(), 0);
    EXPECT_EQ(project->GetPreviousRoomUnremoved(2), 0);
    for (int i = 0; i < 3; ++i)
        project->SetRoomRemoved(i, true);
    EXPECT_EQ(project->GetPreviousRoomUnremoved(1), 0); // none: the start

    project->DisableRoomAndStretchRemovedState();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(view(i).bRemoved);
    EXPECT_EQ(project->RoomNr(), 0);

    QList<std::pair<QString, int>> names;
    MStretchParams sp = view(2);
    sp.KalibName = QStringLiteral("Ost");
    project->ZoomObj()->setStretchParam(2, sp);
    sp = view(1);
    sp.bVisible = false;
    project->ZoomObj()->setStretchParam(1, sp);
    project->GetRoomNames(names);
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[1], (std::pair<QString, int> {QStringLiteral("Ost"), 2}));
    EXPECT_EQ(project->GetRoom(view(2).GUID), project->GetRoom(2));
    EXPECT_EQ(project->GetRoom(QUuid::createUuid()), nullptr);
}

TEST_F(ProjectRoomsTest, HiddenElementsComeBackWithTheirStatus)
{
    makeRooms(2);
    Polygon *keep = add<Polygon>(MRaumElemente::reNeck);
    Polygon *disabled = add<Polygon>(MRaumElemente::reNeck);
    project->ActualRoom(1);
    Polygon *other = add<Polygon>(MRaumElemente::reNeck);
    MStatusInfo state = disabled->State();
    state.Status = MStatus::MSTdisabled;
    disabled->setzeStatus(state);
    project->ActualRoom(0);

    QList<int> rooms;
    std::vector<twViewRecord> hidden;
    project->HideRoomsAndElements({keep}, rooms, hidden);
    EXPECT_EQ(rooms, (QList<int> {1}));
    EXPECT_EQ(hidden.size(), 2u);
    EXPECT_EQ(keep->State().Status, MStatus::MSTnone);
    EXPECT_EQ(disabled->State().Status, MStatus::MSTinvisible);
    EXPECT_EQ(other->State().Status, MStatus::MSTinvisible);
    project->ShowRoomsAndElements(rooms, hidden);
    EXPECT_EQ(disabled->State().Status, MStatus::MSTdisabled);
    EXPECT_EQ(other->State().Status, MStatus::MSTnone);

    project->SetElementVisibleByList({other});
    EXPECT_EQ(keep->State().Status, MStatus::MSTinvisible);
    EXPECT_EQ(other->State().Status, MStatus::MSTnone);

    EXPECT_TRUE(project->areElemsInSameRoom(disabled->GUID(), keep->GUID()));
    EXPECT_FALSE(project->areElemsInSameRoom(keep->GUID(), other->GUID()));
    EXPECT_TRUE(project->isinactualRoom(keep));
    EXPECT_FALSE(project->isinactualRoom(other));
}

TEST_F(ProjectRoomsTest, DefaultNamesCountPastTheLargestNumberInAnyRoom)
{
    makeRooms(2);
    Polygon *first = add<Polygon>(MRaumElemente::reNeck);
    const QString base = first->getName().chopped(1);
    ASSERT_EQ(first->getName(), base + u'1');
    ASSERT_FALSE(base.isEmpty());

    // Names in another room count, in any letter case, with the base name
    // removed wherever it stands; a rest that is no number does not.
    project->ActualRoom(1);
    struct Case
    {
        QString existing;
        QString expected;
    } cases[] = {
        {base + QStringLiteral(" x"), base + u'2'},
        {base.toUpper() + QStringLiteral("7"), base + QStringLiteral("8")},
        {QStringLiteral("4") + base, base + QStringLiteral("9")}, // 4 < 8
        {base + QStringLiteral("1") + base + QStringLiteral("2"), base + QStringLiteral("13")},
    };
    for (const Case &c : cases) {
        add<Polygon>(MRaumElemente::reNeck, c.existing);
        Polygon *made = add<Polygon>(MRaumElemente::reNeck);
        EXPECT_EQ(made->getName(), c.expected) << c.existing.toStdString();
        EXPECT_EQ(project->scanName(base), base + QString::number(c.expected.mid(base.size()).toInt() + 1));
    }

    // Renamed and deleted elements count as they are now.
    Polygon *high = add<Polygon>(MRaumElemente::reNeck, base + QStringLiteral("50"));
    EXPECT_EQ(add<Polygon>(MRaumElemente::reNeck)->getName(), base + QStringLiteral("51"));
    high->Setname(QStringLiteral("Nordwand"));
    project->DeleteLastElement();
    EXPECT_EQ(add<Polygon>(MRaumElemente::reNeck)->getName(), base + QStringLiteral("14"));

    // Other kinds have their own base name.
    Point *point = add<Point>(MRaumElemente::rePunkt);
    EXPECT_NE(point->getName().chopped(1), base);
    EXPECT_TRUE(point->getName().endsWith(u'1'));
}
