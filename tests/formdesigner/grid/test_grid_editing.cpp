// Editing a grid of cells: columns of the cells of a row, rows moving when
// cells are added and deleted, moves at the edges, banding and markers.

#include "formdesigner/grid/GridControl.h"

#include <gtest/gtest.h>

namespace {
twCellElement *put(
    twGridControl &grid, int x, int y, const QString &name, twQFTyp type = twQFTyp::qftypEingabe)
{
    std::unique_ptr<twCellElement> cell;
    switch (type) {
    case twQFTyp::qftypUeberschrift:
        cell = std::make_unique<twCellElementHeadline>();
        break;
    case twQFTyp::qftypLeerzeile:
        cell = std::make_unique<twCellElementEmptyLine>();
        break;
    default:
        cell = std::make_unique<twCellElementEdit>();
    }
    cell->setX(x);
    cell->setY(y);
    cell->setName(name);
    grid.CellElements.push_back(std::move(cell));
    return grid.CellElements.back().get();
}

// "name@x,y" for every cell, in list order.
QStringList places(const twGridControl &grid)
{
    QStringList result;
    for (const auto &cell : grid.CellElements)
        result.append(QStringLiteral("%1@%2,%3").arg(cell->Name()).arg(cell->X()).arg(cell->Y()));
    return result;
}
} // namespace

TEST(GridEditing, AddingBesideTheMiddleCellRespacesTheRow)
{
    twGridControl grid;
    put(grid, 0, 0, QStringLiteral("a"));
    put(grid, 4, 0, QStringLiteral("b"));
    put(grid, 8, 0, QStringLiteral("c"));
    grid.updateGrid(false);
    grid.selectCell(4, 0);
    ASSERT_TRUE(grid.canAddToRow());
    grid.addGridElementEdit(QStringLiteral("neu"), 1, false, true, true);
    EXPECT_EQ(places(grid),
        QStringList({QStringLiteral("a@0,0"), QStringLiteral("b@3,0"), QStringLiteral("c@9,0"),
            QStringLiteral("neu@6,0")}));
    grid.updateGrid(true);
    for (const auto &cell : grid.CellElements)
        EXPECT_EQ(cell->MergedCols(), 3);
    EXPECT_EQ(grid.lGrid.merges.size(), 4);
}

TEST(GridEditing, AddingInANewRowMovesTheRowsBelowDown)
{
    twGridControl grid;
    put(grid, 0, 0, QStringLiteral("r0"));
    put(grid, 0, 1, QStringLiteral("r1"));
    put(grid, 6, 2, QStringLiteral("r2a"));
    put(grid, 0, 2, QStringLiteral("r2b"));
    grid.updateGrid(false);
    grid.selectCell(0, 0);
    grid.addGridElementHeadline(QStringLiteral("neu"), false);
    EXPECT_EQ(places(grid),
        QStringList({QStringLiteral("r0@0,0"), QStringLiteral("r1@0,2"), QStringLiteral("r2a@6,3"),
            QStringLiteral("r2b@0,3"), QStringLiteral("neu@0,1")}));
    grid.updateGrid(true);
    EXPECT_EQ(grid.CellElements.back()->MergedCols(), 12);
    EXPECT_EQ(grid.RowCount(), 4);
}

TEST(GridEditing, DeletingClosesRowsAndRespacesTheRest)
{
    twGridControl grid;
    put(grid, 0, 0, QStringLiteral("a"));
    put(grid, 0, 1, QStringLiteral("only"));
    put(grid, 0, 2, QStringLiteral("b"));
    put(grid, 6, 2, QStringLiteral("c"));
    grid.updateGrid(false);

    grid.selectCell(0, 1);
    grid.deleteSelected();
    EXPECT_EQ(places(grid),
        QStringList({QStringLiteral("a@0,0"), QStringLiteral("b@0,1"), QStringLiteral("c@6,1")}));

    grid.deleteCell(0, 1);
    EXPECT_EQ(places(grid), QStringList({QStringLiteral("a@0,0"), QStringLiteral("c@0,1")}));
    grid.updateGrid(true);
    EXPECT_EQ(grid.cellAt(0, 1)->MergedCols(), 12);
    // The cell object went with its list entry.
    EXPECT_EQ(grid.cellCount(), 2);
}

TEST(GridEditing, MovesAtTheEdgesChangeNothing)
{
    twGridControl grid;
    put(grid, 0, 0, QStringLiteral("a"));
    put(grid, 4, 0, QStringLiteral("b"));
    put(grid, 8, 0, QStringLiteral("c"));
    put(grid, 0, 1, QStringLiteral("d"));
    grid.updateGrid(false);
    const QStringList before = places(grid);
    grid.selectCell(8, 0);
    grid.moveCell(1);
    grid.selectCell(0, 0);
    grid.moveCell(-1);
    grid.moveLine(-1);
    grid.selectCell(0, 1);
    grid.moveLine(1);
    EXPECT_EQ(places(grid), before);

    // Inside the row a move swaps neighbours; a row move swaps rows.
    grid.selectCell(0, 0);
    grid.moveCell(1);
    EXPECT_EQ(places(grid),
        QStringList({QStringLiteral("a@4,0"), QStringLiteral("b@0,0"), QStringLiteral("c@8,0"),
            QStringLiteral("d@0,1")}));
    EXPECT_EQ(grid.lGrid.selCol, 4);
    grid.selectCell(0, 1);
    grid.moveLine(-1);
    EXPECT_EQ(places(grid),
        QStringList({QStringLiteral("a@4,1"), QStringLiteral("b@0,1"), QStringLiteral("c@8,1"),
            QStringLiteral("d@0,0")}));
}

TEST(GridEditing, CanAddToRowOnlyForOneToThreeCells)
{
    twGridControl grid;
    for (int k = 0; k < 4; ++k)
        put(grid, k * 3, 1, QString::number(k));
    put(grid, 0, 2, QStringLiteral("x"));
    EXPECT_FALSE(grid.canAddToRow(0)); // empty
    EXPECT_FALSE(grid.canAddToRow(1)); // four cells
    EXPECT_TRUE(grid.canAddToRow(2));
    EXPECT_FALSE(grid.canAddToRow()); // nothing selected
}

TEST(GridEditing, RealX2GridXRoundsHalvesToEven)
{
    twGridControl grid;
    put(grid, 0, 0, QStringLiteral("a"));
    put(grid, 6, 0, QStringLiteral("b"));
    put(grid, 0, 1, QStringLiteral("c"));
    put(grid, 4, 1, QStringLiteral("d"));
    put(grid, 8, 1, QStringLiteral("e"));
    const struct
    {
        int x, y, expected;
    } cases[] = {{7, 0, 1}, {9, 0, 2}, {3, 0, 0}, {6, 0, 1}, {2, 1, 0}, {6, 1, 2}, {10, 1, 2}, {5, 1, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(grid.RealX2GridX(c.x, c.y), c.expected) << c.x << "/" << c.y;
    EXPECT_EQ(grid.GridX2RealX(2, 1, 1), 6);
    EXPECT_EQ(grid.GridX2RealX(2, 1, 0), 8);
}

TEST(GridLayout, BandingRestartsAfterEveryHeadline)
{
    twGridControl grid;
    put(grid, 0, 0, QStringLiteral("h1"), twQFTyp::qftypUeberschrift);
    put(grid, 0, 1, QStringLiteral("a"));
    put(grid, 0, 2, QStringLiteral("b"));
    put(grid, 6, 2, QStringLiteral("b2"));
    put(grid, 0, 3, QStringLiteral("c"));
    put(grid, 0, 4, QStringLiteral("h2"), twQFTyp::qftypUeberschrift);
    put(grid, 0, 5, QStringLiteral("d"));
    put(grid, 0, 6, QStringLiteral("e"));
    grid.updateGrid(false);
    const auto band = [&grid](int x, int y) { return grid.cellAt(x, y)->BandColor(); };
    EXPECT_EQ(band(0, 1), GridColors::FirstBand);
    EXPECT_EQ(band(0, 2), GridColors::SecondBand);
    EXPECT_EQ(band(6, 2), GridColors::SecondBand);
    EXPECT_EQ(band(0, 3), GridColors::FirstBand);
    EXPECT_EQ(band(0, 5), GridColors::FirstBand);
    EXPECT_EQ(band(0, 6), GridColors::SecondBand);
}

TEST(GridLayout, RowHeightsFollowTheCellsAndAnEmptyGridHasOneDisabledRow)
{
    twGridControl empty;
    empty.updateGrid(false);
    EXPECT_TRUE(empty.CheckMustHave());
    EXPECT_FALSE(empty.lGrid.enabled);
    EXPECT_EQ(empty.RowCount(), 1);

    twGridControl grid;
    auto *line = static_cast<twCellElementEmptyLine *>(put(grid, 0, 0, QString(), twQFTyp::qftypLeerzeile));
    line->setHeight(7);
    auto *memo = static_cast<twCellElementEdit *>(put(grid, 0, 1, QStringLiteral("Bemerkung")));
    memo->setLineCount(4);
    put(grid, 0, 2, QStringLiteral("kurz"));
    grid.updateGrid(false);
    EXPECT_EQ(grid.lGrid.rowHeights.at(0), 7);
    EXPECT_GT(grid.lGrid.rowHeights.at(1), grid.lGrid.rowHeights.at(2));
    EXPECT_EQ(grid.lGrid.height, 7 + grid.lGrid.rowHeights.at(1) + grid.lGrid.rowHeights.at(2) + 2);
    EXPECT_TRUE(grid.lGrid.enabled);
    int x = 0, y = 0;
    grid.selectCell(0, 2);
    grid.getSelectionPos(x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, 7 + grid.lGrid.rowHeights.at(1));
}

TEST(GridChecks, MarkersFollowTheMandatoryChecks)
{
    twGridControl grid;
    auto *must = static_cast<twCellElementEdit *>(put(grid, 0, 0, QStringLiteral("Pflicht")));
    must->setMustHave(true);
    must->setLabelFont(grid.lFontElements);
    auto *free = static_cast<twCellElementEdit *>(put(grid, 0, 1, QStringLiteral("frei")));
    free->setLabelFont(grid.lFontElements);
    grid.updateGrid(false);
    EXPECT_FALSE(grid.CheckMustHave());
    EXPECT_EQ(must->LabelFont().Color, GridColors::MustHave);
    EXPECT_TRUE(must->LabelFont().Bold);
    EXPECT_EQ(free->LabelFont().Color, grid.lFontElements.Color);

    must->setEditText(QStringLiteral("da"));
    must->CellValueChanged();
    EXPECT_TRUE(grid.CheckMustHave());
    EXPECT_EQ(must->LabelFont().Color, grid.lFontElements.Color);
    EXPECT_FALSE(must->LabelFont().Bold);
}

TEST(GridSelection, NextCellGoesDownTheColumnAndSelectionFlagsFollow)
{
    twGridControl grid;
    put(grid, 0, 0, QStringLiteral("a"));
    put(grid, 6, 0, QStringLiteral("b"));
    put(grid, 0, 1, QStringLiteral("c"));
    grid.updateGrid(false);
    int notified = 0;
    grid.OnSelectionChanged = [&notified]() { ++notified; };
    grid.selectCell(0, 0);
    grid.selectNextCell(true);
    EXPECT_EQ(grid.GetActiveCellElement()->Name(), QStringLiteral("c"));
    grid.selectNextCell(false);
    EXPECT_EQ(grid.GetActiveCellElement()->Name(), QStringLiteral("a"));
    EXPECT_EQ(notified, 3);
    // The cell left behind keeps the flag; the one now selected has it cleared.
    EXPECT_TRUE(grid.cellAt(0, 1)->IsSelected());
    EXPECT_FALSE(grid.cellAt(0, 0)->IsSelected());

    grid.deleteAll();
    EXPECT_EQ(grid.cellCount(), 0);
    EXPECT_FALSE(grid.OnSelectionChanged);
    EXPECT_EQ(grid.RowCount(), 1);
}
