#include "engine/elements/ZeichenObjektIDListe.h"

#include "common/records/Records.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Texts = twvxZeichenObjektIDListe<CommonStructs::MText>;

std::unique_ptr<CommonStructs::MText> text(const char *s)
{
    auto t = std::make_unique<CommonStructs::MText>();
    t->Text[0] = QString::fromLatin1(s);
    return t;
}

QString textOf(const Texts &list, int id)
{
    const CommonStructs::MText *t = list.get(id);
    return t ? t->Text[0] : QStringLiteral("<nil>");
}

// A list holding "a", "b", "c" as IDs 0, 1, 2.
Texts abc()
{
    Texts list(5);
    EXPECT_EQ(list.Add(text("a")), 0);
    EXPECT_EQ(list.Add(text("b")), 1);
    EXPECT_EQ(list.Add(text("c")), 2);
    return list;
}

} // namespace

TEST(ZeichenObjektIDListe, ReleasedIdsAreReusedLastInFirstOut)
{
    Texts list = abc();
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Typ(), 5);
    list.del(1);
    EXPECT_EQ(list.get(1), nullptr);
    EXPECT_EQ(list.Add(text("d")), 1);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(textOf(list, 1), QStringLiteral("d"));

    list.del(0);
    list.del(2);
    EXPECT_EQ(list.Add(text("e")), 2);
    EXPECT_EQ(list.Add(text("f")), 0);
    EXPECT_EQ(list.Add(text("g")), 3); // nothing released: the list grows
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(textOf(list, 1), QStringLiteral("d"));
}

TEST(ZeichenObjektIDListe, DeleteShiftsLaterIds)
{
    Texts list = abc();
    list.Delete(0);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(textOf(list, 0), QStringLiteral("b"));
    EXPECT_EQ(textOf(list, 1), QStringLiteral("c"));
    EXPECT_THROW(list.get(2), std::out_of_range);
    // The removed ID is not handed out again as a released one.
    EXPECT_EQ(list.Add(text("d")), 2);
    EXPECT_EQ(list.Count(), 3);
}

TEST(ZeichenObjektIDListe, DeleteOfAReleasedIdForgetsIt)
{
    Texts list = abc();
    list.del(2);
    list.Delete(2);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Add(text("d")), 2);
}

TEST(ZeichenObjektIDListe, ClearStartsAgainAtZero)
{
    Texts list = abc();
    list.del(1);
    list.clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Add(text("x")), 0);
    EXPECT_EQ(list.Add(text("y")), 1);
}

TEST(ZeichenObjektIDListe, SetObjHandsBackThePreviousRecord)
{
    Texts list = abc();
    std::unique_ptr<CommonStructs::MText> previous = list.setObj(1, text("z"));
    ASSERT_TRUE(previous);
    EXPECT_EQ(previous->Text[0], QStringLiteral("b"));
    EXPECT_EQ(textOf(list, 1), QStringLiteral("z"));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_THROW(list.setObj(3, text("w")), std::out_of_range);
    EXPECT_THROW(list.del(-1), std::out_of_range);
}
