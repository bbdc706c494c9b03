#pragma once

// Shows a grid control: a table of 12 columns whose merged blocks host the
// cells' panels at the widths and heights the control computed.

#include <QList>
#include <QPointer>
#include <QTableWidget>

class QScrollArea;
class twCellElement;
class twCellPanel;
class twGridControl;

class twGridView : public QTableWidget
{
    Q_OBJECT

public:
    explicit twGridView(QWidget *parent = nullptr);
    ~twGridView() override;

    twGridControl *control() const { return lControl; }
    void setControl(twGridControl *control);
    // Rebuilds rows, columns, spans and every cell's panel.
    void refresh();
    // Marks the selected cell; the other panels get their band colour.
    void syncSelection();
    // Labels and colours again, keeping the widgets (and the focus).
    void refreshCellLooks();
    void focusActiveEdit(const twCellElement &cell);
    // Takes the panel of a cell that is about to be released off the grid.
    void removeCell(const twCellElement &cell);
    // The same for every cell.
    void removeAllCells();
    twCellPanel *panelOf(const twCellElement &cell) const;

private:
    twGridControl *lControl = nullptr;
    QList<QPointer<twCellPanel>> lPanels;
};

// The grid view inside a scroll area: hidden, 1000 x 1410 pixels, navy grid
// lines, no scroll bars, no header.
twGridView *CreateCellGrid(QScrollArea *box);
