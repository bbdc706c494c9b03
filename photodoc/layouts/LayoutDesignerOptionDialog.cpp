#include "photodoc/layouts/LayoutDesignerOptionDialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TLayoutDesignerOptionDialog::TLayoutDesignerOptionDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LayoutDesignerOptionDialog"));
    setWindowTitle(tr("Layout-Designer starten"));
    auto *layout = new QVBoxLayout(this);
    auto *box = new QGroupBox(tr("Bitte treffen Sie eine Auswahl: "), this);
    box->setObjectName(QStringLiteral("rgOptions"));
    auto *items = new QVBoxLayout(box);
    RadioGroup = new QButtonGroup(this);
    const char *texts[] = {QT_TR_NOOP("Das Layout der angezeigten Seite im gesamten Projekt ändern"),
        QT_TR_NOOP("Das Layout nur auf der angezeigten Seite ändern"),
        QT_TR_NOOP("Das Layout der angezeigten Seite als neue Vorlage speichern"),
        QT_TR_NOOP("Ein neues Layout erzeugen")};
    for (int i = 0; i < 4; ++i) {
        auto *button = new QRadioButton(tr(texts[i]), box);
        button->setObjectName(QStringLiteral("rbOption%1").arg(i));
        RadioGroup->addButton(button, i);
        items->addWidget(button);
    }
    item(0)->setChecked(true);
    connect(RadioGroup, &QButtonGroup::idClicked, this, [this](int id) { SelectedOption = id; });
    layout->addWidget(box);

    auto *row = new QHBoxLayout;
    row->addStretch();
    bOk = new QPushButton(tr("Ok"), this);
    bOk->setObjectName(QStringLiteral("bOk"));
    bOk->setDefault(true);
    bAbbrechen = new QPushButton(tr("Abbrechen"), this);
    bAbbrechen->setObjectName(QStringLiteral("bAbbrechen"));
    row->addWidget(bOk);
    row->addWidget(bAbbrechen);
    layout->addLayout(row);
    connect(bOk, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(bAbbrechen, &QPushButton::clicked, this, [this] { done(kAbort); });
    // Fixed border; the client area grows only where a translation needs it.
    resize(420, 161);
    setFixedSize(size().expandedTo(sizeHint()));
}

QRadioButton *TLayoutDesignerOptionDialog::item(int index) const
{
    return qobject_cast<QRadioButton *>(RadioGroup->button(index));
}
