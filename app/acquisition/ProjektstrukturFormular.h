#pragma once

// The page that captures a project's structure.
// So far the least form: start-up creates it once and it stays empty; its
// controls and logic come with its own work.

#include <QWidget>

class TProjektstrukturFormular : public QWidget
{
    Q_OBJECT
public:
    explicit TProjektstrukturFormular(QWidget *parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("ProjektstrukturFormular"));
        setWindowTitle(tr("Struktur erfassen"));
    }
};
