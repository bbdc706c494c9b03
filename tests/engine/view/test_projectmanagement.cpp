#include "engine/view/ProjectManagement.h"

#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/FrontEndClass.h"
#include "engine/files/Settings.h"
#include "engine/model/Base.h"
#include "engine/view/RGBMiddleValueTable.h"
#include "engine/view/ZoomObject.h"

#include <gtest/gtest.h>

#include <memory>

using CommonStructs::MStatusInfo;
using CommonStructs::vxAktion;

namespace {

QStringList g_freed;

class LoggedElement : public twBase
{
public:
    explicit LoggedElement(QString name) : m_name(std::move(name)) { }
    ~LoggedElement() override { g_freed.append(m_name); }
    void setzeStatus(const MStatusInfo &NewState) override { SetState(NewState); }

private:
    QString m_name;
};

class LoggedZoom : public twZoomObject
{
public:
    LoggedZoom() : twZoomObject(MPunktXY(640, 480), MPunktXY(2000, 1500)) { }
    ~LoggedZoom() override { g_freed.append(QStringLiteral("zoom")); }
};

class LoggedCalibration : public twvxCalibrationClass
{
public:
    ~LoggedCalibration() override { g_freed.append(QStringLiteral("calibration")); }
};

// The point lists report their last count to the front end when freed.
class LoggingFrontEnd : public twFrontEndClass
{
public:
    void CollectedPointListChanged(int) override
    {
        if (g_freed.isEmpty() || g_freed.last() != QStringLiteral("points"))
            g_freed.append(QStringLiteral("points"));
    }
};

class ProjectManagementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateSettings();
        g_freed.clear();
    }
    void TearDown() override
    {
        FreeProjectManagement();
        FreeFrontEnd();
        FreeSettings();
    }
};

} // namespace

TEST_F(ProjectManagementTest, AbsentBeforeCreationAndAfterItIsFreed)
{
    EXPECT_EQ(getProjectManagement(), nullptr);
    EXPECT_FALSE(isProjectManagementCreated());
    twProjectManagementClass *project = CreateProjectManagement();
    EXPECT_EQ(getProjectManagement(), project);
    EXPECT_TRUE(isProjectManagementCreated());
    // Created, not initialised.
    EXPECT_FALSE(project->ProjectUndoRedoVars.History.LInitialized);
    EXPECT_EQ(project->ZoomObj(), nullptr);
    FreeProjectManagement();
    EXPECT_EQ(getProjectManagement(), nullptr);
    EXPECT_FALSE(isProjectManagementCreated());
}

TEST_F(ProjectManagementTest, InitializeWaitsForTheZoomObjectThenSetsTheDefaults)
{
    twProjectManagementClass *project = CreateProjectManagement();
    EXPECT_FALSE(project->initialize());
    EXPECT_EQ(project->ProjectVars.ProjectProjectVars.LCurrTemplate, -1); // untouched zero values otherwise
    EXPECT_EQ(project->ProjectVars.ProjectControlVars.LCollectedPointList, nullptr);

    project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(640, 480), MPunktXY(2000, 1500)));
    ASSERT_TRUE(project->initialize());
    const twVelunorProjectVars &v = project->ProjectVars;

    EXPECT_EQ(v.ProjectProjectVars.LCurrItem, nullptr);
    EXPECT_EQ(project->CurrentWorkspace(), nullptr);
    EXPECT_EQ(v.ProjectProjectVars.LWorkspace, nullptr);
    EXPECT_TRUE(v.ProjectProjectVars.LTemplates.empty());
    EXPECT_EQ(v.ProjectProjectVars.LCurrTemplate, -1);
    EXPECT_TRUE(v.ProjectProjectVars.LdoDeleteReferemcedElems);
    EXPECT_FALSE(v.ProjectProjectVars.LinUpdateResult);
    EXPECT_FALSE(v.ProjectProjectVars.LinUpdateResultAllRooms);

    const twVelunorProjectControlVars &c = v.ProjectControlVars;
    EXPECT_EQ(c.LActStretchIndex, 1);
    EXPECT_EQ(c.LpreviousOperation, vxAktion::actSelect);
    EXPECT_EQ(c.LpreviousOperationCnt, 0);
    EXPECT_TRUE(c.LOperationStackEnabled);
    EXPECT_TRUE(c.LFirstMove);
    EXPECT_FALSE(c.LMultiselect || c.LDrawingTmpConstLines || c.LConstructionFollows
        || c.LFinishingConstruction || c.LElementConstructed || c.LInseringGroup || c.LKeyMoveLeft
        || c.LKeyFarMove);
    ASSERT_NE(c.LCollectedPointList, nullptr);
    ASSERT_NE(c.LLocalRedoPointList, nullptr);
    EXPECT_EQ(c.LCollectedPointList->Count(), 0);
    EXPECT_TRUE(c.LHilfsPunkteIndexList.empty());

    EXPECT_FALSE(v.ProjectActionClassVars.renderBitmapsnew);
    EXPECT_TRUE(v.ProjectActionClassVars.doRenderView);
    EXPECT_EQ(v.ProjectFrontendVars.LastLupeX, -1);
    EXPECT_EQ(v.ProjectFrontendVars.LastLupeY, -1);
    EXPECT_EQ(v.ProjectFrontendVars.LAreaMappingNr, 1);
    EXPECT_EQ(v.ProjectFrontendVars.LLineMappingNr, 1);
    EXPECT_FALSE(v.ProjectFrontendVars.linSetOrtho);
    EXPECT_TRUE(v.ProjectFrontendVars.doShowStatusInfo);

    EXPECT_FALSE(v.ProjectColorCacheVars.RGBMiddleValueTablebuilt);
    EXPECT_TRUE(v.ProjectUndoRedoVars.History.LInitialized);
    EXPECT_FALSE(v.ProjectUndoRedoVars.whileUndoRedo);

    // A fresh view carries 90 and "N", not marked as defined.
    EXPECT_EQ(project->getNeigung(), 90);
    EXPECT_EQ(project->getOrientierung(), QStringLiteral("N"));
    EXPECT_FALSE(project->ZoomObj()->StretchParams().Richtung.definiert);
    // The zoom object reads the project's calibration.
    ASSERT_NE(project->Calibration(), nullptr);
    EXPECT_EQ(project->ZoomObj()->links().calibration, project->Calibration());
}

TEST_F(ProjectManagementTest, InitializeAgainStartsFromTheDefaults)
{
    twProjectManagementClass *project = CreateProjectManagement();
    project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(640, 480), MPunktXY(2000, 1500)));
    ASSERT_TRUE(project->initialize());
    project->ProjectVars.ProjectControlVars.LActStretchIndex = 4;
    project->ProjectVars.ProjectControlVars.LCollectedPointList->addClickPoint(MPunktXY(1, 2));
    project->ProjectVars.ProjectProjectVars.LTemplates.push_back(std::make_unique<LoggedElement>("t"));
    project->SetNeigung(45);
    ASSERT_TRUE(project->initialize());
    EXPECT_EQ(project->ProjectVars.ProjectControlVars.LActStretchIndex, 1);
    EXPECT_EQ(project->ProjectVars.ProjectControlVars.LCollectedPointList->Count(), 0);
    EXPECT_TRUE(project->ProjectVars.ProjectProjectVars.LTemplates.empty());
    EXPECT_EQ(project->getNeigung(), 90);
}

TEST_F(ProjectManagementTest, GreyMeanTableIsBuiltOnceForEveryEngineRun)
{
    const std::uint8_t *first = nullptr;
    for (int run = 0; run < 2; ++run) {
        twProjectManagementClass *project = CreateProjectManagement();
        project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(640, 480), MPunktXY(2000, 1500)));
        ASSERT_TRUE(project->initialize());
        twVelunorProjectColorCacheVars &cache = project->ProjectVars.ProjectColorCacheVars;
        buildRGBMiddleValueTable(cache);
        ASSERT_TRUE(cache.RGBMiddleValueTablebuilt);
        ASSERT_NE(cache.RGBMiddleValueTable, nullptr);
        const tRGBMiddleValueTable &table = *cache.RGBMiddleValueTable;
        EXPECT_EQ(table(255, 255, 254), 254);
        EXPECT_EQ(table(1, 1, 0), 0);
        EXPECT_EQ(table(255, 255, 255), 255);
        EXPECT_EQ(table(10, 20, 31), 20);
        EXPECT_EQ(table.data()[1 * 65536 + 2 * 256 + 3], 2);
        if (first) {
            EXPECT_EQ(table.data(), first);
        }
        first = table.data();
        FreeProjectManagement();
    }
}

TEST_F(ProjectManagementTest, DestructionFreesTheTreeBeforeTheViewsAndThePointListsLast)
{
    InstallFrontEnd(std::make_unique<LoggingFrontEnd>());
    twProjectManagementClass *project = CreateProjectManagement();
    project->ProjectVars.thevxCalibrationClass = std::make_unique<LoggedCalibration>();
    project->setZoomObject(std::make_unique<LoggedZoom>());
    ASSERT_TRUE(project->initialize());
    project->ProjectVars.ProjectProjectVars.LWorkspace = std::make_unique<LoggedElement>("workspace");
    project->ProjectVars.ProjectProjectVars.LTemplates.push_back(
        std::make_unique<LoggedElement>("template 1"));
    project->ProjectVars.ProjectProjectVars.LTemplates.push_back(
        std::make_unique<LoggedElement>("template 2"));
    g_freed.clear();
    FreeProjectManagement();
    EXPECT_EQ(
        g_freed, (QStringList {"workspace", "template 1", "template 2", "zoom", "calibration", "points"}));
}
