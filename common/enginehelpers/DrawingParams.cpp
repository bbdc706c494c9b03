#include "common/enginehelpers/DrawingParams.h"

using CommonStructs::MBogen;
using CommonStructs::MFangTyp;
using CommonStructs::MLinie;
using CommonStructs::MParams;
using CommonStructs::MPrioritaet;
using CommonStructs::MRaumElemente;
using CommonStructs::MRechteck;
using CommonStructs::MSteuerParam;
using CommonStructs::MSurfaceTypeTyp;

namespace {

constexpr CommonStructs::TColor kWhite = 16777215;

void initControl(MSteuerParam &control)
{
    control.Layer = 0;
    control.Owner = nullptr;
    control.Prioritaet = MPrioritaet::prioStandard;
    control.Fang = {MFangTyp::catNone};
}

void initPen(MParams &params)
{
    params.Breite = 1;
    params.NutzeFarbpalette = false;
    params.Farbe = 0;
    params.Stil = Qt::SolidLine;
}

} // namespace

void InitParams(MParams &params, MSteuerParam &control)
{
    initPen(params);
    params.Typ = MRaumElemente::rePunkt;
    params.Transparenz = 0;
    params.Fuellfarbe = kWhite;
    params.Kartierungsnummer = 0;
    params.Wichtung = 1.0;
    params.mitGrundLinie = true;
    params.checkBounds = false;
    params.Abzug.Typ = MSurfaceTypeTyp::FlNormal;
    initControl(control);
}

void InitLinie(MLinie &line)
{
    line.p1 = line.p2 = line.MidPoint = MPunktNull;
    InitParams(line.Params, line.Steuerung);
    line.Params.Typ = MRaumElemente::reLinie;
    line.Params.checkBounds = true;
}

void InitBogen(MBogen &arc)
{
    arc.p1 = arc.p2 = arc.p3 = arc.P4 = MPunktNull;
    arc.Konstant = true;
    arc.PRef.clear();
    InitParams(arc.Params, arc.Steuerung);
}

void InitRechteck(MRechteck &rectangle)
{
    rectangle.p1 = rectangle.p2 = MPunktNull;
    initPen(rectangle.Params);
    initControl(rectangle.Steuerung);
}
