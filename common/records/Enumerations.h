#pragma once

// Enumerations shared by the base application, the engine and the plug-in
// programs. Files and databases store them as numbers: names and ordinals
// stay as they are. Every enumeration and every set of up to eight members
// takes one byte.

#include <array>
#include <bit>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace CommonStructs {

// A set over an enumeration (ordinals below N), one bit per member in
// ceil(N / 8) bytes, like the sets the files and records of the suite store.
template <typename E, std::size_t N>
class MEnumSet
{
public:
    constexpr MEnumSet() = default;
    MEnumSet(std::initializer_list<E> members)
    {
        for (E e : members)
            insert(e);
    }

    bool contains(E e) const { return index(e) < N && (m_bytes[index(e) / 8] & mask(e)); }
    void insert(E e)
    {
        if (index(e) < N)
            m_bytes[index(e) / 8] |= mask(e);
    }
    void remove(E e)
    {
        if (index(e) < N)
            m_bytes[index(e) / 8] &= std::uint8_t(~mask(e));
    }
    bool isEmpty() const { return count() == 0; }
    std::size_t count() const
    {
        std::size_t n = 0;
        for (std::uint8_t byte : m_bytes)
            n += std::size_t(std::popcount(byte));
        return n;
    }
    std::bitset<N> bits() const
    {
        std::bitset<N> result;
        for (std::size_t i = 0; i < N; ++i)
            result[i] = (m_bytes[i / 8] >> (i % 8)) & 1;
        return result;
    }

    friend bool operator==(const MEnumSet &, const MEnumSet &) = default;

private:
    static std::size_t index(E e) { return static_cast<std::size_t>(e); }
    static std::uint8_t mask(E e) { return std::uint8_t(1u << (index(e) % 8)); }
    std::array<std::uint8_t, (N + 7) / 8> m_bytes{};
};

enum class MFileType : std::uint8_t {
    fileTypeUnknown,
    fileTypeImage,
    fileTypeProject,
    fileTypeProjectAdditional,
    fileTypeReport,
};

enum class MDragDropType : std::uint8_t {
    startDrag,
    dragOver,
    drop,
};

// Snap kinds.
enum class MFangTyp : std::uint8_t {
    catNone,
    catEnd,
    catMiddle,
    catGrid,
    catPerpendicular,
    catContour,
    catVirtualExtension,
};

// Where a measure came from.
enum class MMeasureOrigin : std::uint8_t {
    moFromInput,
    moFromLaser,
    moFromTemplateSketch,
    moFromFreeSketch,
    moCalced,
    moNotDefined,
};

// Number kinds.
enum class KZahlenTyp : std::uint8_t {
    ztLaenge,
    ztFlaeche,
    ztVolumen,
    ztAuswertungLaenge,
    ztAuswertungFlaeche,
    ztAuswertungVolumen,
    ztExport,
    ztWinkel,
    ztGanzzahlig,
    ztNone,
    ztLaser,
};

// Units.
enum class MEinheit : std::uint8_t {
    mm,
    cm,
    dm,
    m,
    km,
    inch,
    foot,
    yard,
    mile,
    arce,
    imperial,
};

// Rounding steps.
enum class MRundung : std::uint8_t {
    rd10,
    rd5,
    rdfull,
    rd05,
    rd025,
    rd01,
    rd001,
    rdNone,
    rd0001,
    rd1_2,
    rd1_4,
    rd1_8,
    rd1_16,
    rd1_32,
    rd0005,
};

// Draw priorities.
enum class MPrioritaet : std::uint8_t {
    prioStandard,
    prioStandard_Door_Window,
    prioBodenplatte,
    prioDeckenplatte,
    prioStandard_Module,
    prioStandard_Text,
    prioAktiv,
    prioRaster,
    prioDisabled,
    prioDXF,
    prioSnapSymbol,
    prioXORItem,
    prioStandard_Helpline,
};

enum class MFlaechenstilHoleReferenceCheck : std::uint8_t {
    checkElemsWithSameCard,
    checkElemsRegardingToProgramLogic,
};

enum class MElementKategorie : std::uint8_t {
    KatKonstruktion,
    KatFlaechen,
    KatFassade,
    Kat3DBauteile,
    KatSolar,
    KatViewColor2008,
    KatFlaechensucher,
    KatProgrammSteuerung,
    KatUndefiniert,
    KatUnterschiedlich,
    noneKat2007,
};

enum class MElementCategoryType : std::uint8_t {
    cgtNone,
    cgtWall,
    cgtWindow,
    cgtDoor,
    cgtRoof,
    cgtMeasurePoint,
    cgtModuleSingle,
    cgtModuleGroup,
    cgtModuleFree,
    cgtModuleOcclusion,
    cgtText,
    cgtPicture,
    cgtDimensionText,
    cgtStitcherOcclusion,
};

// Opening shapes.
enum class twRElementFormen : std::uint8_t {
    ShapeRechteck,
    ShapeDreieck,
    ShapeEllipse,
    ShapeRundbogen,
    ShapeSpitzbogen,
    ShapeNone,
    nRelevant,
};

// Weightings.
enum class MWichtung : std::uint8_t {
    wichtStd,
    wicht0,
    wichtP25,
    wichtP50,
    wichtP75,
    wichtP100,
    wichtM25,
    wichtM50,
    wichtM75,
    wichtM100,
};

// Element point states.
enum class MStatus : std::uint8_t {
    MSTnone,
    MSTactive,
    MSTmeasure,
    MSTinvisible,
    MSTactivePoint,
    MSTuserdefined,
    MSTdisabled,
    MSThidden,
};

// Kinds of an element's edge-list entries; elemAll marks a free entry.
enum class MElementTyp : std::uint8_t {
    elemAll,
    elemPunkt,
    elemLinie,
    elemBogen,
    elemText,
    elemFlaeche,
    elemBitmap,
    elemRechteck,
    elemKreis,
    elemBemassung,
    elemCatchInformation,
};

// Value states.
enum class MWerteStatus : std::uint8_t {
    mwsGemessen,
    mwsBerechnet,
    mwsSkizziert,
    mwsUndefiniert,
};

// Picture operations.
enum class MOperation : std::uint8_t {
    opRot0,
    opRotLeft,
    opRotRight,
    opRotFull,
    opFlipX,
    opFlipY,
    opBrighter,
    opDarker,
    opMoreContrast,
    opLessContrast,
    opToGray,
    opInvert,
    opOriginal,
    opBumbMap,
    opSetBrightness,
    opSetContrast,
    opSetBrightnessSetContrast,
    opEnlargePicture,
    opEnlargePictureDirect,
    opShrinkPicture,
    opSetSaturation,
    opSetBrightnessSetContrastSetSaturation,
    opSetPosXYDimXY,
};

// The engine's three vocabularies, vxAktion, IEVect_vx10Command and
// MRaumElemente, live here together: project files, the clipboard text and
// history packages store their ordinals.

// Element kinds, 0 to 47.
enum class MRaumElemente : std::uint8_t {
    reNone,
    rePunkt,
    reLinie,
    reHLinie,
    reDreieck,
    reViereck,
    reRechteck,
    reNeck,
    reBogen,
    reKreis,
    reKreisBogen,
    reTuer,
    reFenster,
    reAufbau,
    reLoch,
    reKreisLoch,
    reVideosymbol,
    reFotosymbol,
    reAudiosymbol,
    reText,
    reWand,
    reGiebelWand,
    rePolyWand,
    reBogenWand,
    reSpline,
    reBibElem,
    reDurchbruch,
    reHeightpoint,
    reCalibration,
    reHBogen,
    reBogenRechteck,
    reRoom,
    reBoden,
    reDecke,
    reStuetze,
    rePodest,
    reUnterzug,
    reLinienBemassung,
    reParalleleKontur,
    reHLinie_by_3P,
    reItemGroup,
    reSolarItemGroup,
    refreeSolarItemGroup,
    reRolladenkasten,
    reFensterfasche,
    reHalbkreis,
    reMarkierungsObjekt,
    reAll,
};

// Kinds of area (field Typ of MFlaechenstil).
enum class MSurfaceTypeTyp : std::uint8_t {
    FlUnbekannt,
    FlNormal,
    FlAbzug_derselbenFarbe,
    FlAbzug_global,
    FlAbzug_eineranderenFarbe,
    FlNormal_plus_FlAbzug_eineranderenFarbe,
};

// Element kinds and construction commands, 0 to 78.
enum class IEVect_vx10Command : std::uint8_t {
    vx10_Linie,
    vx10_Linienbemassung,
    vx10_Text,
    vx10_Punkt,
    vx10_Konstruktionslinie,
    vx10_KonstruktionslinieDiagonal,
    vx10_KonstruktionslinieWaagerecht,
    vx10_ReferenzPunkt,
    vx10_Rechteckby2P,
    vx10_Rechteckby3P,
    vx10_BogenRechteck,
    vx10_Bogen,
    vx10_Polygon,
    vx10_Parallelkontur,
    vx10_Kreis,
    vx10_Spline,
    vx10_HFWandBogenrechteck,
    vx10_HFWandPolygon,
    vx10_HFWandRechteck2P,
    vx10_HFWandRechteck3P,
    vx10_HFFensterPolygon,
    vx10_HFFensterKreis,
    vx10_HFFensterBogenRechteck,
    vx10_HFFensterRechteck,
    vx10_HFTuerRechteck,
    vx10_HFTuerBogenrechteck,
    vx10_HFTuerPolygon,
    vx10_3DWand,
    vx10_3DGiebelwand,
    vx10_3DBogenwand,
    vx10_3DPlatte,
    vx10_3DFenster,
    vx10_3DTuer,
    vx10_3DDurchgang,
    vx10_3DRundbogenFenster,
    vx10_3DRundbogenTuer,
    vx10_3DRundbogenDurchgang,
    vx10_SoDachPolygon,
    vx10_SoDachRechteck,
    vx10_SoModuleFree,
    vx10_SoModuleGroup,
    vx10_SoModuleSingle,
    vx10_SoModuleOcclusion,
    vx10_FLaechensucher,
    vx10_Programmsteuerung,
    vx10_Programmsteuerung_Hilfslinienschnittpunkt,
    vx10_Kalibrierung_Helpline,
    vx10_Kalibrierung_X,
    vx10_Kalibrierung_Y,
    vx10_Kalibrierung_XCalculated,
    vx10_Kalibrierung_YCalculated,
    vx10_Kalibrierung_ScaleLine,
    vx10_Kalibrierung,
    vx10_HFDachPolygone,
    vx10_KonstruktionslinieObjektivkorrektur,
    vx10_Itemgroup,
    vx10_SolarGroup,
    vx10_SolarfreeGroup,
    vx10_HFRolladenkasten,
    vx10_HFFensterfasche,
    vx10_HFDachRechteck,
    vx10_unbekannt,
    vx10_tempKonstruktionslinie,
    vx10_HFFensterhalbKreis,
    vx10_ProgrammsteuerungKalibrierungHilfsbogen,
    vx10_ProgrammsteuerungKalibrierungSchnittpunkt,
    vx10_XORElemente,
    vx10_XORLinie,
    vx10_XORBogen,
    vx10_XORRechteck,
    vx10_XORFlaeche,
    vx10_XORBitmap,
    vx10_XORCatchInformation,
    vx10_XORPunkt,
    vx10_BildNummerierung,
    vx10_SeitenNummerierung,
    vx10_selectionRectangle,
    vx10_Linie_Bildausrichtung,
    vx10_Falzausgleich,
};

// The controller's actions, 0 to 73; history packages store them as
// operation kinds.
enum class vxAktion : std::uint8_t {
    actConstruct1,
    actConstruct2,
    actConstruct3,
    actConstruct4,
    actConstructn,
    actSelect,
    actMeasure,
    actControlMeasure,
    actRotate,
    actScale,
    actMove,
    actMoveAndPaste,
    actMirror,
    actZoom,
    actRotateScreen,
    actSelectTwo,
    actresetWall,
    actNone,
    actFlipx,
    actFlipy,
    actAdd,
    actDelete,
    actAddElementList,
    actDeleteElementList,
    actEditElement,
    actEditElementList,
    actCutWall,
    actUnCutWall,
    actCalcCurvature,
    actUnCalcCurvature,
    actConstruct0,
    actCalibrate,
    actOrthoHK,
    actDiagHK,
    actExtendWall1,
    actExtendWall2,
    actChangeGeometry,
    actInsertPoint,
    actInsertPoint2,
    actDeletePoint,
    actCopyAreaToOtherMode,
    actPlaceForm,
    actShowDistance,
    actSelectRectangle,
    actSelectRectangle2,
    actPlaceFormbyRectangle,
    actPlaceFormbyRectangle2,
    actSpecialAction1,
    actSpecialAction2,
    actSpecialAction3,
    actSpecialAction4,
    actSpecialAction5,
    actSelectElementsByRectangle,
    actSelectElementsByRectangle2,
    actDeleteEdge,
    actColorPick,
    actDropPicture,
    actMoveCardTo,
    actModuleSingleDelete,
    actCreateParallelShape,
    actCreateParallelShape2,
    actPlaceDXFElem1,
    actPlaceDXFElem2,
    actPlaceText1,
    actPlaceText2,
    actPlaceHelpLineBy3Points,
    actConstructFensterfasche,
    actConstructRolladenkaesten,
    actConstructRolladenkasten,
    actConstructFensterfaschen,
    actSetMarker1,
    actSetMarker2,
    actSetMarker3,
    actEditKartierung,
};

using MFangTypen = MEnumSet<MFangTyp, 8>;
using MFileTypes = MEnumSet<MFileType, 8>;
using MFlaechenstilHoleReferenceCheckSet = MEnumSet<MFlaechenstilHoleReferenceCheck, 8>;
using IEVect_vx10CommandSet = MEnumSet<IEVect_vx10Command, 80>;
// Bit reAll set stands for every kind.
using MRaumElementeSet = MEnumSet<MRaumElemente, 48>;

} // namespace CommonStructs
