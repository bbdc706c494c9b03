// The list-based form model: item lines, system captions, the value table
// and completeness.

#include "formdesigner/templates/QFPatterns.h"

#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace {

twQFItem makeItem(const QString &caption, twQFTyp typ, twQFStatus status, twQFFormat format, bool keep,
    const QStringList &entries = {})
{
    twQFItem item;
    item.Bezeichner = caption;
    item.Typ = typ;
    item.Status = status;
    item.Format = format;
    item.KeepData = keep;
    item.Strings = entries;
    return item;
}

twQFItem systemItem(twQFVar var, const QString &caption = QStringLiteral("beliebig"))
{
    twQFItem item = makeItem(caption, twQFTyp::qftypEingabe, qfstatSystem, qfformNumber, false);
    item.Variable = var;
    return item;
}

TEST(FormPatterns, ItemLinesEncodeAsStored)
{
    twQFItem door = systemItem(qfvarElementData);
    door.ElemData = {qfElemWindow, 3, 2};
    const struct
    {
        twQFItem item;
        QString line;
    } cases[] = {
        {makeItem(QStringLiteral("Fläche"), twQFTyp::qftypEingabe, qfstatErforderlich, qfformNumber, true),
            QStringLiteral("Fläche|required|input|number|keep_data")},
        {makeItem(QStringLiteral("a|b"), twQFTyp::qftypEingabe, qfstatOptional, qfformNone, false),
            QStringLiteral("a/b|optional|input|not_keep_data")},
        {makeItem(QStringLiteral("Lüftung"), twQFTyp::qftypCheckbox, qfstatOptional, qfformEnabled, true),
            QStringLiteral("Lüftung|optional|options|enabled|keep_data")},
        {makeItem(QStringLiteral("Boden"), twQFTyp::qftypAuswahl, qfstatErforderlich, qfformNumber, false,
             {QStringLiteral("-"), QStringLiteral("Holz"), QStringLiteral("Stein")}),
            QStringLiteral("Boden|required|list|-|Holz|Stein|not_keep_data")},
        {systemItem(qfvarFlaeche), QStringLiteral("beliebig|system|%area%|not_keep_data")},
        {door, QStringLiteral("beliebig|system|%element_data%|1|3|2||not_keep_data")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EncodeQFItem(c.item), c.line);
}

TEST(FormPatterns, ItemLinesDecodeBack)
{
    twQFItem area = DecodeQFItem(QStringLiteral("Fläche|required|input|number|keep_data"));
    EXPECT_EQ(area.Bezeichner, QStringLiteral("Fläche"));
    EXPECT_EQ(area.Typ, twQFTyp::qftypEingabe);
    EXPECT_EQ(area.Status, qfstatErforderlich);
    EXPECT_EQ(area.Format, qfformNumber);
    EXPECT_TRUE(area.KeepData);

    twQFItem list = DecodeQFItem(QStringLiteral("Boden|optional|list|-|Holz|not_keep_data"));
    EXPECT_EQ(list.Typ, twQFTyp::qftypAuswahl);
    EXPECT_EQ(list.Strings, (QStringList {QStringLiteral("-"), QStringLiteral("Holz")}));
    EXPECT_FALSE(list.KeepData);

    // A system item always shows its variable's caption.
    twQFItem sys = DecodeQFItem(QStringLiteral("Wrong|system|%area%|keep_data"));
    EXPECT_EQ(sys.Variable, qfvarFlaeche);
    EXPECT_EQ(sys.Bezeichner, QStringLiteral("Fläche"));
    EXPECT_EQ(sys.Typ, twQFTyp::qftypNone);
    EXPECT_TRUE(sys.KeepData);

    twQFItem elem = DecodeQFItem(QStringLiteral("x|system|%element_data%|0|2|1||keep_data"));
    EXPECT_EQ(elem.ElemData, (twQFVarElemData {qfElemDoor, 2, 1}));
    EXPECT_EQ(elem.Bezeichner, QStringLiteral("Tür 2 - Höhe"));
    EXPECT_TRUE(elem.KeepData);

    // An unknown word leaves the field as it was.
    twQFItem odd = DecodeQFItem(QStringLiteral("Q|sometimes|input|weird|keep_data"));
    EXPECT_EQ(odd.Status, qfstatErforderlich);
    EXPECT_EQ(odd.Format, qfformNone);
}

TEST(FormPatterns, SystemCaptionsAndLevelTexts)
{
    EXPECT_EQ(QFVarCaption(qfvarTuerTyp), QStringLiteral("Öffnungsart"));
    EXPECT_EQ(QFVarPlaceholder(qfvarTuerTyp), QStringLiteral("%door_type%"));
    EXPECT_EQ(QFVarPlaceholder(qfvarNone), QString());
    EXPECT_EQ(
        QFVarCaption(qfvarElementData, {qfElemWindow, 4, 2}), QStringLiteral("Fenster 4 - Breite x Höhe"));
    EXPECT_EQ(QFVarCaption(qfvarElementData, {7, 1, 0}), QString());
    // Every variable survives the line round trip.
    for (int v = 1; v < kQFVarCount; ++v)
        EXPECT_EQ(DecodeQFItem(EncodeQFItem(systemItem(twQFVar(v)))).Variable, twQFVar(v)) << v;

    EXPECT_EQ(twQFLevel2String(qfLevProjekt), QStringLiteral("project"));
    EXPECT_EQ(twQFLevel2String(qfLevGebauede), QStringLiteral("undefined"));
    EXPECT_EQ(twQFLevel2String(qfLevSymbol), QStringLiteral("multimedia"));
    EXPECT_EQ(QFLevel2String(qfLevRaum), QStringLiteral("Raum"));
    EXPECT_EQ(QFLevel2String(qfLevDoor), QString());
}

TEST(FormPatterns, LevelsAndTemplateKinds)
{
    const struct
    {
        twQFLevel level;
        MVorlageTyp kind;
        twQFLevel back;
    } cases[] = {
        {qfLevProjekt, vorQFProjektTypen, qfLevProjekt},
        {qfLevGebauede, vorQFGebaeudeTypen, qfLevGebauede},
        {qfLevRaum, vorQFRaumTypen, qfLevRaum},
        {qfLevWindow, vorQFFensterTypen, qfLevWindow},
        {qfLevExtension, vorQFAufbauTypen, qfLevExtension},
        {qfLevHole, vorQFLochTypen, qfLevHole},
        {qfLevHeating, vorQFHeizkoerperTypen, qfLevHeating},
        {qfLevDXF, vorQFBibliothekstypen, qfLevDXF},
        {qfLevOther, vorQFSymbole, qfLevOther},
        {qfLevSymbol, vorQFSymbole, qfLevOther},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(twQFLevel2MVorlageTyp(c.level), c.kind) << c.level;
        EXPECT_EQ(twMVorlageTyp2QFLevel(c.kind), c.back) << c.kind;
    }
}

TEST(FormPatterns, PasswordScrambleRestores)
{
    const QString pw = QStringLiteral("Geheim123ä");
    EXPECT_NE(ScrambleQFPassword(pw), pw);
    EXPECT_EQ(ScrambleQFPassword(ScrambleQFPassword(pw)), pw);
    // The mask follows the position: one letter repeated scrambles differently.
    const QString same = ScrambleQFPassword(QStringLiteral("aaaa"));
    EXPECT_NE(same[0], same[1]);
    EXPECT_NE(same[1], same[2]);

    // The pattern set holds the password only scrambled.
    twQFPatterns patterns;
    patterns.setTemplatePassword(pw);
    EXPECT_EQ(patterns.scrambledTemplatePassword(), ScrambleQFPassword(pw));
    EXPECT_EQ(patterns.templatePassword(), pw);
}

TEST(FormPatterns, NumericInputsTakeOnlyNumberKeys)
{
    for (const QChar c : QStringLiteral("0123456789+-/ ,.%'\r\b\t"))
        EXPECT_TRUE(QFNumericKeyAllowed(c)) << int(c.unicode());
    for (const QChar c : QStringLiteral("aZe*=\n;:äx"))
        EXPECT_FALSE(QFNumericKeyAllowed(c)) << int(c.unicode());
}

class RoomPattern : public ::testing::Test
{
protected:
    void SetUp() override
    {
        p.ActiveLevel = qfLevRaum;
        p.AddType(qfLevRaum, QStringLiteral("Büro"));
        p.ActiveType = QStringLiteral("Büro");
        p.Add(QStringLiteral("Fläche"), twQFTyp::qftypEingabe, qfstatErforderlich, qfformNumber, qfvarNone,
            true);
        p.Add(QStringLiteral("Lüftung"), twQFTyp::qftypCheckbox, qfstatOptional, qfformEnabled, qfvarNone,
            false);
        p.Add(makeItem(QStringLiteral("Boden"), twQFTyp::qftypAuswahl, qfstatErforderlich, qfformNone, false,
            {QStringLiteral("-"), QStringLiteral("Holz")}));
        p.Add(systemItem(qfvarRaumnummer));
        p.ApplyList();
    }
    twQFPatterns p;
};

TEST_F(RoomPattern, PatternsPerLevelAndType)
{
    QStringList pattern;
    ASSERT_TRUE(p.GetQFPattern(qfLevRaum, QStringLiteral("Büro"), pattern));
    EXPECT_EQ(pattern.size(), 4);
    EXPECT_FALSE(p.GetQFPattern(qfLevRaum, QStringLiteral("Küche"), pattern));
    ASSERT_TRUE(p.GetQFPattern(qfLevSymbol, QStringLiteral("< Standard >"), pattern));
    EXPECT_TRUE(pattern.isEmpty());
    EXPECT_EQ(p.PatternItemsCountAll(), 4);

    ScriptedPromptGuard asked;
    twQFItem bad = makeItem(QStringLiteral("name"), twQFTyp::qftypEingabe, qfstatOptional, qfformNone, false);
    EXPECT_FALSE(p.Insert(0, bad));
    EXPECT_EQ(asked->messages(), QStringList {QStringLiteral("Ungültiger Bezeichner!")});
    bad.Bezeichner = QStringLiteral("Nummer");
    EXPECT_TRUE(p.Insert(0, bad));
    p.GetQFPattern(qfLevRaum, QStringLiteral("Büro"), pattern);
    EXPECT_EQ(pattern.first(), QStringLiteral("Nummer|optional|input|not_keep_data"));

    p.Reset();
    EXPECT_EQ(p.PatternItemsCountAll(), 0);
    QList<twQFItem> items;
    ASSERT_TRUE(p.GetQFItemList(qfLevRaum, QStringLiteral("Büro"), items));
    EXPECT_TRUE(items.isEmpty());
}

TEST_F(RoomPattern, EditorTableShowsHintsAndCopyColumn)
{
    MQFTable grid;
    p.FillGrid(grid, true, 0, true);
    ASSERT_EQ(grid.rows.size(), 5);
    const struct
    {
        QString caption, value, copy;
        MQFTableRow::Mark mark;
    } rows[] = {
        {"Fläche", "123...", "   [wird kopiert]", MQFTableRow::Mark::Required},
        {"Lüftung", "", "   [wird nicht kopiert]", MQFTableRow::Mark::Optional},
        {"Boden", "- | Holz", "   [wird nicht kopiert]", MQFTableRow::Mark::Required},
        {"Systemvariable", "Raumnummer", "   [wird nicht kopiert]", MQFTableRow::Mark::System},
        {"Bemerkungen", "", "   [wird kopiert]", MQFTableRow::Mark::Optional},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(grid.rows[i].caption, rows[i].caption) << i;
        EXPECT_EQ(grid.rows[i].value, rows[i].value) << i;
        EXPECT_EQ(grid.rows[i].copyHint, rows[i].copy) << i;
        EXPECT_EQ(grid.rows[i].mark, rows[i].mark) << i;
    }
    EXPECT_TRUE(grid.rows[1].hasCheckBox);
    EXPECT_TRUE(grid.rows[1].checked);

    // Without clearing, rows are appended; the project level has no copy column.
    p.FillGrid(grid, true, 0, false);
    EXPECT_EQ(grid.rows.size(), 10);
    p.ActiveLevel = qfLevProjekt;
    p.ActiveType = QStringLiteral("< Standard >");
    p.FillGrid(grid, true, 0, true);
    ASSERT_EQ(grid.rows.size(), 1);
    EXPECT_EQ(grid.rows[0].copyHint, QString());
}

TEST_F(RoomPattern, ValuesGoToLinesAndBack)
{
    MQFTable grid;
    p.FillGrid(grid, false, 0, true);
    EXPECT_EQ(grid.rows[2].choices, (QStringList {QStringLiteral("-"), QStringLiteral("Holz")}));
    EXPECT_TRUE(grid.rows[0].numeric);
    EXPECT_FALSE(grid.rows[3].editable);
    EXPECT_TRUE(grid.rows[4].multiLine);
    EXPECT_EQ(grid.rows[0].mark, MQFTableRow::Mark::Incomplete);
    EXPECT_EQ(grid.rows[1].mark, MQFTableRow::Mark::Complete);

    p.SLDataToGrid(grid,
        {QStringLiteral("12,5"), QStringLiteral("nein"), QStringLiteral("Holz"), QStringLiteral("R1"),
            QStringLiteral("erste"), QString(), QStringLiteral("zweite")});
    EXPECT_EQ(grid.rows[0].value, QStringLiteral("12,5"));
    EXPECT_FALSE(grid.rows[1].checked);
    EXPECT_EQ(grid.rows[0].mark, MQFTableRow::Mark::Complete);
    // Surplus lines join into the remark row.
    EXPECT_EQ(grid.rows[4].value, QStringLiteral("erste\r\nzweite"));

    QStringList lines;
    p.GridDataToSL(grid, lines);
    EXPECT_EQ(lines,
        (QStringList {QStringLiteral("12,5"), QStringLiteral("nein"), QStringLiteral("Holz"),
            QStringLiteral("%room_number%"), QStringLiteral("erste\r\nzweite")}));

    EXPECT_EQ(twQFPatterns::GetSLRest({"a", "", "b", "c"}, 1), QStringLiteral("b\r\nc"));
}

TEST_F(RoomPattern, Completeness)
{
    QList<twQFItem> items;
    p.GetQFItemList(qfLevRaum, QStringLiteral("Büro"), items);
    const struct
    {
        int n;
        QString value;
        bool complete;
    } cases[] = {
        {0, "", false}, {0, "3", true}, {1, "", true}, // optional
        {2, "-", false}, {2, "Holz", true}, // first entry means unset
        {3, "", true}, // system
        {9, "", true}, // beyond the list
    };
    for (const auto &c : cases)
        EXPECT_EQ(p.CheckIfComplete(items, c.n, c.value), c.complete) << c.n << c.value.toStdString();

    // A choice list without entries counts like a text input.
    items[2].Strings.clear();
    EXPECT_TRUE(p.CheckIfComplete(items, 2, QStringLiteral("-")));
    EXPECT_FALSE(p.CheckIfComplete(items, 2, QString()));

    EXPECT_FALSE(p.CheckIfComplete(qfLevRaum, QStringLiteral("Büro"), {QStringLiteral("1")}));
    EXPECT_TRUE(p.CheckIfComplete(
        qfLevRaum, QStringLiteral("Büro"), {QStringLiteral("1"), QString(), QStringLiteral("Holz")}));
    EXPECT_TRUE(p.CheckIfComplete(qfLevRaum, QStringLiteral("Unbekannt"), {}));
}

} // namespace
