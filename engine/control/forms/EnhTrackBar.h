#pragma once

// A track bar that also reports mouse presses and releases and the mouse
// entering and leaving it, each after its own handling. Disabled it is drawn
// greyed, which the platform style alone does not show.

#include <QSlider>

class MTrackBar : public QSlider
{
    Q_OBJECT

public:
    explicit MTrackBar(QWidget *parent = nullptr);

signals:
    void OnEnter(QObject *sender);
    void OnLeave(QObject *sender);
    void OnMouseDown(QObject *sender);
    void OnMouseUp(QObject *sender);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
