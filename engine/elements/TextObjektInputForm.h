#pragma once

// The modal dialog in which the user types the one or two lines of a text
// or marker and picks font and size. A thin form over twTextInputModel; it
// runs through the prompt interface, and so does its font dialog.

#include "engine/elements/TextInputModel.h"

#include <QDialog>
#include <QFont>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

// The host's handlers of the font and size buttons; each is called with the
// form as sender when it is set.
struct MTextDialogHooks
{
    using Hook = std::function<void(QObject *Sender)>;
    Hook OnFontArial;
    Hook OnFontVerdana;
    Hook OnFontTimesNewRoman;
    Hook OnTextSizeKlein;
    Hook OnTextSizeMittel;
    Hook OnTextSizeGross;
};

class TvxTextObjektInputForm : public QDialog
{
    Q_OBJECT

public:
    explicit TvxTextObjektInputForm(QWidget *parent = nullptr);

    // Shows the dialog; true when closed with OK and a first line typed.
    bool Execute(bool bCLear);
    // 0 "klein", 1 "mittel", 2 "groß"; other values change nothing.
    void setTextHeight(int Nr);

    QString FontName() const { return m_model.FontName(); }
    int FontSize() const { return m_model.FontSize(); }
    QFont Font() const { return m_font; }
    QString Text() const;
    QString Text2() const;

    twTextInputModel &model() { return m_model; }
    MTextDialogHooks hooks;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void connectControls();
    // Refills both boxes from the model, keeping what is typed.
    void refill(QComboBox *box);
    void refillBoth();
    // Enter: the typed texts join the recent ones.
    void takeOverTexts();
    void runFontDialog();
    void showSize();

    twTextInputModel m_model;
    QFont m_font;
    bool bFirstCalled = true;

    QComboBox *TextCB = nullptr;
    QComboBox *Text2CB = nullptr;
    QPushButton *PlaceBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *SchriftBtn = nullptr;
    QRadioButton *fontButtons[3] = {};
    QRadioButton *sizeButtons[3] = {};
    QLabel *TextHeightL = nullptr;
    QToolButton *TEXTDOWNSB = nullptr;
    QToolButton *TEXTUPSB = nullptr;
};

// The one text input form, made at engine start; null before and after.
TvxTextObjektInputForm *getTextObjektInputForm();
TvxTextObjektInputForm *CreateTextObjektInputForm();
void FreeTextObjektInputForm();
