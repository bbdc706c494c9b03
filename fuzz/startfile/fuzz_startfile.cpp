// The start file that the base application hands a plug-in, from arbitrary
// file contents, read by the plug-ins' reader and by the photo report's: no
// crash; a file read twice gives the same values; what the report takes, the
// plug-ins' reader took alike; a refused file leaves every value empty.

#include "fuzz/FuzzSupport.h"

#include "common/plugin/ModuleExchange.h"
#include "photodoc/app/PictorValues.h"

#include <QTemporaryDir>

#include <cstdint>

using fuzz_support::writeFile;

namespace {

QStringList values(const MModuleStartParams &p)
{
    return {p.ProjectEditor, p.ProjectName, p.ProjectDatabase, p.ProjectGUID, p.ProjectFilename,
        p.OutputFile, p.TempDir, p.DBPath, p.ProjectConfigsPath, QString::number(p.DesignMode),
        p.SpeechParameters.Speaker, QString::number(p.SpeechParameters.Speed),
        QString::number(p.SpeechParameters.Volume)};
}

QStringList values(const MPictorStartValues &p)
{
    return {p.ProjectName, p.ProjectDatabase, p.ProjectGUID, p.ProjectFilename, p.OutputFile};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz_support::useQuietPrompt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString file = dir.filePath(QStringLiteral("start.xml"));
    writeFile(file, data, size);

    MModuleStartParams params;
    const bool read = ReadModuleStartParams(file, params, true);
    if (!read)
        FUZZ_CHECK(values(params) == values(MModuleStartParams()));
    MModuleStartParams again;
    FUZZ_CHECK(ReadModuleStartParams(file, again, true) == read);
    FUZZ_CHECK(values(again) == values(params));

    if (ReadPictorStartFile(file, true)) {
        FUZZ_CHECK(read);
        FUZZ_CHECK(values(PictorStartValues())
            == QStringList({params.ProjectName, params.ProjectDatabase, params.ProjectGUID,
                params.ProjectFilename, params.OutputFile}));
    } else {
        FUZZ_CHECK(values(PictorStartValues()) == values(MPictorStartValues()));
    }
    return 0;
}
