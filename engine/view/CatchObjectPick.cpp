// Picking the item under the cursor, and the snapping facade.

#include "engine/files/Settings.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/MathObject.h"
#include "engine/view/CatchGeometry.h"
#include "engine/view/CatchObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <algorithm>
#include <cmath>

using namespace CommonStructs;
using namespace catchgeometry;

namespace {

// The outline of an arc's screen copy: its polyline, or for an arc drawn as
// a point the box round it.
const MPunktArray &outlineOf(const MBogen &s, MPunktArray &box)
{
    if (!s.PRef.empty())
        return s.PRef;
    box = {s.p1, MPunktXY(s.p2.x, s.p1.y), s.p2, MPunktXY(s.p1.x, s.p2.y), s.p1};
    return box;
}

bool pickCommand(IEVect_vx10Command c)
{
    using C = IEVect_vx10Command;
    return c == C::vx10_Linie || c == C::vx10_Linienbemassung || c == C::vx10_Konstruktionslinie
        || c == C::vx10_KonstruktionslinieDiagonal || c == C::vx10_KonstruktionslinieWaagerecht
        || c == C::vx10_Kalibrierung_Helpline || c == C::vx10_KonstruktionslinieObjektivkorrektur;
}

struct Pick
{
    double d = -1;
    MDrawItem *owner = nullptr;
    MPrioritaet prio = MPrioritaet::prioStandard;
    bool found() const { return owner != nullptr; }
};

} // namespace

MDrawItem *twCatchObject::doCatchObject(const MPunkt &, bool forceCalculate)
{
    return doCatchObject(forceCalculate);
}

MDrawItem *twCatchObject::doCatchObject(bool forceCalculate)
{
    const double zf = settings().ZoomFangweite;
    twZoomObject *zoom = m_facade->zoom();
    const QUuid stretch = zoom ? zoom->currentStretchParams().GUID : QUuid();
    const MPunkt c = CursorPos;
    twAttributObjekt *element;
    MDrawItem *owner;

    // Lines and help lines: nearer, and shorter unless drawn by a line command.
    auto lines = [&](bool helpLines) {
        Pick best;
        double bestDist = kFar, bestLen = kFar;
        const twLinienListe &list = m_facade->LScrLinienListe;
        for (int i = 0; i < list.Count(); ++i) {
            const MLinie *s = list.get(i);
            if (!s || (s->Params.Typ == MRaumElemente::reHLinie) != helpLines)
                continue;
            const double d = helpLines ? lineDistance(c, s->p1, s->p2) : segmentDistance(c, s->p1, s->p2);
            if (d > zf || !passes(s->Steuerung, stretch, element, owner))
                continue;
            const double len = dist(s->p1, s->p2);
            if (d <= zf && (d < bestDist || d < 1e-4)
                && (len < bestLen || pickCommand(element->getConstructionCommand()))) {
                bestDist = d;
                bestLen = len;
                best = {d, owner, s->Steuerung.Prioritaet};
            }
        }
        return best;
    };
    // Arcs, texts and dimensions: the active one, else the nearest.
    auto better = [&](Pick &best, double d, MPrioritaet prio) {
        if (d > zf)
            return false;
        const bool aktiv = prio == MPrioritaet::prioAktiv;
        if (!best.found() || (aktiv && best.prio != MPrioritaet::prioAktiv)
            || (prio == best.prio && d < best.d))
            return true;
        return false;
    };

    const Pick line = lines(false);
    Pick arc, text, dim, area, help;
    {
        const twBogenListe &list = m_facade->LScrBogenliste;
        for (int i = 0; i < list.Count(); ++i) {
            const MBogen *s = list.get(i);
            if (!s || !nearArc(c, *s, zf) || !passes(s->Steuerung, stretch, element, owner))
                continue;
            MPunktArray box;
            const double d = polylineDistance(c, outlineOf(*s, box));
            if (better(arc, d, s->Steuerung.Prioritaet))
                arc = {d, owner, s->Steuerung.Prioritaet};
        }
    }
    {
        const twTextListe &list = m_facade->LScrTextliste;
        for (int i = 0; i < list.Count(); ++i) {
            const MText *s = list.get(i);
            if (!s || !passes(s->Steuerung, stretch, element, owner))
                continue;
            MPunktArray box(s->Box.begin(), s->Box.end());
            for (MPunkt &p : box)
                if (zoom)
                    zoom->global2zoom(p);
            const double d = areaDistance(c, box);
            if (better(text, d, s->Steuerung.Prioritaet))
                text = {d, owner, s->Steuerung.Prioritaet};
        }
    }
    {
        const twBemassungsListe &list = m_facade->LScrBemassungsListe;
        for (int i = 0; i < list.Count(); ++i) {
            const MBemassung *s = list.get(i);
            if (!s || !passes(s->Steuerung, stretch, element, owner))
                continue;
            const double d = std::min({segmentDistance(c, s->p1, s->p2), segmentDistance(c, s->p2, s->p3),
                segmentDistance(c, s->p3, s->P4)});
            if (better(dim, d, s->Steuerung.Prioritaet))
                dim = {d, owner, s->Steuerung.Prioritaet};
        }
    }
    {
        // Areas and filled arcs: the nearest, of equal ones the smallest.
        double bestSize = kFar;
        auto consider = [&](double d, double size, const MSteuerParam &st) {
            if (d <= zf && (!area.found() || d < area.d || (d == area.d && size < bestSize))) {
                area = {d, owner, st.Prioritaet};
                bestSize = size;
            }
        };
        const twFlaechenListe &list = m_facade->LScrFlaechenliste;
        for (int i = 0; i < list.Count(); ++i) {
            const MFlaeche *s = list.get(i);
            if (!s || !s->Steuerung.Fang.contains(MFangTyp::catEnd)
                || !passes(s->Steuerung, stretch, element, owner))
                continue;
            consider(areaDistance(c, s->Ecken), s->Groesse, s->Steuerung);
        }
        const twBogenListe &arcs = m_facade->LScrBogenliste;
        for (int i = 0; i < arcs.Count(); ++i) {
            const MBogen *s = arcs.get(i);
            if (!s || !nearArc(c, *s, zf) || !passes(s->Steuerung, stretch, element, owner))
                continue;
            MPunktArray box;
            consider(areaDistance(c, outlineOf(*s, box)), s->Flaeche, s->Steuerung);
        }
    }
    help = lines(true);

    MDrawItem *taken = nullptr;
    double best = kFar;
    if (line.found() && (line.d < best || line.prio == MPrioritaet::prioAktiv)) {
        taken = line.owner;
        best = line.d;
    }
    if (arc.found() && !(arc.d >= best && arc.prio != MPrioritaet::prioAktiv)) {
        taken = arc.owner;
        best = arc.d;
    }
    if (text.found() && (text.d < best || text.prio == MPrioritaet::prioAktiv)) {
        taken = text.owner;
        best = text.d;
    }
    if (!taken && dim.found())
        taken = dim.owner;
    if (!taken && area.found())
        taken = area.owner;
    if (help.found() && (!taken || help.d < 1e-4))
        taken = help.owner;
    if (!taken && !forceCalculate && CatchTyp != MFangTyp::catNone)
        return LastPMElement;
    if (taken)
        LastPMElement = taken;
    return taken;
}

// ---- the snapping facade ----------------------------------------------------------------

vxZeichenObjekt_vxFangObjekt_Unit::vxZeichenObjekt_vxFangObjekt_Unit()
    : m_catch(std::make_unique<twCatchObject>(this))
{
}

vxZeichenObjekt_vxFangObjekt_Unit::~vxZeichenObjekt_vxFangObjekt_Unit() = default;

void vxZeichenObjekt_vxFangObjekt_Unit::MainformCreated(TImageEnVect *Surface)
{
    surface = Surface;
    const MPunkt bildMax = Surface ? MPunktXY(Surface->width(), Surface->height()) : MPunktNull;
    auto zoom = std::make_unique<twZoomObject>(bildMax, MPunktXY(2000, 1500));
    if (Surface)
        zoom->setPictureSizeProvider(std::make_unique<twSurfacePictureSize>(Surface));
    if (isProjectManagementCreated())
        getProjectManagement()->setZoomObject(std::move(zoom));
    else
        m_ownZoom = std::move(zoom);
    if (Surface)
        m_catch->setLeftTop(Surface->x(), Surface->y());
}

void vxZeichenObjekt_vxFangObjekt_Unit::setZoomObject(std::unique_ptr<twZoomObject> zoom)
{
    m_ownZoom = std::move(zoom);
}

twZoomObject *vxZeichenObjekt_vxFangObjekt_Unit::zoom() const
{
    if (isProjectManagementCreated())
        if (twZoomObject *z = getProjectManagement()->ZoomObj())
            return z;
    return m_ownZoom.get();
}

bool vxZeichenObjekt_vxFangObjekt_Unit::CursorMoved(int, MPunkt &p, bool Force, bool doCatch)
{
    return m_catch->CursorMoved(p, Force, doCatch);
}

void vxZeichenObjekt_vxFangObjekt_Unit::setGlobalPos(int, const MPunkt &p)
{
    m_catch->globalPos = p;
}

void vxZeichenObjekt_vxFangObjekt_Unit::setCursorPos(int, const MPunkt &p)
{
    m_catch->CursorPos = p;
}

MPunkt vxZeichenObjekt_vxFangObjekt_Unit::getCursorPos(int) const
{
    return m_catch->CursorPos;
}

MPunkt vxZeichenObjekt_vxFangObjekt_Unit::getLastCatchPoint(int) const
{
    return m_catch->LastCatchPoint();
}

MFangTyp vxZeichenObjekt_vxFangObjekt_Unit::getFangTyp(int) const
{
    return m_catch->CatchTyp;
}

bool vxZeichenObjekt_vxFangObjekt_Unit::islastCatchPointused(int) const
{
    return m_catch->islastCatchPointused();
}

void vxZeichenObjekt_vxFangObjekt_Unit::setCatchID(int Nr, int ID)
{
    m_catch->setCatchID(Nr, ID);
}

int vxZeichenObjekt_vxFangObjekt_Unit::getCatchID(int Nr) const
{
    return m_catch->getCatchID(Nr);
}
