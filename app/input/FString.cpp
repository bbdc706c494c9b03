#include "app/input/FString.h"

#include "app/input/InkWindow2.h"
#include "app/input/TabletMemo2.h"
#include "app/input/TouchKeyboard.h"
#include "common/system/Prompt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *barButton(QWidget *bar, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, bar);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->resize(96, 76);
    return button;
}

} // namespace

TFString::TFString(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FString"));
    setWindowTitle(tr("Eingabe"));
    resize(900, 560);

    Bar = new QWidget(this);
    Bar->setObjectName(QStringLiteral("Bar"));
    Bar->setFixedHeight(80);
    CancelButton = barButton(Bar, QStringLiteral("CancelButton"), tr("Abbruch"));
    ApplyButton
        = barButton(Bar, QStringLiteral("ApplyButton"), tr("Über") + QStringLiteral("-\n") + tr("nehmen"));
    AtButton = barButton(Bar, QStringLiteral("AtButton"), tr("@-Taste"));
    EuroButton = barButton(Bar, QStringLiteral("EuroButton"), tr("€-Taste"));
    BackslashButton = barButton(Bar, QStringLiteral("BackslashButton"), tr("\\-Taste"));

    EValue = new twTabletMemo2(this);
    EValue->setObjectName(QStringLiteral("EValue"));
    EValue->setLineWrapMode(QPlainTextEdit::NoWrap);
    EValue->setFixedHeight(80);
    InkWindow = new twInkWindow2(this);
    InkWindow->setObjectName(QStringLiteral("InkWindow"));
    InkWindow->setFixedHeight(87);
    InkWindow->SetNumbersOnly(true);
    EValue->SetInkWindow(InkWindow);
    Keyboard = new twTouchKeyboard(this);
    Keyboard->setObjectName(QStringLiteral("Keyboard"));
    Keyboard->SetLayout(QStringLiteral("Standard"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Bar);
    layout->addWidget(EValue);
    layout->addWidget(InkWindow);
    layout->addWidget(Keyboard, 1);

    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ApplyButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(AtButton, &QPushButton::clicked, this, [this] { typeCharacter(QStringLiteral("@")); });
    connect(EuroButton, &QPushButton::clicked, this, [this] { typeCharacter(QStringLiteral("€")); });
    connect(BackslashButton, &QPushButton::clicked, this, [this] { typeCharacter(QStringLiteral("\\")); });
    EValue->installEventFilter(this);
}

void TFString::fill(const QString &value, bool withInk)
{
    InkWindow->setVisible(withInk);
    EValue->setPlainText(value);
    EValue->selectAll();
    if (withInk)
        InkWindow->ShowPanel();
}

void TFString::typeCharacter(const QString &character)
{
    EValue->setFocus();
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
    QApplication::sendEvent(EValue, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, character);
    QApplication::sendEvent(EValue, &release);
}

void TFString::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placeSpecialButtons();
}

void TFString::placeSpecialButtons()
{
    const int w = AtButton->width();
    const int barWidth = Bar->width();
    CancelButton->move(0, 0);
    ApplyButton->move(barWidth - ApplyButton->width(), 0);
    AtButton->move(barWidth / 2 - w / 2 - w - 6, 0);
    EuroButton->move(barWidth / 2 - w / 2, 0);
    BackslashButton->move(barWidth / 2 + w / 2 + 6, 0);
}

bool TFString::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EValue && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            accept();
            return true;
        }
        if (!key->text().isEmpty() && key->text().at(0).isPrint())
            twInkWindow2::Speak(key->text());
    }
    return QDialog::eventFilter(watched, event);
}

bool TFString::Execute(QString &value, bool withInk, const TFormCreated &formCreated, QWidget *parent)
{
    TFString dialog(parent);
    if (formCreated)
        formCreated(&dialog);
    dialog.fill(value, withInk);
    if (prompt().execDialog(dialog) != QDialog::Accepted)
        return false;
    value = dialog.EValue->toPlainText();
    twInkWindow2::Speak(value);
    return true;
}
