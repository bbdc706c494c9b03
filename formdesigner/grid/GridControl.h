#pragma once

// A form page: the cells of a 12-column grid, one to four of equal width in
// a row. The control owns its cells, computes their columns, row heights and
// bands, marks mandatory cells still empty, and carries out the designer's
// editing commands on the selected grid cell. It works on a model of the
// grid component (column widths, row heights, merged blocks, selection); a
// view (GridView.h) shows that model with the cells' widgets, and nothing
// here needs one.

#include "formdesigner/cells/CellKinds.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class MStructure;
class twGridView;

namespace stXMLarchive {
class MXmlArchive;
}

enum class MGridDesignType { GDT_Project = 0, GDT_Building = 1 };

enum class MQFExportType_ { exportXMLFile = 0, exportExcelWithControls = 1, exportExcelData = 2 };

// A text that should hold a number or a GUID and does not.
class EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// What the grid component holds: columns, rows, merged blocks, selection.
struct MGridComponent
{
    static constexpr int DefaultRowHeight = 24;
    int width = 1000;
    int height = 1410;
    QList<int> colWidths;
    QList<int> rowHeights;
    QList<QRect> merges; // column, row, column span, row span
    bool visible = false;
    bool enabled = true;
    int selCol = -1;
    int selRow = -1;
    TColor treeColor = 0xFFFFFF;

    int colCount() const { return int(colWidths.size()); }
    int rowCount() const { return int(rowHeights.size()); }
    void setColCount(int n);
    void setRowCount(int n);
    bool hasSelection() const { return selCol >= 0 && selRow >= 0; }
    void moveRow(int from, int to);
};

// The program-wide colours of the grid (Windows colour values).
namespace GridColors {
constexpr TColor Selection = 0x6DC7FE;
constexpr TColor FirstBand = 0xFFFFFF;
constexpr TColor SecondBand = 0xFFF8F0;
constexpr TColor MustHave = 0x00008B;
} // namespace GridColors

class twGridControl
{
public:
    explicit twGridControl(twGridView *view = nullptr);
    ~twGridControl();
    twGridControl(const twGridControl &) = delete;
    twGridControl &operator=(const twGridControl &) = delete;

    std::vector<std::unique_ptr<twCellElement>> CellElements;
    MGridComponent lGrid;
    bool lEnabled = false;
    QUuid lGuid;
    QString lName;
    QString lParentName;
    MGridDesignType lDesignType = MGridDesignType::GDT_Project;
    QString lStructureElemType;
    QString lStructureElemMainType;
    MStructure *lStructureRef = nullptr; // not owned
    TColor lTreeColor = 0xFFFFFF;
    MQFFont lFontHeadlines;
    MQFFont lFontElements;
    TColor lColorSelection = GridColors::Selection;
    TColor lColor1stGridBackcolor = GridColors::FirstBand;
    TColor lColor2ndGridBackcolor = GridColors::SecondBand;
    TColor lColorMustHave = GridColors::MustHave;
    std::function<void()> OnSelectionChanged;

    twGridView *view() const { return lView; }
    void setView(twGridView *view);

    int ColumnCount() const { return lGrid.colCount(); }
    void setColumnCount(int n) { lGrid.setColCount(n); }
    int RowCount() const { return lGrid.rowCount(); }
    void setRowCount(int n) { lGrid.setRowCount(n); }
    void setHeadlineFont(const MQFFont &font);
    void setElementFont(const MQFFont &font);
    void setCellsEnabled(bool enabled);

    // The last row a design block may place a cell in: the grid makes every
    // row up to its last cell's.
    static constexpr int kLastRow = 9999;

    int cellCount() const { return int(CellElements.size()); }
    twCellElement *cell(int i) const { return CellElements.at(std::size_t(i)).get(); }
    twCellElement *cellAt(int x, int y) const;
    QList<twCellElement *> cellsInRow(int y) const;
    int getElemCount(int row) const;
    int getMaxY() const;
    bool canAddToRow(int row) const;
    bool canAddToRow() const;
    twCellElement *GetActiveCellElement() const;
    bool getActiveEdit() const;
    void speakValueOnActiveCellElement();
    void getSelectionPos(int &x, int &y) const;
    // The pixel rectangle of a cell on the grid.
    QRect cellRect(const twCellElement &cell) const;

    int GridX2RealX(int x, int y, int plannedAdd) const;
    int RealX2GridX(int x, int y) const;

    void updateGrid(bool incrementalUpdate);
    void resetGrid(bool incrementalUpdate);
    void generateGridCells();
    void updateGridElements();
    void updateGridHeight();
    void trimRows();

    // Selection-based adds (nothing without a selected grid cell).
    void addGridElementHeadline(const QString &text, bool addInSameRow);
    void addGridElementEmptyLine(int height, bool addInSameRow);
    void addGridElementCheckboxFlow(const QString &name, const QStringList &texts, bool hasEdit,
        bool mustHave, bool enabled, bool addInSameRow);
    void addGridElementRadiobuttonFlow(const QString &name, const QStringList &texts, bool hasEdit,
        bool mustHave, bool enabled, bool addInSameRow);
    void addGridElementEdit(
        const QString &name, int lineCount, bool mustHave, bool enabled, bool addInSameRow);
    void addGridElementCombobox(
        const QString &name, const QStringList &texts, bool mustHave, bool enabled, bool addInSameRow);
    void addGridElementMultimedia(
        const QString &name, MMultimediaType type, bool mustHave, bool enabled, bool addInSameRow);
    // Positional adds.
    void addGridElementHeadline(int x, int y, const QString &text, bool addInSameRow);
    void addGridElementEmptyLine(int x, int y, int height, bool addInSameRow);
    void addGridElementCheckboxFlow(int x, int y, const QString &name, const QStringList &texts, bool hasEdit,
        bool mustHave, bool enabled, bool addInSameRow);
    void addGridElementRadiobuttonFlow(int x, int y, const QString &name, const QStringList &texts,
        bool hasEdit, bool mustHave, bool enabled, bool addInSameRow);
    void addGridElementEdit(
        int x, int y, const QString &name, int lineCount, bool mustHave, bool enabled, bool addInSameRow);
    void addGridElementCombobox(int x, int y, const QString &name, const QStringList &texts, bool mustHave,
        bool enabled, bool addInSameRow);
    void addGridElementMultimedia(int x, int y, const QString &name, MMultimediaType type, bool mustHave,
        bool enabled, bool addInSameRow);
    void setGridElementBaseValues(twCellElement &cell, int x, int y, const QString &name, bool enabled);
    void moveAllAfterX(int y, int firstX2Move, int plannedAdd, int step);
    void moveAllAfterY(int firstY2Move, int step);
    void moveCell(int step);
    void moveCell(int x, int y, int step);
    void moveLine(int step);
    void moveLine(int index, int step);
    void deleteSelected();
    void deleteCell(int x, int y);
    void deleteAll();
    void reorganizeRow(int y);
    void RemoveLastElement();
    void sortElementList();

    void selectCell(int x, int y);
    void gridClick();
    void selectLastAddedCell();
    void selectNextCell(bool goForward);
    void cellValueChanged(int x, int y);
    bool CheckMustHave();

    // Serialisation (GridSerialisation.cpp).
    QStringList toString() const;
    void fromString(const QStringList &sl);
    static QString readNext(QString &str, QString &field);
    QStringList valueToString();
    void valueFromString(const QString &line);
    void valueFromString(const QStringList &lines);
    void toXML(stXMLarchive::MXmlArchive &xml, MQFExportType_ type, const MCellExportSettings &settings);
    static void writeAttribXML(stXMLarchive::MXmlArchive &xml, const QString &name, const QString &value);
    void DoExport(MQFExportType_ type, QList<QStringList> &textBlock, bool isFirst, const MStructure *node,
        const MCellExportSettings &settings) const;
    bool HasDataToExport() const;
    int GetSelectedCellData(QStringList &strings, QList<int> &ints, QList<bool> &bools) const;
    bool UpdateSelectedCellData(const QString &name, bool mustHave, bool copyData, bool hasEdit, int intValue,
        const QStringList &strings);

    static QString standardTypeText(); // "< Standard >"

private:
    void addCell(std::unique_ptr<twCellElement> cell, int x, int y, bool addInSameRow);
    void bindCallbacks(twCellElement &cell);
    bool targetFromSelection(bool addInSameRow, int &x, int &y) const;
    void showInView();

    twGridView *lView = nullptr;
};
