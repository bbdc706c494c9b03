#include "project/tree/StructureDef.h"

#include "project/tree/StructureTree.h"

#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace {

struct TypeText {
    const char *name;
    const char *display;  // German default, translated at use
};

// Ordinal order of ProjectStructureElemType.
constexpr std::array<TypeText, 26> kElemTypes{{
    {"<project>", QT_TRANSLATE_NOOP("MStructureDef", "Projekt")},
    {"<real_estate>", QT_TRANSLATE_NOOP("MStructureDef", "Liegenschaft")},
    {"<site>", QT_TRANSLATE_NOOP("MStructureDef", "Grundstück")},
    {"<field_sector>", QT_TRANSLATE_NOOP("MStructureDef", "Flurstück")},
    {"<complex_of_buildings>", QT_TRANSLATE_NOOP("MStructureDef", "Gebäudekomplex")},
    {"<building>", QT_TRANSLATE_NOOP("MStructureDef", "Gebäude")},
    {"<building_part>", QT_TRANSLATE_NOOP("MStructureDef", "Gebäudeteil")},
    {"<floor>", QT_TRANSLATE_NOOP("MStructureDef", "Geschossebene")},
    {"<floor_zone>", QT_TRANSLATE_NOOP("MStructureDef", "Geschosszone")},
    {"<area>", QT_TRANSLATE_NOOP("MStructureDef", "Raumgruppe")},
    {"<room>", QT_TRANSLATE_NOOP("MStructureDef", "Raum")},
    {"<room_zone>", QT_TRANSLATE_NOOP("MStructureDef", "Raumzone")},
    {"<outdoor_installation>", QT_TRANSLATE_NOOP("MStructureDef", "Freianlagen")},
    {"<fixing>", QT_TRANSLATE_NOOP("MStructureDef", "Befestigung")},
    {"<planting>", QT_TRANSLATE_NOOP("MStructureDef", "Bepflanzung")},
    {"<facilities>", QT_TRANSLATE_NOOP("MStructureDef", "bauliche Anlage")},
    {"<enclosure>", QT_TRANSLATE_NOOP("MStructureDef", "Einfriedung")},
    {"<usertype>", QT_TRANSLATE_NOOP("MStructureDef", "Benutzertyp")},
    {"<data>", QT_TRANSLATE_NOOP("MStructureDef", "Daten")},
    {"<date>", QT_TRANSLATE_NOOP("MStructureDef", "Datum")},
    {"<photos>", QT_TRANSLATE_NOOP("MStructureDef", "Fotos")},
    {"<videos>", QT_TRANSLATE_NOOP("MStructureDef", "Videos")},
    {"<office>", QT_TRANSLATE_NOOP("MStructureDef", "Office")},
    {"<unknown>", QT_TRANSLATE_NOOP("MStructureDef", "unbekannt")},
    {"<projectfiles>", QT_TRANSLATE_NOOP("MStructureDef", "Projektdateien")},
    {"<projectfile>", QT_TRANSLATE_NOOP("MStructureDef", "Projektdatei")},
}};

// Type names with a display text but no element type of their own.
constexpr std::array<TypeText, 10> kFurtherTypes{{
    {"<door>", QT_TRANSLATE_NOOP("MStructureDef", "Türen")},
    {"<window>", QT_TRANSLATE_NOOP("MStructureDef", "Fenster")},
    {"<hole>", QT_TRANSLATE_NOOP("MStructureDef", "Durchgänge")},
    {"<niche>", QT_TRANSLATE_NOOP("MStructureDef", "Nischen")},
    {"<recess>", QT_TRANSLATE_NOOP("MStructureDef", "Aufbauten")},
    {"<radiator>", QT_TRANSLATE_NOOP("MStructureDef", "Heizkörper")},
    {"<library>", QT_TRANSLATE_NOOP("MStructureDef", "Bibliothekselemente")},
    {"<beam>", QT_TRANSLATE_NOOP("MStructureDef", "Unterzüge")},
    {"<pillar>", QT_TRANSLATE_NOOP("MStructureDef", "Stützen")},
    {"<platform>", QT_TRANSLATE_NOOP("MStructureDef", "Podeste")},
}};

QString displayText(const TypeText &t)
{
    return QCoreApplication::translate("MStructureDef", t.display);
}

// Looks through the element types, then the further type names.
template <typename Pred>
const TypeText *findTypeText(const Pred &pred)
{
    for (const TypeText &t : kElemTypes) {
        if (pred(t))
            return &t;
    }
    for (const TypeText &t : kFurtherTypes) {
        if (pred(t))
            return &t;
    }
    return nullptr;
}

// The fields a copy takes over whatever else it copies.
std::unique_ptr<MStructureDef> copyOwnFields(const MStructureDef &source)
{
    auto copy = std::make_unique<MStructureDef>();
    copy->DBIndex = source.DBIndex;
    copy->Title = source.Title;
    copy->Info = source.Info;
    copy->Guid = source.Guid;
    copy->Type_ = source.Type_;
    copy->state = source.state;
    return copy;
}

}  // namespace

int MStructureTypeList::indexOf(const QString &name, bool checkLowerCase) const
{
    const QString wanted = checkLowerCase ? name.toLower() : name;
    for (qsizetype i = 0; i < size(); ++i) {
        const QString &n = at(i).name;
        if (checkLowerCase ? n.toLower() == wanted : n == wanted)
            return static_cast<int>(i);
    }
    return -1;
}

int MStructureTypeList::addName(const QString &name)
{
    MStructureType t;
    t.name = name;
    append(t);
    return static_cast<int>(size() - 1);
}

void MStructureTypeList::Assign(const QList<MStructureType> &val)
{
    if (&val == this)
        return;
    clear();
    append(val);
}

TPSETNamePair MakePSETNamePair(ProjectStructureElemType PSET, const QString &Name, MStructureState state,
                               const QStringList &Types)
{
    return TPSETNamePair{PSET, Name, state, Types};
}

MStructureDef::MStructureDef() : Guid(QUuid::createUuid()) {}

MStructureDef::MStructureDef(const QString &title, const QString &info, MStructureDef *parent,
                             ProjectStructureElemType type, MStructureState state_,
                             const QStringList &userTypeNames)
    : MStructureDef()
{
    Title = title;
    Info = info;
    Parent = parent;
    Type_ = type;
    state = state_;
    for (const QString &name : userTypeNames)
        UserTypes.addName(name);
}

MStructureDef::~MStructureDef() = default;

int MStructureDef::AddChild(std::unique_ptr<MStructureDef> child)
{
    return structure_tree::appendChild(*this, std::move(child));
}

int MStructureDef::AddChild(const QString &title, ProjectStructureElemType type, MStructureState state_,
                            const QStringList &userTypeNames)
{
    return AddChild(std::make_unique<MStructureDef>(title, QString(), this, type, state_, userTypeNames));
}

bool MStructureDef::removeChild(int idx)
{
    return structure_tree::eraseChild(*this, idx);
}

MStructureDef *MStructureDef::GetChildDef(int i) const
{
    return structure_tree::childAt(*this, i);
}

int MStructureDef::Level() const
{
    return structure_tree::level(*this);
}

std::unique_ptr<MStructureDef> MStructureDef::Default(int /*depth*/)
{
    auto root = std::make_unique<MStructureDef>(QStringLiteral("project"), QString(), nullptr,
                                                ProjectStructureElemType::project,
                                                MStructureState::stateNormal);
    root->AddChild(QStringLiteral("building"), ProjectStructureElemType::building,
                   MStructureState::stateNormal);
    return root;
}

MStructureDef *MStructureDef::find(ProjectStructureElemType aType)
{
    return const_cast<MStructureDef *>(std::as_const(*this).find(aType));
}

const MStructureDef *MStructureDef::find(ProjectStructureElemType aType) const
{
    return structure_tree::findPreOrder(this, [aType](const MStructureDef &d) { return d.Type_ == aType; });
}

MStructureDef *MStructureDef::find(const QUuid &aGUID)
{
    return const_cast<MStructureDef *>(std::as_const(*this).find(aGUID));
}

const MStructureDef *MStructureDef::find(const QUuid &aGUID) const
{
    return structure_tree::findPreOrder(this, [&aGUID](const MStructureDef &d) { return d.Guid == aGUID; });
}

MStructureDef *MStructureDef::Search(int dbIndex)
{
    return structure_tree::findPreOrder(this,
                                        [dbIndex](const MStructureDef &d) { return d.DBIndex == dbIndex; });
}

void MStructureDef::getAllDefsFromType(ProjectStructureElemType aType, QList<MStructureDef *> &aList)
{
    structure_tree::collectPreOrder(
        this, [aType](const MStructureDef &d) { return d.Type_ == aType; }, aList);
}

QList<MStructureDef *> MStructureDef::getAsList()
{
    QList<MStructureDef *> list;
    structure_tree::collectPreOrder(this, [](const MStructureDef &) { return true; }, list);
    return list;
}

QList<MStructureDef *> MStructureDef::getAsList(const QUuid &aGUID)
{
    QList<MStructureDef *> list;
    structure_tree::collectPreOrder(this, [&aGUID](const MStructureDef &d) { return d.Guid == aGUID; }, list);
    return list;
}

int MStructureDef::indexOf(ProjectStructureElemType aType, const QString &aTitle) const
{
    return structure_tree::firstChildIndex(
        *this, [&](const MStructureDef &c) { return c.Type_ == aType && c.Title == aTitle; });
}

int MStructureDef::indexOf(const QUuid &aGUID) const
{
    return structure_tree::firstChildIndex(*this,
                                           [&aGUID](const MStructureDef &c) { return c.Guid == aGUID; });
}

std::unique_ptr<MStructureDef> MStructureDef::Duplicate(bool duplicateChildren) const
{
    auto copy = copyOwnFields(*this);
    copy->Parent = Parent;
    copy->lChildren.reserve(lChildren.size());
    for (const auto &child : lChildren) {
        auto childCopy = child->Duplicate(duplicateChildren);
        // The copy must not lean on the source: its children name the copy.
        childCopy->Parent = copy.get();
        copy->lChildren.push_back(std::move(childCopy));
    }
    return copy;
}

std::unique_ptr<MStructureDef> MStructureDef::CloneWithoutChildren() const
{
    auto copy = copyOwnFields(*this);
    copy->UserTypes.Assign(UserTypes);
    return copy;
}

bool MStructureDef::equals(const MStructureDef *aDef) const
{
    return aDef && aDef->Title == Title && aDef->Info == Info && aDef->Type_ == Type_
        && aDef->state == state;
}

bool MStructureDef::isUserType() const
{
    switch (Type_) {
    case ProjectStructureElemType::data:
    case ProjectStructureElemType::date:
    case ProjectStructureElemType::photos:
    case ProjectStructureElemType::videos:
    case ProjectStructureElemType::office:
    case ProjectStructureElemType::projectfiles:
    case ProjectStructureElemType::projectfile:
        return false;
    default:
        return true;
    }
}

bool MStructureDef::IsStructuralElemType(ProjectStructureElemType aType)
{
    return static_cast<int>(aType) <= static_cast<int>(ProjectStructureElemType::enclosure);
}

void MStructureDef::FillUserTypes(const QList<MStructureType> *list)
{
    if (!list)
        return;
    for (const MStructureType &t : *list) {
        if (t.definition_ref_id == DBIndex)
            UserTypes.append(t);
    }
}

void MStructureDef::AssignUserTypesRecursiv(const MStructureDef *source)
{
    if (!source)
        return;
    if (const MStructureDef *match = source->find(Type_))
        UserTypes.Assign(match->UserTypes);
    for (const auto &child : lChildren)
        child->AssignUserTypesRecursiv(source);
}

QString MStructureDef::ProjectStructureElemType2Typename(ProjectStructureElemType aType)
{
    const auto ordinal = static_cast<size_t>(aType);
    if (ordinal >= kElemTypes.size())
        return QString();
    return QString::fromLatin1(kElemTypes[ordinal].name);
}

ProjectStructureElemType MStructureDef::Typename2ProjectStructureElemType(const QString &name)
{
    for (size_t i = 0; i < kElemTypes.size(); ++i) {
        if (name == QLatin1String(kElemTypes[i].name))
            return static_cast<ProjectStructureElemType>(i);
    }
    return ProjectStructureElemType::unknown;
}

QString MStructureDef::Typename2String(const QString &name)
{
    const TypeText *t = findTypeText([&name](const TypeText &e) { return name == QLatin1String(e.name); });
    return t ? displayText(*t) : name;
}

QString MStructureDef::String2Typename(const QString &text)
{
    const TypeText *t = findTypeText([&text](const TypeText &e) { return text == displayText(e); });
    return t ? QString::fromLatin1(t->name) : QString();
}

QString MStructureDef::GetGUITitle() const
{
    return Typename2String(ProjectStructureElemType2Typename(Type_));
}

QString MStructureDef::GetXMLTag() const
{
    QString tag = ProjectStructureElemType2Typename(Type_);
    tag.remove(u'<');
    tag.remove(u'>');
    return tag;
}

void MStructureDef::saveToXML(stXMLarchive::MXmlArchive &aXML, bool saveVisibility, bool saveTypes) const
{
    aXML.writeElemOpen(u"MStructureDef");
    aXML.write_CDATA(u"type", ProjectStructureElemType2Typename(Type_));
    if (saveVisibility)
        aXML.write_CDATA(u"state", QString::number(static_cast<int>(state)));
    aXML.write_CDATA(u"title", Title);
    aXML.write_CDATA(u"info", Info);
    aXML.write_CDATA(u"guid", GUIDToString(Guid));
    if (saveTypes) {
        aXML.writeElemOpen(u"UserTypes");
        for (const MStructureType &t : UserTypes)
            aXML.write_CDATA(u"item", t.name);
        aXML.writeElemClose();
    }
    aXML.writeElemOpen(u"MStructureDefChildren");
    for (const auto &child : lChildren)
        child->saveToXML(aXML, saveVisibility, saveTypes);
    aXML.writeElemClose();
    aXML.writeElemClose();
}

namespace {

MStructureState stateFromText(const QString &text)
{
    bool ok = false;
    const int value = stXMLarchive::MXmlArchive::TextToInt(text, &ok);
    if (!ok || value < 0 || value > static_cast<int>(MStructureState::stateFixed))
        return MStructureState::stateNormal;
    return static_cast<MStructureState>(value);
}

}  // namespace

bool MStructureDef::LoadFromXML(stXMLarchive::MXmlArchive &aXML, bool loadVisibility, bool loadTypes)
{
    return structure_tree::readTree(aXML, *this, [&](MStructureDef &def, int level) {
        return def.readFromXML(aXML, loadVisibility, loadTypes, level);
    });
}

bool MStructureDef::readFromXML(stXMLarchive::MXmlArchive &aXML, bool loadVisibility, bool loadTypes, int level)
{
    Type_ = Typename2ProjectStructureElemType(aXML.read_CDATA(u"type"));
    if (loadVisibility)
        state = stateFromText(aXML.read_CDATA(u"state"));
    Title = aXML.read_CDATA(u"title");
    Info = aXML.read_CDATA(u"info");
    Guid = TextToGUID(aXML.read_CDATA(u"guid"));

    if (loadTypes) {
        structure_tree::readChildContainer(aXML, u"UserTypes", [&] {
            UserTypes.clear();
            QString name;
            while (aXML.readElemText(u"item", name))
                UserTypes.addName(name);
        });
    }
    return structure_tree::readChildren(aXML, *this, level, u"MStructureDefChildren", u"MStructureDef",
                                        [&](MStructureDef &child, int childLevel) {
                                            return child.readFromXML(aXML, loadVisibility, loadTypes,
                                                                     childLevel);
                                        });
}
