// Definition trees read from arbitrary files with every combination of the
// two reading flags, searched, copied and saved again: no crash, a refused
// tree keeps no children, and what is saved reads back to the same tree.

#include "fuzz/structure/TreeFuzzInput.h"

#include "project/tree/StructureDef.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <vector>

using stXMLarchive::MXmlArchive;
using tree_fuzz::check;

namespace {

// Everything a definition file keeps of each definition, in pre-order.
using DefShape
    = std::tuple<int, int, ProjectStructureElemType, MStructureState, QString, QString, QUuid, QStringList>;

std::vector<DefShape> shapeOf(MStructureDef &root)
{
    std::vector<DefShape> shape;
    for (const MStructureDef *d : root.getAsList()) {
        QStringList types;
        for (const MStructureType &t : d->UserTypes)
            types << t.name;
        shape.emplace_back(d->Level(), d->Count(), d->Type_, d->state, d->Title, d->Info, d->Guid, types);
    }
    return shape;
}

void checkLinks(MStructureDef &root)
{
    const QList<MStructureDef *> defs = root.getAsList();
    for (MStructureDef *d : defs) {
        for (int c = 0; c < d->Count(); ++c) {
            check(d->GetChildDef(c)->Parent == d);
            check(d->GetChildDef(c)->Level() == d->Level() + 1);
        }
        // The first definition in pre-order with a GUID is what a search finds.
        MStructureDef *found = root.find(d->Guid);
        check(found && found->Guid == d->Guid && defs.indexOf(found) <= defs.indexOf(d));
        check(root.find(d->Type_) && root.find(d->Type_)->Type_ == d->Type_);
        check(MStructureDef::Typename2ProjectStructureElemType(
                  MStructureDef::ProjectStructureElemType2Typename(d->Type_))
            == d->Type_);
    }
}

void checkTree(MStructureDef &root, bool vis, bool types)
{
    checkLinks(root);
    const std::vector<DefShape> shape = shapeOf(root);

    auto copy = root.Duplicate(true);
    checkLinks(*copy);
    check(copy->getAsList().size() == root.getAsList().size());
    copy->AssignUserTypesRecursiv(&root);
    auto clone = root.CloneWithoutChildren();
    check(clone->Count() == 0 && clone->equals(&root));

    MXmlArchive again = tree_fuzz::savedAndReopened(
        "MStructureDef", [&](MXmlArchive &out) { root.saveToXML(out, vis, types); });
    MStructureDef back;
    check(back.LoadFromXML(again, vis, types));
    check(shapeOf(back) == shape);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    MXmlArchive xml;
    if (!tree_fuzz::openInput(data, size, xml))
        return 0;
    tree_fuzz::forEachTree(xml, "MStructureDef", [&] {
        const pugi::xml_node self = xml.GetCurrNode();
        for (const bool vis : {false, true}) {
            for (const bool types : {false, true}) {
                xml.SetCurrNode(self);
                MStructureDef root;
                if (!root.LoadFromXML(xml, vis, types)) {
                    check(root.Count() == 0);
                    return;
                }
                checkTree(root, vis, types);
            }
        }
        xml.SetCurrNode(self);
    });
    return 0;
}
