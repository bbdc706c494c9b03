// The mappings file "mappings.xml" from arbitrary file contents, read as the
// engine start reads the local copy: no crash; the table keeps its size;
// what it saves, it reads, and the saved bytes settle after one round.

#include "fuzz/FuzzSupport.h"

#include "engine/files/Kartierungsverwaltung.h"

#include <cstdint>
#include <memory>

using fuzz_support::readFile;
using fuzz_support::writeFile;

namespace {

struct Saved
{
    bool read = false;
    QByteArray bytes;
};

// The local file read into a fresh table as the engine start reads it, and
// that table saved over it.
Saved readAndSaved(const QString &file)
{
    auto mappings = std::make_unique<vx09Kartierungsverwaltung>();
    mappings->setOrigMappings();
    Saved saved;
    saved.read = mappings->Load_Program_Mappings_xml(nullptr);
    FUZZ_CHECK(mappings->Mapping.size() == std::size_t(vx09Kartierungsverwaltung::kTableSize));
    FUZZ_CHECK(mappings->Save_Mappings_xml(QString(), nullptr));
    saved.bytes = readFile(file);
    fuzz_support::keepForSeed(QStringLiteral("mappings.xml"), saved.bytes);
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
    readAndSaved(file);
    // A damaged file, or one without the table's root, leaves the empty
    // table, whose entries get their numbers from their places only when
    // its saved form is read: the bytes settle after one round.
    const Saved saved = readAndSaved(file);
    const Saved again = readAndSaved(file);
    FUZZ_CHECK(saved.read && again.read);
    FUZZ_CHECK(again.bytes == saved.bytes);
    return 0;
}
