#pragma once

// The on-screen keyboard with two switches that take keys out of the
// "NumPad" layout: divide and multiply, and the decimal key. A switched-off
// key is drawn disabled and moved out of reach. Keys go as key events to the
// focused field of the keyboard's own window, never to another program.

#include "app/input/TouchKeyboardLayout.h"

#include <QColor>
#include <QWidget>

class twTouchKeyboard : public QWidget
{
    Q_OBJECT

public:
    enum class KeyState { Normal, Pressed, Disabled };

    explicit twTouchKeyboard(QWidget *parent = nullptr);

    QString Layout() const { return layout_; }
    void SetLayout(const QString &layout);
    bool MulDivEnabled() const { return LMulDivEnabled; }
    void SetMulDivEnabled(bool value);
    bool CommaEnabled() const { return LCommaEnabled; }
    void SetCommaEnabled(bool value);
    bool GradientDrawing = true;
    QColor GradientStart = QColor(0xE0, 0xE0, 0xE0);
    QColor GradientEnd = QColor(0xB0, 0xB0, 0xB0);

    const QVector<MTouchKey> &keys() const { return keys_; }
    // Where a key is now (outside the keyboard when switched off and painted).
    QRect keyBounds(int index) const { return bounds_.value(index); }
    // The key under a point, -1 for none.
    int keyAt(const QPoint &point) const;
    // Presses and releases a key as a touch would.
    void touchKey(int index);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void layoutKeys();
    void PaintKey(QPainter &painter, int index, KeyState state);
    void sendKey(const MTouchKey &key);

    QString layout_ = QStringLiteral("Standard");
    bool LMulDivEnabled = false;
    bool LCommaEnabled = false;
    bool shifted_ = false;
    int pressed_ = -1;
    QVector<MTouchKey> keys_;
    QVector<QRect> bounds_;
    QVector<QRect> LStoreBounds; // remembered places of switched-off keys
    bool painted_ = false;
};
