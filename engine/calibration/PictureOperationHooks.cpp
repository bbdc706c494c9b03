#include "engine/calibration/PictureOperationHooks.h"

#include "common/enginehelpers/PointHelpers.h"
#include "common/system/Prompt.h"
#include "engine/calibration/ObjectiveCorrectorObject.h"
#include "engine/calibration/PictureOperationInterface.h"
#include "engine/model/Base.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ZoomObject.h"

#include <cmath>
#include <numbers>

void twPictureCorrectionHooks::DoPictureOperation(
    MOperation OP, bool ToMain, bool ToDrawObject, twZoomObject *zoom, twBase *workspace)
{
    if (ToDrawObject && zoom) {
        if (OP == MOperation::opRotLeft)
            zoom->RotateLeft();
        else if (OP == MOperation::opRotRight)
            zoom->RotateRight();
        else if (OP == MOperation::opFlipX)
            zoom->Flipx();
        else if (OP == MOperation::opFlipY)
            zoom->Flipy();
    }
    if (!ToMain || !workspace || !zoom)
        return;
    // The picture's size after the operation: a quarter turn swaps the
    // sides (the picture itself turns only after its drawing).
    const MPunkt size = zoom->BildMax();
    const bool quarter = OP == MOperation::opRotLeft || OP == MOperation::opRotRight;
    const double W = quarter ? size.y : size.x, H = quarter ? size.x : size.y;
    switch (OP) {
    case MOperation::opRotLeft:
        workspace->Rotate(MPunktNull, 1.5707963267948966, true);
        workspace->Move(MPunktXY(W, 0), true, MPunktNull, 0);
        break;
    case MOperation::opRotRight:
        workspace->Rotate(MPunktNull, -1.5707963267948966, true);
        workspace->Move(MPunktXY(0, H), true, MPunktNull, 0);
        break;
    case MOperation::opRotFull:
        workspace->Rotate(MPunktNull, 3.141592653589793, true);
        workspace->Move(MPunktXY(W, H), true, MPunktNull, 0);
        break;
    case MOperation::opFlipX:
        workspace->flipx(W, true);
        break;
    case MOperation::opFlipY:
        workspace->flipy(H, true);
        break;
    default:
        break;
    }
}

void twPictureCorrectionHooks::DoPictureInversOperation(
    MOperation OP, bool ToMain, bool ToDrawObject, twZoomObject *zoom, twBase *workspace)
{
    switch (OP) {
    case MOperation::opRotLeft:
        DoPictureOperation(MOperation::opRotRight, ToMain, ToDrawObject, zoom, workspace);
        break;
    case MOperation::opRotRight:
        DoPictureOperation(MOperation::opRotLeft, ToMain, ToDrawObject, zoom, workspace);
        break;
    case MOperation::opRotFull:
    case MOperation::opFlipX:
    case MOperation::opFlipY:
        DoPictureOperation(OP, ToMain, ToDrawObject, zoom, workspace);
        break;
    default:
        break;
    }
}

bool twPictureCorrectionHooks::StretchBitmap(
    double Width, double Height, twZoomObject &zoom, const StretchLines &lines)
{
    if (lines.helpLines.size() != 4 || lines.xAxis.size() != 2 || lines.yAxis.size() != 2)
        return false;
    std::vector<MPunkt> points = lines.helpLines;
    points.insert(points.end(), lines.xAxis.begin(), lines.xAxis.end());
    points.insert(points.end(), lines.yAxis.begin(), lines.yAxis.end());
    for (MPunkt &p : points) {
        // Downward pixels back to upward ones: the same row, not the next.
        zoom.global2zoom(p);
        p.y = lines.pictureHeight - 1 - p.y;
    }
    if (lines.uncalcStretch)
        lines.uncalcStretch();
    zoom.ApplyStretch(points[0], points[1], points[2], points[3], points[4], points[5], points[6], points[7],
        MPunktNull, MPunktNull, Width, Height, 0, tr("Kalibrierung"), lines.method, lines.byValue);
    if (lines.recalcStretch)
        lines.recalcStretch();
    return true;
}

bool twPictureCorrectionHooks::runCurvature(TImageEnVect *surface, twvxPictureOperationInterface &ops,
    const QString &NewFilename, const MPunktArray &points, bool fromArc, bool negative,
    std::uint32_t backgroundColour)
{
    if (points.size() != 3)
        return false;
    // Three points on one line give no arc (and no usable k).
    const MPunkt &a = points[0], &b = points[1], &c = points[2];
    const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    const double scale = std::hypot(b.x - a.x, b.y - a.y) * std::hypot(c.x - a.x, c.y - a.y);
    if (!(std::fabs(cross) > 1e-9 * scale))
        return false;
    const QImage before = surface->picture();
    twObjectiveCorrectorObject corrector(surface, ops.LensCorrectionInfo);
    corrector.SetAlphaChannel = &twvxPictureOperationInterface::SetAlphaChannel;
    bool ok = false;
    try {
        corrector.Initialize();
        ops.LensCorrectionInfo.Outputwrapperwidth = surface->pictureWidth();
        ops.LensCorrectionInfo.Outputwrapperheight = surface->pictureHeight();
        CommonStructs::MBogen arc;
        CalcArcFromPoints(points, arc);
        if (fromArc)
            ops.CalculateNewConstraints(
                arc, false, corrector.InputwrapperWidth(), corrector.InputwrapperHeight());
        else
            ops.CalculateNewConstraints(
                arc, 1.5, true, negative, corrector.InputwrapperWidth(), corrector.InputwrapperHeight());
        MLenscorrectionInfo info = ops.LensCorrectionInfo;
        if (std::isfinite(info.k)) {
            info.DestFilename = NewFilename;
            info.Method = MEntzerrungsMethod::method_lenscorrection;
            info.showRestOfTime = false;
            info.AntiAliazeLevel = 0;
            info.TransparentColor = backgroundColour;
            ok = corrector.Execute(info);
        }
    } catch (...) {
        prompt().error(
            tr("Fehler beim Entzerren des Bildes.\r\nWahrscheinlich steht nicht genügend Arbeitsspeicher "
               "zur Verfügung."));
        ok = false;
    }
    // Corrected only when the result was saved as well.
    const bool saved = corrector.DeInitialize();
    ok = ok && saved;
    if (!ok) {
        surface->setPicture(before);
        surface->setAllObjectsHidden(false);
    }
    return ok;
}

bool twPictureCorrectionHooks::CalcCurvature(TImageEnVect *Zeichenform, twvxPictureOperationInterface &ops,
    const QString &NewFilename, bool, const MPunktArray &pPoints, bool negative,
    std::uint32_t backgroundColour)
{
    return runCurvature(Zeichenform, ops, NewFilename, pPoints, false, negative, backgroundColour);
}

bool twPictureCorrectionHooks::CalcCurvature(TImageEnVect *Zeichenform, twvxPictureOperationInterface &ops,
    const QString &NewFilename, const MPunktArray &arcPoints, MBogenFehler regular, bool checkifcorrect, bool,
    std::uint32_t backgroundColour)
{
    const MBogenFehler found = checkifcorrect ? regular : MBogenFehler::bogOk;
    const QString invalid = tr("Ungültiger Bogen!") + QStringLiteral("\r\n");
    switch (found) {
    case MBogenFehler::bogZuFlach:
        prompt().error(invalid + tr("Die Krümmung ist zu klein."));
        return false;
    case MBogenFehler::bogZuRund:
        prompt().error(invalid + tr("Die Krümmung ist zu groß."));
        return false;
    case MBogenFehler::bogInnen:
        prompt().error(invalid + tr("Die Krümmung zeigt in die verkehrte Richtung."));
        return false;
    case MBogenFehler::bogOk:
        break;
    }
    return runCurvature(Zeichenform, ops, NewFilename, arcPoints, true, false, backgroundColour);
}
