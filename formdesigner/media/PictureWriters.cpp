#include "formdesigner/media/PictureWriters.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>

#include <gif_lib.h>

#include <algorithm>
#include <vector>

namespace {

struct Palette
{
    std::vector<QRgb> colours;
    std::vector<GifByteType> indexes; // one per pixel
};

// The exact colours when they fit, else a median-cut palette; every pixel
// goes to the nearest palette colour.
Palette Quantize(const QImage &rgb, int maxColours)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] & 0xFFFFFF];
    }
    Palette p;
    if (counts.size() <= maxColours) {
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            p.colours.push_back(it.key());
    } else {
        // Median cut over the distinct colours, weighted by their counts.
        struct Entry
        {
            QRgb colour;
            int count;
        };
        std::vector<Entry> entries;
        entries.reserve(size_t(counts.size()));
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            entries.push_back({it.key(), it.value()});
        struct Box
        {
            size_t begin, end;
        };
        auto channel = [](QRgb c, int k) { return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c); };
        auto widest = [&](const Box &box, int &range) {
            int best = 0;
            range = -1;
            for (int k = 0; k < 3; ++k) {
                int lo = 255, hi = 0;
                for (size_t i = box.begin; i < box.end; ++i) {
                    lo = std::min(lo, channel(entries[i].colour, k));
                    hi = std::max(hi, channel(entries[i].colour, k));
                }
                if (hi - lo > range) {
                    range = hi - lo;
                    best = k;
                }
            }
            return best;
        };
        std::vector<Box> boxes {{0, entries.size()}};
        while (int(boxes.size()) < maxColours) {
            size_t pick = boxes.size();
            int pickRange = 0, pickChannel = 0;
            for (size_t b = 0; b < boxes.size(); ++b) {
                if (boxes[b].end - boxes[b].begin < 2)
                    continue;
                int range = 0;
                const int k = widest(boxes[b], range);
                if (range > pickRange) {
                    pickRange = range;
                    pickChannel = k;
                    pick = b;
                }
            }
            if (pick == boxes.size())
                break;
            Box box = boxes[pick];
            std::sort(entries.begin() + long(box.begin), entries.begin() + long(box.end),
                [&](const Entry &x, const Entry &y) {
                    return channel(x.colour, pickChannel) < channel(y.colour, pickChannel);
                });
            long total = 0;
            for (size_t i = box.begin; i < box.end; ++i)
                total += entries[i].count;
            long run = 0;
            size_t cut = box.begin + 1;
            for (size_t i = box.begin; i < box.end - 1; ++i) {
                run += entries[i].count;
                cut = i + 1;
                if (run * 2 >= total)
                    break;
            }
            boxes[pick] = {box.begin, cut};
            boxes.push_back({cut, box.end});
        }
        for (const Box &box : boxes) {
            double r = 0, g = 0, b = 0, n = 0;
            for (size_t i = box.begin; i < box.end; ++i) {
                r += qRed(entries[i].colour) * double(entries[i].count);
                g += qGreen(entries[i].colour) * double(entries[i].count);
                b += qBlue(entries[i].colour) * double(entries[i].count);
                n += entries[i].count;
            }
            p.colours.push_back(qRgb(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5)));
        }
    }
    // Nearest colour per exact colour for small palettes, per 15-bit bucket
    // otherwise (keeps photos and noise fast).
    const bool exact = counts.size() <= maxColours;
    QHash<QRgb, GifByteType> nearest;
    p.indexes.reserve(size_t(rgb.width()) * size_t(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = exact ? line[x] & 0xFFFFFF : line[x] & 0xF8F8F8;
            auto found = nearest.constFind(c);
            if (found == nearest.cend()) {
                int best = 0;
                long bestDistance = -1;
                for (size_t i = 0; i < p.colours.size(); ++i) {
                    const QRgb q = p.colours[i];
                    const long dr = qRed(c) - qRed(q), dg = qGreen(c) - qGreen(q), db = qBlue(c) - qBlue(q);
                    const long d = dr * dr + dg * dg + db * db;
                    if (bestDistance < 0 || d < bestDistance) {
                        bestDistance = d;
                        best = int(i);
                    }
                }
                found = nearest.insert(c, GifByteType(best));
            }
            p.indexes.push_back(*found);
        }
    }
    return p;
}

bool WriteGifColours(const QImage &rgb, const QString &path, int maxColours)
{
    const Palette p = Quantize(rgb, maxColours);
    int bits = 1;
    while ((1 << bits) < int(p.colours.size()))
        ++bits;
    int error = 0;
    GifFileType *gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif)
        return false;
    ColorMapObject *map = GifMakeMapObject(1 << bits, nullptr);
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb c = i < int(p.colours.size()) ? p.colours[size_t(i)] : 0;
        map->Colors[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    bool ok = EGifPutScreenDesc(gif, rgb.width(), rgb.height(), bits, 0, map) == GIF_OK
        && EGifPutImageDesc(gif, 0, 0, rgb.width(), rgb.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < rgb.height(); ++y)
        ok = EGifPutLine(
                 gif, const_cast<GifByteType *>(&p.indexes[size_t(y) * size_t(rgb.width())]), rgb.width())
            == GIF_OK;
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) != GIF_OK)
        ok = false;
    return ok;
}

QByteArray Bgr(const QImage &rgb, int y)
{
    QByteArray line;
    line.reserve(rgb.width() * 3);
    const auto *px = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
        line.append(char(qBlue(px[x])));
        line.append(char(qGreen(px[x])));
        line.append(char(qRed(px[x])));
    }
    return line;
}

void PutLe16(QByteArray &out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

bool WriteAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

} // namespace

bool WriteGif(const QImage &image, const QString &path, qint64 maxBytes)
{
    if (image.isNull())
        return false;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int colours = 256; colours >= 2; colours /= 2) {
        if (!WriteGifColours(rgb, path, colours))
            return false;
        if (maxBytes <= 0 || QFileInfo(path).size() <= maxBytes)
            return true;
    }
    return true; // two colours is as small as it gets
}

bool WriteTga(const QImage &image, const QString &path)
{
    if (image.isNull())
        return false;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray out(12, '\0');
    out[2] = 2; // uncompressed true colour
    PutLe16(out, rgb.width());
    PutLe16(out, rgb.height());
    out.append(char(24));
    out.append(char(0x20)); // top-left origin
    for (int y = 0; y < rgb.height(); ++y)
        out.append(Bgr(rgb, y));
    return WriteAll(path, out);
}

bool WritePcx(const QImage &image, const QString &path)
{
    if (image.isNull())
        return false;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int bytesPerLine = (rgb.width() + 1) & ~1;
    QByteArray out;
    out.append(char(10)); // maker
    out.append(char(5)); // version
    out.append(char(1)); // run-length encoding
    out.append(char(8)); // bits per plane
    PutLe16(out, 0);
    PutLe16(out, 0);
    PutLe16(out, rgb.width() - 1);
    PutLe16(out, rgb.height() - 1);
    PutLe16(out, 96);
    PutLe16(out, 96);
    out.append(QByteArray(48, '\0'));
    out.append(char(0));
    out.append(char(3)); // planes
    PutLe16(out, bytesPerLine);
    PutLe16(out, 1);
    out.append(QByteArray(128 - out.size(), '\0'));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *px = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int plane = 0; plane < 3; ++plane) {
            QByteArray row(bytesPerLine, '\0');
            for (int x = 0; x < rgb.width(); ++x)
                row[x] = char(plane == 0 ? qRed(px[x]) : plane == 1 ? qGreen(px[x]) : qBlue(px[x]));
            for (int x = 0; x < bytesPerLine;) {
                int run = 1;
                while (x + run < bytesPerLine && run < 63 && row[x + run] == row[x])
                    ++run;
                const auto value = quint8(row[x]);
                if (run > 1 || value >= 0xC0)
                    out.append(char(0xC0 | run));
                out.append(char(value));
                x += run;
            }
        }
    }
    return WriteAll(path, out);
}

bool WritePpm(const QImage &image, const QString &path)
{
    if (image.isNull())
        return false;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray out
        = "P6\n" + QByteArray::number(rgb.width()) + ' ' + QByteArray::number(rgb.height()) + "\n255\n";
    for (int y = 0; y < rgb.height(); ++y)
        out.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), rgb.width() * 3);
    return WriteAll(path, out);
}

bool WritePictureByExtension(const QImage &image, const QString &path, int jpegQuality)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("gif"))
        return WriteGif(image, path);
    if (ext == QLatin1String("tga"))
        return WriteTga(image, path);
    if (ext == QLatin1String("pcx"))
        return WritePcx(image, path);
    if (ext == QLatin1String("pxm") || ext == QLatin1String("ppm"))
        return WritePpm(image, path);
    QImageWriter writer(path,
        ext == QLatin1String("jpg") || ext == QLatin1String("jpeg") ? QByteArray("jpeg") : ext.toLatin1());
    if (writer.format() == "jpeg")
        writer.setQuality(jpegQuality);
    return writer.write(image);
}
