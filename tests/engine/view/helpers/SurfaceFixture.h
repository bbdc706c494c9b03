#pragma once

// A drawing surface on a white picture, with helpers to add surface objects
// the way the draw objects do and to probe the rendered view.

#include "engine/view/ImageEnVect.h"
#include "support/TestShots.h"

#include <QColor>
#include <QImage>

#include <vector>

class TestSurface : public TImageEnVect
{
public:
    using TImageEnVect::DrawLabelBox;
    using TImageEnVect::GetSelectedObjectsRect;
    using TImageEnVect::ShowMouseHintObject;
};

struct SurfacePolygon
{
    std::vector<QPointF> points;
    int mapping = 0;
    CommonStructs::MSurfaceTypeTyp type = CommonStructs::MSurfaceTypeTyp::FlNormal;
    int ref = 0;
    QColor color = Qt::red;
    bool closePoly = false;
    CommonStructs::IEVect_vx10Command command = CommonStructs::IEVect_vx10Command::vx10_Polygon;
};

inline std::vector<QPointF> Rect(double x1, double y1, double x2, double y2)
{
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
}

class SurfaceFixture
{
public:
    explicit SurfaceFixture(int width = 200, int height = 150)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::white);
        surface.resize(width, height);
        surface.setPicture(picture);
        surface.visibleElements = TImageEnVect::completeVisibleConstructionCommandSet();
    }

    int add(const SurfacePolygon &p)
    {
        using imageview::TIEVStyle;
        using imageview::TIEVStyleFlag;
        const int h = surface.AddNewObject();
        surface.SetObjKind(h, imageview::TIEVObjectKind::iekPOLYLINE);
        surface.SetObjPolylinePoints(h, p.points);
        surface.SetObjPenWidth(h, 0);
        surface.SetObjPenColor(h, imageview::tcolorOf(p.color));
        surface.SetObjPenStyle(h, imageview::TPenStyle::psClear);
        surface.SetObjBrushColor(h, imageview::tcolorOf(p.color));
        surface.SetObjBrushStyle(h, imageview::TBrushStyle::bsSolid);
        TIEVStyle style {TIEVStyleFlag::ievsVisible};
        if (p.closePoly)
            style.insert(TIEVStyleFlag::ievClosePoly);
        surface.SetObjStyle(h, style);
        surface.SetObjGroupNr(h, p.mapping);
        surface.SetObjxAbzug(h, MSurfaceType {p.type, p.ref});
        surface.SetObjVisible(h, true);
        surface.SetObjConstructionCommand(h, p.command);
        surface.SetObjDrawOrder(h, 100);
        return h;
    }

    QImage render(const char *shot = nullptr)
    {
        if (shot)
            SaveTestShot(surface, QString::fromLatin1(shot));
        return surface.renderView();
    }

    TestSurface surface;
};

inline QColor Pixel(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y));
}
