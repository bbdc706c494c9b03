// A photo of a 400 x 300 cm rectangle seen in perspective, checked into a
// project with two more, opened with "Bild anzeigen" in the preview on the
// real engine: on "Zeichnen" the engine's own hidden tool-form controls
// calibrate it by grid and two reference lines, the preview's line and
// polygon tools measure the rectangle, and accepting stores the sketch,
// which measures the same when opened again in a fresh folder.

#include "helpers/AcquisitionFixture.h"

#include "app/acquisition/FImageData.h"
#include "app/acquisition/PictureCheckIn.h"
#include "app/acquisition/PreviewPictureF.h"
#include "engine/control/EngineFacade.h"
#include "engine/control/FrontEndClass.h"
#include "engine/model/GraphicalElement.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"
#include "platform/imageview/ThumbnailGrid.h"
#include "support/TestShots.h"

#include "engine/control/helpers/CalibrationWalk.h"

#include <QTabWidget>
#include <QToolButton>

#include <pugixml.hpp>

using namespace AcquisitionTest;
using A = vxCalibrationAction;
using CommonStructs::MRaumElemente;

namespace {

class PreviewCalibrationTest : public AcquisitionProjectTest
{
protected:
    void SetUp() override
    {
        AcquisitionProjectTest::SetUp();
        QLocale::setDefault(QLocale::c());
        installEngineFacade();
        const QString wall = sourcePath(QStringLiteral("wand.jpg"));
        ASSERT_TRUE(PerspectivePhoto::image().save(wall, "JPG", 95));
        MPictureCheckInRun run(*access);
        ASSERT_TRUE(run.CheckInNewFiles({wall, picture(QStringLiteral("hof.jpg"), 800, 600),
                                            picture(QStringLiteral("dach.jpg"), 640, 480)},
            &guids, false));
        ASSERT_EQ(guids.size(), 3);
        window = std::make_unique<TPreviewPictureF>();
        dialogs->onDialog = [this](QDialog &dialog) {
            if (&dialog == window.get())
                script();
            else
                answer(dialog);
        };
    }
    void TearDown() override
    {
        window.reset();
        EngineStop(nullptr);
        setPreviewFacade(nullptr);
        engineHostHooks() = {};
        QLocale::setDefault(QLocale::system());
        AcquisitionProjectTest::TearDown();
    }

    TImageEnVect *surface() const { return window->paintbox(); }
    twProjectManagementClass *project() const { return getProjectManagement(); }
    vxCalibrationAction step() const { return project()->Calibration()->CalibrationAction(); }
    void settle()
    {
        if (LogicalFrontendClass *gui = getLogicalFrontend())
            gui->ControlState(getControlObject()->Aktion(), step());
    }
    // The engine's hidden tool-form control, pressed in code.
    void pressEngine(const char *name)
    {
        MSpeedButton *b = TGUIControlFormOutSourced::instance()->speedButton(QString::fromLatin1(name));
        ASSERT_TRUE(b) << name;
        ASSERT_TRUE(b->isEnabled()) << name << " is disabled";
        b->click();
        settle();
    }
    QToolButton *button(const char *name)
    {
        return window->findChild<QToolButton *>(QString::fromLatin1(name));
    }
    // A left click on the preview's surface at the picture point.
    void clickAt(const QPointF &picture)
    {
        const TImageEnVect *s = surface();
        const QPoint client(int(std::lround((picture.x() - s->ViewX()) * s->Zoom() / 100.0)),
            int(std::lround((picture.y() - 0.5 - s->ViewY()) * s->Zoom() / 100.0)));
        const auto send = [this, client](QEvent::Type type, Qt::MouseButton b, Qt::MouseButtons held) {
            QMouseEvent e(
                type, QPointF(client), surface()->mapToGlobal(QPointF(client)), b, held, Qt::NoModifier);
            QApplication::sendEvent(surface(), &e);
        };
        send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    }
    void answer(QDialog &dialog)
    {
        ASSERT_FALSE(answers.isEmpty()) << "an unexpected question: " << dialog.metaObject()->className();
        auto *one = dynamic_cast<TCalibrationInputForm *>(&dialog);
        ASSERT_TRUE(one) << "not the value question";
        one->MeasureE->selectAll();
        keys::type(one->MeasureE, answers.takeFirst());
        keys::click(one->MeasureE, Qt::Key_Return);
    }
    QList<twGraphicalElement *> elementsOf(MRaumElemente kind) const
    {
        QList<twGraphicalElement *> found;
        if (const MOptionalElementList list = project()->getAllItemsfromType(kind))
            for (auto *e : *list)
                if (auto *g = dynamic_cast<twGraphicalElement *>(e))
                    found << g;
        return found;
    }
    static std::vector<MPunkt> worldPoints(const twGraphicalElement *e)
    {
        std::vector<MPunkt> points;
        for (int i = 0; i < e->PointCount(); ++i) {
            CommonStructs::MXPunkt p;
            e->GetPoint(i, p);
            points.push_back(p.Punkt);
        }
        return points;
    }
    static double length(const twGraphicalElement *line)
    {
        const std::vector<MPunkt> p = worldPoints(line);
        return p.size() < 2 ? 0 : std::hypot(p[1].x - p[0].x, p[1].y - p[0].y);
    }
    static double area(const twGraphicalElement *polygon)
    {
        const std::vector<MPunkt> p = worldPoints(polygon);
        double twice = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const MPunkt &a = p[i], &b = p[(i + 1) % p.size()];
            twice += a.x * b.y - b.x * a.y;
        }
        return std::abs(twice) / 2;
    }
    // Every line's length, shortest first (the two reference lines of the
    // calibration are lines too), the drawn line's and the polygon's area.
    void measure()
    {
        lengths.clear();
        for (twGraphicalElement *line : elementsOf(MRaumElemente::reLinie)) {
            lengths.append(length(line));
            if (line == drawnLine)
                drawnLength = length(line);
        }
        std::sort(lengths.begin(), lengths.end());
        const auto polygons = elementsOf(MRaumElemente::reNeck);
        polygonArea = polygons.isEmpty() ? 0 : area(polygons.first());
    }

    // On the drawing page: grid by four presses, two reference lines, then
    // the preview's own line along the bottom edge and polygon over the
    // rectangle; accepted, then the next picture.
    void script()
    {
        const auto &c = PerspectivePhoto::corners;
        window->resize(1200, 900);
        window->findChild<QTabWidget *>(QStringLiteral("PC"))->setCurrentIndex(2);
        QCoreApplication::processEvents();
        surface()->setZoom(surface()->FitZoom());
        // As the engine's own window does: its controls follow the GUI state.
        if (LogicalFrontendClass *gui = getLogicalFrontend())
            gui->RegisterVisualComponents(
                *TGUIControlForm::instance(), TGUIControlFormOutSourced::instance());
        settle();
        pressEngine("MessebeneByGridSB");
        for (const QPointF &corner : c)
            clickAt(corner);
        settle();
        ASSERT_EQ(step(), A::calActMoveGrid);
        pressEngine("CalibrationBy2ValuesSB");
        ASSERT_EQ(step(), A::calActAddLine1);
        answers = {QStringLiteral("400"), QStringLiteral("300")};
        clickAt(c[0]);
        clickAt(c[1]);
        settle();
        ASSERT_EQ(step(), A::calActAddLine2);
        clickAt(c[0]);
        clickAt(c[3]);
        settle();
        ASSERT_EQ(step(), A::calActNone);
        ASSERT_TRUE(answers.isEmpty());

        // The polygon over the rectangle, closed by Return, then the line
        // along its bottom edge.
        const QList<twGraphicalElement *> before = elementsOf(MRaumElemente::reLinie);
        button("PolygonSB")->click();
        for (const QPointF &corner : c)
            clickAt(corner);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(surface(), &enter);
        if (elementsOf(MRaumElemente::reNeck).isEmpty()) {
            int key = Qt::Key_Return;
            getFrontEnd()->Hotkey(key, Qt::NoModifier);
        }
        ASSERT_EQ(elementsOf(MRaumElemente::reNeck).size(), 1);
        button("LinieSB")->click();
        clickAt(c[3]);
        clickAt(c[2]);
        for (twGraphicalElement *line : elementsOf(MRaumElemente::reLinie))
            if (!before.contains(line))
                drawnLine = line;
        ASSERT_NE(drawnLine, nullptr);
        measure();
        SaveTestShot(*window, QStringLiteral("preview_calibrated"));
        button("ProjektanlegenSB")->click();
        button("PageNextSB")->click();
    }

    QList<QUuid> guids;
    const EnvGuard program_ {"QD_PROGRAM_DIR", folder.filePath(QStringLiteral("bin"))};
    const EnvGuard commonData_ {"QD_COMMON_APPDATA_DIR", folder.filePath(QStringLiteral("alle"))};
    const EnvGuard documents_ {"QD_DOCUMENTS_DIR", folder.filePath(QStringLiteral("docs"))};
    DialogPromptGuard dialogs;
    QStringList answers;
    std::unique_ptr<TPreviewPictureF> window;
    twGraphicalElement *drawnLine = nullptr;
    QList<double> lengths;
    double drawnLength = 0;
    double polygonArea = 0;
};

} // namespace

TEST_F(PreviewCalibrationTest, CalibratedByGridTheToolsMeasureTheRectangleAndTheSketchKeepsIt)
{
    TFImageData images(nullptr, access.get());
    images.Init(nullptr, true);
    ASSERT_EQ(images.view()->ImageCount(), 3);
    // The wall clicked last: the preview starts there.
    for (int i = 0; i < images.view()->ImageCount(); ++i)
        if (images.view()->ImageGuid(i) == guids.at(0))
            images.view()->setCurrentRow(i);
    images.view()->selectAll();
    QToolButton *show = images.findChild<QToolButton *>(QStringLiteral("PreviewPictureSB"));
    ASSERT_TRUE(show);
    show->click();
    EXPECT_NEAR(drawnLength, 400, 4);
    EXPECT_NEAR(polygonArea, 120000, 1200); // 12 m² in cm²
    const QList<double> first = lengths;
    ASSERT_EQ(first.size(), 3);

    // The sketch is the wall's one attachment.
    const MFileHeader wall = stored(guids.at(0));
    ASSERT_EQ(wall.attachments.size(), 1);
    EXPECT_EQ(wall.attachments.first()[MFileResolution::resFull],
        TProjektBildstrukturFormDataAquisition::SketchFilename(guids.at(0)));
    const QByteArray sketch = content(wall.attachments.first().Guid, MFileResolution::resFull);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_buffer(sketch.constData(), std::size_t(sketch.size())));
    const pugi::xml_node root = document.document_element();
    EXPECT_STREQ(root.name(), "project");
    EXPECT_STREQ(root.attribute("version").value(), "2013");
    const pugi::xpath_node_set stretches = document.select_nodes("//stretchparams");
    ASSERT_EQ(stretches.size(), 1u);
    EXPECT_NEAR(stretches.first().node().attribute("width").as_double(), 400, 4);
    EXPECT_NEAR(stretches.first().node().attribute("height").as_double(), 300, 3);
    EXPECT_EQ(document.select_nodes("//item/line").size(), 3u); // with the two reference lines
    EXPECT_EQ(document.select_nodes("//item/polygon").size(), 1u);

    // Opened again (each run checks out into a fresh folder): the same
    // elements and measures.
    dialogs->onDialog = [this](QDialog &dialog) {
        if (&dialog == window.get())
            measure();
    };
    lengths.clear();
    polygonArea = 0;
    EXPECT_FALSE(access->PreviewPicture(window.get(), {guids.at(0)}, 0, nullptr));
    ASSERT_EQ(lengths.size(), first.size());
    for (qsizetype i = 0; i < first.size(); ++i)
        EXPECT_NEAR(lengths.at(i), first.at(i), 0.01) << i;
    EXPECT_NEAR(polygonArea, 120000, 1200);
}
