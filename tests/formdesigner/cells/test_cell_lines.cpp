// Design lines and value lines of the cell kinds: what is written, what is
// read back, and how unreadable fields are taken.

#include "formdesigner/cells/CellKinds.h"

#include <gtest/gtest.h>

namespace {
const QUuid Guid = QUuid::fromString(QStringLiteral("{0C2E0A51-7D3B-4E8A-9F61-2B4C6D8E0A13}"));
const QString G = QStringLiteral("{0C2E0A51-7D3B-4E8A-9F61-2B4C6D8E0A13}");

template <typename T>
std::unique_ptr<T> placed(const QString &name)
{
    auto cell = std::make_unique<T>();
    cell->setGuid(Guid);
    cell->setX(4);
    cell->setY(2);
    cell->setName(name);
    return cell;
}

// The line a cell of that tag reads back into, written again.
QString reread(const QString &line)
{
    QString rest = line;
    const QString tag = twCellElement::readNext(rest);
    auto cell = CreateCellForTag(tag);
    if (!cell)
        return QStringLiteral("<no cell>");
    cell->fromString(rest);
    return cell->ToString();
}
} // namespace

TEST(CellDesignLine, EveryKindWritesItsFieldsAndReadsThemBack)
{
    auto headline = placed<twCellElementHeadline>(QStringLiteral("Allgemein"));
    auto empty = placed<twCellElementEmptyLine>(QString());
    empty->setHeight(17);
    auto edit = placed<twCellElementEdit>(QStringLiteral("Bemerkung"));
    edit->setMustHave(true);
    edit->setLineCount(3);
    auto combo = placed<twCellElementCombobox>(QStringLiteral("Boden"));
    combo->setCopyData(true);
    combo->setItemNames({QStringLiteral("Parkett"), QStringLiteral("Fliesen")});
    auto checks = placed<twCellElementCheckboxFlow>(QStringLiteral("Mängel"));
    checks->setMustHave(true);
    checks->setHasEdit(true);
    checks->setCheckBoxNames(
        {QStringLiteral("Riss"), QStringLiteral("Feuchte"), QStringLiteral("Sonstiges")});
    auto radios = placed<twCellElementRadiobuttonFlow>(QStringLiteral("Zustand"));
    radios->setCopyData(true);
    radios->setRadioButtonNames({QStringLiteral("gut"), QStringLiteral("schlecht")});
    auto media = placed<twCellElementMultimedia>(QStringLiteral("Foto"));
    media->setCopyData(true);
    media->setMultimediaType(MMultimediaType::MT_Image);

    const struct
    {
        const twCellElement *cell;
        QString line;
    } cases[] = {
        {headline.get(), QStringLiteral("QFT_Headline|") + G + QStringLiteral("|4|2|Allgemein|")},
        {empty.get(), QStringLiteral("QFT_EmptyCell|") + G + QStringLiteral("|4|2||17|")},
        {edit.get(), QStringLiteral("QFT_Edit|") + G + QStringLiteral("|4|2|Bemerkung|-1|0|3|")},
        {combo.get(), QStringLiteral("QFT_CB|") + G + QStringLiteral("|4|2|Boden|0|-1|Parkett|Fliesen|")},
        {checks.get(),
            QStringLiteral("QFT_CBFlow|") + G
                + QStringLiteral("|4|2|Mängel|-1|0|-1|Riss|Feuchte|Sonstiges|")},
        {radios.get(),
            QStringLiteral("QFT_RBFlow|") + G + QStringLiteral("|4|2|Zustand|0|-1|0|gut|schlecht|")},
        {media.get(), QStringLiteral("QFT_Media|") + G + QStringLiteral("|4|2|Foto|0|1|MT_Image|")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.cell->ToString(), c.line);
        EXPECT_EQ(reread(c.line), c.line);
    }
}

TEST(CellDesignLine, ReadBackGivesAnEqualCell)
{
    const QString line
        = QStringLiteral("QFT_CBFlow|") + G + QStringLiteral("|0|1|Mängel|-1|0|-1|Riss|Sonstiges|");
    QString rest = line.mid(11);
    twCellElementCheckboxFlow cell;
    cell.fromString(rest);
    EXPECT_TRUE(cell.MustHave());
    EXPECT_FALSE(cell.CopyData());
    EXPECT_TRUE(cell.HasEdit());
    EXPECT_EQ(cell.CheckBoxNames(), QStringList({QStringLiteral("Riss"), QStringLiteral("Sonstiges")}));
    EXPECT_EQ(cell.Guid(), Guid);
    EXPECT_EQ(cell.Y(), 1);
}

TEST(CellDesignLine, UnreadableFieldsTakeTheirDefaults)
{
    const struct
    {
        QString line;
        QString expected;
    } cases[] = {
        // Boolean: "1" and "true" are read, anything else is false.
        {QStringLiteral("QFT_Edit|") + G + QStringLiteral("|0|0|A|true|1|x|"),
            QStringLiteral("QFT_Edit|") + G + QStringLiteral("|0|0|A|-1|-1|1|")},
        {QStringLiteral("QFT_Edit|") + G + QStringLiteral("|0|0|A|ja|0|2|"),
            QStringLiteral("QFT_Edit|") + G + QStringLiteral("|0|0|A|0|0|2|")},
        // Height 10, other integers 0, an unreadable GUID the empty one.
        {QStringLiteral("QFT_EmptyCell|kaputt|x|y||hoch|"),
            QStringLiteral("QFT_EmptyCell|{00000000-0000-0000-0000-000000000000}|0|0||10|")},
        // A last field without "|" takes the rest.
        {QStringLiteral("QFT_Edit|") + G + QStringLiteral("|1|2|A|0|0|4"),
            QStringLiteral("QFT_Edit|") + G + QStringLiteral("|1|2|A|0|0|4|")},
        // A system field carries its placeholder after the line count;
        // an ordinary field's line stays as it was.
        {QStringLiteral("QFT_Edit|") + G + QStringLiteral("|0|3|Raum|0|0|1|%caption%|"),
            QStringLiteral("QFT_Edit|") + G + QStringLiteral("|0|3|Raum|0|0|1|%caption%|")},
        // An unknown media type leaves the type as it was.
        {QStringLiteral("QFT_Media|") + G + QStringLiteral("|0|0|M|0|0|MT_Film|"),
            QStringLiteral("QFT_Media|") + G + QStringLiteral("|0|0|M|0|0|MT_Audio|")},
        {QStringLiteral("QFT_Media|") + G + QStringLiteral("|0|0|M|0|1|MT_Sketch|"),
            QStringLiteral("QFT_Media|") + G + QStringLiteral("|0|0|M|0|1|MT_Sketch|")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reread(c.line), c.expected) << c.line.toStdString();
}

TEST(CellDesignLine, MustHaveListsGetKeineAuswahlOnce)
{
    const QString keine = QStringLiteral("Keine Auswahl");
    for (const QString &tag : {QStringLiteral("QFT_CB"), QStringLiteral("QFT_RBFlow")}) {
        const QString flags = tag == u"QFT_CB" ? QStringLiteral("-1|0|") : QStringLiteral("-1|0|0|");
        const QString line = tag + u'|' + G + QStringLiteral("|0|0|L|") + flags + QStringLiteral("a|b|");
        QString rest = line;
        twCellElement::readNext(rest);
        auto cell = CreateCellForTag(tag);
        cell->fromString(rest);
        auto *choice = static_cast<twCellElementChoice *>(cell.get());
        EXPECT_EQ(choice->names(), QStringList({keine, QStringLiteral("a"), QStringLiteral("b")}));
        // Written with it, read back without a second one.
        const QString written = cell->ToString();
        EXPECT_TRUE(written.endsWith(QStringLiteral("|Keine Auswahl|a|b|")));
        EXPECT_EQ(reread(written), written);
        // Setting names that start with it inserts none either.
        choice->setNames({keine, QStringLiteral("c")});
        EXPECT_EQ(choice->names(), QStringList({keine, QStringLiteral("c")}));
    }
    // Not must-have, or an empty list: nothing is inserted.
    twCellElementCombobox plain;
    plain.setItemNames({QStringLiteral("a")});
    EXPECT_EQ(plain.ItemNames(), QStringList({QStringLiteral("a")}));
    twCellElementCombobox emptyList;
    emptyList.setMustHave(true);
    emptyList.setItemNames({});
    EXPECT_TRUE(emptyList.ItemNames().isEmpty());
}

TEST(CellDesignLine, BarInsideATextIsWrittenAsSlash)
{
    auto combo = placed<twCellElementCombobox>(QStringLiteral("Wand|Decke"));
    combo->setItemNames({QStringLiteral("rau|glatt"), QStringLiteral("b")});
    const QString line = combo->ToString();
    EXPECT_EQ(line, QStringLiteral("QFT_CB|") + G + QStringLiteral("|4|2|Wand/Decke|0|0|rau/glatt|b|"));
    // Read back, flags and entries stay where they were.
    QString rest = line.mid(7);
    twCellElementCombobox back;
    back.fromString(rest);
    EXPECT_FALSE(back.MustHave());
    EXPECT_EQ(back.ItemNames(), QStringList({QStringLiteral("rau/glatt"), QStringLiteral("b")}));

    twCellElementEdit edit;
    edit.setGuid(Guid);
    edit.setEditText(QStringLiteral("a|b"));
    EXPECT_EQ(edit.valueToString(), G + QStringLiteral("|a/b|"));
}

TEST(CellDesignLine, ListSettersFollowTheirRules)
{
    twCellElementCheckboxFlow flow;
    flow.setCheckBoxNames({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    flow.setCheckBoxMode(1, true);
    flow.setCheckBoxNames({QStringLiteral("x"), QStringLiteral("y")});
    EXPECT_EQ(flow.CheckBoxNames(), QStringList({QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_EQ(flow.CheckBoxModes(), QList<bool>({false, true}));
    flow.setCheckBoxNames({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    EXPECT_FALSE(flow.CheckBoxMode(2));
    EXPECT_EQ(flow.CheckBoxName(7), QString());
    EXPECT_FALSE(flow.CheckBoxMode(-1));
    flow.setCheckBoxName(9, QStringLiteral("nie"));
    EXPECT_EQ(flow.count(), 3);

    twCellElementRadiobuttonFlow radios;
    radios.setRadioButtonNames({QStringLiteral("a"), QStringLiteral("b")});
    radios.setSelected(1);
    radios.setSelected(2); // not below the count: ignored
    EXPECT_EQ(radios.selected(), 1);
}

TEST(CellValueLine, EveryKindWritesAndReadsItsValue)
{
    twCellElementEdit edit;
    edit.setGuid(Guid);
    edit.setEditText(QStringLiteral("erste\r\nzweite"));
    EXPECT_EQ(edit.valueToString(), G + QStringLiteral("|erste#13zweite|"));
    twCellElementEdit editBack;
    editBack.valueFromString(QStringLiteral("erste#13zweite|"));
    EXPECT_EQ(editBack.EditText(), QStringLiteral("erste\r\nzweite"));

    twCellElementCombobox combo;
    combo.setGuid(Guid);
    combo.setItemNames({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    combo.setSelected(2);
    EXPECT_EQ(combo.valueToString(), G + QStringLiteral("|2|"));
    combo.valueFromString(QStringLiteral("5|")); // beyond the items: unchanged
    EXPECT_EQ(combo.selected(), 2);
    combo.valueFromString(QStringLiteral("1|"));
    EXPECT_EQ(combo.selected(), 1);

    twCellElementCheckboxFlow checks;
    checks.setGuid(Guid);
    checks.setCheckBoxNames({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    checks.setCheckBoxMode(0, true);
    checks.setCheckBoxMode(2, true);
    checks.setEditText(QStringLiteral("frei"));
    EXPECT_EQ(checks.valueToString(), G + QStringLiteral("|frei|-1|0|-1|"));
    twCellElementCheckboxFlow checksBack;
    checksBack.setCheckBoxNames({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    checksBack.valueFromString(QStringLiteral("frei|-1|0|-1|"));
    EXPECT_EQ(checksBack.CheckBoxModes(), QList<bool>({true, false, true}));
    EXPECT_EQ(checksBack.EditText(), QStringLiteral("frei"));

    twCellElementRadiobuttonFlow radios;
    radios.setGuid(Guid);
    radios.setRadioButtonNames({QStringLiteral("a"), QStringLiteral("b")});
    radios.setSelected(1);
    radios.setEditText(QStringLiteral("t"));
    EXPECT_EQ(radios.valueToString(), G + QStringLiteral("|1|t|"));
    twCellElementRadiobuttonFlow radiosBack;
    radiosBack.setRadioButtonNames({QStringLiteral("a"), QStringLiteral("b")});
    radiosBack.valueFromString(QStringLiteral("1|t|"));
    EXPECT_EQ(radiosBack.selected(), 1);
    EXPECT_EQ(radiosBack.EditText(), QStringLiteral("t"));

    twCellElementHeadline headline;
    headline.setGuid(Guid);
    EXPECT_EQ(headline.valueToString(), G + u'|');

    twCellElementMultimedia media;
    const QString fileGuid = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
    media.valueFromString(QStringLiteral("/tmp/a.wav|Ton|") + fileGuid + u'|');
    EXPECT_EQ(media.Filename().Filename, QStringLiteral("/tmp/a.wav"));
    EXPECT_EQ(media.Filename().Caption, QStringLiteral("Ton"));
    EXPECT_EQ(media.FileGuid(), QUuid::fromString(fileGuid));
}

// A cell read from a design line takes the line's GUID (none drawn for it);
// a cell the designer adds still gets a fresh one of its own.
TEST(CellDesignLine, GuidsComeFromTheLineOrAreDrawnForNewCells)
{
    QString rest = QStringLiteral("QFT_Edit|") + G + QStringLiteral("|0|0|Feld|0|0|1|");
    const QString tag = twCellElement::readNext(rest);
    auto read = CreateCellForTag(tag);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->Guid().isNull());
    read->fromString(rest);
    EXPECT_EQ(read->Guid(), Guid);

    const twCellElementEdit first, second;
    EXPECT_FALSE(first.Guid().isNull());
    EXPECT_NE(first.Guid(), second.Guid());
    EXPECT_FALSE(CreateCellForTag(QStringLiteral("QFT_Unknown")));
    EXPECT_FALSE(twCellElementHeadline().Guid().isNull());
}
