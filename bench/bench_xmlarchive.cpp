// The XML archive against pugixml alone: 20,000 elements with 10 attributes
// each (an 11 MB file), built, saved as UTF-16 LE with its mark, opened and
// read back.

#include "common/xml/XmlArchive.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kElements = 20000;
constexpr int kAttributes = 10;

struct Data
{
    QString names[kAttributes];
    std::string utf8Names[kAttributes];
    std::vector<QString> texts;     // attributes 0..5 of each element
    std::vector<std::string> utf8Texts;

    Data()
    {
        for (int k = 0; k < kAttributes; ++k) {
            names[k] = QStringLiteral("attribute%1").arg(k);
            utf8Names[k] = names[k].toStdString();
        }
        texts.reserve(kElements * 6);
        for (int i = 0; i < kElements; ++i) {
            for (int k = 0; k < 6; ++k) {
                texts.push_back(QStringLiteral("Wert %1/%2 Größe").arg(i).arg(k));
                utf8Texts.push_back(texts.back().toStdString());
            }
        }
    }
};

const Data &data()
{
    static const Data d;
    return d;
}

QString tempFile()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("bench.xml"));
}

void archiveWrite(const QString &path)
{
    const Data &d = data();
    stXMLarchive::MXmlArchive archive = stXMLarchive::MXmlArchive::OpenForSave(u"items");
    for (int i = 0; i < kElements; ++i) {
        archive.writeElemOpen(u"item");
        for (int k = 0; k < 6; ++k)
            archive.WriteAttrib(d.names[k], d.texts[size_t(i) * 6 + size_t(k)]);
        archive.WriteAttrib(d.names[6], i);
        archive.WriteAttrib(d.names[7], i * 7 - 3);
        archive.WriteAttrib(d.names[8], i * 0.25);
        archive.WriteAttrib(d.names[9], i / 3.0);
        archive.writeElemClose();
    }
    archive.saveFile(path);
}

qsizetype archiveRead(const QString &path)
{
    const Data &d = data();
    bool erg = false;
    stXMLarchive::MXmlArchive archive = stXMLarchive::MXmlArchive::OpenFile(path, erg);
    qsizetype total = 0;
    archive.readElemOpen(u"items");
    QString value;
    while (archive.readElemOpen(u"item")) {
        for (int k = 0; k < kAttributes; ++k) {
            archive.ReadAttrib(d.names[k], value);
            total += value.size();
        }
        archive.readElemClose();
    }
    return total;
}

void pugiWrite(const QString &path)
{
    const Data &d = data();
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("items");
    for (int i = 0; i < kElements; ++i) {
        pugi::xml_node item = root.append_child("item");
        for (int k = 0; k < 6; ++k)
            item.append_attribute(d.utf8Names[k].c_str()).set_value(d.utf8Texts[size_t(i) * 6 + size_t(k)].c_str());
        item.append_attribute(d.utf8Names[6].c_str()).set_value(i);
        item.append_attribute(d.utf8Names[7].c_str()).set_value(i * 7 - 3);
        item.append_attribute(d.utf8Names[8].c_str()).set_value(i * 0.25);
        item.append_attribute(d.utf8Names[9].c_str()).set_value(i / 3.0);
    }
    doc.save_file(path.toLocal8Bit().constData(), "",
                  pugi::format_raw | pugi::format_no_declaration | pugi::format_write_bom, pugi::encoding_utf16_le);
}

// The archive's saves are atomic and flushed to the disk (QSaveFile); this
// gives pugixml's save the same flush, to tell that cost apart.
void pugiWriteSynced(const QString &path)
{
    pugiWrite(path);
    const int fd = ::open(path.toLocal8Bit().constData(), O_WRONLY);
    if (fd >= 0) {
        ::fdatasync(fd);
        ::close(fd);
    }
}

size_t pugiRead(const QString &path)
{
    const Data &d = data();
    pugi::xml_document doc;
    doc.load_file(path.toLocal8Bit().constData(), pugi::parse_full);
    size_t total = 0;
    for (pugi::xml_node item : doc.document_element().children("item"))
        for (int k = 0; k < kAttributes; ++k)
            total += std::strlen(item.attribute(d.utf8Names[k].c_str()).value());
    return total;
}

void BM_ArchiveWriteRead(benchmark::State &state)
{
    data();
    const QString path = tempFile();
    for (auto _ : state) {
        archiveWrite(path);
        benchmark::DoNotOptimize(archiveRead(path));
    }
}

void BM_PugiWriteRead(benchmark::State &state)
{
    data();
    const QString path = tempFile();
    for (auto _ : state) {
        pugiWrite(path);
        benchmark::DoNotOptimize(pugiRead(path));
    }
}

void BM_PugiWriteSyncedRead(benchmark::State &state)
{
    data();
    const QString path = tempFile();
    for (auto _ : state) {
        pugiWriteSynced(path);
        benchmark::DoNotOptimize(pugiRead(path));
    }
}

void BM_ArchiveWrite(benchmark::State &state)
{
    data();
    for (auto _ : state)
        archiveWrite(tempFile());
}

void BM_PugiWrite(benchmark::State &state)
{
    data();
    for (auto _ : state)
        pugiWrite(tempFile());
}

void BM_ArchiveRead(benchmark::State &state)
{
    archiveWrite(tempFile());
    for (auto _ : state)
        benchmark::DoNotOptimize(archiveRead(tempFile()));
}

// Opening alone (reading, decoding, checking and parsing the file) against
// pugixml's parse alone, on the same file.
void BM_ArchiveOpen(benchmark::State &state)
{
    archiveWrite(tempFile());
    for (auto _ : state) {
        bool erg = false;
        stXMLarchive::MXmlArchive archive = stXMLarchive::MXmlArchive::OpenFile(tempFile(), erg);
        benchmark::DoNotOptimize(erg);
    }
    state.counters["MB"] = double(QFileInfo(tempFile()).size()) / 1e6;
}

void BM_PugiParse(benchmark::State &state)
{
    archiveWrite(tempFile());
    for (auto _ : state) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_file(tempFile().toLocal8Bit().constData(), pugi::parse_full));
    }
}

void BM_PugiRead(benchmark::State &state)
{
    pugiWrite(tempFile());
    for (auto _ : state)
        benchmark::DoNotOptimize(pugiRead(tempFile()));
}

} // namespace

BENCHMARK(BM_ArchiveWriteRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugiWriteRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugiWriteSyncedRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugiWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugiRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugiParse)->Unit(benchmark::kMillisecond);
