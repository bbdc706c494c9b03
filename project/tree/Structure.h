#pragma once

// The project node tree: a root node and below it sites, buildings, floors,
// rooms ..., each node bound to a definition (MStructureDef), carrying typed
// properties, the time spans worked on it and time stamps.

#include "project/tree/StructureDef.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <memory>
#include <vector>

class QTreeWidgetItem;

namespace stXMLarchive {
class MXmlArchive;
}

enum class MPropertyType : std::uint8_t {
    propString,
    propInteger,
};

struct MProperty {
    QString Caption;
    MPropertyType ptype = MPropertyType::propInteger;
    QString svalue;
    int ivalue = 0;
    QUuid Guid;
};

// An invalid date-time stands for "no time" (the zero of a stored date-time).
struct MTimeSpan {
    QString Caption;
    QDateTime StartTime;
    QDateTime EndTime;
};

struct MTimeStamp {
    QDateTime Time;
    QUuid Guid;
    QString Info;
};

class MStructure;

struct MTimeSlot {
    MTimeSpan TimeSpan;
    MStructure *Struct = nullptr;  // not owned
};

// Caption of the string property that holds a node's name as renamed in the
// picture-structure tree.
inline const QString constMStructureNewName = QStringLiteral("constMStructureNewName");

class MStructure
{
public:
    MStructure();
    // Does not copy the definition's GUID into DefinitionGUID and does not
    // enter the node in the parent's child list.
    MStructure(const QString &title, const QString &info, MStructure *parent, MStructureDef *definition);
    // The same with a GUID known already (a node read back), so no new one is
    // made only to be overwritten.
    MStructure(const QUuid &guid, const QString &title, const QString &info, MStructure *parent,
               MStructureDef *definition);
    virtual ~MStructure();
    MStructure(const MStructure &) = delete;
    MStructure &operator=(const MStructure &) = delete;

    QList<MTimeSpan> lEditTimes;
    QList<MTimeStamp> lTimeStamps;
    QList<MProperty> lProperties;
    std::vector<std::unique_ptr<MStructure>> lChildren;
    QString Title;
    QString Info;
    QUuid DefinitionGUID;
    QUuid Guid;
    MStructure *Parent = nullptr;          // not owned
    MStructureDef *Definition = nullptr;   // not owned
    int CategoryID = -1;                   // index into Definition->UserTypes
    QTreeWidgetItem *TreeNode = nullptr;   // not owned

    int Count() const { return static_cast<int>(lChildren.size()); }
    int PropertyCount() const { return static_cast<int>(lProperties.size()); }
    int TimeSpanCount() const { return static_cast<int>(lEditTimes.size()); }
    int TimeStampCount() const { return static_cast<int>(lTimeStamps.size()); }

    // Tree.
    int AddChild(const QString &name, MStructureDef *definition);
    // Appends the child; its Parent is left alone.
    int AddChild(std::unique_ptr<MStructure> child);
    MStructure *GetChildByIndex(int i) const;
    // Replaces (and frees) the child at i; nothing out of range.
    bool SetChildAt(int i, std::unique_ptr<MStructure> node);
    // Each removes and destroys one child; false when nothing was removed.
    bool remove(int idx);
    bool remove(const QString &name);
    bool remove(const QUuid &guid);
    // Takes the node out of its parent's list and hands it over; its Parent
    // link stays. Empty when there is no parent or it does not list the node.
    [[nodiscard]] std::unique_ptr<MStructure> removeFromParent();
    bool moveItem(int fromIdx, int toIdx);
    int IndexOfChild(const QUuid &aGUID) const;
    // Index in the parent's child list, by GUID; -1 without parent.
    int index() const;
    int IdxOf(const QString &title) const;
    int Level() const;
    QList<MStructure *> getChildren() const;
    // All descendants in pre-order, this node excluded.
    QList<MStructure *> getAllChildrenRecursive();
    // Appends this node and its descendants in pre-order.
    void getNodes(QList<MStructure *> &list);
    // The node numbered nr when the subtree is numbered in pre-order from 0.
    MStructure *getNodebyNr(int nr);
    void changeGUIDS();

    // Searches: pre-order, first match, exact comparison.
    MStructure *find(const QString &nodeTitle);
    MStructure *find(const QUuid &aGuid);
    void find(ProjectStructureElemType aType, QList<MStructure *> &aList);
    MStructure *getChild(const MStructureDef *def) const;
    MStructure *getChild(const QString &title, ProjectStructureElemType aType) const;
    MStructure *getChild(const QString &title, const MStructureDef *def) const;
    // Post-order: every node whose definition has exactly that title and type.
    void AddIfInHasDefinition(const QString &aTitle, ProjectStructureElemType aType,
                              QList<MStructure *> &list);
    // Appends the deepest node of the first branch one of whose spans holds
    // dateTime strictly inside; true when one was appended.
    bool AddIfInTimeSpan(const QDateTime &dateTime, QList<MStructure *> &list);

    // Properties.
    int AddProperty(const MProperty &prop);
    // index 0..PropertyCount; otherwise std::out_of_range.
    void InsertProperty(int index, const MProperty &prop);
    int UpdateProperty(const MProperty &prop);
    MProperty getProperty(const QUuid &guid) const;
    bool HasProperty(const QUuid &guid) const;
    MProperty GetPropertyAt(int i) const;
    bool SetPropertyAt(int i, const MProperty &prop);
    bool removeProperty(int idx);
    bool isPropertyS(const QString &caption) const;
    bool isPropertyI(const QString &caption) const;
    QString GetPropertyText(const QString &caption) const;
    int GetIntProperty(const QString &caption) const;
    void SetStringProperty(const QString &caption, const QString &text);
    void SetIntProperty(const QString &caption, int value);

    // Time records.
    int AddTimeSpan(const MTimeSpan &time);
    MTimeSpan GetTimeSpanAt(int i) const;
    bool SetTimeSpanAt(int i, const MTimeSpan &span);
    MTimeStamp GetTimeStampAt(int i) const;

    // Definition and naming.
    // unknown for a node without definition.
    ProjectStructureElemType Type_() const;
    bool isVisible() const;
    bool isUsertype() const;
    QString getType() const;
    QString getTitle() const;
    void ParentsortDownwards(const ProjectStructureElemTypeSet &visibleNodes);
    void ParentsortUpwards(const ProjectStructureElemTypeSet &visibleNodes);

    // A copy with the same title, info, category, definition GUID and Parent
    // link, copies of spans, stamps and properties. With duplicateChildren the
    // subtree is copied too; copied children always name their copied parent
    // (so the copy outlives the source), whatever doChangeParents says. With
    // doDuplicateDefinition the copy is bound to a copy of the definition,
    // kept by MStructureDefStore; that copy has no parent, and each copied
    // child's copied definition names its copied parent's.
    std::unique_ptr<MStructure> Duplicate(bool duplicateChildren, bool doDuplicateDefinition, bool doChangeGUID,
                                          bool doChangeParents) const;

    // Writes one "Structure" element with the subtree at the archive's
    // position: shape, titles, infos, definition GUIDs and categories only.
    void saveToXML(stXMLarchive::MXmlArchive &aXML) const;
    // Reads into a fresh node from the "Structure" element the caller has
    // entered, and leaves the archive on that element. Nodes get new GUIDs;
    // Definition stays unset (callers bind by DefinitionGUID). A tree of
    // more levels than a real one ever has is refused: false, no children,
    // and the error goes to the archive's parse error handler.
    bool LoadFromXML(stXMLarchive::MXmlArchive &aXML);

private:
    bool readFromXML(stXMLarchive::MXmlArchive &aXML, int level);
    // Index in the parent's child list; -1 without parent or when not listed.
    int placeInParent() const;
    void sortAmongSiblings(const ProjectStructureElemTypeSet &visibleNodes, int step);
};
