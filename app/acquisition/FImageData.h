#pragma once

// The picture import window.
// So far the least form: start-up creates it once and it stays empty; its
// controls and logic come with its own work.

#include <QWidget>

class TFImageData : public QWidget
{
    Q_OBJECT
public:
    explicit TFImageData(QWidget *parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("FImageData"));
        setWindowTitle(tr("Bilder einlesen"));
    }
};
