#pragma once

// The key tables of the touch keyboard: "Standard" (a German typewriter
// block) and "NumPad", in key order, and the rule that switches keys off.
// Key positions are in grid units (one unit = a quarter key).

#include <QRect>
#include <QString>
#include <QVector>

struct MTouchKey
{
    QString caption;
    QString shiftedCaption; // empty: as caption
    int key = 0; // Qt::Key
    QString text; // what the key types; empty for control keys
    QRect cell; // grid units
    bool modifier = false; // Shift
};

class MTouchKeyboardLayout
{
public:
    // "Standard" or "NumPad"; any other name gives "Standard".
    static QVector<MTouchKey> keys(const QString &layout);
    // The size of a layout in grid units.
    static QSize gridSize(const QString &layout);
    // Whether a key is switched off: in "NumPad" keys 1 and 2 (divide,
    // multiply) without mulDiv, key 16 (the decimal key) without comma.
    static bool isSwitchedOff(const QString &layout, int index, bool mulDivEnabled, bool commaEnabled);
};
