// The running Ovista program through a user's round of work: a wall drawn
// and measured on a calibrated photo, the project saved from the tool bar
// and under another name from the menu, "Neues Projekt", and the project
// opened again from the recent-file list. The window's caption, tabs and
// surface always show what is open; the orthogonal mode's check mark shows
// the mode from the start.

#include "engine/control/frontend/FrontEndClass.h"

#include "helpers/OvistaFixture.h"

#include <QFileInfo>
#include <QTabBar>

namespace {

using SaveAndNewProject = OvistaProgramTest;

TEST_F(SaveAndNewProject, CaptionTabsAndSurfaceShowWhatIsOpenAfterSavingANewProjectAndARecentFile)
{
    const WallPhoto photo = WallPhoto::perspective();
    startOn(photo);
    const auto title = [this] { return window()->windowTitle(); };
    const auto tabs = [this] {
        QStringList t;
        for (int i = 0; i < mainForm()->PicturesPageControl->count(); ++i)
            t << mainForm()->PicturesPageControl->tabText(i);
        return t;
    };
    EXPECT_TRUE(title().contains(QStringLiteral("wand.jpg"))) << title().toStdString();

    // The wall, measured in the calibrated photo.
    calibrateByTwoValues(photo, QStringLiteral("400"), QStringLiteral("300"));
    clickStep(3);
    const int before = project()->NumberOfElementsinRoom();
    press("HFWandRechteck2PSB");
    clickAt(photo.corners[0]);
    clickAt(photo.corners[2]);
    ASSERT_EQ(project()->NumberOfElementsinRoom(), before + 1) << "the wall was made";
    twGraphicalElement *wall = lastElement();
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->getRaumelementeTyp(), CommonStructs::MRaumElemente::reRechteck);
    EXPECT_NEAR(wall->GetBaseArea() / 10000.0, 12.0, 0.06) << "m² of the 400 x 300 cm wall";
    keyInWindow(Qt::Key_Escape);
    SaveTestShot(*window(), QStringLiteral("saveandnew_wall"));

    // "Projekt speichern" of the tool bar asks for a name the first time
    // and then names the saved file in the caption.
    const QString saved = work.filePath(QStringLiteral("wand.xml"));
    dialogs->texts = {saved};
    press("ProjectSaveSB");
    ASSERT_TRUE(QFileInfo::exists(saved));
    EXPECT_TRUE(title().contains(QStringLiteral("wand.xml"))) << title().toStdString();
    // "Projekt speichern unter ..." names the new file.
    const QString copy = work.filePath(QStringLiteral("giebel.xml"));
    dialogs->texts = {copy};
    triggerItem("ProjektSaveAsMM");
    ASSERT_TRUE(QFileInfo::exists(copy));
    EXPECT_TRUE(title().contains(QStringLiteral("giebel.xml"))) << title().toStdString();

    // "Neues Projekt": nothing of the closed project stays in view.
    triggerItem("NeuesProjekt1");
    EXPECT_FALSE(title().contains(QStringLiteral("giebel"))) << title().toStdString();
    EXPECT_FALSE(title().contains(QStringLiteral("wand"))) << title().toStdString();
    EXPECT_EQ(tabs(), QStringList {QStringLiteral("start")});
    EXPECT_EQ(project()->NumberOfElementsinRoom(), 0);
    EXPECT_TRUE(surface()->picture().isNull()) << "without a start picture the photo does not stay";
    SaveTestShot(*window(), QStringLiteral("saveandnew_newproject"));

    // The first recent file is the last saved one: it comes back whole.
    triggerItem("File1");
    EXPECT_TRUE(title().contains(QStringLiteral("giebel.xml"))) << title().toStdString();
    EXPECT_EQ(tabs(), QStringList {QStringLiteral("wand")});
    EXPECT_EQ(surface()->picture().size(), WallPhoto::size);
    ASSERT_EQ(project()->NumberOfElementsinRoom(), before + 1);
    SaveTestShot(*window(), QStringLiteral("saveandnew_recentfile"));
}

TEST_F(SaveAndNewProject, TheOrthogonalModeItemShowsTheModeFromTheStart)
{
    startOn(WallPhoto::frontal());
    QAction *item = mainForm()->menuItem(QStringLiteral("OrthoModusMM"));
    ASSERT_TRUE(item);
    openMenusOf(item);
    const bool on = getFrontEnd()->GetOrthogonalMode();
    EXPECT_EQ(item->isChecked(), on) << "the menu's check mark";
    EXPECT_EQ(mainForm()->speedButton(QStringLiteral("OrthomodusSB"))->isDown(), on) << "the tool-bar button";
    // Chosen, item and mode change together.
    triggerItem("OrthoModusMM");
    EXPECT_EQ(getFrontEnd()->GetOrthogonalMode(), !on);
    EXPECT_EQ(item->isChecked(), !on);
}

} // namespace
