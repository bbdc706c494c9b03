// The photo report's PDF export: a 100-page report with six 4000 x 3000
// JPEGs per page exported at 300 dpi by the Export program, beside
// ImageMagick's montage laying the same pictures out per page at 300 dpi
// and img2pdf joining those pages; and the print preview's capture of one
// page at 300 dpi. The counters give the PDFs' sizes.

#include "common/xml/XmlArchive.h"
#include "engine/view/ImageEnVect.h"
#include "photodoc/model/DocumentElement.h"
#include "photodoc/model/DocumentValues.h"
#include "photodoc/model/PageElement.h"
#include "photodoc/model/PageElementImage.h"
#include "photodoc/model/PageElementText.h"
#include "photodoc/print/PrintPages.h"
#include "photodoc/view/ActionClass.h"
#include "photodoc/view/FrontendClass.h"
#include "photodoc/view/MainformStitcher.h"
#include "photodoc/view/PageWrapper.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace photodoc;

namespace {

constexpr int kPages = 100;
constexpr int kPictures = 6;
constexpr int kDpi = 300;

struct Report
{
    QTemporaryDir folder;
    std::unique_ptr<TMainformStitcher> host;
    std::unique_ptr<PageWrapper> wrapper;
    std::unique_ptr<TDocumentElement> doc;
    QStringList photos;
    QString file;
};

// Where picture f lies on a page, as fractions: two columns, three rows.
QRectF frameOf(int f)
{
    return {0.06 + 0.45 * (f % 2), 0.08 + 0.29 * (f / 2), 0.43, 0.27};
}

Report &report()
{
    static Report r = [] {
        Report made;
        QRandomGenerator random(7);
        for (int i = 0; i < kPictures; ++i) {
            // A photograph-like picture: shaded bands with noise, so that
            // the JPEGs have a realistic size.
            QImage photo(4000, 3000, QImage::Format_RGB32);
            for (int y = 0; y < photo.height(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
                for (int x = 0; x < photo.width(); ++x) {
                    const int n = int(random.bounded(40));
                    line[x]
                        = qRgb((x / 16 + i * 40 + n) & 255, (y / 12 + n) & 255, (x / 30 + y / 30 + n) & 255);
                }
            }
            made.photos << QDir(made.folder.path()).filePath(QStringLiteral("foto%1.jpg").arg(i));
            photo.save(made.photos.last(), "JPG", 85);
        }
        made.host = std::make_unique<TMainformStitcher>();
        GetActionClass()->startProgram();
        GetFrontendClass()->SkipRefreshLayerViewer = true;
        made.wrapper = std::make_unique<PageWrapper>(made.host->Paintbox);
        made.doc = std::make_unique<TDocumentElement>(made.wrapper.get());
        for (int p = 0; p < kPages; ++p) {
            auto page = std::make_unique<TPageElementGroup>(made.wrapper.get());
            auto band = std::make_unique<TPageElement>(made.wrapper.get());
            band->setSize(0, 0, PageSize::PS_A4);
            page->addPageElement(std::move(band));
            for (int f = 0; f < kPictures; ++f) {
                const QRectF at = frameOf(f);
                auto picture = std::make_unique<TPageElementImage>(page->getPage(), made.photos[f], at.left(),
                    at.top(), at.width(), at.height(), PageFormat::PF_Landscape,
                    imageview::TIEAlignment::iejLeft);
                picture->SetIsPlaceHolder(false);
                picture->setImageFilename(made.photos[f]);
                picture->setSmallFilename(made.photos[f]);
                page->addPageElement(std::move(picture));
            }
            made.doc->addPage(std::move(page));
        }
        made.doc->refresh(false);
        made.doc->SetActivePage(0);
        ExportMode() = true;
        stXMLarchive::MXmlArchive xml = stXMLarchive::MXmlArchive::OpenForSave(u"kvoPictodoProject");
        made.doc->toXML(xml);
        ExportMode() = false;
        made.file = QDir(made.folder.path()).filePath(QStringLiteral("bericht.xml"));
        xml.saveFile(made.file);
        return made;
    }();
    return r;
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

void BM_ExportPdf(benchmark::State &state)
{
    Report &r = report();
    const QString pdf = QDir(r.folder.path()).filePath(QStringLiteral("export.pdf"));
    for (auto _ : state) {
        if (!run(QStringLiteral(QD_EXPORT_PROGRAM),
                {QStringLiteral("pdf"), r.file, pdf, QStringLiteral("-dpi=%1").arg(kDpi),
                    QStringLiteral("-startpage=0"), QStringLiteral("-endpage=0")}))
            state.SkipWithError("Export failed");
    }
    state.counters["MB"] = double(QFileInfo(pdf).size()) / 1e6;
}
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kSecond)->Iterations(1);

// The anchor: montage lays the six pictures out on an A4 page at 300 dpi,
// img2pdf joins the pages.
void BM_MontageAndImg2pdf(benchmark::State &state)
{
    Report &r = report();
    const QDir dir(r.folder.path());
    const QString pdf = dir.filePath(QStringLiteral("montage.pdf"));
    const int w = int(0.43 * 2480);
    const int h = int(0.27 * 3508);
    for (auto _ : state) {
        QStringList pages;
        for (int p = 0; p < kPages; ++p) {
            pages << dir.filePath(QStringLiteral("seite%1.jpg").arg(p, 3, 10, QLatin1Char('0')));
            QStringList args {
                QStringLiteral("-define"), QStringLiteral("jpeg:size=%1x%2").arg(2 * w).arg(2 * h)};
            args << r.photos;
            args << QStringLiteral("-tile") << QStringLiteral("2x3") << QStringLiteral("-geometry")
                 << QStringLiteral("%1x%2+56+80").arg(w).arg(h) << QStringLiteral("-density")
                 << QString::number(kDpi) << QStringLiteral("-quality") << QStringLiteral("85")
                 << pages.last();
            if (!run(QStringLiteral("montage"), args))
                state.SkipWithError("montage failed");
        }
        if (!run(QStringLiteral("img2pdf"), QStringList(pages) << QStringLiteral("-o") << pdf))
            state.SkipWithError("img2pdf failed");
    }
    state.counters["MB"] = double(QFileInfo(pdf).size()) / 1e6;
}
BENCHMARK(BM_MontageAndImg2pdf)->Unit(benchmark::kSecond)->Iterations(1);

// The print preview's capture of one page at 300 dpi.
void BM_PreviewCapture(benchmark::State &state)
{
    Report &r = report();
    MPrintPages pages;
    pages.start({{}, {}}, {{}, {}}, {}, r.doc.get(), 1, kDpi, TPrinterMetrics::sheet(2480, 3508, kDpi),
        r.host->Paintbox);
    for (auto _ : state) {
        pages.release(1);
        benchmark::DoNotOptimize(pages.page(1));
    }
}
BENCHMARK(BM_PreviewCapture)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
