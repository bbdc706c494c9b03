#include "app/input/Panel2.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

kvoPanel2::kvoPanel2(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

void kvoPanel2::SetBorderColor(const QColor &color)
{
    LBorderColor = color;
    update();
}

void kvoPanel2::SetSpecialDrawMode(int mode)
{
    LSpecialDraw = mode;
    update();
}

QList<kvoPanel2::Line> kvoPanel2::BorderLines(int mode, int w, int h, const QColor &b, bool mouseIn)
{
    const QColor white = Qt::white, black = Qt::black;
    const QPoint tl(0, 0), tr(w - 1, 0), bl(0, h - 1), br(w - 1, h - 1);
    switch (mode) {
    case 1:
        if (mouseIn)
            return {{tl, tr, black}, {bl, br, white}};
        return {{bl, br, b}, {tl, bl, white}};
    case 2:
        return {{tl, bl, b}, {tl, tr, b}, {tr, br, b}, {bl, br, white}};
    case 3:
        return {{tl, tr, b}, {tl, bl, b}, {bl, br, white}, {tr, br, white}};
    case 4:
        if (mouseIn)
            return {{tl, tr, black}, {bl, br, white}};
        return {{tl, bl, white}};
    case 5:
        return {{tl, QPoint(w - 3, 0), b}};
    case 6: {
        const QColor shadow = QPalette().color(QPalette::Dark);
        return {{tl, bl, shadow}, {QPoint(1, 1), QPoint(w - 2, 1), b}, {QPoint(1, 1), QPoint(1, h - 2), b},
            {QPoint(w - 2, 1), QPoint(w - 2, h - 2), b}, {QPoint(1, h - 2), QPoint(w - 2, h - 2), b},
            {QPoint(2, 2), QPoint(w - 3, 2), b}, {QPoint(2, 2), QPoint(2, h - 3), b},
            {QPoint(w - 3, 2), QPoint(w - 3, h - 3), b}, {QPoint(2, h - 3), QPoint(w - 3, h - 3), b}};
    }
    case 7:
        return {{tl, bl, b}, {QPoint(1, 0), QPoint(1, h - 1), b}};
    case 8:
        return {{bl, br, b}, {QPoint(0, h - 2), QPoint(w - 1, h - 2), b}};
    case 9:
        return {{tr, br, b}, {QPoint(w - 2, 0), QPoint(w - 2, h - 1), b}};
    default:
        return {};
    }
}

void kvoPanel2::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const Line &line : BorderLines(LSpecialDraw, width(), height(), LBorderColor, MouseIn)) {
        painter.setPen(line.color);
        painter.drawLine(line.from, line.to);
    }
}

void kvoPanel2::enterEvent(QEnterEvent *event)
{
    MouseIn = true;
    emit OnMouseEnter();
    QWidget::enterEvent(event);
}

void kvoPanel2::leaveEvent(QEvent *event)
{
    MouseIn = false;
    emit OnMouseLeave();
    QWidget::leaveEvent(event);
}

void kvoPanel2::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton)
        emit OnMouseMButtonDblClick();
    QWidget::mouseDoubleClickEvent(event);
}
