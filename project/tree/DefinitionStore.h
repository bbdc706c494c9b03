#pragma once

// The owner of the definitions that node copies are bound to. A node only
// links to its definition, and once a copy has a definition of its own, any
// number of other nodes may be bound to it (copies of the copy, children
// added with it, links set by hand). No node may outlive the definition it
// links to, so those definitions live until the program ends.

#include "project/tree/StructureDef.h"

#include <memory>

class MStructureDefStore
{
public:
    // Takes the definition (with its subtree) and answers it; never null for
    // a definition given.
    static MStructureDef *keep(std::unique_ptr<MStructureDef> def);
    // How many definition trees are kept.
    static int count();
};
