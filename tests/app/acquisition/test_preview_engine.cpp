// The preview window on the real engine with pictures of a project: drawing,
// accepting and stepping on save the sketch and burn the drawing into the
// two preview copies; closing without saving and a rotation that asks the
// engine for the sketch's elements.

#include "helpers/PreviewWindowFixture.h"

#include "app/acquisition/FImageData.h"
#include "app/acquisition/PictureCheckIn.h"
#include "app/acquisition/PreviewPictureF.h"
#include "engine/control/startup/EngineFacade.h"
#include "engine/control/startup/EngineStartup.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "platform/imageview/ThumbnailGrid.h"
#include "support/ScriptedPrompt.h"

#include <QDir>
#include <QTabWidget>
#include <QToolButton>

#include <pugixml.hpp>

using namespace AcquisitionTest;

namespace {

class PreviewEngineTest : public PreviewWindowTest
{
protected:
    void SetUp() override
    {
        PreviewWindowTest::SetUp();
        MPictureCheckInRun run(*access);
        ASSERT_TRUE(run.CheckInNewFiles(
            {picture(QStringLiteral("a.jpg"), 1024, 768), picture(QStringLiteral("b.jpg"), 640, 480)}, &guids,
            false));
        window = std::make_unique<TPreviewPictureF>();
    }
    void toDrawingPage() { window->findChild<QTabWidget *>(QStringLiteral("PC"))->setCurrentIndex(2); }

    // A line along the top and a square in the middle of the picture, in
    // picture pixels, drawn as the engine draws what it constructs.
    static void drawLineAndSquare()
    {
        twProjectManagementClass *project = getProjectManagement();
        ASSERT_NE(project, nullptr);
        const auto add
            = [project](CommonStructs::MRaumElemente kind, const CommonStructs::MPunktArray &points) {
                  ASSERT_TRUE(project->Add(kind, MFlEigenschaften {}, 1, -1, QString(),
                      CommonStructs::MElementKategorie::KatKonstruktion, 0,
                      CommonStructs::IEVect_vx10Command::vx10_Polygon));
                  twAttributObjekt *element = project->LastAddedElement();
                  project->UpdateLast(points, element);
                  ASSERT_NE(element, nullptr);
                  element->UpdateDrawObject(true);
              };
        // As a construction does.
        project->DynamicSettings()->SetProjectChanged(true);
        add(CommonStructs::MRaumElemente::reLinie, {MPunktXY(100, 100), MPunktXY(900, 100)});
        add(CommonStructs::MRaumElemente::reNeck,
            {MPunktXY(312, 184), MPunktXY(712, 184), MPunktXY(712, 584), MPunktXY(312, 584)});
    }

};

// How far the pixels in the box moved from where they were, at most.
int difference(const QImage &a, const QImage &b, const QRect &box)
{
    int most = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            most = std::max(most,
                std::abs(p.red() - q.red()) + std::abs(p.green() - q.green())
                    + std::abs(p.blue() - q.blue()));
        }
    return most;
}

} // namespace

TEST_F(PreviewEngineTest, AcceptedDrawingIsSavedAndBurntIntoBothCopies)
{
    const QByteArray full = content(guids.at(0), MFileResolution::resFull);
    const QImage smallBefore = ReadImage(content(guids.at(0), MFileResolution::resSmall));
    const QImage thumbBefore = ReadImage(content(guids.at(0), MFileResolution::resThumb));
    prompts->dialogResults = {QDialog::Accepted};
    prompts->onDialog = [&](QDialog &) {
        toDrawingPage();
        drawLineAndSquare();
        EXPECT_EQ(previewFacade()->EngineElementCountInRoom(), 2);
        button("ProjektanlegenSB")->click();
        button("PageNextSB")->click();
    };
    QList<CommonStructs::TUpdatedFile> updated;
    EXPECT_TRUE(access->PreviewPicture(window.get(), guids, 0, &updated));
    ASSERT_EQ(updated.size(), 2);
    EXPECT_FALSE(isEngineRunning());

    const MFileHeader picture = stored(guids.at(0));
    ASSERT_EQ(picture.attachments.size(), 1);
    const QString sketchName = TProjektBildstrukturFormDataAquisition::SketchFilename(guids.at(0));
    EXPECT_EQ(picture.attachments.first()[MFileResolution::resFull], sketchName);
    const QByteArray sketch = content(picture.attachments.first().Guid, MFileResolution::resFull);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_buffer(sketch.constData(), std::size_t(sketch.size())));
    EXPECT_STREQ(document.document_element().name(), "project");
    EXPECT_EQ(document.select_nodes("//item/line").size(), 1u);
    EXPECT_EQ(document.select_nodes("//item/polygon").size(), 1u);

    // The drawing is in both copies: the pixels along the line changed
    // (world y points up: the line lies near the bottom), a corner away from
    // the drawing did not; the full-size picture is as imported.
    const QImage small = ReadImage(content(guids.at(0), MFileResolution::resSmall));
    const QImage thumb = ReadImage(content(guids.at(0), MFileResolution::resThumb));
    ASSERT_EQ(small.size(), QSize(800, 600));
    // Sized as at check-in: the thumbnail keeps its proportions.
    ASSERT_EQ(thumb.size(), QSize(128, 96));
    EXPECT_GT(difference(small, smallBefore, QRect(380, 512, 40, 18)), 150);
    EXPECT_LT(difference(small, smallBefore, QRect(700, 20, 60, 40)), 40);
    EXPECT_GT(difference(thumb, thumbBefore, QRect(50, 79, 28, 12)), 60);
    EXPECT_EQ(content(guids.at(0), MFileResolution::resFull), full);
    EXPECT_TRUE(stored(guids.at(1)).attachments.isEmpty());

    // Opened again, the sketch's elements are there.
    prompts->dialogResults = {QDialog::Rejected};
    int elements = -1;
    prompts->onDialog = [&](QDialog &) { elements = previewFacade()->EngineElementCountInRoom(); };
    EXPECT_FALSE(access->PreviewPicture(window.get(), {guids.at(0)}, 0, nullptr));
    EXPECT_EQ(elements, 2);
    // Rotation asks the engine and refuses the drawn picture.
    TFImageData images(nullptr, access.get());
    images.Init(nullptr, true);
    for (int i = 0; i < images.view()->ImageCount(); ++i)
        images.view()->item(i)->setSelected(images.view()->ImageGuid(i) == guids.at(0));
    prompts->asked.clear();
    images.RotateSelected(true);
    EXPECT_EQ(prompts->messages(),
        QStringList {
            QStringLiteral("Dieses Bild enthält Zeichenelemente und kann daher nicht gedreht werden.")});
    EXPECT_EQ(content(guids.at(0), MFileResolution::resFull), full);
    EXPECT_FALSE(isEngineRunning());
}

TEST_F(PreviewEngineTest, ClosingTheDrawingPageAndAnsweringNoLeavesEveryFile)
{
    const QByteArray small = content(guids.at(0), MFileResolution::resSmall);
    const QByteArray thumb = content(guids.at(0), MFileResolution::resThumb);
    prompts->dialogResults = {QDialog::Rejected};
    prompts->onDialog = [&](QDialog &) {
        window->show();
        toDrawingPage();
        drawLineAndSquare();
        EXPECT_TRUE(previewFacade()->EngineProjectChanged());
        prompts->buttons = {QMessageBox::Cancel};
        EXPECT_FALSE(window->close());
        EXPECT_TRUE(window->isVisible());
        prompts->buttons = {QMessageBox::No};
        EXPECT_TRUE(window->close());
    };
    QList<CommonStructs::TUpdatedFile> updated;
    EXPECT_FALSE(access->PreviewPicture(window.get(), guids, 0, &updated));
    EXPECT_TRUE(updated.isEmpty());
    EXPECT_EQ(prompts->messages().count(QStringLiteral("Aktuelles Projekt speichern?")), 2);
    EXPECT_EQ(content(guids.at(0), MFileResolution::resSmall), small);
    EXPECT_EQ(content(guids.at(0), MFileResolution::resThumb), thumb);
    EXPECT_TRUE(stored(guids.at(0)).attachments.isEmpty());
}
