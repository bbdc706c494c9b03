#pragma once

// The page that creates a project.
// So far the least form: start-up creates it once and it stays empty; its
// controls and logic come with its own work.

#include <QWidget>

class TProjekteAnlegenForm : public QWidget
{
    Q_OBJECT
public:
    explicit TProjekteAnlegenForm(QWidget *parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("ProjekteAnlegenForm"));
        setWindowTitle(tr("Projekt neu"));
    }
};
