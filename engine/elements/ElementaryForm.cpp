#include "engine/elements/ElementaryForm.h"

#include "common/enginehelpers/DrawingCodes.h"
#include "common/enginehelpers/PointTexts.h"
#include "common/system/Prompt.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/calibration/RenderControlClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/elements/Parser.h"
#include "engine/files/Settings.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/MathObject.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MElementTyp;
using CommonStructs::MStatus;
using CommonStructs::MWerteStatus;

namespace {

QString trText(const char *text)
{
    return QCoreApplication::translate("twElementaryForm", text);
}

bool calibrationCommand(IEVect_vx10Command cc)
{
    return cc == IEVect_vx10Command::vx10_Kalibrierung_Helpline
        || cc == IEVect_vx10Command::vx10_Kalibrierung_X || cc == IEVect_vx10Command::vx10_Kalibrierung_Y
        || cc == IEVect_vx10Command::vx10_Kalibrierung_ScaleLine;
}

bool hasCornerPointSelection(const twBase *element)
{
    const twActionClass *action = getActionClass();
    return action && action->HasCornerPointSelection(element);
}

// An attribute name with a number ("p12", "chain3"), built without a
// QString: every point, edge and angle of every element is looked up by
// one when a project loads.
class IndexedName
{
public:
    IndexedName(std::string_view prefix, int n)
    {
        std::memcpy(m_text, prefix.data(), prefix.size());
        m_size = std::to_chars(m_text + prefix.size(), m_text + sizeof m_text, n).ptr - m_text;
    }
    QLatin1StringView view() const { return QLatin1StringView(m_text, m_size); }

private:
    char m_text[24];
    qsizetype m_size = 0;
};

IndexedName PointName(int n)
{
    return IndexedName("p", n);
}

} // namespace

twElementaryForm::twElementaryForm(vxZeichenObjekt_InteractionClass *DrawObj) : twRoomelement(DrawObj)
{
    ElemType = MElementTypes::etBaseForm;
    // A new element draws with the palette until it is given a colour.
    CommonStructs::MParams own = DrawParams();
    own.NutzeFarbpalette = true;
    setDrawParams(own);
}

twElementaryForm::~twElementaryForm()
{
    deleteCornerCircles();
}

void twElementaryForm::deleteCornerCircles()
{
    vxZeichenObjekt_InteractionClass *facade = DrawObject();
    for (int &handle : KIndex) {
        if (handle != -1 && facade)
            facade->Delete(handle);
        handle = -1;
    }
    deleteArrow();
}

void twElementaryForm::deleteArrow()
{
    vxZeichenObjekt_InteractionClass *facade = DrawObject();
    if (LArrowIndex != -1 && facade) {
        facade->Delete(LArrowIndex - 1);
        facade->Delete(LArrowIndex);
    }
    LArrowIndex = -1;
}

void twElementaryForm::ReInit()
{
    deleteCornerCircles();
    ChainedObjects.clear();
    KIndex.clear();
    tmpPoints.clear();
}

void twElementaryForm::Assign(const temporaryInformationClass *Src)
{
    twRoomelement::Assign(Src);
    const auto *src = dynamic_cast<const twElementaryForm *>(Src);
    if (!src || src == this)
        return;
    deleteCornerCircles();
    LChains = src->LChains;
    LAngles = src->LAngles;
    // The copy draws its own arrow and circles.
    LArrowIndex = -1;
    LDoDrawCornerCircle = src->LDoDrawCornerCircle;
    LArrowChange = src->LArrowChange;
    LArrowBack = src->LArrowBack;
    tmpPoints = src->tmpPoints;
    ChainedObjects = src->ChainedObjects;
    KIndex.assign(src->KIndex.size(), -1);
}

std::unique_ptr<twBase> twElementaryForm::Duplicate() const
{
    auto copy = std::make_unique<twElementaryForm>(DrawObject());
    copy->Assign(this);
    return copy;
}

CommonStructs::MWertekette twElementaryForm::getChain(int i) const
{
    if (i >= 0 && i <= ElemCount - 1 && i < int(LChains.size()))
        return LChains[std::size_t(i)];
    return {};
}

CommonStructs::MWinkel twElementaryForm::getAngle(int i) const
{
    if (i >= 0 && i < int(LAngles.size()) && i < PointCount())
        return LAngles[std::size_t(i)];
    CommonStructs::MWinkel none;
    none.Wert = 0;
    none.Status = MWerteStatus::mwsUndefiniert;
    return none;
}

bool twElementaryForm::isopen() const
{
    if (LPoints.empty())
        return true;
    const MPunkt &a = LPoints.front().Punkt;
    const MPunkt &b = LPoints.back().Punkt;
    return !(MPunktEquals(MPunktXY(a.x, a.y), MPunktXY(b.x, b.y)));
}

bool twElementaryForm::hasInside(twGraphicalElement &e)
{
    for (const MPunkt &p : e.getPoints())
        if (!isInside(p))
            return false;
    return true;
}

bool twElementaryForm::isInside(const MPunkt &p)
{
    if (LPoints.empty())
        return false;
    return twMathObject::CheckIfInPolygone(getBasePoints(), p);
}

bool twElementaryForm::onEdge(const MPunkt &p)
{
    for (const MXElement &e : Elems) {
        if (e.Typ != MElementTyp::elemLinie || e.index.size() < 2 || !validPointIndex(e.index[0])
            || !validPointIndex(e.index[1]))
            continue;
        CommonStructs::MLinie line;
        line.p1 = pointAt(e.index[0]);
        line.p2 = pointAt(e.index[1]);
        if (twMathObject::GetDistance(line, p) < 0.001)
            return true;
    }
    return false;
}

double twElementaryForm::GetBaseCircumference()
{
    double sum = 0;
    const int n = std::min(ElemCount, int(Elems.size()));
    for (int i = 0; i < n; ++i) {
        const MXElement &e = Elems[std::size_t(i)];
        if (e.Typ == MElementTyp::elemLinie && e.index.size() >= 2 && validPointIndex(e.index[0])
            && validPointIndex(e.index[1]))
            sum += twMathObject::GetDistance(pointAt(e.index[0]), pointAt(e.index[1]));
    }
    return sum;
}

bool twElementaryForm::deleteable() const
{
    return !calibrationCommand(getConstructionCommand());
}

void twElementaryForm::Setname(const QString &value)
{
    twRoomelement::Setname(value);
    if (!LPoints.empty())
        LPoints.front().Text = QLatin1Char(' ') + value;
}

void twElementaryForm::ShowInfo()
{
    if (getName() == trText("Kalibrierungsrechteck"))
        return;
    QString name = getName();
    if (prompt().inputText(trText("Bitte geben Sie einen Bezeichner ein!"),
            trText("Bezeichnung") + QLatin1Char(':'), name, nullptr))
        Setname(name);
}

// ---- typed values --------------------------------------------------------------

void twElementaryForm::SetValue(const MMesswert &Wert)
{
    twRoomelement::SetValue(Wert);
    const QString text = Wert.Typ == MMesswertTyp::mmtWertestring ? Wert.Wertestring : QString();
    for (int i = 0; i < int(Elems.size()); ++i) {
        if (Elems[std::size_t(i)].State != MStatus::MSTactive)
            continue;
        if (int(LChains.size()) <= i)
            LChains.resize(std::size_t(i) + 1);
        CommonStructs::MWertekette &chain = LChains[std::size_t(i)];
        chain.Richtung = LArrowBack ? 1 : 0;
        chain.Kette = text;
        chain.Status = MWerteStatus::mwsGemessen;
        break;
    }
    for (int i = 0; i < PointCount(); ++i) {
        if (LPoints[std::size_t(i)].State != MStatus::MSTactive)
            continue;
        if (int(LAngles.size()) <= i)
            LAngles.resize(std::size_t(i) + 1);
        LAngles[std::size_t(i)].Wert = twParser(text).ExtractAngle();
        LAngles[std::size_t(i)].Status = MWerteStatus::mwsGemessen;
        break;
    }
    TryToSolve();
}

MMesswert twElementaryForm::GetValue() const
{
    MMesswert result;
    for (int i = 0; i < int(Elems.size()); ++i)
        if (Elems[std::size_t(i)].State == MStatus::MSTactive) {
            result.Typ = MMesswertTyp::mmtWertekette;
            result.Wertekette = getChain(i);
            return result;
        }
    for (int i = 0; i < PointCount(); ++i)
        if (LPoints[std::size_t(i)].State == MStatus::MSTactive) {
            result.Typ = MMesswertTyp::mmtWinkel;
            result.Winkel = getAngle(i);
            return result;
        }
    return result;
}

twElementaryForm::MEingabeVorlage twElementaryForm::GetInputPattern() const
{
    MEingabeVorlage pattern;
    if (State().Status != MStatus::MSTmeasure)
        return pattern;
    for (int i = 0; i < int(Elems.size()); ++i) {
        const MXElement &e = Elems[std::size_t(i)];
        if (e.Typ == MElementTyp::elemLinie && e.State == MStatus::MSTactive) {
            const CommonStructs::MWertekette chain = getChain(i);
            pattern.Zeichen = chain.Kette;
            pattern.Editierbar = chain.Status == MWerteStatus::mwsGemessen;
            return pattern;
        }
    }
    for (int i = 0; i < PointCount(); ++i)
        if (LPoints[std::size_t(i)].State == MStatus::MSTactive) {
            const CommonStructs::MWinkel angle = getAngle(i);
            pattern.Zeichen = QString::number(angle.Wert * 180.0 / M_PI, 'g', 15);
            pattern.Editierbar = angle.Status == MWerteStatus::mwsGemessen;
            return pattern;
        }
    return pattern;
}

void twElementaryForm::SelectNextItem()
{
    const int n = std::min(ElemCount, int(Elems.size()));
    if (n <= 0)
        return;
    int from = -1;
    int to = -1;
    if (LArrowBack) {
        for (int i = 0; i < n && from < 0; ++i)
            if (Elems[std::size_t(i)].State != MStatus::MSTnone) {
                from = i;
                to = (i + 1) % n;
            }
    } else {
        for (int i = n - 1; i >= 0 && from < 0; --i)
            if (Elems[std::size_t(i)].State != MStatus::MSTnone) {
                from = i;
                to = ((i - 1) % n + n) % n;
            }
    }
    if (from < 0)
        return;
    const MStatus state = Elems[std::size_t(from)].State;
    Elems[std::size_t(from)].State = MStatus::MSTnone;
    Elems[std::size_t(to)].State = state;
    LArrowChange = false;
    UpdateDrawObject(false);
    LArrowChange = true;
}

// ---- construction ----------------------------------------------------------------

void twElementaryForm::sizePerPointArrays()
{
    const std::size_t n = LPoints.size();
    LChains.resize(std::size_t(std::max(ElemCount, 0)));
    LAngles.resize(n);
    deleteCornerCircles();
    KIndex.assign(n, -1);
    tmpPoints.assign(n, false);
}

void twElementaryForm::UpdateLast(const PointArray &Punkte)
{
    twRoomelement::UpdateLast(Punkte);
    std::vector<MXPunkt> points(Punkte.size());
    for (std::size_t i = 0; i < Punkte.size(); ++i) {
        if (i < LPoints.size())
            points[i] = LPoints[i];
        points[i].Punkt = Punkte[i];
    }
    LPoints = std::move(points);
    LoadedPointCount = PointCount();
    if (int(Elems.size()) < ElemCount)
        Elems.resize(std::size_t(ElemCount));
    sizePerPointArrays();
    for (auto &angle : LAngles)
        angle.Status = MWerteStatus::mwsUndefiniert;
    for (auto &chain : LChains)
        chain.Status = MWerteStatus::mwsUndefiniert;
}

void twElementaryForm::setNameLabel()
{
    ++ElemCount;
    Elems.resize(std::size_t(ElemCount));
    LChains.resize(std::size_t(ElemCount));
    // A label text read with the points stays as written (a line writes its
    // name without the blank), so that a file reads and saves back the same.
    if (LPoints.front().Text.isEmpty())
        LPoints.front().Text = QLatin1Char(' ') + getName();
    SetTextEdge(ElemCount - 1, 0, std::min(1, PointCount() - 1));
}

// ---- selection ---------------------------------------------------------------------

bool twElementaryForm::PointOnInnerEdge(const MPunkt &P) const
{
    const int n = PointCount();
    for (int i = 0; i < n; ++i) {
        CommonStructs::MLinie segment;
        segment.p1 = pointAt(i);
        segment.p2 = pointAt((i + 1) % n);
        if (twMathObject::PointOnLine_and_not_Endpoint(segment, P))
            return true;
    }
    return false;
}

bool twElementaryForm::SelectCornerPoints(const CommonStructs::MStatusInfo &NewState)
{
    return SelectPointsOf(LPoints, NewState);
}

bool twElementaryForm::SelectPointsOf(
    std::vector<MXPunkt> &points, const CommonStructs::MStatusInfo &NewState) const
{
    bool hit = false;
    const bool wholeSelected = State().ElementTyp == MElementTyp::elemAll;
    for (MXPunkt &point : points) {
        if (MPunktEquals(point.Punkt, NewState.FPunkt)) {
            hit = true;
            point.State
                = point.State == MStatus::MSTactive && !wholeSelected ? MStatus::MSTnone : MStatus::MSTactive;
        } else if (!NewState.MultiSelect || wholeSelected) {
            point.State = MStatus::MSTnone;
        }
    }
    return hit;
}

void twElementaryForm::SetState(const CommonStructs::MStatusInfo &NewState)
{
    CommonStructs::MStatusInfo state = NewState;
    if ((state.ElementTyp == MElementTyp::elemAll && state.Status != MStatus::MSTactive)
        || (fixed() && state.ElementTyp != MElementTyp::elemAll && state.Status == MStatus::MSTactive)) {
        state.ElementTyp = MElementTyp::elemAll;
        for (MXElement &e : Elems)
            if (!((e.Typ == MElementTyp::elemFlaeche || e.Typ == MElementTyp::elemBogen)
                    && e.State == MStatus::MSTinvisible))
                e.State = MStatus::MSTnone;
    } else if (state.ElementTyp == MElementTyp::elemLinie || state.ElementTyp == MElementTyp::elemBogen
        || state.ElementTyp == MElementTyp::elemBemassung) {
        const twProjectManagementClass *project = getProjectManagement();
        const bool edgeSelection
            = project && project->DynamicSettings() && project->DynamicSettings()->EdgeSelection();
        if (!fixed() && hasCornerPointSelection(this) && SelectCornerPoints(state))
            state.ElementTyp = MElementTyp::elemPunkt;
        else if (PointOnInnerEdge(state.FPunkt) && !fixed() && edgeSelection)
            state.ElementTyp = MElementTyp::elemLinie;
        else
            state.ElementTyp = MElementTyp::elemAll;
    }
    twRoomelement::SetState(state);
}

// ---- transformations ----------------------------------------------------------------

bool twElementaryForm::transformationBlocked() const
{
    if (!calibrationCommand(getConstructionCommand()))
        return false;
    const vxZeichenObjekt_InteractionClass *facade = DrawObject();
    return !(facade && facade->GetdoPictureOperation());
}

void twElementaryForm::MarkPointsOfActiveEdges()
{
    tmpPoints.resize(LPoints.size(), false);
    for (const MXElement &e : Elems) {
        if (e.State == MStatus::MSTnone)
            continue;
        for (int i : e.index)
            if (validPointIndex(i) && LPoints[std::size_t(i)].State == MStatus::MSTnone)
                tmpPoints[std::size_t(i)] = true;
    }
    for (std::size_t i = 0; i < LPoints.size(); ++i)
        if (tmpPoints[i])
            LPoints[i].State = MStatus::MSTactive;
}

void twElementaryForm::UnmarkTemporaryPoints()
{
    for (std::size_t i = 0; i < tmpPoints.size() && i < LPoints.size(); ++i)
        if (tmpPoints[i]) {
            LPoints[i].State = MStatus::MSTnone;
            tmpPoints[i] = false;
        }
    ChainedObjects.clear();
}

void twElementaryForm::afterTransformation()
{
    UnmarkTemporaryPoints();
    SetAppearanceChanged(true);
    UpdateDrawObject(false);
    SetAppearanceChanged(false);
}

void twElementaryForm::Move(const MPunkt &Vector, bool All, const MPunkt &p, int key)
{
    if (transformationBlocked())
        return;
    twRoomelement::Move(Vector, All, p, key);
    UpdateDrawObject(false);
}

void twElementaryForm::Rotate(const MPunkt &Base, double Angle, bool All)
{
    if (transformationBlocked())
        return;
    MarkPointsOfActiveEdges();
    twRoomelement::Rotate(Base, Angle, All);
    for (twBase *chained : ChainedObjects)
        chained->Rotate(Base, Angle, true);
    afterTransformation();
}

void twElementaryForm::Scale(const MPunkt &Base, double Factor, bool All)
{
    if (transformationBlocked() || fixed())
        return;
    MarkPointsOfActiveEdges();
    twRoomelement::Scale(Base, Factor, All);
    for (twBase *chained : ChainedObjects)
        chained->Scale(Base, Factor, true);
    afterTransformation();
}

void twElementaryForm::Mirror(const MPunkt &MirrP1, const MPunkt &MirrP2, bool All)
{
    if (transformationBlocked())
        return;
    MarkPointsOfActiveEdges();
    twRoomelement::Mirror(MirrP1, MirrP2, All);
    for (twBase *chained : ChainedObjects)
        chained->Mirror(MirrP1, MirrP2, true);
    afterTransformation();
}

// ---- corner circles -------------------------------------------------------------------

void twElementaryForm::UpdateDrawObject(bool forceUpdate)
{
    twRoomelement::UpdateDrawObject(forceUpdate);
    // The base layers draw no edges: each entry goes to the facade here.
    if (DrawObject() && State().Status == MStatus::MSTinvisible) {
        // A hidden element (another picture's room) keeps nothing on the
        // surface; shown again, its edges are drawn anew.
        for (MXElement &e : Elems)
            deleteDrawnItem(e);
    } else if (DrawObject()) {
        const MStatus own = State().Status;
        const MLinienStatus lineStatus = own == MStatus::MSTdisabled ? MLinienStatus::mlsDisabled
            : own == MStatus::MSTactive                              ? MLinienStatus::mlsAktiv
                                                                     : MLinienStatus::mlsInaktiv;
        for (int e = 0; e < int(Elems.size()); ++e)
            if (Elems[std::size_t(e)].Typ != MElementTyp::elemAll)
                DrawAdd(e, lineStatus, true);
    }
    // Circles and splines draw handles of their own.
    if (KindTag() == MElementKindTag::ekCircleObject || KindTag() == MElementKindTag::ekSplineObject)
        return;
    if (refreshHandles(PointCount()))
        deleteArrow();
    else
        drawArrow();
}

bool twElementaryForm::refreshHandles(int count)
{
    if (int(KIndex.size()) < count) {
        deleteCornerCircles();
        KIndex.assign(std::size_t(count), -1);
    }
    const MStatus status = State().Status;
    const bool hidden
        = status == MStatus::MSTnone || status == MStatus::MSTinvisible || status == MStatus::MSTdisabled;
    for (int i = 0; i < count; ++i) {
        if (hidden) {
            if (KIndex[std::size_t(i)] != -1 && DrawObject())
                DrawObject()->Delete(KIndex[std::size_t(i)]);
            KIndex[std::size_t(i)] = -1;
        } else {
            DrawCornerCircle(i);
        }
    }
    return hidden;
}

// The arrow head on the middle of the selected edge shows the direction in
// which typed chains run and SelectNextItem steps: along the edge, or back
// when LArrowBack is set.
void twElementaryForm::drawArrow()
{
    vxZeichenObjekt_InteractionClass *facade = DrawObject();
    const MXElement *edge = nullptr;
    if (State().ElementTyp != MElementTyp::elemAll)
        for (const MXElement &e : Elems)
            if (e.Typ == MElementTyp::elemLinie && e.State == MStatus::MSTactive && e.index.size() >= 2
                && validPointIndex(e.index[0]) && validPointIndex(e.index[1])) {
                edge = &e;
                break;
            }
    if (!facade || !edge) {
        deleteArrow();
        return;
    }
    MPunkt from = LPoints[std::size_t(edge->index[0])].Punkt;
    MPunkt to = LPoints[std::size_t(edge->index[1])].Punkt;
    if (LArrowBack)
        std::swap(from, to);
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double len = std::hypot(dx, dy);
    if (len == 0) {
        deleteArrow();
        return;
    }
    // Head size in picture pixels, at most a third of the edge.
    const double size = std::min(12.0, len / 3);
    const double ux = dx / len;
    const double uy = dy / len;
    MPunkt tip = from;
    tip.x = (from.x + to.x) / 2 + ux * size / 2;
    tip.y = (from.y + to.y) / 2 + uy * size / 2;
    CommonStructs::MLinie strokes[2];
    for (int k = 0; k < 2; ++k) {
        const double side = k == 0 ? 1 : -1;
        CommonStructs::MLinie &l = strokes[k];
        CommonStructs::MFlParams flPara;
        MLinienStatus status = MLinienStatus::mlsAktiv;
        GetDrawParams(l.Params, flPara, l.Steuerung, status);
        l.p1 = tip;
        l.p2 = tip;
        l.p2.x = tip.x - ux * size - uy * size / 2 * side;
        l.p2.y = tip.y - uy * size + ux * size / 2 * side;
        l.MidPoint = tip;
    }
    if (LArrowIndex == -1) {
        const int first = facade->Add(this, strokes[0]);
        const int second = facade->Add(this, strokes[1]);
        if (first == -1 || second != first + 1) {
            // The pair must be consecutive to be found again.
            if (first != -1)
                facade->Delete(first);
            if (second != -1)
                facade->Delete(second);
            return;
        }
        LArrowIndex = second;
    } else {
        facade->Change(this, LArrowIndex - 1, strokes[0], AppearanceChanged(), MLinienStatus::mlsAktiv);
        facade->Change(this, LArrowIndex, strokes[1], AppearanceChanged(), MLinienStatus::mlsAktiv);
    }
}

void twElementaryForm::checkOutLinevisibility()
{
    using C = IEVect_vx10Command;
    const C command = getConstructionCommand();
    const bool solarModule = command == C::vx10_SoModuleFree || command == C::vx10_SoModuleGroup
        || command == C::vx10_SoModuleSingle || command == C::vx10_SoModuleOcclusion;
    const RenderControlClass *render
        = isProjectManagementCreated() ? getProjectManagement()->RenderControl() : nullptr;
    if (!solarModule || !render || !render->isTexturRenderMode()) {
        for (int i = 0; i < int(Elems.size()); ++i)
            if (Elems[std::size_t(i)].Typ == MElementTyp::elemLinie)
                twTransformableElement::checkOutLinevisibility(Elems, i);
        return;
    }
    vxZeichenObjekt_InteractionClass *facade = DrawObject();
    TImageEnVect *surface = facade ? facade->PaintBox() : nullptr;
    for (MXElement &e : Elems) {
        if (e.Typ != MElementTyp::elemLinie)
            continue;
        if (surface && e.DrawIndex != -1)
            surface->SetObjVisible(facade->getPaintBoxID(e.DrawIndex), false);
        e.processed = true;
    }
}

MPunkt twElementaryForm::CalcPoint_for_Export(MPunkt p, bool Stretched)
{
    if (!isProjectManagementCreated())
        return p;
    const twProjectManagementClass *project = getProjectManagement();
    twZoomObject *zoom = project->ZoomObj();
    if (!zoom)
        return p;
    const MPunkt corner = zoom->currentStretchParams().p1;
    if (Stretched) {
        zoom->global2zoom(p);
        p.y = zoom->BildMax().y - p.y - 1;
        const double f = zoom->StretchFactorForExport;
        p.x = (p.x - corner.x) * f;
        p.y = (p.y - corner.y) * f;
    } else if (project->StretchApplied()) {
        p.x -= corner.x;
        p.y -= corner.y;
    }
    return p;
}

void twElementaryForm::DrawCornerCircle(int i)
{
    if (!mayDrawHandle(i))
        return;
    const bool active = State().ElementTyp != MElementTyp::elemAll && validPointIndex(i)
        && LPoints[std::size_t(i)].State == MStatus::MSTactive;
    drawHandle(i, GetCirclePoint(i, active));
}

bool twElementaryForm::mayDrawHandle(int i) const
{
    return LDoDrawCornerCircle && hasCornerPointSelection(this) && i >= 0 && i < int(KIndex.size())
        && DrawObject();
}

void twElementaryForm::drawHandle(int i, const CommonStructs::MZeichenpunkt &point)
{
    int &handle = KIndex[std::size_t(i)];
    if (handle == -1)
        handle = DrawObject()->Add(nullptr, point);
    else
        DrawObject()->Change(this, handle, point, AppearanceChanged());
}

void twElementaryForm::utilizeOutline(CommonStructs::MAusgabeobjekt &result, CommonStructs::MRaumElemente typ)
{
    twRoomelement::Utilize(result);
    Setabzug(abzug());
    result.Typ = typ;
    result.name = getName();
    result.GUID = GUID();
    result.refGUID = GetreferencedElemGUID();
    result.Kartierung = getKartierungNr();
    result.ElementCategory = ElementCategory();
    result.FormTyp = CommonStructs::twRElementFormen::ShapeRechteck;
    result.LaengeUmfang = true;
    result.Umfang = GetBaseCircumference();
    result.Flaeche = GetBaseArea();
    result.NettoFlaeche = GetClearArea();
    double dx = 0, dy = 0;
    Constraints(dx, dy);
    result.Laenge = dx;
    result.Breite = dy;
    result.Wichtung = GetWichtung();
    result.TextureIDREF = TextureIDREF();
    result.Position = MPunktNull;
}

void twElementaryForm::redrawAreaEntries()
{
    const bool withBitmap = getBitmapEx() != nullptr;
    bool hadArea = false;
    for (int e = 0; e < int(Elems.size()); ++e) {
        MXElement &entry = Elems[std::size_t(e)];
        if (entry.Typ != MElementTyp::elemFlaeche)
            continue;
        hadArea = true;
        deleteDrawnItem(entry);
        if (DrawObject())
            DrawAdd(e, withBitmap ? MLinienStatus::mlsAktiv : MLinienStatus::mlsInaktiv, true);
    }
    if (!withBitmap || hadArea || PointCount() < 2)
        return;
    MXElement entry;
    entry.Typ = MElementTyp::elemFlaeche;
    entry.State = MStatus::MSTnone;
    entry.DrawIndex = -1;
    entry.index = {0, 1, 0};
    Elems.push_back(entry);
    ElemCount = int(Elems.size());
    LChains.resize(std::size_t(ElemCount));
    if (DrawObject())
        DrawAdd(ElemCount - 1, MLinienStatus::mlsAktiv, true);
}

// ---- draw parameters -------------------------------------------------------------------

void twElementaryForm::GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
    CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status)
{
    std::optional<MKartierungEintrag> mapping;
    elementaryDrawParams(Params, FlPara, Steuerung, Status, mapping);
}

void twElementaryForm::elementaryDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
    CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status, std::optional<MKartierungEintrag> &mapping)
{
    twRoomelement::GetDrawParams(Params, FlPara, Steuerung, Status);
    if (Status == MLinienStatus::mlsDisabled)
        return;
    const bool mapped = getKartierungNr() >= 0;
    if (!mapped && Status == MLinienStatus::mlsAktiv)
        return;
    // One copy of the entry for every step below: a drawing asks this for
    // each of its entries.
    mapping = getKartierung();
    const MKartierungEintrag &k = *mapping;
    if (mapped)
        takeMappingLook(k, Params, FlPara);
    if (Status == MLinienStatus::mlsAktiv)
        return;
    const int keptWidth = Params.Breite;
    const CommonStructs::TColor keptColor = Params.Farbe;
    if (Status == MLinienStatus::mlsInaktiv && !DrawParams().NutzeFarbpalette)
        Params = DrawParams();
    else if (const twSettings *settings = GetSettings())
        Params = settings->GetParams(MElementTypes::etBaseForm, Status != MLinienStatus::mlsInaktiv);
    Params.Kartierungsnummer = getKartierung2Nr() != -1 ? getKartierung2Nr() : getKartierungNr();
    if (mapped)
        Params.Breite = keptWidth;
    Params.Farbe = keptColor;
    Params.checkBounds = true;
    Params.Abzug = abzug();
    FlPara.Abzug = abzug();
    Params.Stil = ToQtPenStyle(k.CommonData.RandLinienStil);
    if (mapped && !k.CommonData.RandAn)
        Params.Stil = Qt::NoPen;
}

void twElementaryForm::takeMappingLook(
    const MKartierungEintrag &k, CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara)
{
    // The element's own mapping as the user set it: border colour and
    // width, fill colour and pattern, and in the transparent view the
    // fill's opacity (0 stays "opaque").
    Params.Farbe = k.CommonData.Randfarbe;
    Params.Breite = std::uint8_t(std::clamp(k.CommonData.RandStaerke, 0, 255));
    FlPara.Fuellfarbe = k.GDIDisplay.Fuellfarbe;
    // The line mode draws no fillings.
    FlPara.Stil = k.GDIDisplay.FuellungAn ? k.GDIDisplay.Fuellmuster : Qt::NoBrush;
    FlPara.Alpha = k.CommonData.DisplayMode == MKartierungEintragDisplayMode::transparentView
        ? std::uint8_t(std::clamp(k.TransparentDisplay.Alpha, 0, 255))
        : 0;
}

// ---- stored form ----------------------------------------------------------------------------

int twElementaryForm::LoadPointCount(vxstXMLarchive::MXmlArchive &xml)
{
    int n = 0;
    while (xml.hasAttribute(PointName(n + 1).view()))
        ++n;
    return n;
}

QString &twElementaryForm::loadText()
{
    thread_local QString text;
    return text;
}

void twElementaryForm::LoadPoints(vxstXMLarchive::MXmlArchive &xml, int Pointcount)
{
    QString &text = loadText();
    for (int i = 0; i < Pointcount && i < PointCount(); ++i)
        if (xml.ReadAttrib(PointName(i + 1).view(), text)) {
            const MXPunkt read = StrToMXPunkt(text);
            MXPunkt &point = LPoints[std::size_t(i)];
            point.Punkt = read.Punkt;
            point.State = read.State;
            point.Text = read.Text;
        }
}

void twElementaryForm::SavePoints(vxstXMLarchive::MXmlArchive &xml)
{
    std::string text;
    for (int i = 0; i < LoadedPointCount && i < PointCount(); ++i) {
        MXPunktToUtf8(LPoints[std::size_t(i)], text);
        xml.saveString(PointName(i + 1).view(), QUtf8StringView(text));
    }
}

bool twElementaryForm::Load(vxstXMLarchive::MXmlArchive &xml)
{
    LFixed = false;
    CommonStructs::MParams own = DrawParams();
    QString &colorText = loadText();
    if (xml.ReadAttrib(QStringLiteral("color"), colorText)) {
        const int color = colorText.trimmed().toInt();
        own.Breite = 1;
        own.NutzeFarbpalette = false;
        own.Farbe = CommonStructs::TColor(color);
    } else {
        own.NutzeFarbpalette = true;
    }
    setDrawParams(own);

    LAK.clear();
    while (xml.nextIsElemOpen("export_option")) {
        xml.readElemOpen("export_option");
        LAK.append(QString::fromUtf8(xml.GetCurrNode().text().get()));
        xml.readElemClose();
    }

    const int wantedEdges = ElemCount;
    if (LoadSave_readGeometry)
        LoadedPointCount = LoadPointCount(xml);
    const bool result = twRoomelement::Load(xml);

    if (LoadSave_readGeometry) {
        const bool closedCopy = wantedEdges == -2;
        int points = LoadedPointCount;
        if (closedCopy && points > 0)
            ++points;
        if (wantedEdges < 0)
            ElemCount = points;
        LPoints.assign(std::size_t(points), MXPunkt());
        Elems.assign(std::size_t(std::max(ElemCount, 0)), MXElement());
        // Room once for the edges the kinds add after the points (the
        // closing edge and the name label), instead of growing step by step.
        const std::size_t edges = std::size_t(std::max(ElemCount, points)) + 2;
        Elems.reserve(edges);
        LChains.reserve(edges);
        sizePerPointArrays();
        if (points == 0) {
            LoadResult = false;
            return false;
        }
        LoadPoints(xml, LoadedPointCount);
        if (closedCopy)
            LPoints.back() = LPoints.front();
        QString &text = loadText();
        for (int j = 1; j <= ElemCount; ++j) {
            CommonStructs::MWertekette &chain = LChains[std::size_t(j - 1)];
            if (xml.ReadAttrib(IndexedName("chain", j).view(), text)) {
                try {
                    StrToWertekette(text, chain);
                } catch (const std::exception &) {
                    chain = {};
                }
            }
        }
        for (int j = 1; j <= PointCount(); ++j) {
            CommonStructs::MWinkel &angle = LAngles[std::size_t(j - 1)];
            angle.Status = MWerteStatus::mwsUndefiniert;
            if (xml.ReadAttrib(IndexedName("angle", j).view(), text)) {
                try {
                    StrToMWinkel(text, angle);
                } catch (const std::exception &) {
                    angle = {};
                    angle.Status = MWerteStatus::mwsUndefiniert;
                }
            }
        }
        setNameLabel();
    }

    bool stored3D = false;
    QString &text = loadText();
    if (!xml.ReadAttrib(QStringLiteral("is3D"), text)) {
        is3D = false;
        const twSettings *settings = GetSettings();
        const double lower = settings ? settings->DreiDvxEinstellungen().Basishoehe : 0.0;
        const double upper = settings ? settings->DreiDvxEinstellungen().Raumhoehe : 0.0;
        for (MXPunkt &p : LPoints) {
            p.untereHoehe = lower;
            p.obereHoehe = upper;
        }
    } else {
        bool ok = false;
        stored3D = vxstXMLarchive::MXmlArchive::TextToBool(text, &ok) && ok;
        is3D = stored3D;
        if (is3D)
            for (int i = 0; i < PointCount(); ++i) {
                MXPunkt &p = LPoints[std::size_t(i)];
                p.untereHoehe = xml.ReadAttrib(QStringLiteral("p%1z1").arg(i + 1), text)
                    ? twUnitTrafo::StrToDouble(text, KZahlenTyp::ztNone)
                    : 0.0;
                p.obereHoehe = xml.ReadAttrib(QStringLiteral("p%1z2").arg(i + 1), text)
                    ? twUnitTrafo::StrToDouble(text, KZahlenTyp::ztNone)
                    : 0.0;
            }
    }
    return result;
}

void twElementaryForm::Save(vxstXMLarchive::MXmlArchive &xml)
{
    twRoomelement::Save(xml);
    if (!DrawParams().NutzeFarbpalette)
        xml.saveInteger(QStringLiteral("color"), int(DrawParams().Farbe), vxstXMLarchive::MWriteMode::Always);
    xml.saveString(QStringLiteral("is3D"), is3D ? QStringLiteral("-1") : QStringLiteral("0"));
    if (!LoadSave_writeGeometry)
        return;
    if (is3D)
        for (int i = 0; i < PointCount(); ++i) {
            const MXPunkt &p = LPoints[std::size_t(i)];
            xml.saveString(QStringLiteral("p%1z1").arg(i + 1), QString::number(p.untereHoehe, 'f', 2));
            xml.saveString(QStringLiteral("p%1z2").arg(i + 1), QString::number(p.obereHoehe, 'f', 2));
        }
    SavePoints(xml);
}
