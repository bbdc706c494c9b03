// File and project records and the project list.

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
    struct Case {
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
    EXPECT_EQ(DisplayName(fileNamed(QStringLiteral("pic.jpg"), QStringLiteral("pic"))), QLatin1String("pic.jpg"));
    EXPECT_EQ(DisplayName(fileNamed(QStringLiteral("pic.jpg"), QString())), QLatin1String("pic.jpg"));
    EXPECT_EQ(DisplayName(fileNamed(QStringLiteral("pic.jpg"), QStringLiteral("Wall"))), QLatin1String("Wall"));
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

    MFileResolutions set{MFileResolution::resThumb};
    EXPECT_TRUE(set.contains(MFileResolution::resThumb));
    EXPECT_FALSE(set.contains(MFileResolution::resFull));
    set.insert(MFileResolution::resSmall);
    EXPECT_EQ(set.bits(), 0b110);
    set.remove(MFileResolution::resThumb);
    set.remove(MFileResolution::resSmall);
    EXPECT_TRUE(set.isEmpty());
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
