#pragma once

// A project on a 640 x 480 picture with the controller, a recording action
// class and front end, and box-shaped element kinds (inside, edge, area and
// extent from the box around their points). click() hands a world point to
// the controller with the snapping cursor on its picture point, so that a
// click on a drawn element catches it.

#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/elements/ConstructionLineObject.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/elements/HelpLineObject.h"
#include "engine/elements/MeasuredKinds.h"
#include "engine/elements/PolygoneObject.h"
#include "engine/elements/QuadrangleObject.h"
#include "engine/elements/RectangleObject.h"
#include "engine/files/Settings.h"
#include "engine/model/ActiveList.h"
#include "engine/model/CollectedPointList.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementRegistry.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/RoomElement.h"
#include "engine/view/CatchObject.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"
#include "support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <memory>

namespace controltest {

using CommonStructs::MRaumElemente;
using CommonStructs::MXPunkt;
using CommonStructs::vxAktion;

template <MRaumElemente Kind>
class Box : public twRoomelement
{
public:
    explicit Box(vxZeichenObjekt_InteractionClass *d = nullptr) : twRoomelement(d) { LDescription = tag(); }
    static QString tag() { return QStringLiteral("box_%1").arg(int(Kind)); }
    MRaumElemente getRaumelementeTyp() const override { return Kind; }
    void UpdateDrawObject(bool) override { }
    void UpdateLast(const CommonStructs::MPunktArray &Punkte) override
    {
        LPoints.resize(Punkte.size());
        for (std::size_t i = 0; i < Punkte.size(); ++i)
            LPoints[i].Punkt = Punkte[i];
    }
    void box(MPunkt &lo, MPunkt &hi) const
    {
        lo = hi = LPoints.empty() ? MPunkt() : LPoints[0].Punkt;
        for (const auto &q : LPoints) {
            lo = MPunktXY(std::min(lo.x, q.Punkt.x), std::min(lo.y, q.Punkt.y));
            hi = MPunktXY(std::max(hi.x, q.Punkt.x), std::max(hi.y, q.Punkt.y));
        }
    }
    bool isInside(const MPunkt &p) override
    {
        MPunkt lo, hi;
        box(lo, hi);
        return !LPoints.empty() && p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y;
    }
    bool onEdge(const MPunkt &p) override
    {
        MPunkt lo, hi;
        box(lo, hi);
        const bool inX = p.x >= lo.x && p.x <= hi.x, inY = p.y >= lo.y && p.y <= hi.y;
        return !LPoints.empty() && inX && inY && (p.x == lo.x || p.x == hi.x || p.y == lo.y || p.y == hi.y);
    }
    double GetBaseArea() override
    {
        MPunkt lo, hi;
        box(lo, hi);
        return (hi.x - lo.x) * (hi.y - lo.y);
    }
    void GetConstraints(MPunkt &MinPoint, MPunkt &MaxPoint) override { box(MinPoint, MaxPoint); }
};

// The measured kinds as they are; the box kinds stand in for the surfaces
// that are not built yet.
using Line = twConstructionLineObject;
using HelpLine = twHelpLineObject;
using Polygon = twPolygoneObject;
using Rectangle = twRectangleObject;
using Quadrangle = twQuadrangleObject;
using Hole = Box<MRaumElemente::reLoch>;
using Floor = Box<MRaumElemente::reBoden>;
using Ceiling = Box<MRaumElemente::reDecke>;

struct ActionLog : twActionClass
{
    void ActionChanged(vxAktion o, vxAktion n) override { changes.append({o, n}); }
    void startElementConstruction() override { ++started; }
    void PastElementConstruction(twBase *) override { ++finished; }
    void ElementSelected(twBase *e) override { selected.append(e); }
    void AllElementsDeselected() override { ++deselected; }
    void ElementRemoved() override { ++removed; }
    void Edgedeleted() override { ++edgesDeleted; }
    void preGroupselected() override { ++groupSelections; }
    void pastGroupselected() override { ++groupSelections; }
    QList<std::pair<vxAktion, vxAktion>> changes;
    QList<twBase *> selected;
    int started = 0, finished = 0, deselected = 0, removed = 0, edgesDeleted = 0, groupSelections = 0;
};

struct FrontEndLog : twFrontEndClass
{
    bool isGroupSelection() const override { return groups; }
    bool groups = false;
    void SetStatusInfo(int, const QString &text) override { status.append(text); }
    QStringList status;
};

class ControlFixture : public ::testing::Test
{
protected:
    template <typename K>
    static void registerBox()
    {
        twElementRegistry::instance().registerKind<K>(K::tag(), {K().getRaumelementeTyp()});
    }
    template <typename K>
    static void unregisterBox()
    {
        twElementRegistry::instance().unregisterKind(K::tag());
    }
    static void forEachKind(bool add)
    {
        if (add) {
            RegisterMeasuredKinds();
            registerBox<Hole>(), registerBox<Floor>(), registerBox<Ceiling>();
        } else {
            unregisterBox<Hole>(), unregisterBox<Floor>(), unregisterBox<Ceiling>();
        }
    }

    void SetUp() override
    {
        CreateSettings();
        GetSettings()->RenderMode = 0;
        CreateElementClassifying();
        control = CreateControlObject();
        frontEnd = static_cast<FrontEndLog *>(InstallFrontEnd(std::make_unique<FrontEndLog>()));
        action = static_cast<ActionLog *>(InstallActionClass(std::make_unique<ActionLog>()));
        forEachKind(true);
        project = CreateProjectManagement();
        project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(640, 480), MPunktXY(640, 480)));
        ASSERT_TRUE(project->initialize());
        project->setDrawObj(&facade);
        vxZeichenObjekt_InteractionClass::setInstance(&facade);
        CurrentFangvxEinstellungen().ZoomFangweite = 10;
        control->initialize();
        action->changes.clear();
    }
    void TearDown() override
    {
        vxZeichenObjekt_InteractionClass::setInstance(nullptr);
        FreeProjectManagement();
        forEachKind(false);
        FreeActionClass();
        FreeFrontEnd();
        FreeControlObject();
        FreeElementClassifying();
        FreeSettings();
    }

    // A new element of the kind, made the element under construction.
    template <typename K>
    K *start(CommonStructs::IEVect_vx10Command cc = CommonStructs::IEVect_vx10Command::vx10_Polygon)
    {
        const MRaumElemente kind = K().getRaumelementeTyp();
        if (!project->Add(kind, MFlEigenschaften {}, 1, -1, QString(),
                CommonStructs::MElementKategorie::KatKonstruktion, 0, cc))
            return nullptr;
        return dynamic_cast<K *>(project->LastAddedElement());
    }
    // A finished element with the points, drawn as an area so that a click
    // catches it.
    template <typename K>
    K *make(const CommonStructs::MPunktArray &points,
        CommonStructs::IEVect_vx10Command cc = CommonStructs::IEVect_vx10Command::vx10_Polygon)
    {
        K *e = start<K>(cc);
        twAttributObjekt *a = e;
        project->UpdateLast(points, a);
        drawArea(e);
        return e;
    }
    void drawArea(twGraphicalElement *e)
    {
        CommonStructs::MFlaeche area;
        for (int i = 0; i < e->PointCount(); ++i) {
            MXPunkt p;
            e->GetPoint(i, p);
            area.Ecken.push_back(p.Punkt); // the facade converts to picture pixels
        }
        area.AnzahlEcken = int(area.Ecken.size());
        area.Steuerung.Fang = {CommonStructs::MFangTyp::catEnd};
        facade.Add(e, area);
    }
    static CommonStructs::MPunktArray square(double x, double y, double size)
    {
        return {MPunktXY(x, y), MPunktXY(x + size, y), MPunktXY(x + size, y + size), MPunktXY(x, y + size)};
    }
    // A click at the world point with the modifiers.
    void click(double x, double y, Qt::KeyboardModifiers mods = {})
    {
        MPunkt p = MPunktXY(x, y);
        MPunkt screen = p;
        project->ZoomObj()->global2zoom(screen);
        facade.CatchObject()->CursorPos = screen;
        facade.CatchObject()->globalPos = p;
        // The release of the previous click made the selection catchable again.
        facade.CatchObject()->DontCatch = nullptr;
        project->ZoomObj()->LastNonOrthoPoint = p;
        control->SetLastClickShift(mods);
        control->SetPoint(p);
    }
    // The drawing interaction's surface, 640 x 480, showing a white picture
    // of that size at 100 % from its top left corner, zoom limits 25 and
    // 800 %.
    TImageEnVect &showPicture()
    {
        TImageEnVect &box = *facade.PaintBox();
        box.resize(640, 480);
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(Qt::white);
        box.setPicture(picture);
        box.setZoom(100);
        box.setViewXY(0, 0);
        box.zoomMinp = 25;
        box.zoomMaxp = 800;
        return box;
    }
    // The view point of a world point.
    MPunkt view(double x, double y) const
    {
        MPunkt p = MPunktXY(x, y);
        project->ZoomObj()->global2zoom(p);
        return p;
    }
    // The element's points in order.
    static CommonStructs::MPunktArray pointsOf(const twGraphicalElement *e)
    {
        CommonStructs::MPunktArray list;
        for (int i = 0; i < e->PointCount(); ++i) {
            MXPunkt p;
            e->GetPoint(i, p);
            list.push_back(p.Punkt);
        }
        return list;
    }
    twCollectedPointList &points() { return *project->CollectedPointList(); }
    twActiveList &selection() { return *project->ActiveList(); }
    twVelunorProjectControlVars &vars() { return project->ProjectVars.ProjectControlVars; }
    int elementCount() const { return project->CurrentWorkspace()->Count(); }
    bool exists(const twBase *e) const
    {
        const twStructure *room = project->CurrentWorkspace();
        for (int i = 0; i < room->Count(); ++i)
            if (room->GetItem(i) == e)
                return true;
        return false;
    }

    ScriptedPromptGuard scripted;
    vxZeichenObjekt_InteractionClass facade;
    twProjectManagementClass *project = nullptr;
    twControlObjectX *control = nullptr;
    FrontEndLog *frontEnd = nullptr;
    ActionLog *action = nullptr;
};

} // namespace controltest
