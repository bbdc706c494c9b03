#pragma once

// The start dialog of the layout designer: the user chooses what the run is
// for. It only records the choice; "Ok" closes with OK (1), "Abbrechen"
// with Abort (3).

#include <QDialog>

class QButtonGroup;
class QPushButton;
class QRadioButton;

class TLayoutDesignerOptionDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kAbort = 3;

    explicit TLayoutDesignerOptionDialog(QWidget *parent = nullptr);

    // The index of the item clicked last; 0 until another is clicked.
    int SelectedOption = 0;

    QButtonGroup *RadioGroup = nullptr;
    QRadioButton *item(int index) const;
    QPushButton *bOk = nullptr;
    QPushButton *bAbbrechen = nullptr;
};
