// The solar catalogue "modules.xml" from arbitrary file contents, read as the
// catalogue and as a catalogue to import: no crash; the catalogue saved and
// read again saves to the same bytes.

#include "fuzz/FuzzSupport.h"

#include "engine/files/CatalogueFile.h"
#include "engine/files/Collector.h"
#include "engine/files/Settings.h"

#include <QTemporaryDir>

#include <cstdint>

using fuzz_support::readFile;
using fuzz_support::writeFile;

namespace {

// The catalogue read from one file and saved to another.
QByteArray readAndSaved(const QString &from, const QString &to)
{
    vmUtilityClass::loadCollectorXml(true, from);
    vmUtilityClass::saveCollectorXml(to);
    return readFile(to);
}

void freeLists()
{
    vmUtilityClass::deinitModuleLists();
    vmUtilityClass::deinitImportModuleLists();
    FreeSettings();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz_support::usePrivateProgramFolders();
    fuzz_support::useQuietPrompt();
    CreateSettings();
    vmUtilityClass::initModuleLists();
    fuzz_support::freeAtExit(freeLists);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString input = dir.filePath(QStringLiteral("modules.xml"));
    static const QString first = dir.filePath(QStringLiteral("first.xml"));
    static const QString second = dir.filePath(QStringLiteral("second.xml"));
    writeFile(input, data, size);
    const QByteArray saved = readAndSaved(input, first);
    fuzz_support::keepForSeed(QStringLiteral("modules.xml"), saved);
    FUZZ_CHECK(readAndSaved(first, second) == saved);

    vmUtilityClass::loadCollectorXml(input, nullptr);
    vmUtilityClass::deinitImportModuleLists();
    return 0;
}
