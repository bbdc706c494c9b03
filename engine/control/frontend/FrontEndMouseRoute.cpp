#include "engine/control/frontend/FrontEndMouseRoute.h"

#include "engine/control/frontend/FrontEndClass.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

MFrontEndMouseRoute::MFrontEndMouseRoute(QWidget *surface) : m_surface(surface)
{
    if (surface)
        surface->installEventFilter(this);
}

MFrontEndMouseRoute::~MFrontEndMouseRoute()
{
    if (m_surface)
        m_surface->removeEventFilter(this);
}

bool MFrontEndMouseRoute::eventFilter(QObject *watched, QEvent *event)
{
    twFrontEndClass *fe = getFrontEnd();
    if (!fe || watched != m_surface)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        const auto *m = static_cast<QMouseEvent *>(event);
        const QPoint p = m->position().toPoint();
        if (event->type() == QEvent::MouseButtonPress) {
            fe->MouseDown(watched, m->button(), m->modifiers(), p.x(), p.y());
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            fe->MouseDblClick(watched);
            fe->MouseDown(watched, m->button(), m->modifiers(), p.x(), p.y(), true);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            fe->MouseUp(watched, m->button(), m->modifiers(), p.x(), p.y());
        } else {
            fe->MouseMove(watched, m->modifiers(), p.x(), p.y(), m->buttons());
        }
        break;
    }
    case QEvent::Enter:
        fe->pb2MouseEnter();
        break;
    case QEvent::Leave:
        fe->pb2MouseLeave();
        fe->pbMouseLeave();
        break;
    default:
        break;
    }
    // The surface keeps its own handling of the event.
    return QObject::eventFilter(watched, event);
}
