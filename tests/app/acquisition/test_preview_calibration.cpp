// The base application's way from a new project to a measured sketch: a
// project made with the shipped configuration, three photos imported
// through the import window (one of a 400 x 300 cm rectangle seen in
// perspective), "Bild anzeigen" in project mode opening the preview on the
// real engine, the photo calibrated and measured there, and the sketch that
// accepting stores measuring the same when the photo is opened again.

#include "../core/helpers/ProjectsTest.h"
#include "helpers/AcquisitionFixture.h"
#include "helpers/PreviewCalibrationRun.h"

#include "app/acquisition/FImageData.h"
#include "platform/imageview/ThumbnailGrid.h"

#include <QToolButton>

#include <pugixml.hpp>

using namespace AcquisitionTest;

namespace {

class PreviewProjectRun : public ProjectsTest
{
protected:
    void SetUp() override
    {
        ProjectsTest::SetUp();
        if (IsSkipped())
            return;
        QLocale::setDefault(QLocale::c());
        installEngineFacade();
        dialogs->onDialog = [this](QDialog &dialog) { run.onDialog(dialog); };
    }
    void TearDown() override
    {
        EngineStop(nullptr);
        setPreviewFacade(nullptr);
        engineHostHooks() = {};
        QLocale::setDefault(QLocale::system());
        ProjectsTest::TearDown();
    }
    QByteArray content(const QUuid &guid, MFileResolution res)
    {
        return ReadBytes(GetDataAquisition()->checkOut_File(checkout.path(), guid, res));
    }

    QTemporaryDir photos;
    QTemporaryDir checkout;
    DialogPromptGuard dialogs;
    MPreviewCalibrationRun run;
};

} // namespace

TEST_P(PreviewProjectRun, CalibratedInThePreviewTheToolsMeasureTheRectangleAndTheSketchKeepsIt)
{
    ASSERT_TRUE(open(create(QStringLiteral("Wand"), shippedConfig())));
    ASSERT_NE(at({QStringLiteral("Liegenschaft"), QStringLiteral("Daten")}), nullptr);
    const QString wallFile = QDir(photos.path()).filePath(QStringLiteral("wand.jpg"));
    ASSERT_TRUE(PerspectivePhoto::image().save(wallFile, "JPG", 95));
    ASSERT_TRUE(MakePicture(QDir(photos.path()).filePath(QStringLiteral("hof.jpg")), 800, 600));
    ASSERT_TRUE(MakePicture(QDir(photos.path()).filePath(QStringLiteral("dach.jpg")), 640, 480));

    // Imported through the import window: rows under "Daten / <day> / Fotos".
    TFImageData import;
    import.setActivePath(photos.path());
    import.Init(nullptr, false);
    ASSERT_EQ(import.view()->ImageCount(), 3);
    import.view()->selectAll();
    import.FotosimportierenClicked();
    EXPECT_EQ(
        dialogs->messages(), QStringList {QStringLiteral("Es wurden 3 Bilder erfolgreich importiert.")});
    const MFileHeaderList stored = db().GetFilesInProject(CommonStructs::MFileTypes {});
    ASSERT_EQ(stored.size(), 3);
    const QString day = stored.first().CheckInDate.date().toString(QStringLiteral("dd.MM.yyyy"));
    const MStructure *fotos
        = at({QStringLiteral("Liegenschaft"), QStringLiteral("Daten"), day, QStringLiteral("Fotos")});
    ASSERT_NE(fotos, nullptr) << day.toStdString();
    QUuid wall;
    for (const MFileHeader &header : stored) {
        ASSERT_EQ(header.assignments.size(), 1);
        EXPECT_EQ(header.assignments.first().AssignedGuid, fotos->Guid);
        if (header[MFileResolution::resFull] == QStringLiteral("wand.jpg"))
            wall = header.Guid;
    }
    ASSERT_FALSE(wall.isNull());

    // "Bild anzeigen" on the project's pictures, the wall clicked last.
    TFImageData pictures;
    pictures.Init(nullptr, true);
    ASSERT_EQ(pictures.view()->ImageCount(), 3);
    for (int i = 0; i < pictures.view()->ImageCount(); ++i)
        if (pictures.view()->ImageGuid(i) == wall)
            pictures.view()->setCurrentRow(i);
    pictures.view()->selectAll();
    QToolButton *show = pictures.findChild<QToolButton *>(QStringLiteral("PreviewPictureSB"));
    ASSERT_TRUE(show && show->isEnabled());
    show->click();
    ASSERT_NE(run.window, nullptr) << "the preview was not shown";
    EXPECT_NEAR(run.drawnLength, 400, 4);
    EXPECT_NEAR(run.polygonArea, 120000, 1200); // 12 m² in cm²
    const QList<double> lengths = run.lengths;
    ASSERT_EQ(lengths.size(), 3); // with the two reference lines

    // The sketch is the wall's one attachment and keeps the calibration.
    MFileHeader header;
    for (const MFileHeader &h : db().GetFilesInProject(CommonStructs::MFileTypes {}))
        if (h.Guid == wall)
            header = h;
    db().readFileAttachments(header);
    ASSERT_EQ(header.attachments.size(), 1);
    EXPECT_EQ(header.attachments.first()[MFileResolution::resFull],
        TProjektBildstrukturFormDataAquisition::SketchFilename(wall));
    const QByteArray sketch = content(header.attachments.first().Guid, MFileResolution::resFull);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_buffer(sketch.constData(), std::size_t(sketch.size())));
    const pugi::xml_node root = document.document_element();
    EXPECT_STREQ(root.name(), "project");
    EXPECT_STREQ(root.attribute("version").value(), "2013");
    const pugi::xpath_node_set stretches = document.select_nodes("//stretchparams");
    ASSERT_EQ(stretches.size(), 1u);
    EXPECT_NEAR(stretches.first().node().attribute("width").as_double(), 400, 4);
    EXPECT_NEAR(stretches.first().node().attribute("height").as_double(), 300, 3);
    EXPECT_EQ(document.select_nodes("//item/line").size(), 3u);
    EXPECT_EQ(document.select_nodes("//item/polygon").size(), 1u);

    // Opened again (each run checks out into a fresh folder): the same
    // elements and measures.
    run.drawing = false;
    run.lengths.clear();
    run.polygonArea = 0;
    show->click();
    ASSERT_EQ(run.lengths.size(), lengths.size());
    for (qsizetype i = 0; i < lengths.size(); ++i)
        EXPECT_NEAR(run.lengths.at(i), lengths.at(i), 0.01) << i;
    EXPECT_NEAR(run.polygonArea, 120000, 1200);
}

QD_INSTANTIATE_PROJECT_TESTS(PreviewProjectRun);
