#pragma once

// The grid print dialog of the template designer; no command opens it.
// So far the least form: start-up creates it once and it stays empty.

#include <QDialog>

class TPrintQFGridF : public QDialog
{
    Q_OBJECT
public:
    explicit TPrintQFGridF(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("PrintQFGridF"));
        setWindowTitle(tr("Sachdaten drucken"));
    }
};
