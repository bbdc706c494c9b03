// The engine's project file from arbitrary file contents, opened as the user
// opens a project in the running engine: no crash; a project that loads saves,
// what it saved loads, and the text settles after one round (a file without
// pictures or rooms gets them on loading).

#include "fuzz/FuzzSupport.h"

#include "engine/control/startup/EngineStartup.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/XMLObject.h"

#include <QTemporaryDir>

#include <cstdint>

using fuzz_support::readFile;

namespace {

bool open(const QString &file)
{
    getLoadSaveClass()->CreateEmptyProject();
    return getLoadSaveClass()->LoadProject(file, false, false);
}

QByteArray saved(const QString &file)
{
    twXMLObject project;
    QString error;
    if (!project.SaveProject(file, &error)) {
        std::fprintf(stderr, "not saved: %s\n", qPrintable(error));
        std::abort();
    }
    return readFile(file);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz_support::usePrivateProgramFolders();
    fuzz_support::startApplication();
    fuzz_support::useQuietPrompt();
    EngineStart(nullptr);
    fuzz_support::freeAtExit([] { EngineStop(nullptr); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString input = dir.filePath(QStringLiteral("project.xml"));
    static const QString first = dir.filePath(QStringLiteral("first.xml"));
    static const QString second = dir.filePath(QStringLiteral("second.xml"));
    fuzz_support::writeFile(input, data, size);
    if (!open(input))
        return 0;
    const QByteArray once = saved(first);
    fuzz_support::keepForSeed(QStringLiteral("project.xml"), once);
    FUZZ_CHECK(open(first)); // what it writes, it reads
    const QByteArray twice = saved(second);
    FUZZ_CHECK(open(second));
    FUZZ_CHECK(saved(second) == twice);
    return 0;
}
