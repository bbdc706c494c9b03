#pragma once

// The ink window: a writing area for the pen and a block of buttons beside
// it. Recognised text and the buttons' texts go into the attached field. The
// work is done by MInkInput; this is its window.

#include "app/input/InkInput.h"
#include "app/input/Panel2.h"

#include <QAbstractButton>
#include <QMap>
#include <QPointer>
#include <QToolButton>

#include <memory>

class twInkArea;

class twInkWindow2 : public kvoPanel2, private MInkHost
{
    Q_OBJECT

public:
    explicit twInkWindow2(QWidget *parent = nullptr);
    ~twInkWindow2() override;

    MInkInput &input() { return input_; }

    bool TabletPanelEnabled = true;
    bool HiddenPanel = false;
    bool Created = false;
    bool WordListReady = false;
    int UnitAtCreate = 0;
    int RoundingAtCreate = 0;

    bool NumbersOnly() const { return input_.NumbersOnly; }
    void SetNumbersOnly(bool value) { input_.NumbersOnly = value; }
    bool SpeakLetters() const { return input_.SpeakLetters; }
    void SetSpeakLetters(bool value) { input_.SpeakLetters = value; }
    bool HideOnEnter() const { return input_.HideOnEnter; }
    void SetHideOnEnter(bool value) { input_.HideOnEnter = value; }
    bool HideWhenEmpty() const { return input_.HideWhenEmpty; }
    void SetHideWhenEmpty(bool value) { input_.HideWhenEmpty = value; }
    QAbstractButton *FinalButton() const { return finalButton_; }
    void SetFinalButton(QAbstractButton *button) { finalButton_ = button; }
    bool ButtonsOnLeftSide() const { return buttonsOnLeft_; }
    void SetButtonsOnLeftSide(bool value);
    bool ButtonsVisible() const { return buttonsVisible_; }
    void SetButtonsVisible(bool value);

    // The field that receives the text: an edit, an editable combo box or a
    // memo; any other widget takes nothing.
    QWidget *AttachedControl() const { return attached_; }
    void SetAttachedControl(QWidget *control);
    QString Text() const;
    void SetText(const QString &text);
    QString SelText() const;
    void SetSelText(const QString &text);
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const;
    void SetSelLength(int length);

    void InitTabletComponents();
    virtual void BuildPanel(bool enable);
    virtual void EnablePanel(bool enable);
    virtual void DisplayEdit(int start);
    virtual void InitTextInkWordList(const QString &fileName);
    virtual void SetButtonGlyphs(bool smallPanel);
    virtual void DestroyPanel();
    void ShowPanel();
    void HidePanel();
    // For the host form's close query: hides the panel, allows closing.
    void OnCloseQuery(bool &canClose);
    bool IsInkWindowVisible() const;
    bool RecognizeText();
    QString Enter_0();
    QString Enter_5();
    void ApplyValue(const QString &text);
    void DeleteInk();
    void LRefresh();

    // A press of a button of the block or of the fraction panel, by name.
    void clickButton(const QString &name);
    QToolButton *button(const QString &name) const;
    QList<QToolButton *> fractionButtons() const { return fractionButtons_; }
    QWidget *writingArea() const;
    QWidget *buttonBlock() const;
    QWidget *fractionPanel() const;

    // The spoken feedback of every input control.
    static void Speak(const QString &text, bool wait = false) { MInkInput::Speak(text, wait); }
    static void StopSpeaking() { MInkInput::StopSpeaking(); }

signals:
    void OnBeforeShow(QObject *sender);
    void OnTextRecognized(QObject *sender, const QString &recognizedTexts);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool hasFinalButton() const override;
    void clickFinalButton() override;
    void hidePanel() override { HidePanel(); }
    void repaintInk() override;
    void showFractionPanel(bool show) override;
    void rebuildFractionButtons() override;
    void textRecognized(const QString &candidates) override;

    void placePanels();
    void buildFractionButtons();

    MInkInput input_;
    std::unique_ptr<MInkField> field_;
    QPointer<QWidget> attached_;
    QPointer<QAbstractButton> finalButton_;
    bool buttonsOnLeft_ = false;
    bool buttonsVisible_ = true;
    twInkArea *ClientPanel = nullptr;
    kvoPanel2 *ButtonPanel = nullptr;
    QWidget *SubPanel = nullptr;
    QMap<QString, QToolButton *> buttons_;
    QList<QToolButton *> fractionButtons_;
};
