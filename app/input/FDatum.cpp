#include "app/input/FDatum.h"

#include "app/input/EntryRules.h"
#include "common/system/Prompt.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace {

QPushButton *bigButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setMinimumSize(76, 76);
    return button;
}

} // namespace

TFDatum::TFDatum(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDatum"));
    setWindowTitle(tr("Projektdatum"));
    resize(640, 460);

    PrevYearButton = bigButton(this, QStringLiteral("PrevYearButton"), tr("<Jahr"));
    NextYearButton = bigButton(this, QStringLiteral("NextYearButton"), tr(">Jahr"));
    PrevMonthButton = bigButton(this, QStringLiteral("PrevMonthButton"), tr("<Monat"));
    NextMonthButton = bigButton(this, QStringLiteral("NextMonthButton"), tr(">Monat"));
    TodayButton = bigButton(this, QStringLiteral("TodayButton"), tr("Heute"));
    CancelButton = bigButton(this, QStringLiteral("CancelButton"), tr("Abbruch"));
    OkButton = bigButton(this, QStringLiteral("OkButton"), tr("OK"));
    YearLabel = new QLabel(this);
    YearLabel->setObjectName(QStringLiteral("YearLabel"));
    MonthLabel = new QLabel(this);
    MonthLabel->setObjectName(QStringLiteral("MonthLabel"));
    QFont big = YearLabel->font();
    big.setPointSize(16);
    YearLabel->setFont(big);
    MonthLabel->setFont(big);
    Calendar = new QCalendarWidget(this);
    Calendar->setObjectName(QStringLiteral("Calendar"));
    Calendar->setNavigationBarVisible(false);

    auto *layout = new QGridLayout(this);
    layout->addWidget(PrevYearButton, 0, 0);
    layout->addWidget(YearLabel, 0, 1, Qt::AlignCenter);
    layout->addWidget(NextYearButton, 0, 2);
    layout->addWidget(PrevMonthButton, 1, 0);
    layout->addWidget(MonthLabel, 1, 1, Qt::AlignCenter);
    layout->addWidget(NextMonthButton, 1, 2);
    layout->addWidget(Calendar, 2, 0, 1, 3);
    layout->addWidget(TodayButton, 0, 3);
    layout->addWidget(CancelButton, 1, 3);
    layout->addWidget(OkButton, 2, 3, Qt::AlignBottom);

    connect(PrevYearButton, &QPushButton::clicked, this, [this] { SetDate(StepYear(lDate, -1)); });
    connect(NextYearButton, &QPushButton::clicked, this, [this] { SetDate(StepYear(lDate, 1)); });
    connect(PrevMonthButton, &QPushButton::clicked, this, [this] { SetDate(StepMonth(lDate, -1)); });
    connect(NextMonthButton, &QPushButton::clicked, this, [this] { SetDate(StepMonth(lDate, 1)); });
    connect(TodayButton, &QPushButton::clicked, this, [this] { SetDate(QDateTime::currentDateTime()); });
    connect(Calendar, &QCalendarWidget::clicked, this, [this] { takeCalendarDate(); });
    connect(Calendar, &QCalendarWidget::selectionChanged, this, [this] { takeCalendarDate(); });
    connect(Calendar, &QCalendarWidget::activated, this, [this] { accept(); });
    connect(OkButton, &QPushButton::clicked, this, [this] {
        takeCalendarDate();
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TFDatum::SetDate(const QDateTime &value)
{
    lDate = value;
    Calendar->setSelectedDate(value.date());
    Calendar->setCurrentPage(value.date().year(), value.date().month());
    YearLabel->setText(QString::number(value.date().year()));
    MonthLabel->setText(QLocale().monthName(value.date().month(), QLocale::LongFormat));
}

void TFDatum::takeCalendarDate()
{
    // The calendar gives the day; the time of day stays.
    const QDate day = Calendar->selectedDate();
    if (day.isValid() && day != lDate.date())
        SetDate(QDateTime(day, lDate.time()));
}

bool TFDatum::Execute(QDateTime &value, const TFormCreated &formCreated, QWidget *parent)
{
    TFDatum dialog(parent);
    if (formCreated)
        formCreated(&dialog);
    // An unset date (the old zero date) is today.
    dialog.SetDate(value.isValid() ? value : QDateTime::currentDateTime());
    if (prompt().execDialog(dialog) != QDialog::Accepted)
        return false;
    value = dialog.Date();
    return true;
}
