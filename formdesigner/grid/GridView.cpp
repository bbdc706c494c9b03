#include "formdesigner/grid/GridView.h"

#include "formdesigner/cells/CellPanel.h"
#include "formdesigner/grid/GridControl.h"

#include <QHeaderView>
#include <QScrollArea>

twGridView::twGridView(QWidget *parent) : QTableWidget(parent)
{
    setObjectName(QStringLiteral("CellGrid"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Rows as low as an empty line asks for.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QTableWidget { gridline-color: #000080; }"));
    connect(this, &QTableWidget::cellClicked, this, [this]() {
        if (lControl)
            lControl->gridClick();
    });
}

twGridView::~twGridView()
{
    if (lControl)
        lControl->setView(nullptr);
}

void twGridView::setControl(twGridControl *control)
{
    if (lControl == control)
        return;
    twGridControl *old = lControl;
    lControl = control;
    if (old && old->view() == this)
        old->setView(nullptr);
    if (!lControl)
        removeAllCells();
}

void twGridView::refresh()
{
    if (!lControl)
        return;
    removeAllCells();
    const MGridComponent &grid = lControl->lGrid;
    setColumnCount(grid.colCount());
    setRowCount(grid.rowCount());
    for (int c = 0; c < grid.colCount(); ++c)
        setColumnWidth(c, grid.colWidths.at(c));
    for (int r = 0; r < grid.rowCount(); ++r)
        setRowHeight(r, grid.rowHeights.at(r));
    for (const QRect &merge : grid.merges)
        if (merge.width() > 1 || merge.height() > 1)
            setSpan(merge.y(), merge.x(), merge.height(), merge.width());
    for (const auto &cell : lControl->CellElements) {
        if (cell->Y() >= rowCount() || cell->X() >= columnCount())
            continue;
        auto *panel = new twCellPanel(*cell);
        setCellWidget(cell->Y(), cell->X(), panel);
        lPanels.append(panel);
    }
    resize(grid.width, qMax(grid.height, 1));
    setEnabled(grid.enabled);
    syncSelection();
}

void twGridView::syncSelection()
{
    if (!lControl)
        return;
    const MGridComponent &grid = lControl->lGrid;
    for (const auto &panel : lPanels) {
        if (!panel || !panel->cell())
            continue;
        const twCellElement *cell = panel->cell();
        panel->applyLook(cell->X() == grid.selCol && cell->Y() == grid.selRow, lControl->lColorSelection);
    }
}

void twGridView::refreshCellLooks()
{
    syncSelection();
}

twCellPanel *twGridView::panelOf(const twCellElement &cell) const
{
    for (const auto &panel : lPanels)
        if (panel && panel->cell() == &cell)
            return panel;
    return nullptr;
}

void twGridView::removeCell(const twCellElement &cell)
{
    twCellPanel *panel = panelOf(cell);
    if (!panel)
        return;
    panel->detach();
    lPanels.removeAll(QPointer<twCellPanel>(panel));
    removeCellWidget(cell.Y(), cell.X());
}

void twGridView::removeAllCells()
{
    for (const auto &panel : lPanels)
        if (panel)
            panel->detach();
    lPanels.clear();
    clearSpans();
    setRowCount(0);
}

void twGridView::focusActiveEdit(const twCellElement &cell)
{
    if (twCellPanel *panel = panelOf(cell))
        if (QWidget *edit = panel->activeEdit())
            edit->setFocus();
}

twGridView *CreateCellGrid(QScrollArea *box)
{
    auto *view = new twGridView(box);
    view->hide();
    view->resize(1000, 1410);
    view->setColumnCount(12);
    view->setColumnWidth(0, 20);
    view->horizontalHeader()->setStretchLastSection(true);
    if (box) {
        box->setWidget(view);
        view->setContextMenuPolicy(box->contextMenuPolicy());
    }
    return view;
}
