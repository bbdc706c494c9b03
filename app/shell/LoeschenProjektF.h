#pragma once

// The dialog that deletes a project.
// So far the least form: start-up creates it once and it stays empty; its
// controls and logic come with its own work.

#include <QDialog>

class TLoeschenProjektF : public QDialog
{
    Q_OBJECT
public:
    explicit TLoeschenProjektF(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("LoeschenProjektF"));
        setWindowTitle(tr("Projekt löschen"));
    }
};
