#pragma once

// The project fixture with item groups joined to the element registry, and
// groups of elements in the current room.

#include "engine/view/ItemGroup.h"
#include "helpers/ProjectFixture.h"

namespace projecttest {

class GroupFixture : public ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        twItemGroup::registerKind();
    }
    void TearDown() override
    {
        ProjectFixture::TearDown();
        twItemGroup::unregisterKind();
    }
    // A group of the members, added to the current room.
    twItemGroup *group(const QList<twAttributObjekt *> &members)
    {
        auto g = std::make_unique<twItemGroup>();
        for (twAttributObjekt *m : members)
            g->registerElem(m->GUID());
        twItemGroup *raw = g.get();
        project->Add(std::move(g), false);
        return raw;
    }
};

} // namespace projecttest
