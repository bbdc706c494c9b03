#pragma once

// The notes file of a sketch and what lies beside it: the ".ink" container
// of typed values with one byte array per page, our stroke encoding inside
// those bytes, the page pictures "<name>#n.gif", the eight pens of
// "note_pens.ini" and the one picture of a whole sketch.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

// One pen stroke: points in ink units (0.01 mm), colour and drawing width in
// ink units (0 is the thinnest line).
struct MInkStroke
{
    QPolygonF points;
    QColor colour = Qt::black;
    int width = 0;

    bool operator==(const MInkStroke &) const = default;
};
using MInkPage = QList<MInkStroke>;

// Ink units per inch: what the drawing widths are measured in.
inline constexpr double InkUnitsPerInch = 2540.0;

// Our encoding of a page's strokes (with the canvas size in pixels) and its
// reader; nullopt for bytes that are not ours (a foreign page).
QByteArray EncodeInk(const MInkPage &page, QSize canvas);
std::optional<MInkPage> DecodeInk(const QByteArray &bytes, QSize *canvas = nullptr);

// Draws the strokes on white at the given pixel size.
QImage RenderInk(const MInkPage &page, QSize canvas, double pixelsPerInch = 96.0);

// The ".ink" container: the pages' byte arrays (empty: an empty page).
QByteArray WriteNotesContainer(const QList<QByteArray> &pages);
// Read errors end the reading; what was read stays.
QList<QByteArray> ReadNotesContainer(const QByteArray &data);

// Path of page nr's picture (nr from 0): "<folder>/<name>#<nr+1>.gif".
QString GetImageFilename(const QString &notesFile, int nr);
// Page pictures are written at most this large.
inline constexpr qint64 MaxPageGifBytes = 1000000;

struct MNotePen
{
    QColor colour;
    int width = 1;
};
using MNotePens = std::array<MNotePen, 8>;

// The window-system colour value ($BBGGRR) as a colour and back.
QColor ColourFromSystemValue(qint64 value);
MNotePens DefaultNotePens();
// Reads "note_pens.ini" over the defaults; a missing file leaves them; a
// line without ";" gives colour 0 and width 5; a value that is no number
// throws std::runtime_error.
MNotePens LoadNotePens(const QString &path);
QString NotePensFile(); // in the multimedia folder
// pen.width x 40 - 40.
inline int DrawingWidth(const MNotePen &pen)
{
    return pen.width * 40 - 40;
}

// The pages of an open notes file with their pictures.
class MNotesDocument
{
public:
    QString filename; // the ".ink" file
    QList<QByteArray> ink; // per page; empty = empty page
    int activePage = 0;

    // A missing or empty file: one empty page.
    void load(const QString &file);
    // Deletes the old file, writes the container and every stored page's GIF.
    bool save(const QSize &canvas) const;

    int pageCount() const { return int(ink.size()); }
    // "Skizzen (a/b)": b is the larger of the page count and a.
    QString caption() const;
    bool canGoNext() const { return activePage < pageCount() - 1; }
    bool canGoPrevious() const { return activePage > 0; }

    // Stores a page's strokes (grows the list); no strokes: empty entry and
    // no picture.
    void storePage(int index, const MInkPage &strokes, QSize canvas);
    // Deletes the page's GIF, moves the later pages and GIFs down and shows
    // the previous page (or page 0).
    void removePage(int index);
    bool isForeign(int index) const;
};

// One picture of the whole sketch: its only GIF, or a JPEG beside the notes
// file of all GIFs side by side; empty when there is none.
QString GetImageFile(const QString &notesFile);

// Erasing: whole strokes that pass within radius of the point, or only the
// points within radius (a stroke falls apart where points go).
bool EraseStrokesAt(MInkPage &page, QPointF at, double radius);
bool ErasePointsAt(MInkPage &page, QPointF at, double radius);
// The strokes' bounding box in ink units (grown by half their widths).
QRectF InkBounds(const MInkPage &page);
