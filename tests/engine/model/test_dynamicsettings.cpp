#include "engine/model/DynamicSettings.h"

#include "common/xml/VxXmlArchive.h"
#include "engine/control/forms/ControlFormItems.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/files/Settings.h"
#include "engine/view/ImageEnVect.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "helpers/ContainerKinds.h"
#include "helpers/ProjectFixture.h"
#include "support/QtTestSupport.h"

#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace CommonStructs;
using namespace containertest;
using vxstXMLarchive::MXmlArchive;
using C = IEVect_vx10Command;
using S = twvxDynamicSettingsClass;

namespace {

class CountingFrontEnd : public twFrontEndClass
{
public:
    void showProjectChangedState() override { ++shown; }
    int shown = 0;
};

class DynamicSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateSettings();
        CreateControlObject();
    }
    void TearDown() override
    {
        FreeControlObject();
        FreeSettings();
    }
    static MXmlArchive open(const QString &text)
    {
        MXmlArchive xml;
        EXPECT_TRUE(xml.LoadDomNode(text));
        return xml;
    }
    ScopedProject project;
};

// A line carrying the construction command.
struct Cmd : Line
{
    explicit Cmd(C cc) { setConstructionCommand(cc); }
};

} // namespace

TEST_F(DynamicSettings, DefaultsAndVisibleSets)
{
    TImageEnVect box;
    project->setPaintBox(&box);
    S settings;
    EXPECT_FALSE(settings.ProjectChanged());
    EXPECT_FALSE(settings.EdgeSelection());
    EXPECT_TRUE(settings.UpdateDrawObjectEnabled());
    EXPECT_TRUE(settings.globalEventsAllowed);
    EXPECT_TRUE(settings.showBanner);
    EXPECT_TRUE(settings.allowPictureOperation);
    EXPECT_FALSE(settings.allowChangeallKarts);
    EXPECT_EQ(settings.PointOfCompas(), 0);
    EXPECT_EQ(S::getCompleteVisibleSet().count(), 63u);
    EXPECT_EQ(S::completeVisibleConstructionCommandSet().count(), 77u);
    EXPECT_FALSE(S::completeVisibleConstructionCommandSet().contains(C::vx10_Linie_Bildausrichtung));
    EXPECT_EQ(S::getAlwaysVisibleConstructionCommandSet().count(), 14u);
    EXPECT_EQ(settings.visibleElements(), S::getCompleteVisibleSet());
    EXPECT_EQ(box.visibleElements, S::getCompleteVisibleSet()); // handed to the paint box

    settings.SetvisibleElements(IEVect_vx10CommandSet {C::vx10_Linie});
    EXPECT_EQ(box.visibleElements, IEVect_vx10CommandSet {C::vx10_Linie});
    EXPECT_TRUE(settings.isVisibleCommand(C::vx10_Linie));
    EXPECT_FALSE(settings.isVisibleCommand(C::vx10_Polygon));
    EXPECT_TRUE(S::isAlwaysVisibleConstructionCommand(C::vx10_selectionRectangle));
    project->setPaintBox(nullptr);
    EXPECT_FALSE(settings.isVisibleCommand(C::vx10_Linie));
}

TEST_F(DynamicSettings, PrecisionCursorCardIsTheProjectsMapping18)
{
    MKartierungEintrag cursor = vx09Kartierungsverwaltung::emptySpecialMapping();
    cursor.CommonData.Nr = 18;
    cursor.GDIDisplay.Fuellfarbe = 0x0000FF;
    project->Kartierungsverwaltung()->SetKartierung(18, cursor);
    EXPECT_EQ(S::PrecisionCursorCard().CommonData.Nr, 18);
    EXPECT_EQ(S::PrecisionCursorCard().GDIDisplay.Fuellfarbe, TColor(0x0000FF));
    project->ProjectVars.vxKartierungsverwaltung.reset();
    EXPECT_EQ(S::PrecisionCursorCard().GDIDisplay.Fuellfarbe, TColor(0)); // no manager
}

TEST_F(DynamicSettings, FixedAnswers)
{
    EXPECT_FALSE(S::doPreview3DinPanel());
    EXPECT_EQ(S::anzahl_threads(), 16);
    EXPECT_TRUE(S::doMergeHelpLines());
    EXPECT_TRUE(S::UndoRedoenabled());
    EXPECT_FALSE(S::islifemoveenabled());
    QString text = QStringLiteral("keep");
    int pos = 3, pos2 = 4, al = 5;
    QString theText = QStringLiteral("same");
    EXPECT_TRUE(S::getText(nullptr, text, pos, pos2, al, theText).isEmpty());
    EXPECT_EQ(text, QStringLiteral("keep"));
    EXPECT_EQ(pos + pos2 + al, 12);
    EXPECT_EQ(S::handleFontStyles({TFontStyle::fsBold, TFontStyle::fsItalic, TFontStyle::fsUnderline}),
        TFontStyles {TFontStyle::fsBold});
    EXPECT_TRUE(S::handleFontStyles({TFontStyle::fsItalic}).isEmpty());

    struct Edge
    {
        MStatus State = MStatus::MSTinvisible;
    };
    std::vector<Edge> edges(2);
    S::checkOutLinevisibility(nullptr, edges, 1);
    S::checkOutLinevisibility(nullptr, edges, 2); // outside: ignored
    EXPECT_EQ(edges[0].State, MStatus::MSTinvisible);
    EXPECT_EQ(edges[1].State, MStatus::MSTnone);
}

TEST_F(DynamicSettings, RulesOverCommands)
{
    const struct
    {
        C cc;
        bool openPolygon, insertPoint, point2toN, normalPlus, textureHoles;
    } cases[] = {
        {C::vx10_Polygon, true, true, true, false, true},
        {C::vx10_Spline, true, false, true, false, true},
        {C::vx10_HFFensterfasche, true, true, true, true, false},
        {C::vx10_HFRolladenkasten, false, true, true, true, true},
        {C::vx10_3DFenster, false, false, false, false, true},
        {C::vx10_Linie, false, false, true, false, true},
    };
    for (const auto &c : cases) {
        Cmd e(c.cc);
        project->setLastElement(&e);
        EXPECT_EQ(S::isOpenPolygoneAllowed(), c.openPolygon) << int(c.cc);
        project->ActiveList()->Clear();
        project->ActiveList()->Add(&e);
        EXPECT_EQ(S::CanSetInInsertOrDeletePoint(), c.insertPoint) << int(c.cc);
        EXPECT_EQ(S::checkElemReference_Point2toN(&e), c.point2toN) << int(c.cc);
        EXPECT_EQ(S::isFlNormal_plus_FlAbzug_eineranderenFarbe(&e), c.normalPlus) << int(c.cc);
        EXPECT_EQ(S::doGetTexturedElementHoles(&e), c.textureHoles) << int(c.cc);
    }
    project->setLastElement(nullptr);
    EXPECT_TRUE(S::isOpenPolygoneAllowed()); // nothing added yet
    project->ActiveList()->Clear();
    EXPECT_FALSE(S::CanSetInInsertOrDeletePoint()); // nothing selected
    EXPECT_FALSE(S::doCheckElemReference(nullptr));
    Cmd occlusion(C::vx10_SoModuleOcclusion);
    EXPECT_FALSE(S::doCheckElemReference(&occlusion));

    EXPECT_TRUE(S::isFlAbzug_eineranderenFarbeElem(C::vx10_HFFensterPolygon));
    EXPECT_TRUE(S::isFlAbzug_eineranderenFarbeElem(C::vx10_HFTuerPolygon));
    EXPECT_TRUE(S::isFlAbzug_eineranderenFarbeElem(C::vx10_HFFensterhalbKreis));
    EXPECT_FALSE(S::isFlAbzug_eineranderenFarbeElem(C::vx10_3DWand));

    MFlaechenstil given;
    given.FlaechenstilHoleReferenceCheck.insert(MFlaechenstilHoleReferenceCheck(1));
    const MFlaechenstil a = S::handleFlAbzug_eineranderenFarbeElem(&occlusion, given);
    EXPECT_EQ(a.Typ, MSurfaceTypeTyp::FlAbzug_eineranderenFarbe);
    EXPECT_EQ(a.Ref, 111);
    EXPECT_EQ(a.FlaechenstilHoleReferenceCheck, given.FlaechenstilHoleReferenceCheck);
    Cmd plain(C::vx10_Linie);
    EXPECT_EQ(S::handleFlAbzug_eineranderenFarbeElem(&plain, given).Ref, 105);
    const MFlaechenstil b = S::handleFlNormal_plus_FlAbzug_eineranderenFarbe(&plain, given);
    EXPECT_EQ(b.Typ, MSurfaceTypeTyp::FlNormal_plus_FlAbzug_eineranderenFarbe);
    EXPECT_EQ(b.Ref, 105);
}

TEST_F(DynamicSettings, OpeningsCutOnlyLikeTheElementAddedLast)
{
    Cmd wall3D(C::vx10_3DWand);
    Cmd window3D(C::vx10_3DFenster);
    Cmd flat(C::vx10_Polygon);
    EXPECT_FALSE(S::Oeffnungschneidenerlaubt(&flat)); // nothing added yet
    project->setLastElement(&wall3D);
    EXPECT_TRUE(S::Oeffnungschneidenerlaubt(&window3D));
    EXPECT_FALSE(S::Oeffnungschneidenerlaubt(&flat));
    project->setLastElement(&flat);
    EXPECT_TRUE(S::Oeffnungschneidenerlaubt(&flat));
}

TEST_F(DynamicSettings, ShowTextByTheElementsPosition)
{
    const struct
    {
        QStringList info;
        bool allowed;
    } cases[] = {
        {{}, true},
        {{QStringLiteral("x=0")}, false},
        {{QStringLiteral("x=0"), QStringLiteral("y=0")}, true},
        {{QStringLiteral("x=5"), QStringLiteral("y=0")}, false},
    };
    for (const auto &c : cases) {
        Point p;
        for (const QString &i : c.info)
            p.addTemporaryInformation(i);
        EXPECT_EQ(S::showTextAllowdforthisElement(&p), c.allowed) << qPrintable(c.info.join(u','));
    }
    Point bad;
    bad.addTemporaryInformation(QStringLiteral("x=abc"));
    EXPECT_THROW(S::showTextAllowdforthisElement(&bad), std::invalid_argument);
}

TEST_F(DynamicSettings, StateOfTheControllerAndTheControlForm)
{
    S settings;
    CreateControlFormItems();
    QToolButton reveal;
    getControlFormItems()->WindowRevealButton = &reveal;
    getControlFormItems()->GroupItems = {QStringLiteral("Gruppe 1"), QStringLiteral("Gruppe 2")};
    EXPECT_EQ(S::GroupNames().size(), 2);

    settings.SetShowvxConstructionHelp(true);
    EXPECT_TRUE(settings.GetShowvxConstructionHelp());
    EXPECT_EQ(S::GetActiveSender(), nullptr);
    getControlObject()->setAktion(vxAktion::actConstructFensterfasche);
    EXPECT_EQ(S::GetActiveSender(), &reveal);
    EXPECT_FALSE(settings.GetShowvxConstructionHelp());
    getControlObject()->setAktion(vxAktion::actNone);
    project->Calibration()->SetCalibrationAction(vxCalibrationAction::calActSetPoint1);
    EXPECT_FALSE(settings.GetShowvxConstructionHelp());
    FreeControlFormItems();
}

TEST_F(DynamicSettings, ProjectChangedReachesTheFrontEnd)
{
    auto *frontEnd = static_cast<CountingFrontEnd *>(InstallFrontEnd(std::make_unique<CountingFrontEnd>()));
    S settings;
    settings.SetProjectChanged(true);
    EXPECT_TRUE(settings.ProjectChanged());
    settings.SetProjectChanged(false);
    EXPECT_FALSE(settings.ProjectChanged());
    EXPECT_EQ(frontEnd->shown, 2);
    FreeFrontEnd();
}

TEST_F(DynamicSettings, ModuleGroupsInTheSiblingRooms)
{
    twStructure area(QStringLiteral("area"), nullptr);
    for (int i = 0; i < 2; ++i)
        area.Add(std::make_unique<twStructure>(QStringLiteral("room"), nullptr));
    auto *room0 = dynamic_cast<twStructure *>(area.GetItem(0));
    auto *room1 = dynamic_cast<twStructure *>(area.GetItem(1));
    EXPECT_FALSE(S::isSoModuleGroupExisting()); // no workspace
    project->ProjectVars.ProjectProjectVars.LCurrItem = room0;
    EXPECT_FALSE(S::isSoModuleGroupExisting());
    add<Polygon>(*room1)->setConstructionCommand(C::vx10_SoModuleGroup);
    EXPECT_TRUE(S::isSoModuleGroupExisting());
    project->ProjectVars.ProjectProjectVars.LCurrItem = &area; // no owner
    EXPECT_FALSE(S::isSoModuleGroupExisting());

    Polygon fixed;
    fixed.canDelete = false;
    ItemGroup group;
    EXPECT_FALSE(S::isElementdeleteable(&fixed));
    EXPECT_TRUE(S::isElementdeleteable(&group));
}

TEST_F(DynamicSettings, XmlNodeGivesBackItsValues)
{
    S settings;
    settings.setProjectDesc(QStringLiteral("Fassade & Nord"));
    settings.setProjectAddiction(12.345);
    settings.setPointOfCompas(270);
    GetSettings()->AlphaChannelPerc = 66;
    MXmlArchive out = open(QStringLiteral("<projectsettings/>"));
    settings.saveDynamicProjectSettings(out);
    const QString text = out.Get_xml();
    EXPECT_TRUE(text.contains(QStringLiteral("<dnamicpojectsttings ProjectDesc=\"Fassade &amp; Nord\" "
                                             "ProjectAddiction=\"12.35\" PointOfCompass=\"270\" "
                                             "alpha_channel=\"66\"/>")))
        << qPrintable(text);

    GetSettings()->AlphaChannelPerc = 100;
    S loaded;
    MXmlArchive in = open(QStringLiteral("<project>") + text.mid(text.indexOf(u"<projectsettings"))
        + QStringLiteral("</project>"));
    EXPECT_TRUE(loaded.loadDynamicProjectSettings(in));
    EXPECT_EQ(loaded.ProjectDesc(), settings.ProjectDesc());
    EXPECT_DOUBLE_EQ(loaded.ProjectAddiction(), 12.35);
    EXPECT_EQ(loaded.PointOfCompas(), 270);
    EXPECT_EQ(GetSettings()->AlphaChannelPerc, 66);
}

TEST_F(DynamicSettings, MissingNodeOrAttributesChangeNothing)
{
    S settings;
    settings.setProjectDesc(QStringLiteral("alt"));
    settings.setProjectAddiction(3);
    settings.setPointOfCompas(90);
    GetSettings()->AlphaChannelPerc = 33;
    MXmlArchive none = open(QStringLiteral("<project><other/></project>"));
    EXPECT_FALSE(settings.loadDynamicProjectSettings(none));
    MXmlArchive onlyDesc
        = open(QStringLiteral("<project><a><dnamicpojectsttings ProjectDesc=\"neu\"/></a></project>"));
    EXPECT_TRUE(settings.loadDynamicProjectSettings(onlyDesc));
    EXPECT_EQ(settings.ProjectDesc(), QStringLiteral("neu"));
    EXPECT_DOUBLE_EQ(settings.ProjectAddiction(), 3);
    EXPECT_EQ(settings.PointOfCompas(), 90);
    EXPECT_EQ(GetSettings()->AlphaChannelPerc, 33);

    MXmlArchive comma = open(QStringLiteral("<dnamicpojectsttings ProjectAddiction=\"1,5\"/>"));
    EXPECT_TRUE(settings.loadDynamicProjectSettings(comma));
    EXPECT_DOUBLE_EQ(settings.ProjectAddiction(), 1.5);
    MXmlArchive bad = open(QStringLiteral("<dnamicpojectsttings PointOfCompass=\"Nord\"/>"));
    EXPECT_THROW(settings.loadDynamicProjectSettings(bad), std::invalid_argument);
}

TEST_F(DynamicSettings, BrexalInstallationFromTheRegistryFile)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("registry.ini"));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[SOFTWARE\\Orvand\\Brexal\\19.0]\npath=/opt/brexal\n");
    file.close();
    qputenv("QD_REGISTRY_FILE", ini.toUtf8());
    EXPECT_TRUE(S::isBrexalVXistalled(QStringLiteral("19")));
    EXPECT_FALSE(S::isBrexalVXistalled(QStringLiteral("20")));
    qunsetenv("QD_REGISTRY_FILE");
}
