#include "photodoc/app/FImportOrder.h"

#include "photodoc/app/DialogButtons.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TFImportOrder::TFImportOrder(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FImportOrder"));
    setWindowTitle(tr("Bildersortierung"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Mit welcher Sortierung sollen die Bilder importiert werden?"), this));
    rbDate = new QRadioButton(tr("Änderungsdatum"), this);
    rbDate->setObjectName(QStringLiteral("rbDate"));
    rbAlpha = new QRadioButton(tr("Alphabetisch"), this);
    rbAlpha->setObjectName(QStringLiteral("rbAlpha"));
    rbUnsorted = new QRadioButton(tr("unsortiert"), this);
    rbUnsorted->setObjectName(QStringLiteral("rbUnsorted"));
    rbAlpha->setChecked(true);
    for (QRadioButton *choice : {rbDate, rbAlpha, rbUnsorted})
        layout->addWidget(choice);
    sbOK = AddOkButton(*this, *layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
