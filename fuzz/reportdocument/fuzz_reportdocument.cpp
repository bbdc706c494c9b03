// The photo report's document file from arbitrary file contents, read as the
// report window opens a document: no crash; what it keeps, saved and read
// again, saves to the same text (after one round: a page band missing from
// the file is made on reading).

#include "fuzz/FuzzSupport.h"

#include "common/xml/XmlArchive.h"
#include "photodoc/model/XmlFileCheck.h"
#include "photodoc/model/DocumentElement.h"
#include "photodoc/view/ActionClass.h"
#include "photodoc/view/FrontendClass.h"
#include "photodoc/view/MainformStitcher.h"
#include "photodoc/view/PageWrapper.h"

#include <QTemporaryDir>

#include <cstdint>
#include <memory>

using stXMLarchive::MXmlArchive;

namespace {

std::unique_ptr<photodoc::TMainformStitcher> g_host;

// The document read from the file on a fresh page view, saved again; empty
// when the file is refused.
QString readAndSaved(const QString &file)
{
    MXmlArchive xa;
    QString reason;
    if (!photodoc::OpenXmlFileChecked(file, u"kvoPictodoProject", xa, reason))
        return {};
    photodoc::PageWrapper wrapper(g_host->Paintbox);
    QString text;
    {
        photodoc::TDocumentElement document(&wrapper);
        document.setQuietReading(true);
        document.fromXML(xa);
        MXmlArchive out = MXmlArchive::OpenForSave(u"kvoPictodoProject");
        document.toXML(out);
        text = out.Get_xml();
    }
    wrapper.cleanUp();
    return text;
}

void freeWindow()
{
    g_host.reset();
    photodoc::FreeFrontendClass();
    photodoc::FreeActionClass();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz_support::usePrivateProgramFolders();
    fuzz_support::startApplication();
    fuzz_support::useQuietPrompt();
    g_host = std::make_unique<photodoc::TMainformStitcher>();
    photodoc::GetActionClass()->startProgram();
    fuzz_support::freeAtExit(freeWindow);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString input = dir.filePath(QStringLiteral("report.xml"));
    static const QString saved = dir.filePath(QStringLiteral("saved.xml"));
    fuzz_support::writeFile(input, data, size);
    const QString first = readAndSaved(input);
    if (first.isEmpty())
        return 0;
    fuzz_support::writeFile(saved, first.toUtf8().constData(), first.toUtf8().size());
    fuzz_support::keepForSeed(QStringLiteral("report.xml"), first.toUtf8());
    const QString second = readAndSaved(saved);
    FUZZ_CHECK(!second.isEmpty()); // what it writes, it reads
    fuzz_support::writeFile(saved, second.toUtf8().constData(), second.toUtf8().size());
    FUZZ_CHECK_EQUAL(readAndSaved(saved), second);
    return 0;
}
