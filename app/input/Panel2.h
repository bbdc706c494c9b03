#pragma once

// A panel with a choice of border lines and mouse enter, leave and
// middle-button double-click signals; the ink window's button block.

#include <QColor>
#include <QWidget>

class kvoPanel2 : public QWidget
{
    Q_OBJECT

public:
    explicit kvoPanel2(QWidget *parent = nullptr);

    QColor BorderColor() const { return LBorderColor; }
    void SetBorderColor(const QColor &color);
    int twSpecialDrawMode() const { return LSpecialDraw; }
    void SetSpecialDrawMode(int mode);
    bool MouseIn = false;

    // The lines of a draw mode on a panel of the given size, as
    // (from, to, colour) in panel pixels.
    struct Line
    {
        QPoint from;
        QPoint to;
        QColor color;
    };
    static QList<Line> BorderLines(int mode, int width, int height, const QColor &border, bool mouseIn);

signals:
    void OnMouseEnter();
    void OnMouseLeave();
    void OnMouseMButtonDblClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QColor LBorderColor = Qt::gray;
    int LSpecialDraw = 0;
};
