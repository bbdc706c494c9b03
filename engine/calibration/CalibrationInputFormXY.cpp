#include "engine/calibration/CalibrationInputFormXY.h"

#include "engine/calibration/CalibrationNumPad.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ProjectManagement.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

using CommonStructs::KZahlenTyp;

TCalibrationInputFormXY::TCalibrationInputFormXY(QWidget *parent) : TCalibrationInputFormBase(parent)
{
    setObjectName(QStringLiteral("CalibrationInputFormXY"));
    setFixedSize(272, 371);

    auto *Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, 0, 272, 371 - 70);
    QPalette pal = Panel2->palette();
    pal.setColor(QPalette::Window, QColor(0xCD, 0xE4, 0xFF));
    Panel2->setPalette(pal);
    Panel2->setAutoFillBackground(true);
    MeasureLabel = new QLabel(tr("Bezugsmaß"), Panel2);
    MeasureLabel->setObjectName(QStringLiteral("MeasureLabel"));
    MeasureLabel->setGeometry(5, 11, 100, 21);
    auto box = [&](const char *name, int y, QComboBox *&combo, QLabel *&unit, const char *unitName) {
        combo = new QComboBox(Panel2);
        combo->setObjectName(QLatin1String(name));
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setGeometry(108, y, 110, 24);
        combo->lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        combo->lineEdit()->installEventFilter(this);
        unit = new QLabel(QStringLiteral("[...]"), Panel2);
        unit->setObjectName(QLatin1String(unitName));
        unit->setGeometry(224, y + 2, 44, 20);
    };
    box("MeasureCBX", 8, MeasureCBX, UnitLabelX, "UnitLabelX");
    box("MeasureCBY", 35, MeasureCBY, UnitLabelY, "UnitLabelY");
    connect(MeasureCBX, &QComboBox::editTextChanged, this, &TCalibrationInputFormXY::MeasureCBXChange);
    connect(MeasureCBY, &QComboBox::editTextChanged, this, &TCalibrationInputFormXY::MeasureCBYChange);
    auto *Panel4 = new QWidget(Panel2);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setGeometry(0, Panel2->height() - 236, 272, 236);
    TouchKeyboard1 = new twCalibrationNumPad(Panel4);
    TouchKeyboard1->setGeometry(0, 0, 272, 236);

    auto *Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 371 - 70, 272, 70);
    buildButtons(Panel1);
    OkBtn->setText(tr("OK"));
    OkBtn->setGeometry(16, 20, 110, 32);
    Button1->setGeometry(146, 20, 110, 32);
    MeasureBtn->hide();

    auto *Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->hide();
    Label1 = new QLabel(tr("aus Kalibrierung"), Panel3);
    CalibrationCB = new QComboBox(Panel3);
    CalibrationCB->setObjectName(QStringLiteral("CalibrationCB"));
    Reset();
}

double TCalibrationInputFormXY::GridRatio()
{
    const twProjectManagementClass *project = isProjectManagementCreated() ? getProjectManagement() : nullptr;
    const twvxCalibrationClass *calibration = project ? project->Calibration() : nullptr;
    std::array<MPunkt, 4> q;
    if (!calibration || !calibration->getCalibrationGrid(q))
        return 1;
    const double across = std::hypot(q[1].x - q[0].x, q[1].y - q[0].y);
    const double up = std::hypot(q[2].x - q[1].x, q[2].y - q[1].y);
    return across > 0 ? up / across : 1;
}

int TCalibrationInputFormXY::Execute(MCalibrationMeasureType type, double dValue)
{
    UnitLabelX->setText(twUnitTrafo::CurrUnitStr());
    UnitLabelY->setText(twUnitTrafo::CurrUnitStr());
    cmType = type;
    m_coupling = true;
    fillValueList(MeasureCBX, dValue);
    fillValueList(MeasureCBY, dValue);
    m_coupling = false;
    MeasureCBXChange(MeasureCBX->currentText());
    fillCalibrationList();
    return runModal();
}

QString TCalibrationInputFormXY::valueText() const
{
    return MeasureCBX->currentText();
}

void TCalibrationInputFormXY::MeasureCBXChange(const QString &text)
{
    if (m_coupling)
        return;
    m_coupling = true;
    const double x = twUnitTrafo::CurrStr2System(text, KZahlenTyp::ztLaenge);
    MeasureCBY->setEditText(twUnitTrafo::System2CurrStr(x * GridRatio(), KZahlenTyp::ztLaenge, false));
    m_coupling = false;
}

void TCalibrationInputFormXY::MeasureCBYChange(const QString &text)
{
    if (m_coupling)
        return;
    m_coupling = true;
    const double y = twUnitTrafo::CurrStr2System(text, KZahlenTyp::ztLaenge);
    MeasureCBX->setEditText(twUnitTrafo::System2CurrStr(y / GridRatio(), KZahlenTyp::ztLaenge, false));
    m_coupling = false;
}

bool TCalibrationInputFormXY::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && (watched == MeasureCBX->lineEdit() || watched == MeasureCBY->lineEdit())) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *edit = static_cast<QLineEdit *>(watched);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (watched == MeasureCBX->lineEdit())
                done(mrOk);
            else if (OkBtn->isEnabled())
                OkBtn->click();
            return true;
        }
        return filterKey(edit, edit->text(), key);
    }
    return TCalibrationInputFormBase::eventFilter(watched, event);
}

void TCalibrationInputFormXY::showEvent(QShowEvent *event)
{
    TCalibrationInputFormBase::showEvent(event);
    MeasureCBX->setFocus();
    MeasureCBX->lineEdit()->selectAll();
}
