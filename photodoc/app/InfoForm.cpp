#include "photodoc/app/InfoForm.h"

#include "photodoc/app/DialogButtons.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *makeLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

TInfoForm::TInfoForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InfoForm"));
    setWindowTitle(tr("Info über Pictorum"));

    auto *layout = new QVBoxLayout(this);
    lProductName = makeLabel(this, "lProductName");
    QFont big = lProductName->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    lProductName->setFont(big);
    lBuild = makeLabel(this, "lBuild");
    layout->addWidget(lProductName);
    layout->addWidget(lBuild);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("iLine"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    lCopyright = makeLabel(this, "lCopyright");
    lAdress1 = makeLabel(this, "lAdress1");
    lAdress2 = makeLabel(this, "lAdress2");
    lPhone = makeLabel(this, "lPhone");
    lFax = makeLabel(this, "lFax");
    lHomepage = makeLabel(this, "lHomepage");
    lMail = makeLabel(this, "lMail");
    for (QLabel *label : {lCopyright, lAdress1, lAdress2, lPhone, lFax, lHomepage, lMail})
        layout->addWidget(label);
    layout->addStretch();

    sbOK = AddOkButton(*this, *layout);
    setMinimumWidth(320);
}

void TInfoForm::initialize()
{
    lBuild->setText(lVersionString);
    lProductName->setText(tr("Pictorum 2015"));
    lCopyright->setText(tr("Copyright © Tarnwick-software"));
    // The maker's address and contact lines are left empty.
    for (QLabel *label : {lAdress1, lAdress2, lPhone, lFax, lHomepage, lMail})
        label->clear();
}
