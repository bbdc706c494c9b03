// The import window and the picture-structure view driven as a user would,
// with odd folders and files: empty folders, files that only look like
// pictures, awkward names, a picture of one pixel and a picture header that
// claims a size no memory holds.

#include "helpers/AcquisitionFixture.h"

#include "app/acquisition/FImageData.h"
#include "app/acquisition/PictureCheckIn.h"
#include "app/acquisition/PictureExif.h"
#include "app/acquisition/ProjektBildstrukturForm.h"
#include "app/core/Settings.h"
#include "platform/imageview/ThumbnailGrid.h"
#include "project/tree/Structure.h"
#include "support/ScriptedPrompt.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QToolButton>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

using namespace AcquisitionTest;

namespace {

quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char c : data) {
        crc ^= static_cast<quint8>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const char *type, const QByteArray &payload)
{
    QByteArray body = QByteArray(type, 4) + payload;
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(payload.size()), chunk.data());
    chunk += body;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(crc32(body), crc.data());
    return chunk + crc;
}

// A well-formed PNG header claiming width x height, with almost no pixels.
QByteArray hugePngHeader(quint32 width, quint32 height)
{
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(width, ihdr.data());
    qToBigEndian<quint32>(height, ihdr.data() + 4);
    ihdr[8] = 8; // bit depth
    ihdr[9] = 2; // true colour
    // A zlib stream of one empty stored block.
    const QByteArray idat = QByteArray::fromHex("7801010000ffff00000001");
    return QByteArray::fromHex("89504e470d0a1a0a") + pngChunk("IHDR", ihdr) + pngChunk("IDAT", idat)
        + pngChunk("IEND", {});
}

class OddInputTest : public AcquisitionProjectTest
{
protected:
    void TearDown() override
    {
        FreeQuiroSettings();
        AcquisitionProjectTest::TearDown();
    }
    void useHardDisk(const QString &folder)
    {
        Settings *settings = CreateQuiroSettings();
        for (QString *path : {&settings->lCameraPath, &settings->lCardSlotPath, &settings->lHDDPath,
                 &settings->lUSBPath, &settings->lIndividualPath})
            path->clear();
        settings->lHDDPath = folder;
    }
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(sourcePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    int indexOf(const TFImageData &window, const QString &name) const
    {
        return window.view()->IndexOfFile(sourcePath(name));
    }
};

} // namespace

TEST_F(OddInputTest, EmptyAndMissingFoldersShowTheNoPicturesPanel)
{
    QTemporaryDir empty;
    for (const QString &folder : {empty.path(), empty.path() + QStringLiteral("/gone")}) {
        useHardDisk(folder);
        TFImageData window(nullptr, access.get());
        window.Init(nullptr, false);
        EXPECT_EQ(window.view()->ImageCount(), 0);
        EXPECT_FALSE(window.findChild<QLabel *>(QStringLiteral("keineDateienvorhandenP"))->isHidden());
        EXPECT_FALSE(window.findChild<QToolButton *>(QStringLiteral("FotosimportierenSB"))->isEnabled());
        EXPECT_TRUE(window.findChild<QToolButton *>(QStringLiteral("SFGross"))->isChecked());
        ScriptedPromptGuard prompts;
        window.FotosimportierenClicked();
        window.RotateSelected(true);
        window.BildloeschenClicked();
        EXPECT_TRUE(prompts->asked.isEmpty());
        FreeQuiroSettings();
    }
}

TEST_F(OddInputTest, OddFilesAreListedOrLeftOutAndFailuresAreNamed)
{
    useHardDisk(source.path());
    picture(QStringLiteral("Küche [2] mit Leerzeichen.jpg"), 120, 90);
    picture(QStringLiteral("tiny.png"), 1, 1);
    write(QStringLiteral("notes.jpg"), "not a picture at all");
    write(QStringLiteral("huge.png"), hugePngHeader(100000, 100000));
    write(QStringLiteral("empty.jpg"), {});
    QFile::link(sourcePath(QStringLiteral("missing.jpg")), sourcePath(QStringLiteral("dangling.jpg")));

    TFImageData window(nullptr, access.get());
    window.Init(nullptr, false);
    // Only files a picture reader recognises are listed.
    EXPECT_EQ(indexOf(window, QStringLiteral("notes.jpg")), -1);
    EXPECT_EQ(indexOf(window, QStringLiteral("empty.jpg")), -1);
    EXPECT_EQ(indexOf(window, QStringLiteral("dangling.jpg")), -1);
    const int huge = indexOf(window, QStringLiteral("huge.png"));
    ASSERT_GE(huge, 0);
    ASSERT_EQ(window.view()->ImageCount(), 3);

    // The memo of the claimed giant reads its header and does not decode it.
    window.view()->item(huge)->setSelected(true);
    window.ShowSelectionInfo(huge);
    EXPECT_TRUE(window.memoText().contains(QStringLiteral("100000 x 100000 Pixel"))) << window.memoText().toStdString();

    // Turning a picture that cannot be decoded says so and changes nothing.
    const QByteArray hugeBytes = hugePngHeader(100000, 100000);
    {
        ScriptedPromptGuard prompts;
        window.RotateSelected(true);
        ASSERT_EQ(prompts->messages().size(), 1);
        EXPECT_TRUE(prompts->messages().first().contains(QStringLiteral("huge.png")));
        QFile file(sourcePath(QStringLiteral("huge.png")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), hugeBytes);
    }

    // Importing all: the two real pictures are stored, the giant is named as
    // failed, and the message counts only what was stored.
    window.view()->selectAll();
    ScriptedPromptGuard prompts;
    window.FotosimportierenClicked();
    const QStringList messages = prompts->messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages.at(0).contains(QStringLiteral("huge.png")));
    EXPECT_FALSE(messages.at(0).contains(QStringLiteral("tiny.png")));
    EXPECT_EQ(messages.at(1), QStringLiteral("Es wurden 2 Bilder erfolgreich importiert."));
    QStringList stored;
    for (const MFileHeader &header : access->GetFilesInProject())
        stored.append(header[MFileResolution::resFull]);
    stored.sort();
    EXPECT_EQ(stored, QStringList({QStringLiteral("Küche [2] mit Leerzeichen.jpg"), QStringLiteral("tiny.png")}));
    // Stored pictures fade, the failed one stays opaque.
    EXPECT_EQ(window.view()->ImageTransparency(indexOf(window, QStringLiteral("huge.png"))), 255);
    EXPECT_EQ(window.view()->ImageTransparency(indexOf(window, QStringLiteral("tiny.png"))), 64);
    EXPECT_EQ(window.view()->ImageTransparency(indexOf(window, QStringLiteral("Küche [2] mit Leerzeichen.jpg"))), 64);
}

TEST_F(OddInputTest, TurningAPictureWithAnOrientationTagTurnsWhatIsShown)
{
    useHardDisk(source.path());
    // Stored 160 x 120, shown upright as 120 x 160.
    const QString file = picture(QStringLiteral("hoch (1).jpg"), 160, 120, 6);
    TFImageData window(nullptr, access.get());
    window.Init(nullptr, false);
    ASSERT_EQ(window.view()->ImageCount(), 1);
    ASSERT_EQ(window.view()->ImageOriginalSize(0), QSize(120, 160));
    window.view()->item(0)->setSelected(true);
    ScriptedPromptGuard prompts;
    window.RotateSelected(false);
    EXPECT_TRUE(prompts->asked.isEmpty());
    QImageReader reader(file);
    reader.setAutoTransform(true);
    EXPECT_EQ(reader.read().size(), QSize(160, 120));
    EXPECT_EQ(window.view()->ImageOriginalSize(0), QSize(160, 120));
    // The camera's fields stay; the picture is marked upright.
    const QString exif = PictureExif::ExifText(ReadBytes(file));
    EXPECT_TRUE(exif.contains(QStringLiteral("Exif.Image.Model=Testkamera\n"))) << exif.toStdString();
    EXPECT_TRUE(exif.contains(QStringLiteral("Exif.Image.Orientation=1\n"))) << exif.toStdString();
    // Turned once more, the picture turns again from what is shown.
    window.RotateSelected(false);
    EXPECT_EQ(window.view()->ImageOriginalSize(0), QSize(120, 160));
    EXPECT_TRUE(PictureExif::ExifText(ReadBytes(file)).contains(QStringLiteral("Testkamera")));
}

TEST_F(OddInputTest, TheViewChecksInFoldersAndSingleFilesOnlyWhenThereAreAny)
{
    TProjektBildstrukturForm view(nullptr, access.get());
    ScriptedPromptGuard prompts;
    EXPECT_FALSE(view.CheckInNewFiles(QString(), false));
    EXPECT_FALSE(view.CheckInNewFiles(source.path() + QStringLiteral("/nicht da"), false));
    QUuid guid = QUuid::createUuid();
    EXPECT_FALSE(view.CheckInNewFile(source.path(), guid, false));
    EXPECT_TRUE(guid.isNull());
    EXPECT_TRUE(access->GetFilesInProject().isEmpty());
    EXPECT_TRUE(prompts->asked.isEmpty());

    // Sub-folders with awkward names are walked; a file that is no picture
    // is named and makes the answer false, the pictures are stored.
    const QString sub = source.path() + QStringLiteral("/Unter Ordner [ä]");
    ASSERT_TRUE(QDir().mkpath(sub));
    picture(QStringLiteral("Unter Ordner [ä]/a b.jpg"), 40, 30);
    picture(QStringLiteral("c.png"), 1, 1);
    write(QStringLiteral("liesmich.txt"), "text");
    EXPECT_FALSE(view.CheckInNewFiles(source.path(), false));
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_TRUE(prompts->messages().first().endsWith(QStringLiteral("\nliesmich.txt")));
    QStringList stored;
    for (const MFileHeader &header : access->GetFilesInProject())
        stored.append(header[MFileResolution::resFull]);
    stored.sort();
    EXPECT_EQ(stored, QStringList({QStringLiteral("a b.jpg"), QStringLiteral("c.png")}));

    // One file: its GUID comes back.
    EXPECT_TRUE(view.CheckInNewFile(picture(QStringLiteral("ö (3).jpg"), 30, 40), guid, true));
    ASSERT_FALSE(guid.isNull());
    bool found = false;
    for (const MFileHeader &header : access->GetFilesInProject())
        found = found || (header.Guid == guid && header[MFileResolution::resFull] == QStringLiteral("ö (3).jpg"));
    EXPECT_TRUE(found);
}

TEST_F(OddInputTest, AProjectPictureWhoseFullVersionCannotTurnKeepsAllThreeVersions)
{
    // A stored picture whose full version is no picture at all.
    const QString full = write(QStringLiteral("kaputt.jpg"), "no picture");
    const QString thumb = picture(QStringLiteral("kaputt_thumb.jpg"), 128, 96);
    const QString small = picture(QStringLiteral("kaputt_small.jpg"), 800, 600);
    QUuid guid;
    ASSERT_EQ(access->getDB().CheckInNewFile(full, thumb, small, QString(), QString(),
                  CommonStructs::MFileType::fileTypeImage, QDateTime::currentDateTime(), QString(), QString(),
                  false, guid),
        MDBError::errNone);
    TFImageData window(nullptr, access.get());
    window.Init(nullptr, true);
    ASSERT_EQ(window.view()->ImageCount(), 1);
    window.view()->item(0)->setSelected(true);
    RecordingPreviewFacade engine;
    ScriptedPromptGuard prompts;
    window.RotateSelected(true);
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_TRUE(prompts->messages().first().endsWith(QStringLiteral("\nkaputt.jpg")));
    const auto sizeOf = [&](MFileResolution res) {
        return ReadImage(ReadBytes(access->checkOut_File(checkout.path(), guid, res))).size();
    };
    EXPECT_EQ(sizeOf(MFileResolution::resThumb), QSize(128, 96));
    EXPECT_EQ(sizeOf(MFileResolution::resSmall), QSize(800, 600));
    EXPECT_EQ(window.view()->ImageOriginalSize(0), QSize(128, 96));
}

TEST_F(OddInputTest, TheImportMessageCountsOnlyWhatThisImportStored)
{
    useHardDisk(source.path());
    picture(QStringLiteral("neu.jpg"), 40, 30);
    TFImageData window(nullptr, access.get());
    window.Init(nullptr, false);
    ASSERT_EQ(window.view()->ImageCount(), 1);
    // Meanwhile another way into the project stores two pictures.
    QTemporaryDir elsewhere;
    QStringList others;
    for (const char *name : {"x.jpg", "y.jpg"}) {
        others.append(QDir(elsewhere.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(MakePicture(others.last(), 40, 30));
    }
    MPictureCheckInRun run(*access);
    ASSERT_TRUE(run.CheckInNewFiles(others, nullptr, false));

    window.view()->item(0)->setSelected(true);
    ScriptedPromptGuard prompts;
    window.FotosimportierenClicked();
    EXPECT_EQ(prompts->messages(), QStringList({QStringLiteral("Es wurde 1 Bild erfolgreich importiert.")}));
    EXPECT_EQ(access->GetFilesInProject().size(), 3);
}

TEST_F(OddInputTest, APortraitPhotographOf36MegapixelsIsStoredUpright)
{
    // Over Qt's default decoding limit once decoded whole for turning.
    const QString file = picture(QStringLiteral("gross hoch.jpg"), 7360, 4912, 6);
    MPictureCheckInRun run(*access);
    ScriptedPromptGuard prompts;
    ASSERT_TRUE(run.CheckInNewFiles({file}, nullptr, false));
    EXPECT_TRUE(prompts->asked.isEmpty());
    const MFileHeaderList stored = access->GetFilesInProject();
    ASSERT_EQ(stored.size(), 1);
    const auto sizeOf = [&](MFileResolution res) {
        QImageReader reader(access->checkOut_File(checkout.path(), stored.first().Guid, res));
        return reader.size();
    };
    EXPECT_EQ(sizeOf(MFileResolution::resFull), QSize(4912, 7360));
    EXPECT_EQ(sizeOf(MFileResolution::resThumb), QSize(85, 128));
}

TEST_F(OddInputTest, APortraitPhotographOf36MegapixelsTurnsInItsFolder)
{
    useHardDisk(source.path());
    const QString file = picture(QStringLiteral("gross.jpg"), 7360, 4912, 6);
    TFImageData window(nullptr, access.get());
    window.Init(nullptr, false);
    ASSERT_EQ(window.view()->ImageCount(), 1);
    window.view()->item(0)->setSelected(true);
    ScriptedPromptGuard prompts;
    window.RotateSelected(true);
    EXPECT_TRUE(prompts->asked.isEmpty()) << prompts->messages().join(u'|').toStdString();
    // Shown 4912 x 7360 before, turned left it stands 7360 x 4912 upright.
    QImageReader reader(file);
    EXPECT_EQ(reader.transformation(), QImageIOHandler::TransformationNone);
    EXPECT_EQ(reader.size(), QSize(7360, 4912));
}

namespace {

// Points the temporary folder where nothing can be made, not even by root,
// while it lives.
class UnwritableTemp
{
public:
    UnwritableTemp() : m_previous(qgetenv("TMPDIR")) { qputenv("TMPDIR", "/proc"); }
    ~UnwritableTemp() { qputenv("TMPDIR", m_previous); }
    UnwritableTemp(const UnwritableTemp &) = delete;
    UnwritableTemp &operator=(const UnwritableTemp &) = delete;

private:
    QByteArray m_previous;
};

} // namespace

TEST_F(OddInputTest, WithoutATemporaryFolderPicturesAreStillImported)
{
    useHardDisk(source.path());
    picture(QStringLiteral("a.jpg"), 40, 30);
    picture(QStringLiteral("b.jpg"), 30, 40, 6);
    TFImageData window(nullptr, access.get());
    window.Init(nullptr, false);
    window.view()->selectAll();
    ScriptedPromptGuard prompts;
    {
        const UnwritableTemp temp;
        ASSERT_FALSE(QTemporaryDir().isValid());
        window.FotosimportierenClicked();
    }
    EXPECT_EQ(
        prompts->messages(), QStringList({QStringLiteral("Es wurden 2 Bilder erfolgreich importiert.")}));
    EXPECT_EQ(access->GetFilesInProject().size(), 2);

    // Showing and turning the project's pictures need the folder: the user
    // is told what was not done.
    TFImageData project(nullptr, access.get());
    project.Init(nullptr, true);
    ASSERT_EQ(project.view()->ImageCount(), 2);
    project.view()->selectAll();
    prompts->asked.clear();
    {
        const UnwritableTemp temp;
        project.RotateSelected(true);
        TFImageData another(nullptr, access.get());
        another.Init(nullptr, true);
        EXPECT_EQ(another.view()->ImageCount(), 0);
    }
    const QStringList messages = prompts->messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages.at(0).endsWith(QStringLiteral("gedreht werden:\na.jpg\nb.jpg")))
        << messages.at(0).toStdString();
    EXPECT_TRUE(messages.at(1).startsWith(
        QStringLiteral("Die Bilder des Projekts können nicht angezeigt werden:\n")));
    EXPECT_EQ(ReadImage(ReadBytes(access->checkOut_File(checkout.path(),
                            access->GetFilesInProject().first().Guid, MFileResolution::resFull)))
                  .size(),
        QSize(40, 30));
}

namespace {

// Makes the project database refuse that kind of change to file rows
// ("INSERT", "UPDATE", "DELETE"), as a read-only one does.
void refuseFileRows(const QString &database, const QStringList &changes)
{
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("refusing"));
        other.setDatabaseName(database);
        ASSERT_TRUE(other.open());
        QSqlQuery trigger(other);
        for (const QString &change : changes)
            ASSERT_TRUE(trigger.exec(
                QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON Quiro_Files BEGIN "
                               "SELECT RAISE(ABORT, 'attempt to write a readonly database'); END")
                    .arg(change)));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("refusing"));
}

} // namespace

TEST_F(OddInputTest, ADatabaseThatRefusesTheRowsNamesEveryPictureNotStored)
{
    refuseFileRows(QDir(folder.path()).filePath(QStringLiteral("p.mdb")), {QStringLiteral("INSERT")});
    useHardDisk(source.path());
    picture(QStringLiteral("a.jpg"), 40, 30);
    picture(QStringLiteral("b.jpg"), 40, 30);
    write(QStringLiteral("c.jpg"), "no picture");
    picture(QStringLiteral("d.png"), 10, 10);
    TFImageData window(nullptr, access.get());
    window.Init(nullptr, false);
    window.view()->selectAll();
    ScriptedPromptGuard prompts;
    window.FotosimportierenClicked();
    const QStringList messages = prompts->messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(
        QStringLiteral("in der Datenbank gespeichert werden:\na.jpg\nb.jpg\nd.png\n")))
        << messages.first().toStdString();
    EXPECT_TRUE(messages.first().contains(QStringLiteral("readonly database")))
        << messages.first().toStdString();
    EXPECT_TRUE(access->GetFilesInProject().isEmpty());
}

namespace {

// Gives the file a name that is no valid UTF-8 (a Latin-1 "ä"); answers the
// name as the program shows it.
QString giveUndecodableName(const QString &file, const QByteArray &name)
{
    const QByteArray raw = QFile::encodeName(QFileInfo(file).absolutePath()) + '/' + name;
    EXPECT_EQ(::rename(QFile::encodeName(file).constData(), raw.constData()), 0);
    return QFile::decodeName(name);
}

bool rawExists(const QString &folder, const QByteArray &name)
{
    struct stat info
    {
    };
    return ::stat((QFile::encodeName(folder) + '/' + name).constData(), &info) == 0;
}

} // namespace

TEST_F(OddInputTest, FilesWhoseNamesCannotBeReadAreNamedAsNotRead)
{
    useHardDisk(source.path());
    for (int i = 0; i < 5; ++i)
        picture(QStringLiteral("p%1.jpg").arg(i), 40, 30);
    const QByteArray badName("K\xe4se.jpg");
    const QString shown = giveUndecodableName(picture(QStringLiteral("tmp.jpg"), 40, 30), badName);
    ASSERT_TRUE(shown.contains(QChar(0xfffd)));
    // In a folder whose own name cannot be read, a well-named picture.
    const QByteArray badFolder = QFile::encodeName(source.path()) + "/Ordner \xe4";
    ASSERT_TRUE(QDir().mkpath(sourcePath(QStringLiteral("sub"))));
    picture(QStringLiteral("sub/drin.jpg"), 40, 30);
    ASSERT_EQ(
        ::rename(QFile::encodeName(sourcePath(QStringLiteral("sub"))).constData(), badFolder.constData()), 0);

    TFImageData window(nullptr, access.get());
    window.Init(nullptr, false);
    ASSERT_EQ(window.view()->ImageCount(), 6);
    window.view()->selectAll();
    {
        ScriptedPromptGuard prompts;
        window.FotosimportierenClicked();
        EXPECT_EQ(prompts->messages(),
            QStringList({QStringLiteral("Diese Bilder konnten nicht eingelesen werden:\n") + shown,
                QStringLiteral("Es wurden 5 Bilder erfolgreich importiert.")}));
    }
    EXPECT_EQ(access->GetFilesInProject().size(), 5);

    // Deleting it cannot reach it either: it stays, and the user is told.
    window.view()->clearSelection();
    window.view()->item(window.view()->IndexOfFile(sourcePath(shown)))->setSelected(true);
    {
        ScriptedPromptGuard prompts;
        prompts->buttons = {QMessageBox::Yes};
        window.BildloeschenClicked();
        ASSERT_EQ(prompts->messages().size(), 2);
        EXPECT_TRUE(prompts->messages().at(1).endsWith(QLatin1Char('\n') + shown));
    }
    EXPECT_TRUE(rawExists(source.path(), badName));
    EXPECT_EQ(window.view()->ImageCount(), 6);

    // Checking in the whole folder names both.
    TProjektBildstrukturForm view(nullptr, access.get());
    ScriptedPromptGuard prompts;
    EXPECT_FALSE(view.CheckInNewFiles(source.path(), false));
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_TRUE(
        prompts->messages().first().endsWith(QLatin1Char('\n') + shown + QStringLiteral("\ndrin.jpg")))
        << prompts->messages().first().toStdString();

    // The folder cannot remove what Qt cannot name.
    ::unlink((QFile::encodeName(source.path()) + '/' + badName).constData());
    ::unlink((badFolder + "/drin.jpg").constData());
    ::rmdir(badFolder.constData());
}

TEST_F(OddInputTest, TurningOrDeletingInARefusingDatabaseNamesThePictures)
{
    MPictureCheckInRun run(*access);
    ASSERT_TRUE(run.CheckInNewFiles({picture(QStringLiteral("a.jpg"), 40, 30)}, nullptr, false));
    refuseFileRows(QDir(folder.path()).filePath(QStringLiteral("p.mdb")),
        {QStringLiteral("UPDATE"), QStringLiteral("DELETE")});
    TFImageData window(nullptr, access.get());
    window.Init(nullptr, true);
    ASSERT_EQ(window.view()->ImageCount(), 1);
    window.view()->selectAll();
    ScriptedPromptGuard prompts;
    prompts->buttons = {QMessageBox::Ok, QMessageBox::Yes};
    window.RotateSelected(true);
    window.BildloeschenClicked();
    const QStringList messages = prompts->messages();
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(
        messages.at(0).startsWith(QStringLiteral("Diese Bilder konnten nicht gedreht werden:\na.jpg\n\n")));
    EXPECT_TRUE(
        messages.at(2).startsWith(QStringLiteral("Diese Bilder konnten nicht gelöscht werden:\na.jpg\n\n")));
    EXPECT_TRUE(messages.at(2).endsWith(QStringLiteral("readonly database"))) << messages.at(2).toStdString();
    EXPECT_EQ(window.view()->ImageCount(), 1);
    const MFileHeaderList files = access->GetFilesInProject();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(ReadImage(ReadBytes(access->checkOut_File(
                            checkout.path(), files.first().Guid, MFileResolution::resFull)))
                  .size(),
        QSize(40, 30));
}

TEST_F(OddInputTest, WithDeletingOnAFailingStoreKeepsEverySource)
{
    useHardDisk(source.path());
    GetQuiroSettings()->lkopierteBilderLoeschen = true;
    const QStringList files
        = {picture(QStringLiteral("a.jpg"), 40, 30), picture(QStringLiteral("b.jpg"), 40, 30, 6)};
    QList<QByteArray> before;
    for (const QString &file : files)
        before.append(ReadBytes(file));
    // Every row refused, and then only the second: what was not committed
    // stays on the card, what was committed goes.
    for (const QString &rule : {QStringLiteral("INSERT"), QStringLiteral("second")}) {
        if (rule == QStringLiteral("second")) {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("drop"));
            other.setDatabaseName(QDir(folder.path()).filePath(QStringLiteral("p.mdb")));
            ASSERT_TRUE(other.open());
            QSqlQuery change(other);
            ASSERT_TRUE(change.exec(QStringLiteral("DROP TRIGGER refuse_INSERT")));
            ASSERT_TRUE(change.exec(QStringLiteral(
                "CREATE TRIGGER refuse_second BEFORE INSERT ON Quiro_Files WHEN NEW.filename = 'b.jpg' "
                "BEGIN SELECT RAISE(ABORT, 'attempt to write a readonly database'); END")));
            other.close();
            other = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("drop"));
        } else {
            refuseFileRows(QDir(folder.path()).filePath(QStringLiteral("p.mdb")), {rule});
        }
        TFImageData window(nullptr, access.get());
        window.Init(nullptr, false);
        window.view()->selectAll();
        ScriptedPromptGuard prompts;
        window.FotosimportierenClicked();
        // The refusal is told; in the second run also the one picture stored.
        ASSERT_FALSE(prompts->messages().isEmpty()) << rule.toStdString();
        EXPECT_TRUE(prompts->messages().first().contains(QStringLiteral("readonly database")));
        EXPECT_EQ(ReadBytes(files.at(1)), before.at(1)) << rule.toStdString();
    }
    // The first picture's rows were committed in the second run: it went.
    EXPECT_EQ(access->GetFilesInProject().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(files.at(0)));
}
