#include "engine/elements/SplineObject.h"

#include "common/enginehelpers/DrawingParams.h"
#include "common/enginehelpers/PointHelpers.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/elements/KindTexts.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/model/MathObject.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ProjectManagement.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using CommonStructs::KZahlenTyp;
using CommonStructs::MElementKategorie;
using CommonStructs::MElementTyp;
using CommonStructs::MRaumElemente;
using CommonStructs::MStatus;

namespace {

QString trText(const char *text)
{
    return QCoreApplication::translate("twSplineObject", text);
}

} // namespace

twSplineObject::twSplineObject(vxZeichenObjekt_InteractionClass *DrawObj) : twElementaryForm(DrawObj)
{
    LDescription = QStringLiteral("spline");
}

void twSplineObject::Assign(const temporaryInformationClass *Src)
{
    twElementaryForm::Assign(Src);
    const auto *src = dynamic_cast<const twSplineObject *>(Src);
    if (!src || src == this)
        return;
    originalLaenge = src->originalLaenge;
    p = src->p;
    original = src->original;
    feld = src->feld;
    counter = src->counter;
    KIndex.assign(original.size(), -1);
}

std::unique_ptr<twBase> twSplineObject::Duplicate() const
{
    auto copy = std::make_unique<twSplineObject>(DrawObject());
    copy->Assign(this);
    return copy;
}

// ---- curve ---------------------------------------------------------------------------

twSplineObject::PointArray twSplineObject::sampleCurve()
{
    twConstructionObject *constr = isProjectManagementCreated() ? getProjectManagement()->Constr() : nullptr;
    if (!constr && DrawObject())
        constr = DrawObject()->ConstructionObject();
    twConstructionObject own;
    if (!constr)
        constr = &own;
    PointArray support(original.size());
    for (std::size_t i = 0; i < original.size(); ++i)
        support[i] = original[i].Punkt;
    PointArray curve(support.size());
    constr->SplinePreview(support, curve, constr->ConstrInform.CtrlState);
    // With fewer than three support points the routine reports no count of
    // its own: the curve is the support points.
    counter = support.size() < 3 ? int(curve.size()) : constr->ConstrInform.lastSplineCount;
    return curve;
}

void twSplineObject::RecalcCurve()
{
    const int keptCounter = counter;
    feld = sampleCurve();
    counter = keptCounter;
    LoadedPointCount = int(feld.size());
    for (std::size_t i = 0; i < feld.size() && i < LPoints.size(); ++i) {
        LPoints[i].Punkt.x = feld[i].x;
        LPoints[i].Punkt.y = feld[i].y;
    }
}

void twSplineObject::UpdateLast(const PointArray &Punkte)
{
    ReInit();
    if (Punkte.size() < 2)
        return;
    original.resize(Punkte.size());
    for (std::size_t i = 0; i < Punkte.size(); ++i)
        original[i].Punkt = Punkte[i];
    originalLaenge = int(original.size());
    feld = sampleCurve();
    // The edge list starts anew: one edge per curve span and the area.
    SetElementInformation(MXElementArray(std::size_t(counter) + 1));
    twElementaryForm::UpdateLast(feld);
    SetLineEdges(false);
    if (Closed())
        SetAreaEdge(int(feld.size()), 0, int(feld.size()) - 1);
    KIndex.assign(original.size(), -1);
}

void twSplineObject::stretchSupport(bool toWorld)
{
    for (MXPunkt &s : original)
        stretchPoint(s.Punkt, toWorld);
    for (MPunkt &c : feld)
        stretchPoint(c, toWorld);
}

void twSplineObject::RecalcStretch()
{
    twElementaryForm::RecalcStretch();
    stretchSupport(true);
}

// The support points go back like the element points; mirroring them in x
// as well would turn the curve against its own outline.
void twSplineObject::UncalcStretch()
{
    twElementaryForm::UncalcStretch();
    stretchSupport(false);
}

void twSplineObject::uncalcStretchWithoutFlipping()
{
    twElementaryForm::uncalcStretchWithoutFlipping();
    stretchSupport(false);
}

bool twSplineObject::Closed() const
{
    return original.empty() || PointsEqual2D(original.front().Punkt, original.back().Punkt);
}

// ---- stored form -------------------------------------------------------------------------

void twSplineObject::Save(vxstXMLarchive::MXmlArchive &xml)
{
    // The support points are stored in place of the curve.
    std::vector<MXPunkt> curve = original;
    std::swap(curve, LPoints);
    LoadedPointCount = PointCount();
    twElementaryForm::Save(xml);
    std::swap(curve, LPoints);
    LoadedPointCount = PointCount();
}

bool twSplineObject::Load(vxstXMLarchive::MXmlArchive &xml)
{
    if (ElementClassifyingClass *names = getElementClassifying()) {
        const twFrontEndClass *frontEnd = getFrontEnd();
        names->NameGenerator(MRaumElemente::reSpline, MElementKategorie::KatUndefiniert,
            frontEnd ? frontEnd->getCommand() : getConstructionCommand());
    }
    ElemCount = -1;
    const bool result = twElementaryForm::Load(xml);
    PointArray support(LPoints.size());
    for (std::size_t i = 0; i < LPoints.size(); ++i)
        support[i] = LPoints[i].Punkt;
    ElemCount = 0;
    UpdateLast(support);
    return result;
}

// ---- measures -----------------------------------------------------------------------------

double twSplineObject::GetBaseCircumference()
{
    double sum = 0;
    for (std::size_t i = 1; i < feld.size(); ++i)
        sum += twMathObject::GetDistance(feld[i - 1], feld[i]);
    return sum;
}

double twSplineObject::GetBaseArea()
{
    if (!Closed())
        return 0;
    double sum = 0;
    for (std::size_t i = 1; i < feld.size(); ++i)
        sum += (feld[i - 1].y + feld[i].y) / 2 * (feld[i].x - feld[i - 1].x);
    return std::abs(sum);
}

bool twSplineObject::isInside(const MPunkt &P)
{
    return !feld.empty() && twMathObject::CheckIfInPolygone(feld, P);
}

void twSplineObject::solveCategoryRAVOK3()
{
    if (ElementCategory() == MElementKategorie::KatViewColor2008)
        SetElementCategory(Closed() ? MElementKategorie::KatFlaechen : MElementKategorie::KatKonstruktion);
}

// ---- transformations ------------------------------------------------------------------------

void twSplineObject::MovePoint(int n, const MPunkt &Vector)
{
    if (n >= 0 && n < stuetzpunktcount())
        twMathObject::Move(original[std::size_t(n)].Punkt, Vector);
}

void twSplineObject::FlipPointX(int n, double maxx)
{
    if (n >= 0 && n < stuetzpunktcount())
        original[std::size_t(n)].Punkt.x = maxx - original[std::size_t(n)].Punkt.x;
}

void twSplineObject::FlipPointY(int n, double maxy)
{
    if (n >= 0 && n < stuetzpunktcount())
        original[std::size_t(n)].Punkt.y = maxy - original[std::size_t(n)].Punkt.y;
}

template <typename Op>
bool twSplineObject::transformSupport(bool all, Op op)
{
    originalLaenge = stuetzpunktcount();
    bool selected = false;
    for (int i = 0; i < originalLaenge; ++i)
        if (original[std::size_t(i)].State == MStatus::MSTactive) {
            op(i);
            selected = true;
        }
    if (all || !selected)
        for (int i = 0; i < originalLaenge; ++i)
            if (original[std::size_t(i)].State != MStatus::MSTactive)
                op(i);
    return selected;
}

void twSplineObject::afterSupportTransformation()
{
    SetAppearanceChanged(true);
    UpdateDrawObject(false);
    RecalcCurve();
    SetAppearanceChanged(false);
}

template <typename SupportOp, typename FormOp>
void twSplineObject::moveLike(bool All, SupportOp support, FormOp form)
{
    if (fixed())
        return;
    if (transformSupport(All, support) || All)
        RecalcCurve();
    else
        form();
    afterSupportTransformation();
}

template <typename SupportOp, typename FormOp>
void twSplineObject::rotateLike(bool All, SupportOp support, FormOp form)
{
    if (fixed())
        return;
    const bool selected = transformSupport(All, support);
    if (All || !selected)
        form();
    if (selected)
        RecalcCurve();
    afterSupportTransformation();
}

void twSplineObject::Move(const MPunkt &Vector, bool All, const MPunkt &P, int key)
{
    moveLike(
        All, [&](int i) { MovePoint(i, Vector); }, [&] { twElementaryForm::Move(Vector, All, P, key); });
}

void twSplineObject::flipx(double maxx, bool All)
{
    moveLike(
        All, [&](int i) { FlipPointX(i, maxx); }, [&] { twElementaryForm::flipx(maxx, All); });
}

void twSplineObject::flipy(double maxy, bool All)
{
    moveLike(
        All, [&](int i) { FlipPointY(i, maxy); }, [&] { twElementaryForm::flipy(maxy, All); });
}

void twSplineObject::Rotate(const MPunkt &Base, double Angle, bool All)
{
    rotateLike(
        All, [&](int i) { twMathObject::Rotate(original[std::size_t(i)].Punkt, Base, Angle); },
        [&] { twElementaryForm::Rotate(Base, Angle, All); });
}

void twSplineObject::Scale(const MPunkt &Base, double Factor, bool All)
{
    rotateLike(
        All, [&](int i) { twMathObject::Scale(original[std::size_t(i)].Punkt, Base, Factor); },
        [&] { twElementaryForm::Scale(Base, Factor, All); });
}

void twSplineObject::Mirror(const MPunkt &MirrP1, const MPunkt &MirrP2, bool All)
{
    rotateLike(
        All, [&](int i) { twMathObject::Mirror(original[std::size_t(i)].Punkt, MirrP1, MirrP2); },
        [&] { twElementaryForm::Mirror(MirrP1, MirrP2, All); });
}

// ---- support-point handles ----------------------------------------------------------------

bool twSplineObject::SelectCornerPoints(const CommonStructs::MStatusInfo &NewState)
{
    return SelectPointsOf(original, NewState);
}

CommonStructs::MZeichenpunkt twSplineObject::GetSupportPointHandle(int i)
{
    CommonStructs::MZeichenpunkt zp;
    if (i < 0 || i >= stuetzpunktcount())
        return zp;
    InitParams(zp.Params, zp.Steuerung);
    zp.P = original[std::size_t(i)].Punkt;
    const twSettings *settings = GetSettings();
    if (settings)
        zp.Params = settings->GetParams(MElementTypes::etCornerPoint, true);
    zp.Params.Breite = 0;
    zp.FlParams.Stil = Qt::SolidPattern;
    zp.Steuerung.Prioritaet = CommonStructs::MPrioritaet::prioStandard;
    const bool active
        = State().ElementTyp != MElementTyp::elemAll && original[std::size_t(i)].State == MStatus::MSTactive;
    if (active) {
        const MKartierungEintrag k = kindtexts::mappingEntry(17);
        zp.Params.Farbe = k.CommonData.Randfarbe;
        zp.Params.Breite = std::uint8_t(k.CommonData.RandStaerke);
        zp.FlParams.Fuellfarbe = k.GDIDisplay.Fuellfarbe;
        zp.FlParams.Stil = k.GDIDisplay.Fuellmuster;
        zp.Params.Kartierungsnummer = zp.FlParams.Kartierungsnummer = 17;
    } else {
        const MKartierungEintrag k = kindtexts::mappingEntry(9);
        zp.Params.Farbe = zp.Params.Fuellfarbe = k.CommonData.Randfarbe;
        zp.Params.Breite = std::uint8_t(k.CommonData.RandStaerke);
        zp.FlParams.Fuellfarbe = k.GDIDisplay.Fuellfarbe;
        zp.FlParams.Stil = Qt::NoBrush;
        zp.Params.Kartierungsnummer = zp.FlParams.Kartierungsnummer = 9;
    }
    zp.Steuerung.Layer = settings ? settings->GetLayer(MElementTypes::etBaseForm, false) : 0;
    zp.Steuerung.Owner = this;
    zp.useradius = false;
    return zp;
}

void twSplineObject::resyncHandles()
{
    originalLaenge = stuetzpunktcount();
    if (int(KIndex.size()) == originalLaenge)
        return;
    deleteCornerCircles();
    KIndex.assign(original.size(), -1);
}

void twSplineObject::DrawCornerCircle(int i)
{
    if (i < stuetzpunktcount() && mayDrawHandle(i))
        drawHandle(i, GetSupportPointHandle(i));
}

void twSplineObject::UpdateDrawObject(bool forceUpdate)
{
    twElementaryForm::UpdateDrawObject(forceUpdate);
    resyncHandles();
    // Hidden, invisible and disabled splines take their handles away.
    refreshHandles(stuetzpunktcount());
}

// ---- draw parameters, texts and evaluation --------------------------------------------------

void twSplineObject::GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
    CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status)
{
    twElementaryForm::GetDrawParams(Params, FlPara, Steuerung, Status);
    Params.Typ = MRaumElemente::reSpline;
    Params.checkBounds = true;
    if (!Closed())
        FlPara.Stil = Qt::NoBrush;
}

QString twSplineObject::getStatusInfoString(const MPunkt &)
{
    return Name4StatusInfo(QString()) + QStringLiteral(" : ") + trText("U/F") + QStringLiteral(": ")
        + kindtexts::lengthAndArea(GetBaseCircumference(), GetBaseArea());
}

QString twSplineObject::ElementInfo(MRaumElemente &ret, double offsetx, double offsety, double z1, double z2)
{
    const bool closed = Closed();
    const QString unit = QLatin1Char(' ') + twUnitTrafo::CurrUnitStr();
    const twSettings *settings = GetSettings();
    QString text = trText("Typ") + QStringLiteral(": ") + trText("Spline") + QStringLiteral(" (")
        + (closed ? trText("geschlossen") : trText("nicht geschlossen")) + QStringLiteral(")\n");
    text += (closed ? trText("Umfang") : trText("Länge")) + QStringLiteral(": ")
        + kindtexts::length(GetBaseCircumference()) + unit + QLatin1Char('\n');
    text += trText("Fläche") + QStringLiteral(": ") + kindtexts::area(GetBaseArea()) + QLatin1Char(' ')
        + twUnitTrafo::CurrSquareUnitStr() + QLatin1Char('\n');
    text += trText("Punkte") + QStringLiteral(": ")
        + QString::number(closed && !original.empty() ? stuetzpunktcount() - 1 : stuetzpunktcount())
        + QLatin1Char('\n');
    text += trText("Segmente") + QStringLiteral(": ")
        + QString::number(settings ? settings->LDisplaySettings.SplineAdens : 4) + QLatin1Char('\n');
    for (int k = 1; k <= stuetzpunktcount(); ++k) {
        const MPunkt &q = original[std::size_t(k) - 1].Punkt;
        text += QStringLiteral("x%1;y%1: ").arg(k) + kindtexts::length(q.x - offsetx) + QLatin1Char(';')
            + kindtexts::length(q.y - offsety) + unit + QLatin1Char('\n');
    }
    ret = MRaumElemente::reSpline;
    text += twElementaryForm::ElementInfo(ret, offsetx, offsety, z1, z2);
    ret = MRaumElemente::reSpline;
    return text;
}

QString twSplineObject::Laenge2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(
        excel, GetBaseCircumference(), KZahlenTyp::ztAuswertungLaenge, trText("Länge"), uebergeben, true);
}

QString twSplineObject::Umfang2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(
        excel, GetBaseCircumference(), KZahlenTyp::ztAuswertungLaenge, trText("Umfang"), uebergeben, true);
}

QString twSplineObject::Grundflaeche2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(
        excel, GetBaseArea(), KZahlenTyp::ztAuswertungFlaeche, trText("Grundfläche"), uebergeben, true);
}

void twSplineObject::Utilize(CommonStructs::MAusgabeobjekt &result)
{
    utilizeOutline(result, MRaumElemente::reSpline);
}

void twSplineObject::Utilize(QList<CommonStructs::MAusgabeobjekt> &List)
{
    CommonStructs::MAusgabeobjekt record;
    Utilize(record);
    List.append(record);
}
