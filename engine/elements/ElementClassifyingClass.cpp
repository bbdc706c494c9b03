#include "engine/elements/ElementClassifyingClass.h"

#include "engine/control/startup/EngineSingleton.h"

#include <QPainter>

#include <iterator>
#include <memory>
#include <utility>

using namespace CommonStructs;
using C = IEVect_vx10Command;
using K = MRaumElemente;
using A = vxAktion;

namespace {

bool between(C cc, C first, C last)
{
    return int(cc) >= int(first) && int(cc) <= int(last);
}

bool oneOf(C cc, std::initializer_list<C> commands)
{
    for (C c : commands) {
        if (c == cc)
            return true;
    }
    return false;
}

bool oneOf(A action, std::initializer_list<A> actions)
{
    for (A a : actions) {
        if (a == action)
            return true;
    }
    return false;
}

// Singular and plural texts, in the order they are tried.
constexpr std::pair<const char *, const char *> kPlurals[] = {
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Bibliothekselement"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Bibliothekselemente")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Konstruktionslinie"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Konstruktionslinien")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Punkt"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Punkte")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Messpunkt"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Messpunkte")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Bemaßung"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Bemaßungen")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Text"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Texte")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Linie"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Linien")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Kalibrierung waagerecht"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Kalibrierungen waagerecht")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Kalibrierung senkrecht"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Kalibrierungen senkrecht")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Kalibrierung skaliert"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Kalibrierungen skaliert")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechteck"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechtecke")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechteckige Wand"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechteckige Wände")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechteckiges Fenster"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechteckiges Fenster")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechteckige Tür"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechteckige Türen")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Einzelmodul"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Einzelmodule")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Modulgruppe"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Modulgruppen")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Bogen"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Bögen")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "vxBogenrechteck"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "vxBogenrechtecke")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogenwand"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogenwände")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogenfenster"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogenfenster")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogentür"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogentüren")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Kreis"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Kreise")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundfenster"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundfenster")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Wand mit beliebiger Geometrie"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Wände mit beliebiger Geometrie")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Fenster mit beliebiger Geometrie"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Fenster mit beliebiger Geometrie")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Tür mit beliebiger Geometrie"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Türen mit beliebiger Geometrie")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Dachfläche"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Dachflächen")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Modulverdeckung"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Modulverdeckungen")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Spezialmodul"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Spezialmodule")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Spline"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Splines")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Wand"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Wände")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Giebelwand"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Giebelwände")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Bogenwand"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Bogenwände")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Fenster"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Fenster")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Tür"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Türen")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogendurchgang"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogendurchgänge")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Durchgang"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Durchgänge")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Decken-/Bodenplatte"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Decken-/Bodenplatten")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Parallele Kontur"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Parallele Konturen")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Schnittpunkt"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Schnittpunkte")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rolladenkasten"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rolladenkästen")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "Fensterfasche"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Fensterfaschen")},
    {QT_TRANSLATE_NOOP("ElementClassifyingClass", "halbkreisförmiges Fenster"),
        QT_TRANSLATE_NOOP("ElementClassifyingClass", "halbkreisförmige Fenster")},
};

struct NamedKind
{
    std::initializer_list<const char *> names;
    K kind;
};

// Kinds by display name, tried in this order: the first match wins.
const NamedKind kKindsByName[] = {
    {{QT_TRANSLATE_NOOP("ElementClassifyingClass", "Bibliothekselement")}, K::reBibElem},
    {{QT_TRANSLATE_NOOP("ElementClassifyingClass", "Konstruktionslinie")}, K::reHLinie},
    {{QT_TRANSLATE_NOOP("ElementClassifyingClass", "Punkt"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Messpunkt")},
        K::rePunkt},
    {{QT_TRANSLATE_NOOP("ElementClassifyingClass", "Bemaßung")}, K::reLinienBemassung},
    {{QT_TRANSLATE_NOOP("ElementClassifyingClass", "Text")}, K::reText},
    {{QT_TRANSLATE_NOOP("ElementClassifyingClass", "Linie"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Kalibrierung waagerecht"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Kalibrierung senkrecht"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Kalibrierung skaliert")},
        K::reLinie},
    {{QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechteck"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechteckige Wand"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechteckiges Fenster"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechteckige Tür"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Einzelmodul"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Modulgruppe"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Dachfläche"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Montagebild")},
        K::reRechteck},
    {{QT_TRANSLATE_NOOP("ElementClassifyingClass", "Bogen")}, K::reBogen},
    {{QT_TRANSLATE_NOOP("ElementClassifyingClass", "vxBogenrechteck"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogenwand"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogenfenster"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogentür")},
        K::reBogenRechteck},
    {{QT_TRANSLATE_NOOP("ElementClassifyingClass", "Kreis"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundfenster")},
        K::reKreis},
    {{QT_TRANSLATE_NOOP("ElementClassifyingClass", "Polygon"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Wand mit beliebiger Geometrie"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Fenster mit beliebiger Geometrie"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Tür mit beliebiger Geometrie"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Modulverdeckung"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Spezialmodul"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Verdeckung")},
        K::reNeck},
    {{QT_TRANSLATE_NOOP("ElementClassifyingClass", "Spline")}, K::reSpline},
    {{QT_TRANSLATE_NOOP("ElementClassifyingClass", "Wand")}, K::reWand},
    {{QT_TRANSLATE_NOOP("ElementClassifyingClass", "Giebelwand")}, K::reGiebelWand},
    {{QT_TRANSLATE_NOOP("ElementClassifyingClass", "Bogenwand")}, K::reBogenWand},
    {{QT_TRANSLATE_NOOP("ElementClassifyingClass", "Fenster")}, K::reFenster},
    {{QT_TRANSLATE_NOOP("ElementClassifyingClass", "Tür")}, K::reTuer},
    {{QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogendurchgang"),
         QT_TRANSLATE_NOOP("ElementClassifyingClass", "Durchgang")},
        K::reDurchbruch},
    {{QT_TRANSLATE_NOOP("ElementClassifyingClass", "Decken-/Bodenplatte")}, K::reBoden},
    {{QT_TRANSLATE_NOOP("ElementClassifyingClass", "Parallele Kontur")}, K::reParalleleKontur},
};

// Identifiers of the kinds reNone .. reParalleleKontur, with the two
// spellings of their own.
constexpr const char *kKindIdentifiers[] = {
    "reNone",
    "rePunkt",
    "reLinie",
    "reHLini",
    "reDreieck",
    "reViereck",
    "reRechteck",
    "reNeck",
    "reBogen",
    "reKreis",
    "reKreisBogen",
    "reTuer",
    "reFenster",
    "reAufbau",
    "reLoch",
    "reKreisLoch",
    "reVideosymbol",
    "reFotosymbol",
    "reAudiosymbol",
    "reText",
    "reWand",
    "reGiebelWand",
    "rePolyWand",
    "reBogenWand",
    "reSpline",
    "reBibElem",
    "reDurchbruch",
    "reHeightpoint",
    "reCalibration",
    "reHBogen",
    "reBogenrechteck",
    "reRoom",
    "reBoden",
    "reDecke",
    "reStuetze",
    "rePodest",
    "reUnterzug",
    "reLinienBemassung",
    "reParalleleKontur",
};
static_assert(std::size(kKindIdentifiers) == int(K::reParalleleKontur) + 1);

const char *commandText(C cc)
{
    switch (cc) {
    case C::vx10_Linie:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Linie");
    case C::vx10_Linienbemassung:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Maßlinie");
    case C::vx10_Text:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Text");
    case C::vx10_Punkt:
    case C::vx10_ReferenzPunkt:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Punkt");
    case C::vx10_Konstruktionslinie:
    case C::vx10_KonstruktionslinieDiagonal:
    case C::vx10_KonstruktionslinieWaagerecht:
    case C::vx10_KonstruktionslinieObjektivkorrektur:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Konstruktionslinie");
    case C::vx10_Rechteckby2P:
    case C::vx10_Rechteckby3P:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechteck");
    case C::vx10_BogenRechteck:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "vxBogenrechteck");
    case C::vx10_Bogen:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Bogen");
    case C::vx10_Polygon:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Polylinie");
    case C::vx10_Parallelkontur:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Parallele Kontur");
    case C::vx10_Kreis:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Kreis");
    case C::vx10_Spline:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Spline");
    case C::vx10_HFWandBogenrechteck:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "vxBogenrechteckige Wandfläche");
    case C::vx10_HFWandPolygon:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Polygonale Wandfläche");
    case C::vx10_HFWandRechteck2P:
    case C::vx10_HFWandRechteck3P:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechteckige Wandfläche");
    case C::vx10_HFFensterPolygon:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Polygonale Fensterfläche");
    case C::vx10_HFFensterKreis:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Kreisförmige Fensterfläche");
    case C::vx10_HFFensterBogenRechteck:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "vxBogenrechteckige Fensterfläche");
    case C::vx10_HFFensterRechteck:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechteckige Fensterfläche");
    case C::vx10_HFTuerRechteck:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechteckige Türfläche");
    case C::vx10_HFTuerBogenrechteck:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "vxBogenrechteckige Türfläche");
    case C::vx10_HFTuerPolygon:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Polygonale Türfläche");
    case C::vx10_3DWand:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Wand");
    case C::vx10_3DGiebelwand:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Giebelwand");
    case C::vx10_3DBogenwand:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Bogenwand");
    case C::vx10_3DPlatte:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Bodenplatte");
    case C::vx10_3DFenster:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Fenster");
    case C::vx10_3DTuer:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Tür");
    case C::vx10_3DDurchgang:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Durchgang");
    case C::vx10_3DRundbogenFenster:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogenfenster");
    case C::vx10_3DRundbogenTuer:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogentür");
    case C::vx10_3DRundbogenDurchgang:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogendurchgang");
    case C::vx10_SoDachPolygon:
    case C::vx10_SoDachRechteck:
    case C::vx10_HFDachPolygone:
    case C::vx10_HFDachRechteck:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Dach");
    case C::vx10_SoModuleFree:
    case C::vx10_SoModuleSingle:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Solarmodul");
    case C::vx10_SoModuleGroup:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Modulgruppe");
    case C::vx10_SoModuleOcclusion:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Modulaussparung");
    case C::vx10_FLaechensucher:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Flächensucher");
    case C::vx10_Programmsteuerung:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Programmsteuerung");
    case C::vx10_Programmsteuerung_Hilfslinienschnittpunkt:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "intersectionpoint");
    case C::vx10_Kalibrierung_Helpline:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Kalib. Hilfslinie");
    case C::vx10_Kalibrierung_X:
    case C::vx10_Kalibrierung_Y:
    case C::vx10_Kalibrierung_ScaleLine:
    case C::vx10_Kalibrierung:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Kalibrierung");
    case C::vx10_HFRolladenkasten:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rolladenkasten");
    case C::vx10_HFFensterfasche:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Fensterfasche");
    case C::vx10_unbekannt:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "<unbekannt>");
    case C::vx10_HFFensterhalbKreis:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Halbkreisförmige Fensterfläche");
    default:
        return nullptr;
    }
}

struct CommandName
{
    C command;
    const char *name;
};

const char *byCommand(C cc, std::initializer_list<CommandName> names)
{
    for (const CommandName &n : names) {
        if (n.command == cc)
            return n.name;
    }
    return nullptr;
}

// The singular text of Category_Element_2Name before translation.
const char *kindText(
    K rtype, MElementKategorie category, C cc, twRElementFormen form, std::optional<C> element)
{
    const bool facade = category == MElementKategorie::KatFassade;
    const bool solar = category == MElementKategorie::KatSolar;
    const bool round = form == twRElementFormen::ShapeRundbogen;
    const char *special = nullptr;
    switch (rtype) {
    case K::rePunkt:
        if (element == C::vx10_Programmsteuerung_Hilfslinienschnittpunkt)
            return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Schnittpunkt");
        if (solar && cc == C::vx10_ReferenzPunkt)
            return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Messpunkt");
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Punkt");
    case K::reLinie:
        if (element) {
            special = byCommand(*element,
                {{C::vx10_Kalibrierung_X,
                     QT_TRANSLATE_NOOP("ElementClassifyingClass", "Kalibrierung waagerecht")},
                    {C::vx10_Kalibrierung_Y,
                        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Kalibrierung senkrecht")},
                    {C::vx10_Kalibrierung_ScaleLine,
                        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Kalibrierung skaliert")}});
        }
        return special ? special : QT_TRANSLATE_NOOP("ElementClassifyingClass", "Linie");
    case K::reHLinie:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Konstruktionslinie");
    case K::reRechteck:
        if (facade) {
            special = byCommand(cc,
                {{C::vx10_HFWandRechteck2P, QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechteckige Wand")},
                    {C::vx10_HFWandRechteck3P,
                        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechteckige Wand")},
                    {C::vx10_HFFensterRechteck,
                        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechteckiges Fenster")},
                    {C::vx10_HFTuerRechteck, QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechteckige Tür")},
                    {C::vx10_HFDachRechteck, QT_TRANSLATE_NOOP("ElementClassifyingClass", "Dachfläche")}});
        } else if (solar) {
            special = byCommand(cc,
                {{C::vx10_SoDachRechteck, QT_TRANSLATE_NOOP("ElementClassifyingClass", "Dachfläche")},
                    {C::vx10_SoModuleGroup, QT_TRANSLATE_NOOP("ElementClassifyingClass", "Modulgruppe")},
                    {C::vx10_SoModuleSingle, QT_TRANSLATE_NOOP("ElementClassifyingClass", "Einzelmodul")}});
        }
        return special ? special : QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rechteck");
    case K::reNeck:
        if (facade) {
            special = byCommand(cc,
                {{C::vx10_HFWandPolygon,
                     QT_TRANSLATE_NOOP("ElementClassifyingClass", "Wand mit beliebiger Geometrie")},
                    {C::vx10_HFFensterPolygon,
                        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Fenster mit beliebiger Geometrie")},
                    {C::vx10_HFTuerPolygon,
                        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Tür mit beliebiger Geometrie")},
                    {C::vx10_HFDachPolygone, QT_TRANSLATE_NOOP("ElementClassifyingClass", "Dachfläche")},
                    {C::vx10_HFRolladenkasten,
                        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rolladenkasten")},
                    {C::vx10_HFFensterfasche,
                        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Fensterfasche")}});
        } else if (solar) {
            special = byCommand(cc,
                {{C::vx10_SoDachPolygon, QT_TRANSLATE_NOOP("ElementClassifyingClass", "Dachfläche")},
                    {C::vx10_SoModuleFree, QT_TRANSLATE_NOOP("ElementClassifyingClass", "Spezialmodul")},
                    {C::vx10_SoModuleOcclusion,
                        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Modulverdeckung")}});
        }
        return special ? special : QT_TRANSLATE_NOOP("ElementClassifyingClass", "Polygon");
    case K::reBogen:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Bogen");
    case K::reKreis:
        if (facade && cc == C::vx10_HFFensterKreis)
            return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundfenster");
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Kreis");
    case K::reTuer:
        return round ? QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogentür")
                     : QT_TRANSLATE_NOOP("ElementClassifyingClass", "Tür");
    case K::reFenster:
        return round ? QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogenfenster")
                     : QT_TRANSLATE_NOOP("ElementClassifyingClass", "Fenster");
    case K::reText:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Text");
    case K::reWand:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Wand");
    case K::reGiebelWand:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Giebelwand");
    case K::reBogenWand:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Bogenwand");
    case K::reSpline:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Spline");
    case K::reBibElem:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Bibliothekselement");
    case K::reDurchbruch:
        return round ? QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogendurchgang")
                     : QT_TRANSLATE_NOOP("ElementClassifyingClass", "Durchgang");
    case K::reBogenRechteck:
        if (facade) {
            special = byCommand(cc,
                {{C::vx10_HFWandBogenrechteck, QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogenwand")},
                    {C::vx10_HFFensterBogenRechteck,
                        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogenfenster")},
                    {C::vx10_HFTuerBogenrechteck,
                        QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rundbogentür")}});
        }
        return special ? special : QT_TRANSLATE_NOOP("ElementClassifyingClass", "vxBogenrechteck");
    case K::reBoden:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Decken-/Bodenplatte");
    case K::reLinienBemassung:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Bemaßung");
    case K::reParalleleKontur:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Parallele Kontur");
    case K::reItemGroup:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Elementgruppe");
    case K::reRolladenkasten:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Rolladenkasten");
    case K::reFensterfasche:
        return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Fensterfasche");
    case K::reHalbkreis:
        if (cc == C::vx10_HFFensterhalbKreis)
            return QT_TRANSLATE_NOOP("ElementClassifyingClass", "halbkreisförmiges Fenster");
        break;
    default:
        break;
    }
    return QT_TRANSLATE_NOOP("ElementClassifyingClass", "Name");
}

constexpr QRgb kFuchsia = 0xFFFF00FF;

// Every pixel of colour `from` inside the picture becomes `to`.
void replaceColour(QImage &image, QRgb from, QRgb to, int w, int h)
{
    const int width = std::min(w, image.width());
    const int height = std::min(h, image.height());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (image.pixel(x, y) == from)
                image.setPixel(x, y, to);
        }
    }
}

} // namespace

bool isNormalSurfaceType(MSurfaceTypeTyp type)
{
    return type == MSurfaceTypeTyp::FlNormal
        || type == MSurfaceTypeTyp::FlNormal_plus_FlAbzug_eineranderenFarbe;
}

bool is3DElementCommand(C cc)
{
    return between(cc, C::vx10_3DWand, C::vx10_3DRundbogenDurchgang);
}

bool isArcRectangleCommand(C cc)
{
    return cc == C::vx10_BogenRechteck;
}

bool isHFWindowCircleCommand(C cc)
{
    return cc == C::vx10_HFFensterKreis;
}

bool isHFBogenrechteckCommand(C cc)
{
    return oneOf(
        cc, {C::vx10_HFWandBogenrechteck, C::vx10_HFFensterBogenRechteck, C::vx10_HFTuerBogenrechteck});
}

bool isHFElementCommand(C cc)
{
    return between(cc, C::vx10_HFWandBogenrechteck, C::vx10_HFTuerPolygon)
        || oneOf(cc,
            {C::vx10_HFDachPolygone, C::vx10_HFRolladenkasten, C::vx10_HFFensterfasche,
                C::vx10_HFDachRechteck, C::vx10_HFFensterhalbKreis});
}

bool isSolarRoofCommand(C cc)
{
    return oneOf(cc, {C::vx10_SoDachPolygon, C::vx10_SoDachRechteck});
}

bool isHFRoofCommand(C cc)
{
    return oneOf(cc, {C::vx10_HFDachPolygone, C::vx10_HFDachRechteck});
}

bool isWallOrRoofCommand(C cc)
{
    return between(cc, C::vx10_HFWandBogenrechteck, C::vx10_HFWandRechteck3P) || isHFRoofCommand(cc);
}

bool isSolarModuleItemCommand(C cc)
{
    return oneOf(cc, {C::vx10_SoModuleFree, C::vx10_SoModuleGroup, C::vx10_SoModuleSingle});
}

bool isSolarModuleFreeCommand(C cc)
{
    return cc == C::vx10_SoModuleFree;
}

bool isSolarModuleCommand(C cc)
{
    return between(cc, C::vx10_SoModuleFree, C::vx10_SoModuleOcclusion);
}

bool isPlacementAction(A action)
{
    return oneOf(action,
        {A::actOrthoHK, A::actDiagHK, A::actPlaceForm, A::actPlaceFormbyRectangle,
            A::actPlaceFormbyRectangle2, A::actDropPicture, A::actPlaceDXFElem1, A::actPlaceDXFElem2,
            A::actPlaceText1, A::actPlaceText2, A::actSetMarker1, A::actSetMarker2, A::actSetMarker3});
}

bool isConstructnOrFensterfascheAction(A action)
{
    return oneOf(action, {A::actConstructn, A::actConstructFensterfasche});
}

bool isConstructAction(A action)
{
    return oneOf(action,
        {A::actConstruct1, A::actConstruct2, A::actConstruct3, A::actConstruct4, A::actConstructn,
            A::actCreateParallelShape2, A::actPlaceHelpLineBy3Points, A::actConstructFensterfasche});
}

bool isConstruct3OrRolladenkaestenAction(A action)
{
    return oneOf(action, {A::actConstruct3, A::actConstructRolladenkaesten});
}

QString ElementClassifyingClass::vx10Command2String(C cc) const
{
    const char *text = commandText(cc);
    return text ? tr(text) : QString();
}

QString ElementClassifyingClass::vx10Command2String(C cc, bool mehrzahl) const
{
    const QString singular = vx10Command2String(cc);
    return mehrzahl ? getPlural(singular) : singular;
}

QString ElementClassifyingClass::extendedvx10Command2String(C cc) const
{
    switch (cc) {
    case C::vx10_Konstruktionslinie:
        return tr("Konstruktionslinie");
    case C::vx10_KonstruktionslinieDiagonal:
        return tr("Konstruktionslinie") + QLatin1Char(' ') + tr("diagonal");
    case C::vx10_KonstruktionslinieWaagerecht:
        return tr("Konstruktionslinie") + QLatin1Char(' ') + tr("orthogonal");
    case C::vx10_Rechteckby2P:
        return tr("Rechteck") + QLatin1String(" 2 ") + tr("Punkte");
    case C::vx10_Rechteckby3P:
        return tr("Rechteck") + QLatin1String(" 3 ") + tr("Punkte");
    default:
        return vx10Command2String(cc);
    }
}

QString ElementClassifyingClass::Category_Element_2Name(K rtype, MElementKategorie ElementCategory,
    C ConstructionCommand, bool mehrzahl, twRElementFormen Formtyp, std::optional<C> elementCommand) const
{
    const QString name = tr(kindText(rtype, ElementCategory, ConstructionCommand, Formtyp, elementCommand));
    return mehrzahl ? getPlural(name) : name;
}

QString ElementClassifyingClass::NameGenerator(K rtype, MElementKategorie category, C ConstructionCommand)
{
    ++LIndexCounter.at(std::size_t(rtype));
    return Category_Element_2Name(
        rtype, category, ConstructionCommand, false, twRElementFormen::ShapeRechteck);
}

QString ElementClassifyingClass::getPlural(const QString &Singular) const
{
    for (const auto &[singular, plural] : kPlurals) {
        if (tr(singular) == Singular)
            return tr(plural);
    }
    return tr("<unbekannt>");
}

K ElementClassifyingClass::Name_2Category_Element(const QString &name) const
{
    for (const NamedKind &entry : kKindsByName) {
        for (const char *candidate : entry.names) {
            if (tr(candidate) == name)
                return entry.kind;
        }
    }
    return K::reNone;
}

QString ElementClassifyingClass::MRaumElemente2String(K ElementCategory) const
{
    if (ElementCategory == K::reAll)
        return tr("reAll");
    const auto i = std::size_t(ElementCategory);
    return i < std::size(kKindIdentifiers) ? tr(kKindIdentifiers[i]) : QString();
}

QString ElementClassifyingClass::Category_Name(MElementKategorie ElementCategory) const
{
    switch (ElementCategory) {
    case MElementKategorie::KatKonstruktion:
        return tr("Konstruktion");
    case MElementKategorie::KatFlaechen:
        return tr("Flächen");
    case MElementKategorie::KatFassade:
        return tr("Fassade");
    case MElementKategorie::Kat3DBauteile:
        return tr("3D-Bauteile");
    case MElementKategorie::KatSolar:
        return tr("Solar");
    case MElementKategorie::KatProgrammSteuerung:
        return tr("Programmsteuerung");
    case MElementKategorie::KatUndefiniert:
        return tr("undefiniert");
    default:
        return QString();
    }
}

MElementKategorie ElementClassifyingClass::classifyElementCategory(const twAttributObjekt *) const
{
    return MElementKategorie::KatUndefiniert;
}

QImage ElementClassifyingClass::getBitmap(const QImage &glyph)
{
    return glyph.copy(0, 0, glyph.width() / 4, glyph.height());
}

void ElementClassifyingClass::InitElementTypePreview(
    QImage &canvas, int w, int h, const QImage *glyph, const QColor &cl)
{
    {
        QPainter painter(&canvas);
        painter.fillRect(0, 0, w, h, cl);
        if (glyph)
            painter.drawImage(QPoint(0, 0), *glyph, QRect(0, 0, w, h));
    }
    if (glyph)
        replaceColour(canvas, kFuchsia, cl.rgba(), w, h);
}

QImage ElementClassifyingClass::InitElementTypePreview(
    const QSize &size, const QImage *glyph, const QColor &cl)
{
    if (!glyph) {
        QImage filled(size, QImage::Format_ARGB32);
        filled.fill(cl);
        return filled;
    }
    QImage frame = getBitmap(*glyph).convertToFormat(QImage::Format_ARGB32);
    if (frame.isNull())
        return frame;
    replaceColour(frame, frame.pixel(0, 0), kFuchsia, frame.width(), frame.height());
    return frame;
}

ElementClassifyingClass *getElementClassifying()
{
    return MEngineSingleton<ElementClassifyingClass>::get();
}

ElementClassifyingClass *CreateElementClassifying()
{
    return MEngineSingleton<ElementClassifyingClass>::create();
}

void FreeElementClassifying()
{
    MEngineSingleton<ElementClassifyingClass>::free();
}
