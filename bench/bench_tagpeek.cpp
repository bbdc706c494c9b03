// Reading the five EXIF fields of 500 JPEG files: through Tagpeek's export,
// which opens the file once per field, against Exiv2 called directly, once
// with the same one-open-per-field pattern and once the natural way (one open
// per file, five keys).

#include "exif/Tagpeek.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFileCount = 500;

const char16_t *const kFields[] = {u"datetime", u"width", u"height", u"cameramodel", u"cameramake"};
const char *const kKeys[] = {"Exif.Photo.DateTimeOriginal", "Exif.Photo.PixelXDimension",
                             "Exif.Photo.PixelYDimension", "Exif.Image.Model", "Exif.Image.Make"};

struct Corpus {
    QTemporaryDir dir;
    std::vector<std::string> paths;
    std::vector<std::u16string> widePaths;
};

Corpus *corpus = nullptr;

std::unique_ptr<Exiv2::Image> openImage(const std::string &path)
{
    std::unique_ptr<Exiv2::Image> image(Exiv2::ImageFactory::open(path).release());
    image->readMetadata();
    return image;
}

std::string readKey(const Exiv2::ExifData &exif, const char *key)
{
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    return it == exif.end() ? std::string() : it->toString();
}

// A 640 x 480 picture (about the size of a preview copy) with the usual tags,
// each file with its own time and model.
bool makeCorpus(Corpus &c)
{
    if (!c.dir.isValid())
        return false;
    QImage picture(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "JPEG", 80))
        return false;

    for (int i = 0; i < kFileCount; ++i) {
        const QString path = QDir(c.dir.path()).filePath(QStringLiteral("picture-%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size())
            return false;
        file.close();

        const std::string local = QFile::encodeName(path).toStdString();
        auto image = openImage(local);
        Exiv2::ExifData &exif = image->exifData();
        char time[32];
        std::snprintf(time, sizeof time, "2021:06:%02d %02d:%02d:%02d", 1 + i % 28, i % 24, i % 60, (i * 7) % 60);
        exif["Exif.Image.Make"] = std::string("Koralle Kamera");
        exif["Exif.Image.Model"] = "KX-" + std::to_string(i % 40);
        exif["Exif.Photo.DateTimeOriginal"] = std::string(time);
        exif["Exif.Photo.PixelXDimension"] = uint32_t(4000);
        exif["Exif.Photo.PixelYDimension"] = uint32_t(3000);
        image->writeMetadata();

        c.paths.push_back(local);
        c.widePaths.push_back(reinterpret_cast<const char16_t *>(path.utf16()));
    }
    return true;
}

void BM_EXIFData(benchmark::State &state)
{
    for (auto _ : state) {
        for (const std::u16string &path : corpus->widePaths) {
            char16_t *value = nullptr;
            for (const char16_t *field : kFields)
                EXIFData(path.c_str(), field, &value);
            benchmark::DoNotOptimize(value);
            std::free(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * kFileCount * 5);
}

void BM_Exiv2OpenPerField(benchmark::State &state)
{
    for (auto _ : state) {
        for (const std::string &path : corpus->paths) {
            for (const char *key : kKeys) {
                auto image = openImage(path);
                std::string text = readKey(image->exifData(), key);
                benchmark::DoNotOptimize(text);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kFileCount * 5);
}

void BM_Exiv2OpenPerFile(benchmark::State &state)
{
    for (auto _ : state) {
        for (const std::string &path : corpus->paths) {
            auto image = openImage(path);
            for (const char *key : kKeys) {
                std::string text = readKey(image->exifData(), key);
                benchmark::DoNotOptimize(text);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kFileCount * 5);
}

BENCHMARK(BM_EXIFData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Exiv2OpenPerField)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Exiv2OpenPerFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    Corpus c;
    if (!makeCorpus(c))
        return 2;
    corpus = &c;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
