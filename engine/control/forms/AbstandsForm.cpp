#include "engine/control/forms/AbstandsForm.h"

#include "common/system/Prompt.h"
#include "common/system/Utilities.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using CommonStructs::KZahlenTyp;

TAbstandsForm::TAbstandsForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AbstandsForm"));
    setWindowTitle(tr(" Abstand"));
    auto *grid = new QGridLayout(this);
    auto row = [&](int r, const QString &caption, QLabel *&click, QLineEdit *&edit, QLabel *&unit,
                   const char *clickName, const char *editName, const char *unitName) {
        grid->addWidget(new QLabel(caption, this), r, 0);
        click = new QLabel(this);
        click->setObjectName(QLatin1String(clickName));
        click->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(click, r, 1);
        edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(editName));
        edit->installEventFilter(this);
        grid->addWidget(edit, r, 2);
        unit = new QLabel(this);
        unit->setObjectName(QLatin1String(unitName));
        grid->addWidget(unit, r, 3);
    };
    row(0, tr("X-Richtung"), ClickXLabel, dXEdit, UnitdXLabel, "ClickXLabel", "dXEdit", "UnitdXLabel");
    row(1, tr("Y-Richtung"), ClickYLabel, dYEdit, UnitdYLabel, "ClickYLabel", "dYEdit", "UnitdYLabel");
    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setAutoDefault(false);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(OKButton, 2, 2, 1, 2, Qt::AlignRight);
}

void TAbstandsForm::prepare(const MPunkt &ClickPoint)
{
    MPunkt offset;
    if (isProjectManagementCreated())
        if (twZoomObject *zoom = getProjectManagement()->ZoomObj())
            offset = zoom->currentStretchParams().Offset;
    auto shown = [](double cm) {
        return twUnitTrafo::System2CurrStr(cm, KZahlenTyp::ztLaenge, false) + QStringLiteral(" + ");
    };
    ClickXLabel->setText(shown(ClickPoint.x - offset.x));
    ClickYLabel->setText(shown(ClickPoint.y - offset.y));
    UnitdXLabel->setText(twUnitTrafo::CurrUnitStr());
    UnitdYLabel->setText(twUnitTrafo::CurrUnitStr());
    dXEdit->setText(FloatToStr2(0));
    dYEdit->setText(FloatToStr2(0));
}

MPunkt TAbstandsForm::delta() const
{
    return MPunktXYZ(twUnitTrafo::CurrStr2System(dXEdit->text(), KZahlenTyp::ztLaenge),
        twUnitTrafo::CurrStr2System(dYEdit->text(), KZahlenTyp::ztLaenge), 0);
}

bool TAbstandsForm::Execute(const MPunkt &ClickPoint, MPunkt &DeltaPoint)
{
    prepare(ClickPoint);
    if (prompt().execDialog(*this) != QDialog::Accepted)
        return false;
    DeltaPoint = delta();
    return true;
}

bool TAbstandsForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == dXEdit)
                dYEdit->setFocus();
            else if (watched == dYEdit)
                accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TAbstandsForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    dXEdit->setFocus();
}
