// The vector view: handles, template and last object, repaint rules, the one
// zoom-and-scroll transform, layers and its own drawing of basic objects.

#include "platform/imageview/ImageEnVectBasicClass.h"
#include "support/TestShots.h"

#include <gtest/gtest.h>

using namespace imageview;

namespace {

class View : public TImageEnVectBasicClass
{
public:
    View()
    {
        QImage picture(100, 80, QImage::Format_RGB32);
        picture.fill(Qt::white);
        setPicture(picture);
        resize(200, 160);
    }
    using TImageEnVectBasicClass::GetSelectedObjectsRect;
};

} // namespace

TEST(VectView, HandlesStayStableAndAreNeverReused)
{
    View v;
    const int a = v.AddNewObject();
    const int b = v.AddNewObject();
    const int c = v.AddNewObject();
    EXPECT_EQ((std::vector<int> {a, b, c}), (std::vector<int> {0, 1, 2}));
    v.SetObjPenWidth(b, 7);
    v.RemoveObject(a);
    EXPECT_EQ(v.GetObj(a), nullptr);
    EXPECT_EQ(v.GetObj(b)->ObjStyle.PenWidth, 7);
    const int d = v.AddNewObject();
    EXPECT_EQ(d, 3);
    EXPECT_EQ(v.ObjectsCount(), 3);
    EXPECT_EQ((std::vector<int> {v.GetObjFromIndex(0), v.GetObjFromIndex(1), v.GetObjFromIndex(2)}),
        (std::vector<int> {b, c, d}));
    EXPECT_EQ(v.GetObjFromIndex(3), -1);
}

TEST(VectView, TemplateGoesIntoEveryNewObjectAndMinusTwoIsTheLast)
{
    View v;
    v.SetObjPenColor(-1, 0x00FF00);
    v.SetObjKind(-1, TIEVObjectKind::iekBOX);
    const int a = v.AddNewObject();
    const int b = v.AddNewObject();
    EXPECT_EQ(v.GetObj(a)->ObjStyle.PenColor, 0x00FF00u);
    EXPECT_EQ(v.GetObj(b)->Kind, TIEVObjectKind::iekBOX);
    EXPECT_EQ(v.GetObj(-2), v.GetObj(b));
    v.SetObjPenWidth(-2, 9);
    EXPECT_EQ(v.GetObj(b)->ObjStyle.PenWidth, 9);
    EXPECT_EQ(v.GetObj(-1)->ObjStyle.PenWidth, 1);
    v.RemoveObject(b);
    EXPECT_EQ(v.GetObj(-2), nullptr);
    v.SetObjPenWidth(42, 3); // no such object: ignored
    EXPECT_EQ(v.ObjectsCount(), 1);
}

TEST(VectView, SetterRepaintsOnceOnARealHandleOnly)
{
    View v;
    const int h = v.AddNewObject();
    int before = v.repaintCount();
    v.SetObjPenWidth(h, 3);
    EXPECT_EQ(v.repaintCount(), before + 1);
    before = v.repaintCount();
    v.SetObjPenWidth(-1, 3);
    EXPECT_EQ(v.repaintCount(), before);
    v.set_updateenabled(false);
    v.SetObjPenWidth(h, 4);
    v.SetObjText(h, QStringLiteral("x"));
    EXPECT_EQ(v.repaintCount(), before);
    v.set_updateenabled(true);
    v.Update();
    EXPECT_EQ(v.repaintCount(), before + 1);
}

TEST(VectView, ZoomAndScrollAreOneTransform)
{
    View v;
    v.setZoom(200);
    v.setViewXY(10, 20);
    EXPECT_EQ(v.XBmp2Scr(15), 10);
    EXPECT_EQ(v.YBmp2Scr(30), 20);
    EXPECT_EQ(v.XScr2Bmp(11), 15);
    EXPECT_EQ(v.YScr2Bmp(21), 30);
    EXPECT_EQ(v.bitmapToScreen().map(QPointF(15, 30)), QPointF(10, 20));
    // Picture 100 x 80 seen from (10, 20) at 200 %: 180 x 120 pixels, all inside.
    EXPECT_EQ(v.xCanvasStart(), 0);
    EXPECT_EQ(v.dxCanvas(), 180);
    EXPECT_EQ(v.dyCanvas(), 120);
}

TEST(VectView, DrawsLayersAndBasicObjects)
{
    View v;
    QImage layer(20, 20, QImage::Format_RGB32);
    layer.fill(Qt::green);
    const int l = v.addLayer(layer, 70, 50);
    EXPECT_EQ(v.LayersCount(), 2);
    EXPECT_FALSE(v.layer(l).GUID.isNull());

    const int box = v.AddNewObject();
    v.SetObjKind(box, TIEVObjectKind::iekBOX);
    v.SetObjRect(box, 10, 10, 30, 30);
    v.SetObjBrushStyle(box, TBrushStyle::bsSolid);
    v.SetObjBrushColor(box, tcolorOf(Qt::red));
    // A closed polyline: outline only, its inside is the surface's to fill.
    const int poly = v.AddNewObject();
    v.SetObjKind(poly, TIEVObjectKind::iekPOLYLINE);
    v.SetObjPolylinePoints(poly, {{40, 10}, {60, 10}, {60, 30}, {40, 30}});
    v.SetObjStyle(poly, TIEVStyle {TIEVStyleFlag::ievsVisible, TIEVStyleFlag::ievClosePoly});
    v.SetObjBrushStyle(poly, TBrushStyle::bsSolid);
    v.SetObjBrushColor(poly, tcolorOf(Qt::red));
    v.SetObjPenColor(poly, tcolorOf(Qt::blue));
    // Invisible by style.
    const int hidden = v.AddNewObject();
    v.SetObjKind(hidden, TIEVObjectKind::iekBOX);
    v.SetObjRect(hidden, 10, 50, 30, 70);
    v.SetObjBrushStyle(hidden, TBrushStyle::bsSolid);
    v.SetObjBrushColor(hidden, tcolorOf(Qt::red));
    v.SetObjStyle(hidden, TIEVStyle {});

    v.setZoom(200);
    ASSERT_TRUE(SaveTestShot(v, QStringLiteral("vectview_basic_objects")));
    const QImage shot = v.renderView();
    EXPECT_EQ(QColor(shot.pixel(40, 40)), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(100, 40)), QColor(Qt::white));
    EXPECT_EQ(QColor(shot.pixel(80, 40)), QColor(Qt::blue));
    EXPECT_EQ(QColor(shot.pixel(40, 120)), QColor(Qt::white));
    EXPECT_EQ(QColor(shot.pixel(150, 110)), QColor(Qt::green));
}

TEST(VectView, SelectionFramesInTheSelectionColour)
{
    View v;
    const int a = v.AddNewObject();
    v.SetObjKind(a, TIEVObjectKind::iekBOX);
    v.SetObjRect(a, 10, 10, 30, 30);
    v.SetObjPenStyle(a, TPenStyle::psClear);
    const int b = v.AddNewObject();
    v.SetObjKind(b, TIEVObjectKind::iekBOX);
    v.SetObjRect(b, 50, 40, 70, 60);
    v.SetObjPenStyle(b, TPenStyle::psClear);
    v.AddSelObject(a);
    v.AddSelObject(b);
    EXPECT_EQ(v.GetSelectedObjectsRect(), QRectF(QPointF(10, 10), QPointF(70, 60)));
    const QImage shot = v.renderView();
    EXPECT_EQ(QColor(shot.pixel(10, 20)), QColor(255, 0, 255));
    EXPECT_EQ(QColor(shot.pixel(20, 20)), QColor(Qt::white));
    v.DeSelect();
    EXPECT_EQ(QColor(v.renderView().pixel(10, 20)), QColor(Qt::white));
}
