#pragma once

// Placed module groups (a rectangular array of one module type with gaps,
// from which single cells can be taken out, or one free module area) and the
// favourite module types.
//
// A group's extent comes from the project's drawing elements that carry its
// group ID; the project hands them over through the element query below.

#include "common/records/Punkt.h"
#include "engine/files/CatalogueElement.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class vmModuleClass;
class vmPhotovoltaicListClass;
class vmPhotovoltaicClass;
class vmCollectorListClass;

// What a group needs of one drawing element of the project.
struct vmGroupElement
{
    MPunkt minP; // the element's constraints
    MPunkt maxP;
    bool polygon = false; // a polygon element (the area of a free group)
    std::vector<MPunkt> points; // the polygon's points, in order
    double circumference = 0; // the polygon's base circumference
};
// The drawing elements with a group ID, in the project's order.
using vmGroupElementQuery = std::function<std::vector<vmGroupElement>(int groupID)>;
// Sets the query (an empty one answers no elements); returns the one before.
vmGroupElementQuery SetModuleGroupElementQuery(vmGroupElementQuery query);
std::vector<vmGroupElement> ModuleGroupElements(int groupID);

// The module type of a placed group: project photovoltaics, project
// collectors, catalogue photovoltaics, catalogue collectors.
vmModuleClass *PlacedModuleType(int iModule_IDREF);
// The same over the catalogue lists only.
vmModuleClass *CatalogueModuleType(int iModule_IDREF);

class vmModuleGroupClass : public vmElementClass
{
public:
    enum Type { Standard = 1, Free = 2 };

    // ID -1, no module type, writeable, stamped now.
    vmModuleGroupClass();
    vmModuleGroupClass(int iID, int iModule_IDREF, bool bWriteable);

    virtual int type() const = 0;
    virtual std::unique_ptr<vmModuleGroupClass> clone() const = 0;

    // "<group ID> - <module name>".
    QString Description() const;
    // The extent of the group's drawing elements; (0, 0, 0) twice without.
    void Constraints(MPunkt &MinPoint, MPunkt &MaxPoint) const;
    vmModuleClass *Module() const { return PlacedModuleType(iModule_IDREF); }

    virtual int Count() const = 0;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual double Depth() const = 0;
    virtual double Circumference() const = 0;
    // A new list of copies of the module type, one per placed module with its
    // corners; null where the group has none.
    virtual std::unique_ptr<vmPhotovoltaicListClass> PVModules() const = 0;

    int iModule_IDREF = -1;
};

class vmStandardModuleGroupClass final : public vmModuleGroupClass
{
public:
    using Matrix = std::vector<std::vector<int>>;

    // |lnx| columns and |lny| rows, every cell holding a module.
    vmStandardModuleGroupClass(int iID, int iModule_IDREF, int lnx, int lny, double dx, double dy);
    // The first lny rows and lnx columns of lM (missing cells -1).
    vmStandardModuleGroupClass(
        int iID, int iModule_IDREF, int lnx, int lny, double dx, double dy, const Matrix &lM);

    static void InitAssignment(Matrix &pM, int lnx, int lny, int i);
    static void InitAssignment(Matrix &pM, int lnx, int lny, const Matrix &lM);

    int type() const override { return Standard; }
    std::unique_ptr<vmModuleGroupClass> clone() const override
    {
        return std::make_unique<vmStandardModuleGroupClass>(*this);
    }

    // Takes out the module in column iX, row iY and answers the modules
    // left. A negative index counts from the end as iX + Nx - 1 (so -1 is
    // the second-to-last column); outside the array nothing changes.
    int Delete(int iX, int iY);
    bool isModule(int x, int y) const;
    int Count() const override;
    double Width() const override;
    double Height() const override;
    double Depth() const override;
    double Circumference() const override { return 2 * (Width() + Height()); }
    // Module area times modules; 0 when the type is not in the catalogue.
    double GrossArea() const;
    // The gross area plus the gaps between modules.
    double RoofArea() const;
    std::unique_ptr<vmPhotovoltaicListClass> PVModules() const override;

    Matrix M;
    int iNx = 0;
    int iNy = 0;
    double dx = 0;
    double dy = 0;

private:
    int columnsInUse() const;
    int rowsInUse() const;
};

class vmFreeModuleGroupClass final : public vmModuleGroupClass
{
public:
    vmFreeModuleGroupClass(int iID, int iModule_IDREF, double dA);

    int type() const override { return Free; }
    std::unique_ptr<vmModuleGroupClass> clone() const override
    {
        return std::make_unique<vmFreeModuleGroupClass>(*this);
    }

    int Count() const override { return 1; }
    double Width() const override;
    double Height() const override;
    double Depth() const override;
    double Circumference() const override;
    // The first drawing element of the group, when it is a polygon.
    bool Polygon(vmGroupElement &area) const;
    std::vector<MPunkt> Points() const;
    std::unique_ptr<vmPhotovoltaicListClass> PVModules() const override;

    double dA = 0;
};

class vmModuleGroupListClass final : public vmElementListClass
{
public:
    explicit vmModuleGroupListClass(Ownership ownership = Ownership::Owning) : vmElementListClass(ownership)
    {
    }

    using vmElementListClass::Add;
    vmModuleGroupClass *Add(int iGroup_IDREF, int iModule_IDREF, int Nx, int Ny, double dx, double dy);
    vmModuleGroupClass *Add(int iGroup_IDREF, int iModule_IDREF, double dA);
    // Takes out one cell of a standard group and frees the group when it is
    // empty; a free group is freed at once.
    void Delete(int iID, int iX, int iY);
    void Delete(int iID) { vmElementListClass::Delete(iID, true); }
    using vmElementListClass::Delete;
    // Removes the groups of every module type named in MID (texts that are
    // no integer are skipped) and answers the removed groups' IDs.
    QStringList DeleteBySL(const QStringList &MID);
    void DeleteGroupsByModuleID(int iID);
    vmModuleGroupClass *ModuleGroup(int iID) const { return static_cast<vmModuleGroupClass *>(Element(iID)); }
    vmModuleGroupClass *GroupAt(int iIndex) const { return static_cast<vmModuleGroupClass *>(At(iIndex)); }
    void Update(int oldModule_IDREF, int newModule_IDREF);
    // Replaces the group with the same ID (freeing it) and appends group.
    void Update(std::unique_ptr<vmModuleGroupClass> group);

    // New lists that share the groups (with fewer than two groups, all of
    // them in list order).
    std::unique_ptr<vmModuleGroupListClass> SortByModuleType() const;
    std::unique_ptr<vmModuleGroupListClass> SortByVendor() const;
    std::unique_ptr<vmModuleGroupListClass> SortByVendorAndModule() const;
};

// A favourite module type: 1 the user's own (kept in the catalogue file),
// 2 a type the open project uses and the catalogue holds alike.
struct vmFavoriteClass
{
    int iID = -1;
    int iStamp = -1;
    int iType = 1;
};

class QComboBox;
class QListWidget;

class vmFavoriteListClass
{
public:
    // A favourite of a module already listed makes that one type 1.
    void Add(const vmFavoriteClass &fav);
    void Delete(int iID);
    void DeleteByIndex(int iIndex);
    void Clear(int iType);
    void Clear() { favorites.clear(); }
    int contains(int iID) const;
    void Exchange(int iFrom, int iTo);
    // Drops every favourite whose module is in neither list.
    void Validate(const vmPhotovoltaicListClass &PVList, const vmCollectorListClass &CLList);
    int Count() const { return int(favorites.size()); }
    const vmFavoriteClass *At(int iIndex) const;
    vmModuleClass *ModuleByIndex(int iIndex) const;
    vmModuleClass *ModuleByID(int iID) const { return CatalogueModuleType(iID); }

    // Moves every project module type equal to the catalogue's into the
    // type-2 favourites (those are renewed); the others stay in the project
    // lists, where placed groups find them first.
    void MergeProjectModules();

    std::vector<vmFavoriteClass> favorites;
};
