#pragma once

// The calibration workflow's links to the calibration element and to the
// picture correction's stretch, over the real pieces.

#include "engine/calibration/vxCalibrationClass.h"

class twCalibrationObject;

// The grid is the reCalibration element of the current workspace.
class twCalibrationObjectLink : public twCalibrationGridLink
{
public:
    explicit twCalibrationObjectLink(const twvxCalibrationClass &calibration) : m_calibration(calibration) { }
    bool Add(const std::array<MPunkt, 4> &corners, MCalibrationMethod method) override;
    bool Exists() const override;
    bool Corners(std::array<MPunkt, 4> &corners) const override;
    void Remove() override;
    void ResetHandles(bool reduced) override;

private:
    twCalibrationObject *element() const;
    const twvxCalibrationClass &m_calibration;
};

// The stretch from the project's calibration help and axis lines. The
// rectify-and-reload stays refused: nothing here loads the rectified picture.
class twCalibrationStretchLink : public twCalibrationPictureLink
{
public:
    explicit twCalibrationStretchLink(const twvxCalibrationClass &calibration)
        : m_calibration(calibration) { }
    bool StretchBitmap(double width, double height) override;

private:
    const twvxCalibrationClass &m_calibration;
};

// Both links put into calibration.
void installCalibrationLinks(twvxCalibrationClass &calibration);
