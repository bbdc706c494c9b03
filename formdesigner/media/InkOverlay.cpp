#include "formdesigner/media/InkOverlay.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTabletEvent>

twInkOverlay::twInkOverlay(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    setMinimumSize(200, 150);
}

double twInkOverlay::inkPerPixel() const
{
    return InkUnitsPerInch / qMax(1, logicalDpiX());
}

void twInkOverlay::clearStrokes()
{
    strokes.clear();
    current_ = {};
    drawing_ = false;
    update();
}

void twInkOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    if (!background.isNull())
        painter.drawImage(rect(), background);
    if (!pagePicture.isNull()) {
        QSize size = pagePicture.size();
        if (size.width() > width() || size.height() > height())
            size.scale(this->size(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(QPoint(0, 0), size), pagePicture);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = 1.0 / inkPerPixel();
    auto draw = [&](const MInkStroke &stroke) {
        painter.setPen(
            QPen(stroke.colour, qMax(1.0, stroke.width * scale), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF px;
        for (const QPointF &p : stroke.points)
            px.append(p * scale);
        if (px.size() == 1)
            painter.drawPoint(px.first());
        else
            painter.drawPolyline(px);
    };
    for (const MInkStroke &stroke : strokes)
        draw(stroke);
    if (drawing_ && mode == Mode::Ink)
        draw(current_);
}

void twInkOverlay::begin(QPointF at)
{
    if (readOnly)
        return;
    drawing_ = true;
    if (mode == Mode::Ink) {
        current_ = {};
        current_.colour = colour;
        current_.width = penWidth;
        current_.points.append(at * inkPerPixel());
    } else {
        eraseAt(at);
    }
    update();
}

void twInkOverlay::extend(QPointF at)
{
    if (!drawing_)
        return;
    if (mode == Mode::Ink)
        current_.points.append(at * inkPerPixel());
    else
        eraseAt(at);
    update();
}

void twInkOverlay::finish()
{
    if (!drawing_)
        return;
    drawing_ = false;
    if (mode == Mode::Ink && !current_.points.isEmpty())
        strokes.append(current_);
    current_ = {};
    update();
}

void twInkOverlay::eraseAt(QPointF at)
{
    const QPointF ink = at * inkPerPixel();
    if (mode == Mode::EraseStrokes)
        EraseStrokesAt(strokes, ink, 4 * inkPerPixel());
    else
        ErasePointsAt(strokes, ink, eraserWidth / 2.0);
}

void twInkOverlay::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (readOnly) {
        emit backgroundClicked();
        return;
    }
    begin(event->position());
}

void twInkOverlay::mouseMoveEvent(QMouseEvent *event)
{
    extend(event->position());
}

void twInkOverlay::mouseReleaseEvent(QMouseEvent *)
{
    finish();
}

void twInkOverlay::tabletEvent(QTabletEvent *event)
{
    switch (event->type()) {
    case QEvent::TabletPress:
        begin(event->position());
        break;
    case QEvent::TabletMove:
        extend(event->position());
        break;
    case QEvent::TabletRelease:
        finish();
        break;
    default:
        break;
    }
    event->accept();
}
