#pragma once

// The parameter records of the two picture corrections, kept by the
// project's picture-operation interface.

#include "common/records/Punkt.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

enum class MEntzerrungsMethod : std::uint8_t { method_none, method_pixel, method_lenscorrection };

struct MLenscorrectionInfo
{
    double DimensionX = 0;
    double DimensionY = 0;
    int Outputwrapperwidth = 0;
    int Outputwrapperheight = 0;
    double min_k = 0;
    double max_k = 0;
    QString DestFilename;
    MEntzerrungsMethod Method = MEntzerrungsMethod::method_none;
    MPunkt BM;
    MPunkt off;
    double dx = 0;
    double dy = 0;
    double k = 0;
    bool doRectangularLensCorrection = false;
    bool showRestOfTime = false;
    std::uint8_t AntiAliazeLevel = 0;
    std::uint32_t TransparentColor = 0; // $00BBGGRR
    std::uint8_t transparentColorGray = 0;
    std::uint8_t transparentColor1Bit = 0;
    std::uint8_t transparentColorBlue = 0;
    std::uint8_t transparentColorGreen = 0;
    std::uint8_t transparentColorRed = 0;
    int Inputminx = 0;
    int Inputmaxx = 0;
    int Inputminy = 0;
    int Inputmaxy = 0;
    int cxmin = 0;
    int cxmax = 0;
    int cymin = 0;
    int cymax = 0;
    int startx = 0;
    int starty = 0;
    int stopx = 0;
    int stopy = 0;
};

struct MEntzerrrungsKonfiguration
{
    double ResolutionX = 1;
    double ResolutionY = 1;
    double DimensionX = 0;
    double DimensionY = 0;
    bool calculateWithElements = false;
    bool useSize = false;
    bool useResolution = true;
    bool usePreferredResolution = false;
};

// What the rectification needs of a room element: its world bounds and its
// outline (centimetres). The controller fills it from the element.
struct MRectificationRoom
{
    MPunkt minP;
    MPunkt maxP;
    std::vector<MPunkt> outline;
};

struct MvxEntzerrungsInfo
{
    QString DestFilename;
    MEntzerrungsMethod Method = MEntzerrungsMethod::method_pixel;
    MEntzerrrungsKonfiguration EntzerrrungsKonfiguration;
    bool reloadOriginalImage = false;
    bool showEndMessage = false;
    bool showRestOfTime = false;
    std::uint8_t AntiAliazeLevel = 0;
    std::uint32_t TransparentColor = 0; // $00BBGGRR
    const MRectificationRoom *RoomItem = nullptr; // not owned
    std::uint8_t transparentColorGray = 0;
    std::uint8_t transparentColor1Bit = 0;
    std::uint8_t transparentColorBlue = 0;
    std::uint8_t transparentColorGreen = 0;
    std::uint8_t transparentColorRed = 0;
    MPunkt minP;
    MPunkt maxP;
    int PictureSize = 0;
    QString BackupBitmapPath;
};

// The parts of the transparent colour: red, green, blue, gray = their sum
// div 3, 1-bit part 0.
template <typename Record>
void SplitTransparentColor(Record &r)
{
    r.transparentColorRed = std::uint8_t(r.TransparentColor & 0xFF);
    r.transparentColorGreen = std::uint8_t((r.TransparentColor >> 8) & 0xFF);
    r.transparentColorBlue = std::uint8_t((r.TransparentColor >> 16) & 0xFF);
    r.transparentColorGray
        = std::uint8_t((r.transparentColorRed + r.transparentColorGreen + r.transparentColorBlue) / 3);
    r.transparentColor1Bit = 0;
}

// Smoothing kernels of levels 1 to 3: neighbour weight, centre weight, divisor.
struct MAAFilterKernel
{
    int other;
    int centre;
    int divisor;
};
inline constexpr MAAFilterKernel kAAFilterKernels[3] = {{1, 3, 11}, {1, 2, 10}, {1, 1, 9}};
