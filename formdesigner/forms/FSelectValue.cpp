#include "formdesigner/forms/FSelectValue.h"

#include "common/system/Prompt.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFSelectValue::TFSelectValue(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FSelectValue"));
    setWindowTitle(tr("Element wählen"));
    auto *layout = new QVBoxLayout(this);
    LCaption = new QLabel(tr("Element wählen"), this);
    CBItems = new QComboBox(this);
    CBItems->setObjectName(QStringLiteral("CBItems"));
    CBItems->setMinimumWidth(260);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(LCaption);
    layout->addWidget(CBItems);
    layout->addWidget(buttons);
}

bool TFSelectValue::Execute(
    const QString &Title, const QString &ACaption, int &SelectedIndex, const QStringList *Items)
{
    CBItems->clear();
    if (Items)
        CBItems->addItems(*Items);
    CBItems->setCurrentIndex(SelectedIndex >= 0 && SelectedIndex < CBItems->count() ? SelectedIndex : -1);
    setWindowTitle(Title);
    LCaption->setText(ACaption);
    const bool ok = prompt().execDialog(*this) == QDialog::Accepted;
    SelectedIndex = CBItems->currentIndex();
    return ok;
}
