#pragma once

// The project's one front object for operations that change the background
// picture itself: the constraints of the lens correction (region, centre,
// origin and size of the corrected picture for a k), the estimate of k from
// an arc drawn along a line that should be straight, the lens-correction
// command with its "_ok" copy and undo step, and the records of both
// picture corrections.

#include "common/records/Records.h"
#include "engine/calibration/ImageOperations.h"
#include "engine/calibration/PictureCorrectionRecords.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <functional>

class TImageEnVect;

class twvxPictureOperationInterface
{
    Q_DECLARE_TR_FUNCTIONS(twvxPictureOperationInterface)

public:
    using MBogen = CommonStructs::MBogen;
    using MPunktArray = CommonStructs::MPunktArray;

    // ---- lens-correction constraints ----------------------------------------------
    bool CalculateConstraints(int width, int height);
    bool CalculateNewConstraints(double k, int width, int height);
    // Without doCalculatenew BM, off, dx, dy and k come from the
    // calibration's stored record (calibrationRecord; unchanged without one).
    bool CalculateNewConstraints(const MBogen &Bogen, bool doCalculatenew, int width, int height);
    bool CalculateNewConstraints(const MBogen &Bogen, double PictureSizeCorrectionFactor, bool doCalculatenew,
        bool negative, int width, int height);
    bool CalculateNewConstraints(
        const MBogen &Bogen, double k_CorrectionFactor, int width, int height, bool usereduced);
    static double ComputeK(const MPunkt &p1, const MPunkt &p2, const MPunkt &bm, const MPunkt &dmax);
    bool calc_K(double StepWidth, int width, int height, bool usereduced);
    void calculateMinMaxStep(int width, int height, bool usereduced);
    double min_k() const { return LensCorrectionInfo.min_k; }
    double max_k() const { return LensCorrectionInfo.max_k; }

    // ---- lens-correction command --------------------------------------------------
    // The "_ok" copy's name beside OriginalFilename: "_ok", or unless
    // OverWriteIfExists the first free "_ok(i)", i = 2, 3, ...; registered
    // with the temporary-file handler.
    static QString create_LensCorrection_Picture(const QString &OriginalFilename, bool OverWriteIfExists);
    // The working file for a correction of picture: in the temporary
    // folder, the picture's name with its extension (".tif"/".tiff" as
    // ".bmp"), "_i" before it while such a file exists.
    static QString WorkingFileFor(const QString &picture);
    // Corrects the current picture through the curvature hook into a
    // working file, copies it to the "_ok" copy and records the undo step;
    // on failure reloads the picture. The numbered form (arc element) and
    // the three-point form (a fixed "_ok" name, told to pictureFinished).
    bool LensCorrection_Picture(bool checkifCorrect, const MPunktArray &pPoints);
    bool LensCorrection_Picture(const MPunktArray &pPoints, bool negative);

    // ---- simple picture operations ------------------------------------------------
    // Records Op in a list of its own, applies it to the surface (picture
    // and drawing), appends it to the project's list, saves the picture
    // over the current stretch view's file and clears the undo history.
    // False when the picture could not be saved.
    bool Execute(MOperation Op, TImageEnVect *surface);
    // The shown picture into newFilename, in the format its extension names.
    static bool savePictureTo(TImageEnVect *surface, const QString &newFilename);
    // The refresh after a correction: with changeBackColor the paint box's
    // background becomes light grey; the front end's transparency controls
    // follow the settings, and the paint box's picture gets the settings'
    // alpha value. showButtonImage has no effect.
    static void SetAlphaChannel(bool showButtonImage, bool changeBackColor);
    // The picture with every pixel's alpha set to alpha (0..255).
    static QImage withAlpha(const QImage &picture, int alpha);

    // What the command reaches of the rest of the engine; set by the
    // project when it creates the interface.
    struct Hooks
    {
        // The current stretch view's picture file.
        std::function<QString()> pictureFile;
        // The controller's curvature correction into the working file:
        // (working file, points, checkifCorrect, three-point form, negative).
        std::function<bool(const QString &, const MPunktArray &, bool, bool, bool)> calcCurvature;
        // Records the step for undo (picture, corrected copy).
        std::function<void(const QString &, const QString &)> saveCurvatureForUndo;
        // Puts the uncorrected picture back.
        std::function<void(const QString &)> reloadPicture;
        // The action class's PictureOpeationFinished(copy, picture).
        std::function<void(const QString &, const QString &)> pictureFinished;
        // The front end's choice of the rectangular correction.
        std::function<bool()> rectangularChoice;
        // The settings' lens-correction picture size.
        std::function<int()> objectiveCorrPictureSize;
        // The project's operation list (LImageOps), its links for the
        // temporary lists, and its undo reset.
        twImageOperations *projectOps = nullptr;
        std::function<void()> undoRedoReset;
    } hooks;

    MLenscorrectionInfo LensCorrectionInfo;
    MvxEntzerrungsInfo EntzerrInfo;
    // The calibration's stored record (PreCalibrationInformation), not owned.
    const MLenscorrectionInfo *calibrationRecord = nullptr;
    int oldWidth = 0;

private:
    bool lensCorrectionCommand(
        const MPunktArray &pPoints, bool checkifCorrect, bool threePoint, bool negative);
};
