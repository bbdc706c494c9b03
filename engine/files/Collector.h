#pragma once

// The solar catalogue's element classes: vendors, photovoltaic modules and
// solar thermal collectors, their lists, the global list sets (catalogue,
// working, project, import), unique IDs and the helpers that show the
// catalogue in a tree.
//
// Module lists own their modules; a vendor's two module lists only refer to
// modules of the catalogue lists.

#include "common/records/Punkt.h"
#include "common/records/Records.h"
#include "engine/files/CatalogueElement.h"
#include "engine/files/CatalogueFile.h"
#include "engine/files/ModuleGroup.h"

#include <QCoreApplication>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;
class vmVendorClass;
class MXmlArchiveBase;

class vmModuleClass : public vmElementClass
{
    Q_DECLARE_TR_FUNCTIONS(vmModuleClass)

public:
    enum class Kind { Photovoltaic, Collector };

    vmModuleClass() = default;
    // A stamp of -1 becomes now.
    vmModuleClass(int iID, int iStamp, bool bWriteable, const QString &sName, double dWidth, double dHeight,
        double dDepth, int iVendor_IDREF, const QString &sPicturePath, CommonStructs::TColor cColor,
        CommonStructs::TColor cBorderColor);
    // A copy of md with the corners of a placed module.
    vmModuleClass(const vmModuleClass &md, const MPunkt &P1, const MPunkt &P2);

    virtual Kind kind() const = 0;
    // "photovoltaic" or "collector".
    virtual const char *elementName() const = 0;
    virtual std::unique_ptr<vmModuleClass> clone() const = 0;

    // Centimetres: a stored value below 10 counts as metres. The depth
    // follows the height's unit.
    double Width() const { return dWidth >= 10 ? dWidth : dWidth * 100; }
    double Height() const { return dHeight >= 10 ? dHeight : dHeight * 100; }
    double Depth() const { return dHeight >= 10 ? dDepth : dDepth * 100; }
    double Area() const { return Width() * Height(); }
    // The setters store the value as given.
    void SetWidth(double v) { dWidth = v; }
    void SetHeight(double v) { dHeight = v; }
    void SetDepth(double v) { dDepth = v; }
    double StoredWidth() const { return dWidth; }
    double StoredHeight() const { return dHeight; }
    double StoredDepth() const { return dDepth; }

    // Looked up in the catalogue vendors, then the project vendors.
    vmVendorClass *Vendor() const;
    QString getVendorName() const;
    QString getVendorAbbr() const;
    // Width x height x depth in the user's length unit with its sign.
    QString DimensionText() const;
    QString Description() const;
    QString ShortDescription() const;
    void Constraints(MPunkt &myP1, MPunkt &myP2) const;
    // The stamp differs from the catalogue version.
    bool Changed() const;

    bool Equals(const vmModuleClass &md) const;
    bool EqualsByType(const vmModuleClass &md) const;
    bool EqualsByNameTypeVendor(const vmModuleClass &md, const vmVendorClass *ve) const;
    // This module's vendor looked up in vl; true when a module of mdl
    // matches with that vendor. A vendor reference vl does not hold matches
    // nothing.
    bool EqualsByNameTypeVendor(const class vmModuleListClass &mdl, const class vmVendorListClass &vl) const;
    bool EqualByValues(const vmModuleClass &md) const;

    int iVendor_IDREF = -1;
    CommonStructs::TColor cPictureColor = 0;
    CommonStructs::TColor cPictureBorderColor = 0;
    QString sPicturePath;
    bool bHidden = false;
    MPunkt mP1;
    MPunkt mP2;

protected:
    vmModuleClass(const vmModuleClass &) = default;

private:
    double dWidth = 0;
    double dHeight = 0;
    double dDepth = 0;
};

class vmPhotovoltaicClass final : public vmModuleClass
{
public:
    using vmModuleClass::vmModuleClass;
    // A copy with a fresh unique module ID, writeable, stamped now.
    static std::unique_ptr<vmPhotovoltaicClass> CreateCopy(const vmPhotovoltaicClass &pv);
    Kind kind() const override { return Kind::Photovoltaic; }
    const char *elementName() const override { return "photovoltaic"; }
    std::unique_ptr<vmModuleClass> clone() const override
    {
        return std::unique_ptr<vmModuleClass>(new vmPhotovoltaicClass(*this));
    }
    vmPhotovoltaicClass(const vmPhotovoltaicClass &) = default;
};

class vmCollectorClass final : public vmModuleClass
{
public:
    using vmModuleClass::vmModuleClass;
    static std::unique_ptr<vmCollectorClass> CreateCopy(const vmCollectorClass &cl);
    Kind kind() const override { return Kind::Collector; }
    const char *elementName() const override { return "collector"; }
    std::unique_ptr<vmModuleClass> clone() const override
    {
        return std::unique_ptr<vmModuleClass>(new vmCollectorClass(*this));
    }
    vmCollectorClass(const vmCollectorClass &) = default;
};

class vmModuleListClass : public vmElementListClass
{
public:
    vmModuleListClass(vmModuleClass::Kind kind, Ownership ownership)
        : vmElementListClass(ownership), m_kind(kind)
    {
    }

    vmModuleClass::Kind kind() const { return m_kind; }
    vmModuleClass *ModuleByID(int iID) const { return static_cast<vmModuleClass *>(Element(iID)); }
    vmModuleClass *ModuleByIndex(int iIndex) const { return static_cast<vmModuleClass *>(At(iIndex)); }
    // Removes the module (freed when bFree), appending its ID to MID.
    void Delete(int iID, bool bFree, QStringList *MID);
    // Every module of dLC by ID.
    void Delete(const vmModuleListClass &dLC, bool bFree, QStringList *MID);
    using vmElementListClass::Delete;
    bool contains(const vmModuleClass &module, int &iID) const;
    using vmElementListClass::contains;
    // The smallest and largest x and y over both corners of all modules;
    // an empty list leaves the points as they are.
    void Constraints(MPunkt &MinPoint, MPunkt &MaxPoint) const;

    // A new catalogue module from dimension texts in the user's length unit
    // (0 for a text that is no length): fresh unique ID, writeable, added to
    // the list and to its vendor; a node under pNode when given. The texts
    // come back formatted from the stored values.
    vmModuleClass *Add(int iVendor_IDREF, const QString &sPicturePath, const QString &sName, QString &sWidth,
        QString &sHeight, QString &sDepth, CommonStructs::TColor cColor, CommonStructs::TColor cBorderColor,
        int iStamp, QTreeWidget *pMTV, QTreeWidgetItem *pNode);
    using vmElementListClass::Add;

private:
    vmModuleClass::Kind m_kind;
};

class vmPhotovoltaicListClass final : public vmModuleListClass
{
public:
    explicit vmPhotovoltaicListClass(Ownership ownership = Ownership::Owning)
        : vmModuleListClass(vmModuleClass::Kind::Photovoltaic, ownership)
    {
    }
};

class vmCollectorListClass final : public vmModuleListClass
{
public:
    explicit vmCollectorListClass(Ownership ownership = Ownership::Owning)
        : vmModuleListClass(vmModuleClass::Kind::Collector, ownership)
    {
    }
};

class vmVendorClass final : public vmElementClass
{
public:
    vmVendorClass(
        int iID, int iStamp, const QString &sName, const QString &sAbbr, bool bWriteable, bool bExpanded);
    // A copy without modules.
    explicit vmVendorClass(const vmVendorClass &ven);

    int Add(vmCollectorClass *col) { return collectors.Add(col); }
    int Add(vmPhotovoltaicClass *pvol) { return photovoltaics.Add(pvol); }
    void DeletePV(int iID, bool bFree) { photovoltaics.Delete(iID, bFree); }
    void DeleteCL(int iID, bool bFree) { collectors.Delete(iID, bFree); }
    QString Description() const { return sName; }
    int ModuleCount() const { return photovoltaics.Count() + collectors.Count(); }
    bool Equals(const vmVendorClass &ven) const;
    bool EqualsByName(const vmVendorClass &ven) const { return sName == ven.sName; }

    QString sAbbr;
    bool bExpanded = true;
    vmCollectorListClass collectors {vmElementListClass::Ownership::Sharing};
    vmPhotovoltaicListClass photovoltaics {vmElementListClass::Ownership::Sharing};
};

class vmVendorListClass final : public vmElementListClass
{
    Q_DECLARE_TR_FUNCTIONS(vmVendorListClass)

public:
    vmVendorListClass() = default;

    int iVersion = -1;

    using vmElementListClass::Add;
    // A new vendor copied from ven with ID iID (a fresh unique ID for -1),
    // writeable and expanded; returned, not added.
    static std::unique_ptr<vmVendorClass> Add(int iID, const vmVendorClass &ven);
    // A new vendor, fresh ID, stamped now, added to the list and to the
    // tree under pNode (expanded and selected) when given.
    vmVendorClass *Add(const QString &sName, const QString &sAbbr, QTreeWidget *pMTV, QTreeWidgetItem *pNode);
    // Renames the vendor; a changed name or abbreviation stamps it now.
    void Update(
        int iID, const QString &sName, const QString &sAbbr, QTreeWidget *pMTV, QTreeWidgetItem *pNode);
    // Removes the vendor and its modules from the catalogue module lists
    // (freed when bFree); the removed module IDs are appended to MID.
    void Delete(int iID, bool bFree, QStringList *MID);
    // The ID of the first vendor of the same name, else -1.
    int contains(const vmVendorClass &ve) const;
    using vmElementListClass::contains;
    vmVendorClass *Vendor(int iID) const { return static_cast<vmVendorClass *>(Element(iID)); }
    vmVendorClass *VendorAt(int iIndex) const { return static_cast<vmVendorClass *>(At(iIndex)); }
    vmVendorClass *VendorByName(const QString &sName) const;
    // Adds each module to the sub-list of the vendor it refers to.
    void Assign(const vmModuleListClass &modules);
    // Empties every vendor's sub-lists.
    void Reset();

    // Clears the tree and writes every vendor (those without modules only
    // when bWithEmpty).
    void write(QTreeWidget *pMTV, bool bWithEmpty) const;
    // Adds one vendor under the root and selects it.
    void write(QTreeWidget *pMTV, int iID) const;
};

// The catalogue's class operations and global lists.
class vmUtilityClass
{
    Q_DECLARE_TR_FUNCTIONS(vmUtilityClass)

public:
    vmUtilityClass() = delete;

    static void initModuleLists();
    static void deinitModuleLists();
    static void initImportModuleLists();
    static void deinitImportModuleLists();
    // The smallest ID from 1 up that no catalogue module (photovoltaic or
    // collector) has; the same over the catalogue vendors.
    static int GetUniqueModuleID();
    static int GetUniqueVendorID();
    static std::int64_t UnixTime() { return CatalogueUnixTime(); }
    static QString DateTimeByUnixStamp(int iStamp) { return ::DateTimeByUnixStamp(iStamp); }

    // The catalogue file (an empty name: "modules.xml" of the common data
    // folder, else of the program folder). Errors go to a message box.
    static void loadCollectorXml(bool bDeinit, const QString &fileName = QString());
    static void loadCollectorXml(const MXmlArchiveBase &xa, vmVendorListClass &lVendorList,
        vmCollectorListClass &lCollectorList, vmPhotovoltaicListClass &lPhotovoltaicList,
        vmFavoriteListClass *lFavoriteList);
    // Applies the undo list, removes the groups of the deleted module types
    // and writes the file (always to the common data folder for an empty
    // name); answers the removed groups' IDs.
    static QStringList saveCollectorXml(const QString &fileName = QString());
    // Reads another catalogue into the import lists and keeps there only
    // the modules the catalogue lacks by name, type or vendor; each gets a
    // row in LV when given.
    static void loadCollectorXml(const QString &fileName, QTreeWidget *LV);

    // The tree node of a vendor and of a module (the data of each node is
    // the element it shows).
    static QTreeWidgetItem *writeVendor(QTreeWidgetItem *root, vmVendorClass &vendor, bool bWithEmpty);
    static QTreeWidgetItem *writeModule(QTreeWidgetItem *group, vmModuleClass &module);
    // The element a tree node shows; null for others.
    static vmElementClass *elementOf(const QTreeWidgetItem *node);
};

// The global lists; null outside init and deinit.
struct vmCatalogueLists
{
    std::unique_ptr<vmCollectorListClass> CatalogueCollectors;
    std::unique_ptr<vmPhotovoltaicListClass> CataloguePhotovoltaics;
    std::unique_ptr<vmVendorListClass> CatalogueVendors;
    std::unique_ptr<vmModuleGroupListClass> ModuleGroups;
    std::unique_ptr<vmFavoriteListClass> Favorites;
    std::unique_ptr<vmUndoListClass> UndoList;
    std::unique_ptr<vmCollectorListClass> ProjectCollectors;
    std::unique_ptr<vmPhotovoltaicListClass> ProjectPhotovoltaics;
    std::unique_ptr<vmVendorListClass> ProjectVendors;
    std::unique_ptr<vmCollectorListClass> ImportCollectors;
    std::unique_ptr<vmPhotovoltaicListClass> ImportPhotovoltaics;
    std::unique_ptr<vmVendorListClass> ImportVendors;
    std::unique_ptr<vmFavoriteListClass> ImportFavorites;
};
vmCatalogueLists &CatalogueLists();
