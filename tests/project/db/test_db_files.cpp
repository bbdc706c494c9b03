// Files in the project database, on both engines: check-in with the two
// renditions, listing, check-out into the check-out folder, rows that would
// lead out of it, deleting, and the progress reported.

#include "helpers/DbFixture.h"

#include "common/system/Utilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

using CommonStructs::MFileType;
using CommonStructs::MFileTypes;

const MFileResolutions all = {MFileResolution::resFull, MFileResolution::resThumb, MFileResolution::resSmall};
const QDateTime shot(QDate(2020, 7, 8), QTime(9, 10, 11));

QByteArray noise(int size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator rng(seed);
    for (char &c : bytes)
        c = static_cast<char>(rng.bounded(256));
    return bytes;
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

class DbFiles : public DbOpenProjectTest
{
protected:
    // A picture with its two renditions in the source folder.
    struct Picture
    {
        QString full, thumb, small;
        QByteArray fullBytes, thumbBytes, smallBytes;
    };
    Picture picture(const QString &name, quint32 seed, bool withThumb = true)
    {
        Picture p;
        p.fullBytes = noise(40000, seed);
        p.thumbBytes = withThumb ? noise(900, seed + 1) : QByteArray();
        p.smallBytes = noise(5000, seed + 2);
        p.full = writeFile(source.filePath(name), p.fullBytes);
        p.small = writeFile(source.filePath(QStringLiteral("s_") + name), p.smallBytes);
        if (withThumb)
            p.thumb = writeFile(source.filePath(QStringLiteral("t_") + name), p.thumbBytes);
        return p;
    }
    QUuid checkIn(const Picture &p, const QString &path = QStringLiteral("sub"),
        MFileType type = MFileType::fileTypeImage, bool deleteFiles = false)
    {
        QUuid guid;
        EXPECT_EQ(db().CheckInNewFile(p.full, p.thumb, p.small, QStringLiteral("Wand"), path, type, shot,
                      QStringLiteral("exif"), QStringLiteral("md5"), deleteFiles, guid),
            MDBError::errNone);
        return guid;
    }
};

TEST_P(DbFiles, APictureChecksOutToItsThreeFilesUnchanged)
{
    const Picture p = picture(QStringLiteral("pic.jpg"), 1);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QUuid guid = checkIn(p);
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    const MFileHeaderList listed = db().GetFilesInProject(MFileTypes());
    ASSERT_EQ(listed.size(), 1);
    const MFileHeader &row = listed.first();
    EXPECT_EQ(row.Guid, guid);
    EXPECT_EQ(row.ID, 1);
    EXPECT_EQ(row[MFileResolution::resFull], QLatin1String("pic.jpg"));
    EXPECT_EQ(row.Path, QLatin1String("\\sub\\"));
    EXPECT_EQ(row.Caption, QLatin1String("Wand"));
    EXPECT_EQ(row.SizeInBytes, 40000 + 900 + 5000);
    EXPECT_EQ(row.OriginalFileSize, 40000);
    EXPECT_EQ(row.CreationDateTime, shot);
    EXPECT_EQ(row.EXIF, QLatin1String("exif"));
    EXPECT_EQ(row.MD5Tag, QLatin1String("md5"));
    EXPECT_EQ(row.FileType, MFileType::fileTypeImage);
    EXPECT_GE(row.CheckInDate, before);
    EXPECT_LE(row.CheckInDate, after);
    // The sources stay without "delete".
    EXPECT_TRUE(QFileInfo::exists(p.full));

    MFileHeader out;
    ASSERT_EQ(db().CheckoutFile(guid, all, out), MDBError::errNone);
    const QDir folder(checkout.filePath(QStringLiteral("sub")));
    EXPECT_EQ(out[MFileResolution::resFull], QLatin1String("pic.jpg"));
    EXPECT_EQ(out[MFileResolution::resThumb], QLatin1String("pic_thumb.jpg"));
    EXPECT_EQ(out[MFileResolution::resSmall], QLatin1String("pic_small.jpg"));
    EXPECT_EQ(readFile(folder.filePath(QStringLiteral("pic.jpg"))), p.fullBytes);
    EXPECT_EQ(readFile(folder.filePath(QStringLiteral("pic_thumb.jpg"))), p.thumbBytes);
    EXPECT_EQ(readFile(folder.filePath(QStringLiteral("pic_small.jpg"))), p.smallBytes);
    EXPECT_EQ(db().TempFiles().size(), 3);

    // By row id, into the caller's names; checking out again rewrites.
    writeFile(folder.filePath(QStringLiteral("pic.jpg")), "changed by the user");
    MFileHeader byId = row;
    ASSERT_EQ(db().CheckoutFile(byId, {MFileResolution::resFull}), MDBError::errNone);
    EXPECT_EQ(readFile(folder.filePath(QStringLiteral("pic.jpg"))), p.fullBytes);
    EXPECT_EQ(db().TempFiles().size(), 3);

    // The checked-out copies go with the interface object.
    env->recreateInterface();
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("pic.jpg"))));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("pic_thumb.jpg"))));
}

TEST_P(DbFiles, AMissingOrEmptyRenditionWritesNothing)
{
    const Picture noThumb = picture(QStringLiteral("a.jpg"), 10, false);
    const QUuid a = checkIn(noThumb, QString());
    Picture emptyThumb = picture(QStringLiteral("b.jpg"), 20);
    writeFile(emptyThumb.thumb, QByteArray());
    const QUuid b = checkIn(emptyThumb, QString());
    auto raw = env->raw(header);
    EXPECT_TRUE(raw->scalar(QStringLiteral("SELECT content_thumb FROM Quiro_Files WHERE id = 1")).isNull());

    for (const QUuid &guid : {a, b}) {
        MFileHeader out;
        ASSERT_EQ(db().CheckoutFile(guid, all, out), MDBError::errNone);
        EXPECT_TRUE(out[MFileResolution::resThumb].isEmpty());
        EXPECT_FALSE(out[MFileResolution::resSmall].isEmpty());
    }
    // An empty path checks out into the check-out folder itself.
    EXPECT_EQ(QDir(checkout.path()).entryList(QDir::Files),
        QStringList({"a.jpg", "a_small.jpg", "b.jpg", "b_small.jpg"}));
    MFileHeader none;
    EXPECT_EQ(db().CheckoutFile(a, MFileResolutions(), none), MDBError::errNothingDone);
    EXPECT_EQ(db().CheckoutFile(QUuid::createUuid(), all, none), MDBError::errNothingDone);
}

TEST_P(DbFiles, BytesInMemoryAreStoredWithoutReadingTheDisk)
{
    // The bytes of a file that is no longer on disk: stored as given, an
    // empty version left out, and the folder rule as for files.
    MNewFileContents contents;
    contents.Name = QStringLiteral("karte.jpg");
    contents.Full = noise(30000, 7);
    contents.Small = noise(4000, 8);
    QUuid guid;
    ASSERT_EQ(db().CheckInNewFile(contents, QStringLiteral("Karte"), QStringLiteral("sub"),
                  MFileType::fileTypeImage, shot, QStringLiteral("exif"), QStringLiteral("md5"), guid),
        MDBError::errNone);
    const MFileHeaderList listed = db().GetFilesInProject(guid);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.first()[MFileResolution::resFull], QLatin1String("karte.jpg"));
    EXPECT_EQ(listed.first().SizeInBytes, 34000);
    EXPECT_EQ(listed.first().OriginalFileSize, 30000);
    EXPECT_EQ(listed.first().CreationDateTime, shot);
    MFileHeader out;
    ASSERT_EQ(db().CheckoutFile(guid, all, out), MDBError::errNone);
    const QDir folder(checkout.filePath(QStringLiteral("sub")));
    EXPECT_EQ(readFile(folder.filePath(QStringLiteral("karte.jpg"))), contents.Full);
    EXPECT_EQ(readFile(folder.filePath(QStringLiteral("karte_small.jpg"))), contents.Small);
    EXPECT_TRUE(out[MFileResolution::resThumb].isEmpty());

    EXPECT_EQ(db().CheckInNewFile(contents, QString(), QStringLiteral("../aus"), MFileType::fileTypeImage,
                  shot, QString(), QString(), guid),
        MDBError::errDBAccessError);
    EXPECT_EQ(db().GetFilesInProject(MFileTypes()).size(), 1);
}

TEST_P(DbFiles, RowsThatWouldLeadOutOfTheCheckoutFolderAreRefused)
{
    const QUuid guid = checkIn(picture(QStringLiteral("pic.jpg"), 3));
    struct Case
    {
        const char *path;
        const char *name;
    };
    const Case cases[] = {
        {"..", "pic.jpg"},
        {"sub\\..\\..\\out", "pic.jpg"},
        {"../out", "pic.jpg"},
        {"C:\\Windows", "pic.jpg"},
        {"\\\\server\\share", "pic.jpg"},
        {"//server/share", "pic.jpg"},
        {"sub", "../pic.jpg"},
        {"sub", "..\\pic.jpg"},
        {"sub", "/tmp/pic.jpg"},
        {"sub", ".."},
    };
    auto raw = env->raw(header);
    const QStringList outsideBefore = QDir(checkout.filePath(QStringLiteral(".."))).entryList();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.path) + " | " + c.name);
        raw->exec(QStringLiteral("UPDATE Quiro_Files SET path = ?, filename = ?"),
            {QString::fromUtf8(c.path), QString::fromUtf8(c.name)});
        MFileHeader out;
        EXPECT_EQ(db().CheckoutFile(guid, all, out), MDBError::errDBAccessError);
        MFileHeader byId = db().GetFilesInProject(guid).value(0);
        EXPECT_EQ(db().CheckoutFile(byId, all), MDBError::errDBAccessError);
        // Nor does a check-in read files from there.
        EXPECT_EQ(db().CheckInFile(byId, true, all, QString()), MDBError::errDBAccessError);
    }
    EXPECT_TRUE(db().TempFiles().isEmpty());
    EXPECT_TRUE(QDir(checkout.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(QDir(checkout.filePath(QStringLiteral(".."))).entryList(), outsideBefore);

    // A leading separator and "." steps stay inside.
    raw->exec(QStringLiteral("UPDATE Quiro_Files SET path = '\\.\\sub\\', filename = 'pic.jpg'"));
    MFileHeader out;
    ASSERT_EQ(db().CheckoutFile(guid, all, out), MDBError::errNone);
    EXPECT_TRUE(QFileInfo::exists(checkout.filePath(QStringLiteral("sub/pic.jpg"))));

    // New rows never get such a folder.
    const Picture p = picture(QStringLiteral("x.jpg"), 4);
    QUuid refused;
    EXPECT_EQ(db().CheckInNewFile(p.full, p.thumb, p.small, QString(), QStringLiteral("../up"),
                  MFileType::fileTypeImage, shot, QString(), QString(), true, refused),
        MDBError::errDBAccessError);
    EXPECT_EQ(rowCount(header, QStringLiteral("Quiro_Files")), 1);
    EXPECT_TRUE(QFileInfo::exists(p.full));
}

TEST_P(DbFiles, SourcesAreDeletedOnlyWhenStoredAtTheirSize)
{
    const Picture kept = picture(QStringLiteral("kept.jpg"), 5);
    checkIn(kept, QStringLiteral("sub"), MFileType::fileTypeImage, true);
    EXPECT_FALSE(QFileInfo::exists(kept.full));
    EXPECT_FALSE(QFileInfo::exists(kept.thumb));
    EXPECT_FALSE(QFileInfo::exists(kept.small));

    // The database stores something else than was sent: the sources stay.
    auto raw = env->raw(header);
    if (isServer()) {
        raw->exec(
            QStringLiteral("CREATE FUNCTION cut() RETURNS trigger AS $$ BEGIN NEW.content := '\\x00'::bytea; "
                           "RETURN NEW; END $$ LANGUAGE plpgsql"));
        raw->exec(QStringLiteral(
            "CREATE TRIGGER cut BEFORE INSERT ON Quiro_Files FOR EACH ROW EXECUTE FUNCTION cut()"));
    } else {
        raw->exec(QStringLiteral("CREATE TRIGGER cut AFTER INSERT ON Quiro_Files BEGIN "
                                 "UPDATE Quiro_Files SET content = x'00' WHERE id = NEW.id; END"));
    }
    const Picture cut = picture(QStringLiteral("cut.jpg"), 6);
    checkIn(cut, QStringLiteral("sub"), MFileType::fileTypeImage, true);
    EXPECT_TRUE(QFileInfo::exists(cut.full));
    EXPECT_FALSE(QFileInfo::exists(cut.small));
}

TEST_P(DbFiles, ABatchKeepsTheFilesStoredBeforeAFailure)
{
    const Picture a = picture(QStringLiteral("a.jpg"), 30);
    const Picture b = picture(QStringLiteral("b.jpg"), 31);
    ASSERT_EQ(db().CheckInNewFiles({a.full, b.full}, {a.thumb, b.thumb}, {a.small, b.small}, nullptr,
                  QString(), MFileType::fileTypeImage, nullptr, nullptr, nullptr, nullptr, true),
        MDBError::errNone);
    EXPECT_FALSE(QFileInfo::exists(a.full));
    EXPECT_FALSE(QFileInfo::exists(b.small));

    addInsertTrigger(
        header, QStringLiteral("Quiro_Files"), QStringLiteral("caption"), QStringLiteral("d"), true);
    const Picture c = picture(QStringLiteral("c.jpg"), 32);
    const Picture d = picture(QStringLiteral("d.jpg"), 33);
    EXPECT_THROW(db().CheckInNewFiles({c.full, d.full}, {}, {}, nullptr, QString(), MFileType::fileTypeImage,
                     nullptr, nullptr, nullptr, nullptr, true),
        EDBError);
    EXPECT_EQ(rowCount(header, QStringLiteral("Quiro_Files")), 3);
    EXPECT_EQ(db().GetFilesInProject(MFileTypes()).size(), 3);
    // After a failure no source goes.
    EXPECT_TRUE(QFileInfo::exists(c.full));
    EXPECT_TRUE(QFileInfo::exists(d.full));
}

TEST_P(DbFiles, CheckInFileRewritesTheRowAndEveryListedHeaderGetsItsResults)
{
    const QUuid a = checkIn(picture(QStringLiteral("a.jpg"), 7));
    const QUuid b = checkIn(picture(QStringLiteral("b.jpg"), 8));
    MFileHeaderList files = db().CheckoutFiles(MFileTypes {MFileType::fileTypeImage}, all);
    ASSERT_EQ(files.size(), 2);
    for (MFileHeader &file : files) {
        file.Caption = QStringLiteral("neu");
        SetFileApplication(file, SketchToolAppEntry(QStringLiteral("3")), true);
    }
    // New contents on disk, stored only where asked.
    const QString folder = checkout.filePath(QStringLiteral("sub"));
    writeFile(QDir(folder).filePath(QStringLiteral("a.jpg")), "neu");
    writeFile(QDir(folder).filePath(QStringLiteral("a_small.jpg")), "kleiner");
    ASSERT_EQ(db().CheckInFiles(&files, true, {MFileResolution::resFull}), MDBError::errNone);
    for (const MFileHeader &file : files) {
        ASSERT_EQ(file.applications.size(), 1);
        EXPECT_GT(file.applications.first().ID, 0);
    }
    EXPECT_EQ(rowCount(header, QStringLiteral("Quiro_Applications")), 1);

    const MFileHeaderList read = db().GetFilesInProject(MFileTypes());
    const MFileHeader &ra = read.at(read.Index(a));
    EXPECT_EQ(ra.Caption, QLatin1String("neu"));
    EXPECT_EQ(ra.OriginalFileSize, 3);
    EXPECT_EQ(ra.SizeInBytes, 3 + 7 + 900);
    auto raw = env->raw(header);
    EXPECT_EQ(
        raw->scalar(QStringLiteral("SELECT content FROM Quiro_Files WHERE id = %1").arg(ra.ID)).toByteArray(),
        QByteArray("neu"));
    EXPECT_EQ(
        raw->scalar(QStringLiteral("SELECT length(content_small) FROM Quiro_Files WHERE id = %1").arg(ra.ID))
            .toInt(),
        5000);
    EXPECT_EQ(read.at(read.Index(b)).SizeInBytes, 40000 + 900 + 5000);

    // Sizes alone, no content.
    MFileHeader onlySize = read.at(read.Index(b));
    writeFile(QDir(folder).filePath(QStringLiteral("b.jpg")), "1234");
    ASSERT_EQ(db().CheckInFile(onlySize, true, MFileResolutions(), QString()), MDBError::errNone);
    const MFileHeader rb = db().GetFilesInProject(b).value(0);
    EXPECT_EQ(rb.OriginalFileSize, 4);
    EXPECT_EQ(raw->scalar(QStringLiteral("SELECT length(content) FROM Quiro_Files WHERE id = %1").arg(rb.ID))
                  .toInt(),
        40000);
    MFileHeaderList gone = {MFileHeader()};
    EXPECT_EQ(db().CheckInFiles(&gone, false, MFileResolutions()), MDBError::errDBAccessError);
    EXPECT_EQ(db().CheckInFiles(nullptr, false, MFileResolutions()), MDBError::errNothingDone);
}

TEST_P(DbFiles, ListsFilterByTypeApplicationAndGuid)
{
    const QUuid image = checkIn(picture(QStringLiteral("i.jpg"), 9));
    const QUuid project
        = checkIn(picture(QStringLiteral("p.vpr"), 10), QString(), MFileType::fileTypeProject);
    const QUuid report = checkIn(picture(QStringLiteral("r.pdf"), 11), QString(), MFileType::fileTypeReport);
    EXPECT_EQ(db().GetFilesInProject(MFileTypes()).size(), 3);
    const MFileHeaderList projects = db().GetProjectFiles();
    ASSERT_EQ(projects.size(), 1);
    EXPECT_EQ(projects.first().Guid, project);
    EXPECT_EQ(db().GetFilesInProject(report).value(0).FileType, MFileType::fileTypeReport);
    // A project file without an application belongs to Pictorum.
    EXPECT_EQ(db().GetProjectFiles(PictorAppGuid()).size(), 1);
    EXPECT_TRUE(db().GetProjectFiles(SketchToolAppGuid()).isEmpty());
    EXPECT_TRUE(db().GetFilesInProject(QUuid(), image, MFileTypes {MFileType::fileTypeReport}).isEmpty());
    EXPECT_TRUE(db().CheckoutFiles(MFileTypes(), all).isEmpty());

    db().CloseProject();
    EXPECT_TRUE(db().GetFilesInProject(MFileTypes()).isEmpty());
    MFileHeader h;
    EXPECT_EQ(db().CheckoutFile(image, all, h), MDBError::errNoDBOpenend);
    EXPECT_EQ(db().CheckInFile(h, false, MFileResolutions(), QString()), MDBError::errNoDBOpenend);
    EXPECT_EQ(db().DeleteFileDB(h), MDBError::errNoDBOpenend);
}

TEST_P(DbFiles, CheckInNewFilesFillsShortListsAndReportsProgress)
{
    const Picture a = picture(QStringLiteral("a.jpg"), 12);
    const Picture b = picture(QStringLiteral("b.jpg"), 13);
    const Picture c = picture(QStringLiteral("c.jpg"), 14);
    QList<std::pair<QString, double>> events;
    db().OnCheckInProceedEvent = [&](const QString &m, double v) { events.append({m, v}); };
    QList<QUuid> guids;
    ASSERT_EQ(db().CheckInNewFiles({a.full, b.full, c.full}, {a.thumb, b.thumb}, {a.small, b.small, c.small},
                  nullptr, QStringLiteral("sub"), MFileType::fileTypeImage, nullptr, nullptr, nullptr, &guids,
                  false),
        MDBError::errNone);
    using E = std::pair<QString, double>;
    EXPECT_EQ(events, QList<E>({E {QString(), 0.0}, E {"a.jpg", 0.0}, E {"b.jpg", 0.5}, E {"c.jpg", 1.0}}));
    ASSERT_EQ(guids.size(), 3);
    const MFileHeader third = db().GetFilesInProject(guids.at(2)).value(0);
    EXPECT_EQ(third.Caption, QLatin1String("c"));
    EXPECT_EQ(third.SizeInBytes, 40000 + 5000);
    EXPECT_EQ(third.CreationDateTime, QDateTime(QDate(1899, 12, 30), QTime(0, 0)));

    QList<E> listing, details, checkout;
    db().OnGetFileProceedEvent = [&](const QString &m, double v) { listing.append({m, v}); };
    db().OnGetFileDataProceedEvent = [&](const QString &m, double v) { details.append({m, v}); };
    db().OnCheckOutProceedEvent = [&](const QString &m, double v) { checkout.append({m, v}); };
    const MFileHeaderList listed = db().GetFilesInProject(MFileTypes());
    EXPECT_EQ(listing, QList<E>({E {QString(), 0.0}, E {"a.jpg", 0.0}, E {"b.jpg", 0.5}, E {"c.jpg", 1.0}}));
    EXPECT_EQ(details, listing);
    details.clear();
    db().CheckoutFiles(MFileTypes {MFileType::fileTypeImage}, {MFileResolution::resThumb}, listed);
    EXPECT_EQ(checkout, QList<E>({E {QString(), 0.0}, E {"a.jpg", 0.0}, E {"b.jpg", 0.5}, E {"c.jpg", 1.0}}));
    // One file reports no per-file step.
    events.clear();
    db().CheckInNewFiles({a.full}, {}, {}, nullptr, QString(), MFileType::fileTypeImage, nullptr, nullptr,
        nullptr, nullptr, false);
    EXPECT_EQ(events, QList<E>({E {QString(), 0.0}}));
}

TEST_P(DbFiles, DeletingAFileTakesItsAssignmentsAlong)
{
    const QUuid a = checkIn(picture(QStringLiteral("a.jpg"), 15));
    const QUuid b = checkIn(picture(QStringLiteral("b.jpg"), 16));
    for (const QUuid &guid : {a, b}) {
        MFileHeader file = db().GetFilesInProject(guid).value(0);
        AddFileAssignment(file, QUuid::createUuid(), MFileAssignmentType::assNode);
        AddFileAssignment(file, QUuid::createUuid(), MFileAssignmentType::assTimeStamp);
        ASSERT_EQ(db().WriteFileAssignments(file), MDBError::errNone);
    }
    EXPECT_EQ(rowCount(header, QStringLiteral("Quiro_FileAssignments")), 4);
    const MFileHeader fa = db().GetFilesInProject(a).value(0);
    ASSERT_EQ(db().DeleteFileDB(fa), MDBError::errNone);
    EXPECT_EQ(rowCount(header, QStringLiteral("Quiro_FileAssignments")), 2);
    EXPECT_EQ(rowCount(header, QStringLiteral("Quiro_Files")), 1);
    EXPECT_EQ(db().DeleteFileDB(fa), MDBError::errDBAccessError);
    EXPECT_EQ(db().GetFilesInProject(b).value(0).assignments.size(), 2);
}

QD_INSTANTIATE_FOR_ENGINES(DbFiles);

// Dates of rows written before the check-in date was stored as a time: the
// locale's text.
TEST(DbFileDates, OldRowsWithLocaleTextAreRead)
{
    DbTestEnv env(TestEngine::SQLite);
    const MProjectHeader header = env.newProject(QStringLiteral("p.mdb"), QStringLiteral("P"));
    ASSERT_EQ(env.db().OpenProject(header.Guid, header.Database), MDBError::errNone);
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QDateTime when(QDate(2019, 11, 12), QTime(13, 14, 15));
    const QString text = QStringLiteral("12.11.2019 13:14:15");
    {
        auto raw = env.raw(header);
        raw->exec(QStringLiteral("INSERT INTO Quiro_Files (id, filename, fguid, checkindate, project_ref) "
                                 "VALUES (1, 'a.jpg', '{11111111-2222-3333-4444-555555555555}', ?, ?)"),
            {text, header.DBIndex});
        raw->exec(QStringLiteral("INSERT INTO Quiro_Files (id, filename, fguid, checkindate, project_ref) "
                                 "VALUES (2, 'b.jpg', 'kein guid', 'kein Datum', ?)"),
            {header.DBIndex});
    }
    const MFileHeaderList listed = env.db().GetFilesInProject(CommonStructs::MFileTypes());
    QLocale::setDefault(previous);
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed.at(0).CheckInDate, when) << text.toStdString();
    // One damaged row does not stop the listing.
    EXPECT_EQ(listed.at(1).CheckInDate, EmptyCheckInDate());
    EXPECT_TRUE(listed.at(1).Guid.isNull());
}

} // namespace
