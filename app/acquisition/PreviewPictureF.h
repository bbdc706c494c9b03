#pragma once

// The picture preview window that hosts the engine.
// So far the least form: start-up creates it once and it stays empty; its
// controls and logic come with its own work.

#include <QWidget>

class TPreviewPictureF : public QWidget
{
    Q_OBJECT
public:
    explicit TPreviewPictureF(QWidget *parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("PreviewPictureF"));
        setWindowTitle(tr("Vorschau"));
    }
};
