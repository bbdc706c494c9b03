#include "engine/files/CameraIni.h"

#include "common/files/IniFile.h"
#include "common/files/ProgramFolders.h"

#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace {

QString safe(QString text, bool bracket)
{
    for (QChar &c : text)
        if (c == u'\r' || c == u'\n' || (bracket && c == u']'))
            c = u'_';
    return text;
}

const QString kName = QStringLiteral("name");
const QString kF35 = QStringLiteral("f35");
const QString kK = QStringLiteral("k");
const QString kE = QStringLiteral("e");

} // namespace

QString MCameraIni::SectionName(const QString &model, const QString &f35)
{
    return safe(model + u';' + f35, true);
}

void MCameraIni::SplitFactor(double factor, QString &k, int &e)
{
    double mantissa = std::abs(factor);
    e = 1;
    // A factor of 0 would never reach 1.
    while (mantissa > 0 && mantissa < 1) {
        mantissa *= 10;
        ++e;
    }
    k = QLocale::c().toString(mantissa, 'f', 12);
}

bool MCameraIni::ReadFactor(const QString &fileName, const QString &model, const QString &f35, double &factor)
{
    MIniFile ini;
    const QString section = SectionName(model, f35);
    if (!ini.load(fileName) || !ini.hasSection(section))
        return false;
    bool ok = false;
    const double k = QLocale::c().toDouble(ini.value(section, kK).trimmed().replace(u',', u'.'), &ok);
    if (!ok)
        return false;
    const int e = ini.intValue(section, kE, 9);
    factor = k / std::pow(10.0, e - 1);
    return true;
}

bool MCameraIni::WriteFactor(
    const QString &readFrom, const QString &writeTo, const QString &model, const QString &f35, double factor)
{
    MIniFile ini;
    ini.load(readFrom);
    const QString section = SectionName(model, f35);
    QString k;
    int e = 1;
    SplitFactor(factor, k, e);
    if (!ini.hasSection(section)) {
        ini.setValue(section, kName, safe(model, false));
        ini.setValue(section, kF35, safe(f35, false));
        ini.setValue(section, kK, k);
        ini.setValue(section, kE, e);
    } else {
        if (ini.value(section, kK) != k) {
            ini.removeKey(section, kK);
            ini.setValue(section, kK, k);
        }
        if (ini.value(section, kE) != QString::number(e)) {
            ini.removeKey(section, kE);
            ini.setValue(section, kE, e);
        }
    }
    return ini.save(writeTo);
}

bool MCameraIni::GetCameraFactor(const QString &model, const QString &f35, double &factor)
{
    return ReadFactor(GetCameraIniPath(), model, f35, factor);
}

bool MCameraIni::SetCameraFactor(const QString &model, const QString &f35, double factor)
{
    return WriteFactor(GetCameraIniPath(), GetCommonCameraIniPath(), model, f35, factor);
}
