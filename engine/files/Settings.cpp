#include "engine/files/Settings.h"

#include <memory>

using CommonStructs::KZahlenTyp;
using CommonStructs::MEinheit;
using CommonStructs::MRundung;

namespace {

std::unique_ptr<twSettings> &settingsInstance()
{
    static std::unique_ptr<twSettings> instance;
    return instance;
}

int indexOf(KZahlenTyp numberType)
{
    return static_cast<int>(numberType);
}

} // namespace

twSettings::twSettings()
{
    m_units.fill(MEinheit::cm);
    m_roundings.fill(MRundung::rdNone);
    // The choices a new user starts with.
    SetCurrUnit(KZahlenTyp::ztAuswertungLaenge, MEinheit::m);
    SetCurrUnit(KZahlenTyp::ztFlaeche, MEinheit::m);
    SetCurrUnit(KZahlenTyp::ztVolumen, MEinheit::m);
    SetCurrRounding(KZahlenTyp::ztLaenge, MRundung::rd01);
    SetCurrRounding(KZahlenTyp::ztAuswertungLaenge, MRundung::rd01);
    SetCurrRounding(KZahlenTyp::ztFlaeche, MRundung::rd001);
    SetCurrRounding(KZahlenTyp::ztVolumen, MRundung::rd001);
}

MEinheit twSettings::GetCurrUnit(KZahlenTyp numberType) const
{
    const int i = indexOf(numberType);
    return i >= 0 && i < kNumberTypes ? m_units[i] : MEinheit::cm;
}

MRundung twSettings::GetCurrRounding(KZahlenTyp numberType) const
{
    const int i = indexOf(numberType);
    return i >= 0 && i < kNumberTypes ? m_roundings[i] : MRundung::rdNone;
}

void twSettings::SetCurrUnit(KZahlenTyp numberType, MEinheit unit)
{
    const int i = indexOf(numberType);
    if (i >= 0 && i < kNumberTypes)
        m_units[i] = unit;
}

void twSettings::SetCurrRounding(KZahlenTyp numberType, MRundung rounding)
{
    const int i = indexOf(numberType);
    if (i >= 0 && i < kNumberTypes)
        m_roundings[i] = rounding;
}

twSettings *GetSettings()
{
    return settingsInstance().get();
}

twSettings *CreateSettings()
{
    settingsInstance() = std::make_unique<twSettings>();
    return settingsInstance().get();
}

void FreeSettings()
{
    settingsInstance().reset();
}
