#include "engine/view/CatchObject.h"
#include "engine/view/CatchGeometry.h"

#include "engine/files/Settings.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/MathObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QTimer>

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <typeinfo>

using namespace CommonStructs;
using namespace catchgeometry;

namespace {

bool equal5(double a, double b)
{
    return std::llround(a * 100000) == std::llround(b * 100000);
}

QString demangled(const std::type_info &type)
{
    int status = 0;
    char *name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QString result = status == 0 && name ? QString::fromLatin1(name) : QString::fromLatin1(type.name());
    std::free(name);
    return result;
}

} // namespace

struct twCatchObject::Found
{
    int code = 0;
    MPunkt point;
    MPunkt wp;
    QUuid stretch;
    double shortestLine = kFar;
};

twCatchObject::twCatchObject(vxZeichenObjekt_vxFangObjekt_Unit *facade)
    : doCatchvirtualStraights([] { return twvxDynamicSettingsClass::doCatchvirtualStraights(); }),
      m_facade(facade)
{
    LCatchID.fill(-1);
}

MFangvxEinstellungen &CurrentFangvxEinstellungen()
{
    static MFangvxEinstellungen standalone;
    twSettings *s = GetSettings();
    return s ? s->LFangvxEinstellungen : standalone;
}

const MFangvxEinstellungen &twCatchObject::settings() const
{
    return CurrentFangvxEinstellungen();
}

bool twCatchObject::toZoom(MPunkt &p) const
{
    twZoomObject *zoom = m_facade->zoom();
    return zoom && zoom->global2zoom(p);
}

bool twCatchObject::toWorld(MPunkt &p) const
{
    twZoomObject *zoom = m_facade->zoom();
    return zoom && zoom->zoom2global(p);
}

bool twCatchObject::isacatchableObect(const QString &ClassName) const
{
    const auto &list = settings().fangbareObjekte;
    return !list || list->contains(ClassName, Qt::CaseSensitive);
}

bool twCatchObject::catchable(const twAttributObjekt *element) const
{
    if (!settings().fangbareObjekte)
        return true;
    const std::type_index type(typeid(*element));
    auto it = m_classNames.find(type);
    if (it == m_classNames.end())
        it = m_classNames.emplace(type, demangled(typeid(*element))).first;
    return isacatchableObect(it->second);
}

bool twCatchObject::passes(
    const MSteuerParam &screen, const QUuid &stretch, twAttributObjekt *&element, MDrawItem *&owner) const
{
    owner = static_cast<MDrawItem *>(screen.Owner);
    element = owner ? owner->Element : nullptr;
    if (!stretch.isNull() && screen.StretchID != stretch)
        return false;
    return element && catchable(element) && element != DontCatch && inLayerList(screen.Layer);
}

bool twCatchObject::acceptable(double a, bool equalFlag)
{
    if (a > settings().ZoomFangweite)
        return false;
    if (!(a <= MinDist || (equalFlag && equal5(a, MinDist))))
        return false;
    MinDist = a;
    return true;
}

void twCatchObject::take(Found &f, int code, const MPunkt &screenPoint, const MPunkt &wp,
    const MSteuerParam &screen, twAttributObjekt *element, MDrawItem *owner, bool gridRule)
{
    if (gridRule && screen.Prioritaet == MPrioritaet::prioRaster && !screen.Fang.isEmpty()) {
        code = 5;
        MinDist += 0.1;
    }
    f.code = code;
    f.point = screenPoint;
    f.wp = wp;
    f.stretch = screen.StretchID;
    LastObject = element;
    LastPMElement = owner;
}

// ---- the searches ---------------------------------------------------------------------------

int twCatchObject::searchPoints(Found &f)
{
    const twPunktListe &list = m_facade->LScrPunktListe;
    const double zf = settings().ZoomFangweite;
    for (int i = 0; i < list.Count(); ++i) {
        const MZeichenpunkt *s = list.get(i);
        twAttributObjekt *element;
        MDrawItem *owner;
        if (!s || !s->Steuerung.Fang.contains(MFangTyp::catEnd))
            continue;
        const double a = dist(s->P, CursorPos);
        if (a > zf || !passes(s->Steuerung, QUuid(), element, owner))
            continue;
        if (acceptable(a, false)) {
            take(f, 1, s->P, owner->as<MZeichenpunkt>()->P, s->Steuerung, element, owner);
            Letzter_Punkt = i;
        }
    }
    return f.code;
}

int twCatchObject::searchLines(Found &f)
{
    const twLinienListe &list = m_facade->LScrLinienListe;
    const double zf = settings().ZoomFangweite;
    for (int i = 0; i < list.Count(); ++i) {
        const MLinie *s = list.get(i);
        if (!s) {
            LinienAbstandListe.push_back(std::numeric_limits<double>::quiet_NaN());
            continue;
        }
        const double d = lineDistance(CursorPos, s->p1, s->p2);
        LinienAbstandListe.push_back(d);
        if (d > zf)
            continue;
        twAttributObjekt *element;
        MDrawItem *owner;
        const bool ok = passes(s->Steuerung, QUuid(), element, owner);
        if (!owner || !owner->Element)
            continue;
        const MLinie &w = *owner->as<MLinie>();
        if (ok && d <= zf && s->Steuerung.Fang.contains(MFangTyp::catEnd)) {
            const bool flag = w.Steuerung.Prioritaet == MPrioritaet::prioAktiv;
            if (acceptable(dist(s->p1, CursorPos), flag))
                take(f, 2, s->p1, w.p1, s->Steuerung, element, owner);
            if (acceptable(dist(s->p2, CursorPos), flag))
                take(f, 3, s->p2, w.p2, s->Steuerung, element, owner);
            if (s->Steuerung.Fang.contains(MFangTyp::catMiddle)
                && acceptable(dist(s->MidPoint, CursorPos), false))
                take(f, 4, s->MidPoint, w.MidPoint, s->Steuerung, element, owner);
            MPunkt foot;
            if (LotFang && twMathObject::GetOrthoPoint(w, LastClickPoint, foot)) {
                MPunkt fz = foot;
                toZoom(fz);
                if (acceptable(dist(fz, CursorPos), false))
                    take(f, 9, fz, foot, s->Steuerung, element, owner);
            }
        } else if (d <= zf && s->Params.Typ == MRaumElemente::reHLinie && !s->Steuerung.Fang.isEmpty()
            && LotFang && catchable(owner->Element)) {
            MPunkt foot;
            twMathObject::CalcOrthoPoint(w, LastClickPoint, foot);
            MPunkt fz = foot;
            toZoom(fz);
            if (acceptable(dist(fz, CursorPos), false))
                take(f, 9, fz, foot, s->Steuerung, owner->Element, owner);
        }
    }
    return f.code;
}

int twCatchObject::searchArcs(Found &f)
{
    const twBogenListe &list = m_facade->LScrBogenliste;
    const double zf = settings().ZoomFangweite;
    for (int i = 0; i < list.Count(); ++i) {
        const MBogen *s = list.get(i);
        twAttributObjekt *element;
        MDrawItem *owner;
        if (!s || !nearArc(CursorPos, *s, zf) || !passes(s->Steuerung, QUuid(), element, owner)
            || !(s->Steuerung.Fang.contains(MFangTyp::catEnd)
                || s->Steuerung.Fang.contains(MFangTyp::catMiddle)))
            continue;
        const MBogen &w = *owner->as<MBogen>();
        int code = 6;
        auto candidate = [&](const MPunkt &sp, const MPunkt &wp) {
            if (acceptable(dist(sp, CursorPos), false))
                take(f, code, sp, wp, s->Steuerung, element, owner);
            code = 7;
        };
        candidate(s->p3, w.p3);
        candidate(s->P4, w.P4);
        if (s->PRef.size() > 36 && !w.PRef.empty())
            candidate(s->PRef[36], w.PRef.front());
        if (!w.PRef.empty())
            for (const MPunkt &sp : s->PRef) {
                MPunkt wp = sp;
                toWorld(wp);
                candidate(sp, wp);
            }
    }
    return f.code;
}

int twCatchObject::searchDimensions(Found &f)
{
    const twBemassungsListe &list = m_facade->LScrBemassungsListe;
    for (int i = 0; i < list.Count(); ++i) {
        const MBemassung *s = list.get(i);
        if (!s)
            continue;
        const MPunkt q[4] = {s->p1, s->p2, s->p3, s->P4};
        double nearest = kFar;
        for (const MPunkt &p : q)
            nearest = std::min(nearest, dist(p, CursorPos));
        LinienAbstandListe.push_back(nearest);
        twAttributObjekt *element;
        MDrawItem *owner;
        if (!passes(s->Steuerung, QUuid(), element, owner) || !s->Steuerung.Fang.contains(MFangTyp::catEnd))
            continue;
        const MBemassung &w = *owner->as<MBemassung>();
        const bool flag = w.Steuerung.Prioritaet == MPrioritaet::prioAktiv;
        const MPunkt wq[4] = {w.p1, w.p2, w.p3, w.P4};
        bool any = false;
        for (int k = 0; k < 4; ++k)
            if (acceptable(dist(q[k], CursorPos), flag)) {
                take(f, k < 2 ? 2 : 3, q[k], wq[k], s->Steuerung, element, owner);
                any = true;
            }
        if (any)
            continue;
        for (int k = 0; k < 3; ++k) {
            MPunkt foot;
            const double d = segmentDistance(CursorPos, q[k], q[k + 1], &foot);
            if (acceptable(d, false)) {
                MPunkt wp = foot;
                toWorld(wp);
                take(f, 10, foot, wp, s->Steuerung, element, owner);
            }
        }
    }
    return f.code;
}

int twCatchObject::searchContours(Found &f)
{
    const twLinienListe &list = m_facade->LScrLinienListe;
    const double zf = settings().ZoomFangweite;
    const int n = std::min(list.Count(), int(LinienAbstandListe.size()));
    MPunkt worldCursor = CursorPos;
    toWorld(worldCursor);
    // The foot on a help line without a contour offer, in picture pixels.
    auto helpLineFoot = [&](const MLinie &w, MPunkt &foot) {
        twMathObject::CalcOrthoPoint(w, worldCursor, foot);
        MPunkt fz = foot;
        toZoom(fz);
        return fz;
    };
    auto isCursor = [&](const MPunkt &fz) {
        return std::abs(fz.x - CursorPos.x) < 1e-5 && std::abs(fz.y - CursorPos.y) < 1e-5;
    };
    auto candidate = [&](int i, const MLinie *&s, twAttributObjekt *&element, MDrawItem *&owner) {
        s = list.get(i);
        const double d = LinienAbstandListe[std::size_t(i)];
        return s && d <= zf && passes(s->Steuerung, QUuid(), element, owner);
    };
    auto helpLineWithoutContour = [](const MLinie &s) {
        return !s.Steuerung.Fang.contains(MFangTyp::catContour)
            && (s.Params.Typ == MRaumElemente::reHLinie || s.Params.Typ == MRaumElemente::reHBogen);
    };
    // A cursor that lies on such a help line (a clicked corner of the
    // calibration grid lies on two) stays there: no line beside it pulls
    // it away.
    for (int i = 0; i < n; ++i) {
        const MLinie *s;
        twAttributObjekt *element;
        MDrawItem *owner;
        MPunkt foot;
        if (candidate(i, s, element, owner) && helpLineWithoutContour(*s)
            && isCursor(helpLineFoot(*owner->as<MLinie>(), foot))) {
            MinDist = 0;
            break;
        }
    }
    for (int i = 0; i < n; ++i) {
        const MLinie *s;
        twAttributObjekt *element;
        MDrawItem *owner;
        if (!candidate(i, s, element, owner))
            continue;
        const MLinie &w = *owner->as<MLinie>();
        if (s->Steuerung.Fang.contains(MFangTyp::catContour)) {
            MPunkt foot;
            if (!twMathObject::GetOrthoPoint(w, worldCursor, foot))
                continue;
            MPunkt fz = foot;
            toZoom(fz);
            if (!acceptable(dist(fz, CursorPos), false))
                continue;
            // Of the lines through the cursor the shortest wins.
            const double length = dist(s->p1, s->p2);
            if (length < f.shortestLine) {
                f.shortestLine = length;
                take(f, 10, fz, foot, s->Steuerung, element, owner);
                Letzte_Linie = i;
            }
        } else if (helpLineWithoutContour(*s)) {
            MPunkt foot;
            const MPunkt fz = helpLineFoot(w, foot);
            if (isCursor(fz))
                continue;
            if (acceptable(dist(fz, CursorPos), false)) {
                take(f, 10, fz, foot, s->Steuerung, element, owner);
                Letzte_Linie = i;
            }
        }
    }
    return f.code;
}

int twCatchObject::searchTexts(Found &f)
{
    const twTextListe &list = m_facade->LScrTextliste;
    const double zf = settings().ZoomFangweite;
    for (int i = 0; i < list.Count(); ++i) {
        const MText *s = list.get(i);
        twAttributObjekt *element;
        MDrawItem *owner;
        if (!s || !passes(s->Steuerung, QUuid(), element, owner)
            || !s->Steuerung.Fang.contains(MFangTyp::catEnd))
            continue;
        double x1 = kFar, y1 = kFar, x2 = -kFar, y2 = -kFar;
        for (MPunkt c : s->Box) {
            toZoom(c);
            x1 = std::min(x1, c.x);
            x2 = std::max(x2, c.x);
            y1 = std::min(y1, c.y);
            y2 = std::max(y2, c.y);
        }
        if (dist(MPunktXY((x1 + x2) / 2, (y1 + y2) / 2), CursorPos) < 3 * zf) {
            const MPunkt wp = owner->as<MText>()->P;
            MPunkt fz = wp;
            toZoom(fz);
            take(f, 11, fz, wp, s->Steuerung, element, owner, false);
            Letzter_Punkt = i;
        }
    }
    return f.code;
}

int twCatchObject::searchVirtualExtensions(Found &f)
{
    if (!doCatchvirtualStraights || !doCatchvirtualStraights())
        return 0;
    const twLinienListe &list = m_facade->LScrLinienListe;
    const double zf = settings().ZoomFangweite;
    MPunkt worldCursor = CursorPos;
    toWorld(worldCursor);
    double bestScore = kFar;
    for (int i = 0; i < list.Count(); ++i) {
        const MLinie *s = list.get(i);
        twAttributObjekt *element;
        MDrawItem *owner;
        if (!s || !s->Steuerung.Fang.contains(MFangTyp::catVirtualExtension)
            || !passes(s->Steuerung, QUuid(), element, owner) || lineDistance(CursorPos, s->p1, s->p2) > zf)
            continue;
        const MLinie &w = *owner->as<MLinie>();
        MPunkt foot;
        twMathObject::CalcOrthoPoint(w, worldCursor, foot);
        MPunkt fz = foot;
        toZoom(fz);
        MinDist = kFar;
        if (!acceptable(dist(fz, CursorPos), false))
            continue;
        const double score = std::min(dist(foot, w.p1), dist(foot, w.p2));
        if (score < bestScore) {
            bestScore = score;
            take(f, 12, fz, foot, s->Steuerung, element, owner, false);
            lastVirtualExtensionLine = w;
        }
    }
    return f.code;
}

int twCatchObject::search(Found &f)
{
    LinienAbstandListe.clear();
    LastObject = nullptr;
    LastPMElement = nullptr;
    MinDist = kFar;
    if (!Fangenabled || settings().NoCatchPoints)
        return 0;
    int code = searchPoints(f);
    if (!code)
        code = searchLines(f);
    if (!code)
        code = searchArcs(f);
    if (!code)
        code = searchDimensions(f);
    if (!code)
        code = searchContours(f);
    if (!code)
        code = searchTexts(f);
    if (!code)
        code = searchVirtualExtensions(f);
    if (code) {
        CursorPos = f.point;
    } else {
        LastObject = nullptr;
        LastPMElement = nullptr;
        f.stretch = QUuid();
    }
    return code;
}

namespace {

MFangTyp kindOfCode(int code)
{
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 6:
    case 7:
    case 8:
        return MFangTyp::catEnd;
    case 4:
        return MFangTyp::catMiddle;
    case 5:
        return MFangTyp::catGrid;
    case 9:
        return MFangTyp::catPerpendicular;
    case 10:
    case 11:
        return MFangTyp::catContour;
    case 12:
        return MFangTyp::catVirtualExtension;
    default:
        return MFangTyp::catNone;
    }
}

} // namespace

bool twCatchObject::CursorMoved(MPunkt &p, bool Force, bool doCatch)
{
    CursorPos = p;
    if (!Fangenabled)
        return false;
    const double zf = settings().ZoomFangweite;
    if (!doCatch) {
        if (dist(p, LLastCatchPoint) <= zf && CatchTyp != MFangTyp::catNone) {
            _LastCatchPointused = true;
            return true;
        }
    }
    _LastCatchPointused = false;
    CatchTyp = MFangTyp::catNone;
    Found f;
    const int code = doCatch ? search(f) : 0;
    if (code >= 1 && code <= 12 && equal5(LLastCatchPoint.x, CursorPos.x)
        && equal5(LLastCatchPoint.y, CursorPos.y) && !Force) {
        // The same snap as before: its point and kind stay.
        p = LLastWorldCatchPoint;
        CatchTyp = kindOfCode(code);
        return false;
    }
    LLastCatchPoint = CursorPos;
    MPunkt wp = f.wp;
    if (code == 0) {
        // Nothing caught: the cursor itself, in the world.
        wp = CursorPos;
        toWorld(wp);
    }
    LLastWorldCatchPoint = wp;
    LLastWorldCatchPoint.z = 0;
    if (code >= 1 && code <= 12) {
        twZoomObject *zoom = m_facade->zoom();
        if (zoom && !f.stretch.isNull() && !zoom->currentStretchParams().GUID.isNull())
            zoom->Transform(wp, f.stretch, zoom->currentStretchParams().GUID);
        p = wp;
        LLastWorldCatchPoint = wp;
        LLastWorldCatchPoint.z = 0;
    }
    CatchTyp = kindOfCode(code);
    switch (CatchTyp) {
    case MFangTyp::catEnd:
        FangEndpunkt.p1 = CursorPos;
        break;
    case MFangTyp::catMiddle:
        FangMittelpunkt.p1 = CursorPos;
        break;
    case MFangTyp::catGrid:
        FangRaster.p1 = CursorPos;
        break;
    case MFangTyp::catPerpendicular:
        FangLot.p1 = CursorPos;
        break;
    case MFangTyp::catContour:
        FangKontur.p1 = CursorPos;
        break;
    case MFangTyp::catVirtualExtension: {
        const MPunkt a = lastVirtualExtensionLine.p1, b = lastVirtualExtensionLine.p2;
        MPunkt e1 = MPunktXYZ(b.x + 3 * (a.x - b.x), b.y + 3 * (a.y - b.y), a.z);
        MPunkt e2 = MPunktXYZ(a.x + 3 * (b.x - a.x), a.y + 3 * (b.y - a.y), b.z);
        toZoom(e1);
        toZoom(e2);
        FangVirtualExtension.p1 = e1;
        FangVirtualExtension.p2 = e2;
        break;
    }
    default:
        break;
    }
    return true;
}

bool twCatchObject::doCatchPoint(MPunkt &CatchPoint) const
{
    CatchPoint = LLastWorldCatchPoint;
    return CatchTyp != MFangTyp::catNone;
}

int twCatchObject::getCatchwidth() const
{
    const int w = settings().WeltFangweite;
    if (w == 0)
        return 0;
    const TImageEnVect *s = m_facade->surface;
    const int width = s ? s->XScr2Bmp(w) - s->XScr2Bmp(0) : w;
    return std::max(1, width);
}

bool twCatchObject::getLastCatchedLinePoints(MPunkt &p1, MPunkt &p2) const
{
    p1 = lastVirtualExtensionLine.p1;
    p2 = lastVirtualExtensionLine.p2;
    return CatchTyp == MFangTyp::catVirtualExtension;
}

void twCatchObject::setnoCatch(const MPunkt &p)
{
    CatchTyp = MFangTyp::catNone;
    CursorPos = p;
}

void twCatchObject::setCatchID(int Nr, int ID)
{
    if (Nr >= 0 && Nr < int(LCatchID.size()))
        LCatchID[std::size_t(Nr)] = ID;
}

int twCatchObject::getCatchID(int Nr) const
{
    return Nr >= 0 && Nr < int(LCatchID.size()) ? LCatchID[std::size_t(Nr)] : -1;
}

void twCatchObject::setFangtimerEnabled(QTimer *Timer, bool enabled)
{
    if (!Timer)
        return;
    if (enabled)
        Timer->start();
    else
        Timer->stop();
}
