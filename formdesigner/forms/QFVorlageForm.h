#pragma once

// The template designer dialog; no command opens it.
// So far the least form: start-up creates it once and it stays empty.

#include <QDialog>

class TQFVorlageForm : public QDialog
{
    Q_OBJECT
public:
    explicit TQFVorlageForm(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("QFVorlageForm"));
        setWindowTitle(tr("Sachdaten-Vorlagendesigner"));
    }
};
