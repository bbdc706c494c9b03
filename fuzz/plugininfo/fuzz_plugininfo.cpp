// Plug-in descriptions and the plug-in manifest from arbitrary file contents,
// through the plug-in manager as the program meets them: the manifest read,
// a new "*.Plugin" description merged into it, a "*.deinstall" file applied.
// No crash; every description read copies to the same values; a manifest
// saved reads back to the same descriptions and saves to the same bytes;
// delivered files are deleted once handled.

#include "fuzz/FuzzSupport.h"
#include "fuzz/plugininfo/PluginValues.h"

#include "app/core/PluginInfo.h"
#include "app/core/PlugInManager.h"
#include "app/core/ShellPaths.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>

using fuzz_support::readFile;
using fuzz_support::writeFile;

namespace {

const QByteArray kEmptyManifest = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<PlugIns></PlugIns>\r\n";

// What a description holds, as texts.
QList<QStringList> values(const PluginInfoList &list)
{
    QList<QStringList> all;
    for (const auto &item : list.items)
        all.append(pluginValues(*item));
    return all;
}

void checkList(const PluginInfoList &list, const QString &scratch, const QString &seed = {})
{
    for (const auto &item : list.items) {
        const std::unique_ptr<PluginInfo> copy = item->copy();
        FUZZ_CHECK(copy);
        FUZZ_CHECK(pluginValues(*copy) == pluginValues(*item));
    }
    list.saveToFile(scratch);
    const QByteArray saved = readFile(scratch);
    if (!seed.isEmpty())
        fuzz_support::keepForSeed(seed, saved);
    PluginInfoList back;
    back.loadFromFile(scratch, false);
    FUZZ_CHECK(values(back) == values(list));
    back.saveToFile(scratch);
    FUZZ_CHECK(readFile(scratch) == saved);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz_support::usePrivateProgramFolders();
    CreatePlugInManager();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    PlugInManager &manager = *GetPlugInManager();
    static const QString folder = GetPlugInsFolder(true);
    static const QString manifest = manager.localPluginManifestFile();
    static const QString scratch = folder + QStringLiteral("scratch.xml");

    // The input as the manifest.
    writeFile(manifest, data, size);
    checkList(manager.getAllInstalledPlugIns(false), scratch, QStringLiteral("manifest.deu"));

    // The input as a new description beside an empty manifest: it joins
    // as one description at most, and the file goes.
    writeFile(manifest, kEmptyManifest.constData(), kEmptyManifest.size());
    const QString delivered = folder + QStringLiteral("sub/new.Plugin");
    QDir().mkpath(QFileInfo(delivered).path());
    writeFile(delivered, data, size);
    FUZZ_CHECK(manager.checkForUpdatedPlugIns());
    FUZZ_CHECK(!QFileInfo::exists(delivered));
    const PluginInfoList merged = manager.getAllInstalledPlugIns(false);
    FUZZ_CHECK(merged.count() <= 1);
    checkList(merged, scratch);

    // The input as a removal: what stays is what was installed.
    const QString removal = folder + QStringLiteral("sub/old.deinstall");
    writeFile(removal, data, size);
    FUZZ_CHECK(manager.checkForNewDeInstalledPlugins());
    FUZZ_CHECK(!QFileInfo::exists(removal));
    checkList(manager.getAllInstalledPlugIns(false), scratch);
    return 0;
}
