#include "engine/elements/PointObject.h"

#include "common/enginehelpers/PointTexts.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/VectorRecords.h"

#include <QCoreApplication>

using CommonStructs::KZahlenTyp;
using CommonStructs::MPrioritaet;
using CommonStructs::MRaumElemente;
using CommonStructs::MStatus;

namespace {

QString trText(const char *text)
{
    return QCoreApplication::translate("twPointObject", text);
}

QString length(double v)
{
    return twUnitTrafo::System2CurrStr(v, KZahlenTyp::ztLaenge, true);
}

} // namespace

twPointObject::twPointObject(vxZeichenObjekt_InteractionClass *DrawObj) : twRoomelement(DrawObj)
{
    LDescription = QStringLiteral("point");
    CommonStructs::MParams own = DrawParams();
    own.NutzeFarbpalette = true;
    setDrawParams(own);
}

twPointObject::~twPointObject()
{
    deleteDrawObject();
}

void twPointObject::deleteDrawObject()
{
    if (PIndex != -1 && DrawObject())
        DrawObject()->Delete(PIndex);
    PIndex = -1;
}

void twPointObject::setHelpLineCrossing(const QString &parents)
{
    HelpLinePoint = true;
    m_intercept = true;
    ParentHelpLines = parents;
}

void twPointObject::Assign(const temporaryInformationClass *Src)
{
    twRoomelement::Assign(Src);
    deleteDrawObject();
    if (const auto *src = dynamic_cast<const twPointObject *>(Src)) {
        HelpLinePoint = src->HelpLinePoint;
        m_intercept = src->m_intercept;
        ParentHelpLines = src->ParentHelpLines;
        visible = src->visible;
        if (src != this) {
            LPoints = src->LPoints;
            setDrawParams(src->DrawParams());
        }
    }
}

std::unique_ptr<twBase> twPointObject::Duplicate() const
{
    auto copy = std::make_unique<twPointObject>(DrawObject());
    copy->Assign(this);
    return copy;
}

void twPointObject::UpdateLast(const PointArray &Punkte)
{
    twRoomelement::UpdateLast(Punkte);
    if (!Punkte.empty()) {
        LPoints.resize(1);
        LPoints.front().Punkt = Punkte.front();
        LoadedPointCount = 1;
    }
    UpdateDrawObject(false);
}

void twPointObject::redraw()
{
    SetAppearanceChanged(true);
    UpdateDrawObject(false);
    SetAppearanceChanged(false);
}

void twPointObject::Move(const MPunkt &Vector, bool All, const MPunkt &p, int key)
{
    twRoomelement::Move(Vector, All, p, key);
    redraw();
}

void twPointObject::Rotate(const MPunkt &Base, double Angle, bool All)
{
    twRoomelement::Rotate(Base, Angle, All);
    redraw();
}

void twPointObject::Scale(const MPunkt &Base, double Factor, bool All)
{
    twRoomelement::Scale(Base, Factor, All);
    redraw();
}

void twPointObject::UpdateDrawObject(bool forceUpdate)
{
    if (LPoints.empty())
        return;
    twRoomelement::UpdateDrawObject(forceUpdate);
    CommonStructs::MZeichenpunkt point;
    point.P = LPoints.front().Punkt;
    const MStatus state = State().Status;
    MLinienStatus status = state == MStatus::MSTdisabled ? MLinienStatus::mlsDisabled
        : state == MStatus::MSTactive                    ? MLinienStatus::mlsAktiv
                                                         : MLinienStatus::mlsInaktiv;
    GetDrawParams(point.Params, point.FlParams, point.Steuerung, status);
    point.Params.Breite = 0;
    point.Steuerung.Owner = this;
    point.useradius = false;

    const twProjectManagementClass *project = getProjectManagement();
    const twvxDynamicSettingsClass *dynamic = project ? project->DynamicSettings() : nullptr;
    const bool shown = (!dynamic || dynamic->isVisibleCommand(VisibilityCommandOf(getConstructionCommand())))
        && state != MStatus::MSTinvisible;
    if (!DrawObject())
        return;
    if (!shown)
        deleteDrawObject();
    else if (PIndex == -1)
        PIndex = DrawObject()->Add(this, point);
    else
        DrawObject()->Change(this, PIndex, point, AppearanceChanged());
}

void twPointObject::GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
    CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status)
{
    twRoomelement::GetDrawParams(Params, FlPara, Steuerung, Status);
    if (!DrawParams().NutzeFarbpalette)
        Params.Farbe = DrawParams().Farbe;
    Steuerung.Prioritaet = MPrioritaet::prioStandard_Text;
    if (Status == MLinienStatus::mlsDisabled)
        return;
    if (!visible) {
        Params.Stil = Qt::NoPen;
        FlPara.Stil = Qt::NoBrush;
    } else if (HelpLinePoint) {
        const twProjectManagementClass *project = getProjectManagement();
        if (project && project->Kartierungsverwaltung())
            Params.Farbe = project->Kartierungsverwaltung()->GetKartierung(66).CommonData.Randfarbe;
        FlPara.Stil = Qt::NoBrush;
        Steuerung.Prioritaet = MPrioritaet::prioRaster;
    } else if (Status != MLinienStatus::mlsAktiv) {
        Params.checkBounds = true;
        FlPara.Stil = Qt::NoBrush;
        Steuerung.Prioritaet = MPrioritaet::prioStandard;
    } else {
        FlPara.Stil = Qt::SolidPattern;
        Steuerung.Prioritaet = MPrioritaet::prioAktiv;
    }
}

QString twPointObject::getStatusInfoString(const MPunkt &offset)
{
    const MPunkt p = position();
    const QString unit = twUnitTrafo::CurrUnitStr();
    return Name4StatusInfo(QString()) + QStringLiteral(" : (") + length(p.x - offset.x) + QLatin1Char(' ')
        + unit + QStringLiteral("; ") + length(p.y - offset.y) + QLatin1Char(' ') + unit + QLatin1Char(')');
}

QString twPointObject::ElementInfo(MRaumElemente &ret, double offsetx, double offsety, double z1, double z2)
{
    const MPunkt p = position();
    QString text = HelpLinePoint ? trText("Schnittpunkt von") + QLatin1Char(' ') + ParentHelpLines
                                 : trText("Typ") + QStringLiteral(": ") + trText("Punkt");
    text += QStringLiteral("\nx;y: ") + length(p.x - offsetx) + QLatin1Char(';') + length(p.y - offsety)
        + QLatin1Char(' ') + twUnitTrafo::CurrUnitStr();
    text += twRoomelement::ElementInfo(ret, offsetx, offsety, z1, z2);
    ret = MRaumElemente::rePunkt;
    return text;
}

QString twPointObject::Breite2Excel(Excel excel, bool uebergeben)
{
    const MPunkt p = position();
    return getExcelString(excel, p.x, p.y, KZahlenTyp::ztAuswertungLaenge, KZahlenTyp::ztAuswertungLaenge,
        trText("Pos.") + QStringLiteral(" (X;Y) "), uebergeben, true);
}

void twPointObject::Utilize(CommonStructs::MAusgabeobjekt &result)
{
    twRoomelement::Utilize(result);
    result.Typ = MRaumElemente::rePunkt;
    result.ElementCategory = ElementCategory();
    result.FormTyp = CommonStructs::twRElementFormen::ShapeRechteck;
    result.GUID = GUID();
    result.refGUID = GetreferencedElemGUID();
    result.Kartierung = getKartierungNr();
    result.name = getName();
    result.LaengeUmfang = false;
    result.Flaeche = result.Umfang = result.Laenge = result.Breite = 0;
    result.Wichtung = CommonStructs::MWichtung::wicht0;
    result.TextureIDREF = -1;
    result.Position = position();
}

void twPointObject::Utilize(QList<CommonStructs::MAusgabeobjekt> &List)
{
    if (HelpLinePoint)
        return;
    CommonStructs::MAusgabeobjekt record;
    Utilize(record);
    List.append(record);
}

bool twPointObject::Load(vxstXMLarchive::MXmlArchive &xml)
{
    if (ElementClassifyingClass *names = getElementClassifying())
        names->NameGenerator(MRaumElemente::rePunkt, CommonStructs::MElementKategorie::KatUndefiniert,
            getConstructionCommand());
    LoadedPointCount = 1;
    const bool result = twRoomelement::Load(xml);
    LPoints.resize(1);
    QString text;
    if (xml.ReadAttrib("p", text))
        LPoints.front() = StrToMXPunkt(text);
    else
        LPoints.front().Punkt = MPunktNull;
    CommonStructs::MParams own = DrawParams();
    if (xml.ReadAttrib("color", text)) {
        own.NutzeFarbpalette = false;
        own.Farbe = CommonStructs::TColor(text.trimmed().toInt());
    } else {
        own.NutzeFarbpalette = true;
    }
    setDrawParams(own);
    return result;
}

void twPointObject::Save(vxstXMLarchive::MXmlArchive &xml)
{
    if (HelpLinePoint)
        return;
    twRoomelement::Save(xml);
    if (!LPoints.empty())
        xml.saveString("p", MXPunktToStr(LPoints.front()));
    if (!DrawParams().NutzeFarbpalette)
        xml.saveInteger("color", int(DrawParams().Farbe), vxstXMLarchive::MWriteMode::Always);
}
