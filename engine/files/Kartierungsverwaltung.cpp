#include "engine/files/Kartierungsverwaltung.h"

#include "engine/control/frontend/FrontEndClass.h"
#include "engine/view/ProjectManagement.h"

#include <algorithm>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MElementKategorie;
using CommonStructs::MRaumElemente;
using CommonStructs::vxAktion;

void vx09Kartierungsverwaltung::Init()
{
    ++m_initCount;
    setOrigMappings();
    Load_Mappings_xml();
}

MKartierungEintrag vx09Kartierungsverwaltung::GetKartierung(int index) const
{
    if (index < 0 || index >= kTableSize) {
        // A number that no element carries still answers a usable mapping.
        MKartierungEintrag special = emptySpecialMapping();
        special.CommonData.Nr = index;
        if (const twProjectManagementClass *project = getProjectManagement())
            project->GetKartierung(index, special);
        return special;
    }
    MKartierungEintrag k = Mapping[std::size_t(index)];
    if (index == 106 || index == 107) {
        k.GDIDisplay.Fuellmuster = Qt::NoBrush;
        k.TextureDisplay.TextureIDREF = -1;
    } else if (index == 114) {
        const MKartierungEintrag &wall = Mapping[105];
        k.GDIDisplay = wall.GDIDisplay;
        k.TransparentDisplay = wall.TransparentDisplay;
    }
    return k;
}

void vx09Kartierungsverwaltung::SetKartierung(int index, const MKartierungEintrag &value)
{
    if (index < 0 || index > AnzahlKartierungen())
        return;
    if (index >= kTableSize) {
        if (twProjectManagementClass *project = getProjectManagement())
            project->SetKartierung(index, value);
        return;
    }
    Mapping[std::size_t(index)] = value;
}

bool vx09Kartierungsverwaltung::Mappingdiffers(int n) const
{
    if (n < 0 || n >= kTableSize)
        return false;
    const MKartierungEintrag &a = OrigMapping[std::size_t(n)];
    const MKartierungEintrag &b = Mapping[std::size_t(n)];
    return a.CommonData.Nr != b.CommonData.Nr || a.CommonData.DisplayMode != b.CommonData.DisplayMode
        || a.CommonData.Randfarbe != b.CommonData.Randfarbe
        || a.GDIDisplay.Fuellfarbe != b.GDIDisplay.Fuellfarbe
        || a.GDIDisplay.Fuellmuster != b.GDIDisplay.Fuellmuster
        || a.CommonData.RandLinienStil != b.CommonData.RandLinienStil
        || a.CommonData.RandStaerke != b.CommonData.RandStaerke;
}

void vx09Kartierungsverwaltung::loadMappings_postAction()
{
    const MKartierungEintrag &wall = Mapping[105];
    MKartierungEintrag &shutter = Mapping[114];
    shutter.CommonData.DisplayMode = wall.CommonData.DisplayMode;
    shutter.GDIDisplay = wall.GDIDisplay;
    shutter.TransparentDisplay = wall.TransparentDisplay;
}

int vx09Kartierungsverwaltung::getUniqueMappingNr()
{
    int largest = kTableSize - 1;
    for (int n : LSpecialmappingNrs)
        largest = std::max(largest, n);
    LSpecialmappingNrs.push_back(largest + 1);
    return largest + 1;
}

bool vx09Kartierungsverwaltung::isSonderKartierungNr(int KartierungNr) const
{
    return std::find(LSpecialmappingNrs.begin(), LSpecialmappingNrs.end(), KartierungNr)
        != LSpecialmappingNrs.end();
}

void vx09Kartierungsverwaltung::deleteSonderKartNr(int KartierungNr)
{
    const auto last = std::find(LSpecialmappingNrs.rbegin(), LSpecialmappingNrs.rend(), KartierungNr);
    if (last != LSpecialmappingNrs.rend())
        LSpecialmappingNrs.erase(std::next(last).base());
}

MKartierungEintrag vx09Kartierungsverwaltung::emptySpecialMapping()
{
    MKartierungEintrag k;
    k.CommonData.Nr = -1;
    k.CommonData.iswriteable = true;
    k.CommonData.RandAn = true;
    k.CommonData.Randfarbe = 0;
    k.CommonData.RandLinienStil = TPenStyle::psSolid;
    k.GDIDisplay.FuellungAn = true;
    k.GDIDisplay.Fuellmuster = Qt::SolidPattern;
    k.GDIDisplay.Fuellfarbe = 0xFFFFFF;
    k.TransparentDisplay.Brightness = 128;
    k.TransparentDisplay.Alpha = 255;
    return k;
}

bool vx09Kartierungsverwaltung::isFarbKart(const MKartierungEintrag &k)
{
    return k.CommonData.DisplayMode == MKartierungEintragDisplayMode::transparentView;
}

bool vx09Kartierungsverwaltung::isTextureKart(const MKartierungEintrag &k)
{
    return k.CommonData.DisplayMode == MKartierungEintragDisplayMode::TextureView;
}

bool vx09Kartierungsverwaltung::isAnsichtKart(const MKartierungEintrag &k)
{
    return k.CommonData.DisplayMode == MKartierungEintragDisplayMode::GDIView;
}

// ---- current mapping of a new element -------------------------------------------

int vx09Kartierungsverwaltung::GetCurrentMapping(MRaumElemente Typ, MElementKategorie cat) const
{
    const twFrontEndClass *frontEnd = getFrontEnd();
    int nr = -1;
    switch (cat) {
    case MElementKategorie::KatProgrammSteuerung:
        nr = Typ == MRaumElemente::reCalibration ? 2 : -1;
        break;
    case MElementKategorie::KatFlaechen:
    case MElementKategorie::KatFlaechensucher:
        nr = frontEnd ? frontEnd->getAreaMappingNr() : -1;
        break;
    case MElementKategorie::KatKonstruktion:
        nr = frontEnd ? frontEnd->getLineMappingNr() : -1;
        break;
    default:
        break;
    }
    if (nr != -1)
        return nr;
    const twProjectManagementClass *project = getProjectManagement();
    if (project
        && project->ProjectVars.ProjectControlVars.LCurrentAction == vxAktion::actConstructRolladenkaesten)
        return 114;
    if (frontEnd && frontEnd->GetActiveSender())
        return getCardNumberBySB(frontEnd->GetActiveSender());
    return -1;
}

int vx09Kartierungsverwaltung::getFassadenBauteileCommandCard(IEVect_vx10Command command) const
{
    using C = IEVect_vx10Command;
    const twFrontEndClass *frontEnd = getFrontEnd();
    switch (command) {
    case C::vx10_HFWandBogenrechteck:
    case C::vx10_HFWandPolygon:
    case C::vx10_HFWandRechteck2P:
    case C::vx10_HFWandRechteck3P:
        return 105;
    case C::vx10_HFFensterPolygon:
    case C::vx10_HFFensterKreis:
    case C::vx10_HFFensterBogenRechteck:
    case C::vx10_HFFensterRechteck:
    case C::vx10_HFFensterhalbKreis:
        return 106;
    case C::vx10_HFTuerRechteck:
    case C::vx10_HFTuerBogenrechteck:
    case C::vx10_HFTuerPolygon:
        return 107;
    case C::vx10_HFDachPolygone:
    case C::vx10_HFDachRechteck:
        return frontEnd ? frontEnd->getSolarDachNr() : -1;
    case C::vx10_HFRolladenkasten:
        return 114;
    case C::vx10_HFFensterfasche:
        return 115;
    default:
        return -1;
    }
}

int vx09Kartierungsverwaltung::getAssistentCommandCard(IEVect_vx10Command command)
{
    return command == IEVect_vx10Command::vx10_KonstruktionslinieObjektivkorrektur ? 65 : -1;
}

int vx09Kartierungsverwaltung::getObjectiveCorrectorCommandCard(IEVect_vx10Command command)
{
    return command == IEVect_vx10Command::vx10_KonstruktionslinieObjektivkorrektur ? 67 : -1;
}

int vx09Kartierungsverwaltung::getCardNumberBySB(const QObject *Sender) const
{
    using C = IEVect_vx10Command;
    const twFrontEndClass *frontEnd = getFrontEnd();
    if (!frontEnd || !Sender)
        return -1;
    const C command = frontEnd->getCommand(Sender);
    if (frontEnd->isFassadenCommand(Sender)) {
        // The button lookup knows no window reveal.
        return command == C::vx10_HFFensterfasche ? -1 : getFassadenBauteileCommandCard(command);
    }
    if (frontEnd->isSolarCommand(Sender)) {
        switch (command) {
        case C::vx10_SoDachPolygon:
        case C::vx10_SoDachRechteck:
            return frontEnd->getSolarDachNr();
        case C::vx10_SoModuleFree:
        case C::vx10_SoModuleGroup:
        case C::vx10_SoModuleSingle:
        case C::vx10_SoModuleOcclusion:
            return frontEnd->getSolarModulNr();
        default:
            return -1;
        }
    }
    if (frontEnd->isAssistentCommand(Sender))
        return getAssistentCommandCard(command);
    if (frontEnd->isObjectiveCorrectorCommand(Sender))
        return getObjectiveCorrectorCommandCard(command);
    return -1;
}

// ---- changes from the user interface ----------------------------------------------

void vx09Kartierungsverwaltung::MappingsAlphaChanged(int position)
{
    for (int i = 0; i < kTableSize; ++i) {
        MKartierungEintrag k = GetKartierung(i);
        k.TransparentDisplay.Alpha = isFarbKart(k) ? position : 255;
        SetKartierung(i, k);
    }
}

bool vx09Kartierungsverwaltung::KartierungEditSettings(int)
{
    return false;
}

// ---- names ----------------------------------------------------------------------

QString vx09Kartierungsverwaltung::GetStdNameOfKartierung(int nr)
{
    if (nr >= 30 && nr <= 38)
        return tr("Darstellung") + u' ' + QString::number(nr - 29);
    if (nr >= 41 && nr <= 48)
        return tr("Konstruktionsgruppe") + u' ' + QString::number(nr - 39);
    switch (nr) {
    case -1:
    case 19:
        return tr("Standard");
    case 0:
        return tr("Kalibrierung (Hilfslinien)");
    case 1:
        return tr("Kalibrierung");
    case 2:
    case 8:
    case 17:
        return tr("Messebene über Raster");
    case 3:
        return tr("Objektivkorrektur");
    case 4:
        return tr("Anfasspunkte");
    case 5:
        return tr("Anfasspunkte aktiv");
    case 6:
        return tr("Modifikationspunkte");
    case 7:
        return tr("Modifikationspunkte aktiv");
    case 9:
    case 53:
        return tr("Selektion");
    case 11:
    case 12:
    case 65:
        return tr("Konstruktionslinie");
    case 13:
    case 64:
        return tr("Punkt");
    case 14:
    case 61:
        return tr("Linie");
    case 15:
    case 62:
        return tr("Maßlinie");
    case 16:
    case 63:
        return tr("Text");
    case 18:
        return tr("Präzisionscursor");
    case 20:
        return tr("Suchbereich Flächensucher");
    case 40:
        return tr("Sonnenkollektor");
    case 49:
        return tr("Modifikationspunkt");
    case 66:
        return tr("Schnittpunkt");
    case 81:
        return tr("Wand (Abbruch)");
    case 82:
        return tr("Wand (Bestand)");
    case 83:
        return tr("Wand (Neubau)");
    case 84:
        return tr("Bodenplatte (Abbruch)");
    case 85:
        return tr("Fenster (Abbruch)");
    case 86:
        return tr("Tür (Abbruch)");
    case 87:
        return tr("Durchgang (Abbruch)");
    case 88:
        return tr("Bodenplatte (Bestand)");
    case 89:
        return tr("Fenster (Bestand)");
    case 90:
        return tr("Tür (Bestand)");
    case 91:
        return tr("Durchgang (Bestand)");
    case 92:
        return tr("Bodenplatte (Neubau)");
    case 93:
        return tr("Fenster (Neubau)");
    case 94:
        return tr("Tür (Neubau)");
    case 95:
        return tr("Durchgang (Neubau)");
    case 105:
        return tr("Wand / Hüllfläche");
    case 106:
        return tr("Wand / Fenster");
    case 107:
        return tr("Wand / Tür");
    case 108:
    case 109:
    case 110:
        return tr("Dach / Solar");
    case 111:
    case 112:
    case 113:
        return tr("Solarmodul");
    case 114:
        return tr("Rolladenkasten");
    default:
        return tr("individuelle Darstellung");
    }
}

QString vx09Kartierungsverwaltung::GetObjectNameOfKartierung(const QString &Value)
{
    const QString standard[] = {tr("Konstruktionslinie"), tr("Punkt"), tr("Linie"), tr("Maßlinie"),
        tr("Rechteck"), tr("Bogenrechteck"), tr("Kreis"), tr("Bogen"), tr("Polygon"), tr("Spline"),
        tr("Text"), tr("Wand"), tr("Bogenwand"), tr("Fenster"), tr("Tür"), tr("Durchggang"), tr("Durchgang"),
        tr("Kalibrierung"), tr("Kalibrierung (Hilfslinien)"), tr("Messebene über Raster"),
        tr("Objektivkorrektur"), tr("Messebene"), tr("Anfasspunkte"), tr("Anfasspunkte aktiv"),
        tr("Modifikationspunkte"), tr("Modifikationspunkte aktiv"), tr("Wand (Hüllfläche)"),
        tr("Fenster (Hüllfläche)"), tr("Tür (Hüllfläche)")};
    return std::find(std::begin(standard), std::end(standard), Value) != std::end(standard) ? QString()
                                                                                            : Value;
}

vx09Kartierungsverwaltung *getKartierungsverwaltung()
{
    const twProjectManagementClass *project = getProjectManagement();
    return project ? project->Kartierungsverwaltung() : nullptr;
}
