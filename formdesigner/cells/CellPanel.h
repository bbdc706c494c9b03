#pragma once

// The widgets of one cell: a panel placed in the cell's grid cell, with the
// caption label and the kind's controls at the places the cell's layout
// gives. The panel writes what the user enters into the cell and raises the
// cell's events; the cell stays the owner of the value.

#include <QFrame>
#include <QList>

class QLabel;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class mBoxControl;
class twCellElement;

class twCellPanel : public QFrame
{
    Q_OBJECT

public:
    twCellPanel(twCellElement &cell, QWidget *parent = nullptr);

    twCellElement *cell() const { return lCell; }
    // The panel no longer speaks for a cell (it is about to go).
    void detach();
    // Background, label font and colour from the cell again.
    void applyLook(bool selected, unsigned int selectionColor);
    // The text field of the cell, or null.
    QWidget *activeEdit() const;
    // The program folder where the media glyphs are found.
    static void setProgramFolder(const QString &folder);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLabel();
    void buildEdit();
    void buildCombobox();
    void buildFlow();
    void buildMedia();
    void flowClicked(mBoxControl *sender);
    void installNextCellKeys(QWidget *field);

    twCellElement *lCell;
    QLabel *lLabel = nullptr;
    QWidget *lField = nullptr;
    QWidget *lInner = nullptr;
    QLineEdit *lFreeEdit = nullptr;
    QLabel *lFileLabel = nullptr;
    QList<mBoxControl *> lBoxes;
};
