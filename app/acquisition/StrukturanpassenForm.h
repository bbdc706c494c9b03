#pragma once

// The dialog that edits the structure tree.
// So far the least form: start-up creates it once and it stays empty; its
// controls and logic come with its own work.

#include <QDialog>

class TStrukturanpassenForm : public QDialog
{
    Q_OBJECT
public:
    explicit TStrukturanpassenForm(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("StrukturanpassenForm"));
        setWindowTitle(tr("Struktur anpassen"));
    }
};
