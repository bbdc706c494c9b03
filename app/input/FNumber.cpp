#include "app/input/FNumber.h"

#include "app/input/EntryRules.h"
#include "app/input/InkWindow2.h"
#include "app/input/TabletEdit2.h"
#include "app/input/TouchKeyboard.h"
#include "common/system/Prompt.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>

TFNumber::TFNumber(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FNumber"));
    setWindowTitle(tr("Zahl"));
    resize(420, 560);

    EValue = new twTabletEdit2(this);
    EValue->setObjectName(QStringLiteral("EValue"));
    EValue->setAlignment(Qt::AlignRight);
    EValue->NumbersOnly = true;
    QFont big = EValue->font();
    big.setPointSize(18);
    EValue->setFont(big);
    EValue->setMinimumHeight(48);
    InkWindow = new twInkWindow2(this);
    InkWindow->setObjectName(QStringLiteral("InkWindow"));
    InkWindow->setFixedHeight(87);
    InkWindow->SetNumbersOnly(true);
    EValue->SetInkWindow(InkWindow);
    OkButton = new QPushButton(tr("Übernehmen"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->hide();
    InkWindow->SetFinalButton(OkButton);
    Keyboard = new twTouchKeyboard(this);
    Keyboard->setObjectName(QStringLiteral("Keyboard"));
    Keyboard->SetLayout(QStringLiteral("NumPad"));
    Keyboard->SetMulDivEnabled(false);
    Keyboard->GradientStart = QColor(Qt::gray);
    Keyboard->GradientEnd = QColor(0xC0, 0xC0, 0xC0);
    CancelButton = new QPushButton(tr("Abbruch"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setFocusPolicy(Qt::NoFocus);
    CancelButton->setMinimumSize(76, 76);

    auto *layout = new QGridLayout(this);
    layout->addWidget(EValue, 0, 0);
    layout->addWidget(CancelButton, 0, 1, 2, 1, Qt::AlignTop);
    layout->addWidget(InkWindow, 1, 0);
    layout->addWidget(Keyboard, 2, 0, 1, 2);
    layout->setRowStretch(2, 1);

    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    EValue->installEventFilter(this);
}

void TFNumber::fill(const QString &value, bool isInteger, bool withInk)
{
    InkWindow->setVisible(withInk);
    Keyboard->SetCommaEnabled(!isInteger);
    EValue->setText(value);
    EValue->selectAll();
    if (withInk)
        InkWindow->ShowPanel();
}

bool TFNumber::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != EValue || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        accept();
        return true;
    }
    const QString point = QLocale().decimalPoint();
    const MNumberKey verdict = FilterNumberKey(EValue->text(), key->text(), key->key() == Qt::Key_Backspace,
        Keyboard->CommaEnabled(), point.isEmpty() ? QLatin1Char('.') : point.at(0));
    if (verdict.spoken)
        twInkWindow2::Speak(key->text());
    if (verdict.pass)
        return false;
    if (verdict.cursor >= 0) {
        EValue->setText(verdict.text);
        EValue->setCursorPosition(verdict.cursor);
    }
    return true;
}

bool TFNumber::Execute(
    QString &value, bool isInteger, bool withInk, const TFormCreated &formCreated, QWidget *parent)
{
    TFNumber dialog(parent);
    if (formCreated)
        formCreated(&dialog);
    dialog.fill(value, isInteger, withInk);
    if (prompt().execDialog(dialog) != QDialog::Accepted)
        return false;
    value = dialog.EValue->text();
    twInkWindow2::Speak(value);
    return true;
}
