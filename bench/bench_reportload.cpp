// The photo report's document: loading a 100-page report (600 picture
// frames over 60 distinct 800 x 600 copies, 2,500 texts and lines) onto the
// page view and showing its first page, beside its two floors: parsing the
// same file with pugixml, and reading the 60 copies once with QImageReader.
// The counters give the process's peak memory.

#include "common/xml/XmlArchive.h"
#include "engine/view/ImageEnVect.h"
#include "photodoc/model/DocumentElement.h"
#include "photodoc/model/PageElement.h"
#include "photodoc/model/PageElementImage.h"
#include "photodoc/model/PageElementLine.h"
#include "photodoc/model/PageElementText.h"
#include "photodoc/view/ActionClass.h"
#include "photodoc/view/FrontendClass.h"
#include "photodoc/view/MainformStitcher.h"
#include "photodoc/view/PageWrapper.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <memory>

using namespace photodoc;

namespace {

constexpr int kPages = 100;
constexpr int kCopies = 60;
constexpr int kFramesPerPage = 6;
constexpr int kTextsPerPage = 19; // six captions among them
constexpr int kLinesPerPage = 6;

double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

struct Report
{
    QTemporaryDir folder;
    std::unique_ptr<TMainformStitcher> host;
    QStringList copies;
    QString file;
};

void addTexts(TPageElementGroup &group, const QUuid &font, int count, double top)
{
    for (int i = 0; i < count; ++i) {
        group.addPageElement(std::make_unique<TPageElementText>(group.getPage(),
            QStringLiteral("Bemerkung %1: Riss im Putz, Feuchtigkeit").arg(i), 0.06, top + i * 0.004, 0.88,
            0.004, font, false, false, QUuid()));
    }
}

Report &report()
{
    static Report r = [] {
        Report made;
        made.host = std::make_unique<TMainformStitcher>();
        made.host->Paintbox->resize(700, 990);
        GetActionClass()->startProgram();
        GetFrontendClass()->SkipRefreshLayerViewer = true;
        for (int i = 0; i < kCopies; ++i) {
            QImage photo(800, 600, QImage::Format_RGB32);
            QPainter painter(&photo);
            painter.fillRect(photo.rect(), QColor::fromHsv(i * 6, 160, 200));
            for (int y = 0; y < 600; y += 20)
                painter.fillRect(0, y, 800, 6, QColor::fromHsv(i * 6, 200, 120));
            painter.end();
            made.copies << QDir(made.folder.path()).filePath(QStringLiteral("kopie%1.jpg").arg(i));
            photo.save(made.copies.last(), "JPG", 85);
        }
        PageWrapper wrapper(made.host->Paintbox);
        TFontType font;
        font.lFontName = QStringLiteral("DejaVu Sans");
        font.lSize = 8;
        wrapper.FontTypes.append(&font);
        {
            TDocumentElement doc(&wrapper);
            auto group = [&](MPageType type) {
                auto g = std::make_unique<TPageElementGroup>(&wrapper);
                g->pageType = type;
                auto band = std::make_unique<TPageElement>(&wrapper);
                band->setOwnerPageElementGroupType(type);
                band->refresh();
                g->addPageElement(std::move(band));
                return g;
            };
            auto header = group(MPageType::ptHeader);
            header->addPageElement(std::make_unique<TPageElementImage>(header->getPage(), made.copies[0],
                0.75, 0.05, 0.2, 0.1, PageFormat::PF_Landscape, imageview::TIEAlignment::iejRight));
            static_cast<TPageElementImage *>(header->element(1))->SetIsPlaceHolder(false);
            addTexts(*header, font.lGuid, 1, 0.08);
            doc.setHeader(std::move(header));
            auto footer = group(MPageType::ptFooter);
            footer->addPageElement(
                std::make_unique<TPageElementLine>(footer->getPage(), 0.06, 0.9, 0.88, 0, 1, 0));
            footer->addPageElement(std::make_unique<TPageElementText>(
                footer->getPage(), QString(), 0.4, 0.92, 0.2, 0.02, font.lGuid, false, true, QUuid()));
            doc.setFooter(std::move(footer));
            for (int p = 0; p < kPages; ++p) {
                auto page = group(MPageType::ptPage);
                for (int f = 0; f < kFramesPerPage; ++f) {
                    const double left = 0.06 + 0.45 * (f % 2);
                    const double top = 0.23 + 0.16 * (f / 2);
                    auto picture = std::make_unique<TPageElementImage>(page->getPage(),
                        made.copies[(p * kFramesPerPage + f) % kCopies], left, top, 0.43, 0.13,
                        PageFormat::PF_Landscape, imageview::TIEAlignment::iejLeft);
                    picture->SetIsPlaceHolder(false);
                    const QUuid guid = picture->Guid();
                    page->addPageElement(std::move(picture));
                    page->addPageElement(std::make_unique<TPageElementText>(page->getPage(), QString(), left,
                        top + 0.132, 0.43, 0.01, font.lGuid, true, false, guid));
                }
                addTexts(*page, font.lGuid, kTextsPerPage - kFramesPerPage, 0.71);
                for (int l = 0; l < kLinesPerPage; ++l)
                    page->addPageElement(std::make_unique<TPageElementLine>(page->getPage(), 0.06,
                        0.22 + 0.16 * (l % 3) + (l / 3) * 0.0005, 0.88, 0, 1, 0x808080));
                doc.addPage(std::move(page));
            }
            stXMLarchive::MXmlArchive xml = stXMLarchive::MXmlArchive::OpenForSave(u"kvoPictodoProject");
            doc.toXML(xml);
            made.file = QDir(made.folder.path()).filePath(QStringLiteral("bericht.xml"));
            xml.saveFile(made.file);
        }
        wrapper.cleanUp();
        return made;
    }();
    return r;
}

void BM_LoadReportAndShowFirstPage(benchmark::State &state)
{
    Report &r = report();
    TImageEnVect &surface = *r.host->Paintbox;
    int layers = 0, objects = 0;
    for (auto _ : state) {
        auto wrapper = std::make_unique<PageWrapper>(&surface);
        {
            TDocumentElement doc(wrapper.get());
            bool ok = false;
            stXMLarchive::MXmlArchive xml = stXMLarchive::MXmlArchive::OpenFile(r.file, ok);
            xml.readElemOpen(u"kvoPictodoProject");
            doc.fromXML(xml);
            surface.setZoom(surface.height() * 100.0 / 2970);
            const QImage shown = surface.renderView();
            benchmark::DoNotOptimize(shown.constBits());
            layers = surface.LayersCount();
            objects = surface.ObjectsCount();
            state.PauseTiming();
        }
        wrapper->cleanUp();
        wrapper.reset();
        state.ResumeTiming();
    }
    state.counters["layers"] = layers;
    state.counters["objects"] = objects;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_LoadReportAndShowFirstPage)->Unit(benchmark::kMillisecond);

void BM_ParseReportWithPugixml(benchmark::State &state)
{
    Report &r = report();
    const QByteArray path = r.file.toLocal8Bit();
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_file(path.constData()));
    }
}
BENCHMARK(BM_ParseReportWithPugixml)->Unit(benchmark::kMillisecond);

void BM_DecodeCopiesOnce(benchmark::State &state)
{
    Report &r = report();
    for (auto _ : state) {
        for (const QString &copy : r.copies) {
            QImageReader reader(copy);
            const QImage image = reader.read();
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_DecodeCopiesOnce)->Unit(benchmark::kMillisecond);

} // namespace
