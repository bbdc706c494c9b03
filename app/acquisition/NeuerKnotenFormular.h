#pragma once

// The dialog that adds a node to the structure.
// So far the least form: start-up creates it once and it stays empty; its
// controls and logic come with its own work.

#include <QDialog>

class TNeuerKnotenFormular : public QDialog
{
    Q_OBJECT
public:
    explicit TNeuerKnotenFormular(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("NeuerKnotenFormular"));
        setWindowTitle(tr("Neuer Knoten"));
    }
};
