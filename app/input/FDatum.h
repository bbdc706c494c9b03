#pragma once

// The date entry dialog: a month calendar with buttons a year or a month
// back and forth, and "Heute".

#include "app/input/FormCreated.h"

#include <QDateTime>
#include <QDialog>

class QCalendarWidget;
class QLabel;
class QPushButton;

class TFDatum : public QDialog
{
    Q_OBJECT

public:
    explicit TFDatum(QWidget *parent = nullptr);

    static bool Execute(QDateTime &value, const TFormCreated &formCreated = {}, QWidget *parent = nullptr);

    QDateTime Date() const { return lDate; }
    void SetDate(const QDateTime &value);

    QCalendarWidget *Calendar = nullptr;
    QLabel *YearLabel = nullptr;
    QLabel *MonthLabel = nullptr;
    QPushButton *PrevYearButton = nullptr;
    QPushButton *NextYearButton = nullptr;
    QPushButton *PrevMonthButton = nullptr;
    QPushButton *NextMonthButton = nullptr;
    QPushButton *TodayButton = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *OkButton = nullptr;

private:
    void takeCalendarDate();

    QDateTime lDate;
};
