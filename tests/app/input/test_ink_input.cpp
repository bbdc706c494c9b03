// The ink window's logic with a scripted recogniser: numbers only,
// alternates, where the text goes, the buttons, the fraction grid, the unit
// systems, the spoken feedback; and the failure path without a recogniser.

#include "app/input/InkInput.h"
#include "app/input/InkSettings.h"
#include "app/input/SpeechEngine2.h"

#include "helpers/FakeInput.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct FakeField : MInkField
{
    QString value;
    int start = 0;
    int length = 0;
    bool memo = false;

    QString text() const override { return value; }
    void setText(const QString &text) override { value = text; }
    int selStart() const override { return start; }
    int selLength() const override { return length; }
    void setSelection(int s, int l) override
    {
        start = s;
        length = l;
    }
    bool isMemo() const override { return memo; }
};

struct FakeHost : MInkHost
{
    bool finalButton = false;
    int finalClicks = 0;
    int hides = 0;
    int repaints = 0;
    int rebuilds = 0;
    bool fractionShown = false;
    QStringList recognized;

    bool hasFinalButton() const override { return finalButton; }
    void clickFinalButton() override { ++finalClicks; }
    void hidePanel() override { ++hides; }
    void repaintInk() override { ++repaints; }
    void showFractionPanel(bool show) override { fractionShown = show; }
    void rebuildFractionButtons() override { ++rebuilds; }
    void textRecognized(const QString &candidates) override { recognized.append(candidates); }
};

class InkInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        input.setHost(&host);
        input.setField(&field);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    void start() { input.InitTabletComponents(QString()); }
    void write(int strokes)
    {
        for (int i = 0; i < strokes; ++i)
            input.addStroke(BigStroke());
    }

    InkSettingsGuard settings;
    ScriptedRecognizerGuard recognizer;
    FakeSpeechGuard speech;
    FakeField field;
    FakeHost host;
    MInkInput input;
};

} // namespace

TEST_F(InkInputTest, NumbersOnlyWithTwoStrokesUsesTheNumberContextAndReplacesTheText)
{
    start();
    input.NumbersOnly = true;
    field.value = QStringLiteral("99");
    recognizer.answer({QStringLiteral("12")});
    write(2);
    EXPECT_EQ(input.RecognizeAndInsert(QStringLiteral("ENTER")), QStringLiteral("12"));
    EXPECT_EQ(recognizer.script->contexts, QList<MInkContext> {MInkContext::Number});
    EXPECT_EQ(field.value, QStringLiteral("12"));
    EXPECT_EQ(field.start, 2);
    EXPECT_TRUE(input.strokes().isEmpty());
}

TEST_F(InkInputTest, NumbersOnlyWithOneStrokeTakesTheFirstNumberLikeAlternate)
{
    start();
    input.NumbersOnly = true;
    recognizer.answer({QStringLiteral("l"), QStringLiteral("1"), QStringLiteral("7")});
    write(1);
    EXPECT_EQ(input.RecognizeAndInsert(QString()), QStringLiteral("1"));
    EXPECT_EQ(recognizer.script->contexts, QList<MInkContext> {MInkContext::Text});

    // No candidate fits: a blank, which the filter keeps.
    recognizer.answer({QStringLiteral("l"), QStringLiteral("x")});
    write(1);
    EXPECT_EQ(input.RecognizeAndInsert(QString()), QStringLiteral(" "));
}

TEST_F(InkInputTest, NumberFilterKeepsTheDecimalSeparatorOfTheUnitSystem)
{
    struct Case
    {
        int unitSystem;
        const char *expected;
    } cases[] = {{1, "35,"}, {2, "3.5,"}, {3, "3.5,"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unitSystem);
        InkWindow2::InkUnitSystem = c.unitSystem;
        EXPECT_EQ(MInkInput::filterNumber(QStringLiteral("3.5,a")), QString::fromLatin1(c.expected));
    }
    // Unset: the locale's system, here the German decimal comma.
    InkWindow2::InkUnitSystem = 0;
    EXPECT_EQ(MInkInput::filterNumber(QStringLiteral("3,5 @ -/+x")), QStringLiteral("3,5 @ -/+"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(MInkInput::filterNumber(QStringLiteral("3.5")), QStringLiteral("3.5"));
}

TEST_F(InkInputTest, FreeTextGoesInAtTheSelectionWithABlankOnlyAtTheEnd)
{
    start();
    struct Case
    {
        int cursor;
        const char *button;
        const char *expected;
    } cases[] = {{3, "ENTER", "abcdef "}, {1, "ENTER", "adefbc"}, {3, "POINT", "abcdef,"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        field.value = QStringLiteral("abc");
        field.start = c.cursor;
        field.length = 0;
        recognizer.answer({QStringLiteral("def"), QStringLiteral("dcf")});
        write(1);
        input.buttonClicked(QString::fromLatin1(c.button));
        EXPECT_EQ(field.value, QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(host.recognized.first(), QStringLiteral("def\ndef\ndcf"));
}

TEST_F(InkInputTest, CandidatesOfAHalfCarryTheHalfOfTheUnitSystem)
{
    start();
    InkWindow2::InkUnitSystem = 2;
    recognizer.answer({QStringLiteral("4"), QStringLiteral("9")});
    write(1);
    input.RecognizeAndInsert(QStringLiteral("POINT5"));
    EXPECT_EQ(host.recognized, QStringList {QStringLiteral("4\n4.5\n9.5")});
}

TEST_F(InkInputTest, FailedRecognitionDeletesTheStrokesAndInsertsNothing)
{
    start();
    input.HideOnEnter = true;
    field.value = QStringLiteral("abc");
    write(2); // no answer scripted: the recogniser reports an error
    ScriptedPromptGuard prompts;
    EXPECT_EQ(input.RecognizeAndInsert(QStringLiteral("ENTER")), QString());
    EXPECT_EQ(field.value, QStringLiteral("abc"));
    EXPECT_TRUE(input.strokes().isEmpty());
    EXPECT_EQ(host.hides, 1);
    EXPECT_EQ(prompts->messages(), QStringList({"Die Schrift konnte nicht erkannt werden."}));
}

TEST(InkInputWithoutRecognizer, StrokesAreDeletedAndFixedTextsStillWork)
{
    InkSettingsGuard settings;
    FakeSpeechGuard speech;
    FakeField field;
    FakeHost host;
    MInkInput input;
    input.setHost(&host);
    input.setField(&field);
    input.InitTabletComponents(QString()); // the default: "not installed"
    EXPECT_TRUE(input.hasCollector());
    EXPECT_FALSE(input.recognizerInstalled());
    input.addStroke(BigStroke());
    ScriptedPromptGuard prompts;
    EXPECT_EQ(input.RecognizeAndInsert(QStringLiteral("ENTER")), QString());
    EXPECT_TRUE(input.strokes().isEmpty());
    EXPECT_TRUE(field.value.isEmpty());
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_TRUE(prompts->messages().first().contains(QStringLiteral("keine Handschrifterkennung")));
    // Without ink nothing is told.
    EXPECT_EQ(input.RecognizeAndInsert(QStringLiteral("ENTER")), QString());
    EXPECT_EQ(prompts->messages().size(), 1);
    input.buttonClicked(QStringLiteral("PLUS"));
    input.buttonClicked(QStringLiteral("MINUS"));
    EXPECT_EQ(field.value, QStringLiteral("+-"));
}

TEST_F(InkInputTest, EnterAndCloseWithoutInk)
{
    start();
    // Edit, no final button: hidden only with HideWhenEmpty.
    input.buttonClicked(QStringLiteral("ENTER"));
    EXPECT_EQ(host.hides, 1);
    input.HideWhenEmpty = false;
    input.buttonClicked(QStringLiteral("ENTER"));
    EXPECT_EQ(host.hides, 1);
    // With a final button it is clicked.
    host.finalButton = true;
    input.buttonClicked(QStringLiteral("CLOSE"));
    EXPECT_EQ(host.finalClicks, 1);
    // A memo takes a line break; CLOSE clicks its final button.
    field.memo = true;
    field.value = QStringLiteral("ab");
    field.start = 2;
    input.buttonClicked(QStringLiteral("ENTER"));
    EXPECT_EQ(field.value, QStringLiteral("ab\n"));
    input.buttonClicked(QStringLiteral("CLOSE"));
    EXPECT_EQ(host.finalClicks, 2);
    EXPECT_EQ(field.value, QStringLiteral("ab\n"));
}

TEST_F(InkInputTest, CloseWithInkRecognisesThenCompletes)
{
    start();
    host.finalButton = true;
    recognizer.answer({QStringLiteral("7")});
    write(1);
    input.buttonClicked(QStringLiteral("CLOSE"));
    EXPECT_EQ(field.value, QStringLiteral("7 "));
    EXPECT_EQ(host.finalClicks, 1);
}

TEST_F(InkInputTest, ApplyValueInsertsAndCompletes)
{
    start();
    host.finalButton = true;
    write(1);
    input.ApplyValue(QStringLiteral("4,2"));
    EXPECT_EQ(field.value, QStringLiteral("4,2"));
    EXPECT_TRUE(input.strokes().isEmpty());
    EXPECT_EQ(host.finalClicks, 1);
    EXPECT_TRUE(recognizer.script->contexts.isEmpty());
}

TEST_F(InkInputTest, EnterVariantsAndRecognizeText)
{
    start();
    EXPECT_EQ(input.Enter_0(), QString());
    EXPECT_EQ(input.Enter_5(), QStringLiteral("0,5"));
    EXPECT_FALSE(input.RecognizeText());
    recognizer.answer({QStringLiteral("3")});
    write(1);
    EXPECT_EQ(input.Enter_5(), QStringLiteral("3,5"));
}

TEST_F(InkInputTest, CursorAndBackButtons)
{
    field.value = QStringLiteral("abc");
    field.start = 0;
    input.buttonClicked(QStringLiteral("BACK"));
    EXPECT_EQ(field.value, QStringLiteral("abc"));
    input.buttonClicked(QStringLiteral("LEFT"));
    EXPECT_EQ(field.start, 0);
    input.buttonClicked(QStringLiteral("RIGHT"));
    input.buttonClicked(QStringLiteral("RIGHT"));
    input.buttonClicked(QStringLiteral("BACK"));
    EXPECT_EQ(field.value, QStringLiteral("ac"));
    EXPECT_EQ(field.start, 1);
    field.start = 0;
    field.length = 2;
    input.buttonClicked(QStringLiteral("BACK"));
    EXPECT_EQ(field.value, QString());
    field.value = QStringLiteral("x");
    field.start = 1;
    field.length = 0;
    input.buttonClicked(QStringLiteral("RIGHT"));
    EXPECT_EQ(field.start, 1);
}

TEST_F(InkInputTest, SignAndPointButtonsByUnitSystem)
{
    InkWindow2::SpeechOutputEnabled = true;
    struct Case
    {
        int unitSystem;
        int denominator;
        const char *button;
        const char *inserted;
        const char *spoken;
    } cases[] = {
        {1, 0, "POINT", ",", "Komma"},
        {2, 0, "POINT", ".", "Punkt"},
        {3, 8, "POINT", "'", "Fuss"},
        {1, 0, "POINT5", ",5 ", "Komma5"},
        {2, 0, "POINT5", ".5 ", "Punkt5"},
        {3, 2, "POINT5", " 1/2'", "1/2"},
        {0, 0, "POINT5", ",5 ", "Komma5"},
        {0, 0, "POINT", ",", "Komma"},
        {1, 0, "PLUS", "+", "+"},
        {1, 0, "MINUS", "-", "minus"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.button) + " in " + std::to_string(c.unitSystem));
        InkWindow2::InkUnitSystem = c.unitSystem;
        InkWindow2::InkFractionDenominator = c.denominator;
        field.value.clear();
        field.start = 0;
        input.buttonClicked(QString::fromLatin1(c.button));
        EXPECT_EQ(field.value, QString::fromLatin1(c.inserted));
        ASSERT_FALSE(speech.log->said.isEmpty());
        EXPECT_EQ(speech.log->said.last(), QString::fromLatin1(c.spoken));
    }
    EXPECT_FALSE(host.fractionShown);
}

TEST_F(InkInputTest, SpaceIsSpokenWithTheNextInputAndLettersOneByOne)
{
    InkWindow2::SpeechOutputEnabled = true;
    InkWindow2::InkUnitSystem = 1;
    input.buttonClicked(QStringLiteral("SPACE"));
    EXPECT_TRUE(speech.log->said.isEmpty());
    input.buttonClicked(QStringLiteral("PLUS"));
    EXPECT_EQ(speech.log->said.last(), QStringLiteral(" +"));
    input.SpeakLetters = true;
    input.SpeakInput(QStringLiteral("ab"));
    EXPECT_EQ(speech.log->said.last(), QStringLiteral("a b "));
    EXPECT_EQ(field.value, QStringLiteral(" +"));
}

TEST_F(InkInputTest, FractionsOpenThePanelAndInsertTheUnreducedFraction)
{
    InkWindow2::InkUnitSystem = 3;
    InkWindow2::InkFractionDenominator = 16;
    input.buttonClicked(QStringLiteral("POINT5"));
    EXPECT_TRUE(host.fractionShown);
    EXPECT_EQ(host.rebuilds, 1);
    input.fractionClicked(12);
    EXPECT_EQ(field.value, QStringLiteral(" 12/16'"));
    EXPECT_FALSE(host.fractionShown);
    input.buttonClicked(QStringLiteral("POINT5"));
    input.buttonClicked(QStringLiteral("ENDSUB"));
    EXPECT_FALSE(host.fractionShown);
}

TEST(InkFractions, GridOfSixteenths)
{
    const auto buttons = MInkInput::FractionButtons(16, 146, 93);
    ASSERT_EQ(buttons.size(), 16u);
    QStringList captions;
    for (const MFractionButton &b : buttons)
        captions.append(b.caption);
    EXPECT_EQ(captions.mid(0, 4),
        QStringList(
            {QStringLiteral("1/16"), QStringLiteral("1/8"), QStringLiteral("3/16"), QStringLiteral("1/4")}));
    EXPECT_EQ(captions.at(11), QStringLiteral("3/4"));
    EXPECT_EQ(buttons.back().name, QStringLiteral("ENDSUB"));
    EXPECT_EQ(buttons.back().caption, QStringLiteral("x"));
    EXPECT_EQ(buttons[11].name, QStringLiteral("f12"));
    // 4 columns of 36 x 23 pixels.
    EXPECT_EQ(buttons[5].bounds, QRect(36, 23, 36, 23));
    EXPECT_FALSE(buttons[5].smallFont);
}

TEST(InkFractions, ColumnsAndTheWideCloseButton)
{
    struct Case
    {
        int denominator, columns;
    } cases[] = {{2, 3}, {4, 2}, {8, 3}, {16, 4}, {32, 6}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.denominator);
        const auto buttons = MInkInput::FractionButtons(c.denominator, 146, 93);
        ASSERT_EQ(static_cast<int>(buttons.size()), c.denominator);
        EXPECT_EQ(buttons[0].bounds.width(), 146 / c.columns);
        if (c.denominator > c.columns) {
            EXPECT_EQ(
                buttons[static_cast<std::size_t>(c.columns)].bounds.topLeft(), QPoint(0, 93 / c.columns));
        }
    }
    const auto eighths = MInkInput::FractionButtons(8, 146, 93);
    EXPECT_EQ(eighths.back().bounds.width(), 2 * (146 / 3));
    EXPECT_TRUE(MInkInput::FractionButtons(32, 146, 93)[0].smallFont);
    EXPECT_TRUE(MInkInput::FractionButtons(0, 146, 93).empty());
}

TEST(InkFractions, GreatestCommonDivisorBySubtraction)
{
    EXPECT_EQ(MInkInput::GreatestCommonDivisor(12, 16), 4);
    EXPECT_EQ(MInkInput::GreatestCommonDivisor(3, 16), 1);
    EXPECT_EQ(MInkInput::GreatestCommonDivisor(1, 16), 1);
    EXPECT_EQ(MInkInput::GreatestCommonDivisor(16, 0), 1);
}

TEST(InkGlyphs, PointButtonsFollowTheUnitSystem)
{
    EXPECT_EQ(MInkInput::ButtonGlyphName(QStringLiteral("POINT5"), 3, 2), QStringLiteral("HALF"));
    EXPECT_EQ(MInkInput::ButtonGlyphName(QStringLiteral("POINT5"), 3, 16), QStringLiteral("FRACT"));
    EXPECT_EQ(MInkInput::ButtonGlyphName(QStringLiteral("POINT5"), 2, 0), QStringLiteral("USAPOINT5"));
    EXPECT_EQ(MInkInput::ButtonGlyphName(QStringLiteral("POINT5"), 1, 0), QStringLiteral("POINT5"));
    EXPECT_EQ(MInkInput::ButtonGlyphName(QStringLiteral("POINT"), 1, 0), QStringLiteral("POINT"));
    EXPECT_EQ(MInkInput::ButtonGlyphName(QStringLiteral("POINT"), 3, 0), QStringLiteral("FEET"));
    EXPECT_EQ(MInkInput::ButtonGlyphName(QStringLiteral("POINT"), 2, 0), QStringLiteral("USAPOINT"));
    EXPECT_EQ(MInkInput::ButtonGlyphName(QStringLiteral("LEFT"), 2, 0), QStringLiteral("LEFT"));
}

TEST(InkStrokes, SmallStrokesAreCancelled)
{
    InkSettingsGuard settings;
    MInkInput input;
    EXPECT_TRUE(input.addStroke(QPolygonF {QPointF(0, 0)})) << "threshold 0 cancels none";
    InkWindow2::StrokeSizeThreshold = 2;
    EXPECT_FALSE(input.addStroke(QPolygonF {QPointF(0, 0), QPointF(39, 39)}));
    EXPECT_TRUE(input.addStroke(QPolygonF {QPointF(0, 0), QPointF(40, 1)}));
    EXPECT_EQ(input.strokes().size(), 2);
}

TEST(InkRecognizerChoice, IndexFromTheFirstLineElseTheDefault)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ink_recognizer.ini"));
    EXPECT_EQ(ChooseRecognizerIndex(file, 3), 0) << "missing file";
    struct Case
    {
        const char *content;
        int expected;
    } cases[] = {{"2\n0\n", 2}, {"3\n", 0}, {"-1", 0}, {"zwei", 0}, {" 1 ", 1}};
    for (const Case &c : cases) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.content);
        out.close();
        EXPECT_EQ(ChooseRecognizerIndex(file, 3), c.expected) << c.content;
    }
}

TEST_F(InkInputTest, WordListGoesToTheTextRecognizer)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("words.txt"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("Fenster\n\nTür\n");
    out.close();
    start();
    input.InitTextInkWordList(file);
    EXPECT_TRUE(recognizer.script->words.isEmpty()) << "only while collecting";
    input.collecting = true;
    input.InitTextInkWordList(file);
    EXPECT_EQ(recognizer.script->words, QStringList({QStringLiteral("Fenster"), QStringLiteral("Tür")}));
}

TEST(InkSpeak, ClassSpeakConvertsSeparatorsAndAngles)
{
    InkSettingsGuard settings;
    FakeSpeechGuard speech;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MInkInput::Speak(QStringLiteral("3.5@90"));
    EXPECT_TRUE(speech.log->said.isEmpty()) << "speech output is off";
    InkWindow2::SpeechOutputEnabled = true;
    MInkInput::Speak(QStringLiteral("3.5@90"));
    MInkInput::Speak(QStringLiteral("<keine>"));
    MInkInput::Speak(QString());
    EXPECT_EQ(speech.log->said, QStringList({QStringLiteral("3,5"), QStringLiteral("Winkel 90 Grad")}));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    MInkInput::Speak(QStringLiteral("2,25"));
    EXPECT_EQ(speech.log->said.last(), QStringLiteral("2.25"));
    QLocale::setDefault(QLocale::c());
    InkWindow2::SpeechSAPIVersion = 4;
    InkWindow2::freeSpeechEngine();
    MInkInput::Speak(QStringLiteral("x"));
    ASSERT_NE(InkWindow2::GlobalSpeechEngine(), nullptr);
    EXPECT_EQ(InkWindow2::GlobalSpeechEngine()->SAPIVersion, 4);
}
