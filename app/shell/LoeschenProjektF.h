#pragma once

// The modal dialog that shows the selected project's header and asks
// whether it is to be deleted.

#include <QDialog>

class QLabel;
class QToolButton;

class TLoeschenProjektF : public QDialog
{
    Q_OBJECT
public:
    explicit TLoeschenProjektF(QWidget *parent = nullptr);

    // False at once without a selected project; true when closed with OK.
    bool Execute();
    void init();

    QLabel *EditorL = nullptr;
    QLabel *NameL = nullptr;
    QLabel *FileL = nullptr;
    QLabel *CreatedL = nullptr;
    QLabel *ModifiedL = nullptr;
    QLabel *SizeL = nullptr;
    QLabel *WarningL = nullptr;
    QToolButton *AcceptSB = nullptr;
    QToolButton *ESCSB = nullptr;
};
