#pragma once

// The rules of the structure editing dialog without its widgets: which
// nodes the tree shows, which edits the selected node allows, and the edits
// themselves (adding chains through hidden levels, renaming, copy, cut,
// paste, delete, moving). Works on one project's node and definition trees.

#include "project/tree/Structure.h"
#include "project/tree/StructureDef.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <array>
#include <memory>

class MProject;

class MStructureEditing
{
public:
    explicit MStructureEditing(MProject &project);
    ~MStructureEditing();
    MStructureEditing(const MStructureEditing &) = delete;
    MStructureEditing &operator=(const MStructureEditing &) = delete;

    MProject &project() const { return m_project; }

    // One node the tree shows and the index of its shown parent (-1 at top).
    struct ShownNode
    {
        MStructure *node = nullptr;
        int parent = -1;
    };
    // Depth-first; nodes of hidden levels are left out (their children go
    // to the nearest shown ancestor), non-structural nodes with their
    // subtrees.
    QList<ShownNode> shownNodes() const;

    // The form designer's integer property "complete".
    static const QUuid &completePropertyGuid();
    static bool isComplete(const MStructure &node);

    // The first ancestor that is not of a hidden level.
    static MStructure *shownAncestor(const MStructure &node);
    static const MStructureDef *shownAncestor(const MStructureDef &def);
    static bool isHidden(const MStructureDef *def)
    {
        return def && def->state == MStructureState::stateInvisible;
    }

    // What the controls of the dialog may do for the selected node S.
    struct Input
    {
        QString sameLevelName;
        QString belowName;
        const MStructureDef *belowDefinition = nullptr;
        QString renameName;
        int renameUserType = -1; // entry chosen in the rename box; -1 none
    };
    struct Enabling
    {
        bool remove = false;
        bool copy = false; // and cut
        bool paste = false;
        bool accept = false;
        bool addSameLevel = false;
        bool addBelow = false;
        bool rename = false;
    };
    Enabling enabling(const MStructure *S, const Input &input) const;

    // Definitions that may be added below a node of S's type, in the order
    // the box lists them.
    QList<MStructureDef *> allowedChildDefinitions(const MStructure &S) const;
    // From a definition of type parentType down to a definition of target's
    // type: that definition first, the descendant last; empty for none.
    QList<MStructureDef *> definitionPath(
        ProjectStructureElemType parentType, const MStructureDef &target) const;

    // Adds a node named name of target's definition below parent, with
    // "Standard <title>" nodes for the levels between; existing nodes of
    // equal title and definition are reused. True when a node was added.
    bool addNodeChain(MStructure &parent, const MStructureDef &target, const QString &name, int userType);
    bool addSameLevel(MStructure &S, const QString &name, int userType);
    bool addBelow(MStructure &S, const MStructureDef &target, const QString &name, int userType);
    // Where a node of that definition goes when it is added or pasted below
    // S: through existing children of the hidden levels directly above it.
    static MStructure *placeBelow(MStructure &S, const MStructureDef &def);

    // userType: index of the chosen entry, -1 when none is chosen.
    bool rename(MStructure &S, const QString &name, int userType);

    // Clipboard.
    void copy(const MStructure &S);
    // Takes S out of the tree; the clipboard keeps its GUIDs.
    void cut(MStructure &S);
    enum class PasteResult { Pasted, Empty, Refused };
    PasteResult paste(MStructure &S);
    // The message for a refused paste below S.
    QString refusedPasteMessage(const MStructure &S) const;
    const MStructure *clipboard() const { return m_clipboard.get(); }
    bool isCopyOperation() const { return m_isCopy; }
    QString ClipboardNodeTitle;
    QString ClipboardNodeType;
    ProjectStructureElemType ClipboardElemType = ProjectStructureElemType::unknown;
    void clearClipboard();

    bool remove(MStructure &S);
    static void moveUp(MStructure &S);
    static void moveDown(MStructure &S);

    // Name suggestions by element type, from a structure-names file.
    using NameLists = std::array<QStringList, 26>;
    static NameLists loadNameDefinitions(const QString &file);

    // A title of a node of that element type that no node of the subtree
    // of `within` bears: title, "title (Kopie)", "title (Kopie1)", ...
    static QString uniqueTitle(MStructure &within, ProjectStructureElemType type, const QString &title);
    // The user type named by the node's category, "< Standard >" out of
    // range.
    static QString userTypeName(const MStructure &node);
    static int categoryForNewNode(int boxIndex, int boxCount) { return boxCount > 1 ? boxIndex : -1; }

private:
    MProject &m_project;
    std::unique_ptr<MStructure> m_clipboard;
    bool m_isCopy = false;
};
