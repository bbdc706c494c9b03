// The vector view's layers as the page view uses them: the current layer and
// the layer list, sized, blended and negated layer painting, the owner lock
// of the update state, the one-time capture, the extent and the per-layer
// picture snapshots.

#include "platform/imageview/ImageEnVectBasicClass.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace imageview;

namespace {

QImage filled(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class View : public TImageEnVectBasicClass
{
public:
    View() { resize(200, 100); }
};

QRgb at(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace

TEST(VectViewLayers, AddedLayersBecomeCurrentAndAreFoundByGuid)
{
    View v;
    EXPECT_EQ(v.LayersCount(), 1);
    const int a = v.LayersAdd();
    const int b = v.LayersAdd();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(v.LayersCurrent(), 2);
    EXPECT_EQ(v.layer(b).LLayerNr, -1);
    EXPECT_TRUE(v.layer(b).lresizeable);
    EXPECT_TRUE(v.layer(b).temporaryInformation.isEmpty());
    EXPECT_FALSE(v.layer(b).renderWithAlphaChannel);
    EXPECT_NE(v.layer(a).GUID, v.layer(b).GUID);

    EXPECT_TRUE(v.setLayersCurrentbyGUID(v.layer(a).GUID));
    EXPECT_EQ(v.LayersCurrent(), a);
    EXPECT_FALSE(v.setLayersCurrentbyGUID(QUuid::createUuid()));
    EXPECT_EQ(v.LayersCurrent(), a);
    v.SetLayersCurrent(7);
    EXPECT_EQ(v.LayersCurrent(), a);

    v.SetLayersCurrent(b);
    v.LayersRemove(b);
    EXPECT_EQ(v.LayersCount(), 2);
    EXPECT_EQ(v.LayersCurrent(), 1);
    v.LayersClear();
    EXPECT_EQ(v.LayersCount(), 0);
    EXPECT_EQ(v.currentLayer(), nullptr);
    EXPECT_TRUE(v.picture().isNull());
    EXPECT_EQ(v.LayersAdd(), 0);
}

TEST(VectViewLayers, OwnerLockDecidesWhoSwitchesTheUpdateState)
{
    struct Step
    {
        bool enable;
        int owner;
        bool stateAfter;
        int ownerAfter;
    };
    // Each row runs on the state the rows before it left.
    const std::vector<Step> steps {
        {false, 7, false, 7}, // off under 7
        {true, 9, false, 7}, // another owner cannot switch it on
        {false, 9, false, 7}, // nor take the lock over
        {true, 7, true, 0}, // the holder frees it
        {false, 9, false, 9}, {true, 0, true, 0}, // owner 0 always wins
        {false, 0, false, 0}, // off without a holder
        {true, 5, true, 0}, // anyone switches that on
    };
    View v;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        v.set_updateenabled(steps[i].enable, steps[i].owner);
        EXPECT_EQ(v.updateEnabled(), steps[i].stateAfter) << "step " << i;
        EXPECT_EQ(v.updateOwner(), steps[i].ownerAfter) << "step " << i;
    }
    v.set_updateenabled(false, 3);
    v.set_updateenabled(true);
    EXPECT_TRUE(v.updateEnabled());
}

TEST(VectViewLayers, LayersAreDrawnAtTheirResizedSizeAndNegativePositions)
{
    View v;
    v.Background = 0x000000;
    v.setPicture(filled(50, 50, Qt::red));
    v.layer(0).PosX = -20; // only 30 pixels of it are on the view
    v.layer(0).ResizedWidth = 60;
    const int blue = v.addLayer(filled(10, 10, Qt::blue), 100, 20);
    v.layer(blue).ResizedWidth = 40;
    v.layer(blue).ResizedHeight = 20;
    const QImage view = v.renderView();
    EXPECT_EQ(at(view, 0, 10), 0xFF0000u);
    EXPECT_EQ(at(view, 39, 10), 0xFF0000u);
    EXPECT_EQ(at(view, 41, 10), 0x000000u);
    EXPECT_EQ(at(view, 120, 30), 0x0000FFu);
    EXPECT_EQ(at(view, 139, 39), 0x0000FFu);
    EXPECT_EQ(at(view, 141, 30), 0x000000u);
    EXPECT_EQ(at(view, 120, 41), 0x000000u);
    EXPECT_EQ(v.layer(blue).displayRect(), QRect(100, 20, 40, 20));
}

TEST(VectViewLayers, NegationShowsTheInverseOfWhatLiesBelow)
{
    View v;
    v.Background = imageview::tcolorOf(QColor(192, 192, 192));
    v.setPicture(filled(100, 100, QColor(10, 200, 60)));
    const int top = v.addLayer(filled(40, 40, Qt::yellow), 80, 0);
    v.layer(top).Operation = TIERenderOperation::ielNegation;
    const QImage view = v.renderView();
    EXPECT_EQ(QColor(view.pixel(90, 10)), QColor(245, 55, 195)); // over the picture
    EXPECT_EQ(QColor(view.pixel(110, 10)), QColor(63, 63, 63)); // over the background
    EXPECT_EQ(QColor(view.pixel(70, 10)), QColor(10, 200, 60)); // beside the layer
    v.layer(top).Operation = TIERenderOperation::ielNormal;
    EXPECT_EQ(QColor(v.renderView().pixel(90, 10)), QColor(Qt::yellow));
}

TEST(VectViewLayers, TransparencyInvisibilityAndAspectRatio)
{
    View v;
    v.Background = 0x000000;
    v.setPicture(filled(200, 100, Qt::white));
    const int l = v.addLayer(filled(20, 10, Qt::black), 0, 0);
    v.layer(l).Transparency = 0;
    EXPECT_EQ(at(v.renderView(), 5, 5), 0xFFFFFFu);
    v.layer(l).Transparency = 128;
    EXPECT_NEAR(qRed(v.renderView().pixel(5, 5)), 127, 2);
    v.layer(l).Transparency = 255;
    v.layer(l).Visible = false;
    EXPECT_EQ(at(v.renderView(), 5, 5), 0xFFFFFFu);
    v.layer(l).Visible = true;

    // A 2:1 picture in a 40 x 40 box keeps its proportions: 40 x 20.
    v.layer(l).ResizedWidth = 40;
    v.layer(l).ResizedHeight = 40;
    v.layer(l).laspectRatio = true;
    struct Case
    {
        int left, top;
        QRectF rect;
    };
    for (const Case &c : {Case {0, 0, QRectF(0, 0, 40, 20)}, Case {0, 2, QRectF(0, 20, 40, 20)},
             Case {0, 1, QRectF(0, 10, 40, 20)}, Case {2, 0, QRectF(0, 0, 40, 20)}}) {
        v.layer(l).LAspectRationPictureLeftAlign = c.left;
        v.layer(l).LAspectRationPictureTopAlign = c.top;
        EXPECT_EQ(v.layer(l).pictureRect(), c.rect) << c.left << "/" << c.top;
    }
    v.layer(l).ResizedWidth = 80;
    v.layer(l).LAspectRationPictureLeftAlign = 2;
    v.layer(l).LAspectRationPictureTopAlign = 0;
    EXPECT_EQ(v.layer(l).pictureRect(), QRectF(0, 0, 80, 40));
    v.layer(l).ResizedHeight = 20;
    EXPECT_EQ(v.layer(l).pictureRect(), QRectF(40, 0, 40, 20));
    v.layer(l).LAspectRationPictureLeftAlign = 1;
    EXPECT_EQ(v.layer(l).pictureRect(), QRectF(20, 0, 40, 20));
    v.layer(l).LAspectRationPictureLeftAlign = 2;
    const QImage view = v.renderView();
    EXPECT_EQ(at(view, 30, 10), 0xFFFFFFu);
    EXPECT_EQ(at(view, 50, 10), 0x000000u);
}

TEST(VectViewLayers, CaptureHappensOnceAndEqualsTheRenderedView)
{
    View v;
    v.setPicture(filled(150, 80, Qt::green));
    v.addLayer(filled(30, 30, Qt::blue), 20, 20);
    QImage target;
    v.SetBackgroundPictureTarget(&target);
    v.ForcePaint();
    EXPECT_TRUE(target.isNull()) << "the switch is off";
    v.SetBackgroundPictureTarget(&target);
    v.SetdoSaveBackgroundPicture(true);
    v.ForcePaint();
    EXPECT_EQ(target, v.renderView());
    EXPECT_FALSE(v.doSaveBackgroundPicture());
    v.layer(1).PosX = 100;
    v.SetdoSaveBackgroundPicture(true);
    v.ForcePaint();
    EXPECT_NE(target, v.renderView()) << "the target was cleared after the first capture";
}

TEST(VectViewLayers, ExtentWidensTheVisibleCanvasBeyondThePicture)
{
    View v;
    v.setPicture(filled(50, 50, Qt::white));
    EXPECT_EQ(v.dxCanvas(), 50);
    v.setMaxLayerWidth(150);
    v.setMaxLayerHeight(500);
    EXPECT_EQ(v.dxCanvas(), 150);
    EXPECT_EQ(v.dyCanvas(), 100);
    v.ZoomAt(100, 50, 200, false);
    EXPECT_EQ(v.XScr2Bmp(100), 100);
    EXPECT_EQ(v.YScr2Bmp(50), 50);
    v.ZoomAt(0, 0, 100, true);
    EXPECT_EQ(v.XScr2Bmp(100), 50);
}

TEST(VectViewLayers, SnapshotsAreKeptPerLayerAndUndoRestoresTheCurrentOne)
{
    View v;
    v.setPicture(filled(10, 10, Qt::red));
    const int other = v.addLayer(filled(10, 10, Qt::blue), 0, 0);
    TImageEnProc &proc = v.Proc();
    v.SetLayersCurrent(0);
    proc.SaveUndo();
    EXPECT_EQ(proc.UndoCount(), 0) << "saving is off";
    proc.saveundoenabled = true;
    proc.SaveUndo();
    v.layer(0).image = filled(10, 10, Qt::white);
    v.SetLayersCurrent(other);
    EXPECT_EQ(proc.UndoCount(), 0);
    proc.Undo();
    EXPECT_EQ(QColor(v.layer(other).image.pixel(0, 0)), QColor(Qt::blue));
    v.SetLayersCurrent(0);
    proc.Undo();
    EXPECT_EQ(QColor(v.layer(0).image.pixel(0, 0)), QColor(Qt::red));
    EXPECT_EQ(proc.UndoCount(), 0);
    proc.SaveUndo();
    proc.ClearAllUndo();
    EXPECT_EQ(proc.UndoCount(), 0);
}

TEST(VectViewLayers, WheelScrollsByItsStepWithinTheExtent)
{
    View v;
    v.setPicture(filled(200, 1000, Qt::white));
    v.MouseWheelParams.Action = TIEMouseWheelParamsAction::iemwVScroll;
    v.MouseWheelParams.Value = 20;
    auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&v, &event);
    };
    wheel(-120);
    EXPECT_DOUBLE_EQ(v.ViewY(), 20);
    v.MouseWheelParams.InvertDirection = true;
    wheel(-120);
    EXPECT_DOUBLE_EQ(v.ViewY(), 0);
    wheel(120 * 100);
    EXPECT_DOUBLE_EQ(v.ViewY(), 900);
}

TEST(VectViewLayers, ScrollBarsFollowTheViewAndMoveIt)
{
    View v;
    v.setPicture(filled(200, 100, Qt::white));
    EXPECT_EQ(v.verticalScrollBar(), nullptr);
    v.setScrollBarsVisible(false, true);
    QScrollBar *bar = v.verticalScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(v.horizontalScrollBar(), nullptr);
    EXPECT_TRUE(bar->isHidden()) << "nothing to scroll to";
    v.setMaxLayerHeight(1000);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->maximum(), 900);
    EXPECT_EQ(bar->pageStep(), 100);
    bar->setValue(300);
    EXPECT_DOUBLE_EQ(v.ViewY(), 300);
    v.setViewXY(0, 50);
    EXPECT_EQ(bar->value(), 50);
    v.setZoom(50); // the view shows 200 picture pixels in height now
    EXPECT_EQ(bar->maximum(), 800);
    v.setScrollBarsVisible(true, false);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_TRUE(v.horizontalScrollBar()->isHidden()) << "the picture is narrower than the view";
    v.setMaxLayerWidth(900);
    EXPECT_FALSE(v.horizontalScrollBar()->isHidden());
    EXPECT_EQ(v.horizontalScrollBar()->maximum(), 500);
}

TEST(VectViewLayers, SizeHooksAreToldAroundAResize)
{
    View v;
    QStringList log;
    v.preUserWMSizeEvent = [&] { log << QStringLiteral("pre %1").arg(v.width()); };
    v.pastUserWMSizeEvent = [&] { log << QStringLiteral("past %1").arg(v.width()); };
    QResizeEvent event(QSize(300, 100), QSize(200, 100));
    v.resize(300, 100);
    QCoreApplication::sendEvent(&v, &event);
    EXPECT_EQ(log, (QStringList {"pre 300", "past 300"}));
}

TEST(VectViewLayers, TextsAreEditedInPlace)
{
    View v;
    v.setPicture(filled(200, 100, Qt::white));
    const int box = v.AddNewObject();
    const int text = v.AddNewObject();
    v.SetObjKind(text, TIEVObjectKind::iekTEXT);
    v.SetObjRect(text, 10, 10, 150, 40);
    v.SetObjText(text, QStringLiteral("Erdgeschoss"));
    QStringList log;
    v.fOnActivateTextEdit = [&](int h) { log << QStringLiteral("start %1").arg(h); };
    v.OnDeactivateTextEdit = [&](int h) { log << QStringLiteral("end %1").arg(h); };

    v.SetObjTextEditMode(box);
    EXPECT_FALSE(v.IsEditMode()) << "only texts are edited";
    v.SetObjTextEditMode(text);
    ASSERT_TRUE(v.IsEditMode());
    EXPECT_EQ(v.GetObjTextEditMode(), text);
    EXPECT_EQ(v.textEditor()->toPlainText(), QStringLiteral("Erdgeschoss"));
    v.textEditor()->setPlainText(QStringLiteral("Obergeschoss"));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(180, 80), QPointF(180, 80), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&v, &press);
    EXPECT_FALSE(v.IsEditMode());
    EXPECT_EQ(v.GetObj(text)->ObjStyle.Text, QStringLiteral("Obergeschoss"));

    v.SetObjTextEditMode(text);
    v.textEditor()->setPlainText(QStringLiteral("verworfen"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(v.textEditor(), &escape);
    EXPECT_FALSE(v.IsEditMode());
    EXPECT_EQ(v.GetObj(text)->ObjStyle.Text, QStringLiteral("Obergeschoss"));
    EXPECT_EQ(log, (QStringList {"start 1", "end 1", "start 1", "end 1"}));
}
