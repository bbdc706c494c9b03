#pragma once

// Element kinds for container tests: points (help-line points among them),
// help lines with their crossing points, polygons and lines (elementary
// forms), item groups and a kind whose load fails. Each joins the element
// registry under its XML type name for the time of a test.

#include "engine/model/ElementRegistry.h"
#include "engine/model/ElementStructure.h"

#include "common/xml/VxXmlArchive.h"

#include <stdexcept>
#include <vector>

namespace containertest {

template <typename Self, typename Base>
class Kind : public Base
{
public:
    explicit Kind(vxZeichenObjekt_InteractionClass *DrawObj = nullptr) : Base(DrawObj) { }
    std::unique_ptr<twBase> Duplicate() const override
    {
        auto copy = std::make_unique<Self>(this->DrawObject());
        copy->Assign(this);
        return copy;
    }
    void Move(const MPunkt &Vector, bool All, const MPunkt &p, int key) override
    {
        ++moves;
        Base::Move(Vector, All, p, key);
    }
    double GetBaseArea() override { return area; }
    void GetConstraints(MPunkt &MinPoint, MPunkt &MaxPoint) override
    {
        MinPoint = lo;
        MaxPoint = hi;
    }
    void ExportData(QObject *, bool, MExportType) override { ++exports; }
    void ExportAbstract(QObject *, MExportType) override { ++abstracts; }
    // Joins the list when asked: every element shares the point.
    void AddIfSharedPoint(const MPunkt &, QList<twBase *> &Liste) override
    {
        ++sharedAsked;
        Liste.append(this);
    }
    void setObsoleteGroupID(int id) { this->LObsoleteGroupID = id; }
    int exports = 0;
    int abstracts = 0;
    int sharedAsked = 0;
    int moves = 0;
    double area = 0;
    MPunkt lo, hi;
};

class Point : public Kind<Point, twRoomelement>
{
public:
    explicit Point(vxZeichenObjekt_InteractionClass *DrawObj = nullptr) : Kind(DrawObj)
    {
        LDescription = QStringLiteral("point");
    }
    bool isPointObject() const override { return true; }
    bool isHelpLinePoint() const override { return HelpLinePoint; }
    // Remembers the node it was handed.
    bool Load(vxstXMLarchive::MXmlArchive &xml) override
    {
        loadedFrom = xml.GetCurrNode();
        return Kind::Load(xml);
    }
    pugi::xml_node loadedFrom;
    void Assign(const temporaryInformationClass *Src) override
    {
        Kind::Assign(Src);
        if (const auto *p = dynamic_cast<const Point *>(Src))
            HelpLinePoint = p->HelpLinePoint;
    }
    bool HelpLinePoint = false;
};

class HelpLine : public Kind<HelpLine, twRoomelement>
{
public:
    explicit HelpLine(vxZeichenObjekt_InteractionClass *DrawObj = nullptr) : Kind(DrawObj)
    {
        LDescription = QStringLiteral("construction_line");
    }
    bool isElementaryForm() const override { return true; }
    QList<twAttributObjekt *> *Schnittpunktliste() override { return &crossings; }
    QList<twAttributObjekt *> crossings;
};

class Polygon : public Kind<Polygon, twRoomelement>
{
public:
    explicit Polygon(vxZeichenObjekt_InteractionClass *DrawObj = nullptr) : Kind(DrawObj)
    {
        LDescription = QStringLiteral("polygon");
        setPointCount(3);
    }
    bool isElementaryForm() const override { return true; }
    bool deleteable() const override { return canDelete; }
    void setPointCount(int n) { LPoints.resize(std::size_t(n)); }
    bool canDelete = true;
};

class Line : public Kind<Line, twRoomelement>
{
public:
    explicit Line(vxZeichenObjekt_InteractionClass *DrawObj = nullptr) : Kind(DrawObj)
    {
        LDescription = QStringLiteral("line");
    }
    bool isElementaryForm() const override { return true; }
};

class Quadrangle : public Kind<Quadrangle, twRoomelement>
{
public:
    explicit Quadrangle(vxZeichenObjekt_InteractionClass *DrawObj = nullptr) : Kind(DrawObj)
    {
        LDescription = QStringLiteral("quadrangle");
    }
    bool isElementaryForm() const override { return true; }
};

class ItemGroup : public Kind<ItemGroup, twAttributObjekt>
{
public:
    explicit ItemGroup(vxZeichenObjekt_InteractionClass *DrawObj = nullptr) : Kind(DrawObj)
    {
        LDescription = QStringLiteral("itemgroup");
    }
    CommonStructs::IEVect_vx10Command getConstructionCommand() const override
    {
        return CommonStructs::IEVect_vx10Command::vx10_Itemgroup;
    }
};

// "triangle": throws on the attribute bad="throw", answers false on
// bad="false".
class Failing : public Kind<Failing, twRoomelement>
{
public:
    explicit Failing(vxZeichenObjekt_InteractionClass *DrawObj = nullptr) : Kind(DrawObj)
    {
        LDescription = QStringLiteral("triangle");
    }
    bool isElementaryForm() const override { return true; }
    bool Load(vxstXMLarchive::MXmlArchive &xml) override
    {
        QString bad;
        xml.ReadAttrib(u"bad", bad);
        if (bad == QLatin1String("throw"))
            throw std::runtime_error("broken element");
        if (bad == QLatin1String("false"))
            LoadResult = false;
        return Kind::Load(xml);
    }
};

// Registers the kinds for the lifetime of the object.
class RegisteredKinds
{
public:
    RegisteredKinds()
    {
        auto &r = twElementRegistry::instance();
        r.registerKind<Point>(QStringLiteral("point"));
        r.registerKind<HelpLine>(QStringLiteral("construction_line"));
        r.registerKind<Polygon>(QStringLiteral("polygon"));
        r.registerKind<Line>(QStringLiteral("line"));
        r.registerKind<Quadrangle>(QStringLiteral("quadrangle"));
        r.registerKind<ItemGroup>(QStringLiteral("itemgroup"));
        r.registerKind<Failing>(QStringLiteral("triangle"));
    }
    ~RegisteredKinds()
    {
        for (const char *name :
            {"point", "construction_line", "polygon", "line", "quadrangle", "itemgroup", "triangle"})
            twElementRegistry::instance().unregisterKind(QString::fromLatin1(name));
    }
};

template <typename T>
T *add(twStructure &room, const QString &name = QString())
{
    auto element = std::make_unique<T>();
    element->Setname(name);
    T *raw = element.get();
    room.Add(std::move(element));
    return raw;
}

} // namespace containertest
