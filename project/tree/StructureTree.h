#pragma once

// Child-list operations, walks and XML reading that the definition tree and
// the node tree share: both own their children in `lChildren` and link up by
// `Parent`.

#include "common/xml/XmlArchive.h"

#include <QAnyStringView>
#include <QCoreApplication>
#include <QList>

#include <cstddef>
#include <memory>

namespace structure_tree
{

template <typename Node> Node *childAt(const Node &node, int i)
{
    if (i < 0 || i >= node.Count())
        return nullptr;
    return node.lChildren[static_cast<std::size_t>(i)].get();
}

template <typename Node> int appendChild(Node &node, std::unique_ptr<Node> child)
{
    node.lChildren.push_back(std::move(child));
    return node.Count() - 1;
}

// Destroys the child at i with its subtree; false when i is out of range.
template <typename Node> bool eraseChild(Node &node, int i)
{
    if (i < 0 || i >= node.Count())
        return false;
    node.lChildren.erase(node.lChildren.begin() + i);
    return true;
}

template <typename Node> int level(const Node &node)
{
    int result = 0;
    for (const Node *p = node.Parent; p; p = p->Parent)
        ++result;
    return result;
}

// Index of the first direct child that pred accepts; -1.
template <typename Node, typename Pred> int firstChildIndex(const Node &node, const Pred &pred)
{
    for (int i = 0; i < node.Count(); ++i) {
        if (pred(*node.lChildren[static_cast<std::size_t>(i)]))
            return i;
    }
    return -1;
}

// The node itself, then each child's subtree in child order; the first node
// that pred accepts.
template <typename Node, typename Pred> Node *findPreOrder(Node *node, const Pred &pred)
{
    if (pred(*node))
        return node;
    for (const auto &child : node->lChildren) {
        if (Node *found = findPreOrder<Node>(child.get(), pred))
            return found;
    }
    return nullptr;
}

// Appends every node of the subtree that pred accepts, in pre-order.
template <typename Node, typename Pred> void collectPreOrder(Node *node, const Pred &pred, QList<Node *> &out)
{
    if (pred(*node))
        out.append(node);
    for (const auto &child : node->lChildren)
        collectPreOrder(child.get(), pred, out);
}

// Enters the first child element named `container` of the current element
// (wherever it stands among the children), lets readItems read from its first
// child on, and returns to the current element. Nothing without such a child.
template <typename ReadItems>
void readChildContainer(stXMLarchive::MXmlArchive &aXML, QAnyStringView container, const ReadItems &readItems)
{
    if (!aXML.isChildElem(container))
        return;
    const pugi::xml_node self = aXML.GetCurrNode();
    aXML.SetCurrNode(self, container);
    aXML.readElemOpen(container);
    readItems();
    aXML.SetCurrNode(self);
}

// The readers refuse trees of more levels than this. Real trees have a few
// dozen at most, and reading, copying, searching and freeing a tree each go
// down one call per level, so a deeper file would overflow the stack.
inline constexpr int maxLevels = 256;

// Reads the children of `node` (at `level`) from the child element
// `container`: each consecutive element `element` becomes a child, read by
// readNode(child, level + 1). False when the tree has more than maxLevels
// levels; what was read stays.
template <typename Node, typename ReadNode>
bool readChildren(stXMLarchive::MXmlArchive &aXML, Node &node, int level, QAnyStringView container,
                  QAnyStringView element, const ReadNode &readNode)
{
    bool ok = true;
    readChildContainer(aXML, container, [&] {
        while (ok && aXML.readElemOpen(element)) {
            auto child = std::make_unique<Node>();
            ok = level + 1 < maxLevels && readNode(*child, level + 1);
            aXML.readElemClose();
            child->Parent = &node;
            node.AddChild(std::move(child));
        }
    });
    return ok;
}

// Reads a whole tree into root by readNode(root, 0). A tree that is too deep
// is refused: root keeps no children and the archive reports the error as it
// reports a broken file.
template <typename Node, typename ReadNode>
bool readTree(stXMLarchive::MXmlArchive &aXML, Node &root, const ReadNode &readNode)
{
    if (readNode(root, 0))
        return true;
    root.lChildren.clear();
    aXML.DocError(QCoreApplication::translate("MStructureTree",
                                              "Die Struktur hat mehr als %1 Ebenen und wird nicht gelesen.")
                      .arg(maxLevels));
    return false;
}

}  // namespace structure_tree
