#pragma once

// The colour, font style, fill pattern and pen style codes that the
// engine's mapping files store.

#include <QFont>

#include <cstdint>

// Colour values are 0x00BBGGRR (red in the low byte).
std::uint8_t ColorRed(std::uint32_t colour);
std::uint8_t ColorGreen(std::uint32_t colour);
std::uint8_t ColorBlue(std::uint32_t colour);
// Bold 1, italic 2, underline 4, strike-out 8 (only the low four bits).
int FontStylesToInt(const QFont &font);
void IntToFontStyles(int code, QFont &font);
// Solid 0, backward diagonal 1, forward diagonal 2, cross 3, diagonal
// cross 4, horizontal 5, vertical 6, clear 7; an unknown style gives 0 and
// an unknown code the vertical pattern.
int BrushStyleToPatternCode(Qt::BrushStyle style);
Qt::BrushStyle PatternCodeToBrushStyle(int code);
// The pen styles of the mapping files, stored as their ordinals 0..8. Qt
// draws inside frame and alternate with other styles, so they are kept
// apart from Qt's pen styles: a code reads and writes back as itself.
enum class TPenStyle : std::uint8_t {
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame,
    psUserStyle,
    psAlternate,
};
// The ordinal; -1 for a value outside the nine styles.
int PenStyleToCode(TPenStyle style);
// The style of that ordinal; an unknown code gives the solid line.
TPenStyle CodeToPenStyle(int code);
// How the style is drawn: inside frame solid, alternate dotted, the user
// style as a custom dash.
Qt::PenStyle ToQtPenStyle(TPenStyle style);
