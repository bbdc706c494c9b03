#include "photodoc/view/LayerMouseEdit.h"

#include "engine/view/ImageEnVect.h"
#include "photodoc/view/FrontendClass.h"

#include <QMouseEvent>

#include <cmath>

namespace photodoc {

using imageview::TIEMouseInteractItem;

MLayerMouseEdit::MLayerMouseEdit(TImageEnVect *surface) : QObject(surface), m_surface(surface)
{
    surface->installEventFilter(this);
}

bool MLayerMouseEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_surface)
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton)
            press(mouse->position().toPoint(), mouse->modifiers());
        return false;
    case QEvent::MouseMove:
        if (m_mode != Mode::None && (mouse->buttons() & Qt::LeftButton)) {
            drag(mouse->position().toPoint(), mouse->modifiers());
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (m_mode != Mode::None && mouse->button() == Qt::LeftButton) {
            release();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool MLayerMouseEdit::press(QPoint at, Qt::KeyboardModifiers)
{
    m_mode = Mode::None;
    TImageEnVect &view = *m_surface;
    if (!view.LLayerMouseMoveEnabled)
        return false;
    const bool canMove = view.MouseInteract.contains(TIEMouseInteractItem::miMoveLayers);
    const bool canResize = view.MouseInteract.contains(TIEMouseInteractItem::miResizeLayers);
    const QPoint unit(view.XScr2Bmp(at.x()), view.YScr2Bmp(at.y()));
    // The grips are drawn at the corners, their size in screen pixels.
    const double zoom = view.Zoom() > 0 ? view.Zoom() / 100.0 : 1.0;
    const int grip = int(std::ceil(std::max(view.layersGripStyle().gripSize, 3) / zoom));
    for (int i = view.LayersCount() - 1; i >= 0; --i) {
        const imageview::PictureLayer &layer = view.layer(i);
        if (!layer.Visible)
            continue;
        const QRect box = layer.displayRect();
        if (!box.adjusted(-grip, -grip, grip, grip).contains(unit))
            continue;
        if (layer.Locked || !layer.Selectable)
            return false; // a locked or unselectable layer takes the press and stays
        const QPoint corners[] = {box.topLeft(), box.topRight() + QPoint(1, 0),
            box.bottomLeft() + QPoint(0, 1), box.bottomRight() + QPoint(1, 1)};
        for (int c = 0; c < 4 && canResize && layer.lresizeable && i > 0; ++c) {
            if ((corners[c] - unit).manhattanLength() <= 2 * grip) {
                m_mode = Mode::Resize;
                m_anchor = corners[3 - c];
                break;
            }
        }
        if (m_mode == Mode::None && canMove && box.contains(unit))
            m_mode = Mode::Move;
        if (m_mode == Mode::None)
            return false;
        m_layer = i;
        m_start = box;
        m_from = unit;
        return true;
    }
    return false;
}

void MLayerMouseEdit::drag(QPoint at, Qt::KeyboardModifiers modifiers)
{
    TImageEnVect &view = *m_surface;
    if (m_layer < 0 || m_layer >= view.LayersCount())
        return;
    const QPoint unit(view.XScr2Bmp(at.x()), view.YScr2Bmp(at.y()));
    if (m_mode == Mode::Move) {
        place(m_layer, m_start.translated(unit - m_from));
        return;
    }
    int w = std::max(1, std::abs(unit.x() - m_anchor.x()));
    int h = std::max(1, std::abs(unit.y() - m_anchor.y()));
    if (view.fForceALTkey || (modifiers & Qt::AltModifier)) {
        // The larger change decides; the other side follows the ratio.
        const double ratio = double(m_start.width()) / std::max(1, m_start.height());
        if (double(w) / m_start.width() >= double(h) / std::max(1, m_start.height()))
            h = std::max(1, int(std::lround(w / ratio)));
        else
            w = std::max(1, int(std::lround(h * ratio)));
    }
    const int left = unit.x() < m_anchor.x() ? m_anchor.x() - w : m_anchor.x();
    const int top = unit.y() < m_anchor.y() ? m_anchor.y() - h : m_anchor.y();
    place(m_layer, QRect(left, top, w, h));
}

void MLayerMouseEdit::place(int index, const QRect &rect)
{
    imageview::PictureLayer &layer = m_surface->layer(index);
    layer.PosX = rect.x();
    layer.PosY = rect.y();
    layer.ResizedWidth = rect.width();
    layer.ResizedHeight = rect.height();
    m_surface->update();
}

void MLayerMouseEdit::release()
{
    TImageEnVect &view = *m_surface;
    const Mode mode = m_mode;
    m_mode = Mode::None;
    if (m_layer < 0 || m_layer >= view.LayersCount() || mode == Mode::None)
        return;
    const imageview::PictureLayer &layer = view.layer(m_layer);
    if (layer.displayRect() == m_start)
        return;
    m_steps.push_back({layer.GUID, m_start});
    view.SetLayersCurrent(m_layer);
    GetFrontendClass()->saveactLayerPosWidthHeight(true);
}

bool MLayerMouseEdit::undo()
{
    if (m_steps.empty())
        return false;
    const Step step = m_steps.back();
    m_steps.pop_back();
    const int index = m_surface->LayerIndexOfGUID(step.layer);
    if (index < 0)
        return false;
    place(index, step.before);
    m_surface->SetLayersCurrent(index);
    GetFrontendClass()->saveactLayerPosWidthHeight(true);
    return true;
}

} // namespace photodoc
