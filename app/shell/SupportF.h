#pragma once

// The dialog that provides a project for support.
// So far the least form: start-up creates it once and it stays empty; its
// controls and logic come with its own work.

#include <QDialog>

class TSupportF : public QDialog
{
    Q_OBJECT
public:
    explicit TSupportF(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("SupportF"));
        setWindowTitle(tr("Support"));
    }
};
