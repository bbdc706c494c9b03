#pragma once

// The page that edits the open project.
// So far the least form: start-up creates it once and it stays empty; its
// controls and logic come with its own work.

#include <QWidget>

class TProjekteBearbeitenForm : public QWidget
{
    Q_OBJECT
public:
    explicit TProjekteBearbeitenForm(QWidget *parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("ProjekteBearbeitenForm"));
        setWindowTitle(tr("Projekt bearbeiten"));
    }
};
