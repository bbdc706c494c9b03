// Predecessor project files: loading them and converting mappings, commands
// and categories by the mode the project was made in.

#include "helpers/ProjectFileFixture.h"

#include "engine/calibration/ImageOperations.h"
#include "engine/calibration/StretchParams.h"
#include "engine/files/IDMigrator.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/ProjectMigrationClass.h"

#include "engine/files/Collector.h"
#include "engine/files/ModuleGroup.h"
#include "engine/view/ZoomObject.h"

#include <QDir>
#include <QFile>

using namespace projectfiletest;
using vxstXMLarchive::MXmlArchive;
using C = CommonStructs::IEVect_vx10Command;
using K = CommonStructs::MElementKategorie;
using Special = twAttributObjekt::MSpecialMapping;

namespace {

class ProjectMigrationTest : public ProjectFileTest
{
protected:
    void SetUp() override
    {
        ProjectFileTest::SetUp();
        migration = CreateProjectMigartionClass();
        ids = CreateIDMigrator();
        ids->registerBasicObject(1, QUuid::createUuid()); // left from an earlier load
    }
    void TearDown() override
    {
        FreeIDMigrator();
        FreeProjectMigartionClass();
        ProjectFileTest::TearDown();
    }
    // The fixture copied into the temporary folder, where its picture is
    // looked for.
    QString fixture(const QString &name = QStringLiteral("predecessor_facade.xml"))
    {
        const QString target = path(name);
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(QStringLiteral(QD_TEST_DATA_DIR "/engine/files/") + name, target));
        return target;
    }
    twAttributObjekt *named(const QString &name)
    {
        twAttributObjekt *found = project().GetItemByName(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    ProjectMigartionClass *migration = nullptr;
    IDMigrator *ids = nullptr;
};

struct Conversion
{
    MRaumElemente kind;
    int mapping;
    int mapping2;
    C command;
    C expectedCommand;
    int expectedMapping;
    Special expectedSpecial {};
};

} // namespace

TEST_F(ProjectMigrationTest, APredecessorFileLoadsStretchesAndConvertsItsElements)
{
    ASSERT_TRUE(load(fixture()));
    EXPECT_EQ(migration->oldRavok3Settings.Programmmodus, 0); // no ProgramMode
    EXPECT_EQ(ask->messages(),
        QStringList {QStringLiteral("Es konnte mindestens ein Element nicht geladen werden.")});
    EXPECT_FALSE(getLoadSaveClass()->LwhileLoading);
    EXPECT_FALSE(migration->LwhileProjectMigartionClassLoad);

    ASSERT_EQ(zoom().StretchParamsCount(), 3);
    const MStretchParams plain = zoom().StretchParamsByIndex(0);
    const MStretchParams eight = zoom().StretchParamsByIndex(1);
    const MStretchParams ten = zoom().StretchParamsByIndex(2);
    EXPECT_EQ(plain.KalibName, QStringLiteral("Kalibrierung 1"));
    EXPECT_EQ(eight.KalibName, QStringLiteral("Nordseite"));
    EXPECT_EQ(plain.Richtung.Neigung, 35.5);
    EXPECT_EQ(plain.Richtung.Richtung, QStringLiteral("Süd"));
    EXPECT_FALSE(eight.Richtung.definiert);
    EXPECT_EQ(ten.KalibName, QStringLiteral("Kalibrierung 3"));
    EXPECT_EQ(project().ProjectControlVars.LActStretchIndex, 1);
    EXPECT_EQ(zoom().StretchIndex(), 1); // the active one is current
    EXPECT_EQ(project().RoomNr(), 1);
    EXPECT_TRUE(plain.bWorking);
    EXPECT_FALSE(eight.bWorking);
    EXPECT_TRUE(eight.bActive);
    EXPECT_FALSE(plain.bActive);
    // The eight-point form keeps the width reference line, the ten-point form
    // the diagonal and the length.
    EXPECT_TRUE(MPunktEquals(eight.BreiteP1, MPunktXY(100, 520)));
    EXPECT_EQ(eight.OLaenge, 0);
    EXPECT_TRUE(MPunktEquals(ten.DiaP1, MPunktXY(150, 150)));
    EXPECT_EQ(ten.OLaenge, 720);
    // Seven points are too few for the extended form.
    EXPECT_FALSE(MPunktEquals(plain.BreiteP1, MPunktXY(100, 520)));
    for (const MStretchParams &sp : {plain, eight, ten}) {
        EXPECT_EQ(sp.BuildingGUID, project().GetBuidlingGUID());
        EXPECT_EQ(
            QDir::cleanPath(GetStretchSourcePicture(sp)), QDir::cleanPath(path(QStringLiteral("haus.jpg"))));
    }

    // The window polygon of the facade mode.
    twAttributObjekt *window = named(QStringLiteral("Fenster"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getConstructionCommand(), C::vx10_HFFensterPolygon);
    EXPECT_EQ(window->getKartierungNr(), 106);
    EXPECT_EQ(window->getKartierung2Nr(), -1);
    EXPECT_EQ(window->ElementCategory(), K::KatFassade);
    EXPECT_EQ(window->SpecialMapping(), (Special {4, 105}));
    // Its reveal line refers to it by the old ID and takes over from it.
    twAttributObjekt *reveal = named(QStringLiteral("Laibung"));
    ASSERT_TRUE(reveal);
    EXPECT_EQ(reveal->GetreferencedElemGUID(), window->GUID());
    EXPECT_EQ(ids->resolve(1), window->GUID()); // cleared before the elements registered
    EXPECT_EQ(reveal->getConstructionCommand(), C::vx10_HFFensterPolygon);
    EXPECT_EQ(reveal->getKartierungNr(), 106);
    EXPECT_EQ(reveal->SpecialMapping(), (Special {2, 38}));
    EXPECT_EQ(named(QStringLiteral("Sims"))->getKartierungNr(), 38);
    twAttributObjekt *axis = named(QStringLiteral("X"));
    EXPECT_EQ(axis->getConstructionCommand(), C::vx10_Kalibrierung_X);
    EXPECT_EQ(axis->getKartierungNr(), 1);
    EXPECT_EQ(axis->ElementCategory(), K::KatProgrammSteuerung);
    twAttributObjekt *wall = named(QStringLiteral("Wand")); // loaded after the broken element
    EXPECT_EQ(wall->getConstructionCommand(), C::vx10_HFWandPolygon);
    EXPECT_EQ(wall->getKartierungNr(), 32);

    int elements = 0;
    for (int i = 0; i < project().RoomCount(); ++i) {
        for (int k = 0; k < project().GetRoom(i)->Count(); ++k) {
            twAttributObjekt *e = project().GetRoom(i)->GetItem(k);
            EXPECT_TRUE(e->getTemporaryInformationValueBool(QStringLiteral("doUtlz")))
                << e->getName().toStdString();
            ++elements;
        }
    }
    EXPECT_EQ(elements, 6);
    EXPECT_EQ(project().GetRoom(0)->GetItem(3)->getKartierungNr(), 30); // the point of old mapping 5
}

TEST_F(ProjectMigrationTest, TwelveMappingsFillTheFirstEntriesAndTheCopiesLandInTheNewTable)
{
    MXmlArchive xml;
    ASSERT_TRUE(xml.Set_xml(xml.ReadStrFromFile(fixture())));
    migration->Load_MappingsRAVOK3(xml, nullptr);
    const auto &m = migration->MappingRAVOK3;
    EXPECT_EQ(m[0].name, QStringLiteral("Hintergrund"));
    EXPECT_EQ(m[0].Wichtung, 0.5);
    EXPECT_EQ(m[0].Fuellmuster, Qt::HorPattern);
    EXPECT_EQ(m[10].name, QStringLiteral("Putz"));
    EXPECT_FALSE(m[10].MitText);
    EXPECT_EQ(m[10].Textgroesse, 14);
    // What has no default keeps the value of the entry before; the rest
    // take their defaults.
    EXPECT_EQ(m[11].Randfarbe, 128);
    EXPECT_EQ(m[11].Staerke, 5);
    EXPECT_TRUE(m[11].MitText);
    EXPECT_EQ(m[11].Textgroesse, 20);
    EXPECT_EQ(m[11].Helligkeit, 255);
    EXPECT_EQ(m[11].Nr, 12);
    EXPECT_EQ(m[12], ProjectMigartionClass::initialMapping(13));
    EXPECT_EQ(m[12].name, QStringLiteral("n. init. Kartierung 13"));
    EXPECT_EQ(m[49].Nr, 50);

    vx09Kartierungsverwaltung &table = engine->mappings();
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        migration->oldRavok3Settings.Programmmodus = mode;
        migration->CopyMappings(table);
        const std::pair<int, int> copies[]
            = {{1, 1}, {0, 0}, {10, 30}, {11, 31}, {12, 32}, {17, 37}, {40, 105}, {41, 106}, {42, 107}};
        for (const auto &[from, to] : copies) {
            const MKartierungEintrag e = table.GetKartierung(to);
            EXPECT_EQ(e.CommonData.Nr, m[std::size_t(from)].Nr) << to;
            EXPECT_EQ(e.CommonData.Randfarbe, m[std::size_t(from)].Randfarbe) << to;
            EXPECT_EQ(e.CommonData.RandStaerke, m[std::size_t(from)].Staerke) << to;
            EXPECT_EQ(e.TransparentDisplay.Alpha, m[std::size_t(from)].Kontrast) << to;
            EXPECT_TRUE(e.CommonData.RandAn);
            EXPECT_TRUE(e.CommonData.iswriteable);
            EXPECT_EQ(e.CommonData.DisplayMode,
                mode == 1 ? MKartierungEintragDisplayMode::transparentView
                          : MKartierungEintragDisplayMode::GDIView);
        }
        EXPECT_EQ(table.GetKartierung(30).TransparentDisplay.Brightness, 200);
        EXPECT_EQ(table.GetKartierung(30).CommonData.FontSize, 14);
    }
    // Entries without a source stay.
    EXPECT_EQ(table.GetKartierung(38).CommonData.Nr, 38);
}

TEST_F(ProjectMigrationTest, ProgramModeIsTheLastOneFound)
{
    MXmlArchive xml;
    ASSERT_TRUE(xml.Set_xml(QStringLiteral(
        "<project><a><ProgramMode>1</ProgramMode></a><ProgramMode>2</ProgramMode></project>")));
    migration->LoadDynamicProjectSettingsRavok3(xml);
    EXPECT_EQ(migration->oldRavok3Settings.Programmmodus, 2);
    ASSERT_TRUE(xml.Set_xml(QStringLiteral("<project/>")));
    migration->LoadDynamicProjectSettingsRavok3(xml);
    EXPECT_EQ(migration->oldRavok3Settings.Programmmodus, 0);
}

TEST_F(ProjectMigrationTest, ModuleGroupsOfThePredecessorReachTheSolarCatalogue)
{
    vmUtilityClass::initModuleLists();
    MXmlArchive xml;
    ASSERT_TRUE(xml.Set_xml(QStringLiteral(
        "<project><solar><modulegroups count=\"1\"><modulegroup ID=\"5\" type=\"1\"><nx>2</nx><ny>1</ny>"
        "<assignment><m0_0>1</m0_0><m0_1>1</m0_1></assignment></modulegroup></modulegroups></solar>"
        "<ProgramMode>1</ProgramMode></project>")));
    ASSERT_TRUE(xml.readElemOpen("project"));
    const pugi::xml_node cursor = xml.GetCurrNode();
    migration->LoadDynamicProjectSettingsRavok3(xml);
    EXPECT_EQ(migration->oldRavok3Settings.Programmmodus, 1);
    const vmCatalogueLists &lists = CatalogueLists();
    ASSERT_EQ(lists.ModuleGroups->Count(), 1);
    auto *grid = dynamic_cast<vmStandardModuleGroupClass *>(lists.ModuleGroups->ModuleGroup(5));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->Count(), 2);
    EXPECT_EQ(xml.GetCurrNode(), cursor) << "the reading goes on where it was";
    vmUtilityClass::deinitModuleLists();
}

namespace {

// Each case is one element of the kind, converted on its own.
void checkConversions(ProjectMigrationTest *, int mode, const std::vector<Conversion> &cases,
    const std::function<twAttributObjekt *(const Conversion &)> &make, K category)
{
    ProjectMigartionClass migration;
    migration.oldRavok3Settings.Programmmodus = mode;
    for (const Conversion &c : cases) {
        SCOPED_TRACE(
            testing::Message() << "kind " << int(c.kind) << " mapping " << c.mapping << "/" << c.mapping2);
        twAttributObjekt *e = make(c);
        ASSERT_NE(e, nullptr);
        migration.ConvertElement(*e);
        EXPECT_EQ(int(e->getConstructionCommand()), int(c.expectedCommand));
        EXPECT_EQ(e->getKartierungNr(), c.expectedMapping);
        EXPECT_EQ(e->getKartierung2Nr(), -1);
        EXPECT_EQ(e->SpecialMapping(), c.expectedSpecial);
        EXPECT_EQ(e->ElementCategory(), category);
        EXPECT_TRUE(e->getTemporaryInformationValueBool(QStringLiteral("doUtlz")));
    }
}

} // namespace

using R = MRaumElemente;

class ProjectMigrationElementsTest : public ProjectMigrationTest
{
protected:
    twAttributObjekt *make(const Conversion &c)
    {
        CommonStructs::MPunktArray points {
            MPunktXY(10, 10), MPunktXY(110, 10), MPunktXY(110, 80), MPunktXY(10, 80)};
        switch (c.kind) {
        case R::rePunkt:
        case R::reText:
        case R::reMarkierungsObjekt:
            points.resize(1);
            break;
        case R::reLinie:
        case R::reHLinie:
        case R::reLinienBemassung:
            points.resize(2);
            break;
        case R::reDreieck:
        case R::reBogen:
        case R::reHalbkreis:
            points.resize(3);
            break;
        default:
            break;
        }
        twAttributObjekt *e = add(c.kind, points, 30, c.command);
        if (!e)
            return nullptr;
        e->setKartierungNr(c.mapping);
        e->setKartierung2Nr(c.mapping2);
        e->setConstructionCommand(c.command);
        return e;
    }
    void SetUp() override
    {
        ProjectMigrationTest::SetUp();
        calibratedViews(1);
    }
};

TEST_F(ProjectMigrationElementsTest, FacadeModeBySecondMappingAndKind)
{
    const Special opening {4, 105};
    checkConversions(
        this, 0,
        {
            {R::reNeck, 40, 41, C::vx10_Polygon, C::vx10_HFFensterPolygon, 106, opening},
            {R::reNeck, 40, 42, C::vx10_Polygon, C::vx10_HFTuerPolygon, 107, opening},
            {R::reNeck, 40, 40, C::vx10_Polygon, C::vx10_HFWandPolygon, 105},
            {R::reViereck, 40, 41, C::vx10_Polygon, C::vx10_HFFensterRechteck, 106, opening},
            {R::reRechteck, 40, 42, C::vx10_Polygon, C::vx10_HFTuerRechteck, 107, opening},
            {R::reViereck, 40, 40, C::vx10_Polygon, C::vx10_HFWandRechteck3P, 105},
            {R::reBogenRechteck, 40, 41, C::vx10_Polygon, C::vx10_HFFensterBogenRechteck, 106, opening},
            {R::reBogenRechteck, 41, 40, C::vx10_Polygon, C::vx10_HFWandBogenrechteck, 106},
            {R::reBogenRechteck, 42, 42, C::vx10_Polygon, C::vx10_HFTuerBogenrechteck, 107, opening},
            {R::reHalbkreis, 40, 41, C::vx10_Bogen, C::vx10_HFFensterhalbKreis, 106, opening},
            {R::reHalbkreis, 40, 40, C::vx10_Bogen, C::vx10_unbekannt, 40},
            {R::reLinie, 40, 41, C::vx10_Linie, C::vx10_unbekannt, 40},
            {R::reDreieck, 40, 40, C::vx10_Polygon, C::vx10_unbekannt, 40},
            {R::reBogen, 25, -1, C::vx10_Bogen, C::vx10_Bogen, 38},
            {R::rePunkt, 5, -1, C::vx10_Punkt, C::vx10_Punkt, 30},
            {R::reHLinie, 17, -1, C::vx10_Konstruktionslinie, C::vx10_Konstruktionslinie, 37},
            {R::reText, 10, -1, C::vx10_Text, C::vx10_Text, 30},
            {R::reLinienBemassung, 11, -1, C::vx10_Linienbemassung, C::vx10_Linienbemassung, 31},
            {R::reMarkierungsObjekt, 18, 41, C::vx10_Text, C::vx10_unbekannt, 38},
            {R::reNeck, 43, -1, C::vx10_Polygon, C::vx10_Polygon, 108},
            {R::reNeck, 45, -1, C::vx10_Polygon, C::vx10_Polygon, 111},
            // A negative number keeps the command.
            {R::reNeck, -1, 41, C::vx10_Polygon, C::vx10_Polygon, 30},
        },
        [this](const Conversion &c) { return make(c); }, K::KatFassade);
}

TEST_F(ProjectMigrationElementsTest, AreaModeByKind)
{
    checkConversions(
        this, 1,
        {
            {R::reLinie, 12, -1, C::vx10_Linie, C::vx10_Konstruktionslinie, 32},
            {R::reHLinie, 12, -1, C::vx10_Konstruktionslinie, C::vx10_Linie, 32},
            {R::rePunkt, 12, -1, C::vx10_Linie, C::vx10_Punkt, 32},
            {R::reViereck, 12, -1, C::vx10_Polygon, C::vx10_Rechteckby3P, 32},
            {R::reRechteck, 12, -1, C::vx10_Polygon, C::vx10_Rechteckby3P, 32},
            {R::reBogenRechteck, 12, -1, C::vx10_Polygon, C::vx10_BogenRechteck, 32},
            {R::reBogen, 12, -1, C::vx10_Polygon, C::vx10_Bogen, 32},
            {R::reHalbkreis, 12, -1, C::vx10_Polygon, C::vx10_Bogen, 32},
            {R::reNeck, 20, -1, C::vx10_Polygon, C::vx10_FLaechensucher, 38},
            {R::reNeck, 30, -1, C::vx10_Rechteckby3P, C::vx10_Polygon, 38},
            {R::reDreieck, 12, -1, C::vx10_Polygon, C::vx10_Polygon, 32},
            {R::reText, 12, -1, C::vx10_Text, C::vx10_Text, 32},
            {R::reLinienBemassung, 12, -1, C::vx10_Linienbemassung, C::vx10_Linienbemassung, 32},
            {R::reMarkierungsObjekt, 12, -1, C::vx10_Text, C::vx10_Text, 32},
        },
        [this](const Conversion &c) { return make(c); }, K::KatFlaechen);
}

TEST_F(ProjectMigrationElementsTest, SolarModeByMapping)
{
    const auto withDeduction = [this](int typ) {
        return [this, typ](const Conversion &c) {
            twAttributObjekt *e = make(c);
            CommonStructs::MFlaechenstil style = e->abzug();
            style.Typ = CommonStructs::MSurfaceTypeTyp(typ);
            e->Setabzug(style);
            return e;
        };
    };
    checkConversions(this, 2,
        {
            {R::reNeck, 43, -1, C::vx10_Polygon, C::vx10_SoDachPolygon, 108},
            {R::reViereck, 45, -1, C::vx10_Polygon, C::vx10_SoModuleFree, 111},
            {R::reRechteck, 45, -1, C::vx10_Polygon, C::vx10_SoModuleFree, 111},
            {R::reNeck, 45, -1, C::vx10_Polygon, C::vx10_SoModuleSingle, 111},
            {R::reLinie, 45, -1, C::vx10_Linie, C::vx10_SoModuleSingle, 111},
            {R::reDreieck, 43, -1, C::vx10_Polygon, C::vx10_SoDachPolygon, 108},
            {R::reNeck, 14, -1, C::vx10_Polygon, C::vx10_Polygon, 34},
        },
        withDeduction(1), K::KatSolar);
    checkConversions(this, 2, {{R::reViereck, 45, -1, C::vx10_Polygon, C::vx10_SoModuleOcclusion, 111}},
        withDeduction(2), K::KatSolar);
}

TEST_F(ProjectMigrationElementsTest, CalibrationElementsKeepTheirCommandAndGetMappingOneOrZero)
{
    ProjectMigartionClass m;
    struct Case
    {
        const char *information;
        C command;
        C expected;
        int mapping;
    };
    const Case cases[] = {
        {"CalibrationHelpLine", C::vx10_Linie, C::vx10_Kalibrierung_Helpline, 0},
        {"Calibration Axis X", C::vx10_Linie, C::vx10_Kalibrierung_X, 1},
        {"Calibration Axis Y", C::vx10_Linie, C::vx10_Kalibrierung_Y, 1},
        {"Calibration Scale Line", C::vx10_Linie, C::vx10_Kalibrierung_ScaleLine, 1},
        {nullptr, C::vx10_Kalibrierung_Y, C::vx10_Kalibrierung_Y, 1},
    };
    for (int mode : {0, 1, 2}) {
        m.oldRavok3Settings.Programmmodus = mode;
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << mode << " " << (c.information ? c.information : "-"));
            twAttributObjekt *e = make({R::reLinie, 41, 41, c.command, c.expected, c.mapping});
            if (c.information)
                e->twBase::addTemporaryInformation(QString::fromLatin1(c.information));
            m.ConvertElement(*e);
            EXPECT_EQ(e->getConstructionCommand(), c.expected);
            EXPECT_EQ(e->getKartierungNr(), c.mapping);
            EXPECT_EQ(e->ElementCategory(), K::KatProgrammSteuerung);
        }
    }
}

TEST_F(ProjectMigrationElementsTest, TheSecondPassSkipsDeductionsAndFacadeElements)
{
    twAttributObjekt *source = make({R::reNeck, 106, -1, C::vx10_HFFensterPolygon, {}, 0});
    source->SetElementCategory(K::KatFassade);
    struct Case
    {
        int deduction;
        C command;
        bool takes;
    };
    const Case cases[] = {
        {0, C::vx10_Linie, true},
        {2, C::vx10_Polygon, true},
        {1, C::vx10_Linie, false},
        {0, C::vx10_HFWandPolygon, false},
        {0, C::vx10_HFRolladenkasten, false},
        {0, C::vx10_HFDachRechteck, false},
        {0, C::vx10_3DWand, false},
        {0, C::vx10_3DRundbogenDurchgang, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.command));
        twAttributObjekt *e = make({R::reLinie, 30, -1, c.command, {}, 0});
        CommonStructs::MFlaechenstil style = e->abzug();
        style.Typ = CommonStructs::MSurfaceTypeTyp(c.deduction);
        e->Setabzug(style);
        EXPECT_EQ(ProjectMigartionClass::TakesFromReferenced(*e), c.takes);
    }
    twAttributObjekt *e = make({R::reLinie, 30, 12, C::vx10_Linie, {}, 0});
    ProjectMigartionClass::TakeFromReferenced(*e, *source);
    EXPECT_EQ(e->getConstructionCommand(), C::vx10_HFFensterPolygon);
    EXPECT_EQ(e->getKartierungNr(), 106);
    EXPECT_EQ(e->getKartierung2Nr(), -1);
    EXPECT_EQ(e->ElementCategory(), K::KatFassade);
}

TEST_F(ProjectMigrationTest, ASolarProjectByGroupAndAnAreaProjectWithoutStretches)
{
    const QString solar = path(QStringLiteral("solar.xml"));
    writeFile(solar,
        "<project version=\"2\" application=\"Ovista\"><stretchparams point1=\"0;0;0;0\"/><project><item>"
        "<polygon name=\"Gruppe\" id=\"1\" gid=\"3\" mapping=\"45\" ccommand=\"12\" p1=\"1;1;0;0\" "
        "p2=\"9;1;0;0\" "
        "p3=\"9;9;0;0\"/>"
        "<polygon name=\"Einzeln\" id=\"2\" mapping=\"45\" ccommand=\"12\" p1=\"1;1;0;0\" p2=\"9;1;0;0\" "
        "p3=\"9;9;0;0\"/>"
        "<polygon name=\"Dach\" id=\"3\" mapping=\"43\" ccommand=\"12\" p1=\"1;1;0;0\" p2=\"9;1;0;0\" "
        "p3=\"9;9;0;0\"/>"
        "</item></project><settings><ProgramMode>2</ProgramMode></settings></project>");
    ASSERT_TRUE(load(solar));
    EXPECT_TRUE(ask->messages().isEmpty());
    EXPECT_EQ(migration->oldRavok3Settings.Programmmodus, 2);
    EXPECT_EQ(named(QStringLiteral("Gruppe"))->getConstructionCommand(), C::vx10_SoModuleGroup);
    EXPECT_EQ(named(QStringLiteral("Einzeln"))->getConstructionCommand(), C::vx10_SoModuleSingle);
    EXPECT_EQ(named(QStringLiteral("Einzeln"))->getKartierungNr(), 111);
    EXPECT_EQ(named(QStringLiteral("Dach"))->getConstructionCommand(), C::vx10_SoDachPolygon);
    EXPECT_EQ(named(QStringLiteral("Dach"))->ElementCategory(), K::KatSolar);
    EXPECT_EQ(zoom().StretchParamsByIndex(0).KalibName, QStringLiteral("Kalibrierung 1"));

    // Areas without stretches: the picture is the current stretch's.
    const QString areas = path(QStringLiteral("areas.xml"));
    writeFile(areas,
        "<project version=\"2\" application=\"Ovista 3\"><template name=\"D:\\\\alt\\\\flur.png\"/>"
        "<ProgramMode>1</ProgramMode><project/></project>");
    ASSERT_TRUE(load(areas));
    EXPECT_EQ(migration->oldRavok3Settings.Programmmodus, 1);
    EXPECT_EQ(QDir::cleanPath(GetStretchSourcePicture(zoom().StretchParams())),
        QDir::cleanPath(path(QStringLiteral("flur.png"))));
}

TEST_F(ProjectMigrationTest, TheTemplateGivesTheHeightOffsetAndThePictureOperations)
{
    struct Case
    {
        const char *file;
        const char *templateElement;
        double offset;
        std::vector<MOperation> operations;
        bool forgetsPicture;
    } cases[] = {
        {"operated.xml",
            "<template name=\"D:\\\\alt\\\\giebel.png\" height=\"250,5\"/>"
            "<image_operations><operation name=\"rotate_left\"/><operation name=\"set_brightness\" "
            "data=\"40\"/></image_operations>",
            -250.5, {MOperation::opRotLeft, MOperation::opSetBrightness}, true},
        // The same list as before: the surface keeps its picture.
        {"unchanged.xml", "<template name=\"giebel.png\"/>", 0, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = path(QString::fromLatin1(c.file));
        writeFile(file,
            QByteArray("<project version=\"2\" application=\"Ovista 3\">") + c.templateElement
                + "<project><item/></project></project>");
        // Left from the last file.
        migration->HeightOffsetPoint = MPunktXYZ(0, 0, 99);
        draw.SetLastDisplayedImage(QStringLiteral("shown.png"));
        ASSERT_TRUE(load(file));
        EXPECT_EQ(migration->HeightOffsetPoint.z, c.offset);
        EXPECT_EQ(migration->HeightOffsetPoint.x, 0);
        const twImageOperations *ops = project().ImageOps();
        ASSERT_NE(ops, nullptr);
        std::vector<MOperation> codes;
        for (const twImageOperations::Entry &e : ops->Operationen())
            codes.push_back(e.code);
        EXPECT_EQ(codes, c.operations);
        if (!codes.empty()) {
            EXPECT_EQ(ops->Operationen().back().value, 40);
        }
        // The picture beside the project file.
        EXPECT_EQ(
            QDir::cleanPath(ops->LCurrentImageFile), QDir::cleanPath(path(QStringLiteral("giebel.png"))));
        EXPECT_EQ(draw.GetLastDisplayedImage().isEmpty(), c.forgetsPicture);
    }
}
