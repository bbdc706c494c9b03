// The mappings file "mappings.xml" from arbitrary file contents, read as the
// engine start reads the local copy: no crash; the table saved and read again
// saves to the same bytes; the table read keeps its size.

#include "fuzz/FuzzSupport.h"

#include "engine/files/Kartierungsverwaltung.h"

#include <cstdint>
#include <memory>

using fuzz_support::readFile;
using fuzz_support::writeFile;

namespace {

// The local file read into a fresh table, and that table saved over it.
QByteArray readAndSaved(const QString &file)
{
    auto mappings = std::make_unique<vx09Kartierungsverwaltung>();
    mappings->Init();
    FUZZ_CHECK(mappings->Mapping.size() == std::size_t(vx09Kartierungsverwaltung::kTableSize));
    FUZZ_CHECK(mappings->Save_Mappings_xml(QString(), nullptr));
    const QByteArray saved = readFile(file);
    fuzz_support::keepForSeed(QStringLiteral("mappings.xml"), saved);
    return saved;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz_support::usePrivateProgramFolders();
    fuzz_support::useQuietPrompt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QString file;
    if (file.isEmpty())
        vx09Kartierungsverwaltung::GetLocal_XMLConst_MappingsFilename(file);
    writeFile(file, data, size);
    const QByteArray saved = readAndSaved(file);
    FUZZ_CHECK(readAndSaved(file) == saved);
    return 0;
}
