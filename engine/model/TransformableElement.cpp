#include "engine/model/TransformableElement.h"

#include "engine/model/ElementServices.h"
#include "engine/model/MathObject.h"
#include "engine/view/ProjectManagement.h"

#include <algorithm>
#include <cmath>

using CommonStructs::MElementTyp;
using CommonStructs::MStatus;

bool twTransformableElement::transformsPoint(int i, bool All) const
{
    if (LFixed)
        return false;
    if (All)
        return true;
    return LPoints[std::size_t(i)].State == MStatus::MSTactive && PartialTransformAllowed;
}

void twTransformableElement::transformPoints(const MHistoryPaket *before, bool All,
    const std::function<void(MPunkt &)> &transform, bool redraw)
{
    saveactPointsIfRecorded(before);
    for (int i = 0; i < PointCount(); ++i)
        if (transformsPoint(i, All))
            transform(LPoints[std::size_t(i)].Punkt);
    SetAppearanceChanged(true);
    if (redraw)
        UpdateDrawObject(false);
}

void twTransformableElement::saveactPointStatforHistory()
{
    const twProjectManagementClass *project = getProjectManagement();
    MHistoryPaket *package = lastHistoryPakt();
    if (!LReportToHistory || !project || !project->ProjectUndoRedoVars.History.LInitialized || !package)
        return;
    for (auto *list : {&package->Parameter, &package->InversParameter}) {
        list->push_back(double(PointCount()));
        for (const MXPunkt &p : LPoints)
            list->push_back(p);
    }
}

void twTransformableElement::saveactPointsIfRecorded(const MHistoryPaket *before)
{
    // A step that recorded nothing (a scale by 0, a replay) leaves the last
    // package of an earlier step, which has its points already.
    if (lastHistoryPakt() != before)
        saveactPointStatforHistory();
}

void twTransformableElement::Move(const MPunkt &Vector, bool All, const MPunkt &p, int key)
{
    const MHistoryPaket *before = lastHistoryPakt();
    twGraphicalTextureElement::Move(Vector, All, p, key);
    saveactPointsIfRecorded(before);
    const bool all = All || !elementservices::HasCornerPointSelection(this);
    for (int i = 0; i < PointCount(); ++i)
        if (transformsPoint(i, all))
            MovePoint(i, Vector, p, key, all);
    SetAppearanceChanged(true);
    UpdateDrawObject(false);
}

void twTransformableElement::MovePoint(int n, const MPunkt &Vector, const MPunkt &, int, bool bFromMove)
{
    if (!bFromMove && !elementservices::HasCornerPointSelection(this))
        return;
    if (!LFixed && validPointIndex(n))
        twMathObject::Move(LPoints[std::size_t(n)].Punkt, Vector);
    SetAppearanceChanged(true);
}

void twTransformableElement::Rotate(const MPunkt &Base, double Angle, bool All)
{
    const MHistoryPaket *before = lastHistoryPakt();
    twGraphicalTextureElement::Rotate(Base, Angle, All);
    transformPoints(before, All, [&](MPunkt &p) { twMathObject::Rotate(p, Base, Angle); }, true);
}

void twTransformableElement::Scale(const MPunkt &Base, double Factor, bool All)
{
    const MHistoryPaket *before = lastHistoryPakt();
    twGraphicalTextureElement::Scale(Base, Factor, All);
    transformPoints(before, All, [&](MPunkt &p) { twMathObject::Scale(p, Base, Factor); }, true);
}

void twTransformableElement::Mirror(const MPunkt &MirrP1, const MPunkt &MirrP2, bool All)
{
    const MHistoryPaket *before = lastHistoryPakt();
    twGraphicalTextureElement::Mirror(MirrP1, MirrP2, All);
    transformPoints(before, All, [&](MPunkt &p) { twMathObject::Mirror(p, MirrP1, MirrP2); }, true);
}

void twTransformableElement::flipx(double maxx, bool All)
{
    const MHistoryPaket *before = lastHistoryPakt();
    twGraphicalTextureElement::flipx(maxx, All);
    transformPoints(before, All, [&](MPunkt &p) { p.x = maxx - p.x; }, false);
}

void twTransformableElement::flipy(double maxy, bool All)
{
    const MHistoryPaket *before = lastHistoryPakt();
    twGraphicalTextureElement::flipy(maxy, All);
    transformPoints(before, All, [&](MPunkt &p) { p.y = maxy - p.y; }, false);
}

void twTransformableElement::drawAllEdges()
{
    for (int i = 0; i < int(Elems.size()); ++i)
        DrawAdd(i, MLinienStatus::mlsAktiv, true);
}

void twTransformableElement::RemoveEdgeByIndex(int e)
{
    if (e < 0 || e >= int(Elems.size()))
        return;
    deleteDrawnItem(Elems[std::size_t(e)]);
    Elems.erase(Elems.begin() + e);
    ElemCount = int(Elems.size());
}

void twTransformableElement::deleteEdge(int e)
{
    RemoveEdgeByIndex(e);
}

void twTransformableElement::deleteArea(bool specialized)
{
    for (int i = int(Elems.size()) - 1; i >= 0; --i) {
        const MXElement &entry = Elems[std::size_t(i)];
        if (entry.Typ == MElementTyp::elemFlaeche && entry.specialized == specialized)
            RemoveEdgeByIndex(i);
    }
}

void twTransformableElement::deleteAreas()
{
    deleteArea(true);
    deleteArea(false);
}

void twTransformableElement::setAreasVisible(bool visible)
{
    for (MXElement &entry : Elems)
        if (entry.Typ == MElementTyp::elemFlaeche)
            entry.State = visible ? MStatus::MSTnone : MStatus::MSTinvisible;
    UpdateDrawObject(false);
}

void twTransformableElement::setElemVisible(int Nr, bool what)
{
    MXElement &entry = Elems.at(std::size_t(Nr));
    if (entry.Typ == MElementTyp::elemLinie || entry.Typ == MElementTyp::elemBogen)
        entry.State = what ? MStatus::MSTnone : MStatus::MSTinvisible;
    UpdateDrawObject(false);
}

namespace {

bool holds(const MXElement &entry, int i)
{
    return std::find(entry.index.begin(), entry.index.end(), i) != entry.index.end();
}

} // namespace

void twTransformableElement::hideEdge(int p1, int p2)
{
    for (MXElement &entry : Elems)
        if (entry.Typ == MElementTyp::elemLinie && holds(entry, p1) && holds(entry, p2))
            entry.State = MStatus::MSTinvisible;
}

bool twTransformableElement::isEdge(int p1, int p2) const
{
    return std::any_of(Elems.begin(), Elems.end(), [&](const MXElement &entry) {
        return entry.Typ == MElementTyp::elemLinie && holds(entry, p1) && holds(entry, p2);
    });
}

void twTransformableElement::deletePoint(const MPunkt &aPoint)
{
    for (int i = PointCount() - 1; i >= 0; --i) {
        const MPunkt &p = LPoints[std::size_t(i)].Punkt;
        if (std::abs(p.x - aPoint.x) < 1e-5 && std::abs(p.y - aPoint.y) < 1e-5 && std::abs(p.z - aPoint.z) < 1e-5) {
            deletePoint(i);
            return;
        }
    }
}

void twTransformableElement::deletePoint(int index)
{
    if (index < 0 || index >= PointCount())
        return;
    LPoints.erase(LPoints.begin() + index);
    DecInt(LoadedPointCount);
    // Entries on the point go; later indices move down with their points.
    for (int e = int(Elems.size()) - 1; e >= 0; --e) {
        MXElement &entry = Elems[std::size_t(e)];
        if (holds(entry, index)) {
            // An area keeps its other corners while it has three.
            if (entry.Typ == MElementTyp::elemFlaeche && entry.index.size() > 3) {
                entry.index.erase(std::find(entry.index.begin(), entry.index.end(), index));
            } else {
                RemoveEdgeByIndex(e);
                continue;
            }
        }
        for (std::int32_t &i : entry.index)
            if (i > index)
                --i;
    }
}
