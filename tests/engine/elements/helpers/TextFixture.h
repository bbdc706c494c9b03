#pragma once

// The engine objects of the element tests with the text mappings in a font
// loaded from tests/data, so that every machine measures texts alike:
// mapping 63 (texts) and 62 (dimension lines) in DejaVu Sans Mono, 12 pt.

#include "../../model/helpers/ElementKinds.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <gtest/gtest.h>

inline QString TestFontFamily()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral(QD_TEST_DATA_DIR "/engine/elements/fonts/DejaVuSansMono.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.front();
    }();
    return family;
}

// The width of the text at 12 pt (16 pixels at 96 pixels per inch),
// measured independently of the code under test.
inline double TestFontWidth(const QString &text, int points = 12)
{
    QFont font(TestFontFamily());
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    return QFontMetricsF(font).horizontalAdvance(text);
}

class TextEngine : public ElementEngine
{
public:
    TextEngine()
    {
        EXPECT_FALSE(TestFontFamily().isEmpty());
        for (int nr : {62, 63}) {
            MKartierungEintrag &k = mapping(nr);
            k.CommonData.Fontname = TestFontFamily();
            k.CommonData.FontSize = 12;
            k.CommonData.Textdarstellung = true;
            k.CommonData.Randfarbe = 0x000000;
            k.CommonData.RandStaerke = 1;
        }
    }
};

#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"

#include <QImage>

// The text engine with a surface of w x h pixels (world centimetres are
// picture pixels, y upwards) registered as paint box 1 of a facade.
class TextSurface
{
public:
    explicit TextSurface(int w = 800, int h = 600) : facade(vxZeichenObjekt_InteractionClass::EmptyTag {})
    {
        engine.project.setZoomObject(std::make_unique<twZoomObject>(MPunktXY(w, h), MPunktXY(w, h)));
        QImage picture(w, h, QImage::Format_RGB32);
        picture.fill(Qt::white);
        surface.resize(w, h);
        surface.setPicture(picture);
        surface.visibleElements = TImageEnVect::completeVisibleConstructionCommandSet();
        facade.registerPaintbox(&surface);
        vxZeichenObjekt_InteractionClass::ActivePaintBoxNr = 1;
    }

    TextEngine engine;
    TImageEnVect surface;
    vxZeichenObjekt_InteractionClass facade;
};
