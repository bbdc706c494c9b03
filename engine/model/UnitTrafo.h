#pragma once

// Conversion between the system unit (cm, cm², cm³) and the unit the user
// chose for each kind of number, rounding by the user's rounding, and the
// texts of both: metric decimals or imperial feet and inches with fractions.
// The user's choices come from the engine settings; without a settings
// object the defaults of a new user apply.

#include "common/records/Enumerations.h"

#include <QChar>
#include <QString>

class twUnitTrafo
{
public:
    using KZahlenTyp = CommonStructs::KZahlenTyp;
    using MEinheit = CommonStructs::MEinheit;
    using MRundung = CommonStructs::MRundung;

    twUnitTrafo() = delete;

    // ---- the user's choices ------------------------------------------------
    static MEinheit getCurrUnit(KZahlenTyp NumberType);
    static MRundung getCurrRounding(KZahlenTyp NumberType);
    // The length unit is mm..km / imperial.
    static bool isMetric();
    static bool isimperial();

    // ---- conversion ----------------------------------------------------------
    // Lengths by the factor of the number type's unit, areas twice by that of
    // the area unit, volumes three times by that of the volume unit.
    static double Curr2System(double Wert, KZahlenTyp Zahlentyp);
    static double System2Curr(double Wert, KZahlenTyp NumberType);
    static QString Curr2SystemStr(double Wert, KZahlenTyp Zahlentyp);
    static QString System2CurrStr(double Wert, KZahlenTyp NumberType, bool ShortestForm);

    // ---- rounding ---------------------------------------------------------------
    // To the nearest step, halves to even; rdNone and the inch fractions
    // leave the value as it is.
    static double RoundDouble(double Value, MRundung aRounding);
    static double RoundDouble(double Value, KZahlenTyp NumberType);
    static QString RoundStr(double Value, KZahlenTyp NumberType, bool ShortestForm);
    static MRundung GetBestRounding(KZahlenTyp Zahlentyp, MEinheit Einheit);
    static double MinRoundValue(KZahlenTyp NumberType);

    // ---- texts ----------------------------------------------------------------------
    static QString Unit2Str(MEinheit Value);
    static QString SquareUnit2Str(MEinheit Value);
    static QString VolumeUnit2Str(MEinheit Value);
    static MEinheit Str2Unit(const QString &Value);
    static QString getCurrUnitString(KZahlenTyp NumberType);
    static QString CurrUnitStr();
    static QString CurrSquareUnitStr();
    static QString CurrVolumeUnitStr();
    static QString CurrReportUnitStr();
    static QString Rounding2Str(MRundung Value);
    static MRundung Str2Rounding(const QString &Value);
    static QString Rounding2_res_Str(MRundung Value);
    static MRundung _res_Str2Rounding(const QString &Value, KZahlenTyp zt);
    // The user's units and roundings as nine lines, and back.
    static QString Units2String();
    static void String2Units(const QString &Units);
    static QString GetValueRangeStr(double &minval, double &maxval);

    // ---- parsing --------------------------------------------------------------------
    static double StrToDouble(const QString &s, KZahlenTyp ZTyp);
    static double CurrStr2System(const QString &s, KZahlenTyp NumberType);
    // A feet/inch text ("5' 3 1/2\"") as decimal inches ("63.5").
    static QString Imperial2Inch(const QString &s);
    // The key filter of number fields: Key becomes 0 when refused.
    static void CheckIfCorrect(const QString &TheText, QChar &Key, bool bPositiveOnly);

private:
    friend class twMathObject;
    static QString formatRounded(double Value, KZahlenTyp NumberType, bool ShortestForm,
                                 bool reduceFraction);
};
