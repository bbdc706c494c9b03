// Structure configuration files from arbitrary file contents, through the
// base application's wrapper with each combination of its two flags: no
// crash; a refused file leaves the trees passed alone; what is read saves,
// reads back and saves to the same bytes, with the same name.

#include "fuzz/FuzzSupport.h"

#include "app/core/ProjectModificationClass.h"
#include "common/xml/XmlArchive.h"
#include "project/tree/Structure.h"

#include <QTemporaryDir>

#include <cstdint>
#include <memory>

using fuzz_support::readFile;

namespace {

struct Config
{
    std::unique_ptr<MStructure> root;
    std::unique_ptr<MStructureDef> def;
    QString name;
    double version = 0;
};

bool load(const QString &file, Config &c, bool vis, bool types)
{
    return ProjectModificationClass::LoadData(file, c.root, c.def, c.name, c.version, vis, types);
}

void save(const QString &file, const Config &c, bool vis, bool types)
{
    ProjectModificationClass::saveData(file, c.root.get(), c.def.get(), c.name, c.version, vis, types);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    stXMLarchive::MXmlArchive::setParseErrorHandler([](const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString input = dir.filePath(QStringLiteral("input.deu"));
    static const QString saved = dir.filePath(QStringLiteral("saved.deu"));
    static const QString again = dir.filePath(QStringLiteral("again.deu"));
    fuzz_support::writeFile(input, data, size);
    for (const bool vis : {false, true}) {
        for (const bool types : {false, true}) {
            Config read;
            if (!load(input, read, vis, types)) {
                FUZZ_CHECK(!read.root && !read.def);
                continue;
            }
            save(saved, read, vis, types);
            const QByteArray first = readFile(saved);
            fuzz_support::keepForSeed(QStringLiteral("saved.deu"), first);
            Config back;
            FUZZ_CHECK(load(saved, back, vis, types));
            FUZZ_CHECK(back.name == read.name);
            FUZZ_CHECK(bool(back.root) == bool(read.root) && bool(back.def) == bool(read.def));
            save(again, back, vis, types);
            FUZZ_CHECK(readFile(again) == first);
        }
    }
    return 0;
}
