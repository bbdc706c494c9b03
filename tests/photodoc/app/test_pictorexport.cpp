#include "helpers/PictorControllerFixture.h"

#include "../../app/acquisition/helpers/AcquisitionFixture.h"
#include "app/core/ProjectModificationClass.h"

#include "common/xml/XmlArchive.h"
#include "photodoc/model/DocumentValues.h"
#include "photodoc/print/exportPagesDialog.h"
#include "support/RecordingRunner.h"

#include <QBuffer>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

using namespace photodoc;

namespace {

// A small picture as a layout stores it.
QString storedPicture()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

class RunnerGuard
{
public:
    RunnerGuard() : previous(setRunner(std::unique_ptr<MRunner>(recording = new MRecordingRunner))) { }
    ~RunnerGuard() { setRunner(std::move(previous)); }
    MRecordingRunner *recording;

private:
    std::unique_ptr<MRunner> previous;
};

} // namespace

class PictorExportTest : public PictorControllerTest
{
protected:
    MPictorController &startWithPages(int n)
    {
        MPictorController &c = start();
        for (int i = 0; i < n; ++i)
            addPage(c, true);
        return c;
    }
    // The user's answers: the range (0: all pages) and the target file.
    void answer(int first, int last, const QString &target)
    {
        asked->dialogResults = {QDialog::Accepted};
        asked->texts = {target};
        asked->onDialog = [first, last](QDialog &d) {
            auto *range = qobject_cast<TexportPagesDialog *>(&d);
            ASSERT_NE(range, nullptr);
            if (first > 0) {
                range->LMDSE_EndPage->setValue(last);
                range->LMDSE_StartPage->setValue(first);
            }
        };
    }
};

TEST_F(PictorExportTest, QualityAndRangeReachTheExportProgram)
{
    MPictorController &c = startWithPages(5);
    RunnerGuard runner;
    struct Case
    {
        const char *what;
        int quality; // combo index
        int first, last;
        bool word;
        int exportDpi, printDpi;
        QStringList tail;
    } const cases[] = {
        {"Standard, pages 2 to 3", 1, 2, 3, true, 300, 300, {"-dpi=300", "-startpage=2", "-endpage=3"}},
        {"Monitor, all pages", 0, 0, 0, false, 96, 300, {"-dpi=96", "-startpage=0", "-endpage=0"}},
        {"Premium, page 5", 2, 5, 5, false, 600, 600, {"-dpi=600", "-startpage=5", "-endpage=5"}},
    };
    for (const Case &k : cases) {
        form->CBExportQuality->setCurrentIndex(k.quality);
        c.SetDPI(k.quality);
        EXPECT_EQ(c.ExportDPI, k.exportDpi) << k.what;
        EXPECT_EQ(c.PrintDPI, k.printDpi) << k.what;
        const QString target = path(k.word ? QStringLiteral("bericht.docx") : QStringLiteral("bericht.pdf"));
        answer(k.first, k.last, target);
        runner.recording->calls.clear();
        k.word ? c.Export2Word() : c.Export2PDF();
        ASSERT_EQ(runner.recording->calls.size(), 1) << k.what;
        const MRecordingRunner::Call &call = runner.recording->calls.first();
        EXPECT_EQ(call.kind, MRecordingRunner::Call::Kind::Run);
        EXPECT_EQ(call.program, MPictorController::ExportProgram());
        QStringList expected {
            k.word ? QStringLiteral("word") : QStringLiteral("pdf"), c.DocumentFileName(), target};
        expected += k.tail;
        EXPECT_EQ(call.arguments, expected) << k.what;
        EXPECT_EQ(QDir(call.workingFolder), QDir(GetPictorUserDataFolder(true)));
    }
    // The menu entries set the same and check themselves.
    c.SetDPIMenue(form->miQuality96);
    EXPECT_EQ(c.ExportDPI, 96);
    EXPECT_TRUE(form->miQuality96->isChecked());
    EXPECT_FALSE(form->miQuality600->isChecked());
    EXPECT_EQ(form->CBExportQuality->currentIndex(), 0);
    c.SetDPIMenue(form->miQuality600);
    EXPECT_EQ(c.PrintDPI, 600);
    EXPECT_EQ(form->CBExportQuality->currentIndex(), 2);
    c.SetDPI(7);
    EXPECT_EQ(c.ExportDPI, 600) << "an index outside the list changes nothing";
}

TEST_F(PictorExportTest, CancelledDialogsStartNothing)
{
    MPictorController &c = startWithPages(2);
    RunnerGuard runner;
    c.Export2PDF(); // the range dialog is cancelled
    asked->dialogResults = {QDialog::Accepted};
    c.Export2Word(); // the save dialog is cancelled
    EXPECT_TRUE(runner.recording->calls.isEmpty());
    ASSERT_EQ(asked->asked.size(), 3);
    EXPECT_EQ(asked->asked[2].text, QStringLiteral("Speichern unter"));
    EXPECT_EQ(asked->asked[2].caption, QStringLiteral("MS Word Dokument (*.docx)|*.docx"));
}

TEST_F(PictorExportTest, StoredPicturesAreTemporaryBitmapsOnlyDuringTheExport)
{
    MPictorController &c = startWithPages(1);
    picture(c).setFixedData(storedPicture());
    RunnerGuard runner;
    QString during;
    QString bitmap;
    runner.recording->onRun = [&](const MRecordingRunner::Call &call) {
        during = stXMLarchive::MXmlArchive::ReadStrFromFile(call.arguments.at(1));
        const int at = during.indexOf(QStringLiteral(".bmp"));
        const int start = during.lastIndexOf(QLatin1Char('"'), at) + 1;
        bitmap = during.mid(start, at + 4 - start);
    };
    answer(0, 0, path(QStringLiteral("bericht.pdf")));
    c.Export2PDF();
    EXPECT_TRUE(during.contains(QStringLiteral(".bmp")));
    EXPECT_FALSE(bitmap.isEmpty());
    const QString after = stXMLarchive::MXmlArchive::ReadStrFromFile(c.DocumentFileName());
    ASSERT_TRUE(after.contains(QStringLiteral("kvoPictodoProject")));
    EXPECT_FALSE(after.contains(QStringLiteral(".bmp")));
    EXPECT_FALSE(QFileInfo::exists(bitmap));
    EXPECT_FALSE(ExportMode());
    EXPECT_TRUE(ExportTempFiles().isEmpty());
}

TEST_F(PictorExportTest, APictureWithASketchGoesOutWithTheSketchDrawnIn)
{
    MPictorController &c = startWithPages(1);
    CreateProjectModification();
    RecordingPreviewFacade engine; // the engine's drawing, recorded
    QImage photo(120, 90, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    QDir().mkpath(path(QStringLiteral("in")));
    const QString file = path(QStringLiteral("in/haus.jpg"));
    ASSERT_TRUE(photo.save(file, "JPG"));
    c.ImportDroppedFiles({file});
    TProjektBildstrukturFormDataAquisition *access = GetDataAquisition();
    ASSERT_EQ(access->GetFilesInProject().size(), 1);
    const MFileHeader header = access->GetFilesInProject().first();
    // Its sketch, attached as the acquisition stores one.
    const QString sketchPath = path(QStringLiteral("in/") + access->SketchFilename(header.Guid));
    QFile sketch(sketchPath);
    ASSERT_TRUE(sketch.open(QIODevice::WriteOnly));
    sketch.write("<Project/>");
    sketch.close();
    QUuid sketchGuid;
    ASSERT_EQ(access->getDB().CheckInNewFile(sketchPath, QString(), QString(), access->SketchCaption(), QString(),
                  CommonStructs::MFileType::fileTypeProjectAdditional, QDateTime::currentDateTime(), QString(),
                  QString(), false, sketchGuid),
        MDBError::errNone);
    MFileHeaderList subFiles = access->getDB().GetFilesInProject(sketchGuid);
    ASSERT_TRUE(access->getDB().SetSubFiles(header, subFiles, true, true));

    picture(c).setImageGuid(header.Guid);
    c.CheckOutFullPicture(picture(c));
    EXPECT_TRUE(engine.calls.contains(QStringLiteral("save ") + QFileInfo(picture(c).ImageFilename()).fileName()))
        << engine.calls.join(u' ').toStdString();
    // The engine's picture (magenta, as a JPEG) in place of the photograph.
    const QColor drawn = QImage(picture(c).ImageFilename()).pixelColor(0, 0);
    EXPECT_GT(drawn.red(), 240);
    EXPECT_GT(drawn.blue(), 240);
    EXPECT_LT(drawn.green(), 20);
    FreeProjectModification();
}

TEST_F(PictorExportTest, SaveDialogsStartInTheDocumentsThenInTheLastFolder)
{
    // The scripted prompt, also noting where each file dialog starts.
    class FolderPrompt : public MScriptedPrompt
    {
    public:
        bool fileName(MFileRequest &request) override
        {
            folders.append(request.initialFolder);
            return MScriptedPrompt::fileName(request);
        }
        QStringList folders;
    };
    const EnvGuard documents {"QD_DOCUMENTS_DIR", path(QStringLiteral("Dokumente"))};
    QDir().mkpath(path(QStringLiteral("Dokumente")));
    QDir().mkpath(path(QStringLiteral("woanders")));
    auto owned = std::make_unique<FolderPrompt>();
    FolderPrompt *folders = owned.get();
    auto previous = setPrompt(std::move(owned));
    MPictorController &c = startWithPages(1);
    RunnerGuard runner;
    folders->dialogResults = {QDialog::Accepted, QDialog::Accepted};
    folders->texts = {path(QStringLiteral("woanders/bericht.pdf")), path(QStringLiteral("woanders/bericht.docx"))};
    c.Export2PDF();
    c.Export2Word();
    const std::unique_ptr<MPrompt> used = setPrompt(std::move(previous));
    ASSERT_EQ(folders->folders.size(), 2);
    EXPECT_EQ(QDir::cleanPath(folders->folders[0]), QDir::cleanPath(path(QStringLiteral("Dokumente"))));
    EXPECT_EQ(QDir::cleanPath(folders->folders[1]), QDir::cleanPath(path(QStringLiteral("woanders"))));
}
