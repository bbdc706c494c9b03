// The picture import window: fading of imported pictures, the import and
// its message, project mode with attachments faded, and rotation.

#include "helpers/AcquisitionFixture.h"

#include "app/acquisition/FImageData.h"
#include "app/acquisition/PictureCheckIn.h"
#include "platform/imageview/ThumbnailGrid.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QDir>
#include <QFile>
#include <QToolButton>

using namespace AcquisitionTest;

namespace {

class ImportWindowTest : public AcquisitionProjectTest
{
protected:
    static QList<int> transparencies(const MThumbnailGrid *view)
    {
        QList<int> result;
        for (int i = 0; i < view->ImageCount(); ++i)
            result.append(view->ImageTransparency(i));
        return result;
    }
    MFileHeader stored(const QString &name)
    {
        for (const MFileHeader &header : access->GetFilesInProject())
            if (header[MFileResolution::resFull] == name)
                return header;
        return {};
    }
};

} // namespace

TEST_F(ImportWindowTest, ImportedPicturesFadeAndARenamedSourceIsOpaqueAgain)
{
    picture(QStringLiteral("b.jpg"), 120, 90);
    picture(QStringLiteral("A.jpg"), 120, 90);
    picture(QStringLiteral("c.png"), 90, 120);
    TFImageData window(nullptr, access.get());
    window.setActivePath(source.path());
    window.Init(nullptr, false);
    ASSERT_EQ(window.view()->ImageCount(), 3);
    EXPECT_EQ(
        QFileInfo(window.view()->ImageFileName(0)).fileName(), QStringLiteral("A.jpg")); // by name, any case
    EXPECT_EQ(transparencies(window.view()), QList<int>({255, 255, 255}));
    EXPECT_TRUE(
        window.memoText().contains(QStringLiteral("(Transparente Dateien sind schon im Projekt vorhanden)")));

    ScriptedPromptGuard prompts;
    window.view()->item(0)->setSelected(true);
    window.FotosimportierenClicked();
    window.view()->item(1)->setSelected(true);
    window.view()->item(2)->setSelected(true);
    window.FotosimportierenClicked();
    EXPECT_EQ(prompts->messages(),
        QStringList({QStringLiteral("Es wurde 1 Bild erfolgreich importiert."),
            QStringLiteral("Es wurden 2 Bilder erfolgreich importiert.")}));
    EXPECT_EQ(transparencies(window.view()), QList<int>({64, 64, 64}));

    ASSERT_TRUE(QFile::rename(sourcePath(QStringLiteral("b.jpg")), sourcePath(QStringLiteral("d.jpg"))));
    window.RefreshList();
    EXPECT_EQ(transparencies(window.view()), QList<int>({64, 64, 255}));

    // Nothing imported: no message.
    prompts->asked.clear();
    window.view()->clearSelection();
    window.FotosimportierenClicked();
    EXPECT_TRUE(prompts->asked.isEmpty());

    window.resize(800, 500);
    EXPECT_TRUE(SaveTestShot(window, QStringLiteral("picture-import-window")));
}

TEST_F(ImportWindowTest, ProjectModeListsThumbnailsAndFadesAttachments)
{
    MPictureCheckInRun run(*access);
    QList<QUuid> guids;
    ASSERT_TRUE(run.CheckInNewFiles(
        {picture(QStringLiteral("main.jpg"), 120, 90), picture(QStringLiteral("detail.jpg"), 120, 90)},
        &guids, false));
    MFileHeaderList detail = access->getDB().GetFilesInProject(guids.at(1));
    ASSERT_TRUE(access->getDB().SetSubFiles(stored(QStringLiteral("main.jpg")), detail, true, true));

    TFImageData window(nullptr, access.get());
    window.Init(nullptr, true);
    ASSERT_EQ(window.view()->ImageCount(), 2);
    EXPECT_EQ(window.view()->ImageGuid(0), guids.at(0));
    EXPECT_EQ(transparencies(window.view()), QList<int>({255, 64}));
    EXPECT_EQ(window.memoText(), QStringLiteral("Projektdateien"));
    window.view()->selectAll();
    EXPECT_FALSE(window.findChild<QToolButton *>(QStringLiteral("FotosimportierenSB"))->isEnabled());
    EXPECT_TRUE(window.findChild<QToolButton *>(QStringLiteral("linksDrehenSB"))->isEnabled());
    window.resize(800, 500);
    EXPECT_TRUE(SaveTestShot(window, QStringLiteral("picture-import-window-project")));
}

TEST_F(ImportWindowTest, RotationTurnsAllThreeVersionsUnlessTheSketchHoldsElements)
{
    MPictureCheckInRun run(*access);
    QList<QUuid> guids;
    ASSERT_TRUE(run.CheckInNewFiles({picture(QStringLiteral("r.jpg"), 160, 120)}, &guids, false));
    TFImageData window(nullptr, access.get());
    window.Init(nullptr, true);
    ASSERT_EQ(window.view()->ImageCount(), 1);
    RecordingPreviewFacade engine;
    engine.elements = 2;

    window.view()->item(0)->setSelected(true);
    window.RotateSelected(false);
    const auto sizeOf = [&](MFileResolution res) {
        return ReadImage(ReadBytes(access->checkOut_File(checkout.path(), guids.first(), res))).size();
    };
    EXPECT_EQ(sizeOf(MFileResolution::resFull), QSize(120, 160));
    EXPECT_EQ(sizeOf(MFileResolution::resSmall), QSize(600, 800));
    EXPECT_EQ(sizeOf(MFileResolution::resThumb), QSize(96, 128));
    EXPECT_TRUE(engine.calls.isEmpty()); // no sketch: the engine is not asked

    // With a sketch of two elements the picture stays as it is.
    ASSERT_TRUE(attachSketch(stored(QStringLiteral("r.jpg"))));
    window.Init(nullptr, true);
    window.view()->item(0)->setSelected(true);
    ScriptedPromptGuard prompts;
    window.RotateSelected(true);
    EXPECT_EQ(prompts->messages(),
        QStringList(
            {QStringLiteral("Dieses Bild enthält Zeichenelemente und kann daher nicht gedreht werden.")}));
    EXPECT_EQ(sizeOf(MFileResolution::resFull), QSize(120, 160));
}
