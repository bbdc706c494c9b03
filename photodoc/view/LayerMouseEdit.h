#pragma once

// Moving and resizing the page view's picture layers with the mouse, as the
// surface's mouse interaction allows (miMoveLayers, miResizeLayers): a press
// inside a selectable layer that is not locked drags it; a press on one of its corner
// grips resizes it, the opposite corner staying, with the aspect ratio kept
// while Alt is held or forced. Each finished step is recorded in the layer's
// history and can be taken back.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QUuid>

#include <vector>

class TImageEnVect;

namespace photodoc {

class MLayerMouseEdit : public QObject
{
public:
    // Watches the surface's mouse events; the surface's own handling runs
    // as before.
    explicit MLayerMouseEdit(TImageEnVect *surface);

    // Takes the last step back; false when there is none.
    bool undo();
    bool canUndo() const { return !m_steps.empty(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Mode { None, Move, Resize };
    struct Step
    {
        QUuid layer;
        QRect before;
    };

    bool press(QPoint at, Qt::KeyboardModifiers modifiers);
    void drag(QPoint at, Qt::KeyboardModifiers modifiers);
    void release();
    void place(int index, const QRect &rect);

    TImageEnVect *m_surface;
    Mode m_mode = Mode::None;
    int m_layer = -1;
    QRect m_start;   // the layer's box at the press, view units
    QPoint m_from;   // the press, view units
    QPoint m_anchor; // the corner that stays while resizing
    std::vector<Step> m_steps;
};

} // namespace photodoc
