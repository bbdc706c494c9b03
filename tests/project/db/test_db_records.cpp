// File and project records and the project list.

#include "project/db/DBFilePaths.h"
#include "project/db/DBRecords.h"
#include "project/db/ProjectHeaderList.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

MFileHeader fileNamed(const QString &name, const QString &caption = QString())
{
    MFileHeader header;
    header[MFileResolution::resFull] = name;
    header.Caption = caption;
    return header;
}

TEST(DBRecords, DerivedResolutionNames)
{
    struct Case
    {
        const char *full, *thumb, *small;
    };
    const Case cases[] = {
        {"pic.jpg", "pic_thumb.jpg", "pic_small.jpg"},
        {"a.b.jpg", "a.b_thumb.jpg", "a.b_small.jpg"},
        {"noext", "noext_thumb", "noext_small"},
        {"/some/folder/pic.png", "pic_thumb.png", "pic_small.png"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.full);
        const MFileHeader header = fileNamed(QString::fromUtf8(c.full));
        EXPECT_EQ(ThumbFilename(header), QString::fromUtf8(c.thumb));
        EXPECT_EQ(SmallFilename(header), QString::fromUtf8(c.small));
    }
}

TEST(DBRecords, DisplayNamePrefersARealCaption)
{
    EXPECT_EQ(
        DisplayName(fileNamed(QStringLiteral("pic.jpg"), QStringLiteral("pic"))), QLatin1String("pic.jpg"));
    EXPECT_EQ(DisplayName(fileNamed(QStringLiteral("pic.jpg"), QString())), QLatin1String("pic.jpg"));
    EXPECT_EQ(
        DisplayName(fileNamed(QStringLiteral("pic.jpg"), QStringLiteral("Wall"))), QLatin1String("Wall"));
    // Exact comparison: another case is a caption of its own.
    EXPECT_EQ(DisplayName(fileNamed(QStringLiteral("pic.jpg"), QStringLiteral("Pic"))), QLatin1String("Pic"));
}

TEST(DBRecords, AssignmentsAndDefaults)
{
    MFileHeader header;
    EXPECT_EQ(header.CheckInDate, QDateTime(QDate(100, 1, 1), QTime(0, 0)));
    const QUuid node = QUuid::createUuid();
    EXPECT_FALSE(HasAssignment(header, node));
    header.assignments.append({MFileAssignmentType::assTimeStamp, QUuid::createUuid(), QString()});
    header.assignments.append({MFileAssignmentType::assNode, node, QStringLiteral("x")});
    header.attachments.append(fileNamed(QStringLiteral("sub.jpg")));
    EXPECT_TRUE(HasAssignment(header, node));
    EXPECT_EQ(AssignmentCount(header), 2);
    EXPECT_EQ(AttachmentCount(header), 1);

    MFileResolutions set {MFileResolution::resThumb};
    EXPECT_TRUE(set.contains(MFileResolution::resThumb));
    EXPECT_FALSE(set.contains(MFileResolution::resFull));
    set.insert(MFileResolution::resSmall);
    EXPECT_EQ(set.bits(), 0b110);
    set.remove(MFileResolution::resThumb);
    set.remove(MFileResolution::resSmall);
    EXPECT_TRUE(set.isEmpty());
}

TEST(DBRecords, AssignmentHelpersAndApplications)
{
    MFileHeader header;
    const QUuid node = QUuid::createUuid();
    AddFileAssignment(header, node, MFileAssignmentType::assNode);
    // The same GUID under another kind changes nothing.
    AddFileAssignment(header, node, MFileAssignmentType::assTimeStamp);
    ASSERT_EQ(AssignmentCount(header), 1);
    EXPECT_EQ(header.assignments.first().Typ, MFileAssignmentType::assNode);
    DeleteFileAssignment(header, 5);
    EXPECT_EQ(AssignmentCount(header), 1);

    // Same GUID, another version: a second entry, one assignment.
    SetFileApplication(header, SketchToolAppEntry(QStringLiteral("1")), false);
    SetFileApplication(header, SketchToolAppEntry(QStringLiteral("2")), false);
    SetFileApplication(header, SketchToolAppEntry(QStringLiteral("2")), false);
    ASSERT_EQ(header.applications.size(), 2);
    ASSERT_EQ(AssignmentCount(header), 2);
    EXPECT_EQ(header.assignments.at(1).Typ, MFileAssignmentType::assApplication);
    EXPECT_EQ(header.assignments.at(1).Comment, QLatin1String("Sketch tool"));
    // Replacing takes over the first application assignment.
    const MApplication plugin
        = MakeApplication(-1, QStringLiteral("Plug-in"), QUuid::createUuid(), QStringLiteral("-1"));
    SetFileApplication(header, plugin, true);
    ASSERT_EQ(header.applications.size(), 1);
    EXPECT_EQ(header.applications.first().Guid, plugin.Guid);
    ASSERT_EQ(AssignmentCount(header), 2);
    EXPECT_EQ(header.assignments.at(1).AssignedGuid, plugin.Guid);
    EXPECT_EQ(header.assignments.at(1).Comment, QLatin1String("Plug-in"));
    DeleteFileAssignment(header, 0);
    EXPECT_EQ(header.assignments.first().AssignedGuid, plugin.Guid);

    EXPECT_EQ(PictorAppEntry(QStringLiteral("2013")).Guid,
        QUuid::fromString(QLatin1String("{F477BED9-4DC9-4C2E-9855-333E8E0AEAE7}")));
    EXPECT_EQ(PictorAppEntry(QStringLiteral("2013")).ID, -1);
    EXPECT_EQ(SketchToolAppEntry(QString()).Guid,
        QUuid::fromString(QLatin1String("{46ED865D-20E1-487C-93BC-9C95CCB21A13}")));

    MFileHeaderList list = {fileNamed(QStringLiteral("a.jpg")), fileNamed(QStringLiteral("b.jpg"))};
    list[1].Guid = node;
    EXPECT_EQ(list.Index(node), 1);
    EXPECT_EQ(list.Index(QUuid::createUuid()), -1);
    MFileHeaderList copy = list.Copy();
    copy[0].Caption = QStringLiteral("geändert");
    EXPECT_TRUE(list[0].Caption.isEmpty());
}

TEST(DBFilePaths, OnlyFoldersBelowTheCheckoutFolderPass)
{
    using DBFilePaths::FolderBelow;
    const struct
    {
        const char *stored;
        const char *below; // null: refused
    } cases[] = {
        {"", "/co"},
        {"\\\\", nullptr},
        {"sub", "/co/sub"},
        {"\\sub\\", "/co/sub"},
        {"/sub/", "/co/sub"},
        {"a\\b/c", "/co/a/b/c"},
        {".\\a\\.", "/co/a"},
        {"..", nullptr},
        {"a\\..\\b", nullptr},
        {"..\\x", nullptr},
        {"C:\\x", nullptr},
        {"x\\c:", nullptr},
        {"//host/x", nullptr},
        {"a..b", "/co/a..b"},
        {"...", "/co/..."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        const std::optional<QString> folder = FolderBelow(QStringLiteral("/co"), QString::fromUtf8(c.stored));
        if (c.below)
            EXPECT_EQ(folder.value_or(QStringLiteral("<refused>")), QString::fromUtf8(c.below));
        else
            EXPECT_FALSE(folder.has_value()) << folder.value_or(QString()).toStdString();
    }
    for (const char *name : {"pic.jpg", "a..b", ".hidden"})
        EXPECT_TRUE(DBFilePaths::IsBareFileName(QString::fromUtf8(name))) << name;
    for (const char *name : {"", ".", "..", "a/b", "a\\b", "/abs"})
        EXPECT_FALSE(DBFilePaths::IsBareFileName(QString::fromUtf8(name))) << name;
    EXPECT_EQ(DBFilePaths::HeaderPath(QStringLiteral("sub")), QLatin1String("\\sub\\"));
    EXPECT_EQ(DBFilePaths::HeaderPath(QStringLiteral("\\sub")), QLatin1String("\\sub\\"));
    EXPECT_TRUE(DBFilePaths::HeaderPath(QString()).isEmpty());
}

MProjectHeader project(const QUuid &guid, const QString &database, qint64 size = 0)
{
    MProjectHeader header;
    header.Guid = guid;
    header.Database = database;
    header.SizeInBytes = size;
    return header;
}

TEST(ProjectHeaderList, DeleteByGuidMatchesTheFileNameOnly)
{
    const QUuid guid = QUuid::createUuid();
    MProjectHeaderList list;
    list.Append(project(guid, QStringLiteral("/one/A.mdb")));
    list.Append(project(guid, QStringLiteral("/two/b.mdb")));
    list.Append(project(QUuid::createUuid(), QStringLiteral("/two/b.mdb")));

    list.Delete(guid, QStringLiteral("elsewhere/c.mdb"));
    EXPECT_EQ(list.Count(), 3);
    list.Delete(guid, QStringLiteral("C:\\other\\B.MDB"));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0].Database, QLatin1String("/one/A.mdb"));
    EXPECT_NE(list[1].Guid, guid);
    list.Delete(0);
    EXPECT_EQ(list.Count(), 1);
    // An index out of range is an error, not a crash; the list stays.
    EXPECT_THROW(list.Delete(1), std::out_of_range);
    EXPECT_THROW(list.Delete(-1), std::out_of_range);
    EXPECT_EQ(list.Count(), 1);

    MProjectHeaderList copy;
    copy.Append(project(guid, QStringLiteral("x.mdb")));
    copy.Assign(list);
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy[0].Guid, list[0].Guid);
}

TEST(ProjectHeaderList, SizeFallsBackToTheDatabaseFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.mdb"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(300, 'x'));
    out.close();

    MProjectHeaderList list;
    list.Append(project(QUuid::createUuid(), file, 1000));
    list.Append(project(QUuid::createUuid(), file, 0));
    EXPECT_EQ(list.SizeInBytes(), 1300);
    // A missing file counts as -1.
    list.Append(project(QUuid::createUuid(), dir.filePath(QStringLiteral("gone.mdb")), 0));
    EXPECT_EQ(list.SizeInBytes(), 1299);
    list.Append(project(QUuid::createUuid(), file, 5'000'000'000LL));
    EXPECT_EQ(list.SizeInBytes(), 5'000'001'299LL);
}

} // namespace
