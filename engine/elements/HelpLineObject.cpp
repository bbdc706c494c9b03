#include "engine/elements/HelpLineObject.h"

#include "engine/files/Kartierungsverwaltung.h"
#include "engine/model/MathObject.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ProjectManagement.h"

#include <QCoreApplication>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::KZahlenTyp;
using CommonStructs::MPrioritaet;
using CommonStructs::MRaumElemente;

twHelpLineObject::twHelpLineObject(vxZeichenObjekt_InteractionClass *DrawObj)
    : twConstructionLineObject(DrawObj)
{
    Temporary = false;
    LDescription = QStringLiteral("construction_line");
    ElemType = MElementTypes::etSketch;
}

void twHelpLineObject::Assign(const temporaryInformationClass *Src)
{
    if (const auto *src = dynamic_cast<const twHelpLineObject *>(Src)) {
        Ready = src->Ready;
        checkBounds = src->checkBounds;
        temporaryColor = src->temporaryColor;
        tempLineStyle = src->tempLineStyle;
        tempLineSize = src->tempLineSize;
        dontCatch = src->dontCatch;
        m_doCalcMergedHelplines = src->m_doCalcMergedHelplines;
    }
    m_crossings.clear();
    twConstructionLineObject::Assign(Src);
}

std::unique_ptr<twBase> twHelpLineObject::Duplicate() const
{
    auto copy = std::make_unique<twHelpLineObject>(DrawObject());
    copy->Assign(this);
    return copy;
}

MKartierungEintrag twHelpLineObject::helpLineEntry(MKartierungEintrag k) const
{
    if (LinientypIndex() >= 0) {
        k.CommonData.RandLinienStil = TPenStyle(LinientypIndex());
    } else {
        const twProjectManagementClass *project = getProjectManagement();
        if (project && project->Kartierungsverwaltung())
            k.CommonData.RandLinienStil
                = project->Kartierungsverwaltung()->GetKartierung(65).CommonData.RandLinienStil;
    }
    k.CommonData.RandStaerke = k.CommonData.RandLinienStil == TPenStyle::psSolid ? 0 : 1;
    return k;
}

MKartierungEintrag twHelpLineObject::getKartierung() const
{
    return helpLineEntry(twConstructionLineObject::getKartierung());
}

MKartierungEintrag twHelpLineObject::getKartierung2() const
{
    return helpLineEntry(twConstructionLineObject::getKartierung2());
}

QString twHelpLineObject::getStatusInfoString(const MPunkt &)
{
    return Name4StatusInfo(QString());
}

QString twHelpLineObject::ElementInfo(
    MRaumElemente &ret, double offsetx, double offsety, double z1, double z2)
{
    const MPunkt p0 = PointCount() > 0 ? pointAt(0) : MPunktNull;
    const MPunkt p1 = PointCount() > 1 ? pointAt(1) : p0;
    QString text = QCoreApplication::translate("twHelpLineObject", "Typ") + QStringLiteral(": ")
        + QCoreApplication::translate("twHelpLineObject", "Konstruktionslinie") + QLatin1Char('\n');
    text += QStringLiteral("x1;y1: ") + coordinates(p0.x - offsetx, p0.y - offsety) + QLatin1Char('\n');
    text += QStringLiteral("x2;y2: ") + coordinates(p1.x - offsetx, p1.y - offsety);
    text += twConstructionLineObject::ElementInfo(ret, offsetx, offsety, z1, z2);
    ret = MRaumElemente::reHLinie;
    return text;
}

void twHelpLineObject::UpdateLast(const PointArray &Punkte)
{
    PointArray points = Punkte;
    if (points.size() == 3) {
        CommonStructs::MLinie line;
        line.p1 = points[0];
        line.p2 = points[1];
        MPunkt foot;
        twMathObject::GetOrthoPoint(line, points[2], foot);
        const MPunkt v = twMathObject::GetVector(foot, points[2]);
        const MPunkt a = points[0];
        const MPunkt b = points[1];
        points = {MPunktXYZ(a.x + v.x, a.y + v.y, a.z + v.z), MPunktXYZ(b.x + v.x, b.y + v.y, b.z + v.z)};
    }
    twConstructionLineObject::UpdateLast(points);
    Ready = true;
}

void twHelpLineObject::GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
    CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status)
{
    twConstructionLineObject::GetDrawParams(Params, FlPara, Steuerung, Status);
    Params.Typ = MRaumElemente::reHLinie;
    Params.Breite = 0;
    Params.checkBounds = checkBounds;
    Steuerung.Fang = dontCatch ? CommonStructs::MFangTypen {}
                               : CommonStructs::MFangTypen {CommonStructs::MFangTyp::catEnd};
    if (Steuerung.Prioritaet != MPrioritaet::prioAktiv && Steuerung.Prioritaet != MPrioritaet::prioDisabled)
        Steuerung.Prioritaet = getConstructionCommand() == IEVect_vx10Command::vx10_Kalibrierung_Helpline
            ? MPrioritaet::prioRaster
            : MPrioritaet::prioStandard_Helpline;
    if (Temporary) {
        Params.Kartierungsnummer = 40;
        Steuerung.Prioritaet = MPrioritaet::prioAktiv;
        Params.Farbe = temporaryColor;
        Params.Stil = tempLineStyle;
        Params.Breite = std::uint8_t(tempLineSize);
    }
}

void twHelpLineObject::Utilize(QList<CommonStructs::MAusgabeobjekt> &List)
{
    CommonStructs::MAusgabeobjekt record;
    twConstructionLineObject::Utilize(record);
    record.Typ = MRaumElemente::reHLinie;
    record.LaengeUmfang = false;
    record.Umfang = record.Laenge = record.Breite = 0;
    List.append(record);
}

bool twHelpLineObject::Load(vxstXMLarchive::MXmlArchive &xml)
{
    const bool result = twConstructionLineObject::Load(xml);
    Ready = true;
    m_doCalcMergedHelplines = true;
    return result;
}
