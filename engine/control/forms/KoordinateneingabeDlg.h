#pragma once

// The value dialog of the typed construction input: a length, opened with
// the key that was typed on the drawing surface. Thin over twValueEntry.

#include "engine/elements/ValueEntry.h"

#include <QDialog>
#include <QLineEdit>

class QLabel;
class QPushButton;

// The number edit: takes backspace, digits and one decimal separator of
// the characters typed; other keys pass.
class TAdaptedEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

class TKoordinateneingabeDlg : public QDialog
{
    Q_OBJECT

public:
    enum class Arbeitsmodus { EingabeLaenge, EingabeDeltaXDeltaY, EingabeWinkeLaenge };

    explicit TKoordinateneingabeDlg(QWidget *parent = nullptr);

    // The dialog always asks for a length.
    Arbeitsmodus Modus() const { return Arbeitsmodus::EingabeLaenge; }
    void setModus(Arbeitsmodus) { }

    // Starts the edit for the character that opened the dialog.
    void setFirstKey(QChar key);
    QChar firstKey() const { return m_firstKey; }

    // The typed value in centimetres with its sign; 0 in x and y.
    double getLength() const;
    static double getDX() { return 0; }
    static double getDY() { return 0; }

    TAdaptedEdit *NumEdit = nullptr;
    QLabel *UnitLabel = nullptr;
    QLabel *CursorValueLabel = nullptr;
    QLabel *PMLabel1 = nullptr;
    QPushButton *Panel8 = nullptr; // ENTER
    QPushButton *Panel7 = nullptr; // ESC

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void tryAccept();
    void showSign();

    twValueEntry m_entry;
    QChar m_firstKey;
};
