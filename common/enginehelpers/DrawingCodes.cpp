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

constexpr Qt::PenStyle kQtPens[] = {
    Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine,
    Qt::NoPen,     Qt::SolidLine, Qt::CustomDashLine, Qt::DotLine,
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

int PenStyleToCode(TPenStyle style)
{
    const int code = static_cast<int>(style);
    return code < static_cast<int>(std::size(kQtPens)) ? code : -1;
}

TPenStyle CodeToPenStyle(int code)
{
    return code >= 0 && code < static_cast<int>(std::size(kQtPens)) ? static_cast<TPenStyle>(code)
                                                                     : TPenStyle::psSolid;
}

Qt::PenStyle ToQtPenStyle(TPenStyle style)
{
    const int code = PenStyleToCode(style);
    return code >= 0 ? kQtPens[code] : Qt::SolidLine;
}
