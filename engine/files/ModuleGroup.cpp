#include "engine/files/ModuleGroup.h"

#include "engine/files/Collector.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

vmGroupElementQuery &elementQuery()
{
    static vmGroupElementQuery query;
    return query;
}

vmModuleClass *firstModule(std::initializer_list<const vmModuleListClass *> lists, int id)
{
    if (id == -1)
        return nullptr;
    for (const vmModuleListClass *list : lists)
        if (list)
            if (vmModuleClass *module = list->ModuleByID(id))
                return module;
    return nullptr;
}

// Whether a column (or row) of the matrix ends the scan for empty edges:
// 1 when it holds a module, 0 when all of it is empty, -1 when row 0 holds
// a value that is neither (the column is passed over).
int lineStatus(const vmStandardModuleGroupClass::Matrix &M, int index, bool column)
{
    const int count = column ? int(M.size()) : (M.empty() ? 0 : int(M[0].size()));
    auto cell = [&](int k) {
        return column ? M[std::size_t(k)][std::size_t(index)] : M[std::size_t(index)][std::size_t(k)];
    };
    if (count == 0)
        return 0;
    if (cell(0) == 1)
        return 1;
    if (cell(0) != -1)
        return -1;
    for (int k = 1; k < count; ++k)
        if (cell(k) == 1)
            return 1;
    return 0;
}

int inUse(const vmStandardModuleGroupClass::Matrix &M, int lines, bool column)
{
    int used = lines;
    for (int i = 0; i < lines; ++i) {
        const int status = lineStatus(M, i, column);
        if (status == 1)
            break;
        if (status == 0)
            --used;
    }
    for (int i = lines - 1; i >= 0; --i) {
        const int status = lineStatus(M, i, column);
        if (status == 1)
            break;
        if (status == 0)
            --used;
    }
    return used;
}

void addCopy(vmPhotovoltaicListClass &list, const vmModuleClass &type, const MPunkt &p1, const MPunkt &p2)
{
    auto copy = std::make_unique<vmPhotovoltaicClass>(vmPhotovoltaicClass(type, p1, p2));
    list.Add(std::unique_ptr<vmElementClass>(copy.release()));
}

} // namespace

vmGroupElementQuery SetModuleGroupElementQuery(vmGroupElementQuery query)
{
    std::swap(elementQuery(), query);
    return query;
}

std::vector<vmGroupElement> ModuleGroupElements(int groupID)
{
    return elementQuery() ? elementQuery()(groupID) : std::vector<vmGroupElement> {};
}

vmModuleClass *PlacedModuleType(int id)
{
    const vmCatalogueLists &l = CatalogueLists();
    return firstModule({l.ProjectPhotovoltaics.get(), l.ProjectCollectors.get(),
                           l.CataloguePhotovoltaics.get(), l.CatalogueCollectors.get()},
        id);
}

vmModuleClass *CatalogueModuleType(int id)
{
    const vmCatalogueLists &l = CatalogueLists();
    return firstModule({l.CataloguePhotovoltaics.get(), l.CatalogueCollectors.get()}, id);
}

// ---- groups ---------------------------------------------------------------------

vmModuleGroupClass::vmModuleGroupClass() : vmElementClass(-1, -1, QString(), true) { }

vmModuleGroupClass::vmModuleGroupClass(int id, int module, bool writeable)
    : vmElementClass(id, -1, QString(), writeable), iModule_IDREF(module)
{
}

QString vmModuleGroupClass::Description() const
{
    const vmModuleClass *module = Module();
    return QString::number(iID) + QStringLiteral(" - ") + (module ? module->sName : QString());
}

void vmModuleGroupClass::Constraints(MPunkt &MinPoint, MPunkt &MaxPoint) const
{
    MinPoint = MPunkt {0, 0, 0};
    MaxPoint = MPunkt {0, 0, 0};
    const std::vector<vmGroupElement> elements = ModuleGroupElements(iID);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const vmGroupElement &e = elements[i];
        if (i == 0) {
            MinPoint = e.minP;
            MaxPoint = e.maxP;
            continue;
        }
        MinPoint.x = std::min(MinPoint.x, e.minP.x);
        MinPoint.y = std::min(MinPoint.y, e.minP.y);
        MaxPoint.x = std::max(MaxPoint.x, e.maxP.x);
        MaxPoint.y = std::max(MaxPoint.y, e.maxP.y);
    }
}

vmStandardModuleGroupClass::vmStandardModuleGroupClass(
    int id, int module, int lnx, int lny, double ldx, double ldy)
    : vmModuleGroupClass(id, module, true), iNx(std::abs(lnx)), iNy(std::abs(lny)), dx(ldx), dy(ldy)
{
    InitAssignment(M, iNx, iNy, 1);
}

vmStandardModuleGroupClass::vmStandardModuleGroupClass(
    int id, int module, int lnx, int lny, double ldx, double ldy, const Matrix &lM)
    : vmModuleGroupClass(id, module, true), iNx(std::abs(lnx)), iNy(std::abs(lny)), dx(ldx), dy(ldy)
{
    InitAssignment(M, iNx, iNy, lM);
}

void vmStandardModuleGroupClass::InitAssignment(Matrix &pM, int lnx, int lny, int i)
{
    pM.assign(std::size_t(std::max(lny, 0)), std::vector<int>(std::size_t(std::max(lnx, 0)), i));
}

void vmStandardModuleGroupClass::InitAssignment(Matrix &pM, int lnx, int lny, const Matrix &lM)
{
    InitAssignment(pM, lnx, lny, -1);
    for (std::size_t r = 0; r < pM.size() && r < lM.size(); ++r)
        for (std::size_t c = 0; c < pM[r].size() && c < lM[r].size(); ++c)
            pM[r][c] = lM[r][c];
}

int vmStandardModuleGroupClass::Delete(int iX, int iY)
{
    if (iX < 0)
        iX += iNx - 1;
    if (iY < 0)
        iY += iNy - 1;
    if (iX >= 0 && iX < iNx && iY >= 0 && iY < iNy)
        M[std::size_t(iY)][std::size_t(iX)] = -1;
    return Count();
}

bool vmStandardModuleGroupClass::isModule(int x, int y) const
{
    return y >= 0 && y < iNy && x >= 0 && x < iNx && M[std::size_t(y)][std::size_t(x)] == 1;
}

int vmStandardModuleGroupClass::Count() const
{
    int count = 0;
    for (const std::vector<int> &row : M)
        count += int(std::count(row.begin(), row.end(), 1));
    return count;
}

int vmStandardModuleGroupClass::columnsInUse() const
{
    return inUse(M, iNx, true);
}

int vmStandardModuleGroupClass::rowsInUse() const
{
    return inUse(M, iNy, false);
}

double vmStandardModuleGroupClass::Width() const
{
    const vmModuleClass *module = Module();
    const int n = columnsInUse();
    return (module ? module->Width() : 0) * n + (n - 1) * dx;
}

double vmStandardModuleGroupClass::Height() const
{
    const vmModuleClass *module = Module();
    const int m = rowsInUse();
    return (module ? module->Height() : 0) * m + (m - 1) * dy;
}

double vmStandardModuleGroupClass::Depth() const
{
    const vmModuleClass *module = Module();
    return module ? module->Depth() : 0;
}

double vmStandardModuleGroupClass::GrossArea() const
{
    const vmModuleClass *module = CatalogueModuleType(iModule_IDREF);
    return module ? module->Area() * Count() : 0;
}

double vmStandardModuleGroupClass::RoofArea() const
{
    const vmModuleClass *module = CatalogueModuleType(iModule_IDREF);
    if (!module)
        return 0;
    double area = GrossArea();
    for (int r = 0; r < iNy; ++r) {
        int k = 0;
        for (int c = 1; c < iNx; ++c)
            k += isModule(c, r);
        if (k > 0)
            area += module->Height() * k * dx;
    }
    for (int c = 0; c < iNx; ++c) {
        int k = 0;
        for (int r = 1; r < iNy; ++r)
            k += isModule(c, r);
        if (k > 0)
            area += module->Width() * k * dy;
    }
    return area;
}

std::unique_ptr<vmPhotovoltaicListClass> vmStandardModuleGroupClass::PVModules() const
{
    auto list = std::make_unique<vmPhotovoltaicListClass>();
    const vmModuleClass *module = Module();
    if (!module)
        return list;
    for (const vmGroupElement &e : ModuleGroupElements(iID))
        addCopy(*list, *module, e.minP, e.maxP);
    return list;
}

vmFreeModuleGroupClass::vmFreeModuleGroupClass(int id, int module, double area)
    : vmModuleGroupClass(id, module, true), dA(area)
{
}

double vmFreeModuleGroupClass::Width() const
{
    MPunkt minP, maxP;
    Constraints(minP, maxP);
    return std::abs(maxP.x - minP.x);
}

double vmFreeModuleGroupClass::Height() const
{
    MPunkt minP, maxP;
    Constraints(minP, maxP);
    return std::abs(maxP.y - minP.y);
}

double vmFreeModuleGroupClass::Depth() const
{
    const vmModuleClass *module = Module();
    return module ? module->Depth() : 0;
}

bool vmFreeModuleGroupClass::Polygon(vmGroupElement &area) const
{
    const std::vector<vmGroupElement> elements = ModuleGroupElements(iID);
    if (elements.empty() || !elements.front().polygon)
        return false;
    area = elements.front();
    return true;
}

std::vector<MPunkt> vmFreeModuleGroupClass::Points() const
{
    vmGroupElement area;
    return Polygon(area) ? area.points : std::vector<MPunkt> {};
}

double vmFreeModuleGroupClass::Circumference() const
{
    vmGroupElement area;
    return Polygon(area) ? area.circumference : 0;
}

std::unique_ptr<vmPhotovoltaicListClass> vmFreeModuleGroupClass::PVModules() const
{
    const vmModuleClass *module = Module();
    if (!module || module->kind() != vmModuleClass::Kind::Photovoltaic)
        return nullptr;
    auto list = std::make_unique<vmPhotovoltaicListClass>();
    MPunkt minP, maxP;
    Constraints(minP, maxP);
    addCopy(*list, *module, minP, maxP);
    return list;
}

// ---- group list -------------------------------------------------------------------

vmModuleGroupClass *vmModuleGroupListClass::Add(int gid, int module, int Nx, int Ny, double ldx, double ldy)
{
    auto group = std::make_unique<vmStandardModuleGroupClass>(gid, module, Nx, Ny, ldx, ldy);
    vmModuleGroupClass *added = group.get();
    if (!owns())
        return nullptr;
    vmElementListClass::Add(std::unique_ptr<vmElementClass>(group.release()));
    return added;
}

vmModuleGroupClass *vmModuleGroupListClass::Add(int gid, int module, double dA)
{
    auto group = std::make_unique<vmFreeModuleGroupClass>(gid, module, dA);
    vmModuleGroupClass *added = group.get();
    if (!owns())
        return nullptr;
    vmElementListClass::Add(std::unique_ptr<vmElementClass>(group.release()));
    return added;
}

void vmModuleGroupListClass::Delete(int iID, int iX, int iY)
{
    vmModuleGroupClass *group = ModuleGroup(iID);
    if (!group)
        return;
    if (auto *standard = dynamic_cast<vmStandardModuleGroupClass *>(group))
        if (standard->Delete(iX, iY) > 0)
            return;
    vmElementListClass::Delete(iID, true);
}

QStringList vmModuleGroupListClass::DeleteBySL(const QStringList &MID)
{
    QStringList removed;
    for (const QString &text : MID) {
        bool ok = false;
        const int moduleID = text.trimmed().toInt(&ok);
        if (!ok)
            continue;
        QStringList ofModule;
        for (int i = Count() - 1; i >= 0; --i)
            if (GroupAt(i)->iModule_IDREF == moduleID) {
                ofModule.prepend(QString::number(GroupAt(i)->iID));
                DeleteByIndex(i, true);
            }
        removed += ofModule;
    }
    return removed;
}

void vmModuleGroupListClass::DeleteGroupsByModuleID(int iID)
{
    for (int i = Count() - 1; i >= 0; --i)
        if (GroupAt(i)->iModule_IDREF == iID)
            DeleteByIndex(i, true);
}

void vmModuleGroupListClass::Update(int oldModule, int newModule)
{
    for (int i = 0; i < Count(); ++i)
        if (GroupAt(i)->iModule_IDREF == oldModule)
            GroupAt(i)->iModule_IDREF = newModule;
}

void vmModuleGroupListClass::Update(std::unique_ptr<vmModuleGroupClass> group)
{
    if (!group)
        return;
    vmElementListClass::Delete(group->iID, true);
    vmElementListClass::Add(std::unique_ptr<vmElementClass>(group.release()));
}

namespace {

using GroupList = std::unique_ptr<vmModuleGroupListClass>;

GroupList shared()
{
    return std::make_unique<vmModuleGroupListClass>(vmElementListClass::Ownership::Sharing);
}

GroupList asListed(const std::vector<vmModuleGroupClass *> &groups)
{
    GroupList same = shared();
    for (vmModuleGroupClass *g : groups)
        same->vmElementListClass::Add(static_cast<vmElementClass *>(g));
    return same;
}

GroupList sortByType(const std::vector<vmModuleGroupClass *> &groups)
{
    if (groups.size() < 2)
        return asListed(groups);
    GroupList sorted = shared();
    for (auto kind : {vmModuleClass::Kind::Photovoltaic, vmModuleClass::Kind::Collector})
        for (vmModuleGroupClass *g : groups)
            if (const vmModuleClass *module = CatalogueModuleType(g->iModule_IDREF);
                module && module->kind() == kind)
                sorted->vmElementListClass::Add(static_cast<vmElementClass *>(g));
    return sorted;
}

std::vector<vmModuleGroupClass *> groupsOf(const vmModuleGroupListClass &list)
{
    std::vector<vmModuleGroupClass *> groups;
    for (int i = 0; i < list.Count(); ++i)
        groups.push_back(list.GroupAt(i));
    return groups;
}

} // namespace

GroupList vmModuleGroupListClass::SortByModuleType() const
{
    return sortByType(groupsOf(*this));
}

GroupList vmModuleGroupListClass::SortByVendor() const
{
    const std::vector<vmModuleGroupClass *> groups = groupsOf(*this);
    if (groups.size() < 2 || !CatalogueModuleType(groups.front()->iModule_IDREF))
        return asListed(groups);
    // Vendors in the order the groups name them; a type without a vendor
    // counts as one vendor of its own (null).
    std::vector<const vmVendorClass *> vendors;
    for (vmModuleGroupClass *g : groups)
        if (const vmModuleClass *module = CatalogueModuleType(g->iModule_IDREF)) {
            const vmVendorClass *vendor = module->Vendor();
            if (std::find(vendors.begin(), vendors.end(), vendor) == vendors.end())
                vendors.push_back(vendor);
        }
    GroupList sorted = shared();
    for (const vmVendorClass *vendor : vendors) {
        std::vector<vmModuleGroupClass *> ofVendor;
        for (auto it = groups.rbegin(); it != groups.rend(); ++it)
            if (const vmModuleClass *module = CatalogueModuleType((*it)->iModule_IDREF);
                module && module->Vendor() == vendor)
                ofVendor.push_back(*it);
        GroupList part = sortByType(ofVendor);
        sorted->vmElementListClass::Add(static_cast<const vmElementListClass &>(*part));
    }
    return sorted;
}

GroupList vmModuleGroupListClass::SortByVendorAndModule() const
{
    const std::vector<vmModuleGroupClass *> groups = groupsOf(*this);
    if (groups.size() < 2)
        return asListed(groups);
    GroupList sorted = shared();
    std::vector<const vmModuleClass *> types;
    for (vmModuleGroupClass *g : groups)
        if (const vmModuleClass *module = CatalogueModuleType(g->iModule_IDREF))
            if (std::none_of(types.begin(), types.end(),
                    [&](const vmModuleClass *t) { return t->EqualsByType(*module); }))
                types.push_back(module);
    for (const vmModuleClass *type : types)
        for (auto it = groups.rbegin(); it != groups.rend(); ++it)
            if (const vmModuleClass *module = CatalogueModuleType((*it)->iModule_IDREF);
                module && module->EqualsByType(*type))
                sorted->vmElementListClass::Add(static_cast<vmElementClass *>(*it));
    return sorted;
}

// ---- favourites -------------------------------------------------------------------

void vmFavoriteListClass::Add(const vmFavoriteClass &fav)
{
    const int index = contains(fav.iID);
    if (index >= 0)
        favorites[std::size_t(index)].iType = 1;
    else
        favorites.push_back(fav);
}

void vmFavoriteListClass::Delete(int iID)
{
    DeleteByIndex(contains(iID));
}

void vmFavoriteListClass::DeleteByIndex(int iIndex)
{
    if (iIndex >= 0 && iIndex < Count())
        favorites.erase(favorites.begin() + iIndex);
}

void vmFavoriteListClass::Clear(int iType)
{
    std::erase_if(favorites, [iType](const vmFavoriteClass &f) { return f.iType == iType; });
}

int vmFavoriteListClass::contains(int iID) const
{
    for (std::size_t i = 0; i < favorites.size(); ++i)
        if (favorites[i].iID == iID)
            return int(i);
    return -1;
}

void vmFavoriteListClass::Exchange(int iFrom, int iTo)
{
    if (iFrom < 0 || iTo < 0 || iFrom >= Count() || iTo >= Count())
        return;
    std::swap(favorites[std::size_t(iFrom)], favorites[std::size_t(iTo)]);
}

void vmFavoriteListClass::Validate(const vmPhotovoltaicListClass &PVList, const vmCollectorListClass &CLList)
{
    // Hundreds of favourites against thousands of modules: the IDs once.
    std::unordered_set<int> known;
    for (const vmElementListClass *list :
        {static_cast<const vmElementListClass *>(&PVList), static_cast<const vmElementListClass *>(&CLList)})
        for (int i = 0; i < list->Count(); ++i)
            known.insert(list->At(i)->iID);
    std::erase_if(favorites, [&](const vmFavoriteClass &f) { return f.iID == -1 || !known.count(f.iID); });
}

const vmFavoriteClass *vmFavoriteListClass::At(int iIndex) const
{
    return iIndex >= 0 && iIndex < Count() ? &favorites[std::size_t(iIndex)] : nullptr;
}

vmModuleClass *vmFavoriteListClass::ModuleByIndex(int iIndex) const
{
    const vmFavoriteClass *fav = At(iIndex);
    return fav ? ModuleByID(fav->iID) : nullptr;
}

void vmFavoriteListClass::MergeProjectModules()
{
    Clear(2);
    vmCatalogueLists &l = CatalogueLists();
    auto merge = [&](vmModuleListClass *project, const vmModuleListClass *catalogue) {
        if (!project || !catalogue)
            return;
        for (int i = project->Count() - 1; i >= 0; --i) {
            vmModuleClass *module = project->ModuleByIndex(i);
            const vmModuleClass *known = catalogue->ModuleByID(module->iID);
            if (!known || !known->Equals(*module))
                continue;
            Add(vmFavoriteClass {module->iID, module->iStamp, 2});
            if (l.ProjectVendors)
                if (vmVendorClass *vendor = l.ProjectVendors->Vendor(module->iVendor_IDREF)) {
                    vendor->DeletePV(module->iID, false);
                    vendor->DeleteCL(module->iID, false);
                }
            project->DeleteByIndex(i, true);
        }
    };
    merge(l.ProjectPhotovoltaics.get(), l.CataloguePhotovoltaics.get());
    merge(l.ProjectCollectors.get(), l.CatalogueCollectors.get());
}
