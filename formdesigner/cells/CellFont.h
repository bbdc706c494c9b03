#pragma once

// A font of the form designer as its files keep it: the face name as stored
// (whatever the platform substitutes when drawing), the size in points, the
// four styles and a Windows colour value (0x00BBGGRR).

#include <QColor>
#include <QFont>
#include <QString>

using TColor = unsigned int;

// Windows colour value 0x00BBGGRR to a colour and back.
QColor colorFromTColor(TColor color);
TColor tcolorFromColor(const QColor &color);
// The value the exports write for a colour: the colour value itself, red in
// the lowest byte, as a non-negative integer.
int tcolorToRGB(TColor color);

struct MQFFont
{
    QString Name = QStringLiteral("Tahoma");
    int Size = 8;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    TColor Color = 0x800000; // navy

    QFont toQFont() const;
    friend bool operator==(const MQFFont &, const MQFFont &) = default;
};
