#include "photodoc/app/ProjektBildstrukturFormDataAquisitionPictor.h"

#include "helpers/PictorFixture.h"
#include "project/db/DBSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

MFileHeaderList headers(int count)
{
    MFileHeaderList list;
    for (int i = 0; i < count; ++i) {
        MFileHeader header;
        header.Guid = QUuid::createUuid();
        list.append(header);
    }
    return list;
}

class PictorAdapter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        auto made = std::make_unique<TProjektBildstrukturFormDataAquisitionPictor>();
        adapter = made.get();
        InstallDataAquisition(std::move(made));
    }
    void TearDown() override
    {
        adapter->freeOpenedProject();
        FreeDataAquisition();
    }

    QTemporaryDir folder;
    TProjektBildstrukturFormDataAquisitionPictor *adapter = nullptr;
};

TEST_F(PictorAdapter, AnswersItsSlotsFromItsOwnFields)
{
    TProjektBildstrukturFormDataAquisition &view = *GetDataAquisition();
    ASSERT_EQ(&view, adapter);
    EXPECT_NE(GetDBSettings(), nullptr);
    EXPECT_FALSE(view.getkopierteBilderLoeschen());
    EXPECT_EQ(view.getProjectRoot(), nullptr);
    EXPECT_EQ(adapter->getActProject(), nullptr);
    EXPECT_FALSE(view.areProjectFilesCheckedOut());
    EXPECT_FALSE(view.areThumbFilesCheckedOut());
    EXPECT_TRUE(view.getProjectFiles().isEmpty());
    EXPECT_TRUE(view.getThumbFiles().isEmpty());

    const MFileHeaderList thumbs = headers(2);
    const MFileHeaderList files = headers(3);
    view.setThumbFiles(thumbs);
    view.setProjectFiles(files);
    view.setProjectDir(QStringLiteral("/tmp/auschecken/"));
    view.setProjectFilesCheckedOut(true);
    view.setThumbFilesCheckedOut(true);
    EXPECT_EQ(view.getThumbFiles().size(), 2);
    EXPECT_EQ(view.getThumbFiles()[1].Guid, thumbs[1].Guid);
    EXPECT_EQ(view.getProjectFiles().size(), 3);
    EXPECT_EQ(view.getProjectFiles()[2].Guid, files[2].Guid);
    EXPECT_EQ(view.getProjectDir(), QStringLiteral("/tmp/auschecken/"));
    EXPECT_TRUE(view.areProjectFilesCheckedOut());
    EXPECT_TRUE(view.areThumbFilesCheckedOut());
    // A new list replaces the old one.
    view.setThumbFiles(headers(1));
    EXPECT_EQ(view.getThumbFiles().size(), 1);

    view.setProjectChanged();
    EXPECT_TRUE(view.getThumbFiles().isEmpty());
    EXPECT_TRUE(view.getProjectFiles().isEmpty());
    EXPECT_FALSE(view.areProjectFilesCheckedOut());
    EXPECT_FALSE(view.areThumbFilesCheckedOut());
    EXPECT_EQ(view.getProjectDir(), QStringLiteral("/tmp/auschecken/"));

    // Without a project the root's title is left empty.
    EXPECT_EQ(view.convert_NodeTitle(QStringLiteral("Projekt")), QString());
}

TEST_F(PictorAdapter, RootAndTitleComeFromTheOpenedProject)
{
    const MProjectHeader header
        = PictorTest::MakeProjectDatabase(folder.path(), QStringLiteral("BV-2024-17"));
    adapter->OpenedProject = MProject::open(header);
    ASSERT_TRUE(adapter->OpenedProject);
    ASSERT_TRUE(adapter->OpenedProject->opened);
    MStructure *root = adapter->getProjectRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(adapter->getActProject(), adapter->OpenedProject.get());

    TProjektBildstrukturFormDataAquisition &view = *adapter;
    for (const QString &offered : {QStringLiteral("Haus Müller"), QStringLiteral("root"), QString()})
        EXPECT_EQ(view.convert_NodeTitle(offered), QStringLiteral("BV-2024-17"));

    // Setting a root changes nothing.
    MStructure other;
    view.setProjectRoot(&other);
    EXPECT_EQ(view.getProjectRoot(), root);
    view.setProjectRoot(nullptr);
    EXPECT_EQ(view.getProjectRoot(), root);
}

TEST(PictorAdapterLife, DatabaseSettingsLiveAndDieWithIt)
{
    {
        TProjektBildstrukturFormDataAquisitionPictor adapter;
        EXPECT_NE(GetDBSettings(), nullptr);
    }
    EXPECT_EQ(GetDBSettings(), nullptr);
}

} // namespace
