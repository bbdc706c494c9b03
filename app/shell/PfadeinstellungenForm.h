#pragma once

// The modal dialog of the picture source folders and the project folder. A
// folder chosen is stored at once, so cancelling keeps it.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TPfadeinstellungenForm : public QDialog
{
    Q_OBJECT
public:
    explicit TPfadeinstellungenForm(QWidget *parent = nullptr);

    int Execute();
    void init();

    QLineEdit *CameraPathE = nullptr;
    QLineEdit *HDDPathE = nullptr;
    QLineEdit *CardSlotPathE = nullptr;
    QLineEdit *USBSlotPathE = nullptr;
    QLineEdit *individualPathE = nullptr;
    QLineEdit *ProjectPathEd = nullptr;
    QList<QPushButton *> ChooseButtons;
    QPushButton *OKBB = nullptr;
    QPushButton *AbbrechenBB = nullptr;
};
