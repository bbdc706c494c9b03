#pragma once

// The projects page: the list of projects and their commands.
// So far the least form: start-up creates it once and it stays empty; its
// controls and logic come with its own work.

#include <QWidget>

class TProjekteFormular : public QWidget
{
    Q_OBJECT
public:
    explicit TProjekteFormular(QWidget *parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("ProjekteFormular"));
        setWindowTitle(tr("Projekte"));
    }
};
