#pragma once

// The parameters of one calibrated ("stretch") view of a picture. The
// calibration gives the fields their meaning; they are declared here so that
// the records that store them and the view list can hold them.

#include "common/records/Punkt.h"

#include <QString>
#include <QUuid>

#include <array>
#include <vector>

// A picture file with the GUID that identifies it (null when there is none).
struct MUniquePicture
{
    QString FilePath;
    QUuid FileGUID;
};

// Direction of a view.
struct mRichtung
{
    bool definiert = false;
    double Neigung = 0.0;
    QString Richtung;
    double RichtungDbl = 0.0;
};

enum class MCalibrationByValue {
    calBy1Value,
    calBy2Values,
    calByScale,
    calByStitcher,
};

struct MStretchParams
{
    QString KalibName;
    MUniquePicture SourcePicture;
    MUniquePicture Picturename;
    MUniquePicture ExportedPicture;
    bool bBaseAddiction = false;
    bool bRemoved = false;
    bool bWorking = false;
    bool bVisible = false;
    bool bActive = false;
    bool IsFP1 = false;
    bool IsFP2 = false;
    MPunkt p1;
    MPunkt p2;
    MPunkt p3;
    MPunkt P4;
    MPunkt BreiteP1;
    MPunkt BreiteP2;
    MPunkt HoeheP1;
    MPunkt HoeheP2;
    MPunkt DiaP1;
    MPunkt DiaP2;
    MPunkt Offset;
    MPunkt Fluchtpunkt1;
    MPunkt Fluchtpunkt2;
    double dAddictionOfBase = 0.0;
    double dAddictionOfCameraToArea = 0.0;
    double dAddictionOfAreaToBase = 0.0;
    double OBreite = 0.0;
    double OHoehe = 0.0;
    double OLaenge = 0.0;
    MCalibrationByValue CalibrationByValueMethod = MCalibrationByValue::calBy2Values;
    std::vector<MPunkt> deprecatedOriginalPoints;
    std::array<std::array<double, 3>, 3> TransformMatrix{};
    int CalibrationMethod = 1;
    mRichtung Richtung;
    QUuid GUID;
    QUuid BuildingGUID;
};
