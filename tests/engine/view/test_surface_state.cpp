// The drawing surface's attribute setters, repaints, draw-order classes,
// mapping range, visibility rules, hint label, centre marker and selection
// rectangle.

#include "helpers/SurfaceFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MSurfaceTypeTyp;
using ViewKind = imageview::TIEVObjectKind;

TEST(SurfaceState, EverySetterRepaintsOnceOnARealHandleAndNeverOnTheTemplate)
{
    struct Setter
    {
        const char *name;
        std::function<void(TImageEnVect &, int)> set;
        std::function<bool(const KvoVectObject &)> written;
    };
    const std::vector<Setter> setters {
        {"RenderWithAlphaChannel", [](auto &s, int h) { s.SetObjRenderWithAlphaChannel(h, true); },
            [](auto &o) { return o.kvoParams.FloodFillingParams.renderwithAlphaChannel; }},
        {"FFPDirectAccessNr", [](auto &s, int h) { s.SetObjFFPDirectAccessNr(h, 17); },
            [](auto &o) { return o.kvoParams.FFPDirectAccessNr == 17; }},
        {"FFPAlphaBitmapOperation",
            [](auto &s, int h) { s.SetObjFFPAlphaBitmapOperation(h, MAlphaBitmapOperation::ColorReplace); },
            [](auto &o) {
                return o.kvoParams.FFPAlphaBitmapOperation == MAlphaBitmapOperation::ColorReplace;
            }},
        {"IsActive", [](auto &s, int h) { s.SetObjIsActive(h, true); },
            [](auto &o) { return o.kvoParams.IsActive; }},
        {"DrawOrder", [](auto &s, int h) { s.SetObjDrawOrder(h, 1022); },
            [](auto &o) { return o.kvoParams.DrawOrder == 1022; }},
        {"BrushStyle2", [](auto &s, int h) { s.SetObjBrushStyle2(h, imageview::TBrushStyle::bsCross); },
            [](auto &o) { return o.ObjStyle.BrushStyle2 == imageview::TBrushStyle::bsCross; }},
        {"xAbzug",
            [](auto &s, int h) {
                s.SetObjxAbzug(h, {MSurfaceTypeTyp::FlAbzug_eineranderenFarbe, 12});
            },
            [](auto &o) {
                return o.kvoParams.xAbzug.Typ == MSurfaceTypeTyp::FlAbzug_eineranderenFarbe
                    && o.kvoParams.xAbzug.Ref == 12;
            }},
        {"Visible", [](auto &s, int h) { s.SetObjVisible(h, true); },
            [](auto &o) { return o.kvoParams.Visible; }},
        {"Left", [](auto &s, int h) { s.SetObjLeft(h, 15); },
            [](auto &o) { return o.Koords.x1 == 15 && o.Koords.x2 == 25; }},
        {"Top", [](auto &s, int h) { s.SetObjTop(h, 5); },
            [](auto &o) { return o.Koords.y1 == 5 && o.Koords.y2 == 15; }},
        {"Width", [](auto &s, int h) { s.SetObjWidth(h, 30); }, [](auto &o) { return o.Koords.x2 == 33; }},
        {"Height", [](auto &s, int h) { s.SetObjHeight(h, 30); }, [](auto &o) { return o.Koords.y2 == 43; }},
        {"ConstructionCommand",
            [](auto &s, int h) { s.SetObjConstructionCommand(h, IEVect_vx10Command::vx10_Kreis); },
            [](auto &o) { return o.kvoParams.ConstructionCommand == IEVect_vx10Command::vx10_Kreis; }},
        {"BrushColor2", [](auto &s, int h) { s.SetObjBrushColor2(h, 0x123456); },
            [](auto &o) { return o.ObjStyle.BrushColor2 == 0x123456u; }},
        {"GroupNr", [](auto &s, int h) { s.SetObjGroupNr(h, 7); },
            [](auto &o) { return o.kvoParams.GroupNr == 7; }},
        {"GroupNr2", [](auto &s, int h) { s.SetObjGroupNr2(h, 8); },
            [](auto &o) { return o.kvoParams.GroupNr2 == 8; }},
    };
    for (const Setter &setter : setters) {
        SCOPED_TRACE(setter.name);
        SurfaceFixture f;
        const int h = f.surface.AddNewObject();
        f.surface.SetObjRect(h, 4, 14, 14, 24);

        int before = f.surface.repaintCount();
        setter.set(f.surface, h);
        EXPECT_EQ(f.surface.repaintCount(), before + 1);
        EXPECT_TRUE(setter.written(*f.surface.GetKvoObj(h)));

        f.surface.SetObjRect(-1, 4, 14, 14, 24);
        before = f.surface.repaintCount();
        setter.set(f.surface, -1);
        EXPECT_EQ(f.surface.repaintCount(), before);
        EXPECT_TRUE(setter.written(*f.surface.GetKvoObj(-1)));

        const int other = f.surface.AddNewObject();
        f.surface.SetObjRect(other, 4, 14, 14, 24);
        f.surface.set_updateenabled(false);
        before = f.surface.repaintCount();
        setter.set(f.surface, other);
        EXPECT_EQ(f.surface.repaintCount(), before);
        f.surface.set_updateenabled(true);
    }
}

TEST(SurfaceState, DrawOrderOutsideItsRangeRaisesBeforeAnyChange)
{
    SurfaceFixture f;
    const int h = f.surface.AddNewObject();
    f.surface.SetObjDrawOrder(h, 99);
    EXPECT_TRUE(f.surface.UsedDrawOrders[99]);
    const int before = f.surface.repaintCount();
    EXPECT_THROW(f.surface.SetObjDrawOrder(h, 1025), std::range_error);
    EXPECT_THROW(f.surface.SetObjDrawOrder(h, -1), std::range_error);
    EXPECT_EQ(f.surface.GetKvoObj(h)->kvoParams.DrawOrder, 99);
    EXPECT_EQ(f.surface.repaintCount(), before);
    f.surface.SetObjDrawOrder(h, 1024);
    EXPECT_TRUE(f.surface.UsedDrawOrders[1024]);
}

TEST(SurfaceState, MappingNumbersOutsideTheirRangeAreIgnoredAndTheUsedRangeOnlyGrows)
{
    TImageEnVect s;
    EXPECT_EQ(s.minusedKart, 1021);
    EXPECT_EQ(s.maxusedKart, -2);
    const int h = s.AddNewObject();
    s.SetObjGroupNr(h, 40);
    EXPECT_EQ(s.minusedKart, 40);
    EXPECT_EQ(s.maxusedKart, 40);
    const int before = s.repaintCount();
    s.SetObjGroupNr(h, 1020);
    s.SetObjGroupNr(h, -2);
    EXPECT_EQ(s.GetKvoObj(h)->kvoParams.GroupNr, 40);
    EXPECT_EQ(s.repaintCount(), before);
    s.SetObjGroupNr2(h, 300);
    s.SetObjGroupNr(h, -1);
    EXPECT_EQ(s.GetKvoObj(h)->kvoParams.GroupNr, -1);
    EXPECT_EQ(s.minusedKart, -1);
    EXPECT_EQ(s.maxusedKart, 300);
    s.RemoveObject(h);
    EXPECT_EQ(s.minusedKart, -1);
    EXPECT_EQ(s.maxusedKart, 300);
}

TEST(SurfaceState, DrawabilityVisibilityAndFontScale)
{
    TImageEnVect s;
    EXPECT_FALSE(s.isDrawable(ViewKind::iekLAYERBITMAP, 0));
    EXPECT_FALSE(s.isDrawable(ViewKind::iekLINE, 1020));
    EXPECT_TRUE(s.isDrawable(ViewKind::iekLINE, -10));
    EXPECT_FALSE(s.isDrawable(ViewKind::iekLINE, -11));
    EXPECT_TRUE(s.isDrawable(ViewKind::iekCIRCLE, 1019));

    // A new surface shows nothing but the always-visible commands.
    EXPECT_FALSE(s.isVisibleCommand(IEVect_vx10Command::vx10_Polygon));
    EXPECT_TRUE(s.isVisibleCommand(IEVect_vx10Command::vx10_selectionRectangle));
    EXPECT_TRUE(s.isVisibleCommand(IEVect_vx10Command::vx10_XORPunkt));
    s.visibleElements.insert(IEVect_vx10Command::vx10_Kalibrierung);
    EXPECT_TRUE(s.isVisibleCommand(IEVect_vx10Command::vx10_Kalibrierung_Y));
    EXPECT_FALSE(s.isVisibleCommand(IEVect_vx10Command::vx10_Polygon));
    EXPECT_FALSE(TImageEnVect::completeVisibleConstructionCommandSet().contains(
        IEVect_vx10Command::vx10_Linie_Bildausrichtung));
    EXPECT_EQ(TImageEnVect::completeVisibleConstructionCommandSet().count(), 77u);
    EXPECT_FALSE(TImageEnVect::isAlwaysVisibleConstructionCommand(80));

    QImage wide(4000, 10, QImage::Format_RGB32);
    s.setPicture(wide);
    EXPECT_DOUBLE_EQ(s.getNormalizedFontSize(), 3.0);
    s.LFontSizeNormalized = false;
    EXPECT_DOUBLE_EQ(s.getNormalizedFontSize(), 1.0);
}

TEST(SurfaceState, NewObjectsAreReportedAndInvisibleCommandsAreNotDrawn)
{
    TestSurface s;
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    s.setPicture(picture);
    s.resize(100, 100);
    std::vector<int> added;
    s.ObjectAdded = [&](int h) { added.push_back(h); };
    auto box = [&](IEVect_vx10Command command, double x) {
        const int h = s.AddNewObject();
        s.SetObjKind(h, ViewKind::iekBOX);
        s.SetObjRect(h, x, 10, x + 20, 30);
        s.SetObjBrushStyle(h, imageview::TBrushStyle::bsSolid);
        s.SetObjBrushColor(h, imageview::tcolorOf(Qt::red));
        s.SetObjVisible(h, true);
        s.SetObjConstructionCommand(h, command);
        return h;
    };
    const int a = box(IEVect_vx10Command::vx10_Linie, 10);
    const int b = box(IEVect_vx10Command::vx10_tempKonstruktionslinie, 50);
    EXPECT_EQ(added, (std::vector<int> {a, b}));
    const QImage shot = s.renderView();
    EXPECT_EQ(Pixel(shot, 20, 20), QColor(Qt::white));
    EXPECT_EQ(Pixel(shot, 60, 20), QColor(Qt::red));
}

// A record freed by a removal and used again for a new object carries the
// template's engine parameters, not those of the object it was.
TEST(SurfaceState, ARecordUsedAgainTakesTheTemplatesEngineParameters)
{
    TestSurface s;
    const int a = s.AddNewObject();
    s.SetObjGroupNr(a, 9);
    s.SetObjDrawOrder(a, 1022);
    s.SetObjIsActive(a, true);
    s.SetObjConstructionCommand(a, IEVect_vx10Command::vx10_selectionRectangle);
    s.SetObjBrushColor2(a, 0x0000FF);
    s.RemoveObject(a);
    s.SetObjGroupNr(-1, 4);
    s.SetObjVisible(-1, true);
    const int b = s.AddNewObject();
    ASSERT_NE(s.GetKvoObj(b), nullptr);
    EXPECT_TRUE(KvoParamsEqual(s.GetKvoObj(b)->kvoParams, s.GetKvoObj(-1)->kvoParams));
    EXPECT_EQ(s.GetKvoObj(b)->kvoParams.GroupNr, 4);
    EXPECT_FALSE(s.GetKvoObj(b)->kvoParams.IsActive);
    EXPECT_EQ(s.GetKvoObj(b)->ObjStyle.BrushColor2, s.GetKvoObj(-1)->ObjStyle.BrushColor2);
}

TEST(SurfaceState, BitmapsPaintByDrawOrderAndSecondPassMappingsOverFills)
{
    SurfaceFixture f;
    auto bitmap = [&](QColor colour, int order, int mapping) {
        imageview::TIEBitmap b(40, 40, imageview::TIEPixelFormat::ie24RGB);
        b.picture().fill(colour);
        const int h = f.surface.AddNewObject();
        f.surface.SetObjKind(h, ViewKind::iekBITMAP);
        f.surface.SetObjRect(h, 20, 20, 59, 59);
        f.surface.SetObjBitmapIdx(h, f.surface.addObjectBitmap(b));
        f.surface.SetObjVisible(h, true);
        f.surface.SetObjGroupNr(h, mapping);
        f.surface.SetObjConstructionCommand(h, IEVect_vx10Command::vx10_Polygon);
        f.surface.SetObjDrawOrder(h, order);
        return h;
    };
    bitmap(Qt::red, 105, 3);
    bitmap(Qt::blue, 99, 3);
    EXPECT_EQ(Pixel(f.render("surface_bitmaps_by_order"), 40, 40), QColor(Qt::red));

    // A fill over a first-pass bitmap covers it; moving the mapping to the
    // second pass puts the bitmap on top.
    f.add({Rect(0, 0, 80, 80), 9, MSurfaceTypeTyp::FlNormal, 0, Qt::green});
    EXPECT_EQ(Pixel(f.render(), 40, 40), QColor(Qt::green));
    f.surface.dopreDraw[3] = false;
    EXPECT_EQ(Pixel(f.render("surface_bitmaps_second_pass"), 40, 40), QColor(Qt::red));
}

TEST(SurfaceState, HintLabelFollowsTheOrthogonalMode)
{
    SurfaceFixture f;
    f.surface.SetMouseHint(QStringLiteral("12,5 m"));
    f.surface.ShowMouseHintObject(40, 60);
    const int hint = f.surface.hintHandle();
    ASSERT_NE(hint, -1);
    const KvoVectObject *o = f.surface.GetKvoObj(hint);
    EXPECT_EQ(o->Kind, ViewKind::iekTEXT);
    EXPECT_EQ(o->Koords.x1, 50);
    EXPECT_EQ(o->Koords.y1, 35);
    EXPECT_EQ(o->Koords.y2, 59);
    EXPECT_TRUE(o->ObjStyle.Style.contains(imageview::TIEVStyleFlag::ievWithBox));

    QImage shot = f.render("surface_hint_label");
    EXPECT_EQ(Pixel(shot, 49, 36), QColor(Qt::white));
    EXPECT_EQ(Pixel(shot, 47, 34), QColor(Qt::black)); // the frame
    f.surface.LOrthoMode = true;
    shot = f.render("surface_hint_label_ortho");
    EXPECT_EQ(Pixel(shot, 49, 36), QColor(Qt::yellow));

    // Moving keeps one hint object; no text removes it.
    f.surface.ShowMouseHintObject(80, 90);
    EXPECT_EQ(f.surface.hintHandle(), hint);
    EXPECT_EQ(f.surface.GetKvoObj(hint)->Koords.x1, 90);
    f.surface.SetMouseHint(QString());
    f.surface.ShowMouseHintObject(80, 90);
    EXPECT_EQ(f.surface.hintHandle(), -1);
    EXPECT_EQ(f.surface.ObjectsCount(), 0);
}

TEST(SurfaceState, CentreMarkerAndSelectionRectangle)
{
    SurfaceFixture f;
    f.surface.Zoompoint = QPointF(50, 40);
    f.surface.CenterPunktDurchmesser = 3.4;
    f.surface.Setzoomtopoint(true);
    const int marker = f.surface.centerPointHandle();
    ASSERT_NE(marker, -10);
    const KvoVectObject *m = f.surface.GetKvoObj(marker);
    EXPECT_EQ(m->Kind, ViewKind::iekCIRCLE);
    EXPECT_EQ(m->ObjStyle.PenWidth, 3);
    EXPECT_EQ(m->ObjStyle.PenStyle, imageview::TPenStyle::psInsideFrame);
    EXPECT_EQ(m->Koords.x1, 47);
    EXPECT_EQ(m->Koords.x2, 56);
    f.render("surface_centre_marker");

    f.surface.CenterPunktDurchmesser = 0.4;
    f.surface.Zoompoint = QPointF(20, 20);
    f.surface.ZeichneCenterpunkt();
    EXPECT_DOUBLE_EQ(f.surface.CenterPunktDurchmesser, 0.51);
    EXPECT_EQ(m->ObjStyle.PenWidth, 1);
    EXPECT_EQ(m->Koords.x1, 19);
    EXPECT_EQ(m->Koords.x2, 28);
    f.surface.Setzoomtopoint(false);
    EXPECT_EQ(f.surface.centerPointHandle(), -10);
    EXPECT_EQ(f.surface.ObjectsCount(), 0);

    f.surface.Select2(10, 10, 60, 50);
    f.surface.Select2(20, 20, 80, 70);
    EXPECT_EQ(f.surface.ObjectsCount(), 1);
    const KvoVectObject *r = f.surface.GetKvoObj(f.surface.selectionRectangleHandle());
    EXPECT_EQ(r->kvoParams.DrawOrder, 1023);
    EXPECT_EQ(r->kvoParams.ConstructionCommand, IEVect_vx10Command::vx10_selectionRectangle);
    EXPECT_EQ(r->Koords.PolyPoints.size(), 4u);
    EXPECT_EQ(r->Koords.x2, 80);
    f.surface.DeSelect();
    EXPECT_EQ(f.surface.selectionRectangleHandle(), -1);
    EXPECT_EQ(f.surface.ObjectsCount(), 0);
}

TEST(SurfaceState, SelectedObjectsRectStartsFromThePictureSize)
{
    SurfaceFixture f;
    EXPECT_EQ(f.surface.GetSelectedObjectsRect(), QRectF(QPointF(200, 150), QPointF(0, 0)));
    const int a = f.surface.AddNewObject();
    f.surface.SetObjRect(a, 30, 40, 10, 60);
    f.surface.AddSelObject(a);
    EXPECT_EQ(f.surface.GetSelectedObjectsRect(), QRectF(QPointF(10, 40), QPointF(30, 60)));
}

TEST(SurfaceState, FloodFillingParamsGoToEveryBitmapObjectOfTheMapping)
{
    TImageEnVect s;
    auto add = [&](int mapping, int bitmap) {
        const int h = s.AddNewObject();
        s.SetObjGroupNr(h, mapping);
        s.SetObjBitmapIdx(h, bitmap);
        return h;
    };
    const int a = add(5, 0);
    const int b = add(5, -1);
    const int c = add(1019, 1); // 5 + 1020 is out of range for a mapping number
    const int d = add(6, 2);
    (void)c;
    IEVEctFloodFillingParams p;
    p.TransparentColor = 0xFF00FF;
    p.transparent = true;
    p.AlphaChannelColorG = 9;
    s.SetFloodFillingParams(5, p);
    EXPECT_TRUE(s.GetKvoObj(a)->kvoParams.FloodFillingParams.transparent);
    EXPECT_FALSE(s.GetKvoObj(b)->kvoParams.FloodFillingParams.transparent);
    EXPECT_FALSE(s.GetKvoObj(d)->kvoParams.FloodFillingParams.transparent);
    EXPECT_EQ(s.getFloodFillingParams(5).AlphaChannelColorG, 9);
    EXPECT_FALSE(s.getFloodFillingParams(6).transparent);
}

TEST(SurfaceState, SelectionMarksUseTheSurfaceSelectionSettingsAndFollowTheExportSwitch)
{
    SurfaceFixture f;
    const int h = f.surface.AddNewObject();
    f.surface.SetObjKind(h, ViewKind::iekBOX);
    f.surface.SetObjRect(h, 20, 20, 60, 60);
    f.surface.SetObjPenStyle(h, imageview::TPenStyle::psClear);
    f.surface.SetObjVisible(h, true);
    f.surface.LSelectionColor = imageview::tcolorOf(Qt::green);
    f.surface.LSelectionPenWidth = 3;
    f.surface.AddSelObject(h);
    QImage shot = f.render("surface_selection_marks");
    EXPECT_EQ(Pixel(shot, 20, 40), QColor(Qt::green));
    EXPECT_EQ(Pixel(shot, 21, 40), QColor(Qt::green)); // three pixels wide
    EXPECT_EQ(Pixel(shot, 20, 20), QColor(Qt::green));
    EXPECT_EQ(Pixel(shot, 24, 24), QColor(Qt::white));
    // The old style adds grips filled with the selection brush.
    f.surface.LoldSelectionStyle = true;
    shot = f.render("surface_selection_marks_old_style");
    EXPECT_EQ(Pixel(shot, 22, 22), QColor(Qt::green));

    for (bool withSelection : {false, true}) {
        QImage target(200, 150, QImage::Format_RGB32);
        target.fill(Qt::white);
        f.surface.DrawVectsTo(target, QRect(0, 0, 200, 150), 1.0, true, 1.0, withSelection, false);
        EXPECT_EQ(Pixel(target, 20, 40) == QColor(Qt::green), withSelection);
    }
}
