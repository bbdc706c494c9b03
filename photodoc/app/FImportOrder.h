#pragma once

// The picture order question "Bildersortierung". It is never shown:
// Execute answers 1 at once, which the importing caller takes as "sort the
// files by name".

#include <QDialog>

class QRadioButton;
class QPushButton;

class TFImportOrder : public QDialog
{
    Q_OBJECT
public:
    explicit TFImportOrder(QWidget *parent = nullptr);

    int Execute() { return 1; }

    QRadioButton *rbDate = nullptr;
    QRadioButton *rbAlpha = nullptr;
    QRadioButton *rbUnsorted = nullptr;
    QPushButton *sbOK = nullptr;
};
