// The page surface in its host window: the highlight of the current layer
// after a refill and its reset by the timer, the one-time capture, the start
// that moves the surface into the main window, and the routing of the
// surface's input to the controller.

#include "helpers/PageSurfaceFixture.h"

#include "photodoc/view/LayerView.h"
#include "support/QtTestSupport.h"
#include "support/TestShots.h"

#include <QApplication>
#include <QDir>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCore/qtestsupport_core.h>

using CommonStructs::IEVect_vx10Command;
using imageview::TIERenderOperation;

namespace {

class PageSurface : public PageSurfaceTest
{
protected:
    // A page band, two pictures on it and two texts.
    void buildPage()
    {
        surface().resize(420, 600);
        placeLayer(picture(400, 560, Qt::white), 0, 0);
        QImage photo(160, 120, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(40 + x, 90, 200 - y));
        const int first = placeLayer(photo, 20, 60);
        surface().layer(first).ResizedWidth = 360;
        surface().layer(first).ResizedHeight = 200;
        const int second = placeLayer(picture(160, 120, QColor(200, 120, 30)), 20, 300);
        surface().layer(second).ResizedWidth = 170;
        surface().layer(second).ResizedHeight = 128;
        addText(QStringLiteral("Ansicht Nordseite"), 20, 20);
        addText(QStringLiteral("Bild 2: Eingang"), 20, 440);
        surface().visibleElements.insert(IEVect_vx10Command::vx10_Text);
        surface().SetLayersCurrent(first);
    }
    void addText(const QString &text, int x, int y)
    {
        const int h = surface().AddNewObject();
        surface().SetObjKind(h, imageview::TIEVObjectKind::iekTEXT);
        surface().SetObjRect(h, x, y, x + 360, y + 30);
        surface().SetObjText(h, text);
        surface().SetObjFontName(h, QStringLiteral("DejaVu Sans"));
        surface().SetObjFontHeight(h, 22);
        surface().SetObjPenColor(h, 0x000000);
        surface().SetObjConstructionCommand(h, IEVect_vx10Command::vx10_Text);
        surface().SetObjVisible(h, true);
        surface().SetObjDrawOrder(h, 100);
    }
    static bool saveShot(const QImage &image, const QString &name)
    {
        const QDir dir(QStringLiteral(QD_TEST_SHOTS_DIR));
        return dir.mkpath(QStringLiteral(".")) && image.save(dir.filePath(name + QStringLiteral(".png")));
    }
};

} // namespace

TEST_F(PageSurface, RefillHighlightsTheCurrentLayerUntilTheTimerTicks)
{
    buildPage();
    const QImage before = surface().renderView();
    frontend().RefreshLayerViewer();
    EXPECT_EQ(host->LayerView->ImageCount(), 3);
    EXPECT_EQ(host->LayerView->currentRow(), 1);
    EXPECT_EQ(surface().layer(1).Operation, TIERenderOperation::ielNegation);
    EXPECT_EQ(surface().layer(0).Operation, TIERenderOperation::ielNormal);
    EXPECT_TRUE(host->HighlightREsetTimer->isActive());
    const QImage highlighted = surface().renderView();
    EXPECT_TRUE(saveShot(highlighted, QStringLiteral("lumora_page_highlighted")));
    // Inside the picture's box: the negative of the white page below it.
    EXPECT_EQ(QColor(highlighted.pixel(200, 250)), QColor(Qt::black));
    EXPECT_EQ(QColor(highlighted.pixel(100, 400)), QColor(before.pixel(100, 400)));

    QTest::qWait(700);
    EXPECT_FALSE(host->HighlightREsetTimer->isActive());
    for (int i = 0; i < surface().LayersCount(); ++i)
        EXPECT_EQ(surface().layer(i).Operation, TIERenderOperation::ielNormal) << i;
    const QImage normal = surface().renderView();
    EXPECT_TRUE(saveShot(normal, QStringLiteral("lumora_page_normal")));
    EXPECT_EQ(normal, before);

    // The one-time capture is the same picture as a direct render.
    QImage captured;
    surface().SetBackgroundPictureTarget(&captured);
    surface().SetdoSaveBackgroundPicture(true);
    surface().ForcePaint();
    EXPECT_EQ(captured, normal);
}

TEST_F(PageSurface, ThumbnailSelectionMakesTheLayerCurrentAndHighlightsIt)
{
    buildPage();
    frontend().RefreshLayerViewer();
    host->LayerView->SelectImage(2);
    EXPECT_EQ(surface().LayersCurrent(), 2);
    EXPECT_EQ(surface().layer(2).Operation, TIERenderOperation::ielNegation);
    EXPECT_EQ(surface().layer(1).Operation, TIERenderOperation::ielNormal);
}

TEST_F(PageSurface, StartMovesTheSurfaceIntoTheMainWindowsPanel)
{
    QWidget mainWindow;
    mainWindow.setObjectName(QStringLiteral("AuswertungF"));
    auto *layout = new QVBoxLayout(&mainWindow);
    auto *clientPanel = new QWidget(&mainWindow);
    clientPanel->setObjectName(QStringLiteral("ClientPanel"));
    layout->addWidget(clientPanel);
    mainWindow.resize(640, 720);
    frontend().setMainWindow(&mainWindow, nullptr);
    frontend().FormActivate();
    photodoc::GetActionClass()->startProgram();

    EXPECT_EQ(surface().parentWidget(), clientPanel);
    EXPECT_EQ(surface().Background, imageview::tcolorOf(QColor(192, 192, 192)));
    EXPECT_EQ(surface().MouseWheelParams.Action, imageview::TIEMouseWheelParamsAction::iemwVScroll);
    EXPECT_FALSE(surface().MouseWheelParams.InvertDirection);
    EXPECT_EQ(surface().MouseWheelParams.Value, 20);
    EXPECT_FALSE(surface().ldodrawGadgets);
    EXPECT_FALSE(surface().LayersRotationAntialias);
    EXPECT_FALSE(TImageEnVect::doEncapsulateBMP);
    EXPECT_TRUE(surface().isDragging());
    EXPECT_TRUE(surface().LLayerMouseMoveEnabled);
    EXPECT_TRUE(surface().lLayersVisibleBox);
    EXPECT_EQ(surface().visibleElements,
        (CommonStructs::IEVect_vx10CommandSet {IEVect_vx10Command::vx10_Linie, IEVect_vx10Command::vx10_Text,
            IEVect_vx10Command::vx10_Polygon, IEVect_vx10Command::vx10_BildNummerierung}));
    EXPECT_NE(photodoc::TMainformStitcher::glyphIndex(host->groesserSB), -1);

    photodoc::GetActionClass()->startLayerOperation(-1);
    buildPage();
    photodoc::GetActionClass()->stopLayerOperation(-1);
    QTest::qWait(700);
    ASSERT_TRUE(SaveTestShot(mainWindow, QStringLiteral("lumora_page_surface_in_panel")));
    EXPECT_EQ(surface().size(), clientPanel->size());
    const QImage shown = surface().grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(shown.width() - 5, 5)), QColor(192, 192, 192)); // beside the page
    EXPECT_EQ(QColor(shown.pixel(5, 5)), QColor(Qt::white));
}

TEST_F(PageSurface, HostWindowShot)
{
    frontend().FormActivate();
    photodoc::GetActionClass()->startProgram();
    photodoc::GetActionClass()->startLayerOperation(-1);
    buildPage();
    photodoc::GetActionClass()->stopLayerOperation(-1);
    QTest::qWait(700);
    ASSERT_TRUE(SaveTestShot(*host, QStringLiteral("lumora_page_surface_host")));
    EXPECT_FALSE(host->MausUndoSB->isEnabled());
    EXPECT_TRUE(host->kleinCB->isChecked());
    EXPECT_TRUE(host->ULCB->isChecked());
    EXPECT_TRUE(host->AntialiazeCB->isChecked());
    EXPECT_TRUE(host->AntialiazeCB->isHidden());
    EXPECT_TRUE(host->FilterCB->isHidden());
    EXPECT_EQ(host->FilterCB->itemText(0), QStringLiteral("Normal"));
    EXPECT_EQ(host->HighlightREsetTimer->interval(), 500);
}

TEST_F(PageSurface, InputReachesTheControllerAndItDecidesDragsOver)
{
    buildPage();
    RecordingController controller;
    frontend().setMainWindow(nullptr, &controller);
    photodoc::GetActionClass()->startProgram();
    auto send = [&](QEvent &event) { QCoreApplication::sendEvent(&surface(), &event); };

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 40), QPointF(30, 40), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    send(press);
    QMouseEvent move(
        QEvent::MouseMove, QPointF(31, 41), QPointF(31, 41), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    send(move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(31, 41), QPointF(31, 41), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    send(release);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(30, 40), QPointF(30, 40), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    send(dbl);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    send(key);
    // The second press of a double click is a press too, told after the double click.
    EXPECT_EQ(controller.log,
        (QStringList {"down 30,40", "dblclick", "down 30,40", QStringLiteral("key %1").arg(Qt::Key_Delete)}));

    // Qt hands a drag move only to the widget that the drag entered.
    QMimeData data;
    data.setText(QStringLiteral("x"));
    QDragEnterEvent enter(QPoint(50, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    send(enter);
    for (bool accept : {false, true}) {
        controller.acceptDrag = accept;
        controller.log.clear();
        QDragMoveEvent over(QPoint(50, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        send(over);
        ASSERT_FALSE(controller.log.isEmpty());
        EXPECT_EQ(over.isAccepted(), accept);
        // The surface's own handling ran first: the layers there were entered.
        if (!accept) {
            EXPECT_EQ(controller.log.first(), QStringLiteral("enter -1"))
                << controller.log.join(" / ").toStdString();
        }
        EXPECT_EQ(controller.log.last(), QStringLiteral("accept? 50,100"))
            << controller.log.join(" / ").toStdString();
    }
}

TEST_F(PageSurface, MouseEnteringTakesTheFocusUnlessATextIsEditedInPlace)
{
    buildPage();
    RecordingController controller;
    frontend().setMainWindow(nullptr, &controller);
    QWidget other(host.get());
    other.setFocusPolicy(Qt::StrongFocus);
    host->show();
    QApplication::setActiveWindow(host.get());
    other.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.hasFocus(); }, 1000));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&surface(), &enter);
    EXPECT_TRUE(QTest::qWaitFor([&] { return surface().hasFocus(); }, 1000));

    const int text = surface().GetObjFromIndex(0);
    surface().SetObjTextEditMode(text);
    ASSERT_TRUE(surface().IsEditMode());
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface().textEditor()->hasFocus(); }, 1000));
    QCoreApplication::sendEvent(&surface(), &enter);
    QCoreApplication::processEvents();
    EXPECT_TRUE(surface().textEditor()->hasFocus());
    EXPECT_TRUE(surface().IsEditMode());
    surface().EndTextEdit();
    EXPECT_EQ(controller.log.count(QStringLiteral("deactivate")), 1);
}

TEST_F(PageSurface, AMousePressEndsTheEditBeforeTheControllerMayStartAnother)
{
    buildPage();
    struct Editing : RecordingController
    {
        TImageEnVect *surface = nullptr;
        int next = -1;
        void PaintboxMouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) override
        {
            log << QStringLiteral("down while editing: %1").arg(surface->IsEditMode());
            surface->SetObjTextEditMode(next);
        }
    } controller;
    controller.surface = &surface();
    controller.next = surface().GetObjFromIndex(1);
    frontend().setMainWindow(nullptr, &controller);
    surface().SetObjTextEditMode(surface().GetObjFromIndex(0));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 450), QPointF(30, 450), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&surface(), &press);
    EXPECT_EQ(controller.log, (QStringList {"deactivate", "down while editing: 0"}));
    EXPECT_EQ(surface().GetObjTextEditMode(), controller.next);
}

TEST_F(PageSurface, ARecordAddedToAHistoryGivesTheSurfaceTheFocus)
{
    buildPage();
    QWidget other(host.get());
    other.setFocusPolicy(Qt::StrongFocus);
    host->show();
    QApplication::setActiveWindow(host.get());
    other.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.hasFocus(); }, 1000));
    frontend().saveactLayerPosWidthHeight(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return surface().hasFocus(); }, 1000));
}
