#pragma once

// The zoom object converts points between world coordinates (centimetres,
// y up; on a picture without calibration picture pixels with y up) and
// picture coordinates (pixels of the shown picture, origin top left, y down).
// It keeps the list of stretch views, the rectified views of calibrated
// pictures, of which the current one takes part in every conversion, and
// the orthogonal mode that squares new construction points.
//
// Picture y = picture height - 1 - (y after the stretch transform).

#include "common/records/Enumerations.h"
#include "common/records/Punkt.h"
#include "common/records/Records.h"
#include "engine/calibration/StretchParams.h"
#include "engine/calibration/vxCalibrationClass.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QImage;
class TImageEnVect;
class twCollectedPointList;
class twvxCalibrationClass;

enum class MFehler : std::uint8_t {
    errNone,
    errBadPoint,
    errBadParams,
};

using MStretchparamsArray = std::vector<MStretchParams>;

// Where the zoom object reads the size of the picture now shown; asked
// anew at every conversion.
class twPictureSizeProvider
{
public:
    virtual ~twPictureSizeProvider() = default;
    // (width, height, 0) in pixels.
    virtual MPunkt BildMax() const = 0;
};

class twFixedPictureSize final : public twPictureSizeProvider
{
public:
    explicit twFixedPictureSize(const MPunkt &size) : m_size(size) { }
    MPunkt BildMax() const override { return m_size; }

private:
    MPunkt m_size;
};

// The picture of a drawing surface; (0, 0, 0) once the surface is gone.
class twSurfacePictureSize final : public twPictureSizeProvider
{
public:
    explicit twSurfacePictureSize(TImageEnVect *surface);
    MPunkt BildMax() const override;

private:
    QPointer<TImageEnVect> m_surface;
};

// What the zoom object reads of the rest of the project. The project
// object sets these when it takes the zoom object over; each may be empty.
struct MZoomObjectLinks
{
    // The project's calibration (not owned).
    const twvxCalibrationClass *calibration = nullptr;
    // The kind of room element being constructed.
    std::function<CommonStructs::MRaumElemente()> constructionElem;
    // The GUID of the project's current building.
    std::function<QUuid()> currentBuildingGUID;
    // The project's folder, where moved pictures are looked for first.
    std::function<QString()> projectFolder;
    // The surface of the active paint box.
    std::function<TImageEnVect *()> activeSurface;
};

class twZoomObject
{
    Q_DECLARE_TR_FUNCTIONS(twZoomObject)

public:
    using PointArray = CommonStructs::MPunktArray;

    // Until a provider is set, BildMax is the picture extent given here.
    twZoomObject(const MPunkt &BildMax, const MPunkt &WeltMax);
    virtual ~twZoomObject();

    void setPictureSizeProvider(std::unique_ptr<twPictureSizeProvider> provider);
    void setLinks(MZoomObjectLinks links) { m_links = std::move(links); }
    const MZoomObjectLinks &links() const { return m_links; }

    // ---- view coordinates ----------------------------------------------------------------
    MPunkt BildMax() const;
    MPunkt WeltMax() const { return LWeltMax; }
    void setWeltMax(const MPunkt &p) { LWeltMax = p; }
    MPunkt WeltMin() const { return LWeltMin; }
    void setWeltMin(const MPunkt &p) { LWeltMin = p; }
    bool doAddnewPicture() const { return ldoAddnewPicture; }
    void setdoAddnewPicture(bool value) { ldoAddnewPicture = value; }
    // The constant shift between the two systems; writing it has no effect.
    static MPunkt Verschiebung() { return MPunktXYZ(0, 1, 0); }
    void setVerschiebung(const MPunkt &) { }

    // World to picture and back, in place; false (LastError errBadPoint)
    // for a point on the vanishing line or a result that is not finite.
    bool global2zoom(MPunkt &EinPunkt);
    bool zoom2global(MPunkt &EinPunkt);
    // The projective part of the two: world to upward picture pixels and back.
    bool CalcStretch(MPunkt &P);
    bool RecalcStretch(MPunkt &P);

    // Measuring precision of a view in centimetres, never finer than the
    // user's smallest rounding step of lengths.
    static double GetPrecision(const MStretchParams &sp);

    // Mirror or turn the current view's corners with the picture.
    void Flipx();
    void Flipy();
    void RotateLeft();
    void RotateRight();

    // OrigBitmap stretched over the world polygon Points as it looks in
    // picture coordinates, 24 bits; Points stays as it is. A null image
    // when the polygon has no area in world coordinates (LastError
    // errBadParams) or a corner does not convert (errBadPoint).
    QImage ZoomBitmap(const QImage &OrigBitmap, const PointArray &Points, const QColor &TransparentColor);

    template <typename T>
    bool IsVisible(const T &) const
    {
        return true;
    }
    void GetActualizedPoint(MPunkt &) { }
    void ZoomAusschnitt(const MPunkt &P1, const MPunkt &P2);

    // ---- stretch views --------------------------------------------------------------------
    // A copy of the current view; the list first grows up to StretchIndex.
    MStretchParams StretchParams();
    void setStretchParams(const MStretchParams &sp);
    // The current view itself, for reading; an index outside the list reads
    // as an empty view, converting as without calibration.
    const MStretchParams &currentStretchParams() const;

    int StretchParamsCount() const { return int(LLStretchParams.size()); }
    int nrofStretchViews() const { return StretchParamsCount(); }
    void SetNrofStretchViews(int count);
    // Callers pass indices below the count.
    MStretchParams StretchParamsByIndex(int nr) const { return LLStretchParams.at(std::size_t(nr)); }
    MStretchParams getStretchView(int nr) const { return StretchParamsByIndex(nr); }
    void setStretchParam(int nr, const MStretchParams &sp) { LLStretchParams.at(std::size_t(nr)) = sp; }
    const MStretchparamsArray &getStretchParamsArr() const { return LLStretchParams; }
    bool CopyStretchParamsFromTo(int fromIdx, int toIdx);

    int StretchIndex() const { return LStretchIndex; }
    void setStretchIndex(int index) { LStretchIndex = index; }
    int BaseStretchIndex() const { return LBaseStretchIndex; }
    void setBaseStretchIndex(int index) { LBaseStretchIndex = index; }

    void setPicture(const QString &Filename);
    // Asks for a picture file; a chosen one becomes the current view's
    // picture, a cancelled dialog changes nothing.
    void setNewBackgroundPicture();
    void setSourcePicture(const QString &FName);
    void setBildname(int nr, const QString &Picturename);
    void setBuidlingGUID(int idx, const QUuid &BuildingGUID);

    bool IsStretchApplied() const;
    bool isPictureStretchApplied(const QString &Filename) const;
    bool IsWorkingStretch(int iNr) const { return LLStretchParams.at(std::size_t(iNr)).bWorking; }
    QString UniqueStretchName(const QString &sName) const;
    void GetStretchParamsUniqueValues(QStringList &SL) const;

    void StretchReset();
    void StretchClear();
    int AddEmptyStretchParams();
    void AddStretchview();
    void InitStretchview(bool doInitFilenames);
    void DeleteStretchview(int idx);
    void DeleteActualStretchview() { DeleteStretchview(LStretchIndex); }
    void nextStretchview();
    void AssignStretchview(int nr);
    void AssignStretchviewByGUID(const QUuid &GUID);
    // Carries a world point from view iSrcID to view iDestID through the
    // picture; view iDestID (when found) stays current. Always true.
    bool Transform(MPunkt &wp, const QUuid &iSrcID, const QUuid &iDestID);
    void SetStretchDisabled();
    // Loads the current view's picture into the active surface: the first
    // existing file that loads of its picture's file name in the project
    // folder, its source picture's file name there, the source picture's
    // path (else the start picture) and the picture's path; then the action
    // class is told. The file loaded, empty when none was.
    QString checkStretchPicture();
    // Loads the picture file into the active paint box; false when there is
    // none or the file is no picture.
    bool showPicture(const QString &file);
    // While held (a project being loaded asks for its picture more than
    // once), a picture shown again from the same unchanged file is not
    // decoded anew; releasing forgets it, so every later load reads the file.
    void holdShownPicture(bool hold);
    void ApplyNonStretch();

    // The current view from a calibrated quadrangle: P1 .. P4 around it in
    // upward picture pixels, Breite along P1-P2 and Hoehe along P1-P4 in
    // centimetres. Sizes <= 0 set errBadParams and change nothing; a
    // quadrangle whose transform cannot be formed sets errBadParams too,
    // with the view stored as computed, so that nothing measures on it.
    void ApplyStretch(const MPunkt &P1, const MPunkt &P2, const MPunkt &P3, const MPunkt &P4, double Breite,
        double Hoehe, const QString &sName, MCalibrationMethod calMethod,
        MCalibrationByValue calByValueMethod);
    // The same, keeping the reference lines of width, height and diagonal
    // and the real length; the corners are those the calibration found as
    // the crossings of its reference lines.
    void ApplyStretch(const MPunkt &P1, const MPunkt &P2, const MPunkt &P3, const MPunkt &P4,
        const MPunkt &BreiteP1, const MPunkt &BreiteP2, const MPunkt &HoeheP1, const MPunkt &HoeheP2,
        const MPunkt &DiaP1, const MPunkt &DiaP2, double Breite, double Hoehe, double Laenge,
        const QString &sName, MCalibrationMethod calMethod, MCalibrationByValue calByValueMethod);

    // The projective transform taking Offset + [0, OBreite] x [0, OHoehe]
    // onto the corners p1 .. P4 into sp's matrix; false when a denominator
    // is 0 (the entry is then 1.0).
    static bool CalcTransformMatrix(MStretchParams &sp);

    // ---- orthogonal mode ------------------------------------------------------------------
    // Contract of the orthogonal operations: P comes in and goes out in world
    // coordinates on every path; the answer is the corrected P converted to
    // picture coordinates (global2zoom), on every path, so LastError tells
    // whether that conversion failed. Callers that go on in world
    // coordinates use P; the rubber band uses the answer.
    MPunkt DoOrtho(MPunkt &P, const twCollectedPointList *CL, CommonStructs::vxAktion LAction);
    MPunkt Ortho_berechnen(MPunkt &P, const twCollectedPointList *CL, CommonStructs::vxAktion LAction);
    // The plain form, in whatever coordinates the two points share.
    static MPunkt Ortho_berechnen(MPunkt &MousP, const MPunkt &LastP);
    void Ortho_PreX(MPunkt &P, const twCollectedPointList *CL);
    void Ortho_PreY(MPunkt &P, const twCollectedPointList *CL);
    bool FluchtPunktX_valid() const;
    bool FluchtPunktY_valid() const;
    bool isCAlibration_X_Line(const MPunkt &P1, const MPunkt &P2) const;
    bool isCAlibration_Y_Line(const MPunkt &P1, const MPunkt &P2) const;

    MFehler LastError = MFehler::errNone;
    // Cleared by every press on the surface.
    bool Show = false;
    // Centimetres per picture pixel along the first side of the last stretch.
    double StretchFactorForExport = 1.0;

    bool allowChangeVerschiebung = false;
    bool OrthoRefPointUsable = false;
    bool doNextElemOrtho = true;
    MPunkt OrthoRefPoint;
    MPunkt LastNonOrthoPoint;

private:
    // The current view; the list first grows up to StretchIndex.
    MStretchParams &current();
    // The size check and the fields both forms share, on a copy of the
    // current view; false (errBadParams) for sizes <= 0 and for corners
    // that cannot be a calibration.
    // Whether the four corners, in order, can be the picture of a rectangle.
    static bool isCalibrationQuadrangle(
        const MPunkt &P1, const MPunkt &P2, const MPunkt &P3, const MPunkt &P4);
    bool prepareStretch(MStretchParams &sp, const MPunkt &P1, const MPunkt &P2, const MPunkt &P3,
        const MPunkt &P4, double Breite, double Hoehe, const QString &sName, MCalibrationMethod calMethod,
        MCalibrationByValue calByValueMethod);
    void finishApplyStretch(const MStretchParams &sp);
    // The picture corners of the rectangle that the width and height
    // reference lines span in the current view; false when the lines give
    // the view's own corners or no usable rectangle.
    bool referenceCorners(const MPunkt &BreiteP1, const MPunkt &BreiteP2, const MPunkt &HoeheP1,
        const MPunkt &HoeheP2, std::array<MPunkt, 4> &corners);
    void updateAddictions();
    QUuid currentBuildingGUID() const;
    void orthoPre(MPunkt &P, const twCollectedPointList *CL, bool towardsFirst);
    void placeOnDirection(MPunkt &P, const MPunkt &LP, bool keepY) const;

    MPunkt LWeltMax;
    MPunkt VisibleBildMax;
    MPunkt LWeltMin;
    bool ldoAddnewPicture = false;
    bool LZoomChanged = true;
    MStretchparamsArray LLStretchParams;
    int LStretchIndex = 0;
    int LBaseStretchIndex = 0;

    std::unique_ptr<twPictureSizeProvider> m_pictureSize;
    MZoomObjectLinks m_links;

    // The file last shown while held, as it was, and the picture made of it.
    struct ShownPicture
    {
        QString file;
        QDateTime modified;
        qint64 size = -1;
        qint64 key = 0;
    };
    bool m_holdShown = false;
    ShownPicture m_shown;
};
