// Turning an element into another kind: polygon and spline into each
// other, and the curved and four-corner kinds into polygons.

#include "engine/elements/ElementModificationUnit.h"

#include "common/enginehelpers/PointHelpers.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/elements/PolygoneObject.h"
#include "engine/elements/SplineObject.h"
#include "engine/model/ActiveList.h"
#include "engine/model/ElementStructure.h"
#include "engine/view/CatchObject.h"
#include "engine/view/ProjectManagement.h"

#include <memory>

namespace {

using CommonStructs::MPunktArray;
using CommonStructs::MRaumElemente;

twProjectManagementClass *projectWithRoom()
{
    twProjectManagementClass *project = getProjectManagement();
    return project && project->CurrentWorkspace() ? project : nullptr;
}

void resetSnapping(const twRoomelement *source, const twProjectManagementClass *project)
{
    vxZeichenObjekt_InteractionClass *facade
        = source->DrawObject() ? source->DrawObject() : project->DrawObj();
    if (facade && facade->CatchObject())
        facade->CatchObject()->reset();
}

// All element points, point 0 again at the end of a closed source.
MPunktArray pointsClosedAgain(twRoomelement *source)
{
    MPunktArray points = source->getBasePoints();
    if (!points.empty() && source->Closed())
        points.push_back(points.front());
    return points;
}

// A spline's support points; a closed spline ends on exactly its first
// point, so that the polygon made from them is closed as well.
MPunktArray supportPointsOf(const twSplineObject &spline, bool &closed)
{
    MPunktArray points;
    for (const CommonStructs::MXPunkt &p : spline.supportPoints())
        points.push_back(p.Punkt);
    closed = spline.Closed();
    if (closed && points.size() > 2)
        points.back() = points.front();
    return points;
}

template <typename Kind>
std::unique_ptr<Kind> createOn(const twRoomelement *source)
{
    return std::make_unique<Kind>(source->DrawObject());
}

// What the new element takes over from the one it replaces; the second
// mapping only where the conversion keeps it.
void takeOver(twRoomelement *target, twRoomelement *source, bool secondMapping)
{
    target->setKartierungNr(source->getKartierungNr());
    if (secondMapping)
        target->setKartierung2Nr(source->getKartierung2Nr());
    target->SetWichtung(source->GetWichtung());
    target->setzeStatus(source->State());
    target->setConstructionCommand(source->getConstructionCommand());
    target->SetElementCategory(source->ElementCategory());
    target->setDrawParams(source->DrawParams());
}

// Elements referring to the source refer to the target: the source's
// deletion would take them with it.
void repointReferences(
    const twProjectManagementClass *project, const twRoomelement *source, const twRoomelement *target)
{
    const twStructure *room = project->CurrentWorkspace();
    for (twAttributObjekt *e : room->getallElemsWithReferenceTo(source->GUID()))
        e->SetreferencedElemGUID(target->GUID());
}

// Adds the target, hands over the source's attributes, deletes the source
// and selects the target.
twRoomelement *replace(twProjectManagementClass *project, twRoomelement *source,
    std::unique_ptr<twRoomelement> owned, bool secondMapping)
{
    twRoomelement *target = owned.get();
    project->AddElement(std::move(owned));
    twControlObjectX *control = getControlObject();
    if (control)
        control->SetInactive(source);
    takeOver(target, source, secondMapping);
    project->DeleteElement(source);
    return target;
}

void select(twRoomelement *target)
{
    if (twControlObjectX *control = getControlObject())
        control->SetActive(target);
}

// The conversions that keep references and name: the target of the kind
// through the points, named after the source.
template <typename Kind>
twRoomelement *convert(twRoomelement *source, const MPunktArray &points, bool presetClosed = false)
{
    twProjectManagementClass *project = projectWithRoom();
    if (!source || !project)
        return nullptr;
    resetSnapping(source, project);
    std::unique_ptr<Kind> owned = createOn<Kind>(source);
    repointReferences(project, source, owned.get());
    if constexpr (std::is_same_v<Kind, twPolygoneObject>)
        owned->Lclosed = presetClosed;
    owned->UpdateLast(points);
    owned->Setname(
        twvxElementModificationUnit::tr("Konvertierung von ") + QLatin1Char(' ') + source->getName());
    twRoomelement *target = replace(project, source, std::move(owned), true);
    select(target);
    return target;
}

// Polygon to spline or back; the new element has no name.
template <typename Kind>
twRoomelement *ConvertAndReplace(twRoomelement *source)
{
    twProjectManagementClass *project = projectWithRoom();
    if (!project)
        return nullptr;
    std::unique_ptr<Kind> owned = createOn<Kind>(source);
    MPunktArray points;
    if (const auto *spline = dynamic_cast<const twSplineObject *>(source)) {
        bool closed = false;
        points = supportPointsOf(*spline, closed);
        if constexpr (std::is_same_v<Kind, twPolygoneObject>)
            owned->Lclosed = closed;
    } else {
        points = pointsClosedAgain(source);
    }
    owned->UpdateLast(points);
    owned->Setname(QString());
    repointReferences(project, source, owned.get());
    twRoomelement *target = replace(project, source, std::move(owned), false);
    project->UpdateAllDrawObjects(false);
    select(target);
    return target;
}

} // namespace

twRoomelement *twvxElementModificationUnit::convertPolytoSplineorSplinetoPoly()
{
    twProjectManagementClass *project = projectWithRoom();
    twActiveList *selection = project ? project->ActiveList() : nullptr;
    auto *first = selection ? dynamic_cast<twRoomelement *>(selection->getFirstElement()) : nullptr;
    if (!first)
        return nullptr;
    resetSnapping(first, project);
    if (dynamic_cast<twPolygoneObject *>(first))
        return ConvertAndReplace<twSplineObject>(first);
    if (dynamic_cast<twSplineObject *>(first))
        return ConvertAndReplace<twPolygoneObject>(first);
    return nullptr;
}

twRoomelement *twvxElementModificationUnit::ConvertPolygon2Spline(twRoomelement *lRoomItem)
{
    return lRoomItem ? convert<twSplineObject>(lRoomItem, pointsClosedAgain(lRoomItem)) : nullptr;
}

twRoomelement *twvxElementModificationUnit::ConvertItem2Polygon(twRoomelement *lRoomItem)
{
    if (!lRoomItem)
        return nullptr;
    switch (lRoomItem->getRaumelementeTyp()) {
    case MRaumElemente::reRechteck:
        return ConvertRechteck2Polygon(lRoomItem);
    case MRaumElemente::reBogen:
        return ConvertBogen2Polygon(lRoomItem);
    case MRaumElemente::reKreis:
        return ConvertKreis2Polygon(lRoomItem);
    case MRaumElemente::reSpline:
        return ConvertSpline2Polygon(lRoomItem);
    case MRaumElemente::reBogenRechteck:
        return ConvertvxBogenrechteck2Polygon(lRoomItem);
    default:
        return nullptr;
    }
}

twRoomelement *twvxElementModificationUnit::ConvertKreis2Polygon(twRoomelement *lRoomItem)
{
    return lRoomItem ? convert<twPolygoneObject>(lRoomItem, lRoomItem->getPoints()) : nullptr;
}

twRoomelement *twvxElementModificationUnit::ConvertBogen2Polygon(twRoomelement *lRoomItem)
{
    return ConvertKreis2Polygon(lRoomItem);
}

twRoomelement *twvxElementModificationUnit::ConvertvxBogenrechteck2Polygon(twRoomelement *lRoomItem)
{
    return ConvertKreis2Polygon(lRoomItem);
}

twRoomelement *twvxElementModificationUnit::ConvertRechteck2Polygon(twRoomelement *lRoomItem)
{
    if (!lRoomItem)
        return nullptr;
    // Closed whatever the rectangle's own closing state says.
    MPunktArray corners = lRoomItem->getBasePoints();
    if (!corners.empty())
        corners.push_back(corners.front());
    return convert<twPolygoneObject>(lRoomItem, corners);
}

twRoomelement *twvxElementModificationUnit::ConvertSpline2Polygon(twRoomelement *lRoomItem)
{
    const auto *spline = dynamic_cast<const twSplineObject *>(lRoomItem);
    if (!spline)
        return nullptr;
    bool closed = false;
    const MPunktArray points = supportPointsOf(*spline, closed);
    return convert<twPolygoneObject>(lRoomItem, points, closed);
}
