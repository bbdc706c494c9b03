#include "photodoc/app/getStringForm.h"

#include "photodoc/app/DialogButtons.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TgetStringForm::TgetStringForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("getStringForm"));
    auto *layout = new QVBoxLayout(this);
    eText = new QLineEdit(this);
    eText->setObjectName(QStringLiteral("eText"));
    eText->setMinimumWidth(280);
    layout->addWidget(eText);
    const MDialogButtons buttons = AddOkAbortButtons(*this, *layout);
    sbOK = buttons.ok;
    sbAbort = buttons.abort;
    connect(eText, &QLineEdit::returnPressed, this, &QDialog::accept);
}

QString TgetStringForm::Text() const
{
    return eText->text();
}

void TgetStringForm::setText(const QString &text)
{
    eText->setText(text);
}

void TgetStringForm::selectAll()
{
    eText->setFocus();
    eText->selectAll();
}
