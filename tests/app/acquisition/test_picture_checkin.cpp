// Checking new pictures into a project: the stored rows per picture, the
// upright copy, failures, duplicates, progress and the worker threads.

#include "helpers/AcquisitionFixture.h"

#include "app/acquisition/PictureCheckIn.h"
#include "app/acquisition/PictureExif.h"
#include "app/acquisition/ProjectFileIndex.h"
#include "app/acquisition/ProjektBildstrukturForm.h"
#include "common/files/FileUtilities.h"
#include "support/ScriptedPrompt.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QFile>
#include <QFileInfo>

using namespace AcquisitionTest;

namespace {

struct Case
{
    const char *name;
    int width;
    int height;
    int orientation;
    QSize stored; // size of the stored full picture
    QSize small;
    QSize thumb;
};

const Case kCases[] = {
    {"landscape.jpg", 1024, 768, 1, {1024, 768}, {800, 600}, {128, 96}},
    {"portrait.jpg", 480, 720, 0, {480, 720}, {400, 600}, {85, 128}},
    {"turned.jpg", 640, 480, 6, {480, 640}, {450, 600}, {96, 128}},
    {"plan.png", 400, 100, 0, {400, 100}, {800, 200}, {128, 32}},
};

class PictureCheckInTest : public AcquisitionProjectTest
{
protected:
    MFileHeader storedHeader(const QString &fileName)
    {
        for (const MFileHeader &header : access->GetFilesInProject())
            if (header[MFileResolution::resFull] == fileName)
                return header;
        return {};
    }
    QByteArray checkedOut(const QUuid &guid, MFileResolution res)
    {
        return ReadBytes(access->checkOut_File(checkout.path(), guid, res));
    }
};

} // namespace

TEST_F(PictureCheckInTest, EachPictureIsStoredWithItsCopiesDigestExifAndDate)
{
    QStringList files;
    for (const Case &c : kCases)
        files.append(picture(QString::fromLatin1(c.name), c.width, c.height, c.orientation));
    MPictureCheckInRun run(*access);
    QList<QUuid> guids;
    ASSERT_TRUE(run.CheckInNewFiles(files, &guids, true));
    ASSERT_EQ(guids.size(), 4);

    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const QString file = sourcePath(QString::fromLatin1(c.name));
        const MFileHeader header = storedHeader(QString::fromLatin1(c.name));
        ASSERT_FALSE(header.Guid.isNull());
        EXPECT_EQ(header.MD5Tag, Md5sumOf(file));
        EXPECT_EQ(header.CreationDateTime, GetFileDate(file));
        EXPECT_EQ(header.FileType, CommonStructs::MFileType::fileTypeImage);
        EXPECT_EQ(
            ThumbFilename(header), QFileInfo(file).completeBaseName() + "_thumb." + QFileInfo(file).suffix());
        EXPECT_EQ(
            SmallFilename(header), QFileInfo(file).completeBaseName() + "_small." + QFileInfo(file).suffix());

        const QByteArray full = checkedOut(header.Guid, MFileResolution::resFull);
        const bool turned = c.orientation > 1;
        if (!turned) {
            EXPECT_EQ(full, ReadBytes(file));
        }
        EXPECT_EQ(ReadImage(full).size(), c.stored);
        EXPECT_EQ(header.EXIF.contains(PictureExif::OrientationMarker), turned);
        if (c.orientation > 0) {
            EXPECT_TRUE(header.EXIF.contains(QStringLiteral("Exif.Image.Orientation=")));
        }
        EXPECT_EQ(ReadImage(checkedOut(header.Guid, MFileResolution::resSmall)).size(), c.small);
        EXPECT_EQ(ReadImage(checkedOut(header.Guid, MFileResolution::resThumb)).size(), c.thumb);
    }
}

TEST_F(PictureCheckInTest, UprightCopyKeepsTheCornerMarkWhereTheCameraMeantIt)
{
    // Orientation 6: the stored picture is turned clockwise, so the red mark
    // of the top-left corner ends at the top right.
    const QString file = picture(QStringLiteral("turned.jpg"), 400, 200, 6);
    MPictureCheckInRun run(*access);
    ASSERT_TRUE(run.CheckInNewFiles({file}, nullptr, false));
    const MFileHeader header = storedHeader(QStringLiteral("turned.jpg"));
    const QImage full = ReadImage(checkedOut(header.Guid, MFileResolution::resFull));
    ASSERT_EQ(full.size(), QSize(200, 400));
    EXPECT_GT(qRed(full.pixel(190, 10)), 200);
    EXPECT_LT(qRed(full.pixel(10, 10)), 100);
    EXPECT_TRUE(header.MD5Tag.isEmpty());
}

namespace {

QByteArray jpegBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "jpeg");
    writer.setQuality(MPictureCheckIn::JpegQuality);
    return writer.write(image) ? bytes : QByteArray();
}

// What the import stores for a JPEG file, made the plain way: Qt decodes it
// upright, the upright picture is encoded whole, the mid-resolution copy is
// resampled from it (from a scaled decode when nothing is turned) and the
// thumbnail from that copy.
struct StoredBytes
{
    QByteArray full, small, thumb;
};

StoredBytes plainlyStored(const QString &file)
{
    StoredBytes stored;
    QImageReader reader(file);
    reader.setAutoTransform(true);
    QImage small;
    if (reader.transformation() == QImageIOHandler::TransformationNone) {
        stored.full = ReadBytes(file);
        reader.setScaledSize(MPictureCheckIn::FittedSize(
            reader.size(), MPictureCheckIn::SmallWidth, MPictureCheckIn::SmallHeight));
        small = reader.read();
    } else {
        const QImage upright = reader.read();
        stored.full = jpegBytes(upright);
        small = upright.scaled(MPictureCheckIn::FittedSize(upright.size(), MPictureCheckIn::SmallWidth,
                                   MPictureCheckIn::SmallHeight),
            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    stored.small = jpegBytes(small);
    stored.thumb = jpegBytes(small.scaled(
        MPictureCheckIn::FittedSize(small.size(), MPictureCheckIn::ThumbSize, MPictureCheckIn::ThumbSize),
        Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return stored;
}

// A photograph-like picture: every pixel differs from its neighbours, so a
// pixel that lands in the wrong place changes the stored bytes.
bool MakeTexturedPicture(const QString &path, int width, int height, int orientation)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const quint32 h = (quint32(x) * 73856093u) ^ (quint32(y) * 19349663u);
            image.setPixel(x, y, qRgb(int(h & 0xff), (x * 255) / std::max(1, width - 1), int((h >> 8) & 0xff)));
        }
    return image.save(path, "jpeg", 92) && SetOrientation(path, orientation);
}

} // namespace

TEST_F(PictureCheckInTest, StoredBytesAreThoseOfThePlainPathForEveryOrientation)
{
    const struct
    {
        int width;
        int height;
        int orientation;
    } cases[] = {
        {640, 480, 6}, // a camera's portrait
        {480, 640, 1},
        {1000, 750, 6},
        {640, 480, 8},
        {640, 480, 5},
        {640, 480, 7},
        {640, 480, 3},
        {640, 480, 2},
        {338, 221, 8}, // tiles of 13
        {1028, 12, 6}, // tiles of 4
        {301, 199, 6}, // sides without a common divisor
        {6, 1030, 6},
        {1030, 4, 8},
        {1, 1, 6},
    };
    QStringList files;
    for (const auto &c : cases) {
        const QString name = QStringLiteral("p%1x%2o%3.jpg").arg(c.width).arg(c.height).arg(c.orientation);
        files.append(sourcePath(name));
        ASSERT_TRUE(MakeTexturedPicture(files.last(), c.width, c.height, c.orientation)) << name.toStdString();
    }
    MPictureCheckInRun run(*access);
    run.Threads = 4;
    ASSERT_TRUE(run.CheckInNewFiles(files, nullptr, false));
    for (const QString &file : files) {
        const QString name = QFileInfo(file).fileName();
        SCOPED_TRACE(name.toStdString());
        const MFileHeader header = storedHeader(name);
        ASSERT_FALSE(header.Guid.isNull());
        const StoredBytes expected = plainlyStored(file);
        EXPECT_TRUE(checkedOut(header.Guid, MFileResolution::resFull) == expected.full);
        EXPECT_TRUE(checkedOut(header.Guid, MFileResolution::resSmall) == expected.small);
        EXPECT_TRUE(checkedOut(header.Guid, MFileResolution::resThumb) == expected.thumb);
    }
}

TEST_F(PictureCheckInTest, FailedPicturesAreReportedByNameAndStoreNoRows)
{
    const QString good = picture(QStringLiteral("good.jpg"), 320, 240);
    const QString broken = sourcePath(QStringLiteral("broken.jpg"));
    QFile out(broken);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("not a picture at all");
    out.close();
    const QString missing = sourcePath(QStringLiteral("missing.jpg"));

    ScriptedPromptGuard prompts;
    MPictureCheckInRun run(*access);
    QList<QUuid> guids;
    EXPECT_FALSE(run.CheckInNewFiles({broken, good, missing}, &guids, true));
    EXPECT_EQ(run.Failed(), QStringList({QStringLiteral("broken.jpg"), QStringLiteral("missing.jpg")}));
    EXPECT_EQ(guids.size(), 1);
    const MFileHeaderList stored = access->GetFilesInProject();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first()[MFileResolution::resFull], QStringLiteral("good.jpg"));
    ASSERT_EQ(prompts->asked.size(), 1);
    EXPECT_TRUE(prompts->asked.first().text.contains(QStringLiteral("broken.jpg")));

    // All failing is no success either.
    EXPECT_FALSE(run.CheckInNewFiles({broken}, nullptr, false));
}

TEST_F(PictureCheckInTest, DuplicateNameIsAskedOnceAndNoStoresNothing)
{
    const QString first = picture(QStringLiteral("a.jpg"), 100, 80);
    MPictureCheckInRun run(*access);
    ASSERT_TRUE(run.CheckInNewFiles({first}, nullptr, false));
    access->setProjectFiles(access->GetFilesInProject());

    run.doCheckDoubleFilesWhileCheckIn = false;
    {
        ScriptedPromptGuard prompts;
        prompts->buttons = {QMessageBox::No};
        EXPECT_FALSE(run.CheckInNewFiles({first, picture(QStringLiteral("b.jpg"), 100, 80)}, nullptr, false));
        EXPECT_EQ(prompts->asked.size(), 1);
        EXPECT_EQ(access->GetFilesInProject().size(), 1);
    }
    {
        ScriptedPromptGuard prompts;
        prompts->buttons = {QMessageBox::Yes};
        EXPECT_TRUE(run.CheckInNewFiles({first}, nullptr, false));
        EXPECT_EQ(access->GetFilesInProject().size(), 2);
    }
    // With the check on nothing is asked.
    run.doCheckDoubleFilesWhileCheckIn = true;
    ScriptedPromptGuard prompts;
    EXPECT_TRUE(run.CheckInNewFiles({first}, nullptr, false));
    EXPECT_TRUE(prompts->asked.isEmpty());
}

TEST_F(PictureCheckInTest, ProgressReportsResizeFractionsOnlyForSeveralFiles)
{
    MPictureCheckInRun run(*access);
    QList<double> values;
    QStringList messages;
    run.OnProceedEvent = [&](const QString &m, double v) { messages.append(m), values.append(v); };
    ASSERT_TRUE(run.CheckInNewFiles({picture(QStringLiteral("one.jpg"), 50, 40)}, nullptr, false));
    EXPECT_EQ(messages, QStringList({QStringLiteral("Dateien zur Datenbank hinzufügen")}));

    messages.clear();
    values.clear();
    ASSERT_TRUE(run.CheckInNewFiles(
        {picture(QStringLiteral("x.jpg"), 50, 40), picture(QStringLiteral("y.jpg"), 50, 40)}, nullptr,
        false));
    EXPECT_EQ(values, QList<double>({0.0, 0.0, 1.0}));
    EXPECT_EQ(messages.at(2), QStringLiteral("Bildgröße anpassen (1/2) : y.jpg"));
}

TEST_F(PictureCheckInTest, ManyThreadsStoreInListOrderWithTheSameRows)
{
    QStringList files;
    for (int i = 0; i < 12; ++i)
        files.append(picture(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')), 200 + i * 10, 150));
    MPictureCheckInRun run(*access);
    run.Threads = 8;
    QList<QUuid> guids;
    ASSERT_TRUE(run.CheckInNewFiles(files, &guids, true));
    ASSERT_EQ(guids.size(), files.size());
    const MFileHeaderList stored = access->GetFilesInProject();
    for (int i = 0; i < files.size(); ++i) {
        const int at = stored.Index(guids.at(i));
        ASSERT_GE(at, 0);
        EXPECT_EQ(stored.at(at)[MFileResolution::resFull], QFileInfo(files.at(i)).fileName());
        EXPECT_EQ(stored.at(at).MD5Tag, Md5sumOf(files.at(i)));
    }
}

TEST_F(PictureCheckInTest, SourcesGoOnlyWithTheSettingAndOnlyWhenStored)
{
    const QString kept = picture(QStringLiteral("kept.jpg"), 60, 40);
    MPictureCheckInRun run(*access);
    ASSERT_TRUE(run.CheckInNewFiles({kept}, nullptr, false));
    EXPECT_TRUE(QFileInfo::exists(kept)); // off by default

    class Deleting : public TProjektBildstrukturFormDataAquisition
    {
    public:
        bool getkopierteBilderLoeschen() override { return true; }
    };
    Deleting deleting;
    deleting.getDB().SetProjectPath(folder.path());
    ASSERT_EQ(deleting.getDB().OpenProject(project.Guid, project.Database), MDBError::errNone);
    const QString gone = picture(QStringLiteral("gone.jpg"), 60, 40, 6);
    const QString broken = sourcePath(QStringLiteral("broken.jpg"));
    QFile(broken).open(QIODevice::WriteOnly);
    ScriptedPromptGuard prompts;
    MPictureCheckInRun deletingRun(deleting);
    EXPECT_FALSE(deletingRun.CheckInNewFiles({gone, broken}, nullptr, false));
    EXPECT_FALSE(QFileInfo::exists(gone));
    EXPECT_TRUE(QFileInfo::exists(broken));
}

TEST(ProjectFileIndexTest, FileInProjectByNameSizeAndDate)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("a.jpg"));
    ASSERT_TRUE(MakePicture(path, 40, 30));
    MFileHeader same;
    same[MFileResolution::resFull] = QStringLiteral("a.jpg");
    same.OriginalFileSize = GetFileSize64(path);
    same.CreationDateTime = GetFileDate(path);
    MFileHeader resized = same;
    resized.OriginalFileSize += 1;
    MFileHeader adapted = resized;
    adapted.EXIF = QStringLiteral("Exif.Image.Model=X\nOrientation_adapted_by_KVO=1\n");
    MFileHeader otherCase = same;
    otherCase[MFileResolution::resFull] = QStringLiteral("A.jpg");

    const struct
    {
        const char *what;
        MFileHeaderList files;
        bool contained;
    } cases[] = {
        {"same name, size and date", {same}, true},
        {"changed size", {resized}, false},
        {"orientation marker", {adapted}, true},
        {"name differs in case", {otherCase}, false},
        {"second of two headers of the name", {resized, same}, true},
        {"no files", {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MProjectFileIndex(c.files).IsFileInProject(QStringLiteral("a.jpg"), path), c.contained);
    }
    // A renamed source is no longer found.
    const QString renamed = QDir(dir.path()).filePath(QStringLiteral("b.jpg"));
    ASSERT_TRUE(QFile::rename(path, renamed));
    EXPECT_FALSE(MProjectFileIndex({same}).IsFileInProject(QStringLiteral("b.jpg"), renamed));
}

TEST_F(PictureCheckInTest, CheckedOutVersionsAreByteIdenticalToTheStoredOnes)
{
    const QStringList files
        = {picture(QStringLiteral("wide.jpg"), 1024, 768), picture(QStringLiteral("turned.jpg"), 640, 480, 6),
            picture(QStringLiteral("plan.png"), 300, 200)};
    MPictureCheckInRun run(*access);
    QList<QUuid> guids;
    ASSERT_TRUE(run.CheckInNewFiles(files, &guids, true));
    ASSERT_EQ(guids.size(), files.size());

    TProjektBildstrukturForm view(nullptr, access.get());
    QTemporaryDir destination;
    const MFileResolutions all
        = {MFileResolution::resFull, MFileResolution::resThumb, MFileResolution::resSmall};
    for (int i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files.at(i).toStdString());
        // The same preparation as the check-in's.
        const MPreparedPicture made = MPictureCheckIn::Prepare(files.at(i), false);
        ASSERT_TRUE(made.Ok);
        const QStringList copied = view.PictorCheckOutFile(guids.at(i), all, destination.path(), nullptr);
        ASSERT_EQ(copied.size(), 3);
        EXPECT_EQ(QFileInfo(copied.at(0)).fileName(), QFileInfo(files.at(i)).fileName());
        EXPECT_EQ(ReadBytes(copied.at(0)), made.Full);
        EXPECT_EQ(ReadBytes(copied.at(1)), made.Thumb);
        EXPECT_EQ(ReadBytes(copied.at(2)), made.Small);
    }
    EXPECT_TRUE(view.PictorCheckOutFile(QUuid::createUuid(), all, destination.path(), nullptr).isEmpty());

    // With the list the sketch is drawn into the full copy by the engine.
    RecordingPreviewFacade engine;
    ASSERT_TRUE(attachSketch(storedHeader(QStringLiteral("wide.jpg"))));
    QStringList full;
    const QStringList copied
        = view.PictorCheckOutFile(guids.at(0), {MFileResolution::resFull}, destination.path(), &full);
    EXPECT_EQ(full, copied);
    EXPECT_EQ(engine.calls,
        QStringList({QStringLiteral("init"), QStringLiteral("loadPicture wide.jpg"),
            QStringLiteral("save wide.jpg"), QStringLiteral("deinit")}));

    // Checking every file out into the project folder, then removing all.
    QTemporaryDir projectDir;
    access->setProjectDir(projectDir.path());
    EXPECT_EQ(view.CheckOutFiles(QString(), {MFileResolution::resThumb}).size(), 4); // with the sketch
    EXPECT_TRUE(QFileInfo::exists(QDir(projectDir.path()).filePath(QStringLiteral("plan_thumb.png"))));
    view.DeleteFilesInDB();
    EXPECT_TRUE(access->GetFilesInProject().isEmpty());
}

TEST(PictureUprightTest, TurnedPicturesComeOutAsTheImageReaderTurnsThem)
{
    // Taller than several bands of rows, so that the band seams are tested.
    QTemporaryDir dir;
    for (int orientation = 2; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const QString file = QDir(dir.path()).filePath(QStringLiteral("o%1.jpg").arg(orientation));
        ASSERT_TRUE(MakePicture(file, 333, 700, orientation));
        const MPreparedPicture made = MPictureCheckIn::Prepare(file, false);
        ASSERT_TRUE(made.Ok);
        QImageReader reader(file);
        reader.setAutoTransform(true);
        const QImage expected = reader.read();
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(MPictureCheckIn::JpegQuality);
        ASSERT_TRUE(writer.write(expected.convertToFormat(QImage::Format_RGB888)));
        EXPECT_EQ(made.Full, encoded);
        const bool quarter = orientation >= 5;
        // 333 x 700 upright is 285 x 600 as its copy; turned a quarter,
        // 700 x 333 is 800 x 381.
        EXPECT_EQ(ReadImage(made.Small).size(), quarter ? QSize(800, 381) : QSize(285, 600));
    }
}

TEST_F(PictureCheckInTest, APictureThatGoesWhileTheImportRunsIsStoredAsItWasRead)
{
    // The card is pulled after the second picture was read, before it is
    // stored: what was read is what is stored.
    const QString first = picture(QStringLiteral("a.jpg"), 120, 90);
    const QString pulled = picture(QStringLiteral("b.jpg"), 90, 120, 6);
    const QString pulledToo = picture(QStringLiteral("c.jpg"), 100, 80);
    const QByteArray pulledBytes = ReadBytes(pulledToo);
    MPictureCheckInRun run(*access);
    run.OnProceedEvent = [&](const QString &message, double) {
        if (message.endsWith(QStringLiteral("b.jpg")) || message.endsWith(QStringLiteral("c.jpg")))
            QFile::remove(message.endsWith(QStringLiteral("b.jpg")) ? pulled : pulledToo);
    };
    ScriptedPromptGuard prompts;
    QList<QUuid> guids;
    ASSERT_TRUE(run.CheckInNewFiles({first, pulled, pulledToo}, &guids, true));
    EXPECT_TRUE(prompts->asked.isEmpty());
    ASSERT_FALSE(QFileInfo::exists(pulledToo));
    ASSERT_EQ(guids.size(), 3);
    const MFileHeader upright = storedHeader(QStringLiteral("b.jpg"));
    EXPECT_EQ(ReadImage(checkedOut(upright.Guid, MFileResolution::resFull)).size(), QSize(120, 90));
    const MFileHeader plain = storedHeader(QStringLiteral("c.jpg"));
    EXPECT_EQ(checkedOut(plain.Guid, MFileResolution::resFull), pulledBytes);
    EXPECT_EQ(plain.OriginalFileSize, pulledBytes.size());
    EXPECT_GT(plain.SizeInBytes, plain.OriginalFileSize);
}
