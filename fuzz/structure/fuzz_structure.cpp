// Node trees read from arbitrary files, bound to the definitions of the same
// file, walked, copied and saved again: no crash, a refused tree keeps no
// children, and what is saved reads back to the same tree.

#include "fuzz/structure/TreeFuzzInput.h"

#include "project/tree/Structure.h"
#include "project/tree/StructureDef.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <vector>

using stXMLarchive::MXmlArchive;
using tree_fuzz::check;

namespace {

// What the file keeps of each node, in pre-order, with its level.
using NodeShape = std::tuple<int, int, QString, QString, QUuid, int>;

std::vector<NodeShape> shapeOf(MStructure &root)
{
    QList<MStructure *> nodes;
    root.getNodes(nodes);
    std::vector<NodeShape> shape;
    for (const MStructure *n : nodes) {
        const QUuid defGuid = n->Definition ? n->Definition->Guid : QUuid();
        shape.emplace_back(n->Level(), n->Count(), n->Title, n->Info, defGuid, n->CategoryID);
    }
    return shape;
}

// Parents, levels and numbering agree with the child lists.
void checkLinks(MStructure &root)
{
    QList<MStructure *> nodes;
    root.getNodes(nodes);
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        MStructure *n = nodes[i];
        if (i < 64)
            check(root.getNodebyNr(static_cast<int>(i)) == n);
        for (int c = 0; c < n->Count(); ++c) {
            MStructure *child = n->GetChildByIndex(c);
            check(child->Parent == n);
            check(child->Level() == n->Level() + 1);
            check(child->index() == c); // every node read gets a GUID of its own
        }
    }
    check(root.getNodebyNr(static_cast<int>(nodes.size())) == nullptr);
}

void checkTree(MStructure &root, MStructureDef *defs)
{
    QList<MStructure *> nodes;
    root.getNodes(nodes);
    for (MStructure *n : nodes)
        n->Definition = defs ? defs->find(n->DefinitionGUID) : nullptr;
    checkLinks(root);
    const std::vector<NodeShape> shape = shapeOf(root);

    auto copy = root.Duplicate(true, false, true, true);
    checkLinks(*copy);
    check(shapeOf(*copy) == shape);

    MXmlArchive again
        = tree_fuzz::savedAndReopened("Structure", [&](MXmlArchive &out) { root.saveToXML(out); });
    MStructure back;
    check(back.LoadFromXML(again));
    QList<MStructure *> backNodes;
    back.getNodes(backNodes);
    for (MStructure *n : backNodes)
        n->Definition = defs ? defs->find(n->DefinitionGUID) : nullptr;
    check(shapeOf(back) == shape);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    MXmlArchive xml;
    if (!tree_fuzz::openInput(data, size, xml))
        return 0;
    const pugi::xml_node start = xml.GetCurrChildNode();

    // The definitions of a project structure file, when it has them.
    std::unique_ptr<MStructureDef> defs;
    tree_fuzz::forEachTree(xml, "MStructureDef", [&] {
        if (defs)
            return;
        defs = std::make_unique<MStructureDef>();
        if (!defs->LoadFromXML(xml, true, true))
            check(defs->Count() == 0);
    });

    xml.SetCurrNode(start.parent(), start);
    tree_fuzz::forEachTree(xml, "Structure", [&] {
        MStructure root;
        if (!root.LoadFromXML(xml)) {
            check(root.Count() == 0);
            return;
        }
        checkTree(root, defs.get());
    });
    return 0;
}
