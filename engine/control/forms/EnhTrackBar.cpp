#include "engine/control/forms/EnhTrackBar.h"

#include <QPainter>

MTrackBar::MTrackBar(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::TicksBelow);
}

void MTrackBar::mousePressEvent(QMouseEvent *event)
{
    QSlider::mousePressEvent(event);
    emit OnMouseDown(this);
}

void MTrackBar::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    emit OnMouseUp(this);
}

void MTrackBar::enterEvent(QEnterEvent *event)
{
    QSlider::enterEvent(event);
    emit OnEnter(this);
}

void MTrackBar::leaveEvent(QEvent *event)
{
    QSlider::leaveEvent(event);
    emit OnLeave(this);
}

void MTrackBar::paintEvent(QPaintEvent *event)
{
    QSlider::paintEvent(event);
    if (isEnabled())
        return;
    // Veil groove and handle in the background colour.
    QPainter p(this);
    QColor veil = palette().color(QPalette::Disabled, QPalette::Window);
    veil.setAlpha(160);
    p.fillRect(rect(), veil);
}
