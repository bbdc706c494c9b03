#include "engine/calibration/CalibrationInputForm.h"

#include "common/system/Prompt.h"
#include "engine/calibration/CalibrationNumPad.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

using CommonStructs::KZahlenTyp;

namespace {

twProjectManagementClass *project()
{
    return isProjectManagementCreated() ? getProjectManagement() : nullptr;
}

} // namespace

TCalibrationInputFormBase::TCalibrationInputFormBase(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr(" Kalibrierungswert eingeben"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void TCalibrationInputFormBase::buildButtons(QWidget *parent)
{
    OkBtn = new QPushButton(tr("Ok"), parent);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    connect(OkBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
    Button1 = new QPushButton(tr("Abbrechen"), parent);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, [this] { done(mrCancel); });
    MeasureBtn = new QPushButton(tr("Messen"), parent);
    MeasureBtn->setObjectName(QStringLiteral("MeasureBtn"));
    connect(MeasureBtn, &QPushButton::clicked, this, [this] { done(mrMeasure); });
    for (QPushButton *b : {OkBtn, Button1, MeasureBtn})
        b->setAutoDefault(false);
}

int TCalibrationInputFormBase::StretchIndex() const
{
    if (!CalibrationCB || CalibrationCB->currentIndex() < 0)
        return -1;
    bool ok = false;
    const int index = CalibrationCB->currentData().toInt(&ok);
    return ok ? index : -1;
}

void TCalibrationInputFormBase::Reset()
{
    cmType = MCalibrationMeasureType::cmNone;
    dWidth = 0;
    dHeight = 0;
}

bool TCalibrationInputFormBase::IsInRange(double cm)
{
    return std::isfinite(cm) && cm >= 0.1 && cm <= 100000;
}

bool TCalibrationInputFormBase::IsCalibrationValueValid() const
{
    return IsInRange(twUnitTrafo::CurrStr2System(valueText(), KZahlenTyp::ztLaenge));
}

bool TCalibrationInputFormBase::AreCalibrationValuesValid(
    vxCalibrationAction step, MCalibrationMeasureType type, double width, double height)
{
    const bool w = IsInRange(std::fabs(width));
    const bool h = IsInRange(std::fabs(height));
    switch (step) {
    case vxCalibrationAction::calActAddScaleLine:
        return type == MCalibrationMeasureType::cmWidth && w;
    case vxCalibrationAction::calActAddOnlyOneLine:
        return (type == MCalibrationMeasureType::cmWidth && w) || (type == MCalibrationMeasureType::cmHeight && h);
    case vxCalibrationAction::calActAddLine1:
        return w;
    case vxCalibrationAction::calActAddLine2:
        return w && h;
    default:
        return false;
    }
}

bool TCalibrationInputFormBase::AreCalibrationValuesValid() const
{
    const twProjectManagementClass *p = project();
    const twvxCalibrationClass *calibration = p ? p->Calibration() : nullptr;
    return calibration && AreCalibrationValuesValid(calibration->lCalibrationAction, cmType, dWidth, dHeight);
}

void TCalibrationInputFormBase::fillValueList(QComboBox *box, double dValue)
{
    box->clear();
    QStringList values;
    if (const twProjectManagementClass *p = project())
        if (const twZoomObject *zoom = p->ZoomObj())
            zoom->GetStretchParamsUniqueValues(values);
    const QString suggestion = twUnitTrafo::System2CurrStr(dValue > 0 ? dValue : 0, KZahlenTyp::ztLaenge, false);
    if (dValue > 0 && !values.contains(suggestion))
        values.append(suggestion);
    values.sort();
    box->addItems(values);
    box->setEditText(suggestion);
}

void TCalibrationInputFormBase::fillCalibrationList()
{
    MeasureBtn->setEnabled(false);
    CalibrationCB->clear();
    const twProjectManagementClass *p = project();
    const bool enabled = p && p->RoomCount() > 1;
    CalibrationCB->setEnabled(enabled);
    if (!enabled)
        return;
    if (const twZoomObject *zoom = p->ZoomObj()) {
        QList<std::pair<QString, int>> entries;
        for (int i = 0; i < zoom->StretchParamsCount(); ++i) {
            if (i == zoom->StretchIndex())
                continue;
            const MStretchParams sp = zoom->StretchParamsByIndex(i);
            entries.append({std::pair<QString, int>(sp.KalibName.isEmpty() ? QString::number(i + 1) : sp.KalibName, i)});
        }
        std::sort(entries.begin(), entries.end());
        for (const auto &[name, index] : entries)
            CalibrationCB->addItem(name, index);
    }
    if (CalibrationCB->count() > 0) {
        CalibrationCB->setCurrentIndex(0);
        MeasureBtn->setEnabled(true);
    }
}

int TCalibrationInputFormBase::runModal()
{
    if (twActionClass *action = getActionClass())
        action->ModalDialogShown();
    const int modal = prompt().execDialog(*this);
    if (twActionClass *action = getActionClass())
        action->ModalDialogHidden();
    afterModal();
    if (modal == mrMeasure)
        return 1;
    if (modal != mrOk || !IsCalibrationValueValid())
        return -1;
    const double cm = twUnitTrafo::CurrStr2System(valueText(), KZahlenTyp::ztLaenge);
    switch (cmType) {
    case MCalibrationMeasureType::cmWidth:
        dWidth = cm;
        break;
    case MCalibrationMeasureType::cmHeight:
        dHeight = cm;
        break;
    case MCalibrationMeasureType::cmNone:
        dWidth = 0;
        dHeight = 0;
        break;
    }
    return 0;
}

bool TCalibrationInputFormBase::filterKey(QWidget *box, const QString &text, QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed.size() != 1 || !typed.at(0).isPrint())
        return false;
    QChar key = typed.at(0);
    twUnitTrafo::CheckIfCorrect(text, key, true);
    if (key.isNull())
        return true;
    if (key == typed.at(0))
        return false;
    // The filter replaced the key (the locale's decimal separator).
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(key));
    QCoreApplication::sendEvent(box, &replaced);
    return true;
}

// ---- one value -------------------------------------------------------------

TCalibrationInputForm::TCalibrationInputForm(QWidget *parent) : TCalibrationInputFormBase(parent)
{
    setObjectName(QStringLiteral("CalibrationInputForm"));
    setFixedSize(274, 324);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xCD, 0xE4, 0xFF));
    setPalette(pal);
    setAutoFillBackground(true);

    auto *Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, 0, 274, 324);
    MeasureLabel = new QLabel(tr("Bezugsmaß"), Panel2);
    MeasureLabel->setObjectName(QStringLiteral("MeasureLabel"));
    MeasureLabel->setGeometry(5, 7, 264, 24);
    MeasureE = new QLineEdit(Panel2);
    MeasureE->setObjectName(QStringLiteral("MeasureE"));
    MeasureE->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MeasureE->setGeometry(120, 37, 96, 31);
    MeasureE->installEventFilter(this);
    UnitLabel = new QLabel(QStringLiteral("[...]"), Panel2);
    UnitLabel->setObjectName(QStringLiteral("UnitLabel"));
    UnitLabel->setGeometry(222, 42, 48, 21);
    MeasureCB = new QComboBox(Panel2);
    MeasureCB->setObjectName(QStringLiteral("MeasureCB"));
    MeasureCB->setEditable(true);
    MeasureCB->setGeometry(120, 37, 96, 31);
    MeasureCB->hide();
    auto *Panel4 = new QWidget(Panel2);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setGeometry(0, 324 - 236, 274, 236);
    TouchKeyboard1 = new twCalibrationNumPad(Panel4);
    TouchKeyboard1->setGeometry(0, 0, 274, 236);

    // Kept for the workflow but not shown: Enter and Escape close the form.
    auto *Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->hide();
    buildButtons(Panel1);
    auto *Panel3 = new QWidget(Panel1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->hide();
    Label1 = new QLabel(tr("aus Kalibrierung"), Panel3);
    CalibrationCB = new QComboBox(Panel3);
    CalibrationCB->setObjectName(QStringLiteral("CalibrationCB"));
    MeasureBtn->setParent(Panel3);
    Reset();
}

int TCalibrationInputForm::Execute(MCalibrationMeasureType type, double dValue, const QString &CLabel)
{
    if (!CLabel.isEmpty())
        MeasureLabel->setText(CLabel);
    UnitLabel->setText(twUnitTrafo::CurrUnitStr());
    cmType = type;
    fillValueList(MeasureCB, dValue);
    fillCalibrationList();
    MeasureE->setText(MeasureCB->currentText());
    MeasureE->selectAll();
    return runModal();
}

QString TCalibrationInputForm::valueText() const
{
    return MeasureCB->currentText();
}

void TCalibrationInputForm::afterModal()
{
    MeasureCB->setEditText(MeasureE->text());
}

bool TCalibrationInputForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == MeasureE && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            done(mrOk);
            return true;
        }
        return filterKey(MeasureE, MeasureE->text(), key);
    }
    return TCalibrationInputFormBase::eventFilter(watched, event);
}

void TCalibrationInputForm::showEvent(QShowEvent *event)
{
    TCalibrationInputFormBase::showEvent(event);
    MeasureE->setFocus();
    MeasureE->selectAll();
}
