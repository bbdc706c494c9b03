#include "project/tree/Structure.h"

#include "project/tree/DefinitionStore.h"
#include "project/tree/StructureTree.h"

#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>

namespace {

template <typename Pred>
MStructure *firstChild(const MStructure &node, const Pred &pred)
{
    return node.GetChildByIndex(structure_tree::firstChildIndex(node, pred));
}

template <typename T>
bool inRange(const QList<T> &list, int i)
{
    return i >= 0 && i < list.size();
}

// The record at i; the empty record out of range.
template <typename T>
T valueAt(const QList<T> &list, int i)
{
    return inRange(list, i) ? list[i] : T();
}

template <typename T>
bool setAt(QList<T> &list, int i, const T &value)
{
    if (!inRange(list, i))
        return false;
    list[i] = value;
    return true;
}

bool hasDefinitionOfType(const MStructure &node, ProjectStructureElemType aType)
{
    return node.Definition && node.Definition->Type_ == aType;
}

// Nodes without definition never match.
bool hasDefinitionEqualTo(const MStructure &node, const MStructureDef *def)
{
    return node.Definition && node.Definition->equals(def);
}

}  // namespace

MStructure::MStructure() : Guid(QUuid::createUuid()) {}

MStructure::MStructure(const QString &title, const QString &info, MStructure *parent,
                       MStructureDef *definition)
    : MStructure(QUuid::createUuid(), title, info, parent, definition)
{
}

MStructure::MStructure(const QUuid &guid, const QString &title, const QString &info, MStructure *parent,
                       MStructureDef *definition)
    : Guid(guid)
{
    Title = title;
    Info = info;
    Parent = parent;
    Definition = definition;
}

MStructure::~MStructure() = default;

int MStructure::AddChild(const QString &name, MStructureDef *definition)
{
    return AddChild(std::make_unique<MStructure>(name, QString(), this, definition));
}

int MStructure::AddChild(std::unique_ptr<MStructure> child)
{
    return structure_tree::appendChild(*this, std::move(child));
}

MStructure *MStructure::GetChildByIndex(int i) const
{
    return structure_tree::childAt(*this, i);
}

bool MStructure::SetChildAt(int i, std::unique_ptr<MStructure> node)
{
    if (i < 0 || i >= Count())
        return false;
    lChildren[static_cast<size_t>(i)] = std::move(node);
    return true;
}

bool MStructure::remove(int idx)
{
    return structure_tree::eraseChild(*this, idx);
}

bool MStructure::remove(const QString &name)
{
    return remove(IdxOf(name));
}

bool MStructure::remove(const QUuid &guid)
{
    return remove(IndexOfChild(guid));
}

// By identity, not by GUID: copies may share GUIDs.
int MStructure::placeInParent() const
{
    if (!Parent)
        return -1;
    return structure_tree::firstChildIndex(*Parent, [this](const MStructure &c) { return &c == this; });
}

std::unique_ptr<MStructure> MStructure::removeFromParent()
{
    const int idx = placeInParent();
    if (idx < 0)
        return nullptr;
    auto &siblings = Parent->lChildren;
    std::unique_ptr<MStructure> self = std::move(siblings[static_cast<size_t>(idx)]);
    siblings.erase(siblings.begin() + idx);
    return self;
}

bool MStructure::moveItem(int fromIdx, int toIdx)
{
    if (fromIdx < 0 || fromIdx >= Count() || toIdx < 0 || toIdx >= Count())
        return false;
    const auto from = lChildren.begin() + fromIdx;
    const auto to = lChildren.begin() + toIdx;
    if (fromIdx < toIdx)
        std::rotate(from, from + 1, to + 1);
    else if (fromIdx > toIdx)
        std::rotate(to, from, from + 1);
    return true;
}

int MStructure::IndexOfChild(const QUuid &aGUID) const
{
    return structure_tree::firstChildIndex(*this, [&aGUID](const MStructure &c) { return c.Guid == aGUID; });
}

int MStructure::index() const
{
    return Parent ? Parent->IndexOfChild(Guid) : -1;
}

int MStructure::IdxOf(const QString &title) const
{
    return structure_tree::firstChildIndex(*this, [&title](const MStructure &c) { return c.Title == title; });
}

int MStructure::Level() const
{
    return structure_tree::level(*this);
}

QList<MStructure *> MStructure::getChildren() const
{
    QList<MStructure *> list;
    list.reserve(Count());
    for (const auto &child : lChildren)
        list.append(child.get());
    return list;
}

QList<MStructure *> MStructure::getAllChildrenRecursive()
{
    QList<MStructure *> list;
    for (const auto &child : lChildren)
        child->getNodes(list);
    return list;
}

void MStructure::getNodes(QList<MStructure *> &list)
{
    structure_tree::collectPreOrder(this, [](const MStructure &) { return true; }, list);
}

MStructure *MStructure::getNodebyNr(int nr)
{
    if (nr < 0)
        return nullptr;
    int counter = 0;
    return structure_tree::findPreOrder(this, [&counter, nr](const MStructure &) { return counter++ == nr; });
}

void MStructure::changeGUIDS()
{
    Guid = QUuid::createUuid();
    for (const auto &child : lChildren)
        child->changeGUIDS();
}

MStructure *MStructure::find(const QString &nodeTitle)
{
    return structure_tree::findPreOrder(this,
                                        [&nodeTitle](const MStructure &n) { return n.Title == nodeTitle; });
}

MStructure *MStructure::find(const QUuid &aGuid)
{
    return structure_tree::findPreOrder(this, [&aGuid](const MStructure &n) { return n.Guid == aGuid; });
}

void MStructure::find(ProjectStructureElemType aType, QList<MStructure *> &aList)
{
    structure_tree::collectPreOrder(
        this, [aType](const MStructure &n) { return hasDefinitionOfType(n, aType); }, aList);
}

MStructure *MStructure::getChild(const MStructureDef *def) const
{
    return firstChild(*this, [def](const MStructure &c) { return hasDefinitionEqualTo(c, def); });
}

MStructure *MStructure::getChild(const QString &title, ProjectStructureElemType aType) const
{
    return firstChild(*this,
                      [&](const MStructure &c) { return c.Title == title && hasDefinitionOfType(c, aType); });
}

MStructure *MStructure::getChild(const QString &title, const MStructureDef *def) const
{
    return firstChild(*this,
                      [&](const MStructure &c) { return c.Title == title && hasDefinitionEqualTo(c, def); });
}

void MStructure::AddIfInHasDefinition(const QString &aTitle, ProjectStructureElemType aType,
                                      QList<MStructure *> &list)
{
    for (const auto &child : lChildren)
        child->AddIfInHasDefinition(aTitle, aType, list);
    if (hasDefinitionOfType(*this, aType) && Definition->Title == aTitle)
        list.append(this);
}

bool MStructure::AddIfInTimeSpan(const QDateTime &dateTime, QList<MStructure *> &list)
{
    for (const auto &child : lChildren) {
        if (child->AddIfInTimeSpan(dateTime, list))
            return true;
    }
    const bool inside = std::any_of(lEditTimes.cbegin(), lEditTimes.cend(), [&dateTime](const MTimeSpan &s) {
        return s.StartTime < dateTime && dateTime < s.EndTime;
    });
    if (inside)
        list.append(this);
    return inside;
}

int MStructure::AddProperty(const MProperty &prop)
{
    lProperties.append(prop);
    return PropertyCount() - 1;
}

void MStructure::InsertProperty(int index, const MProperty &prop)
{
    if (index < 0 || index > PropertyCount())
        throw std::out_of_range(
            QCoreApplication::translate("MStructure", "Argument außerhalb des Bereichs").toStdString());
    lProperties.insert(index, prop);
}

int MStructure::UpdateProperty(const MProperty &prop)
{
    for (int i = 0; i < PropertyCount(); ++i) {
        if (lProperties[i].Guid == prop.Guid) {
            lProperties[i] = prop;
            return i;
        }
    }
    return AddProperty(prop);
}

MProperty MStructure::getProperty(const QUuid &guid) const
{
    for (const MProperty &p : lProperties) {
        if (p.Guid == guid)
            return p;
    }
    return MProperty();
}

bool MStructure::HasProperty(const QUuid &guid) const
{
    return std::any_of(lProperties.cbegin(), lProperties.cend(),
                       [&guid](const MProperty &p) { return p.Guid == guid; });
}

MProperty MStructure::GetPropertyAt(int i) const
{
    return valueAt(lProperties, i);
}

bool MStructure::SetPropertyAt(int i, const MProperty &prop)
{
    return setAt(lProperties, i, prop);
}

bool MStructure::removeProperty(int idx)
{
    if (!inRange(lProperties, idx))
        return false;
    lProperties.removeAt(idx);
    return true;
}

namespace {

const MProperty *lastWithCaption(const QList<MProperty> &props, const QString &caption, MPropertyType type)
{
    for (auto it = props.crbegin(); it != props.crend(); ++it) {
        if (it->ptype == type && it->Caption == caption)
            return &*it;
    }
    return nullptr;
}

// Sets every property of that kind and caption; appends one when none has it.
template <typename Setter>
void setEveryWithCaption(QList<MProperty> &props, const QString &caption, MPropertyType type,
                         const Setter &set)
{
    bool found = false;
    for (MProperty &p : props) {
        if (p.ptype == type && p.Caption == caption) {
            set(p);
            found = true;
        }
    }
    if (!found) {
        MProperty p;
        p.Caption = caption;
        p.ptype = type;
        set(p);
        props.append(p);
    }
}

}  // namespace

bool MStructure::isPropertyS(const QString &caption) const
{
    return lastWithCaption(lProperties, caption, MPropertyType::propString) != nullptr;
}

bool MStructure::isPropertyI(const QString &caption) const
{
    return lastWithCaption(lProperties, caption, MPropertyType::propInteger) != nullptr;
}

QString MStructure::GetPropertyText(const QString &caption) const
{
    const MProperty *p = lastWithCaption(lProperties, caption, MPropertyType::propString);
    return p ? p->svalue : QString();
}

int MStructure::GetIntProperty(const QString &caption) const
{
    const MProperty *p = lastWithCaption(lProperties, caption, MPropertyType::propInteger);
    return p ? p->ivalue : 0;
}

void MStructure::SetStringProperty(const QString &caption, const QString &text)
{
    setEveryWithCaption(lProperties, caption, MPropertyType::propString,
                        [&text](MProperty &p) { p.svalue = text; });
}

void MStructure::SetIntProperty(const QString &caption, int value)
{
    setEveryWithCaption(lProperties, caption, MPropertyType::propInteger,
                        [value](MProperty &p) { p.ivalue = value; });
}

int MStructure::AddTimeSpan(const MTimeSpan &time)
{
    lEditTimes.append(time);
    return TimeSpanCount() - 1;
}

MTimeSpan MStructure::GetTimeSpanAt(int i) const
{
    return valueAt(lEditTimes, i);
}

bool MStructure::SetTimeSpanAt(int i, const MTimeSpan &span)
{
    return setAt(lEditTimes, i, span);
}

MTimeStamp MStructure::GetTimeStampAt(int i) const
{
    return valueAt(lTimeStamps, i);
}

ProjectStructureElemType MStructure::Type_() const
{
    return Definition ? Definition->Type_ : ProjectStructureElemType::unknown;
}

bool MStructure::isVisible() const
{
    return !Definition || Definition->state != MStructureState::stateInvisible;
}

bool MStructure::isUsertype() const
{
    return !Definition || Definition->isUserType();
}

QString MStructure::getType() const
{
    if (!Definition || CategoryID < 0 || CategoryID >= Definition->UserTypes.size())
        return QString();
    return Definition->UserTypes.at(CategoryID).name;
}

QString MStructure::getTitle() const
{
    const QString renamed = GetPropertyText(constMStructureNewName);
    return renamed.isEmpty() ? Title : renamed;
}

void MStructure::ParentsortDownwards(const ProjectStructureElemTypeSet &visibleNodes)
{
    sortAmongSiblings(visibleNodes, +1);
}

void MStructure::ParentsortUpwards(const ProjectStructureElemTypeSet &visibleNodes)
{
    sortAmongSiblings(visibleNodes, -1);
}

// Moves one place at a time past siblings that the tree does not show (a
// definition whose type is not listed); stops after passing a shown one.
void MStructure::sortAmongSiblings(const ProjectStructureElemTypeSet &visibleNodes, int step)
{
    int idx = placeInParent();
    if (idx < 0)
        return;
    while (idx + step >= 0 && idx + step < Parent->Count()) {
        Parent->moveItem(idx, idx + step);
        const MStructure *passed = Parent->GetChildByIndex(idx);
        idx += step;
        if (!passed->Definition || visibleNodes.contains(passed->Definition->Type_))
            break;
    }
}

namespace {

bool definitionParentIs(const MStructureDef *def, const MStructureDef *parent)
{
    return def && parent && def->Parent == parent;
}

}  // namespace

std::unique_ptr<MStructure> MStructure::Duplicate(bool duplicateChildren, bool doDuplicateDefinition,
                                                  bool doChangeGUID, bool doChangeParents) const
{
    auto copy = std::make_unique<MStructure>(Title, Info, Parent, Definition);
    copy->CategoryID = CategoryID;
    copy->DefinitionGUID = DefinitionGUID;
    if (!doChangeGUID)
        copy->Guid = Guid;
    if (doDuplicateDefinition && Definition) {
        copy->Definition = MStructureDefStore::keep(Definition->Duplicate(true));
        // The copy may outlive the source's definitions: it must not link
        // into them. The loop below links copied children to it.
        copy->Definition->Parent = nullptr;
    }
    copy->lEditTimes = lEditTimes;
    copy->lTimeStamps = lTimeStamps;
    copy->lProperties = lProperties;
    if (duplicateChildren) {
        copy->lChildren.reserve(lChildren.size());
        for (const auto &child : lChildren) {
            auto childCopy = child->Duplicate(true, doDuplicateDefinition, doChangeGUID, doChangeParents);
            childCopy->Parent = copy.get();
            // A copied definition whose parent was this node's definition
            // names this node's copied definition instead.
            if (doDuplicateDefinition && definitionParentIs(child->Definition, Definition))
                childCopy->Definition->Parent = copy->Definition;
            copy->lChildren.push_back(std::move(childCopy));
        }
    }
    return copy;
}

void MStructure::saveToXML(stXMLarchive::MXmlArchive &aXML) const
{
    aXML.writeElemOpen(u"Structure");
    aXML.write_CDATA(u"title", Title);
    aXML.write_CDATA(u"info", Info);
    aXML.write_CDATA(u"definitionguid", GUIDToString(Definition ? Definition->Guid : QUuid()));
    aXML.write_int(u"categoryid", CategoryID);
    aXML.writeElemOpen(u"StructureChildren");
    for (const auto &child : lChildren)
        child->saveToXML(aXML);
    aXML.writeElemClose();
    aXML.writeElemClose();
}

bool MStructure::LoadFromXML(stXMLarchive::MXmlArchive &aXML)
{
    return structure_tree::readTree(aXML, *this,
                                    [&](MStructure &node, int level) { return node.readFromXML(aXML, level); });
}

bool MStructure::readFromXML(stXMLarchive::MXmlArchive &aXML, int level)
{
    Title = aXML.read_CDATA(u"title");
    Info = aXML.read_CDATA(u"info");
    DefinitionGUID = TextToGUID(aXML.read_CDATA(u"definitionguid"));
    CategoryID = aXML.read_int(u"categoryid");
    return structure_tree::readChildren(
        aXML, *this, level, u"StructureChildren", u"Structure",
        [&](MStructure &child, int childLevel) { return child.readFromXML(aXML, childLevel); });
}
