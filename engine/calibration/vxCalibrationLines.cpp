// The calibration's corners and lines: placing and ordering the four grid
// corners, reading them back from the help lines, the reference lengths and
// the perpendicular line calculated from a single reference line.

#include "engine/calibration/vxCalibrationClass.h"

#include "engine/calibration/CalibrationLineHelpers.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "engine/elements/ConstructionLineObject.h"
#include "engine/files/Settings.h"
#include "engine/model/ActiveList.h"
#include "engine/model/CollectedPointList.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/CatchObject.h"
#include "engine/view/DrawObject.h"
#include "engine/model/ElementRegistry.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/MathObject.h"
#include "engine/model/RoomElement.h"
#include "engine/view/ProjectManagement.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MRaumElemente;

using calibrationlines::addLine;
using calibrationlines::currentWorkspace;

namespace {

twAttributObjekt *firstWithCommand(IEVect_vx10Command cc)
{
    const twStructure *workspace = currentWorkspace();
    if (!workspace)
        return nullptr;
    const twStructure::ItemList items = workspace->getAllElementsWithConstructionCommand(cc);
    return items.isEmpty() ? nullptr : items.first();
}

bool lengthOfFirst(IEVect_vx10Command cc, double &val)
{
    twAttributObjekt *line = firstWithCommand(cc);
    if (!line)
        return false;
    val = line->GetLength();
    return true;
}

std::array<MPunkt, 4> corners(double w, double h, double mw, double mh)
{
    return {MPunktXY(mw, mh), MPunktXY(w - mw, mh), MPunktXY(w - mw, h - mh), MPunktXY(mw, h - mh)};
}

// value is one of the two smallest (or largest) of the four.
bool amongTwo(double value, std::array<double, 4> all, bool largest)
{
    std::sort(all.begin(), all.end());
    return largest ? (value == all[2] || value == all[3]) : (value == all[0] || value == all[1]);
}

bool firstIsCorner(const std::array<MPunkt *, 4> &p, bool largest)
{
    const std::array<double, 4> xs {p[0]->x, p[1]->x, p[2]->x, p[3]->x};
    const std::array<double, 4> ys {p[0]->y, p[1]->y, p[2]->y, p[3]->y};
    return amongTwo(p[0]->x, xs, largest) && amongTwo(p[0]->y, ys, largest);
}

void rotateUntilFirstIsCorner(const std::array<MPunkt *, 4> &p, bool largest)
{
    for (int i = 0; i < 4 && !firstIsCorner(p, largest); ++i) {
        const MPunkt last = *p[3];
        *p[3] = *p[2];
        *p[2] = *p[1];
        *p[1] = *p[0];
        *p[0] = last;
    }
}

// Where the line through e and towards (or along) the carrying direction
// meets the edge a-b; e itself when they do not meet.
MPunkt carried(const MPunkt &e, const MPunkt &towards, const MPunkt &a, const MPunkt &b)
{
    MPunkt s = e;
    twMathObject::GeradenSchnittpunkt(e, towards, a, b, s, &e);
    return s;
}

double distance(const MPunkt &a, const MPunkt &b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Of two points, the one nearer to c first.
void nearerFirst(const MPunkt &c, MPunkt first, MPunkt second, MPunkt &nearer, MPunkt &farther)
{
    if (distance(c, second) < distance(c, first))
        std::swap(first, second);
    nearer = first;
    farther = second;
}

} // namespace

std::array<MPunkt, 4> twvxCalibrationClass::CornersByPercentage(int w, int h, double percentOfPicture)
{
    const double mw = RoundToInt(w * percentOfPicture / 100);
    const double mh = RoundToInt(percentOfPicture * h / 100);
    return corners(w, h, mw, mh);
}

std::array<MPunkt, 4> twvxCalibrationClass::CornersByMargin(int w, int h, bool withMargins)
{
    return withMargins ? corners(w, h, w / 20, h / 20) : corners(w, h, 0, 0);
}

void twvxCalibrationClass::SortCalibrationPoints(MPunkt &p1, MPunkt &p2, MPunkt &p3, MPunkt &p4)
{
    if (twMathObject::GetAngle(p2, p1, p3) < std::numbers::pi)
        std::swap(p2, p4);
    const std::array<MPunkt *, 4> p {&p1, &p2, &p3, &p4};
    rotateUntilFirstIsCorner(p, false);
    if (!firstIsCorner(p, false))
        rotateUntilFirstIsCorner(p, true);
}

bool twvxCalibrationClass::getCalibrationPoints(MPunkt &p1, MPunkt &p2, MPunkt &p3, MPunkt &p4) const
{
    const twStructure *workspace = currentWorkspace();
    if (!workspace)
        return false;
    const twStructure::ItemList lines
        = workspace->getAllElementsWithConstructionCommand(IEVect_vx10Command::vx10_Kalibrierung_Helpline);
    std::array<CommonStructs::MPunktArray, 4> ends;
    for (int i = 0; i < 4; ++i) {
        if (i >= lines.size())
            return false;
        auto *line = dynamic_cast<twGraphicalElement *>(lines[i]);
        if (!line)
            return false;
        ends[std::size_t(i)] = line->getPoints();
        if (ends[std::size_t(i)].size() < 2)
            return false;
    }
    auto crossing = [&ends](std::size_t a, std::size_t b) {
        MPunkt s;
        twMathObject::GeradenSchnittpunkt(ends[a][0], ends[a][1], ends[b][0], ends[b][1], s);
        return s;
    };
    p1 = crossing(0, 1);
    p2 = crossing(1, 2);
    p3 = crossing(2, 3);
    p4 = crossing(3, 0);
    return true;
}

bool twvxCalibrationClass::sortedCorner(int index, MPunkt &p) const
{
    std::array<MPunkt, 4> c;
    const bool ok = getCalibrationPoints(c[0], c[1], c[2], c[3]);
    SortCalibrationPoints(c[0], c[1], c[2], c[3]);
    p = c[std::size_t(index)];
    return ok;
}

bool twvxCalibrationClass::getP1(MPunkt &p) const
{
    return sortedCorner(0, p);
}

bool twvxCalibrationClass::getP2(MPunkt &p) const
{
    return sortedCorner(1, p);
}

bool twvxCalibrationClass::getP3(MPunkt &p) const
{
    return sortedCorner(2, p);
}

bool twvxCalibrationClass::getP4(MPunkt &p) const
{
    return sortedCorner(3, p);
}

bool twvxCalibrationClass::getCalibrationdX(double &val) const
{
    return lengthOfFirst(IEVect_vx10Command::vx10_Kalibrierung_X, val);
}

bool twvxCalibrationClass::getCalibrationdY(double &val) const
{
    return lengthOfFirst(IEVect_vx10Command::vx10_Kalibrierung_Y, val);
}

bool twvxCalibrationClass::getCalibrationdScale(double &val) const
{
    return lengthOfFirst(IEVect_vx10Command::vx10_Kalibrierung_ScaleLine, val);
}

bool twvxCalibrationClass::isCalibrated() const
{
    const bool lines = (firstWithCommand(IEVect_vx10Command::vx10_Kalibrierung_X)
                           && firstWithCommand(IEVect_vx10Command::vx10_Kalibrierung_Y))
        || firstWithCommand(IEVect_vx10Command::vx10_Kalibrierung_ScaleLine);
    MPunkt p1, p2, p3, p4;
    return lines && getCalibrationPoints(p1, p2, p3, p4);
}

bool twvxCalibrationClass::isCalibrationElementdrawn() const
{
    return firstWithCommand(IEVect_vx10Command::vx10_Kalibrierung_ScaleLine)
        || firstWithCommand(IEVect_vx10Command::vx10_Kalibrierung_X)
        || firstWithCommand(IEVect_vx10Command::vx10_Kalibrierung_Y);
}

MCalculatedLine twvxCalibrationClass::AddCalculatedPerpendicularLine()
{
    twProjectManagementClass *project = getProjectManagement();
    auto *given = project ? dynamic_cast<twConstructionLineObject *>(project->getLastElement()) : nullptr;
    if (!given)
        return MCalculatedLine::none;
    const IEVect_vx10Command cc = given->getConstructionCommand();
    const bool horizontal = cc == IEVect_vx10Command::vx10_Kalibrierung_X;
    if (!horizontal && cc != IEVect_vx10Command::vx10_Kalibrierung_Y)
        return MCalculatedLine::none;
    const CommonStructs::MPunktArray ends = given->getPoints();
    if (ends.size() < 2)
        return MCalculatedLine::none;

    MPreCalibrationInformation &pre = PreCalibrationInformation;
    const auto &h = pre.preCalibrationPoints;
    const MPunkt C1 = h[0], C2 = h[2], C3 = h[4], C4 = h[6];
    // The carrying line of an end point: towards the vanishing point of the
    // other direction where there is one, else straight across.
    auto towards = [&](const MPunkt &e) {
        if (horizontal)
            return pre.FP1Valid ? pre.lensFP1 : MPunktXY(e.x, e.y + 100);
        return pre.FP2Valid ? pre.lensFP2 : MPunktXY(e.x + 100, e.y);
    };
    // Both end points carried onto the edge from-to, the one nearer to
    // `from` first.
    auto ontoEdge = [&](const MPunkt &from, const MPunkt &to, MPunkt &nearer, MPunkt &farther) {
        const MPunkt a = carried(ends[0], towards(ends[0]), from, to);
        const MPunkt b = carried(ends[1], towards(ends[1]), from, to);
        nearerFirst(from, a, b, nearer, farther);
    };
    if (horizontal) {
        ontoEdge(C1, C2, pre.CalibrationLinep1, pre.CalibrationLinep2);
        ontoEdge(C4, C3, pre.CalibrationLinep4, pre.CalibrationLinep3);
    } else {
        ontoEdge(C1, C4, pre.CalibrationLinep1, pre.CalibrationLinep4);
        ontoEdge(C2, C3, pre.CalibrationLinep2, pre.CalibrationLinep3);
    }
    const MPunkt newStart = horizontal ? pre.CalibrationLinep2 : pre.CalibrationLinep1;
    const MPunkt newEnd = horizontal ? pre.CalibrationLinep3 : pre.CalibrationLinep2;
    const QString name = horizontal ? tr("Kalibrierung (y)") : tr("Kalibrierung (x)");
    const IEVect_vx10Command newCommand
        = horizontal ? IEVect_vx10Command::vx10_Kalibrierung_Y : IEVect_vx10Command::vx10_Kalibrierung_X;

    if (!addLine(project, MRaumElemente::reLinie, 1, 1, name, CommonStructs::MElementKategorie {}, newCommand,
            newStart, newEnd))
        return MCalculatedLine::none;
    given->SetAppearanceChanged(true);
    given->UpdateDrawObject(false);
    return horizontal ? MCalculatedLine::horizontalGiven : MCalculatedLine::verticalGiven;
}

void twvxCalibrationClass::AddCalibrationLines(const MPunkt &p1, const MPunkt &p2, const MPunkt &p3,
    const MPunkt &p4, int Kart1, int Kart2, const MPunkt &xp1, const MPunkt &xp2, const MPunkt &yp1,
    const MPunkt &yp2, double, double)
{
    twProjectManagementClass *project = getProjectManagement();
    if (!project)
        return;
    const CommonStructs::MElementKategorie category {};
    std::vector<twAttributObjekt *> added;
    const MPunkt ring[] = {p1, p2, p3, p4};
    for (int i = 0; i < 4; ++i) {
        added.push_back(addLine(project, MRaumElemente::reHLinie, Kart1, Kart1, tr("Kalib. Hilfslinie"),
            category, IEVect_vx10Command::vx10_Kalibrierung_Helpline, ring[i], ring[(i + 1) % 4]));
    }
    added.push_back(addLine(project, MRaumElemente::reLinie, Kart2, Kart2, tr("Kalib. waagerecht"), category,
        IEVect_vx10Command::vx10_Kalibrierung_X, xp1, xp2));
    added.push_back(addLine(project, MRaumElemente::reLinie, Kart2, Kart2, tr("Kalib. senkrecht"), category,
        IEVect_vx10Command::vx10_Kalibrierung_Y, yp1, yp2));
    for (twAttributObjekt *line : added) {
        if (auto *graphical = dynamic_cast<twGraphicalElement *>(line))
            graphical->BringToFront();
    }
    project->MergeHelpLines(true);
}

void twvxCalibrationClass::DrawCalibrationRectangle(const MPunkt &p1, const MPunkt &p2, const MPunkt &p3,
    const MPunkt &p4, const MPunkt &xp1, const MPunkt &xp2, const MPunkt &yp1, const MPunkt &yp2, double Breite,
    double Hoehe)
{
    twProjectManagementClass *project = getProjectManagement();
    if (!project)
        return;
    const MPunkt ring[] = {p1, p2, p3, p4};
    for (int i = 0; i < 4; ++i) {
        twAttributObjekt *line = addLine(project, MRaumElemente::reHLinie, 0, -1,
            QStringLiteral("calibration line%1").arg(i + 1), CommonStructs::MElementKategorie {},
            IEVect_vx10Command::vx10_unbekannt, ring[i], ring[(i + 1) % 4]);
        if (line) {
            line->Setname(QString());
            line->setConstructionCommand(IEVect_vx10Command::vx10_Kalibrierung_Helpline);
        }
    }
    const auto lengthName = [](double cm) {
        return twUnitTrafo::System2CurrStr(cm, CommonStructs::KZahlenTyp::ztLaenge, false);
    };
    addLine(project, MRaumElemente::reLinie, 1, -1, lengthName(Breite), CommonStructs::MElementKategorie {},
        IEVect_vx10Command::vx10_Kalibrierung_X, xp1, xp2);
    addLine(project, MRaumElemente::reLinie, 1, -1, lengthName(Hoehe), CommonStructs::MElementKategorie {},
        IEVect_vx10Command::vx10_Kalibrierung_Y, yp1, yp2);
    if (project->ActiveList())
        project->ActiveList()->Clear();
    if (project->CollectedPointList())
        project->CollectedPointList()->clear();
}

void twvxCalibrationClass::AddCalibrationScaleLine()
{
    twProjectManagementClass *project = getProjectManagement();
    if (!project)
        return;
    const auto &h = PreCalibrationInformation.preCalibrationPoints;
    MPunkt q1 = h[0], q2 = h[2];
    const double d = std::fabs(h[2].y - h[4].y) / 10;
    q1.y += d;
    q2.y += d;
    twAttributObjekt *line = addLine(project, MRaumElemente::reLinie, 1, -1, tr("calibrationscale line"),
        CommonStructs::MElementKategorie::KatFlaechen, IEVect_vx10Command::vx10_unbekannt, q1, q2);
    if (!line)
        return;
    line->Setname(QString());
    line->setConstructionCommand(IEVect_vx10Command::vx10_Kalibrierung_ScaleLine);
    line->UpdateDrawObject(false);
}

void twvxCalibrationClass::AddCalibrationRectangle2(
    const MPunkt &p1, const MPunkt &p2, const MPunkt &p3, const MPunkt &p4, int Kart)
{
    twProjectManagementClass *project = getProjectManagement();
    const QString name = tr("Kalibrierungsrechteck");
    if (!project
        || !project->Add(MRaumElemente::reViereck, MFlEigenschaften {}, Kart, Kart, name,
            CommonStructs::MElementKategorie {}, 0, IEVect_vx10Command::vx10_unbekannt))
        return;
    twAttributObjekt *rectangle = nullptr;
    project->UpdateLast({p1, p2, p3, p4}, rectangle);
    if (!rectangle)
        return;
    rectangle->Setname(name);
    rectangle->clearTemporaryInformation();
    rectangle->addTemporaryInformation(QLatin1String(kCalibrationMarker));
    if (auto *graphical = dynamic_cast<twGraphicalElement *>(rectangle))
        graphical->BringToFront();
    project->MergeHelpLines(true);
}

void twvxCalibrationClass::AddFixedCornerPoints()
{
    twProjectManagementClass *project = getProjectManagement();
    if (!project)
        return;
    for (std::size_t i = 0; i < 8; i += 2) {
        std::unique_ptr<twAttributObjekt> made
            = twElementRegistry::instance().createAttributed(MRaumElemente::rePunkt, project->DrawObj());
        auto *point = dynamic_cast<twRoomelement *>(made.get());
        if (!point)
            return;
        point->setHelpLineCrossing(QStringLiteral("/"));
        point->setFixed(true);
        if (!project->Add(std::move(made), true))
            return;
        point->UpdateLast({PreCalibrationInformation.preCalibrationPoints[i]});
        point->setVisible(false);
    }
}

int twvxCalibrationClass::ZoomNextPoint()
{
    zoomPoint = ModPositive(zoomPoint + 1, 4);
    return zoomPoint + 1;
}

namespace calibrationlines {

twProjectManagementClass *currentProject()
{
    return isProjectManagementCreated() ? getProjectManagement() : nullptr;
}

twStructure *currentWorkspace()
{
    const twProjectManagementClass *project = currentProject();
    return project ? project->CurrentWorkspace() : nullptr;
}

twAttributObjekt *addLine(twProjectManagementClass *project, MRaumElemente kind, int kart, int kart2,
    const QString &name, CommonStructs::MElementKategorie category, IEVect_vx10Command cc, const MPunkt &a,
    const MPunkt &b)
{
    if (!project || !project->Add(kind, MFlEigenschaften {}, kart, kart2, name, category, 0, cc))
        return nullptr;
    twAttributObjekt *line = nullptr;
    project->UpdateLast({a, b}, line);
    if (line) {
        line->Setname(name);
        line->setConstructionCommand(cc);
        line->clearTemporaryInformation();
        line->UpdateDrawObject(false);
    }
    return line;
}

bool endPoints(twAttributObjekt *element, MPunkt &a, MPunkt &b)
{
    auto *graphical = dynamic_cast<twGraphicalElement *>(element);
    if (!graphical)
        return false;
    const CommonStructs::MPunktArray points = graphical->getPoints();
    if (points.size() < 2)
        return false;
    a = points[0];
    b = points[1];
    return true;
}

void storeSnappingSettings()
{
    twSettings *settings = GetSettings();
    if (!settings)
        return;
    const vxZeichenObjekt_InteractionClass *facade = vxZeichenObjekt_InteractionClass::instance();
    const twCatchObject *snapping = facade ? facade->CatchObject() : nullptr;
    const int zoomWidth = snapping ? snapping->getCatchwidth() : settings->LFangvxEinstellungen.ZoomFangweite;
    // "No list" means every class; keep it that way.
    const std::optional<QStringList> objects = settings->LFangvxEinstellungen.fangbareObjekte;
    settings->updateFangvxEinstellungen(6, objects.value_or(QStringList()), zoomWidth, false);
    settings->LFangvxEinstellungen.fangbareObjekte = objects;
}

void setOrthogonal(bool on)
{
    if (twSettings *settings = GetSettings())
        settings->SetOrthogonalOn(on);
}

} // namespace calibrationlines
