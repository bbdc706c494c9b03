#include "engine/model/AttributObjekt.h"

#include "common/xml/VxXmlArchive.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/Settings.h"
#include "engine/view/ProjectManagement.h"
#include "helpers/ElementXml.h"
#include "support/QtTestSupport.h"

#include <gtest/gtest.h>

using namespace CommonStructs;
using vxstXMLarchive::MXmlArchive;

namespace {

class Wall : public twAttributObjekt
{
public:
    using twAttributObjekt::twAttributObjekt;
    MRaumElemente getRaumelementeTyp() const override { return kind; }
    MRaumElemente kind = MRaumElemente::reWand;
};

QString saved(twBase &element)
{
    return SavedElement(element, QStringLiteral("e"));
}

void load(twBase &element, const QString &xml)
{
    LoadElement(element, xml, QStringLiteral("e"));
}

} // namespace

TEST(AttributedElement, NewElementDefaults)
{
    Wall wall;
    EXPECT_TRUE(wall.getName().isEmpty());
    EXPECT_EQ(wall.getKartierungNr(), -1);
    EXPECT_EQ(wall.getKartierung2Nr(), -1);
    EXPECT_EQ(wall.GetWichtung(), MWichtung::wicht0);
    EXPECT_EQ(wall.Anzahl(), 1);
    EXPECT_EQ(wall.abzug().Typ, MSurfaceTypeTyp::FlNormal);
    EXPECT_EQ(wall.TextureIDREF(), -1);
    EXPECT_FALSE(wall.fixed());
    EXPECT_EQ(wall.EnergyTypeIndex(), 0);
    EXPECT_EQ(wall.getConstructionCommand(), IEVect_vx10Command::vx10_Programmsteuerung);
    EXPECT_EQ(wall.getGroupCard(), -1);
}

TEST(AttributedElement, AttributesGiveBackEveryValue)
{
    struct Case
    {
        const char *what;
        std::function<void(Wall &)> set;
    } cases[] = {
        {"defaults", [](Wall &) {}},
        {"zeros where the readers default otherwise",
            [](Wall &w) {
                w.setTextureIDREF(0);
                w.setKartierung2Nr(0);
                w.Setabzug(MFlaechenstil {MSurfaceTypeTyp::FlUnbekannt, 0, {}});
                w.SetElementCategory(MElementKategorie::KatKonstruktion);
                w.setConstructionCommand(IEVect_vx10Command::vx10_Linie);
                w.SetWichtung(MWichtung::wichtStd);
                w.setAnzahl(0);
            }},
        {"everything set",
            [](Wall &w) {
                w.Setname(QStringLiteral("Wand 3"));
                w.setAnzahl(4);
                w.setTextureIDREF(12);
                w.setKartierungNr(7);
                w.setKartierung2Nr(8);
                w.Setabzug(MFlaechenstil {MSurfaceTypeTyp::FlAbzug_eineranderenFarbe, 5, {}});
                w.SetWichtung(MWichtung::wichtM50);
                w.setFixed(true);
                w.setAuswertungsGruppierungsNr(2);
                w.SetElementCategory(MElementKategorie::KatFassade);
                w.setConstructionCommand(IEVect_vx10Command::vx10_HFWandPolygon);
                w.setEnergyTypeIndex(3);
            }},
    };
    for (const Case &c : cases) {
        Wall wall;
        c.set(wall);
        const QString xml = saved(wall);
        Wall read;
        load(read, xml);
        EXPECT_EQ(read.getName(), wall.getName()) << c.what;
        EXPECT_EQ(read.Anzahl(), wall.Anzahl()) << c.what;
        EXPECT_EQ(read.TextureIDREF(), wall.TextureIDREF()) << c.what;
        EXPECT_EQ(read.getKartierungNr(), wall.getKartierungNr()) << c.what;
        EXPECT_EQ(read.getKartierung2Nr(), wall.getKartierung2Nr()) << c.what;
        EXPECT_EQ(read.abzug().Typ, wall.abzug().Typ) << c.what;
        EXPECT_EQ(read.abzug().Ref, wall.abzug().Ref) << c.what;
        EXPECT_EQ(read.GetWichtung(), wall.GetWichtung()) << c.what;
        EXPECT_EQ(read.fixed(), wall.fixed()) << c.what;
        EXPECT_EQ(read.AuswertungsGruppierungsNr(), wall.AuswertungsGruppierungsNr()) << c.what;
        EXPECT_EQ(read.ElementCategory(), wall.ElementCategory()) << c.what;
        EXPECT_EQ(read.getConstructionCommand(), wall.getConstructionCommand()) << c.what;
        EXPECT_EQ(read.EnergyTypeIndex(), wall.EnergyTypeIndex()) << c.what;
        EXPECT_EQ(read.GUID(), wall.GUID()) << c.what;
    }
}

TEST(AttributedElement, MissingAttributesAndOlderFiles)
{
    struct Case
    {
        const char *version;
        bool replaying;
        MElementKategorie category;
        int deductionRef;
        MSurfaceTypeTyp deduction;
    } cases[] = {
        {"2013", false, MElementKategorie::KatFlaechen, -1, MSurfaceTypeTyp::FlNormal},
        {"2013", false, MElementKategorie::KatSolar, 6, MSurfaceTypeTyp::FlAbzug_global},
        {"2008", false, MElementKategorie::KatViewColor2008, -1, MSurfaceTypeTyp::FlAbzug_global},
        {"2.0", false, MElementKategorie::noneKat2007, -1, MSurfaceTypeTyp::FlAbzug_global},
        {"1", false, MElementKategorie::noneKat2007, -1, MSurfaceTypeTyp::FlNormal},
        {"2008", true, MElementKategorie::KatSolar, 6, MSurfaceTypeTyp::FlAbzug_global},
    };
    int i = 0;
    for (const Case &c : cases) {
        CreateLoadSaveClass()->LoadVersion = QString::fromLatin1(c.version);
        CreateProjectManagement()->ProjectUndoRedoVars.whileUndoRedo = c.replaying;
        Wall wall;
        const bool withValues = i > 0;
        load(wall,
            withValues ? QStringLiteral("<e deduction=\"3\" deductionr=\"6\" category=\"4\"/>")
                       : QStringLiteral("<e/>"));
        EXPECT_EQ(wall.ElementCategory(), c.category) << i;
        EXPECT_EQ(wall.abzug().Ref, c.deductionRef) << i;
        EXPECT_EQ(wall.abzug().Typ, c.deduction) << i;
        if (!withValues) {
            EXPECT_EQ(wall.TextureIDREF(), -1);
            EXPECT_EQ(wall.getKartierungNr(), 0);
            EXPECT_EQ(wall.getKartierung2Nr(), -1);
            EXPECT_EQ(wall.getConstructionCommand(), IEVect_vx10Command::vx10_unbekannt);
        }
        FreeProjectManagement();
        FreeLoadSaveClass();
        ++i;
    }
}

TEST(AttributedElement, NamesCategoriesAndCalibration)
{
    Wall wall;
    wall.Setname(QStringLiteral("Wand 12a"));
    EXPECT_EQ(wall.Name4StatusInfo(QString()), QStringLiteral("Wand a"));
    EXPECT_EQ(wall.Name4StatusInfo(QStringLiteral("T1r2")), QStringLiteral("Tr"));

    for (auto [kind, expected] : {std::pair {MRaumElemente::reLinie, MElementKategorie::KatKonstruktion},
             std::pair {MRaumElemente::reParalleleKontur, MElementKategorie::KatKonstruktion},
             std::pair {MRaumElemente::reNeck, MElementKategorie::KatFlaechen}}) {
        Wall old;
        old.kind = kind;
        old.SetElementCategory(MElementKategorie::KatViewColor2008);
        old.solveCategoryRAVOK3();
        EXPECT_EQ(old.ElementCategory(), expected) << int(kind);
    }
    Wall kept;
    kept.SetElementCategory(MElementKategorie::KatSolar);
    kept.solveCategoryRAVOK3();
    EXPECT_EQ(kept.ElementCategory(), MElementKategorie::KatSolar);

    EXPECT_FALSE(twAttributObjekt::isCalibrationLine(IEVect_vx10Command::vx10_Kalibrierung_Helpline));
    EXPECT_TRUE(twAttributObjekt::isCalibrationElement(IEVect_vx10Command::vx10_Kalibrierung_Helpline));
    EXPECT_TRUE(twAttributObjekt::isCalibrationLine(IEVect_vx10Command::vx10_Kalibrierung_ScaleLine));
    EXPECT_FALSE(twAttributObjekt::isCalibrationElement(IEVect_vx10Command::vx10_Kalibrierung));
    Wall calibration;
    calibration.setConstructionCommand(IEVect_vx10Command::vx10_Kalibrierung_X);
    calibration.addTemporaryInformation(QStringLiteral("cal"));
    EXPECT_EQ(calibration.getConstructionCommand(), IEVect_vx10Command::vx10_Kalibrierung);

    MAusgabeobjekt result;
    wall.setConstructionCommand(IEVect_vx10Command::vx10_3DWand);
    wall.setAuswertungsGruppierungsNr(5);
    wall.Utilize(result);
    EXPECT_EQ(result.ConstructionCommand, IEVect_vx10Command::vx10_3DWand);
    EXPECT_EQ(result.AuswertungsGruppierungsNR, 5);
}

TEST(AttributedElement, HistoryPackagesCarryTheName)
{
    twProjectManagementClass *project = CreateProjectManagement();
    project->ProjectUndoRedoVars.History.LInitialized = true;
    Wall wall;
    wall.Setname(QStringLiteral("Wand 3"));
    wall.Rotate(MPunktNull, 1, true);
    ASSERT_NE(wall.lastHistoryPakt(), nullptr);
    EXPECT_EQ(wall.lastHistoryPakt()->ObjectName, QStringLiteral("Wand 3"));
    EXPECT_EQ(twBase::HistoryPackageDescription(*wall.lastHistoryPakt(), false),
        QStringLiteral("Drehen um Winkel - Wand 3"));

    Wall copy;
    copy.Assign(&wall);
    EXPECT_EQ(copy.getName(), QStringLiteral("Wand 3"));
    EXPECT_EQ(copy.lastHistoryPakt(), nullptr);
    FreeProjectManagement();
}

namespace {

class SpecialMappings : public ::testing::Test
{
protected:
    // The project object holds the mapping manager.
    void SetUp() override
    {
        twProjectManagementClass *project = CreateProjectManagement();
        project->ProjectVars.vxKartierungsverwaltung = std::make_unique<vx09Kartierungsverwaltung>();
        manager = getKartierungsverwaltung();
    }
    void TearDown() override { FreeProjectManagement(); }

    static MKartierungEintrag coloured(int nr, CommonStructs::TColor fill)
    {
        MKartierungEintrag k = vx09Kartierungsverwaltung::emptySpecialMapping();
        k.CommonData.Nr = nr;
        k.GDIDisplay.Fuellfarbe = fill;
        return k;
    }

    vx09Kartierungsverwaltung *manager = nullptr;
};

} // namespace

TEST_F(SpecialMappings, NumbersComeFromTheManagerAndGoBackToIt)
{
    {
        Wall wall;
        wall.setKartierungNr(31);
        EXPECT_FALSE(wall.hasSonderKartierung());
        EXPECT_EQ(wall.getKartierungNr(), 31);

        wall.setzesonderKartierung(coloured(-1, 0x00FF00));
        ASSERT_TRUE(wall.hasSonderKartierung());
        EXPECT_EQ(wall.getKartierungNr(), 125);
        EXPECT_EQ(wall.getGroupCard(), 125);
        EXPECT_EQ(wall.getKartierung().GDIDisplay.Fuellfarbe, 0x00FF00);
        // A value that keeps the number keeps it.
        wall.setKartierung(coloured(125, 0x0000FF));
        EXPECT_EQ(wall.getKartierungNr(), 125);
        EXPECT_EQ(wall.getsonderKartierung().GDIDisplay.Fuellfarbe, 0x0000FF);
        EXPECT_TRUE(manager->isSonderKartierungNr(125));

        // A special number keeps the special mapping, a normal one drops it.
        wall.setKartierungNr(125);
        EXPECT_TRUE(wall.hasSonderKartierung());
        wall.setKartierungNr(33);
        EXPECT_FALSE(wall.hasSonderKartierung());
        EXPECT_EQ(wall.getKartierungNr(), 33);
        EXPECT_FALSE(manager->isSonderKartierungNr(125));

        wall.setzesonderKartierung(coloured(-1, 0));
        wall.setsonderKartierung2(coloured(40, 0));
        EXPECT_EQ(wall.getKartierungNr(), 125);
        EXPECT_EQ(wall.getKartierung2Nr(), 126);
    }
    // The element gave its numbers back when it went.
    EXPECT_TRUE(manager->specialMappingNrs().empty());
}

TEST_F(SpecialMappings, DeductionAreasKeepTheNumberTheyAreGiven)
{
    Wall hole;
    hole.Setabzug(MFlaechenstil {MSurfaceTypeTyp::FlAbzug_global, -1, {}});
    hole.setzesonderKartierung(coloured(-1, 0));
    EXPECT_EQ(hole.getKartierungNr(), -1);
    hole.setsonderKartierung(coloured(40, 0));
    EXPECT_EQ(hole.getKartierungNr(), 40);
    EXPECT_TRUE(manager->specialMappingNrs().empty());
}

TEST_F(SpecialMappings, ChangingTheMappingOfAnElementWithoutOne)
{
    MKartierungEintrag table = coloured(31, 0x111111);
    table.CommonData.RandStaerke = 0;
    manager->SetKartierung(31, table);
    Wall wall;
    wall.setKartierungNr(31);
    MKartierungEintrag k = wall.getKartierung();
    EXPECT_EQ(k.GDIDisplay.Fuellfarbe, 0x111111);
    EXPECT_EQ(k.CommonData.RandStaerke, 1);
    k.GDIDisplay.Fuellfarbe = 0x222222;
    wall.setKartierung(k);
    EXPECT_EQ(wall.getKartierung().GDIDisplay.Fuellfarbe, 0x222222);
    EXPECT_EQ(manager->GetKartierung(31).GDIDisplay.Fuellfarbe, 0x111111);

    // The front end's fill switch decides whether the mapping is filled:
    // on in every render mode but line mode.
    EXPECT_FALSE(wall.getKartierung().GDIDisplay.FuellungAn);
    CreateFrontEnd();
    CreateSettings();
    GetSettings()->RenderMode = 2;
    EXPECT_TRUE(wall.getKartierung().GDIDisplay.FuellungAn);
    GetSettings()->RenderMode = 0;
    EXPECT_FALSE(wall.getKartierung().GDIDisplay.FuellungAn);
    FreeSettings();
    FreeFrontEnd();

    Wall none;
    EXPECT_EQ(none.getKartierung().GDIDisplay.Fuellfarbe, 0);
}

TEST_F(SpecialMappings, CopiesHoldTheirOwnClaimOnTheNumber)
{
    Wall wall;
    wall.setzesonderKartierung(coloured(-1, 0x00FF00));
    {
        Wall copy;
        copy.Assign(&wall);
        EXPECT_EQ(copy.getKartierungNr(), 125);
        EXPECT_EQ(copy.getKartierung().GDIDisplay.Fuellfarbe, 0x00FF00);
    }
    wall.addTemporaryInformation(QStringLiteral("doUtlz"));
    wall.Assign(&wall);
    EXPECT_EQ(wall.getKartierungNr(), 125);
    EXPECT_TRUE(wall.isTemporaryInformation(QStringLiteral("doUtlz")));
    // The original still uses 125: the next element gets another number.
    EXPECT_TRUE(manager->isSonderKartierungNr(125));
    Wall next;
    next.setzesonderKartierung(coloured(-1, 0));
    EXPECT_EQ(next.getKartierungNr(), 126);
}

TEST_F(SpecialMappings, SpecialMappingsAndTextureRoundTrip)
{
    Wall wall;
    wall.setKartierungNr(31);
    wall.setzesonderKartierung(coloured(-1, 0x00FF00));
    wall.setsonderKartierung2(coloured(7, 0x0000FF));
    wall.Texture().setFilename(QStringLiteral("Ziegel.jpg"));
    wall.Texture().setFlaechenTextur(true);
    wall.setTextureIDREF(3);
    const QString xml = saved(wall);
    EXPECT_TRUE(xml.contains(QStringLiteral("<spmapping><mapping"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<spmapping2><mapping"))) << xml.toStdString();

    manager->resetCards();
    Wall read;
    load(read, xml);
    // The fill flag is not stored (the front end's switch decides), and no
    // font name reads as the default font.
    for (auto [first, second] : {std::pair {read.getsonderKartierung(), wall.getsonderKartierung()},
             std::pair {read.getsonderKartierung2(), wall.getsonderKartierung2()}}) {
        EXPECT_FALSE(first.GDIDisplay.FuellungAn);
        EXPECT_EQ(first.CommonData.Fontname, QStringLiteral("Arial"));
        second.GDIDisplay.FuellungAn = false;
        second.CommonData.Fontname = QStringLiteral("Arial");
        EXPECT_EQ(first, second);
    }
    EXPECT_EQ(read.getKartierungNr(), 125);
    EXPECT_EQ(read.getKartierung2Nr(), 126);
    EXPECT_EQ(read.Texture().GetFilename(), QStringLiteral("Ziegel.jpg"));
    EXPECT_TRUE(read.Texture().isFlaechenTextur());
    EXPECT_TRUE(read.isTextureUsed(3));
    // The loaded numbers are in use again.
    EXPECT_EQ(manager->specialMappingNrs(), (std::vector<int> {125, 126}));

    // Without special mappings and texture no child elements are written.
    Wall plain;
    const QString plainXml = saved(plain);
    EXPECT_FALSE(plainXml.contains(QStringLiteral("spmapping"))) << plainXml.toStdString();
    EXPECT_FALSE(plainXml.contains(QStringLiteral("ItemTexture"))) << plainXml.toStdString();
}

TEST(AttributedElement, EnergyTypeOfOlderFiles)
{
    twSettings *settings = CreateSettings();
    settings->oEnergyTypeGroup.oWalls.Add(QStringLiteral("AW"), QString());
    settings->oEnergyTypeGroup.oWalls.Add(QStringLiteral("IW"), QString());
    struct Case
    {
        const char *version;
        const char *xml;
        int index;
    } cases[] = {
        {"2013", "<e energyt=\"4\" element_type_eb=\"IW 36\"/>", 4},
        {"2008", "<e energyt=\"4\" element_type_eb=\"IW 36\"/>", 1},
        {"2008", "<e element_type_eb=\"XX\"/>", 0},
        {"2008", "<e energyt=\"4\"/>", -1},
    };
    for (const Case &c : cases) {
        CreateLoadSaveClass()->LoadVersion = QString::fromLatin1(c.version);
        Wall wall;
        load(wall, QString::fromLatin1(c.xml));
        EXPECT_EQ(wall.EnergyTypeIndex(), c.index) << c.version << " " << c.xml;
    }
    // Undo and redo give back what this version wrote.
    CreateProjectManagement()->ProjectUndoRedoVars.whileUndoRedo = true;
    Wall replayed;
    load(replayed, QStringLiteral("<e energyt=\"4\"/>"));
    EXPECT_EQ(replayed.EnergyTypeIndex(), 4);
    FreeProjectManagement();
    FreeLoadSaveClass();
    FreeSettings();
}
