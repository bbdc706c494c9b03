#pragma once

// The engine settings object, reached through GetSettings(). For now it holds
// the user's unit and rounding per number type; the settings file and the
// rest of the settings join it later.

#include "common/records/Enumerations.h"
#include "common/records/Records.h"
#include "engine/files/EnergyType.h"
#include "engine/files/FangvxEinstellungen.h"

#include <QCoreApplication>
#include <QString>

#include <array>

// The element types that carry drawing parameters of their own.
enum class MElementTypes : std::uint8_t {
    etBaseForm,
    etWinDoor,
    etLibrary,
    etSketch,
    etCheckedItem,
    etRoomOnly,
    etLine,
    etCalRect,
    etPoint,
    etZeichnen,
    etWall,
    etDoor,
    etWindow,
    etHelpLinePoint,
    etCornerPoint,
};

class twSettings
{
    Q_DECLARE_TR_FUNCTIONS(twSettings)

public:
    twSettings();

    CommonStructs::MEinheit GetCurrUnit(CommonStructs::KZahlenTyp numberType) const;
    CommonStructs::MRundung GetCurrRounding(CommonStructs::KZahlenTyp numberType) const;
    void SetCurrUnit(CommonStructs::KZahlenTyp numberType, CommonStructs::MEinheit unit);
    void SetCurrRounding(CommonStructs::KZahlenTyp numberType, CommonStructs::MRundung rounding);

    // The drawing parameters and the layer of an element type, active or
    // not; the defaults of new drawn items until the user changes them.
    CommonStructs::MParams GetParams(MElementTypes ElementType, bool Active) const;
    int GetLayer(MElementTypes ElementType, bool Active) const;
    void SetParams(MElementTypes ElementType, bool Active, const CommonStructs::MParams &params);
    void SetLayer(MElementTypes ElementType, bool Active, int layer);

    // New construction points are squared against a reference point.
    bool OrthogonalOn = false;
    // Segments per spline span (points per span minus one).
    int SplineAdens = 4;
    // Snapping: catch widths, catchable classes, catch points off.
    MFangvxEinstellungen LFangvxEinstellungen;
    // Display render mode; 3 and 4 draw antialiased.
    int RenderMode = 2;
    // Texture antialiasing level; 2 and higher soften texture edges.
    int TextureAntialiazeLevel = 0;
    bool isAntialiazeRenderMode() const { return RenderMode == 3 || RenderMode == 4; }
    bool TextureAntialiaze() const { return TextureAntialiazeLevel >= 2; }
    // Transparency percentage of the picture (100, 66 or 33).
    int AlphaChannelPerc = 100;
    // Resolution factor of colourings; cached element bitmaps made with
    // another factor are rendered anew.
    int ColorationResolutionFactor = 1;
    // The room-element kinds that may be moved.
    CommonStructs::MRaumElementeSet MovableRoomElements;

    // Fills the default element names of the element classification and
    // sets its counters of the kinds 1 .. 31 to 0; nothing without one.
    void InitializeDefNames();
    // Counts one more element of the kind.
    void IncIndexCounter(CommonStructs::MRaumElemente kind);

    // The energy types per kind of envelope part.
    vmEnergyTypeGroupClass oEnergyTypeGroup;
    // The folder of the picture last opened or saved; empty when none.
    QString sLastPicturePath;

private:
    static constexpr int kNumberTypes = static_cast<int>(CommonStructs::KZahlenTyp::ztLaser) + 1;
    std::array<CommonStructs::MEinheit, kNumberTypes> m_units;
    std::array<CommonStructs::MRundung, kNumberTypes> m_roundings;
    struct TypeParams
    {
        CommonStructs::MParams params;
        int layer = 0;
    };
    static constexpr int kElementTypes = static_cast<int>(MElementTypes::etCornerPoint) + 1;
    // Inactive, then active, per element type.
    std::array<std::array<TypeParams, 2>, kElementTypes> m_typeParams;
    const TypeParams &typeParams(MElementTypes type, bool active) const;
};

// The cache slot of a temporary-information key: 0 for "trFlmiRa" (transparent
// surfaces drawn with a frame), -1 for every other key.
int IndexOfTemporaryInformationKey(const QString &Key);

// The one settings object; null before CreateSettings and after FreeSettings.
twSettings *GetSettings();
// Creates the settings object (replacing one that exists) and returns it.
twSettings *CreateSettings();
void FreeSettings();
