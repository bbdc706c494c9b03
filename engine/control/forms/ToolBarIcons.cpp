#include "engine/control/forms/ToolBarIcons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStandardPaths>
#include <QToolButton>

#include <functional>

namespace {
constexpr int kSize = 24;

void useDesktopTheme()
{
    // The offscreen and minimal platforms name no theme and search only
    // the resources: the desktop's icon folders are added.
    static const bool once = [] {
        QStringList paths = QIcon::themeSearchPaths();
        for (const QString &folder : QStandardPaths::locateAll(
                 QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory))
            if (!paths.contains(folder))
                paths.append(folder);
        QIcon::setThemeSearchPaths(paths);
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
            QIcon::setThemeName(QStringLiteral("Adwaita"));
        return true;
    }();
    Q_UNUSED(once);
}

QIcon drawn(const std::function<void(QPainter &)> &draw)
{
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(46, 52, 54), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(p);
    return QIcon(picture);
}

// A picture with a mountain and a sun, drawn at the given strength.
QIcon saturation(int percent)
{
    return drawn([percent](QPainter &p) {
        const int a = 255 * percent / 100;
        p.setBrush(QColor(120, 170, 220, a));
        p.drawRect(QRectF(3, 4, 18, 16));
        p.setBrush(QColor(90, 150, 60, a));
        QPainterPath hill;
        hill.moveTo(3, 20);
        hill.lineTo(10, 11);
        hill.lineTo(15, 16);
        hill.lineTo(21, 9);
        hill.lineTo(21, 20);
        hill.closeSubpath();
        p.drawPath(hill);
        p.setBrush(QColor(245, 200, 40, a));
        p.drawEllipse(QPointF(8, 8), 2, 2);
    });
}

const QHash<QString, std::function<QIcon()>> &ownIcons()
{
    static const QHash<QString, std::function<QIcon()>> icons {
        {QStringLiteral("ZoomFensterSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setPen(QPen(QColor(46, 52, 54), 1.2, Qt::DashLine));
                    p.drawRect(QRectF(2.5, 2.5, 12, 10));
                    p.setPen(QPen(QColor(46, 52, 54), 1.8));
                    p.drawEllipse(QPointF(13, 13), 5, 5);
                    p.drawLine(QPointF(16.5, 16.5), QPointF(21.5, 21.5));
                });
            }},
        {QStringLiteral("AusrichtungSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.drawEllipse(QPointF(12, 12), 9, 9);
                    p.setBrush(QColor(204, 0, 0));
                    p.drawPolygon(QPolygonF({QPointF(12, 4), QPointF(15, 12), QPointF(9, 12)}));
                    p.setBrush(Qt::white);
                    p.drawPolygon(QPolygonF({QPointF(12, 20), QPointF(15, 12), QPointF(9, 12)}));
                });
            }},
        {QStringLiteral("OrthomodusSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setPen(QPen(QColor(46, 52, 54), 2));
                    p.drawLine(QPointF(5, 3), QPointF(5, 20));
                    p.drawLine(QPointF(5, 20), QPointF(21, 20));
                    p.setPen(QPen(QColor(46, 52, 54), 1.2));
                    p.drawRect(QRectF(5, 15, 5, 5));
                });
            }},
        {QStringLiteral("BildSaettigung100SB"), [] { return saturation(100); }},
        {QStringLiteral("BildSaettigung66SB"), [] { return saturation(66); }},
        {QStringLiteral("BildSaettigung33SB"), [] { return saturation(33); }},
        {QStringLiteral("RenderModeLineSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.drawPolygon(QPolygonF({QPointF(3, 18), QPointF(9, 5), QPointF(21, 8), QPointF(17, 20)}));
                });
            }},
        {QStringLiteral("RenderModeTextureSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setBrush(QColor(230, 140, 60));
                    p.drawPolygon(QPolygonF({QPointF(3, 18), QPointF(9, 5), QPointF(21, 8), QPointF(17, 20)}));
                });
            }},
        {QStringLiteral("RenderModePresentationSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setBrush(QColor(250, 250, 250));
                    p.drawRect(QRectF(2.5, 3.5, 19, 13));
                    p.setBrush(QColor(230, 140, 60));
                    p.setPen(Qt::NoPen);
                    p.drawRect(QRectF(6, 7, 12, 7));
                    p.setPen(QPen(QColor(46, 52, 54), 1.6));
                    p.drawLine(QPointF(12, 16.5), QPointF(12, 21));
                    p.drawLine(QPointF(8, 21), QPointF(16, 21));
                });
            }},
        {QStringLiteral("transparenteFlaechenmitRahmenSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setBrush(QColor(230, 140, 60, 110));
                    p.setPen(QPen(QColor(204, 0, 0), 2.2));
                    p.drawRect(QRectF(4, 5, 16, 14));
                });
            }},
        {QStringLiteral("HFEnergieberaterExportSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setBrush(QColor(250, 250, 250));
                    p.drawPolygon(QPolygonF(
                        {QPointF(3, 11), QPointF(12, 3), QPointF(21, 11), QPointF(21, 21), QPointF(3, 21)}));
                    p.drawLine(QPointF(12, 9), QPointF(12, 17));
                    p.drawLine(QPointF(9, 14), QPointF(12, 17));
                    p.drawLine(QPointF(15, 14), QPointF(12, 17));
                });
            }},
    };
    return icons;
}

// ---- the drawing tools of the tool form -----------------------------------------------

const QColor kInk(46, 52, 54);
const QColor kWall(200, 110, 75);
const QColor kWindow(160, 200, 235);
const QColor kDoor(170, 120, 70);
const QColor kRoof(160, 50, 40);
const QColor kSolarRoof(110, 110, 120);
const QColor kArea(230, 140, 60);
const QColor kOpening(204, 0, 0);
const QColor kModule(40, 80, 170);

// The outlines the element buttons draw, in the 24 x 24 box.
enum class Outline { Rect, Rect3P, ArchRect, HalfCircle, Circle, Arc, Polygon, ParallelPolygon, Spline, Door,
    ArchDoor, DoorPolygon, RoofRect, RoofPolygon };

// A rectangle whose top is a half circle.
void arched(QPainterPath &path, const QRectF &box)
{
    path.moveTo(box.bottomLeft());
    path.lineTo(box.left(), box.top() + box.width() / 2);
    path.arcTo(QRectF(box.topLeft(), QSizeF(box.width(), box.width())), 180, -180);
    path.lineTo(box.bottomRight());
    path.closeSubpath();
}

// The upper half of the ellipse in the box.
void upperHalf(QPainterPath &path, const QRectF &ellipse)
{
    path.moveTo(ellipse.left(), ellipse.center().y());
    path.arcTo(ellipse, 180, -180);
    path.closeSubpath();
}

QPainterPath outline(Outline shape)
{
    QPainterPath path;
    switch (shape) {
    case Outline::Rect:
        path.addRect(QRectF(3.5, 6.5, 17, 12));
        break;
    case Outline::Rect3P:
        path.addPolygon(QPolygonF({QPointF(3, 14), QPointF(12, 5), QPointF(21, 12), QPointF(12, 21)}));
        path.closeSubpath();
        break;
    case Outline::ArchRect:
        arched(path, QRectF(4, 3, 16, 17.5));
        break;
    case Outline::HalfCircle:
        upperHalf(path, QRectF(3, 8.5, 18, 18));
        break;
    case Outline::Circle:
        path.addEllipse(QPointF(12, 12), 8.5, 8.5);
        break;
    case Outline::Arc:
        upperHalf(path, QRectF(2.5, 6.5, 19, 24));
        break;
    case Outline::Polygon:
    case Outline::ParallelPolygon:
        path.addPolygon(
            QPolygonF({QPointF(3, 20), QPointF(3, 9), QPointF(11, 3.5), QPointF(21, 8), QPointF(18, 20)}));
        path.closeSubpath();
        break;
    case Outline::Spline:
        path.moveTo(4, 15);
        path.cubicTo(2, 5, 12, 2, 15, 7);
        path.cubicTo(18, 11, 23, 12, 20, 18);
        path.cubicTo(17, 23, 6, 22, 4, 15);
        break;
    case Outline::Door:
        path.addRect(QRectF(6.5, 3.5, 11, 17));
        break;
    case Outline::ArchDoor:
        arched(path, QRectF(6.5, 3.5, 11, 17));
        break;
    case Outline::DoorPolygon:
        path.addPolygon(QPolygonF({QPointF(6.5, 20.5), QPointF(6.5, 7), QPointF(12, 3), QPointF(17.5, 6),
            QPointF(17.5, 20.5)}));
        path.closeSubpath();
        break;
    case Outline::RoofRect:
        path.addPolygon(QPolygonF({QPointF(2, 19), QPointF(6.5, 7), QPointF(17.5, 7), QPointF(22, 19)}));
        path.closeSubpath();
        break;
    case Outline::RoofPolygon:
        path.addPolygon(QPolygonF(
            {QPointF(2.5, 19), QPointF(5, 11), QPointF(12, 4), QPointF(19, 11), QPointF(21.5, 19)}));
        path.closeSubpath();
        break;
    }
    return path;
}

// The corners a construction clicks, as small dots.
void clickDots(QPainter &p, std::initializer_list<QPointF> points)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kOpening);
    for (const QPointF &at : points)
        p.drawEllipse(at, 1.9, 1.9);
    p.restore();
}

void plusMinus(QPainter &p, bool plus)
{
    p.save();
    p.setPen(QPen(plus ? QColor(40, 140, 40) : kOpening, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(15, 19), QPointF(23, 19));
    if (plus)
        p.drawLine(QPointF(19, 15), QPointF(19, 23));
    p.restore();
}

// A surface element: its outline filled in the colour of its kind; an
// opening is an outline only.
QIcon element(Outline shape, const QColor &fill, bool opening = false)
{
    return drawn([shape, fill, opening](QPainter &p) {
        const QPainterPath path = outline(shape);
        if (opening) {
            p.setPen(QPen(kOpening, 1.8, Qt::DashLine));
            p.setBrush(Qt::white);
        } else {
            p.setBrush(fill);
        }
        p.drawPath(path);
        if (shape == Outline::ParallelPolygon) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kInk, 1.1, Qt::DashLine));
            p.drawPath(QTransform().translate(12, 12).scale(0.55, 0.55).translate(-12, -12).map(path));
        }
        if (fill == kWindow) {
            // The casement's bars.
            const QRectF box = path.boundingRect();
            p.setPen(QPen(kInk, 1));
            p.drawLine(QPointF(box.center().x(), box.top() + 2), QPointF(box.center().x(), box.bottom()));
            p.drawLine(QPointF(box.left(), box.bottom() - box.height() * 0.45),
                QPointF(box.right(), box.bottom() - box.height() * 0.45));
        } else if (fill == kDoor) {
            p.setBrush(kInk);
            p.drawEllipse(QPointF(15, 13), 1, 1);
        }
        if (shape == Outline::Rect)
            clickDots(p, {QPointF(3.5, 18.5), QPointF(20.5, 6.5)});
        else if (shape == Outline::Rect3P)
            clickDots(p, {QPointF(3, 14), QPointF(12, 5), QPointF(21, 12)});
        else if (shape == Outline::Polygon || shape == Outline::RoofPolygon || shape == Outline::DoorPolygon)
            for (const QPolygonF &ring : path.toSubpathPolygons())
                for (const QPointF &corner : ring)
                    clickDots(p, {corner});
    });
}

void module(QPainter &p, const QRectF &box)
{
    p.save();
    p.setPen(QPen(QColor(20, 40, 90), 1));
    p.setBrush(kModule);
    p.drawRect(box);
    p.setPen(QPen(QColor(150, 180, 230), 0.8));
    for (int i = 1; i < 3; ++i)
        p.drawLine(QPointF(box.left() + box.width() * i / 3, box.top()),
            QPointF(box.left() + box.width() * i / 3, box.bottom()));
    p.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
    p.restore();
}

void moduleGroup(QPainter &p)
{
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            module(p, QRectF(3 + col * 9.5, 4 + row * 8.5, 8.5, 7.5));
}

// A construction line through a point: long, thin and dashed.
void helpLine(QPainter &p, const QLineF &line)
{
    p.save();
    p.setPen(QPen(QColor(60, 110, 200), 1.4, Qt::DashLine));
    p.drawLine(line);
    p.restore();
}

void arrowHead(QPainter &p, const QPointF &tip, double angleDegrees)
{
    QLineF wing(tip, tip + QPointF(5, 0));
    wing.setAngle(angleDegrees + 155);
    p.drawLine(wing);
    wing.setAngle(angleDegrees - 155);
    p.drawLine(wing);
}

// A real length along a side: a line with arrow heads at both ends.
void dimension(QPainter &p, const QLineF &line)
{
    p.save();
    p.setPen(QPen(kOpening, 1.4));
    p.drawLine(line);
    arrowHead(p, line.p2(), line.angle());
    arrowHead(p, line.p1(), line.angle() + 180);
    p.restore();
}

void sun(QPainter &p)
{
    p.setBrush(QColor(245, 200, 40));
    p.drawEllipse(QPointF(10, 10), 4, 4);
    for (int ray = 0; ray < 8; ++ray) {
        QLineF beam(QPointF(10, 10), QPointF(16.5, 10));
        beam.setAngle(ray * 45);
        p.drawLine(beam.pointAt(0.75), beam.p2());
    }
}

void contrast(QPainter &p)
{
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(10, 10), 7, 7);
    QPainterPath dark;
    dark.moveTo(10, 3);
    dark.arcTo(QRectF(3, 3, 14, 14), 90, 180);
    dark.closeSubpath();
    p.setBrush(kInk);
    p.drawPath(dark);
}

// Straight edges that the lens bends.
void barrel(QPainter &p)
{
    p.setBrush(Qt::NoBrush);
    QPainterPath edges;
    edges.moveTo(5, 3);
    edges.quadTo(1, 10, 5, 17);
    edges.moveTo(15, 3);
    edges.quadTo(19, 10, 15, 17);
    edges.moveTo(5, 3);
    edges.quadTo(10, 1, 15, 3);
    edges.moveTo(5, 17);
    edges.quadTo(10, 19, 15, 17);
    p.drawPath(edges);
}

// One step up or down of what the picture stands for.
QIcon stepped(void (*picture)(QPainter &), bool up)
{
    return drawn([picture, up](QPainter &p) {
        picture(p);
        plusMinus(p, up);
    });
}

const QHash<QString, std::function<QIcon()>> &toolIcons()
{
    using O = Outline;
    static const QHash<QString, std::function<QIcon()>> icons {
        {QStringLiteral("HFWandRechteck2PSB"), [] { return element(O::Rect, kWall); }},
        {QStringLiteral("HFWandRechteck3PSB"), [] { return element(O::Rect3P, kWall); }},
        {QStringLiteral("HFWandvxBogenrechteckSB"), [] { return element(O::ArchRect, kWall); }},
        {QStringLiteral("HFWandPolygonSB"), [] { return element(O::Polygon, kWall); }},
        {QStringLiteral("HFFensterRechteckSB"), [] { return element(O::Rect, kWindow); }},
        {QStringLiteral("HFFenstervxBogenrechteckSB"), [] { return element(O::ArchRect, kWindow); }},
        {QStringLiteral("HFFensterHalbkreisSB"), [] { return element(O::HalfCircle, kWindow); }},
        {QStringLiteral("HFFensterKreisSB"), [] { return element(O::Circle, kWindow); }},
        {QStringLiteral("HFFensterPolygonSB"), [] { return element(O::Polygon, kWindow); }},
        {QStringLiteral("HFTuerRechteckSB"), [] { return element(O::Door, kDoor); }},
        {QStringLiteral("HFTuervxBogenrechteckSB"), [] { return element(O::ArchDoor, kDoor); }},
        {QStringLiteral("HFTuerPolygonSB"), [] { return element(O::DoorPolygon, kDoor); }},
        {QStringLiteral("HFDachRechteckSB"), [] { return element(O::RoofRect, kRoof); }},
        {QStringLiteral("HFDachPolygonSB"), [] { return element(O::RoofPolygon, kRoof); }},
        {QStringLiteral("SoDachRechteckSB"), [] { return element(O::RoofRect, kSolarRoof); }},
        {QStringLiteral("SoDachPolygonSB"), [] { return element(O::RoofPolygon, kSolarRoof); }},
        {QStringLiteral("HFRolladenkastenSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setBrush(kWindow);
                    p.drawRect(QRectF(4.5, 10.5, 15, 10));
                    p.setBrush(QColor(120, 120, 120));
                    p.drawRect(QRectF(3.5, 3.5, 17, 6));
                    p.setPen(QPen(Qt::white, 0.8));
                    p.drawLine(QPointF(5, 6.5), QPointF(19, 6.5));
                });
            }},
        {QStringLiteral("HFFensterFaschenSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setBrush(QColor(235, 225, 200));
                    p.drawRect(QRectF(2.5, 3.5, 19, 17));
                    p.setBrush(kWindow);
                    p.drawRect(QRectF(6.5, 7.5, 11, 9));
                });
            }},
        {QStringLiteral("LinieSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.drawLine(QPointF(4, 19), QPointF(20, 5));
                    clickDots(p, {QPointF(4, 19), QPointF(20, 5)});
                });
            }},
        {QStringLiteral("MaszlinieSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.drawLine(QPointF(3, 9), QPointF(3, 19));
                    p.drawLine(QPointF(21, 9), QPointF(21, 19));
                    dimension(p, QLineF(QPointF(3.5, 14), QPointF(20.5, 14)));
                });
            }},
        {QStringLiteral("PunktSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.drawLine(QPointF(6, 6), QPointF(18, 18));
                    p.drawLine(QPointF(6, 18), QPointF(18, 6));
                    clickDots(p, {QPointF(12, 12)});
                });
            }},
        {QStringLiteral("KonstruktionslinieSB"),
            [] {
                return drawn([](QPainter &p) {
                    helpLine(p, QLineF(QPointF(1, 21), QPointF(23, 3)));
                    clickDots(p, {QPointF(12, 12)});
                });
            }},
        {QStringLiteral("ObjektivkorrekturKonstruktionslinieSB"),
            [] {
                return drawn([](QPainter &p) {
                    barrel(p);
                    helpLine(p, QLineF(QPointF(1, 21), QPointF(23, 3)));
                });
            }},
        {QStringLiteral("KonstruktionsliniengeradeSB"),
            [] {
                return drawn([](QPainter &p) {
                    helpLine(p, QLineF(QPointF(1, 12), QPointF(23, 12)));
                    helpLine(p, QLineF(QPointF(12, 1), QPointF(12, 23)));
                    clickDots(p, {QPointF(12, 12)});
                });
            }},
        {QStringLiteral("KonstruktionslinienDiagonalSB"),
            [] {
                return drawn([](QPainter &p) {
                    helpLine(p, QLineF(QPointF(2, 2), QPointF(22, 22)));
                    helpLine(p, QLineF(QPointF(2, 22), QPointF(22, 2)));
                    clickDots(p, {QPointF(12, 12)});
                });
            }},
        {QStringLiteral("MesspunktSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.drawEllipse(QPointF(12, 12), 6.5, 6.5);
                    p.drawLine(QPointF(12, 2), QPointF(12, 22));
                    p.drawLine(QPointF(2, 12), QPointF(22, 12));
                    clickDots(p, {QPointF(12, 12)});
                });
            }},
        {QStringLiteral("ModuleSingleSB"), [] { return drawn([](QPainter &p) { module(p, QRectF(6, 3, 12, 18)); }); }},
        {QStringLiteral("ModuleGroupSB"), [] { return drawn(moduleGroup); }},
        {QStringLiteral("ModuleFreeSB"),
            [] {
                return drawn([](QPainter &p) {
                    QPainterPath free = outline(Outline::Polygon);
                    p.setClipPath(free);
                    moduleGroup(p);
                    p.setClipping(false);
                    p.setBrush(Qt::NoBrush);
                    p.drawPath(free);
                });
            }},
        {QStringLiteral("ModuleOcclusionSB"),
            [] {
                return drawn([](QPainter &p) {
                    moduleGroup(p);
                    p.setPen(QPen(kInk, 1.2, Qt::DashLine));
                    p.setBrush(QColor(60, 60, 60, 170));
                    p.drawPolygon(QPolygonF({QPointF(12, 21), QPointF(22, 10), QPointF(22, 21)}));
                });
            }},
        {QStringLiteral("ModuleSingleRemoveSB"),
            [] {
                return drawn([](QPainter &p) {
                    moduleGroup(p);
                    p.setPen(QPen(kOpening, 2.2));
                    p.drawLine(QPointF(13, 13), QPointF(21, 20));
                    p.drawLine(QPointF(13, 20), QPointF(21, 13));
                });
            }},
        {QStringLiteral("ModuleAuswertungSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.drawLine(QPointF(3, 21), QPointF(21, 21));
                    p.setBrush(kModule);
                    p.drawRect(QRectF(5, 13, 3.5, 8));
                    p.drawRect(QRectF(10.5, 7, 3.5, 14));
                    p.drawRect(QRectF(16, 10, 3.5, 11));
                });
            }},
        {QStringLiteral("ModuleFavoriteLibrarySB"),
            [] {
                return drawn([](QPainter &p) {
                    module(p, QRectF(9, 2.5, 10, 13));
                    module(p, QRectF(7, 5.5, 10, 13));
                    module(p, QRectF(5, 8.5, 10, 13));
                });
            }},
        {QStringLiteral("RechteckBy2PointsFlSB"), [] { return element(O::Rect, kArea); }},
        {QStringLiteral("RechteckBy3PointsFlSB"), [] { return element(O::Rect3P, kArea); }},
        {QStringLiteral("vxBogenrechteckFlSB"), [] { return element(O::ArchRect, kArea); }},
        {QStringLiteral("BogenFlSB"), [] { return element(O::Arc, kArea); }},
        {QStringLiteral("PolygonFlSB"), [] { return element(O::Polygon, kArea); }},
        {QStringLiteral("paralleleKonturFlSB"), [] { return element(O::ParallelPolygon, kArea); }},
        {QStringLiteral("KreisFlSB"), [] { return element(O::Circle, kArea); }},
        {QStringLiteral("SplineFlSB"), [] { return element(O::Spline, kArea); }},
        {QStringLiteral("RechteckBy2PointsOeSB"), [] { return element(O::Rect, kArea, true); }},
        {QStringLiteral("RechteckBy3PointsOeSB"), [] { return element(O::Rect3P, kArea, true); }},
        {QStringLiteral("vxBogenrechteckOeSB"), [] { return element(O::ArchRect, kArea, true); }},
        {QStringLiteral("BogenOeSB"), [] { return element(O::Arc, kArea, true); }},
        {QStringLiteral("PolygonOeSB"), [] { return element(O::Polygon, kArea, true); }},
        {QStringLiteral("paralleleKonturOeSB"), [] { return element(O::ParallelPolygon, kArea, true); }},
        {QStringLiteral("KreisOeSB"), [] { return element(O::Circle, kArea, true); }},
        {QStringLiteral("SplineOeSB"), [] { return element(O::Spline, kArea, true); }},
        {QStringLiteral("CalibrationBy1ValueSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.drawRect(QRectF(3.5, 9.5, 17, 11));
                    dimension(p, QLineF(QPointF(4, 5), QPointF(20, 5)));
                });
            }},
        {QStringLiteral("CalibrationBy2ValuesSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.drawRect(QRectF(7.5, 8.5, 14, 12));
                    dimension(p, QLineF(QPointF(8, 4), QPointF(21, 4)));
                    dimension(p, QLineF(QPointF(3, 9), QPointF(3, 20)));
                });
            }},
        {QStringLiteral("MessebeneByGridSB"),
            [] {
                return drawn([](QPainter &p) {
                    const QPointF c[] = {QPointF(3, 6), QPointF(21, 3), QPointF(22, 21), QPointF(2, 19)};
                    p.setBrush(Qt::white);
                    p.drawPolygon(c, 4);
                    p.setPen(QPen(kInk, 0.8));
                    for (double t : {1 / 3.0, 2 / 3.0}) {
                        p.drawLine(QLineF(c[0], c[1]).pointAt(t), QLineF(c[3], c[2]).pointAt(t));
                        p.drawLine(QLineF(c[0], c[3]).pointAt(t), QLineF(c[1], c[2]).pointAt(t));
                    }
                    clickDots(p, {c[0], c[1], c[2], c[3]});
                });
            }},
        {QStringLiteral("CalibrationByScaleSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setBrush(QColor(250, 230, 150));
                    p.drawRect(QRectF(2.5, 8.5, 19, 7));
                    for (int tick = 0; tick < 7; ++tick)
                        p.drawLine(QPointF(5 + tick * 2.5, 8.5), QPointF(5 + tick * 2.5, tick % 2 ? 11 : 12.5));
                });
            }},
        {QStringLiteral("KontrastPlusSB"), [] { return stepped(contrast, true); }},
        {QStringLiteral("KontrastMinusSB"), [] { return stepped(contrast, false); }},
        {QStringLiteral("HelligkeitPlusSB"), [] { return stepped(sun, true); }},
        {QStringLiteral("HelligkeitMinusSB"), [] { return stepped(sun, false); }},
        {QStringLiteral("mehrKorrSB"), [] { return stepped(barrel, true); }},
        {QStringLiteral("wenigerKorrSB"), [] { return stepped(barrel, false); }},
        {QStringLiteral("LensCorrectionSB"), [] { return drawn(barrel); }},
        {QStringLiteral("BildrandhinzufuegenSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setPen(QPen(kInk, 1.2, Qt::DashLine));
                    p.drawRect(QRectF(2.5, 2.5, 19, 19));
                    p.setPen(QPen(kInk, 1));
                    p.setBrush(QColor(120, 170, 220));
                    p.drawRect(QRectF(6.5, 6.5, 11, 11));
                });
            }},
        {QStringLiteral("RechteckauswahlSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setPen(QPen(kInk, 1.3, Qt::DashLine));
                    p.drawRect(QRectF(3.5, 4.5, 17, 14));
                });
            }},
        {QStringLiteral("MoveCardToSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setBrush(kArea);
                    p.drawRect(QRectF(2.5, 2.5, 9, 9));
                    p.setBrush(Qt::white);
                    p.drawRect(QRectF(12.5, 12.5, 9, 9));
                    p.drawLine(QPointF(8, 15), QPointF(11, 18));
                    arrowHead(p, QPointF(11, 18), -45);
                });
            }},
        {QStringLiteral("PointAddSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.drawPolyline(QPolygonF({QPointF(2, 14), QPointF(9, 4), QPointF(16, 12)}));
                    clickDots(p, {QPointF(9, 4)});
                    plusMinus(p, true);
                });
            }},
        {QStringLiteral("PointDelSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.drawPolyline(QPolygonF({QPointF(2, 14), QPointF(9, 4), QPointF(16, 12)}));
                    clickDots(p, {QPointF(9, 4)});
                    plusMinus(p, false);
                });
            }},
        {QStringLiteral("MoveSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.drawLine(QPointF(12, 2), QPointF(12, 22));
                    p.drawLine(QPointF(2, 12), QPointF(22, 12));
                    for (int angle = 0; angle < 360; angle += 90) {
                        QLineF ray(QPointF(12, 12), QPointF(22, 12));
                        ray.setAngle(angle);
                        arrowHead(p, ray.p2(), angle);
                    }
                });
            }},
        {QStringLiteral("LayerControllerSB"),
            [] {
                return drawn([](QPainter &p) {
                    for (int layer = 2; layer >= 0; --layer) {
                        p.setBrush(layer == 0 ? kArea : QColor(250, 250, 250));
                        const double y = 5 + layer * 5;
                        p.drawPolygon(
                            QPolygonF({QPointF(12, y - 3), QPointF(21, y + 1), QPointF(12, y + 5), QPointF(3, y + 1)}));
                    }
                });
            }},
        {QStringLiteral("CADExportSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setBrush(QColor(250, 250, 250));
                    p.drawPolygon(QPolygonF({QPointF(3, 21), QPointF(3, 4), QPointF(20, 21)}));
                    p.drawPolygon(QPolygonF({QPointF(7, 17), QPointF(7, 12), QPointF(12, 17)}));
                });
            }},
        {QStringLiteral("BildentzerrungSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setPen(QPen(kInk, 1.2, Qt::DashLine));
                    p.drawPolygon(QPolygonF({QPointF(2, 5), QPointF(14, 2), QPointF(15, 14), QPointF(3, 12)}));
                    p.setPen(QPen(kInk, 1.4));
                    p.setBrush(QColor(120, 170, 220));
                    p.drawRect(QRectF(9.5, 10.5, 12, 10));
                });
            }},
        {QStringLiteral("startStitcherSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setBrush(QColor(120, 170, 220));
                    p.drawRect(QRectF(2.5, 4.5, 12, 10));
                    p.setBrush(QColor(140, 200, 120, 200));
                    p.drawRect(QRectF(9.5, 9.5, 12, 10));
                });
            }},
        {QStringLiteral("CalibrationListDialogSB"),
            [] {
                return drawn([](QPainter &p) {
                    for (int row = 0; row < 3; ++row) {
                        p.drawRect(QRectF(3.5, 4.5 + row * 6, 4, 4));
                        p.drawLine(QPointF(10, 6.5 + row * 6), QPointF(21, 6.5 + row * 6));
                    }
                });
            }},
    };
    return icons;
}

const QHash<QString, QString> &themeNames()
{
    static const QHash<QString, QString> names {
        {QStringLiteral("NewProjectSB"), QStringLiteral("document-new")},
        {QStringLiteral("ProjektOeffnenSB"), QStringLiteral("document-open")},
        {QStringLiteral("ProjectSaveSB"), QStringLiteral("document-save")},
        {QStringLiteral("ExcelExportSB"), QStringLiteral("x-office-spreadsheet")},
        {QStringLiteral("PrintPreviewSB"), QStringLiteral("document-print-preview")},
        {QStringLiteral("UndoSB"), QStringLiteral("edit-undo")},
        {QStringLiteral("RedoSB"), QStringLiteral("edit-redo")},
        {QStringLiteral("ZoomPlusSB"), QStringLiteral("zoom-in")},
        {QStringLiteral("ZoomArbeitsbereichSB"), QStringLiteral("zoom-fit-best")},
        {QStringLiteral("ZoomMinusSB"), QStringLiteral("zoom-out")},
        {QStringLiteral("Zoom11SB"), QStringLiteral("zoom-original")},
        {QStringLiteral("HelpSB"), QStringLiteral("help-contents")},
        {QStringLiteral("BildOeffnenSB"), QStringLiteral("document-open")},
        {QStringLiteral("TabPlusSB"), QStringLiteral("list-add")},
        {QStringLiteral("TabMinusSB"), QStringLiteral("list-remove")},
        {QStringLiteral("RotateLeftSB"), QStringLiteral("object-rotate-left")},
        {QStringLiteral("RotateRightSB"), QStringLiteral("object-rotate-right")},
        {QStringLiteral("MirrorVerticalSB"), QStringLiteral("object-flip-vertical")},
        {QStringLiteral("MirrorHorizontalSB"), QStringLiteral("object-flip-horizontal")},
        {QStringLiteral("ObjektivkorrekturRemoveSB"), QStringLiteral("edit-delete")},
        {QStringLiteral("RemoveSB"), QStringLiteral("edit-delete")},
        {QStringLiteral("TextSB"), QStringLiteral("insert-text")},
        {QStringLiteral("MirrorSB"), QStringLiteral("object-flip-horizontal")},
        {QStringLiteral("MoveAndPasteSB"), QStringLiteral("edit-copy")},
        {QStringLiteral("RotateSB"), QStringLiteral("object-rotate-right")},
        {QStringLiteral("AssistentstartenSB"), QStringLiteral("help-browser")},
        {QStringLiteral("BildBearbeitenSB"), QStringLiteral("applications-graphics")},
        {QStringLiteral("CalibrationNextSB"), QStringLiteral("go-next")},
    };
    return names;
}
} // namespace

QIcon ToolBarIcon(const QString &buttonName)
{
    useDesktopTheme();
    for (const auto *own : {&ownIcons(), &toolIcons()})
        if (const auto found = own->constFind(buttonName); found != own->constEnd())
            return (*found)();
    const QString themeName = themeNames().value(buttonName);
    if (themeName.isEmpty())
        return {};
    return QIcon::fromTheme(themeName);
}

void ShowToolBarIcon(QToolButton &button, const QString &faceText, int iconSize)
{
    const QIcon icon = ToolBarIcon(button.objectName());
    if (icon.isNull()) {
        button.setText(faceText);
        return;
    }
    button.setIcon(icon);
    button.setIconSize(QSize(iconSize, iconSize));
    button.setToolButtonStyle(Qt::ToolButtonIconOnly);
}
