// The vector view: handles, template and last object, repaint rules, the one
// zoom-and-scroll transform, layers and its own drawing of basic objects.

#include "platform/imageview/ImageEnVectBasicClass.h"
#include "support/TestShots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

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

// Adding, removing, reordering and clearing in any mix: the list order, the
// count, the handles and their records stay as a plain list of handles says,
// however many removals lie between.
TEST(VectView, ListOrderFollowsEveryChangeLikeAPlainList)
{
    View v;
    std::vector<int> model; // handles in list order
    std::mt19937 rng(3);
    int nextHandle = 0;
    const auto check = [&](int step) {
        ASSERT_EQ(v.ObjectsCount(), int(model.size())) << "step " << step;
        for (std::size_t i = 0; i < model.size(); ++i) {
            ASSERT_EQ(v.GetObjFromIndex(int(i)), model[i]) << "step " << step << " index " << i;
            ASSERT_NE(v.GetObj(model[i]), nullptr);
            // Each record is still the one its handle was given.
            ASSERT_EQ(v.GetObj(model[i])->ObjStyle.PenWidth, model[i] % 1000) << "step " << step;
        }
    };
    for (int step = 0; step < 3000; ++step) {
        const unsigned op = rng() % 10;
        if (op < 4 || model.empty()) {
            v.SetObjPenWidth(-1, nextHandle % 1000);
            ASSERT_EQ(v.AddNewObject(), nextHandle);
            model.push_back(nextHandle++);
        } else if (op < 7) {
            // From the front, the back or anywhere.
            const std::size_t at = op == 4 ? 0 : op == 5 ? model.size() - 1 : rng() % model.size();
            v.RemoveObject(model[at]);
            ASSERT_EQ(v.GetObj(model[at]), nullptr);
            model.erase(model.begin() + std::ptrdiff_t(at));
        } else if (op < 9) {
            const int h = model[rng() % model.size()];
            const int ref = rng() % 4 == 0 ? -1 : model[rng() % model.size()];
            const bool front = op == 7;
            if (h == ref)
                continue;
            front ? v.SetObjFrontOf(h, ref) : v.SetObjBackTo(h, ref);
            model.erase(std::find(model.begin(), model.end(), h));
            auto pos = front ? model.end() : model.begin();
            if (ref != -1)
                pos = std::find(model.begin(), model.end(), ref) + (front ? 1 : 0);
            model.insert(pos, h);
        } else if (rng() % 20 == 0) {
            v.RemoveAllObjects();
            model.clear();
        } else {
            check(step);
        }
    }
    check(-1);
    // What the passes walk holds the live objects only.
    v.RemoveObject(model.empty() ? -5 : model.front());
    int drawn = 0;
    QImage shot = v.renderView();
    EXPECT_FALSE(shot.isNull());
    for (int i = 0; i < v.ObjectsCount(); ++i)
        drawn += v.GetObj(v.GetObjFromIndex(i)) != nullptr;
    EXPECT_EQ(drawn, v.ObjectsCount());
}

// Removing several objects at once leaves the view as removing them one by
// one does: list order, records, selection and the last object, whichever
// share of the objects goes, in whatever order, with handles of no object
// and the last-object handle among them; it repaints once.
TEST(VectView, RemovingSeveralAtOnceIsRemovingEachInTurn)
{
    View batch, single;
    std::mt19937 rng(11);
    std::vector<int> live;
    const auto same = [&](int step) {
        ASSERT_EQ(batch.ObjectsCount(), single.ObjectsCount()) << "step " << step;
        for (int i = 0; i < single.ObjectsCount(); ++i) {
            const int h = single.GetObjFromIndex(i);
            ASSERT_EQ(batch.GetObjFromIndex(i), h) << "step " << step << " index " << i;
            ASSERT_EQ(batch.GetObj(h)->ObjStyle.PenWidth, single.GetObj(h)->ObjStyle.PenWidth);
        }
        ASSERT_EQ(batch.selectedObjects(), single.selectedObjects()) << "step " << step;
        ASSERT_EQ(batch.GetObj(-2) != nullptr, single.GetObj(-2) != nullptr) << "step " << step;
    };
    for (int step = 0; step < 400; ++step) {
        const int adds = int(rng() % 120);
        for (int k = 0; k < adds; ++k) {
            const int width = int(rng() % 50);
            for (View *v : {&batch, &single})
                v->SetObjPenWidth(-1, width);
            const int h = batch.AddNewObject();
            ASSERT_EQ(single.AddNewObject(), h);
            live.push_back(h);
            if (rng() % 7 == 0) {
                batch.AddSelObject(h);
                single.AddSelObject(h);
            }
        }
        if (!live.empty() && rng() % 3 == 0) {
            const int h = live[rng() % live.size()];
            batch.SetObjBackTo(h, -1);
            single.SetObjBackTo(h, -1);
        }
        // None, some or all of them, ascending, descending or shuffled.
        std::vector<int> gone;
        const unsigned share = rng() % 4;
        for (int h : live)
            if (share == 3 || (share > 0 && rng() % (4 - share) == 0))
                gone.push_back(h);
        const unsigned order = rng() % 3;
        if (order == 1)
            std::reverse(gone.begin(), gone.end());
        else if (order == 2)
            std::shuffle(gone.begin(), gone.end(), rng);
        if (rng() % 4 == 0)
            gone.push_back(-2);
        if (rng() % 4 == 0)
            gone.push_back(100000);
        if (!gone.empty() && rng() % 4 == 0)
            gone.push_back(gone.front());
        const bool anyThere = std::any_of(gone.begin(), gone.end(), [&](int h) { return batch.GetObj(h); });
        const int repaints = batch.repaintCount();
        batch.RemoveObjects(gone);
        EXPECT_EQ(batch.repaintCount() - repaints, anyThere ? 1 : 0) << "step " << step;
        for (int h : gone)
            single.RemoveObject(h);
        std::erase_if(live, [&](int h) { return !single.GetObj(h); });
        same(step);
    }
}

// A record freed by a removal serves a later object: it takes every field of
// the template, none of what it held before.
TEST(VectView, ARecordUsedAgainStartsAsTheTemplate)
{
    View v;
    const int a = v.AddNewObject();
    v.SetObjText(a, QStringLiteral("alt"));
    v.SetObjPolylinePoints(a, {{1, 2}, {30, 40}, {5, 6}});
    v.SetObjBrushColor(a, 0x123456);
    v.AddSelObject(a);
    v.RemoveObject(a);
    EXPECT_TRUE(v.selectedObjects().isEmpty());
    v.SetObjKind(-1, TIEVObjectKind::iekLINE);
    v.SetObjPolylinePoints(-1, {{7, 8}});
    const int b = v.AddNewObject();
    ASSERT_NE(v.GetObj(b), nullptr);
    const VectObject &o = *v.GetObj(b);
    EXPECT_EQ(o.Kind, TIEVObjectKind::iekLINE);
    EXPECT_TRUE(o.ObjStyle.Text.isEmpty());
    EXPECT_EQ(o.ObjStyle.BrushColor, VectObject {}.ObjStyle.BrushColor);
    ASSERT_EQ(o.polyCount(), 1);
    EXPECT_EQ(o.Koords.PolyPoints[0], QPointF(7, 8));
    EXPECT_FALSE(v.isSelected(b));
    EXPECT_EQ(v.GetObj(-2), v.GetObj(b));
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
