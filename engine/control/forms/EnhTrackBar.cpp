#include "engine/control/forms/EnhTrackBar.h"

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
