// The front end's mapping choices, user colours, group names and 3D
// default values.

#include "engine/control/frontend/FrontEndMappingControls.h"

#include "engine/files/Settings.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLocale>

#include <gtest/gtest.h>

using CommonStructs::KZahlenTyp;
using CommonStructs::MEinheit;
using F = twFrontEndMappingControls;

namespace {

class FrontEndMappingControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        CreateSettings();
    }
    void TearDown() override
    {
        if (isProjectManagementCreated())
            FreeProjectManagement();
        FreeSettings();
    }
};

} // namespace

TEST_F(FrontEndMappingControlsTest, ImagesChooseTheMappingBehindThem)
{
    F controls;
    int redraws = 0;
    controls.onMappingControlsChanged = [&] { ++redraws; };
    EXPECT_EQ(controls.getLineMappingNr(), 40);
    EXPECT_EQ(controls.getAreaMappingNr(), 30);
    EXPECT_EQ(controls.getSolarDachNr(), 108);
    EXPECT_EQ(controls.getSolarModulNr(), 111);
    controls.selectMappingLine(9);
    controls.selectMappingArea(4);
    controls.selectSolarDach(3);
    controls.selectSolarModul(2);
    EXPECT_EQ(controls.getLineMappingNr(), 48);
    EXPECT_EQ(controls.getAreaMappingNr(), 33);
    EXPECT_EQ(controls.getSolarDachNr(), 110);
    EXPECT_EQ(controls.getSolarModulNr(), 112);
    EXPECT_EQ(redraws, 4);
    // Images that do not exist choose nothing.
    controls.selectMappingLine(10);
    controls.selectMappingArea(0);
    controls.selectSolarDach(4);
    EXPECT_EQ(controls.getLineMappingNr(), 48);
    EXPECT_EQ(controls.getAreaMappingNr(), 33);
    EXPECT_EQ(controls.getSolarDachNr(), 110);
    EXPECT_EQ(redraws, 4);
}

TEST_F(FrontEndMappingControlsTest, UserColoursDefaultToWhiteAndReachTheColourDialog)
{
    F::set_UserDefinedColor(3, QStringLiteral("ColorC=123456"));
    F::initdefault_UserDefinedColor();
    for (int nr = 1; nr <= 16; ++nr)
        EXPECT_EQ(F::get_UserDefinedColor(nr), QStringLiteral("Color%1=FFFFFF").arg(QChar(u'A' + nr - 1)));

    F::set_UserDefinedColor(2, QStringLiteral("ColorB=0000FF")); // blue first: red
    F::set_UserDefinedColor(16, QStringLiteral("ColorP=FF8000"));
    F::initUserDefinedColors();
    EXPECT_EQ(QColorDialog::customColor(0), QColor(Qt::white));
    EXPECT_EQ(QColorDialog::customColor(1), QColor(255, 0, 0));
    EXPECT_EQ(QColorDialog::customColor(15), QColor(0, 0x80, 0xFF));
    EXPECT_FALSE(F::userColor(QStringLiteral("ColorQ=FFFFFF")).isValid());
    EXPECT_FALSE(F::userColor(QStringLiteral("ColorA=FFFFF")).isValid());
}

TEST_F(FrontEndMappingControlsTest, StoringAColourKeepsTheProjectsChangedState)
{
    twProjectManagementClass *project = CreateProjectManagement();
    project->setZoomObject(std::make_unique<twZoomObject>(MPunktXY(640, 480), MPunktXY(640, 480)));
    ASSERT_TRUE(project->initialize());
    twvxDynamicSettingsClass *dyn = project->DynamicSettings();
    for (bool changed : {false, true}) {
        dyn->SetProjectChanged(changed);
        F::set_UserDefinedColor(1, QStringLiteral("ColorA=00FF00"));
        EXPECT_EQ(dyn->ProjectChanged(), changed);
    }
    EXPECT_EQ(F::get_UserDefinedColor(1), QStringLiteral("ColorA=00FF00"));
}

TEST_F(FrontEndMappingControlsTest, GroupNamesPastTheItemsAreNumbered)
{
    F controls;
    QComboBox box;
    controls.setGroupBox(&box);
    QStringList names;
    for (int i = 1; i <= 8; ++i)
        names << QStringLiteral("Name %1").arg(i);
    box.addItem(QStringLiteral("old"));
    controls.setGroupNames(names);
    EXPECT_EQ(box.count(), 8);
    EXPECT_EQ(controls.get_act_Group(), 0);
    EXPECT_EQ(controls.get_Groupname(7), QStringLiteral("Name 8"));
    EXPECT_EQ(controls.get_Groupname(8), QStringLiteral("Gruppe 9"));
    box.setCurrentIndex(5);
    EXPECT_EQ(controls.get_act_Group(), 5);
}

TEST_F(FrontEndMappingControlsTest, DefaultValuesAreStoredInCentimetresByBoxName)
{
    GetSettings()->SetCurrUnit(KZahlenTyp::ztLaenge, MEinheit::m);
    struct Case
    {
        const char *box;
        double M3DvxEinstellungen::*field;
    };
    const Case cases[] = {
        {"DurchgangLichteHoeheCB", &M3DvxEinstellungen::TuerLichtehoehe},
        {"TuerLichteHoeheCB", &M3DvxEinstellungen::TuerLichtehoehe},
        {"DurchgangSchwellHoeheCB", &M3DvxEinstellungen::TuerSchwellhoehe},
        {"WandhoeheCB", &M3DvxEinstellungen::Wandhoehe},
        {"Wandhoehe2CB", &M3DvxEinstellungen::Wandhoehe2},
        {"FensterStuetzHoeheCB", &M3DvxEinstellungen::FensterStuetzhoehe},
        {"PlatteHoeheCB", &M3DvxEinstellungen::Plattendicke},
        {"PlatteSchwellHoeheCB", &M3DvxEinstellungen::Plattenbasishoehe},
    };
    for (const Case &c : cases) {
        F::Controller_Grundriss_EntryCBChange(QString::fromLatin1(c.box), QStringLiteral("2,50"));
        EXPECT_DOUBLE_EQ(GetSettings()->GetDreiDvxEinstellungen().*c.field, 250.0) << c.box;
        F::Controller_Grundriss_EntryCBChange(QString::fromLatin1(c.box), QStringLiteral("0"));
    }
    const M3DvxEinstellungen before = GetSettings()->GetDreiDvxEinstellungen();
    F::Controller_Grundriss_EntryCBChange(QStringLiteral("SomethingCB"), QStringLiteral("9"));
    EXPECT_EQ(GetSettings()->GetDreiDvxEinstellungen().Wandhoehe, before.Wandhoehe);

    // A second decimal separator and letters are refused.
    QChar key = u',';
    F::Controller_Grundriss_EntryCBKeyPress(QStringLiteral("2.5"), key);
    EXPECT_EQ(key, QChar(0));
    key = u'x';
    F::Controller_Grundriss_EntryCBKeyPress(QStringLiteral("2"), key);
    EXPECT_EQ(key, QChar(0));
    key = u'7';
    F::Controller_Grundriss_EntryCBKeyPress(QStringLiteral("2"), key);
    EXPECT_EQ(key, QChar(u'7'));
}
