#include "engine/control/controller/EngineEnumerations.h"

#include <gtest/gtest.h>

using namespace CommonStructs;

// Stored files carry these numbers: every value with its ordinal.
TEST(EngineEnumerations, ActionOrdinals)
{
    const vxAktion all[] = {
        vxAktion::actConstruct1,
        vxAktion::actConstruct2,
        vxAktion::actConstruct3,
        vxAktion::actConstruct4,
        vxAktion::actConstructn,
        vxAktion::actSelect,
        vxAktion::actMeasure,
        vxAktion::actControlMeasure,
        vxAktion::actRotate,
        vxAktion::actScale,
        vxAktion::actMove,
        vxAktion::actMoveAndPaste,
        vxAktion::actMirror,
        vxAktion::actZoom,
        vxAktion::actRotateScreen,
        vxAktion::actSelectTwo,
        vxAktion::actresetWall,
        vxAktion::actNone,
        vxAktion::actFlipx,
        vxAktion::actFlipy,
        vxAktion::actAdd,
        vxAktion::actDelete,
        vxAktion::actAddElementList,
        vxAktion::actDeleteElementList,
        vxAktion::actEditElement,
        vxAktion::actEditElementList,
        vxAktion::actCutWall,
        vxAktion::actUnCutWall,
        vxAktion::actCalcCurvature,
        vxAktion::actUnCalcCurvature,
        vxAktion::actConstruct0,
        vxAktion::actCalibrate,
        vxAktion::actOrthoHK,
        vxAktion::actDiagHK,
        vxAktion::actExtendWall1,
        vxAktion::actExtendWall2,
        vxAktion::actChangeGeometry,
        vxAktion::actInsertPoint,
        vxAktion::actInsertPoint2,
        vxAktion::actDeletePoint,
        vxAktion::actCopyAreaToOtherMode,
        vxAktion::actPlaceForm,
        vxAktion::actShowDistance,
        vxAktion::actSelectRectangle,
        vxAktion::actSelectRectangle2,
        vxAktion::actPlaceFormbyRectangle,
        vxAktion::actPlaceFormbyRectangle2,
        vxAktion::actSpecialAction1,
        vxAktion::actSpecialAction2,
        vxAktion::actSpecialAction3,
        vxAktion::actSpecialAction4,
        vxAktion::actSpecialAction5,
        vxAktion::actSelectElementsByRectangle,
        vxAktion::actSelectElementsByRectangle2,
        vxAktion::actDeleteEdge,
        vxAktion::actColorPick,
        vxAktion::actDropPicture,
        vxAktion::actMoveCardTo,
        vxAktion::actModuleSingleDelete,
        vxAktion::actCreateParallelShape,
        vxAktion::actCreateParallelShape2,
        vxAktion::actPlaceDXFElem1,
        vxAktion::actPlaceDXFElem2,
        vxAktion::actPlaceText1,
        vxAktion::actPlaceText2,
        vxAktion::actPlaceHelpLineBy3Points,
        vxAktion::actConstructFensterfasche,
        vxAktion::actConstructRolladenkaesten,
        vxAktion::actConstructRolladenkasten,
        vxAktion::actConstructFensterfaschen,
        vxAktion::actSetMarker1,
        vxAktion::actSetMarker2,
        vxAktion::actSetMarker3,
        vxAktion::actEditKartierung,
    };
    static_assert(std::size(all) == 74);
    static_assert(sizeof(vxAktion) == 1);
    for (std::size_t i = 0; i < std::size(all); ++i)
        EXPECT_EQ(int(all[i]), int(i));
    // a few by their number, as the files name them
    EXPECT_EQ(int(vxAktion::actRotate), 8);
    EXPECT_EQ(int(vxAktion::actAdd), 20);
    EXPECT_EQ(int(vxAktion::actConstruct0), 30);
    EXPECT_EQ(int(vxAktion::actChangeGeometry), 36);
    EXPECT_EQ(int(vxAktion::actDropPicture), 56);
    EXPECT_EQ(int(vxAktion::actPlaceHelpLineBy3Points), 65);
    EXPECT_EQ(int(vxAktion::actEditKartierung), 73);
}

TEST(EngineEnumerations, CommandAndKindOrdinals)
{
    const std::pair<IEVect_vx10Command, int> commands[] = {
        {IEVect_vx10Command::vx10_Linie, 0},
        {IEVect_vx10Command::vx10_Polygon, 12},
        {IEVect_vx10Command::vx10_HFWandBogenrechteck, 16},
        {IEVect_vx10Command::vx10_HFFensterPolygon, 20},
        {IEVect_vx10Command::vx10_HFTuerPolygon, 26},
        {IEVect_vx10Command::vx10_3DWand, 27},
        {IEVect_vx10Command::vx10_3DRundbogenDurchgang, 36},
        {IEVect_vx10Command::vx10_SoDachPolygon, 37},
        {IEVect_vx10Command::vx10_SoModuleFree, 39},
        {IEVect_vx10Command::vx10_SoModuleOcclusion, 42},
        {IEVect_vx10Command::vx10_FLaechensucher, 43},
        {IEVect_vx10Command::vx10_Kalibrierung_Helpline, 46},
        {IEVect_vx10Command::vx10_Kalibrierung_ScaleLine, 51},
        {IEVect_vx10Command::vx10_Kalibrierung, 52},
        {IEVect_vx10Command::vx10_HFDachPolygone, 53},
        {IEVect_vx10Command::vx10_Itemgroup, 55},
        {IEVect_vx10Command::vx10_HFRolladenkasten, 58},
        {IEVect_vx10Command::vx10_HFDachRechteck, 60},
        {IEVect_vx10Command::vx10_unbekannt, 61},
        {IEVect_vx10Command::vx10_tempKonstruktionslinie, 62},
        {IEVect_vx10Command::vx10_HFFensterhalbKreis, 63},
        {IEVect_vx10Command::vx10_ProgrammsteuerungKalibrierungSchnittpunkt, 65},
        {IEVect_vx10Command::vx10_XORElemente, 66},
        {IEVect_vx10Command::vx10_XORPunkt, 73},
        {IEVect_vx10Command::vx10_selectionRectangle, 76},
        {IEVect_vx10Command::vx10_Falzausgleich, 78},
    };
    for (const auto &[command, ordinal] : commands)
        EXPECT_EQ(int(command), ordinal);
    const std::pair<MRaumElemente, int> kinds[] = {
        {MRaumElemente::reNone, 0},
        {MRaumElemente::reHLinie, 3},
        {MRaumElemente::reRechteck, 6},
        {MRaumElemente::reNeck, 7},
        {MRaumElemente::reKreisBogen, 10},
        {MRaumElemente::reLoch, 14},
        {MRaumElemente::reKreisLoch, 15},
        {MRaumElemente::reText, 19},
        {MRaumElemente::reSpline, 24},
        {MRaumElemente::reHBogen, 29},
        {MRaumElemente::reLinienBemassung, 37},
        {MRaumElemente::reParalleleKontur, 38},
        {MRaumElemente::reItemGroup, 40},
        {MRaumElemente::reHalbkreis, 45},
        {MRaumElemente::reAll, 47},
    };
    for (const auto &[kind, ordinal] : kinds)
        EXPECT_EQ(int(kind), ordinal);
    static_assert(sizeof(IEVect_vx10CommandSet) == 10);
    static_assert(sizeof(MRaumElementeSet) == 6);
    MRaumElementeSet movable {MRaumElemente::reAll};
    EXPECT_TRUE(movable.contains(MRaumElemente::reAll));
    EXPECT_EQ(movable.bits().to_ullong(), 1ull << 47);
}

TEST(EngineEnumerations, ExpectedConstructionPoints)
{
    const std::pair<vxAktion, int> counted[] = {
        {vxAktion::actConstruct1, 1},
        {vxAktion::actConstruct2, 2},
        {vxAktion::actConstruct3, 3},
        {vxAktion::actConstruct4, 4},
        {vxAktion::actConstructn, kOpenConstructionPoints},
        {vxAktion::actSelect, 0},
        {vxAktion::actRotate, 3},
        {vxAktion::actScale, 3},
        {vxAktion::actMove, 2},
        {vxAktion::actMoveAndPaste, 2},
        {vxAktion::actMirror, 2},
        {vxAktion::actZoom, 2},
        {vxAktion::actRotateScreen, 2},
        {vxAktion::actConstruct0, 0},
        {vxAktion::actMoveCardTo, 1},
        {vxAktion::actPlaceHelpLineBy3Points, 3},
        {vxAktion::actConstructFensterfasche, kOpenConstructionPoints},
    };
    int withCount = 0;
    for (int i = 0; i < 74; ++i) {
        const auto action = vxAktion(i);
        const auto points = ConstructionPointsOf(action);
        bool listed = false;
        for (const auto &[a, n] : counted) {
            if (a == action) {
                listed = true;
                ASSERT_TRUE(points.has_value()) << i;
                EXPECT_EQ(*points, n) << i;
            }
        }
        // a dash: the number stays as it was
        if (!listed) {
            EXPECT_FALSE(points.has_value()) << i;
        }
        withCount += int(points.has_value());
    }
    EXPECT_EQ(withCount, int(std::size(counted)));
    EXPECT_EQ(kOpenConstructionPoints, 2147483647);
}
