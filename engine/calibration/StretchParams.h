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
    std::array<std::array<double, 3>, 3> TransformMatrix {};
    int CalibrationMethod = 1;
    mRichtung Richtung;
    QUuid GUID;
    QUuid BuildingGUID;
};

namespace vxstXMLarchive {
class MXmlArchive;
}

// ---- point texts ----------------------------------------------------------
// x;y;z in the general 15-digit format with "." as the separator.
QString MPunktToStr(const MPunkt &p);
// x, y and z in turn, each up to the next ";"; a part that does not convert
// and a missing part give 0.
MPunkt StrToMPunkt(const QString &text);

// ---- records ----------------------------------------------------------------
bool HasTransformMatrix(const MStretchParams &sp);
void ClearTransformMatrix(MStretchParams &sp);
// An applied stretch needs a width and a height above zero: one without
// them is disabled (its matrix cleared, nothing else). False when the
// record had to be mended.
bool ValidateStretchParams(MStretchParams &sp);
QString GetStretchPicturename(const MStretchParams &sp);
QString GetStretchExportedPicture(const MStretchParams &sp);
// The source picture, else the start picture shipped with the program.
QString GetStretchSourcePicture(const MStretchParams &sp);
// The picture, else GetStretchSourcePicture.
QString GetStretchPictureName(const MStretchParams &sp);
// A changed path gets a new GUID (an empty one the null GUID).
void SetStretchPicturename(MStretchParams &sp, const QString &name);
void SetStretchExportedPicture(MStretchParams &sp, const QString &name);
// Sets the source picture, then the picture to the same path.
void SetStretchSourcePicture(MStretchParams &sp, const QString &name);
void ClearUniquePicture(MUniquePicture &pic);
void ResetStretchParams(MStretchParams &sp, bool withPictures);
void ResetStretchParamsAll(MStretchParams &sp);
void InitRichtung(mRichtung &r);

// ---- XML ------------------------------------------------------------------------
// Attributes name and name + "guid".
void SaveUniquePicture(const MUniquePicture &pic, vxstXMLarchive::MXmlArchive &xml, const QString &name);
// A picture not found at its path is looked for in the folder of the XML
// file; true when the picture has a GUID.
bool LoadUniquePicture(MUniquePicture &pic, vxstXMLarchive::MXmlArchive &xml, const QString &name);
// Writes the element "stretchparams" at the archive's position.
void SaveStretchParams(const MStretchParams &sp, vxstXMLarchive::MXmlArchive &xml);
// Reads the opened "stretchparams" element; false when a required value is
// missing (the GUIDs are optional), every value that could be read being
// kept.
bool LoadStretchParams(MStretchParams &sp, vxstXMLarchive::MXmlArchive &xml);
// The element "spdir" when the direction is defined.
void SaveRichtung(const mRichtung &r, vxstXMLarchive::MXmlArchive &xml);
// Reads the "spdir" children of the current node; the cursor stays where it
// was. True when one was found.
bool LoadRichtung(mRichtung &r, vxstXMLarchive::MXmlArchive &xml);
