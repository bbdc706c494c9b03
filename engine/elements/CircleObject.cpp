#include "engine/elements/CircleObject.h"

#include "common/enginehelpers/DrawingCodes.h"
#include "common/enginehelpers/DrawingParams.h"
#include "common/enginehelpers/PointHelpers.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/calibration/StretchParams.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/elements/KindTexts.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/model/MathObject.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::KZahlenTyp;
using CommonStructs::MElementKategorie;
using CommonStructs::MElementTyp;
using CommonStructs::MRaumElemente;
using CommonStructs::MStatus;

namespace {

constexpr double kPi = 3.1415926535897932385;
constexpr CommonStructs::TColor kGreen = 0x008000;
constexpr CommonStructs::TColor kYellow = 0x00FFFF;

QString trText(const char *text)
{
    return QCoreApplication::translate("twCircleObject", text);
}

MPunkt stretchOffset()
{
    if (!isProjectManagementCreated())
        return MPunktNull;
    const twZoomObject *zoom = getProjectManagement()->ZoomObj();
    return zoom ? zoom->currentStretchParams().Offset : MPunktNull;
}

} // namespace

twCircleObject::twCircleObject(vxZeichenObjekt_InteractionClass *DrawObj) : twElementaryForm(DrawObj)
{
    LDescription = QStringLiteral("circle");
}

std::unique_ptr<twBase> twCircleObject::Duplicate() const
{
    auto copy = std::make_unique<twCircleObject>(DrawObject());
    copy->Assign(this);
    return copy;
}

// ---- geometry ------------------------------------------------------------------------

MPunkt twCircleObject::Mittelpunkt() const
{
    if (PointCount() < 2)
        return PointCount() == 1 ? pointAt(0) : MPunktNull;
    return twMathObject::GetMidPoint(pointAt(0), pointAt(1));
}

double twCircleObject::GetDiaMeter() const
{
    return PointCount() < 2 ? 0.0 : twMathObject::GetDistance(pointAt(0), pointAt(1));
}

MPunkt twCircleObject::rimPoint(int k, double step) const
{
    MPunkt p = PointCount() > 0 ? pointAt(0) : MPunktNull;
    const MPunkt M = Mittelpunkt();
    for (int i = 0; i < k; ++i)
        twMathObject::Rotate(p, M, step);
    return p;
}

void twCircleObject::NewLength(double w)
{
    const double d = GetDiaMeter();
    if (d == 0)
        return;
    const MPunkt &P0 = pointAt(0);
    MPunkt &P1 = LPoints[1].Punkt;
    P1 = MPunktXYZ(P0.x + (P1.x - P0.x) * w / d, P0.y + (P1.y - P0.y) * w / d, 0);
}

double twCircleObject::GetBaseArea()
{
    const double d = GetDiaMeter();
    return d * d * kPi / 4;
}

double twCircleObject::GetBaseCircumference()
{
    return GetDiaMeter() * kPi;
}

bool twCircleObject::isInside(const MPunkt &p)
{
    return PointCount() >= 2 && twMathObject::GetDistance(Mittelpunkt(), p) <= GetDiaMeter() / 2;
}

void twCircleObject::GetConstraints(MPunkt &MinPoint, MPunkt &MaxPoint)
{
    const MPunkt M = Mittelpunkt();
    const double r = GetDiaMeter() / 2;
    MinPoint = MPunktXY(M.x - r, M.y - r);
    MaxPoint = MPunktXY(M.x + r, M.y + r);
}

void twCircleObject::getSurrounding(MPunkt &minp, MPunkt &maxp)
{
    GetConstraints(minp, maxp);
}

void twCircleObject::Constraints(MPunkt &minp, MPunkt &maxp)
{
    GetConstraints(minp, maxp);
}

twCircleObject::PointArray twCircleObject::getPoints()
{
    PointArray ring;
    if (PointCount() < 2)
        return ring;
    ring.reserve(RingPointCount);
    const MPunkt M = Mittelpunkt();
    MPunkt p = pointAt(0);
    ring.push_back(p);
    for (int k = 1; k <= RingPointCount - 2; ++k) {
        twMathObject::Rotate(p, M, 2 * kPi / RingPointCount);
        ring.push_back(p);
    }
    ring.push_back(pointAt(0));
    return ring;
}

bool twCircleObject::laysinside(const MPunkt &ersterpunkt, const MPunkt &zweiterpunkt, bool complete)
{
    if (PointCount() < 2)
        return false;
    const double xmin = std::min(ersterpunkt.x, zweiterpunkt.x);
    const double xmax = std::max(ersterpunkt.x, zweiterpunkt.x);
    const double ymin = std::min(ersterpunkt.y, zweiterpunkt.y);
    const double ymax = std::max(ersterpunkt.y, zweiterpunkt.y);
    const MPunkt offset = stretchOffset();
    constexpr int samples = 360;
    PointArray rim(samples);
    const MPunkt M = Mittelpunkt();
    MPunkt p = pointAt(0);
    for (int k = 0; k < samples; ++k) {
        if (k == samples - 1)
            p = pointAt(0);
        else if (k > 0)
            twMathObject::Rotate(p, M, kPi / 180);
        rim[std::size_t(k)] = MPunktXY(p.x - offset.x, p.y - offset.y);
    }
    auto within = [&](const MPunkt &q) { return q.x >= xmin && q.x <= xmax && q.y >= ymin && q.y <= ymax; };
    if (complete)
        return std::all_of(rim.begin(), rim.end(), within);
    if (std::any_of(rim.begin(), rim.end(), within))
        return true;
    const MPunkt corners[4]
        = {MPunktXY(xmin, ymin), MPunktXY(xmax, ymin), MPunktXY(xmax, ymax), MPunktXY(xmin, ymax)};
    MPunkt crossing;
    for (int k = 0; k < samples; ++k) {
        const MPunkt &a = rim[std::size_t(k)];
        const MPunkt &b = rim[std::size_t((k + 1) % samples)];
        for (int s = 0; s < 4; ++s)
            if (twMathObject::StreckenSchnittpunkt(a, b, corners[s], corners[(s + 1) % 4], crossing))
                return true;
    }
    return false;
}

// ---- construction and stored form ------------------------------------------------

void twCircleObject::setHalfCircleArcs()
{
    SetArcEdge2(0, 0, 1);
    SetArcEdge2(1, 1, 0);
}

void twCircleObject::UpdateLast(const PointArray &Punkte)
{
    if (Punkte.size() < 2)
        return;
    // A construction starts the edge list anew: two arcs and the name text.
    SetElementInformation(MXElementArray(3));
    const MPunkt &C = Punkte[0];
    const MPunkt &Q = Punkte[1];
    twElementaryForm::UpdateLast({MPunktXYZ(2 * C.x - Q.x, 2 * C.y - Q.y, 0), Q});
    setHalfCircleArcs();
    if (!LPoints.empty() && !Temporary) {
        LPoints.front().Text = QLatin1Char(' ') + getName();
        SetTextEdge(ElemCount - 1, 0, 1);
    }
}

bool twCircleObject::Load(vxstXMLarchive::MXmlArchive &xml)
{
    if (ElementClassifyingClass *names = getElementClassifying())
        names->NameGenerator(
            MRaumElemente::reKreis, MElementKategorie::KatUndefiniert, getConstructionCommand());
    ElemCount += 2;
    const bool result = twElementaryForm::Load(xml);
    // The load appends the name label after the two arcs.
    if (PointCount() >= 2 && int(Elems.size()) >= 2)
        setHalfCircleArcs();
    return result;
}

// ---- handles -------------------------------------------------------------------------------

CommonStructs::MZeichenpunkt twCircleObject::GetCirclePoint(int index, bool Active)
{
    CommonStructs::MZeichenpunkt zp;
    InitParams(zp.Params, zp.Steuerung);
    zp.P = rimPoint(index, kPi / 36);
    if (const twSettings *settings = GetSettings())
        zp.Params = settings->GetParams(MElementTypes::etCornerPoint, true);
    zp.useradius = false;
    zp.Params.Breite = 0;
    zp.FlParams.Stil = Qt::SolidPattern;
    zp.Steuerung.Prioritaet = CommonStructs::MPrioritaet::prioStandard;
    if (Active) {
        const MKartierungEintrag k = kindtexts::mappingEntry(17);
        zp.Params.Farbe = kGreen;
        zp.Params.Breite = std::uint8_t(k.CommonData.RandStaerke);
        zp.FlParams.Fuellfarbe = kGreen;
        zp.FlParams.Stil = k.GDIDisplay.Fuellmuster;
        zp.Params.Kartierungsnummer = zp.FlParams.Kartierungsnummer = 17;
    } else {
        const MKartierungEintrag k = kindtexts::mappingEntry(9);
        zp.Params.Farbe = zp.Params.Fuellfarbe = kYellow;
        zp.Params.Breite = std::uint8_t(k.CommonData.RandStaerke);
        zp.FlParams.Fuellfarbe = kYellow;
        // The two diameter ends are filled, the other handles hollow.
        zp.FlParams.Stil = index == 0 || index == HandleCount / 2 ? Qt::SolidPattern : Qt::NoBrush;
        zp.Params.Kartierungsnummer = zp.FlParams.Kartierungsnummer = 9;
    }
    zp.Steuerung.Fang = {CommonStructs::MFangTyp::catEnd};
    zp.Params.Stil = ToQtPenStyle(TPenStyle::psInsideFrame);
    zp.Params.checkBounds = false;
    return zp;
}

void twCircleObject::DrawCornerCircle(int i)
{
    if (!mayDrawHandle(i) || PointCount() < 2)
        return;
    // Only the handles on the two diameter ends can be picked.
    bool active = false;
    if (State().ElementTyp != MElementTyp::elemAll) {
        if (i == 0)
            active = LPoints[0].State == MStatus::MSTactive;
        else if (i == HandleCount / 2)
            active = LPoints[1].State == MStatus::MSTactive;
    }
    drawHandle(i, GetCirclePoint(i, active));
}

void twCircleObject::UpdateDrawObject(bool forceUpdate)
{
    twElementaryForm::UpdateDrawObject(forceUpdate);
    refreshHandles(HandleCount);
}

void twCircleObject::setBitmapE(std::unique_ptr<TIEBitmap> aBitmap, TPixelFormat PixelFormat,
    CommonStructs::TColor TransparentColor, bool Transparent, int Alpha, bool doUpdateDrawObject,
    bool isRestoreAction)
{
    twElementaryForm::setBitmapE(std::move(aBitmap), PixelFormat, TransparentColor, Transparent, Alpha,
        doUpdateDrawObject, isRestoreAction);
    redrawAreaEntries();
}

// ---- draw parameters, texts and evaluation ---------------------------------------------

void twCircleObject::GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
    CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status)
{
    twElementaryForm::GetDrawParams(Params, FlPara, Steuerung, Status);
    Params.Typ = MRaumElemente::reKreis;
    Params.checkBounds = true;
    if (Status == MLinienStatus::mlsAktiv || ElementCategory() != MElementKategorie::KatFassade)
        return;
    const IEVect_vx10Command cc = getConstructionCommand();
    const int c = int(cc);
    if ((c >= int(IEVect_vx10Command::vx10_HFFensterPolygon)
            && c <= int(IEVect_vx10Command::vx10_HFTuerPolygon))
        || cc == IEVect_vx10Command::vx10_HFRolladenkasten || cc == IEVect_vx10Command::vx10_HFFensterfasche
        || cc == IEVect_vx10Command::vx10_HFFensterhalbKreis)
        Steuerung.Prioritaet = CommonStructs::MPrioritaet::prioStandard_Door_Window;
}

QString twCircleObject::getStatusInfoString(const MPunkt &)
{
    return Name4StatusInfo(QString()) + QStringLiteral(" : ") + trText("D/F") + QStringLiteral(": ")
        + kindtexts::lengthAndArea(GetDiaMeter(), GetBaseArea());
}

QString twCircleObject::ElementInfo(MRaumElemente &ret, double offsetx, double offsety, double z1, double z2)
{
    const QString unit = QLatin1Char(' ') + twUnitTrafo::CurrUnitStr();
    const double d = GetDiaMeter();
    const MPunkt M = Mittelpunkt();
    QString text = trText("Typ") + QStringLiteral(": ") + trText("Kreis") + QLatin1Char('\n');
    text += trText("Umfang") + QStringLiteral(": ") + kindtexts::length(GetBaseCircumference()) + unit
        + QLatin1Char('\n');
    text += trText("Fläche") + QStringLiteral(": ") + kindtexts::area(GetBaseArea()) + QLatin1Char(' ')
        + twUnitTrafo::CurrSquareUnitStr() + QLatin1Char('\n');
    text += trText("Radius") + QStringLiteral(": ") + kindtexts::length(d / 2) + unit + QLatin1Char('\n');
    text += trText("Durchmesser") + QStringLiteral(": ") + kindtexts::length(d) + unit + QLatin1Char('\n');
    text += trText("Mittelpunkt") + QStringLiteral(": ") + kindtexts::length(M.x - offsetx) + QLatin1Char(';')
        + kindtexts::length(M.y - offsety) + unit;
    ret = MRaumElemente::reKreis;
    text += twElementaryForm::ElementInfo(ret, offsetx, offsety, z1, z2);
    ret = MRaumElemente::reKreis;
    return text;
}

QString twCircleObject::Breite2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(
        excel, GetDiaMeter(), KZahlenTyp::ztAuswertungLaenge, trText("Durchmesser"), uebergeben, true);
}

QString twCircleObject::Umfang2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(
        excel, GetBaseCircumference(), KZahlenTyp::ztAuswertungLaenge, trText("Umfang"), uebergeben, true);
}

QString twCircleObject::Grundflaeche2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(
        excel, GetBaseArea(), KZahlenTyp::ztAuswertungFlaeche, trText("Grundfläche"), uebergeben, true);
}

QString twCircleObject::getBreite2ExcelCaption() const
{
    return trText("Durchmesser");
}

void twCircleObject::Utilize(CommonStructs::MAusgabeobjekt &result)
{
    utilizeOutline(result, MRaumElemente::reKreis);
    result.Laenge = result.Breite = GetDiaMeter();
}

void twCircleObject::Utilize(QList<CommonStructs::MAusgabeobjekt> &List)
{
    CommonStructs::MAusgabeobjekt record;
    Utilize(record);
    List.append(record);
}
