#include "engine/elements/ConstructionLineObject.h"

#include "common/enginehelpers/DrawingCodes.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/elements/Parser.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/model/MathObject.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QCoreApplication>

#include <cmath>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MRaumElemente;
using CommonStructs::MWerteStatus;

namespace {

QString trText(const char *text)
{
    return QCoreApplication::translate("twConstructionLineObject", text);
}

MKartierungEintrag managerMapping(int nr)
{
    const twProjectManagementClass *project = getProjectManagement();
    if (project && project->Kartierungsverwaltung())
        return project->Kartierungsverwaltung()->GetKartierung(nr);
    return {};
}

} // namespace

twConstructionLineObject::twConstructionLineObject(vxZeichenObjekt_InteractionClass *DrawObj)
    : twElementaryForm(DrawObj)
{
    LDescription = QStringLiteral("line");
    ElemType = MElementTypes::etLine;
}

void twConstructionLineObject::Assign(const temporaryInformationClass *Src)
{
    twElementaryForm::Assign(Src);
    if (const auto *src = dynamic_cast<const twConstructionLineObject *>(Src)) {
        LUseNonSettingsParams = src->LUseNonSettingsParams;
        LParams = src->LParams;
        LLinientypIndex = src->LLinientypIndex;
        LStrichstaerkeIndex = src->LStrichstaerkeIndex;
    }
}

std::unique_ptr<twBase> twConstructionLineObject::Duplicate() const
{
    auto copy = std::make_unique<twConstructionLineObject>(DrawObject());
    copy->Assign(this);
    return copy;
}

void twConstructionLineObject::DrawNowSo(const CommonStructs::MParams &Para)
{
    LUseNonSettingsParams = true;
    LParams = Para;
    SetAppearanceChanged(true);
}

double twConstructionLineObject::GetLength()
{
    const IEVect_vx10Command cc = getConstructionCommand();
    if (cc == IEVect_vx10Command::vx10_Kalibrierung_X || cc == IEVect_vx10Command::vx10_Kalibrierung_Y
        || cc == IEVect_vx10Command::vx10_Kalibrierung_ScaleLine) {
        const twProjectManagementClass *project = getProjectManagement();
        if (project && project->ZoomObj()) {
            const MStretchParams sp = project->ZoomObj()->StretchParams();
            if (cc == IEVect_vx10Command::vx10_Kalibrierung_X)
                return sp.OBreite;
            if (cc == IEVect_vx10Command::vx10_Kalibrierung_Y)
                return sp.OHoehe;
            return sp.OLaenge;
        }
        return 0;
    }
    if (PointCount() < 2)
        return 0;
    return twMathObject::GetDistance(pointAt(0), pointAt(1));
}

void twConstructionLineObject::NewLength(double w)
{
    if (PointCount() < 2)
        return;
    const double length = GetLength();
    if (length == 0 || !std::isfinite(length))
        return;
    const MPunkt p0 = pointAt(0);
    MPunkt p1 = pointAt(1);
    p1.x = p0.x + (p1.x - p0.x) * w / length;
    p1.y = p0.y + (p1.y - p0.y) * w / length;
    p1.z = 0;
    LPoints[1].Punkt = p1;
}

void twConstructionLineObject::TryToSolve()
{
    const CommonStructs::MWertekette chain = getChain(0);
    if (chain.Status != MWerteStatus::mwsGemessen && chain.Status != MWerteStatus::mwsBerechnet)
        return;
    if (PointCount() < 2)
        return;
    const double c = twMathObject::GetDistance(pointAt(0), pointAt(1));
    if (c == 0)
        return;
    // An unreadable text would scale the line to nothing: it stays.
    QString text = chain.Kette.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = text.toDouble(&ok);
    if (!ok)
        return;
    twMathObject::Scale(LPoints[1].Punkt, pointAt(0), d / c);
    SetAppearanceChanged(true);
    UpdateDrawObject(false);
    SetAppearanceChanged(false);
}

QString twConstructionLineObject::getLyricName() const
{
    switch (getConstructionCommand()) {
    case IEVect_vx10Command::vx10_Kalibrierung_X:
        return trText("Kalib. waagerecht");
    case IEVect_vx10Command::vx10_Kalibrierung_Y:
        return trText("Kalib. senkrecht");
    case IEVect_vx10Command::vx10_Kalibrierung_ScaleLine:
        return trText("Plankalibrierung");
    case IEVect_vx10Command::vx10_Kalibrierung_Helpline:
        return trText("Kalibrierung");
    default:
        return {};
    }
}

QString twConstructionLineObject::getName() const
{
    return LName.isEmpty() ? getLyricName() : LName;
}

QString twConstructionLineObject::getStatusInfoString(const MPunkt &)
{
    return Name4StatusInfo(getLyricName()) + QStringLiteral(" : ")
        + twUnitTrafo::System2CurrStr(GetLength(), KZahlenTyp::ztLaenge, true) + QLatin1Char(' ')
        + twUnitTrafo::CurrUnitStr();
}

MKartierungEintrag twConstructionLineObject::getKartierung2() const
{
    MKartierungEintrag k = twElementaryForm::getKartierung2();
    const MKartierungEintrag line = managerMapping(61);
    k.CommonData.RandLinienStil
        = LLinientypIndex >= 0 ? TPenStyle(LLinientypIndex) : line.CommonData.RandLinienStil;
    k.CommonData.RandStaerke = LStrichstaerkeIndex >= 0 ? LStrichstaerkeIndex : line.CommonData.RandStaerke;
    return k;
}

QString twConstructionLineObject::Laenge2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(
        excel, GetLength(), KZahlenTyp::ztAuswertungLaenge, trText("Länge"), uebergeben, true);
}

void twConstructionLineObject::Utilize(CommonStructs::MAusgabeobjekt &result)
{
    twElementaryForm::Utilize(result);
    result.Typ = MRaumElemente::reLinie;
    switch (getConstructionCommand()) {
    case IEVect_vx10Command::vx10_Kalibrierung_X:
        result.name = trText("Kalibrierung (x)");
        break;
    case IEVect_vx10Command::vx10_Kalibrierung_Y:
        result.name = trText("Kalibrierung (y)");
        break;
    default:
        result.name = getName();
    }
    result.GUID = GUID();
    result.refGUID = GetreferencedElemGUID();
    result.Kartierung = getKartierungNr();
    result.ElementCategory = ElementCategory();
    result.FormTyp = CommonStructs::twRElementFormen::ShapeRechteck;
    result.LaengeUmfang = true;
    result.Flaeche = 0;
    result.Umfang = result.Laenge = result.Breite = GetLength();
    result.Wichtung = CommonStructs::MWichtung::wicht0;
    result.TextureIDREF = -1;
    result.Position = MPunktNull;
}

void twConstructionLineObject::Utilize(QList<CommonStructs::MAusgabeobjekt> &List)
{
    CommonStructs::MAusgabeobjekt record;
    Utilize(record);
    List.append(record);
}

QString twConstructionLineObject::coordinates(double x, double y) const
{
    return twUnitTrafo::System2CurrStr(x, KZahlenTyp::ztLaenge, true) + QLatin1Char(';')
        + twUnitTrafo::System2CurrStr(y, KZahlenTyp::ztLaenge, true) + QLatin1Char(' ')
        + twUnitTrafo::CurrUnitStr();
}

QString twConstructionLineObject::ElementInfo(
    MRaumElemente &ret, double offsetx, double offsety, double z1, double z2)
{
    const QString unit = QLatin1Char(' ') + twUnitTrafo::CurrUnitStr();
    auto length = [](double v) { return twUnitTrafo::System2CurrStr(v, KZahlenTyp::ztLaenge, true); };
    const MPunkt p0 = PointCount() > 0 ? pointAt(0) : MPunktNull;
    const MPunkt p1 = PointCount() > 1 ? pointAt(1) : p0;
    double angle = twMathObject::TwoPointAngle(p0, p1) * 180.0 / M_PI;
    if (angle > 180)
        angle -= 180;
    QString text = trText("Typ") + QStringLiteral(": ") + trText("Linie") + QLatin1Char('\n');
    text += trText("Länge") + QStringLiteral(": ") + length(GetLength()) + unit + QLatin1Char('\n');
    text += trText("Delta x") + QStringLiteral(": ") + length(std::abs(p0.x - p1.x)) + unit
        + QLatin1Char('\n');
    text += trText("Delta y") + QStringLiteral(": ") + length(std::abs(p0.y - p1.y)) + unit
        + QLatin1Char('\n');
    text += trText("Winkel") + QStringLiteral(": ") + QString::number(angle, 'f', 2) + QStringLiteral("°\n");
    text += trText("Mittelpunkt") + QStringLiteral(": ")
        + coordinates(p0.x + (p1.x - p0.x) / 2 - offsetx, p0.y + (p1.y - p0.y) / 2 - offsety)
        + QLatin1Char('\n');
    text += QStringLiteral("x1;y1: ") + coordinates(p0.x - offsetx, p0.y - offsety) + QLatin1Char('\n');
    text += QStringLiteral("x2;y2: ") + coordinates(p1.x - offsetx, p1.y - offsety);
    text += twElementaryForm::ElementInfo(ret, offsetx, offsety, z1, z2);
    ret = getRaumelementeTyp();
    return text;
}

void twConstructionLineObject::UpdateLast(const PointArray &Punkte)
{
    ElemCount = 2;
    twElementaryForm::UpdateLast(Punkte);
    SetLineEdges(true);
    if (Punkte.empty() || Temporary) {
        ElemCount = 1;
        Elems.resize(1);
        return;
    }
    LPoints.front().Text = getName();
    SetTextEdge(ElemCount - 1, 0, std::min(1, PointCount() - 1));
}

void twConstructionLineObject::GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
    CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status)
{
    std::optional<MKartierungEintrag> mapping;
    elementaryDrawParams(Params, FlPara, Steuerung, Status, mapping);
    Params.Typ = MRaumElemente::reLinie;
    Params.checkBounds = true;
    if (Status == MLinienStatus::mlsDisabled)
        return;
    if (!mapping)
        mapping = getKartierung();
    if (Status == MLinienStatus::mlsAktiv) {
        Params.Stil = ToQtPenStyle(mapping->CommonData.RandLinienStil);
        return;
    }
    const bool inactive = Status == MLinienStatus::mlsInaktiv;
    if (inactive && !DrawParams().NutzeFarbpalette)
        Params = DrawParams();
    else if (const twSettings *settings = GetSettings())
        Params = settings->GetParams(MElementTypes::etLine, !inactive);
    Params.Typ = MRaumElemente::reLinie;
    Params.checkBounds = true;
    if (getKartierungNr() >= 0) {
        const MKartierungEintrag &k = *mapping;
        Params.Breite = k.CommonData.RandStaerke;
        Params.NutzeFarbpalette = true;
        Params.Stil = ToQtPenStyle(k.CommonData.RandLinienStil);
        if (inactive) {
            Params.Farbe = k.CommonData.Randfarbe;
            FlPara.Fuellfarbe = k.GDIDisplay.Fuellfarbe;
        } else {
            FlPara.Fuellfarbe = Params.Farbe;
        }
        FlPara.Stil = k.GDIDisplay.Fuellmuster;
        const MKartierungEintrag k2 = getKartierung2();
        FlPara.Fuellfarbe2 = k2.GDIDisplay.Fuellfarbe;
        FlPara.Stil2 = k2.GDIDisplay.Fuellmuster;
    }
    if (LUseNonSettingsParams) {
        Params.Farbe = LParams.Farbe;
        Params.Breite = LParams.Breite;
        Params.Stil = LParams.Stil;
    }
}

void twConstructionLineObject::loadLine(vxstXMLarchive::MXmlArchive &xml, bool &result)
{
    ElemCount = 1;
    if (ElementClassifyingClass *names = getElementClassifying())
        names->NameGenerator(LDescription == QStringLiteral("construction_line") ? MRaumElemente::reHLinie
                                                                                 : MRaumElemente::reLinie,
            CommonStructs::MElementKategorie::KatUndefiniert, getConstructionCommand());
    result = twElementaryForm::Load(xml);
    int value = -1;
    LLinientypIndex = xml.readInteger("linetype", value) ? value : -1;
    value = -1;
    LStrichstaerkeIndex = xml.readInteger("linewidth", value) ? value : -1;
    SetLineEdges(true);
}

bool twConstructionLineObject::Load(vxstXMLarchive::MXmlArchive &xml)
{
    bool result = false;
    try {
        loadLine(xml, result);
    } catch (const std::exception &) {
        // A line type or width that is no number: the mapping's.
        result = LoadResult;
    }
    return result;
}

void twConstructionLineObject::Save(vxstXMLarchive::MXmlArchive &xml)
{
    twElementaryForm::Save(xml);
    xml.saveInteger("linetype", LLinientypIndex, vxstXMLarchive::MWriteMode::Always);
    xml.saveInteger("linewidth", LStrichstaerkeIndex, vxstXMLarchive::MWriteMode::Always);
}
