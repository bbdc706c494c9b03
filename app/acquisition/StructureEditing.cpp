#include "app/acquisition/StructureEditing.h"

#include "app/core/Project.h"
#include "app/core/ProjectModificationClass.h"
#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"
#include "project/tree/StructureTree.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace {

using T = ProjectStructureElemType;

QString tr(const char *text)
{
    return QCoreApplication::translate("TStrukturanpassenForm", text);
}

const ProjectStructureElemTypeSet &structuralTypes()
{
    static const ProjectStructureElemTypeSet types = [] {
        ProjectStructureElemTypeSet set;
        for (int i = 0; i <= static_cast<int>(T::enclosure); ++i)
            set.include(i);
        return set;
    }();
    return types;
}

bool isShownKind(const MStructure &node)
{
    return node.Definition && MStructureDef::IsStructuralElemType(node.Definition->Type_);
}

// The first node of the subtree (itself included) titled exactly name.
MStructure *firstTitled(MStructure &within, const QString &name)
{
    return structure_tree::findPreOrder(&within, [&](const MStructure &n) { return n.Title == name; });
}

// A name may be added for type when no node of the subtree bears it, or
// the first that does is of another type.
bool nameFreeFor(MStructure &within, const QString &name, T type)
{
    const MStructure *found = firstTitled(within, name);
    return !found || found->Type_() != type;
}

void walkShown(MStructure &node, int parent, bool atTop, QList<MStructureEditing::ShownNode> &out)
{
    if (!isShownKind(node))
        return;
    int own = parent;
    if (MStructureEditing::isHidden(node.Definition)) {
        // Children of a hidden level show under its nearest shown ancestor;
        // at the top there is none.
        if (atTop)
            return;
    } else {
        out.append({&node, parent});
        own = static_cast<int>(out.size()) - 1;
    }
    for (const auto &child : node.lChildren)
        walkShown(*child, own, false, out);
}

} // namespace

MStructureEditing::MStructureEditing(MProject &project) : m_project(project)
{
    clearClipboard();
}

MStructureEditing::~MStructureEditing() = default;

QList<MStructureEditing::ShownNode> MStructureEditing::shownNodes() const
{
    QList<ShownNode> out;
    if (m_project.Root)
        walkShown(*m_project.Root, -1, true, out);
    return out;
}

const QUuid &MStructureEditing::completePropertyGuid()
{
    static const QUuid guid(QStringLiteral("{D5234CD3-8B82-4FB8-B8D6-9198C541FC5F}"));
    return guid;
}

bool MStructureEditing::isComplete(const MStructure &node)
{
    const MProperty prop = node.getProperty(completePropertyGuid());
    if (!prop.Guid.isNull() && prop.ptype == MPropertyType::propInteger && prop.ivalue != 1)
        return false;
    for (const auto &child : node.lChildren)
        if (!isComplete(*child))
            return false;
    return true;
}

MStructure *MStructureEditing::shownAncestor(const MStructure &node)
{
    MStructure *p = node.Parent;
    while (p && isHidden(p->Definition))
        p = p->Parent;
    return p;
}

const MStructureDef *MStructureEditing::shownAncestor(const MStructureDef &def)
{
    const MStructureDef *p = def.Parent;
    while (p && isHidden(p))
        p = p->Parent;
    return p;
}

MStructureEditing::Enabling MStructureEditing::enabling(const MStructure *S, const Input &input) const
{
    Enabling e;
    if (!S)
        return e;
    const T type = S->Type_();
    MStructure *treeParent = shownAncestor(*S);
    e.remove = S->Parent && S != m_project.Root.get();
    e.copy = S->Parent && S->Parent->Parent;
    e.accept = S->Parent != nullptr;
    if (m_clipboard && m_clipboard->Definition && S->Definition) {
        const MStructureDef *above = shownAncestor(*m_clipboard->Definition);
        e.paste = above && above->Type_ == S->Definition->Type_;
    }
    e.addSameLevel = treeParent && type != T::project && type != T::real_estate && type != T::unknown
        && !input.sameLevelName.isEmpty() && nameFreeFor(*treeParent, input.sameLevelName, type);
    e.addBelow = treeParent && type != T::project && type != T::unknown && input.belowDefinition
        && !input.belowName.isEmpty()
        && nameFreeFor(*const_cast<MStructure *>(S), input.belowName, input.belowDefinition->Type_);
    if (!input.renameName.isEmpty()) {
        const int chosen = input.renameUserType < 0 ? S->CategoryID
            : input.renameUserType == 0             ? -1
                                                    : input.renameUserType;
        bool taken = false;
        if (S->Parent)
            for (const auto &sibling : S->Parent->lChildren)
                taken = taken || (sibling.get() != S && sibling->Title == input.renameName);
        e.rename = !taken && (input.renameName != S->Title || chosen != S->CategoryID);
    }
    return e;
}

QList<MStructureDef *> MStructureEditing::allowedChildDefinitions(const MStructure &S) const
{
    QList<MStructureDef *> result;
    if (!S.Definition || !m_project.structureDef)
        return result;
    QList<MStructureDef *> sameType;
    m_project.structureDef->getAllDefsFromType(S.Definition->Type_, sameType);
    QList<MStructureDef *> collected;
    QStringList texts;
    for (MStructureDef *def : std::as_const(sameType)) {
        for (const auto &child : def->lChildren) {
            for (MStructureDef *candidate : child->getAsList()) {
                // Titles are compared with the collected display names.
                if (isHidden(candidate) || texts.contains(candidate->Title))
                    continue;
                collected.append(candidate);
                texts.append(candidate->GetGUITitle());
                break;
            }
        }
    }
    for (MStructureDef *def : std::as_const(collected))
        if (def->isUserType() && MStructureDef::IsStructuralElemType(def->Type_))
            result.append(def);
    return result;
}

QList<MStructureDef *> MStructureEditing::definitionPath(T parentType, const MStructureDef &target) const
{
    QList<MStructureDef *> path;
    if (!m_project.structureDef)
        return path;
    QList<MStructureDef *> starts;
    m_project.structureDef->getAllDefsFromType(parentType, starts);
    for (MStructureDef *start : std::as_const(starts)) {
        QList<MStructureDef *> below = start->getAsList();
        below.removeFirst();
        for (MStructureDef *found : std::as_const(below)) {
            if (found->Type_ != target.Type_)
                continue;
            for (MStructureDef *d = found; d; d = d->Parent) {
                path.prepend(d);
                if (d->Type_ == parentType)
                    break;
            }
            return path;
        }
    }
    return path;
}

bool MStructureEditing::addNodeChain(
    MStructure &parent, const MStructureDef &target, const QString &name, int userType)
{
    // A target of the parent's own type would need no new level: nothing is
    // added then.
    if (!parent.Definition || target.Type_ == parent.Definition->Type_)
        return false;
    const QList<MStructureDef *> path = definitionPath(parent.Definition->Type_, target);
    if (path.size() < 2)
        return false;
    MStructureChain chain;
    for (qsizetype i = 1; i < path.size(); ++i) {
        MStructureDef *def = path.at(i);
        const bool last = i == path.size() - 1;
        MStructure *above = chain.empty() ? &parent : chain.back().get();
        auto node = std::make_unique<MStructure>(
            last ? name : tr("Standard") + QStringLiteral(" ") + def->Title, QString(), above, def);
        node->DefinitionGUID = def->Guid;
        if (last)
            node->CategoryID = userType;
        chain.push_back(std::move(node));
    }
    ProjectModificationClass local;
    ProjectModificationClass *tracker = GetProjectModification();
    return (tracker ? tracker : &local)->AddStructure(chain, name, &m_project, &parent, nullptr);
}

bool MStructureEditing::addSameLevel(MStructure &S, const QString &name, int userType)
{
    if (!S.Parent || !S.Definition)
        return false;
    return addNodeChain(*S.Parent, *S.Definition, name, userType);
}

bool MStructureEditing::addBelow(
    MStructure &S, const MStructureDef &target, const QString &name, int userType)
{
    return addNodeChain(*placeBelow(S, target), target, name, userType);
}

MStructure *MStructureEditing::placeBelow(MStructure &S, const MStructureDef &def)
{
    QList<T> hiddenTypes;
    for (const MStructureDef *p = def.Parent; p && isHidden(p); p = p->Parent)
        hiddenTypes.prepend(p->Type_);
    MStructure *current = &S;
    for (T type : std::as_const(hiddenTypes)) {
        for (const auto &child : current->lChildren) {
            if (child->Definition && child->Definition->Type_ == type) {
                current = child.get();
                break;
            }
        }
    }
    return current;
}

bool MStructureEditing::rename(MStructure &S, const QString &name, int userType)
{
    if (name.isEmpty())
        return false;
    if (S.Parent)
        for (const auto &sibling : S.Parent->lChildren)
            if (sibling.get() != &S && sibling->Title == name)
                return false;
    S.Title = name;
    if (userType > 0)
        S.CategoryID = userType;
    else if (userType == 0)
        S.CategoryID = -1;
    return true;
}

void MStructureEditing::clearClipboard()
{
    m_clipboard.reset();
    ClipboardNodeTitle = QStringLiteral("-");
    ClipboardNodeType.clear();
    ClipboardElemType = T::unknown;
}

void MStructureEditing::copy(const MStructure &S)
{
    clearClipboard();
    m_isCopy = true;
    ClipboardNodeTitle = S.Title;
    ClipboardNodeType = S.Definition ? S.Definition->GetGUITitle() : QStringLiteral("-");
    ClipboardElemType = S.Type_();
    m_clipboard = S.Duplicate(true, false, true, true);
}

void MStructureEditing::cut(MStructure &S)
{
    if (!S.Parent)
        return;
    copy(S);
    // A cut moves the nodes: pictures and files stay assigned by GUID.
    m_clipboard = S.Duplicate(true, false, false, true);
    m_isCopy = false;
    remove(S);
}

MStructureEditing::PasteResult MStructureEditing::paste(MStructure &S)
{
    if (!m_clipboard)
        return PasteResult::Empty;
    if (!S.Definition || !m_clipboard->Definition
        || definitionPath(S.Definition->Type_, *m_clipboard->Definition).isEmpty())
        return PasteResult::Refused;
    MStructure *reached = placeBelow(S, *m_clipboard->Definition);
    auto pasted = m_clipboard->Duplicate(true, false, m_isCopy, true);
    pasted->Title = uniqueTitle(*reached, ClipboardElemType, pasted->Title);
    pasted->Parent = reached;
    reached->AddChild(std::move(pasted));
    if (!m_isCopy)
        clearClipboard();
    return PasteResult::Pasted;
}

QString MStructureEditing::refusedPasteMessage(const MStructure &S) const
{
    if (!ClipboardNodeType.isEmpty() && ClipboardNodeType != QStringLiteral("-"))
        return ReplaceParams(
            tr("Es ist nicht möglich einen Knoten vom Typ %s2 an einen Knoten vom Typ %s1 anzuhängen!"),
            S.Definition ? S.Definition->GetGUITitle() : QStringLiteral("-"), ClipboardNodeType);
    return tr("Es ist nicht möglich den Knoten der Zwischenablage an dieser Stelle anzuhängen!");
}

bool MStructureEditing::remove(MStructure &S)
{
    if (!S.Parent || &S == m_project.Root.get())
        return false;
    const int at = S.index();
    return at >= 0 && S.Parent->remove(at);
}

void MStructureEditing::moveUp(MStructure &S)
{
    S.ParentsortUpwards(structuralTypes());
}

void MStructureEditing::moveDown(MStructure &S)
{
    S.ParentsortDownwards(structuralTypes());
}

MStructureEditing::NameLists MStructureEditing::loadNameDefinitions(const QString &file)
{
    NameLists lists;
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return lists;
    const bool formerShow = stXMLarchive::ShowXMLParseErrors;
    stXMLarchive::ShowXMLParseErrors = false;
    bool ok = false;
    stXMLarchive::MXmlArchive xml = stXMLarchive::MXmlArchive::OpenFile(file, ok);
    stXMLarchive::ShowXMLParseErrors = formerShow;
    pugi::xml_node top;
    if (!ok || !xml.getNode(QStringLiteral("/*"), top))
        return lists;
    for (pugi::xml_node group = top.first_child(); group; group = group.next_sibling()) {
        if (group.type() != pugi::node_element)
            continue;
        const T type = MStructureDef::Typename2ProjectStructureElemType(
            QStringLiteral("<") + QString::fromUtf8(group.name()) + QStringLiteral(">"));
        const auto index = static_cast<std::size_t>(type);
        if (type == T::unknown || index >= lists.size())
            continue;
        for (pugi::xml_node entry = group.first_child(); entry; entry = entry.next_sibling()) {
            const pugi::xml_node only = entry.first_child();
            if (only && !only.next_sibling())
                lists[index].append(QString::fromUtf8(only.value()));
        }
    }
    return lists;
}

QString MStructureEditing::uniqueTitle(MStructure &within, T type, const QString &title)
{
    QList<MStructure *> nodes;
    within.find(type, nodes);
    const auto taken = [&](const QString &candidate) {
        return std::any_of(
            nodes.cbegin(), nodes.cend(), [&](const MStructure *n) { return n->Title == candidate; });
    };
    if (!taken(title))
        return title;
    const QString copyWord = tr("Kopie");
    QString candidate = title + QStringLiteral(" (") + copyWord + QStringLiteral(")");
    for (int i = 1; taken(candidate); ++i)
        candidate = title + QStringLiteral(" (") + copyWord + QString::number(i) + QStringLiteral(")");
    return candidate;
}

QString MStructureEditing::userTypeName(const MStructure &node)
{
    if (node.Definition && node.CategoryID >= 0 && node.CategoryID < node.Definition->UserTypes.size())
        return node.Definition->UserTypes.at(node.CategoryID).name;
    return tr("< Standard >");
}
