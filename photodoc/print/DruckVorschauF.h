#pragma once

// The print preview. So far the least form: start-up creates it once and
// it stays empty; its pages and controls come with their own work.

#include <QWidget>

class TDruckVorschauF : public QWidget
{
    Q_OBJECT
public:
    explicit TDruckVorschauF(QWidget *parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("DruckVorschauF"));
        setWindowTitle(tr("Druckvorschau"));
    }
};
