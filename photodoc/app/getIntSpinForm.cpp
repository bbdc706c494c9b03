#include "photodoc/app/getIntSpinForm.h"

#include "photodoc/app/DialogButtons.h"

#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

TgetIntSpinForm::TgetIntSpinForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("getIntSpinForm"));
    auto *layout = new QVBoxLayout(this);
    LMDSE_Value = new QSpinBox(this);
    LMDSE_Value->setObjectName(QStringLiteral("LMDSE_Value"));
    LMDSE_Value->setRange(MinValue, MaxValue);
    LMDSE_Value->setValue(MinValue);
    LMDSE_Value->setMinimumWidth(160);
    layout->addWidget(LMDSE_Value);
    const MDialogButtons buttons = AddOkAbortButtons(*this, *layout);
    sbOK = buttons.ok;
    sbAbort = buttons.abort;
}

int TgetIntSpinForm::Value() const
{
    return std::clamp(LMDSE_Value->value(), MinValue, MaxValue);
}

void TgetIntSpinForm::setValue(int value)
{
    LMDSE_Value->setValue(std::clamp(value, MinValue, MaxValue));
}

void TgetIntSpinForm::selectAll()
{
    LMDSE_Value->setFocus();
    LMDSE_Value->selectAll();
}
