#include "engine/files/LoadSaveClass.h"

#include <memory>

namespace {

std::unique_ptr<twvxLoadSaveClass> &instance()
{
    static std::unique_ptr<twvxLoadSaveClass> object;
    return object;
}

} // namespace

twvxLoadSaveClass *getLoadSaveClass()
{
    return instance().get();
}

twvxLoadSaveClass *CreateLoadSaveClass()
{
    instance() = std::make_unique<twvxLoadSaveClass>();
    return instance().get();
}

void FreeLoadSaveClass()
{
    instance().reset();
}
