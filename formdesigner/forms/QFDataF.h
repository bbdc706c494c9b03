#pragma once

// The dialog that edits one structure node's form data in the list-based
// model: a two-column table (caption, value) over the node's pattern.

#include "formdesigner/templates/QFPatterns.h"

#include <QDialog>

class QTableWidget;

// The form data a node carries in the list-based model.
struct MQFNodeData
{
    twQFLevel level = qfLevProjekt;
    QString type;
    QStringList data;
};

class TQFDataF : public QDialog
{
    Q_OBJECT
public:
    explicit TQFDataF(QWidget *parent = nullptr);

    void setPatterns(twQFPatterns *patterns) { lPatterns = patterns; }

    // Shows the node's data; the table is stored back even when cancelled.
    // Without a node the text kept from the last node-less call is edited.
    bool Execute(MQFNodeData *elem);
    bool StoreData(MQFNodeData *elem);
    void Prepare(MQFNodeData *elem);

    QTableWidget *CurrGrid() const { return QFGrid; }

private:
    void showTable();
    void readTable();

    QTableWidget *QFGrid = nullptr;
    twQFPatterns *lPatterns = nullptr;
    MQFTable lTable;
    twQFLevel lSavedLevel = qfLevProjekt;
    QString lSavedType;
    QStringList lKeptText; // the data of node-less calls
};
