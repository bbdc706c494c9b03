#pragma once

// The controller's entry points for picture operations and corrections:
// rotations and flips of the picture take the drawing along, the
// calibration's rectangle rectifies the stretch from its help lines, and the
// curvature correction runs the lens correction from three points or an
// arc. The controller's methods of the same names delegate here.

#include "common/records/Records.h"
#include "engine/calibration/ImageOperations.h"
#include "engine/calibration/StretchParams.h"
#include "engine/calibration/vxCalibrationClass.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class TImageEnVect;
class twBase;
class twZoomObject;
class twvxPictureOperationInterface;

// What an arc's regularity check finds.
enum class MBogenFehler : std::uint8_t { bogOk, bogZuFlach, bogZuRund, bogInnen };

class twPictureCorrectionHooks
{
    Q_DECLARE_TR_FUNCTIONS(twPictureCorrectionHooks)

public:
    using MPunktArray = CommonStructs::MPunktArray;

    // A rotation or flip of the picture applied to the zoom object
    // (ToDrawObject) and to the workspace (ToMain); any other operation
    // does nothing. The size is the zoom object's picture size, read after
    // the zoom object has changed.
    static void DoPictureOperation(
        MOperation OP, bool ToMain, bool ToDrawObject, twZoomObject *zoom, twBase *workspace);
    static void DoPictureInversOperation(
        MOperation OP, bool ToMain, bool ToDrawObject, twZoomObject *zoom, twBase *workspace);

    // What StretchBitmap reads of the project.
    struct StretchLines
    {
        // The first point of each calibration help line, in list order.
        std::vector<MPunkt> helpLines;
        // Both points of the x and the y axis line; absent lines leave them empty.
        std::vector<MPunkt> xAxis;
        std::vector<MPunkt> yAxis;
        int pictureHeight = 0; // of the drawing surface's bitmap
        MCalibrationMethod method = MCalibrationMethod::CalibrationMethodByRectangle;
        MCalibrationByValue byValue = MCalibrationByValue::calBy2Values;
        // The project takes back and recomputes its elements' rectification.
        std::function<void()> uncalcStretch;
        std::function<void()> recalcStretch;
    };
    // Rectifies the stretch from exactly four help lines and both axis
    // lines; false (nothing changed) otherwise.
    static bool StretchBitmap(double Width, double Height, twZoomObject &zoom, const StretchLines &lines);

    // Lens correction from three points into NewFilename. True only when
    // the correction ran and its result was saved; otherwise the surface
    // shows its picture as before. Collinear points (no arc) are refused.
    static bool CalcCurvature(TImageEnVect *Zeichenform, twvxPictureOperationInterface &ops,
        const QString &NewFilename, bool ShowMessageAtEnd, const MPunktArray &pPoints, bool negative,
        std::uint32_t backgroundColour);
    // The same from an arc element's three points; with checkifcorrect its
    // regularity must be bogOk, else the refusal is shown. The constraints
    // come from the calibration's stored record.
    static bool CalcCurvature(TImageEnVect *Zeichenform, twvxPictureOperationInterface &ops,
        const QString &NewFilename, const MPunktArray &arcPoints, MBogenFehler regular, bool checkifcorrect,
        bool ShowMessageAtEnd, std::uint32_t backgroundColour);

private:
    static bool runCurvature(TImageEnVect *surface, twvxPictureOperationInterface &ops,
        const QString &NewFilename, const MPunktArray &points, bool fromArc, bool negative,
        std::uint32_t backgroundColour);
};
