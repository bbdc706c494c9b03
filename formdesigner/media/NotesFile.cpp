#include "formdesigner/media/NotesFile.h"

#include "formdesigner/media/MultimediaFile.h"
#include "formdesigner/media/PictureWriters.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

const QByteArray InkMagic = "QFINK1";

void PutInteger(QByteArray &out, qint32 v)
{
    if (v >= -128 && v <= 127) {
        out.append(char(0x02));
        out.append(char(qint8(v)));
    } else if (v >= -32768 && v <= 32767) {
        out.append(char(0x03));
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    } else {
        out.append(char(0x04));
        for (int i = 0; i < 4; ++i)
            out.append(char((v >> (8 * i)) & 0xFF));
    }
}

class Reader
{
public:
    explicit Reader(const QByteArray &d) : data(d) { }
    bool byte(quint8 &b)
    {
        if (pos >= data.size())
            return false;
        b = quint8(data[pos++]);
        return true;
    }
    bool integer(qint32 &v)
    {
        quint8 tag = 0;
        if (!byte(tag))
            return false;
        const int n = tag == 0x02 ? 1 : tag == 0x03 ? 2 : tag == 0x04 ? 4 : 0;
        if (n == 0 || pos + n > data.size())
            return false;
        quint32 u = 0;
        for (int i = 0; i < n; ++i)
            u |= quint32(quint8(data[pos + i])) << (8 * i);
        pos += n;
        v = n == 1 ? qint8(u) : n == 2 ? qint16(u) : qint32(u);
        return true;
    }
    // A one-character string value as its byte.
    bool character(char &c)
    {
        quint8 tag = 0;
        if (!byte(tag))
            return false;
        if (tag == 0x06) {
            quint8 len = 0, b = 0;
            if (!byte(len) || len != 1 || !byte(b))
                return false;
            c = char(b);
            return true;
        }
        if (tag == 0x12) {
            if (pos + 6 > data.size() || quint8(data[pos]) != 1 || data[pos + 1] || data[pos + 2]
                || data[pos + 3])
                return false;
            c = data[pos + 4];
            pos += 6;
            return true;
        }
        return false;
    }

private:
    const QByteArray &data;
    qsizetype pos = 0;
};

} // namespace

QByteArray EncodeInk(const MInkPage &page, QSize canvas)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_0);
    s.writeRawData(InkMagic.constData(), int(InkMagic.size()));
    s << qint32(canvas.width()) << qint32(canvas.height()) << qint32(page.size());
    for (const MInkStroke &stroke : page) {
        s << quint32(stroke.colour.rgb()) << qint32(stroke.width) << qint32(stroke.points.size());
        for (const QPointF &p : stroke.points)
            s << float(p.x()) << float(p.y());
    }
    return out;
}

std::optional<MInkPage> DecodeInk(const QByteArray &bytes, QSize *canvas)
{
    if (!bytes.startsWith(InkMagic))
        return std::nullopt;
    QDataStream s(bytes.mid(InkMagic.size()));
    s.setVersion(QDataStream::Qt_6_0);
    qint32 w = 0, h = 0, count = 0;
    s >> w >> h >> count;
    if (s.status() != QDataStream::Ok || count < 0)
        return std::nullopt;
    MInkPage page;
    for (qint32 i = 0; i < count; ++i) {
        quint32 rgb = 0;
        qint32 width = 0, points = 0;
        s >> rgb >> width >> points;
        if (s.status() != QDataStream::Ok || points < 0 || points > bytes.size())
            return std::nullopt;
        MInkStroke stroke;
        stroke.colour = QColor::fromRgb(rgb);
        stroke.width = width;
        for (qint32 k = 0; k < points; ++k) {
            float x = 0, y = 0;
            s >> x >> y;
            stroke.points.append(QPointF(x, y));
        }
        if (s.status() != QDataStream::Ok)
            return std::nullopt;
        page.append(stroke);
    }
    if (canvas)
        *canvas = QSize(w, h);
    return page;
}

QImage RenderInk(const MInkPage &page, QSize canvas, double pixelsPerInch)
{
    QImage image(canvas.isValid() && !canvas.isEmpty() ? canvas : QSize(1, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = pixelsPerInch / InkUnitsPerInch;
    for (const MInkStroke &stroke : page) {
        QPen pen(stroke.colour, qMax(1.0, stroke.width * scale), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        QPolygonF px;
        for (const QPointF &p : stroke.points)
            px.append(p * scale);
        if (px.size() == 1)
            painter.drawPoint(px.first());
        else
            painter.drawPolyline(px);
    }
    return image;
}

QByteArray WriteNotesContainer(const QList<QByteArray> &pages)
{
    QByteArray out;
    out.append(char(0x01));
    PutInteger(out, qint32(pages.size()));
    for (const QByteArray &page : pages) {
        PutInteger(out, qint32(page.size()));
        for (const char c : page) {
            const auto b = quint8(c);
            if (b < 0x80) {
                out.append(char(0x06));
                out.append(char(0x01));
                out.append(char(b));
            } else {
                out.append(QByteArray("\x12\x01\x00\x00\x00", 5));
                out.append(char(b));
                out.append(char(0x00));
            }
        }
    }
    out.append(char(0x00));
    return out;
}

QList<QByteArray> ReadNotesContainer(const QByteArray &data)
{
    QList<QByteArray> pages;
    Reader r(data);
    quint8 start = 0;
    qint32 count = 0;
    if (!r.byte(start) || start != 0x01 || !r.integer(count))
        return pages;
    for (qint32 i = 0; i < count; ++i) {
        qint32 n = 0;
        if (!r.integer(n) || n < 0 || n > data.size())
            return pages;
        QByteArray page;
        page.reserve(n);
        for (qint32 k = 0; k < n; ++k) {
            char c = 0;
            if (!r.character(c))
                return pages;
            page.append(c);
        }
        pages.append(page);
    }
    return pages;
}

QString GetImageFilename(const QString &notesFile, int nr)
{
    const QFileInfo info(notesFile);
    return info.path() + QLatin1Char('/') + FileNameWithoutExt(notesFile) + QLatin1Char('#')
        + QString::number(nr + 1) + QStringLiteral(".gif");
}

QColor ColourFromSystemValue(qint64 value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

MNotePens DefaultNotePens()
{
    static const qint64 colours[8]
        = {0x0000FF, 0x000000, 0x00FFFF, 0x808080, 0x85BB03, 0x800000, 0x24BFF8, 0xFF00FF};
    MNotePens pens;
    for (int i = 0; i < 8; ++i)
        pens[size_t(i)] = {ColourFromSystemValue(colours[i]), 3 * i + 1};
    return pens;
}

MNotePens LoadNotePens(const QString &path)
{
    MNotePens pens = DefaultNotePens();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return pens;
    for (int i = 0; i < 8 && !file.atEnd(); ++i) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        const qsizetype semi = line.indexOf(QLatin1Char(';'));
        if (semi < 0) {
            pens[size_t(i)] = {ColourFromSystemValue(0), 5};
            continue;
        }
        bool okColour = false, okWidth = false;
        const qint64 colour = line.left(semi).trimmed().toLongLong(&okColour);
        const int width = line.mid(semi + 1).trimmed().toInt(&okWidth);
        if (!okColour || !okWidth)
            throw std::runtime_error(("'" + line + "' is not a valid pen").toStdString());
        pens[size_t(i)] = {ColourFromSystemValue(colour), width};
    }
    return pens;
}

QString NotePensFile()
{
    return GetMultimediaFolder() + QStringLiteral("note_pens.ini");
}

void MNotesDocument::load(const QString &file)
{
    filename = file;
    activePage = 0;
    QFile in(file);
    ink = in.open(QIODevice::ReadOnly) ? ReadNotesContainer(in.readAll()) : QList<QByteArray>();
    if (ink.isEmpty())
        ink.append(QByteArray());
}

bool MNotesDocument::save(const QSize &canvas) const
{
    QFile::remove(filename);
    QFile out(filename);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = WriteNotesContainer(ink);
    if (out.write(data) != data.size())
        return false;
    out.close();
    for (int i = 0; i < pageCount(); ++i) {
        QSize size = canvas;
        if (const auto page = DecodeInk(ink[i], &size); page && !page->isEmpty())
            WriteGif(RenderInk(*page, size), GetImageFilename(filename, i), MaxPageGifBytes);
    }
    return true;
}

QString MNotesDocument::caption() const
{
    return QCoreApplication::translate("TFNotizen", "Skizzen") + QStringLiteral(" (")
        + QString::number(activePage + 1) + QLatin1Char('/')
        + QString::number(qMax(pageCount(), activePage + 1)) + QLatin1Char(')');
}

void MNotesDocument::storePage(int index, const MInkPage &strokes, QSize canvas)
{
    while (ink.size() <= index)
        ink.append(QByteArray());
    if (strokes.isEmpty()) {
        ink[index].clear();
        QFile::remove(GetImageFilename(filename, index));
        return;
    }
    ink[index] = EncodeInk(strokes, canvas);
    WriteGif(RenderInk(strokes, canvas), GetImageFilename(filename, index), MaxPageGifBytes);
}

void MNotesDocument::removePage(int index)
{
    if (index >= 0 && index < pageCount()) {
        QFile::remove(GetImageFilename(filename, index));
        for (int i = index + 1; i < pageCount(); ++i) {
            const QString from = GetImageFilename(filename, i);
            const QString to = GetImageFilename(filename, i - 1);
            if (QFile::exists(from)) {
                QFile::remove(to);
                QFile::copy(from, to);
                QFile::remove(from);
            }
        }
        ink.removeAt(index);
    }
    if (ink.isEmpty())
        ink.append(QByteArray());
    activePage = qMax(0, index - 1);
}

bool MNotesDocument::isForeign(int index) const
{
    return index >= 0 && index < pageCount() && !ink[index].isEmpty() && !DecodeInk(ink[index]);
}

QString GetImageFile(const QString &notesFile)
{
    MNotesDocument doc;
    doc.load(notesFile);
    for (int i = 0; i < doc.pageCount(); ++i) {
        QSize size;
        if (const auto page = DecodeInk(doc.ink[i], &size); page && !page->isEmpty())
            WriteGif(RenderInk(*page, size), GetImageFilename(notesFile, i), MaxPageGifBytes);
    }
    QList<QImage> pictures;
    QStringList files;
    for (int i = 0; QFile::exists(GetImageFilename(notesFile, i)); ++i) {
        files.append(GetImageFilename(notesFile, i));
        pictures.append(QImage(files.last()));
    }
    if (files.isEmpty())
        return {};
    if (files.size() == 1)
        return files.first();
    int widest = 0, highest = 0;
    for (const QImage &p : pictures) {
        widest = qMax(widest, p.width());
        highest = qMax(highest, p.height());
    }
    QImage sheet(widest * int(pictures.size()), qMax(1, highest), QImage::Format_RGB888);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; i < pictures.size(); ++i)
        painter.drawImage(i * widest, 0, pictures[i]);
    painter.end();
    const QString jpeg = QFileInfo(notesFile).path() + QLatin1Char('/') + FileNameWithoutExt(notesFile)
        + QStringLiteral(".jpg");
    return WritePictureByExtension(sheet, jpeg) ? jpeg : QString();
}

namespace {
double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}
} // namespace

bool EraseStrokesAt(MInkPage &page, QPointF at, double radius)
{
    const auto before = page.size();
    page.removeIf([&](const MInkStroke &stroke) {
        if (stroke.points.size() == 1)
            return DistanceToSegment(at, stroke.points[0], stroke.points[0]) <= radius;
        for (qsizetype i = 0; i + 1 < stroke.points.size(); ++i)
            if (DistanceToSegment(at, stroke.points[i], stroke.points[i + 1]) <= radius)
                return true;
        return false;
    });
    return page.size() != before;
}

bool ErasePointsAt(MInkPage &page, QPointF at, double radius)
{
    bool changed = false;
    MInkPage kept;
    for (const MInkStroke &stroke : page) {
        MInkStroke piece = stroke;
        piece.points.clear();
        for (const QPointF &p : stroke.points) {
            if (std::hypot(p.x() - at.x(), p.y() - at.y()) <= radius) {
                changed = true;
                if (!piece.points.isEmpty())
                    kept.append(piece);
                piece.points.clear();
            } else {
                piece.points.append(p);
            }
        }
        if (!piece.points.isEmpty())
            kept.append(piece);
    }
    page = kept;
    return changed;
}

QRectF InkBounds(const MInkPage &page)
{
    QRectF bounds;
    for (const MInkStroke &stroke : page) {
        const double half = stroke.width / 2.0;
        QRectF box = stroke.points.boundingRect().adjusted(-half, -half, half, half);
        bounds = bounds.isNull() ? box : bounds.united(box);
    }
    return bounds;
}
