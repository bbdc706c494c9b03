#include "project/tree/DefinitionStore.h"

#include <QMutex>
#include <QMutexLocker>

#include <vector>

namespace {

struct Store {
    QMutex mutex;
    std::vector<std::unique_ptr<MStructureDef>> defs;
};

Store &store()
{
    static Store instance;
    return instance;
}

}  // namespace

MStructureDef *MStructureDefStore::keep(std::unique_ptr<MStructureDef> def)
{
    if (!def)
        return nullptr;
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.defs.push_back(std::move(def));
    return s.defs.back().get();
}

int MStructureDefStore::count()
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    return static_cast<int>(s.defs.size());
}
