#include "formdesigner/media/NotesFile.h"

#include "formdesigner/media/PictureWriters.h"

#include "support/QtTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

void WriteFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

MInkPage Stroke(QColor colour, int width, std::initializer_list<QPointF> points)
{
    MInkStroke s;
    s.colour = colour;
    s.width = width;
    for (const QPointF &p : points)
        s.points.append(p);
    return {s};
}

TEST(NotesContainer, OnePageAndAnEmptySecondPageByteForByte)
{
    const QByteArray written = WriteNotesContainer({Bytes({0x41, 0x7F, 0x80, 0xFF}), QByteArray()});
    const QByteArray expected = Bytes({0x01, 0x02, 0x02, // list, 2 pages
        0x02, 0x04, // page 1: 4 bytes
        0x06, 0x01, 0x41, // 'A'
        0x06, 0x01, 0x7F, // below 80
        0x12, 0x01, 0, 0, 0, 0x80, 0x00, // from 80 up
        0x12, 0x01, 0, 0, 0, 0xFF, 0x00, //
        0x02, 0x00, // page 2: empty
        0x00});
    EXPECT_EQ(written.toHex(' '), expected.toHex(' '));
    EXPECT_EQ(ReadNotesContainer(written), QList<QByteArray>({Bytes({0x41, 0x7F, 0x80, 0xFF}), {}}));
}

TEST(NotesContainer, CountsAbove127And32767UseWiderIntegers)
{
    struct Case
    {
        int size;
        QByteArray countBytes;
    };
    const Case cases[] = {
        {127, Bytes({0x02, 0x7F})},
        {128, Bytes({0x03, 0x80, 0x00})},
        {32767, Bytes({0x03, 0xFF, 0x7F})},
        {32768, Bytes({0x04, 0x00, 0x80, 0x00, 0x00})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        const QByteArray page(c.size, 'a');
        const QByteArray written = WriteNotesContainer({page});
        EXPECT_EQ(written.mid(3, c.countBytes.size()).toHex(' '), c.countBytes.toHex(' '));
        EXPECT_EQ(written.size(), 3 + c.countBytes.size() + 3 * c.size + 1);
        EXPECT_EQ(ReadNotesContainer(written), QList<QByteArray>({page}));
    }
}

TEST(NotesContainer, DamagedDataKeepsWhatWasRead)
{
    QByteArray written = WriteNotesContainer({QByteArray("ab"), QByteArray("cd")});
    written.chop(5); // into the second page
    EXPECT_EQ(ReadNotesContainer(written), QList<QByteArray>({QByteArray("ab")}));
    EXPECT_TRUE(ReadNotesContainer(QByteArray("nonsense")).isEmpty());
    EXPECT_TRUE(ReadNotesContainer(QByteArray()).isEmpty());
}

TEST(NotesInk, StrokesSurviveTheirEncodingAndForeignBytesAreNotOurs)
{
    MInkPage page = Stroke(Qt::red, 120, {{0, 0}, {1000, 500}, {2000, 2000}});
    page += Stroke(Qt::blue, 0, {{10, 10}});
    QSize canvas;
    const auto back = DecodeInk(EncodeInk(page, QSize(300, 200)), &canvas);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, page);
    EXPECT_EQ(canvas, QSize(300, 200));
    EXPECT_FALSE(DecodeInk(QByteArray("\x00\x01ISF-bytes", 11)).has_value());
    // cut short: not read as ours
    EXPECT_FALSE(DecodeInk(EncodeInk(page, QSize(3, 3)).chopped(4)).has_value());
}

class NotesDocumentTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString notes = QDir(dir.path()).filePath(QStringLiteral("Skizzen.ink"));
    QString gif(int n) const { return QDir(dir.path()).filePath(QStringLiteral("Skizzen#%1.gif").arg(n)); }
    MInkPage sample(QColor c) const { return Stroke(c, 240, {{100, 100}, {3000, 2000}}); }
};

TEST_F(NotesDocumentTest, ANewSketchHasOneEmptyPage)
{
    MNotesDocument doc;
    doc.load(notes);
    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_TRUE(doc.ink[0].isEmpty());
    EXPECT_EQ(doc.caption(), QStringLiteral("Skizzen (1/1)"));
    EXPECT_FALSE(doc.canGoNext());
    EXPECT_FALSE(doc.canGoPrevious());
    doc.activePage = 1; // a new page not yet stored
    EXPECT_EQ(doc.caption(), QStringLiteral("Skizzen (2/2)"));
}

TEST_F(NotesDocumentTest, PagesAreStoredWithTheirPicturesAndReadBack)
{
    MNotesDocument doc;
    doc.load(notes);
    doc.storePage(0, sample(Qt::red), QSize(200, 150));
    doc.storePage(1, {}, QSize(200, 150)); // left empty: byte count 0
    ASSERT_TRUE(doc.save(QSize(200, 150)));
    EXPECT_EQ(GetImageFilename(notes, 0), gif(1));
    EXPECT_TRUE(QFileInfo::exists(gif(1)));
    EXPECT_FALSE(QFileInfo::exists(gif(2)));
    const QImage picture(gif(1));
    EXPECT_EQ(picture.size(), QSize(200, 150));
    EXPECT_EQ(QColor(picture.pixel(0, 149)), QColor(Qt::white));

    MNotesDocument again;
    again.load(notes);
    ASSERT_EQ(again.pageCount(), 2);
    EXPECT_EQ(DecodeInk(again.ink[0]), sample(Qt::red));
    EXPECT_TRUE(again.ink[1].isEmpty());
    EXPECT_FALSE(again.isForeign(0));
}

TEST_F(NotesDocumentTest, RemovingPageTwoOfThreeMovesTheThirdDown)
{
    MNotesDocument doc;
    doc.load(notes);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i)
        doc.storePage(i, sample(colours[i]), QSize(100, 100));
    doc.activePage = 1;
    doc.removePage(1);
    EXPECT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.activePage, 0);
    EXPECT_TRUE(QFileInfo::exists(gif(2)));
    EXPECT_FALSE(QFileInfo::exists(gif(3)));
    EXPECT_EQ(DecodeInk(doc.ink[1]), sample(Qt::blue));
    // the old third picture (blue strokes) is now the second
    const QImage second(gif(2));
    bool blue = false;
    for (int y = 0; y < second.height() && !blue; ++y)
        for (int x = 0; x < second.width() && !blue; ++x)
            blue = QColor(second.pixel(x, y)).blue() > 200 && QColor(second.pixel(x, y)).red() < 60;
    EXPECT_TRUE(blue);
}

TEST_F(NotesDocumentTest, ImageFileForOneAndForThreePages)
{
    EXPECT_EQ(GetImageFile(notes), QString()); // nothing at all

    MNotesDocument doc;
    doc.load(notes);
    doc.storePage(0, sample(Qt::red), QSize(120, 80));
    ASSERT_TRUE(doc.save(QSize(120, 80)));
    EXPECT_EQ(GetImageFile(notes), gif(1));

    doc.storePage(1, sample(Qt::green), QSize(100, 90));
    doc.storePage(2, sample(Qt::blue), QSize(60, 40));
    ASSERT_TRUE(doc.save(QSize(120, 80)));
    QFile::remove(gif(2)); // written again from its ink
    const QString sheet = GetImageFile(notes);
    EXPECT_EQ(sheet, QDir(dir.path()).filePath(QStringLiteral("Skizzen.jpg")));
    const QImage picture(sheet);
    EXPECT_EQ(picture.size(), QSize(3 * 120, 90));
    // right of the narrow third page stays white
    EXPECT_GT(QColor(picture.pixel(3 * 120 - 2, 85)).lightness(), 240);
}

TEST_F(NotesDocumentTest, ForeignPagesAreShownFromTheirPicture)
{
    WriteFile(notes, WriteNotesContainer({QByteArray("not our strokes")}));
    MNotesDocument doc;
    doc.load(notes);
    EXPECT_TRUE(doc.isForeign(0));
    QImage blank(10, 10, QImage::Format_RGB32);
    blank.fill(Qt::white);
    ASSERT_TRUE(WriteGif(blank, gif(1)));
    EXPECT_EQ(GetImageFile(notes), gif(1));
}

TEST(NotesGif, LargePicturesAreWrittenWithFewerColoursUntilTheyFit)
{
    QTemporaryDir dir;
    QImage noise(1000, 1000, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            noise.setPixel(x, y, seed >> 8);
        }
    const QString path = QDir(dir.path()).filePath(QStringLiteral("n.gif"));
    ASSERT_TRUE(WriteGif(noise, path));
    ASSERT_GT(QFileInfo(path).size(), MaxPageGifBytes);
    ASSERT_TRUE(WriteGif(noise, path, MaxPageGifBytes));
    EXPECT_LE(QFileInfo(path).size(), MaxPageGifBytes);
    EXPECT_EQ(QImage(path).size(), noise.size());
}

class NotePensTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString file = QDir(dir.path()).filePath(QStringLiteral("note_pens.ini"));
};

TEST_F(NotePensTest, DefaultsAndDrawingWidths)
{
    const MNotePens pens = LoadNotePens(file); // missing file
    const int widths[8] = {1, 4, 7, 10, 13, 16, 19, 22};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(pens[size_t(i)].width, widths[i]);
    EXPECT_EQ(pens[0].colour, QColor(255, 0, 0)); // $0000FF
    EXPECT_EQ(pens[2].colour, QColor(255, 255, 0)); // $00FFFF
    EXPECT_EQ(pens[4].colour, QColor(0x03, 0xBB, 0x85)); // $85BB03
    EXPECT_EQ(pens[5].colour, QColor(0, 0, 0x80)); // $800000
    EXPECT_EQ(DrawingWidth(pens[0]), 0);
    EXPECT_EQ(DrawingWidth(pens[1]), 120);
    EXPECT_EQ(DrawingWidth(pens[2]), 240);
}

TEST_F(NotePensTest, LinesOverrideTheDefaults)
{
    WriteFile(file, "255;2\r\nno semicolon\r\n65280;9\r\n");
    const MNotePens pens = LoadNotePens(file);
    EXPECT_EQ(pens[0].colour, QColor(255, 0, 0));
    EXPECT_EQ(pens[0].width, 2);
    EXPECT_EQ(pens[1].colour, QColor(0, 0, 0));
    EXPECT_EQ(pens[1].width, 5);
    EXPECT_EQ(pens[2].colour, QColor(0, 255, 0));
    EXPECT_EQ(pens[2].width, 9);
    EXPECT_EQ(pens[3].width, 10); // default kept

    WriteFile(file, "red;2\r\n");
    EXPECT_THROW(LoadNotePens(file), std::runtime_error);
}

} // namespace
