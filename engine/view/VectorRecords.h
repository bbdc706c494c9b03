#pragma once

// The records the drawing surface and the whole engine share besides the
// point: double points and rectangles, the parameters the surface keeps for
// every vector object with their 41-byte stream form, drawing destinations,
// flood fillings, filled regions, drag information and the vector layer's
// enumerations.

#include "common/records/Enumerations.h"
#include "common/records/Punkt.h"
#include "common/records/Records.h"
#include "platform/imageview/IEBitmap.h"
#include "platform/imageview/ImageEnVectBasicClass.h"

#include <QList>
#include <QRect>
#include <QRegion>
#include <QUuid>
#include <Qt>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QIODevice;
class QPainter;

struct TDPoint
{
    double X = 0.0;
    double y = 0.0;
};
using TDPointArray = std::vector<TDPoint>;

// A rectangle in bitmap coordinates.
struct TDRect
{
    double Left = 0.0;
    double Top = 0.0;
    double Right = 0.0;
    double Bottom = 0.0;
};

struct RGBFarbe
{
    std::int32_t R = 0;
    std::int32_t G = 0;
    std::int32_t B = 0;
};

// One entry of the mapping colour cache that the picture renderer reads.
struct cachedColorValues
{
    std::int32_t KartNr = 0;
    std::array<RGBFarbe, 256> cachedColors {};
    std::array<std::uint8_t, 1024> transparencyPixelValueR {};
    std::array<std::uint8_t, 1024> transparencyPixelValueG {};
    std::array<std::uint8_t, 1024> transparencyPixelValueB {};
    std::uint8_t transparency = 0;
    RGBFarbe Zielfarbe;
};
using cachedColorValuesArray = std::vector<cachedColorValues>;
// One byte for each 24-bit colour.
inline constexpr std::size_t kRGBMiddleValueTableSize = 16777216;

// A drawing destination other than the screen (printing, export).
struct MDrawDestParams
{
    bool IsUsed = false;
    QRect PrintRect; // the four coordinates as given, see QRect::setCoords
    double XFactor = 0.0;
    double YFactor = 0.0;
    double PenFactor = 0.0;
    bool withFilling = false;
    double TextFactor = 0.0;
    bool WithSelection = false;
    bool AntiAlias = false;
    QPainter *DestCanvas = nullptr; // not owned
};

enum class MAlphaBitmapOperation : std::uint8_t { ColorAddition, ColorReplace };

// How a surface filling is rendered.
struct IEVEctFloodFillingParams
{
    CommonStructs::TColor TransparentColor = 0;
    bool transparent = false;
    std::uint8_t AlphaChannelColorR = 0;
    std::uint8_t AlphaChannelColorG = 0;
    std::uint8_t AlphaChannelColorB = 0;
    bool renderwithAlphaChannel = false;
};

// The role of a surface in the fill; Ref is the mapping a hole of kind 4 or
// 5 refers to.
struct MSurfaceType
{
    CommonStructs::MSurfaceTypeTyp Typ = CommonStructs::MSurfaceTypeTyp::FlUnbekannt;
    std::int32_t Ref = 0;
};

// What the surface keeps with every vector object.
struct MKvoParams
{
    std::int32_t DrawOrder = 0; // 0 .. 1024, painted class by class
    std::int32_t FFPDirectAccessNr = 0; // set by the draw objects
    std::int32_t GroupNr = 0; // mapping, -1 .. 1019; -1 none
    std::int32_t GroupNr2 = 0;
    MSurfaceType xAbzug;
    IEVEctFloodFillingParams FloodFillingParams;
    MAlphaBitmapOperation FFPAlphaBitmapOperation = MAlphaBitmapOperation::ColorAddition;
    bool Visible = false;
    bool Used = false;
    bool IsActive = false; // the surface gets the selection overlay
    CommonStructs::IEVect_vx10Command ConstructionCommand = CommonStructs::IEVect_vx10Command::vx10_Linie;
};

// One filled region of the region list.
struct MRegionDrawItem
{
    QRegion region;
    CommonStructs::TColor PenColor = 0;
    Qt::PenStyle PenStyle = Qt::SolidLine;
    std::int32_t PenWidth = 0;
    CommonStructs::TColor BrushColor = 0;
    Qt::BrushStyle BrushStyle = Qt::SolidPattern;
    std::int32_t BitmapIdx = -1; // brush bitmap of the surface, -1 none
    bool IsActive = false;
};

// ---- the vector layer's enumerations ---------------------------------------
// Kinds, styles, alignments and pixel formats are the view widget's own.
using imageview::TIEAlignment;
using imageview::TIEPixelFormat;
using imageview::TIEVObjectKind;
using imageview::TIEVObjectKindSet;
using imageview::TIEVStyle;
using TIEVStyleItem = imageview::TIEVStyleFlag;
enum class TIEVRulerType : std::uint8_t { iertRULER, iertQUOTEBEGIN, iertQUOTECENTER, iertQUOTEEND };
enum class TIEShape : std::uint8_t { iesNONE, iesINARROW, iesOUTARROW };
enum class TIELabelPos : std::uint8_t { ielBegin, ielEnd };
enum class TIELabelBorder : std::uint8_t { ielNone, ielRectangle, ielRoundRect, ielEllipse };
enum class TIEFontQuality : std::uint8_t {
    iefqAntialiased,
    iefqClearType,
    iefqClearTypeNatural,
    iefqDefault,
    iefqDraft,
    iefqNonAntialiased,
    iefqProof,
};
enum class TIEUnits : std::uint8_t {
    ieuPIXELS,
    ieuINCHES,
    ieuKM,
    ieuMETERS,
    ieuCENTIMETERS,
    ieuMILLIMETERS,
    ieuMICRONS,
    ieuNANOMETERS,
};
using TIEPixelFormatSet = CommonStructs::MEnumSet<TIEPixelFormat, 16>;

// One thing under the mouse while something is dragged over the surface: a
// vector object (ID its handle, GUID null) or a picture layer
// (iekLAYERBITMAP, ID -1, GUID the layer's).
struct TDragInformation
{
    TIEVObjectKind Kind = TIEVObjectKind::iekNONE;
    std::int32_t ID = -1;
    QUuid GUID;
};

class DragInformationList : public QList<TDragInformation>
{
public:
    // The first entry with this GUID and kind, or -1.
    qsizetype IndexOf(const QUuid &GUID, TIEVObjectKind Kind) const;
    // The first entry with this ID and kind, or -1.
    qsizetype IndexOf(std::int32_t ID, TIEVObjectKind Kind) const;
};

// Told the handle of an object just added.
using TObjectAddedEvent = std::function<void(int Idx)>;

// ---- helpers ----------------------------------------------------------------
TDRect DRect(double Left, double Top, double Right, double Bottom);
// The rectangle's four coordinates (QRect::getCoords).
TDRect DRectOfRect(const QRect &R);
// IsUsed false, PrintRect (0, 0, 1, 1), fillings and selection drawn; the
// other fields stay as they are.
void InitDrawDestParams(MDrawDestParams &P);
// Transparent magenta, no alpha colour, no alpha rendering.
void InitFloodFillingParams(IEVEctFloodFillingParams &P);

bool KvoParamsEqual(const MKvoParams &A, const MKvoParams &B);
// The 41-byte little-endian form, filler bytes 0. False when the device
// takes fewer bytes.
bool KvoParamsSave(const MKvoParams &P, QIODevice &Stream);
// Reads the 41-byte form; false, P unchanged, when fewer bytes follow.
bool KvoParamsLoad(MKvoParams &P, QIODevice &Stream);
inline constexpr int kKvoParamsStreamSize = 41;

// The surface role of the codes 0 .. 5 the drawing code passes (5 is a
// second name for the global hole); FlUnbekannt for any other.
CommonStructs::MSurfaceTypeTyp SurfaceTypeOfCode(int code);
// The command whose visibility governs objects of command cmd.
CommonStructs::IEVect_vx10Command VisibilityCommandOf(CommonStructs::IEVect_vx10Command cmd);
