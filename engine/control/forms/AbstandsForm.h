#pragma once

// The distance dialog: a distance in X and in Y from the click point, in
// the user's unit.

#include "common/records/Punkt.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TAbstandsForm : public QDialog
{
    Q_OBJECT

public:
    explicit TAbstandsForm(QWidget *parent = nullptr);

    // Shows the click point (less the stretch's offset) and asks for the
    // distance; true on OK with DeltaPoint := (dX, dY, 0) in centimetres,
    // else false with DeltaPoint unchanged.
    bool Execute(const MPunkt &ClickPoint, MPunkt &DeltaPoint);
    // Fills the labels and edits for the click point.
    void prepare(const MPunkt &ClickPoint);
    // The typed distance in centimetres.
    MPunkt delta() const;

    QLabel *ClickXLabel = nullptr;
    QLabel *ClickYLabel = nullptr;
    QLineEdit *dXEdit = nullptr;
    QLineEdit *dYEdit = nullptr;
    QLabel *UnitdXLabel = nullptr;
    QLabel *UnitdYLabel = nullptr;
    QPushButton *OKButton = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
