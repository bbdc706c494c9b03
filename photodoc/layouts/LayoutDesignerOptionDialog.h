#pragma once

// The start dialog of the layout designer. So far the least form: start-up
// creates it once; its choices come with their own work.

#include <QDialog>

class TLayoutDesignerOptionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TLayoutDesignerOptionDialog(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("LayoutDesignerOptionDialog"));
    }
};
