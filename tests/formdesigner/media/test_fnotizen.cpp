#include "formdesigner/media/FNotizen.h"

#include "formdesigner/media/InkOverlay.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

void Mouse(QWidget *widget, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at),
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

MInkPage Scribble(QColor colour, double shift = 0)
{
    MInkStroke s;
    s.colour = colour;
    s.width = 120;
    for (int i = 0; i < 20; ++i)
        s.points.append(QPointF(500 + shift + i * 300, 800 + (i % 5) * 400));
    return {s};
}

class NotesFormTest : public ::testing::Test
{
protected:
    QTemporaryDir temp;
    QTemporaryDir common;
    EnvGuard tmpdir {"TMPDIR", temp.path()};
    EnvGuard commonData {"QD_COMMON_APPDATA_DIR", common.path()};
    ScriptedPromptGuard scripted;
    TFNotizen form;
    QString notes = QDir(temp.path()).filePath(QStringLiteral("Skizzen.ink"));

    bool run(const MMultimediaFile &record, std::function<void()> body, bool accept = true)
    {
        scripted->dialogResults = {accept ? QDialog::Accepted : QDialog::Rejected};
        scripted->onDialog = [body](QDialog &) { body(); };
        return form.Execute(record);
    }
};

TEST_F(NotesFormTest, ANewSketchHasOnePageAndTheCaptionSaysSo)
{
    EXPECT_TRUE(run({QStringLiteral("Skizze"), QString(), false}, [this] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Skizzen (1/1)"));
        EXPECT_FALSE(form.NextPageSB->isEnabled());
        EXPECT_FALSE(form.PreviousPageSB->isEnabled());
        EXPECT_TRUE(form.ColourSB[0]->isChecked());
        EXPECT_TRUE(form.WidthSB[0]->isChecked());
        EXPECT_EQ(form.overlay()->penWidth, 0);
    }));
    EXPECT_EQ(form.ActiveFilename.Filename, notes);
    EXPECT_EQ(form.ActiveFilename.Caption, QStringLiteral("Skizze"));
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toHex(' '), QByteArray("01 02 01 02 00 00"));
}

TEST_F(NotesFormTest, PagesAreDrawnStoredAndReadBack)
{
    run({}, [this] {
        form.overlay()->resize(400, 300);
        form.overlay()->strokes = Scribble(Qt::red);
        form.NewPageClick();
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Skizzen (2/2)"));
        EXPECT_TRUE(form.overlay()->strokes.isEmpty());
        EXPECT_TRUE(form.PreviousPageSB->isEnabled());
        form.NewPageClick(); // page 2 left empty
        form.overlay()->strokes = Scribble(Qt::blue);
        form.PreviousPageClick();
        form.PreviousPageClick();
        EXPECT_EQ(form.overlay()->strokes, Scribble(Qt::red));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Skizzen (1/3)"));
    });
    MNotesDocument doc;
    doc.load(notes);
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(DecodeInk(doc.ink[0]), Scribble(Qt::red));
    EXPECT_TRUE(doc.ink[1].isEmpty());
    EXPECT_EQ(DecodeInk(doc.ink[2]), Scribble(Qt::blue));
    EXPECT_TRUE(QFileInfo::exists(GetImageFilename(notes, 0)));
    EXPECT_FALSE(QFileInfo::exists(GetImageFilename(notes, 1)));
    EXPECT_TRUE(QFileInfo::exists(GetImageFilename(notes, 2)));
    EXPECT_EQ(QImage(GetImageFilename(notes, 0)).size(), QSize(400, 300));

    // the pictures are listed while they exist: the empty second page ends the list
    EXPECT_EQ(TFNotizen::GetImageFile(form.ActiveFilename), GetImageFilename(notes, 0));
}

TEST_F(NotesFormTest, RemovingTheMiddlePageMovesTheLastDown)
{
    run({}, [this] {
        form.overlay()->resize(300, 200);
        for (const QColor c : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
            if (c != QColor(Qt::red))
                form.NewPageClick();
            form.overlay()->strokes = Scribble(c);
        }
        form.PreviousPageClick(); // page 2, the previous one stored
        form.RemovePageClick();
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Skizzen (1/2)"));
        EXPECT_EQ(form.overlay()->strokes, Scribble(Qt::red));
    });
    MNotesDocument doc;
    doc.load(notes);
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(DecodeInk(doc.ink[1]), Scribble(Qt::blue));
    EXPECT_TRUE(QFileInfo::exists(GetImageFilename(notes, 1)));
    EXPECT_FALSE(QFileInfo::exists(GetImageFilename(notes, 2)));
}

TEST_F(NotesFormTest, PenAndEraserButtons)
{
    run(
        {},
        [this] {
            const int widths[3] = {0, 120, 240};
            for (int i = 0; i < 3; ++i) {
                form.WidthClick(i);
                EXPECT_EQ(form.overlay()->penWidth, widths[i]);
                EXPECT_EQ(form.overlay()->mode, twInkOverlay::Mode::Ink);
            }
            form.EraserClick(1);
            EXPECT_EQ(form.overlay()->mode, twInkOverlay::Mode::ErasePoints);
            EXPECT_EQ(form.overlay()->eraserWidth, 250);
            EXPECT_FALSE(form.ColourSB[0]->isChecked());
            EXPECT_FALSE(form.WidthSB[2]->isChecked());
            form.EraserClick(3);
            EXPECT_EQ(form.overlay()->mode, twInkOverlay::Mode::EraseStrokes);
            form.ColourClick(4); // back to ink with the last width
            EXPECT_EQ(form.overlay()->mode, twInkOverlay::Mode::Ink);
            EXPECT_EQ(form.overlay()->colour, QColor(0x03, 0xBB, 0x85));
            EXPECT_TRUE(form.WidthSB[2]->isChecked());
            EXPECT_FALSE(form.EraserSB[3]->isChecked());
        },
        false);
}

TEST_F(NotesFormTest, StrokesAreDrawnWithTheMouseAndErased)
{
    run(
        {},
        [this] {
            twInkOverlay *ink = form.overlay();
            ink->resize(300, 200);
            Mouse(ink, QEvent::MouseButtonPress, QPoint(20, 20));
            for (int x = 30; x <= 120; x += 10)
                Mouse(ink, QEvent::MouseMove, QPoint(x, 20));
            Mouse(ink, QEvent::MouseButtonRelease, QPoint(120, 20));
            ASSERT_EQ(ink->strokes.size(), 1);
            EXPECT_GE(ink->strokes[0].points.size(), 2);
            EXPECT_EQ(ink->strokes[0].colour, form.pens()[0].colour);

            MInkPage page = ink->strokes;
            const QPointF middle = page[0].points[page[0].points.size() / 2];
            EXPECT_TRUE(ErasePointsAt(page, middle, 1.0));
            EXPECT_EQ(page.size(), 2); // cut in two
            EXPECT_TRUE(EraseStrokesAt(page, page[0].points[0], 1.0));
            EXPECT_EQ(page.size(), 1);
            EXPECT_FALSE(EraseStrokesAt(page, QPointF(-1e6, -1e6), 1.0));
        },
        false);
}

TEST_F(NotesFormTest, ForeignPagesAreReadOnly)
{
    QFile out(notes);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(WriteNotesContainer({QByteArray("\x00\x01foreign", 9)}));
    out.close();
    const QByteArray before = WriteNotesContainer({QByteArray("\x00\x01foreign", 9)});
    run({QString(), notes, true}, [this] {
        EXPECT_TRUE(form.overlay()->readOnly);
        EXPECT_FALSE(form.ColourSB[0]->isEnabled());
        EXPECT_FALSE(form.EraserSB[0]->isEnabled());
    });
    QFile back(notes);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), before); // its bytes stay as they were
}

TEST_F(NotesFormTest, PrintFitsTheInkOnThePageAndAClickFillsTheName)
{
    QImage sheet(850, 1100, QImage::Format_RGB32); // a letter page at 100 dpi
    sheet.fill(Qt::white);
    TFNotizen::setPrintRunner([&sheet](QWidget *, const TFNotizen::PaintPage &paint) {
        QPainter painter(&sheet);
        paint(painter, sheet.rect(), 100);
    });
    run(
        {},
        [this] {
            MInkStroke line;
            line.colour = Qt::black;
            line.width = 100;
            line.points = QPolygonF({QPointF(1000, 1000), QPointF(3000, 1000)});
            form.overlay()->strokes = {line};
            form.PrintClick();
            form.BackgroundClick();
            EXPECT_FALSE(form.NameEdit->text().isEmpty());
            form.NameEdit->setText(QStringLiteral("Eigener Name"));
            form.BackgroundClick();
            EXPECT_EQ(form.NameEdit->text(), QStringLiteral("Eigener Name"));
        },
        false);
    TFNotizen::setPrintRunner(nullptr);
    // box 2200 x 200 ink units: scaled to the full width, the line runs
    // across the page near its top, and nothing lies below
    EXPECT_EQ(QColor(sheet.pixel(425, 38)), QColor(Qt::black));
    EXPECT_EQ(QColor(sheet.pixel(30, 38)), QColor(Qt::black));
    EXPECT_EQ(QColor(sheet.pixel(425, 300)), QColor(Qt::white));
    EXPECT_EQ(QColor(sheet.pixel(5, 38)), QColor(Qt::white)); // the 50-unit margin
}

TEST_F(NotesFormTest, Picture)
{
    run(
        {QStringLiteral("Grundriss"), QString(), false},
        [this] {
            form.show();
            form.overlay()->strokes = Scribble(form.pens()[0].colour) + Scribble(form.pens()[5].colour, 1500);
            EXPECT_TRUE(SaveTestShot(form, QStringLiteral("fnotizen")));
        },
        false);
}

} // namespace
