#include "engine/model/GraphicalElement.h"

#include "common/enginehelpers/PointHelpers.h"
#include "engine/control/startup/EngineSingleton.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementServices.h"
#include "engine/model/MathObject.h"
#include "engine/model/RoomElement.h"

#include <stdexcept>

#include <cmath>

using CommonStructs::MBemassung;
using CommonStructs::MBogen;
using CommonStructs::MElementTyp;
using CommonStructs::MFlaeche;
using CommonStructs::MFlParams;
using CommonStructs::MLinie;
using CommonStructs::MParams;
using CommonStructs::MRaumElemente;
using CommonStructs::MStatus;
using CommonStructs::MStatusInfo;
using CommonStructs::MSteuerParam;
using CommonStructs::MText;

namespace {

bool finite(const MPunkt &p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

template <typename... P>
bool allFinite(const P &...points)
{
    return (finite(points) && ...);
}

bool finiteRecord(const vxZeichenObjekt_InteractionClass::Record &record)
{
    struct Visitor
    {
        bool operator()(const MLinie &l) const { return allFinite(l.p1, l.p2, l.MidPoint); }
        bool operator()(const MBemassung &b) const { return allFinite(b.p1, b.p2, b.p3, b.P4); }
        bool operator()(const MBogen &b) const { return allFinite(b.p1, b.p2, b.p3, b.P4, b.MP); }
        bool operator()(const MText &t) const { return allFinite(t.P, t.p2); }
        bool operator()(const MFlaeche &f) const
        {
            for (const MPunkt &p : f.Ecken)
                if (!finite(p))
                    return false;
            return true;
        }
    };
    return std::visit(Visitor {}, record);
}

} // namespace

twGraphicalElement::twGraphicalElement(vxZeichenObjekt_InteractionClass *DrawObj)
    : twAttributObjekt(DrawObj)
{
}

twGraphicalElement::~twGraphicalElement()
{
    for (MXElement &entry : Elems)
        deleteDrawnItem(entry);
}

void twGraphicalElement::Assign(const temporaryInformationClass *Src)
{
    twAttributObjekt::Assign(Src);
    const auto *src = dynamic_cast<const twGraphicalElement *>(Src);
    if (!src || src == this)
        return;
    // The copy has the source's geometry but draws its own items.
    SetElementInformation(src->Elems);
    ElemCount = src->ElemCount;
    LPoints = src->LPoints;
    LoadedPointCount = src->LoadedPointCount;
    BasePoint = src->BasePoint;
}

void twGraphicalElement::SetState(const MStatusInfo &NewState)
{
    namespace svc = elementservices;
    MElementTyp typ = NewState.ElementTyp;
    switch (typ) {
    case MElementTyp::elemAll:
        if (svc::HasCornerPointSelection(this))
            for (MXPunkt &p : LPoints)
                p.State = NewState.Status;
        break;
    case MElementTyp::elemPunkt:
        if (svc::HasCornerPointSelection(this)) {
            for (MXPunkt &p : LPoints) {
                if (MPunktEquals(p.Punkt, NewState.FPunkt)) {
                    p.State = NewState.Status;
                    svc::PointSelected(this);
                } else {
                    p.State = MStatus::MSTnone;
                }
            }
        }
        break;
    case MElementTyp::elemFlaeche:
        if (svc::HasCornerPointSelection(this))
            for (MXPunkt &p : LPoints)
                p.State = NewState.Status;
        typ = MElementTyp::elemAll;
        break;
    default:
        break;
    }
    if ((typ == MElementTyp::elemAll || typ == MElementTyp::elemLinie) && svc::EdgeSelection()) {
        for (int i = 0; i < int(Elems.size()); ++i) {
            MXElement &entry = Elems[std::size_t(i)];
            if (entry.Typ != MElementTyp::elemLinie || entry.index.size() < 2)
                continue;
            MLinie line;
            CommonStructs::MakeLinie(pointAt(entry.index[0]), pointAt(entry.index[1]), line);
            if (twMathObject::PointOnLine(line, NewState.FPunkt)) {
                entry.State = MStatus::MSTactive;
                svc::EdgeSelected(this, i);
                break;
            }
        }
    }
    twAttributObjekt::SetState(NewState);
}

void twGraphicalElement::UpdateDrawObject(bool forceUpdate)
{
    twAttributObjekt::UpdateDrawObject(forceUpdate);
}

void twGraphicalElement::SetLineEdges(bool Closed)
{
    const int n = PointCount();
    for (int i = 0; i + 1 < n; ++i)
        SetLineEdge(i, i, i + 1);
    if (Closed && n >= 3)
        SetLineEdge(n - 1, n - 1, 0);
}

void twGraphicalElement::SetEdgeKartierung(const std::array<std::int32_t, 2> &Source, MXElement &Entry)
{
    Entry.Kart = Source[1];
    Entry.State = MStatus::MSTactive;
}

void twGraphicalElement::SetDefaultTextFont(MText &Text, CommonStructs::TColor Color)
{
    Text.Farbe = Color;
    Text.Schrift.name = QStringLiteral("Arial");
    Text.Schrift.Groesse = 16.0;
    Text.Schrift.Stil = {};
}

void twGraphicalElement::GetSecondTextLine(QString &) { }

MKartierungEintrag twGraphicalElement::textMapping() const
{
    const int second = getKartierung2Nr();
    return (second != getKartierungNr() && second != -1) ? getKartierung2() : getKartierung();
}

bool twGraphicalElement::ownerHasContainerBitmap() const
{
    const auto *container = dynamic_cast<const twRoomelement *>(LOwner);
    const auto *graphical = dynamic_cast<const twGraphicalElement *>(LOwner);
    return container && container->isRoomElementContainer() && graphical && graphical->getBitmapEx();
}

namespace {

// A flag "x" or "y" that is no integer hides the text rather than
// stopping the redraw.
bool textAllowed(const twGraphicalElement *element)
{
    try {
        return twvxDynamicSettingsClass::showTextAllowdforthisElement(element);
    } catch (const std::invalid_argument &) {
        return false;
    }
}

} // namespace

bool twGraphicalElement::UpdateDrawObject_Text(
    int Nr, const MParams &para, const MFlParams &, const MSteuerParam &steu, MText &text)
{
    using Settings = twvxDynamicSettingsClass;
    MXElement &entry = Elems.at(std::size_t(Nr));
    const MKartierungEintrag mapping = textMapping();
    if (!elementservices::MainWindowInitialized() || !Settings::doShowText(Nr, this) || !textAllowed(this)
        || entry.index.empty() || !mapping.CommonData.Textdarstellung)
        return false;

    if (LDescription == QLatin1String("circle") || !validPointIndex(entry.index[0])) {
        MPunkt minp, maxp;
        GetConstraints(minp, maxp);
        const double y = (minp.y + maxp.y) / 2;
        text.P = MPunktXYZ(minp.x, y, 0);
        text.p2 = MPunktXYZ(maxp.x, y, 0);
        text.Schrift.Ausrichtung = CommonStructs::MAlignment::Center;
    } else {
        text.P = pointAt(entry.index[0]);
        if (entry.index.size() > 1 && validPointIndex(entry.index[1])) {
            text.p2 = pointAt(entry.index[1]);
            text.Schrift.Ausrichtung = CommonStructs::MAlignment::Left;
        }
    }
    SetDefaultTextFont(text, para.Farbe);
    text.withBox = false;
    text.Winkel = 0;
    QString line1 = QStringLiteral(" ");
    if (Settings::showTextLine1()) {
        QString name;
        int a = 0, b = 0, c = 0;
        QString unit;
        line1 = Settings::getText(this, name, a, b, c, unit);
    }
    QString line2;
    GetSecondTextLine(line2);
    text.Text = {line1, Settings::showTextLine2() ? line2 : QStringLiteral(" ")};
    text.Steuerung = steu;
    text.Steuerung.Owner = this;
    text.Steuerung.Prioritaet = CommonStructs::MPrioritaet::prioAktiv;
    text.DontSwapPoints = LDescription == QLatin1String("line");
    text.Schrift.Groesse = mapping.CommonData.FontSize;

    if (!line1.isEmpty() && line1 != QLatin1String(" ") && LAppearanceChanged) {
        deleteDrawnItem(entry);
        if (LDrawObject && allFinite(text.P, text.p2))
            entry.DrawIndex = LDrawObject->Add(this, text);
    }
    return true;
}

twBase::PointArray twGraphicalElement::getPoints()
{
    return getBasePoints();
}

twBase::PointArray twGraphicalElement::getBasePoints()
{
    PointArray points;
    points.reserve(LPoints.size());
    for (const MXPunkt &p : LPoints)
        points.push_back(p.Punkt);
    return points;
}

void twGraphicalElement::GetDrawParams(MParams &, MFlParams &, MSteuerParam &, MLinienStatus &) { }

void twGraphicalElement::update() { }

void twGraphicalElement::drawParamsFor(
    const MXElement &entry, MParams &Params, MFlParams &FlPara, MSteuerParam &Steuerung, MLinienStatus &Status)
{
    if (!entry.specialized || entry.Kart < 0)
        return;
    const int own = LKartierungNr;
    LKartierungNr = entry.Kart;
    GetDrawParams(Params, FlPara, Steuerung, Status);
    LKartierungNr = own;
    FlPara.Abzug.Typ = CommonStructs::MSurfaceTypeTyp::FlNormal;
}

void twGraphicalElement::deleteDrawnItem(MXElement &entry)
{
    if (entry.DrawIndex >= 0 && LDrawObject)
        LDrawObject->Delete(entry.DrawIndex);
    entry.DrawIndex = -1;
}

void twGraphicalElement::drawRecord(
    MXElement &entry, const vxZeichenObjekt_InteractionClass::Record &record, const MLinienStatus *status)
{
    if (!LDrawObject)
        return;
    // A point that is no number would end up somewhere on the surface.
    if (!finiteRecord(record)) {
        deleteDrawnItem(entry);
        return;
    }
    if (entry.DrawIndex == -1)
        entry.DrawIndex = LDrawObject->Add(this, record);
    else if (status)
        LDrawObject->Change(this, entry.DrawIndex, *status, LAppearanceChanged, record);
    else
        LDrawObject->Change(this, entry.DrawIndex, LAppearanceChanged, record);
}

void twGraphicalElement::DrawAdd(int Nr, MLinienStatus Stat, bool)
{
    MParams Params;
    MFlParams FlPara;
    MSteuerParam Steuerung;
    GetDrawParams(Params, FlPara, Steuerung, Stat);
    MXElement &entry = Elems.at(std::size_t(Nr));
    const auto &idx = entry.index;
    Steuerung.Owner = this;

    // Lines and areas, most of a drawing, are built in the record handed
    // over, not copied into it.
    using Record = vxZeichenObjekt_InteractionClass::Record;
    switch (entry.Typ) {
    case MElementTyp::elemLinie: {
        Record record(std::in_place_type<MLinie>);
        MLinie &line = std::get<MLinie>(record);
        CommonStructs::MakeLinie(pointAt(idx.at(0)), pointAt(idx.at(1)), line);
        line.Params = Params;
        line.Steuerung = Steuerung;
        line.boundingline = entry.boundingline;
        drawRecord(entry, record, &Stat);
        break;
    }
    case MElementTyp::elemBogen:
    case MElementTyp::elemKreis: {
        drawParamsFor(entry, Params, FlPara, Steuerung, Stat);
        Steuerung.Owner = this;
        MBogen arc;
        if (entry.Typ == MElementTyp::elemKreis)
            GetCircleBy2Points(idx.at(0), idx.at(1), arc);
        else if (idx.size() == 4)
            GetArcBy4Points(idx[0], idx[1], idx[2], idx[3], arc);
        else if (idx.size() == 3)
            GetArcBy3Points(idx[0], idx[2], idx[1], arc); // listed along the arc: start, on it, end
        else if (idx.size() == 2)
            GetHalfCircle(idx[0], idx[1], arc);
        arc.Params = Params;
        arc.FlParams = FlPara;
        arc.Steuerung = Steuerung;
        if (ownerHasContainerBitmap())
            arc.FlParams.Stil = Qt::NoBrush;
        const MRaumElemente typ = Params.Typ;
        arc.mitGrundLinie = Params.mitGrundLinie && typ != MRaumElemente::reKreis && typ != MRaumElemente::reTuer
            && typ != MRaumElemente::reHBogen;
        arc.Hilfsbogen = typ == MRaumElemente::reHBogen;
        arc.Konstant = false;
        drawRecord(entry, arc, nullptr);
        break;
    }
    case MElementTyp::elemText: {
        MText text;
        if (UpdateDrawObject_Text(Nr, Params, FlPara, Steuerung, text))
            drawRecord(entry, text, nullptr);
        else
            deleteDrawnItem(entry);
        break;
    }
    case MElementTyp::elemFlaeche: {
        drawParamsFor(entry, Params, FlPara, Steuerung, Stat);
        Record record(std::in_place_type<MFlaeche>);
        MFlaeche &area = std::get<MFlaeche>(record);
        area.Ecken.reserve(idx.size());
        for (int i : idx)
            area.Ecken.push_back(pointAt(i));
        const MRaumElemente kind = getRaumelementeTyp();
        if (getBitmapEx()
            && (kind == MRaumElemente::reKreis || kind == MRaumElemente::reBogen
                || kind == MRaumElemente::reBogenRechteck))
            area.Ecken = getPoints();
        area.AnzahlEcken = int(area.Ecken.size());
        area.FlParams = FlPara;
        area.Steuerung = Steuerung;
        area.Steuerung.Owner = this;
        area.Steuerung.Fang = {CommonStructs::MFangTyp::catEnd};
        drawRecord(entry, record, nullptr);
        break;
    }
    case MElementTyp::elemBemassung: {
        MBemassung dim;
        dim.p1 = pointAt(idx.at(0));
        dim.p2 = pointAt(idx.at(1));
        dim.p3 = pointAt(idx.at(2));
        dim.P4 = pointAt(idx.at(3));
        dim.Params = Params;
        dim.Steuerung = Steuerung;
        drawRecord(entry, dim, &Stat);
        break;
    }
    default:
        break;
    }
}

void twGraphicalElement::GetPoint(int Index, MXPunkt &P) const
{
    if (validPointIndex(Index))
        P = LPoints[std::size_t(Index)];
    else
        P.Punkt = MPunktNull;
}

void twGraphicalElement::SetPoint(int Index, const MXPunkt &P)
{
    if (validPointIndex(Index))
        LPoints[std::size_t(Index)] = P;
}

namespace {

MXElement freshEntry(MElementTyp typ, std::vector<std::int32_t> index)
{
    MXElement entry;
    entry.Typ = typ;
    entry.index = std::move(index);
    return entry;
}

} // namespace

void twGraphicalElement::SetLineEdge(int EdgeIndex, int I0, int I1)
{
    Elems.at(std::size_t(EdgeIndex)) = freshEntry(MElementTyp::elemLinie, {I0, I1});
}

void twGraphicalElement::SetArcEdge2(int EdgeIndex, int I0, int I1)
{
    Elems.at(std::size_t(EdgeIndex)) = freshEntry(MElementTyp::elemBogen, {I0, I1});
}

void twGraphicalElement::SetArcEdge(int EdgeIndex, int I0, int I1, int I2)
{
    Elems.at(std::size_t(EdgeIndex)) = freshEntry(MElementTyp::elemBogen, {I0, I1, I2});
}

void twGraphicalElement::SetTextEdge(int EdgeIndex, int I0, int I1)
{
    Elems.at(std::size_t(EdgeIndex)) = freshEntry(MElementTyp::elemText, {I0, I1});
}

void twGraphicalElement::SetDimensionEdge(int EdgeIndex, int I0, int I1, int I2, int I3)
{
    Elems.at(std::size_t(EdgeIndex)) = freshEntry(MElementTyp::elemBemassung, {I0, I1, I2, I3});
}

void twGraphicalElement::SetAreaEdge(int EdgeIndex, int First, int Last)
{
    MXElement &slot = Elems.at(std::size_t(EdgeIndex));
    if (Last - First + 1 <= 2)
        return;
    std::vector<std::int32_t> index;
    for (int i = First; i <= Last; ++i)
        index.push_back(i);
    slot = freshEntry(MElementTyp::elemFlaeche, std::move(index));
}

void twGraphicalElement::SetSpecializedAreaEdge(int EdgeIndex, int First, int Last, int Kart)
{
    if (Last - First + 1 <= 2) {
        (void)Elems.at(std::size_t(EdgeIndex));
        return;
    }
    SetAreaEdge(EdgeIndex, First, Last);
    MXElement &entry = Elems[std::size_t(EdgeIndex)];
    entry.specialized = true;
    entry.Kart = Kart;
}

void twGraphicalElement::GetArcBy3Points(int I0, int I1, int I2, MBogen &Arc) const
{
    CalcArcFromPoints({pointAt(I0), pointAt(I1), pointAt(I2)}, Arc);
}

void twGraphicalElement::GetArcBy4Points(int I0, int I1, int I2, int I3, MBogen &Arc) const
{
    Arc.p1 = pointAt(I0);
    Arc.p2 = pointAt(I1);
    Arc.p3 = pointAt(I2);
    Arc.P4 = pointAt(I3);
}

void twGraphicalElement::GetHalfCircle(int I0, int I1, MBogen &Arc) const
{
    const MPunkt &a = pointAt(I0);
    const MPunkt &b = pointAt(I1);
    MPunkt third = a;
    twMathObject::Rotate(third, twMathObject::GetMidPoint(a, b), 1.5707963267948966);
    CalcArcFromPoints({a, b, third}, Arc);
}

void twGraphicalElement::GetCircleBy2Points(int I0, int I1, MBogen &Arc) const
{
    const MPunkt &a = pointAt(I0);
    const MPunkt &b = pointAt(I1);
    MPunkt mp = twMathObject::GetMidPoint(a, b);
    const double r = twMathObject::GetDistance(a, b) / 2;
    Arc.p1 = MPunktXYZ(mp.x - r, mp.y - r, a.z);
    Arc.p2 = MPunktXYZ(mp.x + r, mp.y + r, a.z);
    Arc.p3 = a;
    Arc.P4 = b;
    Arc.P4.z = 1.0;
    mp.z = 0;
    Arc.MP = mp;
}

void twGraphicalElement::MoveToBack()
{
    if (LDrawObject)
        for (const MXElement &entry : Elems)
            LDrawObject->MoveToBack(entry.DrawIndex, -1);
}

void twGraphicalElement::BringToFront()
{
    if (LDrawObject)
        for (const MXElement &entry : Elems)
            LDrawObject->MoveToFront(entry.DrawIndex, -1);
}

void twGraphicalElement::SetElementInformation(const MXElementArray &Value)
{
    for (MXElement &entry : Elems)
        deleteDrawnItem(entry);
    Elems = Value;
    ElemCount = int(Elems.size());
    for (MXElement &entry : Elems)
        entry.DrawIndex = -1;
}
