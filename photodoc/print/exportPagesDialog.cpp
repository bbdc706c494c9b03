#include "photodoc/print/exportPagesDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

TexportPagesDialog::TexportPagesDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("exportPagesDialog"));
    setWindowTitle(tr("Export"));
    auto *grid = new QGridLayout(this);
    RBAll = new QRadioButton(tr("alles"), this);
    RBAll->setObjectName(QStringLiteral("RBAll"));
    RBAll->setChecked(true);
    RBRange = new QRadioButton(tr("Seiten von"), this);
    RBRange->setObjectName(QStringLiteral("RBRange"));
    const auto spin = [this](const char *name) {
        auto *edit = new QSpinBox(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setRange(1, 1);
        edit->setValue(1);
        edit->setSingleStep(1);
        edit->setMinimumWidth(70);
        return edit;
    };
    LMDSE_StartPage = spin("LMDSE_StartPage");
    LMDSE_EndPage = spin("LMDSE_EndPage");
    grid->addWidget(RBAll, 0, 0, 1, 4);
    grid->addWidget(RBRange, 1, 0);
    grid->addWidget(LMDSE_StartPage, 1, 1);
    grid->addWidget(new QLabel(tr("bis"), this), 1, 2);
    grid->addWidget(LMDSE_EndPage, 1, 3);
    auto *buttons = new QHBoxLayout;
    SBOk = new QPushButton(tr("OK"), this);
    SBOk->setObjectName(QStringLiteral("SBOk"));
    SBOk->setDefault(true);
    SBCancel = new QPushButton(tr("Abbruch"), this);
    SBCancel->setObjectName(QStringLiteral("SBCancel"));
    buttons->addStretch();
    buttons->addWidget(SBOk);
    buttons->addWidget(SBCancel);
    grid->addLayout(buttons, 2, 0, 1, 4);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(SBOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(SBCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(LMDSE_StartPage, &QSpinBox::valueChanged, this, [this] { startChanged(); });
    connect(LMDSE_EndPage, &QSpinBox::valueChanged, this, [this] { endChanged(); });
}

void TexportPagesDialog::setMinPages(int value)
{
    lMinPages = value;
    applyLimits();
}

void TexportPagesDialog::setMaxPages(int value)
{
    lMaxPages = value;
    applyLimits();
}

int TexportPagesDialog::startPage() const
{
    return LMDSE_StartPage->value();
}

int TexportPagesDialog::endPage() const
{
    return LMDSE_EndPage->value();
}

bool TexportPagesDialog::allPages() const
{
    return RBAll->isChecked();
}

void TexportPagesDialog::applyLimits()
{
    // Limits set by the caller are no choice of the user: "alles" stays.
    const QSignalBlocker blockStart(LMDSE_StartPage);
    const QSignalBlocker blockEnd(LMDSE_EndPage);
    const int high = std::max(lMinPages, lMaxPages);
    for (QSpinBox *edit : {LMDSE_StartPage, LMDSE_EndPage})
        edit->setRange(lMinPages, high);
}

void TexportPagesDialog::startChanged()
{
    RBRange->setChecked(true);
    if (LMDSE_EndPage->value() < LMDSE_StartPage->value())
        LMDSE_EndPage->setValue(LMDSE_StartPage->value());
}

void TexportPagesDialog::endChanged()
{
    RBRange->setChecked(true);
    if (LMDSE_EndPage->value() < LMDSE_StartPage->value())
        LMDSE_StartPage->setValue(LMDSE_EndPage->value());
}
