#pragma once

// A facade with one draw object on a 1000 x 800 picture at 100 %, without a
// project object: world (x, y) is picture (x, 799 - y).

#include "common/enginehelpers/DrawingParams.h"
#include "engine/files/Settings.h"
#include "engine/model/AttributObjekt.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ZoomObject.h"
#include "support/TestShots.h"

#include <QImage>

#include <memory>

class DrawFixture
{
public:
    explicit DrawFixture(int width = 1000, int height = 800)
        : facade(vxZeichenObjekt_InteractionClass::EmptyTag {})
    {
        CreateSettings();
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::white);
        surface.resize(width, height);
        surface.setPicture(picture);
        surface.visibleElements = TImageEnVect::completeVisibleConstructionCommandSet();
        facade.registerPaintbox(&surface);
        facade.fangObjekt().setZoomObject(
            std::make_unique<twZoomObject>(MPunktXY(width, height), MPunktXY(2000, 1500)));
        vxZeichenObjekt_InteractionClass::ActivePaintBoxNr = 1;
        element.setConstructionCommand(CommonStructs::IEVect_vx10Command::vx10_Polygon);
        catchSettings().ZoomFangweite = 10;
        catchSettings().WeltFangweite = 10;
    }
    ~DrawFixture() { FreeSettings(); }

    twDrawObject &draw() { return *facade.GetActiveDrawObject(); }
    twCatchObject &catcher() { return *facade.CatchObject(); }
    MFangvxEinstellungen &catchSettings() { return GetSettings()->LFangvxEinstellungen; }
    KvoVectObject *obj(int id) { return surface.GetKvoObj(draw().getPaintBoxID(id)); }

    // A world point of picture pixel (x, y).
    static MPunkt W(double x, double y, double height = 800) { return MPunktXY(x, height - 1 - y); }

    CommonStructs::MLinie line(const MPunkt &a, const MPunkt &b)
    {
        CommonStructs::MLinie l;
        InitLinie(l);
        l.p1 = a;
        l.p2 = b;
        l.Params.checkBounds = true;
        l.Steuerung.Fang = {CommonStructs::MFangTyp::catEnd, CommonStructs::MFangTyp::catMiddle,
            CommonStructs::MFangTyp::catContour};
        return l;
    }

    TImageEnVect surface;
    vxZeichenObjekt_InteractionClass facade;
    twAttributObjekt element;
};
