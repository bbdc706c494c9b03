// The tab row of the pictures in the running Ovista program: one tab per
// picture of the project, named after its photo, through every way a user
// changes the project: a photo opened with "Bild öffnen", the project saved
// and opened again, "Neues Projekt", a recent file, and a second picture
// added to the project.

#include "engine/view/ZoomObject.h"

#include "helpers/OvistaFixture.h"

#include <QFileInfo>
#include <QTabBar>

namespace {

using PictureTabs = OvistaProgramTest;

// The captions of the tab row and which of them is active.
struct Tabs
{
    QStringList captions;
    int current;
    friend bool operator==(const Tabs &, const Tabs &) = default;
};

void PrintTo(const Tabs &t, std::ostream *os)
{
    *os << t.captions.join(QStringLiteral(", ")).toStdString() << " (active " << t.current << ")";
}

TEST_F(PictureTabs, EachWayOfChangingTheProjectShowsOneTabPerPictureAndNoStartBesideThePhoto)
{
    start({});
    const WallPhoto photo = WallPhoto::perspective();
    const QString file = writePhoto(photo, QStringLiteral("wand.jpg"));
    const QString saved = work.filePath(QStringLiteral("wand.xml"));
    const auto shown = [this] {
        const QTabBar *row = mainForm()->PicturesPageControl;
        Tabs t {{}, row->currentIndex()};
        for (int i = 0; i < row->count(); ++i)
            t.captions << row->tabText(i);
        EXPECT_EQ(row->count(), project()->ZoomObj()->StretchParamsCount()) << "one tab per picture";
        EXPECT_EQ(row->count(), project()->RoomCount()) << "one room per picture";
        return t;
    };
    const Tabs startPicture {{QStringLiteral("start")}, 0};
    const Tabs thePhoto {{QStringLiteral("wand")}, 0};
    EXPECT_EQ(shown(), startPicture) << "started without a file";

    dialogs->texts = {file};
    press("BildOeffnenSB");
    EXPECT_EQ(shown(), thePhoto) << "the photo takes the start picture's place";
    SaveTestShot(*window(), QStringLiteral("picturetabs_photo"));

    // Calibrated, measured and saved: still the one photo.
    fitPhoto();
    calibrateByTwoValues(photo, QStringLiteral("400"), QStringLiteral("300"));
    drawLineAndPolygon(photo);
    dialogs->texts = {saved};
    keyInWindow(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(shown(), thePhoto) << "saved";

    triggerItem("NeuesProjekt1");
    EXPECT_EQ(shown(), startPicture) << "a new project has only the start picture";
    SaveTestShot(*window(), QStringLiteral("picturetabs_newproject"));

    dialogs->texts = {saved};
    press("ProjektOeffnenSB");
    EXPECT_EQ(shown(), thePhoto) << "the opened project";

    triggerItem("NeuesProjekt1");
    triggerItem("File1");
    EXPECT_EQ(shown(), thePhoto) << "the project of the recent-file list";

    // A second picture is the start picture until a photo is opened into it.
    press("TabPlusSB");
    EXPECT_EQ(shown(), (Tabs {{QStringLiteral("wand"), QStringLiteral("start")}, 1})) << "a picture added";
    dialogs->texts = {writePhoto(WallPhoto::frontal(), QStringLiteral("giebel.jpg"))};
    press("BildOeffnenSB");
    EXPECT_EQ(shown(), (Tabs {{QStringLiteral("wand"), QStringLiteral("giebel")}, 1}))
        << "the photo opened into the added picture";
    SaveTestShot(*window(), QStringLiteral("picturetabs_twopictures"));

    // A new project answers the question about the changes and ends with
    // the start picture alone.
    dialogs->buttons = {QMessageBox::No};
    triggerItem("NeuesProjekt1");
    EXPECT_EQ(shown(), startPicture) << "a new project after two pictures";
}

} // namespace
