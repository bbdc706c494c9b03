#pragma once

// Test kinds over the element chain: points and edges set directly, draw
// parameters that say which mapping they were asked for, and an element
// environment whose switches the tests set.

#include "engine/model/GraphicalElement.h"
#include "engine/model/MathObject.h"

#include <map>

// An environment with every switch in a field.
class ScriptedEnvironment : public twElementEnvironment
{
public:
    bool EdgeSelection() const override { return edgeSelection; }
    bool UpdateDrawObjectEnabled() const override { return updateDrawObjectEnabled; }
    bool doShowText(int, const twGraphicalElement &) const override { return showText; }
    bool showTextLine1() const override { return line1; }
    bool showTextLine2() const override { return line2; }
    QString getText(const twGraphicalElement &) const override { return text; }
    bool MainWindowInitialized() const override { return initialized; }
    MKartierungEintrag GetKartierung(int nr) const override
    {
        const auto it = mappings.find(nr);
        if (it != mappings.end())
            return it->second;
        return twElementEnvironment::GetKartierung(nr);
    }
    bool OwnerHasContainerBitmap(const twBase *) const override { return containerBitmap; }
    bool HasCornerPointSelection(const twBase *) const override { return cornerPoints; }
    void PointSelected(twBase *) override { ++pointsSelected; }
    void EdgeSelected(twBase *, int edge) override { edgesSelected.push_back(edge); }
    bool PartialTransformAllowed() const override { return partialTransform; }
    bool doCacheBitmas() const override { return cacheBitmaps; }
    std::vector<twBase *> ReferringElements(const twBase *) const override { return referring; }
    bool isMovableKind(CommonStructs::MRaumElemente kind) const override { return kind == movable; }
    bool LoadIsCurrent() const override { return loadIsCurrent; }

    bool edgeSelection = false;
    bool updateDrawObjectEnabled = true;
    bool showText = true;
    bool line1 = true;
    bool line2 = true;
    QString text = QStringLiteral("Wand 1");
    bool initialized = true;
    bool containerBitmap = false;
    bool cornerPoints = false;
    bool partialTransform = true;
    bool cacheBitmaps = false;
    std::vector<twBase *> referring;
    CommonStructs::MRaumElemente movable = CommonStructs::MRaumElemente::reNone;
    bool loadIsCurrent = false;
    std::map<int, MKartierungEintrag> mappings;
    int pointsSelected = 0;
    std::vector<int> edgesSelected;
};

// Installs a scripted environment for the test's lifetime.
class EnvironmentGuard
{
public:
    EnvironmentGuard()
    {
        auto env = std::make_unique<ScriptedEnvironment>();
        environment = env.get();
        InstallElementEnvironment(std::move(env));
    }
    ~EnvironmentGuard() { InstallElementEnvironment(nullptr); }
    ScriptedEnvironment *environment;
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
