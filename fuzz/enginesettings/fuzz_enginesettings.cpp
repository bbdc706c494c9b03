// The engine's settings file from arbitrary file contents, read as the engine
// reads it at start: no crash; what it keeps, saved and read back, keeps the
// same settings (the saved text reads back to itself).

#include "fuzz/FuzzSupport.h"

#include "common/files/ProgramFolders.h"
#include "engine/files/Settings.h"

#include <cstdint>

using fuzz_support::readFile;
using fuzz_support::writeFile;

namespace {

// The settings as the engine writes them after its start-up load.
QString loadedText()
{
    twSettings settings;
    settings.Load();
    const QString text = settings.ToString();
    fuzz_support::keepForSeed(QStringLiteral("VistraneSettings.xml"), text.toUtf8());
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz_support::usePrivateProgramFolders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString file = GetCommonSettingsFilePath();
    writeFile(file, data, size);
    const QString first = loadedText();
    // What was saved reads back to the same settings.
    twSettings settings;
    settings.Load();
    settings.Save();
    const QByteArray saved = readFile(file);
    FUZZ_CHECK_EQUAL(loadedText(), first);
    FUZZ_CHECK(readFile(file) == saved);
    return 0;
}
