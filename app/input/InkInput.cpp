#include "app/input/InkInput.h"

#include "app/input/InkSettings.h"
#include "app/input/SpeechEngine2.h"
#include "common/system/Prompt.h"
#include "common/system/Utilities.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTextStream>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("twInkWindow2", text);
}

} // namespace

MInkInput::MInkInput() = default;
MInkInput::~MInkInput() = default;

void MInkInput::InitTabletComponents(const QString &iniFile)
{
    if (collector_)
        return;
    collector_ = true;
    recognizers_ = createInkRecognizers();
    std::vector<MInkRecognizer *> installed;
    for (auto &recognizer : recognizers_)
        if (recognizer->installed())
            installed.push_back(recognizer.get());
    if (installed.empty())
        return;
    const int index = ChooseRecognizerIndex(iniFile, static_cast<int>(installed.size()));
    recognizer_ = installed[static_cast<std::size_t>(index)];
}

bool MInkInput::recognizerInstalled() const
{
    return recognizer_ != nullptr;
}

void MInkInput::InitTextInkWordList(const QString &fileName)
{
    if (!collector_ || !collecting || !recognizer_ || fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QStringList words;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (!line.isEmpty())
            words.append(line);
    }
    if (!words.isEmpty())
        recognizer_->setTextWordList(words);
}

bool MInkInput::addStroke(const QPolygonF &stroke)
{
    const QRectF box = stroke.boundingRect();
    const double limit = 20.0 * InkWindow2::StrokeSizeThreshold;
    if (box.height() < limit && box.width() < limit)
        return false;
    strokes_.append(stroke);
    return true;
}

void MInkInput::DeleteInk()
{
    strokes_.clear();
    if (host_)
        host_->repaintInk();
}

QString MInkInput::numberCharacters()
{
    QString kept = QStringLiteral(" +,-/0123456789@");
    // The decimal point too where the unit system writes one.
    if (InkWindow2::decimalSeparatorOf(InkWindow2::activeUnitSystem()) == QLatin1Char('.'))
        kept.append(QLatin1Char('.'));
    return kept;
}

QString MInkInput::filterNumber(const QString &text)
{
    const QString kept = numberCharacters();
    QString result;
    for (const QChar c : text)
        if (kept.contains(c))
            result.append(c);
    return result;
}

QString MInkInput::RecognizeAndInsert(const QString &name)
{
    QString text;
    if (name == QLatin1String("xx") && host_ && host_->hasFinalButton()) {
        host_->clickFinalButton();
        return text;
    }
    if (!collector_) {
        finish();
        return text;
    }
    if (!strokes_.isEmpty()) {
        bool recognised = false;
        if (recognizer_) {
            const MInkContext context
                = NumbersOnly && strokes_.size() >= 2 ? MInkContext::Number : MInkContext::Text;
            const MInkRecognition result = recognizer_->recognize(strokes_, context);
            recognised = result.ok;
            if (result.ok) {
                const QStringList alternates = result.alternates.mid(0, 10);
                if (NumbersOnly && strokes_.size() == 1) {
                    text = QStringLiteral(" ");
                    const QString kept = numberCharacters();
                    for (const QString &alternate : alternates) {
                        // An empty candidate is skipped rather than ending the search.
                        if (!alternate.isEmpty() && kept.contains(alternate.front())) {
                            text = alternate;
                            break;
                        }
                    }
                } else {
                    text = result.top;
                }
                if (NumbersOnly)
                    text = filterNumber(text);
                SpeakInput(text);
                if (field_) {
                    if (NumbersOnly) {
                        field_->setText(text);
                        field_->setSelection(static_cast<int>(text.size()), 0);
                    } else {
                        const QString current = field_->text();
                        const bool atEnd = field_->selStart() + field_->selLength() >= current.size();
                        QString inserted = text;
                        if (atEnd && name != QLatin1String("POINT") && name != QLatin1String("POINT5"))
                            inserted.append(QLatin1Char(' '));
                        insert(inserted);
                    }
                }
                if (host_) {
                    QStringList lines {result.top};
                    const QString half
                        = InkWindow2::activeUnitSystem() == 1 ? QStringLiteral(",5") : QStringLiteral(".5");
                    for (const QString &alternate : alternates)
                        lines.append(name == QLatin1String("POINT5") ? alternate + half : alternate);
                    host_->textRecognized(lines.join(QLatin1Char('\n')));
                }
            }
        }
        strokes_.clear();
        if (host_) {
            host_->repaintInk();
            if (HideOnEnter)
                host_->hidePanel();
        }
        // Writing that goes nowhere is told, not dropped in silence.
        if (!recognised)
            prompt().inform(recognizer_
                    ? QCoreApplication::translate("MInkInput", "Die Schrift konnte nicht erkannt werden.")
                    : QCoreApplication::translate("MInkInput",
                          "Die Schrift kann nicht erkannt werden: auf diesem Rechner ist keine "
                          "Handschrifterkennung vorhanden. Bitte die Tasten benutzen."));
        return text;
    }
    if (!name.isEmpty()) {
        if (field_ && field_->isMemo())
            insert(QStringLiteral("\n"));
        else if (host_ && host_->hasFinalButton())
            host_->clickFinalButton();
        else if (HideWhenEmpty && host_)
            host_->hidePanel();
    }
    return text;
}

void MInkInput::finish()
{
    if (host_ && host_->hasFinalButton())
        host_->clickFinalButton();
}

void MInkInput::insert(const QString &text)
{
    if (!field_)
        return;
    const QString current = field_->text();
    const int start = qBound(0, field_->selStart(), static_cast<int>(current.size()));
    const int length = qBound(0, field_->selLength(), static_cast<int>(current.size()) - start);
    field_->setText(current.left(start) + text + current.mid(start + length));
    field_->setSelection(start + static_cast<int>(text.size()), 0);
}

void MInkInput::backspace()
{
    if (!field_)
        return;
    if (field_->selLength() > 0) {
        insert(QString());
        return;
    }
    const int start = field_->selStart();
    if (start <= 0)
        return;
    const QString current = field_->text();
    field_->setText(current.left(start - 1) + current.mid(start));
    field_->setSelection(start - 1, 0);
}

void MInkInput::moveCursor(int step)
{
    if (!field_)
        return;
    const int start = field_->selStart();
    if (step < 0 && start <= 0)
        return;
    field_->setSelection(qMin(start + step, static_cast<int>(field_->text().size())), 0);
}

void MInkInput::buttonClicked(const QString &name)
{
    static const QStringList kNoRecognition
        = {QStringLiteral("BACK"), QStringLiteral("ENTER"), QStringLiteral("CLEAR"), QStringLiteral("CLOSE"),
            QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("ENDSUB")};
    if (!kNoRecognition.contains(name) && !strokes_.isEmpty())
        RecognizeAndInsert(name);

    const int unitSystem = InkWindow2::activeUnitSystem();
    const int denominator = InkWindow2::InkFractionDenominator;
    if (name == QLatin1String("PLUS")) {
        SpeakInput(QStringLiteral("+"));
        insert(QStringLiteral("+"));
    } else if (name == QLatin1String("MINUS")) {
        SpeakInput(tr("minus"));
        insert(QStringLiteral("-"));
    } else if (name == QLatin1String("SPACE")) {
        TextNotYetSpoken.append(QLatin1Char(' '));
        insert(QStringLiteral(" "));
    } else if (name == QLatin1String("POINT")) {
        if (unitSystem == 1) {
            insert(QStringLiteral(","));
            SpeakInput(tr("Komma"));
        } else if (unitSystem == 3) {
            insert(QStringLiteral("'"));
            SpeakInput(tr("Fuss"));
        } else {
            insert(QStringLiteral("."));
            SpeakInput(tr("Punkt"));
        }
    } else if (name == QLatin1String("POINT5")) {
        if (unitSystem == 1) {
            SpeakInput(tr("Komma") + QStringLiteral("5"));
            insert(QStringLiteral(",5 "));
        } else if (unitSystem == 2) {
            SpeakInput(tr("Punkt") + QStringLiteral("5"));
            insert(QStringLiteral(".5 "));
        } else if (denominator == 2) {
            SpeakInput(QStringLiteral("1/2"));
            insert(QStringLiteral(" 1/2'"));
        } else if (host_) {
            host_->rebuildFractionButtons();
            host_->showFractionPanel(true);
        }
    } else if (name == QLatin1String("BACK")) {
        backspace();
    } else if (name == QLatin1String("ENTER")) {
        RecognizeAndInsert(name);
    } else if (name == QLatin1String("CLEAR")) {
        DeleteInk();
    } else if (name == QLatin1String("CLOSE")) {
        if (!strokes_.isEmpty()) {
            RecognizeAndInsert(name);
            RecognizeAndInsert(name);
        } else if (field_ && field_->isMemo() && host_ && host_->hasFinalButton()) {
            host_->clickFinalButton();
        } else {
            RecognizeAndInsert(name);
        }
    } else if (name == QLatin1String("LEFT")) {
        moveCursor(-1);
    } else if (name == QLatin1String("RIGHT")) {
        moveCursor(1);
    } else if (name == QLatin1String("ENDSUB")) {
        if (host_)
            host_->showFractionPanel(false);
    }
}

void MInkInput::fractionClicked(int index)
{
    if (!strokes_.isEmpty())
        RecognizeAndInsert(QStringLiteral("f%1").arg(index));
    const QString fraction = QStringLiteral("%1/%2").arg(index).arg(InkWindow2::InkFractionDenominator);
    insert(QLatin1Char(' ') + fraction + QLatin1Char('\''));
    SpeakInput(fraction);
    if (host_)
        host_->showFractionPanel(false);
}

bool MInkInput::RecognizeText()
{
    if (strokes_.isEmpty())
        return false;
    buttonClicked(QStringLiteral("ENTER"));
    return true;
}

QString MInkInput::Enter_0()
{
    if (strokes_.isEmpty())
        return QString();
    return RecognizeAndInsert(QString());
}

QString MInkInput::Enter_5()
{
    const QString separator = QLocale().decimalPoint();
    if (strokes_.isEmpty())
        return QStringLiteral("0") + separator + QStringLiteral("5");
    return RecognizeAndInsert(QString()) + separator + QStringLiteral("5");
}

void MInkInput::ApplyValue(const QString &text)
{
    strokes_.clear();
    if (host_)
        host_->repaintInk();
    insert(text);
    RecognizeAndInsert(QStringLiteral("xx"));
}

void MInkInput::SpeakInput(const QString &text)
{
    if (!InkWindow2::SpeechOutputEnabled)
        return;
    MSpeechEngine2 &engine = InkWindow2::speechEngine();
    if (!engine.Init())
        return;
    QString spoken = TextNotYetSpoken + text;
    if (SpeakLetters) {
        QString letters;
        for (const QChar c : spoken) {
            letters.append(c);
            letters.append(QLatin1Char(' '));
        }
        spoken = letters;
    }
    TextNotYetSpoken.clear();
    engine.Speak(spoken, false);
}

QString MInkInput::ButtonGlyphName(const QString &name, int unitSystem, int denominator)
{
    if (name == QLatin1String("POINT5")) {
        if (unitSystem == 3)
            return denominator == 2 ? QStringLiteral("HALF") : QStringLiteral("FRACT");
        return unitSystem == 2 ? QStringLiteral("USAPOINT5") : QStringLiteral("POINT5");
    }
    if (name == QLatin1String("POINT")) {
        if (unitSystem == 1)
            return QStringLiteral("POINT");
        return unitSystem == 3 ? QStringLiteral("FEET") : QStringLiteral("USAPOINT");
    }
    return name;
}

int MInkInput::GreatestCommonDivisor(int a, int b)
{
    if (a < 2 || b < 2)
        return 1;
    while (a != b) {
        if (a > b)
            a -= b;
        else
            b -= a;
    }
    return a;
}

std::vector<MFractionButton> MInkInput::FractionButtons(int denominator, int panelWidth, int panelHeight)
{
    std::vector<MFractionButton> buttons;
    if (denominator < 1)
        return buttons;
    const int columns = denominator == 4 ? 2 : denominator == 16 ? 4 : denominator == 32 ? 6 : 3;
    const int cellWidth = panelWidth / columns;
    const int cellHeight = panelHeight / columns;
    for (int i = 1; i <= denominator; ++i) {
        MFractionButton button;
        button.index = i;
        int width = cellWidth;
        if (i < denominator) {
            const int divisor = GreatestCommonDivisor(i, denominator);
            button.name = QStringLiteral("f%1").arg(i);
            button.caption = QStringLiteral("%1/%2").arg(i / divisor).arg(denominator / divisor);
        } else {
            button.name = QStringLiteral("ENDSUB");
            button.caption = QStringLiteral("x");
            if (denominator == 8)
                width *= 2;
        }
        button.bounds
            = QRect(((i - 1) % columns) * cellWidth, ((i - 1) / columns) * cellHeight, width, cellHeight);
        button.smallFont = width < 30;
        buttons.push_back(button);
    }
    return buttons;
}

void MInkInput::Speak(const QString &text, bool wait)
{
    if (text.isEmpty() || text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('>'))
        || !InkWindow2::SpeechOutputEnabled)
        return;
    MSpeechEngine2 &engine = InkWindow2::speechEngine();
    if (!engine.Init())
        return;
    QString spoken = text;
    const QString separator = QLocale().decimalPoint();
    if (separator == QStringLiteral(","))
        spoken.replace(QLatin1Char('.'), QLatin1Char(','));
    else if (separator == QStringLiteral("."))
        spoken.replace(QLatin1Char(','), QLatin1Char('.'));
    const int at = static_cast<int>(spoken.indexOf(QLatin1Char('@')));
    if (at < 0) {
        engine.Speak(spoken, wait);
        return;
    }
    engine.Speak(spoken.left(at), wait);
    engine.Speak(ReplaceParams(tr("Winkel %s1 Grad"), spoken.mid(at + 1)), wait);
}

void MInkInput::StopSpeaking()
{
    if (MSpeechEngine2 *engine = InkWindow2::GlobalSpeechEngine())
        engine->StopSpeaking();
}
