#pragma once

// The about box "Info über Pictorum": product, version and maker. The
// caller sets lVersionString, calls initialize and shows it.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

class TInfoForm : public QDialog
{
    Q_OBJECT
public:
    explicit TInfoForm(QWidget *parent = nullptr);

    // Fills the labels; lBuild shows lVersionString.
    void initialize();

    QString lVersionString;

    QLabel *lBuild = nullptr;
    QLabel *lProductName = nullptr;
    QLabel *lCopyright = nullptr;
    QLabel *lAdress1 = nullptr;
    QLabel *lAdress2 = nullptr;
    QLabel *lPhone = nullptr;
    QLabel *lFax = nullptr;
    QLabel *lHomepage = nullptr;
    QLabel *lMail = nullptr;
    QPushButton *sbOK = nullptr;
};
