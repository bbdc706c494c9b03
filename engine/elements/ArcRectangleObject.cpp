#include "engine/elements/ArcRectangleObject.h"

#include "common/enginehelpers/PointHelpers.h"
#include "common/enginehelpers/PointTexts.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/elements/ArcObject.h"
#include "engine/elements/ConstructionObject.h"
#include "engine/elements/FacadeOpenings.h"
#include "engine/elements/RectangleObject.h"
#include "engine/model/ElementServices.h"
#include "engine/model/MathObject.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ProjectManagement.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::KZahlenTyp;
using CommonStructs::MElementKategorie;
using CommonStructs::MRaumElemente;
using CommonStructs::vxAktion;

namespace {

QString trText(const char *text)
{
    return QCoreApplication::translate("twArcRectangleObject", text);
}

QString length(double v)
{
    return twUnitTrafo::System2CurrStr(v, KZahlenTyp::ztLaenge, true);
}

QString area(double v)
{
    return twUnitTrafo::System2CurrStr(v, KZahlenTyp::ztFlaeche, true);
}

// Switches the project's undo recording off and gives back the value it
// had, also when that was off already (during an undo, while help lines
// merge).
class UndoRecordingPause
{
public:
    UndoRecordingPause()
    {
        if (twProjectManagementClass *project = getProjectManagement()) {
            m_flag = &project->ProjectUndoRedoVars.globalUndoRedoAllowed;
            m_before = *m_flag;
            *m_flag = false;
        }
    }
    ~UndoRecordingPause()
    {
        if (m_flag)
            *m_flag = m_before;
    }
    UndoRecordingPause(const UndoRecordingPause &) = delete;
    UndoRecordingPause &operator=(const UndoRecordingPause &) = delete;

private:
    bool *m_flag = nullptr;
    bool m_before = true;
};

void widen(MPunkt &minp, MPunkt &maxp, const MPunkt &lo, const MPunkt &hi)
{
    minp.x = std::min(minp.x, lo.x);
    minp.y = std::min(minp.y, lo.y);
    minp.z = std::min(minp.z, lo.z);
    maxp.x = std::max(maxp.x, hi.x);
    maxp.y = std::max(maxp.y, hi.y);
    maxp.z = std::max(maxp.z, hi.z);
}

} // namespace

twArcRectangleObject::twArcRectangleObject(vxZeichenObjekt_InteractionClass *DrawObj)
    : twRoomElementContainer(DrawObj)
{
    LDescription = QStringLiteral("arcrectangle");
}

void twArcRectangleObject::Assign(const temporaryInformationClass *Src)
{
    const auto *src = dynamic_cast<const twArcRectangleObject *>(Src);
    twRoomElementContainer::Assign(Src);
    if (!src || src == this)
        return;
    whileLoading = src->whileLoading;
    theRect = nullptr;
    theArc = nullptr;
    for (const auto &item : Liste) {
        if (!theRect && src->theRect)
            theRect = dynamic_cast<twRectangleObject *>(item.get());
        else if (!theArc && src->theArc)
            theArc = dynamic_cast<twArcObject *>(item.get());
    }
}

std::unique_ptr<twBase> twArcRectangleObject::Duplicate() const
{
    auto copy = std::make_unique<twArcRectangleObject>(DrawObject());
    copy->Assign(this);
    return copy;
}

MPunkt twArcRectangleObject::corner(int i) const
{
    if (!theRect || theRect->PointCount() < 4)
        return MPunktNull;
    CommonStructs::MXPunkt p;
    theRect->GetPoint(i, p);
    return p.Punkt;
}

// ---- construction ------------------------------------------------------------------------

void twArcRectangleObject::UpdateLast(const PointArray &Punkte)
{
    const bool loading = whileLoading;
    if (Punkte.size() < (loading ? 4u : 3u))
        return;
    clearItems();
    theRect = nullptr;
    theArc = nullptr;
    for (MXElement &entry : Elems)
        deleteDrawnItem(entry);
    Elems.clear();
    ElemCount = 0;

    auto adopt = [&](twTransformableElement &part) {
        part.setOwner(this);
        part.twBase::SetState(State());
        part.setKartierungNr(getKartierungNr());
        part.setKartierung2Nr(getKartierung2Nr());
        part.Setabzug(abzug());
        part.setFixed(false);
    };
    auto rect = std::make_unique<twRectangleObject>(DrawObject());
    adopt(*rect);
    rect->Setname(getName());
    rect->UpdateLast(
        loading ? PointArray {Punkte[0], Punkte[2], Punkte[1]} : PointArray {Punkte[0], Punkte[1]});
    rect->SetAppearanceChanged(true);
    if (rect->PointCount() < 4)
        return;
    theRect = rect.get();
    AddItem(std::move(rect));
    theRect->setElemVisible(2, false);

    MPunkt third = loading ? Punkte[3] : Punkte[2];
    if (!loading && isProjectManagementCreated())
        if (const twConstructionObject *constr = getProjectManagement()->Constr())
            if (constr->ConstrInform.lastArcRectanglePointStatus != 0)
                third = constr->ConstrInform.thirdBowPoint;

    auto arc = std::make_unique<twArcObject>(DrawObject());
    adopt(*arc);
    arc->UpdateLast({corner(3), corner(2), third}, false);
    arc->SetAppearanceChanged(true);
    theArc = arc.get();
    AddItem(std::move(arc));

    ElemCount += 1;
    twRoomElementContainer::UpdateLast({corner(0), corner(2), corner(1), third});
    if (PointCount() > 0 && !Temporary) {
        LPoints.front().Text = QLatin1Char(' ') + getName();
        SetTextEdge(ElemCount - 1, 0, 1);
    }
    setConstructionCommand(getConstructionCommand());
}

void twArcRectangleObject::hidePartEdges()
{
    if (theRect && theRect->Elements().size() > 2)
        theRect->setElemVisible(2, false);
    if (theArc && !theArc->Elements().empty()) {
        theArc->setElemVisible(0, true);
        if (theArc->Elements().size() > 1)
            theArc->setElemVisible(1, false);
    }
}

void twArcRectangleObject::SetState(const CommonStructs::MStatusInfo &NewState)
{
    twRoomElementContainer::SetState(NewState);
    hidePartEdges();
}

void twArcRectangleObject::SetAppearanceChanged(bool Value)
{
    twRoomElementContainer::SetAppearanceChanged(Value);
    for (const auto &item : Liste)
        item->SetAppearanceChanged(Value);
}

void twArcRectangleObject::UpdateDrawObject(bool forceUpdate)
{
    twRoomElementContainer::UpdateDrawObject(forceUpdate);
    // The base draws no edges of its own: the name label goes here.
    if (DrawObject())
        for (int e = 0; e < int(Elems.size()); ++e)
            if (Elems[std::size_t(e)].Typ != CommonStructs::MElementTyp::elemAll)
                DrawAdd(e, MLinienStatus::mlsInaktiv, true);
    hidePartEdges();
    for (const auto &item : Liste)
        item->UpdateDrawObject(false);
}

// ---- transformations -----------------------------------------------------------------------

template <typename Transform>
void twArcRectangleObject::transformParts(bool onlySelected, Transform transform)
{
    UndoRecordingPause pause;
    const bool rectSelected = theRect && theRect->aPointSelected();
    const bool arcSelected = theArc && theArc->aPointSelected();
    const bool both = !onlySelected || (!rectSelected && !arcSelected);
    if (theRect && (both || rectSelected))
        transform(*theRect);
    if (theArc && (both || arcSelected))
        transform(*theArc);
    SetAppearanceChanged(true);
}

void twArcRectangleObject::Move(const MPunkt &Vector, bool All, const MPunkt &p, int key)
{
    twRoomElementContainer::Move(Vector, All, p, key);
    transformParts(true, [&](twTransformableElement &part) { part.Move(Vector, All, p, key); });
}

void twArcRectangleObject::Rotate(const MPunkt &Base, double Angle, bool All)
{
    twRoomElementContainer::Rotate(Base, Angle, All);
    transformParts(true, [&](twTransformableElement &part) { part.Rotate(Base, Angle, All); });
}

void twArcRectangleObject::Mirror(const MPunkt &MirrP1, const MPunkt &MirrP2, bool All)
{
    twRoomElementContainer::Mirror(MirrP1, MirrP2, All);
    transformParts(true, [&](twTransformableElement &part) { part.Mirror(MirrP1, MirrP2, All); });
}

void twArcRectangleObject::Scale(const MPunkt &Base, double Factor, bool All)
{
    twRoomElementContainer::Scale(Base, Factor, All);
    transformParts(false, [&](twTransformableElement &part) { part.Scale(Base, Factor, All); });
}

void twArcRectangleObject::flipx(double maxx, bool All)
{
    twRoomElementContainer::flipx(maxx, All);
    transformParts(false, [&](twTransformableElement &part) { part.flipx(maxx, All); });
}

void twArcRectangleObject::flipy(double maxy, bool All)
{
    twRoomElementContainer::flipy(maxy, All);
    transformParts(false, [&](twTransformableElement &part) { part.flipy(maxy, All); });
}

void twArcRectangleObject::saveactPointStatforHistory()
{
    const twProjectManagementClass *project = getProjectManagement();
    MHistoryPaket *package = lastHistoryPakt();
    if (!ReportToHistory() || !project || !project->ProjectUndoRedoVars.globalUndoRedoAllowed || !package)
        return;
    for (auto *list : {&package->Parameter, &package->InversParameter})
        for (const twTransformableElement *part :
            {static_cast<twTransformableElement *>(theRect), static_cast<twTransformableElement *>(theArc)}) {
            if (!part) {
                list->push_back(0.0);
                continue;
            }
            list->push_back(double(part->PointCount()));
            for (int i = 0; i < part->PointCount(); ++i) {
                CommonStructs::MXPunkt p;
                part->GetPoint(i, p);
                list->push_back(p);
            }
        }
}

void twArcRectangleObject::DoOperation(const MHistoryPaket &package, bool Invers)
{
    const vxAktion operation = Invers ? package.InversOperation : package.Operation;
    const std::vector<MHistoryParameter> &p = Invers ? package.InversParameter : package.Parameter;
    std::size_t at = 0;
    if (operation == vxAktion::actRotate || operation == vxAktion::actScale
        || operation == vxAktion::actMirror)
        at = 3;
    else if (operation == vxAktion::actMove || operation == vxAktion::actFlipx
        || operation == vxAktion::actFlipy)
        at = 2;
    if (at != 0) {
        const bool report = ReportToHistory();
        setReportToHistory(false);
        // The parts' points take the selection they had: the replay moves
        // the same parts.
        for (twTransformableElement *part :
            {static_cast<twTransformableElement *>(theRect), static_cast<twTransformableElement *>(theArc)}) {
            if (at >= p.size() || !std::holds_alternative<double>(p[at]))
                break;
            const int count = int(std::get<double>(p[at++]));
            for (int i = 0; i < count && at < p.size(); ++i, ++at) {
                const auto *stored = std::get_if<CommonStructs::MXPunkt>(&p[at]);
                if (!part || !stored || i >= part->PointCount())
                    continue;
                CommonStructs::MXPunkt point;
                part->GetPoint(i, point);
                point.State = stored->State;
                part->SetPoint(i, point);
            }
        }
        setReportToHistory(report);
    }
    twRoomElementContainer::DoOperation(package, Invers);
}

// ---- measures -------------------------------------------------------------------------------

double twArcRectangleObject::GetLength()
{
    return twMathObject::GetDistance(corner(0), corner(1));
}

double twArcRectangleObject::GetSupportHeight() const
{
    return twMathObject::GetDistance(corner(1), corner(2));
}

double twArcRectangleObject::GetHeight()
{
    if (!hasParts() || theArc->PointCount() < 3)
        return GetSupportHeight();
    CommonStructs::MXPunkt a, b, c;
    theArc->GetPoint(0, a);
    theArc->GetPoint(1, b);
    theArc->GetPoint(2, c);
    CommonStructs::MLinie chord;
    CommonStructs::MakeLinie(a.Punkt, b.Punkt, chord);
    return twMathObject::GetDistance(chord, c.Punkt) + GetSupportHeight();
}

bool twArcRectangleObject::GetDimensions(double &Width, double &Height, double &Height2)
{
    Width = GetLength();
    Height = GetHeight();
    Height2 = GetSupportHeight();
    return true;
}

double twArcRectangleObject::Bogenradius() const
{
    return theArc ? theArc->getRadius() : 0.0;
}

double twArcRectangleObject::Bogenlaenge() const
{
    return theArc ? theArc->GetArcLength() : 0.0;
}

double twArcRectangleObject::Stuetzhoehe() const
{
    return theArc ? theArc->Stuetzhoehe() : 0.0;
}

double twArcRectangleObject::GetBaseArea()
{
    if (!hasParts())
        return 0;
    return theRect->GetBaseArea() + theArc->GetBaseArea();
}

double twArcRectangleObject::GetBaseCircumference()
{
    if (!hasParts())
        return 0;
    const double result = theArc->GetBaseCircumference() + theRect->GetBaseCircumference() - 2 * GetLength();
    return std::isfinite(result) ? result : 0.0;
}

bool twArcRectangleObject::isInside(const MPunkt &p)
{
    return hasParts() && (theRect->isInside(p) || theArc->isInside(p));
}

bool twArcRectangleObject::isFullyInside(twAttributObjekt *RE)
{
    return hasParts() && theArc->isFullyInside(RE) && theRect->isFullyInside(RE);
}

bool twArcRectangleObject::allPointsequalState() const
{
    return hasParts() && theRect->allPointsequalState() && theArc->allPointsequalState();
}

void twArcRectangleObject::GetConstraints(MPunkt &MinPoint, MPunkt &MaxPoint)
{
    if (!hasParts()) {
        twRoomElementContainer::GetConstraints(MinPoint, MaxPoint);
        return;
    }
    theRect->GetConstraints(MinPoint, MaxPoint);
    MPunkt lo, hi;
    theArc->GetConstraints(lo, hi);
    widen(MinPoint, MaxPoint, lo, hi);
}

void twArcRectangleObject::Constraints(MPunkt &minp, MPunkt &maxp)
{
    GetConstraints(minp, maxp);
}

twBase::PointArray twArcRectangleObject::getPoints()
{
    if (!hasParts())
        return {};
    PointArray a = theArc->getPoints();
    if (a.size() > 1 && PointsEqual2D(a.front(), a.back()))
        a.pop_back();
    if (a.empty())
        return {};
    // Each chord end (R3 and R2) is joined by a side to the corner beside it
    // (R0 and R1): that corner frames the arc, however the figure is turned.
    auto besideOf = [&](const MPunkt &end) {
        return twMathObject::GetDistance(end, corner(3)) <= twMathObject::GetDistance(end, corner(2))
            ? corner(0)
            : corner(1);
    };
    PointArray result;
    result.reserve(a.size() + 3);
    result.push_back(besideOf(a.front()));
    result.insert(result.end(), a.begin(), a.end());
    result.push_back(besideOf(a.back()));
    result.push_back(result.front());
    return result;
}

void twArcRectangleObject::AddIfSharedPoint(const MPunkt &Punkt, QList<twBase *> &Liste_)
{
    if (Liste_.contains(this))
        return;
    if (theRect)
        theRect->AddIfSharedPoint(Punkt, Liste_);
    if (theArc)
        theArc->AddIfSharedPoint(Punkt, Liste_);
}

template <typename F>
void twArcRectangleObject::forEachPart(F f)
{
    if (theRect)
        f(static_cast<twAttributObjekt &>(*theRect));
    if (theArc)
        f(static_cast<twAttributObjekt &>(*theArc));
}

// ---- mappings, names, commands ----------------------------------------------------------------

void twArcRectangleObject::setKartierung(const MKartierungEintrag &val)
{
    forEachPart([&](twAttributObjekt &part) { part.setKartierung(val); });
    twRoomElementContainer::setKartierung(val);
}

void twArcRectangleObject::setKartierung2(const MKartierungEintrag &val)
{
    forEachPart([&](twAttributObjekt &part) { part.setKartierung2(val); });
    twRoomElementContainer::setKartierung2(val);
}

void twArcRectangleObject::setKartierungNr(int n)
{
    forEachPart([&](twAttributObjekt &part) { part.setKartierungNr(n); });
    twRoomElementContainer::setKartierungNr(n);
}

void twArcRectangleObject::setKartierung2Nr(int n)
{
    forEachPart([&](twAttributObjekt &part) { part.setKartierung2Nr(n); });
    twRoomElementContainer::setKartierung2Nr(n);
}

void twArcRectangleObject::setsonderKartierung(const MKartierungEintrag &value)
{
    forEachPart([&](twAttributObjekt &part) { part.setsonderKartierung(value); });
    twRoomElementContainer::setsonderKartierung(value);
}

void twArcRectangleObject::setsonderKartierung2(const MKartierungEintrag &value)
{
    forEachPart([&](twAttributObjekt &part) { part.setsonderKartierung2(value); });
    twRoomElementContainer::setsonderKartierung2(value);
}

bool twArcRectangleObject::hasSonderKartierung() const
{
    if (theRect)
        return theRect->hasSonderKartierung();
    if (theArc)
        return theArc->hasSonderKartierung();
    return twRoomElementContainer::hasSonderKartierung();
}

bool twArcRectangleObject::hasSonderKartierung2() const
{
    if (theRect)
        return theRect->hasSonderKartierung2();
    if (theArc)
        return theArc->hasSonderKartierung2();
    return twRoomElementContainer::hasSonderKartierung2();
}

void twArcRectangleObject::setConstructionCommand(IEVect_vx10Command cc)
{
    twRoomElementContainer::setConstructionCommand(cc);
    if (theArc)
        theArc->setConstructionCommand(cc);
    if (theRect)
        theRect->setConstructionCommand(cc);
}

void twArcRectangleObject::Setname(const QString &value)
{
    twRoomElementContainer::Setname(value);
    if (!LPoints.empty())
        LPoints.front().Text = QLatin1Char(' ') + value;
    if (theRect)
        theRect->Setname(value);
}

void twArcRectangleObject::setBitmapE(std::unique_ptr<TIEBitmap> aBitmap, TPixelFormat PixelFormat,
    CommonStructs::TColor TransparentColor, bool Transparent, int Alpha, bool doUpdateDrawObject,
    bool isRestoreAction)
{
    const bool withBitmap = aBitmap != nullptr;
    if (theRect)
        theRect->setAreasVisible(!withBitmap);
    if (theArc)
        theArc->setAreasVisible(!withBitmap);
    twRoomElementContainer::setBitmapE(std::move(aBitmap), PixelFormat, TransparentColor, Transparent, Alpha,
        doUpdateDrawObject, isRestoreAction);
    // The arc's area entry over the own edge list: drawn from the outline.
    bool found = false;
    for (int i = 0; i < int(Elems.size()); ++i) {
        MXElement &entry = Elems[std::size_t(i)];
        if (entry.Typ != CommonStructs::MElementTyp::elemFlaeche)
            continue;
        found = true;
        deleteDrawnItem(entry);
        DrawAdd(i, getBitmapEx() ? MLinienStatus::mlsAktiv : MLinienStatus::mlsInaktiv, true);
    }
    if (!getBitmapEx() || found || PointCount() < 2)
        return;
    MXElement entry;
    entry.Typ = CommonStructs::MElementTyp::elemFlaeche;
    entry.index = {0, 1, 0};
    Elems.push_back(entry);
    ++ElemCount;
    DrawAdd(int(Elems.size()) - 1, MLinienStatus::mlsAktiv, true);
}

void twArcRectangleObject::GetDrawParams(CommonStructs::MParams &Params, CommonStructs::MFlParams &FlPara,
    CommonStructs::MSteuerParam &Steuerung, MLinienStatus &Status)
{
    twRoomElementContainer::GetDrawParams(Params, FlPara, Steuerung, Status);
    if (Status != MLinienStatus::mlsAktiv && ElementCategory() == MElementKategorie::KatFassade
        && isFacadeOpeningCommand(getConstructionCommand()))
        Steuerung.Prioritaet = CommonStructs::MPrioritaet::prioStandard_Door_Window;
}

// ---- stored form ---------------------------------------------------------------------------------

void twArcRectangleObject::Save(vxstXMLarchive::MXmlArchive &xml)
{
    twRoomElementContainer::Save(xml);
    for (int i = 0; i < PointCount() && i < 4; ++i)
        xml.saveString(QStringLiteral("p%1").arg(i + 1), MXPunktToStr(LPoints[std::size_t(i)]));
}

bool twArcRectangleObject::Load(vxstXMLarchive::MXmlArchive &xml)
{
    whileLoading = true;
    LoadedPointCount = 4;
    const bool result = twRoomElementContainer::Load(xml);
    PointArray input;
    QString text;
    for (int i = 0; i < 4; ++i) {
        if (!xml.ReadAttrib(QStringLiteral("p%1").arg(i + 1), text)) {
            whileLoading = false;
            LoadResult = false;
            return false;
        }
        input.push_back(StrToMXPunkt(text).Punkt);
    }
    // Before 2008 the points were two opposite corners of an upright
    // rectangle and the arc point.
    if (elementservices::loadedFileVersion() < 2008)
        input = {MPunktXY(input[0].x, input[0].y), MPunktXY(input[1].x, input[1].y),
            MPunktXY(input[1].x, input[0].y), MPunktXY(input[3].x, input[3].y)};
    const int mapping = getKartierungNr();
    const int mapping2 = getKartierung2Nr();
    UpdateLast(input);
    for (int i = 0; i < PointCount() && i < 4; ++i)
        LPoints[std::size_t(i)].Punkt = input[std::size_t(i)];
    setKartierungNr(mapping);
    setKartierung2Nr(mapping2);
    whileLoading = false;
    return result;
}

// ---- texts and evaluation ----------------------------------------------------------------------------

QString twArcRectangleObject::ElementInfo(
    MRaumElemente &ret, double offsetx, double offsety, double z1, double z2)
{
    ret = getRaumelementeTyp();
    MRaumElemente own = ret;
    return trText("Typ") + QStringLiteral(": ") + trText("vxBogenrechteck") + QLatin1Char('\n')
        + twRoomElementContainer::ElementInfo(own, offsetx, offsety, z1, z2);
}

QString twArcRectangleObject::getStatusInfoString(const MPunkt &)
{
    return Name4StatusInfo(QString()) + QStringLiteral(" : ") + trText("U/F") + QStringLiteral(": ")
        + length(GetBaseCircumference()) + QLatin1Char(' ') + twUnitTrafo::CurrUnitStr()
        + QStringLiteral("; ") + area(GetBaseArea()) + QLatin1Char(' ') + twUnitTrafo::CurrSquareUnitStr();
}

QString twArcRectangleObject::getShortInformation()
{
    const QString unit = QLatin1Char(' ') + twUnitTrafo::CurrUnitStr();
    return getName() + QStringLiteral(": ") + length(GetLength()) + unit + QStringLiteral(" x ")
        + length(GetHeight()) + unit + QStringLiteral("; ") + area(GetBaseArea()) + QLatin1Char(' ')
        + twUnitTrafo::CurrSquareUnitStr();
}

QString twArcRectangleObject::Breite2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(
        excel, GetLength(), KZahlenTyp::ztAuswertungLaenge, trText("Breite"), uebergeben, true);
}

QString twArcRectangleObject::Laenge2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(excel, GetHeight(), GetSupportHeight(), KZahlenTyp::ztAuswertungLaenge,
        KZahlenTyp::ztAuswertungLaenge, trText("Höhe H1/H2"), uebergeben, true);
}

QString twArcRectangleObject::Umfang2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(
        excel, GetBaseCircumference(), KZahlenTyp::ztAuswertungLaenge, trText("Umfang"), uebergeben, true);
}

QString twArcRectangleObject::Grundflaeche2Excel(Excel excel, bool uebergeben)
{
    return getExcelString(
        excel, GetBaseArea(), KZahlenTyp::ztAuswertungFlaeche, trText("Grundfläche"), uebergeben, true);
}

void twArcRectangleObject::Utilize(CommonStructs::MAusgabeobjekt &result)
{
    twRoomElementContainer::Utilize(result);
    result.Typ = MRaumElemente::reBogenRechteck;
    result.name = getName();
    result.GUID = GUID();
    result.refGUID = GetreferencedElemGUID();
    result.Laenge = GetHeight();
    result.Breite = GetLength();
    result.Flaeche = GetBaseArea();
    result.NettoFlaeche = GetClearArea();
    result.Umfang = GetBaseCircumference();
    result.Kartierung = getKartierungNr();
    result.ElementCategory = ElementCategory();
    result.FormTyp = CommonStructs::twRElementFormen::ShapeRundbogen;
    result.Volumen = 0;
    Setabzug(abzug());
    result.Wichtung = GetWichtung();
    result.TextureIDREF = TextureIDREF();
    result.LaengeUmfang = true;
}

void twArcRectangleObject::Utilize(QList<CommonStructs::MAusgabeobjekt> &List)
{
    CommonStructs::MAusgabeobjekt record;
    Utilize(record);
    List.append(record);
}
