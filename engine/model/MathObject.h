#pragma once

// The plane and space geometry of the measuring engine: a stateless class of
// class operations. World coordinates in centimetres, y up; angles in
// radians, counter-clockwise from +x. Unless an operation says 3D it works in
// the plane and neither reads nor changes z.
//
// Split by concern: points, angles, lines and circles (MathObject.cpp),
// polygons, areas, arcs and contours (MathObjectPolygons.cpp), triangulation
// (MathObjectTriangulation.cpp), rounding texts (MathObjectRounding.cpp).

#include "common/enginehelpers/EngineNumbers.h"
#include "common/records/Enumerations.h"
#include "common/records/Punkt.h"
#include "common/records/Records.h"

#include <QPoint>
#include <QString>

#include <array>
#include <vector>

using TDoubles = std::vector<double>;
using TIntegers = std::vector<int>;

class twMathObject
{
public:
    using MLinie = CommonStructs::MLinie;
    using MBogen = CommonStructs::MBogen;
    using MFlaeche = CommonStructs::MFlaeche;
    using MFlaecheExt = CommonStructs::MFlaecheExt;
    using MPunktArray = CommonStructs::MPunktArray;
    using MDoublePunktArray = CommonStructs::MDoublePunktArray;
    using PointArray = CommonStructs::MPunktArray;

    // The "far" sentinel of the distance routines.
    static constexpr double kFar = kFarSentinel;

    twMathObject() = delete;

    // ---- points and vectors ----------------------------------------------
    static MPunkt GetVector(const MPunkt &AP, const MPunkt &EP);
    static double GetDistance(const MPunkt &P1, const MPunkt &P2);
    static double GetBetrag(const MPunkt &Punkt1, const MPunkt &Punkt2);
    // Throws std::overflow_error when a coordinate difference overflows.
    static double GetBetrag(const QPoint &Punkt1, const QPoint &Punkt2);
    static double GetDistance3d(const MPunkt &Punkt1, const MPunkt &Punkt2);
    static MPunkt GetMidPoint(const MPunkt &P1, const MPunkt &P2);
    static MPunkt GetMidPoint(const MLinie &Linie);
    static bool equal(const MPunkt &P1, const MPunkt &P2);
    static bool ZERO(double val);
    static void Move(MPunkt &Point, const MPunkt &Vector);
    static void Scale(MPunkt &Punkt, const MPunkt &Dariz, double Faktor);
    static void ScaleVector(MPunkt &v, double NewLength);
    static void InvertVector(MPunkt &v);
    static MPunkt SenkrechtVektor(const MPunkt &aV);
    static MPunkt getAngleVector(double anAngle);
    static MPunkt VektorProdukt(const MPunkt &v1, const MPunkt &v2);
    static bool GetDirection(const MPunkt &Punkt, const MLinie &Linie);

    // ---- angles --------------------------------------------------------------
    static double TwoPointAngle(const MPunkt &Punkt1, const MPunkt &Punkt2);
    static double TwoPointAngleSigned(const MPunkt &Punkt1, const MPunkt &Punkt2);
    static double GetAngle(const MPunkt &PunktO, const MPunkt &Punkt1, const MPunkt &Punkt2);
    // Direction of the vector (x, y) in [0, 2π).
    static double GetAngle(float x, float y);
    static double GetAngleSigned(const MPunkt &PunktO, const MPunkt &Punkt1, const MPunkt &Punkt2);
    static double GetWinkel(const MPunkt &PunktO, const MPunkt &Punkt1, const MPunkt &Punkt2);
    static double GetHalfAngle(const MPunkt &PunktO, const MPunkt &Punkt1, const MPunkt &Punkt2);
    static double AngleBetween(const MLinie &Line1, const MLinie &Line2);
    static double AngleBetweenSigned(const MLinie &Line1, const MLinie &Line2);

    // ---- rotations and mirroring ------------------------------------------------
    static void Rotate(MPunkt &p, const MPunkt &Dariz, double Winkel);
    static void Rotate(MLinie &Line, const MPunkt &Dariz, double Winkel);
    static void Rotate(MBogen &Arc, const MPunkt &Dariz, double Winkel);
    static void RotateX(MPunkt &Point, double angle);
    static void RotateY(MPunkt &Point, double angle);
    static void RotateZ(MPunkt &Point, double angle);
    static void Mirror(MPunkt &Point, const MPunkt &MirrP1, const MPunkt &MirrP2);

    // ---- lines, segments and crossings ----------------------------------------------
    static bool GeradenSchnittpunkt(const MPunkt &Gerade1P1, const MPunkt &Gerade1P2,
                                    const MPunkt &Gerade2P1, const MPunkt &Gerade2P2,
                                    MPunkt &Schnittpunkt, const MPunkt *DefaultPoint = nullptr);
    static bool StreckenSchnittpunkt(const MPunkt &Strecke1P1, const MPunkt &Strecke1P2,
                                     const MPunkt &Strecke2P1, const MPunkt &Strecke2P2,
                                     MPunkt &Schnittpunkt);
    static bool StreckenSchnittpunkt_and_not_Endpoint(const MPunkt &G1P1, const MPunkt &G1P2,
                                                      const MPunkt &G2P1, const MPunkt &G2P2,
                                                      MPunkt &Schnittpunkt);
    static bool isParallel(const MPunkt &L1P1, const MPunkt &L1P2, const MPunkt &L2P1,
                           const MPunkt &L2P2);
    static bool Parallel(const MLinie &Line1, const MLinie &Line2);
    static bool PointOnLine(const MLinie &aLine, const MPunkt &aPoint);
    static bool PointOnLine_and_not_Endpoint(const MLinie &aLine, const MPunkt &aPoint);
    static bool GetOrthoPoint(const MLinie &Strecke, const MPunkt &RefPoint, MPunkt &ErgPoint);
    static void CalcOrthoPoint(const MLinie &Gerade, const MPunkt &RefPoint, MPunkt &ErgPoint);
    static MPunkt GetNormalFromLine(const MPunkt &LP1, const MPunkt &LP2, const MPunkt &RefP);
    static bool GetLinearVectorCombination(const MPunkt &origin, const MPunkt &destPoint,
                                           const MPunkt &v1, const MPunkt &v2, double &f1,
                                           double &f2);
    // 3D: crossing of the line a1-a2 with the plane through b1, b2, b3.
    static bool VektorEbenenSchnitt(const MPunkt &a1, const MPunkt &a2, const MPunkt &b1,
                                    const MPunkt &b2, const MPunkt &b3, MPunkt &Schnittpunkt);

    // ---- distances of points to lines ------------------------------------------------
    static double GetDistance(const MLinie &Gerade, const MPunkt &Punkt);
    static double GetPointToLineDistance(const MLinie &Gerade, const MPunkt &Punkt);
    static double GetDistance(const MPunkt &Punkt, const MLinie &Strecke);
    static double GetDistance(const MPunkt &Punkt, const MLinie &Strecke, MPunkt &OrthoPoint);
    static double GetDistance3d(const MLinie &Gerade, const MPunkt &p);

    // ---- circles ----------------------------------------------------------------------
    static bool pqformel(double p, double q, double &x1, double &x2, bool &x1b, bool &x2b);
    static bool KreisGeradeSchnitt(const MPunkt &mp, double r, double m, double n, MPunkt &sp1,
                                   MPunkt &sp2, bool &sp1b, bool &sp2b);
    static bool KreisGeradeSchnitt(const MPunkt &mp, double r, const MPunkt &LP1,
                                   const MPunkt &LP2, MPunkt &sp1, MPunkt &sp2, bool &sp1b,
                                   bool &sp2b);
    static bool KreisStreckenSchnitt(const MPunkt &mp, double r, const MLinie &Strecke,
                                     MPunkt &sp1, MPunkt &sp2, bool &sp1b, bool &sp2b);
    static bool KreisKreisSchnitt(const MPunkt &mp1, double r1, const MPunkt &mp2, double r2,
                                  MPunkt &sp1, MPunkt &sp2, bool &sp1b, bool &sp2b);

    // ---- polygons ------------------------------------------------------------------------
    // Points on the border (within 1e-4) count as inside.
    static bool CheckIfInPolygone(const PointArray &PL, const MPunkt &EinPunkt);
    static bool CheckIfInPolygone(const MFlaeche &Flaeche, const MPunkt &EinPunkt);
    // Every point of PL2 inside PL1; an empty PL2 gives true.
    static bool CheckIfInPolygone(const PointArray &PL1, const PointArray &PL2);
    static bool CheckIfInRect(const MPunkt &P1, const MPunkt &P2, const MPunkt &P3,
                              const MPunkt &P4, const MPunkt &Punkt);
    static bool CheckIfInParallelRect(const MPunkt &P1, const MPunkt &P2, const MPunkt &Punkt);
    static bool CheckInRect(const MPunkt &_P1, const MPunkt &_P2, const MPunkt &_P3,
                            const MPunkt &_P4, const MPunkt &_CP, double cw);
    static bool CheckIfInPolygone_Vers_for_Wall(const MFlaeche &Flaeche, const MPunkt &EinPunkt);
    static bool isPolygoneClockWise(const PointArray &Points);
    static MPunkt GetNormal(const MPunktArray &PLine);
    static MPunkt GetNormal(const MFlaeche &Fl);
    static MPunkt GetNormal(const MFlaecheExt &Fl);
    // One unit normal per edge (i, i+1 cyclic), in the plane, pointing into /
    // out of the polygon.
    static MPunktArray GetInnerPolygonLineNormals(const MPunktArray &Points,
                                                  const MPunkt &PlaneNormal);
    static MPunktArray GetOuterPolygonLineNormals(const MPunktArray &Points,
                                                  const MPunkt &PlaneNormal);
    static double GetDistance(const MFlaeche &Flaeche, const MPunkt &Punkt);
    static double GetDistance(const MPunktArray &Flaeche, const MPunkt &Punkt);
    static double GetDistance(const MPunkt &Punkt, const MBogen &Bogen, bool nurBegrenzung);

    // ---- arcs, areas and contours -----------------------------------------------------------
    static PointArray ArcToPoly(const MPunkt &mp, const MPunkt &P1, const MPunkt &P2, int Segments);
    static void calcArcConstraints(const MBogen &b, MPunkt &minPoint, MPunkt &maxPoint);
    static double GetBogenFlaeche(double Breite, double Hoehe);
    static double GetSpitzbogenFlaeche(double Breite, double Hoehe);
    static PointArray GetParallelContour2D(const PointArray &pts, double Offset, bool doCheck);

    // ---- shape tests and point sorting --------------------------------------------------------
    static bool CheckIfRegularQuadrangle(const MPunkt &P1, const MPunkt &P2, const MPunkt &P3,
                                         const MPunkt &P4);
    static bool CheckIfRectangle(const MPunkt &P1, const MPunkt &P2, const MPunkt &P3,
                                 const MPunkt &P4);
    static bool CheckIfRegularArc(const MPunkt &P1, const MPunkt &P2, const MPunkt &P3);
    static void SortPoints(MPunkt &P1, MPunkt &P2, MPunkt &P3, MPunkt &P4);
    static void SortRect(MPunkt &P1, MPunkt &P2, MPunkt &P3, MPunkt &P4);
    static void ThreePointsTo4PointRectangle(const MPunkt &P1, const MPunkt &P2,
                                             std::array<MPunkt, 4> &Corners, double Length,
                                             const MPunkt &RefP);
    static void farestPoints(const MPunktArray &Points, int &idx1, int &idx2, bool ignorex,
                             bool ignorey, bool ignorez);
    static void nearestPoints(const MPunktArray &Points, int &idx1, int &idx2, bool ignorex,
                              bool ignorey, bool ignorez);
    static bool EdgeElement2onEdgeElement1(const PointArray &Element1Array,
                                           const PointArray &Element2Array);

    // ---- triangulation ---------------------------------------------------------------------------
    // The core: polygons given as parallel coordinate arrays (outer contour
    // first, then holes, `lengths` corners each); on return the arrays hold
    // three corners per triangle. Returns the triangle count, 0 on failure.
    static int TriangulateArea(TDoubles &xcoords, TDoubles &ycoords, TDoubles &zcoords,
                               const TIntegers &lengths, MPunkt normal);
    static void TriangulateArea(const MFlaeche &Area, TDoubles &xcoords, TDoubles &ycoords,
                                TDoubles &zcoords);
    static void TriangulateArea(const MFlaeche &Area, MDoublePunktArray &pts);
    static void TriangulateAreaWithHoles3D_V2(const MFlaecheExt &Area, MDoublePunktArray &result);
    static void TriangulateAreaWithHoles3D_V3(const MFlaecheExt &Area, MDoublePunktArray &result);

    // ---- rounding texts in the user's unit ----------------------------------------------------------
    // As the unit conversion's texts, with imperial fractions reduced and no
    // shortest form.
    static QString RoundStr(double Value, CommonStructs::KZahlenTyp NumberType);
    static double RoundDouble(double Value, CommonStructs::KZahlenTyp NumberType);
};
