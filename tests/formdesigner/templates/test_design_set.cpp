// The design set: writing it from the grids, reading it back, the local
// file against the project's copy, fonts, and importing layouts.

#include "formdesigner/grid/GridControl.h"
#include "formdesigner/templates/DesignSet.h"
#include "support/ScriptedPrompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
const QString Fixture = QStringLiteral(QD_TEST_DATA_DIR "/formdesigner/Designs.txt");

class FakeGrids : public MDesignGrids
{
public:
    std::vector<std::unique_ptr<twGridControl>> owned;
    twGridControl *active = nullptr;
    QStringList shown;

    twGridControl *add(const QString &mainType, const QString &elemType, const QString &name)
    {
        owned.push_back(std::make_unique<twGridControl>());
        twGridControl *grid = owned.back().get();
        grid->lStructureElemMainType = mainType;
        grid->lStructureElemType = elemType;
        grid->lName = name;
        return grid;
    }
    QList<twGridControl *> grids() override
    {
        QList<twGridControl *> list;
        for (auto &g : owned)
            list.append(g.get());
        return list;
    }
    twGridControl *activeGrid() override { return active; }
    void setGridVisibleByType(QWidget *, const QString &mainType, const QString &elemType) override
    {
        shown.append(mainType + u'/' + elemType);
        add(mainType, elemType, mainType + QStringLiteral(" - ") + elemType);
    }
};

class FakeStore : public MDesignStore
{
public:
    bool node = true;
    QString text;
    int saves = 0;
    bool acceptTypes = true;
    QStringList appended;

    bool hasDefinitionsNode() override { return node; }
    QString designText() override { return text; }
    void setDesignText(const QString &t) override { text = t; }
    void saveProject() override { ++saves; }
    bool AppendUserType(ProjectStructureElemType kind, const QString &name) override
    {
        appended.append(QString::number(static_cast<int>(kind)) + u':' + name);
        return acceptTypes;
    }
};

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList withoutDateAndTime(QStringList lines)
{
    if (lines.size() > 2)
        lines.remove(1, 2);
    return lines;
}

class DesignSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dataFolder = dir.filePath(QStringLiteral("data"));
        programFolder = dir.filePath(QStringLiteral("program"));
        QDir().mkpath(dataFolder);
        QDir().mkpath(programFolder);
    }
    void addFixtureGrids()
    {
        grids.add(QStringLiteral("Raum"), QStringLiteral("< Standard >"), QStringLiteral("Raum"));
        grids.add(QStringLiteral("Raum"), QStringLiteral("Büro"), QStringLiteral("Raum - Büro"));
        grids.add(QStringLiteral("Gebäude"), QStringLiteral("< Standard >"), QStringLiteral("Gebäude"));
    }
    void writeLocal(const QString &text)
    {
        twQFDesignSet::writeText(QDir(dataFolder).filePath(QStringLiteral("Designs.txt")), text);
    }
    QString localText()
    {
        return twQFDesignSet::readText(QDir(dataFolder).filePath(QStringLiteral("Designs.txt")));
    }

    QTemporaryDir dir;
    QString dataFolder;
    QString programFolder;
    FakeGrids grids;
    FakeStore store;
};
} // namespace

TEST_F(DesignSetTest, FactoryFileReadIntoFreshGridsIsWrittenTheSameAgain)
{
    ASSERT_TRUE(QFile::copy(Fixture, QDir(programFolder).filePath(QStringLiteral("Designs.txt"))));
    addFixtureGrids();
    store.node = false;
    twQFDesignSet set(grids, &store, dataFolder, programFolder);
    set.LoadDesigns();
    EXPECT_EQ(bytesOf(set.localFile()), bytesOf(Fixture)); // copied from the program folder
    ASSERT_EQ(grids.owned.at(0)->cellCount(), 9);
    EXPECT_EQ(grids.owned.at(1)->cellCount(), 3);
    EXPECT_EQ(grids.owned.at(2)->cellCount(), 3);
    EXPECT_EQ(grids.owned.at(2)->lDesignType, MGridDesignType::GDT_Building);
    EXPECT_EQ(grids.owned.at(1)->cell(0)->Name(), QStringLiteral("Arbeitsplätze"));
    EXPECT_EQ(set.lHeadlineFont.Name, QStringLiteral("Verdana"));
    EXPECT_TRUE(set.lHeadlineFont.Bold);
    EXPECT_EQ(set.lTextFont.Color, 0x800000u);
    EXPECT_EQ(grids.owned.at(0)->cell(1)->LabelFont().Name, QStringLiteral("Tahoma"));

    const QStringList written = set.designText(-1);
    EXPECT_EQ(withoutDateAndTime(written), withoutDateAndTime(twQFDesignSet::readLines(Fixture)));

    // Written to a file of the user's choice: Windows-1252, CR LF, no mark.
    const QString exported = dir.filePath(QStringLiteral("export.txt"));
    set.SaveDesigns(exported, 1);
    const QByteArray bytes = bytesOf(exported);
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains("Raum - B\xFCro\r\n"));
    const QStringList one = twQFDesignSet::readLines(exported);
    EXPECT_EQ(one.size(), 21 + 5 + 3);
    EXPECT_EQ(store.saves, 0);
    EXPECT_EQ(store.text, QString());
}

TEST_F(DesignSetTest, ATextWindows1252CannotHoldIsWrittenAsUtf8AndReadBack)
{
    const QString file = dir.filePath(QStringLiteral("set.txt"));
    const struct
    {
        QString text;
        QByteArray start;
    } cases[] = {
        {QStringLiteral("Raum - Büro €\r\n"), QByteArray("Raum - B\xFC")},
        {QStringLiteral("Łódź\r\n"), QByteArray("\xEF\xBB\xBF\xC5\x81")},
        {QString::fromUtf16(u"L\uFFFDnge\r\n"), QByteArray("\xEF\xBB\xBFL")},
        {QChar(0xFEFF) + QStringLiteral("Standard\r\n"), QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFS")},
    };
    for (const auto &c : cases) {
        twQFDesignSet::writeText(file, c.text);
        EXPECT_TRUE(bytesOf(file).startsWith(c.start)) << bytesOf(file).toHex().toStdString();
        EXPECT_EQ(twQFDesignSet::readText(file), c.text);
    }
}

TEST_F(DesignSetTest, SameLookingIgnoresNameDateTimeAndLetterCase)
{
    const QStringList base = twQFDesignSet::readLines(Fixture);
    const auto changed = [&base](int line, const QString &text) {
        QStringList copy = base;
        copy[line] = text;
        return twQFDesignSet::joinLines(copy);
    };
    const QString original = twQFDesignSet::joinLines(base);
    const struct
    {
        const char *what;
        QString other;
        bool same;
    } cases[] = {
        {"name", changed(0, QStringLiteral("Anders")), true},
        {"date and time", changed(1, QStringLiteral("01.01.99")), true},
        {"letter case of a cell line", changed(26, base.at(26).toUpper()), true},
        {"a font line", changed(4, QStringLiteral("12")), false},
        {"a cell caption", changed(26, base.at(26) + u'x'), false},
        {"one line more", original + QStringLiteral("QFT_Edit|x|\r\n"), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(twQFDesignSet::DesignsAreSameLooking(original, c.other), c.same) << c.what;
    EXPECT_TRUE(
        twQFDesignSet::DesignsAreSameLooking(QStringLiteral("a\r\nb\r\n"), QStringLiteral("x\r\ny\r\n")));

    // Against the local set: false when there is neither a local nor a factory file.
    twQFDesignSet set(grids, &store, dataFolder, programFolder);
    EXPECT_FALSE(set.DesignsAreSameLooking(original));
}

TEST_F(DesignSetTest, FontsAreReadFromLinesFourToTwentyOne)
{
    twQFDesignSet set(grids, &store, dataFolder, programFolder);
    QStringList lines = twQFDesignSet::readLines(Fixture);
    lines[14] = QStringLiteral("fsBold = 0");
    lines[15] = QStringLiteral("fsItalic=1"); // not the "= 1" form: unchanged
    lines[16] = QStringLiteral("fsUnderline = 1");
    lines[18] = QStringLiteral("300"); // red, lowest 8 bits
    lines[19] = QStringLiteral("1");
    set.lTextFont.Bold = true;
    set.loadFonts(lines);
    EXPECT_TRUE(set.lTextFont.Bold);
    EXPECT_FALSE(set.lTextFont.Italic);
    EXPECT_TRUE(set.lTextFont.Underline);
    EXPECT_EQ(set.lTextFont.Color, TColor(44 + 256 * 1 + 65536 * 128));

    QStringList saved;
    set.SaveFonts(saved);
    EXPECT_EQ(saved.mid(9, 9),
        QStringList({QStringLiteral("Tahoma"), QStringLiteral("8"), QStringLiteral("fsBold = 1"),
            QStringLiteral("fsItalic = 0"), QStringLiteral("fsUnderline = 1"),
            QStringLiteral("fsStrikeOut = 0"), QStringLiteral("44"), QStringLiteral("1"),
            QStringLiteral("128")}));

    // A size that is no number stops the read before any grid changes.
    addFixtureGrids();
    lines[4] = QStringLiteral("zehn");
    writeLocal(twQFDesignSet::joinLines(lines));
    EXPECT_THROW(set.LoadDesigns(), EConvertError);
    EXPECT_EQ(grids.owned.at(0)->cellCount(), 0);
}

TEST_F(DesignSetTest, SavingTwiceLeavesTheLocalFileAloneAndUpdatesTheProject)
{
    addFixtureGrids();
    twQFDesignSet set(grids, &store, dataFolder, programFolder);
    ASSERT_TRUE(QFile::copy(Fixture, set.localFile()));
    set.LoadDesigns();
    const QByteArray before = bytesOf(set.localFile());
    set.SaveDesigns(QString(), -1);
    EXPECT_EQ(bytesOf(set.localFile()), before); // looks the same: not rewritten
    EXPECT_EQ(store.saves, 1);
    EXPECT_TRUE(twQFDesignSet::DesignsAreSameLooking(store.text, QString::fromLatin1(before)));
    set.SaveDesigns(QString(), -1);
    EXPECT_EQ(bytesOf(set.localFile()), before);
    EXPECT_EQ(store.saves, 2);

    // A change reaches the local file as well; an index beyond the grids writes nothing.
    grids.owned.at(0)->cell(0)->setName(QStringLiteral("Neu"));
    set.SaveDesigns(QString(), -1);
    EXPECT_TRUE(localText().contains(QStringLiteral("|Neu|")));
    set.SaveDesigns(QString(), 3);
    EXPECT_EQ(store.saves, 3);
}

TEST_F(DesignSetTest, AfterYesToTheNewerProjectTheGridsShowTheProjectsLayouts)
{
    QStringList project = twQFDesignSet::readLines(Fixture);
    project[26] = project[26].replace(QStringLiteral("Raumdaten"), QStringLiteral("Projektkopf"));
    store.text = twQFDesignSet::joinLines(project);
    for (const bool yes : {false, true}) {
        grids.owned.clear();
        addFixtureGrids();
        QFile::remove(QDir(dataFolder).filePath(QStringLiteral("Designs.txt")));
        ASSERT_TRUE(QFile::copy(Fixture, QDir(dataFolder).filePath(QStringLiteral("Designs.txt"))));
        ScriptedPromptGuard prompt;
        prompt->buttons = {yes ? QMessageBox::Yes : QMessageBox::No};
        twQFDesignSet set(grids, &store, dataFolder, programFolder);
        set.LoadDesigns();
        ASSERT_EQ(prompt->messages().size(), 1);
        EXPECT_TRUE(prompt->messages().first().startsWith(
            QStringLiteral("Die Definitionssätze des Projektes sind neuer.")));
        EXPECT_EQ(grids.owned.at(0)->cell(0)->Name(),
            yes ? QStringLiteral("Projektkopf") : QStringLiteral("Raumdaten"));
        EXPECT_EQ(localText().contains(QStringLiteral("Projektkopf")), yes);
    }
}

TEST_F(DesignSetTest, ImportOfASingleLayoutGoesToTheActiveGridWhichKeepsItsTypes)
{
    twGridControl *active
        = grids.add(QStringLiteral("Gebäude"), QStringLiteral("Wohnhaus"), QStringLiteral("W"));
    grids.active = active;
    twQFDesignSet set(grids, &store, dataFolder, programFolder);
    QStringList lines = twQFDesignSet::readLines(Fixture);
    const QString single = dir.filePath(QStringLiteral("single.txt"));
    twQFDesignSet::writeText(single, twQFDesignSet::joinLines(lines.mid(0, 21) + lines.mid(35, 8)));
    set.LoadDesigns(nullptr, single, false);
    EXPECT_EQ(active->cellCount(), 3);
    EXPECT_EQ(active->cell(0)->Name(), QStringLiteral("Arbeitsplätze"));
    EXPECT_EQ(active->lStructureElemMainType, QStringLiteral("Gebäude"));
    EXPECT_EQ(active->lStructureElemType, QStringLiteral("Wohnhaus"));

    // With the setting off the layout finds no grid of its types.
    twGridControl *other = grids.add(QStringLiteral("Gebäude"), QStringLiteral("Lager"), QStringLiteral("L"));
    grids.active = other;
    set.SkipTypeTestOnSingleLayoutImport = false;
    set.LoadDesigns(nullptr, single, false);
    EXPECT_EQ(other->cellCount(), 0);
}

TEST_F(DesignSetTest, ImportCreatesMissingTypesAndListsThem)
{
    grids.add(QStringLiteral("Raum"), QStringLiteral("< Standard >"), QStringLiteral("Raum"));
    grids.add(QStringLiteral("Gebäude"), QStringLiteral("< Standard >"), QStringLiteral("Gebäude"));
    twQFDesignSet set(grids, &store, dataFolder, programFolder);
    ScriptedPromptGuard prompt;
    set.LoadDesigns(nullptr, Fixture, true);
    EXPECT_EQ(store.appended,
        QStringList({QString::number(int(ProjectStructureElemType::room)) + QStringLiteral(":Büro")}));
    EXPECT_EQ(grids.shown, QStringList({QStringLiteral("Raum/Büro")}));
    ASSERT_EQ(grids.owned.size(), 3u);
    EXPECT_EQ(grids.owned.at(2)->cellCount(), 3);
    EXPECT_EQ(grids.owned.at(0)->cellCount(), 9);
    EXPECT_EQ(prompt->messages(),
        QStringList(
            {QStringLiteral("Die folgenden Strukturtypen wurden automatisch hinzugefügt:\nRaum - Büro")}));

    // Without the switch, or when the project refuses the type: no grid, no message.
    grids.owned.pop_back();
    store.appended.clear();
    set.LoadDesigns(nullptr, Fixture, false);
    store.acceptTypes = false;
    set.LoadDesigns(nullptr, Fixture, true);
    EXPECT_EQ(grids.owned.size(), 2u);
    EXPECT_EQ(prompt->messages().size(), 1);
    EXPECT_EQ(twQFDesignSet::convertStandardType(QStringLiteral("< Standard >")), QStringLiteral("Standard"));
}
