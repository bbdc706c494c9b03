#include "engine/model/QueryElement.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "engine/files/LoadSaveClass.h"
#include "common/enginehelpers/DrawingCodes.h"
#include "common/enginehelpers/DrawingParams.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Settings.h"
#include "engine/model/ElementServices.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/MathObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

using CommonStructs::MBogen;
using CommonStructs::MElementTyp;
using CommonStructs::MLinie;
using CommonStructs::MStatus;

namespace {

constexpr double kBig = 1.7e308;

void widen(MPunkt &minp, MPunkt &maxp, const MPunkt &p)
{
    minp.x = std::min(minp.x, p.x);
    minp.y = std::min(minp.y, p.y);
    maxp.x = std::max(maxp.x, p.x);
    maxp.y = std::max(maxp.y, p.y);
}

} // namespace

std::vector<MLinie> twQueryElement::sides() const
{
    std::vector<MLinie> result;
    const int n = PointCount();
    for (int i = 0; i < n && n > 1; ++i) {
        MLinie line;
        CommonStructs::MakeLinie(pointAt(i), pointAt((i + 1) % n), line);
        result.push_back(line);
    }
    return result;
}

void twQueryElement::getSurrounding(MPunkt &minp, MPunkt &maxp)
{
    minp = MPunktXYZ(kBig, kBig, 0);
    maxp = MPunktXYZ(-kBig, -kBig, 0);
    for (const MXPunkt &p : LPoints)
        widen(minp, maxp, p.Punkt);
}

void twQueryElement::GetConstraints(MPunkt &MinPoint, MPunkt &MaxPoint)
{
    twExcelExportElement::GetConstraints(MinPoint, MaxPoint);
    if (LPoints.empty())
        return;
    MinPoint = MaxPoint = pointAt(0);
    for (const MXPunkt &p : LPoints)
        widen(MinPoint, MaxPoint, p.Punkt);
    for (const MXElement &entry : Elems) {
        const auto &idx = entry.index;
        const bool valid = std::all_of(idx.begin(), idx.end(), [&](int i) { return validPointIndex(i); });
        if (!valid)
            continue;
        MBogen arc;
        if (entry.Typ == MElementTyp::elemKreis && idx.size() >= 2) {
            GetCircleBy2Points(idx[0], idx[1], arc);
            // The whole circle, not the sweep from its first point to its second.
            arc.isCircle = true;
        } else if (entry.Typ == MElementTyp::elemBogen && idx.size() == 4)
            GetArcBy4Points(idx[0], idx[1], idx[2], idx[3], arc);
        else if (entry.Typ == MElementTyp::elemBogen && idx.size() == 3)
            GetArcBy3Points(idx[0], idx[2], idx[1], arc); // listed along the arc: start, on it, end
        else if (entry.Typ == MElementTyp::elemBogen && idx.size() == 2)
            GetHalfCircle(idx[0], idx[1], arc);
        else
            continue;
        // Arcs from points are drawn counter-clockwise from P4 to p3; the
        // geometry routine sweeps from p3 to P4.
        if (!arc.isCircle && idx.size() != 4)
            std::swap(arc.p3, arc.P4);
        MPunkt arcMin, arcMax;
        twMathObject::calcArcConstraints(arc, arcMin, arcMax);
        widen(MinPoint, MaxPoint, arcMin);
        widen(MinPoint, MaxPoint, arcMax);
    }
}

void twQueryElement::minmax(MPunkt &minp, MPunkt &maxp)
{
    GetConstraints(minp, maxp);
}

void twQueryElement::Constraints(MPunkt &minp, MPunkt &maxp)
{
    minmax(minp, maxp);
}

void twQueryElement::Constraints(double &dx, double &dy)
{
    MPunkt minp, maxp;
    minmax(minp, maxp);
    dx = std::abs(maxp.x - minp.x);
    dy = std::abs(maxp.y - minp.y);
}

bool twQueryElement::GetDimensions(double &Width, double &Height, double &Height2)
{
    Width = Height = Height2 = 0;
    if (LPoints.empty())
        return false;
    Constraints(Width, Height);
    Height2 = Height;
    return true;
}

int twQueryElement::getSelectedPointIndex() const
{
    int found = -1;
    for (int i = 0; i < PointCount(); ++i) {
        if (LPoints[std::size_t(i)].State != MStatus::MSTactive)
            continue;
        if (found != -1)
            return -1;
        found = i;
    }
    return found;
}

int twQueryElement::getSelectedEdgeIndex() const
{
    int found = -1;
    for (int i = 0; i < int(Elems.size()); ++i) {
        if (Elems[std::size_t(i)].State != MStatus::MSTactive)
            continue;
        if (found != -1)
            return -1;
        found = i;
    }
    return found;
}

bool twQueryElement::aPointSelected() const
{
    return std::count_if(LPoints.begin(), LPoints.end(), [](const MXPunkt &p) { return p.State != MStatus::MSTnone; })
        == 1;
}

bool twQueryElement::allPointsequalState() const
{
    if (LPoints.empty())
        return false;
    return std::all_of(
        LPoints.begin(), LPoints.end(), [&](const MXPunkt &p) { return p.State == LPoints.front().State; });
}

double twQueryElement::DistanceBetween(int i, int j) const
{
    return twMathObject::GetDistance(pointAt(i), pointAt(j));
}

double twQueryElement::getAngleP0P1() const
{
    return twMathObject::TwoPointAngle(pointAt(0), pointAt(1));
}

MPunkt twQueryElement::getHeightPointAssociatedPoint(int n)
{
    return pointAt(n);
}

void twQueryElement::AddIfSharedPoint(const MPunkt &Punkt, QList<twBase *> &Liste)
{
    if (Liste.contains(this))
        return;
    const auto equal = [](double a, double b) { return std::round(a * 1e5) == std::round(b * 1e5); };
    for (const MXPunkt &p : LPoints) {
        if (equal(p.Punkt.x, Punkt.x) && equal(p.Punkt.y, Punkt.y)) {
            Liste.append(this);
            return;
        }
    }
}

bool twQueryElement::isInside(twAttributObjekt *RE)
{
    if (!RE)
        return false;
    for (const MXPunkt &p : LPoints)
        if (RE->isInside(p.Punkt))
            return true;
    const auto *other = dynamic_cast<twQueryElement *>(RE);
    if (!other)
        return false;
    MPunkt crossing;
    for (const MLinie &mine : sides())
        for (const MLinie &theirs : other->sides())
            if (twMathObject::StreckenSchnittpunkt(mine.p1, mine.p2, theirs.p1, theirs.p2, crossing))
                return true;
    return false;
}

bool twQueryElement::isFullyInside(twAttributObjekt *RE)
{
    return std::all_of(
        LPoints.begin(), LPoints.end(), [&](const MXPunkt &p) { return RE && RE->isInside(p.Punkt); });
}

bool twQueryElement::isClosedFigure() const
{
    const int last = PointCount() - 1;
    return std::any_of(Elems.begin(), Elems.end(), [&](const MXElement &e) {
        return e.Typ == MElementTyp::elemLinie && e.index.size() >= 2
            && ((e.index[0] == 0 && e.index[1] == last) || (e.index[0] == last && e.index[1] == 0));
    });
}

bool twQueryElement::moveable() const
{
    const auto kind = getRaumelementeTyp();
    if (int(kind) > 47)
        return false;
    const twSettings *settings = GetSettings();
    return settings && settings->MovableRoomElements.contains(kind);
}

twBase *twQueryElement::getAssignedElem() const
{
    auto *owner = dynamic_cast<twStructure *>(LOwner);
    return owner ? owner->GetItemByGUID(LreferencedElemGUID) : nullptr;
}

std::vector<twBase *> twQueryElement::GetClearElements() const
{
    std::vector<twBase *> result;
    if (const twStructure *workspace = elementservices::currentWorkspace())
        for (twAttributObjekt *element : workspace->getallElemsWithReferenceTo(LGUID))
            result.push_back(element);
    return result;
}

double twQueryElement::clearMeasure(double own, double (twBase::*measure)(), bool weighted)
{
    for (twBase *element : GetClearElements()) {
        double fraction = 1.0;
        if (weighted)
            if (const auto *attributed = dynamic_cast<const twAttributObjekt *>(element))
                fraction = FractionOfCode(int(attributed->GetWichtung()), 1.0);
        own -= (element->*measure)() * fraction;
    }
    return own;
}

double twQueryElement::GetBaseAreaNetto()
{
    return clearMeasure(GetBaseArea(), &twBase::GetBaseArea, false);
}

double twQueryElement::GetClearArea()
{
    return clearMeasure(GetBaseArea(), &twBase::GetBaseArea, true);
}

double twQueryElement::GetClearVolume()
{
    return clearMeasure(GetVolume(), &twBase::GetVolume, true);
}

CommonStructs::TColor twQueryElement::get3DColor()
{
    CommonStructs::MParams params;
    CommonStructs::MFlParams flParams;
    CommonStructs::MSteuerParam control;
    MLinienStatus status = MLinienStatus::mlsAktiv;
    GetDrawParams(params, flParams, control, status);
    return params.Farbe;
}

TPenData twQueryElement::GetactPen()
{
    const MKartierungEintragCommonData mapping = getKartierung().CommonData;
    return TPenData {mapping.RandStaerke, Qt::SolidLine, mapping.Randfarbe};
}

TBrushData twQueryElement::GetactBrush()
{
    const MKartierungEintrag mapping = getKartierung();
    const MKartierungEintragGDIDarstellung &gdi = mapping.GDIDisplay;
    TBrushData brush {gdi.Fuellfarbe, gdi.Fuellmuster};
    if (mapping.CommonData.DisplayMode != MKartierungEintragDisplayMode::GDIView || !gdi.FuellungAn)
        brush.Style = Qt::NoBrush;
    else if (LState.Status == MStatus::MSTactive)
        brush.Style = Qt::DiagCrossPattern;
    return brush;
}

namespace {

constexpr CommonStructs::TColor kGreen = 0x008000;
constexpr CommonStructs::TColor kYellow = 0x00FFFF;

MKartierungEintrag tableMapping(int nr)
{
    const vx09Kartierungsverwaltung *manager = getKartierungsverwaltung();
    return manager ? manager->GetKartierung(nr) : MKartierungEintrag {};
}

} // namespace

CommonStructs::MZeichenpunkt twQueryElement::GetCirclePoint(int index, bool Active)
{
    CommonStructs::MZeichenpunkt zp;
    if (!validPointIndex(index))
        return zp;
    InitParams(zp.Params, zp.Steuerung);
    zp.P = pointAt(index);
    if (const twSettings *settings = GetSettings())
        zp.Params = settings->GetParams(MElementTypes::etCornerPoint, true);
    zp.useradius = false;
    if (Active) {
        const MKartierungEintrag k = tableMapping(17);
        zp.Params.Farbe = kGreen;
        zp.Params.Kartierungsnummer = zp.FlParams.Kartierungsnummer = 17;
        zp.Params.Breite = std::uint8_t(k.CommonData.RandStaerke);
        zp.FlParams.Fuellfarbe = kGreen;
        zp.FlParams.Stil = k.GDIDisplay.Fuellmuster;
    } else {
        const MKartierungEintrag k = tableMapping(9);
        zp.Params.Farbe = index == BasePoint ? BasePointColor : kYellow;
        zp.Params.Kartierungsnummer = zp.FlParams.Kartierungsnummer = 9;
        zp.Params.Fuellfarbe = k.CommonData.Randfarbe;
        zp.Params.Breite = std::uint8_t(k.CommonData.RandStaerke);
        zp.FlParams.Fuellfarbe = k.GDIDisplay.Fuellfarbe;
        zp.FlParams.Stil = Qt::NoBrush;
    }
    zp.Steuerung.Prioritaet = CommonStructs::MPrioritaet::prioStandard;
    zp.Steuerung.Fang = {CommonStructs::MFangTyp::catEnd};
    zp.Params.Stil = ToQtPenStyle(TPenStyle::psInsideFrame);
    zp.Params.checkBounds = false;
    return zp;
}

CommonStructs::MBogen twQueryElement::GetCircle(int index, bool Active)
{
    MBogen arc;
    if (!validPointIndex(index))
        return arc;
    const MPunkt &p = pointAt(index);
    arc.p1 = MPunktXYZ(p.x - 6, p.y - 6, 0);
    arc.p2 = MPunktXYZ(p.x + 6, p.y + 6, 0);
    arc.p3 = arc.P4 = arc.p1;
    arc.Steuerung.Prioritaet
        = Active ? CommonStructs::MPrioritaet::prioAktiv : CommonStructs::MPrioritaet::prioStandard;
    arc.Konstant = true;
    if (!Active)
        arc.p3.z = 1.0;
    if (const twSettings *settings = GetSettings()) {
        arc.Params = settings->GetParams(MElementTypes::etBaseForm, true);
        arc.Steuerung.Layer = settings->GetLayer(MElementTypes::etBaseForm, true);
    }
    arc.Steuerung.Owner = this;
    if (getName().startsWith(tr("Kalibrierungsrechteck")) && PointCount() == 4 && BasePoint == -1) {
        MPunkt c[4] = {pointAt(0), pointAt(1), pointAt(2), pointAt(3)};
        twMathObject::SortPoints(c[0], c[1], c[2], c[3]);
        for (int i = 0; i < 4 && BasePoint == -1; ++i)
            if (MPunktEquals(pointAt(i), c[0]))
                BasePoint = i;
    }
    if (!Active && index == BasePoint) {
        arc.Params.Farbe = BasePointColor;
        // An element with fewer corners gives the zero point there.
        MXPunkt second, fourth;
        GetPoint(1, second);
        GetPoint(3, fourth);
        arc.p3 = second.Punkt;
        arc.P4 = fourth.Punkt;
        arc.p3.z = arc.P4.z = 0;
    }
    return arc;
}

int twQueryElement::getLoadKartierung(int loadedKart) const
{
    const twvxLoadSaveClass *loading = getLoadSaveClass();
    const QString version = loading ? loading->LoadVersion : QString();
    if ((loading && loading->LoadIsCurrent) || FileVersionToInt(version, 0) >= 2008)
        return loadedKart;
    return std::abs(loadedKart) - 1;
}

QString twQueryElement::ElementInfo(CommonStructs::MRaumElemente &, double, double, double, double)
{
    return QString();
}

double twQueryElement::mindistanceFromSide(const MPunkt &p)
{
    double least = kBig;
    for (const MLinie &side : sides())
        least = std::min(least, twMathObject::GetDistance(p, side));
    return least;
}

bool twQueryElement::laysinside(const MPunkt &ersterpunkt, const MPunkt &zweiterpunkt, bool complete)
{
    const PointArray outline = getBasePoints();
    const bool first = twMathObject::CheckIfInPolygone(outline, ersterpunkt);
    const bool second = twMathObject::CheckIfInPolygone(outline, zweiterpunkt);
    if (!complete)
        return first || second
            || twMathObject::CheckIfInPolygone(outline, twMathObject::GetMidPoint(ersterpunkt, zweiterpunkt));
    if (!first || !second)
        return false;
    // Wholly inside: no side is crossed between the end points.
    MPunkt crossing;
    for (const MLinie &side : sides())
        if (twMathObject::StreckenSchnittpunkt_and_not_Endpoint(side.p1, side.p2, ersterpunkt, zweiterpunkt, crossing))
            return false;
    return true;
}
