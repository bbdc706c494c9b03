#pragma once

// The print preview that the start-up creates; no command of the designer
// opens it, so it stays an empty dialog. The designer does not link the
// photo report, whose preview has the same class name: this one has a
// namespace of its own.

#include <QDialog>

namespace formdesigner {

class TDruckVorschauF : public QDialog
{
    Q_OBJECT
public:
    explicit TDruckVorschauF(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("DruckVorschauF"));
        setWindowTitle(tr("Druckvorschau"));
    }
};

} // namespace formdesigner
