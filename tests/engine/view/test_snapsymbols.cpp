#include "engine/view/DrawObject.h"

#include "engine/model/CollectedPointList.h"
#include "helpers/DrawFixture.h"

#include <gtest/gtest.h>

using namespace CommonStructs;

namespace {

using F = MFangTyp;

struct Scene
{
    const char *name;
    MFangTyp kind;
    // Sets up the items and switches; answers the cursor in picture pixels.
    std::function<QPointF(DrawFixture &)> setUp;
};

int addLine(DrawFixture &f, double x1, double y1, double x2, double y2, MFangTypen fang,
    MPrioritaet prio = MPrioritaet::prioStandard)
{
    MLinie l = f.line(DrawFixture::W(x1, y1, 160), DrawFixture::W(x2, y2, 160));
    l.Steuerung.Fang = fang;
    l.Steuerung.Prioritaet = prio;
    return f.facade.Add(&f.element, l);
}

const Scene scenes[] = {
    {"end", F::catEnd,
        [](DrawFixture &f) {
            addLine(f, 40, 80, 200, 80, {F::catEnd});
            return QPointF(42, 82);
        }},
    {"middle", F::catMiddle,
        [](DrawFixture &f) {
            addLine(f, 40, 80, 200, 80, {F::catEnd, F::catMiddle});
            return QPointF(119, 82);
        }},
    {"grid", F::catGrid,
        [](DrawFixture &f) {
            addLine(f, 40, 80, 200, 80, {F::catEnd}, MPrioritaet::prioRaster);
            return QPointF(42, 82);
        }},
    {"perpendicular", F::catPerpendicular,
        [](DrawFixture &f) {
            addLine(f, 40, 80, 200, 80, {F::catEnd});
            f.catcher().LotFang = true;
            f.catcher().LastClickPoint = DrawFixture::W(120, 20, 160);
            return QPointF(121, 84);
        }},
    {"contour", F::catContour,
        [](DrawFixture &f) {
            addLine(f, 40, 80, 200, 80, {F::catContour});
            return QPointF(90, 84);
        }},
    {"virtual_extension", F::catVirtualExtension,
        [](DrawFixture &f) {
            f.catcher().doCatchvirtualStraights = [] { return true; };
            addLine(f, 40, 80, 100, 80, {F::catVirtualExtension});
            return QPointF(160, 84);
        }},
};

std::vector<QPointF> symbolPoints(const KvoVectObject &o)
{
    std::vector<QPointF> pts;
    for (int i = 0; i < o.polyCount(); ++i)
        pts.push_back(o.polyPointInBitmap(i));
    return pts;
}

} // namespace

TEST(SnapSymbols, EachKindHasItsFigureOfTwentyScreenPixels)
{
    for (const double zoom : {100.0, 200.0}) {
        for (const Scene &s : scenes) {
            DrawFixture f(240, 160);
            f.draw().LDoUpdateContstructPreview = false;
            f.surface.setZoom(zoom);
            const QPointF c = s.setUp(f);
            // The snap point in the middle of the control.
            if (zoom == 200)
                f.surface.setViewXY(c.x() - 60, c.y() - 40);
            f.facade.CursorMoved(MPunktXY(c.x(), c.y()), true, nullptr, vxAktion::actConstruct1, false);
            ASSERT_EQ(f.catcher().CatchTyp, s.kind) << s.name;
            const int id = f.catcher().getCatchID(f.draw().LNr);
            const MDrawItem *entry = f.facade.fangObjekt().LScrXORListe.get(id);
            ASSERT_NE(entry, nullptr) << s.name;
            ASSERT_EQ(entry->Kind, MElementTyp::elemCatchInformation);
            const KvoVectObject *o = f.surface.GetKvoObj(entry->Handle);
            ASSERT_NE(o, nullptr) << s.name;
            EXPECT_EQ(o->ObjStyle.PenColor, 0xFF00FFu) << s.name;
            EXPECT_EQ(o->kvoParams.DrawOrder, 1024) << s.name;
            EXPECT_EQ(o->kvoParams.GroupNr, -1);
            EXPECT_EQ(o->kvoParams.ConstructionCommand, IEVect_vx10Command::vx10_XORCatchInformation);
            const std::vector<QPointF> pts = symbolPoints(*o);
            const MPunkt P = entry->as<MCatchInformation>()->p1;
            if (s.kind == F::catVirtualExtension) {
                ASSERT_EQ(pts.size(), 2u);
                EXPECT_EQ(o->ObjStyle.PenWidth, 2);
                EXPECT_NEAR(pts[0].x(), 100 + 3 * (40 - 100), 1e-6) << "the extension line";
                EXPECT_NEAR(pts[1].x(), 40 + 3 * (100 - 40), 1e-6);
            } else {
                ASSERT_EQ(pts.size(), 8u) << s.name;
                EXPECT_EQ(o->ObjStyle.PenWidth, 0);
                double x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9;
                for (const QPointF &p : pts) {
                    x1 = std::min(x1, p.x());
                    x2 = std::max(x2, p.x());
                    y1 = std::min(y1, p.y());
                    y2 = std::max(y2, p.y());
                }
                EXPECT_NEAR(f.surface.XBmp2ScrD(x2) - f.surface.XBmp2ScrD(x1), 20, 1e-6)
                    << s.name << " " << zoom;
                EXPECT_NEAR(f.surface.YBmp2ScrD(y2) - f.surface.YBmp2ScrD(y1), 20, 1e-6)
                    << s.name << " " << zoom;
                EXPECT_NEAR((x1 + x2) / 2, P.x, 1e-6) << "around the snap point";
            }
            const double sx = 10 * 100 / zoom;
            if (s.kind == F::catMiddle) {
                EXPECT_EQ(pts[0], QPointF(P.x, P.y - sx)) << "apex up";
            }
            if (s.kind == F::catGrid || s.kind == F::catContour) {
                EXPECT_EQ(pts[1], QPointF(P.x + sx, P.y + sx)) << "hourglass: TL, BR, BL, TR";
            }
            if (s.kind == F::catEnd) {
                EXPECT_EQ(pts[5], QPointF(P.x + sx, P.y + sx)) << "square with both diagonals";
            }
            if (zoom == 200)
                SaveTestShot(f.surface, QStringLiteral("snap_symbol_%1").arg(QLatin1String(s.name)));
        }
    }
}

TEST(SnapSymbols, BitmapEntriesGetTheSquare)
{
    DrawFixture f(240, 160);
    f.draw().LDoUpdateContstructPreview = false;
    MBitmap b;
    b.P = MPunktXYZ(60, 60, 0);
    f.facade.AddXOR(b);
    f.facade.CursorMoved(MPunktXY(200, 150), true, nullptr, vxAktion::actConstruct1, false);
    const MDrawItem *entry = f.facade.fangObjekt().LScrXORListe.get(0);
    const KvoVectObject *o = f.surface.GetKvoObj(entry->Handle);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->polyCount(), 8);
    EXPECT_EQ(o->kvoParams.ConstructionCommand, IEVect_vx10Command::vx10_XORBitmap);
}

TEST(SnapSymbols, MixedScene)
{
    DrawFixture f(400, 300);
    auto W = [](double x, double y) { return DrawFixture::W(x, y, 300); };
    MFlaeche area;
    area.Ecken = {W(40, 40), W(200, 40), W(200, 160), W(40, 160)};
    area.AnzahlEcken = 4;
    area.FlParams.Fuellfarbe = 0xC0E0C0;
    area.FlParams.Stil = Qt::SolidPattern;
    area.FlParams.Abzug.Typ = MSurfaceTypeTyp::FlNormal;
    f.facade.Add(&f.element, area);
    for (const auto &[a, b] : std::vector<std::pair<MPunkt, MPunkt>> {{W(40, 40), W(200, 40)},
             {W(200, 40), W(200, 160)}, {W(200, 160), W(40, 160)}, {W(40, 160), W(40, 40)}}) {
        MLinie l = f.line(a, b);
        l.Params.Breite = 2;
        f.facade.Add(&f.element, l);
    }
    MBogen arc;
    InitBogen(arc);
    arc.Konstant = false;
    arc.p1 = W(250, 60);
    arc.p2 = W(350, 160);
    arc.p3 = W(350, 110);
    arc.P4 = W(300, 60);
    arc.Params.Farbe = 0xFF0000;
    arc.FlParams.Stil = Qt::NoBrush;
    f.facade.Add(&f.element, arc);
    MZeichenpunkt p;
    p.P = W(300, 220);
    p.Params.Farbe = 0x0000FF;
    p.FlParams.Stil = Qt::SolidPattern;
    p.Params.Abzug.Typ = MSurfaceTypeTyp::FlNormal;
    f.facade.Add(&f.element, p);
    MBemassung d;
    d.p1 = W(40, 200);
    d.p2 = W(40, 240);
    d.p3 = W(200, 240);
    d.P4 = W(200, 200);
    f.facade.Add(&f.element, d);
    MText t;
    t.P = W(60, 70);
    t.Width = 120;
    t.Height = 20;
    t.Schrift.name = QStringLiteral("DejaVu Sans");
    t.Schrift.Groesse = 14;
    t.Text = {QStringLiteral("Raum 1"), QString()};
    f.facade.Add(&f.element, t);

    // A rectangle being constructed, its last corner at the cursor.
    twCollectedPointList points;
    f.facade.ConstructionElem = MRaumElemente::reNeck;
    f.facade.CalcPreviewFunction = [&](const twCollectedPointList *, std::vector<std::vector<MPunkt>> &paint,
                                       const MPunkt &cursor, vxAktion) {
        paint = {{W(230, 190), W(380, 190), cursor}};
        return true;
    };
    f.facade.CursorMoved(MPunktXY(202, 158), true, &points, vxAktion::actConstruct1, false);
    ASSERT_EQ(f.catcher().CatchTyp, F::catEnd);
    EXPECT_GE(f.facade.fangObjekt().LScrXORListe.Count(), 4) << "preview lines and the symbol";
    const QImage shot = f.surface.renderView();
    EXPECT_EQ(shot.pixelColor(210, 150), QColor(255, 0, 255)) << "the symbol's diagonal";
    SaveTestShot(f.surface, QStringLiteral("draw_object_mixed_scene"));
}
