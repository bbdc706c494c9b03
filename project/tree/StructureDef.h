#pragma once

// The structure definition tree: which kinds of project node exist, how they
// nest, under which titles and with which user-defined sub-types. Project
// nodes (MStructure) point to a definition and keep its GUID.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace stXMLarchive {
class MXmlArchive;
}

// Element type of a definition. Files and databases store the ordinal.
enum class ProjectStructureElemType : std::uint8_t {
    project,
    real_estate,
    site,
    field_sector,
    complex_of_buildings,
    building,
    building_part,
    floor,
    floor_zone,
    area,
    room,
    room_zone,
    outdoor_installation,
    fixing,
    planting,
    facilities,
    enclosure,
    usertype,
    data,
    date,
    photos,
    videos,
    office,
    unknown,
    projectfiles,
    projectfile,
};

// A set of element types, one bit per ordinal 0..39; larger ordinals are
// never members.
class ProjectStructureElemTypeSet
{
public:
    static constexpr int MaxOrdinal = 39;

    constexpr ProjectStructureElemTypeSet() = default;
    constexpr ProjectStructureElemTypeSet(std::initializer_list<ProjectStructureElemType> types)
    {
        for (ProjectStructureElemType t : types)
            include(t);
    }

    constexpr void include(ProjectStructureElemType t) { include(static_cast<int>(t)); }
    constexpr void include(int ordinal)
    {
        if (ordinal >= 0 && ordinal <= MaxOrdinal)
            m_bits |= std::uint64_t(1) << ordinal;
    }
    constexpr void exclude(ProjectStructureElemType t)
    {
        const int ordinal = static_cast<int>(t);
        if (ordinal <= MaxOrdinal)
            m_bits &= ~(std::uint64_t(1) << ordinal);
    }
    constexpr bool contains(ProjectStructureElemType t) const { return contains(static_cast<int>(t)); }
    constexpr bool contains(int ordinal) const
    {
        return ordinal >= 0 && ordinal <= MaxOrdinal && (m_bits >> ordinal) & 1u;
    }
    constexpr bool isEmpty() const { return m_bits == 0; }
    constexpr bool operator==(const ProjectStructureElemTypeSet &) const = default;

private:
    std::uint64_t m_bits = 0;
};

enum class MStructureState : std::uint8_t {
    stateNormal,
    stateInvisible,
    stateFixed,
};

// A user type name a node of a definition may take.
struct MStructureType {
    int id = 0;                 // row id in the database
    QString name;
    int definition_ref_id = 0;  // DBIndex of the definition it belongs to
    ProjectStructureElemType structType = ProjectStructureElemType::project;
};

class MStructureTypeList : public QList<MStructureType>
{
public:
    // Index of the first type named `name` (both sides lower-cased when
    // checkLowerCase); -1 when none.
    int indexOf(const QString &name, bool checkLowerCase) const;
    // Appends a type holding only the name; its index.
    int addName(const QString &name);
    void Assign(const QList<MStructureType> &val);
};

// How the project layer describes its default definitions.
struct TPSETNamePair {
    ProjectStructureElemType PSET = ProjectStructureElemType::unknown;
    QString Name;
    MStructureState state = MStructureState::stateNormal;
    QStringList Types;
};

TPSETNamePair MakePSETNamePair(ProjectStructureElemType PSET, const QString &Name, MStructureState state,
                               const QStringList &Types);

class MStructureDef
{
public:
    MStructureDef();
    // The new definition is not entered in the parent's child list.
    MStructureDef(const QString &title, const QString &info, MStructureDef *parent,
                  ProjectStructureElemType type, MStructureState state,
                  const QStringList &userTypeNames = {});
    ~MStructureDef();
    MStructureDef(const MStructureDef &) = delete;
    MStructureDef &operator=(const MStructureDef &) = delete;

    std::vector<std::unique_ptr<MStructureDef>> lChildren;
    int DBIndex = -1;
    QString Title;
    QString Info;
    QUuid Guid;
    MStructureDef *Parent = nullptr;  // not owned
    MStructureState state = MStructureState::stateInvisible;
    ProjectStructureElemType Type_ = ProjectStructureElemType::unknown;
    MStructureTypeList UserTypes;

    int Count() const { return static_cast<int>(lChildren.size()); }

    // Appends the child and answers its index; the child's Parent is left alone.
    int AddChild(std::unique_ptr<MStructureDef> child);
    // Creates a child with empty info and this definition as parent.
    int AddChild(const QString &title, ProjectStructureElemType type, MStructureState state,
                 const QStringList &userTypeNames = {});
    // Removes and destroys the child at idx; false (nothing done) out of range.
    bool removeChild(int idx);
    MStructureDef *GetChildDef(int i) const;
    int Level() const;
    // A root "project" with one child "building", both stateNormal.
    static std::unique_ptr<MStructureDef> Default(int depth);

    // Searches walk the subtree in pre-order; the first match wins.
    MStructureDef *find(ProjectStructureElemType aType);
    const MStructureDef *find(ProjectStructureElemType aType) const;
    MStructureDef *find(const QUuid &aGUID);
    const MStructureDef *find(const QUuid &aGUID) const;
    MStructureDef *Search(const QUuid &guid) { return find(guid); }
    MStructureDef *Search(int dbIndex);
    void getAllDefsFromType(ProjectStructureElemType aType, QList<MStructureDef *> &aList);
    QList<MStructureDef *> getAsList();
    QList<MStructureDef *> getAsList(const QUuid &aGUID);
    // Index of the first direct child with that type and title; -1.
    int indexOf(ProjectStructureElemType aType, const QString &aTitle) const;
    int indexOf(const QUuid &aGUID) const;

    // A copy of the whole subtree (whatever duplicateChildren says) without
    // user types; the copy's root keeps this definition's Parent link, every
    // copied child names its copied parent.
    std::unique_ptr<MStructureDef> Duplicate(bool duplicateChildren) const;
    // A copy of this definition with its user types, no parent, no children.
    std::unique_ptr<MStructureDef> CloneWithoutChildren() const;
    // Title, Info, Type_ and state equal; false for none.
    bool equals(const MStructureDef *aDef) const;
    bool Visible() const { return state != MStructureState::stateInvisible; }
    bool isUserType() const;
    static bool IsStructuralElemType(ProjectStructureElemType aType);
    // Appends copies of the types of `list` that belong to this definition
    // (definition_ref_id == DBIndex); nothing for none.
    void FillUserTypes(const QList<MStructureType> *list);
    // Gives this definition and every descendant the user types of the
    // definition of the same type in `source`, where there is one.
    void AssignUserTypesRecursiv(const MStructureDef *source);

    static QString ProjectStructureElemType2Typename(ProjectStructureElemType aType);
    static ProjectStructureElemType Typename2ProjectStructureElemType(const QString &name);
    // Display text of a type name; any other text comes back unchanged.
    static QString Typename2String(const QString &name);
    // Type name of a display text (current UI language); empty when none.
    static QString String2Typename(const QString &text);
    QString GetGUITitle() const;
    QString Type2String() const { return Title; }
    // The type name without angle brackets, e.g. "building".
    QString GetXMLTag() const;

    // Writes one "MStructureDef" element with the subtree at the archive's
    // position.
    void saveToXML(stXMLarchive::MXmlArchive &aXML, bool saveVisibility, bool saveTypes) const;
    // Reads into a fresh definition from the "MStructureDef" element the
    // caller has entered, and leaves the archive on that element. Missing
    // values give the defaults; a malformed GUID gives the null GUID, a state
    // that is no number 0..2 gives stateNormal. A tree of more levels than
    // a real one ever has is refused: false, no children, and the error goes
    // to the archive's parse error handler.
    bool LoadFromXML(stXMLarchive::MXmlArchive &aXML, bool loadVisibility, bool loadTypes);

private:
    bool readFromXML(stXMLarchive::MXmlArchive &aXML, bool loadVisibility, bool loadTypes, int level);
};
