// The preview window's drawing page as a user works it, on the real engine:
// presses and keys on the window's own surface draw with the colours, fill
// and transparency chosen on the page; what the surface shows and what the
// renewed thumbnail holds is probed by pixel.

#include "helpers/PreviewWindowFixture.h"

#include "app/acquisition/PictureCheckIn.h"
#include "app/acquisition/PreviewPictureF.h"
#include "engine/control/startup/EngineFacade.h"
#include "engine/control/startup/EngineStartup.h"
#include "engine/files/Settings.h"
#include "engine/model/GraphicalElement.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>

#include <array>

using namespace AcquisitionTest;

namespace {

class PreviewDrawingTest : public PreviewWindowTest
{
protected:
    void SetUp() override
    {
        PreviewWindowTest::SetUp();
        const QString photo = sourcePath(QStringLiteral("wall.jpg"));
        QImage plain(1000, 750, QImage::Format_RGB32);
        plain.fill(QColor(210, 210, 210));
        ASSERT_TRUE(plain.save(photo, "JPG", 95));
        MPictureCheckInRun run(*access);
        ASSERT_TRUE(run.CheckInNewFiles({photo}, &guids, false));
        window = std::make_unique<TPreviewPictureF>();
    }

    TImageEnVect *surface() const { return window->paintbox(); }
    // A tool button up again, unless the engine released it already.
    void release(const char *name) const
    {
        if (button(name)->isChecked())
            button(name)->click();
    }
public:
    QPoint clientOf(const QPointF &picture) const { return client(picture); }

protected:
    QPoint client(const QPointF &picture) const
    {
        return QPoint(surface()->XBmp2Scr(picture.x()), surface()->YBmp2Scr(picture.y()));
    }
    void mouse(QEvent::Type type, const QPointF &picture, Qt::MouseButton b = Qt::NoButton,
        Qt::MouseButtons held = Qt::NoButton) const
    {
        const QPoint at = client(picture);
        QMouseEvent e(type, QPointF(at), surface()->mapToGlobal(QPointF(at)), b, held, Qt::NoModifier);
        QApplication::sendEvent(surface(), &e);
    }
    void moveTo(const QPointF &picture) const { mouse(QEvent::MouseMove, picture); }
    void clickAt(const QPointF &picture) const
    {
        moveTo(picture);
        mouse(QEvent::MouseButtonPress, picture, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, picture, Qt::LeftButton);
    }
    QColor shown(const QPointF &picture) const
    {
        return surface()->grab().toImage().pixelColor(client(picture));
    }
    void colourButton(const char *prefix, int index)
    {
        QToolButton *b = window->findChild<QToolButton *>(QString::fromLatin1(prefix) + QString::number(index));
        ASSERT_NE(b, nullptr);
        b->click();
    }
    QList<twGraphicalElement *> elements(CommonStructs::MRaumElemente kind) const
    {
        QList<twGraphicalElement *> found;
        if (twProjectManagementClass *project = getProjectManagement())
            if (const MOptionalElementList list = project->getAllItemsfromType(kind))
                for (auto *e : *list)
                    if (auto *g = dynamic_cast<twGraphicalElement *>(e))
                        found << g;
        return found;
    }

};

} // namespace

// Red within a JPEG's tolerance, and so on.
bool reddish(const QColor &c)
{
    return c.red() > 180 && c.green() < 90 && c.blue() < 90;
}
// A one-pixel line shrunk into a thumbnail tints its pixels.
bool redTinted(const QColor &c)
{
    return c.red() > c.green() + 40 && c.red() > c.blue() + 40;
}
bool magentaish(const QColor &c)
{
    return c.red() > 180 && c.blue() > 180 && c.green() < 90;
}
// Blue laid over the grey picture at part opacity: bluer than grey, yet
// not the opaque blue.
bool translucentBlue(const QColor &c)
{
    return c.blue() > c.red() + 50 && c.blue() > c.green() + 50 && c.red() > 40;
}
std::string rgb(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()).toStdString();
}

TEST_F(PreviewDrawingTest, ChosenColoursFillAndTransparencyShowOnTheSurfaceAndInTheThumbnail)
{
    const QPointF lineFrom(200, 150), lineTo(800, 350), lineMiddle(500, 250);
    const std::array<QPointF, 4> corners {QPointF(300, 450), QPointF(700, 450), QPointF(700, 700),
        QPointF(300, 700)};
    const QPointF inside(500, 575);
    prompts->dialogResults = {QDialog::Accepted};
    prompts->onDialog = [&](QDialog &dialog) {
        ASSERT_EQ(&dialog, window.get());
        window->show();
        window->findChild<QTabWidget *>(QStringLiteral("PC"))->setCurrentIndex(2);
        QCoreApplication::processEvents();
        window->FitTick();

        colourButton("LineColourSB", 1);
        button("LinieSB")->click();
        clickAt(lineFrom);
        clickAt(lineTo);
        SaveTestShot(*window, QStringLiteral("preview_drawing_red_line"));
        EXPECT_TRUE(reddish(shown(lineMiddle))) << rgb(shown(lineMiddle));
        release("LinieSB");

        // Blue fill, half transparent (the slider's default), border on.
        colourButton("FillColourSB", 2);
        button("PolygonSB")->click();
        for (const QPointF &corner : corners)
            clickAt(corner);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(surface(), &enter);
        release("PolygonSB");
        SaveTestShot(*window, QStringLiteral("preview_drawing_blue_polygon"));
        EXPECT_TRUE(translucentBlue(shown(inside))) << rgb(shown(inside));
        EXPECT_TRUE(reddish(shown(QPointF(500, 450)))) << "the border: " << rgb(shown(QPointF(500, 450)));
        const auto polygons = elements(CommonStructs::MRaumElemente::reNeck);
        ASSERT_EQ(polygons.size(), 1);
        EXPECT_EQ(polygons.first()->PointCount(), 4);

        // The render modes: lines only, then colours, then the presentation.
        const QColor picture = shown(QPointF(900, 80));
        button("RenderLineSB")->click();
        SaveTestShot(*window, QStringLiteral("preview_drawing_render_lines"));
        EXPECT_EQ(shown(inside), picture) << "lines only: " << rgb(shown(inside));
        button("RenderColorSB")->click();
        SaveTestShot(*window, QStringLiteral("preview_drawing_render_colours"));
        EXPECT_NE(shown(inside), picture) << "colours: " << rgb(shown(inside));
        button("RenderPresentationSB")->click();
        EXPECT_TRUE(translucentBlue(shown(inside))) << "presentation: " << rgb(shown(inside));

        // The sixth button is magenta, and so is what it draws.
        colourButton("LineColourSB", 5);
        button("LinieSB")->click();
        clickAt(QPointF(100, 600));
        clickAt(QPointF(250, 600));
        release("LinieSB");
        SaveTestShot(*window, QStringLiteral("preview_drawing_magenta_line"));
        EXPECT_TRUE(magentaish(shown(QPointF(175, 600)))) << rgb(shown(QPointF(175, 600)));

        // One press of "übernehmen" leaves the drawing page for the picture.
        button("ProjektanlegenSB")->click();
        auto *pages = window->findChild<QTabWidget *>(QStringLiteral("PC"));
        EXPECT_EQ(pages->count(), 3);
        EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("BildTS"));
        SaveTestShot(*window, QStringLiteral("preview_drawing_accepted"));
    };
    QList<CommonStructs::TUpdatedFile> updated;
    EXPECT_TRUE(access->PreviewPicture(window.get(), guids, 0, &updated));
    ASSERT_EQ(updated.size(), 1);

    // The thumbnail (128 x 96 of 1000 x 750) holds the same colours.
    const QImage thumb = ReadImage(content(guids.at(0), MFileResolution::resThumb));
    ASSERT_EQ(thumb.size(), QSize(128, 96));
    const auto at = [&thumb](const QPointF &picture) {
        return thumb.pixelColor(int(picture.x() * 0.128), int(picture.y() * 0.128));
    };
    EXPECT_TRUE(redTinted(at(lineMiddle))) << rgb(at(lineMiddle));
    EXPECT_TRUE(translucentBlue(at(inside))) << rgb(at(inside));
    EXPECT_EQ(at(QPointF(900, 80)).red(), at(QPointF(900, 80)).blue()) << "away from the drawing: grey";

    // Opened again, the sketch comes back fitted into the surface, drawn as
    // it was saved.
    prompts->dialogResults = {QDialog::Rejected};
    prompts->onDialog = [&](QDialog &) {
        window->show();
        QCoreApplication::processEvents();
        EXPECT_NEAR(surface()->Zoom(), surface()->FitZoom(), 0.01);
        SaveTestShot(*window, QStringLiteral("preview_drawing_reopened"));
        EXPECT_TRUE(translucentBlue(shown(inside))) << rgb(shown(inside));
        EXPECT_TRUE(reddish(shown(lineMiddle))) << rgb(shown(lineMiddle));
    };
    access->PreviewPicture(window.get(), guids, 0, nullptr);
}

// How many pixels on the way from a to b (picture points) are dark, of
// those probed.
int darkAlong(const QImage &shot, const PreviewDrawingTest *test, const QPointF &a, const QPointF &b)
{
    int dark = 0;
    for (int k = 1; k < 20; ++k) {
        const QPoint p = test->clientOf(a + (b - a) * (k / 20.0));
        int least = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                least = std::min(least, qGray(shot.pixel(p.x() + dx, p.y() + dy)));
        if (least < 120)
            ++dark;
    }
    return dark;
}

TEST_F(PreviewDrawingTest, TheConstructionFollowsTheCursorAndAClickSelectsWhatWasDrawn)
{
    const QPointF from(200, 150), cursor(500, 400), to(800, 350);
    prompts->dialogResults = {QDialog::Accepted, QDialog::Accepted};
    prompts->onDialog = [&](QDialog &dialog) {
        if (&dialog != window.get()) {
            // The engine's text question: a text typed and placed.
            auto *text = dialog.findChild<QComboBox *>(QStringLiteral("TextCB"));
            ASSERT_NE(text, nullptr) << dialog.metaObject()->className();
            text->setEditText(QStringLiteral("Fenster"));
            return;
        }
        window->show();
        window->findChild<QTabWidget *>(QStringLiteral("PC"))->setCurrentIndex(2);
        QCoreApplication::processEvents();
        window->FitTick();
        const QSize size = window->size();

        // A line: the rubber band runs from the first click to the cursor,
        // Escape takes it away again with nothing drawn.
        button("LinieSB")->click();
        clickAt(from);
        moveTo(cursor);
        SaveTestShot(*window, QStringLiteral("preview_drawing_rubber_band"));
        EXPECT_GE(darkAlong(surface()->grab().toImage(), this, from, cursor), 12);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(surface(), &escape);
        moveTo(cursor);
        SaveTestShot(*window, QStringLiteral("preview_drawing_rubber_band_cancelled"));
        EXPECT_LE(darkAlong(surface()->grab().toImage(), this, from, cursor), 1);
        EXPECT_TRUE(elements(CommonStructs::MRaumElemente::reLinie).isEmpty());
        if (!button("LinieSB")->isChecked())
            button("LinieSB")->click();
        clickAt(from);
        clickAt(to);
        release("LinieSB");
        ASSERT_EQ(elements(CommonStructs::MRaumElemente::reLinie).size(), 1);

        // A polygon of four clicks, closed on its first corner: four points,
        // and the marks of its corners where they were clicked.
        const std::array<QPointF, 4> corners {QPointF(300, 450), QPointF(700, 450), QPointF(700, 700),
            QPointF(300, 700)};
        // Without the help lines that follow the corners: the upright one
        // through (700, 450) would cross the spot of a stray mark.
        GetSettings()->lglobalProgramSettings.vxConstructionHelpSettings.ShowDynamicvxConstructionHelplines = false;
        button("PolygonSB")->click();
        for (const QPointF &corner : corners)
            clickAt(corner);
        moveTo(QPointF(500, 600));
        SaveTestShot(*window, QStringLiteral("preview_drawing_polygon_under_way"));
        const QImage underWay = surface()->grab().toImage();
        // Where a corner's world point would land if drawn as a picture point.
        EXPECT_GT(qGray(underWay.pixel(clientOf(QPointF(700, 750 - 450)))), 150) << "a stray mark";
        clickAt(corners[0]);
        release("PolygonSB");
        const auto polygons = elements(CommonStructs::MRaumElemente::reNeck);
        ASSERT_EQ(polygons.size(), 1);
        EXPECT_EQ(polygons.first()->PointCount(), 4);

        // A text: the first click asks for it, the second places it.
        button("TextSB")->click();
        clickAt(QPointF(150, 600));
        clickAt(QPointF(150, 600));
        release("TextSB");
        EXPECT_EQ(elements(CommonStructs::MRaumElemente::reText).size(), 1);

        // A click on the line selects it: the change page with the line's
        // own values, delete and deselect enabled; the window keeps its size.
        ASSERT_EQ(previewFacade()->EngineGetAction(), 5);
        clickAt((from + to) / 2);
        EXPECT_EQ(previewFacade()->EngineActiveElementCount(), 1);
        auto *pages = window->findChild<QTabWidget *>(QStringLiteral("PC2"));
        EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("PC2Aendern"));
        EXPECT_TRUE(button("LoeschenSB")->isEnabled());
        EXPECT_TRUE(button("DeselektierenSB")->isEnabled());
        EXPECT_TRUE(button("LineColourSB0")->isChecked());
        EXPECT_EQ(window->size(), size);
        SaveTestShot(*window, QStringLiteral("preview_drawing_line_selected"));

        // "abwählen" clears the selection, a second click selects again and
        // "löschen" removes the line alone.
        button("DeselektierenSB")->click();
        EXPECT_EQ(previewFacade()->EngineActiveElementCount(), 0);
        EXPECT_FALSE(button("LoeschenSB")->isEnabled());
        clickAt((from + to) / 2);
        ASSERT_EQ(previewFacade()->EngineActiveElementCount(), 1);
        button("LoeschenSB")->click();
        EXPECT_TRUE(elements(CommonStructs::MRaumElemente::reLinie).isEmpty());
        EXPECT_EQ(elements(CommonStructs::MRaumElemente::reNeck).size(), 1);
        SaveTestShot(*window, QStringLiteral("preview_drawing_line_deleted"));

        // The polygon selected shows all its options; the window stays as it was.
        clickAt(QPointF(500, 575));
        ASSERT_EQ(previewFacade()->EngineActiveElementCount(), 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->size(), size) << window->minimumSizeHint().height();
        SaveTestShot(*window, QStringLiteral("preview_drawing_polygon_selected"));
    };
    access->PreviewPicture(window.get(), guids, 0, nullptr);
}
