#pragma once

// What the ink window does, without its widgets: strokes, recognition and
// where the text goes, the button commands, the fraction grid and the spoken
// feedback. The window (InkWindow.h) is a thin layer over it.

#include "app/input/InkRecognizer.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

// The field the text goes to.
class MInkField
{
public:
    virtual ~MInkField() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
    virtual int selStart() const = 0;
    virtual int selLength() const = 0;
    virtual void setSelection(int start, int length) = 0;
    virtual bool isMemo() const { return false; }
};

// What the window does for the logic.
class MInkHost
{
public:
    virtual ~MInkHost() = default;
    virtual bool hasFinalButton() const = 0;
    virtual void clickFinalButton() = 0;
    virtual void hidePanel() = 0;
    virtual void repaintInk() = 0;
    // The fraction panel in place of the button block, or back.
    virtual void showFractionPanel(bool show) = 0;
    virtual void rebuildFractionButtons() = 0;
    virtual void textRecognized(const QString &candidates) = 0;
};

struct MFractionButton
{
    int index = 0; // 1 .. denominator
    QString name; // "f" + index, the last "ENDSUB"
    QString caption;
    QRect bounds;
    bool smallFont = false; // narrower than 30 pixels
};

class MInkInput
{
public:
    MInkInput();
    ~MInkInput();

    bool NumbersOnly = false;
    bool SpeakLetters = false;
    bool HideOnEnter = false;
    bool HideWhenEmpty = true;
    QString TextNotYetSpoken;

    void setHost(MInkHost *host) { host_ = host; }
    void setField(MInkField *field) { field_ = field; }
    MInkField *field() const { return field_; }

    // Ink objects, once: the recognisers and the chosen one.
    void InitTabletComponents(const QString &iniFile);
    bool hasCollector() const { return collector_; }
    bool recognizerInstalled() const;
    bool collecting = false; // the collector is enabled
    void InitTextInkWordList(const QString &fileName);

    // A stroke from the pen, in ink-space units; false when the size filter
    // cancels it.
    bool addStroke(const QPolygonF &stroke);
    const MInkStrokes &strokes() const { return strokes_; }
    void DeleteInk();

    QString RecognizeAndInsert(const QString &name);
    void buttonClicked(const QString &name);
    void fractionClicked(int index);
    bool RecognizeText();
    QString Enter_0();
    QString Enter_5();
    void ApplyValue(const QString &text);

    // Inserting at the selection of the field.
    void insert(const QString &text);
    void SpeakInput(const QString &text);

    // The characters a number keeps in the active unit system.
    static QString numberCharacters();
    static QString filterNumber(const QString &text);
    // The glyph of a button in a unit system.
    static QString ButtonGlyphName(const QString &name, int unitSystem, int denominator);
    // The fraction grid on a panel of the given size.
    static std::vector<MFractionButton> FractionButtons(int denominator, int panelWidth, int panelHeight);
    // By repeated subtraction; 1 when either is below 2.
    static int GreatestCommonDivisor(int a, int b);

    // Spoken feedback of all input controls (the class operations).
    static void Speak(const QString &text, bool wait = false);
    static void StopSpeaking();

private:
    void finish(); // item "xx": the final button or nothing
    void backspace();
    void moveCursor(int step);

    MInkHost *host_ = nullptr;
    MInkField *field_ = nullptr;
    bool collector_ = false;
    MInkRecognizerList recognizers_;
    MInkRecognizer *recognizer_ = nullptr;
    MInkStrokes strokes_;
};
