#pragma once

// The choice of one entry of a list (the type whose layout is copied).
// So far the least form: start-up creates it once and it stays empty.

#include <QDialog>

class TFSelectValue : public QDialog
{
    Q_OBJECT
public:
    explicit TFSelectValue(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("FSelectValue"));
        setWindowTitle(tr("Element wählen"));
    }
};
