#include "common/enginehelpers/PointTexts.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "common/enginehelpers/NumberText.h"
#include "common/system/Utilities.h"
#include "common/xml/XmlUtf8.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

using CommonStructs::MStatus;
using CommonStructs::MWerteStatus;
using CommonStructs::MWertekette;
using CommonStructs::MWinkel;
using CommonStructs::MXPunkt;

namespace {

// x;y;z;State, the coordinates in the general format's digits but with the
// point moved instead of an exponent, which the lenient part reader would
// cut off ("1E-7" would read back as 1). Returns the length.
constexpr int kPointNumbersMax = 3 * (kPlainFloatMax + 1) + 4;

int pointNumbers(const MXPunkt &point, char *out)
{
    char *p = out;
    for (const double value : {point.Punkt.x, point.Punkt.y, point.Punkt.z}) {
        p += FormatPlainFloat(value, p);
        *p++ = ';';
    }
    p = std::to_chars(p, out + kPointNumbersMax, static_cast<int>(point.State)).ptr;
    return int(p - out);
}

int parseStrictInt(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument("not an integer: " + text.toStdString());
    return value;
}

// Any integer is taken as the one-byte state, as it is stored: only a text
// that is no integer is an error, and a state of another version (above 3)
// is carried along.
MWerteStatus werteStatusFrom(int value)
{
    return static_cast<MWerteStatus>(static_cast<std::uint8_t>(value));
}

} // namespace

QString MXPunktToStr(const MXPunkt &point)
{
    char numbers[kPointNumbersMax];
    QString text = QString::fromLatin1(numbers, pointNumbers(point, numbers));
    if (!point.Text.isEmpty())
        text += u';' + point.Text;
    return text;
}

void MXPunktToUtf8(const MXPunkt &point, std::string &out)
{
    char numbers[kPointNumbersMax];
    out.assign(numbers, std::size_t(pointNumbers(point, numbers)));
    if (!point.Text.isEmpty()) {
        // Encoded as the archive encodes every other text.
        const XmlUtf8::Text text(point.Text);
        out += ';';
        out.append(text.c_str(), text.size());
    }
}

MXPunkt StrToMXPunkt(const QString &text)
{
    MXPunkt result;
    qsizetype pos = 0;
    // Text up to the next ";" (or the end), read leniently.
    auto nextValue = [&]() {
        if (pos > text.size())
            return 0.0;
        qsizetype end = text.indexOf(u';', pos);
        if (end < 0)
            end = text.size();
        const double value = StrToFloatLenient(QStringView(text).mid(pos, end - pos));
        pos = end + 1;
        return value;
    };
    result.Punkt.x = nextValue();
    result.Punkt.y = nextValue();
    result.Punkt.z = nextValue();
    const double state = std::nearbyint(nextValue());
    if (state >= 0 && state <= static_cast<int>(MStatus::MSThidden))
        result.State = static_cast<MStatus>(static_cast<int>(state));
    if (pos <= text.size())
        result.Text = text.mid(pos);
    return result;
}

void StrToWertekette(const QString &text, MWertekette &chain)
{
    chain.Status = MWerteStatus::mwsUndefiniert;
    if (text.isEmpty())
        return;
    const bool backwards = text.startsWith(u'-');
    chain.Richtung = backwards ? 1 : 0;
    chain.Kette = backwards ? text.mid(1) : text;
    const qsizetype semicolon = text.indexOf(u';');
    if (semicolon >= 0)
        chain.Status = werteStatusFrom(parseStrictInt(text.mid(semicolon + 1)));
}

void StrToMWinkel(const QString &text, MWinkel &angle)
{
    angle.Status = MWerteStatus::mwsUndefiniert;
    const qsizetype semicolon = text.indexOf(u';');
    if (semicolon < 0)
        return;
    double value = 0.0;
    if (!TryStrToFloatSafe(text.left(semicolon), value))
        throw std::invalid_argument("not a number: " + text.left(semicolon).toStdString());
    angle.Wert = value;
    angle.Status = werteStatusFrom(parseStrictInt(text.mid(semicolon + 1)));
}
