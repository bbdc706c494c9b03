// The structure definition dialog on configuration files in a temporary
// user folder.

#include "../core/helpers/ShellTreeTest.h"
#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "app/acquisition/QuiroTreeView.h"
#include "app/acquisition/StrukturDefinitionanpassenForm.h"
#include "app/core/ProjectModificationClass.h"
#include "app/core/QuiroActionClass.h"
#include "project/tree/Structure.h"
#include "support/TestShots.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using T = ProjectStructureElemType;
using S = MStructureState;

MStructureDef *addDef(MStructureDef *parent, const char *title, T type, S state)
{
    auto def = std::make_unique<MStructureDef>(QString::fromUtf8(title), QString(), parent, type, state,
        QStringList {QStringLiteral("< Standard >")});
    MStructureDef *raw = def.get();
    parent->AddChild(std::move(def));
    return raw;
}

class StructureDefinitionTest : public ShellTreeTest
{
protected:
    void SetUp() override
    {
        ShellTreeTest::SetUp();
        CreateQuiroActionClass();
        CreateDataAquisition();
        QDir().mkpath(userConfigs());
        QDir().mkpath(shippedConfigs());
    }
    void TearDown() override
    {
        FreeDataAquisition();
        FreeQuiroActionClass();
        ShellTreeTest::TearDown();
    }

    // A building whose floors stand directly below it (fixed) and below a
    // hidden building part, both titled "Geschoss", and a data branch.
    QString writeConfig(const QString &fileName, const QString &title)
    {
        MStructureDef project(QStringLiteral("Projekt"), QString(), nullptr, T::project, S::stateFixed,
            {QStringLiteral("< Standard >")});
        MStructureDef *estate = addDef(&project, "Liegenschaft", T::real_estate, S::stateFixed);
        MStructureDef *building = addDef(estate, "Gebäude", T::building, S::stateNormal);
        addDef(building, "Geschoss", T::floor, S::stateFixed);
        MStructureDef *part = addDef(building, "Gebäudeteil", T::building_part, S::stateInvisible);
        addDef(part, "Geschoss", T::floor, S::stateNormal);
        addDef(estate, "Daten", T::data, S::stateFixed);
        MStructure root(QStringLiteral("root"), QString(), nullptr, &project);
        const QString file = userConfigs() + fileName;
        ProjectModificationClass::saveData(file, &root, &project, title, 2.0, true, true);
        return file;
    }

    QStringList treeTexts() const
    {
        QStringList texts;
        for (const auto &pair : dialog.pairs())
            texts.append(pair.ATreeNode->text(0));
        return texts;
    }
    QTreeWidgetItem *item(int i) const { return dialog.pairs().at(i).ATreeNode; }
    // Runs the dialog with check run inside it; answers Execute's result.
    bool run(const std::function<void()> &check)
    {
        prompt_->onDialog = [check](QDialog &) { check(); };
        return dialog.Execute(false, true, true, true);
    }

    TStrukturDefinitionanpassenForm dialog;
};

} // namespace

TEST_F(StructureDefinitionTest, StateWordsImagesAndVisibilityButton)
{
    writeConfig(QStringLiteral("a.deu"), QStringLiteral("Gebäude-Konfig"));
    run([&] {
        EXPECT_EQ(treeTexts(),
            (QStringList {"Projekt (fest)", "Liegenschaft (fest)", "Gebäude (sichtbar)", "Geschoss (fest)",
                "Gebäudeteil (unsichtbar)", "Geschoss (sichtbar)"}));
        // The first node is selected: the selected look of its state.
        EXPECT_EQ(TStrukturDefinitionanpassenForm::imageOf(item(0)), 0);
        EXPECT_EQ(TStrukturDefinitionanpassenForm::imageOf(item(2)), 4);
        EXPECT_EQ(TStrukturDefinitionanpassenForm::imageOf(item(3)), 3);
        EXPECT_EQ(TStrukturDefinitionanpassenForm::imageOf(item(4)), 5);
        SaveTestShot(dialog, QStringLiteral("structure_definition_dialog"));

        dialog.selectDefinition(item(2));
        EXPECT_EQ(TStrukturDefinitionanpassenForm::imageOf(item(2)), 1);
        EXPECT_EQ(dialog.NodevisibilitySB->text(), "Gebäude unsichtbar (u)");
        EXPECT_TRUE(dialog.NodevisibilitySB->isEnabled());
        EXPECT_EQ(dialog.TyphinzufuegenSB->text(), "Gebäude - Typ hinzufügen");
        EXPECT_EQ(dialog.TyploeschenSB->text(), "Gebäude - Typ löschen");
        dialog.NodevisibilitySB->click();
        EXPECT_EQ(item(2)->text(0), "Gebäude (unsichtbar)");
        EXPECT_EQ(TStrukturDefinitionanpassenForm::imageOf(item(2)), 2);
        EXPECT_EQ(dialog.NodevisibilitySB->text(), "Gebäude sichtbar (s)");
        dialog.NodevisibilitySB->click();
        EXPECT_EQ(item(2)->text(0), "Gebäude (sichtbar)");

        dialog.selectDefinition(item(3));
        EXPECT_EQ(dialog.NodevisibilitySB->text(), "Geschoss fest (f)");
        EXPECT_FALSE(dialog.NodevisibilitySB->isEnabled());
        dialog.toggleVisibility();
        EXPECT_EQ(item(3)->text(0), "Geschoss (fest)");
        EXPECT_EQ(dialog.STmaxSB->text(), "maximale\n\rStruktur");
    });
}

TEST_F(StructureDefinitionTest, MaximumAndMinimumStructureKeepFixedLevels)
{
    writeConfig(QStringLiteral("a.deu"), QStringLiteral("Gebäude-Konfig"));
    run([&] {
        dialog.STminSB->click();
        EXPECT_EQ(treeTexts(),
            (QStringList {"Projekt (fest)", "Liegenschaft (fest)", "Gebäude (unsichtbar)", "Geschoss (fest)",
                "Gebäudeteil (unsichtbar)", "Geschoss (unsichtbar)"}));
        dialog.STmaxSB->click();
        EXPECT_EQ(treeTexts(),
            (QStringList {"Projekt (fest)", "Liegenschaft (fest)", "Gebäude (sichtbar)", "Geschoss (fest)",
                "Gebäudeteil (sichtbar)", "Geschoss (sichtbar)"}));
        EXPECT_EQ(TStrukturDefinitionanpassenForm::imageOf(item(5)), 4);
    });
}

TEST_F(StructureDefinitionTest, TwoDefinitionsOfOneTitleShareTheirTypeList)
{
    writeConfig(QStringLiteral("a.deu"), QStringLiteral("Gebäude-Konfig"));
    run([&] {
        QStringList entries;
        for (int i = 0; i < dialog.StrukturtypCB->count(); ++i)
            entries.append(dialog.StrukturtypCB->itemText(i));
        EXPECT_EQ(entries, (QStringList {"Gebäude", "Gebäudeteil", "Geschoss", "Liegenschaft", "Projekt"}));
        MStructureDef *fixedFloor = dialog.pairs().at(3).aDef;
        MStructureDef *partFloor = dialog.pairs().at(5).aDef;

        dialog.selectDefinition(item(3));
        // The second "Geschoss" has no entry: its types are the first one's.
        dialog.selectDefinition(item(5));
        EXPECT_EQ(dialog.StrukturtypCB->currentText(), "Geschoss");
        prompt_->texts = {QStringLiteral("Keller"), QStringLiteral("keller"), QString()};
        dialog.TyphinzufuegenSB->click();
        dialog.TyphinzufuegenSB->click();
        dialog.TyphinzufuegenSB->click();
        EXPECT_EQ(fixedFloor->UserTypes.size(), 2);
        EXPECT_EQ(fixedFloor->UserTypes.at(1).name, "Keller");
        EXPECT_EQ(partFloor->UserTypes.size(), 1);
        ASSERT_EQ(dialog.KnotentypenLB->count(), 2);
        EXPECT_EQ(prompt_->asked.at(1).caption, "Neuer Typ");
        EXPECT_EQ(prompt_->asked.at(1).text, "Eingabe : ");

        dialog.KnotentypenLB->setCurrentRow(0);
        EXPECT_FALSE(dialog.TyploeschenSB->isEnabled());
        dialog.KnotentypenLB->setCurrentRow(1);
        ASSERT_TRUE(dialog.TyploeschenSB->isEnabled());
        dialog.TyploeschenSB->click();
        EXPECT_EQ(fixedFloor->UserTypes.size(), 1);
        EXPECT_EQ(dialog.KnotentypenLB->count(), 1);
    });
}

TEST_F(StructureDefinitionTest, SavingUnderANewNameAsksAgainWhileTaken)
{
    writeConfig(QStringLiteral("a.deu"), QStringLiteral("Gebäude-Konfig"));
    QString saved;
    run([&] {
        dialog.STminSB->click();
        // A cancel after a taken name saves nothing.
        prompt_->texts = {QStringLiteral("Gebäude-Konfig")};
        dialog.SpeichernSB->click();
        EXPECT_EQ(dialog.configurations().size(), 1);
        prompt_->texts = {QStringLiteral("GEBÄUDE-KONFIG"), QStringLiteral("Neue Konfig")};
        prompt_->asked.clear();
        dialog.SpeichernSB->click();
        ASSERT_EQ(dialog.configurations().size(), 2);
        const int row = dialog.ProjektstrukturenLB->currentRow();
        saved = dialog.configurations().at(row).Filename;
        EXPECT_EQ(dialog.configurations().at(row).Title, "Neue Konfig");
    });
    EXPECT_EQ(prompt_->messages(), QStringList {"Dieser Bezeichner wurde schon vergeben!"});
    ASSERT_EQ(prompt_->asked.size(), 3);
    EXPECT_EQ(prompt_->asked.at(0).caption, "Neuer Konfigurationsname : ");
    EXPECT_EQ(prompt_->asked.at(0).text, "Eingabe : ");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F-]{36}\\}\\.deu$"))
                    .match(QFileInfo(saved).fileName())
                    .hasMatch())
        << saved.toStdString();
    std::unique_ptr<MStructure> root;
    std::unique_ptr<MStructureDef> def;
    QString name;
    double version = 0;
    ASSERT_TRUE(ProjectModificationClass::LoadData(saved, root, def, name, version, true, true));
    EXPECT_EQ(name, "Neue Konfig");
    EXPECT_DOUBLE_EQ(version, TProjektBildstrukturFormDataAquisition::getInternalVersion());
    EXPECT_EQ(def->find(T::building)->state, S::stateInvisible);
    EXPECT_EQ(def->find(T::real_estate)->state, S::stateFixed);
}

TEST_F(StructureDefinitionTest, ShippedConfigurationsAreNotDeleted)
{
    const QString shipped = writeConfig(QStringLiteral("Gebaeude.deu"), QStringLiteral("A mitgeliefert"));
    QFile::copy(shipped, shippedConfigs() + QStringLiteral("Gebaeude.deu"));
    const QString own = writeConfig(QStringLiteral("own.deu"), QStringLiteral("B eigene"));
    run([&] {
        dialog.ProjektstrukturenLB->setCurrentRow(0);
        dialog.LoadSelectedConfiguration();
        EXPECT_FALSE(dialog.LoeschenSB->isEnabled());
        prompt_->buttons = {QMessageBox::Yes};
        dialog.DeleteConfiguration();
        EXPECT_TRUE(QFileInfo::exists(shipped));

        dialog.ProjektstrukturenLB->setCurrentRow(1);
        dialog.LoadSelectedConfiguration();
        EXPECT_TRUE(dialog.LoeschenSB->isEnabled());
        prompt_->buttons = {QMessageBox::No};
        dialog.LoeschenSB->click();
        EXPECT_TRUE(QFileInfo::exists(own));
        prompt_->buttons = {QMessageBox::Yes};
        dialog.LoeschenSB->click();
        EXPECT_FALSE(QFileInfo::exists(own));
        EXPECT_EQ(dialog.ProjektstrukturenLB->count(), 1);
    });
}

TEST_F(StructureDefinitionTest, HooksRunAroundTheModalRun)
{
    QStringList calls;
    dialog.preExecute = [&](QObject *sender) {
        EXPECT_EQ(sender, &dialog);
        ASSERT_NE(dialog.getStructureDef(), nullptr);
        calls.append(QStringLiteral("pre %1").arg(dialog.getStructureDef()->Count()));
    };
    dialog.pastExecute
        = [&](QObject *) { calls.append(QStringLiteral("past %1").arg(dialog.getStructureDef()->Count())); };
    // Without any configuration nothing runs.
    EXPECT_FALSE(run([&] { calls.append(QStringLiteral("dialog")); }));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(prompt_->asked.isEmpty());

    writeConfig(QStringLiteral("a.deu"), QStringLiteral("Gebäude-Konfig"));
    EXPECT_FALSE(
        run([&] { calls.append(QStringLiteral("dialog %1").arg(dialog.getStructureDef()->Count())); }));
    EXPECT_EQ(calls, (QStringList {"pre 0", "dialog 1", "past 1"}));
    EXPECT_EQ(dialog.getStructureDef(), nullptr);
    EXPECT_EQ(prompt_->asked.first().caption, "Projektstruktur einstellen");
    // Only an OK answers true; the dialog itself offers none.
    EXPECT_FALSE(dialog.AcceptSB->isVisibleTo(&dialog));
    prompt_->dialogResults = {QDialog::Accepted};
    EXPECT_TRUE(run([] {}));
}
