#pragma once

// The calibration quadrangle laid over a picture: eight handles (the four
// corners of the measuring plane and the midpoints of its edges) and a grid
// of help arcs towards the plane's vanishing points. Its points are upward
// picture pixels of the uncalibrated view. The grid lines are sub-elements
// built anew at every move and redraw; only the eight handles are stored.

#include "common/enginehelpers/MouseState.h"
#include "engine/elements/RoomElementContainer.h"

#include <QString>
#include <Qt>

#include <array>
#include <functional>

struct MPreCalibrationInformation;

class twCalibrationObject : public twRoomElementContainer
{
    Q_DECLARE_TR_FUNCTIONS(twCalibrationObject)

public:
    // What the element needs of the front end: whether a mouse button is
    // held, forgetting the held buttons, and the status line. Unset hooks
    // answer "none held" and do nothing.
    struct Hooks
    {
        std::function<bool()> mouseButtonHeld;
        std::function<void()> clearMouseButtons;
        std::function<void(const QString &)> showStatus;
    };
    static Hooks &hooks();

    // All corners zero: the first UpdateLast puts them at 1 % and 99 % of
    // the picture.
    explicit twCalibrationObject(vxZeichenObjekt_InteractionClass *DrawObj = nullptr);
    twCalibrationObject(vxZeichenObjekt_InteractionClass *DrawObj, const MPunkt &cP1, const MPunkt &cP2,
        const MPunkt &cP3, const MPunkt &cP4);
    // Deletes the drawn handles; the grid goes with the container.
    ~twCalibrationObject() override;

    void Assign(const temporaryInformationClass *Src) override;
    // Applied as a point state only when a handle is caught at its point.
    void SetState(const CommonStructs::MStatusInfo &NewState) override;
    void Move(const MPunkt &Vector, bool All, const MPunkt &p, int key) override;
    CommonStructs::MRaumElemente getRaumelementeTyp() const override
    {
        return CommonStructs::MRaumElemente::reCalibration;
    }
    // Builds the eight handles; the points passed are not used.
    void UpdateLast(const PointArray &Punkte) override;
    void UpdateDrawObject(bool forceUpdate) override;
    std::unique_ptr<twBase> Duplicate() const override;
    CommonStructs::IEVect_vx10Command getConstructionCommand() const override;
    int getGroupCard() const override { return getKartierungNr(); }
    // The grid is the calibration's own input in picture pixels: a stretch
    // applied from it leaves it where it is.
    void RecalcStretch() override { }
    void UncalcStretch() override { }
    void uncalcStretchWithoutFlipping() override { }
    // Moves the moving handle (LactMovePoint), whatever n says.
    void MovePoint(int n, const MPunkt &Vector, const MPunkt &p, int key, bool bFromMove) override;
    // The eight handles as "p1" .. "p8"; the grid is not stored.
    void Save(vxstXMLarchive::MXmlArchive &xml) override;
    // The stored handles become the calibration corners again.
    bool Load(vxstXMLarchive::MXmlArchive &xml) override;

    // The catch test at the mouse position; true when a handle was found.
    bool catched(const MMouseState &state) override;
    bool clicked(const MMouseState &state) override;
    bool catchLeaved(const MMouseState &state);

    using twRoomElementContainer::getPoints;
    void getPoints(MPunkt &p1, MPunkt &p2, MPunkt &p3, MPunkt &p4) const;
    // Corner nr (1 .. 4); the zero point for another nr.
    MPunkt getPixelPoint(int nr) const;
    // nr 1 .. 4 selects that corner as a click on it would; -1 none.
    void setActPoint(int nr);
    void setactMovePoint(int nr);
    int actMovePoint() const { return LactMovePoint; }
    void HighlightPoint(int nr);
    void DeHighlightPoint();
    void Reset();

    // The start corners (d, e), (W - d, e), (W - d, H - e), (d, H - e) with
    // d, e a twentieth of the picture when reduced, else 0.
    void getPointsStartPosition(MPunkt &p1, MPunkt &p2, MPunkt &p3, MPunkt &p4, bool reduced) const;
    void ResetPointsToStartPosition(bool reduced);
    bool PointsinOriginalPosition(bool reduced) const;
    void ResetCalibrationPoints(const MPunkt &p1, const MPunkt &p2, const MPunkt &p3, const MPunkt &p4);
    void ResetCalibrationPoints();
    void Reset2OriginalCalibration();
    // Every handle and pre-calibration point through the inverse lens model
    // about the picture centre with the lens coefficient k of the corrected
    // picture.
    void correctPoints_LensCorrection(double k);
    void LensCorrection_Reset();
    void checkPoint_with_other_Stretchparams();
    // The lens model about LensCorrection.BM with its k.
    MPunkt calculateBending3(const MPunkt &p, bool &valid) const;
    MPunkt calculateBending1(const MPunkt &p, bool &valid) const;
    MPunkt calculateBending2(const MPunkt &p) const;
    void SetLensCorrection(bool v);
    void SetLensCorrectionEnabled(bool v) { bLensCorrectionEnabled = v; }

    // Rebuilds the grid lines and the vanishing points.
    void updateGrid();
    // Enables one-length calibration when the plane's edges are parallel
    // in both directions or in neither.
    void checkOneLengthCalibration() const;

    // The record the element writes its handles and vanishing points into:
    // the project calibration's, else one of its own.
    MPreCalibrationInformation &preInfo() const;

    // ---- state -----------------------------------------------------------------
    std::array<int, 16> PIndex;
    bool inUpdateDrawObjectPointHandling = false;
    int LactMovePoint = -1;
    int catchedPointIndex = -1;
    int lastmovedPoint = -1;
    int actPointIndex = -1;
    bool bLensCorrection = false;
    bool bLensCorrectionEnabled = false;
    MPunkt CalP1, CalP2, CalP3, CalP4;
    bool Stretchparams_with_other_CalPlain = false;
    bool bCalibrationPoints = true;
    bool bObjectiveCorrectionPoints = true;
    bool bCalibrating = false;
    bool bShowGrid = true;
    bool bDrawActive = false;
    bool bPointsMoved = false;
    std::function<void(twCalibrationObject *)> PointSelected;
    std::function<void(twCalibrationObject *)> calibrationGridPointMoved;

    // Mapping numbers of the grid lines, the handles and the moving handle.
    static constexpr int kGridMapping = 2;
    static constexpr int kLensGridMapping = 3;
    static constexpr int kHandleMapping = 4;
    static constexpr int kMovingHandleMapping = 5;
    // Lock numbers of the facade's repainting.
    static constexpr int kDrawLock = 1;
    static constexpr int kGridLock = 1535;
    static constexpr int kMoveLock = 1613;
    // A parallel family gives up after this many candidate lines.
    static constexpr int kMaxCandidateLines = 100;
    // Where a vanishing point lies at infinity.
    static constexpr double kFarAway = 1.7e308;

private:
    bool findCatchedHandle(const MPunkt &at);
    MPunkt pictureSize() const;
    MPunkt corner(int i) const { return pointAt(2 * i); }
    void setHandles(const std::array<MPunkt, 8> &handles);
    std::array<MPunkt, 8> handles() const;
    void recomputeHandleMidpoints();
    // Puts the four corners at the even handles.
    void setCorners(const MPunkt &p1, const MPunkt &p2, const MPunkt &p3, const MPunkt &p4);
    // The odd entries become the midpoints of the even ones around them.
    static void fillMidpoints(std::array<MPunkt, 8> &h);
    void deleteHandleItems();
    bool mapThroughLens(const MPunkt &p, MPunkt &out) const;
    void addGridLine(const MPunkt &start, const MPunkt &end, const MPunkt &middle);
    void addConvergingGridLines(
        const MPunkt &S, const MPunkt &E, const MPunkt &vanishing, const MPunkt &O1, const MPunkt &O2);
    // Converging lines from the longer of the edges A and B towards the
    // other, or parallel ones between them.
    void addGridFamily(bool converging, const MPunkt &A1, const MPunkt &A2, const MPunkt &B1,
        const MPunkt &B2, const MPunkt &vanishingFromA, const MPunkt &vanishingFromB);
    void addParallelGridLines(const MPunkt &A1, const MPunkt &A2, const MPunkt &B1, const MPunkt &B2);
    bool clipGridLineToPicture(MPunkt &start, MPunkt &end, MPunkt &middle) const;
    bool crossesPicture(const MPunkt &a, const MPunkt &b) const;

    std::unique_ptr<MPreCalibrationInformation> m_ownInfo;
};
