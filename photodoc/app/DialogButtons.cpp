#include "photodoc/app/DialogButtons.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

namespace {

QPushButton *addButton(QDialog &dialog, QHBoxLayout &row, const QString &text, const char *name)
{
    auto *button = new QPushButton(text, &dialog);
    button->setObjectName(QString::fromLatin1(name));
    row.addWidget(button);
    return button;
}

QHBoxLayout *addRow(QBoxLayout &layout)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    layout.addLayout(row);
    return row;
}

} // namespace

MDialogButtons AddOkAbortButtons(QDialog &dialog, QBoxLayout &layout)
{
    QHBoxLayout *row = addRow(layout);
    MDialogButtons buttons;
    buttons.ok = addButton(dialog, *row, QCoreApplication::translate("MDialogButtons", "OK"), "sbOK");
    buttons.ok->setDefault(true);
    buttons.abort
        = addButton(dialog, *row, QCoreApplication::translate("MDialogButtons", "Abbruch"), "sbAbort");
    layout.setSizeConstraint(QLayout::SetFixedSize);
    QObject::connect(buttons.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(buttons.abort, &QPushButton::clicked, &dialog, &QDialog::reject);
    return buttons;
}

QPushButton *AddOkButton(QDialog &dialog, QBoxLayout &layout)
{
    QPushButton *ok
        = addButton(dialog, *addRow(layout), QCoreApplication::translate("MDialogButtons", "OK"), "sbOK");
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    return ok;
}
