// Cutting the outline of a room element where a cutting element crosses it.

#include "engine/elements/ElementModificationUnit.h"

#include "engine/model/ElementStructure.h"
#include "engine/model/MathObject.h"
#include "engine/model/RoomElement.h"
#include "engine/view/ProjectManagement.h"

#include <algorithm>
#include <cmath>

namespace {

using CommonStructs::MPunktArray;

// The truncating point equality parts points on either side of a multiple
// of its unit, so a crossing computed again next to an inserted point could
// count as a new one. Closer than the unit in x and y is the same point.
constexpr double kSamePoint = 1e-5;

bool samePlanePoint(const MPunkt &a, const MPunkt &b)
{
    return MPunktEquals(MPunktXY(a.x, a.y), MPunktXY(b.x, b.y))
        || (std::fabs(a.x - b.x) < kSamePoint && std::fabs(a.y - b.y) < kSamePoint);
}

struct Box
{
    double x0, y0, x1, y1;
};

Box boxOf(const MPunkt &a, const MPunkt &b, double margin)
{
    return {std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin, std::max(a.x, b.x) + margin,
        std::max(a.y, b.y) + margin};
}

bool overlap(const Box &p, const Box &q)
{
    return p.x0 <= q.x1 && q.x0 <= p.x1 && p.y0 <= q.y1 && q.y0 <= p.y1;
}

bool contains(const Box &outer, const Box &inner)
{
    return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

// A crossing may lie a little beyond the ends of both sides (the on-side
// test allows 0.001 in length), so the boxes that sort out sides that cannot
// cross are widened by more than that.
constexpr double kCrossSlack = 0.002;
// The wider box of an outline side: its sub-sides stay inside it.
constexpr double kSideSlack = 0.05;

class Cutter
{
public:
    explicit Cutter(const MPunktArray &ring) : points(ring)
    {
        const std::size_t m = ring.size();
        boxes.reserve(m);
        for (std::size_t j = 0; j < m; ++j)
            boxes.push_back(boxOf(ring[j], ring[(j + 1) % m], kCrossSlack));
    }
    // The cutter sides, in order, whose boxes meet the box.
    void candidates(const Box &box, std::vector<int> &out) const
    {
        out.clear();
        for (std::size_t j = 0; j < boxes.size(); ++j)
            if (overlap(box, boxes[j]))
                out.push_back(int(j));
    }
    // The first cutter side among the candidates crossing a-b between ends.
    bool firstCrossing(const MPunkt &a, const MPunkt &b, const std::vector<int> &sides, MPunkt &x) const
    {
        const Box box = boxOf(a, b, kCrossSlack);
        const std::size_t m = points.size();
        for (int j : sides) {
            if (!overlap(box, boxes[std::size_t(j)]))
                continue;
            if (twvxElementModificationUnit::crossesBetweenEnds(
                    a, b, points[std::size_t(j)], points[(std::size_t(j) + 1) % m], x))
                return true;
        }
        return false;
    }
    std::size_t size() const { return points.size(); }

private:
    const MPunktArray &points;
    std::vector<Box> boxes;
};

} // namespace

bool twvxElementModificationUnit::crossesBetweenEnds(
    const MPunkt &a, const MPunkt &b, const MPunkt &c, const MPunkt &d, MPunkt &x)
{
    if (!twMathObject::StreckenSchnittpunkt_and_not_Endpoint(a, b, c, d, x))
        return false;
    return !samePlanePoint(x, a) && !samePlanePoint(x, b) && !samePlanePoint(x, c) && !samePlanePoint(x, d);
}

std::vector<MCutInsertion> twvxElementModificationUnit::cutInsertions(
    const MPunktArray &outline, const MPunktArray &cutter)
{
    std::vector<MCutInsertion> result;
    const std::size_t n = outline.size();
    if (n < 3 || cutter.size() < 3)
        return result;
    // A pass stops at the first side with a crossing; the sides before it
    // are unchanged and give nothing again. So each side is split on its
    // own: a part is split at its first crossing, then its first half is
    // done before its second, which is the order the passes take.
    const Cutter ring(cutter);
    std::vector<int> sideCandidates, ownCandidates;
    struct Part
    {
        MPunkt a, b;
        bool ready; // only the point a, ready to be inserted
    };
    std::vector<Part> stack;
    for (std::size_t i = 0; i < n; ++i) {
        const MPunkt &a = outline[i];
        const MPunkt &b = outline[(i + 1) % n];
        const Box sideBox = boxOf(a, b, kSideSlack);
        ring.candidates(sideBox, sideCandidates);
        if (sideCandidates.empty())
            continue;
        // Two straight sides cross once: more insertions than cutter sides
        // can only come from rounding, and end the side.
        std::size_t inserted = 0;
        stack.assign(1, Part {a, b, false});
        while (!stack.empty() && inserted <= ring.size()) {
            const Part part = stack.back();
            stack.pop_back();
            if (part.ready) {
                result.push_back({int(i), part.a});
                ++inserted;
                continue;
            }
            const std::vector<int> *sides = &sideCandidates;
            if (!contains(sideBox, boxOf(part.a, part.b, kCrossSlack))) {
                ring.candidates(boxOf(part.a, part.b, kCrossSlack), ownCandidates);
                sides = &ownCandidates;
            }
            MPunkt x;
            if (!ring.firstCrossing(part.a, part.b, *sides, x))
                continue;
            stack.push_back({x, part.b, false});
            stack.push_back({x, x, true});
            stack.push_back({part.a, x, false});
        }
    }
    return result;
}

void twvxElementModificationUnit::cutElement(
    twAttributObjekt *El1, twAttributObjekt *El2, const QString &dropKey)
{
    auto *cut = dynamic_cast<twRoomelement *>(El1);
    auto *by = dynamic_cast<twGraphicalElement *>(El2);
    if (!cut || !by || cut->PointCount() <= 2 || by->PointCount() <= 2)
        return;
    if (!cut->isTemporaryInformation(mirrorKey()))
        cut->CreateMirror();

    const std::vector<MCutInsertion> insertions = cutInsertions(cut->getBasePoints(), by->getBasePoints());
    const int closingSide = cut->PointCount() - 1;
    // The sides are made anew below, over the points and closed when the
    // figure was; splitting each of them at every insertion only costs.
    // The closing side stays, so that the figure is known to be closed.
    if (!insertions.empty())
        for (int e = int(cut->ElementInformation().size()) - 1; e >= 0; --e) {
            const MXElement &entry = cut->ElementInformation()[std::size_t(e)];
            const bool closing = entry.index.size() >= 2
                && std::minmax(entry.index[0], entry.index[1]) == std::minmax(0, closingSide);
            if (entry.Typ == CommonStructs::MElementTyp::elemLinie && !closing)
                cut->RemoveEdgeByIndex(e);
        }
    // Each point goes after the one inserted before it on the same side;
    // earlier sides keep their numbers when the last sides go first.
    std::size_t k = insertions.size();
    while (k > 0) {
        std::size_t first = k - 1;
        while (first > 0 && insertions[first - 1].side == insertions[k - 1].side)
            --first;
        const int side = insertions[first].side;
        for (std::size_t t = first; t < k; ++t) {
            const int from = side + int(t - first);
            cut->insertPoint(from, side == closingSide ? 0 : from + 1, insertions[t].point);
        }
        k = first;
    }
    cut->updateArea();
    cut->updateEdges();

    const twProjectManagementClass *project = getProjectManagement();
    if (!project)
        return;
    const MOptionalElementList cutters = project->getElementsWithTemporaryInformation(dropKey);
    if (!cutters)
        return;
    const int n = cut->PointCount();
    for (twAttributObjekt *cutter : *cutters) {
        // An outline's own sides lie on its border, not inside it.
        if (cutter == El1)
            continue;
        for (int i = 0; i < n; ++i) {
            CommonStructs::MXPunkt p, q;
            cut->GetPoint(i, p);
            cut->GetPoint((i + 1) % n, q);
            const MPunkt middle = MPunktXY((p.Punkt.x + q.Punkt.x) / 2, (p.Punkt.y + q.Punkt.y) / 2);
            if (cutter->isInside(middle))
                cut->deleteEdge(i, (i + 1) % n);
        }
    }
}

void twvxElementModificationUnit::cutElements(twAttributObjekt *anElement, const CutConditionFunction &bed)
{
    auto *cutter = dynamic_cast<twGraphicalElement *>(anElement);
    if (!cutter || cutter->PointCount() < 3)
        return;
    if (!anElement->isTemporaryInformation(mirrorKey()))
        anElement->CreateMirror();
    const twProjectManagementClass *project = getProjectManagement();
    twStructure *room = project ? project->CurrentWorkspace() : nullptr;
    if (!room)
        return;
    // Cutting adds no element, so the room's list stays as it is.
    for (int i = 0; i < room->Count(); ++i) {
        auto *element = dynamic_cast<twRoomelement *>(room->GetItem(i));
        if (!element || element == anElement)
            continue;
        if (bed && !bed(element))
            continue;
        if (element->isInside(anElement))
            cutElement(element, anElement);
    }
}
