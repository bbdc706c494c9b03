#include "engine/elements/HasTextObject.h"

#include "engine/elements/TextObjektInputForm.h"

#include "common/enginehelpers/CanvasHelpers.h"
#include "common/enginehelpers/DrawingCodes.h"
#include "common/enginehelpers/PointTexts.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/model/ElementServices.h"
#include "engine/model/MathObject.h"
#include "engine/view/CatchObject.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ZoomObject.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using CommonStructs::MFontStyle;
using CommonStructs::MFontStyles;

MPunkt MiddleOf(const MPunkt &a, const MPunkt &b)
{
    return MPunktXYZ((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
}

namespace {

int stylesToInt(const MFontStyles &styles)
{
    QFont font;
    font.setBold(styles.contains(MFontStyle::Bold));
    font.setItalic(styles.contains(MFontStyle::Italic));
    font.setUnderline(styles.contains(MFontStyle::Underline));
    font.setStrikeOut(styles.contains(MFontStyle::StrikeOut));
    return FontStylesToInt(font);
}

MFontStyles intToStyles(int code)
{
    QFont font;
    IntToFontStyles(code, font);
    MFontStyles styles;
    if (font.bold())
        styles.insert(MFontStyle::Bold);
    if (font.italic())
        styles.insert(MFontStyle::Italic);
    if (font.underline())
        styles.insert(MFontStyle::Underline);
    if (font.strikeOut())
        styles.insert(MFontStyle::StrikeOut);
    return styles;
}

// A number in either decimal separator; ok false for anything else.
double lenientDouble(QString text, bool &ok)
{
    text = text.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return QLocale::c().toDouble(text, &ok);
}

bool sameAtThousandths(double a, double b)
{
    return std::llround(a * 1000) == std::llround(b * 1000);
}

} // namespace

twhasTextObject::twhasTextObject(vxZeichenObjekt_InteractionClass *DrawObj)
    : twConstructionLineObject(DrawObj)
{
}

void twhasTextObject::Assign(const temporaryInformationClass *Src)
{
    twConstructionLineObject::Assign(Src);
    if (const auto *src = dynamic_cast<const twhasTextObject *>(Src)) {
        iFontSize = src->iFontSize;
        iFontHeight = src->iFontHeight;
        oFontRect = src->oFontRect;
        sFontName = src->sFontName;
        sFontStyles = src->sFontStyles;
        sText1 = src->sText1;
        sText2 = src->sText2;
        dRotationAngle = src->dRotationAngle;
        oBox = src->oBox;
    }
}

// ---- properties ----------------------------------------------------------------------

int twhasTextObject::FontSize() const
{
    return getKartierung().CommonData.FontSize;
}

QString twhasTextObject::FontName() const
{
    return getKartierung().CommonData.Fontname;
}

MFontStyles twhasTextObject::FontStyle() const
{
    MFontStyles styles = sFontStyles;
    styles.remove(MFontStyle::Underline);
    styles.remove(MFontStyle::StrikeOut);
    return styles;
}

// ---- views -----------------------------------------------------------------------------

namespace {

twZoomObject *viewOf(vxZeichenObjekt_InteractionClass *facade)
{
    if (facade)
        return facade->fangObjekt().zoom();
    return elementservices::zoom();
}

} // namespace

void twhasTextObject::toZoom(MPunkt &p) const
{
    if (twZoomObject *zoom = viewOf(DrawObject()))
        zoom->global2zoom(p);
}

void twhasTextObject::toWorld(MPunkt &p) const
{
    if (twZoomObject *zoom = viewOf(DrawObject()))
        zoom->zoom2global(p);
}

double twhasTextObject::normalizedFontSize() const
{
    const TImageEnVect *surface = DrawObject() ? DrawObject()->PaintBox() : nullptr;
    const double factor = surface ? surface->getNormalizedFontSize() : 1.0;
    // A surface without a picture yet would shrink every text to nothing.
    return factor > 0 && std::isfinite(factor) ? factor : 1.0;
}

// ---- measuring ---------------------------------------------------------------------------

void twhasTextObject::measure(const QString &text, int &width, int &height)
{
    iFontHeight = int(std::lround(FontSize() * PixelsPerInch / 72.0));
    double h = 0, w = 0;
    GetRotatedTextExtent(text, FontName(), h, w, 0, QFont(), iFontHeight);
    width = int(std::lround(w));
    height = int(std::lround(h));
}

int twhasTextObject::getTextWidth(int LineNr)
{
    const QString text = LineNr == 1 ? Text() : LineNr == 2 ? Text2() : QString();
    if (text.isEmpty())
        return 0;
    int w = 0, h = 0;
    measure(text, w, h);
    return int(std::lround(w * normalizedFontSize()));
}

int twhasTextObject::getTextHeight(int LineNr)
{
    const QString text = LineNr == 1 ? Text() : LineNr == 2 ? Text2() : QString();
    if (text.isEmpty())
        return 0;
    int w = 0, h = 0;
    measure(text, w, h);
    return int(std::lround(h * normalizedFontSize()));
}

int twhasTextObject::getmaxTextWidth()
{
    return std::max(getTextWidth(1), getTextWidth(2));
}

int twhasTextObject::getmaxTextHeight()
{
    return getTextHeight(1) + getTextHeight(2);
}

bool twhasTextObject::getTextExtends(int &ifw, int &ifh)
{
    ifw = ifh = 0;
    if (!Text().isEmpty())
        measure(Text(), ifw, ifh);
    return true;
}

int twhasTextObject::getStretchTextWidth(const MPunkt &OutPutPoint)
{
    const double hw = getmaxTextWidth() / 2;
    const double hh = FontSize() / 2;
    MPunkt o = OutPutPoint;
    toZoom(o);
    std::array<MPunkt, 4> c = {MPunktXY(o.x - hw, o.y - hh), MPunktXY(o.x + hw, o.y - hh),
        MPunktXY(o.x - hw, o.y + hh), MPunktXY(o.x + hw, o.y + hh)};
    for (MPunkt &p : c)
        toWorld(p);
    return int(std::lround(std::max(std::abs(c[1].x - c[0].x), std::abs(c[3].x - c[2].x))));
}

int twhasTextObject::getStretchTextHeight(const MPunkt &OutPutPoint)
{
    const double hw = getmaxTextWidth() / 2;
    const double hh = Text2().isEmpty() ? FontSize() / 2.0 : double(FontSize());
    MPunkt o = OutPutPoint;
    toZoom(o);
    std::array<MPunkt, 4> c = {MPunktXY(o.x - hw, o.y - hh), MPunktXY(o.x - hw, o.y + hh),
        MPunktXY(o.x + hw, o.y - hh), MPunktXY(o.x + hw, o.y + hh)};
    for (MPunkt &p : c)
        toWorld(p);
    return int(std::lround(std::max(std::abs(c[1].y - c[0].y), std::abs(c[3].y - c[2].y))));
}

// ---- layout ------------------------------------------------------------------------------

double twhasTextObject::getRotationAngle(const MPunkt &Punkt0, const MPunkt &Punkt1) const
{
    MPunkt a = Punkt0, b = Punkt1;
    toZoom(a);
    toZoom(b);
    double dx = b.x - a.x, dy = b.y - a.y;
    if (std::abs(dx) < 1e-5)
        dx = 0;
    if (std::abs(dy) < 1e-5)
        dy = 0;
    double angle = 0;
    if (dx != 0 || dy != 0) {
        angle = std::acos(dx / std::hypot(dy, dx)) * 180.0 / M_PI;
        // Screen y grows downwards.
        if (dy > 0)
            angle = 360 - angle;
    }
    return readsBackwards(Punkt0, Punkt1) ? angle - 180 : angle;
}

bool twhasTextObject::readsBackwards(const MPunkt &Punkt0, const MPunkt &Punkt1)
{
    const bool sameX = sameAtThousandths(Punkt0.x, Punkt1.x);
    return (Punkt0.x > Punkt1.x && !sameX) || (sameX && Punkt0.y > Punkt1.y);
}

twhasTextObject::Box twhasTextObject::boxAround(const MPunkt &centre, double w, double halfHeight) const
{
    const double a = -dRotationAngle * M_PI / 180.0;
    const double cs = std::cos(a), sn = std::sin(a);
    MPunkt m = centre;
    toZoom(m);
    const double corners[4][2]
        = {{-w / 2, -halfHeight}, {w / 2, -halfHeight}, {w / 2, halfHeight}, {-w / 2, halfHeight}};
    Box box;
    for (int i = 0; i < 4; ++i) {
        const double x = corners[i][0], y = corners[i][1];
        MPunkt p = MPunktXY(m.x + x * cs - y * sn, m.y + x * sn + y * cs);
        toWorld(p);
        p.z = 0;
        box[std::size_t(i)] = p;
    }
    return box;
}

void twhasTextObject::UpdateTextDrawing(const MPunkt &P1, const MPunkt &P2)
{
    dRotationAngle = getRotationAngle(P1, P2);
    int w = 0, ignored = 0;
    if (!Text().isEmpty())
        measure(Text(), w, ignored);
    if (!Text2().isEmpty()) {
        int w2 = 0;
        measure(Text2(), w2, ignored);
        w = std::max(w, w2);
    }
    double width = w, h = FontSize();
    const double norm = normalizedFontSize();
    width = std::round(width * norm);
    h = std::round(h * norm);
    oFontRect = QRect(0, 0, int(width), int(h));
    const double d = Text2().isEmpty() ? 2 : 1;
    oBox = boxAround(P1, width, h / d);
}

double twhasTextObject::Preview_getTextBoxHeight() const
{
    double smallest = twMathObject::GetDistance(oBox[0], oBox[1]);
    for (std::size_t i = 1; i < 4; ++i)
        smallest = std::min(smallest, twMathObject::GetDistance(oBox[i], oBox[(i + 1) % 4]));
    return smallest;
}

void twhasTextObject::Preview_createTextBox_Coords(MPunkt P1, const MPunkt &P2, bool doOrtho)
{
    if (doOrtho)
        twZoomObject::Ortho_berechnen(P1, P2);
    UpdateTextDrawing(P1, P2);
}

void twhasTextObject::Preview_addTextBox2PaintList(Polylines &PaintList) const
{
    PaintList.push_back({oBox[0], oBox[1], oBox[2], oBox[3], oBox[0]});
}

void twhasTextObject::Preview_addCross2PaintList(
    const MPunkt &, const MPlaceFormInformation &, Polylines &PaintList) const
{
    Box c = oBox;
    for (MPunkt &p : c)
        toZoom(p);
    const MPunkt m1 = MiddleOf(c[0], c[1]);
    const MPunkt m2 = MiddleOf(c[2], c[3]);
    const double b = twMathObject::GetDistance(m1, m2);
    MPunkt v = MPunktSubtract(c[1], c[0]);
    if (MPunktLength(v) > 0)
        MPunktSetLength(v, b / 2);
    auto world = [this](MPunkt p) {
        toWorld(p);
        p.z = 0;
        return p;
    };
    PaintList.push_back({world(MPunktSubtract(m2, v)), world(MPunktAdd(m1, v))});
    PaintList.push_back({world(MPunktSubtract(m1, v)), world(MPunktAdd(m2, v))});
}

void twhasTextObject::getPreview(
    const MPunkt &, const twCollectedPointList *, Polylines &, const MPlaceFormInformation &)
{
}

void twhasTextObject::fillTextRecord(CommonStructs::MText &text, const CommonStructs::MParams &para,
    const CommonStructs::MSteuerParam &steu, const MPunkt &anchor, const MPunkt &second, double angle,
    const Box &corners)
{
    const MKartierungEintrag mapping = getKartierung();
    text.P = anchor;
    text.p2 = second;
    text.Schrift.Ausrichtung = CommonStructs::MAlignment::Center;
    text.Farbe = para.Farbe;
    text.Schrift.name = FontName();
    // In pixels at the resolution the box was measured at, so that the
    // drawn text is as wide as its box.
    text.Schrift.Groesse = std::lround(FontSize() * PixelsPerInch / 72.0);
    text.Schrift.Stil = FontStyle();
    text.withBox = false;
    text.Winkel = angle;
    text.Width = text.Height = 0;
    text.PenStyle = ToQtPenStyle(mapping.CommonData.RandLinienStil);
    text.PenWidth = mapping.CommonData.RandStaerke;
    text.Text = {Text(), Text2()};
    text.Steuerung = steu;
    text.Steuerung.Owner = this;
    text.DontSwapPoints = false;
    text.Box = corners;
}

std::array<MPunkt, 8> twhasTextObject::boxRing() const
{
    const Box &c = oBox;
    return {c[0], MiddleOf(c[0], c[1]), c[1], MiddleOf(c[1], c[2]), c[2], MiddleOf(c[2], c[3]), c[3],
        MiddleOf(c[3], c[0])};
}

void twhasTextObject::takeFormTexts()
{
    if (const TvxTextObjektInputForm *form = getTextObjektInputForm()) {
        sText1 = form->Text();
        sText2 = form->Text2();
    }
}

void twhasTextObject::keepCentre(const MPunkt &a0, const MPunkt &newCentre, int first)
{
    const MPunkt shift = MPunktSubtract(a0, newCentre);
    for (int i = first; i < PointCount(); ++i)
        twMathObject::Move(LPoints[std::size_t(i)].Punkt, shift);
    for (MPunkt &corner : oBox)
        twMathObject::Move(corner, shift);
}

void twhasTextObject::utilizeText(
    CommonStructs::MAusgabeobjekt &result, CommonStructs::MRaumElemente kind, double umfang)
{
    twConstructionLineObject::Utilize(result);
    result.Typ = kind;
    result.name = getName();
    result.GUID = GUID();
    result.refGUID = GetreferencedElemGUID();
    result.Kartierung = getKartierungNr();
    result.ElementCategory = ElementCategory();
    result.FormTyp = CommonStructs::twRElementFormen::ShapeRechteck;
    result.LaengeUmfang = true;
    result.Flaeche = 0;
    result.Umfang = umfang;
    result.Laenge = oFontRect.width();
    result.Breite = FontSize();
    result.Wichtung = CommonStructs::MWichtung::wicht0;
    result.TextureIDREF = -1;
    result.Position = MPunktNull;
    result.Text = Text();
}

// ---- stored form -------------------------------------------------------------------------

std::vector<MPunkt> twhasTextObject::readStoredPoints(vxstXMLarchive::MXmlArchive &xml, int n) const
{
    std::vector<MPunkt> points(std::size_t(n), MPunktNull);
    QString text;
    for (int i = 0; i < n; ++i)
        if (xml.ReadAttrib(QStringLiteral("p%1").arg(i + 1), text))
            points[std::size_t(i)] = StrToMXPunkt(text).Punkt;
    return points;
}

bool twhasTextObject::Load(vxstXMLarchive::MXmlArchive &xml)
{
    const bool result = twConstructionLineObject::Load(xml);
    QString text;
    bool ok = false;
    auto readInt = [&](const char *name, int &field) {
        if (xml.ReadAttrib(QLatin1String(name), text)) {
            const int value = text.trimmed().toInt(&ok);
            if (ok)
                field = value;
        }
    };
    readInt("fontsize", iFontSize);
    readInt("fontheight", iFontHeight);
    if (xml.ReadAttrib(QStringLiteral("fontname"), text))
        sFontName = text;
    QString first = sText1, second = sText2;
    if (xml.ReadAttrib(QStringLiteral("text"), text))
        first = text;
    if (xml.ReadAttrib(QStringLiteral("text2"), text))
        second = text;
    if (doSwitchTexts())
        std::swap(first, second);
    sText1 = first;
    sText2 = second;
    if (xml.ReadAttrib(QStringLiteral("rotationangle"), text)) {
        const double value = lenientDouble(text, ok);
        dRotationAngle = ok && std::isfinite(value) ? value : 0;
    }
    int styles = 0;
    readInt("fontstyles", styles);
    sFontStyles = intToStyles(styles);
    return result;
}

void twhasTextObject::Save(vxstXMLarchive::MXmlArchive &xml)
{
    using vxstXMLarchive::MWriteMode;
    twConstructionLineObject::Save(xml);
    xml.saveInteger("fontsize", iFontSize, MWriteMode::Always);
    xml.saveInteger("fontheight", iFontHeight, MWriteMode::Always);
    xml.saveString("fontname", sFontName, MWriteMode::Always);
    xml.saveString("text", doSwitchTexts() ? Text2() : Text(), MWriteMode::Always);
    xml.saveString("text2", doSwitchTexts() ? Text() : Text2(), MWriteMode::Always);
    xml.saveString("rotationangle", QLocale::c().toString(dRotationAngle, 'g', 15), MWriteMode::Always);
    xml.saveInteger("fontstyles", stylesToInt(sFontStyles), MWriteMode::Always);
}
