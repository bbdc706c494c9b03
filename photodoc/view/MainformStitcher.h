#pragma once

// The hidden host window of the page view. So far the least form: start-up
// creates it once and it stays hidden and empty; the page surface and its
// companion controls come with their own work.

#include <QWidget>

namespace photodoc {

class TMainformStitcher : public QWidget
{
    Q_OBJECT
public:
    explicit TMainformStitcher(QWidget *parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("MainformStitcher"));
    }
};

} // namespace photodoc
