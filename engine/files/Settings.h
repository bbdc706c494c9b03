#pragma once

// The engine settings object, reached through GetSettings(). For now it holds
// the user's unit and rounding per number type; the settings file and the
// rest of the settings join it later.

#include "common/records/Enumerations.h"

#include <array>

class twSettings
{
public:
    twSettings();

    CommonStructs::MEinheit GetCurrUnit(CommonStructs::KZahlenTyp numberType) const;
    CommonStructs::MRundung GetCurrRounding(CommonStructs::KZahlenTyp numberType) const;
    void SetCurrUnit(CommonStructs::KZahlenTyp numberType, CommonStructs::MEinheit unit);
    void SetCurrRounding(CommonStructs::KZahlenTyp numberType, CommonStructs::MRundung rounding);

    // Display render mode; 3 and 4 draw antialiased.
    int RenderMode = 2;
    // Texture antialiasing level; 2 and higher soften texture edges.
    int TextureAntialiazeLevel = 0;
    bool isAntialiazeRenderMode() const { return RenderMode == 3 || RenderMode == 4; }
    bool TextureAntialiaze() const { return TextureAntialiazeLevel >= 2; }

private:
    static constexpr int kNumberTypes = static_cast<int>(CommonStructs::KZahlenTyp::ztLaser) + 1;
    std::array<CommonStructs::MEinheit, kNumberTypes> m_units;
    std::array<CommonStructs::MRundung, kNumberTypes> m_roundings;
};

// The one settings object; null before CreateSettings and after FreeSettings.
twSettings *GetSettings();
// Creates the settings object (replacing one that exists) and returns it.
twSettings *CreateSettings();
void FreeSettings();
