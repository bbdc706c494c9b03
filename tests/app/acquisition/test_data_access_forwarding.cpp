// What the data access answers from the settings, the action class and the
// new-project page.

#include "support/QtTestSupport.h"

#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "app/core/QuiroActionClass.h"
#include "app/core/Settings.h"
#include "app/input/MultiEdit.h"
#include "app/shell/ProjekteAnlegenForm.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DataAccessForwardingTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        FreeQuiroActionClass();
        FreeQuiroSettings();
    }

    QString in(const QString &name) const { return QDir(tree.path()).filePath(name); }

    QTemporaryDir tree;
    const EnvGuard program_ {"QD_PROGRAM_DIR", in(QStringLiteral("program"))};
    const EnvGuard appData_ {"QD_COMMON_APPDATA_DIR", in(QStringLiteral("appdata"))};
    const EnvGuard documents_ {"QD_DOCUMENTS_DIR", in(QStringLiteral("docs"))};
    TProjektBildstrukturFormDataAquisition access;
};

} // namespace

TEST_F(DataAccessForwardingTest, WithoutTheShellObjectsTheAnswersAreEmpty)
{
    EXPECT_FALSE(access.isVirtualKeyboardVisible());
    EXPECT_TRUE(access.getLanguage().isEmpty());
    EXPECT_TRUE(access.getselectedConfigurationsTypeFile().isEmpty());
    EXPECT_TRUE(access.getBProjektbearbeiter().isEmpty());
    EXPECT_TRUE(access.getselectedConfigurationsFile().isEmpty());
    EXPECT_FALSE(access.getProjektDatum().isValid());
    FilenameTitlePairList list {{QStringLiteral("A"), in(QStringLiteral("a.deu"))}};
    EXPECT_FALSE(access.isConfigDeleteable(list, 0));
    EXPECT_FALSE(access.deleteStructure(list, 0));
    EXPECT_EQ(list.size(), 1);
    access.clearFilenameTitlePairL(list);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(access.DragDropPictureDoTreeChange());
}

TEST_F(DataAccessForwardingTest, SettingsAnswerTheFoldersAndTheEntryMode)
{
    Settings *settings = CreateQuiroSettings();
    access.setDataBasePath(in(QStringLiteral("projects")));
    EXPECT_EQ(settings->lDatabaseProjectPath, in(QStringLiteral("projects")));
    EXPECT_EQ(access.getDataBasePath(), in(QStringLiteral("projects")) + u'/');
    EXPECT_EQ(access.get_ProjectConfigsPathInUserDataPath(true), in(QStringLiteral("docs/Quiro/2013/projectconfigs/")));
    EXPECT_EQ(access.get_ProjectConfigsPathInUserDataPath(false), in(QStringLiteral("docs/Quiro/2013/projectconfigs")));
    for (const auto &[mode, visible] : {std::pair {0, false}, {1, true}, {2, false}}) {
        settings->lZielSystem = mode;
        EXPECT_EQ(access.isVirtualKeyboardVisible(), visible) << mode;
    }
    CreateQuiroActionClass();
    EXPECT_EQ(access.getLanguage(), GetQuiroActionClass()->getLanguage(true));
    EXPECT_EQ(access.getselectedConfigurationsTypeFile(), GetQuiroActionClass()->getTypesFilename());
}

TEST_F(DataAccessForwardingTest, NewProjectPageGivesItsEntries)
{
    CreateQuiroSettings();
    CreateQuiroActionClass();
    TProjekteAnlegenForm page;
    page.ProjektbearbeiterE->setText(QStringLiteral("Anna Berg"));
    page.ProjektbezeichnungE->setText(QStringLiteral("Villa am See"));
    const QDateTime when(QDate(2024, 5, 6), QTime(7, 8));
    page.ProjektdatumE->lastDateTime = when;
    EXPECT_EQ(access.getBProjektbearbeiter(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(access.getProjektbezeichnung(), QStringLiteral("Villa am See"));
    EXPECT_EQ(access.getProjektDatum(), when);
    EXPECT_EQ(access.getSelectedConfig(), page.getSelectedConfig());
    // No configuration chosen yet.
    EXPECT_TRUE(access.getselectedConfigurationsFile().isEmpty());
}
