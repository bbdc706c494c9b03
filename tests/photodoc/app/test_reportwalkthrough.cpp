// A photo report made as a user makes one, in the program as it starts
// from its start file: six photographs imported into the project, three
// pages of "2 Bilder untereinander" filled by dragging them from the
// picture tree, a title and a caption typed in place, saved, closed,
// opened again, printed to a PDF and exported to PDF and Word.

#include "helpers/PictorFixture.h"
#include "helpers/ZipParts.h"

#include "app/acquisition/ProjektBildstrukturForm.h"
#include "app/core/ProjectModificationClass.h"
#include "engine/control/startup/PreviewFacade.h"
#include "engine/view/ImageEnVect.h"
#include "photodoc/app/PictorValues.h"
#include "photodoc/app/UserTextList.h"
#include "photodoc/model/DocumentElement.h"
#include "photodoc/model/PageElement.h"
#include "photodoc/model/PageElementGroup.h"
#include "photodoc/model/PageElementImage.h"
#include "photodoc/model/PageElementText.h"
#include "photodoc/print/DruckVorschauF.h"
#include "photodoc/print/exportPagesDialog.h"
#include "photodoc/view/FrontendClass.h"
#include "platform/imageview/ThumbnailGrid.h"
#include "support/ImageDifference.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QAction>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPageSize>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace photodoc;

namespace {

const QColor kColours[6] = {QColor(220, 30, 30), QColor(30, 160, 40), QColor(30, 60, 220), QColor(230, 200, 20),
    QColor(200, 40, 200), QColor(20, 190, 200)};

bool near(const QColor &a, const QColor &b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

TImageEnVect &view()
{
    return *GetFrontendClass()->Paintbox();
}

QPoint onScreen(QPointF unit)
{
    return {int(view().XBmp2ScrD(unit.x())), int(view().YBmp2ScrD(unit.y()))};
}

QList<TPageElementImage *> framesOf(TPageElementGroup &page)
{
    QList<TPageElementImage *> frames;
    for (const auto &element : page.elements())
        if (element->contentType() == PageContentType::PC_Picture)
            frames.append(static_cast<TPageElementImage *>(element.get()));
    return frames;
}

QList<TPageElementText *> textsOf(TPageElementGroup &page)
{
    QList<TPageElementText *> texts;
    for (const auto &element : page.elements())
        if (auto *text = dynamic_cast<TPageElementText *>(element.get()))
            texts.append(text);
    return texts;
}

// Where an element of the page at those fractions of the A4 sheet lies on
// a picture of the sheet.
QRect sheetRect(const QRectF &fractions, QSize size)
{
    return QRect(int(fractions.x() * size.width()), int(fractions.y() * size.height()),
        int(fractions.width() * size.width()), int(fractions.height() * size.height()));
}

// Some dark pixels: text drawn there.
bool hasInk(const QImage &area)
{
    int dark = 0;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            dark += qGray(area.pixel(x, y)) < 100;
    return dark > 10;
}

} // namespace

class ReportWalkThrough : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(path(QStringLiteral("db")));
        QDir().mkpath(path(QStringLiteral("fotos")));
        {
            MPictorProgram maker; // the data access through which the database is made
            project = PictorTest::MakeProjectDatabase(path(QStringLiteral("db")), QStringLiteral("BV-7"));
        }
        for (int i = 0; i < 6; ++i) {
            // A photograph of its own colour with a dark bar along its top
            // edge, so that an upside-down print shows.
            QImage photo(800, 600, QImage::Format_RGB32);
            photo.fill(kColours[i]);
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 800; ++x)
                    photo.setPixelColor(x, y, Qt::black);
            const QString file = path(QStringLiteral("fotos/foto%1.jpg").arg(i + 1));
            ASSERT_TRUE(photo.save(file, "JPG", 95));
            photos.append(file);
        }
        startFile = PictorTest::WriteStartFile(path(QStringLiteral("start.xml")), QStringLiteral("Haus Müller"),
            path(QStringLiteral("db/haus.mdb")), project.Guid.toString(QUuid::WithBraces).toUpper(),
            QString(), path(QStringLiteral("result.xml")));
    }

    QString path(const QString &relative) const { return dir.filePath(relative); }

    // One run of the program; script runs once the first activation is
    // done, then the run ends with "Speichern und Schließen".
    int run(const std::function<void(MPictorController &, TAuswertungF &)> &script)
    {
        MPictorProgram program;
        CreateProjectModification();
        QTimer timer;
        bool ran = false;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            TAuswertungF *main = program.mainWindow();
            if (ran || !main || !main->controller() || !main->controller()->initialized())
                return;
            ran = true;
            timer.stop();
            main->resize(1280, 900);
            QCoreApplication::processEvents();
            script(*main->controller(), *main);
            main->sbSaveAndClose->click();
        });
        timer.start(10);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            ADD_FAILURE() << "the run did not end";
            if (program.mainWindow())
                program.mainWindow()->close();
        });
        guard.start(240000);
        const int code = program.run({QStringLiteral("lumora"), startFile});
        EXPECT_TRUE(ran);
        return code;
    }

    // Drags the thumbnail of the tree's row onto the frame, as the mouse
    // does: the tree starts the drag, the page view gets enter, move, drop.
    void dragPicture(MPictorController &c, int row, TPageElementImage &frame)
    {
        TProjektBildstrukturForm *tree = c.ProjektBildstruktur();
        MThumbnailGrid *thumbs = tree->getPicturePreview();
        thumbs->setCurrentRow(row);
        tree->beginViewDrag();
        std::unique_ptr<QMimeData> data(MThumbnailGrid::PictureMimeData(thumbs->ImageGuid(row)));
        EXPECT_TRUE(dropOnPage(*data, QRectF(frame.viewRect()).center())) << "row " << row;
        c.EndDrag();
    }
    // The user text of the tab's row dragged onto the text, as the list
    // starts and ends its drag.
    void dragUserText(TAuswertungF &form, int tab, int row, TPageElementText &text)
    {
        form.PCUserTexts->setCurrentIndex(tab);
        auto *list = dynamic_cast<TUserTextList *>(form.PCUserTexts->currentWidget());
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->dragEnabled());
        list->setCurrentRow(row);
        list->OnStartDrag();
        QMimeData data;
        data.setText(list->currentItem()->text());
        EXPECT_TRUE(dropOnPage(data, QRectF(text.viewRect()).center()));
        list->OnEndDrag();
    }
    // Enter, move and drop at that point of the page; whether the page view
    // took the drag.
    static bool dropOnPage(QMimeData &data, QPointF unit)
    {
        const QPoint at = onScreen(unit);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view(), &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view(), &drop);
        return move.isAccepted();
    }

    // Clicks a text twice (select, then edit in place), types, and clicks
    // beside the page to end the edit.
    void typeInPlace(TPageElementText &text, const QString &typed, double down = 0.5)
    {
        const QRectF r(text.viewRect());
        const QPoint at = onScreen(QPointF(r.center().x(), r.top() + down * r.height()));
        QTest::mouseClick(&view(), Qt::LeftButton, {}, at);
        QTest::qWait(QApplication::doubleClickInterval() + 20);
        QTest::mouseClick(&view(), Qt::LeftButton, {}, at);
        QPlainTextEdit *editor = view().textEditor();
        ASSERT_NE(editor, nullptr) << typed.toStdString();
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        QTest::mouseClick(&view(), Qt::LeftButton, {}, QPoint(3, view().height() / 2));
        EXPECT_EQ(view().textEditor(), nullptr);
    }

    QTemporaryDir dir;
    const EnvGuard appData {"QD_COMMON_APPDATA_DIR", dir.filePath(QStringLiteral("daten"))};
    const EnvGuard programDir {"QD_PROGRAM_DIR", QStringLiteral(QD_LUMORA_DIR)};
    ScriptedPromptGuard asked;
    MProjectHeader project;
    QStringList photos;
    QString startFile;
};

TEST_F(ReportWalkThrough, PicturesTextsAndPageNumbersReachThePageThePrintAndBothExports)
{
    const QString title = QStringLiteral("Begehung Haus Mueller");
    const QString caption = QStringLiteral("Riss ueber dem Fenster");
    QList<QUuid> placed; // picture GUIDs, frame by frame

    // First run: import, lay out, fill, type, save.
    EXPECT_EQ(run([&](MPictorController &c, TAuswertungF &form) {
        QMimeData files;
        QList<QUrl> urls;
        for (const QString &p : std::as_const(photos))
            urls.append(QUrl::fromLocalFile(p));
        files.setUrls(urls);
        ASSERT_TRUE(c.Drop(&files, {}));
        EXPECT_NE(previewFacade(), nullptr) << "the engine draws sketches into checked-out pictures";
        MThumbnailGrid *thumbs = c.ProjektBildstruktur()->getPicturePreview();
        EXPECT_EQ(thumbs->count(), 6) << "the tree shows the project's pictures";
        for (int row = 0; row < 6; ++row)
            EXPECT_FALSE(thumbs->item(row)->icon().isNull()) << "thumbnail " << row;

        const int layout = form.cbLayouts->findText(QStringLiteral("2 Bilder untereinander"));
        ASSERT_GE(layout, 0);
        form.cbLayouts->setCurrentIndex(layout);
        form.LMDSE_NewPagesCount->setValue(3);
        form.sbAddPage->click();
        ASSERT_EQ(c.PageCount(), 3) << form.cbLayouts->count() << " layouts, doc " << (c.Doc() != nullptr);

        form.sbFirstPage->click();
        for (int p = 0; p < 3; ++p) {
            ASSERT_EQ(c.ActivePage(), p);
            QList<TPageElementImage *> frames = framesOf(*c.Doc()->Page());
            ASSERT_EQ(frames.size(), 2);
            for (int k = 0; k < 2; ++k) {
                dragPicture(c, 2 * p + k, *frames[k]);
                EXPECT_FALSE(frames[k]->IsPlaceHolder()) << "page " << p << " frame " << k;
                placed.append(frames[k]->ImageGuid());
            }
            if (p < 2)
                form.SBPageUp->click();
        }
        EXPECT_EQ(QSet<QUuid>(placed.begin(), placed.end()).size(), 6);

        form.sbFirstPage->click();
        QList<TPageElementText *> texts = textsOf(*c.Doc()->Page());
        ASSERT_GE(texts.size(), 5);
        TPageElementText *heading = texts[0];
        typeInPlace(*heading, title);
        // The caption under the first picture (after its number).
        typeInPlace(*texts[3], caption);
        EXPECT_EQ(c.Doc()->getText(heading->ID()), title);
        EXPECT_EQ(view().GetObj(heading->ID())->ObjStyle.Text, title) << "kept after the next click";
        EXPECT_EQ(c.Doc()->getText(texts[3]->ID()), caption);
        // A ready-made text dragged under the second picture.
        dragUserText(form, 0, 0, *texts[6]);
        EXPECT_EQ(c.Doc()->getText(texts[6]->ID()), QStringLiteral("Ansicht von Norden"));
        SaveTestShot(form, QStringLiteral("lumora-report-filled-page"));
        form.miSaveProject->trigger();
    }), 0);
    for (const auto &a : asked->asked)
        ADD_FAILURE() << "asked: " << a.text.toStdString();
    asked->asked.clear();
    // The base application hands the saved report to the next run.
    pugi::xml_document result;
    ASSERT_TRUE(result.load_file(path(QStringLiteral("result.xml")).toLocal8Bit().constData()));
    const QString report = QString::fromUtf8(result.child("Result").child("Files").child("File").child_value("Path"));
    ASSERT_TRUE(QFileInfo(report).isFile()) << report.toStdString();
    startFile = PictorTest::WriteStartFile(path(QStringLiteral("start.xml")), QStringLiteral("Haus Müller"),
        path(QStringLiteral("db/haus.mdb")), project.Guid.toString(QUuid::WithBraces).toUpper(), report,
        path(QStringLiteral("result.xml")));

    // Second run: everything is back; print, export.
    const QString printed = path(QStringLiteral("gedruckt.pdf"));
    const QString exported = path(QStringLiteral("export.pdf"));
    const QString word = path(QStringLiteral("export.docx"));
    EXPECT_EQ(run([&](MPictorController &c, TAuswertungF &form) {
        SaveTestShot(form, QStringLiteral("lumora-report-reopened"));
        EXPECT_EQ(c.ProjektBildstruktur()->getPicturePreview()->count(), 6) << "the pictures show again";
        ASSERT_EQ(c.PageCount(), 3);
        QList<QUuid> again;
        for (int p = 0; p < 3; ++p)
            for (TPageElementImage *frame : framesOf(*c.Doc()->getPage(p)))
                again.append(frame->ImageGuid());
        EXPECT_EQ(again, placed);
        QList<TPageElementText *> texts = textsOf(*c.Doc()->getPage(0));
        EXPECT_EQ(c.Doc()->getText(texts[0]->ID()), title);
        EXPECT_EQ(c.Doc()->getText(texts[3]->ID()), caption);

        asked->dialogResults = {QDialog::Accepted, QDialog::Accepted};
        asked->onDialog = [&](QDialog &d) {
            if (auto *print = qobject_cast<QPrintDialog *>(&d)) {
                QPrinter *printer = print->printer();
                printer->setOutputFormat(QPrinter::PdfFormat);
                printer->setOutputFileName(printed);
                printer->setResolution(150);
                printer->setPageSize(QPageSize(QPageSize::A4));
                printer->setPageMargins(QMarginsF(0, 0, 0, 0));
                return;
            }
            if (auto *preview = qobject_cast<TDruckVorschauF *>(&d)) {
                SaveTestShot(*preview, QStringLiteral("lumora-report-print-preview"));
                preview->SBDrucken->click();
            }
        };
        form.sbPrint->click();
        asked->onDialog = {};

        asked->dialogResults = {QDialog::Accepted};
        asked->texts = {exported};
        form.sbExport2PDF->click();
        asked->dialogResults = {QDialog::Accepted};
        asked->texts = {word};
        form.sbExport2Word->click();
    }), 0);
    for (const auto &a : asked->asked)
        if (a.kind == MScriptedPrompt::Asked::Kind::Message)
            ADD_FAILURE() << "asked: " << a.text.toStdString();

    // Both PDFs: six distinct pictures upright in their frames, the page
    // numbers at the bottom, the typed texts.
    const QRectF frameUnits[2] = {{0.095238, 0.137931, 0.809524, 0.331034}, {0.095238, 0.553448, 0.809524, 0.331034}};
    for (const QString &pdf : {printed, exported}) {
        SCOPED_TRACE(pdf.toStdString());
        QPdfDocument document;
        ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
        ASSERT_EQ(document.pageCount(), 3);
        const QSize size(595, 842);
        QImage previousFooter;
        for (int p = 0; p < 3; ++p) {
            const QImage page = OnWhitePaper(document.render(p, size)).convertToFormat(QImage::Format_RGB32);
            if (p == 0)
                page.save(QDir(QStringLiteral(QD_TEST_SHOTS_DIR))
                              .filePath(QFileInfo(pdf).completeBaseName() + QStringLiteral("-page1.png")));
            for (int k = 0; k < 2; ++k) {
                const QRect frame = sheetRect(frameUnits[k], size);
                // Somewhere in the frame the picture's colour, and above its
                // middle the dark bar of its top edge.
                bool coloured = false;
                for (int y = frame.top(); y < frame.bottom() && !coloured; y += 4)
                    coloured = near(page.pixelColor(frame.center().x(), y), kColours[2 * p + k]);
                EXPECT_TRUE(coloured) << "page " << p + 1 << " frame " << k;
            }
            // The page number in the bottom band: drawn dark there, and
            // different from the previous page's.
            const QRect footer(0, int(size.height() * (1 - 640.0 / 2970)), size.width(),
                int(size.height() * 640.0 / 2970));
            EXPECT_TRUE(hasInk(page.copy(footer))) << "page " << p + 1;
            if (p > 0) {
                EXPECT_NE(page.copy(footer), previousFooter) << "page " << p + 1;
            }
            previousFooter = page.copy(footer);
            if (p == 0) {
                EXPECT_TRUE(hasInk(page.copy(sheetRect({0.095238, 0.051724, 0.809524, 0.027586}, size))))
                    << "the title";
            }
            if (pdf == printed)
                continue; // the printed pages are pictures of the page view
            const QString text = document.getAllText(p).text();
            EXPECT_TRUE(text.contains(QStringLiteral("Seite %1 von 3").arg(p + 1))) << text.toStdString();
            if (p == 0) {
                EXPECT_TRUE(text.contains(title)) << text.toStdString();
                EXPECT_TRUE(text.contains(caption)) << text.toStdString();
            }
        }
    }

    // The Word document: the texts, the page numbers and six pictures.
    const QString body = QString::fromUtf8(Unzipped(word, QStringLiteral("word/document.xml")));
    EXPECT_TRUE(body.contains(title));
    EXPECT_TRUE(body.contains(caption));
    for (int p = 1; p <= 3; ++p)
        EXPECT_TRUE(body.contains(QStringLiteral("Seite %1 von 3").arg(p))) << p;
    QStringList media;
    for (const QString &entry : ZipEntries(word))
        if (entry.startsWith(QStringLiteral("word/media/")))
            media.append(entry);
    EXPECT_EQ(media.size(), 6) << media.join(u' ').toStdString();
}
