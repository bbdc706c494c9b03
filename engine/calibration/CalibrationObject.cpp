#include "engine/calibration/CalibrationObject.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "common/enginehelpers/LensModel.h"
#include "common/enginehelpers/PointTexts.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/calibration/StretchParams.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/model/ElementServices.h"
#include "engine/model/MathObject.h"
#include "engine/view/CatchObject.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <cmath>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MStatus;

namespace {

bool isZero(const MPunkt &p)
{
    return std::round(p.x * 1e5) == 0 && std::round(p.y * 1e5) == 0;
}

bool parallel(const MPunkt &a1, const MPunkt &a2, const MPunkt &b1, const MPunkt &b2)
{
    MPunkt ignored;
    return !twMathObject::GeradenSchnittpunkt(a1, a2, b1, b2, ignored);
}

twCatchObject *catchObject(vxZeichenObjekt_InteractionClass *facade)
{
    return facade ? facade->CatchObject() : nullptr;
}

void showStatus(const QString &text)
{
    if (twCalibrationObject::hooks().showStatus)
        twCalibrationObject::hooks().showStatus(text);
}

} // namespace

twCalibrationObject::Hooks &twCalibrationObject::hooks()
{
    static Hooks h;
    return h;
}

twCalibrationObject::twCalibrationObject(vxZeichenObjekt_InteractionClass *DrawObj)
    : twCalibrationObject(DrawObj, MPunktNull, MPunktNull, MPunktNull, MPunktNull)
{
}

twCalibrationObject::twCalibrationObject(vxZeichenObjekt_InteractionClass *DrawObj, const MPunkt &cP1,
    const MPunkt &cP2, const MPunkt &cP3, const MPunkt &cP4)
    : twRoomElementContainer(DrawObj)
{
    LDescription = QStringLiteral("calibration");
    addTemporaryInformation(QString::fromLatin1(kCalibrationGridMarker));
    PIndex.fill(-1);
    Setname(tr("Kalibrierungsgitter"));
    Reset();
    CalP1 = cP1;
    CalP2 = cP2;
    CalP3 = cP3;
    CalP4 = cP4;
}

twCalibrationObject::~twCalibrationObject()
{
    deleteHandleItems();
}

void twCalibrationObject::deleteHandleItems()
{
    for (int &id : PIndex) {
        if (id != -1 && DrawObject())
            DrawObject()->Delete(id);
        id = -1;
    }
}

MPreCalibrationInformation &twCalibrationObject::preInfo() const
{
    if (const twProjectManagementClass *project = getProjectManagement())
        if (twvxCalibrationClass *calibration = project->Calibration())
            return calibration->PreCalibrationInformation;
    auto &self = const_cast<twCalibrationObject &>(*this);
    if (!self.m_ownInfo)
        self.m_ownInfo = std::make_unique<MPreCalibrationInformation>();
    return *self.m_ownInfo;
}

MPunkt twCalibrationObject::pictureSize() const
{
    if (DrawObject()) {
        const MPunkt size = DrawObject()->getBildMax(vxZeichenObjekt_InteractionClass::ActivePaintBoxNr);
        if (size.x > 0 && size.y > 0)
            return size;
    }
    const twZoomObject *zoom = elementservices::zoom();
    return zoom ? zoom->BildMax() : MPunktNull;
}

std::array<MPunkt, 8> twCalibrationObject::handles() const
{
    std::array<MPunkt, 8> h {};
    for (int i = 0; i < 8 && i < PointCount(); ++i)
        h[std::size_t(i)] = pointAt(i);
    return h;
}

void twCalibrationObject::setHandles(const std::array<MPunkt, 8> &h)
{
    PointArray points(h.begin(), h.end());
    for (MPunkt &p : points)
        p.z = 0;
    twRoomElementContainer::UpdateLast(points);
}

void twCalibrationObject::fillMidpoints(std::array<MPunkt, 8> &h)
{
    for (std::size_t i = 1; i < 8; i += 2) {
        h[i] = twMathObject::GetMidPoint(h[i - 1], h[(i + 1) % 8]);
        h[i].z = 0;
    }
}

void twCalibrationObject::recomputeHandleMidpoints()
{
    std::array<MPunkt, 8> h = handles();
    fillMidpoints(h);
    setHandles(h);
}

void twCalibrationObject::setCorners(const MPunkt &p1, const MPunkt &p2, const MPunkt &p3, const MPunkt &p4)
{
    std::array<MPunkt, 8> h = handles();
    h[0] = p1;
    h[2] = p2;
    h[4] = p3;
    h[6] = p4;
    setHandles(h);
}

// ---- building, copying, storing -------------------------------------------

void twCalibrationObject::UpdateLast(const PointArray &Punkte)
{
    Q_UNUSED(Punkte);
    const MPunkt size = pictureSize();
    const double a = RoundToInt(size.y / 100);
    const double b = RoundToInt(size.x / 100);
    std::array<MPunkt, 8> h {};
    if (isZero(CalP1) && isZero(CalP2) && isZero(CalP3) && isZero(CalP4)) {
        h[0] = MPunktXY(b, a);
        h[2] = MPunktXY(99 * b, a);
        h[4] = MPunktXY(99 * b, 99 * a);
        h[6] = MPunktXY(b, 99 * a);
    } else {
        h[0] = CalP1;
        h[2] = CalP2;
        h[4] = CalP3;
        h[6] = CalP4;
    }
    fillMidpoints(h);
    setHandles(h);
    preInfo().preCalibrationPoints = handles();
    updateGrid();
    checkOneLengthCalibration();
}

void twCalibrationObject::Assign(const temporaryInformationClass *Src)
{
    twRoomElementContainer::Assign(Src);
    const auto *src = dynamic_cast<const twCalibrationObject *>(Src);
    if (!src || src == this)
        return;
    LactMovePoint = src->LactMovePoint;
    lastmovedPoint = src->lastmovedPoint;
    actPointIndex = src->actPointIndex;
    bLensCorrection = src->bLensCorrection;
    bLensCorrectionEnabled = src->bLensCorrectionEnabled;
    Stretchparams_with_other_CalPlain = src->Stretchparams_with_other_CalPlain;
    bCalibrationPoints = src->bCalibrationPoints;
    bObjectiveCorrectionPoints = src->bObjectiveCorrectionPoints;
    bCalibrating = src->bCalibrating;
    bShowGrid = src->bShowGrid;
    bDrawActive = src->bDrawActive;
    bPointsMoved = src->bPointsMoved;
    CalP1 = src->CalP1;
    CalP2 = src->CalP2;
    CalP3 = src->CalP3;
    CalP4 = src->CalP4;
    // The copy's grid lines are its own; they are rebuilt with its next
    // move or redraw.
    clearItems();
    if (PointCount() != src->PointCount())
        setHandles(src->handles());
}

std::unique_ptr<twBase> twCalibrationObject::Duplicate() const
{
    auto copy = std::make_unique<twCalibrationObject>(DrawObject());
    copy->Assign(this);
    return copy;
}

void twCalibrationObject::Save(vxstXMLarchive::MXmlArchive &xml)
{
    twRoomElementContainer::Save(xml);
    for (int i = 0; i < PointCount() && i < 8; ++i)
        xml.saveString(QStringLiteral("p%1").arg(i + 1), MXPunktToStr(LPoints[std::size_t(i)]));
}

bool twCalibrationObject::Load(vxstXMLarchive::MXmlArchive &xml)
{
    const bool result = twRoomElementContainer::Load(xml);
    std::array<MPunkt, 8> h {};
    QString text;
    for (int i = 0; i < 8; ++i) {
        if (!xml.ReadAttrib(QStringLiteral("p%1").arg(i + 1), text)) {
            LoadResult = false;
            return false;
        }
        h[std::size_t(i)] = StrToMXPunkt(text).Punkt;
    }
    setHandles(h);
    CalP1 = pointAt(0);
    CalP2 = pointAt(2);
    CalP3 = pointAt(4);
    CalP4 = pointAt(6);
    return result;
}

IEVect_vx10Command twCalibrationObject::getConstructionCommand() const
{
    return inUpdateDrawObjectPointHandling
        ? IEVect_vx10Command::vx10_ProgrammsteuerungKalibrierungSchnittpunkt
        : IEVect_vx10Command::vx10_Kalibrierung;
}

// ---- handles and their selection ------------------------------------------

void twCalibrationObject::getPoints(MPunkt &p1, MPunkt &p2, MPunkt &p3, MPunkt &p4) const
{
    const std::array<MPunkt, 8> h = handles();
    p1 = h[0];
    p2 = h[2];
    p3 = h[4];
    p4 = h[6];
}

MPunkt twCalibrationObject::getPixelPoint(int nr) const
{
    return nr >= 1 && nr <= 4 ? handles()[std::size_t(2 * (nr - 1))] : MPunktNull;
}

void twCalibrationObject::setactMovePoint(int nr)
{
    LactMovePoint = nr;
    if (PointSelected)
        PointSelected(this);
    elementservices::PointSelected(this);
}

void twCalibrationObject::setActPoint(int nr)
{
    if (nr < 1 || nr > 4) {
        setactMovePoint(-1);
        return;
    }
    const MPunkt at = getPixelPoint(nr);
    MMouseState state;
    state.x = at.x;
    state.y = at.y;
    clicked(state);
}

void twCalibrationObject::HighlightPoint(int nr)
{
    setactMovePoint(2 * nr);
    UpdateDrawObject(false);
}

void twCalibrationObject::DeHighlightPoint()
{
    setactMovePoint(-1);
    UpdateDrawObject(false);
}

void twCalibrationObject::Reset()
{
    actPointIndex = -1;
    lastmovedPoint = -1;
    setactMovePoint(-1);
    bDrawActive = false;
}

bool twCalibrationObject::findCatchedHandle(const MPunkt &at)
{
    if (PointCount() < 7)
        return false;
    double threshold = twMathObject::GetDistance(MPunktNull, pictureSize()) / 20;
    vxZeichenObjekt_InteractionClass *facade = DrawObject();
    const int box = vxZeichenObjekt_InteractionClass::ActivePaintBoxNr;
    const double zoom = facade && facade->PaintBox() ? facade->getZoom() / 100 : 1;
    // Screen pixels of the current zoom, so the reach follows the view.
    auto toScreen = [&](MPunkt p) {
        if (facade)
            facade->System2Zoom(box, p);
        return MPunktXY(p.x * zoom, p.y * zoom);
    };
    const MPunkt mouse = toScreen(at);
    bool found = false;
    for (int i = 0; i < 8 && i < PointCount(); ++i) {
        const double d = twMathObject::GetDistance(mouse, toScreen(pointAt(i)));
        if (d < threshold) {
            catchedPointIndex = i;
            threshold = d;
            found = true;
            if (PointSelected)
                PointSelected(this);
        }
    }
    if (found)
        UpdateDrawObject(false);
    return found;
}

bool twCalibrationObject::catched(const MMouseState &state)
{
    return findCatchedHandle(MPunktXY(state.x, state.y));
}

bool twCalibrationObject::clicked(const MMouseState &state)
{
    const bool found = findCatchedHandle(MPunktXY(state.x, state.y));
    if (found) {
        setactMovePoint(catchedPointIndex);
        if (bCalibrationPoints)
            showStatus(
                tr("Klicken und Ziehen der Anfasspunkte mit der Maus [ Tasten: CURSOR, STRG+CURSOR, TAB ]"));
    } else {
        setactMovePoint(-1);
    }
    return found;
}

bool twCalibrationObject::catchLeaved(const MMouseState &state)
{
    Q_UNUSED(state);
    actPointIndex = -1;
    return true;
}

void twCalibrationObject::SetState(const CommonStructs::MStatusInfo &NewState)
{
    if (!findCatchedHandle(NewState.FPunkt))
        return;
    CommonStructs::MStatusInfo state = NewState;
    state.ElementTyp = CommonStructs::MElementTyp::elemPunkt;
    twRoomElementContainer::SetState(state);
}

// ---- moving ---------------------------------------------------------------

void twCalibrationObject::Move(const MPunkt &Vector, bool All, const MPunkt &p, int key)
{
    Q_UNUSED(All);
    if (bLensCorrection && hooks().clearMouseButtons)
        hooks().clearMouseButtons();
    MovePoint(LactMovePoint, Vector, p, key, true);
    if (bLensCorrection)
        showStatus(tr("Linsenkrümmung vergrößern / verkleinern [Tasten: Pfeil hoch, Pfeil runter]"));
    checkOneLengthCalibration();
    SetAppearanceChanged(true);
    UpdateDrawObject(false);
}

void twCalibrationObject::MovePoint(int n, const MPunkt &Vector, const MPunkt &p, int key, bool bFromMove)
{
    Q_UNUSED(n);
    Q_UNUSED(p);
    Q_UNUSED(key);
    Q_UNUSED(bFromMove);
    const MRepaintLock lock(DrawObject(), kMoveLock);
    twCatchObject *snapping = catchObject(DrawObject());
    if (snapping)
        snapping->Fangenabled = false;

    const int i = LactMovePoint;
    const bool corner = i % 2 == 0;
    const bool held = hooks().mouseButtonHeld && hooks().mouseButtonHeld();
    const bool movable = i >= 0 && i < 8 && i < PointCount() && !(corner && !bCalibrationPoints)
        && !(!corner && (!bLensCorrection || held));
    if (movable) {
        MPreCalibrationInformation &pre = preInfo();
        std::array<MPunkt, 8> h = handles();
        const MPunkt oldHandle = h[std::size_t(i)];
        const MPunkt oldPre = pre.preCalibrationPoints[std::size_t(i)];
        h[std::size_t(i)] = MPunktAdd(oldHandle, Vector);
        h[std::size_t(i)].z = 0;
        pre.preCalibrationPoints[std::size_t(i)] = MPunktAdd(oldPre, Vector);
        setHandles(h);
        SetAppearanceChanged(true);
        bPointsMoved = true;
        if (!twMathObject::CheckIfRegularQuadrangle(h[0], h[2], h[4], h[6])) {
            h[std::size_t(i)] = oldHandle;
            pre.preCalibrationPoints[std::size_t(i)] = oldPre;
            setHandles(h);
        } else {
            lastmovedPoint = i;
            const twProjectManagementClass *project = getProjectManagement();
            const bool ctrl = project && project->ProjectFrontendVars.Ctrl;
            if (corner && !ctrl)
                ResetCalibrationPoints();
        }
        updateGrid();
    }
    checkPoint_with_other_Stretchparams();
    if (snapping)
        snapping->Fangenabled = true;
}

// ---- resets ---------------------------------------------------------------

void twCalibrationObject::getPointsStartPosition(
    MPunkt &p1, MPunkt &p2, MPunkt &p3, MPunkt &p4, bool reduced) const
{
    const MPunkt size = pictureSize();
    const int W = int(size.x);
    const int H = int(size.y);
    const int d = reduced ? W / 20 : 0;
    const int e = reduced ? H / 20 : 0;
    p1 = MPunktXY(d, e);
    p2 = MPunktXY(W - d, e);
    p3 = MPunktXY(W - d, H - e);
    p4 = MPunktXY(d, H - e);
}

void twCalibrationObject::ResetPointsToStartPosition(bool reduced)
{
    std::array<MPunkt, 8> h {};
    getPointsStartPosition(h[0], h[2], h[4], h[6], reduced);
    fillMidpoints(h);
    setHandles(h);
    preInfo().preCalibrationPoints = h;
    preInfo().LensCorrection.k = 0;
}

bool twCalibrationObject::PointsinOriginalPosition(bool reduced) const
{
    std::array<MPunkt, 4> start {};
    getPointsStartPosition(start[0], start[1], start[2], start[3], reduced);
    for (int i = 0; i < 4; ++i)
        if (PointCount() < 8 || twMathObject::GetDistance(corner(i), start[std::size_t(i)]) >= 1)
            return false;
    return true;
}

void twCalibrationObject::ResetCalibrationPoints(
    const MPunkt &p1, const MPunkt &p2, const MPunkt &p3, const MPunkt &p4)
{
    setCorners(p1, p2, p3, p4);
    ResetCalibrationPoints();
    UpdateDrawObject(false);
}

void twCalibrationObject::ResetCalibrationPoints()
{
    recomputeHandleMidpoints();
    const std::array<MPunkt, 8> h = handles();
    CalP1 = h[0];
    CalP2 = h[2];
    CalP3 = h[4];
    CalP4 = h[6];
    MPreCalibrationInformation &pre = preInfo();
    auto &q = pre.preCalibrationPoints;
    for (std::size_t i = 0; i < 8; i += 2)
        q[i] = h[i];
    fillMidpoints(q);
    pre.LensCorrection.k = 0;
}

void twCalibrationObject::Reset2OriginalCalibration()
{
    setCorners(CalP1, CalP2, CalP3, CalP4);
    recomputeHandleMidpoints();
    MPreCalibrationInformation &pre = preInfo();
    fillMidpoints(pre.preCalibrationPoints);
    pre.LensCorrection.k = 0;
}

void twCalibrationObject::LensCorrection_Reset()
{
    preInfo().LensCorrection.k = 0;
}

void twCalibrationObject::SetLensCorrection(bool v)
{
    if (v)
        setactMovePoint(5);
    bLensCorrection = v;
    if (hooks().clearMouseButtons)
        hooks().clearMouseButtons();
}

void twCalibrationObject::correctPoints_LensCorrection(double k)
{
    const MPunkt size = pictureSize();
    const MPunkt centre = MPunktXY(size.x / 2, size.y / 2);
    auto undistort = [&](const MPunkt &p) {
        bool ok = false;
        MPunkt r = LensUndistortPoint(p, centre, k, 1000000, 1e-7, ok);
        r.z = 0;
        return r;
    };
    std::array<MPunkt, 8> h = handles();
    for (MPunkt &p : h)
        p = undistort(p);
    setHandles(h);
    for (MPunkt &p : preInfo().preCalibrationPoints)
        p = undistort(p);
}

MPunkt twCalibrationObject::calculateBending3(const MPunkt &p, bool &valid) const
{
    const auto &lens = preInfo().LensCorrection;
    valid = true;
    return LensDistortPoint(p, lens.BM, lens.k);
}

MPunkt twCalibrationObject::calculateBending1(const MPunkt &p, bool &valid) const
{
    const auto &lens = preInfo().LensCorrection;
    const MPunkt &c = lens.BM;
    const double r = twMathObject::GetDistance(c, p);
    const double f = 1 - lens.k * r * r;
    const double dx = (p.x - c.x) * f;
    const double dy = (p.y - c.y) * f;
    valid = std::abs(dx) < c.x && std::abs(dy) < c.y;
    return MPunktXYZ(c.x + dx, c.y + dy, p.z);
}

MPunkt twCalibrationObject::calculateBending2(const MPunkt &p) const
{
    const auto &lens = preInfo().LensCorrection;
    const MPunkt q = LensInverseDirect(p, lens.BM, lens.k);
    return MPunktXYZ(std::round(q.x * 1000000) / 1000000, std::round(q.y * 1000000) / 1000000, p.z);
}

// ---- checks ---------------------------------------------------------------

void twCalibrationObject::checkOneLengthCalibration() const
{
    if (PointCount() < 8)
        return;
    const bool topBottom = parallel(corner(0), corner(1), corner(2), corner(3));
    const bool leftRight = parallel(corner(1), corner(2), corner(3), corner(0));
    LogicalFrontendClass *gui = getLogicalFrontend();
    if (!gui)
        return;
    if (topBottom == leftRight)
        gui->EnableOneLengthCalibration();
    else
        gui->DisableOneLengthCalibration();
}

void twCalibrationObject::checkPoint_with_other_Stretchparams()
{
    Stretchparams_with_other_CalPlain = false;
    const twZoomObject *zoom = elementservices::zoom();
    if (!zoom || PointCount() < 8)
        return;
    const MStretchparamsArray &all = zoom->getStretchParamsArr();
    if (all.size() < 2)
        return;
    for (std::size_t s = 0; s + 1 < all.size(); ++s) {
        const MStretchParams &sp = all[s];
        const MPunkt other[4] = {sp.p1, sp.p2, sp.p3, sp.P4};
        int shared = 0;
        for (int i = 0; i < 4; ++i)
            for (const MPunkt &o : other)
                if (twMathObject::GetDistance(corner(i), o) < 1) {
                    ++shared;
                    break;
                }
        if (shared == 2)
            Stretchparams_with_other_CalPlain = true;
    }
}
