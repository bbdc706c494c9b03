// The body of the project file: what the project object writes below the
// root and how its loaders read it back.

#include "../files/helpers/ProjectFileFixture.h"

#include "engine/files/Settings.h"
#include "engine/model/ActiveList.h"
#include "engine/view/ZoomObject.h"

#include <pugixml.hpp>

#include <sstream>

using namespace projectfiletest;
using vxstXMLarchive::MXmlArchive;

namespace {

class ProjectBodyTest : public ProjectFileTest
{
protected:
    // The body as the writer leaves it in a fresh shell.
    pugi::xml_document body()
    {
        MXmlArchive xml;
        EXPECT_TRUE(xml.LoadDomNode(QStringLiteral("<project/>")));
        project().Save_2011newStyle(xml, true);
        pugi::xml_document doc;
        doc.load_string(xml.Get_xml().toUtf8().constData());
        return doc;
    }
    // Loads a body text through the new-style loader, else the old-style.
    bool loadBody(const QString &text)
    {
        MXmlArchive xml;
        if (!xml.Set_xml(text) || !xml.readElemOpen(u"project"))
            return false;
        if (project().Load_2011newStyle(xml, dir.path() + u'/'))
            return true;
        return project().Load_2011oldStyle(xml, dir.path() + u'/');
    }
};

} // namespace

TEST_F(ProjectBodyTest, AnEmptyWorkspaceWritesNothingAndAnEmptyListNoTemporaryInformation)
{
    project().Reset();
    project().PrepareNewProject();
    EXPECT_FALSE(body().document_element().first_child());

    project().doCreateEmptyProject();
    calibratedViews(1);
    project().clearTemporaryInformation();
    pugi::xml_document doc = body();
    const pugi::xml_node settings = doc.document_element().child("projectsettings");
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings.child("tInf"));
    QStringList order;
    for (pugi::xml_node c = settings.first_child(); c; c = c.next_sibling())
        order.append(QString::fromUtf8(c.name()));
    EXPECT_EQ(order.first(), QStringLiteral("mappings"));
    EXPECT_EQ(order.last(), QStringLiteral("PrjGUID"));
    EXPECT_LT(order.indexOf(QStringLiteral("groupnames")), order.indexOf(QStringLiteral("userdefinedColor")));
    EXPECT_LT(
        order.indexOf(QStringLiteral("userdefinedColor")), order.indexOf(QStringLiteral("BldngStrctre")));

    // With an entry the list is written and read back; the project GUID
    // after it loads either way.
    project().addTemporaryInformation(QStringLiteral("marker"));
    std::stringstream text;
    body().save(text, "", pugi::format_raw);
    const QUuid guid = project().ProjectVars.LProjectGUID;
    project().clearTemporaryInformation();
    ASSERT_TRUE(loadBody(QString::fromStdString(text.str())));
    EXPECT_TRUE(project().isTemporaryInformation(QStringLiteral("marker")));
    EXPECT_EQ(project().ProjectVars.LProjectGUID, guid);
}

TEST_F(ProjectBodyTest, ResettingTheTreeLeavesNoSelectionIntoIt)
{
    project().doCreateEmptyProject();
    twActiveList *selection = project().ActiveList();
    ASSERT_NE(selection, nullptr);
    selection->Add(project().Workspace());
    ASSERT_EQ(selection->Count(), 1);
    project().Reset();
    EXPECT_EQ(selection->Count(), 0);
}

TEST_F(ProjectBodyTest, AnEmptyBuildingListSavesADefaultBuildingForViewsWithout)
{
    calibratedViews(2);
    project().clearBuildingStructure();
    MStretchParams sp = zoom().StretchParamsByIndex(1);
    sp.BuildingGUID = QUuid();
    zoom().setStretchParam(1, sp);
    pugi::xml_document doc = body();
    const pugi::xml_node building
        = doc.document_element().child("projectsettings").child("BldngStrctre").child("Gbde");
    ASSERT_TRUE(building);
    EXPECT_EQ(QString::fromUtf8(building.attribute("name").value()), QString::fromUtf8("Standardgebäude"));
    const QUuid guid = QUuid::fromString(QString::fromUtf8(building.attribute("guid").value()));
    EXPECT_FALSE(guid.isNull());
    EXPECT_EQ(zoom().StretchParamsByIndex(1).BuildingGUID, guid);
    // Another save makes another default building.
    pugi::xml_document again = body();
    EXPECT_STRNE(again.document_element()
                     .child("projectsettings")
                     .child("BldngStrctre")
                     .child("Gbde")
                     .attribute("guid")
                     .value(),
        building.attribute("guid").value());
}

TEST_F(ProjectBodyTest, AViewWithoutGuidGetsOneAndFindsItsRoomAgain)
{
    calibratedViews(1);
    add(MRaumElemente::reLinie, {MPunktXY(1, 1), MPunktXY(200, 100)}, 40);
    MStretchParams sp = zoom().StretchParamsByIndex(0);
    sp.GUID = QUuid();
    zoom().setStretchParam(0, sp);
    std::stringstream text;
    body().save(text, "", pugi::format_raw);
    const QUuid given = zoom().StretchParamsByIndex(0).GUID;
    EXPECT_FALSE(given.isNull());
    ASSERT_TRUE(loadBody(QString::fromStdString(text.str())));
    ASSERT_EQ(project().RoomCount(), 1);
    EXPECT_EQ(project().GetRoom(0)->SPGUID, given);
    EXPECT_EQ(project().GetRoom(0)->Count(), 1);
}

TEST_F(ProjectBodyTest, MissingGroupNamesGiveTheDefaultsAndLaterSectionsStillLoad)
{
    GetSettings()->SetGroupName(3, QStringLiteral("Fenster"));
    const QString guid = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
    ASSERT_TRUE(loadBody(QStringLiteral("<project version=\"2013\"><projectsettings><PrjGUID guid=\"") + guid
        + QStringLiteral("\"/></projectsettings><measurement/></project>")));
    QStringList expected;
    for (int nr = 1; nr <= 8; ++nr)
        expected.append(QStringLiteral("Gruppe %1").arg(nr));
    EXPECT_EQ(GetSettings()->getGroupNames(), expected);
    EXPECT_EQ(project().ProjectVars.LProjectGUID, QUuid::fromString(guid));
}

TEST_F(ProjectBodyTest, ADroppedElementKeepsTheLoadResultFalse)
{
    calibratedViews(2);
    add(MRaumElemente::reLinie, {MPunktXY(1, 1), MPunktXY(200, 100)}, 40);
    std::stringstream text;
    body().save(text, "", pugi::format_raw);
    const QString damaged = withBrokenElement(QString::fromStdString(text.str()));
    ASSERT_TRUE(damaged.contains(QStringLiteral("<broken/>")));
    getLoadSaveClass()->LoadingResult = true;
    ASSERT_TRUE(loadBody(damaged));
    EXPECT_EQ(project().GetRoom(0)->Count(), 1);
    // The second room loads well after the first dropped an element.
    EXPECT_FALSE(getLoadSaveClass()->LoadingResult);
}

TEST_F(ProjectBodyTest, HelpLinesCrossingFarOutsideThePictureGiveNoPoint)
{
    calibratedViews(1);
    const auto crossings = [this] {
        int n = 0;
        const twStructure *room = project().GetRoom(0);
        for (int k = 0; k < room->Count(); ++k)
            n += room->GetItem(k)->Description() == QLatin1String("point");
        return n;
    };
    const auto reload = [this] {
        std::stringstream text;
        body().save(text, "", pugi::format_raw);
        return loadBody(QString::fromStdString(text.str()));
    };
    const auto helpLine = [this](MPunkt a, MPunkt b) {
        add(MRaumElemente::reHLinie, {a, b}, 40, CommonStructs::IEVect_vx10Command::vx10_Linie);
    };
    // These two cross at (2000, 200), far to the right of the 800 x 600
    // picture.
    helpLine(MPunktXY(0, 0), MPunktXY(100, 10));
    helpLine(MPunktXY(0, 400), MPunktXY(100, 390));
    ASSERT_TRUE(reload());
    EXPECT_EQ(crossings(), 0);

    // A vertical and a horizontal line inside: three crossings lie on the
    // picture (the horizontal one meets the first two outside it too).
    helpLine(MPunktXY(100, 0), MPunktXY(100, 400));
    helpLine(MPunktXY(0, 200), MPunktXY(600, 200));
    ASSERT_TRUE(reload());
    EXPECT_EQ(crossings(), 3);
    // Loaded again, none is made twice.
    ASSERT_TRUE(reload());
    EXPECT_EQ(crossings(), 3);
}

TEST_F(ProjectBodyTest, OldStyleViewsAreWorkingOnlyWhenAloneOrSaid)
{
    const char *two = "<project version=\"2013\"><stretchparams name=\"a.jpg\" StrtchAppld=\"False\"/>"
                      "<stretchparams name=\"b.jpg\" StrtchAppld=\"False\"/></project>";
    ASSERT_TRUE(loadBody(QString::fromLatin1(two)));
    ASSERT_EQ(zoom().StretchParamsCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(zoom().StretchParamsByIndex(i).bWorking) << i;
        EXPECT_FALSE(zoom().StretchParamsByIndex(i).bBaseAddiction) << i;
        EXPECT_EQ(zoom().StretchParamsByIndex(i).KalibName, QStringLiteral("Kalibrierung %1").arg(i + 1));
    }
    ASSERT_TRUE(loadBody(QStringLiteral(
        "<project version=\"2013\"><stretchparams name=\"a.jpg\" StrtchAppld=\"False\"/></project>")));
    ASSERT_EQ(zoom().StretchParamsCount(), 1);
    EXPECT_TRUE(zoom().StretchParamsByIndex(0).bWorking);
    EXPECT_TRUE(zoom().StretchParamsByIndex(0).bBaseAddiction);
}
