#pragma once

// The base application's QApplication: no exception crosses Qt's event
// loop; notify hands each one to the global exception handler.

#include <QApplication>

class QuiroApplication : public QApplication
{
    Q_OBJECT
public:
    QuiroApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
