#include "app/input/TouchKeyboardLayout.h"

#include <QLocale>

namespace {

constexpr int U = 4; // grid units per key

MTouchKey textKey(const QString &caption, int key, int col, int row, int w = U, int h = U)
{
    MTouchKey k;
    k.caption = caption;
    k.key = key;
    k.text = caption;
    k.cell = QRect(col, row, w, h);
    return k;
}

MTouchKey controlKey(const QString &caption, int key, int col, int row, int w, int h = U)
{
    MTouchKey k;
    k.caption = caption;
    k.key = key;
    k.cell = QRect(col, row, w, h);
    return k;
}

QVector<MTouchKey> numPad()
{
    const QString point = QLocale().decimalPoint();
    return {
        controlKey(QStringLiteral("\u232B"), Qt::Key_Backspace, 0, 0, U), // 0
        textKey(QStringLiteral("/"), Qt::Key_Slash, U, 0), // 1
        textKey(QStringLiteral("*"), Qt::Key_Asterisk, 2 * U, 0), // 2
        textKey(QStringLiteral("-"), Qt::Key_Minus, 3 * U, 0), // 3
        textKey(QStringLiteral("7"), Qt::Key_7, 0, U), // 4
        textKey(QStringLiteral("8"), Qt::Key_8, U, U), textKey(QStringLiteral("9"), Qt::Key_9, 2 * U, U),
        textKey(QStringLiteral("+"), Qt::Key_Plus, 3 * U, U, U, 2 * U), // 7
        textKey(QStringLiteral("4"), Qt::Key_4, 0, 2 * U), textKey(QStringLiteral("5"), Qt::Key_5, U, 2 * U),
        textKey(QStringLiteral("6"), Qt::Key_6, 2 * U, 2 * U),
        textKey(QStringLiteral("1"), Qt::Key_1, 0, 3 * U), // 11
        textKey(QStringLiteral("2"), Qt::Key_2, U, 3 * U),
        textKey(QStringLiteral("3"), Qt::Key_3, 2 * U, 3 * U),
        controlKey(QStringLiteral("\u21B5"), Qt::Key_Enter, 3 * U, 3 * U, U, 2 * U), // 14
        textKey(QStringLiteral("0"), Qt::Key_0, 0, 4 * U, 2 * U), // 15
        textKey(point, point == QStringLiteral(",") ? Qt::Key_Comma : Qt::Key_Period, 2 * U,
            4 * U), // 16
    };
}

QVector<MTouchKey> standard()
{
    QVector<MTouchKey> keys;
    const QStringList rows = {QStringLiteral("1234567890ß"), QStringLiteral("qwertzuiopü"),
        QStringLiteral("asdfghjklöä"), QStringLiteral("yxcvbnm,.-")};
    const int indent[] = {0, 2, 3, 5};
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            const QString ch = rows[r].mid(c, 1);
            const QChar upper = ch.at(0).toUpper();
            MTouchKey key = textKey(ch, upper.unicode() < 128 ? int(upper.unicode()) : int(Qt::Key_unknown),
                indent[r] + c * U, r * U);
            if (ch.at(0).isLetter())
                key.shiftedCaption = ch.toUpper();
            keys.append(key);
        }
    }
    keys.append(controlKey(QStringLiteral("\u232B"), Qt::Key_Backspace, 11 * U, 0, 2 * U));
    keys.append(controlKey(QStringLiteral("\u21B5"), Qt::Key_Return, 11 * U + 2, U, 2 * U - 2, 2 * U));
    MTouchKey shift = controlKey(QStringLiteral("\u21E7"), Qt::Key_Shift, 0, 3 * U, 5);
    shift.modifier = true;
    keys.append(shift);
    keys.append(controlKey(QStringLiteral("\u2190"), Qt::Key_Left, 0, 4 * U, 2 * U));
    keys.append(controlKey(QStringLiteral("\u2192"), Qt::Key_Right, 2 * U, 4 * U, 2 * U));
    MTouchKey space = textKey(QStringLiteral(" "), Qt::Key_Space, 4 * U, 4 * U, 7 * U);
    keys.append(space);
    return keys;
}

} // namespace

QVector<MTouchKey> MTouchKeyboardLayout::keys(const QString &layout)
{
    return layout == QLatin1String("NumPad") ? numPad() : standard();
}

QSize MTouchKeyboardLayout::gridSize(const QString &layout)
{
    return layout == QLatin1String("NumPad") ? QSize(4 * U, 5 * U) : QSize(13 * U, 5 * U);
}

bool MTouchKeyboardLayout::isSwitchedOff(
    const QString &layout, int index, bool mulDivEnabled, bool commaEnabled)
{
    if (layout != QLatin1String("NumPad"))
        return false;
    if (index == 1 || index == 2)
        return !mulDivEnabled;
    if (index == 16)
        return !commaEnabled;
    return false;
}
