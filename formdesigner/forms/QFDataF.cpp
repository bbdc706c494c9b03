#include "formdesigner/forms/QFDataF.h"

#include "common/system/Prompt.h"
#include "formdesigner/templates/DesignSet.h"
#include "formdesigner/templates/QFVerwaltung.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValidator>

namespace {

// Takes only what a numeric input of the value table accepts.
class NumericValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        for (const QChar c : input)
            if (!QFNumericKeyAllowed(c))
                return Invalid;
        return Acceptable;
    }
};

// The value column's editors: a box of the entries for a choice list, a
// filtered line for numbers, several lines for the remark only. Escape is
// swallowed; Enter outside the remark moves on to the next row.
class ValueDelegate : public QStyledItemDelegate
{
public:
    ValueDelegate(TQFDataF *dialog, QTableWidget *grid)
        : QStyledItemDelegate(grid), lDialog(dialog), lGrid(grid)
    {
    }

    QWidget *createEditor(
        QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const MQFTableRow *row = lDialog->rowAt(index.row());
        QWidget *editor = nullptr;
        if (!row)
            editor = QStyledItemDelegate::createEditor(parent, option, index);
        else if (!row->choices.isEmpty()) {
            auto *box = new QComboBox(parent);
            box->addItems(row->choices);
            editor = box;
        } else if (row->multiLine) {
            editor = new QPlainTextEdit(parent);
        } else {
            auto *line = new QLineEdit(parent);
            if (row->numeric)
                line->setValidator(new NumericValidator(line));
            editor = line;
        }
        editor->setProperty("qfRow", index.row());
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const QString text = index.data(Qt::EditRole).toString();
        if (auto *box = qobject_cast<QComboBox *>(editor))
            box->setCurrentIndex(qMax(0, box->findText(text)));
        else if (auto *lines = qobject_cast<QPlainTextEdit *>(editor))
            lines->setPlainText(text);
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *box = qobject_cast<QComboBox *>(editor))
            model->setData(index, box->currentText());
        else if (auto *lines = qobject_cast<QPlainTextEdit *>(editor))
            model->setData(index, lines->toPlainText());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Escape)
                return true;
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !qobject_cast<QPlainTextEdit *>(editor)) {
                const int row = editor->property("qfRow").toInt();
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                if (row + 1 < lGrid->rowCount())
                    lGrid->setCurrentCell(row + 1, 1);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    TQFDataF *lDialog;
    QTableWidget *lGrid;
};

} // namespace

TQFDataF::TQFDataF(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("QFDataF"));
    setWindowTitle(tr("Sachdaten"));
    setMinimumSize(500, 400);

    QFGrid = new QTableWidget(0, 2, this);
    QFGrid->setObjectName(QStringLiteral("QFGrid"));
    QFGrid->horizontalHeader()->hide();
    QFGrid->verticalHeader()->hide();
    QFGrid->horizontalHeader()->setDefaultSectionSize(100);
    QFGrid->horizontalHeader()->setStretchLastSection(true);
    QFGrid->verticalHeader()->setDefaultSectionSize(21);
    QFGrid->setAlternatingRowColors(true);
    QFGrid->setStyleSheet(QStringLiteral("alternate-background-color: #FFFBF0;"));
    QFGrid->setSelectionMode(QAbstractItemView::NoSelection);
    QFGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);
    QFGrid->setItemDelegateForColumn(1, new ValueDelegate(this, QFGrid));
    QFGrid->installEventFilter(this);
    connect(QFGrid, &QTableWidget::itemChanged, this, &TQFDataF::valueChanged);

    auto *cancel = new QPushButton(tr("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setAutoDefault(false);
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

const MQFTableRow *TQFDataF::rowAt(int row) const
{
    return row >= 0 && row < lTable.rows.size() ? &lTable.rows[row] : nullptr;
}

bool TQFDataF::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QFGrid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape)
            return true; // neither closes the dialog nor drops the typing
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (QFGrid->currentRow() + 1 < QFGrid->rowCount())
                QFGrid->setCurrentCell(QFGrid->currentRow() + 1, 1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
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
    const QSignalBlocker quiet(QFGrid);
    QFGrid->clearContents();
    QFGrid->setRowCount(int(lTable.rows.size()));
    int captionWidth = 50;
    for (int r = 0; r < lTable.rows.size(); ++r) {
        const MQFTableRow &row = lTable.rows[r];
        auto *caption = new QTableWidgetItem(row.caption);
        caption->setFlags(Qt::ItemIsEnabled);
        QFGrid->setItem(r, 0, caption);
        auto *value = new QTableWidgetItem(row.value);
        if (row.hasCheckBox) {
            value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            value->setCheckState(row.checked ? Qt::Checked : Qt::Unchecked);
        } else if (!row.editable) {
            value->setFlags(Qt::ItemIsEnabled);
        }
        QFGrid->setItem(r, 1, value);
        showMark(r);
        captionWidth = qMax(captionWidth, QFGrid->fontMetrics().horizontalAdvance(row.caption) + 15);
    }
    QFGrid->setColumnWidth(0, captionWidth);
    if (QFGrid->rowCount() > 0)
        QFGrid->setCurrentCell(0, 1); // typing starts in the first value
}

void TQFDataF::showMark(int row)
{
    if (QTableWidgetItem *caption = QFGrid->item(row, 0))
        caption->setForeground(
            lTable.rows[row].mark == MQFTableRow::Mark::Incomplete ? QColor(Qt::red) : QColor(Qt::black));
}

void TQFDataF::valueChanged(QTableWidgetItem *item)
{
    if (!lPatterns || item->column() != 1 || item->row() >= lTable.rows.size())
        return;
    MQFTableRow &row = lTable.rows[item->row()];
    if (row.hasCheckBox)
        return;
    row.value = item->text();
    lPatterns->UpdateRowMark(row);
    const QSignalBlocker quiet(QFGrid);
    showMark(item->row());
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
