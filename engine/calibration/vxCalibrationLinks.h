#pragma once

// The calibration workflow's links to the calibration element and to the
// picture correction's stretch, over the real pieces.

#include "engine/calibration/PictureCorrectionRecords.h"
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

// The stretch from the project's calibration help and axis lines, the
// rectification of the calibrated picture and its reload, and the lens
// handles moved by the front end's keys.
class twCalibrationStretchLink : public twCalibrationPictureLink
{
public:
    explicit twCalibrationStretchLink(const twvxCalibrationClass &calibration)
        : m_calibration(calibration) { }
    bool Rectify(const QString &Filename, std::array<MPunkt, 8> &points) override;
    bool LoadRectified(const QString &Filename, bool CreateNewProject) override;
    void LensKey(int key) override;
    bool StretchBitmap(double width, double height) override;

    // The rectification record kept between runs.
    MvxEntzerrungsInfo EntzerrInfo;

private:
    const twvxCalibrationClass &m_calibration;
};

// Both links put into calibration.
void installCalibrationLinks(twvxCalibrationClass &calibration);
