#pragma once

// The update window: program and plug-in updates and their downloads.
// So far the least form: start-up creates it once and it stays empty; its
// controls and logic come with its own work.

#include <QWidget>

class TUpdatesForm : public QWidget
{
    Q_OBJECT
public:
    explicit TUpdatesForm(QWidget *parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("UpdatesForm"));
        setWindowTitle(tr("Updates"));
    }
};
