#pragma once

// The dialog of the picture source and project folders.
// So far the least form: start-up creates it once and it stays empty; its
// controls and logic come with its own work.

#include <QDialog>

class TPfadeinstellungenForm : public QDialog
{
    Q_OBJECT
public:
    explicit TPfadeinstellungenForm(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("PfadeinstellungenForm"));
        setWindowTitle(tr("Pfadeinstellungen"));
    }
};
