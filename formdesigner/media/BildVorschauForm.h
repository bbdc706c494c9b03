#pragma once

// The photo form of a media cell.
// So far the least form: start-up creates it once and it stays empty.

#include <QDialog>

class TBildVorschauForm : public QDialog
{
    Q_OBJECT
public:
    explicit TBildVorschauForm(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("BildVorschauForm"));
        setWindowTitle(tr("Foto anlegen"));
    }
};
