#pragma once

// Reads typed text as a number, an angle or a point.

#include "common/records/Punkt.h"

#include <QString>

class twParser
{
public:
    explicit twParser(const QString &InitStr = QString()) : LInput(InitStr) { }

    QString InputString() const { return LInput; }
    void setInputString(const QString &value) { LInput = value; }

    // The number in the text ("." or ","); 0 when it cannot be read.
    double ExtractLength() const;
    // The number as degrees, in radians.
    double ExtractAngle() const;
    // Only x is set, to the number.
    MPunkt ExtractPoint() const;

private:
    QString LInput;
};
