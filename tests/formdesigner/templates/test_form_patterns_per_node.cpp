// Initial lines of a node and the emptiness rule of the list-based model.

#include "formdesigner/templates/QFVerwaltung.h"

#include <gtest/gtest.h>

namespace {

class NodeData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        patterns.ActiveLevel = qfLevRaum;
        patterns.Add(QStringLiteral("Fläche"), twQFTyp::qftypEingabe, qfstatErforderlich, qfformNumber,
            qfvarNone, false);
        twQFItem list;
        list.Bezeichner = QStringLiteral("Boden");
        list.Typ = twQFTyp::qftypAuswahl;
        list.Strings = QStringList {QStringLiteral("-"), QStringLiteral("Holz")};
        patterns.Add(list);
        patterns.Add(QString(), twQFTyp::qftypNone, qfstatSystem, qfformNone, qfvarRaumnummer, false);
        patterns.ApplyList();
    }
    twQFPatterns patterns;
    twQFVerwaltung admin {&patterns, [](twQFVar var, const twQFVarElemData &) {
                              return var == qfvarRaumnummer ? QStringLiteral("R 1.04") : QString();
                          }};
    const QString standard = QStringLiteral("< Standard >");
};

TEST_F(NodeData, InitialLinesFollowThePattern)
{
    QStringList memo {QStringLiteral("alt")};
    admin.InitQF(qfLevRaum, standard, memo);
    EXPECT_EQ(memo, (QStringList {QString(), QStringLiteral("-"), QStringLiteral("R 1.04")}));
    admin.InitQF(qfLevRaum, QStringLiteral("Unbekannt"), memo);
    EXPECT_TRUE(memo.isEmpty());
}

TEST_F(NodeData, EmptinessWithAndWithoutComment)
{
    const struct
    {
        QStringList memo;
        bool skipComment;
        bool empty;
    } cases[] = {
        {{"", "-", "R1"}, false, true}, // first entry of a list counts as empty
        {{"", "-", "R1", "", ""}, false, true}, // trailing empty lines are no comment
        {{"", "-", "R1", "Notiz"}, false, false}, // a comment after the items
        {{"", "-", "R1", "Notiz"}, true, true}, {{"", "Holz", "R1"}, false, false},
        {{"12", "-", ""}, false, false}, {{"12"}, false, true}, // fewer lines than items
    };
    for (const auto &c : cases)
        EXPECT_EQ(admin.IsEmpty(qfLevRaum, standard, c.memo, c.skipComment), c.empty)
            << c.memo.join(QLatin1Char(',')).toStdString() << c.skipComment;
    EXPECT_TRUE(admin.IsEmpty(qfLevRaum, QStringLiteral("Unbekannt"), {"x"}, false));
}

TEST(NodeDataLevels, DisplayNames)
{
    EXPECT_EQ(twQFVerwaltung::QFLevel2String(qfLevDoor, true), QStringLiteral("Tür"));
    EXPECT_EQ(twQFVerwaltung::QFLevel2String(qfLevHole, false), QStringLiteral("Durchgänge"));
    EXPECT_EQ(twQFVerwaltung::QFLevel2String(qfLevRaum, true), QString());
}

} // namespace
