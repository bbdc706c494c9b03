#include "app/acquisition/PictureCheckIn.h"

#include "app/acquisition/PictureExif.h"
#include "common/files/FileUtilities.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QThread>
#include <QThreadPool>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <malloc.h>
#include <future>
#include <vector>

namespace {

// Gives freed picture buffers back to the system. Under AddressSanitizer the
// heap is the sanitizer's own: glibc's trim finds no arena there and crashes.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QD_SANITIZED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QD_SANITIZED_HEAP 1
#endif
void trimHeap()
{
#ifndef QD_SANITIZED_HEAP
    malloc_trim(0);
#endif
}

// The picture encoded in that format; empty when it cannot be.
QByteArray encodeImage(const QImage &image, const QByteArray &format)
{
    QByteArray bytes;
    if (image.isNull())
        return bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, format);
    if (format == "jpeg" || format == "jpg")
        writer.setQuality(MPictureCheckIn::JpegQuality);
    if (!writer.write(image))
        return {};
    return bytes;
}

// Turns a picture of 32-bit pixels a quarter clockwise within its own
// buffer, by following the cycles of the permutation pixel by pixel: the
// way for sides without a common tile size.
void turnPixelCycles(quint32 *pixels, std::size_t w, std::size_t h)
{
    const std::size_t n = w * h;
    // Pixel at of the turned picture (h wide) comes from column at / h,
    // row h - 1 - at % h of the stored one.
    const auto source = [w, h](std::size_t at) { return (h - 1 - at % h) * w + at / h; };
    // The steps of a cycle are known before their pixels are read: asking
    // for the pixels some steps ahead keeps several memory reads under way.
    constexpr int Ahead = 32;
    std::vector<bool> done(n, false);
    for (std::size_t start = 0; start < n; ++start) {
        if (done[start])
            continue;
        const quint32 first = pixels[start];
        std::size_t at = start;
        std::size_t ahead = start;
        for (int k = 0; k < Ahead; ++k) {
            ahead = source(ahead);
            __builtin_prefetch(pixels + ahead, 1);
        }
        for (;;) {
            done[at] = true;
            const std::size_t from = source(at);
            ahead = source(ahead);
            __builtin_prefetch(pixels + ahead, 1);
            if (from == start) {
                pixels[at] = first;
                break;
            }
            pixels[at] = pixels[from];
            at = from;
        }
    }
}

// The side of the square tiles that the quarter turn moves whole: the
// largest divisor of both sides up to 64; 0 when that is below 4.
std::size_t turnTileSide(std::size_t w, std::size_t h)
{
    const std::size_t common = std::gcd(w, h);
    for (std::size_t b = std::min<std::size_t>(common, 64); b >= 4; --b)
        if (common % b == 0)
            return b;
    return 0;
}

// The same quarter turn by square tiles of side b, each b x b pixels kept
// together: a band of b rows at a time becomes a row of turned tiles, the
// tiles are put in their turned order by following cycles of whole tiles,
// and each band of tiles becomes b rows of the turned picture again. Every
// step reads and writes memory in runs; only one band is held beside the
// picture.
void turnTiles(quint32 *pixels, std::size_t w, std::size_t h, std::size_t b)
{
    const std::size_t tileRows = h / b; // tiles down the stored picture
    const std::size_t tileColumns = w / b;
    const std::size_t area = b * b;
    std::vector<quint32> band(b * std::max(w, h));

    // Bands of the stored picture into turned tiles, in the stored order.
    for (std::size_t r = 0; r < tileRows; ++r) {
        quint32 *at = pixels + r * b * w;
        std::copy_n(at, b * w, band.data());
        for (std::size_t c = 0; c < tileColumns; ++c) {
            quint32 *tile = at + c * area;
            const quint32 *in = band.data() + c * b;
            // Row i of the stored tile is column b - 1 - i of the turned one.
            for (std::size_t i = 0; i < b; ++i) {
                const quint32 *row = in + i * w;
                quint32 *column = tile + (b - 1 - i);
                for (std::size_t j = 0; j < b; ++j)
                    column[j * b] = row[j];
            }
        }
    }

    // Tile T of the turned picture (tileRows tiles a row) is the turned tile
    // from stored row tileRows - 1 - T % tileRows, column T / tileRows.
    const std::size_t tiles = tileRows * tileColumns;
    const auto source = [tileRows, tileColumns](std::size_t at) {
        return (tileRows - 1 - at % tileRows) * tileColumns + at / tileRows;
    };
    std::vector<bool> done(tiles, false);
    std::vector<quint32> first(area);
    for (std::size_t start = 0; start < tiles; ++start) {
        if (done[start])
            continue;
        std::copy_n(pixels + start * area, area, first.data());
        for (std::size_t at = start;;) {
            done[at] = true;
            const std::size_t from = source(at);
            if (from == start) {
                std::copy_n(first.data(), area, pixels + at * area);
                break;
            }
            std::copy_n(pixels + from * area, area, pixels + at * area);
            at = from;
        }
    }

    // Rows of tiles into rows of pixels of the turned picture (h wide).
    for (std::size_t r = 0; r < tileColumns; ++r) {
        quint32 *at = pixels + r * b * h;
        std::copy_n(at, b * h, band.data());
        for (std::size_t c = 0; c < tileRows; ++c)
            for (std::size_t i = 0; i < b; ++i)
                std::copy_n(band.data() + c * area + i * b, b, at + i * h + c * b);
    }
}

// Turns a picture of 32-bit pixels a quarter clockwise within its own
// buffer: a photograph is held once while it is turned, not twice as a
// turned copy needs. The caller reads the result as a picture of the
// swapped size over the same bytes. False (nothing changed) for pictures of
// another depth or with padded rows.
bool turnQuarterInPlace(QImage &image)
{
    if (image.depth() != 32 || image.bytesPerLine() != qsizetype(image.width()) * 4)
        return false;
    const std::size_t w = static_cast<std::size_t>(image.width());
    const std::size_t h = static_cast<std::size_t>(image.height());
    auto *pixels = reinterpret_cast<quint32 *>(image.bits());
    if (const std::size_t b = turnTileSide(w, h))
        turnTiles(pixels, w, h, b);
    else
        turnPixelCycles(pixels, w, h);
    return true;
}

// The picture upright as its orientation asks, in place where it can.
// Qt's order: mirror and flip first, then a quarter turn.
QImage uprightPicture(QImage image, QImageIOHandler::Transformations how)
{
    image = std::move(image).mirrored(how.testFlag(QImageIOHandler::TransformationMirror),
        how.testFlag(QImageIOHandler::TransformationFlip));
    if (!how.testFlag(QImageIOHandler::TransformationRotate90))
        return image;
    if (!turnQuarterInPlace(image))
        return image.transformed(QTransform().rotate(90));
    // The turned picture owns the buffer of the stored one.
    auto owner = std::make_unique<QImage>(std::move(image));
    const int width = owner->height();
    const int height = owner->width();
    uchar *bits = owner->bits();
    const QImage::Format format = owner->format();
    QImage *held = owner.release();
    return QImage(bits, width, height, qsizetype(width) * 4, format,
        [](void *info) { delete static_cast<QImage *>(info); }, held);
}

} // namespace

void MPictureCheckIn::AllowLargePhotographs()
{
    // A photograph of 36 megapixels, decoded whole, takes 144 MB.
    constexpr int LimitMB = 512;
    if (QImageReader::allocationLimit() > 0 && QImageReader::allocationLimit() < LimitMB)
        QImageReader::setAllocationLimit(LimitMB);
}

QSize MPictureCheckIn::FittedSize(QSize picture, int width, int height)
{
    const double w = picture.width();
    const double h = picture.height();
    if (w <= 0 || h <= 0)
        return {};
    if (h < w)
        return {width, std::max(1, static_cast<int>(std::nearbyint(h / w * width)))};
    return {std::max(1, static_cast<int>(std::nearbyint(w / h * height))), height};
}

MPreparedPicture MPictureCheckIn::Prepare(const QString &file, bool md5)
{
    AllowLargePhotographs();
    MPreparedPicture result;
    result.Source = file;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return result;
    QByteArray bytes = in.readAll();
    const bool complete = in.error() == QFileDevice::NoError;
    in.close();
    if (!complete)
        return result;

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    const bool upright = reader.transformation() == QImageIOHandler::TransformationNone;
    QString exif = PictureExif::ExifText(bytes);
    if (md5)
        result.MD5Tag = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());

    QImage small;
    if (upright) {
        // Only the copies are needed: let the decoder scale (JPEG decodes at
        // a fraction of its size far faster).
        const QSize fitted = FittedSize(reader.size(), SmallWidth, SmallHeight);
        if (fitted.isEmpty())
            return result;
        reader.setScaledSize(fitted);
        small = reader.read();
        buffer.close();
        result.Full = std::move(bytes);
    } else {
        const QImageIOHandler::Transformations how = reader.transformation();
        reader.setAutoTransform(false);
        QImage decoded = reader.read();
        // Only the picture is needed from here on.
        buffer.close();
        bytes = QByteArray();
        const QImage full = uprightPicture(std::move(decoded), how);
        result.Full = encodeImage(full, format);
        if (result.Full.isEmpty())
            return result;
        exif += QString(PictureExif::OrientationMarker) + QStringLiteral("=1\n");
        small = full.scaled(FittedSize(full.size(), SmallWidth, SmallHeight), Qt::IgnoreAspectRatio,
            Qt::SmoothTransformation);
    }
    if (small.isNull())
        return result;
    const QImage thumb = small.scaled(
        FittedSize(small.size(), ThumbSize, ThumbSize), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    result.Small = encodeImage(small, format);
    result.Thumb = encodeImage(thumb, format);
    if (result.Small.isEmpty() || result.Thumb.isEmpty())
        return result;
    result.EXIF = exif;
    result.FileDate = GetFileDate(file);
    result.Ok = true;
    return result;
}

void MPictureCheckIn::PrepareAll(const QStringList &files, bool md5, int threads,
    const std::function<void(int index, MPreparedPicture &picture)> &take)
{
    AllowLargePhotographs(); // before the workers read it
    const int workers = threads > 0 ? threads : std::max(1, QThread::idealThreadCount());
    std::vector<std::promise<MPreparedPicture>> promises(static_cast<std::size_t>(files.size()));
    std::vector<std::future<MPreparedPicture>> futures;
    futures.reserve(promises.size());
    for (auto &promise : promises)
        futures.push_back(promise.get_future());
    // Declared after the promises: it waits for its tasks before they go.
    QThreadPool pool;
    pool.setMaxThreadCount(workers);
    // A prepared picture holds its file: only a few more are started than
    // the workers take, so a long import keeps its memory.
    const std::size_t ahead = static_cast<std::size_t>(workers) * 2;
    std::size_t started = 0;
    const auto startNext = [&]() {
        const std::size_t i = started++;
        const QString file = files.at(static_cast<qsizetype>(i));
        std::promise<MPreparedPicture> *promise = &promises[i];
        pool.start([file, md5, promise] {
            promise->set_value(Prepare(file, md5));
            // The buffers of a picture are a few megabytes each: give them
            // back before the next one.
            trimHeap();
        });
    };
    while (started < futures.size() && started < ahead)
        startNext();
    for (std::size_t i = 0; i < futures.size(); ++i) {
        MPreparedPicture picture = futures[i].get();
        if (started < futures.size())
            startNext();
        take(static_cast<int>(i), picture);
    }
    pool.waitForDone();
}

// ---- the check-in run --------------------------------------------------------

#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "common/system/Prompt.h"
#include "common/system/Utilities.h"

#include <QCoreApplication>
#include <QSet>

namespace {
QString trCheckIn(const char *text)
{
    return QCoreApplication::translate("TProjektBildstrukturForm", text);
}
} // namespace

void MPictureCheckInRun::proceed(const QString &message, double value) const
{
    if (OnProceedEvent)
        OnProceedEvent(message, value);
}

bool MPictureCheckInRun::duplicateAccepted(const QStringList &files)
{
    QSet<QString> projectNames;
    for (const MFileHeader &header : m_access.getProjectFiles())
        projectNames.insert(QFileInfo(header[MFileResolution::resFull]).fileName());
    for (const QString &file : files) {
        const QString name = QFileInfo(file).fileName();
        if (!projectNames.contains(name))
            continue;
        if (doCheckDoubleFilesWhileCheckIn)
            return true;
        return prompt().confirm(ReplaceParams(
            trCheckIn("Die Datei \"%s1\" ist bereits im Projekt vorhanden.\n\rMöchten Sie fortfahren?"),
            name));
    }
    return true;
}

bool MPictureCheckInRun::CheckInNewFiles(
    const QStringList &Files, QList<QUuid> *GUIDs, bool CalculateMD5CheckSums)
{
    m_failed.clear();
    if (!duplicateAccepted(Files))
        return false;
    if (Files.isEmpty())
        return true;

    TDBInterface &db = m_access.getDB();
    const bool deleteSources = m_access.getkopierteBilderLoeschen();
    proceed(trCheckIn("Dateien zur Datenbank hinzufügen"), 0);
    const int count = static_cast<int>(Files.size());
    // The database's check-in progress names each stored picture.
    const CommonStructs::TProceedEvent checkInEvent = db.OnCheckInProceedEvent;
    QStringList unreadable;
    QStringList notStored;
    QString reason; // the database's first complaint
    const auto refused = [&](const QString &name, const QString &why) {
        notStored.append(name);
        if (reason.isEmpty())
            reason = why;
    };
    QList<QUuid> newGuids;
    QStringList sources;
    {
        // Each picture is stored as soon as it is prepared, while the
        // workers go on with the next ones; the whole import commits once.
        std::unique_ptr<TDBTransaction> batch;
        try {
            batch = db.BeginFilesBatch();
        } catch (const EDBError &error) {
            reason = error.Message();
        }
        MPictureCheckIn::PrepareAll(
            Files, CalculateMD5CheckSums, Threads, [&](int i, MPreparedPicture &picture) {
                const QString name = QFileInfo(picture.Source).fileName();
                if (count > 1)
                    proceed(trCheckIn("Bildgröße anpassen") + QStringLiteral(" (1/2) : ") + name,
                        static_cast<double>(i) / (count - 1));
                if (!picture.Ok) {
                    unreadable.append(name);
                    return;
                }
                if (!batch) {
                    refused(name, reason);
                    return;
                }
                MNewFileContents contents;
                contents.Name = name;
                contents.Full = std::move(picture.Full);
                contents.Small = std::move(picture.Small);
                contents.Thumb = std::move(picture.Thumb);
                QUuid guid;
                try {
                    const MDBError result = db.CheckInNewFile(contents, QFileInfo(name).completeBaseName(),
                        QString(), CommonStructs::MFileType::fileTypeImage, picture.FileDate, picture.EXIF,
                        CalculateMD5CheckSums ? picture.MD5Tag : QString(), guid);
                    if (result != MDBError::errNone) {
                        refused(name, QString());
                        return;
                    }
                } catch (const EDBError &error) {
                    refused(name, error.Message());
                    return;
                }
                newGuids.append(guid);
                sources.append(picture.Source);
                if (checkInEvent && count > 1)
                    checkInEvent(name, static_cast<double>(i) / count);
                trimHeap();
            });
        try {
            if (batch)
                batch->Commit();
        } catch (const EDBError &error) {
            if (reason.isEmpty())
                reason = error.Message();
        }
    }
    // A picture whose row did not arrive counts as not stored.
    QStringList stored;
    if (!newGuids.isEmpty()) {
        QSet<QUuid> present;
        try {
            for (const MFileHeader &header : db.GetFilesInProject(CommonStructs::MFileTypes {}))
                present.insert(header.Guid);
        } catch (const EDBError &error) {
            if (reason.isEmpty())
                reason = error.Message();
        }
        for (qsizetype i = 0; i < newGuids.size(); ++i) {
            if (present.contains(newGuids.at(i))) {
                if (GUIDs)
                    GUIDs->append(newGuids.at(i));
                stored.append(sources.at(i));
            } else {
                notStored.append(QFileInfo(sources.at(i)).fileName());
            }
        }
    }
    if (deleteSources)
        for (const QString &file : stored)
            QFile::remove(file);

    m_failed = unreadable + notStored;
    if (m_failed.isEmpty())
        return true;
    QStringList parts;
    if (!unreadable.isEmpty())
        parts.append(trCheckIn("Diese Bilder konnten nicht eingelesen werden:") + QLatin1Char('\n')
            + unreadable.join(QLatin1Char('\n')));
    if (!notStored.isEmpty()) {
        QString part = trCheckIn("Diese Bilder konnten nicht in der Datenbank gespeichert werden:")
            + QLatin1Char('\n') + notStored.join(QLatin1Char('\n'));
        if (!reason.isEmpty())
            part += QStringLiteral("\n\n") + reason;
        parts.append(part);
    }
    prompt().error(parts.join(QStringLiteral("\n\n")));
    return false;
}
