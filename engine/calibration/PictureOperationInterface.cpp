#include "engine/calibration/PictureOperationInterface.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "common/enginehelpers/LensModel.h"
#include "common/enginehelpers/PointHelpers.h"
#include "common/files/AtomicFile.h"
#include "common/files/TempFilenameHandler.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/files/Settings.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "platform/imageview/PictureKit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>


#include <algorithm>
#include <cmath>

namespace {

// The working file into the copy: the bytes as they are when both name one
// format, else converted to the format the copy's extension names.
bool copyCorrected(const QString &working, const QString &copy)
{
    if (QFileInfo(working).suffix().compare(QFileInfo(copy).suffix(), Qt::CaseInsensitive) == 0) {
        QFile in(working);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = in.readAll();
        return in.error() == QFileDevice::NoError && WriteFileAtomically(copy, bytes);
    }
    const QImage corrected(working);
    return !corrected.isNull() && imageview::SavePictureByExtension(corrected, copy, 100);
}

} // namespace

bool twvxPictureOperationInterface::CalculateConstraints(int width, int height)
{
    MLenscorrectionInfo &r = LensCorrectionInfo;
    r.BM = MPunktXY((width - 1) / 2.0, (height - 1) / 2.0);
    r.Inputminx = 0;
    r.Inputmaxx = width;
    r.Inputminy = 0;
    r.Inputmaxy = height;
    r.doRectangularLensCorrection
        = hooks.rectangularChoice ? hooks.rectangularChoice() : r.doRectangularLensCorrection;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool valid = true;
    try {
        const int w1 = width - 1, h1 = height - 1;
        const MPunkt samples[8] = {MPunktXY(0, 0), MPunktXY(w1, 0), MPunktXY(w1, h1), MPunktXY(0, h1),
            MPunktXY(w1 / 2, 0), MPunktXY(w1, h1 / 2), MPunktXY(w1 / 2, h1), MPunktXY(0, h1 / 2)};
        MPunkt mapped[8];
        for (int i = 0; i < 8; ++i) {
            bool ok = false;
            mapped[i] = LensUndistortPoint(samples[i], r.BM, r.k, 100000, 0.0001, ok);
            valid = valid && ok;
        }
        const int first = r.doRectangularLensCorrection ? 4 : 0;
        minX = maxX = mapped[first].x;
        minY = maxY = mapped[first].y;
        for (int i = first; i < 8; ++i) {
            minX = std::min(minX, mapped[i].x);
            maxX = std::max(maxX, mapped[i].x);
            minY = std::min(minY, mapped[i].y);
            maxY = std::max(maxY, mapped[i].y);
        }
        for (double b : {minX, maxX, minY, maxY})
            valid = valid && IsUsableNumber(b) && b > -2e16 && b < 2e16;
    } catch (...) {
        valid = false;
    }
    if (valid) {
        auto outwards = [](double b) { return std::copysign(RoundAwayFromZero(std::fabs(b)), b); };
        minX = outwards(minX);
        maxX = outwards(maxX);
        minY = outwards(minY);
        maxY = outwards(maxY);
    } else {
        minX = -RoundToInt(0.2 * width);
        maxX = width + RoundToInt(0.2 * width);
        minY = -RoundToInt(0.2 * height);
        maxY = height + RoundToInt(0.2 * height);
    }
    r.startx = r.cxmin = RoundToInt(minX);
    r.stopx = r.cxmax = RoundToInt(maxX);
    r.starty = r.cymin = RoundToInt(minY);
    r.stopy = r.cymax = RoundToInt(maxY);
    r.dx = r.startx;
    r.dy = r.starty;
    r.off = MPunktXYZ(minX, minY, 0);
    r.DimensionX = maxX - minX;
    r.DimensionY = maxY - minY;
    return valid;
}

bool twvxPictureOperationInterface::CalculateNewConstraints(double k, int width, int height)
{
    LensCorrectionInfo.k = k;
    return CalculateConstraints(width, height);
}

bool twvxPictureOperationInterface::CalculateNewConstraints(
    const MBogen &Bogen, bool doCalculatenew, int width, int height)
{
    MLenscorrectionInfo &r = LensCorrectionInfo;
    if (doCalculatenew) {
        const MPunkt bm = MPunktXY(r.Outputwrapperwidth / 2.0, r.Outputwrapperheight / 2.0);
        const MPunkt dmax = MPunktXY(r.Outputwrapperwidth, r.Outputwrapperheight);
        r.k = ComputeK(Bogen.p1, Bogen.p2, bm, dmax);
    } else if (calibrationRecord) {
        r.BM = calibrationRecord->BM;
        r.off = calibrationRecord->off;
        r.dx = calibrationRecord->dx;
        r.dy = calibrationRecord->dy;
        r.k = calibrationRecord->k;
    }
    return CalculateConstraints(width, height);
}

bool twvxPictureOperationInterface::CalculateNewConstraints(const MBogen &Bogen,
    double PictureSizeCorrectionFactor, bool doCalculatenew, bool negative, int width, int height)
{
    MLenscorrectionInfo &r = LensCorrectionInfo;
    if (doCalculatenew) {
        const double f = PictureSizeCorrectionFactor;
        const MPunkt bm = MPunktXY(r.Outputwrapperwidth / 2.0 * f, r.Outputwrapperheight / 2.0 * f);
        const MPunkt dmax = MPunktXY(r.Outputwrapperwidth * f, r.Outputwrapperheight * f);
        r.k = ComputeK(Bogen.p1, Bogen.p2, bm, dmax);
        if (negative)
            r.k = -r.k;
    }
    return CalculateConstraints(width, height);
}

bool twvxPictureOperationInterface::CalculateNewConstraints(
    const MBogen &Bogen, double k_CorrectionFactor, int width, int height, bool usereduced)
{
    MLenscorrectionInfo &r = LensCorrectionInfo;
    MPunkt bm, dmax;
    if (usereduced) {
        bm = MPunktXY(r.Outputwrapperwidth / 2.0, r.Outputwrapperheight / 2.0);
        dmax = MPunktXY(r.Outputwrapperwidth, r.Outputwrapperheight);
    } else {
        bm = MPunktXY(0.75 * width, 0.75 * height);
        dmax = MPunktXY(1.5 * width, 1.5 * height);
    }
    r.k = k_CorrectionFactor * ComputeK(Bogen.p1, Bogen.p2, bm, dmax);
    return CalculateConstraints(width, height);
}

double twvxPictureOperationInterface::ComputeK(
    const MPunkt &p1, const MPunkt &p2, const MPunkt &bm, const MPunkt &)
{
    const double mx = (p1.x + p2.x) / 2, my = (p1.y + p2.y) / 2;
    const double h = std::fabs(p1.x - p2.x) / 2;
    // Crosswise: the centre's y less bm's x, its x less bm's y.
    const double v = std::fabs(h * h - (my - bm.x) * (my - bm.x) - (mx - bm.y) * (mx - bm.y));
    return v <= 1e-12 ? 10.0 : 1.0 / v;
}

bool twvxPictureOperationInterface::calc_K(double StepWidth, int width, int height, bool usereduced)
{
    int size = width;
    if (usereduced)
        size = hooks.objectiveCorrPictureSize ? hooks.objectiveCorrPictureSize() : width;
    const double base = size - 1;
    const double q = base / 4, far = base - q, mid = base / 2;
    MBogen arc;
    CalcArcFromPoints({MPunktXY(q, q), MPunktXY(far, q), MPunktXY(mid, q + StepWidth)}, arc);
    const double factor = StepWidth >= 0 ? 1 : -1;
    return CalculateNewConstraints(arc, factor, width, height, usereduced);
}

void twvxPictureOperationInterface::calculateMinMaxStep(int width, int height, bool usereduced)
{
    double maxK = 0;
    for (double step : {1.0, 0.1, 0.01, 0.001})
        while (calc_K(maxK + step, width, height, usereduced))
            maxK += step;
    double minK = 0;
    for (double step : {1.0, 0.1, 0.01, 0.001})
        while (calc_K(minK - step, width, height, usereduced))
            minK -= step;
    LensCorrectionInfo.max_k = maxK;
    LensCorrectionInfo.min_k = minK;
}

QString twvxPictureOperationInterface::create_LensCorrection_Picture(
    const QString &OriginalFilename, bool OverWriteIfExists)
{
    const QFileInfo fi(OriginalFilename);
    const QString stem = fi.dir().filePath(fi.completeBaseName() + QStringLiteral("_ok"));
    const QString ext = fi.suffix().isEmpty() ? QString() : QStringLiteral(".") + fi.suffix();
    QString name = stem + ext;
    for (int i = 2; !OverWriteIfExists && QFileInfo::exists(name); ++i)
        name = stem + QStringLiteral("(%1)").arg(i) + ext;
    if (twTempFilenameHandler *h = GetTempFilenameHandler())
        h->registerFile(name);
    return name;
}

QString twvxPictureOperationInterface::WorkingFileFor(const QString &picture)
{
    const QFileInfo fi(picture);
    QString ext = fi.suffix().toLower();
    ext = (ext == QLatin1String("tif") || ext == QLatin1String("tiff")) ? QStringLiteral(".bmp")
                                                                        : QStringLiteral(".") + fi.suffix();
    twTempFilenameHandler *h = GetTempFilenameHandler();
    const QString folder = h ? h->CreateTempFolder() : QString();
    if (folder.isEmpty())
        return QString();
    // Beside the new folder, so the name is as unpredictable as the folder's.
    const QString stem = folder + fi.completeBaseName();
    QString name = stem + ext;
    for (int i = 2; QFileInfo::exists(name); ++i)
        name = stem + QStringLiteral("_%1").arg(i) + ext;
    h->registerFile(name);
    return name;
}

bool twvxPictureOperationInterface::lensCorrectionCommand(
    const MPunktArray &pPoints, bool checkifCorrect, bool threePoint, bool negative)
{
    const QString picture = hooks.pictureFile ? hooks.pictureFile() : QString();
    bool ok = false;
    QString copy;
    try {
        const QString working = WorkingFileFor(picture);
        ok = !working.isEmpty() && hooks.calcCurvature
            && hooks.calcCurvature(working, pPoints, checkifCorrect, threePoint, negative);
        if (ok) {
            // The copy keeps the picture's own format: a .tif stays a TIFF.
            copy = threePoint ? create_LensCorrection_Picture(picture, true)
                              : create_LensCorrection_Picture(picture, false);
            ok = copyCorrected(working, copy);
        }
        if (ok && threePoint && hooks.pictureFinished)
            hooks.pictureFinished(copy, picture);
    } catch (...) {
        ok = false;
    }
    if (ok) {
        if (hooks.saveCurvatureForUndo)
            hooks.saveCurvatureForUndo(picture, copy);
        return true;
    }
    if (hooks.reloadPicture)
        hooks.reloadPicture(picture);
    return false;
}

bool twvxPictureOperationInterface::LensCorrection_Picture(bool checkifCorrect, const MPunktArray &pPoints)
{
    return lensCorrectionCommand(pPoints, checkifCorrect, false, false);
}

bool twvxPictureOperationInterface::LensCorrection_Picture(const MPunktArray &pPoints, bool negative)
{
    return lensCorrectionCommand(pPoints, false, true, negative);
}

bool twvxPictureOperationInterface::savePictureTo(TImageEnVect *surface, const QString &newFilename)
{
    return imageview::SavePictureByExtension(surface->picture(), newFilename, 100);
}

bool twvxPictureOperationInterface::Execute(MOperation Op, TImageEnVect *surface)
{
    twImageOperations::Links links
        = hooks.projectOps ? hooks.projectOps->links() : twImageOperations::Links();
    links.projectList = hooks.projectOps;
    twImageOperations local(links);
    local.LCurrentImageFile = hooks.projectOps ? hooks.projectOps->LCurrentImageFile : QString();
    local.BearbeiteBild(Op, nullptr, std::nullopt);
    local.Apply(surface, true, true);
    if (hooks.projectOps)
        hooks.projectOps->Append(local);
    const QString picture = hooks.pictureFile ? hooks.pictureFile() : QString();
    const bool saved = !picture.isEmpty() && savePictureTo(surface, picture);
    if (hooks.undoRedoReset)
        hooks.undoRedoReset();
    return saved;
}

QImage twvxPictureOperationInterface::withAlpha(const QImage &picture, int alpha)
{
    alpha = std::clamp(alpha, 0, 255);
    // An opaque picture stays in its own format, as the corrections read it.
    if (picture.isNull() || (alpha == 255 && !picture.hasAlphaChannel()))
        return picture;
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
    }
    return result;
}

void twvxPictureOperationInterface::SetAlphaChannel(bool showButtonImage, bool changeBackColor)
{
    Q_UNUSED(showButtonImage);
    twProjectManagementClass *project = isProjectManagementCreated() ? getProjectManagement() : nullptr;
    TImageEnVect *box = project ? project->PaintBox() : nullptr;
    if (box && changeBackColor)
        box->Background = 14933984; // red 224, green 223, blue 227
    if (twFrontEndClass *frontEnd = getFrontEnd())
        frontEnd->setAlphaChannelControls();
    const twSettings *settings = GetSettings();
    if (!box || !settings)
        return;
    box->setPicture(withAlpha(box->picture(), settings->GetAlphaChannelValue()));
}
