// The stretch views of the zoom object: the list, the current view and the
// projective transform computed from a calibrated quadrangle.

#include "common/files/FileUtilities.h"
#include "engine/calibration/FourPointOneLengthPictureInterprationClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/model/MathObject.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ZoomObject.h"

#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <cmath>

using CommonStructs::KZahlenTyp;

MStretchParams &twZoomObject::current()
{
    LStretchIndex = std::max(LStretchIndex, 0);
    if (LStretchIndex >= StretchParamsCount())
        LLStretchParams.resize(std::size_t(LStretchIndex) + 1);
    return LLStretchParams[std::size_t(LStretchIndex)];
}

MStretchParams twZoomObject::StretchParams()
{
    return current();
}

void twZoomObject::setStretchParams(const MStretchParams &sp)
{
    current() = sp;
}

void twZoomObject::SetNrofStretchViews(int count)
{
    // The conversions rely on one view and a valid current index.
    LLStretchParams.resize(std::size_t(std::max(count, 1)));
    LStretchIndex = std::clamp(LStretchIndex, 0, StretchParamsCount() - 1);
}

bool twZoomObject::CopyStretchParamsFromTo(int fromIdx, int toIdx)
{
    if (fromIdx < 0 || toIdx < 0 || fromIdx >= StretchParamsCount() || toIdx >= StretchParamsCount())
        return false;
    LLStretchParams[std::size_t(toIdx)] = LLStretchParams[std::size_t(fromIdx)];
    return true;
}

void twZoomObject::setPicture(const QString &Filename)
{
    SetStretchPicturename(current(), Filename);
}

void twZoomObject::setNewBackgroundPicture()
{
    QString fileName;
    if (twvxLoadSaveClass::PictureOpenDialog(fileName))
        setPicture(fileName);
}

void twZoomObject::setSourcePicture(const QString &FName)
{
    SetStretchSourcePicture(current(), FName);
}

void twZoomObject::setBildname(int nr, const QString &Picturename)
{
    SetStretchPicturename(LLStretchParams.at(std::size_t(nr)), Picturename);
}

void twZoomObject::setBuidlingGUID(int idx, const QUuid &BuildingGUID)
{
    if (idx >= 0 && idx < StretchParamsCount())
        LLStretchParams[std::size_t(idx)].BuildingGUID = BuildingGUID;
}

bool twZoomObject::IsStretchApplied() const
{
    return HasTransformMatrix(currentStretchParams());
}

bool twZoomObject::isPictureStretchApplied(const QString &Filename) const
{
    for (const MStretchParams &sp : LLStretchParams) {
        if (GetStretchPicturename(sp) == Filename)
            return HasTransformMatrix(sp);
    }
    return false;
}

QString twZoomObject::UniqueStretchName(const QString &sName) const
{
    const QString base = sName.isEmpty() ? tr("Kalibrierung") : sName;
    return base + QLatin1Char(' ') + QString::number(StretchParamsCount());
}

void twZoomObject::GetStretchParamsUniqueValues(QStringList &SL) const
{
    for (const MStretchParams &sp : LLStretchParams) {
        for (double value : {sp.OBreite, sp.OHoehe, sp.OLaenge}) {
            if (value <= 0)
                continue;
            const QString text = twUnitTrafo::System2CurrStr(value, KZahlenTyp::ztLaenge, false);
            if (!SL.contains(text))
                SL.append(text);
        }
    }
}

void twZoomObject::StretchReset()
{
    MUniquePicture source, picture, exported;
    if (!LLStretchParams.empty()) {
        source = LLStretchParams.front().SourcePicture;
        picture = LLStretchParams.front().Picturename;
        exported = LLStretchParams.front().ExportedPicture;
    }
    LLStretchParams.assign(1, MStretchParams {});
    LStretchIndex = 0;
    LBaseStretchIndex = 0;
    MStretchParams &sp = LLStretchParams.front();
    ResetStretchParams(sp, true);
    ResetStretchParamsAll(sp);
    sp.GUID = QUuid::createUuid();
    sp.SourcePicture = source;
    sp.Picturename = picture;
    sp.ExportedPicture = exported;
}

void twZoomObject::StretchClear()
{
    StretchReset();
    MStretchParams &sp = LLStretchParams.front();
    ClearUniquePicture(sp.SourcePicture);
    ClearUniquePicture(sp.Picturename);
    ClearUniquePicture(sp.ExportedPicture);
}

int twZoomObject::AddEmptyStretchParams()
{
    MStretchParams sp;
    ResetStretchParams(sp, true);
    LLStretchParams.push_back(sp);
    return StretchParamsCount() - 1;
}

void twZoomObject::AddStretchview()
{
    const QString picture = GetStretchPicturename(current());
    LLStretchParams.emplace_back();
    LStretchIndex = StretchParamsCount() - 1;
    SetStretchPicturename(current(), picture);
}

void twZoomObject::InitStretchview(bool doInitFilenames)
{
    ResetStretchParams(current(), doInitFilenames);
}

void twZoomObject::DeleteStretchview(int idx)
{
    if (StretchParamsCount() <= 1 || idx < 0 || idx >= StretchParamsCount())
        return;
    LLStretchParams.erase(LLStretchParams.begin() + idx);
    if (idx < LStretchIndex)
        --LStretchIndex;
    LStretchIndex = std::clamp(LStretchIndex, 0, StretchParamsCount() - 1);
}

void twZoomObject::nextStretchview()
{
    LStretchIndex = (LStretchIndex + 1) % StretchParamsCount();
}

void twZoomObject::AssignStretchview(int nr)
{
    if (nr < 0)
        return;
    if (nr >= StretchParamsCount())
        LLStretchParams.resize(std::size_t(nr) + 1);
    LStretchIndex = nr;
    for (int i = 0; i < StretchParamsCount(); ++i)
        LLStretchParams[std::size_t(i)].bWorking = (i == nr);
}

void twZoomObject::AssignStretchviewByGUID(const QUuid &GUID)
{
    for (int i = 0; i < StretchParamsCount(); ++i) {
        if (LLStretchParams[std::size_t(i)].GUID == GUID) {
            AssignStretchview(i);
            return;
        }
    }
}

bool twZoomObject::Transform(MPunkt &wp, const QUuid &iSrcID, const QUuid &iDestID)
{
    if (iSrcID == iDestID)
        return true;
    AssignStretchviewByGUID(iSrcID);
    global2zoom(wp);
    AssignStretchviewByGUID(iDestID);
    zoom2global(wp);
    return true;
}

void twZoomObject::SetStretchDisabled()
{
    ClearTransformMatrix(current());
}

QString twZoomObject::checkStretchPicture()
{
    TImageEnVect *surface = m_links.activeSurface ? m_links.activeSurface() : nullptr;
    if (!surface)
        return QString();
    const MStretchParams &sp = currentStretchParams();
    const QString folder = m_links.projectFolder ? m_links.projectFolder() : QString();
    auto inFolder = [&folder](const QString &path) {
        const QString name = QFileInfo(NormalizeSeparators(path)).fileName();
        return folder.isEmpty() || name.isEmpty() ? QString() : WithTrailingSeparator(folder) + name;
    };
    const QStringList candidates = {inFolder(GetStretchPicturename(sp)), inFolder(sp.SourcePicture.FilePath),
        GetStretchSourcePicture(sp), GetStretchPicturename(sp)};
    for (const QString &candidate : candidates) {
        if (showPicture(candidate))
            return candidate;
    }
    return QString();
}

bool twZoomObject::showPicture(const QString &file)
{
    TImageEnVect *surface = m_links.activeSurface ? m_links.activeSurface() : nullptr;
    if (!surface || file.isEmpty() || !IsExistingFile(file))
        return false;
    const QString path = NormalizeSeparators(file);
    const QFileInfo info(path);
    const bool same = m_holdShown && !surface->picture().isNull() && m_shown.key == surface->picture().cacheKey()
        && m_shown.file == info.absoluteFilePath() && m_shown.modified == info.lastModified()
        && m_shown.size == info.size();
    const QImage picture = same ? surface->picture() : QImage(path);
    if (picture.isNull())
        return false;
    surface->setPicture(picture);
    if (m_holdShown)
        m_shown = {info.absoluteFilePath(), info.lastModified(), info.size(), surface->picture().cacheKey()};
    if (twActionClass *actions = getActionClass())
        actions->NewStretchPictureLoaded(file);
    return true;
}

void twZoomObject::holdShownPicture(bool hold)
{
    m_holdShown = hold;
    if (!hold)
        m_shown = {};
}

void twZoomObject::ApplyNonStretch()
{
    LLStretchParams.resize(1);
    AssignStretchview(0);
    MStretchParams &sp = current();
    const MUniquePicture picture = sp.Picturename;
    ResetStretchParamsAll(sp);
    sp.Picturename = picture;
    sp.BuildingGUID = currentBuildingGUID();
}

QUuid twZoomObject::currentBuildingGUID() const
{
    return m_links.currentBuildingGUID ? m_links.currentBuildingGUID() : QUuid();
}

bool twZoomObject::isCalibrationQuadrangle(
    const MPunkt &P1, const MPunkt &P2, const MPunkt &P3, const MPunkt &P4)
{
    // The picture of a rectangle is a convex quadrangle: every corner turns
    // the same way. Three corners on one line, a dent or crossing sides give
    // a transform that cannot be inverted.
    const MPunkt q[4] = {P1, P2, P3, P4};
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        const MPunkt &a = q[i], &b = q[(i + 1) % 4], &c = q[(i + 2) % 4];
        const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
        const double cross = ux * vy - uy * vx;
        if (!std::isfinite(cross) || std::abs(cross) <= 1e-9 * std::hypot(ux, uy) * std::hypot(vx, vy))
            return false;
        const int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign)
            return false;
        sign = s;
    }
    return true;
}

bool twZoomObject::prepareStretch(MStretchParams &sp, const MPunkt &P1, const MPunkt &P2, const MPunkt &P3,
    const MPunkt &P4, double Breite, double Hoehe, const QString &sName, MCalibrationMethod calMethod,
    MCalibrationByValue calByValueMethod)
{
    if (Breite <= 0 || Hoehe <= 0 || !isCalibrationQuadrangle(P1, P2, P3, P4)) {
        LastError = MFehler::errBadParams;
        return false;
    }
    sp = StretchParams();
    sp.CalibrationMethod = int(calMethod);
    sp.p1 = P1;
    sp.p2 = P2;
    sp.p3 = P3;
    sp.P4 = P4;
    sp.IsFP1 = twMathObject::GeradenSchnittpunkt(P1, P2, P4, P3, sp.Fluchtpunkt1);
    if (!sp.IsFP1)
        sp.Fluchtpunkt1 = twMathObject::GetVector(P1, P2);
    sp.IsFP2 = twMathObject::GeradenSchnittpunkt(P1, P4, P2, P3, sp.Fluchtpunkt2);
    if (!sp.IsFP2)
        sp.Fluchtpunkt2 = twMathObject::GetVector(P1, P4);
    sp.OBreite = Breite;
    sp.OHoehe = Hoehe;
    sp.Offset = P1;
    sp.KalibName = sName;
    sp.CalibrationByValueMethod = calByValueMethod;
    sp.bVisible = true;
    sp.bActive = true;
    sp.bRemoved = false;
    sp.BuildingGUID = currentBuildingGUID();
    return true;
}

void twZoomObject::finishApplyStretch(const MStretchParams &sp)
{
    const double side = twMathObject::GetDistance(sp.p1, sp.p2);
    StretchFactorForExport = side == 0 ? 0 : sp.OBreite / side;
    current() = sp;
    LastError = CalcTransformMatrix(current()) ? MFehler::errNone : MFehler::errBadParams;
    updateAddictions();
}

void twZoomObject::ApplyStretch(const MPunkt &P1, const MPunkt &P2, const MPunkt &P3, const MPunkt &P4,
    double Breite, double Hoehe, const QString &sName, MCalibrationMethod calMethod,
    MCalibrationByValue calByValueMethod)
{
    MStretchParams sp;
    if (prepareStretch(sp, P1, P2, P3, P4, Breite, Hoehe, sName, calMethod, calByValueMethod))
        finishApplyStretch(sp);
}

void twZoomObject::ApplyStretch(const MPunkt &P1, const MPunkt &P2, const MPunkt &P3, const MPunkt &P4,
    const MPunkt &BreiteP1, const MPunkt &BreiteP2, const MPunkt &HoeheP1, const MPunkt &HoeheP2,
    const MPunkt &DiaP1, const MPunkt &DiaP2, double Breite, double Hoehe, double Laenge,
    const QString &sName, MCalibrationMethod calMethod, MCalibrationByValue calByValueMethod)
{
    MStretchParams sp;
    if (!prepareStretch(sp, P1, P2, P3, P4, Breite, Hoehe, sName, calMethod, calByValueMethod))
        return;
    sp.OLaenge = Laenge;
    sp.BreiteP1 = BreiteP1;
    sp.BreiteP2 = BreiteP2;
    sp.HoeheP1 = HoeheP1;
    sp.HoeheP2 = HoeheP2;
    sp.DiaP1 = DiaP1;
    sp.DiaP2 = DiaP2;
    finishApplyStretch(sp);
    if (LastError != MFehler::errNone)
        return;
    // The given lengths are those of the reference lines, not of the
    // quadrilateral: the view's corners become the rectangle the lines span.
    std::array<MPunkt, 4> corners;
    if (!referenceCorners(BreiteP1, BreiteP2, HoeheP1, HoeheP2, corners))
        return;
    sp.p1 = corners[0];
    sp.p2 = corners[1];
    sp.p3 = corners[2];
    sp.P4 = corners[3];
    sp.Offset = corners[0];
    finishApplyStretch(sp);
}

bool twZoomObject::referenceCorners(const MPunkt &BreiteP1, const MPunkt &BreiteP2, const MPunkt &HoeheP1,
    const MPunkt &HoeheP2, std::array<MPunkt, 4> &corners)
{
    // Through the current view, which has the quadrilateral as corners: a
    // reference point's world x (y) picks the line of the pencil through
    // the vanishing point of the other pair of sides.
    const MStretchParams &sp = currentStretchParams();
    const MPunkt origin = sp.Offset;
    auto local = [this, &origin](MPunkt p, bool &ok) {
        ok = RecalcStretch(p) && ok;
        return MPunktSubtract(p, origin);
    };
    bool ok = true;
    const MPunkt b1 = local(BreiteP1, ok), b2 = local(BreiteP2, ok);
    const MPunkt h1 = local(HoeheP1, ok), h2 = local(HoeheP2, ok);
    if (!ok)
        return false;
    // A direction without a reference line keeps the quadrilateral's
    // extent.
    const double tiny = 1e-9 * std::max({1.0, sp.OBreite, sp.OHoehe});
    double u0 = 0, u1 = sp.OBreite, v0 = 0, v1 = sp.OHoehe;
    if (std::abs(b2.x - b1.x) > tiny) {
        u0 = std::min(b1.x, b2.x);
        u1 = std::max(b1.x, b2.x);
    }
    if (std::abs(h2.y - h1.y) > tiny) {
        v0 = std::min(h1.y, h2.y);
        v1 = std::max(h1.y, h2.y);
    }
    const MPunkt world[] = {MPunktXY(u0, v0), MPunktXY(u1, v0), MPunktXY(u1, v1), MPunktXY(u0, v1)};
    for (std::size_t i = 0; i < 4; ++i) {
        MPunkt p = MPunktAdd(world[i], origin);
        if (!CalcStretch(p))
            return false;
        corners[i] = p;
    }
    // A stored view whose corners already are that rectangle keeps them
    // exactly, so that loading does not move them.
    const MPunkt own[] = {sp.p1, sp.p2, sp.p3, sp.P4};
    bool moved = false;
    for (std::size_t i = 0; i < 4; ++i)
        moved = moved || twMathObject::GetDistance(own[i], corners[i]) > 1e-6;
    return moved && isCalibrationQuadrangle(corners[0], corners[1], corners[2], corners[3]);
}

bool twZoomObject::CalcTransformMatrix(MStretchParams &sp)
{
    const double x1 = sp.p1.x, y1 = sp.p1.y, x2 = sp.p2.x, y2 = sp.p2.y;
    const double x3 = sp.p3.x, y3 = sp.p3.y, x4 = sp.P4.x, y4 = sp.P4.y;
    const double W = sp.OBreite, H = sp.OHoehe;
    const double B = x2 * (y3 - y4) + x3 * (y4 - y2) + x4 * (y2 - y3);
    bool ok = true;
    // A zero denominator gives the entry 1.0, as stored files expect; the
    // caller learns that the view is unusable from the answer.
    auto entry = [&ok](double numerator, double denominator) {
        if (denominator == 0) {
            ok = false;
            return 1.0;
        }
        return -numerator / denominator;
    };
    auto &m = sp.TransformMatrix;
    m[0][2] = x1;
    m[1][2] = y1;
    m[0][0] = entry(y2 * x4 * x1 - y3 * x4 * x1 + y4 * x3 * x1 - y2 * x3 * x1 - x2 * x4 * y1 + y1 * x2 * x3
            + y3 * x2 * x4 - y4 * x2 * x3,
        B * W);
    m[0][1] = entry(y4 * x3 * x1 - y4 * x2 * x1 + y3 * x2 * x1 - y2 * x3 * x1 + x2 * x4 * y1 - y1 * x4 * x3
            - y3 * x2 * x4 + y2 * x4 * x3,
        B * H);
    m[1][0] = entry(-y4 * x2 * y1 + y3 * x2 * y1 - y3 * x4 * y1 + y4 * x3 * y1 + y4 * y2 * x1 - y3 * y2 * x1
            + y3 * x4 * y2 - y4 * y2 * x3,
        B * W);
    m[1][1] = entry(y4 * y2 * x3 + y3 * x2 * y1 + y2 * x4 * y1 - y3 * x4 * y1 - y2 * x3 * y1 - y2 * y4 * x1
            + y3 * y4 * x1 - y3 * x2 * y4,
        B * H);
    m[2][0] = entry(x2 * y3 + y4 * x1 + x4 * y2 - y2 * x3 - x2 * y4 - x4 * y1 - y3 * x1 + x3 * y1, B * W);
    m[2][1] = entry(y4 * x3 + x4 * y2 + y3 * x1 + x2 * y1 - x2 * y4 - y2 * x1 - y3 * x4 - x3 * y1, B * H);
    m[2][2] = 0;
    return ok;
}

void twZoomObject::updateAddictions()
{
    const MPunkt centre = MPunktScale(BildMax(), 0.5);
    auto cameraToArea = [&centre](const MStretchParams &sp) {
        const MPunkt a = MPunktSubtract(sp.p1, centre), b = MPunktSubtract(sp.p2, centre);
        const MPunkt c = MPunktSubtract(sp.p3, centre), d = MPunktSubtract(sp.P4, centre);
        return twFourPointOneLengthPictureInterprationClass::Addiction(
            a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, sp.OBreite, sp.OHoehe);
    };
    auto clear = [](MStretchParams &sp) {
        sp.bBaseAddiction = false;
        sp.dAddictionOfBase = sp.dAddictionOfCameraToArea = sp.dAddictionOfAreaToBase = 0;
    };
    auto updateAlone = [&](MStretchParams &sp) {
        if (!HasTransformMatrix(sp))
            return clear(sp);
        sp.bBaseAddiction = true;
        sp.dAddictionOfBase = 90;
        sp.dAddictionOfCameraToArea = cameraToArea(sp);
        sp.dAddictionOfAreaToBase = sp.dAddictionOfBase;
    };

    const auto base = std::find_if(LLStretchParams.begin(), LLStretchParams.end(),
        [](const MStretchParams &sp) { return sp.bBaseAddiction; });
    if (StretchParamsCount() == 1 || base == LLStretchParams.end())
        return updateAlone(current());

    updateAlone(*base);
    const MStretchParams baseView = *base;
    for (auto it = LLStretchParams.begin(); it != LLStretchParams.end(); ++it) {
        if (it == base)
            continue;
        if (!HasTransformMatrix(*it)) {
            clear(*it);
            continue;
        }
        it->bBaseAddiction = false;
        it->dAddictionOfBase = baseView.dAddictionOfBase;
        it->dAddictionOfCameraToArea = cameraToArea(*it);
        it->dAddictionOfAreaToBase
            = baseView.dAddictionOfBase - baseView.dAddictionOfCameraToArea + it->dAddictionOfCameraToArea;
    }
}
