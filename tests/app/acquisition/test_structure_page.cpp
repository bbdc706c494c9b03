// The page "Struktur erfassen" over configuration files and an open SQLite
// project: its buttons, the new, rename and delete commands, and that
// editing configurations never touches the open project.

#include "helpers/StructureFixture.h"

#include "../core/helpers/ProjectsTest.h"
#include "app/acquisition/ProjektstrukturFormular.h"
#include "app/acquisition/QuiroTreeView.h"
#include "app/acquisition/StrukturDefinitionanpassenForm.h"
#include "app/acquisition/StrukturanpassenForm.h"
#include "app/core/QuiroActionClass.h"

#include <QComboBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using T = ProjectStructureElemType;
using S = MStructureState;

class StructurePageTest : public ProjectsTest
{
protected:
    void SetUp() override
    {
        ProjectsTest::SetUp();
        if (IsSkipped())
            return;
        CreateQuiroActionClass();
        QDir().mkpath(userConfigs());
        QDir().mkpath(shippedConfigs());
    }
    void TearDown() override
    {
        FreeQuiroActionClass();
        ProjectsTest::TearDown();
    }

    // A configuration with a real estate node below the root.
    QString writeConfig(const QString &fileName, const QString &title)
    {
        MProject draft;
        StructureFixture::build(draft);
        // Only the real estate: rooms and floors are added in the tests.
        MStructure *estate = draft.Root->GetChildByIndex(0);
        while (estate->Count() > 0)
            estate->remove(0);
        const QString file = userConfigs() + fileName;
        ProjectModificationClass::saveData(
            file, draft.Root.get(), draft.structureDef.get(), title, 2.0, true, true);
        return file;
    }
    // The open project's trees, for before/after checks.
    QStringList openProjectState()
    {
        MProject *open = management->actProject();
        if (!open)
            return {};
        QStringList state = StructureFixture::snapshot(open->Root.get());
        for (const MStructureDef *def : open->structureDef->getAsList())
            state.append(def->Title + def->Guid.toString());
        return state;
    }
    QStringList items() const
    {
        QStringList titles;
        for (int i = 0; i < page.ConfigsCB->count(); ++i)
            titles.append(page.ConfigsCB->itemText(i));
        return titles;
    }
    static QString storedName(const QString &file, double *version = nullptr)
    {
        std::unique_ptr<MStructure> root;
        std::unique_ptr<MStructureDef> def;
        QString name;
        double v = 0;
        ProjectModificationClass::LoadData(file, root, def, name, v, true, true);
        if (version)
            *version = v;
        return name;
    }

    TProjektstrukturFormular page;
};

} // namespace

TEST_P(StructurePageTest, ButtonStatesFollowTheChosenConfiguration)
{
    QFile::copy(writeConfig(QStringLiteral("Gebaeude.deu"), QStringLiteral("A mitgeliefert")),
        shippedConfigs() + QStringLiteral("Gebaeude.deu"));
    writeConfig(QStringLiteral("own.deu"), QStringLiteral("B eigene"));
    page.Execute(nullptr);
    EXPECT_EQ(items().mid(1), (QStringList {"A mitgeliefert", "B eigene"}));
    EXPECT_FALSE(page.StructureSB->isVisibleTo(&page));
    EXPECT_EQ(page.StrukturNeuSB->text(), "Struktur\n\rneu");
    const auto states = [&] {
        return QList<bool> {page.StrukturLoeschenSB->isEnabled(), page.StrukturUmbenennenSB->isEnabled(),
            page.StrukturAnpassenSB->isEnabled()};
    };
    for (const auto &[index, expected] :
        {std::pair {0, QList<bool> {false, false, true}}, std::pair {1, QList<bool> {false, false, true}},
            std::pair {2, QList<bool> {true, true, true}}}) {
        SCOPED_TRACE(index);
        page.ConfigsCB->setCurrentIndex(index);
        EXPECT_EQ(states(), expected);
    }
}

TEST_P(StructurePageTest, NewIsRefusedWhileStandardIsListed)
{
    writeConfig(QStringLiteral("std.deu"), QStringLiteral("< Standard >"));
    page.updateGUI();
    page.StrukturNeuSB->click();
    EXPECT_EQ(prompt_->messages(), QStringList {"Diese Konfiguration existiert bereits!"});
    EXPECT_EQ(prompt_->asked.size(), 1);
}

TEST_P(StructurePageTest, NewLeavesTheOpenProjectAlone)
{
    ASSERT_TRUE(open(create(QStringLiteral("Haus"))));
    MProject *openProject = management->actProject();
    const QStringList before = openProjectState();
    ASSERT_FALSE(before.isEmpty());
    writeConfig(QStringLiteral("own.deu"), QStringLiteral("B eigene"));
    page.Execute(openProject);

    // The definition dialog closes without OK: nothing is saved.
    page.NewConfiguration();
    EXPECT_EQ(prompt_->asked.first().text, "TStrukturDefinitionanpassenForm");
    EXPECT_EQ(QDir(userConfigs()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(management->actProject(), openProject);
    EXPECT_EQ(openProjectState(), before);

    // With OK the name is asked until it is new; the default structure goes
    // into the new file.
    prompt_->dialogResults = {QDialog::Accepted};
    prompt_->texts = {QStringLiteral("b EIGENE"), QStringLiteral("Neu")};
    page.NewConfiguration();
    EXPECT_EQ(prompt_->messages(), QStringList {"Dieser Bezeichner wurde schon vergeben!"});
    EXPECT_EQ(page.ConfigsCB->currentText(), "Neu");
    const QString file = page.configurations().at(page.selectedIndex()).Filename;
    double version = 0;
    EXPECT_EQ(storedName(file, &version), "Neu");
    EXPECT_DOUBLE_EQ(version, 1.0);
    std::unique_ptr<MStructure> root;
    std::unique_ptr<MStructureDef> def;
    QString name;
    ASSERT_TRUE(ProjectModificationClass::LoadData(file, root, def, name, version, true, true));
    // The built-in definitions; their node tree is the bare root, as in a
    // new project made without a configuration.
    ASSERT_NE(root, nullptr);
    EXPECT_NE(def->find(T::room), nullptr);
    EXPECT_NE(def->find(T::outdoor_installation), nullptr);
    EXPECT_EQ(openProjectState(), before);
}

TEST_P(StructurePageTest, EditingAConfigurationLeavesTheOpenProjectAlone)
{
    ASSERT_TRUE(open(create(QStringLiteral("Haus"))));
    const QStringList before = openProjectState();
    const QString file = writeConfig(QStringLiteral("own.deu"), QStringLiteral("B eigene"));
    // No project that opens: the button edits the chosen configuration.
    management->setProjectSelected(-1);
    page.Execute(management->actProject());
    page.ConfigsCB->setCurrentIndex(1);
    TStrukturanpassenForm &dialog = *page.editingDialog();
    QString rootText;
    prompt_->onDialog = [&](QDialog &shown) {
        ASSERT_EQ(&shown, &dialog);
        rootText = dialog.StructureTree->topLevelItem(0)->text(0);
        dialog.clickNode(dialog.pairs().at(1).aMNode->Guid);
        dialog.NewKnotenBezeichnerE->setEditText(QStringLiteral("Haus X"));
        ASSERT_TRUE(dialog.AddNodeSB->isEnabled());
        dialog.AddNodeSB->click();
    };
    prompt_->dialogResults = {QDialog::Accepted};
    page.StructureSB->click();
    EXPECT_EQ(rootText, "B eigene");
    std::unique_ptr<MStructure> root;
    std::unique_ptr<MStructureDef> def;
    QString name;
    double version = 0;
    ASSERT_TRUE(ProjectModificationClass::LoadData(file, root, def, name, version, true, true));
    EXPECT_EQ(name, "B eigene");
    EXPECT_DOUBLE_EQ(version, 2.0);
    EXPECT_NE(root->find(QStringLiteral("Haus X")), nullptr);
    EXPECT_EQ(openProjectState(), before);
    EXPECT_EQ(management->actProject()->Root->find(QStringLiteral("Haus X")), nullptr);
}

TEST_P(StructurePageTest, RenamingKeepsFileAndVersion)
{
    writeConfig(QStringLiteral("a.deu"), QStringLiteral("A erste"));
    const QString file = writeConfig(QStringLiteral("own.deu"), QStringLiteral("B eigene"));
    page.updateGUI();
    page.ConfigsCB->setCurrentIndex(2);
    prompt_->texts = {QStringLiteral("A erste")};
    page.StrukturUmbenennenSB->click();
    EXPECT_EQ(prompt_->messages(), QStringList {"Diese Konfiguration existiert bereits!"});
    EXPECT_EQ(prompt_->asked.first().caption, "B eigene umben.");
    EXPECT_EQ(prompt_->asked.first().text, "Eingabe");
    prompt_->texts = {QString()};
    page.StrukturUmbenennenSB->click();
    EXPECT_EQ(storedName(file), "B eigene");

    prompt_->texts = {QStringLiteral("0 vorn")};
    page.StrukturUmbenennenSB->click();
    double version = 0;
    EXPECT_EQ(storedName(file, &version), "0 vorn");
    EXPECT_DOUBLE_EQ(version, 2.0);
    EXPECT_EQ(items().mid(1), (QStringList {"0 vorn", "A erste"}));
    EXPECT_EQ(page.ConfigsCB->currentIndex(), 1);
    EXPECT_EQ(page.configurations().at(page.selectedIndex()).Filename, file);
}

TEST_P(StructurePageTest, DeleteAsksFirst)
{
    const QString file = writeConfig(QStringLiteral("own.deu"), QStringLiteral("B eigene"));
    page.updateGUI();
    page.ConfigsCB->setCurrentIndex(1);
    prompt_->buttons = {QMessageBox::No};
    page.StrukturLoeschenSB->click();
    EXPECT_TRUE(QFileInfo::exists(file));
    prompt_->buttons = {QMessageBox::Yes};
    page.StrukturLoeschenSB->click();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(page.ConfigsCB->count(), 1);
    EXPECT_EQ(prompt_->asked.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, StructurePageTest, ::testing::Values(TestEngine::SQLite), EngineParamName);
