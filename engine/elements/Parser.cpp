#include "engine/elements/Parser.h"

#include "common/enginehelpers/EngineNumbers.h"

#include <numbers>

double twParser::ExtractLength() const
{
    return StrToFloatSafe(LInput);
}

double twParser::ExtractAngle() const
{
    return ExtractLength() * std::numbers::pi / 180.0;
}

MPunkt twParser::ExtractPoint() const
{
    MPunkt p;
    p.x = ExtractLength();
    return p;
}
