#pragma once

// The dialog that edits one structure node's form data.
// So far the least form: start-up creates it once and it stays empty.

#include <QDialog>

class TQFDataF : public QDialog
{
    Q_OBJECT
public:
    explicit TQFDataF(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("QFDataF"));
        setWindowTitle(tr("Sachdaten"));
    }
};
