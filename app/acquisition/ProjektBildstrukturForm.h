#pragma once

// A picture-structure view: the project's tree with its pictures.
// So far the least form: start-up creates it once and it stays empty; its
// controls and logic come with its own work.

#include <QWidget>

class TProjektBildstrukturForm : public QWidget
{
    Q_OBJECT
public:
    explicit TProjektBildstrukturForm(QWidget *parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("ProjektBildstrukturForm"));
        setWindowTitle(tr("Bildstruktur"));
    }
};
