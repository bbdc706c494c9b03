#pragma once

// The project's calibration object, as far as the views read it: the method
// and step of the calibration under way and the vanishing points found on
// the picture. The calibration workflow fills these fields.

#include "common/records/Enumerations.h"
#include "common/records/Punkt.h"
#include "engine/calibration/StretchParams.h"

#include <QCoreApplication>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class twAttributObjekt;
class TCalibrationInputForm;
class TCalibrationInputFormBase;
class TCalibrationInputFormXY;

// Ordinals are stored and compared as numbers; keep them.
enum class MCalibrationMethod : std::uint8_t {
    CalibrationMethodByRectangle,
    CalibrationMethodByGrid,
    CalibrationMethodByScale,
};

enum class vxCalibrationAction : std::uint8_t {
    calActNone,
    calActSetPoint1,
    calActSetPoint2,
    calActSetPoint3,
    calActSetPoint4,
    calActAddGrid,
    calActMoveGrid,
    calActMoveGridPaused,
    calActSetDistances,
    calActAddLine1,
    calActAddLine2,
    calActgetDimensionValues,
    calActAddRectangle,
    calActAddOnlyOneLine,
    calActpreAddCutEdge,
    calActAddCutEdge,
    calActStatus0,
    calActStatus1,
    calActStatus2,
    calActStatus3,
    calActAdaptValue,
    calActAddScaleLine,
    calActAddScaleGrid,
    calActInputXY,
    calActPaused,
};

class QRectF;
class twCalibrationObject;

// What the calibration found on the picture before the stretch is applied,
// in upward picture pixels: the vanishing point of the picture's vertical
// direction (lensFP1) and of its horizontal direction (lensFP2).
struct MPreCalibrationInformation
{
    // The calibration element's handles: corners at 0, 2, 4, 6 in ring
    // order, the midpoints of the edges after them at 1, 3, 5, 7.
    std::array<MPunkt, 8> preCalibrationPoints {};
    MPunkt lensFP1;
    MPunkt lensFP2;
    bool FP1Valid = false;
    bool FP2Valid = false;
    // The rectangle spanned by the reference lines, in ring order.
    MPunkt CalibrationLinep1;
    MPunkt CalibrationLinep2;
    MPunkt CalibrationLinep3;
    MPunkt CalibrationLinep4;
    // ---- written by the calibration element ----
    // The vanishing points of the pre-calibration corners' left and right
    // edges (preFP1) and top and bottom edges (preFP2).
    MPunkt preFP1;
    MPunkt preFP2;
    // The lens model of the grid: centre BM, offset off, dx, dy and k.
    struct MPreCalibrationLens
    {
        MPunkt BM;
        MPunkt off;
        double dx = 0;
        double dy = 0;
        double k = 0;
    } LensCorrection;
};

// What the calculated perpendicular line was made from.
enum class MCalculatedLine : std::uint8_t {
    none,
    horizontalGiven,
    verticalGiven,
};

// Temporary-information markers of the calibration's elements.
inline constexpr char kCalibrationGridMarker[] = "Calibration Grid";
inline constexpr char kCalibrationRectangleMarker[] = "Calibration Rectangle";
inline constexpr char kCalibrationMarker[] = "calibration";

inline constexpr char kAdaptValueBeginMarker[] = "Calibration Axis Adapt Value Begin";
inline constexpr char kAdaptValueMarker[] = "Calibration Axis Adapt Value";

// The calibration element (the quadrangle with handles and grid) as the
// workflow sees it. This least form keeps the four corners only; the
// element itself takes its place through setGrid.
class twCalibrationGridLink
{
public:
    virtual ~twCalibrationGridLink() = default;
    // The grid on the four corners (ring order, upward picture pixels).
    virtual bool Add(const std::array<MPunkt, 4> &corners, MCalibrationMethod method);
    virtual bool Exists() const { return m_exists; }
    // The grid's corner points 1 .. 4; false without a grid.
    virtual bool Corners(std::array<MPunkt, 4> &corners) const;
    virtual void Remove() { m_exists = false; }
    // The handles back to their start position (reduced: inside the picture).
    virtual void ResetHandles(bool reduced) { Q_UNUSED(reduced); }
    // The corner handles corrected by the lens parameters; the lens
    // state reset.
    virtual void ApplyLensCorrection() { }

private:
    bool m_exists = false;
    std::array<MPunkt, 4> m_corners {};
};

// The rectification of a calibrated picture and the stretching of its
// bitmap; both belong to the picture correction and fail until it joins.
class twCalibrationPictureLink
{
public:
    virtual ~twCalibrationPictureLink() = default;
    // Rectifies the current picture at 1 pixel per centimetre into
    // Filename; the eight points (corners, width and height line ends) go
    // in as world centimetres and come back as pixels of the rectified
    // picture.
    virtual bool Rectify(const QString &Filename, std::array<MPunkt, 8> &points)
    {
        Q_UNUSED(Filename);
        Q_UNUSED(points);
        return false;
    }
    // Loads the rectified picture as a new project, or as the picture of
    // the emptied current room.
    virtual bool LoadRectified(const QString &Filename, bool CreateNewProject)
    {
        Q_UNUSED(Filename);
        Q_UNUSED(CreateNewProject);
        return false;
    }
    // Moves the lens-correction handles by an arrow key (Up: lower,
    // Down: higher).
    virtual void LensKey(int key) { Q_UNUSED(key); }
    virtual bool StretchBitmap(double width, double height)
    {
        Q_UNUSED(width);
        Q_UNUSED(height);
        return false;
    }
};

class twvxCalibrationClass
{
    Q_DECLARE_TR_FUNCTIONS(twvxCalibrationClass)

public:
    twvxCalibrationClass();
    virtual ~twvxCalibrationClass();
    twvxCalibrationClass(const twvxCalibrationClass &) = delete;
    twvxCalibrationClass &operator=(const twvxCalibrationClass &) = delete;

    MCalibrationMethod lCalibrationMethod = MCalibrationMethod::CalibrationMethodByGrid;
    vxCalibrationAction lCalibrationAction = vxCalibrationAction::calActNone;
    MPreCalibrationInformation PreCalibrationInformation;
    // The corners of the calibration quadrangle in ring order, upward
    // picture pixels: x along corner 0-1, y along corner 0-3. They give the
    // reference edges of the orthogonal mode where a vanishing point is
    // not usable.
    std::array<MPunkt, 4> CalibrationPoints {};

    // The corner the Tab key zoomed to last (0 .. 3), -1 before the first.
    int zoomPoint = -1;

    double lastCalibrationAdaptValue = -1;
    bool bLensCorrection = false;
    bool bLensCorrectionEnabled = false;
    bool bLensCorrectionStarted = false;
    bool bLensCorrectionMultiple = false;
    bool bLensCorrectionAndCalibrate = false;
    twAttributObjekt *lastCalibrationElement = nullptr;
    std::function<void(bool succeeded, const QString &fileName)> RectificationExecuted;
    TCalibrationInputFormBase *lastCalibrationInputForm = nullptr;
    MPunkt CalP1, CalP2, CalP3, CalP4;
    vxCalibrationAction lastCalibrationAction = vxCalibrationAction::calActNone;
    bool useCalibrationRectangle = false;
    double theCalculatedDistancex = 0;
    double theCalculatedDistancey = 0;
    MCalibrationByValue CalibrationByValueMethod = MCalibrationByValue::calBy2Values;
    int iLastStretchIndex = -1;
    bool bShowCalPoints = true;
    bool bShowObjPoints = true;
    bool bShowGrid = true;
    bool FixCalRectNextTime = false;

    bool calibrating() const { return lCalibrationAction != vxCalibrationAction::calActNone; }
    // Tells the action class, stores, and runs the scale-line input at once
    // for calActInputXY.
    void SetCalibrationAction(vxCalibrationAction action);
    vxCalibrationAction CalibrationAction() const { return lCalibrationAction; }
    MCalibrationMethod CalibrationMethod() const { return lCalibrationMethod; }
    void SetCalibrationMethod(MCalibrationMethod method) { lCalibrationMethod = method; }
    void SetLensCorrectionAndCalibrate(bool value) { bLensCorrectionAndCalibrate = value && bLensCorrectionEnabled; }

    // ---- the dialogs and the seams to parts that join later ----
    TCalibrationInputForm &CalibrationInputForm();
    TCalibrationInputFormXY &CalibrationInputFormXY();
    twCalibrationGridLink &Grid() { return *m_grid; }
    void setGrid(std::unique_ptr<twCalibrationGridLink> grid);
    void setPictureLink(std::unique_ptr<twCalibrationPictureLink> link);
    // The grid's corner points 1 .. 4; false without a grid.
    bool getCalibrationGrid(std::array<MPunkt, 4> &corners) const;

    // ---- the workflow (vxCalibrationWorkflow.cpp) ----
    void AddCalibrationLayer(bool lensCorrectionEnabled, bool doAddRoom);
    void StepCalibrationLayer();
    void setPoint(const MPunkt &Point);
    void StartBildKalibrieren();
    int Tabpressed() { return ZoomNextPoint(); }
    bool Hotkey(int &Key, Qt::KeyboardModifiers Shift);
    void DrawCutedge();
    void Enable_AdaptValue();
    void Disable_AdaptValue();
    bool Assign_AdaptValue();
    bool Reset_AdaptValue();
    void CalibrationStepCancel();
    void startProjectLoading() { SetCalibrationAction(vxCalibrationAction::calActNone); }
    bool isOrthoModenenabled() const;
    bool IsFirstAndNotFinishedCalibration() const;
    bool IsFirstAndJustFinishedCalibration() const;
    bool isNonKalibStretch() const;
    // The construction command a reference line gets when it is finished in
    // the current step (vx10_unbekannt: none), and the marker of the
    // rectangle or the adapt-value line; the controller calls it.
    void MarkFinishedCalibrationLine(twAttributObjekt *line) const;
    // Hands the four corners to setPoint from corner 1 on.
    void PlaceCorners(const std::array<MPunkt, 4> &corners);
    // The corners at a percentage of the picture (or a twentieth of it) as
    // the grid, then the grid phase; for one or two values only.
    void prepareCalibration(MCalibrationByValue Method, double percentageOfPicture);
    void prepareCalibration(MCalibrationByValue Method);
    void AddCalibrationGrid(double percentOfPicture);
    // The calibration lines of a rectified picture: four help lines, the
    // width line named by Breite and the height line named by Hoehe.
    void DrawCalibrationRectangle(const MPunkt &p1, const MPunkt &p2, const MPunkt &p3, const MPunkt &p4,
        const MPunkt &xp1, const MPunkt &xp2, const MPunkt &yp1, const MPunkt &yp2, double Breite, double Hoehe);
    // The lens-correction switches; the handles move by the front end's keys.
    void LensCorrectionHigher();
    void LensCorrectionLower();
    void LensCorrection_Accept();
    // What the GUI state switching and the front end call that has nothing
    // to do here.
    bool Reset() { return true; }
    bool Reset_calActLine1_to_calActMoveGrid() { return true; }
    bool isCalibrationStepWindowVisible() const { return false; }
    void FinishCalibrationWithRectangleDimensions() { }
    void CalibrationElementAdded(twAttributObjekt *lastelem);

    // ---- finishing computations (vxCalibrationValues.cpp) ----
    // One or two values; false when nothing was applied.
    bool FinishByValues();
    bool FinishAdopted();
    bool FinishCutEdge();
    bool useOtherCalibrationParams();
    bool FinishByScale();
    bool RectifyAndReloadCalibrated(const QString &Filename, bool CreateNewProject);
    bool StretchBmp(bool EnableOrthoMode, bool ShowDialog);
    // Width and height of the one-value completion, with the report whether
    // a length was computed; exposed for the computation's tests.
    struct MCalibrationSize
    {
        double Breite = 0;
        double Hoehe = 0;
        bool computed = false;
    };

    // ---- corners and lines of the calibration (vxCalibrationLines.cpp) ----
    // The four grid corners in ring order (mw, mh), (w - mw, mh),
    // (w - mw, h - mh), (mw, h - mh): the margins a percentage of the
    // picture, rounded, or a twentieth of it (none without margins).
    static std::array<MPunkt, 4> CornersByPercentage(int w, int h, double percentOfPicture);
    static std::array<MPunkt, 4> CornersByMargin(int w, int h, bool withMargins);
    // Counter-clockwise, starting at the corner lowest in x and y (else
    // highest in both), whichever corner and direction they came in.
    static void SortCalibrationPoints(MPunkt &p1, MPunkt &p2, MPunkt &p3, MPunkt &p4);
    // The corners where the first four help lines of the current workspace
    // cross in turn; false, leaving them unchanged, with fewer lines.
    bool getCalibrationPoints(MPunkt &p1, MPunkt &p2, MPunkt &p3, MPunkt &p4) const;
    // One corner of getCalibrationPoints in canonical order.
    bool getP1(MPunkt &p) const;
    bool getP2(MPunkt &p) const;
    bool getP3(MPunkt &p) const;
    bool getP4(MPunkt &p) const;
    // The length of the first horizontal, vertical or scale line.
    bool getCalibrationdX(double &val) const;
    bool getCalibrationdY(double &val) const;
    bool getCalibrationdScale(double &val) const;
    bool isCalibrated() const;
    bool isCalibrationElementdrawn() const;
    // After a single reference line (the project's last element): the line
    // across the plane at right angles to it, towards the vanishing point
    // where there is one; CalibrationLinep1 .. 4 take the rectangle.
    MCalculatedLine AddCalculatedPerpendicularLine();
    // The four help lines p1-p2, p2-p3, p3-p4, p4-p1 (mapping Kart1) and the
    // horizontal and vertical reference lines (mapping Kart2) in the current
    // workspace, in front, in this order. Breite and Hoehe are not used.
    void AddCalibrationLines(const MPunkt &p1, const MPunkt &p2, const MPunkt &p3, const MPunkt &p4,
        int Kart1, int Kart2, const MPunkt &xp1, const MPunkt &xp2, const MPunkt &yp1, const MPunkt &yp2,
        double Breite, double Hoehe);
    // The scale line for typed width and height: along the lower edge of the
    // grid, raised by a tenth of its right edge's height.
    void AddCalibrationScaleLine();
    // The quadrangle "Kalibrierungsrechteck" p1 .. p4 (both mappings Kart),
    // marked "calibration" and in front.
    void AddCalibrationRectangle2(
        const MPunkt &p1, const MPunkt &p2, const MPunkt &p3, const MPunkt &p4, int Kart);
    // Invisible, fixed help-line points at the four grid corners, so that
    // snapping catches the corners in the value phase.
    void AddFixedCornerPoints();
    // Advances zoomPoint and answers the corner (1 .. 4) to zoom to.
    int ZoomNextPoint();

    // ---- the calibration element of the current picture (vxCalibrationGrid.cpp) ----
    // The first element of the current workspace marked "Calibration Grid".
    twCalibrationObject *getCalibrationGrid() const;
    // Deletes it and merges the project's help lines.
    void RemoveCalibrationGrid();
    void updateCalibrationGrid();
    void UpdateGridLayer(bool bShowGrid, bool bCalibrationPoints, bool bObjectiveCorrectionPoints,
        bool calibrating, bool lLensCorrection, bool lLensCorrectionEnabled, bool doReset);
    void ShowCalibrationArea();
    void initPreCalibrationInformation();
    // The picture rectangle around the grid's corners with a margin of 25
    // pixels (top and bottom counted from the picture's top); false
    // without a grid.
    bool getZoomAll4PointsRect(QRectF &rect) const;
    // Every paint box shows that rectangle.
    void zoomAll4Points();

private:
    bool sortedCorner(int index, MPunkt &p) const;
    // Algorithms of the workflow.
    bool askValue(bool &accepted);
    void startValuePhase();
    void startReferenceElement(CommonStructs::MRaumElemente kind);
    void finishLensCorrection();
    void setStatus(const QString &text) const;
    void restartLine(bool resetFrontEnd);
    // The tail of every finishing computation; false when the stretch was
    // refused.
    bool apply(const std::array<MPunkt, 4> &C, const MPunkt &BreiteP1, const MPunkt &BreiteP2,
        const MPunkt &HoeheP1, const MPunkt &HoeheP2, const MPunkt &DiaP1, const MPunkt &DiaP2, double Breite,
        double Hoehe, double Laenge, bool reportFinished);
    void complete(MCalibrationSize &size) const;
    std::array<MPunkt, 4> gridCorners() const;
    void refused() const;

    // The room to return to after adapt value.
    int m_adaptReturnRoom = -1;
    std::unique_ptr<TCalibrationInputForm> m_inputForm;
    std::unique_ptr<TCalibrationInputFormXY> m_inputFormXY;
    std::unique_ptr<twCalibrationGridLink> m_grid;
    std::unique_ptr<twCalibrationPictureLink> m_picture;
};
