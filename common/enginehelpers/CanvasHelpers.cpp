#include "common/enginehelpers/CanvasHelpers.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

void SetFontAntialiased(QFont &font)
{
    font.setStyleStrategy(QFont::PreferAntialias);
}

void GetRotatedTextExtent(const QString &text, const QString &faceName, double &height,
                          double &width, [[maybe_unused]] double angle,
                          [[maybe_unused]] const QFont &font, int size)
{
    // The extent is that of the unturned text, as the turned font measures it.
    QFont measured(faceName);
    measured.setPixelSize(std::max(1, std::abs(size)));
    measured.setWeight(QFont::Normal);
    const QFontMetricsF metrics(measured);
    width = metrics.horizontalAdvance(text);
    height = metrics.height();
}

void DrawBitmapToCanvas(QPainter &canvas, const QImage &bitmap)
{
    canvas.drawImage(0, 0, bitmap);
}

void ScaleBitmapRect(QImage &bitmap, int firstColumn, int lastColumn, int lastRow, int firstRow,
                     double factor)
{
    auto scale = [factor](int value) {
        const double scaled = std::nearbyint(value * factor);
        return scaled > 255.0 ? 255 : std::max(0, static_cast<int>(scaled));
    };
    const int x0 = std::max(firstColumn, 0);
    const int x1 = std::min(lastColumn, bitmap.width() - 1);
    const int y0 = std::max(firstRow, 0);
    const int y1 = std::min(lastRow, bitmap.height() - 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const QColor c = bitmap.pixelColor(x, y);
            bitmap.setPixelColor(x, y, QColor(scale(c.red()), scale(c.green()), scale(c.blue()), c.alpha()));
        }
    }
}

void DrawPatternRect(QPainter &canvas, int left, int top, const QColor &colour, int pattern,
                     int count, int spacing, int right, int bottom)
{
    canvas.save();
    canvas.setPen(colour);
    const QRect inner(QPoint(left + 2, top + 2), QPoint(right - 2, bottom - 2));
    // Line i (from 1) of a hatch lies at start + spacing·i + 2 + i - 1, as
    // long as that stays before the inner box's far side.
    auto hatch = [&](int start, int limit, auto draw) {
        for (int i = 1; i <= count; ++i) {
            const int at = start + spacing * i + 2 + i - 1;
            if (at >= limit)
                break;
            draw(at);
        }
    };
    // Diagonals start every 2·spacing along the top and are clipped.
    auto diagonals = [&](auto draw) {
        canvas.setClipRect(inner);
        for (int i = 1; i <= count; ++i)
            draw(inner.left() + 2 * spacing * i, inner.bottom() - inner.top());
    };
    if (pattern == 0)
        canvas.fillRect(inner, colour);
    if (pattern == 2 || pattern == 6)
        hatch(top, inner.bottom(), [&](int y) { canvas.drawLine(inner.left(), y, inner.right(), y); });
    if (pattern == 3 || pattern == 6)
        hatch(left, inner.right(), [&](int x) { canvas.drawLine(x, inner.top(), x, inner.bottom()); });
    if (pattern == 4 || pattern == 7)
        diagonals([&](int x, int h) { canvas.drawLine(x, inner.top(), x - h, inner.bottom()); });
    if (pattern == 5 || pattern == 7)
        diagonals([&](int x, int h) { canvas.drawLine(x - h, inner.top(), x, inner.bottom()); });
    canvas.restore();
}
