#pragma once

// The audio and video form of a media cell.
// So far the least form: start-up creates it once and it stays empty.

#include <QDialog>

class TMCIForm : public QDialog
{
    Q_OBJECT
public:
    explicit TMCIForm(QWidget *parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("MCIForm"));
        setWindowTitle(tr("Video/Audio - Inhalt"));
    }
};
