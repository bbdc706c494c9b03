#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/elements/ElementClassifyingClass.h"

#include <QPainter>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MElementKategorie;
using CommonStructs::MRaumElemente;

namespace {
using C = IEVect_vx10Command;

struct Row
{
    C command;
    const char *button;
};

const char *byCommand(std::initializer_list<Row> rows, C cc, const char *otherwise)
{
    for (const Row &r : rows)
        if (r.command == cc)
            return r.button;
    return otherwise;
}

// The area and line buttons as the front end's button tests name them.
const QStringList &areaButtons()
{
    static const QStringList names = [] {
        QStringList n;
        for (const char *pair : {"RechteckBy2Points", "RechteckBy3Points", "vxBogenrechteck", "Polygon",
                 "Bogen", "Spline", "Kreis", "paralleleKontur"})
            n << QString::fromLatin1(pair) + "FlSB" << QString::fromLatin1(pair) + "OeSB";
        return n;
    }();
    return names;
}

const QStringList &lineButtons()
{
    static const QStringList names = {"PunktSB", "KonstruktionslinieSB", "KonstruktionsliniengeradeSB",
        "KonstruktionslinienDiagonalSB", "MaszlinieSB", "TextSB", "LinieSB", "MesspunktSB"};
    return names;
}
} // namespace

QString ElementClassifyingClass::Card2ButtonName(const MStdElement &se)
{
    const bool fassade = se.StdElementCategory == MElementKategorie::KatFassade;
    const bool solar = se.StdElementCategory == MElementKategorie::KatSolar;
    const C cc = se.ConstructionCommand;
    const char *name = nullptr;
    switch (se.StdRoomElementType) {
    case MRaumElemente::rePunkt:
        name = solar && cc == C::vx10_ReferenzPunkt ? "MesspunktSB" : "PunktSB";
        break;
    case MRaumElemente::reLinie:
        name = "LinieSB";
        break;
    case MRaumElemente::reHLinie:
        name = "KonstruktionslinieSB";
        break;
    case MRaumElemente::reRechteck:
        if (fassade)
            name = byCommand({{C::vx10_HFWandRechteck2P, "HFWandRechteck2PSB"},
                                 {C::vx10_HFWandRechteck3P, "HFWandRechteck3PSB"},
                                 {C::vx10_HFFensterRechteck, "HFFensterRechteckSB"},
                                 {C::vx10_HFTuerRechteck, "HFTuerRechteckSB"},
                                 {C::vx10_HFFensterfasche, "HFFensterFaschenSB"},
                                 {C::vx10_HFDachRechteck, "HFDachRechteckSB"}},
                cc, "RechteckBy3PointsFlSB");
        else if (solar)
            name = byCommand(
                {{C::vx10_SoDachRechteck, "SoDachRechteckSB"}, {C::vx10_SoModuleGroup, "ModuleGroupSB"},
                    {C::vx10_SoModuleSingle, "ModuleSingleSB"}},
                cc, "RechteckBy3PointsFlSB");
        else
            name = "RechteckBy3PointsFlSB";
        break;
    case MRaumElemente::reNeck:
        if (fassade)
            name = byCommand(
                {{C::vx10_HFWandPolygon, "HFWandPolygonSB"}, {C::vx10_HFFensterPolygon, "HFFensterPolygonSB"},
                    {C::vx10_HFTuerPolygon, "HFTuerPolygonSB"}, {C::vx10_HFDachPolygone, "HFDachPolygonSB"},
                    {C::vx10_HFRolladenkasten, "HFRolladenkastenSB"}},
                cc, "PolygonFlSB");
        else if (solar)
            name = byCommand({{C::vx10_SoDachPolygon, "SoDachPolygonSB"},
                                 {C::vx10_SoModuleOcclusion, "ModuleOcclusionSB"}},
                cc, "PolygonFlSB");
        else
            name = "PolygonFlSB";
        break;
    case MRaumElemente::reRolladenkasten:
        name = "HFRolladenkastenSB";
        break;
    case MRaumElemente::reBogen:
        name = "BogenFlSB";
        break;
    case MRaumElemente::reKreis:
        name = fassade && cc == C::vx10_HFFensterKreis ? "HFFensterKreisSB" : "KreisFlSB";
        break;
    case MRaumElemente::reText:
        name = "TextSB";
        break;
    case MRaumElemente::reSpline:
        name = "SplineFlSB";
        break;
    case MRaumElemente::reBogenRechteck:
        name = fassade ? byCommand({{C::vx10_HFWandBogenrechteck, "HFWandvxBogenrechteckSB"},
                                       {C::vx10_HFFensterBogenRechteck, "HFFenstervxBogenrechteckSB"},
                                       {C::vx10_HFTuerBogenrechteck, "HFTuervxBogenrechteckSB"}},
                   cc, "vxBogenrechteckFlSB")
                       : "vxBogenrechteckFlSB";
        break;
    case MRaumElemente::reLinienBemassung:
        name = "MaszlinieSB";
        break;
    case MRaumElemente::reParalleleKontur:
        name = "paralleleKonturFlSB";
        break;
    case MRaumElemente::reHalbkreis:
        name = cc == C::vx10_HFFensterhalbKreis ? "HFFensterHalbkreisSB" : nullptr;
        break;
    default:
        break;
    }
    return name ? QString::fromLatin1(name) : QString();
}

MSpeedButton *ElementClassifyingClass::Card2Button(const MStdElement &se)
{
    const QString name = Card2ButtonName(se);
    const TGUIControlFormOutSourced *tools = TGUIControlFormOutSourced::instance();
    return tools && !name.isEmpty() ? tools->speedButton(name) : nullptr;
}

IEVect_vx10Command ElementClassifyingClass::MStdElement2vx10Command(const MStdElement &se)
{
    const twFrontEndClass *front = getFrontEnd();
    return front ? front->getCommand(Card2Button(se)) : C::vx10_unbekannt;
}

MElementKategorie ElementClassifyingClass::getKategorieBySB(const QObject *Sender)
{
    if (!Sender)
        return MElementKategorie::KatUndefiniert;
    const QString name = Sender->objectName();
    if (areaButtons().contains(name))
        return MElementKategorie::KatFlaechen;
    if (lineButtons().contains(name))
        return MElementKategorie::KatKonstruktion;
    const twFrontEndClass *front = getFrontEnd();
    if (front && front->isFassadenCommand(Sender))
        return MElementKategorie::KatFassade;
    if (front && front->isSolarCommand(Sender))
        return MElementKategorie::KatSolar;
    return MElementKategorie::KatUndefiniert;
}

void ElementClassifyingClass::paint2Canvas(const QImage &glyph, QImage &canvas, int w, int h)
{
    QPainter p(&canvas);
    p.drawImage(QPoint(0, 0), glyph, QRect(0, 0, w, h));
}

QImage ElementClassifyingClass::glyphOf(const MSpeedButton &button)
{
    // The face as the button shows it when up, repeated for the four states.
    const QImage face
        = const_cast<MSpeedButton &>(button).grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage strip(face.width() * 4, face.height(), QImage::Format_RGB32);
    QPainter p(&strip);
    for (int frame = 0; frame < 4; ++frame)
        p.drawImage(frame * face.width(), 0, face);
    return strip;
}

QImage ElementClassifyingClass::getElementTypePreview(
    const MStdElement &se, const QSize &size, const QColor &aColor)
{
    const MSpeedButton *button = Card2Button(se);
    const QImage glyph = button ? glyphOf(*button) : QImage();
    const QImage frame
        = InitElementTypePreview(QSize(size.width(), size.height()), button ? &glyph : nullptr, aColor);
    QImage preview(size, QImage::Format_ARGB32);
    preview.fill(aColor);
    {
        QPainter p(&preview);
        p.drawImage(QRect(QPoint(0, 0), size), frame);
    }
    // Fuchsia is the transparent colour.
    const QRgb fuchsia = qRgb(255, 0, 255);
    for (int y = 0; y < preview.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(preview.scanLine(y));
        for (int x = 0; x < preview.width(); ++x)
            if ((line[x] | 0xFF000000u) == fuchsia)
                line[x] = 0;
    }
    return preview;
}
