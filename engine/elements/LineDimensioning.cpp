#include "engine/elements/LineDimensioning.h"

#include "engine/elements/ConstructionObject.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/model/MathObject.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ProjectManagement.h"

#include <cmath>

using CommonStructs::MRaumElemente;

namespace {

// Key codes of the arrow keys.
constexpr int KeyLeft = 37;
constexpr int KeyUp = 38;
constexpr int KeyRight = 39;
constexpr int KeyDown = 40;

// The Ctrl flags of the construction under way; none without one.
MPointFlags ctrlStates(vxZeichenObjekt_InteractionClass *facade)
{
    const twConstructionObject *constr = nullptr;
    if (isProjectManagementCreated())
        constr = getProjectManagement()->Constr();
    if (!constr && facade)
        constr = facade->ConstructionObject();
    return constr ? constr->ConstrInform.CtrlState : MPointFlags();
}

} // namespace

twLineDimensioning::twLineDimensioning(vxZeichenObjekt_InteractionClass *DrawObj) : twhasTextObject(DrawObj)
{
    LDescription = QStringLiteral("linedimensioning");
}

std::unique_ptr<twBase> twLineDimensioning::Duplicate() const
{
    auto copy = std::make_unique<twLineDimensioning>(DrawObject());
    copy->Assign(this);
    return copy;
}

QString twLineDimensioning::Text() const
{
    const double length = PointCount() < 2 ? 0 : twMathObject::GetDistance(pointAt(0), pointAt(1));
    return twUnitTrafo::System2CurrStr(length, CommonStructs::KZahlenTyp::ztLaenge, true);
}

MKartierungEintrag twLineDimensioning::dimensionEntry(MKartierungEintrag k) const
{
    k.CommonData.RandLinienStil = TPenStyle::psSolid;
    if (LStrichstaerkeIndex >= 0) {
        k.CommonData.RandStaerke = LStrichstaerkeIndex;
    } else {
        const vx09Kartierungsverwaltung *manager = getKartierungsverwaltung();
        k.CommonData.RandStaerke = manager ? manager->GetKartierung(62).CommonData.RandStaerke : 0;
    }
    return k;
}

MKartierungEintrag twLineDimensioning::getKartierung() const
{
    return dimensionEntry(twhasTextObject::getKartierung());
}

MKartierungEintrag twLineDimensioning::getKartierung2() const
{
    return dimensionEntry(twhasTextObject::getKartierung2());
}

void twLineDimensioning::setGeometry(const std::vector<MPunkt> &points)
{
    ElemCount = 2;
    twElementaryForm::UpdateLast(points);
    Elems.resize(2);
    SetDimensionEdge(0, 1, 2, 3, 0);
    SetTextEdge(1, 0, 1);
}

void twLineDimensioning::UpdateLast(const PointArray &Punkte)
{
    if (Punkte.size() != 2 && Punkte.size() != 3)
        return;
    // With two points the second also gives the offset: the distance is 0.
    const PointArray input = {Punkte[0], Punkte[1], Punkte.back()};
    PointArray output(4);
    twConstructionObject::ThreePointsToLineDimensioning(input, output, ctrlStates(DrawObject()));
    setGeometry(output);
}

void twLineDimensioning::layoutTextBox()
{
    if (PointCount() <= 1)
        return;
    const MPunkt A = pointAt(3), B = pointAt(2);
    dRotationAngle = getRotationAngle(A, B);
    MPunkt zA = A, zB = B;
    toZoom(zA);
    toZoom(zB);
    const bool fromB = readsBackwards(A, B);
    const MPunkt S = fromB ? zB : zA;
    const MPunkt E = fromB ? zA : zB;

    int W = 0, Ht = 0;
    measure(Text(), W, Ht);
    oFontRect = QRect(0, 0, W, Ht);
    const double norm = normalizedFontSize();
    const double w = std::round(W * norm);
    const double h = std::round(FontSize() * norm);
    const double L = twMathObject::GetDistance(S, E);
    // Ends that meet on the screen: the box lies on the start point.
    MPunkt M = S;
    if (L > 1e-9) {
        const MPunkt T = MPunktAdd(S, MPunktScale(MPunktSubtract(E, S), w / L));
        M = MiddleOf(S, T);
    }
    toWorld(M);
    oBox = boxAround(M, w, h / 2);
}

void twLineDimensioning::UpdateDrawObject(bool forceUpdate)
{
    layoutTextBox();
    twhasTextObject::UpdateDrawObject(forceUpdate);
}

bool twLineDimensioning::UpdateDrawObject_Text(int, const CommonStructs::MParams &,
    const CommonStructs::MFlParams &, const CommonStructs::MSteuerParam &, CommonStructs::MText &)
{
    return false;
}

void twLineDimensioning::MovePoint(int n, const MPunkt &Vector, const MPunkt &p, int key, bool bFromMove)
{
    if (DrawObject() && DrawObject()->GetdoPictureOperation()) {
        twhasTextObject::MovePoint(n, Vector, p, key, bFromMove);
        return;
    }
    if (n < 0 || n > 3 || PointCount() < 4)
        return;
    const bool arrow = key >= KeyLeft && key <= KeyDown;
    MPunkt d = Vector;
    if (arrow) {
        d = twMathObject::GetVector(pointAt(0), pointAt(1));
        const double step = std::hypot(Vector.x, Vector.y);
        if (MPunktLength(d) > 0)
            twMathObject::ScaleVector(d, key == KeyUp || key == KeyRight ? step : -step);
        else
            d = MPunktNull;
    }
    static const int partner[4] = {3, 2, 1, 0};
    for (const int i : {n, arrow ? partner[n] : -1}) {
        if (i < 0)
            continue;
        MXPunkt point;
        GetPoint(i, point);
        twMathObject::Move(point.Punkt, d);
        SetPoint(i, point);
    }
    SetAppearanceChanged(true);
}

void twLineDimensioning::NewLength(double w)
{
    if (PointCount() < 4)
        return;
    const double length = GetLength();
    if (!(length > 0) || !std::isfinite(length))
        return;
    const double f = w / length;
    const MPunkt p0 = pointAt(0), p3 = pointAt(3);
    LPoints[1].Punkt = MPunktAdd(p0, MPunktScale(MPunktSubtract(pointAt(1), p0), f));
    LPoints[2].Punkt = MPunktAdd(p3, MPunktScale(MPunktSubtract(pointAt(2), p3), f));
    for (int i = 0; i < 4; ++i)
        LPoints[std::size_t(i)].Punkt.z = 0;
}

void twLineDimensioning::Utilize(CommonStructs::MAusgabeobjekt &result)
{
    utilizeText(result, MRaumElemente::reLinienBemassung, GetLength());
}

bool twLineDimensioning::Load(vxstXMLarchive::MXmlArchive &xml)
{
    LoadSave_readGeometry = false;
    const bool result = twhasTextObject::Load(xml);
    // The stored points as they are: the offset rule must not move Q and R.
    setGeometry(readStoredPoints(xml, 4));
    return result;
}

bool DimensionStatusTexts(const twBase *element, QString &panel3, QString &panel5)
{
    const auto *dim = dynamic_cast<const twLineDimensioning *>(element);
    if (!dim || dim->getConstructionCommand() != CommonStructs::IEVect_vx10Command::vx10_Linienbemassung
        || dim->PointCount() < 2)
        return false;
    CommonStructs::MXPunkt p0, p1;
    dim->GetPoint(0, p0);
    dim->GetPoint(1, p1);
    panel3 = dim->Text();
    panel5 = QString::number(twMathObject::TwoPointAngle(p0.Punkt, p1.Punkt) * 180.0 / M_PI, 'f', 2)
        + QStringLiteral(" °");
    return true;
}
