#pragma once

// Free routines that the engine's element, geometry, drawing, calibration and
// settings code shares: number texts, small numeric helpers, text splitting,
// point texts and point arrays, arcs from points, the radial lens model,
// GUIDs, colour, pen and fill codes, fonts and bitmaps. They hold no state.

#include "common/Records.h"
#include "common/Enumerations.h"
#include "common/Punkt.h"
#include "common/Utilities.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <array>
#include <cstdint>
#include <vector>

class QPainter;

// "No minimum yet": the largest finite value the routines use as a start.
inline constexpr double kFarSentinel = 1.7e308;

// ---- number texts -------------------------------------------------------
// Values are first rounded to 15 significant digits, then written; a decimal
// tie left after that rounds away from zero. Values of 1e15 and more switch
// to the general format. The decimal point is the locale's (the user's
// locale by default; files pass QLocale::c()).
QString FloatToStrFixed(int decimals, double value, const QLocale &locale = QLocale());
QString FloatToStr2(double value, const QLocale &locale = QLocale());
// The general format with 15 significant digits: the shortest text, with an
// exponent ("1.5E-6", "2E20") below 0.00001 or from 1e15 on.
QString FloatToStrGeneral(double value, const QLocale &locale = QLocale());

// Strict conversion (surrounding blanks allowed, "." or ","); 0 when it fails.
double StrToFloatSafe(const QString &text);
// "2.0" gives 2007; any other text its integer value, else defaultValue.
int FileVersionToInt(const QString &text, int defaultValue);

// ---- numbers ------------------------------------------------------------
bool IsUsableNumber(double value);
bool IsFiniteNumber(double value);
// Throws std::overflow_error for the most negative integer.
int AbsInt(int value);
// a mod b in 0..|b|-1; throws std::domain_error when b is 0.
int ModPositive(int a, int b);
// value brought into 0 up to |period|; 0 for a zero or non-finite period.
double FloatModPositive(double period, double value);
// Rounded to the nearest (halves to even), then one further from zero when
// that lies nearer to zero than the value: 2.3 -> 3, -0.2 -> -1, 2.0 -> 2.
double RoundAwayFromZero(double value);
double ReduceAngle180(double degrees);
void SwapBool(bool &a, bool &b);
bool InDoubleArray(const std::vector<double> &values, double value);
void CopyDoubleArray(const std::vector<double> &source, std::vector<double> &destination);
void SortDoubles(std::vector<double> &values);

// Solves A[i]·X + B[i]·Y + C[i]·Z = D[i] (i = 0..2) by elimination with the
// rows ordered by magnitude; false (X, Y, Z unchanged) when not solvable.
bool SolveLinear3(std::array<double, 3> A, std::array<double, 3> B, std::array<double, 3> C,
                  std::array<double, 3> D, double &X, double &Y, double &Z);

// ---- texts --------------------------------------------------------------
// Removes leading and trailing blanks (code 32 only).
void TrimBlanks(QString &text);
// mode -1 keeps the start, 0 both ends, 1 the end; an empty ellipsis is "...".
QString ShortenText(const QString &text, int length, int mode, const QString &ellipsis);
QString LowerSuffix(const QString &text);
QStringList SplitText(const QString &text, QChar separator, bool trim, bool quotes);
QStringList SplitNonEmpty(const QString &text, QChar separator);
// separator + entry for every non-empty entry, concatenated.
QString JoinWithSeparator(const QStringList &list, const QString &separator);
// "%s1".."%s7" (any case) replaced by the given texts, "%s1" first.
QString FormatPlaceholders(const QString &text, const QStringList &values);

// ---- weighting codes and rounding steps ---------------------------------
double FractionOfCode(int code, double defaultValue);
int FractionToWichtung(double fraction);
// Step of a rounding (by its ordinal) in thousandths of the unit.
double RundungStepMilli(int ordinal);

// ---- point texts ----------------------------------------------------------
QString MXPunktToStr(const CommonStructs::MXPunkt &point);
CommonStructs::MXPunkt StrToMXPunkt(const QString &text);
// Throws std::invalid_argument when the status after ";" is no valid number.
void StrToWertekette(const QString &text, CommonStructs::MWertekette &chain);
// Throws std::invalid_argument when the value or the status is no valid number.
void StrToMWinkel(const QString &text, CommonStructs::MWinkel &angle);

// ---- points and arrays ----------------------------------------------------
void ClearMPunkt(MPunkt &point);
void MPunktAdd(const MPunkt &a, const MPunkt &b, MPunkt &c);
void MPunktSubtract(const MPunkt &a, const MPunkt &b, MPunkt &c);
// x and y equal after multiplying by 1e5 and rounding; z ignored.
bool PointsEqual2D(const MPunkt &a, const MPunkt &b);
bool IsClosedPointArray(const CommonStructs::MPunktArray &points);
// Rounds x and y; throws std::range_error outside the integer range.
void MPunktToPoint(const MPunkt &point, QPoint &result);
bool IsPointBetween(const MPunkt &start, const MPunkt &point, const MPunkt &end);
void ScaleSegmentAboutMid(MPunkt &p, MPunkt &q, double factor);
void PointArrayBounds(const CommonStructs::MPunktArray &points, MPunkt &min, MPunkt &max);
// The first point sets both; an empty list leaves them as they are.
void PointListBounds(const std::vector<const MPunkt *> &points, MPunkt &min, MPunkt &max);
bool ExtendBounds3D(const MPunkt &point, MPunkt &min, MPunkt &max, bool first);
double PolygonAreaInPlane(const CommonStructs::MPunktArray &points, bool xy, bool xz, bool yz);
// Throws std::out_of_range for fewer than three points.
double CircumradiusOf3Points(const CommonStructs::MPunktArray &points);
// The arc from points[0] to points[1] through points[2]; throws
// std::out_of_range for fewer than three points.
void CalcArcFromPoints(const CommonStructs::MPunktArray &points, CommonStructs::MBogen &arc);
void CalcArcCenter(const CommonStructs::MPunktArray &points, MPunkt &centre);

// ---- radial lens model: factor 1 - k·r² about the centre c ----------------
double RadialLensFactor(const MPunkt &p, const MPunkt &c, double k);
MPunkt LensDistortPoint(const MPunkt &p, const MPunkt &c, double k);
MPunkt RadialLensShift(const MPunkt &p, const MPunkt &c, double k);
MPunkt LensInverseDirect(const MPunkt &p, const MPunkt &c, double k);
MPunkt LensInverseChecked(const MPunkt &p, const MPunkt &c, double k);
MPunkt LensUndistortPoint(const MPunkt &p, const MPunkt &c, double k, int stepLimit,
                          double tolerance, bool &ok);

// ---- GUIDs (NullGUID and SameGUID come from Utilities.h) ----------------------
inline bool GUIDsEqual(const QUuid &a, const QUuid &b)
{
    return SameGUID(a, b);
}
void NewGUID(QUuid &guid);

// ---- colours, pen and fill codes --------------------------------------------
// Colour values are 0x00BBGGRR (red in the low byte), as the mapping files
// store them.
std::uint8_t ColorRed(std::uint32_t colour);
std::uint8_t ColorGreen(std::uint32_t colour);
std::uint8_t ColorBlue(std::uint32_t colour);
// Bold 1, italic 2, underline 4, strike-out 8.
int FontStylesToInt(const QFont &font);
void IntToFontStyles(int code, QFont &font);
int BrushStyleToPatternCode(Qt::BrushStyle style);
Qt::BrushStyle PatternCodeToBrushStyle(int code);
// The stored codes 0..8: solid, dash, dot, dash-dot, dash-dot-dot, clear,
// inside frame, user style, alternate.
int PenStyleToCode(Qt::PenStyle style);
Qt::PenStyle CodeToPenStyle(int code);

// ---- fonts and bitmaps ------------------------------------------------------
void SetFontAntialiased(QFont &font);
// Height and width of the text in a font of the face and pixel size |size|.
void GetRotatedTextExtent(const QString &text, const QString &faceName, double &height,
                          double &width, double angle, const QFont &font, int size);
void DrawBitmapToCanvas(QPainter &canvas, const QImage &bitmap);
// Every colour byte of the block times factor (255 at most); columns and rows
// outside the picture are skipped.
void ScaleBitmapRect(QImage &bitmap, int firstColumn, int lastColumn, int lastRow, int firstRow,
                     double factor);
void DrawPatternRect(QPainter &canvas, int left, int top, const QColor &colour, int pattern,
                     int count, int spacing, int right, int bottom);
