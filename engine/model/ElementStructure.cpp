#include "engine/model/ElementStructure.h"

#include "common/system/Utilities.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementRegistry.h"
#include "engine/model/UndoRedoObject.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <typeinfo>

using namespace CommonStructs;
using vxstXMLarchive::MWriteMode;
using vxstXMLarchive::MXmlArchive;

namespace {

// twStructure is final: comparing the type answers what a dynamic_cast
// would, without a walk through an element's class hierarchy (the lists
// below are walked for every element).
const twStructure *asStructure(const twBase *item)
{
    return item && typeid(*item) == typeid(twStructure) ? static_cast<const twStructure *>(item) : nullptr;
}

twStructure *asStructure(twBase *item)
{
    return item && typeid(*item) == typeid(twStructure) ? static_cast<twStructure *>(item) : nullptr;
}

const QString kProject = QStringLiteral("project");
const QString kFloor = QStringLiteral("floor");
const QString kArea = QStringLiteral("area");
const QString kRoom = QStringLiteral("room");
const QString kItems = QStringLiteral("items");
const QString kItem = QStringLiteral("item");
constexpr const char *kRoomNodeNames[] = {"item", "items"};

bool isRoomNode(const pugi::xml_node &node)
{
    return node.type() == pugi::node_element
        && (std::strcmp(node.name(), "item") == 0 || std::strcmp(node.name(), "items") == 0);
}

// The "item"/"items" children named name of parent and, in files that keep
// the rooms in "measurement", of that child.
std::vector<pugi::xml_node> roomNodes(const pugi::xml_node &parent, const char *name)
{
    std::vector<pugi::xml_node> nodes;
    for (const pugi::xml_node &holder : {parent, parent.child("measurement")}) {
        for (pugi::xml_node node = holder.child(name); node; node = node.next_sibling(name))
            nodes.push_back(node);
    }
    return nodes;
}

int intAttribute(const pugi::xml_node &node, const char *name)
{
    QString text;
    if (!MXmlArchiveBase::getAttributeValue(QLatin1StringView(name), node, text))
        return 0;
    bool ok = false;
    return MXmlArchiveBase::TextToInt(text, &ok);
}

QUuid guidAttribute(const pugi::xml_node &node, const char *name)
{
    QString text;
    MXmlArchiveBase::getAttributeValue(QLatin1StringView(name), node, text);
    return TextToGUID(text);
}

bool isInvisible(const twBase &item)
{
    return item.State().Status == MStatus::MSTinvisible;
}

bool isHiddenKart(const twBase &item)
{
    const MStatus s = item.State().Status;
    return s == MStatus::MSTinvisible || s == MStatus::MSTdisabled;
}

// Program-control and calibration elements, which ItemCount leaves out.
bool isControlCommand(IEVect_vx10Command cc)
{
    switch (cc) {
    case IEVect_vx10Command::vx10_Programmsteuerung:
    case IEVect_vx10Command::vx10_Programmsteuerung_Hilfslinienschnittpunkt:
    case IEVect_vx10Command::vx10_Kalibrierung_Helpline:
    case IEVect_vx10Command::vx10_Kalibrierung_X:
    case IEVect_vx10Command::vx10_Kalibrierung_Y:
    case IEVect_vx10Command::vx10_Kalibrierung_ScaleLine:
    case IEVect_vx10Command::vx10_Kalibrierung:
        return true;
    default:
        return false;
    }
}

// Whether an item of the XML type name counts for ElemType.
bool countsFor(const twAttributObjekt &item, MRaumElemente ElemType)
{
    struct Row
    {
        const char *description;
        MRaumElemente kind;
        bool inAll;
    };
    static const Row rows[] = {
        {"point", MRaumElemente::rePunkt, true},
        {"line", MRaumElemente::reLinie, true},
        {"construction_line", MRaumElemente::reHLinie, false},
        {"triangle", MRaumElemente::reDreieck, true},
        {"quadrangle", MRaumElemente::reViereck, true},
        {"quadrangle", MRaumElemente::reRechteck, true},
        {"polygone", MRaumElemente::reNeck, true},
        {"polygon", MRaumElemente::reNeck, true},
        {"arc", MRaumElemente::reBogen, true},
        {"circle", MRaumElemente::reKreis, true},
        {"wall", MRaumElemente::reWand, true},
        {"arcwall", MRaumElemente::reBogenWand, true},
        {"spline", MRaumElemente::reSpline, true},
        {"window", MRaumElemente::reFenster, true},
        {"door", MRaumElemente::reTuer, true},
        {"parallelshape", MRaumElemente::reParalleleKontur, true},
        {"library_elem", MRaumElemente::reBibElem, true},
    };
    const QString &d = item.Description();
    if (d == QLatin1String("point")) {
        const auto *re = dynamic_cast<const twRoomelement *>(&item);
        if (re && re->isHelpLinePoint())
            return false;
    }
    for (const Row &row : rows) {
        if (d != QLatin1String(row.description))
            continue;
        if (row.kind == ElemType || (row.inAll && ElemType == MRaumElemente::reAll))
            return true;
    }
    return false;
}

// Whether SaveItems writes the entry.
bool isSaved(const twAttributObjekt &entry, const QString &Bez)
{
    if (Bez == QLatin1String("clipboard") || Bez == QLatin1String("group"))
        return true;
    const auto *re = dynamic_cast<const twRoomelement *>(&entry);
    if (re && re->isRoomElementContainer())
        return true;
    // An item group is an attributed element whose command says so.
    if (!re && !asStructure(&entry) && entry.getConstructionCommand() == IEVect_vx10Command::vx10_Itemgroup)
        return true;
    return Bez == QLatin1String("base_elements") && re
        && (re->isElementaryForm() || (re->isPointObject() && !re->isHelpLinePoint()));
}

void markProjectChanged()
{
    const twProjectManagementClass *project = getProjectManagement();
    if (twvxDynamicSettingsClass *settings = project ? project->DynamicSettings() : nullptr)
        settings->SetProjectChanged(true);
}

} // namespace

twStructure::twStructure(const QString &Description, vxZeichenObjekt_InteractionClass *DrawObj)
    : twAttributObjekt(DrawObj), lUndoRedoObject(std::make_shared<twUndoRedoObject>())
{
    LDescription = Description;
}

twStructure::~twStructure()
{
    while (!LItems.empty())
        LItems.pop_back();
}

// ---- list operations ---------------------------------------------------------

twAttributObjekt *twStructure::GetItem(int index) const
{
    return index >= 0 && index < Count() ? LItems[std::size_t(index)].get() : nullptr;
}

int twStructure::IndexOf(const twBase *Item) const
{
    for (std::size_t i = 0; i < LItems.size(); ++i) {
        if (LItems[i].get() == Item)
            return int(i);
    }
    return -1;
}

twStructure::ItemList twStructure::items() const
{
    ItemList list;
    list.reserve(qsizetype(LItems.size()));
    for (const auto &item : LItems)
        list.append(item.get());
    return list;
}

void twStructure::Add(std::unique_ptr<twAttributObjekt> Item)
{
    if (!Item)
        return;
    Item->setOwner(this);
    LItems.push_back(std::move(Item));
    NamesChanged();
}

void twStructure::Clear()
{
    while (Count() > 0)
        Delete(0);
}

void twStructure::forget(twAttributObjekt *element)
{
    for (const auto &item : LItems) {
        if (auto *re = dynamic_cast<twRoomelement *>(item.get())) {
            if (ItemList *crossings = re->Schnittpunktliste())
                crossings->removeAll(element);
        }
    }
}

void twStructure::Delete(int Nr)
{
    if (Nr < 0 || Nr >= Count())
        return;
    twAttributObjekt *item = LItems[std::size_t(Nr)].get();
    if (auto *re = dynamic_cast<twRoomelement *>(item)) {
        if (ItemList *crossings = re->Schnittpunktliste()) {
            const ItemList points = *crossings;
            crossings->clear();
            for (twAttributObjekt *point : points)
                Delete(point);
        }
    }
    // Deleting the crossing points may have moved the item.
    const int index = IndexOf(item);
    if (index < 0)
        return;
    std::unique_ptr<twAttributObjekt> owned = std::move(LItems[std::size_t(index)]);
    LItems.erase(LItems.begin() + index);
    // No help line keeps a pointer to a freed element.
    forget(item);
    owned.reset();
    markProjectChanged();
}

void twStructure::Delete(twBase *Item)
{
    const int index = IndexOf(Item);
    if (index >= 0)
        Delete(index);
}

std::unique_ptr<twAttributObjekt> twStructure::DeletePtr(int Nr)
{
    if (Nr < 0 || Nr >= Count())
        return nullptr;
    return delete_in_List_not_Object(Nr);
}

std::unique_ptr<twAttributObjekt> twStructure::delete_in_List_not_Object(int Nr)
{
    std::unique_ptr<twAttributObjekt> item = std::move(LItems[std::size_t(Nr)]);
    LItems.erase(LItems.begin() + Nr);
    NamesChanged();
    return item;
}

void twStructure::MoveIndex(int OldIndex, int NewIndex)
{
    if (OldIndex < 0 || OldIndex >= Count() || NewIndex < 0 || NewIndex >= Count() || OldIndex == NewIndex)
        return;
    const auto from = LItems.begin() + OldIndex;
    const auto to = LItems.begin() + NewIndex;
    if (OldIndex < NewIndex)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void twStructure::Replace(int index, std::unique_ptr<twAttributObjekt> NewElem)
{
    if (index < 0 || index >= Count())
        return;
    forget(LItems[std::size_t(index)].get());
    LItems[std::size_t(index)] = std::move(NewElem);
    NamesChanged();
}

// ---- copies ------------------------------------------------------------------

void twStructure::Assign(const temporaryInformationClass *Source)
{
    const auto *src = dynamic_cast<const twStructure *>(Source);
    if (!src) {
        twAttributObjekt::Assign(Source);
        return;
    }
    const auto sourceWithGUID = [src](const QUuid &guid) -> twAttributObjekt * {
        for (const auto &s : src->LItems) {
            if (s->GUID() == guid)
                return s.get();
        }
        return nullptr;
    };
    // 1. Own items: room elements by GUID, others by index.
    for (std::size_t i = 0; i < LItems.size();) {
        twAttributObjekt *own = LItems[i].get();
        if (auto *re = dynamic_cast<twRoomelement *>(own)) {
            twAttributObjekt *match = sourceWithGUID(re->GUID());
            if (match && !re->GUID().isNull() && typeid(*match) == typeid(*re)) {
                re->Assign(match);
                re->setOwner(this);
                ++i;
            } else {
                std::unique_ptr<twAttributObjekt> gone = std::move(LItems[i]);
                LItems.erase(LItems.begin() + qsizetype(i));
                forget(gone.get());
            }
            continue;
        }
        if (i < src->LItems.size()) {
            own->Assign(src->LItems[i].get());
            own->setOwner(this);
        }
        ++i;
    }
    // 2. Source items that are missing here are copied.
    const std::size_t ownCount = LItems.size();
    for (std::size_t j = 0; j < src->LItems.size(); ++j) {
        const twAttributObjekt *s = src->LItems[j].get();
        const auto *re = dynamic_cast<const twRoomelement *>(s);
        bool missing = false;
        if (re) {
            missing = std::none_of(
                LItems.begin(), LItems.end(), [re](const auto &own) { return own->GUID() == re->GUID(); });
            if (re->isHelpLinePoint() || re->hasOwnHelpLineMarker())
                missing = false;
        } else {
            missing = j >= ownCount;
        }
        if (!missing)
            continue;
        std::unique_ptr<twBase> copy = s->Duplicate();
        if (auto *attributed = dynamic_cast<twAttributObjekt *>(copy.get())) {
            copy.release();
            Add(std::unique_ptr<twAttributObjekt>(attributed));
        }
    }
    // 3. The container's own values.
    Props = src->Props;
    SPGUID = src->SPGUID;
    lUndoRedoObject = src->lUndoRedoObject;
    twAttributObjekt::Assign(src);
    visible = src->visible;
}

std::unique_ptr<twBase> twStructure::Duplicate() const
{
    auto copy = std::make_unique<twStructure>(LDescription, LDrawObject);
    copy->Assign(this);
    return copy;
}

// ---- forwarding --------------------------------------------------------------

void twStructure::Move(const MPunkt &Vector, bool All, const MPunkt &p, int key)
{
    for (const auto &item : LItems)
        item->Move(Vector, All, p, key);
}

void twStructure::Rotate(const MPunkt &Base, double Angle, bool All)
{
    for (const auto &item : LItems)
        item->Rotate(Base, Angle, All);
}

void twStructure::Scale(const MPunkt &Base, double Faktor, bool All)
{
    for (const auto &item : LItems)
        item->Scale(Base, Faktor, All);
}

void twStructure::Mirror(const MPunkt &MirrP1, const MPunkt &MirrP2, bool All)
{
    for (const auto &item : LItems)
        item->Mirror(MirrP1, MirrP2, All);
}

void twStructure::flipx(double maxx, bool All)
{
    for (const auto &item : LItems)
        item->flipx(maxx, All);
}

void twStructure::flipy(double maxy, bool All)
{
    for (const auto &item : LItems)
        item->flipy(maxy, All);
}

void twStructure::UpdateDrawObject(bool)
{
    for (const auto &item : LItems)
        item->UpdateDrawObject(false);
}

double twStructure::GetBaseArea()
{
    double sum = 0;
    for (const auto &item : LItems) {
        if (!isInvisible(*item))
            sum += item->GetBaseArea();
    }
    return sum;
}

double twStructure::GetClearArea()
{
    double sum = 0;
    for (const auto &item : LItems) {
        if (!isInvisible(*item))
            sum += item->GetClearArea();
    }
    return sum;
}

void twStructure::Utilize()
{
    for (const auto &item : LItems) {
        if (!isInvisible(*item))
            item->Utilize();
    }
}

void twStructure::ExportData(QObject *Items, bool Stretched, MExportType Typ)
{
    for (const auto &item : LItems) {
        if (!isInvisible(*item))
            item->ExportData(Items, Stretched, Typ);
    }
}

void twStructure::ExportAbstract(QObject *abstractInfo, MExportType Typ)
{
    for (const auto &item : LItems)
        item->ExportAbstract(abstractInfo, Typ);
}

void twStructure::AddIfSharedPoint(const MPunkt &Punkt, QList<twBase *> &Liste)
{
    for (const auto &item : LItems) {
        if (!Liste.contains(item.get()))
            item->AddIfSharedPoint(Punkt, Liste);
    }
}

void twStructure::CollectSharedPoints(const MPunkt &Punkt, QList<twBase *> &Liste)
{
    AddIfSharedPoint(Punkt, Liste);
}

bool twStructure::isTextureUsed(int TextureID) const
{
    return std::any_of(LItems.begin(), LItems.end(),
        [TextureID](const auto &item) { return item->isTextureUsed(TextureID); });
}

void twStructure::freeCachedBitmaps()
{
    for (const auto &item : LItems) {
        if (auto *sub = asStructure(item.get()))
            sub->freeCachedBitmaps();
        else if (auto *element = dynamic_cast<twGraphicalBitmapElement *>(item.get()))
            element->checkCachedBitmaps(true);
    }
}

void twStructure::GetConstraints(MPunkt &MinPoint, MPunkt &MaxPoint)
{
    if (LItems.empty()) {
        twAttributObjekt::GetConstraints(MinPoint, MaxPoint);
        return;
    }
    LItems.front()->GetConstraints(MinPoint, MaxPoint);
    for (std::size_t i = 1; i < LItems.size(); ++i) {
        MPunkt lo, hi;
        LItems[i]->GetConstraints(lo, hi);
        MinPoint
            = MPunktXYZ(std::min(MinPoint.x, lo.x), std::min(MinPoint.y, lo.y), std::min(MinPoint.z, lo.z));
        MaxPoint
            = MPunktXYZ(std::max(MaxPoint.x, hi.x), std::max(MaxPoint.y, hi.y), std::max(MaxPoint.z, hi.z));
    }
}

void twStructure::GetConstraints(MPunkt &MinPoint, MPunkt &MaxPoint, const QString &ObjectName)
{
    for (const auto &item : LItems) {
        if (item->getName() == ObjectName)
            item->GetConstraints(MinPoint, MaxPoint);
        else if (auto *sub = asStructure(item.get()))
            sub->GetConstraints(MinPoint, MaxPoint, ObjectName);
    }
}

void twStructure::registerAtIDMigrator(IDMigrator &migrator)
{
    twAttributObjekt::registerAtIDMigrator(migrator);
    for (const auto &item : LItems)
        item->registerAtIDMigrator(migrator);
}

void twStructure::registerAtGroupMigrator(GroupMigrator &migrator)
{
    twAttributObjekt::registerAtGroupMigrator(migrator);
    for (const auto &item : LItems)
        item->registerAtGroupMigrator(migrator);
}

void twStructure::ResolveOldIds(const IDMigrator &migrator)
{
    twAttributObjekt::ResolveOldIds(migrator);
    for (const auto &item : LItems)
        item->ResolveOldIds(migrator);
}

void twStructure::setAllItemsChanged()
{
    for (const auto &item : LItems)
        item->SetAppearanceChanged(true);
}

// ---- queries -----------------------------------------------------------------

twBase *twStructure::GetItemByID(int TheID)
{
    if (TheID == LID)
        return this;
    for (const auto &item : LItems) {
        if (twBase *found = item->GetItemByID(TheID))
            return found;
    }
    return nullptr;
}

twBase *twStructure::GetItemByGUID(const QUuid &TheGUID)
{
    if (TheGUID == LGUID)
        return this;
    for (const auto &item : LItems) {
        if (twBase *found = item->GetItemByGUID(TheGUID))
            return found;
    }
    return nullptr;
}

int twStructure::GetItemIdxByGUID(const QUuid &TheGUID)
{
    for (std::size_t i = 0; i < LItems.size(); ++i) {
        if (LItems[i]->GUID() == TheGUID)
            return int(i);
    }
    return -1;
}

twRoomelement *twStructure::SearchItem(const QUuid &GUID) const
{
    for (const auto &item : LItems) {
        if (auto *re = dynamic_cast<twRoomelement *>(item.get())) {
            if (re->GUID() == GUID)
                return re;
        } else if (const auto *sub = asStructure(item.get())) {
            if (twRoomelement *found = sub->SearchItem(GUID))
                return found;
        }
    }
    return nullptr;
}

twAttributObjekt *twStructure::GetItemByName(const QString &name) const
{
    for (const auto &item : LItems) {
        if (item->getName() == name)
            return item.get();
        if (const auto *sub = asStructure(item.get())) {
            if (twAttributObjekt *found = sub->GetItemByName(name))
                return found;
        }
    }
    return nullptr;
}

twStructure::ItemList twStructure::select(const std::function<bool(const twAttributObjekt &)> &match) const
{
    ItemList result;
    for (const auto &item : LItems) {
        if (match(*item))
            result.append(item.get());
    }
    return result;
}

twStructure::ItemList twStructure::getallElemsfromType(const MRaumElementeSet &RET) const
{
    return select([&RET](const twAttributObjekt &item) {
        return dynamic_cast<const twRoomelement *>(&item) && RET.contains(item.getRaumelementeTyp());
    });
}

twStructure::ItemList twStructure::getAllElementsWithConstructionCommand(IEVect_vx10Command cc) const
{
    return select([cc](const twAttributObjekt &item) {
        return dynamic_cast<const twRoomelement *>(&item) && item.getConstructionCommand() == cc;
    });
}

twStructure::ItemList twStructure::getallElemsWithTemporaryInformation(const QString &tempInformation) const
{
    return select([&](const twAttributObjekt &item) { return item.isTemporaryInformation(tempInformation); });
}

twStructure::ItemList twStructure::getallElemsWithTemporaryInformations(
    const QStringList &tempInformations) const
{
    return select([&](const twAttributObjekt &item) {
        return std::all_of(tempInformations.begin(), tempInformations.end(),
            [&item](const QString &t) { return item.isTemporaryInformation(t); });
    });
}

twStructure::ItemList twStructure::getallElemsWithReferenceTo(const QUuid &GUID) const
{
    return select([&](const twAttributObjekt &item) { return item.GetreferencedElemGUID() == GUID; });
}

twStructure::ItemList twStructure::getallElemsWithKart(int Kart, bool bVisible) const
{
    return select([=](const twAttributObjekt &item) {
        return item.getKartierungNr() == Kart && !(bVisible && isHiddenKart(item));
    });
}

void twStructure::Get4PointObjects(QStringList &SL) const
{
    for (const auto &item : LItems) {
        if (const auto *sub = asStructure(item.get())) {
            sub->Get4PointObjects(SL);
            continue;
        }
        const auto *re = dynamic_cast<const twRoomelement *>(item.get());
        if (!re)
            continue;
        const QString &d = re->Description();
        const bool polygon = d == QLatin1String("polygon") || d == QLatin1String("polygone");
        if (d == QLatin1String("quadrangle") || (polygon && re->PointCount() == 4))
            SL.append(re->getName());
    }
}

twStructure::ItemList &twStructure::getPlainItemList(ItemList &aList) const
{
    for (const auto &item : LItems) {
        if (const auto *sub = asStructure(item.get()))
            sub->getPlainItemList(aList);
        else
            aList.append(item.get());
    }
    return aList;
}

int twStructure::Count(MRaumElemente ElemType) const
{
    int n = 0;
    for (const auto &item : LItems) {
        if (const auto *sub = asStructure(item.get()))
            n += sub->Count(ElemType);
        else if (countsFor(*item, ElemType))
            ++n;
    }
    return n;
}

int twStructure::ItemCount() const
{
    return int(std::count_if(LItems.begin(), LItems.end(),
        [](const auto &item) { return !isControlCommand(item->getConstructionCommand()); }));
}

// ---- calibration -------------------------------------------------------------

int twStructure::roomIndex() const
{
    twStructure *owner = theOwner();
    return owner ? owner->GetItemIdxByGUID(LGUID) : -1;
}

namespace {
twZoomObject *zoomObject()
{
    const twProjectManagementClass *project = getProjectManagement();
    return project ? project->ZoomObj() : nullptr;
}
} // namespace

bool twStructure::isCalibrated() const
{
    const int idx = roomIndex();
    const twZoomObject *zoom = zoomObject();
    return zoom && idx >= 0 && idx < zoom->StretchParamsCount()
        && HasTransformMatrix(zoom->StretchParamsByIndex(idx));
}

bool twStructure::resetCalibration()
{
    const int idx = roomIndex();
    twZoomObject *zoom = zoomObject();
    bool result = false;
    if (zoom && idx >= 0 && idx < zoom->StretchParamsCount()) {
        // The view of this room, which need not be the current one.
        MStretchParams sp = zoom->StretchParamsByIndex(idx);
        ClearTransformMatrix(sp);
        zoom->setStretchParam(idx, sp);
        result = true;
    }
    Clear();
    return result;
}

// ---- loading -----------------------------------------------------------------

QString twStructure::ChildKind(const QString &Description)
{
    if (Description == kProject)
        return kFloor;
    if (Description == kFloor)
        return kArea;
    if (Description == kArea)
        return kRoom;
    if (Description == kRoom)
        return kItems;
    return kProject;
}

std::unique_ptr<twStructure> twStructure::newChild(const QString &kind) const
{
    auto child = std::make_unique<twStructure>(kind, LDrawObject);
    child->setOwner(const_cast<twStructure *>(this));
    return child;
}

std::unique_ptr<twAttributObjekt> twStructure::CreateRoomElem(QAnyStringView Caption) const
{
    // Older files spell the polygon "polygone". The length rules out most
    // names before the comparison, which every loaded element passes.
    const QAnyStringView name = Caption.size() == 8 && Caption == QLatin1StringView("polygone")
        ? QAnyStringView("polygon")
        : Caption;
    return twElementRegistry::instance().createAttributed(name, LDrawObject);
}

void twStructure::init()
{
    const QString kind = ChildKind(LDescription);
    if (kind == kItem || kind == kItems || kind == kRoom)
        return;
    std::unique_ptr<twStructure> child = newChild(kind);
    child->init();
    Add(std::move(child));
}

bool twStructure::loadElement(
    MXmlArchive &xml, const pugi::xml_node &node, twStructure &target, ItemList *LoadedItems, int &added)
{
    std::unique_ptr<twAttributObjekt> element = CreateRoomElem(QUtf8StringView(node.name()));
    if (!element)
        return true;
    const pugi::xml_node cursor = xml.GetCurrNode();
    const pugi::xml_node position = cursor.first_child();
    xml.SetCurrNode(node);
    element->LoadResult = true;
    bool ok = false;
    try {
        ok = element->Load(xml) && element->LoadResult;
    } catch (const std::exception &) {
        ok = false;
    }
    xml.SetCurrNode(cursor, position);
    if (!ok) {
        ++m_loadFailures;
        if (twvxLoadSaveClass *loading = getLoadSaveClass())
            loading->LoadingResult = false;
        return false;
    }
    if (LoadedItems) {
        element->SetGUID(QUuid::createUuid());
        LoadedItems->append(element.get());
    }
    target.Add(std::move(element));
    ++added;
    return true;
}

int twStructure::LoadRoom(
    MXmlArchive &xml, const pugi::xml_node &aNodex, twStructure &aowner, ItemList *LoadedItems)
{
    int added = 0;
    std::size_t children = 0;
    for (pugi::xml_node child = aNodex.first_child(); child; child = child.next_sibling())
        ++children;
    aowner.LItems.reserve(aowner.LItems.size() + children);
    for (pugi::xml_node child = aNodex.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element)
            loadElement(xml, child, aowner, LoadedItems, added);
    }
    return added;
}

int twStructure::LoadRooms(MXmlArchive &xml, ItemList *LoadedItems, int IDX)
{
    const pugi::xml_node parent = xml.GetCurrNode();
    int itemCount = 0;
    for (const char *name : kRoomNodeNames) {
        int i = -1;
        for (const pugi::xml_node &node : roomNodes(parent, name)) {
            if (++i != IDX && IDX != -1)
                continue;
            std::unique_ptr<twStructure> room = newChild(kRoom);
            room->SPGUID = guidAttribute(node, "StrtchPrmGUID");
            itemCount = intAttribute(node, "itemCount");
            LoadRoom(xml, node, *room, LoadedItems);
            m_loadFailures += room->m_loadFailures;
            Add(std::move(room));
        }
    }
    return itemCount;
}

int twStructure::LoadRoom(MXmlArchive &xml, ItemList *LoadedItems, const MStretchParams &SP)
{
    if (SP.GUID.isNull())
        return 0;
    std::unique_ptr<twStructure> room = newChild(kRoom);
    const pugi::xml_node parent = xml.GetCurrNode();
    int itemCount = 0;
    for (const char *name : kRoomNodeNames) {
        for (const pugi::xml_node &node : roomNodes(parent, name)) {
            if (guidAttribute(node, "StrtchPrmGUID") != SP.GUID)
                continue;
            itemCount = intAttribute(node, "itemCount");
            if (itemCount > 0)
                LoadRoom(xml, node, *room, LoadedItems);
        }
    }
    m_loadFailures += room->m_loadFailures;
    room->SPGUID = SP.GUID;
    Add(std::move(room));
    return itemCount;
}

twAttributObjekt *twStructure::Load(MXmlArchive &xml, ItemList *LoadedItems)
{
    const QString kind = ChildKind(LDescription);
    if (kind == kFloor || kind == kArea || kind == kProject) {
        std::unique_ptr<twStructure> child = newChild(kind);
        child->Load(xml);
        m_loadFailures += child->m_loadFailures;
        twStructure *made = child.get();
        Add(std::move(child));
        if (LoadedItems)
            LoadedItems->append(made);
        return made;
    }
    if (kind == kRoom) {
        LoadRooms(xml, LoadedItems, -1);
        return LoadedItems && !LoadedItems->isEmpty() ? LoadedItems->last() : nullptr;
    }
    // A room's elements: the children of its own element, with the cursor
    // on that element or on its parent.
    const pugi::xml_node node = xml.GetCurrNode();
    if (isRoomNode(node)) {
        LoadRoom(xml, node, *this, LoadedItems);
    } else {
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (isRoomNode(child))
                LoadRoom(xml, child, *this, LoadedItems);
        }
    }
    return LoadedItems && !LoadedItems->isEmpty() ? LoadedItems->last() : nullptr;
}

bool twStructure::Load(MXmlArchive &xml)
{
    m_loadFailures = 0;
    Load(xml, nullptr);
    return m_loadFailures == 0;
}

// ---- saving ------------------------------------------------------------------

void twStructure::Save(MXmlArchive &xml)
{
    if (LDescription != kRoom) {
        for (const auto &item : LItems)
            item->Save(xml);
        return;
    }
    // Every room is saved, whether a stretch view belongs to it or not.
    SaveItems(items(), xml, QStringLiteral("base_elements"));
}

void twStructure::Save(MXmlArchive &xml, int IDX)
{
    if (LDescription == kRoom) {
        Save(xml);
        return;
    }
    if (twAttributObjekt *item = GetItem(IDX))
        item->Save(xml);
}

void twStructure::SaveItems(const ItemList &Items, MXmlArchive &xml, const QString &Bez) const
{
    xml.writeElemOpen(kItem);
    xml.saveInteger("itemCount", int(Items.size()), MWriteMode::Always);
    xml.saveString("StrtchPrmGUID", GUIDToString(SPGUID), MWriteMode::Always);
    for (twAttributObjekt *entry : Items) {
        if (!entry || !isSaved(*entry, Bez))
            continue;
        xml.writeElemOpen(entry->Description());
        try {
            entry->Save(xml);
        } catch (...) {
            xml.writeElemClose();
            xml.writeElemClose();
            throw;
        }
        xml.writeElemClose();
    }
    xml.writeElemClose();
}
