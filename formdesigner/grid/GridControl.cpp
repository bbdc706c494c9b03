#include "formdesigner/grid/GridControl.h"

#include "formdesigner/grid/GridView.h"

#include <QCoreApplication>

#include <algorithm>

void MGridComponent::setColCount(int n)
{
    while (colWidths.size() < n)
        colWidths.append(colWidths.isEmpty() ? 64 : colWidths.last());
    while (colWidths.size() > qMax(n, 0))
        colWidths.removeLast();
}

void MGridComponent::setRowCount(int n)
{
    while (rowHeights.size() < n)
        rowHeights.append(DefaultRowHeight);
    while (rowHeights.size() > qMax(n, 0))
        rowHeights.removeLast();
}

void MGridComponent::moveRow(int from, int to)
{
    if (from < 0 || to < 0 || from >= rowCount() || to >= rowCount())
        return;
    rowHeights.move(from, to);
}

twGridControl::twGridControl(twGridView *view) : lGuid(QUuid::createUuid()), lView(view)
{
    lFontHeadlines.Bold = true;
    lFontHeadlines.Size = 10;
    lFontHeadlines.Color = 0x800000;
    lFontElements.Size = 8;
    lFontElements.Color = 0x800000;
    lGrid.treeColor = lTreeColor;
    if (lView)
        lView->setControl(this);
}

twGridControl::~twGridControl()
{
    if (lView)
        lView->setControl(nullptr);
}

void twGridControl::setView(twGridView *view)
{
    lView = view;
    if (lView)
        lView->setControl(this);
}

QString twGridControl::standardTypeText()
{
    return QCoreApplication::translate("twGridControl", "< Standard >");
}

void twGridControl::setHeadlineFont(const MQFFont &font)
{
    lFontHeadlines = font;
    for (auto &cell : CellElements)
        if (cell->CellType() == twQFTyp::qftypUeberschrift)
            cell->setLabelFont(font);
}

void twGridControl::setElementFont(const MQFFont &font)
{
    lFontElements = font;
    for (auto &cell : CellElements)
        if (cell->CellType() != twQFTyp::qftypUeberschrift) {
            cell->setLabelFont(font);
            cell->setControlTextFont(font);
        }
}

void twGridControl::setCellsEnabled(bool enabled)
{
    lEnabled = enabled;
    for (auto &cell : CellElements)
        cell->setEnabled(enabled);
    updateGrid(true);
}

twCellElement *twGridControl::cellAt(int x, int y) const
{
    for (const auto &cell : CellElements)
        if (cell->X() == x && cell->Y() == y)
            return cell.get();
    return nullptr;
}

QList<twCellElement *> twGridControl::cellsInRow(int y) const
{
    QList<twCellElement *> cells;
    for (const auto &cell : CellElements)
        if (cell->Y() == y)
            cells.append(cell.get());
    return cells;
}

int twGridControl::getElemCount(int row) const
{
    return int(std::count_if(
        CellElements.begin(), CellElements.end(), [row](const auto &cell) { return cell->Y() == row; }));
}

int twGridControl::getMaxY() const
{
    int maxY = 0;
    for (const auto &cell : CellElements)
        maxY = qMax(maxY, cell->Y());
    return maxY;
}

bool twGridControl::canAddToRow(int row) const
{
    const int n = getElemCount(row);
    return n >= 1 && n <= 3;
}

bool twGridControl::canAddToRow() const
{
    return lGrid.hasSelection() && canAddToRow(lGrid.selRow);
}

twCellElement *twGridControl::GetActiveCellElement() const
{
    return lGrid.hasSelection() ? cellAt(lGrid.selCol, lGrid.selRow) : nullptr;
}

bool twGridControl::getActiveEdit() const
{
    const twCellElement *cell = GetActiveCellElement();
    return cell && cell->hasActiveEdit();
}

void twGridControl::speakValueOnActiveCellElement()
{
    if (twCellElement *cell = GetActiveCellElement())
        cell->speakValue();
}

void twGridControl::getSelectionPos(int &x, int &y) const
{
    x = -1;
    y = -1;
    if (!lGrid.hasSelection())
        return;
    y = 0;
    for (int row = 0; row < lGrid.selRow && row < lGrid.rowCount(); ++row)
        y += lGrid.rowHeights.at(row);
}

QRect twGridControl::cellRect(const twCellElement &cell) const
{
    int left = 0;
    for (int c = 0; c < cell.X() && c < lGrid.colCount(); ++c)
        left += lGrid.colWidths.at(c);
    int top = 0;
    for (int r = 0; r < cell.Y() && r < lGrid.rowCount(); ++r)
        top += lGrid.rowHeights.at(r);
    // A damaged design may place a cell left of or above the grid: only
    // its part inside counts.
    int width = 0;
    for (int c = qMax(cell.X(), 0); c < cell.X() + cell.MergedCols() && c < lGrid.colCount(); ++c)
        width += lGrid.colWidths.at(c);
    const int height
        = cell.Y() >= 0 && cell.Y() < lGrid.rowCount() ? lGrid.rowHeights.at(cell.Y()) : 0;
    return QRect(left, top, width, height);
}

int twGridControl::GridX2RealX(int x, int y, int plannedAdd) const
{
    const int n = getElemCount(y) + plannedAdd;
    return n > 0 ? x * 12 / n : 0;
}

int twGridControl::RealX2GridX(int x, int y) const
{
    const int n = getElemCount(y);
    if (n <= 0)
        return x;
    const int w = 12 / n;
    // Nearest integer, halves to the even neighbour.
    int q = x / w;
    int r = x % w;
    if (r < 0) {
        r += w;
        --q;
    }
    if (2 * r > w || (2 * r == w && q % 2 != 0))
        ++q;
    return q;
}

// Layout.

void twGridControl::updateGrid(bool incrementalUpdate)
{
    lGrid.visible = false;
    if (CellElements.empty())
        incrementalUpdate = false;
    const int rememberedCol = lGrid.hasSelection() ? lGrid.selCol : 0;
    const int rememberedRow = lGrid.hasSelection() ? lGrid.selRow : 0;
    resetGrid(incrementalUpdate);
    generateGridCells();
    updateGridElements();
    CheckMustHave();
    const int col = std::clamp(rememberedCol, 0, qMax(lGrid.colCount() - 1, 0));
    const int row = std::clamp(rememberedRow, 0, qMax(lGrid.rowCount() - 1, 0));
    selectCell(col, row);
    lGrid.visible = true;
    showInView();
}

void twGridControl::resetGrid(bool incrementalUpdate)
{
    lGrid.treeColor = lTreeColor;
    if (!incrementalUpdate)
        lGrid.setRowCount(0);
    lGrid.setRowCount(cellCount());
    lGrid.setColCount(12);
    for (int &w : lGrid.colWidths)
        w = lGrid.width / 12;
    lGrid.height = 10000;
}

void twGridControl::generateGridCells()
{
    lGrid.merges.clear();
    if (CellElements.empty())
        return;
    for (int row = 0; row <= getMaxY(); ++row) {
        const QList<twCellElement *> cells = cellsInRow(row);
        const int n = int(cells.size());
        if (n == 0)
            continue;
        for (int k = 0; k < n; ++k)
            lGrid.merges.append(QRect(k * 12 / n, row, 12 / n, 1));
        for (twCellElement *cell : cells)
            cell->setMergedCols(12 / n);
    }
}

void twGridControl::updateGridElements()
{
    const int maxY = getMaxY();
    if (lGrid.rowCount() <= maxY)
        lGrid.setRowCount(maxY + 1);
    for (auto &cell : CellElements) {
        cell->updateLayout(cellRect(*cell).width());
        const int y = cell->Y();
        if (y >= 0 && y < lGrid.rowCount())
            lGrid.rowHeights[y] = qMax(lGrid.rowHeights.at(y), cell->layout().neededHeight);
    }
    int counter = 0;
    for (int row = 0; row <= maxY; ++row) {
        const QList<twCellElement *> cells = cellsInRow(row);
        if (cells.size() == 1 && cells.first()->CellType() == twQFTyp::qftypLeerzeile
            && row < lGrid.rowCount())
            lGrid.rowHeights[row] = static_cast<twCellElementEmptyLine *>(cells.first())->Height();
        const bool separator = cells.isEmpty()
            || (cells.size() == 1
                && (cells.first()->CellType() == twQFTyp::qftypUeberschrift
                    || cells.first()->CellType() == twQFTyp::qftypLeerzeile));
        if (separator) {
            counter = 0;
            continue;
        }
        for (twCellElement *cell : cells)
            if (cell->CellType() != twQFTyp::qftypUeberschrift)
                cell->setBandColor(counter % 2 ? lColor2ndGridBackcolor : lColor1stGridBackcolor);
        if (row != maxY)
            ++counter;
    }
    trimRows();
    updateGridHeight();
    lGrid.enabled = !CellElements.empty();
}

void twGridControl::updateGridHeight()
{
    int sum = 0;
    for (int h : lGrid.rowHeights)
        sum += h;
    lGrid.height = sum + 2;
}

void twGridControl::trimRows()
{
    lGrid.setRowCount(getMaxY() + 1);
}

void twGridControl::showInView()
{
    if (lView)
        lView->refresh();
}

// Adding.

bool twGridControl::targetFromSelection(bool addInSameRow, int &x, int &y) const
{
    if (!lGrid.hasSelection())
        return false;
    x = lGrid.selCol;
    y = (addInSameRow || CellElements.empty()) ? lGrid.selRow : lGrid.selRow + 1;
    return true;
}

void twGridControl::bindCallbacks(twCellElement &cell)
{
    cell.OnSelectCellProc = [this](int x, int y) { selectCell(x, y); };
    cell.OnCellValueChangedProc = [this](int x, int y) { cellValueChanged(x, y); };
    cell.OnSelectNextCellProc = [this](bool forward) { selectNextCell(forward); };
}

void twGridControl::setGridElementBaseValues(
    twCellElement &cell, int x, int y, const QString &name, bool enabled)
{
    cell.setName(name);
    cell.setX(x);
    cell.setY(y);
    cell.setEnabled(enabled);
    bindCallbacks(cell);
}

void twGridControl::addCell(std::unique_ptr<twCellElement> cell, int x, int y, bool addInSameRow)
{
    if (addInSameRow) {
        moveAllAfterX(y, x, 1, 1);
        const int newX = GridX2RealX(RealX2GridX(x + 1, y), y, 1);
        cell->setX(newX);
        cell->setY(y);
        CellElements.push_back(std::move(cell));
        moveCell(newX, y, 1);
    } else {
        cell->setX(0);
        cell->setY(y);
        moveAllAfterY(y, 1);
        CellElements.push_back(std::move(cell));
    }
}

void twGridControl::addGridElementHeadline(int x, int y, const QString &text, bool addInSameRow)
{
    auto cell = std::make_unique<twCellElementHeadline>();
    setGridElementBaseValues(*cell, x, y, text, lEnabled);
    cell->setLabelFont(lFontHeadlines);
    cell->setControlTextFont(lFontHeadlines);
    addCell(std::move(cell), x, y, addInSameRow);
}

void twGridControl::addGridElementEmptyLine(int x, int y, int height, bool addInSameRow)
{
    auto cell = std::make_unique<twCellElementEmptyLine>();
    setGridElementBaseValues(*cell, x, y, QString(), lEnabled);
    cell->setHeight(height);
    addCell(std::move(cell), x, y, addInSameRow);
}

void twGridControl::addGridElementCheckboxFlow(int x, int y, const QString &name, const QStringList &texts,
    bool hasEdit, bool mustHave, bool enabled, bool addInSameRow)
{
    auto cell = std::make_unique<twCellElementCheckboxFlow>();
    setGridElementBaseValues(*cell, x, y, name, enabled);
    cell->setCheckBoxNames(texts);
    cell->setHasEdit(hasEdit);
    cell->setMustHave(mustHave);
    cell->setLabelFont(lFontElements);
    cell->setControlTextFont(lFontElements);
    addCell(std::move(cell), x, y, addInSameRow);
}

void twGridControl::addGridElementRadiobuttonFlow(int x, int y, const QString &name, const QStringList &texts,
    bool hasEdit, bool mustHave, bool enabled, bool addInSameRow)
{
    auto cell = std::make_unique<twCellElementRadiobuttonFlow>();
    setGridElementBaseValues(*cell, x, y, name, enabled);
    // Must-have first, so that the list gets its "Keine Auswahl" at once.
    cell->setMustHave(mustHave);
    cell->setRadioButtonNames(texts);
    cell->setHasEdit(hasEdit);
    cell->setLabelFont(lFontElements);
    cell->setControlTextFont(lFontElements);
    addCell(std::move(cell), x, y, addInSameRow);
}

void twGridControl::addGridElementEdit(
    int x, int y, const QString &name, int lineCount, bool mustHave, bool enabled, bool addInSameRow)
{
    auto cell = std::make_unique<twCellElementEdit>();
    setGridElementBaseValues(*cell, x, y, name, enabled);
    cell->setMustHave(mustHave);
    cell->setLabelFont(lFontElements);
    cell->setControlTextFont(lFontElements);
    cell->setLineCount(lineCount);
    addCell(std::move(cell), x, y, addInSameRow);
}

void twGridControl::addGridElementCombobox(int x, int y, const QString &name, const QStringList &texts,
    bool mustHave, bool enabled, bool addInSameRow)
{
    auto cell = std::make_unique<twCellElementCombobox>();
    setGridElementBaseValues(*cell, x, y, name, enabled);
    cell->setMustHave(mustHave);
    cell->setItemNames(texts);
    cell->setLabelFont(lFontElements);
    cell->setControlTextFont(lFontElements);
    addCell(std::move(cell), x, y, addInSameRow);
}

void twGridControl::addGridElementMultimedia(
    int x, int y, const QString &name, MMultimediaType type, bool mustHave, bool enabled, bool addInSameRow)
{
    auto cell = std::make_unique<twCellElementMultimedia>();
    setGridElementBaseValues(*cell, x, y, name, enabled);
    cell->setLabelFont(lFontElements);
    cell->setControlTextFont(lFontElements);
    cell->setMultimediaType(type);
    cell->setMustHave(mustHave);
    addCell(std::move(cell), x, y, addInSameRow);
}

void twGridControl::addGridElementHeadline(const QString &text, bool addInSameRow)
{
    int x, y;
    if (targetFromSelection(addInSameRow, x, y))
        addGridElementHeadline(x, y, text, addInSameRow);
}

void twGridControl::addGridElementEmptyLine(int height, bool addInSameRow)
{
    int x, y;
    if (targetFromSelection(addInSameRow, x, y))
        addGridElementEmptyLine(x, y, height, addInSameRow);
}

void twGridControl::addGridElementCheckboxFlow(const QString &name, const QStringList &texts, bool hasEdit,
    bool mustHave, bool enabled, bool addInSameRow)
{
    int x, y;
    if (targetFromSelection(addInSameRow, x, y))
        addGridElementCheckboxFlow(x, y, name, texts, hasEdit, mustHave, enabled, addInSameRow);
}

void twGridControl::addGridElementRadiobuttonFlow(const QString &name, const QStringList &texts, bool hasEdit,
    bool mustHave, bool enabled, bool addInSameRow)
{
    int x, y;
    if (targetFromSelection(addInSameRow, x, y))
        addGridElementRadiobuttonFlow(x, y, name, texts, hasEdit, mustHave, enabled, addInSameRow);
}

void twGridControl::addGridElementEdit(
    const QString &name, int lineCount, bool mustHave, bool enabled, bool addInSameRow)
{
    int x, y;
    if (targetFromSelection(addInSameRow, x, y))
        addGridElementEdit(x, y, name, lineCount, mustHave, enabled, addInSameRow);
}

void twGridControl::addGridElementCombobox(
    const QString &name, const QStringList &texts, bool mustHave, bool enabled, bool addInSameRow)
{
    int x, y;
    if (targetFromSelection(addInSameRow, x, y))
        addGridElementCombobox(x, y, name, texts, mustHave, enabled, addInSameRow);
}

void twGridControl::addGridElementMultimedia(
    const QString &name, MMultimediaType type, bool mustHave, bool enabled, bool addInSameRow)
{
    int x, y;
    if (targetFromSelection(addInSameRow, x, y))
        addGridElementMultimedia(x, y, name, type, mustHave, enabled, addInSameRow);
}

// Moving and deleting.

void twGridControl::moveAllAfterX(int y, int firstX2Move, int plannedAdd, int step)
{
    const int a = RealX2GridX(firstX2Move, y);
    if (getElemCount(y) + plannedAdd < 2)
        return;
    QList<QPair<twCellElement *, int>> moves;
    for (twCellElement *cell : cellsInRow(y)) {
        const int b = RealX2GridX(cell->X(), y);
        moves.append({cell, b < a ? b : b + step});
    }
    for (const auto &[cell, position] : moves)
        cell->setX(GridX2RealX(position, y, plannedAdd));
}

void twGridControl::moveAllAfterY(int firstY2Move, int step)
{
    for (auto &cell : CellElements)
        if (cell->Y() >= firstY2Move)
            cell->setY(cell->Y() + step);
    if (firstY2Move >= 0 && firstY2Move < lGrid.rowCount())
        lGrid.rowHeights[firstY2Move] = 1;
}

void twGridControl::moveCell(int x, int y, int step)
{
    const int g = RealX2GridX(x, y);
    twCellElement *moving = nullptr;
    for (auto &cell : CellElements)
        if (cell->X() == x && cell->Y() == y)
            moving = cell.get();
    if (!moving)
        return;
    QList<QPair<twCellElement *, int>> moves;
    for (twCellElement *cell : cellsInRow(y)) {
        if (cell == moving)
            continue;
        const int p = RealX2GridX(cell->X(), y);
        if (step < 0 && cell->X() < x && p >= g + step && p + 1 > 0)
            moves.append({cell, p + 1});
        else if (step >= 0 && cell->X() > x && p <= g + step && p - 1 < 4)
            moves.append({cell, p - 1});
    }
    const int target = g + step;
    for (const auto &[cell, position] : moves)
        cell->setX(GridX2RealX(position, y, 0));
    if (target >= 0 && target < 4)
        moving->setX(GridX2RealX(target, y, 0));
}

void twGridControl::moveCell(int step)
{
    if (!lGrid.hasSelection())
        return;
    const int selX = lGrid.selCol;
    const int selY = lGrid.selRow;
    if (!getElemCount(selY))
        return;
    const int t = GridX2RealX(RealX2GridX(selX, selY) + step, selY, 0);
    if (t < 0 || t > 11)
        return;
    moveCell(selX, selY, step);
    selectCell(t, selY);
}

void twGridControl::moveLine(int index, int step)
{
    const QList<twCellElement *> noted = cellsInRow(index);
    if (step < 0) {
        for (auto &cell : CellElements)
            if (cell->Y() >= index + step && cell->Y() <= index - 1)
                cell->setY(cell->Y() + 1);
    } else if (step > 0) {
        for (auto &cell : CellElements)
            if (cell->Y() >= index + 1 && cell->Y() <= index + step)
                cell->setY(cell->Y() - 1);
    }
    for (twCellElement *cell : noted)
        cell->setY(index + step);
}

void twGridControl::moveLine(int step)
{
    if (!lGrid.hasSelection())
        return;
    const int selX = lGrid.selCol;
    const int selY = lGrid.selRow;
    if (selY + step < 0 || selY + step > lGrid.rowCount() - 1)
        return;
    moveLine(selY, step);
    lGrid.moveRow(selY, selY + step);
    selectCell(selX, selY + step);
}

void twGridControl::deleteSelected()
{
    if (lGrid.hasSelection())
        deleteCell(lGrid.selCol, lGrid.selRow);
}

void twGridControl::deleteCell(int x, int y)
{
    const int n = getElemCount(y);
    // The cells leave the list and are released with their controls.
    if (lView)
        for (twCellElement *cell : cellsInRow(y))
            if (cell->X() == x)
                lView->removeCell(*cell);
    std::erase_if(CellElements, [x, y](const auto &cell) { return cell->X() == x && cell->Y() == y; });
    if (n > 1)
        reorganizeRow(y);
    else
        moveAllAfterY(y, -1);
}

void twGridControl::deleteAll()
{
    if (lView)
        lView->removeAllCells();
    CellElements.clear();
    OnSelectionChanged = nullptr;
    lGrid.setRowCount(1);
    lGrid.selCol = 0;
    lGrid.selRow = 0;
    showInView();
}

void twGridControl::reorganizeRow(int y)
{
    QList<twCellElement *> cells = cellsInRow(y);
    std::stable_sort(cells.begin(), cells.end(), [](auto *a, auto *b) { return a->X() < b->X(); });
    const int m = int(cells.size());
    for (int k = 0; k < m; ++k)
        cells[k]->setX(k * (12 / m));
}

void twGridControl::RemoveLastElement()
{
    if (CellElements.empty())
        return;
    if (lView)
        lView->removeCell(*CellElements.back());
    CellElements.pop_back();
}

void twGridControl::sortElementList()
{
    std::stable_sort(CellElements.begin(), CellElements.end(),
        [](const auto &a, const auto &b) { return a->Y() < b->Y(); });
}

// Selection and checks.

void twGridControl::selectCell(int x, int y)
{
    if (CellElements.empty())
        return;
    if (lGrid.hasSelection()) {
        QList<twCellElement *> atSelection;
        for (auto &cell : CellElements)
            if (cell->X() == lGrid.selCol && cell->Y() == lGrid.selRow) {
                cell->setIsSelected(true);
                atSelection.append(cell.get());
            }
        for (auto &cell : CellElements)
            if (cell->X() == x && cell->Y() == y && !atSelection.contains(cell.get()))
                cell->setIsSelected(false);
    }
    lGrid.selCol = x;
    lGrid.selRow = y;
    if (lView)
        lView->syncSelection();
    if (OnSelectionChanged)
        OnSelectionChanged();
}

void twGridControl::gridClick()
{
    selectCell(0, lGrid.rowCount() - 1);
}

void twGridControl::selectLastAddedCell()
{
    if (!CellElements.empty())
        selectCell(CellElements.back()->X(), CellElements.back()->Y());
}

void twGridControl::selectNextCell(bool goForward)
{
    int i = -1;
    for (int k = 0; k < cellCount(); ++k)
        if (cell(k)->X() == lGrid.selCol && cell(k)->Y() == lGrid.selRow) {
            i = k;
            break;
        }
    if (i < 0)
        return;
    const twCellElement *current = cell(i);
    twCellElement *target = cellAt(current->X(), current->Y() + (goForward ? 1 : -1));
    if (!target) {
        int position = goForward ? i + 1 : i - 1;
        if (position >= cellCount())
            position = 0;
        if (position < 0)
            position = cellCount() - 1;
        target = cellAt(position, 0);
    }
    if (!target)
        return;
    selectCell(target->X(), target->Y());
    if (lView)
        lView->focusActiveEdit(*target);
}

void twGridControl::cellValueChanged(int x, int y)
{
    const twCellElement *changed = cellAt(x, y);
    if (changed && changed->CellType() == twQFTyp::qftypMultimedia)
        updateGrid(true);
    CheckMustHave();
}

bool twGridControl::CheckMustHave()
{
    bool result = true;
    for (auto &cell : CellElements) {
        if (result && !cell->CheckMustHave())
            result = false;
    }
    bool relayout = false;
    for (auto &cell : CellElements) {
        if (cell->CellType() == twQFTyp::qftypUeberschrift || cell->CellType() == twQFTyp::qftypLeerzeile)
            continue;
        const bool passed = cell->CheckMustHave();
        const TColor wanted = passed ? lFontElements.Color : lColorMustHave;
        if (cell->LabelFont().Color != wanted) {
            MQFFont font = cell->LabelFont();
            font.Color = wanted;
            font.Bold = !passed;
            cell->setLabelFont(font);
            cell->updateLayout(cellRect(*cell).width());
            relayout = true;
        }
    }
    if (relayout && lView)
        lView->refreshCellLooks();
    return result;
}
