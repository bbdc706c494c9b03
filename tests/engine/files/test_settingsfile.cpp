#include "engine/files/Settings.h"

#include "common/files/ProgramFolders.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/model/UnitTrafo.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>

using CommonStructs::KZahlenTyp;
using CommonStructs::MEinheit;
using CommonStructs::MRundung;

namespace {

// The file-format tests run under the C locale and under a German one, whose
// decimal comma must not reach the files.
class SettingsFileTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(dir.filePath("bin"));
        previousLocale = std::setlocale(LC_NUMERIC, nullptr);
        if (QByteArray(GetParam()) == "de") {
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        }
        settings = CreateSettings();
    }
    void TearDown() override
    {
        FreeSettings();
        FreeProjectManagement();
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_NUMERIC, previousLocale.c_str());
    }

    QString dataFolder() const { return GetCommonDataFolder(true); }
    QString settingsFile() const { return dataFolder() + QStringLiteral("VistraneSettings.xml"); }
    QString file(const QString &name) const { return dir.filePath(name); }

    static void write(const QString &name, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(name).path());
        QFile out(name);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // A settings document with the given body under its root.
    static QByteArray document(const QByteArray &body)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Quirosettings>" + body + "</Quirosettings>";
    }
    static QByteArray read(const QString &name)
    {
        QFile in(name);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    const EnvGuard program_ {"QD_PROGRAM_DIR", dir.filePath("bin")};
    const EnvGuard commonData_ {"QD_COMMON_APPDATA_DIR", dir.filePath("alle")};
    std::string previousLocale;
    twSettings *settings = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Locales, SettingsFileTest, ::testing::Values("C", "de"));

// Every list filled, odd values, so that a snapshot shows them all.
void fillEverything(twSettings &s, const QString &recent)
{
    for (int id = 1; id <= M3DvxEinstellungen::kCount; ++id) {
        s.LL3DEinstellung.list(id)->values = {id + 0.5, id * 10.25, 1e-6};
        *s.LL3DEinstellung.single(id) = id * 1.125;
    }
    s.lglobalProgramSettings.RecentFilesCount = 1;
    s.RecentFiles[0] = recent;
    s.LDisplaySettings.Language = QStringLiteral("ENG");
    s.CADExportSettings.ExportBrexalTeilbilder = {QStringLiteral("500"), QString(), QStringLiteral("501")};
    s.CADExportSettings.lastBrexalVSelection = 3;
    s.lglobalProgramSettings.ObjectiveCorrPictureSize = 1024;
    s.lglobalProgramSettings.JPEG_Quality = 85;
    s.set_UserDefinedColor(2, QStringLiteral("ColorB=00FF00"));
    s.SetCurrUnit(KZahlenTyp::ztLaenge, MEinheit::mm);
    s.SetCurrRounding(KZahlenTyp::ztExport, MRundung::rd0001);
    s.setTemporaryInformationValue(QStringLiteral("comt"), QStringLiteral("16"));
    // Texts the writer must escape or encode.
    s.setTemporaryInformationValue(QStringLiteral("note"), QString::fromUtf8("\"Größe\" & <Maß>\n\tEnde"));
}

} // namespace

TEST_P(SettingsFileTest, DefaultsAndFallbacksOfMissingValues)
{
    // No file at all.
    settings->Load();
    EXPECT_EQ(settings->LDisplaySettings.SplineAdens, 4);
    EXPECT_EQ(settings->lglobalProgramSettings.CaptureRange, 6);
    EXPECT_EQ(settings->lglobalProgramSettings.JPEG_Quality, 50);
    EXPECT_TRUE(settings->DefaultFilename().isEmpty());
    // The temporary-information defaults, each only when missing.
    EXPECT_EQ(settings->getTemporaryInformationValue(QStringLiteral("comt")), "8");
    EXPECT_EQ(settings->getTemporaryInformationValue(QStringLiteral("SplScrTime")), "2000");
    EXPECT_FALSE(settings->getTemporaryInformationValueBool(QStringLiteral("trFlmiRa")));
    EXPECT_TRUE(settings->getTemporaryInformationValueBool(QStringLiteral("checkDirectionNeigung")));

    // "common" without spline resolution, quality and the rest.
    write(
        settingsFile(), document("<common><jpegquality/><catch><CaptureRange val=\"9\"/></catch></common>"));
    settings->lglobalProgramSettings.JPEG_Quality = 77;
    settings->Load();
    EXPECT_EQ(settings->LDisplaySettings.SplineAdens, 7);
    EXPECT_EQ(settings->lglobalProgramSettings.JPEG_Quality, 50);
    EXPECT_EQ(settings->lglobalProgramSettings.CaptureRange, 9);
    EXPECT_EQ(settings->lglobalProgramSettings.FLSGenauigkeit, 8);
    EXPECT_EQ(settings->lglobalProgramSettings.ObjectiveCorrPictureSize, -1);
    EXPECT_EQ(settings->CADExportSettings.ExportBrexalTeilbilder, QStringList {"500"});
    EXPECT_EQ(settings->CADExportSettings.lastBrexalVSelection, -1);
    EXPECT_EQ(settings->get_UserDefinedColor(1), "ColorA=FFFFFF");
    EXPECT_EQ(settings->get_UserDefinedColor(16), "ColorP=FFFFFF");

    // A file without "plan_settings" leaves the building defaults alone.
    settings->LL3DEinstellung.Wanddicke = 11;
    settings->LL3DEinstellung.Wanddicken.values = {11, 12};
    settings->Load();
    EXPECT_EQ(settings->LL3DEinstellung.Wanddicke, 11);
    EXPECT_EQ(settings->LL3DEinstellung.Wanddicken.values, (std::vector<double> {11, 12}));

    // With "plan_settings" but no lists each list gets its single default;
    // the base heights stay empty; podium and joist heights keep theirs.
    settings->LL3DEinstellung.PodestHoehe = 17;
    write(settingsFile(), document("<plan_settings><DoorWidth val=\"88,5\"/></plan_settings>"));
    settings->Load();
    const M3DvxEinstellungen &d = settings->LL3DEinstellung;
    EXPECT_EQ(d.Wanddicke, 36);
    EXPECT_EQ(d.Wanddicken.values, std::vector<double> {36});
    EXPECT_EQ(d.Tuerbreite, 88.5) << "',' is read as well";
    EXPECT_EQ(d.Tuerbreiten.values, std::vector<double> {88.5});
    EXPECT_EQ(d.Fensterbreiten.values, std::vector<double> {120});
    EXPECT_TRUE(d.Basishoehen.values.empty());
    EXPECT_EQ(d.PodestHoehe, 17);
    EXPECT_EQ(d.Podesthoehen.values, std::vector<double> {17});
    for (int id = 1; id <= M3DvxEinstellungen::kCount; ++id)
        EXPECT_EQ(d.list(id)->ID, id);
}

TEST_P(SettingsFileTest, SaveWritesTheDocumentThatLoadsBackUnchanged)
{
    const QString recent = file(QString::fromUtf8("Bäder & <Küche> \"1\".vxp"));
    write(recent, "x");
    fillEverything(*settings, recent);
    settings->Save();

    const QByteArray bytes = read(settingsFile());
    ASSERT_FALSE(bytes.isEmpty());
    const QString text = QString::fromUtf8(bytes);
    EXPECT_TRUE(text.contains(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<Quirosettings>")));
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("<File\\d+ "))), 30);
    EXPECT_TRUE(text.contains(QStringLiteral("<File30 val=\"\"/>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<WallWidth val=\"1.125\"/>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<wall _0=\"1.5\" _1=\"10.25\" _2=\"1E-6\"/>")))
        << text.mid(text.indexOf(QStringLiteral("<wall ")), 80).toStdString();
    EXPECT_FALSE(QRegularExpression(QStringLiteral("val=\"[0-9]+,[0-9]")).match(text).hasMatch());

    // The writer's order of "common" and "plan_settings".
    auto orderOf = [&](const QStringList &names) {
        qsizetype at = 0;
        for (const QString &name : names) {
            qsizetype next = -1;
            for (const QChar end : {u' ', u'>', u'/'})
                if (const qsizetype i = text.indexOf(u'<' + name + end, at); i >= 0 && (next < 0 || i < next))
                    next = i;
            if (next < 0)
                return name;
            at = next;
        }
        return QString();
    };
    EXPECT_EQ(
        orderOf({"recent_files", "common", "language", "map_displayMode", "unitsroundings", "unit",
            "square_unit", "report_unit", "volume_unit", "rd_length", "rd_area", "rd_report", "rd_report2",
            "rd_report3", "rd_export", "rd_volume", "catch", "catchwidth", "CaptureRange", "app_prv3darea",
            "app_prv3dpic", "app_prv3dgrid", "banner", "transparencycolor", "splineadens", "repeatCommands",
            "rendermode", "vxConstructionHelp", "linemodebydeductionon", "precisioncursor", "texture",
            "wrapvhangetoholemode", "FLFinder", "CADExp", "exportbrexalteilbilder", "av",
            "objectiveCorrPictureSize", "jpegquality", "userdefinedColor", "plan_settings"}),
        QString());
    EXPECT_EQ(orderOf({"plan_settings", "WallWidth", "DoorWidth", "WinWidth", "DepthWidth", "wall_height",
                  "DoorBraceHeight", "DoorClearanceHeight", "DoorBarrierHeight", "WindowBraceHeight",
                  "WindowClearanceHeight", "WindowBarrierHeight", "BaseHeight", "StoreyHeight", "RoomHeight",
                  "FloorHeight", "CeilingHeight", "PodiumHeight", "JoistHeight", "BoardHeight",
                  "BoardBaseHeight", "wall", "door", "window", "depth", "wallheight", "DoorClearanceHeights",
                  "BoardBaseHeights", "dynamic_programsettings", "tInf"}),
        QString());
    EXPECT_TRUE(text.contains(QStringLiteral("<exportbrexalteilbilder val=\";500;501\"/>")));

    twSettings back;
    ASSERT_TRUE(back.Load(settingsFile()));
    EXPECT_EQ(back.ToString(), settings->ToString());
    EXPECT_EQ(back.DefaultFilename(), settingsFile());
    EXPECT_EQ(back.RecentFiles[0], recent);
    EXPECT_EQ(back.getTemporaryInformationValue(QStringLiteral("note")),
        QString::fromUtf8("\"Größe\" & <Maß>\n\tEnde"));
    EXPECT_EQ(back.LL3DEinstellung.Wanddicken.values, (std::vector<double> {1.5, 10.25, 1e-6}));

    // Assign copies through the same document.
    twSettings copy;
    copy.Assign(*settings);
    EXPECT_EQ(copy.ToString(), settings->ToString());
}

TEST_P(SettingsFileTest, ReportUnitsFollowAreaAndVolumeAfterStartButNotAfterImport)
{
    write(settingsFile(),
        document("<common><unitsroundings><square_unit val=\"1\"/><volume_unit val=\"0\"/>"
                 "<rd_area val=\"2\"/><rd_volume val=\"3\"/><rd_report2 val=\"6\"/>"
                 "<rd_report3 val=\"6\"/></unitsroundings></common>"));
    settings->Load();
    EXPECT_EQ(settings->GetCurrUnit(KZahlenTyp::ztAuswertungFlaeche), MEinheit::cm);
    EXPECT_EQ(settings->GetCurrUnit(KZahlenTyp::ztAuswertungVolumen), MEinheit::mm);
    EXPECT_EQ(settings->GetCurrRounding(KZahlenTyp::ztAuswertungFlaeche), MRundung::rdfull);
    EXPECT_EQ(settings->GetCurrRounding(KZahlenTyp::ztAuswertungVolumen), MRundung::rd05);

    ASSERT_TRUE(settings->Load(settingsFile()));
    EXPECT_EQ(settings->GetCurrRounding(KZahlenTyp::ztAuswertungFlaeche), MRundung::rd001);
    EXPECT_EQ(settings->GetCurrRounding(KZahlenTyp::ztAuswertungVolumen), MRundung::rd001);
}

TEST_P(SettingsFileTest, RecentFilesDropDeletedEntries)
{
    const QString a = file("a.vxp"), c = file("c.vxp");
    write(a, "a");
    write(c, "c");
    write(settingsFile(),
        document("<recent_files><File1 val=\"" + a.toUtf8() + "\"/><File2 val=\"" + file("gone.vxp").toUtf8()
            + "\"/><File3/><File4 val=\"\"/><File5 val=\"" + c.toUtf8() + "\"/></recent_files>"));
    settings->Load();
    EXPECT_EQ(settings->lglobalProgramSettings.RecentFilesCount, 2);
    EXPECT_EQ(settings->RecentFiles[0], a);
    EXPECT_EQ(settings->RecentFiles[1], c);
    EXPECT_TRUE(settings->RecentFiles[2].isEmpty());
}

TEST_P(SettingsFileTest, AnImportThatIsNoSettingsFileIsReportedAndChangesNothing)
{
    ScriptedPromptGuard answers;
    settings->lglobalProgramSettings.CaptureRange = 13;
    write(file("other.xml"), "<project/>");
    write(file("broken.xml"), "<Quirosettings><common>");
    for (const QString &name : {file("other.xml"), file("broken.xml"), file("missing.xml")}) {
        EXPECT_FALSE(settings->Load(name));
        EXPECT_EQ(settings->lglobalProgramSettings.CaptureRange, 13);
    }
    EXPECT_EQ(answers->messages().size(), 3);
    EXPECT_EQ(answers->messages().front(), "Das Importieren der vxEinstellungen schlug fehl!");

    // An export that cannot be written says so; the default path does not.
    settings->Save(file("no/such/folder/x.xml"));
    EXPECT_EQ(answers->messages().size(), 4);
    EXPECT_EQ(answers->messages().back(), "Das Exportieren der vxEinstellungen schlug fehl!");
}

TEST_P(SettingsFileTest, ExamplesListsNamedProjectsWhoseFilesExist)
{
    const QString documents = GetProjectDocumentsFolder();
    write(documents + "haus.vxp", "x");
    write(dataFolder() + "examples.ini",
        "[common]\ncount=4\n"
        "[example1]\nname=Haus\npath=haus.vxp\nthumb=haus.jpg\ndesc=\n"
        "[example2]\nname=\npath=haus.vxp\n"
        "[example3]\nname=Fehlt\npath=fehlt.vxp\n"
        "[example4]\nname=Zweites Haus\npath=haus.vxp\n");
    settings->Load();
    ASSERT_EQ(settings->slExamples.size(), 2);
    EXPECT_EQ(settings->slExamples[0].name, "Haus");
    EXPECT_EQ(settings->slExamples[0].path, documents + "haus.vxp");
    EXPECT_EQ(settings->slExamples[0].thumb, documents + "haus.jpg");
    EXPECT_TRUE(settings->slExamples[0].desc.isEmpty());
    EXPECT_EQ(settings->slExamples[1].name, "Zweites Haus");
}

TEST_P(SettingsFileTest, StartLoadHandsOverToTheMappingManagerOfTheProject)
{
    settings->Load();
    twProjectManagementClass *project = CreateProjectManagement();
    project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(800, 600), MPunktXY(2000, 1500)));
    ASSERT_TRUE(project->initialize());
    ASSERT_NE(project->Kartierungsverwaltung(), nullptr);
    const int before = project->Kartierungsverwaltung()->initCount();
    settings->Load();
    EXPECT_EQ(project->Kartierungsverwaltung()->initCount(), before + 1);

    // Freed while the project exists, the engine's settings save themselves;
    // a temporary copy never does.
    QFile::remove(settingsFile());
    {
        twSettings copy;
    }
    EXPECT_FALSE(QFileInfo::exists(settingsFile()));
    settings->SaveWhenFreed = true;
    FreeSettings();
    EXPECT_TRUE(QFileInfo::exists(settingsFile()));
}

TEST(Settings, ValuesOfTheProjectAndTheParameterTable)
{
    twSettings settings;
    struct Case
    {
        int stored;
        int expected;
    } cases[] = {{50, 128}, {40000, 32768}, {1000, 1000}, {-1, 1200}};
    twProjectManagementClass *project = CreateProjectManagement();
    project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(1200, 900), MPunktXY(2000, 1500)));
    for (const Case &c : cases) {
        settings.lglobalProgramSettings.ObjectiveCorrPictureSize = c.stored;
        EXPECT_EQ(settings.GetObjectiveCorrPictureSize(), c.expected) << c.stored;
    }
    FreeProjectManagement();

    settings.ApplyColorScheme(0);
    for (bool active : {true, false}) {
        const CommonStructs::MParams wall = settings.GetParams(MElementTypes::etWall, active);
        EXPECT_EQ(wall.Breite, 1);
        EXPECT_EQ(wall.Farbe, 255);
        EXPECT_TRUE(wall.NutzeFarbpalette);
        EXPECT_EQ(wall.Transparenz, 0);
        EXPECT_EQ(settings.GetParams(MElementTypes::etCalRect, active).Breite, 3);
        // Types without a slot of their own use the first.
        EXPECT_EQ(settings.GetParams(MElementTypes::etWindow, active).Farbe,
            settings.GetParams(MElementTypes::etBaseForm, active).Farbe);
    }
    EXPECT_EQ(settings.GetLayer(MElementTypes::etBaseForm, true), 1);
    EXPECT_EQ(settings.GetLayer(MElementTypes::etRoomOnly, false), 3);
    EXPECT_EQ(settings.GetLayer(MElementTypes::etWall, true), 0);

    settings.SetAlphaChannelValue(128);
    EXPECT_EQ(settings.AlphaChannelPerc, 50);
    EXPECT_EQ(settings.GetAlphaChannelValue(), 128);
}

TEST(Settings, BuildingDefaultsCompactAndAddRoundedValues)
{
    CreateSettings();
    twSettings &settings = *GetSettings();
    settings.SetCurrUnit(KZahlenTyp::ztLaenge, MEinheit::cm);
    settings.SetCurrRounding(KZahlenTyp::ztLaenge, MRundung::rdfull);
    settings.LL3DEinstellung.Wanddicken.values = {0, 24, 0, 36, 0};
    const M3DvxEinstellungen compact = settings.GetDreiDvxEinstellungen();
    EXPECT_EQ(compact.Wanddicken.values, (std::vector<double> {24, 36, 0}));
    EXPECT_EQ(settings.LL3DEinstellung.Wanddicken.values.size(), 5u) << "the record itself stays";

    settings.LL3DEinstellung.Tuerbreiten.values = {90, 80};
    settings.AddValue3D(2, 80.3); // shows as 80 cm
    EXPECT_EQ(settings.LL3DEinstellung.Tuerbreiten.values, (std::vector<double> {90, 80}));
    settings.AddValue3D(2, 100.4);
    EXPECT_EQ(settings.LL3DEinstellung.Tuerbreiten.values, (std::vector<double> {80, 90, 100.4}));
    settings.AddValue3D(99, 1); // no such list
    FreeSettings();
}

TEST(Settings, GroupNamesAndUserColoursInTheProjectFile)
{
    using vxstXMLarchive::MXmlArchive;
    MXmlArchive xa;
    QStringList names;
    xa.LoadDomNode(QStringLiteral("<project/>"));
    EXPECT_FALSE(twSettings::Load_Groupnames(xa, names));
    EXPECT_EQ(names,
        (QStringList {
            "Gruppe 1", "Gruppe 2", "Gruppe 3", "Gruppe 4", "Gruppe 5", "Gruppe 6", "Gruppe 7", "Gruppe 8"}));

    xa.LoadDomNode(QStringLiteral("<project><groupnames><groupname>Küche</groupname><groupname>Bad &amp; WC"
                                  "</groupname></groupnames></project>"));
    twSettings settings;
    settings.SetGroupName(5, QStringLiteral("alt"));
    EXPECT_TRUE(settings.Load_Groupnames(xa));
    EXPECT_EQ(settings.GetGroupName(1), QString::fromUtf8("Küche"));
    EXPECT_EQ(settings.GetGroupName(2), "Bad & WC");
    EXPECT_EQ(settings.GetGroupName(3), "Gruppe 3");
    EXPECT_EQ(settings.GetGroupName(9), QString());

    // Written and read back.
    MXmlArchive out;
    out.LoadDomNode(QStringLiteral("<project/>"));
    twSettings::Save_Groupnames(out, settings.getGroupNames());
    QStringList colors;
    for (int i = 1; i <= 16; ++i)
        colors.append(QStringLiteral("Color%1=%2").arg(QChar(u'A' + i - 1)).arg(i, 6, 10, QChar(u'0')));
    twSettings::Save_UserDefinedColors(out, colors);
    MXmlArchive in;
    ASSERT_TRUE(in.LoadDomNode0(out.Get_xml(), true));
    EXPECT_TRUE(twSettings::Load_Groupnames(in, names));
    EXPECT_EQ(names, settings.getGroupNames());
    QStringList back;
    EXPECT_TRUE(twSettings::Load_UserDefinedColors(in, back));
    EXPECT_EQ(back, colors);

    // The colour reader's rules.
    struct Case
    {
        const char *element;
        bool result;
        const char *second; // val2 afterwards
    } cases[] = {
        {"<x/>", false, "keep"}, {"<userdefinedColor val1=\"a\" val2=\"b\"/>", false, "b"}, // val16 missing
        {"<userdefinedColor val2=\"\" val16=\"p\"/>", false, "keep"}, // empty stops
        {"<userdefinedColor val2=\"b\" val16=\"p\"/>", true, "b"}, // missing skipped
    };
    for (const Case &c : cases) {
        MXmlArchive colorsIn;
        ASSERT_TRUE(colorsIn.LoadDomNode0(QString::fromUtf8(c.element), true));
        QStringList values(16, QStringLiteral("keep"));
        EXPECT_EQ(twSettings::Load_UserDefinedColors(colorsIn, values), c.result) << c.element;
        EXPECT_EQ(values[1], QString::fromUtf8(c.second)) << c.element;
    }
}
