// The data access's preview cycle on the recording engine: project pictures
// are checked out with their sketches, and what the window accepted is
// checked in again; pictures from a folder are only shown.

#include "helpers/AcquisitionFixture.h"

#include "app/acquisition/FImageData.h"
#include "app/acquisition/PictureCheckIn.h"
#include "app/acquisition/PreviewPictureF.h"
#include "platform/imageview/ThumbnailGrid.h"
#include "support/ScriptedPrompt.h"

#include <QDir>
#include <QTabWidget>
#include <QToolButton>

using namespace AcquisitionTest;

namespace {

class PreviewCycleTest : public AcquisitionProjectTest
{
protected:
    void SetUp() override
    {
        AcquisitionProjectTest::SetUp();
        MPictureCheckInRun run(*access);
        ASSERT_TRUE(run.CheckInNewFiles(
            {picture(QStringLiteral("a.jpg"), 1024, 768), picture(QStringLiteral("b.jpg"), 640, 480)}, &guids,
            false));
        ASSERT_EQ(guids.size(), 2);
    }
    QToolButton *button(const char *name)
    {
        return window.findChild<QToolButton *>(QString::fromLatin1(name));
    }
    // Draws on the current picture and accepts it, then goes on.
    void acceptAndStep()
    {
        window.findChild<QTabWidget *>(QStringLiteral("PC"))->setCurrentIndex(2);
        button("ProjektanlegenSB")->click();
        button("PageNextSB")->click();
    }

    QList<QUuid> guids;
    RecordingPreviewFacade engine;
    ScriptedPromptGuard prompts;
    TPreviewPictureF window;
};

} // namespace

TEST_F(PreviewCycleTest, AcceptedDrawingStoresTheSketchAndTheRewrittenCopies)
{
    const QByteArray fullBefore = content(guids.at(0), MFileResolution::resFull);
    const QByteArray otherThumb = content(guids.at(1), MFileResolution::resThumb);
    prompts->dialogResults = {QDialog::Accepted};
    prompts->onDialog = [&](QDialog &) { acceptAndStep(); };
    QList<CommonStructs::TUpdatedFile> updated;
    EXPECT_TRUE(access->PreviewPicture(&window, guids, 0, &updated));

    // The window was given the three check-outs and the sketch names.
    const QString sketchName = TProjektBildstrukturFormDataAquisition::SketchFilename(guids.at(0));
    EXPECT_EQ(engine.all.filter(QStringLiteral("loadPicture")).first(),
        QStringLiteral("loadPicture a.jpg | ") + sketchName);
    ASSERT_EQ(updated.size(), 2);
    EXPECT_EQ(updated.at(0).GUID, guids.at(0));
    EXPECT_EQ(QFileInfo(updated.at(0).FilenameThumb).fileName(), QStringLiteral("a_thumb.jpg"));
    EXPECT_EQ(QFileInfo(updated.at(0).FilenameSmall).fileName(), QStringLiteral("a_small.jpg"));
    EXPECT_TRUE(updated.at(0).FilenameOriginal.isEmpty());

    // The stored copies are the engine's; the picture itself is unchanged.
    EXPECT_EQ(ReadImage(content(guids.at(0), MFileResolution::resSmall)).size(), QSize(800, 600));
    EXPECT_EQ(ReadImage(content(guids.at(0), MFileResolution::resThumb)).size(), QSize(128, 96));
    EXPECT_EQ(content(guids.at(0), MFileResolution::resFull), fullBefore);
    EXPECT_EQ(content(guids.at(1), MFileResolution::resThumb), otherThumb);

    // The sketch is the picture's one attachment; the other has none.
    const MFileHeader picture = stored(guids.at(0));
    ASSERT_EQ(picture.attachments.size(), 1);
    const MFileHeader sketch = picture.attachments.first();
    EXPECT_EQ(sketch[MFileResolution::resFull], sketchName);
    EXPECT_EQ(sketch.Caption, QStringLiteral("Velunor-Bild-Datei"));
    EXPECT_EQ(sketch.FileType, CommonStructs::MFileType::fileTypeProjectAdditional);
    MFileHeader withApps = sketch;
    access->getDB().ReadFileAssignments(withApps);
    access->getDB().ReadFileApplications(withApps);
    ASSERT_EQ(withApps.applications.size(), 1);
    EXPECT_EQ(withApps.applications.first().Guid, SketchToolAppGuid());
    EXPECT_EQ(withApps.applications.first().Version, QStringLiteral("2013"));
    EXPECT_TRUE(stored(guids.at(1)).attachments.isEmpty());
    EXPECT_EQ(content(sketch.Guid, MFileResolution::resFull), QByteArray("<project version=\"2013\"/>"));
    // The checked-out sketch files are gone.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(updated.at(0).FilenameSmall).dir().filePath(sketchName)));

    // Again: the stored sketch is loaded and checked in over itself.
    engine.clear();
    prompts->dialogResults = {QDialog::Accepted};
    EXPECT_TRUE(access->PreviewPicture(&window, {guids.at(0)}, -1, nullptr));
    EXPECT_EQ(engine.all.filter(QStringLiteral("loadPicture")).first(),
        QStringLiteral("loadPicture a.jpg | ") + sketchName);
    const MFileHeader again = stored(guids.at(0));
    ASSERT_EQ(again.attachments.size(), 1);
    EXPECT_EQ(again.attachments.first().Guid, sketch.Guid);
}

TEST_F(PreviewCycleTest, LookingWithoutAcceptingWritesNothing)
{
    const QByteArray small = content(guids.at(0), MFileResolution::resSmall);
    prompts->dialogResults = {QDialog::Rejected};
    prompts->onDialog = [&](QDialog &) { button("PageNextSB")->click(); };
    QList<CommonStructs::TUpdatedFile> updated;
    EXPECT_FALSE(access->PreviewPicture(&window, guids, 1, &updated));
    EXPECT_TRUE(updated.isEmpty());
    EXPECT_EQ(content(guids.at(0), MFileResolution::resSmall), small);
    EXPECT_TRUE(stored(guids.at(0)).attachments.isEmpty());
    EXPECT_TRUE(engine.all.filter(QStringLiteral("save")).isEmpty());
}

TEST_F(PreviewCycleTest, PicturesOfAFolderAreShownAsTheyAreAndNeverWritten)
{
    const QStringList files = {sourcePath(QStringLiteral("a.jpg")), sourcePath(QStringLiteral("b.jpg"))};
    QList<QByteArray> before;
    for (const QString &file : files)
        before.append(ReadBytes(file));
    const QStringList listed = QDir(source.path()).entryList(QDir::Files | QDir::Hidden);
    prompts->dialogResults = {QDialog::Accepted};
    prompts->onDialog = [&](QDialog &) {
        acceptAndStep();
        button("ProjektanlegenSB")->click();
    };
    bool updated = true;
    EXPECT_TRUE(access->PreviewPicture(files, updated, 1));
    EXPECT_FALSE(updated);
    EXPECT_EQ(
        engine.all.filter(QStringLiteral("loadPicture")).first(), QStringLiteral("loadPicture b.jpg | "));
    EXPECT_TRUE(engine.all.filter(QStringLiteral("save")).isEmpty());
    for (int i = 0; i < files.size(); ++i)
        EXPECT_EQ(ReadBytes(files.at(i)), before.at(i));
    EXPECT_EQ(QDir(source.path()).entryList(QDir::Files | QDir::Hidden), listed);
}

TEST_F(PreviewCycleTest, TheImportWindowShowsTheUpdatedThumbnailsInProjectMode)
{
    TFImageData images(nullptr, access.get());
    images.Init(nullptr, true);
    ASSERT_EQ(images.view()->ImageCount(), 2);
    const int item = images.view()->ImageGuid(0) == guids.at(0) ? 0 : 1;
    images.view()->item(item)->setSelected(true);
    QToolButton *preview = images.findChild<QToolButton *>(QStringLiteral("PreviewPictureSB"));
    ASSERT_TRUE(preview && preview->isEnabled());
    prompts->dialogResults = {QDialog::Accepted};
    prompts->onDialog = [&](QDialog &dialog) {
        // The program's one window.
        EXPECT_EQ(&dialog, &window);
        button("ProjektanlegenSB")->click();
    };
    preview->click();
    EXPECT_EQ(prompts->asked.size(), 1);
    const QString shown = images.view()->ImageFileName(item);
    EXPECT_EQ(QFileInfo(shown).fileName(), QStringLiteral("a_thumb.jpg"));
    EXPECT_EQ(ReadImage(ReadBytes(shown)).size(), QSize(128, 96));
}
