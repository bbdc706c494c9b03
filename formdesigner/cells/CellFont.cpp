#include "formdesigner/cells/CellFont.h"

QColor colorFromTColor(TColor color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

TColor tcolorFromColor(const QColor &color)
{
    return TColor(color.red()) | (TColor(color.green()) << 8) | (TColor(color.blue()) << 16);
}

int tcolorToRGB(TColor color)
{
    return int(color & 0xFFFFFF);
}

QFont MQFFont::toQFont() const
{
    QFont font(Name);
    font.setPointSize(Size > 0 ? Size : 8);
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    font.setStrikeOut(StrikeOut);
    return font;
}
