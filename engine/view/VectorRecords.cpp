#include "engine/view/VectorRecords.h"

#include <QIODevice>
#include <QtEndian>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MSurfaceTypeTyp;

namespace {

void putInt(char *&out, std::int32_t value)
{
    qToLittleEndian(value, out);
    out += 4;
}

void putByte(char *&out, std::uint8_t value)
{
    *out++ = char(value);
}

std::int32_t takeInt(const char *&in)
{
    const std::int32_t value = qFromLittleEndian<std::int32_t>(in);
    in += 4;
    return value;
}

std::uint8_t takeByte(const char *&in)
{
    return std::uint8_t(*in++);
}

} // namespace

qsizetype DragInformationList::IndexOf(const QUuid &GUID, TIEVObjectKind Kind) const
{
    for (qsizetype i = 0; i < size(); ++i) {
        if (at(i).GUID == GUID && at(i).Kind == Kind)
            return i;
    }
    return -1;
}

qsizetype DragInformationList::IndexOf(std::int32_t ID, TIEVObjectKind Kind) const
{
    for (qsizetype i = 0; i < size(); ++i) {
        if (at(i).ID == ID && at(i).Kind == Kind)
            return i;
    }
    return -1;
}

TDRect DRect(double Left, double Top, double Right, double Bottom)
{
    return TDRect {Left, Top, Right, Bottom};
}

TDRect DRectOfRect(const QRect &R)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    R.getCoords(&left, &top, &right, &bottom);
    return TDRect {double(left), double(top), double(right), double(bottom)};
}

void InitDrawDestParams(MDrawDestParams &P)
{
    P.IsUsed = false;
    P.PrintRect.setCoords(0, 0, 1, 1);
    P.withFilling = true;
    P.WithSelection = true;
}

void InitFloodFillingParams(IEVEctFloodFillingParams &P)
{
    P.TransparentColor = 0xFF00FF;
    P.transparent = true;
    P.AlphaChannelColorR = 0;
    P.AlphaChannelColorG = 0;
    P.AlphaChannelColorB = 0;
    P.renderwithAlphaChannel = false;
}

bool KvoParamsEqual(const MKvoParams &A, const MKvoParams &B)
{
    const IEVEctFloodFillingParams &f = A.FloodFillingParams;
    const IEVEctFloodFillingParams &g = B.FloodFillingParams;
    return A.DrawOrder == B.DrawOrder && A.FFPDirectAccessNr == B.FFPDirectAccessNr && A.GroupNr == B.GroupNr
        && A.GroupNr2 == B.GroupNr2 && A.xAbzug.Typ == B.xAbzug.Typ && A.xAbzug.Ref == B.xAbzug.Ref
        && f.TransparentColor == g.TransparentColor && f.transparent == g.transparent
        && f.AlphaChannelColorR == g.AlphaChannelColorR && f.AlphaChannelColorG == g.AlphaChannelColorG
        && f.AlphaChannelColorB == g.AlphaChannelColorB
        && f.renderwithAlphaChannel == g.renderwithAlphaChannel
        && A.FFPAlphaBitmapOperation == B.FFPAlphaBitmapOperation && A.Visible == B.Visible
        && A.Used == B.Used && A.IsActive == B.IsActive && A.ConstructionCommand == B.ConstructionCommand;
}

bool KvoParamsSave(const MKvoParams &P, QIODevice &Stream)
{
    char bytes[kKvoParamsStreamSize] = {};
    char *out = bytes;
    putInt(out, P.DrawOrder);
    putInt(out, P.FFPDirectAccessNr);
    putInt(out, P.GroupNr);
    putInt(out, P.GroupNr2);
    putByte(out, std::uint8_t(P.xAbzug.Typ));
    out += 3;
    putInt(out, P.xAbzug.Ref);
    const IEVEctFloodFillingParams &f = P.FloodFillingParams;
    putInt(out, f.TransparentColor);
    putByte(out, f.transparent);
    putByte(out, f.AlphaChannelColorR);
    putByte(out, f.AlphaChannelColorG);
    putByte(out, f.AlphaChannelColorB);
    putByte(out, f.renderwithAlphaChannel);
    out += 3;
    putByte(out, std::uint8_t(P.FFPAlphaBitmapOperation));
    putByte(out, P.Visible);
    putByte(out, P.Used);
    putByte(out, P.IsActive);
    putByte(out, std::uint8_t(P.ConstructionCommand));
    return Stream.write(bytes, kKvoParamsStreamSize) == kKvoParamsStreamSize;
}

bool KvoParamsLoad(MKvoParams &P, QIODevice &Stream)
{
    char bytes[kKvoParamsStreamSize];
    if (Stream.read(bytes, kKvoParamsStreamSize) != kKvoParamsStreamSize)
        return false;
    const char *in = bytes;
    MKvoParams r;
    r.DrawOrder = takeInt(in);
    r.FFPDirectAccessNr = takeInt(in);
    r.GroupNr = takeInt(in);
    r.GroupNr2 = takeInt(in);
    r.xAbzug.Typ = MSurfaceTypeTyp(takeByte(in));
    in += 3;
    r.xAbzug.Ref = takeInt(in);
    IEVEctFloodFillingParams &f = r.FloodFillingParams;
    f.TransparentColor = takeInt(in);
    f.transparent = takeByte(in) != 0;
    f.AlphaChannelColorR = takeByte(in);
    f.AlphaChannelColorG = takeByte(in);
    f.AlphaChannelColorB = takeByte(in);
    f.renderwithAlphaChannel = takeByte(in) != 0;
    in += 3;
    r.FFPAlphaBitmapOperation = MAlphaBitmapOperation(takeByte(in));
    r.Visible = takeByte(in) != 0;
    r.Used = takeByte(in) != 0;
    r.IsActive = takeByte(in) != 0;
    r.ConstructionCommand = IEVect_vx10Command(takeByte(in));
    P = r;
    return true;
}

MSurfaceTypeTyp SurfaceTypeOfCode(int code)
{
    switch (code) {
    case 0:
        return MSurfaceTypeTyp::FlNormal;
    case 1:
        return MSurfaceTypeTyp::FlAbzug_derselbenFarbe;
    case 2:
    case 5:
        return MSurfaceTypeTyp::FlAbzug_global;
    case 3:
        return MSurfaceTypeTyp::FlAbzug_eineranderenFarbe;
    case 4:
        return MSurfaceTypeTyp::FlNormal_plus_FlAbzug_eineranderenFarbe;
    default:
        return MSurfaceTypeTyp::FlUnbekannt;
    }
}

IEVect_vx10Command VisibilityCommandOf(IEVect_vx10Command cmd)
{
    switch (cmd) {
    case IEVect_vx10Command::vx10_FLaechensucher:
        return IEVect_vx10Command::vx10_Polygon;
    case IEVect_vx10Command::vx10_Programmsteuerung_Hilfslinienschnittpunkt:
    case IEVect_vx10Command::vx10_Kalibrierung_Helpline:
    case IEVect_vx10Command::vx10_Kalibrierung_X:
    case IEVect_vx10Command::vx10_Kalibrierung_Y:
        return IEVect_vx10Command::vx10_Kalibrierung;
    default:
        return cmd;
    }
}
