#include "engine/files/Collector.h"

#include "engine/model/UnitTrafo.h"

#include <QFileInfo>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>
#include <unordered_map>
#include <vector>

using CommonStructs::KZahlenTyp;
using CommonStructs::TColor;

namespace {

// The tree's pictures: root, vendor, module with and without picture, group.
enum TreeImage { imgRoot = 0, imgVendor = 1, imgModule = 2, imgModuleNoPicture = 3, imgGroup = 4 };

// Node data: the element shown, or the list a root or group node stands for.
constexpr int kElementRole = Qt::UserRole;
constexpr int kListRole = Qt::UserRole + 1;
constexpr int kImageRole = Qt::UserRole + 2;

int smallestFreeID(const std::vector<const vmElementListClass *> &lists)
{
    // With n IDs the answer is at most n + 1: larger IDs cannot decide it.
    std::size_t n = 0;
    for (const vmElementListClass *list : lists)
        if (list)
            n += std::size_t(list->Count());
    std::vector<bool> used(n + 2, false);
    for (const vmElementListClass *list : lists)
        if (list)
            for (int i = 0; i < list->Count(); ++i) {
                const int id = list->At(i)->iID;
                if (id > 0 && std::size_t(id) <= n + 1)
                    used[std::size_t(id)] = true;
            }
    std::size_t id = 1;
    while (used[id])
        ++id;
    return int(id);
}

QString length(double cm)
{
    return twUnitTrafo::System2CurrStr(cm, KZahlenTyp::ztLaenge, true);
}

double parseLength(const QString &text)
{
    try {
        return twUnitTrafo::CurrStr2System(text, KZahlenTyp::ztLaenge);
    } catch (const std::exception &) {
        return 0;
    }
}

QTreeWidgetItem *newNode(QTreeWidgetItem *parent, const QString &text, int image)
{
    auto *node = new QTreeWidgetItem(parent, QStringList {text});
    node->setData(0, kImageRole, image);
    return node;
}

void setElement(QTreeWidgetItem *node, vmElementClass *element)
{
    node->setData(0, kElementRole, QVariant::fromValue(static_cast<void *>(element)));
}

void setList(QTreeWidgetItem *node, const vmElementListClass *list)
{
    node->setData(0, kListRole, QVariant::fromValue(const_cast<void *>(static_cast<const void *>(list))));
}

} // namespace

vmCatalogueLists &CatalogueLists()
{
    static vmCatalogueLists lists;
    return lists;
}

// ---- modules ------------------------------------------------------------------

vmModuleClass::vmModuleClass(int id, int stamp, bool writeable, const QString &name, double width,
    double height, double depth, int vendor, const QString &picture, TColor color, TColor border)
    : vmElementClass(id, stamp, name, writeable), iVendor_IDREF(vendor), cPictureColor(color),
      cPictureBorderColor(border), sPicturePath(picture), dWidth(width), dHeight(height), dDepth(depth)
{
}

vmModuleClass::vmModuleClass(const vmModuleClass &md, const MPunkt &P1, const MPunkt &P2) : vmModuleClass(md)
{
    mP1 = P1;
    mP2 = P2;
}

std::unique_ptr<vmPhotovoltaicClass> vmPhotovoltaicClass::CreateCopy(const vmPhotovoltaicClass &pv)
{
    auto copy = std::make_unique<vmPhotovoltaicClass>(pv);
    copy->iID = vmUtilityClass::GetUniqueModuleID();
    copy->bWriteable = true;
    copy->iStamp = int(CatalogueUnixTime());
    return copy;
}

std::unique_ptr<vmCollectorClass> vmCollectorClass::CreateCopy(const vmCollectorClass &cl)
{
    auto copy = std::make_unique<vmCollectorClass>(cl);
    copy->iID = vmUtilityClass::GetUniqueModuleID();
    copy->bWriteable = true;
    copy->iStamp = int(CatalogueUnixTime());
    return copy;
}

vmVendorClass *vmModuleClass::Vendor() const
{
    const vmCatalogueLists &lists = CatalogueLists();
    if (lists.CatalogueVendors)
        if (vmVendorClass *vendor = lists.CatalogueVendors->Vendor(iVendor_IDREF))
            return vendor;
    return lists.ProjectVendors ? lists.ProjectVendors->Vendor(iVendor_IDREF) : nullptr;
}

QString vmModuleClass::getVendorName() const
{
    const vmVendorClass *vendor = Vendor();
    return vendor ? vendor->sName : QString();
}

QString vmModuleClass::getVendorAbbr() const
{
    const vmVendorClass *vendor = Vendor();
    return vendor ? vendor->sAbbr : QString();
}

QString vmModuleClass::DimensionText() const
{
    const QString sign = twUnitTrafo::CurrUnitStr();
    return length(Width()) + sign + u'x' + length(Height()) + sign + u'x' + length(Depth()) + sign;
}

QString vmModuleClass::Description() const
{
    const QString sizes = length(Width()) + u'x' + length(Height()) + u'x' + length(Depth());
    if (!Vendor())
        return sName + QStringLiteral(" (") + sizes + u')';
    return sName + QStringLiteral(" (") + sizes + QStringLiteral(") ") + getVendorAbbr();
}

QString vmModuleClass::ShortDescription() const
{
    return sName + u' ' + getVendorAbbr();
}

void vmModuleClass::Constraints(MPunkt &myP1, MPunkt &myP2) const
{
    myP1 = MPunkt {std::min(mP1.x, mP2.x), std::min(mP1.y, mP2.y), 0};
    myP2 = MPunkt {std::max(mP1.x, mP2.x), std::max(mP1.y, mP2.y), 0};
}

bool vmModuleClass::Changed() const
{
    const vmCatalogueLists &lists = CatalogueLists();
    return lists.CatalogueVendors && iStamp != lists.CatalogueVendors->iVersion;
}

bool vmModuleClass::Equals(const vmModuleClass &md) const
{
    return sPicturePath == md.sPicturePath && iID == md.iID && iStamp == md.iStamp && dWidth == md.dWidth
        && dHeight == md.dHeight && dDepth == md.dDepth && iVendor_IDREF == md.iVendor_IDREF;
}

bool vmModuleClass::EqualsByType(const vmModuleClass &md) const
{
    return sPicturePath == md.sPicturePath && iID == md.iID && dWidth == md.dWidth && dHeight == md.dHeight
        && dDepth == md.dDepth && iVendor_IDREF == md.iVendor_IDREF;
}

bool vmModuleClass::EqualsByNameTypeVendor(const vmModuleClass &md, const vmVendorClass *ve) const
{
    return ve && sPicturePath == md.sPicturePath && sName == md.sName && dWidth == md.dWidth
        && dHeight == md.dHeight && dDepth == md.dDepth && getVendorName() == ve->sName;
}

bool vmModuleClass::EqualsByNameTypeVendor(const vmModuleListClass &mdl, const vmVendorListClass &vl) const
{
    const vmVendorClass *vendor = vl.Vendor(iVendor_IDREF);
    if (!vendor)
        return false;
    for (int i = 0; i < mdl.Count(); ++i)
        if (EqualsByNameTypeVendor(*mdl.ModuleByIndex(i), vendor))
            return true;
    return false;
}

bool vmModuleClass::EqualByValues(const vmModuleClass &md) const
{
    return sName == md.sName && dWidth == md.dWidth && dHeight == md.dHeight && dDepth == md.dDepth
        && iVendor_IDREF == md.iVendor_IDREF;
}

// ---- module lists ---------------------------------------------------------------

void vmModuleListClass::Delete(int iID, bool bFree, QStringList *MID)
{
    if (!vmElementListClass::contains(iID))
        return;
    vmElementListClass::Delete(iID, bFree);
    if (MID)
        MID->append(QString::number(iID));
}

void vmModuleListClass::Delete(const vmModuleListClass &dLC, bool bFree, QStringList *MID)
{
    std::vector<int> ids;
    for (int i = 0; i < dLC.Count(); ++i)
        ids.push_back(dLC.At(i)->iID);
    for (int id : ids)
        Delete(id, bFree, MID);
}

bool vmModuleListClass::contains(const vmModuleClass &module, int &iID) const
{
    for (int i = 0; i < Count(); ++i)
        if (ModuleByIndex(i)->EqualByValues(module)) {
            iID = ModuleByIndex(i)->iID;
            return true;
        }
    return false;
}

void vmModuleListClass::Constraints(MPunkt &MinPoint, MPunkt &MaxPoint) const
{
    for (int i = 0; i < Count(); ++i) {
        const vmModuleClass *m = ModuleByIndex(i);
        if (i == 0) {
            MinPoint = MPunkt {m->mP1.x, m->mP1.y, MinPoint.z};
            MaxPoint = MinPoint;
        }
        for (const MPunkt &p : {m->mP1, m->mP2}) {
            MinPoint.x = std::min(MinPoint.x, p.x);
            MinPoint.y = std::min(MinPoint.y, p.y);
            MaxPoint.x = std::max(MaxPoint.x, p.x);
            MaxPoint.y = std::max(MaxPoint.y, p.y);
        }
    }
}

vmModuleClass *vmModuleListClass::Add(int iVendor_IDREF, const QString &sPicturePath, const QString &sName,
    QString &sWidth, QString &sHeight, QString &sDepth, TColor cColor, TColor cBorderColor, int iStamp,
    QTreeWidget *, QTreeWidgetItem *pNode)
{
    const int id = vmUtilityClass::GetUniqueModuleID();
    const double w = parseLength(sWidth), h = parseLength(sHeight), d = parseLength(sDepth);
    std::unique_ptr<vmModuleClass> module;
    if (kind() == vmModuleClass::Kind::Photovoltaic)
        module = std::make_unique<vmPhotovoltaicClass>(
            id, iStamp, true, sName, w, h, d, iVendor_IDREF, sPicturePath, cColor, cBorderColor);
    else
        module = std::make_unique<vmCollectorClass>(
            id, iStamp, true, sName, w, h, d, iVendor_IDREF, sPicturePath, cColor, cBorderColor);
    vmModuleClass *added = module.get();
    if (vmElementListClass::Add(std::move(module)) < 0)
        return nullptr;
    if (vmVendorListClass *vendors = CatalogueLists().CatalogueVendors.get())
        if (vmVendorClass *vendor = vendors->Vendor(iVendor_IDREF)) {
            if (added->kind() == vmModuleClass::Kind::Photovoltaic)
                vendor->Add(static_cast<vmPhotovoltaicClass *>(added));
            else
                vendor->Add(static_cast<vmCollectorClass *>(added));
        }
    if (pNode)
        vmUtilityClass::writeModule(pNode, *added);
    sWidth = length(added->Width());
    sHeight = length(added->Height());
    sDepth = length(added->Depth());
    return added;
}

// ---- vendors --------------------------------------------------------------------

vmVendorClass::vmVendorClass(
    int id, int stamp, const QString &name, const QString &abbr, bool writeable, bool expanded)
    : vmElementClass(id, stamp, name, writeable), sAbbr(abbr), bExpanded(expanded)
{
}

vmVendorClass::vmVendorClass(const vmVendorClass &ven)
    : vmElementClass(ven), sAbbr(ven.sAbbr), bExpanded(ven.bExpanded)
{
}

bool vmVendorClass::Equals(const vmVendorClass &ven) const
{
    return iID == ven.iID && iStamp == ven.iStamp && sName == ven.sName && sAbbr == ven.sAbbr;
}

std::unique_ptr<vmVendorClass> vmVendorListClass::Add(int iID, const vmVendorClass &ven)
{
    auto vendor = std::make_unique<vmVendorClass>(ven);
    vendor->iID = iID == -1 ? vmUtilityClass::GetUniqueVendorID() : iID;
    vendor->bWriteable = true;
    vendor->bExpanded = true;
    return vendor;
}

vmVendorClass *vmVendorListClass::Add(
    const QString &sName, const QString &sAbbr, QTreeWidget *pMTV, QTreeWidgetItem *pNode)
{
    auto vendor
        = std::make_unique<vmVendorClass>(vmUtilityClass::GetUniqueVendorID(), -1, sName, sAbbr, true, true);
    vmVendorClass *added = vendor.get();
    vmElementListClass::Add(std::move(vendor));
    if (pNode) {
        QTreeWidgetItem *node = vmUtilityClass::writeVendor(pNode, *added, true);
        node->setExpanded(true);
        if (pMTV)
            pMTV->setCurrentItem(node);
    }
    return added;
}

void vmVendorListClass::Update(
    int iID, const QString &sName, const QString &sAbbr, QTreeWidget *pMTV, QTreeWidgetItem *pNode)
{
    vmVendorClass *vendor = Vendor(iID);
    if (!vendor)
        return;
    const bool changed = vendor->sName != sName || vendor->sAbbr != sAbbr;
    vendor->sName = sName;
    vendor->sAbbr = sAbbr;
    if (changed)
        vendor->iStamp = int(CatalogueUnixTime());
    if (!pNode)
        return;
    pNode->setText(0, vendor->Description());
    setElement(pNode, vendor);
    // The module nodes two levels below show the vendor's abbreviation.
    for (int g = 0; g < pNode->childCount(); ++g)
        for (int m = 0; m < pNode->child(g)->childCount(); ++m) {
            QTreeWidgetItem *node = pNode->child(g)->child(m);
            if (auto *module = dynamic_cast<vmModuleClass *>(vmUtilityClass::elementOf(node)))
                node->setText(0, module->Description());
        }
    pNode->setExpanded(true);
    if (pMTV)
        pMTV->setCurrentItem(pNode);
}

void vmVendorListClass::Delete(int iID, bool bFree, QStringList *MID)
{
    vmVendorClass *vendor = Vendor(iID);
    if (!vendor)
        return;
    vmCatalogueLists &lists = CatalogueLists();
    for (int i = vendor->photovoltaics.Count() - 1; i >= 0; --i) {
        const int id = vendor->photovoltaics.At(i)->iID;
        vendor->photovoltaics.Delete(id, false);
        if (lists.CataloguePhotovoltaics)
            lists.CataloguePhotovoltaics->Delete(id, bFree, MID);
    }
    for (int i = vendor->collectors.Count() - 1; i >= 0; --i) {
        const int id = vendor->collectors.At(i)->iID;
        vendor->collectors.Delete(id, false);
        if (lists.CatalogueCollectors)
            lists.CatalogueCollectors->Delete(id, bFree, MID);
    }
    vmElementListClass::Delete(iID, bFree);
}

int vmVendorListClass::contains(const vmVendorClass &ve) const
{
    const vmVendorClass *vendor = VendorByName(ve.sName);
    return vendor ? vendor->iID : -1;
}

vmVendorClass *vmVendorListClass::VendorByName(const QString &sName) const
{
    for (int i = 0; i < Count(); ++i)
        if (VendorAt(i)->sName == sName)
            return VendorAt(i);
    return nullptr;
}

void vmVendorListClass::Assign(const vmModuleListClass &modules)
{
    // Thousands of modules against hundreds of vendors: each module finds its
    // vendors (all that bear the ID, in list order) by one look-up.
    std::unordered_map<int, std::vector<vmVendorClass *>> byID;
    byID.reserve(std::size_t(Count()));
    for (int v = 0; v < Count(); ++v)
        byID[VendorAt(v)->iID].push_back(VendorAt(v));
    for (int i = 0; i < modules.Count(); ++i) {
        vmModuleClass *module = modules.ModuleByIndex(i);
        const auto found = byID.find(module->iVendor_IDREF);
        if (found == byID.end())
            continue;
        for (vmVendorClass *vendor : found->second) {
            if (module->kind() == vmModuleClass::Kind::Photovoltaic)
                vendor->Add(static_cast<vmPhotovoltaicClass *>(module));
            else
                vendor->Add(static_cast<vmCollectorClass *>(module));
        }
    }
}

void vmVendorListClass::Reset()
{
    for (int v = 0; v < Count(); ++v) {
        VendorAt(v)->photovoltaics.Clear(false);
        VendorAt(v)->collectors.Clear(false);
    }
}

void vmVendorListClass::write(QTreeWidget *pMTV, bool bWithEmpty) const
{
    if (!pMTV)
        return;
    pMTV->clear();
    auto *root = new QTreeWidgetItem(pMTV, QStringList {tr("Hersteller")});
    root->setData(0, kImageRole, imgRoot);
    setList(root, this);
    for (int v = 0; v < Count(); ++v)
        vmUtilityClass::writeVendor(root, *VendorAt(v), bWithEmpty);
    root->setExpanded(true);
}

void vmVendorListClass::write(QTreeWidget *pMTV, int iID) const
{
    vmVendorClass *vendor = Vendor(iID);
    QTreeWidgetItem *root = pMTV ? pMTV->topLevelItem(0) : nullptr;
    if (!vendor || !root || root->data(0, kListRole).value<void *>() != static_cast<const void *>(this))
        return;
    if (QTreeWidgetItem *node = vmUtilityClass::writeVendor(root, *vendor, true))
        pMTV->setCurrentItem(node);
}

// ---- utility --------------------------------------------------------------------

QTreeWidgetItem *vmUtilityClass::writeVendor(QTreeWidgetItem *root, vmVendorClass &vendor, bool bWithEmpty)
{
    if (!bWithEmpty && vendor.ModuleCount() == 0)
        return nullptr;
    QTreeWidgetItem *node = newNode(root, vendor.Description(), imgVendor);
    setElement(node, &vendor);
    QTreeWidgetItem *pv = newNode(node, tr("Photovoltaik"), imgGroup);
    setList(pv, &vendor.photovoltaics);
    QTreeWidgetItem *cl = newNode(node, tr("Kollektoren"), imgGroup);
    setList(cl, &vendor.collectors);
    for (int i = 0; i < vendor.photovoltaics.Count(); ++i)
        writeModule(pv, *vendor.photovoltaics.ModuleByIndex(i));
    for (int i = 0; i < vendor.collectors.Count(); ++i)
        writeModule(cl, *vendor.collectors.ModuleByIndex(i));
    node->setExpanded(vendor.bExpanded);
    return node;
}

QTreeWidgetItem *vmUtilityClass::writeModule(QTreeWidgetItem *group, vmModuleClass &module)
{
    if (module.bHidden)
        return nullptr;
    // A picture that is gone is dropped; the default picture stands in.
    const bool hasPicture = !module.sPicturePath.isEmpty() && QFileInfo(module.sPicturePath).isFile();
    if (!hasPicture)
        module.sPicturePath.clear();
    QTreeWidgetItem *node = newNode(group, module.Description(), hasPicture ? imgModule : imgModuleNoPicture);
    setElement(node, &module);
    return node;
}

vmElementClass *vmUtilityClass::elementOf(const QTreeWidgetItem *node)
{
    return node ? static_cast<vmElementClass *>(node->data(0, kElementRole).value<void *>()) : nullptr;
}

int vmUtilityClass::GetUniqueModuleID()
{
    const vmCatalogueLists &lists = CatalogueLists();
    return smallestFreeID({lists.CataloguePhotovoltaics.get(), lists.CatalogueCollectors.get()});
}

int vmUtilityClass::GetUniqueVendorID()
{
    return smallestFreeID({CatalogueLists().CatalogueVendors.get()});
}

void vmUtilityClass::initModuleLists()
{
    deinitModuleLists();
    vmCatalogueLists &l = CatalogueLists();
    l.CatalogueCollectors = std::make_unique<vmCollectorListClass>();
    l.CataloguePhotovoltaics = std::make_unique<vmPhotovoltaicListClass>();
    l.CatalogueVendors = std::make_unique<vmVendorListClass>();
    l.ModuleGroups = std::make_unique<vmModuleGroupListClass>();
    l.Favorites = std::make_unique<vmFavoriteListClass>();
    l.UndoList = std::make_unique<vmUndoListClass>();
    l.ProjectCollectors = std::make_unique<vmCollectorListClass>();
    l.ProjectPhotovoltaics = std::make_unique<vmPhotovoltaicListClass>();
    l.ProjectVendors = std::make_unique<vmVendorListClass>();
}

void vmUtilityClass::deinitModuleLists()
{
    vmCatalogueLists &l = CatalogueLists();
    // Vendors and the undo list refer to modules: free them first.
    l.UndoList.reset();
    l.CatalogueVendors.reset();
    l.ProjectVendors.reset();
    l.ModuleGroups.reset();
    l.Favorites.reset();
    l.CatalogueCollectors.reset();
    l.CataloguePhotovoltaics.reset();
    l.ProjectCollectors.reset();
    l.ProjectPhotovoltaics.reset();
}

void vmUtilityClass::initImportModuleLists()
{
    deinitImportModuleLists();
    vmCatalogueLists &l = CatalogueLists();
    l.ImportCollectors = std::make_unique<vmCollectorListClass>();
    l.ImportPhotovoltaics = std::make_unique<vmPhotovoltaicListClass>();
    l.ImportVendors = std::make_unique<vmVendorListClass>();
    l.ImportFavorites = std::make_unique<vmFavoriteListClass>();
}

void vmUtilityClass::deinitImportModuleLists()
{
    vmCatalogueLists &l = CatalogueLists();
    l.ImportVendors.reset();
    l.ImportFavorites.reset();
    l.ImportCollectors.reset();
    l.ImportPhotovoltaics.reset();
}
