#pragma once

// Enumerations shared by the base application, the engine and the plug-in
// programs. Files and databases store them as numbers: names and ordinals
// stay as they are.

namespace CommonStructs {

enum class MFileType {
    fileTypeUnknown,
    fileTypeImage,
    fileTypeProject,
    fileTypeProjectAdditional,
    fileTypeReport,
};

enum class MDragDropType {
    startDrag,
    dragOver,
    drop,
};

// Snap kinds.
enum class MFangTyp {
    catNone,
    catEnd,
    catMiddle,
    catGrid,
    catPerpendicular,
    catContour,
    catVirtualExtension,
};

// Where a measure came from.
enum class MMeasureOrigin {
    moFromInput,
    moFromLaser,
    moFromTemplateSketch,
    moFromFreeSketch,
    moCalced,
    moNotDefined,
};

// Number kinds.
enum class KZahlenTyp {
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
enum class MEinheit {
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
enum class MRundung {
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
enum class MPrioritaet {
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

enum class MFlaechenstilHoleReferenceCheck {
    checkElemsWithSameCard,
    checkElemsRegardingToProgramLogic,
};

enum class MElementKategorie {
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

enum class MElementCategoryType {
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
enum class twRElementFormen {
    ShapeRechteck,
    ShapeDreieck,
    ShapeEllipse,
    ShapeRundbogen,
    ShapeSpitzbogen,
    ShapeNone,
    nRelevant,
};

// Weightings.
enum class MWichtung {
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
enum class MStatus {
    MSTnone,
    MSTactive,
    MSTmeasure,
    MSTinvisible,
    MSTactivePoint,
    MSTuserdefined,
    MSTdisabled,
    MSThidden,
};

// Value states.
enum class MWerteStatus {
    mwsGemessen,
    mwsBerechnet,
    mwsSkizziert,
    mwsUndefiniert,
};

// Picture operations.
enum class MOperation {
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

// Element kinds, 0 to 47.
enum class MRaumElemente {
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

} // namespace CommonStructs
