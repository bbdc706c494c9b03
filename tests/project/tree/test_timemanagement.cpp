#include "project/tree/TimeManagement.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

QDateTime at(int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(2024, 3, 5), QTime(hour, minute, second));
}

struct Span {
    QDateTime start, end;
    bool operator==(const Span &) const = default;
};

std::vector<Span> spans(const MStructure *node)
{
    std::vector<Span> out;
    for (const MTimeSpan &s : node->lEditTimes) {
        EXPECT_TRUE(s.Caption.isEmpty());
        out.push_back({s.StartTime, s.EndTime});
    }
    return out;
}

void PrintTo(const Span &s, std::ostream *os)
{
    *os << s.start.toString("hh:mm").toStdString() << "-" << s.end.toString("hh:mm").toStdString();
}

// project -> building -> floor -> room1, room2; building -> floor2 -> room3
struct Tree {
    MStructure project{"project", "", nullptr, nullptr};
    MStructure *building, *floor, *room1, *room2, *floor2, *room3;

    Tree()
    {
        building = add(&project, "building");
        floor = add(building, "floor");
        room1 = add(floor, "room1");
        room2 = add(floor, "room2");
        floor2 = add(building, "floor2");
        room3 = add(floor2, "room3");
    }
    static MStructure *add(MStructure *parent, const char *title)
    {
        return parent->GetChildByIndex(parent->AddChild(title, nullptr));
    }
};

}  // namespace

TEST(TimeManagement, ContinuousWorkExtendsTheAncestorsSpans)
{
    Tree t;
    MTimeManagement tm(&t.project);
    EXPECT_FALSE(tm.NodeEntered());
    tm.Enter(at(10));
    EXPECT_TRUE(tm.NodeEntered());
    tm.Leave(t.room1, at(10, 30));
    EXPECT_FALSE(tm.NodeEntered());
    tm.Enter(at(10, 30));
    tm.Leave(t.room2, at(11));

    EXPECT_EQ(spans(t.room1), (std::vector<Span>{{at(10), at(10, 30)}}));
    EXPECT_EQ(spans(t.room2), (std::vector<Span>{{at(10, 30), at(11)}}));
    for (const MStructure *n : {t.floor, t.building, &t.project})
        EXPECT_EQ(spans(n), (std::vector<Span>{{at(10), at(11)}})) << n->Title.toStdString();
    EXPECT_TRUE(t.floor2->lEditTimes.isEmpty());

    ASSERT_EQ(tm.timeLine().size(), 2);
    EXPECT_EQ(tm.timeLine()[0].Struct, t.room1);
    EXPECT_EQ(tm.timeLine()[0].TimeSpan.StartTime, at(10));
    EXPECT_EQ(tm.timeLine()[1].TimeSpan.EndTime, at(11));
    EXPECT_EQ(tm.lastValue().Struct, t.room2);
}

TEST(TimeManagement, ABreakStartsNewSpansInTheAncestors)
{
    Tree t;
    MTimeManagement tm(&t.project);
    tm.Enter(at(10));
    tm.Leave(t.room1, at(10, 30));
    tm.DoBreak();
    EXPECT_EQ(tm.lastValue().Struct, nullptr);
    EXPECT_FALSE(tm.lastValue().TimeSpan.EndTime.isValid());
    tm.Enter(at(10, 30));
    tm.Leave(t.room2, at(11));

    const std::vector<Span> two{{at(10), at(10, 30)}, {at(10, 30), at(11)}};
    EXPECT_EQ(spans(t.floor), two);
    EXPECT_EQ(spans(&t.project), two);
    EXPECT_EQ(spans(t.room2), (std::vector<Span>{{at(10, 30), at(11)}}));
}

TEST(TimeManagement, TheNodeItselfAlwaysGetsANewSpan)
{
    Tree t;
    MTimeManagement tm(&t.project);
    tm.Enter(at(10));
    tm.Leave(t.room1, at(10, 30));
    tm.Enter(at(10, 30));
    tm.Leave(t.room1, at(11));
    tm.Enter(at(11));
    tm.Leave(t.floor, at(11, 15));  // an ancestor of the last node, worked on itself

    EXPECT_EQ(spans(t.room1), (std::vector<Span>{{at(10), at(10, 30)}, {at(10, 30), at(11)}}));
    EXPECT_EQ(spans(t.floor), (std::vector<Span>{{at(10), at(11)}, {at(11), at(11, 15)}}));
    EXPECT_EQ(spans(t.building), (std::vector<Span>{{at(10), at(11, 15)}}));
    EXPECT_EQ(spans(&t.project), (std::vector<Span>{{at(10), at(11, 15)}}));
}

TEST(TimeManagement, WorkElsewhereInBetweenStartsANewSpan)
{
    Tree t;
    MTimeManagement tm(&t.project);
    tm.Enter(at(9));
    tm.Leave(t.room1, at(10));
    tm.Enter(at(10));
    tm.Leave(t.room3, at(11));  // other floor of the same building
    tm.Enter(at(11));
    tm.Leave(t.room1, at(12));

    EXPECT_EQ(spans(t.room1), (std::vector<Span>{{at(9), at(10)}, {at(11), at(12)}}));
    // The floor's last span ended at 10, the work before 11 was on floor2.
    EXPECT_EQ(spans(t.floor), (std::vector<Span>{{at(9), at(10)}, {at(11), at(12)}}));
    EXPECT_EQ(spans(t.floor2), (std::vector<Span>{{at(10), at(11)}}));
    EXPECT_EQ(spans(t.building), (std::vector<Span>{{at(9), at(12)}}));
    EXPECT_EQ(spans(&t.project), (std::vector<Span>{{at(9), at(12)}}));
}

TEST(TimeManagement, LeaveWithoutNodeOrWithoutEnter)
{
    Tree t;
    MTimeManagement tm(&t.project);
    tm.Enter(at(8));
    tm.Leave(nullptr, at(9));
    ASSERT_EQ(tm.timeLine().size(), 1);
    EXPECT_EQ(tm.timeLine()[0].Struct, nullptr);
    QList<MStructure *> all;
    t.project.getNodes(all);
    for (const MStructure *n : all)
        EXPECT_TRUE(n->lEditTimes.isEmpty()) << n->Title.toStdString();

    // No Enter: the span starts at the previous start.
    tm.Leave(t.room1, at(10));
    EXPECT_EQ(spans(t.room1), (std::vector<Span>{{at(8), at(10)}}));
    EXPECT_EQ(spans(&t.project), (std::vector<Span>{{at(8), at(10)}}));
    EXPECT_EQ(tm.timeLine().size(), 2);

    // The first forms take the current time.
    const QDateTime before = QDateTime::currentDateTime();
    tm.Enter();
    tm.Leave(t.room2);
    const QDateTime after = QDateTime::currentDateTime();
    const MTimeSpan s = t.room2->GetTimeSpanAt(0);
    EXPECT_TRUE(before <= s.StartTime && s.StartTime <= s.EndTime && s.EndTime <= after);

    tm.setNodeEntered(true);
    EXPECT_TRUE(tm.NodeEntered());
    tm.DoBreak();
    EXPECT_TRUE(tm.NodeEntered());  // a break leaves it alone
}

TEST(TimeManagement, BestMatchingStructure)
{
    Tree t;
    t.project.AddTimeSpan({"", at(8), at(18)});
    t.building->AddTimeSpan({"", at(9), at(12)});
    t.floor->AddTimeSpan({"", at(9), at(10)});
    t.room1->AddTimeSpan({"", at(9), at(9, 30)});
    t.floor2->AddTimeSpan({"", at(10), at(12)});
    t.room3->AddTimeSpan({"", at(11), at(12)});
    t.room3->AddTimeSpan({"", at(13), at(14)});  // outside its parents' spans
    MTimeManagement tm(&t.project);

    struct Case {
        QDateTime time;
        qint64 offset;
        const char *title;  // nullptr: none
    } cases[] = {
        {at(9, 15), 0, "room1"},
        {at(9, 30), 0, "room1"},     // exactly at a span's end
        {at(9), 0, "room1"},         // exactly at the start
        {at(9, 45), 0, "floor"},
        {at(10), 0, "floor"},        // floor (first child) still matches at its end
        {at(10, 30), 0, "floor2"},
        {at(11, 30), 0, "room3"},
        {at(13, 30), 0, "project"},  // room3's own span does not count below a non-match
        {at(7, 59), 0, nullptr},
        {at(18, 0, 1), 0, nullptr},
        {at(7, 59), 60, "project"},
        {at(9, 31), 60, "room1"},
        {at(9, 32), 60, "floor"},
        {at(9, 32), 120, "room1"},   // offsets of a minute and more
        {at(6), 7200, "project"},
        {at(19, 30), 3600, nullptr},
    };
    for (const auto &c : cases) {
        const MStructure *found = tm.GetBestMatchingStructure(c.time, c.offset);
        EXPECT_EQ(found ? found->Title : QString("none"), QString(c.title ? c.title : "none"))
            << c.time.toString("hh:mm:ss").toStdString() << " offset " << c.offset;
    }

    // A negative offset is refused, not taken as a narrower window.
    for (qint64 offset : {-1LL, -59LL, -3600LL})
        EXPECT_THROW(tm.GetBestMatchingStructure(at(9, 15), offset), std::out_of_range) << offset;

    MTimeManagement noRoot(nullptr);
    EXPECT_EQ(noRoot.GetBestMatchingStructure(at(9), 0), nullptr);
    EXPECT_THROW(noRoot.GetBestMatchingStructure(at(9), -1), std::out_of_range);
    MStructure empty;
    EXPECT_EQ(MTimeManagement(&empty).GetBestMatchingStructure(at(9), 0), nullptr);
}
