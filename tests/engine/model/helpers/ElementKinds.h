#pragma once

// Test kinds over the element chain: points and edges set directly, draw
// parameters that say which mapping they were asked for, and the engine
// objects that the chain consults, with the answers the tests script.

#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Settings.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/GraphicalElement.h"
#include "engine/model/MathObject.h"
#include "engine/model/TransformableElement.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <memory>
#include <vector>

// The action class's corner-point answer and what it was told.
class ScriptedAction : public twActionClass
{
public:
    bool HasCornerPointSelection(const twBase *) const override { return cornerPoints; }
    void PointSelected(twBase *) override { ++pointsSelected; }
    void EdgeSelected(twBase *, int edge) override { edgesSelected.push_back(edge); }
    // The tests fill the mapping table themselves: no reload from the file.
    void createEmptyProject() override { }

    bool cornerPoints = false;
    int pointsSelected = 0;
    std::vector<int> edgesSelected;
};

class ScriptedFrontEnd : public twFrontEndClass
{
public:
    bool GetFillingOn() const override { return filling; }
    bool doCacheBitmas() const override { return cacheBitmaps; }

    bool filling = true;
    bool cacheBitmaps = false;
};

// The engine objects the element chain consults, created for a test and
// freed after it: settings, controller (main window initialised), action
// class, front end, mapping manager, project object and the project state
// with its dynamic settings.
class ElementEngine
{
public:
    ElementEngine()
        : settings(*CreateSettings()),
          control(*CreateControlObject()),
          action(install<ScriptedAction>(InstallActionClass)),
          frontEnd(install<ScriptedFrontEnd>(InstallFrontEnd)),
          project(*CreateProjectManagement())
    {
        control.MainWindowInitialized = true;
        project.setZoomObject(std::make_unique<twZoomObject>(MPunktXY(800, 600), MPunktXY(2000, 1500)));
        project.initialize();
    }
    ~ElementEngine()
    {
        PartialTransformAllowed = true;
        FreeProjectManagement();
        FreeFrontEnd();
        FreeActionClass();
        FreeControlObject();
        FreeSettings();
    }
    twvxDynamicSettingsClass &dynamic() { return *project.DynamicSettings(); }
    vx09Kartierungsverwaltung &mappings() { return *project.Kartierungsverwaltung(); }
    // The container the elements see as the current workspace.
    void setCurrentWorkspace(twAttributObjekt *workspace)
    {
        project.ProjectVars.ProjectProjectVars.LCurrItem = workspace;
    }
    // Table entry nr, numbered, for the test to fill.
    MKartierungEintrag &mapping(int nr)
    {
        MKartierungEintrag &k = mappings().Mapping.at(std::size_t(nr));
        k.CommonData.Nr = nr;
        return k;
    }

    twSettings &settings;
    twControlObjectX &control;
    ScriptedAction &action;
    ScriptedFrontEnd &frontEnd;
    twProjectManagementClass &project;

private:
    template <typename T, typename Installer>
    static T &install(Installer installer)
    {
        auto object = std::make_unique<T>();
        T &ref = *object;
        installer(std::move(object));
        return ref;
    }
};

// A kind over any layer of the chain: the tests reach its lists, and its
// draw parameters carry the mapping number asked for in Kartierungsnummer
// and the pen colour 0x0000FF (red).
template <typename Layer>
class TestKind : public Layer
{
public:
    using Layer::Layer;
    using Layer::BasePoint;
    using Layer::Elems;
    using Layer::LPoints;
    using Layer::isInside;

    void setPoints(const std::vector<MPunkt> &points)
    {
        LPoints.clear();
        for (const MPunkt &p : points) {
            CommonStructs::MXPunkt x;
            x.Punkt = p;
            LPoints.push_back(x);
        }
    }
    void setEdgeCount(int n) { Elems.resize(std::size_t(n)); }
    void setDescription(const QString &d) { this->LDescription = d; }
    void setKind(CommonStructs::MRaumElemente kind) { m_kind = kind; }
    CommonStructs::MRaumElemente getRaumelementeTyp() const override { return m_kind; }
    // Inside the polygon over the points; the base area is area.
    bool isInside(const MPunkt &p) override { return twMathObject::CheckIfInPolygone(this->getBasePoints(), p); }
    double GetBaseArea() override { return area; }
    double GetVolume() override { return volume; }
    double area = 0;
    double volume = 0;

    void GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
        CommonStructs::MSteuerParam &Steuerung, MLinienStatus &) override
    {
        Params.Kartierungsnummer = this->getKartierungNr();
        Params.Farbe = 0x0000FF;
        Params.Typ = m_kind;
        Params.mitGrundLinie = true;
        FlPara.Kartierungsnummer = this->getKartierungNr();
        FlPara.Abzug.Typ = CommonStructs::MSurfaceTypeTyp::FlAbzug_global;
        Steuerung.Layer = 3;
        ++drawParamsCalls;
    }
    // Redraws every edge, as the kinds do.
    void UpdateDrawObject(bool force) override
    {
        Layer::UpdateDrawObject(force);
        for (int i = 0; i < int(Elems.size()); ++i)
            this->DrawAdd(i, MLinienStatus::mlsAktiv, true);
        ++redraws;
    }

    int drawParamsCalls = 0;
    int redraws = 0;

private:
    CommonStructs::MRaumElemente m_kind = CommonStructs::MRaumElemente::reNone;
};
