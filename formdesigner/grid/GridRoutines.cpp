#include "formdesigner/grid/GridRoutines.h"

#include <QFontMetrics>
#include <QWidget>

int WidenForItalicWidth(int width, int fontSize)
{
    return width + fontSize / 2;
}

void WidenForItalicFont(QWidget &control)
{
    const QFont font = control.font();
    if (font.italic())
        control.resize(WidenForItalicWidth(control.width(), font.pointSize()), control.height());
}

int MeasureTextWidth(const QString &text, const QString &fontName, int size, bool bold, bool italic)
{
    QFont font(fontName);
    font.setPointSize(size > 0 ? size : 8);
    font.setBold(bold);
    font.setItalic(italic);
    return QFontMetrics(font).horizontalAdvance(text);
}
