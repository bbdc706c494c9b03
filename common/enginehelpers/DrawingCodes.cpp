#include "common/enginehelpers/DrawingCodes.h"

#include <algorithm>
#include <iterator>

namespace {

template <typename Style>
struct CodedStyle
{
    int code;
    Style style;
};

constexpr CodedStyle<Qt::BrushStyle> kPatterns[] = {
    {0, Qt::SolidPattern}, {1, Qt::BDiagPattern}, {2, Qt::FDiagPattern}, {3, Qt::CrossPattern},
    {4, Qt::DiagCrossPattern}, {5, Qt::HorPattern}, {6, Qt::VerPattern}, {7, Qt::NoBrush},
};

// Qt has no inside frame (drawn solid) nor alternate pixels (drawn dotted);
// the first code of a style is the one written.
constexpr CodedStyle<Qt::PenStyle> kPens[] = {
    {0, Qt::SolidLine}, {1, Qt::DashLine}, {2, Qt::DotLine}, {3, Qt::DashDotLine}, {4, Qt::DashDotDotLine},
    {5, Qt::NoPen}, {6, Qt::SolidLine}, {7, Qt::CustomDashLine}, {8, Qt::DotLine},
};

template <typename Style, size_t N>
int codeOf(const CodedStyle<Style> (&table)[N], Style style, int unknown)
{
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [style](const CodedStyle<Style> &entry) { return entry.style == style; });
    return found != std::end(table) ? found->code : unknown;
}

template <typename Style, size_t N>
Style styleOf(const CodedStyle<Style> (&table)[N], int code, Style unknown)
{
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [code](const CodedStyle<Style> &entry) { return entry.code == code; });
    return found != std::end(table) ? found->style : unknown;
}

} // namespace

std::uint8_t ColorRed(std::uint32_t colour)
{
    return colour & 0xFF;
}

std::uint8_t ColorGreen(std::uint32_t colour)
{
    return (colour >> 8) & 0xFF;
}

std::uint8_t ColorBlue(std::uint32_t colour)
{
    return (colour >> 16) & 0xFF;
}

int FontStylesToInt(const QFont &font)
{
    return (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0)
        | (font.strikeOut() ? 8 : 0);
}

void IntToFontStyles(int code, QFont &font)
{
    font.setBold(code & 1);
    font.setItalic(code & 2);
    font.setUnderline(code & 4);
    font.setStrikeOut(code & 8);
}

int BrushStyleToPatternCode(Qt::BrushStyle style)
{
    return codeOf(kPatterns, style, 0);
}

Qt::BrushStyle PatternCodeToBrushStyle(int code)
{
    return styleOf(kPatterns, code, Qt::VerPattern);
}

int PenStyleToCode(Qt::PenStyle style)
{
    return codeOf(kPens, style, -1);
}

Qt::PenStyle CodeToPenStyle(int code)
{
    return styleOf(kPens, code, Qt::SolidLine);
}
