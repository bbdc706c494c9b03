#include "engine/files/Settings.h"

#include "engine/control/EngineSingleton.h"
#include "common/enginehelpers/DrawingParams.h"
#include "engine/elements/ElementClassifyingClass.h"

#include <memory>
#include <utility>

using CommonStructs::KZahlenTyp;
using CommonStructs::MEinheit;
using CommonStructs::MRaumElemente;
using CommonStructs::MRundung;

namespace {

int indexOf(KZahlenTyp numberType)
{
    return static_cast<int>(numberType);
}

// The default names of new elements by kind; kinds not listed have none.
constexpr std::pair<MRaumElemente, const char *> kDefaultNames[] = {
    {MRaumElemente::rePunkt, QT_TRANSLATE_NOOP("twSettings", "Punkt")},
    {MRaumElemente::reLinie, QT_TRANSLATE_NOOP("twSettings", "Linie")},
    {MRaumElemente::reHLinie, QT_TRANSLATE_NOOP("twSettings", "Konstruktionslinie")},
    {MRaumElemente::reDreieck, QT_TRANSLATE_NOOP("twSettings", "Dreieck")},
    {MRaumElemente::reViereck, QT_TRANSLATE_NOOP("twSettings", "Viereck")},
    {MRaumElemente::reRechteck, QT_TRANSLATE_NOOP("twSettings", "Rechteck")},
    {MRaumElemente::reNeck, QT_TRANSLATE_NOOP("twSettings", "Polygon")},
    {MRaumElemente::reBogen, QT_TRANSLATE_NOOP("twSettings", "Bogen")},
    {MRaumElemente::reKreis, QT_TRANSLATE_NOOP("twSettings", "Kreis")},
    {MRaumElemente::reKreisBogen, QT_TRANSLATE_NOOP("twSettings", "Kreisbogen")},
    {MRaumElemente::reTuer, QT_TRANSLATE_NOOP("twSettings", "Tür")},
    {MRaumElemente::reFenster, QT_TRANSLATE_NOOP("twSettings", "Fenster")},
    {MRaumElemente::reAufbau, QT_TRANSLATE_NOOP("twSettings", "Aufbau")},
    {MRaumElemente::reLoch, QT_TRANSLATE_NOOP("twSettings", "Loch")},
    {MRaumElemente::reKreisLoch, QT_TRANSLATE_NOOP("twSettings", "Kreisloch")},
    {MRaumElemente::reVideosymbol, QT_TRANSLATE_NOOP("twSettings", "Video")},
    {MRaumElemente::reFotosymbol, QT_TRANSLATE_NOOP("twSettings", "Foto")},
    {MRaumElemente::reAudiosymbol, QT_TRANSLATE_NOOP("twSettings", "Audio")},
    {MRaumElemente::reText, QT_TRANSLATE_NOOP("twSettings", "Text")},
    {MRaumElemente::reWand, QT_TRANSLATE_NOOP("twSettings", "Wand")},
    {MRaumElemente::reGiebelWand, QT_TRANSLATE_NOOP("twSettings", "Giebelwand")},
    {MRaumElemente::rePolyWand, QT_TRANSLATE_NOOP("twSettings", "polygonale Wand")},
    {MRaumElemente::reBogenWand, QT_TRANSLATE_NOOP("twSettings", "Bogenwand")},
    {MRaumElemente::reSpline, QT_TRANSLATE_NOOP("twSettings", "Spline")},
    {MRaumElemente::reBibElem, QT_TRANSLATE_NOOP("twSettings", "Bibliothekselement")},
    {MRaumElemente::reDurchbruch, QT_TRANSLATE_NOOP("twSettings", "Durchgang")},
    {MRaumElemente::reHeightpoint, QT_TRANSLATE_NOOP("twSettings", "Höhenpunkt")},
    {MRaumElemente::reCalibration, QT_TRANSLATE_NOOP("twSettings", "Kalibrierung")},
    {MRaumElemente::reHBogen, QT_TRANSLATE_NOOP("twSettings", "Hilfsbogen")},
    {MRaumElemente::reBogenRechteck, QT_TRANSLATE_NOOP("twSettings", "vxBogenrechteck")},
    {MRaumElemente::reRoom, QT_TRANSLATE_NOOP("twSettings", "Raum")},
    {MRaumElemente::reBoden, QT_TRANSLATE_NOOP("twSettings", "Bodenplatte")},
    {MRaumElemente::reDecke, QT_TRANSLATE_NOOP("twSettings", "vxDeckenplatte")},
    {MRaumElemente::reStuetze, QT_TRANSLATE_NOOP("twSettings", "Stütze")},
    {MRaumElemente::rePodest, QT_TRANSLATE_NOOP("twSettings", "Podest")},
    {MRaumElemente::reUnterzug, QT_TRANSLATE_NOOP("twSettings", "Unterzug")},
    {MRaumElemente::reLinienBemassung, QT_TRANSLATE_NOOP("twSettings", "Maßlinie")},
    {MRaumElemente::reParalleleKontur, QT_TRANSLATE_NOOP("twSettings", "Parallele Kontur")},
};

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
    for (auto &pair : m_typeParams)
        for (TypeParams &entry : pair) {
            CommonStructs::MSteuerParam control;
            InitParams(entry.params, control);
            entry.layer = control.Layer;
        }
}

const twSettings::TypeParams &twSettings::typeParams(MElementTypes type, bool active) const
{
    return m_typeParams.at(std::size_t(type))[active ? 1 : 0];
}

CommonStructs::MParams twSettings::GetParams(MElementTypes ElementType, bool Active) const
{
    return typeParams(ElementType, Active).params;
}

int twSettings::GetLayer(MElementTypes ElementType, bool Active) const
{
    return typeParams(ElementType, Active).layer;
}

void twSettings::SetParams(MElementTypes ElementType, bool Active, const CommonStructs::MParams &params)
{
    m_typeParams.at(std::size_t(ElementType))[Active ? 1 : 0].params = params;
}

void twSettings::SetLayer(MElementTypes ElementType, bool Active, int layer)
{
    m_typeParams.at(std::size_t(ElementType))[Active ? 1 : 0].layer = layer;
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

void twSettings::InitializeDefNames()
{
    ElementClassifyingClass *classifying = getElementClassifying();
    if (!classifying)
        return;
    for (const auto &[kind, name] : kDefaultNames)
        classifying->LDefName.at(std::size_t(kind)) = tr(name);
    for (int kind = 1; kind <= 31; ++kind)
        classifying->LIndexCounter.at(kind) = 0;
}

void twSettings::IncIndexCounter(MRaumElemente kind)
{
    if (ElementClassifyingClass *classifying = getElementClassifying())
        ++classifying->LIndexCounter.at(std::size_t(kind));
}

int IndexOfTemporaryInformationKey(const QString &Key)
{
    return Key == QLatin1String("trFlmiRa") ? 0 : -1;
}

twSettings *GetSettings()
{
    return MEngineSingleton<twSettings>::get();
}

twSettings *CreateSettings()
{
    return MEngineSingleton<twSettings>::create();
}

void FreeSettings()
{
    MEngineSingleton<twSettings>::free();
}
