#pragma once

// A project object on a 640 x 480 picture with element kinds that join the
// element registry by type name and kind number: points, help lines,
// polygons, holes, floors and a textured kind. Each kind counts its
// redraws and can report the repaint lock it was drawn under.

#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/startup/EngineSingleton.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/files/Settings.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementRegistry.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/GraphicalTextureElement.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace projecttest {

// The lock tag of the project's facade at the moment, 0 when none is set.
inline int currentLock()
{
    const twProjectManagementClass *project = getProjectManagement();
    const vxZeichenObjekt_InteractionClass *facade = project ? project->DrawObj() : nullptr;
    const twDrawObject *draw = facade ? facade->GetActiveDrawObject() : nullptr;
    return draw ? draw->updateLock() : 0;
}

template <typename Base>
class Counted : public Base
{
public:
    using Base::Base;
    void UpdateDrawObject(bool forceUpdate) override
    {
        ++draws;
        lockSeen = currentLock();
        if (onDraw)
            onDraw();
        Base::UpdateDrawObject(forceUpdate);
    }
    void UpdateLast(const CommonStructs::MPunktArray &Punkte) override
    {
        this->LPoints.resize(Punkte.size());
        for (std::size_t i = 0; i < Punkte.size(); ++i)
            this->LPoints[i].Punkt = Punkte[i];
    }
    int draws = 0;
    int lockSeen = 0;
    std::function<void()> onDraw;
};

class Point : public Counted<twRoomelement>
{
public:
    explicit Point(vxZeichenObjekt_InteractionClass *d = nullptr) : Counted(d)
    {
        LDescription = QStringLiteral("point");
    }
    bool isPointObject() const override { return true; }
    bool isHelpLinePoint() const override { return !parents.isEmpty(); }
    void setHelpLineCrossing(const QString &ParentHelpLines) override { parents = ParentHelpLines; }
    bool intercept() const override { return !parents.isEmpty(); }
    void setVisible(bool value) override { shown = value; }
    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::rePunkt;
    }
    QString parents;
    bool shown = true;
};

class HelpLine : public Counted<twRoomelement>
{
public:
    explicit HelpLine(vxZeichenObjekt_InteractionClass *d = nullptr) : Counted(d)
    {
        LDescription = QStringLiteral("construction_line");
    }
    QList<twAttributObjekt *> *Schnittpunktliste() override { return &crossings; }
    bool helpLineReady() const override { return ready; }
    bool doCalcMergedHelplines() const override { return toMerge; }
    void setDoCalcMergedHelplines(bool value) override { toMerge = value; }
    void UpdateLast(const CommonStructs::MPunktArray &Punkte) override
    {
        Counted::UpdateLast(Punkte);
        ready = true;
    }
    QList<twAttributObjekt *> crossings;
    bool ready = false;
    bool toMerge = true;
};

class Polygon : public Counted<twRoomelement>
{
public:
    explicit Polygon(vxZeichenObjekt_InteractionClass *d = nullptr) : Counted(d)
    {
        LDescription = QStringLiteral("polygon");
    }
    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::reNeck;
    }
    // Inside the box around its points.
    bool isInside(const MPunkt &p) override
    {
        if (LPoints.empty())
            return false;
        MPunkt lo = LPoints[0].Punkt, hi = lo;
        for (const auto &q : LPoints) {
            lo = MPunktXY(std::min(lo.x, q.Punkt.x), std::min(lo.y, q.Punkt.y));
            hi = MPunktXY(std::max(hi.x, q.Punkt.x), std::max(hi.y, q.Punkt.y));
        }
        return p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y;
    }
};

class Hole : public Counted<twRoomelement>
{
public:
    explicit Hole(vxZeichenObjekt_InteractionClass *d = nullptr) : Counted(d)
    {
        LDescription = QStringLiteral("hole");
    }
    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::reLoch;
    }
};

class Floor : public Counted<twRoomelement>
{
public:
    explicit Floor(vxZeichenObjekt_InteractionClass *d = nullptr) : Counted(d)
    {
        LDescription = QStringLiteral("floor_area");
    }
    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::reBoden;
    }
};

class Textured : public Counted<twGraphicalTextureElement>
{
public:
    explicit Textured(vxZeichenObjekt_InteractionClass *d = nullptr) : Counted(d)
    {
        LDescription = QStringLiteral("textured");
    }
};

// The front end's active tool button and a record of textured renders.
class FrontEnd : public twFrontEndClass
{
public:
    CommonStructs::IEVect_vx10Command getCommand() const override { return command; }
    void RenderTextured() override { ++renders; }
    CommonStructs::IEVect_vx10Command command = CommonStructs::IEVect_vx10Command::vx10_Spline;
    int renders = 0;
};

class ActionClass : public twActionClass
{
public:
    void ElementDestroyed(twBase *element) override { destroyed.append(element); }
    void ProjectStructureChanged() override { ++structureChanges; }
    void RoomSelected(int nr) override { selected.append(nr); }
    void createEmptyProject() override { ++emptyProjects; }
    QList<twBase *> destroyed;
    int structureChanges = 0;
    QList<int> selected;
    int emptyProjects = 0;
};

class ProjectFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateSettings();
        GetSettings()->RenderMode = 0;
        CreateElementClassifying();
        CreateControlObject();
        frontEnd = static_cast<FrontEnd *>(InstallFrontEnd(std::make_unique<FrontEnd>()));
        action = static_cast<ActionClass *>(InstallActionClass(std::make_unique<ActionClass>()));
        auto &r = twElementRegistry::instance();
        r.registerKind<Point>(QStringLiteral("point"), {CommonStructs::MRaumElemente::rePunkt});
        r.registerKind<HelpLine>(
            QStringLiteral("construction_line"), {CommonStructs::MRaumElemente::reHLinie});
        r.registerKind<Polygon>(QStringLiteral("polygon"), {CommonStructs::MRaumElemente::reNeck});
        r.registerKind<Hole>(QStringLiteral("hole"), {CommonStructs::MRaumElemente::reLoch});
        r.registerKind<Floor>(QStringLiteral("floor_area"),
            {CommonStructs::MRaumElemente::reBoden, CommonStructs::MRaumElemente::reDecke});
        r.registerKind<Textured>(QStringLiteral("textured"), {CommonStructs::MRaumElemente::reBibElem});
        project = create();
        project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(640, 480), MPunktXY(2000, 1500)));
        ASSERT_TRUE(project->initialize());
        project->setDrawObj(&facade);
    }
    void TearDown() override
    {
        FreeProjectManagement();
        for (const char *name : {"point", "construction_line", "polygon", "hole", "floor_area", "textured"})
            twElementRegistry::instance().unregisterKind(QString::fromLatin1(name));
        FreeActionClass();
        FreeFrontEnd();
        FreeControlObject();
        FreeElementClassifying();
        FreeSettings();
    }
    // The project object to install; a fixture may give a derived one.
    virtual twProjectManagementClass *create() { return CreateProjectManagement(); }

    // An element of the kind through the factory, in the current room.
    template <typename T>
    T *add(CommonStructs::MRaumElemente kind, const QString &name = QString(),
        CommonStructs::IEVect_vx10Command cc = CommonStructs::IEVect_vx10Command::vx10_Polygon)
    {
        if (!project->Add(kind, MFlEigenschaften {}, 1, -1, name,
                CommonStructs::MElementKategorie::KatKonstruktion, 0, cc))
            return nullptr;
        return dynamic_cast<T *>(project->LastAddedElement());
    }
    // n rooms in all, each with its own stretch view (visible and active as
    // given) and the first current.
    void makeRooms(int n, bool visible = true, bool active = true)
    {
        twZoomObject *zoom = project->ZoomObj();
        while (zoom->StretchParamsCount() < n)
            zoom->AddEmptyStretchParams();
        while (project->RoomCount() < n)
            project->AddRoom();
        for (int i = 0; i < n; ++i) {
            MStretchParams sp = zoom->StretchParamsByIndex(i);
            sp.GUID = QUuid::createUuid();
            sp.bVisible = visible;
            sp.bActive = active;
            zoom->setStretchParam(i, sp);
        }
        project->setSPGUIDsToRooms();
        project->ActualRoom(0);
    }
    MStretchParams view(int i) const { return project->ZoomObj()->StretchParamsByIndex(i); }

    vxZeichenObjekt_InteractionClass facade;
    twProjectManagementClass *project = nullptr;
    FrontEnd *frontEnd = nullptr;
    ActionClass *action = nullptr;
};

} // namespace projecttest
