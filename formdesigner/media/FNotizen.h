#pragma once

// The handwritten notes form of a media cell.
// So far the least form: start-up creates it once and it stays empty.

#include <QDialog>

class TFNotizen : public QDialog
{
    Q_OBJECT
public:
    explicit TFNotizen(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("FNotizen"));
        setWindowTitle(tr("Notizen"));
    }
};
