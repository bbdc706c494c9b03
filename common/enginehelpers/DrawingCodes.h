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
// The stored codes 0..8: solid, dash, dot, dash-dot, dash-dot-dot, clear,
// inside frame, user style, alternate. A style without a code gives -1; an
// unknown code the solid line.
int PenStyleToCode(Qt::PenStyle style);
Qt::PenStyle CodeToPenStyle(int code);
