// Adding and deleting pictures: the selection afterwards, the question, and
// the last picture that stays.

#include "engine/calibration/PictureHandlingClass.h"

#include "../model/helpers/ProjectFixture.h"
#include "engine/files/Settings.h"
#include "engine/model/DynamicSettings.h"
#include "helpers/DialogPrompt.h"

#include <gtest/gtest.h>

namespace {
class Recording : public PictureHandlingClass
{
public:
    QList<int> selected;

protected:
    void selectPicture(int index) override
    {
        selected.append(index);
        PictureHandlingClass::selectPicture(index);
    }
};

class PictureHandling : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateSettings();
        project->doCreateEmptyProject();
        project->DynamicSettings()->SetProjectChanged(false);
    }
    void TearDown() override { FreeSettings(); }

    containertest::ScopedProject project;
    DialogPromptGuard prompt;
    Recording pictures;
};
} // namespace

TEST_F(PictureHandling, AddingAlwaysSelectsTheNewLastPicture)
{
    const int before = project->RoomCount();
    for (int n = 1; n <= 2; ++n) {
        project->setActualRoomAndStretch(0);
        pictures.addPicture(n == 2);
        EXPECT_EQ(project->RoomCount(), before + n);
        EXPECT_EQ(pictures.selected.last(), before + n - 1);
        EXPECT_EQ(project->RoomNr(), before + n - 1);
    }
    EXPECT_TRUE(project->DynamicSettings()->ProjectChanged());
}

TEST_F(PictureHandling, DeletingSelectsTheFollowingPictureOrTheFirst)
{
    while (project->RoomCount() < 3)
        pictures.addPicture(false);
    const struct
    {
        int current;
        QMessageBox::StandardButton answer;
        int count, selected; // -1: nothing selected
    } cases[] = {{1, QMessageBox::No, 3, -1}, {2, QMessageBox::Yes, 2, 0}, {0, QMessageBox::Yes, 1, 0},
        // The last remaining picture stays, after the question.
        {0, QMessageBox::Yes, 1, -1}};
    for (const auto &c : cases) {
        project->setActualRoomAndStretch(c.current);
        pictures.selected.clear();
        project->DynamicSettings()->SetProjectChanged(false);
        prompt->asked.clear();
        prompt->buttons = {c.answer};
        pictures.delActPicture();
        ASSERT_EQ(prompt->asked.size(), 1);
        EXPECT_EQ(prompt->asked.first().text,
            "Wollen Sie die aktuelle Kalibrierung wirklich löchen?\n\r(alle Vektoren werden gelöscht)");
        EXPECT_EQ(project->RoomCount(), c.count) << c.current;
        EXPECT_EQ(pictures.selected.isEmpty() ? -1 : pictures.selected.last(), c.selected) << c.current;
        EXPECT_EQ(project->DynamicSettings()->ProjectChanged(), c.selected >= 0);
    }
}
