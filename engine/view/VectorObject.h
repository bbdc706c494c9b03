#pragma once

// The record of one vector object of the drawing surface: its box and
// points, its style, kind, user data, shadow and control data, and the
// parameters the surface keeps with it.

#include "engine/view/VectorRecords.h"

#include <QByteArray>
#include <QFont>
#include <QPoint>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

struct TIEVObjectKoords
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // the box in bitmap coordinates
    // the box in which PolyPoints are given; they are scaled to the box above
    double PolyBaseX1 = 0, PolyBaseY1 = 0, PolyBaseX2 = 0, PolyBaseY2 = 0;
    double lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0; // line of a line label
    TDPointArray PolyPoints;
    std::int32_t PolyPointsCount = 0;
    bool PolyClosed = false;
    TIELabelPos LabelPosition = TIELabelPos::ielBegin;
    QRect DrawedLabelBox;
    std::array<QPoint, 3> AnglePoints {};
    double a1 = 0, a2 = 0;
};

struct TIEVObjectStyle
{
    std::int32_t Transparency = 0;
    TIEShape BeginShape = TIEShape::iesNONE;
    TIEShape EndShape = TIEShape::iesNONE;
    std::int32_t ShapeWidth = 0, ShapeHeight = 0;
    CommonStructs::TColor LabelBrushColor = 0;
    Qt::BrushStyle LabelBrushStyle = Qt::SolidPattern;
    TIELabelBorder LabelBorder = TIELabelBorder::ielNone;
    CommonStructs::TColor PenColor = 0;
    Qt::PenStyle PenStyle = Qt::SolidLine;
    std::int32_t PenWidth = 0;
    CommonStructs::TColor BrushColor = 0;
    Qt::BrushStyle BrushStyle = Qt::SolidPattern;
    CommonStructs::TColor BrushColor2 = 0;
    Qt::BrushStyle BrushStyle2 = Qt::SolidPattern;
    bool AspectRatio = false, BitmapBorder = false, BoxHighlight = false, TextAutoSize = false;
    double MemoMarginLeft = 0, MemoMarginTop = 0, MemoMarginRight = 0, MemoMarginBottom = 0;
    Qt::BrushStyle MemoCharsBrushStyle = Qt::SolidPattern;
    CommonStructs::TColor MemoBorderColor = 0;
    Qt::PenStyle MemoBorderStyle = Qt::SolidLine;
    std::int32_t MemoFixedHeight = 0;
    TIEFontQuality FontQuality = TIEFontQuality::iefqDefault;
    TIEAlignment TextAlign = TIEAlignment::iejLeft;
    bool FontLocked = false;
    TIEVStyle Style;
    std::optional<TDPointArray> CurvedPos;
    std::int32_t CurvedLen = 0, CurvedCharRot = 0;
    std::vector<QPoint> DrawnPoints;
    std::int32_t DrawnPointsCount = 0;
    std::optional<std::vector<int>> TextFormatRef;
    std::optional<QStringList> TextFormat;
    std::int32_t LineSpace = 0;
    QByteArray Text; // 8-bit text
};

struct TIEVObjectUserData
{
    std::optional<QByteArray> UserData;
    std::int32_t UserDataLength = 0;
};

struct TIEVObjectControl
{
    std::int32_t BitmapIdx = -1; // in the surface's bitmap list, -1 none
    std::optional<QFont> LogFont;
    std::optional<QByteArray> Name; // 8-bit text
    std::int32_t ID = -1;
    bool MemoHasBitmap = false;
    QRect plim;
    std::int32_t pwidth = 0;
    bool TextEditable = false;
    TIEUnits RulerUnit = TIEUnits::ieuPIXELS;
    TIEVRulerType RulerType = TIEVRulerType::iertRULER;
};

// Soft shadow settings; all zero when created, and init changes nothing.
class TIEVSoftShadow
{
public:
    bool Enabled = false;
    double Radius = 0.0;
    std::int32_t OffsetX = 0, OffsetY = 0, Intensity = 0;
    std::array<std::uint8_t, 3> ShadowColor {};

    void init() { }
};

// Objects drawn by an extension of their own; the engine defines none, so
// the record's link stays null.
class TIEExtendedObject;

struct TIEVObject
{
    TIEVObjectKoords Koords;
    TIEVObjectStyle ObjStyle;
    TIEVObjectKind Kind = TIEVObjectKind::iekNONE;
    TIEVObjectUserData Obj_UserData;
    std::unique_ptr<TIEVSoftShadow> softShadow;
    TIEExtendedObject *extendedObject = nullptr;
    TIEVObjectControl control;
    MKvoParams kvoParams;
};
using PIEVObject = TIEVObject *;

// Applied to every new or loaded record: no points, curve, text format, user
// data, font or name; a shadow object; no bitmap and ID -1; kvoParams as it
// is.
void ClearObjectRecord(TIEVObject &obj);
