#include "app/plugins/PluginProjectAccess.h"

namespace {

std::unique_ptr<MPluginProjectAccess> &installed()
{
    static std::unique_ptr<MPluginProjectAccess> access = std::make_unique<MNoPluginProjectAccess>();
    return access;
}

} // namespace

MPluginProjectAccess &pluginProjectAccess()
{
    return *installed();
}

std::unique_ptr<MPluginProjectAccess> setPluginProjectAccess(
    std::unique_ptr<MPluginProjectAccess> replacement)
{
    std::unique_ptr<MPluginProjectAccess> previous = std::move(installed());
    installed() = replacement ? std::move(replacement) : std::make_unique<MNoPluginProjectAccess>();
    return previous;
}
