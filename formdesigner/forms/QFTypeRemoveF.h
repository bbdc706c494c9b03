#pragma once

// The type removal dialog of the template designer; no command opens it.
// So far the least form: start-up creates it once and it stays empty.

#include <QDialog>

class TQFTypeRemoveF : public QDialog
{
    Q_OBJECT
public:
    explicit TQFTypeRemoveF(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("QFTypeRemoveF"));
        setWindowTitle(tr("Sachdatentypen entfernen"));
    }
};
