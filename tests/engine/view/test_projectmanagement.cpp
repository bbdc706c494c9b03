#include "engine/view/ProjectManagement.h"

#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/elements/ElementClassifyingClass.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Settings.h"
#include "engine/model/Base.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementStructure.h"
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

class MappedElement : public twRoomelement
{
public:
    explicit MappedElement(int mapping) { setKartierungNr(mapping); }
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

    // The empty project: one room under one area, floor and project.
    const twStructure *workspace = project->Workspace();
    ASSERT_NE(workspace, nullptr);
    EXPECT_EQ(workspace->Description(), QStringLiteral("workspace"));
    EXPECT_EQ(workspace->getName(), QStringLiteral("Arbeitsbereich"));
    const struct
    {
        const char *kind;
        const char *name;
    } levels[] = {{"project", "Vorlage"}, {"floor", "Ebene1"}, {"area", "Bereich1"}, {"room", "Raum1"}};
    const twStructure *level = workspace;
    for (const auto &l : levels) {
        ASSERT_EQ(level->Count(), 1) << l.kind;
        level = dynamic_cast<const twStructure *>(level->GetItem(0));
        ASSERT_NE(level, nullptr) << l.kind;
        EXPECT_EQ(level->Description(), QLatin1String(l.kind));
        EXPECT_EQ(level->getName(), QLatin1String(l.name));
    }
    EXPECT_EQ(level->Count(), 0);
    EXPECT_EQ(project->CurrentWorkspace(), level);
    EXPECT_EQ(v.ProjectProjectVars.LCurrLevel, 4);
    EXPECT_EQ(v.ProjectProjectVars.LCurrIndex[4], 0);
    EXPECT_EQ(project->RoomList(), (QList<twStructure *> {const_cast<twStructure *>(level)}));
    EXPECT_EQ(level->SPGUID, project->ZoomObj()->StretchParamsByIndex(0).GUID);
    EXPECT_EQ(project->GetCurrentUndoRedo(), level->UndoRedoObject());
    EXPECT_FALSE(v.LProjectGUID.isNull());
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

TEST_F(ProjectManagementTest, InitializeCreatesThePerProjectObjects)
{
    twProjectManagementClass *project = CreateProjectManagement();
    EXPECT_EQ(getKartierungsverwaltung(), nullptr); // created, not initialised
    project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(640, 480), MPunktXY(2000, 1500)));
    ASSERT_TRUE(project->initialize());

    ASSERT_NE(project->DynamicSettings(), nullptr);
    EXPECT_FALSE(project->DynamicSettings()->ProjectChanged());
    EXPECT_TRUE(project->DynamicSettings()->ProjectDesc().isEmpty());
    ASSERT_NE(project->Kartierungsverwaltung(), nullptr);
    EXPECT_EQ(getKartierungsverwaltung(), project->Kartierungsverwaltung());
    ASSERT_NE(project->ActiveList(), nullptr);
    EXPECT_EQ(project->ActiveList()->Count(), 0);
    EXPECT_EQ(project->LastAddedElement(), nullptr);
    EXPECT_FALSE(project->CalibrationRunning());

    // The collected points convert through the project's zoom object.
    twCollectedPointList *points = project->CollectedPointList();
    const MPunkt world = MPunktXY(500, 400);
    MPunkt expected = world;
    ASSERT_TRUE(project->ZoomObj()->global2zoom(expected));
    points->addClickPoint(world);
    points->global2zoom(0);
    EXPECT_TRUE(MPunktEquals(points->getPoint(0), expected));
    points->zoom2global(0);
    EXPECT_TRUE(MPunktEquals(points->getPoint(0), world));

    // A second initialize starts a fresh selection and fresh settings.
    LoggedElement selected(QStringLiteral("e"));
    project->ActiveList()->Add(&selected);
    project->DynamicSettings()->setProjectDesc(QStringLiteral("alt"));
    ASSERT_TRUE(project->initialize());
    EXPECT_EQ(project->ActiveList()->Count(), 0);
    EXPECT_TRUE(project->DynamicSettings()->ProjectDesc().isEmpty());
    FreeProjectManagement();
    EXPECT_EQ(getKartierungsverwaltung(), nullptr);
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
        EXPECT_EQ(table(255, 255, 254), 255);
        EXPECT_EQ(table(1, 1, 0), 1);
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

TEST_F(ProjectManagementTest, MappingsAndTexturesAreFoundRoomByRoom)
{
    twProjectManagementClass *project = CreateProjectManagement();
    project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(640, 480), MPunktXY(2000, 1500)));
    ASSERT_TRUE(project->initialize());
    twStructure *first = project->CurrentWorkspace();
    ASSERT_NE(first, nullptr);
    auto second = std::make_unique<twStructure>(QStringLiteral("room"), nullptr);
    twStructure *secondRaw = second.get();
    first->theOwner()->Add(std::move(second));
    auto plain = std::make_unique<MappedElement>(3);
    auto mapped = std::make_unique<MappedElement>(32);
    MappedElement *plainRaw = plain.get();
    MappedElement *mappedRaw = mapped.get();
    mapped->setTextureIDREF(5);
    first->Add(std::move(plain));
    secondRaw->Add(std::move(mapped));
    ASSERT_EQ(project->RoomList().size(), 2);

    MKartierungEintrag changed = project->GetKartierung(32);
    EXPECT_EQ(changed, mappedRaw->getKartierung());
    changed.CommonData.RandStaerke = 7;
    project->SetKartierung(32, changed);
    EXPECT_EQ(mappedRaw->getKartierung().CommonData.RandStaerke, 7);
    EXPECT_NE(plainRaw->getKartierung().CommonData.RandStaerke, 7);
    // A number no element carries changes nothing; the current room stays.
    project->SetKartierung(99, changed);
    EXPECT_EQ(project->GetKartierung(99), MKartierungEintrag {});
    EXPECT_EQ(project->CurrentWorkspace(), first);

    EXPECT_TRUE(project->isTextureUsed(5));
    EXPECT_FALSE(project->isTextureUsed(6));

    // A changed mapping reaches the elements that carry it.
    plainRaw->SetAppearanceChanged(false);
    mappedRaw->SetAppearanceChanged(false);
    MKartierungEintrag before, after;
    before.CommonData.Nr = after.CommonData.Nr = 3;
    after.CommonData.DisplayMode = MKartierungEintragDisplayMode::transparentView;
    project->MappingChanged(before, after);
    EXPECT_TRUE(plainRaw->AppearanceChanged());
    EXPECT_FALSE(mappedRaw->AppearanceChanged());
}

TEST_F(ProjectManagementTest, ANewEmptyProjectStartsTreeViewsAndNamesAfresh)
{
    CreateElementClassifying();
    twProjectManagementClass *project = CreateProjectManagement();
    project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(640, 480), MPunktXY(2000, 1500)));
    ASSERT_TRUE(project->initialize());
    twStructure *oldRoom = project->CurrentWorkspace();
    oldRoom->Add(std::make_unique<MappedElement>(3));
    project->SetNeigung(45);
    project->ZoomObj()->AddStretchview();
    project->Calibration()->SetCalibrationAction(vxCalibrationAction::calActSetPoint2);
    getElementClassifying()->LIndexCounter.at(5) = 7;
    const QUuid oldProject = project->ProjectVars.LProjectGUID;

    project->doCreateEmptyProject();
    twStructure *room = project->CurrentWorkspace();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->Count(), 0);
    EXPECT_EQ(room->getName(), QStringLiteral("Raum1"));
    EXPECT_EQ(project->ZoomObj()->StretchParamsCount(), 1);
    EXPECT_EQ(project->getNeigung(), 90);
    EXPECT_FALSE(project->CalibrationRunning());
    EXPECT_EQ(getElementClassifying()->LIndexCounter.at(5), 0);
    EXPECT_NE(project->ProjectVars.LProjectGUID, oldProject);
    FreeProjectManagement();
    FreeElementClassifying();
}
