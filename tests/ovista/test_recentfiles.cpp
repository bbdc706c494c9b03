// The recent-file list of the running Ovista program outlives the program:
// a project saved in one run is offered by "F1" of the file menu in the
// next, and opens from there.

#include "engine/files/Settings.h"

#include "helpers/OvistaFixture.h"

#include <QFileInfo>

namespace {

using RecentFiles = OvistaProgramTest;

TEST_F(RecentFiles, ASavedProjectIsOfferedAndOpensAfterTheProgramStartsAgain)
{
    const WallPhoto photo = WallPhoto::perspective();
    startOn(photo);
    const QString saved = work.filePath(QStringLiteral("wand.xml"));
    dialogs->texts = {saved};
    triggerItem("ProjektSaveAsMM");
    ASSERT_TRUE(QFileInfo::exists(saved));
    quit();
    stop();
    ASSERT_FALSE(GetSettings()) << "the engine stopped";

    start({});
    QAction *first = mainForm()->menuItem(QStringLiteral("File1"));
    ASSERT_TRUE(first);
    openMenusOf(first);
    EXPECT_TRUE(first->isVisible()) << "the saved project is offered";
    EXPECT_TRUE(first->text().contains(QStringLiteral("wand.xml"))) << first->text().toStdString();
    triggerItem("File1");
    EXPECT_TRUE(window()->windowTitle().contains(QStringLiteral("wand.xml")))
        << window()->windowTitle().toStdString();
    EXPECT_EQ(surface()->picture().size(), WallPhoto::size) << "the project's photo is shown";
    SaveTestShot(*window(), QStringLiteral("ovista_recentfile_nextstart"));
}

} // namespace
