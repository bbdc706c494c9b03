#pragma once

// The update information of the form designer; no command opens it.
// So far the least form: start-up creates it once and it stays empty.

#include <QDialog>

class TQFUpdateInfoForm : public QDialog
{
    Q_OBJECT
public:
    explicit TQFUpdateInfoForm(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("QFUpdateInfoForm"));
        setWindowTitle(tr("Sachdaten-Update"));
    }
};
