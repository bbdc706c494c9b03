#include "engine/elements/ArcObject.h"

#include "common/enginehelpers/PointHelpers.h"
#include "engine/calibration/StretchParams.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/elements/FacadeOpenings.h"
#include "engine/model/ElementServices.h"
#include "engine/model/MathObject.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ZoomObject.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <numbers>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::KZahlenTyp;
using CommonStructs::MBogen;
using CommonStructs::MElementKategorie;
using CommonStructs::MElementTyp;
using CommonStructs::MRaumElemente;
using CommonStructs::MStatus;

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

QString trText(const char *text)
{
    return QCoreApplication::translate("twArcObject", text);
}

QString length(double v)
{
    return twUnitTrafo::System2CurrStr(v, KZahlenTyp::ztLaenge, true);
}

QString area(double v)
{
    return twUnitTrafo::System2CurrStr(v, KZahlenTyp::ztFlaeche, true);
}

MPunkt centreOf(const MBogen &arc)
{
    return twMathObject::GetMidPoint(arc.p1, arc.p2);
}

// The counter-clockwise turn from P4 to p3.
double sweepOf(const MBogen &arc)
{
    return twMathObject::GetAngle(centreOf(arc), arc.P4, arc.p3);
}

bool samePoints(const std::array<MPunkt, 3> &a, const std::array<MPunkt, 3> &b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z)
            return false;
    return true;
}

} // namespace

twArcObject::twArcObject(vxZeichenObjekt_InteractionClass *DrawObj) : twTriangleObject(DrawObj)
{
    LDescription = QStringLiteral("arc");
}

void twArcObject::Assign(const temporaryInformationClass *Src)
{
    twTriangleObject::Assign(Src);
    const auto *src = dynamic_cast<const twArcObject *>(Src);
    if (!src || src == this)
        return;
    PHilfsbogen.reset();
    Hilfsbogen = src->Hilfsbogen;
    Mittelpunkt = src->Mittelpunkt;
    Winkel = src->Winkel;
    mitGrundLinie = src->mitGrundLinie;
}

std::unique_ptr<twBase> twArcObject::Duplicate() const
{
    auto copy = std::make_unique<twArcObject>(DrawObject());
    copy->Assign(this);
    return copy;
}

// ---- geometry ------------------------------------------------------------------------

std::array<MPunkt, 3> twArcObject::threePoints() const
{
    return {pointAt(0), pointAt(1), pointAt(2)};
}

MBogen twArcObject::getAsMBogen() const
{
    if (!hasThreePoints())
        return {};
    MBogen arc;
    GetArcBy3Points(0, 1, 2, arc);
    return arc;
}

MPunkt twArcObject::GetMidPoint()
{
    if (!hasThreePoints())
        return {};
    Hilfsbogen = getAsMBogen();
    return centreOf(Hilfsbogen);
}

double twArcObject::getDistanceBetweenConstructionPoints() const
{
    return PointCount() >= 2 ? twMathObject::GetDistance(pointAt(0), pointAt(1)) : 0.0;
}

double twArcObject::getRadius(const PointArray &points)
{
    if (points.size() < 3)
        return 0;
    const MPunkt &a = points[0], &b = points[1], &c = points[2];
    if (MPunktEquals(a, b) || MPunktEquals(b, c) || MPunktEquals(a, c))
        return 0;
    MBogen arc;
    CalcArcFromPoints({a, b, c}, arc);
    return twMathObject::GetDistance(arc.p1, arc.p2) / std::sqrt(8.0);
}

double twArcObject::getRadius() const
{
    if (!hasThreePoints())
        return 0;
    return getRadius({pointAt(0), pointAt(1), pointAt(2)});
}

double twArcObject::GetArcLength() const
{
    if (!hasThreePoints())
        return 0;
    const MBogen arc = getAsMBogen();
    const double r = twMathObject::GetDistance(centreOf(arc), arc.p3);
    const double result = sweepOf(arc) * r;
    return std::isfinite(result) ? result : 0.0;
}

double twArcObject::GetBaseArea()
{
    if (!hasThreePoints())
        return 0;
    const MBogen arc = getAsMBogen();
    const double r = twMathObject::GetDistance(centreOf(arc), arc.p3);
    const double theta = sweepOf(arc);
    const double result = r * r / 2 * (theta - std::sin(theta));
    return std::isfinite(result) ? result : 0.0;
}

double twArcObject::GetBaseCircumference()
{
    return GetArcLength() + getDistanceBetweenConstructionPoints();
}

double twArcObject::Stuetzhoehe()
{
    if (!hasThreePoints())
        return 0;
    const MPunkt middle = twMathObject::GetMidPoint(pointAt(0), pointAt(1));
    const MPunkt centre = GetMidPoint();
    const double d = twMathObject::GetDistance(middle, centre);
    const double r = getRadius();
    MPunkt crossing;
    if (twMathObject::StreckenSchnittpunkt(pointAt(0), pointAt(1), pointAt(2), centre, crossing))
        return r - d;
    return r + d;
}

MBogenFehler twArcObject::Regular(const MPunkt &ImageSize) const
{
    if (!hasThreePoints())
        return MBogenFehler::bogZuFlach;
    CommonStructs::MLinie chord;
    CommonStructs::MakeLinie(pointAt(0), pointAt(1), chord);
    const MPunkt &p2 = pointAt(2);
    const double d = twMathObject::GetDistance(chord, p2);
    if (d < 0.0001)
        return MBogenFehler::bogZuFlach;
    if (d > std::max(ImageSize.x, ImageSize.y) / 30)
        return MBogenFehler::bogZuRund;
    MPunkt foot;
    if (!twMathObject::GetOrthoPoint(chord, p2, foot))
        return MBogenFehler::bogOk;
    MPunkt v = twMathObject::GetVector(foot, p2);
    twMathObject::ScaleVector(v, 20);
    const MPunkt centre = twMathObject::GetMidPoint(MPunktNull, ImageSize);
    const double outwards = twMathObject::GetDistance(MPunktAdd(foot, v), centre);
    const double inwards = twMathObject::GetDistance(MPunktSubtract(foot, v), centre);
    return outwards > inwards ? MBogenFehler::bogOk : MBogenFehler::bogInnen;
}

// ---- outlines ------------------------------------------------------------------------

twBase::PointArray twArcObject::outline(const MBogen &arc, int n, bool keep)
{
    const MPunkt c = centreOf(arc);
    double step = sweepOf(arc) / (n - 2);
    if (step == 0)
        step = kTwoPi;
    if (keep) {
        Mittelpunkt = c;
        Winkel = step;
    }
    PointArray points;
    points.reserve(std::size_t(n));
    MPunkt p = arc.P4;
    points.push_back(p);
    for (int i = 1; i <= n - 2; ++i) {
        twMathObject::Rotate(p, c, step);
        points.push_back(p);
    }
    points.push_back(arc.P4);
    return points;
}

const twBase::PointArray &twArcObject::outline90()
{
    // The cache answers only for the points it was made from: a point that
    // moved makes it again.
    if (PHilfsbogen && !samePoints(PHilfsbogen->points, threePoints()))
        PHilfsbogen.reset();
    if (!PHilfsbogen) {
        CachedArc cached;
        cached.points = threePoints();
        cached.arc = getAsMBogen();
        cached.outline = outline(cached.arc, 90, true);
        PHilfsbogen = std::move(cached);
    }
    return PHilfsbogen->outline;
}

void twArcObject::pastequalization()
{
    PHilfsbogen.reset();
}

twBase::PointArray twArcObject::getPoints()
{
    pastequalization();
    if (!hasThreePoints())
        return getBasePoints();
    return outline(getAsMBogen(), 18, false);
}

void twArcObject::getSurrounding(MPunkt &minp, MPunkt &maxp)
{
    if (!hasThreePoints()) {
        twTriangleObject::getSurrounding(minp, maxp);
        return;
    }
    const PointArray &points = outline90();
    minp = maxp = points.front();
    for (const MPunkt &p : points) {
        minp.x = std::min(minp.x, p.x);
        minp.y = std::min(minp.y, p.y);
        maxp.x = std::max(maxp.x, p.x);
        maxp.y = std::max(maxp.y, p.y);
    }
}

void twArcObject::Constraints(MPunkt &minp, MPunkt &maxp)
{
    getSurrounding(minp, maxp);
}

bool twArcObject::isInside(const MPunkt &p)
{
    if (!hasThreePoints())
        return false;
    return twMathObject::CheckIfInPolygone(outline90(), p);
}

bool twArcObject::laysinside(const MPunkt &ersterpunkt, const MPunkt &zweiterpunkt, bool complete)
{
    pastequalization();
    if (!hasThreePoints())
        return false;
    PointArray points = outline90();
    const twZoomObject *zoom = elementservices::zoom();
    const MPunkt offset = zoom ? zoom->currentStretchParams().Offset : MPunktNull;
    for (MPunkt &p : points) {
        p.x -= offset.x;
        p.y -= offset.y;
    }
    const double x1 = std::min(ersterpunkt.x, zweiterpunkt.x);
    const double x2 = std::max(ersterpunkt.x, zweiterpunkt.x);
    const double y1 = std::min(ersterpunkt.y, zweiterpunkt.y);
    const double y2 = std::max(ersterpunkt.y, zweiterpunkt.y);
    auto inside = [&](const MPunkt &p) { return x1 <= p.x && p.x <= x2 && y1 <= p.y && p.y <= y2; };
    if (complete)
        return std::all_of(points.begin(), points.end(), inside);
    if (std::any_of(points.begin(), points.end(), inside))
        return true;
    const MPunkt corners[4] = {MPunktXY(x1, y1), MPunktXY(x2, y1), MPunktXY(x2, y2), MPunktXY(x1, y2)};
    const std::size_t n = points.size();
    for (std::size_t k = 0; k < n; ++k) {
        const MPunkt &a = points[k];
        const MPunkt &b = points[(k + 1) % n];
        for (int s = 0; s < 4; ++s) {
            MPunkt crossing;
            if (twMathObject::StreckenSchnittpunkt(a, b, corners[s], corners[(s + 1) % 4], crossing))
                return true;
        }
    }
    return false;
}

// ---- construction and stored form ---------------------------------------------------------

void twArcObject::UpdateLast(const PointArray &Punkte)
{
    clearEdges();
    ElemCount += 3;
    twTriangleObject::UpdateLast(Punkte);
    if (!hasThreePoints())
        return;
    SetArcEdge(0, 0, 2, 1);
    SetLineEdge(1, 0, 1);
}

void twArcObject::UpdateLast(const PointArray &Punkte, bool withChord)
{
    clearEdges();
    mitGrundLinie = withChord;
    ElemCount += 2;
    twTriangleObject::UpdateLast(Punkte);
    if (!hasThreePoints())
        return;
    SetArcEdge(0, 0, 2, 1);
    if (withChord)
        SetLineEdge(1, 0, 1);
}

bool twArcObject::Load(vxstXMLarchive::MXmlArchive &xml)
{
    if (ElementClassifyingClass *names = getElementClassifying())
        names->NameGenerator(
            MRaumElemente::reBogen, MElementKategorie::KatUndefiniert, getConstructionCommand());
    ElemCount += 2;
    const bool result = twTriangleObject::Load(xml);
    if (hasThreePoints() && int(Elems.size()) > 4) {
        SetArcEdge(3, 0, 2, 1);
        SetLineEdge(4, 0, 1);
    }
    return result;
}

// ---- drawing ---------------------------------------------------------------------------------

void twArcObject::GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
    CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status)
{
    twTriangleObject::GetDrawParams(Params, FlPara, Steuerung, Status);
    Params.Typ = MRaumElemente::reBogen;
    Params.checkBounds = true;
    Params.mitGrundLinie = mitGrundLinie;
    if (Status != MLinienStatus::mlsAktiv && ElementCategory() == MElementKategorie::KatFassade
        && isFacadeOpeningCommand(getConstructionCommand()))
        Steuerung.Prioritaet = CommonStructs::MPrioritaet::prioStandard_Door_Window;
}

// ---- texts and evaluation ----------------------------------------------------------------

QString twArcObject::ElementInfo(MRaumElemente &ret, double offsetx, double offsety, double z1, double z2)
{
    ret = getRaumelementeTyp();
    const QString unit = QLatin1Char(' ') + twUnitTrafo::CurrUnitStr();
    const double arcLength = GetArcLength();
    const double chord = getDistanceBetweenConstructionPoints();
    const double r = getRadius();
    const MPunkt centre = GetMidPoint();
    auto line
        = [](const QString &caption, const QString &value) { return caption + QStringLiteral(": ") + value; };
    QStringList lines;
    lines << line(trText("Typ"), trText("Bogen"));
    lines << line(trText("Bogenlänge"), length(arcLength) + unit);
    lines << line(trText("Sehnenlänge"), length(chord) + unit);
    lines << line(trText("Gesamtumfang"), length(arcLength + chord) + unit);
    lines << line(
        trText("Fläche"), area(GetBaseArea()) + QLatin1Char(' ') + twUnitTrafo::CurrSquareUnitStr());
    lines << line(trText("Radius"), length(r) + unit);
    lines << line(trText("Durchmesser"), length(2 * r) + unit);
    QString text = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    text += line(trText("Mittelpunkt"),
        length(centre.x - offsetx) + QLatin1Char(';') + length(centre.y - offsety) + unit);
    MRaumElemente own = ret;
    text += twTriangleObject::ElementInfo(own, offsetx, offsety, z1, z2);
    return text;
}

QString twArcObject::getStatusInfoString(const MPunkt &)
{
    return Name4StatusInfo(QString()) + QStringLiteral(" : ") + trText("U/F") + QStringLiteral(": ")
        + length(GetBaseCircumference()) + QLatin1Char(' ') + twUnitTrafo::CurrUnitStr()
        + QStringLiteral("; ") + area(GetBaseArea()) + QLatin1Char(' ') + twUnitTrafo::CurrSquareUnitStr();
}

QString twArcObject::Breite2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(excel, getDistanceBetweenConstructionPoints(), KZahlenTyp::ztAuswertungLaenge,
        trText("Sehne"), uebergeben, true);
}

QString twArcObject::Laenge2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(
        excel, GetArcLength(), KZahlenTyp::ztAuswertungLaenge, trText("Bogenlänge"), uebergeben, true);
}

QString twArcObject::Umfang2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(
        excel, GetBaseCircumference(), KZahlenTyp::ztAuswertungLaenge, trText("Umfang"), uebergeben, true);
}

QString twArcObject::Grundflaeche2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(
        excel, GetBaseArea(), KZahlenTyp::ztAuswertungFlaeche, trText("Grundfläche"), uebergeben, true);
}

void twArcObject::Utilize(CommonStructs::MAusgabeobjekt &result)
{
    twTriangleObject::Utilize(result);
    const double arcLength = GetArcLength();
    const double chord = getDistanceBetweenConstructionPoints();
    result.Typ = MRaumElemente::reBogen;
    result.FormTyp = CommonStructs::twRElementFormen::ShapeRundbogen;
    result.Flaeche = GetBaseArea();
    result.NettoFlaeche = GetClearArea();
    result.Laenge = arcLength;
    result.Breite = arcLength;
    result.Umfang = chord + arcLength;
    result.Sehnenlaenge = chord;
}

void twArcObject::Utilize(QList<CommonStructs::MAusgabeobjekt> &List)
{
    CommonStructs::MAusgabeobjekt record;
    Utilize(record);
    List.append(record);
}

// ---- fills ---------------------------------------------------------------------------------

void twArcObject::setBitmapE(std::unique_ptr<TIEBitmap> aBitmap, TPixelFormat PixelFormat,
    CommonStructs::TColor TransparentColor, bool Transparent, int Alpha, bool doUpdateDrawObject,
    bool isRestoreAction)
{
    twTriangleObject::setBitmapE(std::move(aBitmap), PixelFormat, TransparentColor, Transparent, Alpha,
        doUpdateDrawObject, isRestoreAction);
    redrawAreaEntries();
}

void twArcObject::deleteArea(bool specialized)
{
    for (int i = int(Elems.size()) - 1; i >= 0; --i) {
        const MXElement &entry = Elems[std::size_t(i)];
        if (entry.Typ == MElementTyp::elemBogen && entry.specialized == specialized)
            RemoveEdgeByIndex(i);
    }
}

void twArcObject::setAreasVisible(bool visible)
{
    for (MXElement &entry : Elems)
        if (entry.Typ == MElementTyp::elemBogen)
            entry.State = visible ? MStatus::MSTnone : MStatus::MSTinvisible;
    UpdateDrawObject(false);
}
