#pragma once

// The dialog that edits one structure node's form data in the list-based
// model: a two-column table (caption, value) over the node's pattern.

#include "formdesigner/templates/QFStructure.h"

#include <QDialog>

class QTableWidget;
class QTableWidgetItem;

class TQFDataF : public QDialog
{
    Q_OBJECT
public:
    explicit TQFDataF(QWidget *parent = nullptr);

    void setPatterns(twQFPatterns *patterns) { lPatterns = patterns; }

    // Shows the node's data; the table is stored back even when cancelled.
    // Without a node the text kept from the last node-less call is edited.
    bool Execute(MQFStructure *elem);
    bool StoreData(MQFStructure *elem);
    void Prepare(MQFStructure *elem);

    QTableWidget *CurrGrid() const { return QFGrid; }
    // The rows behind the table, as the last preparation filled them.
    MQFTable *dataTable() { return &lTable; }
    const MQFTableRow *rowAt(int row) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showTable();
    void readTable();
    void valueChanged(QTableWidgetItem *item);
    void showMark(int row);

    QTableWidget *QFGrid = nullptr;
    twQFPatterns *lPatterns = nullptr;
    MQFTable lTable;
    twQFLevel lSavedLevel = qfLevProjekt;
    QString lSavedType;
    QStringList lKeptText; // the data of node-less calls
};
