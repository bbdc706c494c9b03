#pragma once

// Asks which pages an export covers: all of them, or a range. The caller
// sets maxPages to the page count, runs the dialog and, on OK, reads
// allPages and, when that is false, startPage and endPage.

#include <QDialog>

class QRadioButton;
class QSpinBox;
class QPushButton;

class TexportPagesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TexportPagesDialog(QWidget *parent = nullptr);

    int minPages() const { return lMinPages; }
    int maxPages() const { return lMaxPages; }
    // Both clamp the spin edits' values and set their limits.
    void setMinPages(int value);
    void setMaxPages(int value);
    int startPage() const;
    int endPage() const;
    bool allPages() const;

    QRadioButton *RBAll = nullptr;
    QRadioButton *RBRange = nullptr;
    QSpinBox *LMDSE_StartPage = nullptr;
    QSpinBox *LMDSE_EndPage = nullptr;
    QPushButton *SBOk = nullptr;
    QPushButton *SBCancel = nullptr;

private:
    void applyLimits();
    void startChanged();
    void endChanged();

    int lMinPages = 1;
    int lMaxPages = 1;
};
