#include "../plugins/helpers/PluginFixture.h"
#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "app/acquisition/StrukturDefinitionanpassenForm.h"
#include "app/input/MultiEdit.h"
#include "app/shell/EinstellungenFormular.h"
#include "app/shell/PfadeinstellungenForm.h"
#include "app/shell/ProjekteFormular.h"
#include "helpers/PageTest.h"
#include "project/tree/StructureDef.h"
#include "support/TestShots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class SettingsPageTest : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        TEinstellungenFormular::VoiceLister = [] { return QStringList(); };
    }
    void TearDown() override
    {
        TEinstellungenFormular::VoiceLister = nullptr;
        PageTest::TearDown();
    }
    QWidget host;
};

} // namespace

TEST_F(SettingsPageTest, StoredStandardFilterOfFiveShowsAndStoresTwo)
{
    GetQuiroSettings()->lStandardFilter = 5;
    TEinstellungenFormular page;
    page.init(&host);
    EXPECT_TRUE(page.MonatProjekteRB->isChecked());
    EXPECT_EQ(GetQuiroSettings()->lStandardFilter, 2);
    const Settings stored; // reads the file again
    EXPECT_EQ(stored.lStandardFilter, 2);
    host.resize(900, 600);
    SaveTestShot(host, "settings_page");
}

TEST_F(SettingsPageTest, MonthFilterReachesTheProjectsPage)
{
    const QDate today = QDate::currentDate();
    access->add("now.mdb", "Heute", QDateTime(today, QTime(8, 0)));
    access->add("old.mdb", "Alt", QDateTime(today.addYears(-1), QTime(8, 0)));
    TProjekteFormular projects;
    projects.setInjectedRowCount(9);
    projects.init(&host);
    projects.updateGUI();
    EXPECT_EQ(projects.ProjectsCount(), 2);
    TEinstellungenFormular page;
    page.init(&host);
    page.MonatProjekteRB->click();
    EXPECT_EQ(GetQuiroSettings()->lStandardFilter, 2);
    EXPECT_TRUE(projects.FireFilterzuruecksetzenSB);
    projects.updateGUI();
    EXPECT_EQ(projects.ProjectsCount(), 1);
    EXPECT_EQ(projects.FilterMonatE->text(), MonthName(today.month()));
    EXPECT_EQ(projects.FilterJahrE->text(), QString::number(today.year()));
}

TEST_F(SettingsPageTest, KeyboardAndFolderChoices)
{
    TEinstellungenFormular page;
    page.init(&host);
    page.TastaturAusRB->click();
    EXPECT_EQ(GetQuiroSettings()->lZielSystem, 2);
    EXPECT_EQ(MultiEditTargetSystem, 2);
    prompt_->texts = {path("box")};
    page.DropboxPathSB->click();
    EXPECT_EQ(GetQuiroSettings()->lDropBoxPath, path("box"));
    EXPECT_EQ(page.DropboxlPathE->text(), path("box"));
    // A cancelled folder dialog changes nothing.
    page.DropboxPathSB->click();
    EXPECT_EQ(GetQuiroSettings()->lDropBoxPath, path("box"));
    MultiEditTargetSystem = 0;
}

TEST_F(SettingsPageTest, WithoutVoicesSpeechStaysOff)
{
    GetQuiroSettings()->SpeechEngineParameters.enabled = true;
    TEinstellungenFormular page;
    page.init(&host);
    EXPECT_FALSE(page.SpeechChecks[0]->isChecked());
    EXPECT_FALSE(page.SpeechChecks[0]->isEnabled());
    EXPECT_FALSE(page.SpeechChecks[1]->isEnabled());
    TEinstellungenFormular::VoiceLister = [] { return QStringList({"Anna", "Bernd"}); };
    GetQuiroSettings()->SpeechEngineParameters.Speaker = "Bernd";
    page.init(&host);
    EXPECT_TRUE(page.SpeechChecks[0]->isChecked());
    EXPECT_TRUE(page.SpeechChecks[1]->isEnabled());
    EXPECT_EQ(page.VoiceCB->currentText(), "Bernd");
    page.VolumeSE->setValue(15);
    EXPECT_EQ(GetQuiroSettings()->SpeechEngineParameters.Volume, 15);
}

TEST_F(SettingsPageTest, ChosenPathSurvivesCancel)
{
    GetQuiroSettings()->setCameraPath(path("cam-old"));
    TPfadeinstellungenForm dialog;
    prompt_->onDialog = [this](QDialog &d) {
        auto &paths = static_cast<TPfadeinstellungenForm &>(d);
        EXPECT_EQ(paths.CameraPathE->text(), path("cam-old"));
        prompt_->texts = {path("cam-new")};
        paths.ChooseButtons[0]->click();
        SaveTestShot(d, "path_dialog");
    };
    prompt_->dialogResults = {QDialog::Rejected};
    EXPECT_EQ(dialog.Execute(), QDialog::Rejected);
    EXPECT_EQ(GetQuiroSettings()->lCameraPath, path("cam-new"));
}

TEST_F(SettingsPageTest, NodeTypesOfTheChosenLevel)
{
    TEinstellungenFormular page;
    page.init(&host);
    page.StrukturebeneCB->setCurrentText("Raum");
    const int index = static_cast<int>(
        MStructureDef::Typename2ProjectStructureElemType(MStructureDef::String2Typename("Raum")));
    ASSERT_GE(index, 0);
    prompt_->texts = {"Bad", "Küche"};
    page.TypHinzufuegenSB->click();
    page.TypHinzufuegenSB->click();
    EXPECT_EQ(GetQuiroSettings()->StructureTypes[index], QStringList({"Bad", "Küche"}));
    EXPECT_EQ(page.KnotentypenLB->count(), 2);
    EXPECT_EQ(prompt_->asked.first().caption, "Neuer Typ");
    EXPECT_EQ(prompt_->asked.first().text, "Eingabe : ");
    page.KnotentypenLB->item(0)->setSelected(true);
    page.TypLoeschenSB->click();
    EXPECT_EQ(GetQuiroSettings()->StructureTypes[index], QStringList({"Küche"}));
    // Another level shows its own list.
    page.StrukturebeneCB->setCurrentText("Fenster");
    EXPECT_EQ(page.KnotentypenLB->count(), 0);
}

TEST_F(SettingsPageTest, StructureTypesPassThroughTheDefinitionDialog)
{
    CreateDataAquisition();
    TEinstellungenFormular page;
    page.init(&host);
    // Without a types file the dialog is not shown and nothing is written.
    page.StrukturEinstellenSB->click();
    EXPECT_TRUE(prompt_->asked.isEmpty());
    const QString types = GetQuiroActionClass()->getTypesFilename();
    QFile shipped(QStringLiteral(QD_TEST_DATA_DIR "/../../data/projectconfigs/Gebaeude.deu"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray config = shipped.readAll();
    writeFile(types, config);
    // Nor without a configuration to show.
    page.StrukturEinstellenSB->click();
    EXPECT_TRUE(prompt_->asked.isEmpty());
    EXPECT_EQ(read(types), config);

    // A type added in the dialog reaches the types file.
    writeFile(userConfigs() + QStringLiteral("Gebaeude.deu"), config);
    prompt_->onDialog = [&](QDialog &dialog) {
        auto &definition = static_cast<TStrukturDefinitionanpassenForm &>(dialog);
        ASSERT_GT(definition.StrukturtypCB->count(), 0);
        definition.StrukturtypCB->setCurrentIndex(definition.StrukturtypCB->findText(QStringLiteral("Gebäude")));
        prompt_->texts = {QStringLiteral("Wohnhaus")};
        definition.addType();
    };
    page.StrukturEinstellenSB->click();
    ASSERT_EQ(prompt_->asked.size(), 2);
    EXPECT_EQ(prompt_->asked.first().text, "TStrukturDefinitionanpassenForm");
    std::unique_ptr<MStructureDef> definition;
    QString name;
    double version = 0;
    ASSERT_TRUE(GetQuiroActionClass()->LoadProjectStructureTypes(types, definition, name, version));
    const MStructureDef *building = definition->find(ProjectStructureElemType::building);
    ASSERT_NE(building, nullptr);
    EXPECT_GE(building->UserTypes.indexOf(QStringLiteral("Wohnhaus"), false), 0);
    FreeDataAquisition();
}

TEST_F(SettingsPageTest, FormDesignerButtonOnlyWithTheFormDesigner)
{
    TEinstellungenFormular page;
    page.init(&host);
    EXPECT_FALSE(page.QFPluginSB->isEnabled());
    CreatePlugInManager();
    writeFile(GetPlugInManager()->localPluginManifestFile(),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PlugIns>"
            + PluginXml(QStringLiteral("Sachdaten"), FormDesignerGUID().toString(QUuid::WithBraces).toUpper())
                  .element()
            + "</PlugIns>\n");
    page.init(&host);
    EXPECT_TRUE(page.QFPluginSB->isEnabled());
    EXPECT_EQ(page.QFPluginSB->text(), "Sachdaten\n\rgestalten");
    FreePlugInManager();
}
