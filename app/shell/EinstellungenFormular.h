#pragma once

// The settings page.
// So far the least form: start-up creates it once and it stays empty; its
// controls and logic come with its own work.

#include <QWidget>

class TEinstellungenFormular : public QWidget
{
    Q_OBJECT
public:
    explicit TEinstellungenFormular(QWidget *parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("EinstellungenFormular"));
        setWindowTitle(tr("Einstellungen"));
    }
};
