// The geometry module's rounding texts: those of the unit conversion, with
// imperial fractions reduced.

#include "engine/model/MathObject.h"
#include "engine/model/UnitTrafo.h"

QString twMathObject::RoundStr(double Value, CommonStructs::KZahlenTyp NumberType)
{
    return twUnitTrafo::formatRounded(Value, NumberType, false, true);
}

double twMathObject::RoundDouble(double Value, CommonStructs::KZahlenTyp NumberType)
{
    return twUnitTrafo::RoundDouble(Value, NumberType);
}
