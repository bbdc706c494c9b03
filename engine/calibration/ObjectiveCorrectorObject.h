#pragma once

// Removes the radial distortion of a lens from the picture of a drawing
// surface. Every pixel of the corrected picture is fetched from the input
// picture through the radial model S = C + (P - C)·(1 - k·r²); sixteen
// workers share the first quadrant of the region and write each result four
// times by the model's symmetry about the centre. The corrected picture is
// filled privately and shown by the main thread once all workers are done.

#include "engine/calibration/BitmapRAMWrapper.h"
#include "engine/calibration/CorrectionWorkers.h"
#include "engine/calibration/EntzerrungsInfo.h"
#include "engine/calibration/PictureCorrectionRecords.h"

#include <QCoreApplication>
#include <QImage>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TImageEnVect;

class twObjectiveCorrectorObject
{
    Q_DECLARE_TR_FUNCTIONS(twObjectiveCorrectorObject)

public:
    using SetAlphaChannelProc = std::function<void(bool showButtonImage, bool changeBackColor)>;

    // project: the project's record, which every run copies its record into.
    twObjectiveCorrectorObject(TImageEnVect *lCanvas, MLenscorrectionInfo &project);
    ~twObjectiveCorrectorObject();

    // Takes the surface's picture (24 bits) as the input of the run.
    void Initialize();
    int InputwrapperWidth() const { return InputWrapper ? InputWrapper->width() : 0; }
    int InputwrapperHeight() const { return InputWrapper ? InputWrapper->height() : 0; }
    int OutputwrapperWidth() const { return OutputWrapper ? OutputWrapper->width() : 0; }
    int OutputwrapperHeight() const { return OutputWrapper ? OutputWrapper->height() : 0; }

    // The run; the surface shows the unsmoothed result. False when a worker
    // failed (the surface keeps its picture, DeInitialize answers false).
    bool Execute(const MLenscorrectionInfo &vxEntzerrungsInformation);
    // Smoothing and saving; true when the run was neither cancelled nor failed.
    bool DeInitialize();
    void ProgressCallback(bool force);

    // The point of the input picture in the corrected picture of the last
    // constraints: BM + (p - BM) / f - (dx, dy), f the factor of p.
    static MPunkt calculate_invers_Bending_with_last_params(const MLenscorrectionInfo &info, const MPunkt &p);
    static MPunkt calculateBending_with_last_params(const MPunkt &p, const MPunkt &bm, double K);
    static MPunkt calculateBending_with_last_params(const MLenscorrectionInfo &info, const MPunkt &p);

    // ---- the stepwise mode: workers kept between passes --------------------------
    // One waiting worker per grid cell.
    void CreateThreads();
    // One pass with the kept workers: the first pass makes the surface's
    // picture 1.5 times the corrected size; every pass paints it
    // transparent, computes the corrected picture in its middle at every
    // PixelperStepX-th column and PixelperStepY-th row, and shows it. False
    // without workers or when one failed.
    bool CalcStep(const MLenscorrectionInfo &vxEntzerrungsInformation);
    // Tells every kept worker to end and waits for it.
    void KillThreads();
    double OutputOffsetX() const { return OutputWrapper ? double(OutputWrapper->OffsetX) : 0.0; }
    double OutputOffsetY() const { return OutputWrapper ? double(OutputWrapper->OffsetY) : 0.0; }
    void showProgress(const QString &Info);
    // The stepwise mode's per-pixel step: the factor of (x, y) once, and the
    // eight points that share it (mirrored about both axes through the
    // centre and with the axes swapped) written where their sources lie in
    // the input picture.
    static void CalculateByLenscorrection_newVersion(const MLenscorrectionInfo &rec, int x, int y,
        twBitmapRAMWrapper &OutputWrapper, const twBitmapRAMWrapper &InputWrapper);
    int PixelperStepX = 1;
    int PixelperStepY = 1;
    bool OutputSizeInitialized = false;

    // The unit's cancel flag, shared by all runs; cleared by each run.
    static std::atomic<bool> &cancelFlag();

    // How many workers a run uses (a perfect square; 16 unless a test sets it).
    int threadCount = 16;
    TEntzerrInfoF &info() { return *MyInfo; }
    SetAlphaChannelProc SetAlphaChannel;
    QString SuccessMessage;

private:
    // Answers the first row it left out for a cancel (the cell's end when
    // done); transparentOnly writes the transparent colour to every target.
    int calculateArea(const MCorrectionCell &cell, std::atomic<double> &processed, bool transparentOnly = false) const;
    // The output pixels that no cell writes (its sources lie beyond the
    // quadrant and its mirror): whole rows, and columns of the other rows.
    void findUncovered(const MLenscorrectionInfo &rec);
    // The transparent colour into those of rows y0 to y1 - 1 (all: into
    // every pixel of them).
    void fillUncovered(const MLenscorrectionInfo &rec, int y0, int y1, bool all = false) const;
    void calculateStepArea(const MCorrectionCell &cell, std::atomic<double> &processed) const;
    void initOutputSize(double w, double h);
    // The cells of the quadrant of the record's region.
    std::vector<MCorrectionCell> quadrantCells(MLenscorrectionInfo &rec) const;
    std::unique_ptr<twCorrectionWorkerPool> calcThreads;

    TImageEnVect *oImageEnVect;
    MLenscorrectionInfo &m_project;
    std::unique_ptr<TEntzerrInfoF> MyInfo;
    std::unique_ptr<twBitmapRAMWrapper> OutputWrapper;
    std::unique_ptr<twBitmapRAMWrapper> InputWrapper;
    QImage m_input;
    QImage m_output;
    std::uint8_t *m_outputBits = nullptr; // m_output's, taken before the workers run
    std::vector<int> m_openColumns;
    std::vector<char> m_openRows;
    // The last run's workers' fractions.
    double m_progress = 0;
    int calcThreadCnt = 0;
    // Mirror extents of the Part's record, and the doubled centre that the
    // mirror writes use.
    int W = 0;
    int H = 0;
    int m_mirrorX = 0;
    int m_mirrorY = 0;
    int m_quadStopX = 0;
    int m_quadStopY = 0;
};
