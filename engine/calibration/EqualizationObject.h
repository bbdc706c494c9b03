#pragma once

// Perspective rectification: a raster laid over the world plane of the
// current stretch view (centimetres), in which every output pixel shows the
// picture pixel that the stretch transform maps its world point to. The
// resolution or size choice decides the raster; sixteen workers fill it
// row by row through one shared sampler; the result replaces the picture
// on the surface and is written to a file, optionally with the drawn
// elements burnt in and everything outside a room made transparent.

#include "engine/calibration/CorrectionWorkers.h"
#include "engine/calibration/EntzerrungsInfo.h"
#include "engine/calibration/PictureCorrectionRecords.h"

#include <QCoreApplication>
#include <QImage>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TImageEnVect;
class twZoomObject;

// The picture pixel nearest to p (ties to even); false outside the picture
// and for a point beyond the integers.
bool RectificationSourcePixel(const MPunkt &p, int width, int height, int &px, int &py);

// Which picture pixel each pixel of the rectification's raster shows: raster
// pixel (x, y), y counted upwards, stands for world (resX * x + minP.x,
// resY * y + minP.y), converted to the picture as the zoom object's
// world-to-picture conversion converts it, then RectificationSourcePixel.
// The zoom object's view and picture size are read once, when made; nothing
// changes afterwards, so every worker reads the same sampler.
class twRectificationSampler
{
public:
    // picture: the picture sampled (BGR888), which must stay while in use.
    twRectificationSampler(
        const twZoomObject &zoom, const MPunkt &minP, double resX, double resY, const QImage &picture);

    // The parts of the conversion that a raster row shares.
    struct Row
    {
        double worldY = 0;
        double denominator = 0;
        double numeratorX = 0;
        double numeratorY = 0;
    };
    Row row(int y) const;
    // The point in picture pixels as the zoom object converts it; false
    // where the conversion fails.
    bool picturePoint(const Row &row, int x, MPunkt &p) const;
    // False where the conversion fails or the picture has no such pixel.
    bool pixel(const Row &row, int x, int &px, int &py) const;
    // Raster pixels x0..x1 of row y into dst (BGR888, the bytes of pixel x0
    // on), fill (blue, green, red) where the picture has none.
    void fillRow(int y, int x0, int x1, const std::uint8_t fill[3], std::uint8_t *dst) const;

private:
    inline bool convert(const Row &row, int x, double &pictureX, double &pictureY) const;

    std::array<std::array<double, 3>, 3> m_matrix {};
    MPunkt m_offset;
    bool m_transform = false;
    double m_zoomHeight = 0;
    MPunkt m_minP;
    double m_resX = 0;
    double m_resY = 0;
    const std::uint8_t *m_bits = nullptr;
    qsizetype m_stride = 0;
    int m_width = 0;
    int m_height = 0;
};

// The calibration's rectify-and-reload: the whole picture of the current
// stretch view at one pixel per centimetre into Filename, left on the
// surface; points (picture pixels of the calibrated picture) come back as
// pixels of the rectified one. False, the surface unchanged, when it fails.
bool RectifyCalibratedPicture(TImageEnVect *surface, twZoomObject *zoom, MvxEntzerrungsInfo &project,
    const QString &Filename, std::array<MPunkt, 8> &points);

class twEqualizationObject
{
    Q_DECLARE_TR_FUNCTIONS(twEqualizationObject)

public:
    using SetAlphaChannelProc = std::function<void(bool showButtonImage, bool changeBackColor)>;

    // project: the project's record; its resolution switches are reset.
    twEqualizationObject(TImageEnVect *lCanvas, twZoomObject *zoom, MvxEntzerrungsInfo &project);
    ~twEqualizationObject();

    // The run; true when it was neither cancelled nor failed. Otherwise
    // the surface shows the picture it showed before.
    bool Execute(const MvxEntzerrungsInfo &vxEntzerrungsInformation);
    // The configuration without computing pixels; false when the area
    // cannot be sized.
    bool InitWithoutExcute(const MvxEntzerrungsInfo &EntzerrInformation);

    // Output pixels per unit of the user's length unit; 0 gives -1 (the
    // automatic resolution) and false.
    bool SetResolution(double Wert);
    // Pixels per centimetre as pixels per user unit.
    static double getResolution(double pixelsPerCm);
    bool setDimensions(int newx, int newy);
    double getResolutionX(int newDimensionX);
    double getResolutionY(int newDimensionY);
    bool getPictureDimensionswithactResolution(int &dx, int &dy);
    bool getPictureDimensionswith_1Pix_1cm(int &dx, int &dy);
    bool getPictureDimensionswithResolutionXY(int &dx, int &dy, double ResolutionX, double ResolutionY);
    // The finest picture resolution (pixels per centimetre) along the sides
    // of the calibration rectangle Z1..Z4 of sides dx and dy.
    double getPreferredResolution(
        MPunkt Zoomp1, MPunkt Zoomp2, MPunkt Zoomp3, MPunkt Zoomp4, double dx, double dy);
    // The same with the calibration's points (calibrationPoints); 0 without.
    double getPreferredResolution();
    MPunkt getPreferredDimension(const MPunkt &Dim_verzerrt);

    // After a run: where a world point lies in the saved picture (pixels,
    // y down, the cut border taken off).
    MPunkt RectifiedPixel(const MPunkt &world) const;

    const MRectificationRoom *RoomItem() const { return m_project.RoomItem; }
    void setRoomItem(const MRectificationRoom *room) { m_project.RoomItem = room; }

    // The unit's cancel flag, shared by all runs; cleared by each run.
    static std::atomic<bool> &cancelFlag();

    int threadCount = 16;
    TEntzerrInfoF &info() { return *MyInfo; }
    SetAlphaChannelProc SetAlphaChannel;
    // The calibration's four points P1..P4 (world), for the preferred
    // resolution; set by the calibration.
    std::function<bool(std::array<MPunkt, 4> &)> calibrationPoints;
    QString SuccessMessage;
    // World bounds converted to picture pixels.
    MPunkt minPpix;
    MPunkt maxPpix;

private:
    bool ApplyConfiguration();
    bool CalculateDimensions();
    bool roomBounds();
    // The room's bounds, else the picture's (with the vanishing-point message).
    bool areaBounds();
    bool GetPictureWorldBounds();
    void vanishingPointMessage();
    bool PrepareCalculation();
    void calculateArea(const MCorrectionCell &cell, const twRectificationSampler &sampler, uchar *outBits,
        std::atomic<double> &processed) const;
    bool ApplyAAFilter(QImage &picture);
    void CropTransparentBorder(QImage &picture);
    bool SaveRectifiedPicture(const QImage &picture);
    void fit();

    TImageEnVect *oImageEnVect;
    twZoomObject *m_zoom;
    MvxEntzerrungsInfo &m_project;
    std::unique_ptr<TEntzerrInfoF> MyInfo;
    // The unrectified picture that the run samples (BGR888), held while the
    // workers read it.
    QImage oBitmap;
    QImage m_output; // BGR888, world y up from the last row
    QImage m_shown; // the surface's picture before the run
    int m_cropLeft = 0;
    int m_cropTop = 0;
    int m_outputHeight = 0;
    int startx = 0;
    int stopx = 0;
    int starty = 0;
    int stopy = 0;
};
