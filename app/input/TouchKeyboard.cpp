#include "app/input/TouchKeyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

twTouchKeyboard::twTouchKeyboard(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    keys_ = MTouchKeyboardLayout::keys(layout_);
    layoutKeys();
}

void twTouchKeyboard::SetLayout(const QString &layout)
{
    layout_ = layout == QLatin1String("NumPad") ? layout : QStringLiteral("Standard");
    keys_ = MTouchKeyboardLayout::keys(layout_);
    LStoreBounds.clear();
    painted_ = false;
    layoutKeys();
    update();
}

void twTouchKeyboard::SetMulDivEnabled(bool value)
{
    LMulDivEnabled = value;
    update();
}

void twTouchKeyboard::SetCommaEnabled(bool value)
{
    LCommaEnabled = value;
    update();
}

QSize twTouchKeyboard::sizeHint() const
{
    const QSize grid = MTouchKeyboardLayout::gridSize(layout_);
    return QSize(grid.width() * 14, grid.height() * 14);
}

void twTouchKeyboard::layoutKeys()
{
    const QSize grid = MTouchKeyboardLayout::gridSize(layout_);
    const double sx = double(width()) / grid.width();
    const double sy = double(height()) / grid.height();
    bounds_.clear();
    for (const MTouchKey &key : keys_) {
        const QRect &c = key.cell;
        bounds_.append(QRect(int(c.left() * sx) + 1, int(c.top() * sy) + 1, int(c.width() * sx) - 2,
            int(c.height() * sy) - 2));
    }
    LStoreBounds.clear();
    painted_ = false;
}

void twTouchKeyboard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutKeys();
}

int twTouchKeyboard::keyAt(const QPoint &point) const
{
    for (int i = 0; i < bounds_.size(); ++i)
        if (bounds_[i].contains(point))
            return i;
    return -1;
}

void twTouchKeyboard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (GradientDrawing) {
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, GradientStart);
        gradient.setColorAt(1, GradientEnd);
        painter.fillRect(rect(), gradient);
    } else {
        painter.fillRect(rect(), palette().color(QPalette::Window));
    }
    if (!painted_)
        LStoreBounds = QVector<QRect>(keys_.size());
    for (int i = 0; i < keys_.size(); ++i) {
        const bool off = MTouchKeyboardLayout::isSwitchedOff(layout_, i, LMulDivEnabled, LCommaEnabled);
        if (!off) {
            // A key switched on again goes back to its place.
            if (LStoreBounds[i].isValid() && bounds_[i].left() < 0) {
                bounds_[i] = LStoreBounds[i];
                LStoreBounds[i] = QRect();
            }
            PaintKey(painter, i, i == pressed_ ? KeyState::Pressed : KeyState::Normal);
            continue;
        }
        if (LStoreBounds[i].isValid())
            bounds_[i] = LStoreBounds[i];
        PaintKey(painter, i, KeyState::Disabled);
        LStoreBounds[i] = bounds_[i];
        bounds_[i].moveLeft(-bounds_[i].width());
    }
    painted_ = true;
}

void twTouchKeyboard::PaintKey(QPainter &painter, int index, KeyState state)
{
    const MTouchKey &key = keys_[index];
    const QRect r = bounds_[index].adjusted(0, 0, 1, 1);
    QColor start(0xFA, 0xFA, 0xFA), end(0xDC, 0xDC, 0xDC), border(0x70, 0x70, 0x70), inner(Qt::white),
        fontColor(Qt::black);
    if (state == KeyState::Pressed) {
        start = QColor(0x9C, 0xC4, 0xEE);
        end = QColor(0x5A, 0x92, 0xD2);
        fontColor = Qt::white;
    } else if (state == KeyState::Disabled) {
        start = end = QColor(0xE8, 0xE8, 0xE8);
        border = QColor(0xB4, 0xB4, 0xB4);
        fontColor = QColor(0xA0, 0xA0, 0xA0);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(r, 5, 5);
    painter.setClipPath(clip);
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, end);
    painter.fillRect(r, gradient);
    painter.setClipping(false);
    painter.setPen(border);
    painter.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    painter.setPen(inner);
    painter.drawRoundedRect(QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    painter.setPen(fontColor);
    QFont f = font();
    f.setPointSize(qMax(8, r.height() / 4));
    painter.setFont(f);
    const QString caption = shifted_ && !key.shiftedCaption.isEmpty() ? key.shiftedCaption : key.caption;
    painter.drawText(r.adjusted(4, 4, -2, -2), Qt::AlignLeft | Qt::AlignTop, caption);
    painter.restore();
}

void twTouchKeyboard::mousePressEvent(QMouseEvent *event)
{
    pressed_ = keyAt(event->position().toPoint());
    update();
}

void twTouchKeyboard::mouseReleaseEvent(QMouseEvent *event)
{
    const int index = keyAt(event->position().toPoint());
    const bool same = index >= 0 && index == pressed_;
    pressed_ = -1;
    update();
    if (same)
        touchKey(index);
}

void twTouchKeyboard::touchKey(int index)
{
    if (index < 0 || index >= keys_.size() || bounds_[index].left() < 0)
        return;
    const MTouchKey &key = keys_[index];
    if (key.modifier) {
        shifted_ = !shifted_;
        update();
        return;
    }
    sendKey(key);
    if (shifted_) {
        shifted_ = false;
        update();
    }
}

void twTouchKeyboard::sendKey(const MTouchKey &key)
{
    QWidget *target = QApplication::focusWidget();
    if (!target || target->window() != window())
        return;
    QString text = key.text;
    if (key.key == Qt::Key_Backspace)
        text = QStringLiteral("\b");
    else if (key.key == Qt::Key_Return || key.key == Qt::Key_Enter)
        text = QStringLiteral("\r");
    if (shifted_ && !key.shiftedCaption.isEmpty())
        text = key.shiftedCaption;
    const Qt::KeyboardModifiers modifiers = shifted_ ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent press(QEvent::KeyPress, key.key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key.key, modifiers, text);
    QApplication::sendEvent(target, &release);
}
