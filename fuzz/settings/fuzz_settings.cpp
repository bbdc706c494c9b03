// The base application's "Settings.xml" from arbitrary file contents, read as
// the program reads it at start: no crash; what it keeps is saved, and that
// file reads back to the same settings (saving it again writes the same
// bytes). The text fields survive as they were read.

#include "fuzz/FuzzSupport.h"

#include "app/core/Settings.h"
#include "app/core/ShellPaths.h"

#include <QTemporaryDir>

#include <cstdint>

using fuzz_support::readFile;
using fuzz_support::writeFile;

namespace {

// Every text the file keeps, in one list.
QStringList texts(const Settings &s)
{
    QStringList all {s.lDatabaseProjectPath, s.lCameraPath, s.lHDDPath, s.lCardSlotPath, s.lIndividualPath,
        s.lUSBPath, s.lDropBoxPath, s.SpeechEngineParameters.Speaker};
    for (const QStringList &names : s.StructureTypes)
        all += names;
    return all;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz_support::usePrivateProgramFolders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString file = GetSettingsFileForSaving();
    writeFile(file, data, size);
    QStringList read;
    QByteArray saved;
    {
        Settings settings; // loads the file
        read = texts(settings);
        FUZZ_CHECK(settings.save());
        saved = readFile(file);
        fuzz_support::keepForSeed(QStringLiteral("Settings.xml"), saved);
    } // and saves it once more
    FUZZ_CHECK(readFile(file) == saved);
    Settings again;
    FUZZ_CHECK(again.load());
    FUZZ_CHECK(texts(again) == read);
    FUZZ_CHECK(again.save());
    FUZZ_CHECK(readFile(file) == saved);
    return 0;
}
