#include "formdesigner/forms/QFDataF.h"

#include "common/system/Prompt.h"
#include "formdesigner/templates/DesignSet.h"
#include "formdesigner/templates/QFVerwaltung.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TQFDataF::TQFDataF(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("QFDataF"));
    setWindowTitle(tr("Sachdaten"));
    setMinimumSize(500, 400);

    QFGrid = new QTableWidget(0, 2, this);
    QFGrid->setObjectName(QStringLiteral("QFGrid"));
    QFGrid->horizontalHeader()->hide();
    QFGrid->verticalHeader()->hide();
    QFGrid->horizontalHeader()->setStretchLastSection(true);
    QFGrid->verticalHeader()->setDefaultSectionSize(21);
    QFGrid->setAlternatingRowColors(true);
    QFGrid->setStyleSheet(QStringLiteral("alternate-background-color: #FFFBF0;"));

    auto *cancel = new QPushButton(tr("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto *close = new QPushButton(tr("Schließen"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(QFGrid);
    layout->addLayout(buttons);
    resize(500, 400);
}

void TQFDataF::Prepare(MQFStructure *elem)
{
    if (!lPatterns)
        return;
    lSavedLevel = lPatterns->ActiveLevel;
    lSavedType = lPatterns->ActiveType;
    if (elem) {
        lPatterns->ActiveLevel = elem->QFLevel();
        lPatterns->ActiveType = elem->QFType();
    }
    setWindowTitle(tr("Sachdaten") + QLatin1Char(' ')
        + twQFVerwaltung::QFLevel2String(lPatterns->ActiveLevel, true) + QStringLiteral(" - ")
        + lPatterns->ActiveType);
    lPatterns->FillGrid(lTable, false, 0, true);
    lPatterns->SLDataToGrid(
        lTable, elem ? twQFDesignSet::splitLines(elem->GetResolvedQFData(true)) : lKeptText);
    showTable();
}

bool TQFDataF::StoreData(MQFStructure *elem)
{
    if (!lPatterns)
        return true;
    readTable();
    QStringList lines;
    lPatterns->GridDataToSL(lTable, lines);
    if (elem)
        elem->setQFData(lines);
    else
        lKeptText = lines;
    lPatterns->ActiveLevel = lSavedLevel;
    lPatterns->ActiveType = lSavedType;
    return true;
}

bool TQFDataF::Execute(MQFStructure *elem)
{
    Prepare(elem);
    const int result = prompt().execDialog(*this);
    StoreData(elem); // kept in every case, as the user typed it
    return result != QDialog::Rejected;
}

void TQFDataF::showTable()
{
    QFGrid->clearContents();
    QFGrid->setRowCount(int(lTable.rows.size()));
    int captionWidth = 50;
    for (int r = 0; r < lTable.rows.size(); ++r) {
        const MQFTableRow &row = lTable.rows[r];
        auto *caption = new QTableWidgetItem(row.caption);
        caption->setFlags(Qt::ItemIsEnabled);
        caption->setForeground(
            row.mark == MQFTableRow::Mark::Incomplete ? QColor(Qt::red) : QColor(Qt::black));
        QFGrid->setItem(r, 0, caption);
        auto *value = new QTableWidgetItem(row.value);
        if (row.hasCheckBox) {
            value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            value->setCheckState(row.checked ? Qt::Checked : Qt::Unchecked);
        } else if (!row.editable) {
            value->setFlags(Qt::ItemIsEnabled);
        }
        QFGrid->setItem(r, 1, value);
        captionWidth = qMax(captionWidth, QFGrid->fontMetrics().horizontalAdvance(row.caption) + 15);
    }
    QFGrid->setColumnWidth(0, captionWidth);
}

void TQFDataF::readTable()
{
    for (int r = 0; r < lTable.rows.size() && r < QFGrid->rowCount(); ++r) {
        MQFTableRow &row = lTable.rows[r];
        if (const QTableWidgetItem *value = QFGrid->item(r, 1)) {
            if (row.hasCheckBox)
                row.checked = value->checkState() == Qt::Checked;
            else
                row.value = value->text();
        }
    }
}
