#pragma once

// A form with the legend of the structure states. Start-up creates it once;
// Execute shows nothing and answers true.

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

class MStructure;

class TNeuerKnotenFormular : public QDialog
{
    Q_OBJECT
public:
    explicit TNeuerKnotenFormular(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("NeuerKnotenFormular"));
        setWindowTitle(QStringLiteral("NeuerKnotenFormular"));
        auto *legend = new QVBoxLayout(this);
        for (const QString &text : {tr("Legende"), tr("Struktur ist immer vorhanden"),
                 tr("Struktur wird verwendet"), tr("Struktur wird nicht verwendet")})
            legend->addWidget(new QLabel(text, this));
    }

    bool Execute(MStructure *) { return true; }
};
