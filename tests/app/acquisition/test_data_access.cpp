// The data access's questions about the open project: check-outs, sketches
// of pictures and their element counts through the engine facade.

#include "helpers/AcquisitionFixture.h"

#include "app/acquisition/PictureCheckIn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdlib>

using namespace AcquisitionTest;

namespace {

MFileHeader attachment(const QString &name, CommonStructs::MFileType type)
{
    MFileHeader header;
    header.Guid = QUuid::createUuid();
    header[MFileResolution::resFull] = name;
    header.FileType = type;
    return header;
}

} // namespace

TEST(DataAccessSketchTest, SketchIsTheProjectAttachmentOfTheExactName)
{
    using A = TProjektBildstrukturFormDataAquisition;
    MFileHeader picture;
    picture.Guid = QUuid::fromString(QStringLiteral("{0A1B2C3D-0000-4000-8000-00000000ABCD}"));
    const QString sketch = A::SketchFilename(picture.Guid);
    EXPECT_EQ(sketch, QStringLiteral("velunorPrj_{0A1B2C3D-0000-4000-8000-00000000ABCD}.xml"));

    const struct
    {
        const char *what;
        QList<MFileHeader> attachments;
        bool found;
        int index;
    } cases[] = {
        {"none", {}, false, -1},
        {"second of two project attachments",
            {attachment(QStringLiteral("other.xml"), CommonStructs::MFileType::fileTypeProjectAdditional),
                attachment(sketch, CommonStructs::MFileType::fileTypeProjectAdditional)},
            true, 1},
        {"name in other letter case",
            {attachment(sketch.toLower(), CommonStructs::MFileType::fileTypeProjectAdditional)}, false, -1},
        {"right name, wrong type", {attachment(sketch, CommonStructs::MFileType::fileTypeImage)}, false, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        picture.attachments = c.attachments;
        int index = 7;
        EXPECT_EQ(A::isVistraneAssigned(picture, QStringLiteral("2013"), index), c.found);
        EXPECT_EQ(index, c.index);
    }
}

class DataAccessTest : public AcquisitionProjectTest
{
};

TEST_F(DataAccessTest, CheckOutFileRestoresTheFolderAndCheckOutFilesLeavesIt)
{
    MPictureCheckInRun run(*access);
    QList<QUuid> guids;
    ASSERT_TRUE(run.CheckInNewFiles({picture(QStringLiteral("a.jpg"), 90, 60)}, &guids, false));
    QTemporaryDir other;
    const QString before = access->getDB().TempPath();

    MFileHeader header;
    const QString thumb
        = access->checkOut_File(other.path(), guids.first(), MFileResolution::resThumb, header, false);
    EXPECT_EQ(thumb.toStdString(), QDir(other.path()).filePath(QStringLiteral("a_thumb.jpg")).toStdString());
    EXPECT_TRUE(QFileInfo(thumb).isFile());
    EXPECT_EQ(header.Guid, guids.first());
    EXPECT_EQ(access->getDB().TempPath(), before);
    // Checking out twice writes the same bytes.
    const QByteArray first = ReadBytes(thumb);
    EXPECT_EQ(
        ReadBytes(access->checkOut_File(other.path(), guids.first(), MFileResolution::resThumb)), first);

    EXPECT_TRUE(access->checkOut_File(other.path(), QUuid::createUuid(), MFileResolution::resFull).isEmpty());

    EXPECT_TRUE(access->checkOut_Files(other.path(), guids, MFileResolution::resSmall));
    EXPECT_EQ(access->getDB().TempPath(), other.path());
    EXPECT_TRUE(QFileInfo(QDir(other.path()).filePath(QStringLiteral("a_small.jpg"))).isFile());
}

TEST_F(DataAccessTest, ElementCountComesFromTheEngineOnlyForAPictureWithSketch)
{
    RecordingPreviewFacade engine;
    engine.elements = 3;
    MPictureCheckInRun run(*access);
    QList<QUuid> guids;
    ASSERT_TRUE(run.CheckInNewFiles({picture(QStringLiteral("a.jpg"), 90, 60)}, &guids, false));
    MFileHeader header = access->GetFilesInProject().first();
    EXPECT_EQ(access->VistraneNrOfElements(header, QStringLiteral("2013")), -1);
    EXPECT_TRUE(engine.calls.isEmpty());

    // A stored sketch, attached to the picture.
    const QString sketchName = TProjektBildstrukturFormDataAquisition::SketchFilename(header.Guid);
    ASSERT_TRUE(attachSketch(header));
    ASSERT_EQ(access->getDB().readFileAttachments(header), MDBError::errNone);

    EXPECT_EQ(access->VistraneNrOfElements(header, QStringLiteral("2013")), 3);
    EXPECT_EQ(engine.calls,
        QStringList(
            {QStringLiteral("init"), QStringLiteral("load ") + sketchName, QStringLiteral("deinit")}));
}

TEST_F(DataAccessTest, NodeTitleIsTheProjectNameOrUnknown)
{
    EXPECT_EQ(access->convert_NodeTitle(QStringLiteral("root")), QStringLiteral("unbekannt"));
}

namespace {

// Makes the program's data access with an open project, as a tool or
// benchmark does, and ends the program without the shell's shut-down.
[[noreturn]] void endWithOpenGlobalProject(bool applicationGoesFirst)
{
    QTemporaryDir folder;
    CreateDBSettings()->DatabaseType = MDatabaseType::dbMSAccess;
    TDBInterface &db = CreateDataAquisition()->getDB();
    db.SetProjectPath(folder.path());
    MProjectHeader project;
    const QDateTime now = QDateTime::currentDateTime();
    if (db.NewProjectFile(QDir(folder.path()).filePath(QStringLiteral("p.mdb")), QStringLiteral("P"),
            QString(), QString(), now, now, QUuid::createUuid(), project)
            != MDBError::errNone
        || db.OpenProject(project.Guid, project.Database) != MDBError::errNone)
        std::exit(3);
    // As at the end of main: the application object goes, then the
    // statics. Its frame is never left, so it is not destroyed twice.
    if (applicationGoesFirst)
        QCoreApplication::instance()->~QCoreApplication();
    std::exit(0);
}

} // namespace

TEST(DataAccessGlobalTest, AProgramEndingWithoutTheShellShutDownExitsCleanly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(endWithOpenGlobalProject(false), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(endWithOpenGlobalProject(true), ::testing::ExitedWithCode(0), "");
}
